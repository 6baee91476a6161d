/*
 * Supplies endlessly replayable test-pattern video, already packed into transport stream packets.
 * Get() looks a loop up in memory, then in the cache folder, and encodes it as a last resort;
 * whichever way it came, the loop is muxed before it is shared. Cache files hold the encoded
 * frames without the muxing or its padding, so both are redone after each load. Encoding runs
 * without the lock, with a busy mark per entry keeping a second caller from doing the same work.
 */
#include "CVideoLibrary.h"

#include "streamformat/StreamMuxer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace devsim {

namespace {

// Checked before anything else in a cache file. A change to the file layout needs a new value, or
// older files would be misread instead of encoded again.
constexpr quint32 kCacheMagic = 0x564C4F32; // "VLO2"
constexpr quint32 kMaxFrameBytes = 8 * 1024 * 1024;
// What a packet carries after its 4-byte header: 184 of 188 bytes.
constexpr std::size_t kVideoPayloadBytes = streamformat::kTsPacketSize - 4;

// Rebuilds all packets from the frames with a fresh muxer, so repeated calls start from the same
// counters. Returns the number of video packets, leaving out the table packets of key frames,
// which do not advance the video counter.
std::size_t MuxLoop(VideoLoop* loop)
{
    streamformat::StreamHeader header;
    header.width = static_cast<std::uint16_t>(loop->width);
    header.height = static_cast<std::uint16_t>(loop->height);
    header.frameRateMilli = loop->frameRateMilli;
    streamformat::StreamMuxer muxer(header);
    loop->muxed.clear();
    std::size_t videoPackets = 0;
    for (std::size_t i = 0; i < loop->frames.size(); ++i) {
        const streamformat::EncodedFrame& frame = loop->frames[i];
        MuxedFrame muxed;
        // Computed from the index rather than summed, so rounding does not build up: at 30000 the
        // frames fall at 0, 33, 66 and 100 ms.
        muxed.loopTimeMs = static_cast<std::int64_t>(i) * 1000000 / loop->frameRateMilli;
        if (frame.keyFrame)
            muxed.tablesBytes = 2 * streamformat::kTsPacketSize;
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame, muxed.loopTimeMs,
                         &muxed.packets);
        videoPackets += (muxed.packets.size() - muxed.tablesBytes) / streamformat::kTsPacketSize;
        loop->muxed.push_back(std::move(muxed));
    }
    return videoPackets;
}

// Muxes the loop so that its video continuity counter comes back to where it started: the
// last access unit gets trailing zero bytes (allowed after any H.264 unit) until the loop's
// packet count is a multiple of 16, and a replay wraps round without a gap.
void MuxLoopSeamless(VideoLoop* loop)
{
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::size_t packets = MuxLoop(loop);
        // The outer modulo turns 16 into 0. With 100 packets the remainder is 4, so 12 are missing
        // and 12 * 184 = 2208 zero bytes are appended; the next round muxes again and checks the
        // count. An empty loop has 0 packets and returns before back() is reached.
        const std::size_t missing = (16 - packets % 16) % 16;
        if (missing == 0)
            return;
        std::vector<std::uint8_t>& last = loop->frames.back().data;
        last.insert(last.end(), missing * kVideoPayloadBytes, 0);
    }
}

} // namespace

// Chosen by area, so a portrait 1080x1920 picture gets the same 6000 as a landscape one; 704x576
// falls in the 768 step.
int DefaultBitrateKbps(int width, int height)
{
    const int pixels = width * height;
    if (pixels >= 1920 * 1080)
        return 6000;
    if (pixels >= 1280 * 720)
        return 3000;
    if (pixels >= 640 * 480)
        return 768;
    return 256;
}

// Empty parts drop out together with their separators: channel 3 named Gate on device Lobby gives
// "3 Gate · Lobby", without a name "3 · Lobby".
QString ChannelLabel(const QString& device, int channelNo, const QString& channelName)
{
    QString label = QString::number(channelNo);
    if (!channelName.isEmpty())
        label += QLatin1Char(' ') + channelName;
    if (!device.isEmpty())
        label += QStringLiteral(" \u00B7 ") + device;
    return label;
}

CVideoLibrary::CVideoLibrary(const QString& cacheFolder, int frameRate, int loopSeconds)
    : m_cacheFolder(cacheFolder), m_frameRate(frameRate), m_loopSeconds(loopSeconds)
{
}

// The key contains free label text, so its hash makes the file name. The key itself is not stored
// in the file: anything that changes the encoded picture has to be part of it.
QString CVideoLibrary::CachePath(const std::string& key) const
{
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(key),
                                                     QCryptographicHash::Sha1).toHex();
    return QDir(m_cacheFolder).filePath(QStringLiteral("loop_%1.vloop")
                                            .arg(QString::fromLatin1(hash.left(20))));
}

std::shared_ptr<const VideoLoop> CVideoLibrary::Get(int width, int height, int bitrateKbps,
                                                    const QString& label,
                                                    const streamformat::PictureMarks& marks,
                                                    int groupFrames)
{
    // Defaults are filled in before the key is built, so a request for 0 and one for the default
    // value share an entry. The default group is one second long.
    if (groupFrames <= 0 || groupFrames == m_frameRate)
        groupFrames = m_frameRate;
    if (bitrateKbps <= 0)
        bitrateKbps = DefaultBitrateKbps(width, height);
    const std::string key = QStringLiteral("%1x%2|%3k|%4|%5|%6").arg(width).arg(height)
                                .arg(bitrateKbps).arg(m_frameRate).arg(m_loopSeconds)
                                .arg(label).toStdString()
                            + (marks.Empty() ? std::string()
                                             : "|" + marks.Key().toStdString())
                            // Loops with the usual groups keep the names they had.
                            + (groupFrames == m_frameRate ? std::string()
                                                          : "|g" + std::to_string(groupFrames));
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Entry& entry = m_entries[key];
        // Another caller may be producing this loop. If it failed, the entry is no longer busy but
        // still empty, and the caller that wakes tries again itself.
        m_ready.wait(lock, [&entry]() { return !entry.busy; });
        if (entry.loop != nullptr)
            return entry.loop;
        entry.busy = true;
    }
    std::shared_ptr<VideoLoop> loop;
    const QString path = m_cacheFolder.isEmpty() ? QString() : CachePath(key);
    if (!path.isEmpty())
        loop = ReadCache(path);
    // A missing or rejected cache file ends here too, and is replaced by the new encoding.
    if (loop == nullptr) {
        loop = Encode(width, height, bitrateKbps, label, marks, groupFrames);
        if (loop != nullptr && !path.isEmpty())
            WriteCache(path, *loop);
    }
    if (loop != nullptr) {
        // The bitrate is not in the cache file, so it is set here for both sources. Both changes
        // must come before the loop is published, as callers then share it.
        loop->bitrateKbps = bitrateKbps;
        MuxLoopSeamless(loop.get());
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry& entry = m_entries[key];
    entry.busy = false;
    entry.loop = loop;
    // Waiters for different keys share this condition, so all are woken and each checks its own
    // entry.
    m_ready.notify_all();
    return loop;
}

std::shared_ptr<VideoLoop> CVideoLibrary::Encode(int width, int height, int bitrateKbps,
                                                 const QString& label,
                                                 const streamformat::PictureMarks& marks,
                                                 int groupFrames)
{
    streamformat::EncoderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.frameRateMilli = static_cast<std::uint32_t>(m_frameRate) * 1000;
    settings.gopFrames = groupFrames;
    settings.bitrateKbps = bitrateKbps;
    settings.label = label.isEmpty()
                         ? QStringLiteral("%1x%2 %3 kbit/s").arg(width).arg(height).arg(bitrateKbps)
                         : label;
    settings.marks = marks;
    streamformat::TestPatternEncoder encoder(settings);
    if (!encoder.IsOpen())
        return nullptr;
    auto loop = std::make_shared<VideoLoop>();
    loop->width = width;
    loop->height = height;
    loop->frameRateMilli = settings.frameRateMilli;
    // For example, 25 frames a second over 10 seconds give 250 frames, 40 ms apart.
    const int frameCount = m_frameRate * m_loopSeconds;
    const std::int64_t startMs = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < frameCount; ++i) {
        streamformat::EncodedFrame frame;
        if (!encoder.Encode(startMs + static_cast<std::int64_t>(i) * 1000 / m_frameRate,
                            &frame))
            return nullptr;
        // A replay starts at the first frame, which a decoder can only begin with if it is a key
        // frame. ReadCache() makes the same demand.
        if (i == 0 && !frame.keyFrame)
            return nullptr;
        loop->frames.push_back(std::move(frame));
    }
    return loop;
}

std::shared_ptr<VideoLoop> CVideoLibrary::ReadCache(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QDataStream in(&file);
    quint32 magic = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint32 frameRateMilli = 0;
    quint32 count = 0;
    in >> magic >> width >> height >> frameRateMilli >> count;
    // A short header shows up in the stream status. The count is bounded so that a damaged file
    // cannot start a huge read.
    if (in.status() != QDataStream::Ok || magic != kCacheMagic || count == 0 || count > 100000)
        return nullptr;
    auto loop = std::make_shared<VideoLoop>();
    loop->width = width;
    loop->height = height;
    loop->frameRateMilli = frameRateMilli;
    for (quint32 i = 0; i < count; ++i) {
        quint8 key = 0;
        qint64 timeMs = 0;
        quint32 sizeBytes = 0;
        in >> key >> timeMs >> sizeBytes;
        // The size is checked before the buffer is allocated, so a damaged length costs at most 8
        // MiB.
        if (in.status() != QDataStream::Ok || sizeBytes == 0 || sizeBytes > kMaxFrameBytes)
            return nullptr;
        streamformat::EncodedFrame frame;
        frame.keyFrame = key != 0;
        frame.frameTimeMs = timeMs;
        frame.data.resize(sizeBytes);
        if (in.readRawData(reinterpret_cast<char*>(frame.data.data()),
                           static_cast<int>(sizeBytes)) != static_cast<int>(sizeBytes))
            return nullptr;
        loop->frames.push_back(std::move(frame));
    }
    if (!loop->frames.front().keyFrame)
        return nullptr;
    return loop;
}

void CVideoLibrary::WriteCache(const QString& path, const VideoLoop& loop) const
{
    QDir().mkpath(m_cacheFolder);
    // Written to a temporary file that replaces the old one at commit(), so a reader does not see
    // a half-written loop. Failure is silent, as the caller still has the loop in memory.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    // The casts fix the width of each field; order and types must match ReadCache().
    out << kCacheMagic << qint32(loop.width) << qint32(loop.height)
        << quint32(loop.frameRateMilli) << quint32(loop.frames.size());
    for (const streamformat::EncodedFrame& frame : loop.frames) {
        out << quint8(frame.keyFrame ? 1 : 0) << qint64(frame.frameTimeMs)
            << quint32(frame.data.size());
        // Raw data carries no length of its own, hence the size written just before it.
        out.writeRawData(reinterpret_cast<const char*>(frame.data.data()),
                         static_cast<int>(frame.data.size()));
    }
    file.commit();
}

} // namespace devsim
