/*
 * Maps the numeric codes of a log entry to display texts. GetMinorTypeText picks a category by
 * major type, the category method first checks for a code range that shares one label, and Lookup
 * then searches that category's table. The tables hold untranslated source texts, and Translated
 * turns them into the user's language on each call. The class keeps no state, so an instance can
 * be created wherever a text is needed, as the log row builder does for each row.
 */
#include "ui/RemoteConfigDialogs/RemoteLogTrans.h"

#include <QCoreApplication>

#include <iterator>

namespace Vantic {

namespace {

// One table line: a minor type code and its source text. The text is a pointer to a string
// literal, so it stays valid for the whole run of the program and nobody frees it.
struct LogText
{
    int code;
    const char* text;
};

// Minor codes of major type 1. QT_TRANSLATE_NOOP only marks a string for the translation tools and
// leaves the literal as it is; translating here would happen during static initialization, before
// a translator can be installed. The strings are also the keys of the translation files, so
// changing a single letter makes the lookup fall back to the source text until those files are
// updated. Codes 11 to 13 have no text.
const LogText g_alarmTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("QObject", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("QObject", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("QObject", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("QObject", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("QObject", "Video Tampering Stops")},
    {7, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Starts")},
    {8, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Stops")},
    {9, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Starts")},
    {10, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Stops")},
    {14, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Starts")},
    {15, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Stops")},
    {16, QT_TRANSLATE_NOOP("QObject", "Pir Alarm Starts")},
    {17, QT_TRANSLATE_NOOP("QObject", "Pir Alarm Stops")},
    {18, QT_TRANSLATE_NOOP("QObject", "Emergency Alarm Starts")},
    {19, QT_TRANSLATE_NOOP("QObject", "Emergency Alarm Stops")},
    {20, QT_TRANSLATE_NOOP("QObject", "IP Channel Alarm Starts")},
    {21, QT_TRANSLATE_NOOP("QObject", "IP Channel Alarm Stops")},
};

// The label of exception codes 49 to 55 and of operation codes 145 to 148.
const char* const g_familyLabel = QT_TRANSLATE_NOOP("QObject", "Intelligent Device Exception");
// Shared by a run of codes, so it is kept out of the table and chosen by a range check in
// GetOperationMinorText.
const char* const g_customerLabel = QT_TRANSLATE_NOOP("QObject", "Custom Device Operation");

// Minor codes of major type 2. Codes 44 and 48 have no text. Codes 49 to 55 do not belong here:
// GetExceptionMinorText answers them before it searches the table, so a line for one of them would
// never be reached.
const LogText g_exceptionTexts[] = {
    {33, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
    {34, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("QObject", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("QObject", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("QObject", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("QObject", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("QObject", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("QObject", "IPC Address Conflict")},
    {45, QT_TRANSLATE_NOOP("QObject", "Capture Error")},
    {46, QT_TRANSLATE_NOOP("QObject", "Video Out Standard Mismatch")},
    {47, QT_TRANSLATE_NOOP("QObject", "Input/recording resolution mismatch")},
};

// Minor codes of major type 3. From 257 on, the remote form of a local operation has a code 16
// higher: 257 and 273 set auto-rebuild, 268 and 284 upgrade the RAID adapter, 289 and 305 start a
// capture. Codes 145 to 148 are left out because GetOperationMinorText handles them first. The gap
// from 151 to 256 contains the codes of the information table, so a code from there gives an empty
// text under this major type.
const LogText g_operationTexts[] = {
    {65, QT_TRANSLATE_NOOP("QObject", "Turn On")},
    {66, QT_TRANSLATE_NOOP("QObject", "Trun Off")},
    {67, QT_TRANSLATE_NOOP("QObject", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("QObject", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("QObject", "Local Login")},
    {81, QT_TRANSLATE_NOOP("QObject", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("QObject", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("QObject", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("QObject", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("QObject", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("QObject", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("QObject", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("QObject", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("QObject", "Local Configuration Time")},
    {90, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("QObject", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("QObject", "Local Formating HDD")},
    {93, QT_TRANSLATE_NOOP("QObject", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("QObject", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("QObject", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("QObject", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("QObject", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("QObject", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("QObject", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("QObject", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("QObject", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("QObject", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("QObject", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("QObject", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("QObject", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("QObject", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("QObject", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("QObject", "Configure Local Net Disk")},
    {109, QT_TRANSLATE_NOOP("QObject", "Local Operation: Restore Password")},
    {112, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("QObject", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("QObject", "Stop Start Recording")},
    {116, QT_TRANSLATE_NOOP("QObject", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("QObject", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("QObject", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("QObject", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("QObject", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("QObject", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("QObject", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("QObject", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("QObject", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("QObject", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("QObject", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("QObject", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("QObject", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("QObject", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("QObject", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("QObject", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("QObject", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("QObject", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("QObject", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("QObject", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("QObject", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("QObject", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("QObject", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("QObject", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("QObject", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("QObject", "Configure Net Disk Remotely")},
    {149, QT_TRANSLATE_NOOP("QObject", "Local Operation: Export Picture File")},
    {150, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Export Picture File")},
    {257, QT_TRANSLATE_NOOP("QObject", "Local Set Auto-Rebuild")},
    {258, QT_TRANSLATE_NOOP("QObject", "Local Config Hot-Spare Disk")},
    {259, QT_TRANSLATE_NOOP("QObject", "Local Create Array")},
    {260, QT_TRANSLATE_NOOP("QObject", "Local Delete Array")},
    {261, QT_TRANSLATE_NOOP("QObject", "Local Migrate Array")},
    {262, QT_TRANSLATE_NOOP("QObject", "Local Rebuild Array")},
    {263, QT_TRANSLATE_NOOP("QObject", "Local Quick Config")},
    {264, QT_TRANSLATE_NOOP("QObject", "Local Create Virtual Disk")},
    {265, QT_TRANSLATE_NOOP("QObject", "Local Delete Virtual Disk")},
    {266, QT_TRANSLATE_NOOP("QObject", "Local Repair Virtual Disk")},
    {267, QT_TRANSLATE_NOOP("QObject", "Local Expand Virtual Disk")},
    {268, QT_TRANSLATE_NOOP("QObject", "Local RAID Adapter Upgrade")},
    {273, QT_TRANSLATE_NOOP("QObject", "Remote Set Auto-Rebuild")},
    {274, QT_TRANSLATE_NOOP("QObject", "Remote Config Hot-Spare Disk")},
    {275, QT_TRANSLATE_NOOP("QObject", "Remote Create Array")},
    {276, QT_TRANSLATE_NOOP("QObject", "Remote Delete Array")},
    {277, QT_TRANSLATE_NOOP("QObject", "Remote Migrate Array")},
    {278, QT_TRANSLATE_NOOP("QObject", "Remote Rebuild Array")},
    {279, QT_TRANSLATE_NOOP("QObject", "Remote Quick Config")},
    {280, QT_TRANSLATE_NOOP("QObject", "Remote Create Virtual Disk")},
    {281, QT_TRANSLATE_NOOP("QObject", "Remote Delete Virtual Disk")},
    {282, QT_TRANSLATE_NOOP("QObject", "Remote Repair Virtual Disk")},
    {283, QT_TRANSLATE_NOOP("QObject", "Remote Expand Virtual Disk")},
    {284, QT_TRANSLATE_NOOP("QObject", "Remote RAID Adapter Upgrade")},
    {289, QT_TRANSLATE_NOOP("QObject", "Local Operation: Start Capture")},
    {290, QT_TRANSLATE_NOOP("QObject", "Local Operation: Stop Capture")},
    {294, QT_TRANSLATE_NOOP("QObject", "Local Operation: Operate Label")},
    {305, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Start Capture")},
    {306, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Stop Capture")},
    {310, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Operate Tag")},
};

// Minor codes of major type 4. Code 162 is the one RemoteLogSearchThread tests for when it decides
// whether a query reads the normal search, the SMART search or both, so the two places have to
// agree. Codes 170 to 178 have no text.
const LogText g_informationTexts[] = {
    {161, QT_TRANSLATE_NOOP("QObject", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("QObject", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("QObject", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("QObject", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("QObject", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("QObject", "Device Connect the front-end(IPC,etc.)")},
    {167, QT_TRANSLATE_NOOP("QObject", "Device Disconnect the front-end(IPC,etc.)")},
    {168, QT_TRANSLATE_NOOP("QObject", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("QObject", "Raid Information")},
    {179, QT_TRANSLATE_NOOP("QObject", "Start Capture")},
    {180, QT_TRANSLATE_NOOP("QObject", "Stop Capture")},
    {181, QT_TRANSLATE_NOOP("QObject", "Delete Expired Picture Files")},
};

// The context "QObject" must be the same as in the QT_TRANSLATE_NOOP marks above, since Qt finds a
// translation by context and source text together. Without a matching translation Qt returns the
// source text, so a known code still shows something readable.
QString Translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Takes the array by reference so that its length N is deduced and the loop covers exactly the
// table; a plain pointer would lose the length. The search is linear and the first match wins, so
// the lines need no order, but a repeated code would hide its later line. In g_alarmTexts code 3
// gives "Motion Detection Starts", while code 12 runs through the whole table and gives an empty
// string.
template <std::size_t N>
QString Lookup(const LogText (&table)[N], int code)
{
    for (const LogText& entry : table) {
        if (entry.code == code)
            return Translated(entry.text);
    }
    return QString();
}

} // namespace

// Pads with zeros to a fixed width: 2024, 3, 7, 9, 5, 0 becomes "2024-03-07 09:05:00". With
// four-digit years, comparing these texts as strings therefore gives the same order as comparing
// the times. The numbers are printed as they come, so an all-zero time shows as "0000-00-00
// 00:00:00".
QString CRemoteLogTrans::GetTimeText(int year, int month, int day, int hour, int minute,
                                     int second) const
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                             second);
}

// The numbers match the cases of GetMinorTypeText, so a new major type needs a case in both. Other
// values, 0 included, give an empty text.
QString CRemoteLogTrans::GetMajorTypeText(int majorType) const
{
    switch (majorType) {
    case 1:
        return Translated(QT_TRANSLATE_NOOP("QObject", "Alarm"));
    case 2:
        return Translated(QT_TRANSLATE_NOOP("QObject", "Exception"));
    case 3:
        return Translated(QT_TRANSLATE_NOOP("QObject", "Operation"));
    case 4:
        return Translated(QT_TRANSLATE_NOOP("QObject", "Information"));
    default:
        return QString();
    }
}

// The major type selects the table, so a minor code has a meaning only together with it: 4 and 162
// give "SMART Information", 3 and 162 give an empty text. With an unknown major type the minor
// code is not looked at.
QString CRemoteLogTrans::GetMinorTypeText(int majorType, int minorType) const
{
    switch (majorType) {
    case 1:
        return GetAlarmMinorText(minorType);
    case 2:
        return GetExceptionMinorText(minorType);
    case 3:
        return GetOperationMinorText(minorType);
    case 4:
        return GetInformationMinorText(minorType);
    default:
        return QString();
    }
}

QString CRemoteLogTrans::GetAlarmMinorText(int minorType) const
{
    return Lookup(g_alarmTexts, minorType);
}

QString CRemoteLogTrans::GetExceptionMinorText(int minorType) const
{
    // Both ends belong to the range: 49 and 55 get the shared label, while 48 and 56 go on to the
    // table, which has no line for them, and come back empty.
    if (minorType >= 49 && minorType <= 55)
        return Translated(g_familyLabel);
    return Lookup(g_exceptionTexts, minorType);
}

QString CRemoteLogTrans::GetOperationMinorText(int minorType) const
{
    // Checked before the table, which continues on both sides of the range: 144 gives "Configure
    // Net Disk Remotely" and 149 "Local Operation: Export Picture File", while 145 to 148 share
    // one label.
    if (minorType >= 145 && minorType <= 148)
        return Translated(g_customerLabel);
    return Lookup(g_operationTexts, minorType);
}

QString CRemoteLogTrans::GetInformationMinorText(int minorType) const
{
    return Lookup(g_informationTexts, minorType);
}

} // namespace Vantic
