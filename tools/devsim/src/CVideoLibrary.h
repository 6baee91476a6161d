// The simulated cameras' pictures: H.264 loops of a test pattern with the channel's name
// and a running clock, encoded once and cached in a folder, then replayed with live times.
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

struct VideoLoop {
    int width = 0;
    int height = 0;
    std::uint32_t frameRateMilli = 25000;
    std::vector<streamformat::EncodedFrame> frames; // starts with a key frame
};

class CVideoLibrary
{
public:
    // An empty cache folder keeps loops in memory only.
    CVideoLibrary(const QString& cacheFolder, int frameRate, int loopSeconds);

    // The loop for a label and size, encoding it first when it is not cached; nullptr when
    // the encoder fails.
    std::shared_ptr<const VideoLoop> Get(const QString& label, int width, int height);

private:
    struct Entry {
        bool busy = false;
        std::shared_ptr<const VideoLoop> loop;
    };

    std::shared_ptr<const VideoLoop> Encode(const QString& label, int width, int height);
    std::shared_ptr<const VideoLoop> ReadCache(const QString& path) const;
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
