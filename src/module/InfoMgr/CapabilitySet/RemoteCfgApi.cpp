#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"

#include <zrt/ZRT_Debug.h>

#include <QDomDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace Vantic {

namespace {

constexpr int kAbilityAudioVideoCompress = 8;
constexpr int kAbilityCompress = 3;
constexpr std::size_t kCompressReplyBytes = 3145728;

// Kilobits per second of the bitrate codes 1 to 30 (index 0 is code 0).
constexpr std::uint32_t g_bitrateKbps[] = {
    0,    16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
    256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280,
    1536, 1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192,
};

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

std::string Format(const char* format, int a, int b, int c, int d, int e, int f = 0)
{
    char text[128] = {};
    std::snprintf(text, sizeof(text), format, a, b, c, d, e, f);
    return text;
}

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
    const QDomElement range = element.firstChildElement();
    if (range.isNull() || range.tagName() != QLatin1String("Range"))
        return;
    table.fill(-1);
    const QByteArray text = range.text().toUtf8();
    CRemoteCfgApi::ParseIntList(std::string(text.constData(), std::size_t(text.size())),
                                table.data(), AudioVideoCompressAbility::kSlotCount);
}

void ReadStream(const QDomElement& stream, AudioVideoCompressAbility::CodeTable& encodeTypes,
                AudioVideoCompressAbility::CodeTable& indexes,
                AudioVideoCompressAbility::NameTable& names, std::array<std::int32_t, 2>& bitrate,
                AudioVideoCompressAbility::CodeTable& frameRates)
{
    ForEachChild(stream, "VideoEncodeType",
                 [&](const QDomElement& element) { ReadRange(element, encodeTypes); });
    ForEachChild(stream, "VideoResolutionList", [&](const QDomElement& list) {
        indexes.fill(-1);
        for (auto& name : names)
            name.fill(0);
        int slot = 0;
        for (QDomElement entry = list.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement(), ++slot) {
            if (slot >= AudioVideoCompressAbility::kSlotCount)
                break;
            if (entry.tagName() != QLatin1String("VideoResolutionEntry"))
                continue;
            ForEachChild(entry, "Index",
                         [&](const QDomElement& index) { indexes[slot] = UnsignedText(index); });
            ForEachChild(entry, "Name", [&](const QDomElement& name) {
                const QByteArray text = name.text().toUtf8();
                names[slot].fill(0);
                std::memcpy(names[slot].data(), text.constData(),
                            std::min<std::size_t>(std::size_t(text.size()), names[slot].size()));
            });
        }
    });
    ForEachChild(stream, "VideoBitrate", [&](const QDomElement& element) {
        ForEachChild(element, "Min", [&](const QDomElement& min) { bitrate[0] = UnsignedText(min); });
        ForEachChild(element, "Max", [&](const QDomElement& max) { bitrate[1] = UnsignedText(max); });
    });
    ForEachChild(stream, "VideoFrameRate",
                 [&](const QDomElement& element) { ReadRange(element, frameRates); });
}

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

std::string CRemoteCfgApi::FormatDSPVersion(std::uint32_t version, std::uint32_t buildDate)
{
    // Devices report the year either in full or as two digits; both print as two.
    const int year = int(buildDate >> 16) % 100;
    return Format("V%d.%d build %02d%02d%02d", int(version >> 16), int(version & 0xFFFF), year,
                  int((buildDate >> 8) & 0xFF), int(buildDate & 0xFF));
}

int CRemoteCfgApi::GetAudioVideoCompressAbility(int userID, int channel,
                                                AudioVideoCompressAbility& out)
{
    AudioVideoCompressAbility record;
    const std::string request =
        "<AudioVideoCompressInfo><AudioChannelNumber>" + std::to_string(channel)
        + "</AudioChannelNumber><VoiceTalkChannelNumber>1</VoiceTalkChannelNumber>"
          "<VideoChannelNumber>"
        + std::to_string(channel) + "</VideoChannelNumber></AudioVideoCompressInfo>";
    const auto start = std::chrono::steady_clock::now();
    AbilityReply reply =
        FetchAbilityDocument(userID, kAbilityAudioVideoCompress, request, kCompressReplyBytes);
    ZRT_OutputDebug("[CRemoteCfgApi::GetAudioVideoCompressAbility] ability %d took %lld ms",
                    kAbilityAudioVideoCompress, ElapsedMs(start));
    if (!reply.ok) {
        reply = FetchAbilityDocument(userID, kAbilityCompress, std::string(),
                                     kCompressReplyBytes);
        if (!reply.ok)
            ZRT_OutputDebug("DLK_GetDeviceAbility failed. DLK_GetLastError = %d", reply.error);
    }
    if (reply.ok)
        ParseAudioVideoCompressInfo(reply.document, record);
    out = record;
    return reply.ok ? 0 : -1;
}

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

int CRemoteCfgApi::ParseIntList(const std::string& text, std::int32_t* table, int bound)
{
    if (table == nullptr || text.empty())
        return 0;
    int stored = 0;
    std::size_t start = 0;
    while (start <= text.size() && stored < bound) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        bool ok = false;
        int value = QByteArray(text.data() + start, qsizetype(end - start)).trimmed().toInt(&ok);
        if (!ok)
            value = 0;
        if (value < 0 || value >= bound)
            break;
        table[stored++] = value;
        start = end + 1;
    }
    return stored;
}

std::uint32_t CRemoteCfgApi::BitrateCodeToKbps(std::uint32_t code)
{
    if ((code & 0x80000000u) != 0)
        return (code & 0x7FFFFFFFu) >> 10;
    if (code < std::size(g_bitrateKbps))
        return g_bitrateKbps[code];
    return 0;
}

std::string CRemoteCfgApi::ResolutionDisplayName(const std::string& name, VideoStandard standard)
{
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return char(std::toupper(ch)); });
    for (const ResolutionName& entry : g_resolutionNames) {
        if (upper.find(entry.key) != std::string::npos)
            return standard == VIDEO_STANDARD_PAL ? entry.palText : entry.ntscText;
    }
    return name;
}

} // namespace Vantic
