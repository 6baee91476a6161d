#include "module/PreviewEx/Preview/PreviewStreamCycle.h"

#include "module/Log/Log.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <algorithm>
#include <cstdlib>

namespace Vantic {

namespace {

int Modulo(int64_t value, int divisor)
{
    const int64_t remainder = value % divisor;
    return static_cast<int>(remainder < 0 ? remainder + divisor : remainder);
}

} // namespace

CPreviewStreamCycle::CPreviewStreamCycle(CCycleClock* pClock)
    : m_pClock(pClock != nullptr ? pClock : &m_processClock)
{
}

CPreviewStreamCycle::~CPreviewStreamCycle()
{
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
    m_bParamsSet = !windows.empty() && previews.size() == windows.size() && !streams.empty()
                   && cycleTimeSeconds >= kMinCycleTimeSeconds
                   && std::find(previews.begin(), previews.end(), nullptr) == previews.end();
    if (!m_bParamsSet)
        return false;
    m_windows = windows;
    m_previews = previews;
    m_streams = streams;
    m_u32CycleTimeSeconds = cycleTimeSeconds;
    return true;
}

bool CPreviewStreamCycle::Start()
{
    {
        ZRT_Guard guard(m_cycleLock);
        if (!m_bParamsSet)
            return false;
        m_nPosition = static_cast<int>(m_streams.size()) - 1;
        m_i64LastSwitchMs = -1;
    }
    {
        ZRT_Guard guard(m_stepLock);
        m_nPendingStep = 0;
    }
    return CBaseThread::Start();
}

void CPreviewStreamCycle::Stop()
{
    if (!IsRunning())
        return;
    CBaseThread::Stop();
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
    CPreviewStream* pPreview = m_previews[static_cast<size_t>(found - m_windows.begin())];
    pPreview->StopPreview();
    pPreview->SetStream(hStream);
    pPreview->Play(window);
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
        for (int back = 0; back < shown; ++back) {
            if (Modulo(m_nPosition - back, total) == index) {
                m_previews[static_cast<size_t>(shown - 1 - back)]->StopPreview();
                break;
            }
        }
        m_streams.erase(found);
        empty = m_streams.empty();
        if (!empty && m_nPosition >= index)
            m_nPosition = Modulo(m_nPosition - 1, total - 1);
    }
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
        ZRT_Guard guard(m_cycleLock);
        int pending = 0;
        {
            ZRT_Guard stepGuard(m_stepLock);
            std::swap(pending, m_nPendingStep);
        }
        if (m_streams.empty()) {
            // Emptied by RemoveStream, which stops the worker next.
        } else if (pending != 0) {
            Switch(pending);
        } else if (m_i64LastSwitchMs < 0) {
            Switch(1);
        } else if (m_pClock->NowMs() - m_i64LastSwitchMs
                       > static_cast<int64_t>(m_u32CycleTimeSeconds) * 1000
                   && m_windows.size() < m_streams.size()) {
            Switch(1);
        }
    }
    m_pClock->SleepMs(kPassSleepMs);
    return true;
}

void CPreviewStreamCycle::Switch(int pages)
{
    const int total = static_cast<int>(m_streams.size());
    const int shown = std::min(static_cast<int>(m_windows.size()), total);
    StopPreviews();
    m_nPosition = Modulo(static_cast<int64_t>(m_nPosition) + static_cast<int64_t>(pages - 1) * shown
                             + static_cast<int64_t>(std::abs(pages)) * total,
                         total);
    for (int i = 0; i < shown; ++i) {
        m_nPosition = (m_nPosition + 1) % total;
        m_previews[static_cast<size_t>(i)]->SetStream(m_streams[static_cast<size_t>(m_nPosition)]);
        m_previews[static_cast<size_t>(i)]->Play(m_windows[static_cast<size_t>(i)]);
    }
    m_i64LastSwitchMs = m_pClock->NowMs();
}

} // namespace Vantic
