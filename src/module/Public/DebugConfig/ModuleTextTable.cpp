#include "module/Public/DebugConfig/ModuleTextTable.h"

#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

namespace {

struct AlarmNameTexts
{
    const char* defaultText;
    const char* source;
};

const AlarmNameTexts kAlarmNames[ModuleTextTable::ALARM_NAME_COUNT] = {
    {"Sensor alarm", "Sensor Alarm"},
    {"HDD full alarm", "HDD Full Alarm"},
    {"Video lost alarm", "Video Lost Alarm"},
    {"Motion detection alarm", "Motion Detection Alarm"},
    {"HDD unformatted alarm", "HDD Unformatted Alarm"},
    {"HDD read/write error alarm", "HDD Read/Write Error Alarm"},
    {"Video tampering alarm", "Video Tampering Alarm"},
    {"Video Standard mismatch alarm", "Video Standard Mismatch Alarm"},
    {"Illegal access alarm", "Illegal Access Alarm"},
    {"Video signal exception", "Video Signal Exception"},
    {"Alarm for record error", "Alarm For Record Error"},
    {"Array exception", "Array Exception"},
    {"Input/Recording resolution mismatch alarm", "Input/recording resolution mismatch"},
    {"Unknow alarm", "Unknow alarm"},
    {"Pir alarm", "Pir alarm"},
    {"Wireless alarm", "Wireless alarm"},
    {"Emergency alarm", "Emergency alarm"},
    {"Cross armed surface alarm", "Cross armed surface alarm"},
    {"Enter alarm", "Enter alarm"},
    {"Leave alarm", "Leave alarm"},
    {"Intrusion alarm", "Intrusion alarm"},
    {"Loitering alarm", "Loitering alarm"},
    {"Things take place alarm", "Things take place alarm"},
    {"Parking alarm", "Parking alarm"},
    {"Rapid motion alarm", "Rapid motion alarm"},
    {"People gathering alarm", "People gathering alarm"},
};

} // namespace

ModuleTextTable g_ModuleTextTable;

ModuleTextTable::ModuleTextTable()
{
    CopyTextToBuffer(szAnalogChannelPrefix, "Camera");
    CopyTextToBuffer(szIPChannelPrefix, "IPCamera");
    CopyTextToBuffer(szZeroChannelPrefix, "ZeroCamera");
    const char* const outputKinds[OUTPUT_KIND_COUNT] = {"BNC", "VGA", "HDMI", "DVI", "HD"};
    for (int i = 0; i < OUTPUT_KIND_COUNT; ++i)
        CopyTextToBuffer(szOutputKinds[i], outputKinds[i]);
    for (int i = 0; i < ALARM_NAME_COUNT; ++i)
        CopyTextToBuffer(szAlarmNames[i], kAlarmNames[i].defaultText);
    CopyTextToBuffer(szAlarmSetupFailedDevice,
                     "Failed to setup alarm, device name: %s, error code: %d.");
    CopyTextToBuffer(szAlarmSetupFailedNVR,
                     "Failed to setup alarm, NVR name: %s, error code: %d.");
    CopyTextToBuffer(szAlarmSetupFailedDecoder,
                     "Failed to setup alarm, decoder name: %s, error code: %d.");
}

const char* ModuleTextTable::DefaultAlarmName(AlarmName which)
{
    return which >= 0 && which < ALARM_NAME_COUNT ? kAlarmNames[which].defaultText : "";
}

const char* ModuleTextTable::AlarmNameSource(AlarmName which)
{
    return which >= 0 && which < ALARM_NAME_COUNT ? kAlarmNames[which].source : "";
}

} // namespace Vantic
