#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityRecordParse.h"


namespace Vantic {

VANTIC_DEFINE_ABILITY_RECORD(GridGranularity, VANTIC_GRID_GRANULARITY_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(GridAbility, VANTIC_GRID_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(MotionDetectionAbility, VANTIC_MOTION_DETECTION_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(VideoLossAbility, VANTIC_VIDEO_LOSS_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(AreaRange, VANTIC_AREA_RANGE_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(AreaLimits, VANTIC_AREA_LIMITS_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(TamperAbility, VANTIC_TAMPER_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(PrivacyMaskAbility, VANTIC_PRIVACY_MASK_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(ImageParamAbility, VANTIC_IMAGE_PARAM_FIELDS)

namespace {

struct DateFormatCode
{
    const char* name;
    const char* code;
};

const DateFormatCode g_dateFormatCodes[] = {
    {"xxxx-xx-xxYMD", "0"}, {"xx-xx-xxxxMDY", "1"}, {"xxxxYxxMxxD", "2"},
    {"xxMxxDxxxxY", "3"},   {"xx-xx-xxxxDMY", "4"}, {"xxDxxMxxxxY", "5"},
};

void ReadDateFormats(CAbilityReader& reader, AbilityOpt& formats, bool& present)
{
    if (!reader.Find("OSDType"))
        return;
    const AbilityOpt names(reader.Doc().GetAttribute("opt"));
    formats.options.clear();
    for (const std::string& name : names.options) {
        for (const DateFormatCode& format : g_dateFormatCodes) {
            if (name == format.name)
                formats.options.emplace_back(format.code);
        }
    }
    formats.present = !formats.options.empty();
    if (formats.present)
        present = true;
}

} // namespace

OsdAbility::OsdAbility(const std::string& text)
{
    Parse(text);
}

void OsdAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadNestedPresent(reader, "ChannelName", ChannelName, present);
    ReadNestedPresent(reader, "Week", Week, present);
    ReadDateFormats(reader, OSDType, present);
    ReadOptionsPresent(reader, "OSDAttrib", OSDAttrib, present);
    ReadOptionsPresent(reader, "OSDHourType", OSDHourType, present);
    ReadOptionsPresent(reader, "FontSize", FontSize, present);
}

VideoPicAbility::VideoPicAbility(const std::string& text)
{
    Parse(text);
}

void VideoPicAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("VideoPicAbility");
    VANTIC_VIDEO_PIC_FIELDS(VANTIC_RECORD_READ)
}

} // namespace Vantic
