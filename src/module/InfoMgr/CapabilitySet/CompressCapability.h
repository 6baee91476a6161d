#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// One audio channel of the audio list.
struct AudioChannelAbility
{
    bool present = false;
    std::uint32_t ChannelNumber = 0;
    AbilityList AudioEncodeType;
    AbilityList MainAudioEncodeType;
    AbilityList SubAudioEncodeType;
    AbilityList EventAudioEncodeType;
    AbilityList Stream3AudioEncodeType;
    AbilityList AudioInType;
    AbilityRange AudioInVolume;

    explicit AudioChannelAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct VoiceTalkChannelAbility
{
    bool present = false;
    std::uint32_t ChannelNumber = 0;
    AbilityList VoiceTalkEncodeType;
    AbilityList VoiceTalkInType;

    explicit VoiceTalkChannelAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Entries that come out not present are dropped.
struct AudioChannelList
{
    bool present = false;
    std::vector<AudioChannelAbility> entries;

    explicit AudioChannelList(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct VoiceTalkChannelList
{
    bool present = false;
    std::vector<VoiceTalkChannelAbility> entries;

    explicit VoiceTalkChannelList(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct AudioCompressInfoAbility
{
    bool present = false;
    AudioChannelList Audio;
    VoiceTalkChannelList VoiceTalk;

    explicit AudioCompressInfoAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// One "VideoResolutionEntry".
struct VideoResolutionAbility
{
    bool present = false;
    std::int32_t Index = -1;
    std::string Name;
    std::string Resolution;
    std::vector<std::int32_t> VideoFrameRate;
    AbilityValue VideoBitrate;

    explicit VideoResolutionAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The compression ability of one stream.
struct VideoStreamAbility
{
    bool present = false;
    AbilityList VideoEncodeType;
    AbilityList VideoEncodeEfficiency;
    bool VideoCabac = false;
    std::vector<VideoResolutionAbility> VideoResolutionList;
    AbilityList VideoFrameRate;
    AbilityValue VideoBitrate;
    AbilityList IntervalBPFrame;
    std::uint32_t EFrame = 0;

    explicit VideoStreamAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// One "SubChannelEntry": a stream with its index.
struct SubChannelAbility : VideoStreamAbility
{
    std::uint32_t index = 0;

    explicit SubChannelAbility(const std::string& text = std::string());
};

struct VideoChannelAbility
{
    bool present = false;
    std::uint32_t ChannelNumber = 0;
    VideoStreamAbility MainChannel;
    std::vector<SubChannelAbility> SubChannelList;
    VideoStreamAbility EventChannel;
    VideoStreamAbility Stream3;

    explicit VideoChannelAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Video channels join whether present or not.
struct VideoCompressInfoAbility
{
    bool present = false;
    std::vector<VideoChannelAbility> channels;

    explicit VideoCompressInfoAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The compression ability document: audio, voice-talk and video encodings per channel.
struct AudioVideoCompressInfoAbility
{
    bool present = false;
    AudioCompressInfoAbility AudioCompressInfo;
    VideoCompressInfoAbility VideoCompressInfo;

    explicit AudioVideoCompressInfoAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
