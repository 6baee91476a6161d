/*
 * Opens one playback at a time, from the device, a PC NVR server or a mapped NAS share, and passes
 * its data to one callback. The start methods first stop what is open; the device routes obtain a
 * handle and finish in Open, while the NAS route goes through the disk reader and OnDiskreadData.
 * m_nHandle says whether something is open and m_bNas which library the handle belongs to, so the
 * later controls branch on it. SetDataCallBack has to come before a start, because Open hands the
 * callback to the device library there and then.
 */
#include "module/Playback/Private/RemoteStream/RemoteStream.h"

#include "module/Log/Log.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/NetworkDrive/NetworkDriveMapper.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/TextUtil.h"

#include <diskread/Diskread.h>

#include <algorithm>
#include <cstring>

namespace Vantic {

namespace {

constexpr std::size_t kMaxFileNameBytes = 100;
constexpr int32_t kDiskreadFlags = 16;
static_assert(DRD_SYSHEAD == DLK_SYSHEAD && DRD_STREAMDATA == DLK_STREAMDATA,
              "share data reaches the owners as device data");

DRD_TIME ToDrdTime(int64_t timeSeconds)
{
    const tagDeviceTime local = TimeToDeviceTime(timeSeconds);
    return DRD_TIME{local.Year, local.Month, local.Day, local.Hour, local.Minute, local.Second};
}

// Null for a null file and for one whose class is not the NAS one, whatever its kind says.
const CNASContinuousFile* AsNasFile(const std::shared_ptr<CPlaybackFile>& file)
{
    return dynamic_cast<const CNASContinuousFile*>(file.get());
}

} // namespace

// A device stream keeps the callback it was opened with; a share read looks these members up at
// every block.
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

void CRemoteStream::SetDiskreadError()
{
    SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DISKREAD, static_cast<int>(DRD_GetLastError()));
}

// The disk reader is given this object as its user pointer, so data arrives here and is forwarded
// with the owner's pointer instead. Data is dropped while no callback or no owner is set.
void CRemoteStream::OnDiskreadData(int32_t handle, uint32_t dataType, uint8_t* buffer,
                                   uint32_t sizeBytes, void* user)
{
    auto* self = static_cast<CRemoteStream*>(user);
    if (self == nullptr || self->m_pUser == nullptr || self->m_pDataCallback == nullptr)
        return;
    // The disk reader's header and data types are the device library's.
    self->m_pDataCallback(handle, dataType, buffer, sizeBytes, self->m_pUser);
}

// Throws for a kind above PLAYBACK_FILE_NVR_CONTINUOUS; Stop and GetStreamPos run it before they
// use the handle.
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
    // The callback is registered before the playback starts, so the stream header at its beginning
    // is not missed.
    DLK_SetPlayDataCallBack(handle, m_pDataCallback, m_pUser);
    if (!DLK_PlayBackControl(handle, DLK_PLAYSTART, 0, nullptr)) {
        // The error is taken before the handle is closed, as the stop is a library call too and
        // may set its own. The members still say that nothing is open.
        SetDevlinkError();
        DLK_StopPlayBack(handle);
        return false;
    }
    m_nHandle = handle;
    m_pFile = file;
    m_bNas = false;
    // A fresh playback runs at the recording's own pace, from which SetPlaySpeed counts its steps.
    m_nDeviceSpeed = 0;
    return true;
}

int32_t CRemoteStream::PlayFromDevice(const std::shared_ptr<CPlaybackFile>& file,
                                      int32_t userId, int32_t channel)
{
    const DLK_TIME start = ToDlkTime(file->GetPlayStartTime());
    const DLK_TIME stop = ToDlkTime(file->GetPlayEndTime());
    const int32_t handle = DLK_PlayBackByTime(userId, channel, &start, &stop, nullptr);
    if (handle < 0)
        SetDevlinkError();
    return handle;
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
    // A file of the NAS kind without the NAS class has no share path to map and falls through to
    // the device.
    if (kind == PLAYBACK_FILE_NAS_CONTINUOUS && AsNasFile(file) != nullptr)
        return StartNas(file, userId, channel);
    const int32_t handle = PlayFromDevice(file, userId, channel);
    if (handle < 0) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CRemoteStream::StartByTime]DLK_PlayBackByTime failure, error code: [%d]",
                   static_cast<int>(DLK_GetLastError()));
        return false;
    }
    return Open(handle, file);
}

// Maps the share, then has the disk reader deliver the play window to OnDiskreadData. If no drive
// can be made, the same window is asked from the device and the stream counts as a device stream,
// with m_bNas false.
bool CRemoteStream::StartNas(const std::shared_ptr<CPlaybackFile>& file, int32_t userId,
                             int32_t channel)
{
    const CNASContinuousFile* pNasFile = AsNasFile(file);
    CNetworkDriveMapper* pMapper = CNetworkDriveMapper::GetInstance();
    const std::string drive = pMapper->CreateNetworkDrive(pNasFile->GetNasPath());
    if (drive.empty()) {
        VANTIC_LOG(LOG_LEVEL_INF,
                   "[mrv][CRemoteStream::StartByTime]NAS mapping failed, call DLK_PlayBackByTime "
                   "to get stream from device! Device iUserID = %d, uChannelNo = %d!",
                   userId, channel);
        const int32_t handle = PlayFromDevice(file, userId, channel);
        if (handle < 0) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CRemoteStream::StartByTime]failed to NAS mapping, and "
                       "DLK_PlayBackByTime failure, error code: [%d]",
                       static_cast<int>(DLK_GetLastError()));
            return false;
        }
        return Open(handle, file);
    }
    const DRD_PATH path{drive.c_str(), {0, 0, 0}};
    const DRD_TIME start = ToDrdTime(file->GetPlayStartTime());
    const DRD_TIME stop = ToDrdTime(file->GetPlayEndTime());
    const int32_t handle = DRD_GetStreamByTimeEx(&path, &start, &stop, pNasFile->GetNasChannel(),
                                                 kDiskreadFlags, &CRemoteStream::OnDiskreadData,
                                                 this);
    if (handle < 0) {
        SetDiskreadError();
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CRemoteStream::StartByTime]DRD_GetStreamByTimeEx failure, error code: "
                   "[%d]",
                   static_cast<int>(DRD_GetLastError()));
        // Nothing reads through the drive now.
        pMapper->ReleaseNetworkDrive(pNasFile->GetNasPath());
        return false;
    }
    // The mapped drive stays held for as long as the stream is open; Stop gives it back by the
    // path in m_pFile.
    m_nHandle = handle;
    m_pFile = file;
    m_bNas = true;
    return true;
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
    // The server's handle comes from the device library, so Open and Stop treat it like a playback
    // by time.
    return Open(handle, file);
}

bool CRemoteStream::StartByName(const std::shared_ptr<CPlaybackFile>& file, int32_t userId)
{
    Stop();
    // A null file becomes kind -1, which the check further down refuses together with the kinds
    // that cannot be played by name.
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
    // Cut to kMaxFileNameBytes: of a 120 byte name the first 100 bytes are sent.
    const std::string name = file->GetName().substr(0, kMaxFileNameBytes);
    const int32_t handle = DLK_PlayBackByName(userId, name.c_str(), nullptr);
    if (handle < 0) {
        SetDevlinkError();
        return false;
    }
    return Open(handle, file);
}

// Does nothing when closed, so it can be called twice, and the start methods call it without
// asking first.
void CRemoteStream::Stop()
{
    if (!IsOpen())
        return;
    CheckKind();
    if (m_bNas) {
        // The reader is stopped before its drive is released, and m_pFile is reset last because
        // the share path comes from it.
        DRD_Stop(m_nHandle);
        if (const CNASContinuousFile* pNasFile = AsNasFile(m_pFile))
            CNetworkDriveMapper::GetInstance()->ReleaseNetworkDrive(pNasFile->GetNasPath());
    } else {
        DLK_StopPlayBack(m_nHandle);
    }
    m_nHandle = -1;
    m_pFile.reset();
}

// The disk reader's position is passed on as it comes. A device that fails to answer becomes
// kPositionError, which the downloader takes as a broken download.
int32_t CRemoteStream::GetStreamPos()
{
    if (!IsOpen())
        return 0;
    CheckKind();
    if (m_bNas)
        return DRD_GetPos(m_nHandle);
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
    if (m_bNas) {
        // The disk reader takes both pause and resume, and 1 is its success value.
        if (DRD_GetStreamPause(m_nHandle, pause ? 1 : 0) == 1)
            return true;
        SetDiskreadError();
        return false;
    }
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
    // A share read has no device to slow down, and its handle means nothing to the device.
    if (m_bNas) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_INVALID_INPUT);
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

bool CRemoteStream::SetPlaySpeed(int step)
{
    if (!IsOpen()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_NOT_OPEN);
        return false;
    }
    if (m_bNas)
        return true;
    if (step == 0) {
        // Also ends single frames, as the player's resume does.
        if (!DLK_PlayBackControl(m_nHandle, DLK_PLAYNORMAL, 0, nullptr)) {
            SetDevlinkError();
            return false;
        }
        m_nDeviceSpeed = 0;
        return true;
    }
    // The device takes one step per command, so the target is reached in a loop: from 1 to -2
    // three DLK_PLAYSLOW commands go out, by way of 0 and -1. The pace is counted after an
    // accepted command, so a failure halfway leaves m_nDeviceSpeed at the last step the device
    // took.
    while (m_nDeviceSpeed != step) {
        const bool faster = step > m_nDeviceSpeed;
        if (!DLK_PlayBackControl(m_nHandle, faster ? DLK_PLAYFAST : DLK_PLAYSLOW, 0, nullptr)) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRemoteStream::SetPlaySpeed]error code: [%d]",
                       static_cast<int>(DLK_GetLastError()));
            SetDevlinkError();
            return false;
        }
        m_nDeviceSpeed += faster ? 1 : -1;
    }
    return true;
}

bool CRemoteStream::StepFrame()
{
    if (!IsOpen()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, REMOTE_STREAM_ERROR_NOT_OPEN);
        return false;
    }
    if (m_bNas)
        return true;
    if (!DLK_PlayBackControl(m_nHandle, DLK_PLAYFRAME, 0, nullptr)) {
        SetDevlinkError();
        return false;
    }
    return true;
}

} // namespace Vantic
