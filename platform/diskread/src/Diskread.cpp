#include "diskread/Diskread.h"

#include "diskread/RecordingFile.h"
#include "hostutil/Hostutil.h"
#include "streamformat/StreamMuxer.h"

#include <pthread.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace diskread;

namespace {

thread_local std::uint32_t t_lastError = DRD_ERR_NONE;

std::int32_t Failed(std::uint32_t error)
{
    t_lastError = error;
    return -1;
}

// -1 for a date or time that does not exist.
std::int64_t SecondsOf(const DRD_TIME& value)
{
    const QDate date(value.year, value.month, value.day);
    const QTime time(value.hour, value.minute, value.second);
    if (!date.isValid() || !time.isValid())
        return -1;
    return QDateTime(date, time).toSecsSinceEpoch();
}

// The local wall-clock milliseconds the stream's times count in.
std::int64_t LocalMsOf(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return (seconds + local.offsetFromUtc()) * 1000;
}

struct Stream {
    std::int32_t handle = -1;
    Recording recording;
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    std::int64_t totalMs = 0;
    DRD_DataCallback callback = nullptr;
    void* user = nullptr;
    std::atomic<int> position{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool paused = false;
    bool stopping = false;
    // A block is being handed to the callback; a pause waits for it, so nothing comes after.
    bool delivering = false;
    std::thread thread;

    ~Stream()
    {
        if (thread.joinable()) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else
                thread.join();
        }
    }
    void Run();
    // Sleeps until due or a stop; false when stopping. Paused time does not count. True marks
    // the block as being delivered until Delivered().
    bool WaitUntil(std::chrono::steady_clock::time_point* due);
    void Delivered();
    void Pause(bool pause);
};

bool Stream::WaitUntil(std::chrono::steady_clock::time_point* due)
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        if (stopping)
            return false;
        if (paused) {
            const auto pausedAt = std::chrono::steady_clock::now();
            wake.wait(lock, [&] { return stopping || !paused; });
            *due += std::chrono::steady_clock::now() - pausedAt;
            continue;
        }
        if (std::chrono::steady_clock::now() >= *due) {
            delivering = true;
            return true;
        }
        wake.wait_until(lock, *due);
    }
}

void Stream::Delivered()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        delivering = false;
    }
    wake.notify_all();
}

void Stream::Pause(bool pause)
{
    std::unique_lock<std::mutex> lock(mutex);
    paused = pause;
    wake.notify_all();
    // From the callback itself the block in hand is the caller's own.
    if (pause && thread.get_id() != std::this_thread::get_id())
        wake.wait(lock, [&] { return !delivering || stopping; });
}

void Stream::Run()
{
    streamformat::StreamHeader header = recording.header;
    header.baseTimeMs = LocalMsOf(spans.front().first);
    std::uint8_t headerBytes[streamformat::kHeaderSize];
    streamformat::EncodeHeader(header, headerBytes);
    callback(handle, DRD_SYSHEAD, headerBytes, sizeof headerBytes, user);
    const double frameMs = recording.frames.size() > 1
                               ? static_cast<double>(recording.loopMs)
                                     / static_cast<double>(recording.frames.size())
                               : 40.0;
    std::int64_t deliveredMs = 0;
    auto due = std::chrono::steady_clock::now();
    std::vector<std::uint8_t> packets;
    for (const auto& [spanStart, spanEnd] : spans) {
        // Each recorded span starts on the loop's key frame; gaps hold no data.
        const std::int64_t spanMs = (spanEnd - spanStart) * 1000;
        std::size_t index = 0;
        std::int64_t loopBaseMs = 0; // the span time where the current pass of the loop began
        for (double offsetMs = 0; offsetMs < static_cast<double>(spanMs); offsetMs += frameMs) {
            if (!WaitUntil(&due))
                return;
            const LoopFrame& frame = recording.frames[index];
            const std::int64_t frameTimeMs = LocalMsOf(spanStart) + loopBaseMs + frame.loopTimeMs;
            packets = frame.packets;
            streamformat::RestampPackets(packets.data(), packets.size(),
                                         (frameTimeMs - header.baseTimeMs - frame.loopTimeMs) * 90);
            callback(handle, DRD_STREAMDATA, packets.data(),
                     static_cast<std::uint32_t>(packets.size()), user);
            Delivered();
            if (++index == recording.frames.size()) {
                index = 0;
                loopBaseMs += recording.loopMs;
            }
            due += std::chrono::microseconds(static_cast<std::int64_t>(frameMs * 1000.0));
            position = static_cast<int>(
                std::min<std::int64_t>(99, (deliveredMs + static_cast<std::int64_t>(offsetMs))
                                               * 100 / std::max<std::int64_t>(1, totalMs)));
        }
        deliveredMs += spanMs;
    }
    position = 100;
}

class CStreamTable
{
public:
    static CStreamTable& Instance()
    {
        static CStreamTable table;
        return table;
    }
    std::int32_t Add(const std::shared_ptr<Stream>& stream)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::int32_t handle = m_next;
        m_next = m_next == 0x7FFFFFFF ? 0 : m_next + 1;
        m_streams[handle] = stream;
        return handle;
    }
    std::shared_ptr<Stream> Find(std::int32_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_streams.find(handle);
        return it == m_streams.end() ? nullptr : it->second;
    }
    std::shared_ptr<Stream> Take(std::int32_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_streams.find(handle);
        if (it == m_streams.end())
            return nullptr;
        std::shared_ptr<Stream> stream = it->second;
        m_streams.erase(it);
        return stream;
    }

private:
    std::mutex m_mutex;
    std::map<std::int32_t, std::shared_ptr<Stream>> m_streams;
    std::int32_t m_next = 0;
};

} // namespace

std::int32_t DRD_GetStreamByTimeEx(const DRD_PATH* path, const DRD_TIME* start,
                                   const DRD_TIME* end, std::int32_t channel, std::int32_t flags,
                                   DRD_DataCallback callback, void* user)
{
    (void)flags;
    if (path == nullptr || path->path == nullptr || start == nullptr || end == nullptr
        || callback == nullptr || channel < 0)
        return Failed(DRD_ERR_PARAMETER);
    const std::int64_t from = SecondsOf(*start);
    const std::int64_t to = SecondsOf(*end);
    if (from < 0 || to <= from)
        return Failed(DRD_ERR_PARAMETER);
    std::string folder = hostutil::DriveFolder(path->path);
    if (folder.empty()) {
        // Not a drive: a folder given directly.
        if (path->path[0] != '/')
            return Failed(DRD_ERR_NO_DRIVE);
        folder = path->path;
    }
    auto stream = std::make_shared<Stream>();
    const std::string file = folder + "/" + RecordingFileName(channel);
    if (!ReadRecording(file, &stream->recording))
        return Failed(std::ifstream(file).good() ? DRD_ERR_BAD_DATA : DRD_ERR_NO_RECORD);
    stream->spans = RecordedSpans(stream->recording, from, to,
                                  QDateTime::currentSecsSinceEpoch());
    if (stream->spans.empty())
        return Failed(DRD_ERR_NO_RECORD);
    for (const auto& span : stream->spans)
        stream->totalMs += (span.second - span.first) * 1000;
    stream->callback = callback;
    stream->user = user;
    stream->handle = CStreamTable::Instance().Add(stream);
    stream->thread = std::thread([stream] {
        pthread_setname_np(pthread_self(), "drd-stream");
        stream->Run();
    });
    t_lastError = DRD_ERR_NONE;
    return stream->handle;
}

int DRD_GetPos(std::int32_t handle)
{
    std::shared_ptr<Stream> stream = CStreamTable::Instance().Find(handle);
    if (stream == nullptr) {
        t_lastError = DRD_ERR_HANDLE;
        return 0;
    }
    return stream->position;
}

int DRD_GetStreamPause(std::int32_t handle, int pause)
{
    std::shared_ptr<Stream> stream = CStreamTable::Instance().Find(handle);
    if (stream == nullptr) {
        t_lastError = DRD_ERR_HANDLE;
        return 0;
    }
    stream->Pause(pause != 0);
    return 1;
}

int DRD_Stop(std::int32_t handle)
{
    std::shared_ptr<Stream> stream = CStreamTable::Instance().Take(handle);
    if (stream == nullptr) {
        t_lastError = DRD_ERR_HANDLE;
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(stream->mutex);
        stream->stopping = true;
    }
    stream->wake.notify_all();
    if (stream->thread.get_id() == std::this_thread::get_id())
        stream->thread.detach(); // stopped from its own callback: it ends after returning
    else if (stream->thread.joinable())
        stream->thread.join();
    return 1;
}

std::uint32_t DRD_GetLastError()
{
    return t_lastError;
}
