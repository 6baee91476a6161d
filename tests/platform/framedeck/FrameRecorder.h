// Records what a port's display callback sees; one recorder per port number.
#pragma once

#include "framedeck/Framedeck.h"
#include "framedeck/FramedeckProbe.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace VanticTest {

struct ShownFrame {
    int width = 0;
    int height = 0;
    int timeStampMs = 0;
    int sizeBytes = 0;
};

class FrameRecorder {
public:
    explicit FrameRecorder(int port);
    ~FrameRecorder();

    static void OnDisplay(int port, const char* buffer, int sizeBytes, int width, int height,
                          int timeStampMs, int frameType, int reserved);

    std::vector<ShownFrame> Frames() const;
    std::size_t Count() const;
    // Runs once on the library's thread with the next frame's buffer.
    void OnNextFrame(std::function<void(const char*, int, int, int)> action);

private:
    int m_port = -1;
    mutable std::mutex m_mutex;
    std::vector<ShownFrame> m_frames;
    std::function<void(const char*, int, int, int)> m_action;
};

// Which video units a port's decoder took, in order, and which it left out (fast playback
// that fell behind its clock, as a loaded machine makes it). One log at a time.
class UnitLog {
public:
    explicit UnitLog(int port);
    ~UnitLog();

    std::vector<bool> Decoded() const;
    std::size_t LeftOut() const;

private:
    static void OnUnit(int port, std::uint64_t pts, bool decoded, const std::uint8_t* data,
                       std::size_t sizeBytes, void* user);

    int m_port = -1;
    mutable std::mutex m_mutex;
    std::vector<bool> m_decoded;
};

} // namespace VanticTest
