// The simulated cameras' pictures: H.264 loops of a test pattern with a frame counter, one
// per channel and stream kind (size and bit rate) with the channel's label burned in, so a
// window shows which camera it plays. Each is encoded once and cached in a folder, then
// replayed with live times and never encoded again. Each loop is also muxed once; a session
// re-stamps only the first packet of a frame and sends the rest from the loop.
#pragma once

#include "streamformat/TestPatternEncoder.h"

#include <QString>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devsim {

// One frame of a loop as TS packets of the video PID, PTS counted from the loop's start.
// A key frame's packets start with PAT and PMT (tablesBytes), which a session writes itself
// since the tables name the audio that only some channels have.
struct MuxedFrame {
    std::vector<std::uint8_t> packets;
    std::size_t tablesBytes = 0;
    std::int64_t loopTimeMs = 0;
};

struct VideoLoop {
    int width = 0;
    int height = 0;
    int bitrateKbps = 0;
    std::uint32_t frameRateMilli = 25000;
    std::vector<streamformat::EncodedFrame> frames; // starts with a key frame
    // frames muxed, continuity counters running on across the loop's end
    std::vector<MuxedFrame> muxed;
};

// The bit rate a camera would use for a picture size (kbit/s).
int DefaultBitrateKbps(int width, int height);

// What a channel's loop shows: its number and name, and the device's name.
QString ChannelLabel(const QString& device, int channelNo, const QString& channelName);

class CVideoLibrary
{
public:
    // An empty cache folder keeps loops in memory only.
    CVideoLibrary(const QString& cacheFolder, int frameRate, int loopSeconds);

    // The loop of a size, bit rate (0: DefaultBitrateKbps) and label (empty: the size and
    // rate), the camera's marks burned in and groups of pictures that long (0: a second's
    // worth of frames), encoding it first when it is not cached; nullptr when the encoder
    // fails.
    std::shared_ptr<const VideoLoop> Get(int width, int height, int bitrateKbps = 0,
                                         const QString& label = QString(),
                                         const streamformat::PictureMarks& marks = {},
                                         int groupFrames = 0);

private:
    struct Entry {
        bool busy = false;
        std::shared_ptr<const VideoLoop> loop;
    };

    std::shared_ptr<VideoLoop> Encode(int width, int height, int bitrateKbps,
                                      const QString& label,
                                      const streamformat::PictureMarks& marks, int groupFrames);
    std::shared_ptr<VideoLoop> ReadCache(const QString& path) const;
    void WriteCache(const QString& path, const VideoLoop& loop) const;
    QString CachePath(const std::string& key) const;

    QString m_cacheFolder;
    int m_frameRate = 25;
    int m_loopSeconds = 4;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::map<std::string, Entry> m_entries;
};

} // namespace devsim
