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

bool CVoiceBroadcast::StartClientAudio()
{
    if (m_bClientAudioStarted)
        return true;
    if (!DLK_ClientAudioStart_V30(nullptr, nullptr)) {
        SetError(ERROR_MODULE_VOICE_BROADCAST, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    m_bClientAudioStarted = true;
    return true;
}

void CVoiceBroadcast::StopClientAudio()
{
    if (!m_bClientAudioStarted)
        return;
    DLK_ClientAudioStop();
    m_bClientAudioStarted = false;
}

int CVoiceBroadcast::AddDevice(const CHandle<CDevice>& hDevice, int voiceChannel)
{
    // Pinned for the whole addition: a deletion meanwhile waits for it.
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return -1;
    if (!StartClientAudio())
        return -1;
    int userId = pDevice->GetUserID();
    if (userId < 0) {
        if (!pDevice->Login()) {
            const uint64_t code = pDevice->GetErrorCode();
            const int kind = static_cast<int>(code >> 32);
            SetError(kind >> 16, kind & 0xFFFF, static_cast<int>(code & 0xFFFFFFFFu));
            if (m_nDeviceCount == 0)
                StopClientAudio();
            return -1;
        }
        userId = pDevice->GetUserID();
    }
    const int broadcastHandle =
        DLK_AddDVR_V30(userId, static_cast<std::uint32_t>(voiceChannel));
    if (broadcastHandle < 0) {
        SetError(ERROR_MODULE_VOICE_BROADCAST, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        if (m_nDeviceCount == 0)
            StopClientAudio();
        return -1;
    }
    ++m_nDeviceCount;
    return broadcastHandle;
}

bool CVoiceBroadcast::RemoveDevice(int broadcastHandle)
{
    if (broadcastHandle < 0 || !DLK_DelDVR_V30(broadcastHandle)) {
        SetError(ERROR_MODULE_VOICE_BROADCAST, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    if (m_nDeviceCount > 0)
        --m_nDeviceCount;
    if (m_nDeviceCount == 0)
        StopClientAudio();
    return true;
}

} // namespace Vantic
