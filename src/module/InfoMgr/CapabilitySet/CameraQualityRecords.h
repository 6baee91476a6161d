#pragma once

// Layouts of the records behind a camera's stream settings: the compression record with
// its four stream entries, the audio records, the access-camera record and the
// compression ability table, with the rules that turn their codes into what the camera
// settings page offers (ranks, resolution lists, daily file sizes).

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantic {

namespace CameraQuality {

constexpr std::size_t kCompressionBytes = 116;
// Stream entries of the compression record (28 bytes each).
constexpr std::size_t kMainStream = 4;
constexpr std::size_t kEventStream = 60;
constexpr std::size_t kSubStream = 88;
constexpr std::size_t kStreamType = 0;     // u8; bit 7 of the event entry: event parameters on
constexpr std::size_t kResolution = 1;     // u8: resolution code
constexpr std::size_t kBitrateType = 2;    // u8: 0 variable, 1 constant
constexpr std::size_t kPicQuality = 3;     // u8: 0 best .. 5 worst
constexpr std::size_t kBitrate = 4;        // u32: bitrate code
constexpr std::size_t kFrameRate = 8;      // u32: frame-rate code
constexpr std::size_t kIFrameInterval = 12; // u16: frames
constexpr std::size_t kFrameType = 14;     // u8: 0 BBP, 1 BP, 2 P
constexpr std::size_t kVideoEncoding = 16; // u8
constexpr std::size_t kAudioInputGate = 17; // u8 of the main entry: 0xFF hides the audio input
constexpr std::size_t kComplexity = 18;    // u8: 0 low, 1 middle, 2 high
constexpr std::uint8_t kEventParamBit = 0x80;
constexpr std::uint8_t kNoVideoEncoding = 0xFF; // the stream has no encoding type to set

// Bit-rate codes: bit 31 marks a custom rate, the rest being bits per second.
constexpr std::uint32_t kCustomBitrate = 0x80000000u;
// Kilobits per second of a bit-rate code as the Quality tab's daily sizes count them: codes 1
// to 30, a custom rate ((code & 0x7FFFFFFF) >> 10); 0 for any other code.
std::uint32_t BitrateKbps(std::uint32_t code);
// The advanced encoding dialog's list of codes, 1 to kListedBitrates, and their kilobits per
// second (0 for any other code). The list agrees with the daily sizes up to code 23 and
// counts codes 24 to 27 as 3072, 4096, 8192 and 16384.
constexpr std::uint32_t kListedBitrates = 27;
std::uint32_t ListedBitrateKbps(std::uint32_t code);
std::vector<std::uint32_t> ListedBitrateCodes();
// A custom rate: whether a code is one, its kilobits per second, and the code of a rate
// (held to 32 .. 16384 kbit/s).
bool IsCustomBitrate(std::uint32_t code);
std::uint32_t CustomBitrateKbps(std::uint32_t code);
std::uint32_t CustomBitrate(std::uint32_t kbps);

// The stream-limit request (140 bytes) asks what one stream allows at its current settings.
constexpr std::size_t kLimitRequestBytes = 140;
constexpr std::size_t kLimitRequestChannel = 4;     // u32
constexpr std::size_t kLimitRequestStream = 8;      // u8: 1 main, 2 sub, 3 event
constexpr std::size_t kLimitRequestCompression = 24; // the compression record, whole
// The request for one stream (0 main, 1 sub, 2 event) of a channel's compression record.
ConfigBlock<kLimitRequestBytes> LimitRequest(int channel, int stream,
                                             const ConfigBlock<kCompressionBytes>& compression);

constexpr std::size_t kAudioCodeByte = 0; // of the audio encoding and audio input records

// Access-camera record (68 bytes).
constexpr std::size_t kAccessInfoText = 4; // 32 bytes
constexpr std::size_t kAccessInfoTextBytes = 32;
constexpr std::size_t kAccessInterface = 36; // u8: 1 VGA .. 5 OPT

// Compression ability table (160,232 bytes): a count, then entries of options.
constexpr std::size_t kAbilityBytes = 160232;
constexpr std::size_t kAbilityCount = 4;
constexpr std::size_t kAbilityEntries = 8;
constexpr std::size_t kAbilityEntryBytes = 13352;
constexpr std::size_t kAbilityEntryOptionCount = 36;
constexpr std::size_t kAbilityEntryOptions = 40;
constexpr std::size_t kAbilityOptionBytes = 52;
constexpr std::size_t kAbilityOptionText = 4; // 32 bytes, zero-terminated
constexpr int kMaxAbilityEntries = 12;
constexpr int kMaxAbilityOptions = 256;
enum AbilityEntryType
{
    ABILITY_MAIN_RESOLUTIONS = 1,
    ABILITY_SUB_RESOLUTIONS = 2,
    ABILITY_EVENT_RESOLUTIONS = 3,
    ABILITY_FRAME_RATES = 4,
    ABILITY_BITRATES = 6,
};
// The capture ability table (same layout) lists its picture sizes under type 1.
constexpr std::uint32_t kCapturePictureSizes = 1;

// The three ranks the page shows for a quality byte.
enum Rank
{
    RANK_LOW = 1,
    RANK_MIDDLE = 2,
    RANK_HIGH = 3,
};
Rank RankOfQuality(std::uint8_t quality);
std::uint8_t QualityOfRank(int rank);

// Gigabytes a day at kbps (at least 0.1 for a rate above 0).
float FileSizePerDay(std::uint32_t kbps);

struct ResolutionItem
{
    std::string text;
    int code = 0;
};

// One option of an ability entry: its value and description.
struct AbilityOption
{
    std::uint32_t value = 0;
    std::string text;
};
struct AbilityEntry
{
    std::uint32_t type = 0;
    std::vector<AbilityOption> options;
};
// The entries of an ability table; counts the device gives are cut to the table's room.
std::vector<AbilityEntry> AbilityEntries(const std::uint8_t* table);
using AbilityOptions = std::vector<AbilityOption>;
// The options of the last entry of a type (each entry of the type replaces the one
// before); none when the table holds none or is shorter than a whole table.
std::optional<AbilityOptions> LastOptions(const std::vector<std::uint8_t>& table,
                                          std::uint32_t type);
// The options of every entry of a type, in order.
AbilityOptions AllOptions(const std::vector<std::uint8_t>& table, std::uint32_t type);

// One stream entry of the compression record as values; the bytes it does not name stay.
struct tagStreamEntry
{
    std::uint8_t streamType = 0;
    std::uint8_t resolution = 0;
    std::uint8_t bitrateType = 0;
    std::uint8_t picQuality = 0;
    std::uint32_t bitrate = 0;   // a bit-rate code
    std::uint32_t frameRate = 0; // a frame-rate code
    std::uint16_t iFrameInterval = 0;
    std::uint8_t frameType = 0;
    std::uint8_t videoEncoding = 0;
    std::uint8_t complexity = 0;
    // The stream has an encoding type to set.
    bool HasVideoEncoding() const { return videoEncoding != kNoVideoEncoding; }
    bool operator==(const tagStreamEntry& other) const;
};
// The streams of the compression record, in the order the page lists them.
enum Stream
{
    STREAM_MAIN = 0,
    STREAM_SUB = 1,
    STREAM_EVENT = 2,
};
constexpr int kStreams = 3;
// The entry's offset in the record; the main one for any other number.
std::size_t StreamOffset(int stream);
tagStreamEntry StreamEntry(const ConfigBlock<kCompressionBytes>& compression, int stream);
void SetStreamEntry(ConfigBlock<kCompressionBytes>& compression, int stream,
                    const tagStreamEntry& entry);

// What the device answered to a stream-limit request: its frame-rate list, if any.
struct tagStreamLimits
{
    bool answered = false;
    std::optional<AbilityOptions> frameRates;
};
// Asks the device (blocking: run it on a worker).
tagStreamLimits ReadStreamLimits(int userID, int channel, int stream,
                                 const ConfigBlock<kCompressionBytes>& compression);
// The picture sizes of the capture ability table the device gives; empty when it gives
// none (blocking: run it on a worker).
AbilityOptions ReadCapturePictureSizes(int userID, int channel);

// Fixed resolution lists by channel and device: main and sub (the event list is the
// main one). Codes only; ResolutionName gives the text.
struct FixedResolutions
{
    std::vector<int> main;
    std::vector<int> sub;
};
FixedResolutions FixedResolutionLists(int channel, int deviceChannels, std::uint16_t typeCode);
// The key name of a fixed-list code ("CIF"); empty for an unknown code.
std::string ResolutionKey(int code);
// What the page shows for a resolution name under the video standard.
std::string ResolutionText(const std::string& name, bool pal);

// The video standard byte of the video-output record: 0 is PAL.
constexpr std::size_t kVideoOutStandard = 14;
inline bool IsPalStandard(int standardByte)
{
    return standardByte == 0;
}

} // namespace CameraQuality

} // namespace Vantic
