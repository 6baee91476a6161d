#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>

namespace Vantic {

class CDevice;

// The broadcast of the PC's microphone to many devices. Failures are recorded
// with module 8 and the device library's number. The GUI thread and a broadcast
// worker may both drive it, so every operation holds the object's lock; the state
// questions read published values, so the GUI never waits behind a device call.
class CVoiceBroadcast : public CSingleton<CVoiceBroadcast>, public CBaseErrorCode
{
public:
    bool IsClientAudioStarted() const;
    bool StartClientAudio();
    void StopClientAudio();
    // The device's broadcast handle (0 or more), -1 on failure. A device that
    // is not logged in is logged in first. The failure's code also goes to
    // pErrorCode, taken under the lock, so another thread cannot replace it.
    int AddDevice(const CHandle<CDevice>& hDevice, int voiceChannel,
                  std::uint64_t* pErrorCode = nullptr);
    // The handle stops counting as a member even when the library refuses, so
    // the client audio still stops with the last member.
    bool RemoveDevice(int broadcastHandle, std::uint64_t* pErrorCode = nullptr);
    // Devices added and not removed yet.
    int GetDeviceCount() const;
    // The last error under the lock.
    std::uint64_t GetLastErrorCode() const;

private:
    friend class CSingleton<CVoiceBroadcast>;
    CVoiceBroadcast() = default;
    ~CVoiceBroadcast();

    bool StartClientAudioLocked();
    void StopClientAudioLocked();
    void SetLibraryError(std::uint64_t* pErrorCode);

    mutable std::mutex m_lock;
    std::atomic<bool> m_bClientAudioStarted{false};
    std::set<int> m_members;
    std::atomic<int> m_nMembers{0}; // m_members' size, for readers without the lock
};

} // namespace Vantic
