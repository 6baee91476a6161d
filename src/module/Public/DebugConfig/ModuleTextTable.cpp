/*
 * Fills one global table of text buffers with English defaults: channel prefixes, output kinds,
 * alarm names and alarm setup messages. The alarm names come from kAlarmNames, which pairs each
 * default with the source text for its translation. The two static lookups read kAlarmNames
 * directly, so what they return does not change when a buffer is overwritten.
 */
#include "module/Public/DebugConfig/ModuleTextTable.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QtGlobal>

namespace Vantic {

namespace {

struct AlarmNameTexts
{
    const char* defaultText;
    const char* source; // translated by the application object at start-up
};

// A row's position is its AlarmName value, so rows must follow the enum. A missing row would leave
// null pointers at the end, while an extra one does not compile. QT_TRANSLATE_NOOP only marks the
// literal for extraction and yields it unchanged; editing a source text cuts it off from existing
// translations. The two columns may differ, as in "Sensor alarm" and "Sensor Alarm".
const AlarmNameTexts kAlarmNames[ModuleTextTable::ALARM_NAME_COUNT] = {
    {"Sensor alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Sensor Alarm")},
    {"HDD full alarm", QT_TRANSLATE_NOOP("CVanticApplication", "HDD Full Alarm")},
    {"Video lost alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Video Lost Alarm")},
    {"Motion detection alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Motion Detection Alarm")},
    {"HDD unformatted alarm", QT_TRANSLATE_NOOP("CVanticApplication", "HDD Unformatted Alarm")},
    {"HDD read/write error alarm",
     QT_TRANSLATE_NOOP("CVanticApplication", "HDD Read/Write Error Alarm")},
    {"Video tampering alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Video Tampering Alarm")},
    {"Video Standard mismatch alarm",
     QT_TRANSLATE_NOOP("CVanticApplication", "Video Standard Mismatch Alarm")},
    {"Illegal access alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Illegal Access Alarm")},
    {"Video signal exception", QT_TRANSLATE_NOOP("CVanticApplication", "Video Signal Exception")},
    {"Alarm for record error", QT_TRANSLATE_NOOP("CVanticApplication", "Alarm For Record Error")},
    {"Array exception", QT_TRANSLATE_NOOP("CVanticApplication", "Array Exception")},
    {"Input/Recording resolution mismatch alarm",
     QT_TRANSLATE_NOOP("CVanticApplication", "Input/recording resolution mismatch")},
    {"Unknow alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Unknow alarm")},
    {"Pir alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Pir alarm")},
    {"Wireless alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Wireless alarm")},
    {"Emergency alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Emergency alarm")},
    {"Cross armed surface alarm",
     QT_TRANSLATE_NOOP("CVanticApplication", "Cross armed surface alarm")},
    {"Enter alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Enter alarm")},
    {"Leave alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Leave alarm")},
    {"Intrusion alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Intrusion alarm")},
    {"Loitering alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Loitering alarm")},
    {"Things take place alarm",
     QT_TRANSLATE_NOOP("CVanticApplication", "Things take place alarm")},
    {"Parking alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Parking alarm")},
    {"Rapid motion alarm", QT_TRANSLATE_NOOP("CVanticApplication", "Rapid motion alarm")},
    {"People gathering alarm", QT_TRANSLATE_NOOP("CVanticApplication", "People gathering alarm")},
};

} // namespace

// Built during static initialisation. kAlarmNames holds only literals and is ready by then, but
// static objects in other source files cannot count on this table being filled yet.
ModuleTextTable g_ModuleTextTable;

ModuleTextTable::ModuleTextTable()
{
    CopyTextToBuffer(szAnalogChannelPrefix, "Camera");
    CopyTextToBuffer(szIPChannelPrefix, "IPCamera");
    CopyTextToBuffer(szZeroChannelPrefix, "ZeroCamera");
    // The position is the index in szOutputKinds: 0 is "BNC", 4 is "HD". Raising OUTPUT_KIND_COUNT
    // without adding a text here would hand a null pointer to the copy.
    const char* const outputKinds[OUTPUT_KIND_COUNT] = {"BNC", "VGA", "HDMI", "DVI", "HD"};
    for (int i = 0; i < OUTPUT_KIND_COUNT; ++i)
        CopyTextToBuffer(szOutputKinds[i], outputKinds[i]);
    for (int i = 0; i < ALARM_NAME_COUNT; ++i)
        CopyTextToBuffer(szAlarmNames[i], kAlarmNames[i].defaultText);
    // These three are format strings: the name comes first as a string, then the error code as an
    // int. Replacement texts have to keep that order.
    CopyTextToBuffer(szAlarmSetupFailedDevice,
                     "Failed to setup alarm, device name: %s, error code: %d.");
    CopyTextToBuffer(szAlarmSetupFailedNVR,
                     "Failed to setup alarm, NVR name: %s, error code: %d.");
    CopyTextToBuffer(szAlarmSetupFailedDecoder,
                     "Failed to setup alarm, decoder name: %s, error code: %d.");
}

// A value out of range gives an empty string, not null, so the result can be used without a check.
const char* ModuleTextTable::DefaultAlarmName(AlarmName which)
{
    return which >= 0 && which < ALARM_NAME_COUNT ? kAlarmNames[which].defaultText : "";
}

// Returns the untranslated text. A Qt lookup finds its translation only under the context
// "CVanticApplication", the one used in the table.
const char* ModuleTextTable::AlarmNameSource(AlarmName which)
{
    return which >= 0 && which < ALARM_NAME_COUNT ? kAlarmNames[which].source : "";
}

} // namespace Vantic
