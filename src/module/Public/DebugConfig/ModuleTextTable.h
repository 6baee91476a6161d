#pragma once

#include <string>

namespace Vantic {

// Texts that module-layer classes put into names and messages, and the
// application folder. English defaults; the start-up replaces the translatable
// ones before any module class runs, and nothing writes them afterwards.
struct ModuleTextTable
{
    enum OutputKind
    {
        OUTPUT_BNC = 0,
        OUTPUT_VGA,
        OUTPUT_HDMI,
        OUTPUT_DVI,
        OUTPUT_HD,
        OUTPUT_KIND_COUNT,
    };

    // In slot order; the alarm info classes return these.
    enum AlarmName
    {
        ALARM_SENSOR = 0,
        ALARM_HDD_FULL,
        ALARM_VIDEO_LOST,
        ALARM_MOTION_DETECTION,
        ALARM_HDD_UNFORMATTED,
        ALARM_HDD_READ_WRITE_ERROR,
        ALARM_VIDEO_TAMPERING,
        ALARM_VIDEO_STANDARD_MISMATCH,
        ALARM_ILLEGAL_ACCESS,
        ALARM_VIDEO_SIGNAL_EXCEPTION,
        ALARM_RECORD_ERROR,
        ALARM_ARRAY_EXCEPTION,
        ALARM_RESOLUTION_MISMATCH,
        ALARM_AUX_UNKNOWN,
        ALARM_AUX_PIR,
        ALARM_AUX_WIRELESS,
        ALARM_AUX_EMERGENCY,
        ALARM_VCA_CROSS_PLANE,
        ALARM_VCA_ENTER,
        ALARM_VCA_LEAVE,
        ALARM_VCA_INTRUSION,
        ALARM_VCA_LOITERING,
        ALARM_VCA_LEFT_TAKE,
        ALARM_VCA_PARKING,
        ALARM_VCA_RAPID_MOTION,
        ALARM_VCA_PEOPLE_GATHERING,
        ALARM_NAME_COUNT,
    };

    ModuleTextTable();

    char szAnalogChannelPrefix[63] = {};
    char szIPChannelPrefix[63] = {};
    char szZeroChannelPrefix[63] = {};
    char szOutputKinds[OUTPUT_KIND_COUNT][63] = {};
    char szAlarmNames[ALARM_NAME_COUNT][257] = {};
    char szAlarmSetupFailedDevice[500] = {};
    char szAlarmSetupFailedNVR[500] = {};
    char szAlarmSetupFailedDecoder[500] = {};
    std::string strAppFolder;

    // The English defaults and the source texts of their translations.
    static const char* DefaultAlarmName(AlarmName which);
    static const char* AlarmNameSource(AlarmName which);
};

// The one table of the process, built before main runs.
extern ModuleTextTable g_ModuleTextTable;

} // namespace Vantic
