#pragma once

#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/Private/RemoteStream/ObservableRemoteStream.h"
#include "module/Public/BaseErrorCode.h"

#include <devlink/Devlink.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Vantic {

// The encoding device whose recordings a PC NVR server keeps.
struct tagPCNVRPlayInfo
{
    int32_t DevicePort = 0;
    std::string DeviceAddress;
    std::string DeviceSerial;
};

// Streams one found recording to a data callback, from the device that recorded it, a PC
// NVR server, or the NAS share the device recorded to (read through a mapped drive; when
// the share cannot be mapped, the same range comes from the device). The owner (a player or a downloader) serialises the calls and stops an
// open stream before it destroys this object.
class CRemoteStream : public CObservableRemoteStream, public CBaseErrorCode
{
public:
    enum Error
    {
        REMOTE_STREAM_ERROR_NOT_OPEN = 0,
        REMOTE_STREAM_ERROR_INVALID_INPUT = 8, // "Invalid input parameters of play."
    };
    // Positions the owners read: the file was sent whole, or the device did not answer.
    static constexpr int32_t kPositionEnd = 100;
    static constexpr int32_t kPositionError = 200;

    CRemoteStream() = default;
    ~CRemoteStream() override = default;
    CRemoteStream(const CRemoteStream&) = delete;
    CRemoteStream& operator=(const CRemoteStream&) = delete;

    void SetDataCallBack(DLK_PlayDataCallback callback, void* user);
    bool IsOpen() const { return m_nHandle != -1; }
    int32_t GetHandle() const { return m_nHandle; }
    // Plays the file's play window (every kind up to 5): a NAS file from its share when
    // that can be mapped, everything else from the device.
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int32_t userId,
                     int32_t channel);
    bool StartPCNVR(const std::shared_ptr<CPlaybackFile>& file, int32_t userId, int32_t channel,
                    const tagPCNVRPlayInfo& info);
    // Plays a DVR or NVR file by its name.
    bool StartByName(const std::shared_ptr<CPlaybackFile>& file, int32_t userId);
    void Stop();
    // 0 when nothing is open, 100 at the end, 200 when the device did not answer.
    int32_t GetStreamPos();
    bool Pause(bool pause);
    // The device's send rate in KiB/s for a download.
    bool SetDownloadSpeed(uint32_t rateKiB);
    // The pace the device sends at, in the player's steps: each step up doubles it, each
    // step down halves it, 0 is the recording's own pace. A share read has no device pace:
    // nothing is sent and the call succeeds.
    bool SetPlaySpeed(int step);
    // Single frame: the device sends one more frame and holds; a speed change or a
    // resume ends it.
    bool StepFrame();
    std::shared_ptr<CPlaybackFile> GetFile() const { return m_pFile; }
    // The open stream reads a NAS share, not the device.
    bool IsReadingNAS() const { return IsOpen() && m_bNas; }

private:
    bool Open(int32_t handle, const std::shared_ptr<CPlaybackFile>& file);
    int32_t PlayFromDevice(const std::shared_ptr<CPlaybackFile>& file, int32_t userId,
                           int32_t channel);
    bool StartNas(const std::shared_ptr<CPlaybackFile>& file, int32_t userId, int32_t channel);
    static void OnDiskreadData(int32_t handle, uint32_t dataType, uint8_t* buffer,
                               uint32_t sizeBytes, void* user);
    void SetDevlinkError();
    void SetDiskreadError();
    void CheckKind() const;

    int32_t m_nHandle = -1;
    std::shared_ptr<CPlaybackFile> m_pFile; // shared with the owner
    DLK_PlayDataCallback m_pDataCallback = nullptr;
    void* m_pUser = nullptr; // not owned: the owner, given back to the callback
    bool m_bNas = false;     // the handle is the disk reader's
    int m_nDeviceSpeed = 0;  // the pace the device was last told, in steps
};

} // namespace Vantic
