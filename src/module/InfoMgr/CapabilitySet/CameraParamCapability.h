#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Element groups of a camera channel: (element and member name, member type),
// looked up in this order. Names are case-sensitive as the devices write them.
#define VANTIC_WHITE_BALANCE_FIELDS(X)         \
    X(WhiteBalanceMode, AbilityList)           \
    X(WhiteBalanceModeRGain, AbilityRange)     \
    X(WhiteBalanceModeBGain, AbilityRange)
#define VANTIC_EXPOSURE_FIELDS(X)              \
    X(ExposureMode, AbilityList)               \
    X(ExposureSet, AbilityList)                \
    X(exposureUSERSET, AbilityRange)           \
    X(ExposureTarget, AbilityRange)
#define VANTIC_GAMMA_CORRECTION_FIELDS(X)      \
    X(GammaCorrectionEnabled, AbilityList)     \
    X(GammaCorrectionLevel, AbilityRange)
#define VANTIC_WDR_FIELDS(X)                   \
    X(WDREnabled, AbilityList)                 \
    X(WDRLevel1, AbilityValue)                 \
    X(WDRLevel2, AbilityRange)                 \
    X(WDRContrastLevel, AbilityRange)
#define VANTIC_SWITCH_SCHEDULE_FIELDS(X)       \
    X(SwitchScheduleEnabled, AbilityList)      \
    X(DayToNightFilterLevel, AbilityList)      \
    X(NightToDayFilterLevel, AbilityList)      \
    X(DayNightFilterTime, AbilityValue)        \
    X(NightDayFilterTime, AbilityValue)
#define VANTIC_DAY_NIGHT_FILTER_FIELDS(X)      \
    X(DayNightFilterType, AbilityList)         \
    X(SwitchSchedule, SwitchScheduleAbility)
#define VANTIC_BACKLIGHT_FIELDS(X)             \
    X(BacklightMode, AbilityList)              \
    X(BacklightLevel, AbilityValue)
#define VANTIC_LOW_LIGHT_LIMIT_FIELDS(X)       \
    X(LowLightLimitEnabled, AbilityList)       \
    X(LowLightLimitLevel, AbilityList)
#define VANTIC_IMAGE_STABILIZE_FIELDS(X)       \
    X(ImageStabilizeLevel, AbilityList)
#define VANTIC_DIGITAL_NOISE_REDUCTION_FIELDS(X)    \
    X(DigitalNoiseReductionEnable, AbilityList)     \
    X(DigitalNoiseReductionLevel, AbilityValue)     \
    X(DigitalNoiseSpectralLevel, AbilityRange)      \
    X(DigitalNoiseTemporalLevel, AbilityRange)
#define VANTIC_AUTO_FOCUS_MODE_FIELDS(X)       \
    X(FocusModeSet, AbilityList)               \
    X(AFModeChoose, AbilityList)               \
    X(MinFocusDistance, AbilityList)           \
    X(ZoomSpeedLevel, AbilityList)             \
    X(FocusSpeedLevel, AbilityList)
#define VANTIC_AUTO_EXPOSURE_MODE_FIELDS(X)    \
    X(ExposureSet, AbilityList)                \
    X(IrisSet, AbilityList)                    \
    X(ShutterSet, AbilityList)                 \
    X(GainSet, AbilityValue)                   \
    X(GainLimit, AbilityRange)                 \
    X(ExposureComp, AbilityValue)
#define VANTIC_ZOOM_PARA_FIELDS(X)             \
    X(ZoomDisplay, AbilityList)                \
    X(ZoomLimit, AbilityValue)                 \
    X(DigitalZoom, AbilityValue)
#define VANTIC_SNAP_EXPOSURE_FIELDS(X)         \
    X(SnapMode, AbilityList)                   \
    X(SnapGain1, AbilityRange)                 \
    X(SnapGain2, AbilityRange)
#define VANTIC_DYNAMIC_CONTRAST_FIELDS(X)      \
    X(DynamicContrastLevel, AbilityRange)

// Every group but "Dehaze" parses the same way: each member from its element's
// inner markup, the group present once a member is.
#define VANTIC_CAMERA_GROUPS(G)                                           \
    G(WhiteBalanceAbility, VANTIC_WHITE_BALANCE_FIELDS)                   \
    G(ExposureAbility, VANTIC_EXPOSURE_FIELDS)                            \
    G(GammaCorrectionAbility, VANTIC_GAMMA_CORRECTION_FIELDS)             \
    G(WDRAbility, VANTIC_WDR_FIELDS)                                      \
    G(SwitchScheduleAbility, VANTIC_SWITCH_SCHEDULE_FIELDS)               \
    G(DayNightFilterAbility, VANTIC_DAY_NIGHT_FILTER_FIELDS)              \
    G(BacklightAbility, VANTIC_BACKLIGHT_FIELDS)                          \
    G(LowLightLimitAbility, VANTIC_LOW_LIGHT_LIMIT_FIELDS)                \
    G(ImageStabilizeAbility, VANTIC_IMAGE_STABILIZE_FIELDS)               \
    G(DigitalNoiseReductionAbility, VANTIC_DIGITAL_NOISE_REDUCTION_FIELDS) \
    G(AutoFocusModeAbility, VANTIC_AUTO_FOCUS_MODE_FIELDS)                \
    G(AutoExposureModeAbility, VANTIC_AUTO_EXPOSURE_MODE_FIELDS)          \
    G(ZoomParaAbility, VANTIC_ZOOM_PARA_FIELDS)                           \
    G(SnapExposureAbility, VANTIC_SNAP_EXPOSURE_FIELDS)                   \
    G(DynamicContrastAbility, VANTIC_DYNAMIC_CONTRAST_FIELDS)

#define VANTIC_CAMERA_GROUP_FIELD(name, type) type name{};
#define VANTIC_DECLARE_CAMERA_GROUP(Type, FIELDS)             \
    struct Type                                               \
    {                                                         \
        bool present = false;                                 \
        FIELDS(VANTIC_CAMERA_GROUP_FIELD)                     \
        explicit Type(const std::string& text = std::string()); \
        void Parse(const std::string& text);                  \
    };

VANTIC_CAMERA_GROUPS(VANTIC_DECLARE_CAMERA_GROUP)

// "DehazeEnable" holds its integers directly, without "Range" and "Default".
struct DehazeAbility
{
    bool present = false;
    std::vector<std::int32_t> DehazeEnable;

    explicit DehazeAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Members of one channel: (element and member name, type, read kind).
// Kinds: Number (no effect on present), Nested (present when the member is),
// RangeFlag (child "Range" holding 1), TextFlag (own text 1).
#define VANTIC_CAMERA_CHANNEL_FIELDS(X)                                  \
    X(ChannelNumber, std::uint32_t, Number)                              \
    X(PowerLineFrequencyMode, AbilityList, Nested)                       \
    X(WhiteBalance, WhiteBalanceAbility, Nested)                         \
    X(Exposure, ExposureAbility, Nested)                                 \
    X(IrisMode, AbilityList, Nested)                                     \
    X(AutoApertureLevel, AbilityRange, Nested)                           \
    X(FocusMode, AbilityList, Nested)                                    \
    X(GainLevel, AbilityRange, Nested)                                   \
    X(BrightnessLevel, AbilityRange, Nested)                             \
    X(ContrastLevel, AbilityRange, Nested)                               \
    X(SharpnessLevel, AbilityValue, Nested)                              \
    X(HorizonAperture, AbilityRange, Nested)                             \
    X(VerticalAperture, AbilityRange, Nested)                            \
    X(ChromaSuppress, AbilityRange, Nested)                              \
    X(SaturationLevel, AbilityRange, Nested)                             \
    X(HueLevel, AbilityRange, Nested)                                    \
    X(GammaCorrection, GammaCorrectionAbility, Nested)                   \
    X(WDR, WDRAbility, Nested)                                           \
    X(DayNightFilter, DayNightFilterAbility, Nested)                     \
    X(Backlight, BacklightAbility, Nested)                               \
    X(LowLightLimit, LowLightLimitAbility, Nested)                       \
    X(ImageStabilize, ImageStabilizeAbility, Nested)                     \
    X(CameraIRCorrection, AbilityList, Nested)                           \
    X(HighSensitivitySupport, bool, RangeFlag)                           \
    X(InitializeLensSupport, bool, RangeFlag)                            \
    X(CameraResetSupport, bool, RangeFlag)                               \
    X(CameraRestoreSupport, bool, RangeFlag)                             \
    X(Mirror, AbilityList, Nested)                                       \
    X(EPTZ, AbilityList, Nested)                                         \
    X(LOCALOUTPUT, AbilityList, Nested)                                  \
    X(DigitalNoiseReduction, DigitalNoiseReductionAbility, Nested)       \
    X(SceneMode, AbilityList, Nested)                                    \
    X(ColorRange, AbilityList, Nested)                                   \
    X(DigitalZoom, AbilityList, Nested)                                  \
    X(DeadPixelDetect, AbilityList, Nested)                              \
    X(LINEENCODE, AbilityList, Nested)                                   \
    X(OnepushFocus, bool, TextFlag)                                      \
    X(Dehaze, DehazeAbility, Nested)                                     \
    X(DimmerMode, AbilityList, Nested)                                   \
    X(PaletteMode, AbilityList, Nested)                                  \
    X(EnhancedMode, AbilityList, Nested)                                 \
    X(FilterSwitch, AbilityList, Nested)                                 \
    X(FocusSpeed, AbilityRange, Nested)                                  \
    X(AutoCompensationInterval, AbilityRange, Nested)                    \
    X(AutoFocusMode, AutoFocusModeAbility, Nested)                       \
    X(AutoExposureMode, AutoExposureModeAbility, Nested)                 \
    X(ZoomPara, ZoomParaAbility, Nested)                                 \
    X(SnapExposure, SnapExposureAbility, Nested)                         \
    X(DynamicContrast, DynamicContrastAbility, Nested)

#define VANTIC_CAMERA_CHANNEL_FIELD(name, type, kind) type name{};

// The image settings one camera channel offers, with their limits.
struct CameraParamChannel
{
    bool present = false;
    VANTIC_CAMERA_CHANNEL_FIELDS(VANTIC_CAMERA_CHANNEL_FIELD)

    explicit CameraParamChannel(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The camera-parameter ability document: channels in document order.
struct tagCameraParamCapability
{
    bool present = false;
    std::vector<CameraParamChannel> channels;

    explicit tagCameraParamCapability(const std::string& text = std::string());
    // Appends the channels of the text.
    void Parse(const std::string& text);
};

} // namespace Vantic
