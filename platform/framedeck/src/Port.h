// One port: a decoder with its source buffer or file, its decoding thread and its renderer.
#pragma once

#include "framedeck/Framedeck.h"
#include "framedeck/FramedeckProbe.h"
#include "streamformat/ContainerReader.h"
#include "streamformat/StreamHeader.h"
#include "streamformat/StreamParser.h"
#include "VideoDecoder.h"

#include <QSize>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace framedeck {

// The benchmarks' probe (FramedeckProbe.h), told of a video unit; nothing when none is set.
void ProbeUnit(int port, std::uint64_t pts, bool decoded, const std::uint8_t* data,
               std::size_t sizeBytes);

class RenderSink;
class Decoder;

class Port {
public:
    explicit Port(int number);
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    int Number() const { return m_number; }
    std::uint32_t LastError() const;
    // False and error when called on this port's own thread (from one of its callbacks).
    bool NotFromCallback();
    // Ends everything before the port is freed.
    void Shutdown();

    bool SetStreamOpenMode(std::uint32_t mode);
    bool OpenStream(const std::uint8_t* header, std::uint32_t headerSize,
                    std::uint32_t bufferSize);
    bool InputData(const std::uint8_t* data, std::uint32_t sizeBytes);
    std::uint32_t SourceBufferRemain();
    bool ResetSourceBuffer();
    bool CloseStream();

    bool OpenFile(const char* path);
    bool SetFileEndCallback(RNDR_FileEndCallback callback, void* user);
    bool GetFileTimeEx(std::uint32_t* start, std::uint32_t* end, std::uint32_t* lengthMs);
    std::uint32_t GetFileTime();
    float GetPlayPos();
    bool SetPlayPos(float position);
    bool CloseFile();

    bool Play(WId window);
    bool Stop();
    bool SetDisplayBuf(std::uint32_t frames);
    bool SetDisplayCallback(RNDR_DisplayCallback callback);
    bool RegisterDrawFun(RNDR_DrawCallback callback, void* user);
    bool SetDisplayRegion(const RNDR_RECT* rect);
    bool GetPictureSize(int* width, int* height);
    bool RefreshPlay();

    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool ThrowBFrames(std::uint32_t count);
    std::uint32_t PlayedTime();
    std::uint32_t SpecialData();

    bool PlaySound();
    bool SetVolume(std::uint16_t volume);

    // For measurements: the render sink of the port (created at the first RNDR_Play).
    std::shared_ptr<RenderSink> Sink();

    // How much detail frames may leave out: live only, by how small the tile is against
    // what is shown of the picture (all of it, or its zoomed region), and none when someone
    // wants the whole picture (a display callback: snapshots). Playback keeps every frame
    // exact: its queue of decoded frames is long, and a snapshot would wait for it to drain.
    static Detail DetailFor(bool live, bool wholePictureWanted, const QSize& target,
                            const QSize& shown);

private:
    enum class Source { None, Stream, File };
    struct Shown;

    bool Fail(std::uint32_t error);
    bool Succeed();
    void StartThread();
    void StopThread(std::unique_lock<std::mutex>* lock);
    void WaitForCallbacks(std::unique_lock<std::mutex>* lock);
    void InvalidateClock() { m_clockValid = false; }

    // The port's thread: one step per turn, each with the port's lock held on entry and
    // exit and released around decoding, drawing, file reading and callbacks.
    struct RunState;
    using TimePoint = std::chrono::steady_clock::time_point;
    void Run();
    // When a frame of that time is due on the play clock (started at the first frame).
    TimePoint DueTime(std::uint64_t pts, TimePoint now);
    // Fast playback that has fallen behind its clock by more than kFallenBehindMs at a frame
    // of that time (the clock is left as it is).
    bool FallenBehind(std::uint64_t pts, TimePoint now) const;
    // A reset or a seek: drops what was decoded, and for a seek moves the source.
    void Restart(std::unique_lock<std::mutex>& lock, RunState& state);
    void SeekFile(std::unique_lock<std::mutex>& lock, std::int64_t targetMs);
    // The shown frame again, e.g. with a new region.
    void Redraw(std::unique_lock<std::mutex>& lock, RunState& state);
    // Shows the next decoded frame when it is due; else sets *due to when it will be.
    bool ShowNextFrame(std::unique_lock<std::mutex>& lock, RunState& state, bool step,
                       TimePoint* due);
    // Brings one unit, chunk or drain step nearer to a decoded frame; false when there is
    // nothing to do until something changes.
    bool Feed(std::unique_lock<std::mutex>& lock, RunState& state);
    void DecodeUnit(std::unique_lock<std::mutex>& lock, RunState& state,
                    const streamformat::AccessUnit& unit);
    void ParseStreamChunk(std::unique_lock<std::mutex>& lock, RunState& state);
    void ParseFileChunk(std::unique_lock<std::mutex>& lock, RunState& state);
    void ReportFileEnd(std::unique_lock<std::mutex>& lock, RunState& state);

    const int m_number;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_callbackDone;
    std::uint32_t m_lastError = RNDR_ERR_NONE;

    // Source.
    Source m_source = Source::None;
    std::uint32_t m_openMode = RNDR_STREAM_REALTIME;
    bool m_fileMode = false; // pace frames by their times
    streamformat::StreamHeader m_header;
    bool m_hasHeader = false;
    bool m_framesTimed = false; // frame times are local wall-clock times
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_readAt = 0;
    std::size_t m_capacity = 0;
    std::FILE* m_pFile = nullptr;
    // A file in a container (MP4) instead of the stream format; read by the thread only.
    std::unique_ptr<streamformat::ContainerReader> m_pContainer;
    std::string m_path;
    std::int64_t m_fileStartMs = -1;
    std::int64_t m_fileEndMs = -1;
    bool m_fileEnded = false;

    // Requests to the thread.
    bool m_quit = false;
    bool m_resetRequested = false;
    bool m_redrawRequested = false; // the shown frame again, e.g. with a new region
    bool m_seekRequested = false;
    float m_seekPosition = 0.0F;

    // Play state.
    bool m_playing = false;
    bool m_paused = false;
    bool m_stepping = false;
    int m_stepRequests = 0;
    int m_speedLevel = 0;
    std::uint32_t m_throwBFrames = 0;
    std::uint32_t m_displayBuffers = 15;
    bool m_clockValid = false;
    std::chrono::steady_clock::time_point m_clockWall;
    std::uint64_t m_clockPts = 0;

    // What was shown.
    std::int64_t m_firstFrameMs = -1;
    std::int64_t m_lastFrameMs = -1;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    bool m_hasRegion = false;
    RNDR_RECT m_region;

    // Callbacks.
    RNDR_DisplayCallback m_display = nullptr;
    RNDR_FileEndCallback m_fileEnd = nullptr;
    void* m_fileEndUser = nullptr;
    bool m_inCallback = false;

    std::shared_ptr<RenderSink> m_pSink;
    std::thread m_thread;
    std::thread::id m_threadId;
};

} // namespace framedeck
