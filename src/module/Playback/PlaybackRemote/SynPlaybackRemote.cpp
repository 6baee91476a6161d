/*
 * Holds several remote playbacks at one moment by comparing their playing times twice a second,
 * pausing those too far ahead and resuming the slowest. Commands from outside and the thread's
 * step take the same m_mutex, so a step does not fall into the middle of a command. m_bHold tells
 * the thread to leave the members alone after a pause or a single frame; a jump or a return to
 * normal speed clears it. The members are plain pointers, so each has to be removed before its
 * owner destroys it.
 */
#include "module/Playback/PlaybackRemote/SynPlaybackRemote.h"

#include "module/Log/Log.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vantic {

// The thread has to end here, while its overridden methods and the member list still exist; in the
// base destructor they would be gone.
SynPlaybackRemote::~SynPlaybackRemote() { Clear(); }

void SynPlaybackRemote::Stop()
{
    // Comes before the lock, because Run needs m_mutex to finish its step.
    CBaseThread::Stop();
    ZRT_Guard guard(m_mutex);
    // Releases the members the thread had held back, since nothing would resume them once it has
    // ended.
    for (CPlaybackRemote* pMember : m_members)
        pMember->Pause(false);
}

void SynPlaybackRemote::Clear()
{
    // Stop takes m_mutex itself, so it is called before the lock.
    Stop();
    ZRT_Guard guard(m_mutex);
    m_members.clear();
}

int64_t SynPlaybackRemote::EarliestOf(const std::vector<int64_t>& times)
{
    int64_t earliest = kNoTime;
    for (int64_t time : times) {
        if (time != -1)
            earliest = std::min(earliest, time);
    }
    return earliest;
}

// With the times 100, 101, 103 and -1 the actions are Resume, None, Pause, None. One or two
// seconds ahead changes nothing: a running member runs on, and a paused one waits until it is
// itself the earliest, so members do not flip between the two states at the limit.
std::vector<SynPlaybackRemote::StepAction> SynPlaybackRemote::StepActions(
    const std::vector<int64_t>& times)
{
    const int64_t earliest = EarliestOf(times);
    std::vector<StepAction> actions(times.size(), StepAction::None);
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i] == -1)
            continue;
        const int64_t ahead = times[i] - earliest;
        if (ahead >= kAheadSeconds)
            actions[i] = StepAction::Pause;
        else if (ahead == 0)
            actions[i] = StepAction::Resume;
    }
    return actions;
}

// The caller holds m_mutex. Members that do not play keep their place with -1, so index i here is
// index i in m_members.
std::vector<int64_t> SynPlaybackRemote::PlayingTimes()
{
    std::vector<int64_t> times;
    times.reserve(m_members.size());
    for (CPlaybackRemote* pMember : m_members)
        times.push_back(pMember->GetPlayingTime());
    return times;
}

bool SynPlaybackRemote::AddPlayback(CPlaybackRemote* pPlayback, WId window)
{
    if (pPlayback == nullptr) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SYN_ERROR_REFUSED);
        return false;
    }
    ZRT_Guard guard(m_mutex);
    if (std::find(m_members.begin(), m_members.end(), pPlayback) != m_members.end()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SYN_ERROR_REFUSED);
        return false;
    }
    m_members.push_back(pPlayback);
    // The new member is already in the list, so its own time counts: if it plays at 300 and the
    // others at 500, it stays at 300 and the thread holds the others back.
    int64_t time = EarliestOf(PlayingTimes());
    if (time == kNoTime)
        time = 0;
    // With the thread off or no other member there is nothing to align with, and the playback is
    // only listed.
    if (IsRunning() && m_members.size() >= 2) {
        if (pPlayback->IsPlaying())
            pPlayback->SetPlaybackTime(time);
        else
            pPlayback->PlayByTime(window, time);
        // The oldest member sets the speed; members running at different speeds would have to be
        // paused again and again.
        const int speed = m_members.front()->GetSpeed();
        if (pPlayback->GetSpeed() != speed)
            pPlayback->SetSpeed(speed);
    }
    return true;
}

void SynPlaybackRemote::RemovePlayback(CPlaybackRemote* pPlayback)
{
    if (pPlayback == nullptr)
        return;
    // Waits for a running step, so after the return the thread no longer uses this playback.
    ZRT_Guard guard(m_mutex);
    m_members.erase(std::remove(m_members.begin(), m_members.end(), pPlayback),
                    m_members.end());
}

bool SynPlaybackRemote::SetPlaybackTime(int64_t time)
{
    // The list only fills the parameter: with onlyListed false it is not read.
    return SetPlaybackTime(time, m_members, false);
}

bool SynPlaybackRemote::SetPlaybackTime(int64_t time,
                                        const std::vector<CPlaybackRemote*>& movable)
{
    return SetPlaybackTime(time, movable, true);
}

// onlyListed tells an empty list, which moves nobody, from the call meant for all members. The
// result says whether synchronisation runs, not whether each jump succeeded.
bool SynPlaybackRemote::SetPlaybackTime(int64_t time,
                                        const std::vector<CPlaybackRemote*>& movable,
                                        bool onlyListed)
{
    if (!IsRunning())
        return false;
    ZRT_Guard guard(m_mutex);
    for (CPlaybackRemote* pMember : m_members) {
        if (onlyListed && std::find(movable.begin(), movable.end(), pMember) == movable.end())
            continue;
        // A stopped member's controller would start playing at the time.
        if (pMember->IsPlaying())
            pMember->SetPlaybackTime(time);
    }
    // A jump ends a pause or single frame hold, and the thread evens the members out again.
    m_bHold = false;
    return true;
}

bool SynPlaybackRemote::Pause(bool pause)
{
    ZRT_Guard guard(m_mutex);
    bool ok = true;
    for (CPlaybackRemote* pMember : m_members) {
        // The call stands before ok, so a failure of one member does not keep the rest from being
        // paused.
        if (pMember->IsPlaying())
            ok = pMember->Pause(pause) && ok;
    }
    // Without this the next step of the thread would resume the earliest member.
    m_bHold = pause;
    return ok;
}

// The caller holds m_mutex.
bool SynPlaybackRemote::ForEachPlaying(bool (CPlaybackRemote::*operation)())
{
    bool ok = true;
    for (CPlaybackRemote* pMember : m_members) {
        if (pMember->IsPlaying())
            ok = (pMember->*operation)() && ok;
    }
    return ok;
}

bool SynPlaybackRemote::Fast()
{
    ZRT_Guard guard(m_mutex);
    return ForEachPlaying(&CPlaybackRemote::Fast);
}

bool SynPlaybackRemote::Slow()
{
    ZRT_Guard guard(m_mutex);
    return ForEachPlaying(&CPlaybackRemote::Slow);
}

bool SynPlaybackRemote::PlayNormal()
{
    ZRT_Guard guard(m_mutex);
    const bool ok = ForEachPlaying(&CPlaybackRemote::PlayNormal);
    m_bHold = false;
    return ok;
}

// Steps only the members less than two seconds from the earliest and pauses the rest until these
// catch up: at 100, 101 and 102 the first two step and the third waits.
bool SynPlaybackRemote::OneByOne()
{
    ZRT_Guard guard(m_mutex);
    const std::vector<int64_t> times = PlayingTimes();
    const int64_t earliest = EarliestOf(times);
    bool ok = true;
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (times[i] != -1 && times[i] - earliest < 2)
            ok = m_members[i]->OneByOne() && ok;
        else
            m_members[i]->Pause(true);
    }
    m_bHold = true;
    return ok;
}

bool SynPlaybackRemote::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][SynPlaybackRemote]synchronised playback starts");
    return true;
}

void SynPlaybackRemote::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][SynPlaybackRemote]synchronised playback ends");
}

// Short naps let a stop request take effect within about 20 ms instead of a whole step.
void SynPlaybackRemote::SleepStep()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
    while (!IsQuitRequested() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

bool SynPlaybackRemote::Run()
{
    {
        // Times, actions and members are matched by index, so one lock covers reading and acting.
        ZRT_Guard guard(m_mutex);
        if (!m_bHold) {
            const std::vector<StepAction> actions = StepActions(PlayingTimes());
            for (size_t i = 0; i < actions.size(); ++i) {
                if (actions[i] == StepAction::Pause)
                    m_members[i]->Pause(true);
                else if (actions[i] == StepAction::Resume)
                    m_members[i]->Pause(false);
            }
        }
    }
    // Sleeps with the lock already released, or commands would wait up to half a second.
    SleepStep();
    return true;
}

} // namespace Vantic
