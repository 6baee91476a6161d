/*
 * Pages a list of streams through a fixed set of windows on a worker thread. Each pass of Run
 * takes the summed manual steps, or checks the time, and lets Switch stop the previews and build
 * one start per shown window; HandOut then plays them or passes them to the handler. Every start
 * carries a fresh serial, and IsStartCurrent compares it with the window's latest, so a slow
 * handler can drop an overtaken start. Parameters and handler have to be set before Start, as they
 * are refused while running.
 */
#include "module/PreviewEx/Preview/PreviewStreamCycle.h"

#include "module/Log/Log.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace Vantic {

namespace {

int Modulo(int64_t value, int divisor)
{
    // The % of C++ keeps the sign of the dividend: -1 % 4 is -1, which becomes 3 here, a valid
    // index.
    const int64_t remainder = value % divisor;
    return static_cast<int>(remainder < 0 ? remainder + divisor : remainder);
}

// One counter for every cycle: a serial never repeats, even in a cycle built anew in the
// place of a destroyed one.
uint64_t NextSerial()
{
    static std::atomic<uint64_t> serial{0};
    // The increment comes first, so the first serial is 1 and 0 can mark a window without a wanted
    // start.
    return ++serial;
}

} // namespace

CPreviewStreamCycle::CPreviewStreamCycle(CCycleClock* pClock)
    : m_pClock(pClock != nullptr ? pClock : &m_processClock)
{
}

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    // Done here because the worker uses this class's lists, locks and overrides, which are gone by
    // the time the base destructor runs.
    Stop();
}

bool CPreviewStreamCycle::SetCycleParams(const std::vector<WId>& windows,
                                         const std::vector<CPreviewStream*>& previews,
                                         const std::vector<CHandle<CStream>>& streams,
                                         uint32_t cycleTimeSeconds)
{
    if (IsRunning())
        return false;
    ZRT_Guard guard(m_cycleLock);
    // A rejected set also clears the flag of an earlier accepted one, so Start fails until valid
    // parameters arrive.
    m_bParamsSet = !windows.empty() && previews.size() == windows.size() && !streams.empty()
                   && cycleTimeSeconds >= kMinCycleTimeSeconds
                   && std::find(previews.begin(), previews.end(), nullptr) == previews.end();
    if (!m_bParamsSet)
        return false;
    m_windows = windows;
    m_previews = previews;
    m_streams = streams;
    m_startSerials.assign(windows.size(), 0);
    m_u32CycleTimeSeconds = cycleTimeSeconds;
    return true;
}

bool CPreviewStreamCycle::SetStartHandler(StartHandler handler)
{
    if (IsRunning())
        return false;
    ZRT_Guard guard(m_cycleLock);
    m_startHandler = std::move(handler);
    return true;
}

bool CPreviewStreamCycle::IsStartCurrent(size_t windowIndex, uint64_t serial)
{
    if (!IsRunning())
        return false;
    ZRT_Guard guard(m_cycleLock);
    return windowIndex < m_startSerials.size() && m_startSerials[windowIndex] == serial;
}

CPreviewStreamCycle::SWindowStart CPreviewStreamCycle::NewStart(size_t windowIndex,
                                                                const CHandle<CStream>& hStream)
{
    SWindowStart start;
    start.windowIndex = windowIndex;
    start.window = m_windows[windowIndex];
    start.pPreview = m_previews[windowIndex];
    start.hStream = hStream;
    start.serial = NextSerial();
    m_startSerials[windowIndex] = start.serial;
    return start;
}

void CPreviewStreamCycle::HandOut(std::vector<SWindowStart>& starts, ZRT_Guard* pGuard)
{
    // Without a handler the previews are played under the cycle lock, so no other call can change
    // the lists or stop a window halfway through the page.
    if (!m_startHandler) {
        for (const SWindowStart& start : starts) {
            start.pPreview->SetStream(start.hStream);
            start.pPreview->Play(start.window);
        }
        pGuard->Release();
        return;
    }
    // The handler may call back into the cycle or wait for the GUI thread.
    const StartHandler handler = m_startHandler;
    pGuard->Release();
    for (const SWindowStart& start : starts)
        handler(start);
}

bool CPreviewStreamCycle::Start()
{
    {
        ZRT_Guard guard(m_cycleLock);
        if (!m_bParamsSet)
            return false;
        // The position names the last stream shown, so starting at the end makes the first page
        // begin at stream 0. The -1 below makes the first pass switch at once.
        m_nPosition = static_cast<int>(m_streams.size()) - 1;
        m_i64LastSwitchMs = -1;
    }
    {
        ZRT_Guard guard(m_stepLock);
        // Drops steps left over from an earlier run.
        m_nPendingStep = 0;
    }
    return CBaseThread::Start();
}

void CPreviewStreamCycle::Stop()
{
    if (!IsRunning())
        return;
    CBaseThread::Stop();
    {
        // Starts handed out but not yet made are no longer wanted.
        ZRT_Guard guard(m_cycleLock);
        std::fill(m_startSerials.begin(), m_startSerials.end(), 0);
    }
    StopPreviews();
}

void CPreviewStreamCycle::StopPreviews()
{
    for (CPreviewStream* pPreview : m_previews)
        pPreview->StopPreview();
}

std::vector<CHandle<CStream>> CPreviewStreamCycle::GetStreams()
{
    ZRT_Guard guard(m_cycleLock);
    return m_streams;
}

bool CPreviewStreamCycle::ContainsStream(const CHandle<CStream>& hStream)
{
    ZRT_Guard guard(m_cycleLock);
    return std::find(m_streams.begin(), m_streams.end(), hStream) != m_streams.end();
}

bool CPreviewStreamCycle::AddStep(int step)
{
    if (!IsRunning())
        return false;
    ZRT_Guard guard(m_stepLock);
    // Steps add up until the next pass takes them: two forward and one back move one page, one
    // each way cancel out.
    m_nPendingStep += step;
    return true;
}

bool CPreviewStreamCycle::StepForward()
{
    return AddStep(1);
}

bool CPreviewStreamCycle::StepBack()
{
    return AddStep(-1);
}

bool CPreviewStreamCycle::PlayInWindow(const CHandle<CStream>& hStream, WId window)
{
    ZRT_Guard guard(m_cycleLock);
    if (!IsRunning() || hStream.Empty())
        return false;
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (found == m_windows.end())
        return false;
    const size_t index = static_cast<size_t>(found - m_windows.begin());
    m_previews[index]->StopPreview();
    // Only this window gets a new serial. Position and switch time stay as they are, so the next
    // page comes when it was due.
    std::vector<SWindowStart> starts{NewStart(index, hStream)};
    HandOut(starts, &guard);
    return true;
}

bool CPreviewStreamCycle::InsertStream(const CHandle<CStream>& hStream, int index)
{
    ZRT_Guard guard(m_cycleLock);
    if (!IsRunning())
        return false;
    const int count = static_cast<int>(m_streams.size());
    index = std::clamp(index, 0, std::max(count - 1, 0));
    m_streams.insert(m_streams.begin() + index, hStream);
    // Keeps the position on the same stream: at position 3, an insertion at 1 moves that stream to
    // 4.
    if (index < m_nPosition)
        ++m_nPosition;
    return true;
}

bool CPreviewStreamCycle::RemoveStream(const CHandle<CStream>& hStream)
{
    bool empty = false;
    {
        ZRT_Guard guard(m_cycleLock);
        if (!IsRunning())
            return false;
        const auto found = std::find(m_streams.begin(), m_streams.end(), hStream);
        if (found == m_streams.end())
            return true;
        const int index = static_cast<int>(found - m_streams.begin());
        const int total = static_cast<int>(m_streams.size());
        // The windows show the streams up to the position, the last window the
        // position itself; with fewer streams than windows only the first ones show.
        const int shown = std::min(static_cast<int>(m_windows.size()), total);
        // Walks back from the last window. With 10 streams, 4 windows and position 7, the windows
        // show 4 to 7; removing stream 5 matches at back 2, so window 4 - 1 - 2 = 1 is blanked.
        for (int back = 0; back < shown; ++back) {
            if (Modulo(m_nPosition - back, total) == index) {
                const size_t window = static_cast<size_t>(shown - 1 - back);
                m_startSerials[window] = 0;
                m_previews[window]->StopPreview();
                break;
            }
        }
        m_streams.erase(found);
        empty = m_streams.empty();
        // Streams behind the removed one move down, and the position follows. Position 0 of 5
        // wraps to 3, the new last index, so the next page starts at 0.
        if (!empty && m_nPosition >= index)
            m_nPosition = Modulo(m_nPosition - 1, total - 1);
    }
    // Called after the block has released the cycle lock, which both Stop and the worker's pass
    // take.
    if (empty)
        Stop();
    return true;
}

bool CPreviewStreamCycle::InitInstance()
{
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[kd][CPreviewStreamCycle::InitInstance]Begin Thread");
    return true;
}

void CPreviewStreamCycle::ExitInstance()
{
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[kd][CPreviewStreamCycle::ExitInstance]End Thread");
}

bool CPreviewStreamCycle::Run()
{
    {
        std::vector<SWindowStart> starts;
        ZRT_Guard guard(m_cycleLock);
        int pending = 0;
        {
            ZRT_Guard stepGuard(m_stepLock);
            std::swap(pending, m_nPendingStep);
        }
        if (m_streams.empty()) {
            // Emptied by RemoveStream, which stops the worker next.
        } else if (pending != 0) {
            Switch(pending, starts);
        } else if (m_i64LastSwitchMs < 0) {
            Switch(1, starts);
        } else if (m_pClock->NowMs() - m_i64LastSwitchMs
                       > static_cast<int64_t>(m_u32CycleTimeSeconds) * 1000
                   && m_windows.size() < m_streams.size()) {
            // Reached only with more streams than windows; otherwise a page already shows
            // everything and restarting it would just interrupt the pictures. Manual steps are not
            // held back by this.
            Switch(1, starts);
        }
        HandOut(starts, &guard);
    }
    m_pClock->SleepMs(kPassSleepMs);
    return true;
}

void CPreviewStreamCycle::Switch(int pages, std::vector<SWindowStart>& starts)
{
    const int total = static_cast<int>(m_streams.size());
    const int shown = std::min(static_cast<int>(m_windows.size()), total);
    StopPreviews();
    std::fill(m_startSerials.begin(), m_startSerials.end(), 0);
    // Places the position just before the wanted page. With 10 streams, 4 windows and position 7,
    // one page forward stays at 7 and shows 8, 9, 0, 1; one page back gives 7 - 8 + 10 = 9 and
    // shows 0 to 3.
    m_nPosition = Modulo(static_cast<int64_t>(m_nPosition) + static_cast<int64_t>(pages - 1) * shown
                             + static_cast<int64_t>(std::abs(pages)) * total,
                         total);
    for (int i = 0; i < shown; ++i) {
        m_nPosition = (m_nPosition + 1) % total;
        const CHandle<CStream>& hStream = m_streams[static_cast<size_t>(m_nPosition)];
        starts.push_back(NewStart(static_cast<size_t>(i), hStream));
    }
    // Manual steps come through here too, so they also restart the cycle time.
    m_i64LastSwitchMs = m_pClock->NowMs();
}

} // namespace Vantic
