/*
 * Exchanges fixed-size configuration blocks with a device, and parses the XML document that
 * describes its compression abilities. The command tables expand into getters and setters that end
 * in ReadBlock and WriteBlock, while calls with their own SDK function follow the same pattern by
 * hand. Settings inside the picture block share one large record per channel, so their setters
 * read it, patch a part and write it back whole. Device writes ask a CDeviceWrite for permission
 * first and report the outcome to it. Success is mostly 0, but the reboot and restore calls return
 * 1.
 */
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"
#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/Public/DeviceWriteGate.h"

#include <zrt/ZRT_Debug.h>

#include <QDomDocument>
#include <QTime>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Vantic {

namespace {

// The first ability type is asked for with a channel request; the second is the fallback when that
// fails. Both use the same reply limit of 3 * 1024 * 1024 bytes.
constexpr int kAbilityAudioVideoCompress = 8;
constexpr int kAbilityCompress = 3;
constexpr std::size_t kCompressReplyBytes = 3145728;

// One row of the display table. The key must be upper case, because the name is upper-cased before
// the search. Longer keys must come before the keys they contain: SXGAP contains SXGA, which
// contains XGA, so the reverse order would label all three as XGA.
struct ResolutionName
{
    const char* key;
    const char* palText;
    const char* ntscText;
};

// Tested in this order: the first key contained in the name wins.
constexpr ResolutionName g_resolutionNames[] = {
    {"DCIF", "DCIF(528*384)", "DCIF(528*320)"},
    {"QCIF", "QCIF(176*144)", "QCIF(176*120)"},
    {"4CIF", "4CIF(704*576)", "4CIF(704*480)"},
    {"2CIF", "2CIF(704*288)", "2CIF(704*240)"},
    {"WD1", "WD1(960*576)", "WD1(960*480)"},
    {"CIF", "CIF(352*288)", "CIF(352*240)"},
    {"QQVGA", "QQVGA(160*120)", "QQVGA(160*120)"},
    {"QVGA", "QVGA(320*240)", "QVGA(320*240)"},
    {"UXGA", "UXGA(1600*1200)", "UXGA(1600*1200)"},
    {"SVGA", "SVGA(800*600)", "SVGA(800*600)"},
    {"720", "HD720p(1280*720)", "HD720p(1280*720)"},
    {"XVGA", "XVGA(1280*960)", "XVGA(1280*960)"},
    {"900", "HD900p(1600*912)", "HD900p(1600*912)"},
    {"SXGAP", "SXGAp(1280*1024)", "SXGAp(1280*1024)"},
    {"1080I", "HD1080i(1920*1080)", "HD1080i(1920*1080)"},
    {"1080", "HD1080p(1920*1080)", "HD1080p(1920*1080)"},
    {"SXGA", "SXGA(1280*1024)", "SXGA(1280*1024)"},
    {"XGA", "XGA(1024*768)", "XGA(1024*768)"},
    {"VGA", "VGA(640*480)", "VGA(640*480)"},
};

// Formats with fewer than six conversions may be used, since printf ignores surplus arguments; the
// two-part version texts rely on this and leave f at 0. Output beyond 127 characters is cut.
std::string Format(const char* format, int a, int b, int c, int d, int e, int f = 0)
{
    char text[128] = {};
    std::snprintf(text, sizeof(text), format, a, b, c, d, e, f);
    return text;
}

// Reads the text as unsigned and stores its bits as signed, so 4294967295 comes back as -1. Empty,
// negative or non-numeric text gives 0, which a caller cannot tell from a real 0.
std::int32_t UnsignedText(const QDomElement& element)
{
    bool ok = false;
    const std::uint32_t value = element.text().trimmed().toUInt(&ok);
    return ok ? std::int32_t(value) : 0;
}

// Children with that tag name, in document order; other nodes are skipped.
template<class Fn>
void ForEachChild(const QDomElement& parent, const char* name, Fn fn)
{
    for (QDomElement child = parent.firstChildElement(QString::fromLatin1(name));
         !child.isNull(); child = child.nextSiblingElement(QString::fromLatin1(name)))
        fn(child);
}

// A code list held in the first child "Range". The table is cleared first, so a
// later channel entry with fewer codes leaves no stale ones behind.
void ReadRange(const QDomElement& element, AudioVideoCompressAbility::CodeTable& table)
{
    // Only the first child element is considered. If it is not a Range the table keeps its
    // previous codes, because the clearing happens after this test.
    const QDomElement range = element.firstChildElement();
    if (range.isNull() || range.tagName() != QLatin1String("Range"))
        return;
    // -1 marks a slot without a code. ParseIntList writes only the slots it fills, so the rest
    // stay at -1.
    table.fill(-1);
    const QByteArray text = range.text().toUtf8();
    CRemoteCfgApi::ParseIntList(std::string(text.constData(), std::size_t(text.size())),
                                table.data(), AudioVideoCompressAbility::kSlotCount);
}

// Fills the tables of one stream, main or sub. An element that is absent leaves its table
// untouched, and one that occurs twice leaves the values of its last occurrence. The resolution
// index and name of an entry share one slot number, so the two tables must be read in parallel.
void ReadStream(const QDomElement& stream, AudioVideoCompressAbility::CodeTable& encodeTypes,
                AudioVideoCompressAbility::CodeTable& indexes,
                AudioVideoCompressAbility::NameTable& names, std::array<std::int32_t, 2>& bitrate,
                AudioVideoCompressAbility::CodeTable& frameRates)
{
    ForEachChild(stream, "VideoEncodeType",
                 [&](const QDomElement& element) { ReadRange(element, encodeTypes); });
    ForEachChild(stream, "VideoResolutionList", [&](const QDomElement& list) {
        // Both tables are emptied before the entries are read, so a shorter list does not keep
        // entries of the one before it.
        indexes.fill(-1);
        for (auto& name : names)
            name.fill(0);
        int slot = 0;
        for (QDomElement entry = list.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement(), ++slot) {
            // Entries beyond the table size are dropped; without this stop the indexes below would
            // run past the arrays.
            if (slot >= AudioVideoCompressAbility::kSlotCount)
                break;
            // The loop header still advances the slot here, so an element with another tag leaves
            // an empty slot (-1 and no name) instead of shifting the later entries forward.
            if (entry.tagName() != QLatin1String("VideoResolutionEntry"))
                continue;
            ForEachChild(entry, "Index",
                         [&](const QDomElement& index) { indexes[slot] = UnsignedText(index); });
            ForEachChild(entry, "Name", [&](const QDomElement& name) {
                const QByteArray text = name.text().toUtf8();
                // Clearing again matters when an entry holds two names: a shorter second one would
                // otherwise keep the tail of the first. The copy is cut to the array size, and a
                // name that fills it has no terminator.
                names[slot].fill(0);
                std::memcpy(names[slot].data(), text.constData(),
                            std::min<std::size_t>(std::size_t(text.size()), names[slot].size()));
            });
        }
    });
    ForEachChild(stream, "VideoBitrate", [&](const QDomElement& element) {
        ForEachChild(element, "Min",
                     [&](const QDomElement& min) { bitrate[0] = UnsignedText(min); });
        ForEachChild(element, "Max",
                     [&](const QDomElement& max) { bitrate[1] = UnsignedText(max); });
    });
    ForEachChild(stream, "VideoFrameRate",
                 [&](const QDomElement& element) { ReadRange(element, frameRates); });
}

// The steady clock does not jump when the system time is changed, so the duration cannot come out
// negative.
long long ElapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

std::string CRemoteCfgApi::FormatSoftwareVersion(std::uint32_t version, std::uint32_t buildDate)
{
    const int year = int(buildDate >> 16);
    const int month = int((buildDate >> 8) & 0xFF);
    const int day = int(buildDate & 0xFF);
    if ((version >> 24) != 0)
        return Format("V%d.%d.%d build %02d%02d%02d", int(version >> 24),
                      int((version >> 16) & 0xFF), int(version & 0xFFFF), year, month, day);
    return Format("V%d.%d build %02d%02d%02d", int(version >> 16), int(version & 0xFFFF), year,
                  month, day);
}

// The version has two parts here whatever its top byte holds: the high word, then the low word. A
// date word starting with 0x07E2 (2018) and one starting with 0x0012 (18) both print the year as
// 18.
std::string CRemoteCfgApi::FormatDSPVersion(std::uint32_t version, std::uint32_t buildDate)
{
    // Devices report the year either in full or as two digits; both print as two.
    const int year = int(buildDate >> 16) % 100;
    return Format("V%d.%d build %02d%02d%02d", int(version >> 16), int(version & 0xFFFF), year,
                  int((buildDate >> 8) & 0xFF), int(buildDate & 0xFF));
}

// Asks for the detailed ability document of one channel and parses it into a fresh record. The
// return value tells only whether a document arrived: one that the parser rejects still gives 0
// with the record at its defaults.
int CRemoteCfgApi::GetAudioVideoCompressAbility(int userID, int channel,
                                                AudioVideoCompressAbility& out)
{
    AudioVideoCompressAbility record;
    // The same number is used for the audio and the video channel; the voice talk channel is fixed
    // at 1.
    const std::string request =
        "<AudioVideoCompressInfo><AudioChannelNumber>" + std::to_string(channel)
        + "</AudioChannelNumber><VoiceTalkChannelNumber>1</VoiceTalkChannelNumber>"
          "<VideoChannelNumber>"
        + std::to_string(channel) + "</VideoChannelNumber></AudioVideoCompressInfo>";
    const auto start = std::chrono::steady_clock::now();
    AbilityReply reply =
        FetchAbilityDocument(userID, kAbilityAudioVideoCompress, request, kCompressReplyBytes);
    // Logged before the fallback below, so the time covers the first request alone.
    ZRT_OutputDebug("[CRemoteCfgApi::GetAudioVideoCompressAbility] ability %d took %lld ms",
                    kAbilityAudioVideoCompress, ElapsedMs(start));
    // The second request replaces the whole reply, so both the success flag and the error code
    // logged afterwards belong to the fallback.
    if (!reply.ok) {
        reply = FetchAbilityDocument(userID, kAbilityCompress, std::string(),
                                     kCompressReplyBytes);
        if (!reply.ok)
            ZRT_OutputDebug("DLK_GetDeviceAbility failed. DLK_GetLastError = %d", reply.error);
    }
    if (reply.ok)
        ParseAudioVideoCompressInfo(reply.document, record);
    // Assigned on failure too: the caller's old contents are then replaced by a default record,
    // unlike the block readers further down, which leave out alone.
    out = record;
    return reply.ok ? 0 : -1;
}

// Walks the document down to the channel entries and stores what it finds in record. Text that is
// not well-formed XML, or that has another root element, leaves the record unchanged, and no error
// is reported.
void CRemoteCfgApi::ParseAudioVideoCompressInfo(const std::string& text,
                                                AudioVideoCompressAbility& record)
{
    QDomDocument document;
    if (!document.setContent(QByteArray(text.data(), qsizetype(text.size())), true))
        return;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("AudioVideoCompressInfo"))
        return;
    ForEachChild(root, "VideoCompressInfo", [&](const QDomElement& video) {
        ForEachChild(video, "ChannelList", [&](const QDomElement& list) {
            // All entries write into the same record. With several channels in the document the
            // last one wins, and anything it lacks keeps the value of an earlier entry.
            ForEachChild(list, "ChannelEntry", [&](const QDomElement& entry) {
                ForEachChild(entry, "ChannelNumber", [&](const QDomElement& number) {
                    record.channelNumber = UnsignedText(number);
                });
                ForEachChild(entry, "MainChannel", [&](const QDomElement& main) {
                    ReadStream(main, record.mainEncodeTypes, record.mainResolutionIndexes,
                               record.mainResolutionNames, record.mainBitrate,
                               record.mainFrameRates);
                });
                ForEachChild(entry, "SubChannelList", [&](const QDomElement& subList) {
                    // Sub-channels share one set of tables as well, so the last sub-channel that
                    // supplies a value decides it.
                    ForEachChild(subList, "SubChannelEntry", [&](const QDomElement& sub) {
                        ReadStream(sub, record.subEncodeTypes, record.subResolutionIndexes,
                                   record.subResolutionNames, record.subBitrate,
                                   record.subFrameRates);
                    });
                });
            });
        });
    });
}

// Parses comma-separated codes into table and returns how many were stored. The bound is both the
// capacity of the table and the exclusive upper limit of a code. With bound 16, "3,,12" stores 3,
// 0, 12 and returns 3, while "3,40,5" stops at 40 and returns 1. Slots after the last stored one
// are not touched.
int CRemoteCfgApi::ParseIntList(const std::string& text, std::int32_t* table, int bound)
{
    if (table == nullptr || text.empty())
        return 0;
    int stored = 0;
    std::size_t start = 0;
    // Start may equal the text length, which happens after a trailing comma: "3," therefore yields
    // 3 and then 0 for the empty last entry.
    while (start <= text.size() && stored < bound) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        bool ok = false;
        int value = QByteArray(text.data() + start, qsizetype(end - start)).trimmed().toInt(&ok);
        if (!ok)
            value = 0;
        // A code out of range ends the list rather than being skipped, so later valid codes are
        // lost too.
        if (value < 0 || value >= bound)
            break;
        table[stored++] = value;
        start = end + 1;
    }
    return stored;
}

std::uint32_t CRemoteCfgApi::BitrateCodeToKbps(std::uint32_t code)
{
    return CameraQuality::BitrateKbps(code);
}

// Finds the first key contained in the name, ignoring case, and returns its label for the video
// standard. "hd1080p" contains no earlier key, not even 1080I, so it matches 1080 and becomes
// "HD1080p(1920*1080)". A standard other than PAL gets the NTSC text, and an unknown name comes
// back exactly as given.
std::string CRemoteCfgApi::ResolutionDisplayName(const std::string& name, VideoStandard standard)
{
    std::string upper = name;
    // The lambda takes an unsigned char because toupper is undefined for negative values other
    // than EOF, which plain char can produce for non-ASCII bytes.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return char(std::toupper(ch)); });
    for (const ResolutionName& entry : g_resolutionNames) {
        if (upper.find(entry.key) != std::string::npos)
            return standard == VIDEO_STANDARD_PAL ? entry.palText : entry.ntscText;
    }
    return name;
}

} // namespace Vantic

// ---- Configuration commands ----

namespace Vantic {

namespace {

constexpr std::uint32_t kCmdDeviceParameters = 100;
constexpr std::uint32_t kCmdLogBackupGet = 6116;
constexpr std::uint32_t kCmdLogBackupSet = 6117;
// ReadAlarmPorts uses these two tables to learn which IP alarm ports are in use.
constexpr std::uint32_t kCmdIpAlarmInTable = 1050;
constexpr std::uint32_t kCmdIpAlarmOutTable = 1052;
constexpr std::uint32_t kCmdAlarmInGet = 1024;
constexpr std::uint32_t kCmdAlarmInSet = 1025;
constexpr std::uint32_t kCmdAlarmOutGet = 1026;
constexpr std::uint32_t kCmdAlarmOutSet = 1027;
constexpr std::uint32_t kCmdAlarmInHolidayGet = 1248;
constexpr std::uint32_t kCmdAlarmInHolidaySet = 1249;
constexpr std::uint32_t kCmdAlarmOutHolidayGet = 1250;
constexpr std::uint32_t kCmdAlarmOutHolidaySet = 1251;
constexpr std::uint32_t kCmdHolidayTable = 1240;
constexpr std::uint32_t kCmdPictureGet = 1002;
constexpr std::uint32_t kCmdPictureSet = 1003;
constexpr std::uint32_t kCmdAuxAlarmGet = 3209;
constexpr std::uint32_t kCmdAuxAlarmSet = 3210;
constexpr std::uint32_t kCmdVideoOutInfo = 1028;
constexpr std::uint32_t kCmdDeleteInvalidDisks = 6107;
constexpr std::uint32_t kCmdUpdateWifiPin = 3223;
constexpr std::uint32_t kCmdWpsConnect = 3220;
constexpr std::uint32_t kCmdSingleVideoEffect = DLK_SET_SINGLE_VIDEO_EFFECT;
constexpr std::uint32_t kCmdCameraEffect = DLK_GET_MODE_VIDEO_EFFECT;

// The size of the whole picture block. Any part cut out of it must end at or before byte 7752.
constexpr std::size_t kPictureBlockBytes = 7752;
constexpr std::size_t kHolidayHandleBytes = 276;

// Writes the size into the first four bytes of the block, in host byte order. The block must be at
// least four bytes long.
void PutSizeWord(std::uint8_t* block, std::uint32_t sizeBytes)
{
    std::memcpy(block, &sizeBytes, sizeof sizeBytes);
}

// A result of 0 is how WritePort recognises a slot that was never filled.
std::uint32_t SizeWord(const std::uint8_t* block)
{
    std::uint32_t size = 0;
    std::memcpy(&size, block, sizeof size);
    return size;
}

// Chooses what a failed SDK call returns: the SDK's last error for CONFIG_RESULT_E, otherwise -1.
// The error belongs to the most recent SDK call, so another call must not come in between. Callers
// should test for nonzero, not for a negative value.
int FailureResult(ConfigResultKind kind)
{
    return kind == CONFIG_RESULT_E ? int(DLK_GetLastError()) : -1;
}

// Read recipe: a zeroed private block, copied out only on success.
int ReadBlock(int userID, std::uint32_t command, int channel, std::uint8_t* out,
              std::size_t sizeBytes, ConfigSizeWord sizeWord, ConfigResultKind kind)
{
    if (userID < 0)
        return -1;
    std::uint32_t bytesReturned = 0;
    // A direct read hands the caller's buffer to the SDK. The buffer is not zeroed, the sizeWord
    // argument has no effect, and after a failure it holds whatever the call left there.
    if (kind == CONFIG_RESULT_DIRECT) {
        const int done = DLK_GetDVRConfig(userID, command, channel, out,
                                          std::uint32_t(sizeBytes), &bytesReturned);
        return done != 0 ? 0 : -1;
    }
    std::vector<std::uint8_t> block(sizeBytes, 0);
    // Some commands expect the block to state its own size on the way in, so the word is set
    // before the call.
    if (sizeWord == CONFIG_SIZE_PRESET)
        PutSizeWord(block.data(), std::uint32_t(sizeBytes));
    if (DLK_GetDVRConfig(userID, command, channel, block.data(), std::uint32_t(sizeBytes),
                         &bytesReturned)
        == 0)
        return FailureResult(kind);
    std::memcpy(out, block.data(), sizeBytes);
    return 0;
}

// Builds the name under which the gate knows a write, such as "set:1003:2" for command 1003 on
// channel 2.
std::string WriteName(const char* kind, std::uint32_t command, int channel)
{
    return std::string(kind) + ':' + std::to_string(command) + ':' + std::to_string(channel);
}

// Write recipe: the caller's block, with its size word set where the command wants it. The
// gate is asked before anything else, so a survey notes the write whatever login it names.
int WriteBlock(int userID, std::uint32_t command, int channel, std::uint8_t* in,
               std::size_t sizeBytes, ConfigSizeWord sizeWord, ConfigResultKind kind)
{
    CDeviceWrite write(WriteName("set", command, channel));
    // MayGo stands first in the condition so that it is evaluated even when the login or the block
    // is invalid. Refusal here gives -1 whatever the result kind is.
    if (!write.MayGo() || userID < 0 || in == nullptr)
        return -1;
    // This changes the caller's own block, which is why setters that reach this function take it
    // as non-const or make a copy first.
    if (sizeWord == CONFIG_SIZE_ON_WRITE)
        PutSizeWord(in, std::uint32_t(sizeBytes));
    // Answer receives whether the device accepted the write, and its return value decides between
    // success and failure.
    if (!write.Answer(DLK_SetDVRConfig(userID, command, channel, in, std::uint32_t(sizeBytes))
                      != 0))
        return FailureResult(kind);
    return 0;
}

// The channel's whole picture block.
int ReadPictureBlock(int userID, int channel, std::vector<std::uint8_t>& block)
{
    // On failure the block is either untouched or all zeros, so callers must not patch and send it
    // unless this returned 0.
    if (userID < 0 || channel < 0)
        return -1;
    block.assign(kPictureBlockBytes, 0);
    return ReadBlock(userID, kCmdPictureGet, channel, block.data(), block.size(),
                     CONFIG_SIZE_NONE, CONFIG_RESULT_A);
}

// No size word is stamped, so the first four bytes go back exactly as they were read.
int WritePictureBlock(int userID, int channel, std::vector<std::uint8_t>& block)
{
    return WriteBlock(userID, kCmdPictureSet, channel, block.data(), block.size(),
                      CONFIG_SIZE_NONE, CONFIG_RESULT_A);
}

// Copies Bytes bytes starting at Offset out of a freshly read picture block. Offset plus Bytes
// must stay within 7752; the motion part, for instance, covers 768 up to 7304. The caller's block
// is changed only after a successful read.
template<std::size_t Offset, std::size_t Bytes>
int GetPicturePart(int userID, int channel, ConfigBlock<Bytes>& out)
{
    std::vector<std::uint8_t> block;
    if (ReadPictureBlock(userID, channel, block) != 0)
        return -1;
    std::memcpy(out.data(), block.data() + Offset, Bytes);
    return 0;
}

// A picture-block write that cannot go (a survey, its call ended, no login) reads nothing
// first: its write is asked all the same, so the gate notes it as never sent.
bool PictureWriteCannotGo(int userID)
{
    return userID < 0 || !CDeviceWriteGate::MayWrite();
}

// Passes a zeroed block to the normal write path just so that the attempt is recorded; WriteBlock
// refuses it before the SDK call and returns -1. Call it only when PictureWriteCannotGo is true,
// because otherwise 7752 zero bytes would be sent as the channel's picture settings.
int NotePictureWrite(int userID, int channel)
{
    std::vector<std::uint8_t> none(kPictureBlockBytes, 0);
    return WritePictureBlock(userID, channel, none);
}

// Replaces one part of the picture block. The block is read first because the device takes it
// whole: sending the part alone would lose the name, the OSD and the other alarm settings stored
// around it.
template<std::size_t Offset, std::size_t Bytes>
int SetPicturePart(int userID, int channel, const ConfigBlock<Bytes>& in)
{
    if (PictureWriteCannotGo(userID))
        return NotePictureWrite(userID, channel);
    std::vector<std::uint8_t> block;
    if (ReadPictureBlock(userID, channel, block) != 0)
        return -1;
    std::memcpy(block.data() + Offset, in.data(), Bytes);
    return WritePictureBlock(userID, channel, block);
}

// A remote-control action with an optional block.
int Control(int userID, std::uint32_t command, const void* block, std::size_t sizeBytes)
{
    // The name carries 0 as its channel, since these actions have no channel argument, as in
    // "remote:6107:0".
    CDeviceWrite write(WriteName("remote", command, 0));
    if (!write.MayGo() || userID < 0)
        return -1;
    return write.Answer(DLK_RemoteControl(userID, command, block, std::uint32_t(sizeBytes)) != 0)
               ? 0
               : -1;
}

// An alarm port slot that the composite reader left empty is not sent.
template<std::size_t Bytes>
int WritePort(int userID, std::uint32_t command, const ConfigBlock<Bytes>& block, int port)
{
    // The copy gives WriteBlock the mutable block it needs while the caller's stays const.
    ConfigBlock<Bytes> copy = block;
    // With a valid login an empty slot counts as success although nothing is sent, and the gate is
    // not asked either.
    if (SizeWord(copy.data()) == 0)
        return userID < 0 ? -1 : 0;
    return WriteBlock(userID, command, port, copy.data(), Bytes, CONFIG_SIZE_NONE,
                      CONFIG_RESULT_A);
}

// Reads every existing alarm input or output: the analog ones, then IP ones from 32
// whose table entry is in use.
template<std::size_t Count, std::size_t BlockBytes, std::size_t TableBytes>
int ReadAlarmPorts(int userID, std::size_t countOffset, std::uint32_t tableCommand,
                   std::uint32_t portCommand, std::uint32_t holidayCommand,
                   AlarmPortSettings<Count, BlockBytes, TableBytes>& out)
{
    // The device parameters must be read first, because they tell how many ports there are. If
    // that read fails the whole call fails, while errors of the later reads are not reported.
    if (userID < 0)
        return -1;
    ConfigBlock<132> parameters{};
    if (ReadBlock(userID, kCmdDeviceParameters, kDeviceChannel, parameters.data(),
                  parameters.size(), CONFIG_SIZE_NONE, CONFIG_RESULT_A)
        != 0)
        return -1;
    // The count is a single byte, at 116 for inputs and 117 for outputs.
    const std::size_t analogCount = parameters[countOffset];
    // The last byte of the 132-byte parameter block. When it is 0 the table of IP ports is not
    // requested.
    const std::size_t ipChannelCount = parameters[131];
    AlarmPortSettings<Count, BlockBytes, TableBytes> settings;
    if (ipChannelCount > 0)
        ReadBlock(userID, tableCommand, 0, settings.ipTable.data(), TableBytes, CONFIG_SIZE_NONE,
                  CONFIG_RESULT_A);
    constexpr std::size_t kTableHeaderBytes = 4;
    constexpr std::size_t kTableEntryBytes = 20;
    for (std::size_t port = 0; port < Count; ++port) {
        // Analog ports are numbered from 0 without gaps. With 16 of them, ports 16 to 31 are
        // skipped and the IP ports still start at 32.
        bool exists = port < analogCount;
        if (!exists && port >= 32) {
            // Port 33 is the second table entry and starts at 4 + 1 * 20 = 24. Its first byte
            // tells whether the port is in use, and the test against TableBytes keeps ports beyond
            // the table from being looked up.
            const std::size_t entry = kTableHeaderBytes + (port - 32) * kTableEntryBytes;
            exists = entry < TableBytes && settings.ipTable[entry] != 0;
        }
        if (!exists)
            continue;
        // A port whose read fails keeps its initial slot and does not stop the others. WritePort
        // later leaves out a slot whose size word is 0.
        ReadBlock(userID, portCommand, int(port), settings.ports[port].data(), BlockBytes,
                  CONFIG_SIZE_NONE, CONFIG_RESULT_A);
        ReadBlock(userID, holidayCommand, int(port), settings.holidays[port].data(),
                  kHolidayHandleBytes, CONFIG_SIZE_NONE, CONFIG_RESULT_A);
    }
    // The caller's settings are replaced in one step, after the port loop has finished.
    out = std::move(settings);
    return 0;
}

} // namespace

// Generates one getter and one setter for a device-wide command. The size and result-kind
// arguments are pasted onto CONFIG_SIZE_ and CONFIG_RESULT_, so a table row must use the suffixes
// of those enums. The bytes argument is the length copied and must not exceed the size of the
// Block type. Failures are logged only for the commands named in the conditions.
#define VANTIC_DEFINE_DEVICE_CONFIG(name, get, set, channel, bytes, size, readKind, writeKind) \
    int CRemoteCfgApi::Get##name(int userID, name##Block& out)                                \
    {                                                                                         \
        const int result = ReadBlock(userID, get, channel, out.data(), bytes,                 \
                                     CONFIG_SIZE_##size, CONFIG_RESULT_##readKind);           \
        if (result != 0 && (get == kCmdVideoOutInfo || get == kCmdAuxAlarmGet))              \
            ZRT_OutputDebug("[CRemoteCfgApi::Get" #name "] command %u failed", unsigned(get)); \
        return result;                                                                        \
    }                                                                                         \
    int CRemoteCfgApi::Set##name(int userID, name##Block& in)                                 \
    {                                                                                         \
        const int result = WriteBlock(userID, set, channel, in.data(), bytes,                 \
                                      CONFIG_SIZE_##size, CONFIG_RESULT_##writeKind);         \
        if (result != 0 && set == kCmdAuxAlarmSet)                                            \
            ZRT_OutputDebug("[CRemoteCfgApi::Set" #name "] command %u failed", unsigned(set)); \
        return result;                                                                        \
    }
// The table macro applies the generator to its rows, so a command is added or changed in the table
// and not here.
VANTIC_DEVICE_CONFIG_COMMANDS(VANTIC_DEFINE_DEVICE_CONFIG)

#define VANTIC_DEFINE_DEVICE_READ(name, get, channel, bytes, size, readKind)                  \
    int CRemoteCfgApi::Get##name(int userID, name##Block& out)                                \
    {                                                                                         \
        const int result = ReadBlock(userID, get, channel, out.data(), bytes,                 \
                                     CONFIG_SIZE_##size, CONFIG_RESULT_##readKind);           \
        if (result != 0 && get == kCmdVideoOutInfo)                                           \
            ZRT_OutputDebug("[CRemoteCfgApi::Get" #name "] command %u failed", unsigned(get)); \
        return result;                                                                        \
    }
VANTIC_DEVICE_READ_COMMANDS(VANTIC_DEFINE_DEVICE_READ)

#define VANTIC_DEFINE_CHANNEL_CONFIG(name, get, set, bytes, size, readKind, writeKind)        \
    int CRemoteCfgApi::Get##name(int userID, int channel, name##Block& out)                   \
    {                                                                                         \
        if (channel < 0)                                                                      \
            return -1;                                                                        \
        return ReadBlock(userID, get, channel, out.data(), bytes, CONFIG_SIZE_##size,         \
                         CONFIG_RESULT_##readKind);                                           \
    }                                                                                         \
    int CRemoteCfgApi::Set##name(int userID, int channel, name##Block& in)                    \
    {                                                                                         \
        if (channel < 0)                                                                      \
            return -1;                                                                        \
        return WriteBlock(userID, set, channel, in.data(), bytes, CONFIG_SIZE_##size,         \
                          CONFIG_RESULT_##writeKind);                                         \
    }
VANTIC_CHANNEL_CONFIG_COMMANDS(VANTIC_DEFINE_CHANNEL_CONFIG)

#define VANTIC_DEFINE_CHANNEL_READ(name, get, bytes, size, readKind)                          \
    int CRemoteCfgApi::Get##name(int userID, int channel, name##Block& out)                   \
    {                                                                                         \
        if (channel < 0)                                                                      \
            return -1;                                                                        \
        return ReadBlock(userID, get, channel, out.data(), bytes, CONFIG_SIZE_##size,         \
                         CONFIG_RESULT_##readKind);                                           \
    }
VANTIC_CHANNEL_READ_COMMANDS(VANTIC_DEFINE_CHANNEL_READ)

// The pages pass an IP channel's index + 33; the device checks it.
#define VANTIC_DEFINE_CHANNEL_WRITE(name, set, bytes)                                         \
    int CRemoteCfgApi::Set##name(int userID, int channel, name##Block& in)                    \
    {                                                                                         \
        return WriteBlock(userID, set, channel, in.data(), bytes, CONFIG_SIZE_NONE,           \
                          CONFIG_RESULT_A);                                                   \
    }
VANTIC_CHANNEL_WRITE_COMMANDS(VANTIC_DEFINE_CHANNEL_WRITE)

int CRemoteCfgApi::GetRtspConfig(int userID, DLK_RTSPCFG& out)
{
    // A missing login gives -1, but a failed device call gives the SDK's error number, so success
    // has to be tested as equal to 0.
    if (userID < 0)
        return -1;
    DLK_RTSPCFG block{};
    if (DLK_GetRtspConfig(userID, 0, &block, sizeof block) == 0)
        return int(DLK_GetLastError());
    out = block;
    return 0;
}

int CRemoteCfgApi::SetRtspConfig(int userID, DLK_RTSPCFG& in)
{
    CDeviceWrite write("DLK_SetRtspConfig");
    // Unlike the read above, a refusal by the gate, a missing login and a device failure all
    // return -1.
    if (!write.MayGo() || userID < 0)
        return -1;
    return write.Answer(DLK_SetRtspConfig(userID, 0, &in, sizeof in) != 0) ? 0 : -1;
}

namespace {

// Reads of the dedicated calls go through a zeroed private block too.
template<std::size_t Bytes, class Call>
int DedicatedRead(int userID, ConfigBlock<Bytes>& out, ConfigSizeWord sizeWord, Call call)
{
    // Most of these SDK calls receive a bare pointer without a length, so Bytes has to cover
    // everything the call writes. The callable returns 0 for failure, and the caller's block is
    // then left as it was.
    if (userID < 0)
        return -1;
    std::vector<std::uint8_t> block(Bytes, 0);
    if (sizeWord == CONFIG_SIZE_PRESET)
        PutSizeWord(block.data(), std::uint32_t(Bytes));
    if (call(block.data()) == 0)
        return -1;
    std::memcpy(out.data(), block.data(), Bytes);
    return 0;
}

} // namespace

int CRemoteCfgApi::GetScaleConfig(int userID, ConfigBlock<20>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetScaleCFG_V30(userID, block);
    });
}

// Returns -1 when the gate refuses or there is no login, and the SDK's last error when the device
// rejects the settings.
int CRemoteCfgApi::SetScaleConfig(int userID, ConfigBlock<20>& in)
{
    CDeviceWrite write("DLK_SetScaleCFG_V30");
    if (!write.MayGo() || userID < 0)
        return -1;
    return write.Answer(DLK_SetScaleCFG_V30(userID, in.data()) != 0) ? 0
                                                                    : int(DLK_GetLastError());
}

int CRemoteCfgApi::GetUPnPNatState(int userID, ConfigBlock<3992>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetUpnpNatState(userID, block);
    });
}

int CRemoteCfgApi::GetIPCProtoList(int userID, ConfigBlock<1016>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetIPCProtoList(userID, block);
    });
}

int CRemoteCfgApi::GetWorkState(int userID, DLK_WORKSTATE_V30& out)
{
    if (userID < 0)
        return -1;
    // The structure is value-initialised on the heap and released on both return paths; the
    // caller's copy changes only on success.
    auto block = std::make_unique<DLK_WORKSTATE_V30>();
    if (DLK_GetDVRWorkState_V30(userID, block.get()) == 0)
        return -1;
    out = *block;
    return 0;
}

int CRemoteCfgApi::GetAtmFrameFormat(int userID, ConfigBlock<2084>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetAtmFrameFormat_V30(userID, 0, block);
    });
}

int CRemoteCfgApi::SetAtmFrameFormat(int userID, ConfigBlock<2084>& in)
{
    CDeviceWrite write("DLK_SetAtmFrameFormat_V30");
    if (!write.MayGo() || userID < 0)
        return -1;
    return write.Answer(DLK_SetAtmFrameFormat_V30(userID, 0, in.data()) != 0) ? 0 : -1;
}

int CRemoteCfgApi::GetAtmProtocolList(int userID, ConfigBlock<36920>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetAtmProtocol(userID, block);
    });
}

int CRemoteCfgApi::GetPhysicalDiskList(int userID, ConfigBlock<2760>& out)
{
    // This list and the array and virtual disk lists below are requested with the size word
    // preset, here to 2760.
    return DedicatedRead(userID, out, CONFIG_SIZE_PRESET, [&](void* block) {
        return DLK_GetPDList(userID, block);
    });
}

int CRemoteCfgApi::GetArrayList(int userID, ConfigBlock<1544>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_PRESET, [&](void* block) {
        return DLK_GetArrayList(userID, block);
    });
}

int CRemoteCfgApi::GetVirtualDiskList(int userID, ConfigBlock<18440>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_PRESET, [&](void* block) {
        return DLK_GetVDList(userID, block);
    });
}

int CRemoteCfgApi::GetArraySpaceAlloc(int userID, std::uint32_t arrayID,
                                      ConfigBlock<2052>& out)
{
    // The array number is passed on unchecked, so an unknown one is left to the SDK call to
    // reject.
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetArraySpaceAlloc(userID, arrayID, block);
    });
}

int CRemoteCfgApi::GetPTZProtocolList(int userID, ConfigBlock<4016>& out)
{
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetPTZProtocol(userID, block);
    });
}

int CRemoteCfgApi::GetPTZProtocolListEx(int userID, int channel, ConfigBlock<4016>& out)
{
    // The channel goes to the device as given, negative or not.
    return DedicatedRead(userID, out, CONFIG_SIZE_NONE, [&](void* block) {
        return DLK_GetPTZProtocol_Ex(userID, channel, block);
    });
}

int CRemoteCfgApi::GetVideoEffect(int userID, int channel, VideoEffectRecord& out)
{
    if (userID < 0 || channel < 0)
        return -1;
    // The SDK fills the four values through separate pointers. Collecting them in a local record
    // means the caller never sees a half-filled result.
    VideoEffectRecord effect;
    if (DLK_GetVideoEffect(userID, channel, &effect.brightness, &effect.contrast,
                           &effect.saturation, &effect.hue)
        == 0)
        return -1;
    out = effect;
    return 0;
}

int CRemoteCfgApi::SetVideoEffect(int userID, int channel, const VideoEffectRecord& in)
{
    CDeviceWrite write("DLK_SetVideoEffect");
    // The gate is asked before the login and the channel are checked, so it hears of the attempt
    // even when these are invalid.
    if (!write.MayGo() || userID < 0 || channel < 0)
        return -1;
    return write.Answer(DLK_SetVideoEffect(userID, channel, in.brightness, in.contrast,
                                           in.saturation, in.hue)
                        != 0)
               ? 0
               : -1;
}

int CRemoteCfgApi::GetCompressionAbility(int userID, int channel, ConfigBlock<160232>& out)
{
    if (userID < 0 || channel < 0)
        return -1;
    // The request for this ability is the channel number itself, passed as four raw bytes rather
    // than as XML.
    const std::uint32_t input = std::uint32_t(channel);
    // The reply of 160232 bytes is collected on the heap and copied to the caller only after
    // success.
    std::vector<char> block(out.size(), 0);
    if (DLK_GetDeviceAbility(userID, DLK_ABILITY_COMPRESSION,
                             reinterpret_cast<const char*>(&input), sizeof input, block.data(),
                             std::uint32_t(block.size()))
        == 0)
        return -1;
    std::memcpy(out.data(), block.data(), out.size());
    return 0;
}

int CRemoteCfgApi::GetCaptureAbility(int userID, int channel, ConfigBlock<160232>& out)
{
    if (userID < 0 || channel < 0)
        return -1;
    // The input is again the bare four-byte channel number, as in GetCompressionAbility.
    const std::int32_t input = channel;
    std::vector<char> block(out.size(), 0);
    if (DLK_GetDeviceAbility(userID, DLK_ABILITY_CAPTURE, reinterpret_cast<const char*>(&input),
                             sizeof input, block.data(), std::uint32_t(block.size()))
        == 0)
        return -1;
    std::memcpy(out.data(), block.data(), out.size());
    return 0;
}

// Works like the two ability reads above, except that the caller supplies the complete 140-byte
// request. It is sent exactly as given, with no size word added.
int CRemoteCfgApi::GetCompressionLimitAbility(int userID, const ConfigBlock<140>& request,
                                              ConfigBlock<160232>& out)
{
    if (userID < 0)
        return -1;
    std::vector<char> block(out.size(), 0);
    if (DLK_GetDeviceAbility(userID, DLK_ABILITY_COMPRESSION_LIMIT,
                             reinterpret_cast<const char*>(request.data()),
                             std::uint32_t(request.size()), block.data(),
                             std::uint32_t(block.size()))
        == 0)
        return -1;
    std::memcpy(out.data(), block.data(), out.size());
    return 0;
}

// The result codes differ from the rest of the class: 1 means the device accepted, 0 that it or
// the gate refused, and -1 that there is no login. The gate is asked first, so its refusal gives 0
// even without a login. A caller that treats 0 as success would misread this.
int CRemoteCfgApi::RebootDVR(int userID)
{
    CDeviceWrite write("DLK_RebootDVR");
    if (!write.MayGo())
        return 0;
    return userID < 0 ? -1 : (write.Answer(DLK_RebootDVR(userID) != 0) ? 1 : 0);
}

// Uses the same 1, 0 and -1 results as RebootDVR, in the same order of checks.
int CRemoteCfgApi::RestoreConfig(int userID)
{
    CDeviceWrite write("DLK_RestoreConfig");
    if (!write.MayGo())
        return 0;
    return userID < 0 ? -1 : (write.Answer(DLK_RestoreConfig(userID) != 0) ? 1 : 0);
}

int CRemoteCfgApi::DeleteInvalidDisks(int userID, const ConfigBlock<40>& block)
{
    return Control(userID, kCmdDeleteInvalidDisks, block.data(), block.size());
}

int CRemoteCfgApi::UpdateWifiPinCode(int userID)
{
    // This action has no data, so a null block with length 0 is passed.
    return Control(userID, kCmdUpdateWifiPin, nullptr, 0);
}

int CRemoteCfgApi::SetWPSConnectCfg(int userID, const ConfigBlock<80>& block)
{
    return Control(userID, kCmdWpsConnect, block.data(), block.size());
}

int CRemoteCfgApi::SetSingleVideoEffectCfg(int userID, int channel,
                                           const ConfigBlock<24>& block)
{
    // The channel is only checked for being negative; besides the command, the device receives
    // nothing but the 24-byte block.
    if (channel < 0)
        return -1;
    return Control(userID, kCmdSingleVideoEffect, block.data(), block.size());
}

// The command number comes from the caller, and a negative one is turned away before the
// conversion to unsigned would make it a huge value.
int CRemoteCfgApi::RemoteStudy(int userID, int command, ConfigBlock<24>& block)
{
    if (command < 0)
        return -1;
    // The size word goes into the caller's block before the gate is asked, so the block changes
    // even when nothing is sent.
    PutSizeWord(block.data(), std::uint32_t(block.size()));
    return Control(userID, std::uint32_t(command), block.data(), block.size());
}

// Same steps as RemoteStudy, with a 40-byte block whose first four bytes are set to 40.
int CRemoteCfgApi::RemoteArm(int userID, int command, ConfigBlock<40>& block)
{
    if (command < 0)
        return -1;
    PutSizeWord(block.data(), std::uint32_t(block.size()));
    return Control(userID, std::uint32_t(command), block.data(), block.size());
}

// Reads the camera effect for a condition block. The status list is reset before the call and so
// changes even when the call fails, whereas out is replaced only on success. The list has at least
// one element, so a count of 0 still passes a valid pointer.
int CRemoteCfgApi::GetModeVideoEffect(int userID, std::uint32_t count,
                                      const ConfigBlock<44>& condition, ConfigBlock<36>& out,
                                      std::vector<std::uint32_t>& statusList)
{
    if (userID < 0)
        return -1;
    // Not answered until the device says otherwise.
    statusList.assign(std::max<std::size_t>(count, 1), 1);
    ConfigBlock<36> result{};
    if (DLK_GetDeviceConfig(userID, kCmdCameraEffect, count, condition.data(),
                            std::uint32_t(condition.size()), statusList.data(), result.data(),
                            std::uint32_t(result.size()))
        == 0)
        return -1;
    out = result;
    return 0;
}

// Reads the log backup entries one by one and notes in config.read which of them succeeded. One
// good entry is enough for a result of 0, so callers must look at the flags before using an entry.
// If none can be read, out stays unchanged.
int CRemoteCfgApi::GetLogBackupConfig(int userID, LogBackupConfig& out)
{
    if (userID < 0)
        return -1;
    LogBackupConfig config;
    int readCount = 0;
    for (std::size_t entry = 0; entry < config.entries.size(); ++entry) {
        config.read[entry] =
            ReadBlock(userID, kCmdLogBackupGet, int(entry) + 1, config.entries[entry].data(),
                      config.entries[entry].size(), CONFIG_SIZE_NONE, CONFIG_RESULT_A)
            == 0;
        readCount += config.read[entry] ? 1 : 0;
    }
    if (readCount == 0)
        return -1;
    out = config;
    return 0;
}

// Writes back the entries that were read and stops at the first failure, so the entries before it
// have already been changed on the device. If no entry is flagged, nothing is sent and the result
// is 0.
int CRemoteCfgApi::SetLogBackupConfig(int userID, const LogBackupConfig& in)
{
    LogBackupConfig copy = in;
    for (std::size_t entry = 0; entry < copy.entries.size(); ++entry) {
        // An entry that was not read holds no device data, and sending it would overwrite the
        // device's settings with defaults.
        if (!copy.read[entry])
            continue;
        if (WriteBlock(userID, kCmdLogBackupSet, int(entry) + 1, copy.entries[entry].data(),
                       copy.entries[entry].size(), CONFIG_SIZE_NONE, CONFIG_RESULT_A)
            != 0)
            return -1;
    }
    return 0;
}

int CRemoteCfgApi::GetAlarmInputSettings(int userID, AlarmInputSettings& out)
{
    // 116 is the position of the analog input count in the device parameter block.
    return ReadAlarmPorts(userID, 116, kCmdIpAlarmInTable, kCmdAlarmInGet,
                          kCmdAlarmInHolidayGet, out);
}

int CRemoteCfgApi::GetAlarmOutputSettings(int userID, AlarmOutputSettings& out)
{
    // The analog output count is the byte right after the input count.
    return ReadAlarmPorts(userID, 117, kCmdIpAlarmOutTable, kCmdAlarmOutGet,
                          kCmdAlarmOutHolidayGet, out);
}

// Writes one input and logs the time on both sides, so the duration of the write can be read from
// the log. A logged result of 0 may also mean that the slot was empty and nothing was sent.
int CRemoteCfgApi::SetAlarmInputSettings(int userID, const ConfigBlock<1020>& block, int input)
{
    ZRT_OutputDebug("[CRemoteCfgApi::SetAlarmInputSettings] input %d, writing at %s", input,
                    QTime::currentTime().toString("hh:mm:ss.zzz").toLatin1().constData());
    const int result = WritePort(userID, kCmdAlarmInSet, block, input);
    ZRT_OutputDebug("[CRemoteCfgApi::SetAlarmInputSettings] input %d, result %d at %s", input,
                    result, QTime::currentTime().toString("hh:mm:ss.zzz").toLatin1().constData());
    return result;
}

int CRemoteCfgApi::SetAlarmInHolidayHandle(int userID, const ConfigBlock<276>& block, int input)
{
    return WritePort(userID, kCmdAlarmInHolidaySet, block, input);
}

int CRemoteCfgApi::SetAlarmOutputSettings(int userID, const ConfigBlock<280>& block, int output)
{
    return WritePort(userID, kCmdAlarmOutSet, block, output);
}

int CRemoteCfgApi::SetAlarmOutHolidayHandle(int userID, const ConfigBlock<276>& block,
                                            int output)
{
    return WritePort(userID, kCmdAlarmOutHolidaySet, block, output);
}

// Tells whether at least one holiday in the device's table is switched on. A failed read also
// returns false, so false does not prove that the holidays are off.
bool CRemoteCfgApi::HasHolidayEnabled(int userID)
{
    ConfigBlock<2340> table{};
    std::uint32_t bytesReturned = 0;
    if (DLK_GetDVRConfig(userID, kCmdHolidayTable, kDeviceChannel, table.data(),
                         std::uint32_t(table.size()), &bytesReturned)
        == 0)
        return false;
    constexpr std::size_t kEntryBytes = 68;
    for (std::size_t entry = 0; entry < 32; ++entry) {
        // Entries follow a four-byte header and begin with their switch byte: entry 2 is tested at
        // 4 + 2 * 68 = 140. The last one, entry 31, is at 2112, well inside the 2340-byte table.
        if (table[4 + entry * kEntryBytes] != 0)
            return true;
    }
    return false;
}

// The caller chooses the command, which lets one method read the holiday settings of different
// features. The command and the 276-byte layout must belong together, because only negative
// numbers are rejected here.
int CRemoteCfgApi::GetHolidayHandleConfig(int userID, int channel, int command,
                                          ConfigBlock<276>& out)
{
    if (channel < 0 || command < 0)
        return -1;
    return ReadBlock(userID, std::uint32_t(command), channel, out.data(), out.size(),
                     CONFIG_SIZE_NONE, CONFIG_RESULT_A);
}

int CRemoteCfgApi::SetHolidayHandleConfig(int userID, int channel, int command,
                                          ConfigBlock<276>& in)
{
    if (channel < 0 || command < 0)
        return -1;
    // The size word is set to 276 in the caller's block when the write may go, although the
    // matching read does not preset one.
    return WriteBlock(userID, std::uint32_t(command), channel, in.data(), in.size(),
                      CONFIG_SIZE_ON_WRITE, CONFIG_RESULT_A);
}

namespace {

// Offsets of the name and OSD fields in the picture block.
constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kNameDisplayOffset = 104;
constexpr std::size_t kNameXOffset = 108;
constexpr std::size_t kNameYOffset = 110;
constexpr std::size_t kVideoLossOffset = 112;
// Motion, tamper and privacy follow each other without a gap: 768 + 6536 = 7304 and 7304 + 336 =
// 7640. A wrong block size in one of them would therefore overwrite its neighbour.
constexpr std::size_t kMotionOffset = 768;
constexpr std::size_t kTamperOffset = 7304;
constexpr std::size_t kPrivacySwitchOffset = 7640;
constexpr std::size_t kPrivacyAreasOffset = 7644;
constexpr std::size_t kOsdDisplayOffset = 7676;
constexpr std::size_t kOsdXOffset = 7680;
constexpr std::size_t kOsdYOffset = 7682;
constexpr std::size_t kOsdFieldsOffset = 7684;

// Copies as many bytes as the target type has, so the member types of the record structs define
// the field widths in the block. Changing a member's type changes what is read and written. The
// type must be trivially copyable, and no byte order conversion takes place.
template<class T>
void Load(const std::vector<std::uint8_t>& block, std::size_t offset, T& value)
{
    std::memcpy(&value, block.data() + offset, sizeof value);
}

// The counterpart of Load, with the same dependence on the size of the type. Offset plus that size
// must stay inside the block.
template<class T>
void Store(std::vector<std::uint8_t>& block, std::size_t offset, const T& value)
{
    std::memcpy(block.data() + offset, &value, sizeof value);
}

} // namespace

// Picks the name and OSD fields out of the channel's picture block. Nothing in out is touched
// until the whole block has arrived.
int CRemoteCfgApi::GetDisplayConfig(int userID, int channel, DisplayConfigRecord& out)
{
    std::vector<std::uint8_t> block;
    if (ReadPictureBlock(userID, channel, block) != 0)
        return -1;
    Load(block, kNameDisplayOffset, out.nameDisplay);
    Load(block, kNameXOffset, out.nameX);
    Load(block, kNameYOffset, out.nameY);
    Load(block, kNameOffset, out.name);
    Load(block, kOsdDisplayOffset, out.osdDisplay);
    Load(block, kOsdXOffset, out.osdX);
    Load(block, kOsdYOffset, out.osdY);
    Load(block, kOsdFieldsOffset, out.osdFields);
    return 0;
}

int CRemoteCfgApi::SetDisplayConfig(int userID, int channel, const DisplayConfigRecord& record,
                                    NameHandling nameHandling)
{
    // Checked before the read, so a write that cannot go costs no round trip to the device and is
    // still noted by the gate.
    if (PictureWriteCannotGo(userID))
        return NotePictureWrite(userID, channel);
    std::vector<std::uint8_t> block;
    if (ReadPictureBlock(userID, channel, block) != 0)
        return -1;
    Store(block, kNameDisplayOffset, record.nameDisplay);
    Store(block, kNameXOffset, record.nameX);
    Store(block, kNameYOffset, record.nameY);
    // Unless the caller asks for NAME_WRITE, the name stays the one just read from the device, and
    // record.name is ignored.
    if (nameHandling == NAME_WRITE)
        Store(block, kNameOffset, record.name);
    Store(block, kOsdDisplayOffset, record.osdDisplay);
    Store(block, kOsdXOffset, record.osdX);
    Store(block, kOsdYOffset, record.osdY);
    Store(block, kOsdFieldsOffset, record.osdFields);
    return WritePictureBlock(userID, channel, block);
}

// The part's length comes from the type of out and only the offset is given, so the block type in
// the signature decides how much is copied.
int CRemoteCfgApi::GetMotionConfig(int userID, int channel, ConfigBlock<6536>& out)
{
    return GetPicturePart<kMotionOffset>(userID, channel, out);
}

int CRemoteCfgApi::SetMotionConfig(int userID, int channel, const ConfigBlock<6536>& in)
{
    return SetPicturePart<kMotionOffset>(userID, channel, in);
}

int CRemoteCfgApi::GetVideoLossConfig(int userID, int channel, ConfigBlock<328>& out)
{
    return GetPicturePart<kVideoLossOffset>(userID, channel, out);
}

// Goes through SetPicturePart, so a changed video loss part is sent together with the current rest
// of the picture block.
int CRemoteCfgApi::SetVideoLossConfig(int userID, int channel, const ConfigBlock<328>& in)
{
    return SetPicturePart<kVideoLossOffset>(userID, channel, in);
}

int CRemoteCfgApi::GetTamperConfig(int userID, int channel, ConfigBlock<336>& out)
{
    return GetPicturePart<kTamperOffset>(userID, channel, out);
}

int CRemoteCfgApi::SetTamperConfig(int userID, int channel, const ConfigBlock<336>& in)
{
    return SetPicturePart<kTamperOffset>(userID, channel, in);
}

int CRemoteCfgApi::GetPrivacyMaskConfig(int userID, int channel, PrivacyMaskRecord& out)
{
    std::vector<std::uint8_t> block;
    if (ReadPictureBlock(userID, channel, block) != 0)
        return -1;
    Load(block, kPrivacySwitchOffset, out.enabled);
    Load(block, kPrivacyAreasOffset, out.areas);
    return 0;
}

// Follows the same read, patch and write steps as SetDisplayConfig, by hand, because the switch
// and the areas are stored as two separate fields.
int CRemoteCfgApi::SetPrivacyMaskConfig(int userID, int channel, const PrivacyMaskRecord& in)
{
    if (PictureWriteCannotGo(userID))
        return NotePictureWrite(userID, channel);
    std::vector<std::uint8_t> block;
    if (ReadPictureBlock(userID, channel, block) != 0)
        return -1;
    Store(block, kPrivacySwitchOffset, in.enabled);
    Store(block, kPrivacyAreasOffset, in.areas);
    return WritePictureBlock(userID, channel, block);
}

} // namespace Vantic
