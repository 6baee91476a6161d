#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityRecord.h"

#include <cstdint>
#include <string>

namespace Vantic {

#define VANTIC_GRID_GRANULARITY_FIELDS(X)             \
    X(rowGranularity, std::uint32_t, ContentNumber)   \
    X(columnGranularity, std::uint32_t, ContentNumber)
VANTIC_DECLARE_ABILITY_RECORD(GridGranularity, VANTIC_GRID_GRANULARITY_FIELDS)

#define VANTIC_GRID_FIELDS(X)                         \
    X(VideoFormatP, GridGranularity, Nested)          \
    X(VideoFormatN, GridGranularity, Nested)
VANTIC_DECLARE_ABILITY_RECORD(GridAbility, VANTIC_GRID_FIELDS)

#define VANTIC_MOTION_DETECTION_FIELDS(X)             \
    X(regionType, AbilityOpt, Options)                \
    X(Grid, GridAbility, Nested)                      \
    X(sensitivityLevel, AbilityRange, AttrBounds)     \
    X(alarmTime, std::uint32_t, ContentNumber)        \
    X(alarmHandleType, AbilityOpt, Options)           \
    X(trigAlarmOut, AbilityOpt, Options)              \
    X(trigRecordChan, AbilityOpt, Options)
VANTIC_DECLARE_ABILITY_RECORD(MotionDetectionAbility, VANTIC_MOTION_DETECTION_FIELDS)

#define VANTIC_VIDEO_LOSS_FIELDS(X)                   \
    X(alarmTime, std::uint32_t, ContentNumber)        \
    X(alarmHandleType, AbilityOpt, Options)           \
    X(trigAlarmOut, AbilityOpt, Options)
VANTIC_DECLARE_ABILITY_RECORD(VideoLossAbility, VANTIC_VIDEO_LOSS_FIELDS)

#define VANTIC_AREA_RANGE_FIELDS(X)                   \
    X(AreaX, AbilityRange, AttrBounds)                \
    X(AreaY, AbilityRange, AttrBounds)
VANTIC_DECLARE_ABILITY_RECORD(AreaRange, VANTIC_AREA_RANGE_FIELDS)

#define VANTIC_AREA_LIMITS_FIELDS(X)                  \
    X(id, std::uint32_t, ContentNumber)               \
    X(PAL, AreaRange, Nested)                         \
    X(NTSC, AreaRange, Nested)
VANTIC_DECLARE_ABILITY_RECORD(AreaLimits, VANTIC_AREA_LIMITS_FIELDS)

#define VANTIC_TAMPER_FIELDS(X)                       \
    X(HideAreaNum, std::uint32_t, ContentNumber)      \
    X(HideArea, AreaLimits, Nested)                   \
    X(sensitivity, AbilityOpt, Options)               \
    X(alarmTime, std::uint32_t, ContentNumber)        \
    X(alarmHandleType, AbilityOpt, Options)           \
    X(trigAlarmOut, AbilityOpt, Options)
VANTIC_DECLARE_ABILITY_RECORD(TamperAbility, VANTIC_TAMPER_FIELDS)

#define VANTIC_PRIVACY_MASK_FIELDS(X)                 \
    X(PrivacyMaskAreaNum, std::uint32_t, ContentNumber) \
    X(PrivacyMaskArea, AreaLimits, Nested)
VANTIC_DECLARE_ABILITY_RECORD(PrivacyMaskAbility, VANTIC_PRIVACY_MASK_FIELDS)

#define VANTIC_IMAGE_PARAM_FIELDS(X)                  \
    X(mode, AbilityOpt, Options)                      \
    X(bright, AbilityRange, AttrBounds)               \
    X(contrast, AbilityRange, AttrBounds)             \
    X(saturation, AbilityRange, AttrBounds)           \
    X(hue, AbilityRange, AttrBounds)                  \
    X(sharpness, AbilityRange, AttrBounds)            \
    X(denoising, AbilityRange, AttrBounds)
VANTIC_DECLARE_ABILITY_RECORD(ImageParamAbility, VANTIC_IMAGE_PARAM_FIELDS)

// "OSDType" holds date-format names; they are kept as their format codes ("0" to
// "5"), in the device's order, and names without a code are dropped.
struct OsdAbility
{
    bool present = false;
    AbilitySwitch ChannelName;
    AbilitySwitch Week;
    AbilityOpt OSDType;
    AbilityOpt OSDAttrib;
    AbilityOpt OSDHourType;
    AbilityOpt FontSize;

    explicit OsdAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

#define VANTIC_VIDEO_PIC_FIELDS(X)                    \
    X(channelNO, std::uint32_t, ContentNumber)        \
    X(OSD, OsdAbility, Nested)                        \
    X(MotionDetection, MotionDetectionAbility, Nested) \
    X(VILostDetection, VideoLossAbility, Nested)      \
    X(HideDetection, TamperAbility, Nested)           \
    X(PrivacyMask, PrivacyMaskAbility, Nested)        \
    X(VideoInputEffect, ImageParamAbility, Nested)

// The picture ability document of one channel: OSD, detection areas, privacy
// mask and image parameters.
struct VideoPicAbility
{
    bool present = false;
    VANTIC_VIDEO_PIC_FIELDS(VANTIC_RECORD_FIELD)

    explicit VideoPicAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
