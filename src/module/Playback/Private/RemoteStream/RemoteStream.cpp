#include "module/Playback/Private/RemoteStream/RemoteStream.h"

#include "module/Log/Log.h"
#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>

namespace Vantic {

namespace {

constexpr std::size_t kMaxFileNameBytes = 100;


} // namespace

void CRemoteStream::SetDataCallBack(DLK_PlayDataCallback callback, void* user)
{
    m_pDataCallback = callback;
    m_pUser = user;
}

void CRemoteStream::SetDevlinkError()
{
    SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
             static_cast<int>(DLK_GetLastError()));
}

void CRemoteStream::CheckKind() const
{
    if (m_pFile != nullptr && m_pFile->GetFileKind() > PLAYBACK_FILE_NVR_CONTINUOUS)
        throw CError(ERROR_LEVEL1_VALUE, "The stream data source type is unknown.",
                     m_pFile->GetFileKind());
}

bool CRemoteStream::Open(int32_t handle, const std::shared_ptr<CPlaybackFile>& file)
{
    if (handle < 0)
        return false;
    DLK_SetPlayDataCallBack(handle, m_pDataCallback, m_pUser);
    if (!DLK_PlayBackControl(handle, DLK_PLAYSTART, 0, nullptr)) {
        SetDevlinkError();
        DLK_StopPlayBack(handle);
        return false;
    }
    m_nHandle = handle;
    m_pFile = file;
    return true;
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int32_t userId,
                                int32_t channel)
{
    Stop();
    if (file == nullptr) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_INVALID_INPUT);
        return false;
    }
    const int kind = file->GetFileKind();
    // Smart hits and unknown kinds have no source to play from.
    if (kind > PLAYBACK_FILE_NVR_CONTINUOUS || kind < PLAYBACK_FILE_SIMPLE)
        return false;
    // A NAS recording is read from the device that wrote it: this client maps no share.
    const DLK_TIME start = ToDlkTime(file->GetPlayStartTime());
    const DLK_TIME stop = ToDlkTime(file->GetPlayEndTime());
    const int32_t handle = DLK_PlayBackByTime(userId, channel, &start, &stop, nullptr);
    if (handle < 0) {
        SetDevlinkError();
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CRemoteStream::StartByTime]DLK_PlayBackByTime failure, error code: [%d]",
                   static_cast<int>(DLK_GetLastError()));
        return false;
    }
    return Open(handle, file);
}

bool CRemoteStream::StartPCNVR(const std::shared_ptr<CPlaybackFile>& file, int32_t userId,
                               int32_t channel, const tagPCNVRPlayInfo& info)
{
    Stop();
    if (file == nullptr) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_INVALID_INPUT);
        return false;
    }
    DLK_PCNVR_PLAYCOND condition{};
    condition.size = sizeof condition;
    CopyTextToField(condition.deviceAddress, info.DeviceAddress);
    condition.devicePort = static_cast<uint16_t>(info.DevicePort & 0xFFFF);
    CopyTextToField(condition.deviceSerial, info.DeviceSerial);
    condition.channel = channel;
    condition.startTime = ToDlkTime(file->GetPlayStartTime());
    condition.stopTime = ToDlkTime(file->GetPlayEndTime());
    const int32_t handle = DLK_PlayBackByTime_PCNVR(userId, &condition);
    if (handle < 0) {
        SetDevlinkError();
        return false;
    }
    return Open(handle, file);
}

bool CRemoteStream::StartByName(const std::shared_ptr<CPlaybackFile>& file, int32_t userId)
{
    Stop();
    const int kind = file == nullptr ? -1 : file->GetFileKind();
    if (kind == PLAYBACK_FILE_NAS_CONTINUOUS) {
        // A NAS file has no name the device plays.
        SetDevlinkError();
        return false;
    }
    if (kind != PLAYBACK_FILE_DVR_CONTINUOUS && kind != PLAYBACK_FILE_NVR_CONTINUOUS) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_INVALID_INPUT);
        return false;
    }
    const std::string name = file->GetName().substr(0, kMaxFileNameBytes);
    const int32_t handle = DLK_PlayBackByName(userId, name.c_str(), nullptr);
    if (handle < 0) {
        SetDevlinkError();
        return false;
    }
    return Open(handle, file);
}

void CRemoteStream::Stop()
{
    if (!IsOpen())
        return;
    CheckKind();
    DLK_StopPlayBack(m_nHandle);
    m_nHandle = -1;
    m_pFile.reset();
}

int32_t CRemoteStream::GetStreamPos()
{
    if (!IsOpen())
        return 0;
    CheckKind();
    uint32_t position = 0;
    uint32_t length = 0;
    if (!DLK_PlayBackControl_V40(m_nHandle, DLK_PLAYGETPOS, nullptr, 0, &position, &length)) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd]DLK_PlayBackControl_V40 error, return 200, error code: [%d]",
                   static_cast<int>(DLK_GetLastError()));
        return kPositionError;
    }
    return static_cast<int32_t>(position);
}

bool CRemoteStream::Pause(bool pause)
{
    if (!IsOpen())
        return false;
    // Resuming a device stream is the player's restart, not this object's.
    if (!pause)
        return true;
    if (!DLK_PlayBackControl_V40(m_nHandle, DLK_PLAYPAUSE, nullptr, 0, nullptr, nullptr)) {
        SetDevlinkError();
        return false;
    }
    return true;
}

bool CRemoteStream::SetDownloadSpeed(uint32_t rateKiB)
{
    if (!IsOpen()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_NOT_OPEN);
        return false;
    }
    if (!DLK_PlayBackControl_V40(m_nHandle, DLK_PLAY_SETSPEED, &rateKiB, sizeof rateKiB,
                                 nullptr, nullptr)) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRemoteStream::SetDownloadSpeed]error code: [%d]",
                   static_cast<int>(DLK_GetLastError()));
        SetDevlinkError();
        return false;
    }
    return true;
}

} // namespace Vantic
