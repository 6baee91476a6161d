/*
 * Collects what the library's callbacks report, so that tests can read it from their own thread.
 * Displayed frames reach a recorder through a map keyed by port, while decoder units reach a log
 * through the probe's user pointer. Readers get copies taken under the object's mutex.
 */
#include "FrameRecorder.h"

#include <algorithm>
#include <map>

namespace VanticTest {

namespace {
std::mutex g_recordersMutex;
// OnDisplay is static and receives no user pointer, so the port number is its only way to the
// recorder.
std::map<int, FrameRecorder*> g_recorders;
} // namespace

FrameRecorder::FrameRecorder(int port)
    : m_port(port)
{
    std::lock_guard<std::mutex> lock(g_recordersMutex);
    g_recorders[port] = this;
}

FrameRecorder::~FrameRecorder()
{
    // Called before taking the lock, which OnDisplay also needs.
    RNDR_SetDisplayCallBack(m_port, nullptr);
    std::lock_guard<std::mutex> lock(g_recordersMutex);
    g_recorders.erase(m_port);
}

void FrameRecorder::OnDisplay(int port, const char* buffer, int sizeBytes, int width, int height,
                              int timeStampMs, int frameType, int reserved)
{
    // Held until the action returns, so the destructor cannot finish while a recorder is in use;
    // an action must not create or destroy one.
    std::lock_guard<std::mutex> lock(g_recordersMutex);
    auto found = g_recorders.find(port);
    if (found == g_recorders.end())
        return;
    FrameRecorder* recorder = found->second;
    std::function<void(const char*, int, int, int)> action;
    {
        std::lock_guard<std::mutex> frameLock(recorder->m_mutex);
        recorder->m_frames.push_back({width, height, timeStampMs, sizeBytes});
        // The swap empties m_action, so it runs at most once, and after frameLock ends, so it may
        // call Count() or Frames().
        action.swap(recorder->m_action);
    }
    if (action && frameType == RNDR_FRAME_YV12)
        action(buffer, sizeBytes, width, height);
}

std::vector<ShownFrame> FrameRecorder::Frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::size_t FrameRecorder::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

void FrameRecorder::OnNextFrame(std::function<void(const char*, int, int, int)> action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_action = std::move(action);
}

UnitLog::UnitLog(int port)
    : m_port(port)
{
    framedeck::SetUnitProbe(&UnitLog::OnUnit, this);
}

UnitLog::~UnitLog()
{
    framedeck::SetUnitProbe(nullptr, nullptr);
}

void UnitLog::OnUnit(int port, std::uint64_t, bool decoded, const std::uint8_t*, std::size_t,
                     void* user)
{
    auto* log = static_cast<UnitLog*>(user);
    // Units of other ports are skipped.
    if (port != log->m_port)
        return;
    std::lock_guard<std::mutex> lock(log->m_mutex);
    log->m_decoded.push_back(decoded);
}

std::vector<bool> UnitLog::Decoded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decoded;
}

std::size_t UnitLog::LeftOut() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count(m_decoded.begin(), m_decoded.end(), false));
}

} // namespace VanticTest
