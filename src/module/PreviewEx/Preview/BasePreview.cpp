#include "module/PreviewEx/Preview/BasePreview.h"

#include "module/InfoMgr/DataProcess/DiskSpace.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Log/Log.h"
#include "module/MediaCore/PictureFile.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorCode.h"

#include <devlink/Devlink.h>
#include <zrt/ZRT_Thread.h>
#include <zrt/ZRT_Time.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace Vantic {

namespace {

constexpr uint32_t kTypeHeader = DLK_SYSHEAD;
constexpr uint16_t kDevicePictureSize = 2;
constexpr uint16_t kDevicePictureQuality = 0;
// Dropped blocks are logged at the first and then once per this many.
constexpr uint64_t kDropLogEvery = 250;

// Group and camera names become part of a file name: one plain name, no folders.
std::string SafeFileName(const std::string& name)
{
    std::string safe;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        safe += (u < 0x20 || u == 0x7F || c == '/' || c == '\\') ? '_' : c;
    }
    std::string::size_type at = 0;
    while ((at = safe.find("..")) != std::string::npos)
        safe.replace(at, 2, "_");
    return safe;
}

} // namespace

CBasePreview::CBasePreview()
{
    Attach(&m_wrapper);
    Attach(&m_play);
    Attach(&m_record);
}

CBasePreview::~CBasePreview()
{
    CBasePreview::Reset();
    // The parts are members and go before the CObserver base: stop watching them now.
    Detach(&m_record);
    Detach(&m_play);
    Detach(&m_wrapper);
}

void CBasePreview::SetPreviewError(int library, int number)
{
    std::lock_guard<std::mutex> guard(m_infoLock);
    SetError(ERROR_MODULE_PREVIEW, library, number);
}

bool CBasePreview::IsSnapshotDiskFull() const
{
    std::lock_guard<std::mutex> guard(m_infoLock);
    return m_bSnapshotDiskFull;
}

uint64_t CBasePreview::GetErrorCode() const
{
    std::lock_guard<std::mutex> guard(m_infoLock);
    return CBaseErrorCode::GetErrorCode();
}

void CBasePreview::SetPlayError()
{
    int kind = 0;
    int number = 0;
    m_play.SplitErrorCode(kind, number);
    SetPreviewError(ERROR_LIBRARY_MODULE, number);
}

bool CBasePreview::StartPreview(WId window)
{
    // The recorder reports its stop to our observers: done before the lock is taken.
    StopRecord();
    bool bStopped = false;
    bool bStartable = false;
    {
        ZRT_Guard guard(m_previewLock);
        if (!m_bWanted.load()) {
            SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
            return false;
        }
        bStopped = StopUnderLock();
        bStartable = CanStart();
        if (bStartable)
            PrepareStart(window);
    }
    if (bStopped)
        ReportStopped();
    if (!bStartable)
        return false;

    // Outside the lock: the subclass reads its camera through handles.
    tagRealStreamParam param;
    if (!FillStreamParam(param)) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return false;
    }
    {
        ZRT_Guard guard(m_previewLock);
        // Set before subscribing: the header may arrive before Start returns.
        ++m_u64Session;
        m_bPreviewing = true;
        m_heldConnectState = 0;
        bool bAdded = false;
        m_wrapper.Start(bAdded, this, param);
        if (!bAdded) {
            m_bPreviewing = false;
            m_heldConnectState = kNoStart;
            SetPreviewError(m_wrapper.GetErrorSource(), m_wrapper.GetErrorNumber());
            return false;
        }
    }
    const uint32_t self = ZRT_Thread_GetSelfId();
    Notify(PREVIEW_STATE_STARTED, self);
    const int held = m_heldConnectState.exchange(kNoStart);
    if (held > 0)
        Notify(held, self);
    return true;
}

void CBasePreview::PrepareStart(WId window)
{
    uint32_t bFrameSkip = 0;
    uint32_t displayBuffers = 15;
    bool bHasParam = false;
    if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam()) {
        const SYSTEM_PARAM_DATA* pData = pParam->GetParamInfo();
        static const uint32_t s_displayBuffers[] = {3, 7, 15};
        if (pData->PlayPerformance >= 0 && pData->PlayPerformance <= 2)
            bFrameSkip = static_cast<uint32_t>(pData->PlayPerformance);
        if (pData->NetworkPerformance >= 0 && pData->NetworkPerformance <= 2)
            displayBuffers = s_displayBuffers[pData->NetworkPerformance];
        bHasParam = true;
    }
    std::lock_guard<std::mutex> guard(m_playLock);
    if (bHasParam) {
        m_u32BFrameSkip = bFrameSkip;
        m_u32DisplayBuffers = displayBuffers;
    }
    m_window = window;
    m_drawCallback = nullptr;
    m_pDrawUser = nullptr;
    m_bReopenPending = false;
    m_bSoundBeforeChange = false;
    m_bHasHeader = false;
    std::memset(m_header, 0, sizeof(m_header));
}

void CBasePreview::StopPreview()
{
    StopRecord();
    bool bStopped = false;
    {
        ZRT_Guard guard(m_previewLock);
        bStopped = StopUnderLock();
    }
    if (bStopped)
        ReportStopped();
}

bool CBasePreview::StopUnderLock()
{
    if (!m_bPreviewing.load())
        return false;
    {
        std::lock_guard<std::mutex> playGuard(m_playLock);
        m_play.StopSound();
    }
    m_bPreviewing = false;
    ++m_u64Session;
    // Live play streams are opened to drop when full, so the data thread never waits
    // on the decoder and the unsubscribe below cannot hang on it.
    m_wrapper.Stop(this);
    std::lock_guard<std::mutex> playGuard(m_playLock);
    m_play.Stop();
    m_bReopenPending = false;
    return true;
}

void CBasePreview::ReportStopped()
{
    OnStopped();
    Notify(PREVIEW_STATE_STOPPED, ZRT_Thread_GetSelfId());
}

void CBasePreview::Reset()
{
    StopRecord();
    bool bStopped = false;
    {
        ZRT_Guard guard(m_previewLock);
        bStopped = StopUnderLock();
        m_bWanted = false;
    }
    if (bStopped)
        ReportStopped();
}

bool CBasePreview::ChangeWindow(WId window)
{
    ZRT_Guard guard(m_previewLock);
    if (!m_bPreviewing.load()) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return false;
    }
    std::lock_guard<std::mutex> playGuard(m_playLock);
    m_bSoundBeforeChange = m_play.IsSoundOn();
    m_window = window;
    m_play.Stop();
    m_bReopenPending = true;
    return true;
}

bool CBasePreview::SetPlaying(bool play)
{
    if (!m_bPreviewing.load()) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return false;
    }
    std::lock_guard<std::mutex> playGuard(m_playLock);
    if (play != m_play.IsPaused())
        return true;
    m_play.ResetSourceBuffer();
    if (!m_play.Pause(!play)) {
        SetPlayError();
        return false;
    }
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    std::lock_guard<std::mutex> playGuard(m_playLock);
    if (!m_play.SetDisplayRegion(left, top, right, bottom)) {
        SetPlayError();
        return false;
    }
    return true;
}

bool CBasePreview::RefreshPlay()
{
    std::lock_guard<std::mutex> playGuard(m_playLock);
    if (!m_play.RefreshPlay()) {
        SetPlayError();
        return false;
    }
    return true;
}

bool CBasePreview::SetDrawCallback(RNDR_DrawCallback callback, void* pUser)
{
    std::lock_guard<std::mutex> playGuard(m_playLock);
    m_drawCallback = callback;
    m_pDrawUser = pUser;
    // Not open yet (no header so far, or a window change pending): the reopen installs it.
    if (!m_play.IsOpen() && m_bPreviewing.load())
        return true;
    if (m_play.RegisterDrawCallback(callback, pUser))
        return true;
    int kind = 0;
    int number = 0;
    m_play.SplitErrorCode(kind, number);
    if (number == 0)
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_DRAW_CALLBACK);
    else
        SetPreviewError(kind & 0xFFFF, number);
    return false;
}

bool CBasePreview::ReopenPlay(const uint8_t* pHeader, uint32_t headerLengthBytes,
                              bool bKeepSound)
{
    if (!m_bPreviewing.load())
        return false;
    if (!m_play.Open(pHeader, headerLengthBytes, m_window, CPlayStream::FULL_MODE_DROP,
                     CPlayStream::OPEN_MODE_REAL_TIME)) {
        int kind = 0;
        int number = 0;
        m_play.SplitErrorCode(kind, number);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CBasePreview::ReopenPlay]open failed, error: %d",
                   number);
        return false;
    }
    if (bKeepSound)
        m_play.PlaySound();
    m_play.SetBFrameSkip(m_u32BFrameSkip);
    m_play.SetDisplayBuffers(m_u32DisplayBuffers);
    m_play.RegisterDrawCallback(m_drawCallback, m_pDrawUser);
    return true;
}

void CBasePreview::InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type)
{
    if (pData == nullptr)
        return;
    std::unique_lock<std::mutex> playGuard(m_playLock);
    if (type == kTypeHeader && lengthBytes >= kHeaderSizeBytes) {
        std::memcpy(m_header, pData, kHeaderSizeBytes);
        m_bHasHeader = true;
    }
    if (m_bReopenPending) {
        uint8_t header[kHeaderSizeBytes] = {};
        if (m_bHasHeader)
            std::memcpy(header, m_header, sizeof(header));
        ReopenPlay(header, kHeaderSizeBytes, m_bSoundBeforeChange);
        m_bReopenPending = false;
    }
    if (type == kTypeHeader) {
        if (lengthBytes >= kHeaderSizeBytes && m_play.IsHeaderEqual(pData))
            VANTIC_LOG(LOG_LEVEL_DBG, "[kd][CBasePreview::InputData]same stream head");
        else
            ReopenPlay(pData, lengthBytes, m_play.IsSoundOn());
    } else if (!m_play.IsPaused()) {
        if (m_play.InputData(pData, lengthBytes) == CPlayStream::INPUT_DROPPED) {
            ++m_u64DroppedBlocks;
            // Logged sparingly: a decoder that cannot keep up drops many blocks a second.
            if (m_u64DroppedBlocks % kDropLogEvery == 1)
                VANTIC_LOG(LOG_LEVEL_DBG,
                           "[kd][CBasePreview::InputData]block of %u bytes skipped, "
                           "channel %d, %llu skipped so far",
                           lengthBytes, GetChannelNo(),
                           static_cast<unsigned long long>(m_u64DroppedBlocks));
        }
    }
    uint8_t storedHeader[kHeaderSizeBytes] = {};
    std::memcpy(storedHeader, m_header, sizeof(storedHeader));
    playGuard.unlock();

    // The recorder writes outside the play lock: a slow disk must not hold up a stop.
    if (!m_record.IsRecording())
        return;
    if (!m_record.HasHeader()) {
        if (type == kTypeHeader) {
            // The header block is the recording's header; it is not written twice.
            m_record.WriteHeader(pData, lengthBytes);
            return;
        }
        m_record.WriteHeader(storedHeader, kHeaderSizeBytes);
    }
    m_record.InputData(pData, lengthBytes, type);
}

bool CBasePreview::Snapshot()
{
    return Snapshot(PrepareSnapshot());
}

tagPreviewSnapshotRequest CBasePreview::PrepareSnapshot()
{
    tagPreviewSnapshotRequest request;
    request.pressedMs = QDateTime::currentMSecsSinceEpoch();
    const uint64_t session = m_u64Session.load();
    if (!m_bPreviewing.load() || !GetSnapshotInfo(request.info)) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return request;
    }
    request.pFrame = m_play.KeepShownFrame();
    if (!m_bPreviewing.load() || m_u64Session.load() != session) {
        // Stopped or restarted while asked: the camera read may not be the one of the frame.
        if (request.pFrame != nullptr)
            m_play.ReleaseKeptFrame(request.pFrame);
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return tagPreviewSnapshotRequest();
    }
    request.bValid = true;
    return request;
}

bool CBasePreview::Snapshot(const tagPreviewSnapshotRequest& request)
{
    if (!request.bValid) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return false;
    }
    const tagPreviewSnapshotInfo& info = request.info;
    // The kept frame first: the decoder hands out whole frames only until it came.
    bool bHasFrame = false;
    if (request.pFrame != nullptr) {
        bHasFrame = request.pFrame->Wait(CPlayStream::kSnapshotTimeoutMs);
        m_play.ReleaseKeptFrame(request.pFrame);
    }
    const QDateTime pressed = QDateTime::fromMSecsSinceEpoch(request.pressedMs);
    std::string folder;
    if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
        folder = pParam->GetParamInfo()->CaptureFile;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    folder += pressed.toString(QStringLiteral("yyyyMMdd")).toStdString() + "/";
    QDir().mkpath(QString::fromStdString(folder));
    const std::string name = SafeFileName(info.strGroupName) + "_"
        + SafeFileName(info.strStreamName) + "_"
        + pressed.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + "_"
        + std::to_string(ZRT_GetTickCount()) + ".jpg";
    const std::string path = folder + name;

    // The device's own picture first, under the login its device has now; else the frame
    // kept at the press, never one shown since (it may be another camera's).
    uint32_t deviceError = 0;
    DLK_JPEGPARA parameters = {};
    parameters.pictureSize = kDevicePictureSize;
    parameters.pictureQuality = kDevicePictureQuality;
    const int userId = info.currentLogin ? info.currentLogin() : info.iUserID;
    {
        std::lock_guard<std::mutex> guard(m_infoLock);
        m_bSnapshotDiskFull = false;
    }
    // The name is new; a file of that name that is there already is not this picture.
    const bool bExisted = QFileInfo::exists(QString::fromStdString(path));
    bool bTaken = userId >= 0
        && CapturePicture(deviceError, userId, info.iChannelNo, info.iChannelLSH, parameters,
                          path);
    if (!bTaken && bHasFrame)
        bTaken = request.pFrame->SaveJpeg(path);
    // A write whose last buffer never reached a full disk is reported done all the same.
    bTaken = bTaken && IsWholePictureFile(path, false);
    if (!bTaken) {
        // A picture that did not fit is left out, not left cut; the disk being short of
        // room is what the operator is told then.
        const bool bDiskFull = CDiskSpace::IsShort(folder);
        if (!bExisted)
            QFile::remove(QString::fromStdString(path));
        SetPreviewError(ERROR_LIBRARY_DEVLINK, static_cast<int>(deviceError));
        std::lock_guard<std::mutex> guard(m_infoLock);
        m_bSnapshotDiskFull = bDiskFull;
        return false;
    }
    const qint64 sizeBytes = QFileInfo(QString::fromStdString(path)).size();
    try {
        const tagSnapshotFileData record = CFileMgr::GetInstance()->AddSnapshotFile(
            info.iChannelLSH, info.iStreamLSH, pressed.toSecsSinceEpoch(), name, path,
            static_cast<int>(sizeBytes));
        std::lock_guard<std::mutex> guard(m_infoLock);
        m_lastSnapshot = record;
    } catch (const CError& error) {
        // The picture stays on disk; only its row is missing.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CBasePreview::Snapshot]cannot register %s: %s",
                   path.c_str(), error.GetErrorMessage());
        SetPreviewError(ERROR_LIBRARY_DATABASE, error.GetLevel2());
        return false;
    }
    return true;
}

bool CBasePreview::StartRecord()
{
    if (!m_bPreviewing.load()) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return false;
    }
    tagRecordInfo info;
    if (!GetRecordInfo(info)) {
        SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_REFUSED);
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(m_infoLock);
        m_recordInfo = info;
    }
    uint8_t header[kHeaderSizeBytes] = {};
    m_wrapper.GetHeader(header);
    if (!m_record.StartRecord(info, header, kHeaderSizeBytes)) {
        SetPreviewError(m_record.GetErrorLibrary(), m_record.GetErrorNumber());
        return false;
    }
    // The recording should begin with a picture, not wait a whole group of frames.
    m_wrapper.MakeKeyFrame();
    return true;
}

void CBasePreview::StopRecord()
{
    m_record.StopRecord();
}

bool CBasePreview::IsRecording()
{
    return m_record.IsRecording();
}

void CBasePreview::RegisterRecordFile()
{
    const std::string path = m_record.GetFinishedFile();
    tagRecordInfo info;
    {
        std::lock_guard<std::mutex> guard(m_infoLock);
        info = m_recordInfo;
    }
    const QString filePath = QString::fromStdString(path);
    CPlaybackLocal player;
    if (path.empty() || !player.OpenFile(path, 0)) {
        // Kept on disk: an open can also fail for want of a decoder port, and the
        // recording is the operator's data.
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CBasePreview::RegisterRecordFile]cannot open %s, not registered",
                   path.c_str());
        return;
    }
    const int64_t startTime = player.GetFileStartTime();
    const int64_t endTime = player.GetFileEndTime();
    std::string picturePath = path;
    const std::string::size_type dot = picturePath.rfind('.');
    if (dot != std::string::npos && picturePath.find('/', dot) == std::string::npos)
        picturePath.replace(dot, std::string::npos, ".jpg");
    else
        picturePath += ".jpg";
    std::string pictureName;
    if (player.Snapshot(picturePath)) {
        pictureName = QFileInfo(QString::fromStdString(picturePath)).fileName().toStdString();
    } else {
        // Registered without a picture rather than deleted: the recording itself is fine.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecord::StateFinishFile]录像失败：%s",
                   picturePath.c_str());
        picturePath.clear();
    }
    player.CloseFile();
    const qint64 sizeBytes = QFileInfo(filePath).size();
    try {
        const tagClipFileData record = CFileMgr::GetInstance()->AddClipFile(
            info.iChannelLSH, info.iStreamLSH, 0, startTime,
            QFileInfo(filePath).fileName().toStdString(), pictureName, path, startTime, endTime,
            sizeBytes);
        std::lock_guard<std::mutex> guard(m_infoLock);
        m_lastRecordFile = record;
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CBasePreview::RegisterRecordFile]cannot register %s: %s",
                   path.c_str(), error.GetErrorMessage());
        return;
    }
    Notify(PREVIEW_STATE_RECORD_FILE, ZRT_Thread_GetSelfId());
}

bool CBasePreview::PlaySound()
{
    std::lock_guard<std::mutex> playGuard(m_playLock);
    if (!m_play.PlaySound()) {
        SetPlayError();
        return false;
    }
    return true;
}

bool CBasePreview::StopSound()
{
    std::lock_guard<std::mutex> playGuard(m_playLock);
    return m_play.StopSound();
}

bool CBasePreview::IsSoundOn()
{
    return m_play.IsSoundOn();
}

bool CBasePreview::SetVolume(uint16_t volume)
{
    std::lock_guard<std::mutex> playGuard(m_playLock);
    if (!m_play.SetVolume(volume)) {
        SetPlayError();
        return false;
    }
    return true;
}

uint16_t CBasePreview::GetVolume()
{
    return m_play.GetVolume();
}

tagSnapshotFileData CBasePreview::GetLastSnapshot()
{
    std::lock_guard<std::mutex> guard(m_infoLock);
    return m_lastSnapshot;
}

tagClipFileData CBasePreview::GetLastRecordFile()
{
    std::lock_guard<std::mutex> guard(m_infoLock);
    return m_lastRecordFile;
}

void CBasePreview::Update()
{
    HandlePartUpdate();
}

bool CBasePreview::HandlePartUpdate()
{
    // A notification has no arguments: the sender is the part whose notification runs on
    // this very thread.
    const uint32_t self = ZRT_Thread_GetSelfId();
    const int wrapperState = m_wrapper.GetNotifiedState();
    if (wrapperState != 0 && m_wrapper.GetNotifiedThreadId() == self) {
        int state = 0;
        if (wrapperState == REAL_STREAM_STATE_CONNECTED) {
            state = PREVIEW_STATE_CONNECTED;
        } else if (wrapperState == REAL_STREAM_STATE_FAILED) {
            // The notified values, not the wrapper's getters: those take the wrapper's lock,
            // which a stop may hold while it waits for this very thread.
            SetPreviewError(m_wrapper.GetNotifiedErrorSource(),
                            m_wrapper.GetNotifiedErrorNumber());
            state = PREVIEW_STATE_CONNECT_FAILED;
        }
        // Before the start has said "started", the start passes the result on after it.
        int noneHeld = 0;
        if (state != 0 && !m_heldConnectState.compare_exchange_strong(noneHeld, state))
            Notify(state, self);
        return true;
    }
    const int recordState = m_record.GetNotifiedState();
    if (recordState != 0 && m_record.GetNotifiedThreadId() == self) {
        switch (recordState) {
        case CRecord::RECORD_STATE_STARTED:
            Notify(PREVIEW_STATE_RECORD_STARTED, self);
            break;
        case CRecord::RECORD_STATE_STOPPED:
            Notify(PREVIEW_STATE_RECORD_STOPPED, self);
            break;
        case CRecord::RECORD_STATE_FILE_FINISHED:
            RegisterRecordFile();
            break;
        case CRecord::RECORD_STATE_ERROR:
            Notify(PREVIEW_STATE_RECORD_ERROR, self);
            break;
        default:
            break;
        }
        return true;
    }
    switch (m_play.GetNotifiedState()) {
    case 0:
        return false;
    case CPlayStream::PLAY_STREAM_STATE_SOUND_OPENED:
        Notify(PREVIEW_STATE_SOUND_OPENED, self);
        break;
    case CPlayStream::PLAY_STREAM_STATE_SOUND_CLOSED:
        Notify(PREVIEW_STATE_SOUND_CLOSED, self);
        break;
    case CPlayStream::PLAY_STREAM_STATE_VOLUME:
        Notify(PREVIEW_STATE_VOLUME, self);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Vantic
