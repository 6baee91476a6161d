#pragma once

#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <vector>

namespace Vantic {

// Keeps the remote playbacks of several windows at one moment: jumps, pauses, speed steps
// and single frames go to every member, and the thread pauses the members that have run
// ahead of the slowest one until it catches up. Synchronisation is on while the thread runs.
class SynPlaybackRemote : public CBaseThread, public CBaseErrorCode
{
public:
    enum Error
    {
        SYN_ERROR_REFUSED = 0,
    };
    // What one thread step does to a member.
    enum class StepAction
    {
        None,
        Pause,
        Resume,
    };
    static constexpr int kStepMs = 500;
    // Members this many seconds ahead of the slowest wait for it.
    static constexpr int64_t kAheadSeconds = 3;
    static constexpr int64_t kNoTime = INT64_MAX;

    SynPlaybackRemote() = default;
    ~SynPlaybackRemote() override;
    SynPlaybackRemote(const SynPlaybackRemote&) = delete;
    SynPlaybackRemote& operator=(const SynPlaybackRemote&) = delete;

    void Start() { CBaseThread::Start(); }
    void Stop();
    void Clear();
    bool AddPlayback(CPlaybackRemote* pPlayback, WId window);
    void RemovePlayback(CPlaybackRemote* pPlayback);
    // Moves the members that play; a stopped member stays stopped.
    bool SetPlaybackTime(int64_t time);
    // The same for the playing members among movable only (the others keep their time).
    bool SetPlaybackTime(int64_t time, const std::vector<CPlaybackRemote*>& movable);
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool PlayNormal();

    // The smallest playing time, kNoTime when nobody plays (-1 is not playing).
    static int64_t EarliestOf(const std::vector<int64_t>& times);
    // One step's action for each member, from their playing times.
    static std::vector<StepAction> StepActions(const std::vector<int64_t>& times);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    std::vector<int64_t> PlayingTimes();
    bool SetPlaybackTime(int64_t time, const std::vector<CPlaybackRemote*>& movable,
                         bool onlyListed);
    // The operation on every playing member; true when every call succeeded.
    bool ForEachPlaying(bool (CPlaybackRemote::*operation)());
    // Sleeps one step, ending early when the thread is asked to stop.
    void SleepStep();

    std::vector<CPlaybackRemote*> m_members; // not owned: the playback windows own them
    bool m_bHold = false;
    ZRT_Mutex m_mutex;
};

} // namespace Vantic
