#include "RoundTripWatch.h"

#include "devlink/Diagnostics.h"

#include <atomic>
#include <mutex>

namespace devlink {

namespace {

struct Watch
{
    std::mutex lock;
    std::thread::id thread;
    RoundTripObserver observer = nullptr;
};

Watch& TheWatch()
{
    static Watch s_watch;
    return s_watch;
}

std::atomic<std::uint64_t> g_roundTrips{0};
// Set while a watch is on, so an unwatched process never takes the lock.
std::atomic<bool> g_watching{false};

} // namespace

void WatchRoundTripsOn(std::thread::id thread, RoundTripObserver observer)
{
    Watch& watch = TheWatch();
    std::lock_guard<std::mutex> lock(watch.lock);
    watch.thread = thread;
    watch.observer = observer;
    g_watching = thread != std::thread::id();
}

std::uint64_t RoundTripsOnWatchedThread()
{
    return g_roundTrips.load();
}

void NoteRoundTrip(const char* exchange)
{
    if (!g_watching.load(std::memory_order_relaxed))
        return;
    RoundTripObserver observer = nullptr;
    {
        Watch& watch = TheWatch();
        std::lock_guard<std::mutex> lock(watch.lock);
        if (watch.thread != std::this_thread::get_id())
            return;
        observer = watch.observer;
    }
    ++g_roundTrips;
    if (observer != nullptr)
        observer(exchange);
}

const char* OpName(Op op)
{
    switch (op) {
    case Op::Logout: return "logout";
    case Op::GetConfig: return "configuration read";
    case Op::SetConfig: return "configuration write";
    case Op::GetAbility: return "ability read";
    case Op::CaptureJpeg: return "picture capture";
    case Op::WorkState: return "work state";
    case Op::SetupAlarm: return "arming";
    case Op::CloseAlarm: return "disarming";
    case Op::Ptz: return "PTZ";
    case Op::MakeKeyFrame: return "key frame";
    case Op::Matrix: return "decoder matrix";
    case Op::RemoteControl: return "remote control";
    case Op::BackupDiskList: return "backup disk list";
    case Op::BackupStart: return "backup start";
    case Op::BackupProgress: return "backup progress";
    case Op::BackupStop: return "backup stop";
    case Op::Reboot: return "reboot";
    case Op::Restore: return "restore";
    case Op::GetDeviceConfig: return "device configuration read";
    case Op::FindStart: return "search start";
    case Op::FindNext: return "search batch";
    case Op::FindClose: return "search close";
    case Op::PlayOpen: return "playback open";
    case Op::PlayControl: return "playback control";
    case Op::PlayClose: return "playback close";
    case Op::LabelInsert: return "tag insert";
    case Op::LabelModify: return "tag change";
    case Op::LabelDelete: return "tag delete";
    case Op::GetAlarmOut: return "alarm output read";
    case Op::SetAlarmOut: return "alarm output switch";
    case Op::GetPicture: return "picture read";
    case Op::SetUserPassword: return "password change";
    case Op::FlowSample: return "flow sample";
    default: break;
    }
    return "call";
}

} // namespace devlink
