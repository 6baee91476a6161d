#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/HandleException.h"

#include <devlink/Devlink.h>

namespace Vantic {

CVoiceBroadcast::~CVoiceBroadcast()
{
    StopClientAudio();
}

bool CVoiceBroadcast::IsClientAudioStarted() const
{
    return m_bClientAudioStarted.load();
}

int CVoiceBroadcast::GetDeviceCount() const
{
    return m_nMembers.load();
}

std::uint64_t CVoiceBroadcast::GetLastErrorCode() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return GetErrorCode();
}

bool CVoiceBroadcast::StartClientAudio()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return StartClientAudioLocked();
}

void CVoiceBroadcast::StopClientAudio()
{
    std::lock_guard<std::mutex> guard(m_lock);
    StopClientAudioLocked();
}

void CVoiceBroadcast::SetLibraryError(std::uint64_t* pErrorCode)
{
    SetError(ERROR_MODULE_VOICE_BROADCAST, ERROR_LIBRARY_DEVLINK,
             static_cast<int>(DLK_GetLastError()));
    if (pErrorCode != nullptr)
        *pErrorCode = GetErrorCode();
}

bool CVoiceBroadcast::StartClientAudioLocked()
{
    if (m_bClientAudioStarted)
        return true;
    if (!DLK_ClientAudioStart_V30(nullptr, nullptr)) {
        SetLibraryError(nullptr);
        return false;
    }
    m_bClientAudioStarted = true;
    return true;
}

void CVoiceBroadcast::StopClientAudioLocked()
{
    if (!m_bClientAudioStarted)
        return;
    DLK_ClientAudioStop();
    m_bClientAudioStarted = false;
}

int CVoiceBroadcast::AddDevice(const CHandle<CDevice>& hDevice, int voiceChannel,
                               std::uint64_t* pErrorCode)
{
    // Pinned for the whole addition: a deletion meanwhile waits for it.
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return -1;
    // The login runs before the lock is taken: a slow device holds up only its own start.
    int userId = pDevice->GetUserID();
    if (userId < 0) {
        if (!pDevice->Login()) {
            const uint64_t code = pDevice->GetErrorCode();
            const int kind = static_cast<int>(code >> 32);
            std::lock_guard<std::mutex> guard(m_lock);
            SetError(kind >> 16, kind & 0xFFFF, static_cast<int>(code & 0xFFFFFFFFu));
            if (pErrorCode != nullptr)
                *pErrorCode = GetErrorCode();
            return -1;
        }
        userId = pDevice->GetUserID();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    if (!StartClientAudioLocked()) {
        if (pErrorCode != nullptr)
            *pErrorCode = GetErrorCode();
        return -1;
    }
    const int broadcastHandle =
        DLK_AddDVR_V30(userId, static_cast<std::uint32_t>(voiceChannel));
    if (broadcastHandle < 0) {
        SetLibraryError(pErrorCode);
        if (m_members.empty())
            StopClientAudioLocked();
        return -1;
    }
    m_members.insert(broadcastHandle);
    m_nMembers = static_cast<int>(m_members.size());
    return broadcastHandle;
}

bool CVoiceBroadcast::RemoveDevice(int broadcastHandle, std::uint64_t* pErrorCode)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const bool removed = broadcastHandle >= 0 && DLK_DelDVR_V30(broadcastHandle);
    if (!removed)
        SetLibraryError(pErrorCode);
    // A member the library no longer knows (its device went) is gone all the same.
    m_members.erase(broadcastHandle);
    m_nMembers = static_cast<int>(m_members.size());
    if (m_members.empty())
        StopClientAudioLocked();
    return removed;
}

} // namespace Vantic
