#pragma once

// The Picture tab's rules without widgets or devices: the level table between the 1-10
// sliders and the camera's 0-255 values, which cameras have the extended effect and take
// single items, the effect modes a camera offers, the rows a mode shows, and the device
// blocks of the effect-mode calls.

#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"
#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"
#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"

#include <array>
#include <vector>

// Effect items as the camera numbers them.
enum EffectItem
{
    EFFECT_BRIGHTNESS = 0,
    EFFECT_CONTRAST = 1,
    EFFECT_SATURATION = 2,
    EFFECT_HUE = 3,
    EFFECT_SHARPNESS = 4,
    EFFECT_NOISE = 5,
};
constexpr int kEffectItems = 6;
constexpr int kEffectLevelItems = 4; // brightness to hue, shown as levels 1 to 10

// Six values in item order: levels for brightness to hue, the camera's own values for
// sharpness and noise reduction.
using VideoEffectValues = std::array<int, kEffectItems>;
constexpr VideoEffectValues kDefaultVideoEffect{6, 6, 6, 6, 0, 0};

enum EffectLevelDirection
{
    EFFECT_DEVICE_TO_LEVEL = 0,
    EFFECT_LEVEL_TO_DEVICE = 1,
};

constexpr int kEffectModeCustom = 255;

namespace EffectModeBlock = Vantic::EffectModeBlock;
using EffectModeBlockData = Vantic::ConfigBlock<EffectModeBlock::kBytes>;
using ModeEffectRequest = Vantic::ConfigBlock<44>;
using ModeEffectAnswer = Vantic::ConfigBlock<36>;
using SingleEffectBlock = Vantic::ConfigBlock<24>;

// A mode of the combo: its value, its text (translated in the page's context) and the
// option name a camera's ability gives it.
struct tagEffectMode
{
    int mode;
    const char* text;
    const char* option;
};

// Which rows a mode shows. Rows left alone keep what the ability made them.
struct tagPictureRows
{
    bool follows = false; // false: the mode changes no row (extended-effect camera)
    std::array<bool, kEffectItems> rows{};
    bool defaultButton = false;
};

class CStreamPictureRules
{
public:
    // Direction 0: device value (0-255) to level; 1: level (1-10) to device value. An input
    // outside its range, or another direction, leaves output as it was.
    static void ConvertEffectLevel(int direction, int input, int& output);
    // The ability offers sharpness or noise reduction.
    static bool IsExtendedEffect(const Vantic::VideoPicAbility& ability);
    // Slider moves go to the camera item by item (else as the four-value set).
    static bool UsesSingleItem(const Vantic::VideoPicAbility& ability);
    // The combo's modes: those the ability's options name (Custom first), or all five in
    // their own order when the ability names none.
    static std::vector<tagEffectMode> OfferedModes(const Vantic::VideoPicAbility& ability);
    static const std::vector<tagEffectMode>& DefaultModes();
    // Custom shows the rows whose level the channel's camera parameters offer (all four
    // without an entry for the channel); the other modes show no row.
    static tagPictureRows RowsForMode(int mode, bool extendedEffect,
                                      const Vantic::tagCameraParamCapability& cameraParam,
                                      int channel);

    static int Mode(const EffectModeBlockData& block);
    static void SetMode(EffectModeBlockData& block, int mode);
    // The block's values: brightness to hue as levels, sharpness and noise raw.
    static VideoEffectValues BlockValues(const EffectModeBlockData& block);
    static ModeEffectRequest ModeRequest(int channel, int mode);
    // The answer's values as levels (brightness to hue) and raw; the raw six go into the
    // block when one is given.
    static VideoEffectValues AnswerValues(const ModeEffectAnswer& answer,
                                          EffectModeBlockData* block = nullptr);
    // One item as the camera takes it: levels as device values (0 for a level outside
    // 1-10), sharpness and noise raw.
    static SingleEffectBlock SingleItem(int channel, int item, const VideoEffectValues& values);
};
