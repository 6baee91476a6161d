// The decoder's log types: the minor types of each major type, as its Log page offers them.
#include "DecoderConfig.h"

#include <QCoreApplication>

#include <vector>

namespace {

// Runs of minor log types: the first code, then the texts of consecutive codes.
struct tagMinorRun
{
    int major;
    int firstCode;
    std::vector<const char*> texts;
};

const std::vector<tagMinorRun>& MinorRuns()
{
    static const std::vector<tagMinorRun> runs = {
        {1, 1,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Alarm Input"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Alarm Output"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Motion Detection Starts"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Motion Detection Stops"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Video Tampering Starts"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Video Tampering Stops"),
         }},
        {2, 0x21,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Signal Lost"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Illegal Access"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "HDD Full"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "HDD Fault"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "DCD Lost"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "IP Address Conflict"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Network Broken"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Record Fault"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "IPC Link Disconnect"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Video Input Exception"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "IP camera has duplicated IP address"),
         }},
        {3, 0x41,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Turn On"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Turn Off"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Illegal Shutdown"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Reboot Device"),
         }},
        {3, 0x50,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Login"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Logout"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Settings"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Playback by File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Playback by Time"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Stop Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local PTZ Control"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Preview"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Time Configuration"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Upgrade"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Export Recording Files"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Formating HDD"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Export Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Import Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Backup File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Lock Recording Files"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Unlock Recording Files"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Manually Clear and Trigger Alarm Locally"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Add IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Delete IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Configure IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Start Backup"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Stop Backup"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Backup Start Time"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Backup End Time"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Add Local Net Disk"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Delete Local Net Disk"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Configure Local Net Disk"),
         }},
        {3, 0x70,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Login"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Logout"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Stop Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Establish Transparent Channel"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Disconnect Transparent Channel"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Get Parameters Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Set Parameters Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Get Status Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Arm Software Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Disarm Software Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Reboot"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Voice Talking Starts"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Voice Talking Ends"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Upgrade"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Playback by File Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Playback by Time Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "PTZ Control Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Format HDD"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Shutdown"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Lock File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Unlock File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Export Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Import Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Export Recording Files Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Manual Alarm"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Add IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Delete IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Configure IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Intelligent LIB Restart"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Add Net Disk Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Delete Net Disk Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Configure Net Disk Remotely"),
         }},
        {4, 0xA1,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "HDD Information"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "SMART Information"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Stop Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Recording Timeout"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Device Connect the front-end(IPC,etc.)"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Device Disconnect the front-end(IPC,etc.)"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Network HDD Information"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Raid Information"),
         }},
    };
    return runs;
}

} // namespace

LogTypes CDecoderConfig::LogMinorTypes(int major)
{
    LogTypes types;
    if (major < 0 || major > 4)
        return types;
    types.emplace_back(0, QCoreApplication::translate("CDecoderLogSearch", "All"));
    for (const tagMinorRun& run : MinorRuns()) {
        if (run.major != major)
            continue;
        int code = run.firstCode;
        for (const char* text : run.texts)
            types.emplace_back(code++, QCoreApplication::translate("CDecoderLogSearch", text));
    }
    return types;
}
