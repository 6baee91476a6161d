#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

namespace Vantic {

class CDevice;

// The broadcast of the PC's microphone to many devices. Failures are recorded
// with module 8 and the device library's number. One broadcast thread uses it.
class CVoiceBroadcast : public CSingleton<CVoiceBroadcast>, public CBaseErrorCode
{
public:
    bool IsClientAudioStarted() const { return m_bClientAudioStarted; }
    bool StartClientAudio();
    void StopClientAudio();
    // The device's broadcast handle (0 or more), -1 on failure. A device that
    // is not logged in is logged in first.
    int AddDevice(const CHandle<CDevice>& hDevice, int voiceChannel);
    bool RemoveDevice(int broadcastHandle);
    // Devices added and not removed yet.
    int GetDeviceCount() const { return m_nDeviceCount; }

private:
    friend class CSingleton<CVoiceBroadcast>;
    CVoiceBroadcast() = default;
    ~CVoiceBroadcast();

    bool m_bClientAudioStarted = false;
    int m_nDeviceCount = 0;
};

} // namespace Vantic
