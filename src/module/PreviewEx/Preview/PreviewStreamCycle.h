#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/PreviewEx/Preview/CycleClock.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"

#include <framedeck/Framedeck.h>
#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantic {

class CPreviewStream;

// Shows a group page by page in a set of play windows: every cycle time, or at once on
// a manual step, the previews are stopped, bound to the next streams and started again.
// Owns neither the windows nor the previews.
class CPreviewStreamCycle : public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr uint32_t kMinCycleTimeSeconds = 20;
    static constexpr unsigned int kPassSleepMs = 40;

    // One camera the cycle wants shown in one of its windows. The serial tells a start
    // that is still wanted from one that a later switch or a stop has overtaken.
    struct SWindowStart
    {
        size_t windowIndex = 0;
        WId window = 0;
        CPreviewStream* pPreview = nullptr; // not owned
        CHandle<CStream> hStream;
        uint64_t serial = 0;
    };
    // Starts one camera of the cycle. Called on the cycle's worker for a switch and on
    // the caller's thread for PlayInWindow, never under the cycle's lock. It must not wait
    // for the thread that stops the cycle.
    using StartHandler = std::function<void(const SWindowStart&)>;

    // pClock is not owned and must outlive the cycle; nullptr uses the process clock.
    explicit CPreviewStreamCycle(CCycleClock* pClock = nullptr);
    ~CPreviewStreamCycle() override;

    // Refused while running; otherwise accepted only for windows, one preview per
    // window, streams and a cycle time of at least 20 seconds.
    bool SetCycleParams(const std::vector<WId>& windows,
                        const std::vector<CPreviewStream*>& previews,
                        const std::vector<CHandle<CStream>>& streams, uint32_t cycleTimeSeconds);
    bool Start();
    // Ends the worker and blanks every window; nothing when it does not run.
    void Stop();

    // Screens route every start through their own start path (login, right, operation
    // log); without a handler the cycle plays the previews itself. Refused while running.
    bool SetStartHandler(StartHandler handler);
    // Whether the start with this serial is still the latest of its window in a running
    // cycle.
    bool IsStartCurrent(size_t windowIndex, uint64_t serial);

    uint32_t GetCycleTime() const { return m_u32CycleTimeSeconds; }
    std::vector<CHandle<CStream>> GetStreams();
    bool ContainsStream(const CHandle<CStream>& hStream);

    bool StepForward();
    bool StepBack();
    // Shows the stream in one of the cycle's windows until the next switch.
    bool PlayInWindow(const CHandle<CStream>& hStream, WId window);
    bool InsertStream(const CHandle<CStream>& hStream, int index);
    bool RemoveStream(const CHandle<CStream>& hStream);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    bool AddStep(int step);
    // Moves by pages pages (not 0); called under the cycle lock. The starts it hands
    // out are left to HandOut.
    void Switch(int pages, std::vector<SWindowStart>& starts);
    // Under the cycle lock: the window's next serial and the start that carries it.
    SWindowStart NewStart(size_t windowIndex, const CHandle<CStream>& hStream);
    // Plays the starts itself (under the cycle lock) or gives them to the handler
    // (outside it); pGuard holds the cycle lock and is released for the handler.
    void HandOut(std::vector<SWindowStart>& starts, ZRT_Guard* pGuard);
    void StopPreviews();

    CCycleClock m_processClock;
    CCycleClock* m_pClock = nullptr; // not owned

    std::vector<WId> m_windows;
    std::vector<CPreviewStream*> m_previews; // not owned
    std::vector<CHandle<CStream>> m_streams;
    std::vector<uint64_t> m_startSerials; // per window, the serial of its latest start
    StartHandler m_startHandler;
    bool m_bParamsSet = false;
    int m_nPosition = -1;       // index of the last stream shown
    int64_t m_i64LastSwitchMs = -1; // -1: never switched
    int m_nPendingStep = 0;
    uint32_t m_u32CycleTimeSeconds = kMinCycleTimeSeconds;
    ZRT_Mutex m_cycleLock; // the lists, the position and the last switch
    ZRT_Mutex m_stepLock;  // the pending step; taken inside the cycle lock, never around it
};

} // namespace Vantic
