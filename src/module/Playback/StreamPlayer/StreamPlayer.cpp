/*
 * Plays a list of recordings in turn by feeding a remote stream into a decoder. A start or seek
 * locates a file, GetStreamAndPlayFile starts its source and waits, and the stream's data callback
 * opens the decoder when the header arrives. The worker thread then polls in Run until the stream
 * has ended and the decoder's buffer is empty, and moves to the next file. m_playerLock guards
 * control; the data callback must not take it, because the waiting thread holds it. Accessors read
 * a published snapshot under a separate lock. Parameters and files are set while nothing plays.
 */
#include "module/Playback/StreamPlayer/StreamPlayer.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Public/Error.h"

#include <zrt/ZRT_Time.h>

#include <QDateTime>

#include <chrono>

namespace Vantic {

CStreamPlayer::CStreamPlayer(bool registerFiles) : m_bRegisterFiles(registerFiles)
{
    // Update is how this class hears of finished or failed clips and of sound and volume changes
    // in m_player.
    m_player.AddObserver(this);
    m_stream.SetDataCallBack(&CStreamPlayer::StreamDataCallback, this);
}

CStreamPlayer::~CStreamPlayer()
{
    // Playing stops while this object still observes m_player, so what the decoder reports during
    // the stop can still reach Update.
    ResetPlayer();
    m_player.RemoveObserver(this);
}

void CStreamPlayer::SetOwnError(int number)
{
    SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, number);
}

bool CStreamPlayer::SetParam(std::unique_ptr<CStreamPlayerParam> param)
{
    if (IsPlaying()) {
        SetOwnError(STREAM_PLAYER_ERROR_BUSY);
        return false;
    }
    // The channel key is required only when clips and pictures are registered, since their rows
    // carry it. On a refusal the object passed in is destroyed with the call and the earlier
    // parameters stay in force.
    if (param == nullptr || param->Window == 0 || param->ChannelNo == -1
        || (m_bRegisterFiles && param->ChannelLSH == -1)) {
        SetOwnError(STREAM_PLAYER_ERROR_BAD_ARGUMENT);
        return false;
    }
    ZRT_Guard guard(m_playerLock);
    m_pParam = std::move(param);
    m_description.iChannelLSH = m_pParam->ChannelLSH;
    m_description.iStreamLSH = m_pParam->StreamLSH;
    m_description.strFirstName = m_pParam->GroupName;
    m_description.strSecondName = m_pParam->StreamName;
    m_bParamSet = true;
    return true;
}

bool CStreamPlayer::SetFileList(const PlaybackFileList& files)
{
    if (IsPlaying()) {
        SetOwnError(STREAM_PLAYER_ERROR_BUSY);
        return false;
    }
    ZRT_Guard guard(m_playerLock);
    // Only pointers are copied, so the entries must outlive their use here.
    m_files = files;
    return true;
}

void CStreamPlayer::RegisterDrawCallback(RNDR_DrawCallback callback, void* user)
{
    if (callback == m_drawCallback && user == m_pDrawUser)
        return;
    // Kept as well as passed on, because OpenAndRestore registers the pair again each time the
    // decoder opens.
    m_drawCallback = callback;
    m_pDrawUser = user;
    m_player.RegisterDrawCallback(callback, user);
}

bool CStreamPlayer::IsPlaying() const
{
    return m_nIndex.load() != -1;
}

void CStreamPlayer::LoadBFrameSkip()
{
    if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam()) {
        const int value = pParam->GetParamInfo()->PlayPerformance;
        // A value outside 0 to 2 leaves the last accepted setting in place.
        if (value >= 0 && value <= 2)
            m_u32BFrameSkip = static_cast<uint32_t>(value);
    }
}

int64_t CStreamPlayer::CurrentFileStart() const
{
    return m_llCurrentFileStart.load();
}

// Ends the clip first, while the decoder is still open, then the decoder and the stream.
// ClearIndexes is virtual, so a derived class resets its own indexes too; after it IsPlaying is
// false. The published copy is emptied last.
void CStreamPlayer::StopEverything()
{
    StopClip();
    m_player.Stop();
    m_stream.Stop();
    m_nSpeedStep = 0;
    ClearIndexes();
    std::lock_guard<std::mutex> lock(m_publishedLock);
    m_published = Published();
}

void CStreamPlayer::Publish()
{
    // The values are gathered before m_publishedLock is taken, so readers wait only for the swap.
    // When nothing plays, an empty record is published. Callers set the index first, because both
    // IsPlaying and CurrentFileNow depend on it.
    Published published;
    if (IsPlaying()) {
        published.playingTime = m_player.GetFrameTime();
        published.playedTime = m_player.GetPlayedTime();
        published.file = CurrentFileNow();
        published.readingNAS = m_stream.IsReadingNAS();
        published.nvrFile = m_bNvrFilePlaying.load();
    }
    std::lock_guard<std::mutex> lock(m_publishedLock);
    m_published = std::move(published);
}

std::shared_ptr<CPlaybackFile> CStreamPlayer::CurrentFileNow()
{
    // The list entry itself: the finder's pool owns it.
    const int index = m_nIndex.load();
    if (index < 0 || index >= static_cast<int>(m_files.size()))
        return nullptr;
    // The empty deleter gives a shared pointer that owns nothing: holding it does not keep the
    // file alive.
    return std::shared_ptr<CPlaybackFile>(m_files[static_cast<size_t>(index)],
                                          [](CPlaybackFile*) {});
}

std::shared_ptr<CPlaybackFile> CStreamPlayer::PublishedFile() const
{
    std::lock_guard<std::mutex> lock(m_publishedLock);
    return m_published.file;
}

bool CStreamPlayer::PublishedNvrFile() const
{
    std::lock_guard<std::mutex> lock(m_publishedLock);
    return m_published.nvrFile;
}

bool CStreamPlayer::StartPlayback(int64_t time)
{
    if (!HasParam()) {
        SetOwnError(STREAM_PLAYER_ERROR_NO_PARAM);
        return false;
    }
    if (time < 0) {
        SetOwnError(STREAM_PLAYER_ERROR_BAD_ARGUMENT);
        return false;
    }
    // The old run is ended before the player lock is taken. Its thread needs that lock in Run, so
    // joining it with the lock held could leave both waiting for ever.
    StopPlayback(false);
    LoadBFrameSkip();
    bool located = false;
    {
        ZRT_Guard guard(m_playerLock);
        BeforeLocate(true);
        located = LocateFileAndPlay(time);
        if (located)
            Publish();
        else
            StopEverything();
    }
    if (!located)
        return false;
    // The thread starts after the index is set, because Run ends at its first pass when IsPlaying
    // is false.
    Start();
    Notify(STATE_STARTED);
    return true;
}

bool CStreamPlayer::LocateFileAndPlay(int64_t time)
{
    FileLocation location;
    if (!FindFileAtTime(m_files, time, &location)) {
        SetOwnError(STREAM_PLAYER_ERROR_NO_FILE);
        return false;
    }
    const CPlaybackFile* found = m_files[static_cast<size_t>(location.index)];
    std::shared_ptr<CPlaybackFile> clone(found->Clone(location.position, -1));
    if (!GetStreamAndPlayFile(clone))
        return false;
    // The index changes only once the file plays. A time with no file therefore leaves the old
    // index, which SetPlaybackTime uses to choose the state it reports.
    m_nIndex = static_cast<int>(location.index);
    return true;
}

bool CStreamPlayer::StartSource(const std::shared_ptr<CPlaybackFile>& file)
{
    const bool nvrFile = file->GetFileKind() == PLAYBACK_FILE_NVR_CONTINUOUS;
    // The kind of the file only selects which login error is reported; both kinds use the same
    // user and channel here.
    if (m_pParam->UserID == -1) {
        SetOwnError(nvrFile ? STREAM_PLAYER_ERROR_NVR_LOGIN : STREAM_PLAYER_ERROR_DEVICE_LOGIN);
        return false;
    }
    if (!m_stream.StartByTime(file, m_pParam->UserID, m_pParam->ChannelNo)) {
        CopyError(m_stream);
        return false;
    }
    return true;
}

// Must be called with the player lock held, and returns with it held, but gives it up for a moment
// while a header timeout is told. True means the source is running and the decoder is open. The
// index is left to the caller, except that a timeout clears it.
bool CStreamPlayer::GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file)
{
    // A block of the previous file still waiting for room in the decoder gives up.
    m_player.SetDropWhenFull();
    m_player.ResetSourceBuffer();
    {
        // Armed before the source starts, because the header can arrive before StartSource
        // returns.
        std::lock_guard<std::mutex> lock(m_headerMutex);
        m_bWaitingHeader = true;
        m_bHeaderHandled = false;
    }
    m_pCurrentFile = file;
    // Set before the source starts: OpenAndRestore passes this time to a clip that continues into
    // the new file.
    m_llCurrentFileStart = file->GetStartTime();
    auto endWait = [this]() {
        std::lock_guard<std::mutex> lock(m_headerMutex);
        m_bWaitingHeader = false;
    };
    if (!StartSource(file)) {
        endWait();
        return false;
    }
    // A new source starts at the recording's own pace: tell it the player's.
    if (m_nSpeedStep.load() != 0)
        m_stream.SetPlaySpeed(m_nSpeedStep.load());
    bool handled = false;
    {
        // The predicate covers a header handled before the wait begins, which then returns at
        // once. Ending the wait makes later headers count as changes within the file.
        std::unique_lock<std::mutex> lock(m_headerMutex);
        handled = m_headerArrived.wait_for(lock, std::chrono::milliseconds(kHeaderTimeoutMs),
                                           [this]() { return m_bHeaderHandled; });
        m_bWaitingHeader = false;
    }
    if (!handled) {
        m_player.SetDropWhenFull();
        m_stream.Stop();
        m_player.Stop();
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamPlayer::GetStreamAndPlayFile]get stream timeout, max resonse "
                   "time: %d, UserID; %d, ChannelNo: %d.",
                   kHeaderTimeoutMs, m_pParam->UserID, m_pParam->ChannelNo);
        SetOwnError(STREAM_PLAYER_ERROR_HEADER_TIMEOUT);
        // Cleared before the lock is given up, so the worker, if it gets in meanwhile, sees that
        // nothing plays and ends.
        ClearIndexes();
        // Observers hear of it without the player lock: they may ask the player back.
        m_playerLock.Unlock();
        Notify(STATE_HEADER_TIMEOUT);
        m_playerLock.Lock();
        return false;
    }
    // The header counts as handled even when the decoder refused it, so success has to be checked
    // separately here.
    if (!m_player.IsOpen()) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamPlayer::GetStreamAndPlayFile]m_player.Play falied, max resonse "
                   "time: %d, UserID; %d, ChannelNo: %d.",
                   kHeaderTimeoutMs, m_pParam->UserID, m_pParam->ChannelNo);
        CopyError(m_player);
        m_stream.Stop();
        return false;
    }
    return true;
}

void CStreamPlayer::StreamDataCallback(int32_t handle, uint32_t type, uint8_t* pBuffer,
                                       uint32_t lengthBytes, void* pUser)
{
    (void)handle;
    if (pUser == nullptr || (type != DLK_SYSHEAD && type != DLK_STREAMDATA))
        return;
    static_cast<CStreamPlayer*>(pUser)->OnStreamData(type, pBuffer, lengthBytes);
}

void CStreamPlayer::OpenAndRestore(const uint8_t* pHeader, uint32_t lengthBytes)
{
    // The clip, sound and speed are read before Open and put back on the newly opened decoder, so
    // they carry over from file to file. When Open fails nothing is restored, and
    // GetStreamAndPlayFile finds the decoder closed.
    const bool wasClipping = m_bClipping.load();
    const bool hadSound = m_player.IsSoundOn();
    const int speedStep = m_nSpeedStep.load();
    if (!m_player.Open(pHeader, lengthBytes, m_pParam->Window, CPlayStream::FULL_MODE_WAIT,
                       CPlayStream::OPEN_MODE_FILE))
        return;
    m_player.RegisterDrawCallback(m_drawCallback, m_pDrawUser);
    // The clip goes on into the new file.
    if (wasClipping && !m_player.StartClips(m_description, CurrentFileStart()))
        m_bClipping = false;
    if (hadSound)
        m_player.PlaySound();
    m_player.SetSpeed(speedStep);
    m_player.SetBFrameSkip(m_u32BFrameSkip);
}

void CStreamPlayer::OnStreamData(uint32_t type, const uint8_t* pBuffer, uint32_t lengthBytes)
{
    if (type == DLK_STREAMDATA) {
        // Passed on without the player lock: the decoder may make this call wait for room, and a
        // thread changing files holds that lock.
        m_player.InputData(pBuffer, lengthBytes);
        return;
    }
    // A header that is too short is dropped without waking the waiter, so if no full one follows
    // the start ends in a timeout.
    if (lengthBytes < CPlayStream::kHeaderSizeBytes)
        return;
    bool firstHeader = false;
    {
        std::lock_guard<std::mutex> lock(m_headerMutex);
        firstHeader = m_bWaitingHeader && !m_bHeaderHandled;
    }
    // The first header of a file opens the decoder even if it equals the previous file's. The flag
    // is raised only after OpenAndRestore, so the waiting thread finds the decoder's state
    // settled.
    if (firstHeader) {
        OpenAndRestore(pBuffer, lengthBytes);
        std::lock_guard<std::mutex> lock(m_headerMutex);
        m_bHeaderHandled = true;
        m_headerArrived.notify_all();
        return;
    }
    // Within a file a repeated header changes nothing; a different one means the format changed,
    // and the decoder is opened again.
    if (m_player.IsOpen() && m_player.IsHeaderEqual(pBuffer))
        return;
    OpenAndRestore(pBuffer, lengthBytes);
}

bool CStreamPlayer::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd]CStreamPlayer thread starts");
    return true;
}

void CStreamPlayer::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd]CStreamPlayer thread ends");
}

// One polling pass. True asks for another pass; false ends the thread, after the end of the list,
// an error or a stop.
bool CStreamPlayer::Run()
{
    m_playerLock.Lock();
    if (!IsPlaying()) {
        m_playerLock.Unlock();
        return false;
    }
    Publish();
    const int32_t position = m_stream.GetStreamPos();
    // The end of the stream alone is not enough. With 4096 bytes still in the source buffer, ended
    // stays false and polling goes on, so the tail of the file is played before the next one
    // starts.
    const bool ended = position == CRemoteStream::kPositionEnd
                       && m_player.GetSourceBufferRemain() == 0;
    if (!ended && position != CRemoteStream::kPositionError) {
        // Released before the sleep so that pause, speed and seek calls can get in between passes.
        m_playerLock.Unlock();
        ZRT_Sleep(kPollMs);
        return true;
    }
    if (position == CRemoteStream::kPositionError) {
        StopEverything();
        m_playerLock.Unlock();
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamPlayer::Run] StatePlayException after m_stream.GetStreamPos() "
                   "== 200.");
        Notify(StatePlayException);
        return false;
    }
    return MoveToNextFile();
}

bool CStreamPlayer::MoveToNextFile()
{
    // Called with the player lock held; releases it.
    const int next = m_nIndex.load() + 1;
    // With three files and index 2, next is 3 and the list is done. Everything is stopped before
    // observers hear of it, so they find the player idle.
    if (next >= static_cast<int>(m_files.size())) {
        StopEverything();
        m_playerLock.Unlock();
        Notify(STATE_ALL_ENDED);
        return false;
    }
    // The list entry itself: the finder's pool owns it.
    std::shared_ptr<CPlaybackFile> entry(m_files[static_cast<size_t>(next)],
                                         [](CPlaybackFile*) {});
    if (GetStreamAndPlayFile(entry)) {
        // Set before Publish, which looks up the current file by this index.
        m_nIndex = next;
        Publish();
        m_playerLock.Unlock();
        Notify(STATE_NEXT_FILE);
        ZRT_Sleep(kPollMs);
        return true;
    }
    StopEverything();
    m_playerLock.Unlock();
    VANTIC_LOG(LOG_LEVEL_ERR,
               "[kd][CStreamPlayer::Run] StatePlayException after get stream timeout, max "
               "resonse time: %d, UserID; %d, ChannelNo: %d.",
               kHeaderTimeoutMs, m_pParam->UserID, m_pParam->ChannelNo);
    Notify(StatePlayException);
    return false;
}

bool CStreamPlayer::SetPlaybackTime(int64_t time)
{
    if (!IsPlaying())
        return StartPlayback(time);
    m_playerLock.Lock();
    if (time == -1) {
        m_playerLock.Unlock();
        SetOwnError(STREAM_PLAYER_ERROR_BAD_ARGUMENT);
        return false;
    }
    // False tells the hook that this is a seek within a run and not a new start.
    BeforeLocate(false);
    if (LocateFileAndPlay(time)) {
        Publish();
        m_playerLock.Unlock();
        Notify(STATE_NEXT_FILE);
        return true;
    }
    // Read before StopEverything clears the index. A header timeout has already cleared it, so
    // observers then hear of a stop; a time without a file leaves it set here, and they hear of an
    // exception.
    const bool noIndex = !IsPlaying();
    m_playerLock.Unlock();
    // Called without the player lock, since the worker may be waiting for it in Run.
    Stop();
    StopEverything();
    if (noIndex) {
        Notify(STATE_STOPPED);
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamPlayer::SetPlaybackTime] StatePlayException after "
                                  "failed to LocateFileAndPlay and there is file left.");
        Notify(StatePlayException);
    }
    return false;
}

void CStreamPlayer::StopPlayback(bool exception)
{
    if (!IsPlaying()) {
        // A thread that ended itself is joined here.
        Stop();
        return;
    }
    // The worker is joined before the lock is taken, for it needs the lock to finish its pass.
    Stop();
    {
        ZRT_Guard guard(m_playerLock);
        for (float& value : m_region)
            value = 0;
        StopEverything();
    }
    if (exception) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamPlayer::StopPlayback] StatePlayException after "
                                  "failed to CStreamPlayer::StopPlayback with bException = true");
        Notify(StatePlayException);
    } else {
        Notify(STATE_STOPPED);
    }
}

void CStreamPlayer::ResetPlayer()
{
    // Observers hear an exception if something was playing, and nothing otherwise. The parameter
    // object stays, but its flag is lowered until SetParam is called again.
    StopPlayback(true);
    m_bParamSet = false;
}

bool CStreamPlayer::PlayFileAt(int index, int64_t playStartTime)
{
    if (!HasParam()) {
        SetOwnError(STREAM_PLAYER_ERROR_NO_PARAM);
        return false;
    }
    if (playStartTime < 0 || index < 0 || index >= static_cast<int>(m_files.size())) {
        SetOwnError(STREAM_PLAYER_ERROR_BAD_ARGUMENT);
        return false;
    }
    StopPlayback(false);
    LoadBFrameSkip();
    bool started = false;
    {
        ZRT_Guard guard(m_playerLock);
        const CPlaybackFile* entry = m_files[static_cast<size_t>(index)];
        std::shared_ptr<CPlaybackFile> clone(entry->Clone(entry->GetStartTime(), -1));
        // Only event files take the requested start time; other kinds play from their own
        // beginning. It is set on the clone, so the list entry keeps its values.
        if (clone->GetFileKind() == PLAYBACK_FILE_DVR_EVENT)
            static_cast<CDVREventFile*>(clone.get())->SetPlayStartTime(playStartTime);
        started = GetStreamAndPlayFile(clone);
        if (started) {
            m_nIndex = index;
            Publish();
        } else {
            StopEverything();
        }
    }
    if (!started)
        return false;
    Start();
    Notify(STATE_STARTED);
    return true;
}

std::shared_ptr<CPlaybackFile> CStreamPlayer::GetCurrentFile()
{
    if (!IsPlaying())
        return nullptr;
    return PublishedFile();
}

int64_t CStreamPlayer::GetPlayingTime()
{
    if (!IsPlaying())
        return -1;
    // The time is that of the last Publish, which Run repeats on each pass, so it can lag the
    // decoder slightly.
    std::lock_guard<std::mutex> lock(m_publishedLock);
    return m_published.playingTime;
}

uint32_t CStreamPlayer::GetPlayedTime()
{
    if (!IsPlaying())
        return 0;
    std::lock_guard<std::mutex> lock(m_publishedLock);
    return m_published.playedTime;
}

bool CStreamPlayer::Pause(bool pause)
{
    m_playerLock.Lock();
    const bool wasPaused = m_player.IsPaused();
    if (!m_player.Pause(pause)) {
        CopyError(m_player);
        m_playerLock.Unlock();
        return false;
    }
    // Pausing a paused player succeeds but tells observers nothing, as its state did not change.
    const bool changed = wasPaused != m_player.IsPaused();
    m_playerLock.Unlock();
    if (changed)
        Notify(pause ? STATE_PAUSED : STATE_RESUMED);
    return true;
}

bool CStreamPlayer::ApplyDeviceSpeed(int previousStep)
{
    // The device sends at the player's pace, or the player runs dry (faster) or holds the
    // device back (slower). Called with the player lock held.
    if (!m_stream.IsOpen() || m_stream.SetPlaySpeed(m_nSpeedStep.load()))
        return true;
    // When the device refuses, the player goes back too, so both keep one pace. Going from step 1
    // to 2, a refusal sets the player and m_nSpeedStep to 1 again and returns false. A closed
    // stream counts as success, and the step is sent when the next source starts.
    CopyError(m_stream);
    m_player.SetSpeed(previousStep);
    m_nSpeedStep = previousStep;
    return false;
}

bool CStreamPlayer::Fast()
{
    m_playerLock.Lock();
    const int previous = m_nSpeedStep.load();
    if (!m_player.Fast()) {
        CopyError(m_player);
        m_playerLock.Unlock();
        return false;
    }
    // Read back from the player instead of being counted here, so the device is sent the step the
    // player really took.
    m_nSpeedStep = m_player.GetSpeedStep();
    const bool applied = ApplyDeviceSpeed(previous);
    m_playerLock.Unlock();
    if (applied)
        Notify(STATE_FASTER);
    return applied;
}

bool CStreamPlayer::Slow()
{
    m_playerLock.Lock();
    const int previous = m_nSpeedStep.load();
    if (!m_player.Slow()) {
        CopyError(m_player);
        m_playerLock.Unlock();
        return false;
    }
    m_nSpeedStep = m_player.GetSpeedStep();
    const bool applied = ApplyDeviceSpeed(previous);
    m_playerLock.Unlock();
    if (applied)
        Notify(STATE_SLOWER);
    return applied;
}

int CStreamPlayer::SetSpeed(int step)
{
    m_playerLock.Lock();
    const int previous = m_nSpeedStep.load();
    int result = m_player.SetSpeed(step);
    // The sign gives the direction: above zero is faster, below is slower. A refusal by the device
    // turns the result into 0, so neither state is told.
    if (result != 0) {
        m_nSpeedStep = m_player.GetSpeedStep();
        if (!ApplyDeviceSpeed(previous))
            result = 0;
    }
    m_playerLock.Unlock();
    if (result > 0)
        Notify(STATE_FASTER);
    else if (result < 0)
        Notify(STATE_SLOWER);
    return result;
}

bool CStreamPlayer::OneByOne()
{
    m_playerLock.Lock();
    if (!m_player.OneByOne()) {
        CopyError(m_player);
        m_playerLock.Unlock();
        return false;
    }
    // The device sends one frame for each one shown, instead of filling the buffers and
    // then waiting on a stalled connection.
    if (m_stream.IsOpen() && !m_stream.StepFrame()) {
        CopyError(m_stream);
        m_playerLock.Unlock();
        return false;
    }
    m_playerLock.Unlock();
    Notify(STATE_ONE_FRAME);
    return true;
}

bool CStreamPlayer::PlayNormal()
{
    m_playerLock.Lock();
    if (!m_player.Resume()) {
        CopyError(m_player);
        m_playerLock.Unlock();
        return false;
    }
    // Step 0 is the recording's own pace, the one at which GetStreamAndPlayFile sends a new source
    // no speed.
    m_nSpeedStep = 0;
    if (m_stream.IsOpen() && !m_stream.SetPlaySpeed(0)) {
        CopyError(m_stream);
        m_playerLock.Unlock();
        return false;
    }
    m_playerLock.Unlock();
    Notify(STATE_NORMAL);
    return true;
}

bool CStreamPlayer::RefreshPlay()
{
    return m_player.RefreshPlay();
}

bool CStreamPlayer::IsReadingNAS()
{
    if (!IsPlaying())
        return false;
    std::lock_guard<std::mutex> lock(m_publishedLock);
    return m_published.readingNAS;
}

bool CStreamPlayer::IsPaused()
{
    return m_player.IsPaused();
}

bool CStreamPlayer::Snapshot()
{
    ZRT_Guard guard(m_playerLock);
    if (!m_player.Snapshot(m_description, std::string())) {
        CopyError(m_player);
        return false;
    }
    tagSnapshotFileData record = m_player.GetLastSnapshot();
    if (m_bRegisterFiles) {
        try {
            // The returned record replaces the player's own, so GetLastSnapshot gives the
            // registered row. If registering fails, the method returns false and the previous
            // snapshot stays the last one.
            record = CFileMgr::GetInstance()->AddSnapshotFile(
                record.ChannelLSH, record.StreamLSH, record.CreateTime, record.FileName,
                record.FilePath, record.FileSize);
        } catch (const CError& error) {
            // The picture stays on disk; only its row is missing.
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamPlayer::Snapshot]cannot register %s: %s",
                       record.FilePath, error.GetErrorMessage());
            SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DATABASE, error.GetLevel2());
            return false;
        }
    }
    std::lock_guard<std::mutex> info(m_infoLock);
    m_lastSnapshot = record;
    return true;
}

std::string CStreamPlayer::GetCapturePicName()
{
    return m_player.GetSnapshotPath();
}

tagSnapshotFileData CStreamPlayer::GetLastSnapshot()
{
    std::lock_guard<std::mutex> info(m_infoLock);
    return m_lastSnapshot;
}

tagClipFileData CStreamPlayer::GetLastClip()
{
    std::lock_guard<std::mutex> info(m_infoLock);
    return m_lastClip;
}

bool CStreamPlayer::StartClip()
{
    // Starting again while a clip runs succeeds without a second notification.
    if (m_bClipping.load())
        return true;
    {
        ZRT_Guard guard(m_playerLock);
        if (!m_player.StartClips(m_description, m_pCurrentFile != nullptr ? CurrentFileStart()
                                                                          : -1)) {
            CopyError(m_player);
            return false;
        }
        // OpenAndRestore reads this flag to carry the clip over into the next file.
        m_bClipping = true;
    }
    Notify(STATE_CLIP_STARTED);
    return true;
}

void CStreamPlayer::StopClip()
{
    // The exchange lets one caller alone stop the clip and tell its end. After a failed clip,
    // Update has already lowered the flag, so the end is not told twice.
    if (!m_bClipping.exchange(false))
        return;
    m_player.StopClips();
    Notify(STATE_CLIP_ENDED);
}

bool CStreamPlayer::PlaySound()
{
    ZRT_Guard guard(m_playerLock);
    if (!m_player.PlaySound()) {
        CopyError(m_player);
        return false;
    }
    return true;
}

bool CStreamPlayer::StopSound()
{
    ZRT_Guard guard(m_playerLock);
    if (!m_player.StopSound()) {
        CopyError(m_player);
        return false;
    }
    return true;
}

bool CStreamPlayer::SetVolume(uint16_t volume)
{
    ZRT_Guard guard(m_playerLock);
    if (!m_player.SetVolume(volume)) {
        CopyError(m_player);
        return false;
    }
    return true;
}

uint16_t CStreamPlayer::GetVolume()
{
    return m_player.GetVolume();
}

bool CStreamPlayer::IsSoundOn()
{
    return m_player.IsSoundOn();
}

bool CStreamPlayer::SetDisplayRegion(float left, float top, float right, float bottom)
{
    ZRT_Guard guard(m_playerLock);
    if (!m_player.SetDisplayRegion(left, top, right, bottom)) {
        // A refused region also forgets the one kept before, leaving all zeros as StopPlayback
        // does.
        for (float& value : m_region)
            value = 0;
        CopyError(m_player);
        return false;
    }
    m_region[0] = left;
    m_region[1] = top;
    m_region[2] = right;
    m_region[3] = bottom;
    return true;
}

// Turns the states of m_player into this player's own. States not listed are ignored.
void CStreamPlayer::Update()
{
    switch (m_player.GetNotifiedState()) {
    case CPlayStream::PLAY_STREAM_STATE_CLIP_DONE: {
        tagClipFileData record = m_player.GetLastClip();
        if (m_bRegisterFiles) {
            try {
                record = CFileMgr::GetInstance()->AddClipFile(
                    record.ChannelLSH, record.StreamLSH, record.FileType, record.CreateTime,
                    record.FileName, record.Picture, record.FilePath, record.FileStartTime,
                    record.FileStopTime, record.FileSize);
            } catch (const CError& error) {
                // The clip is still announced when registering fails, with the decoder's record in
                // place of a row.
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamPlayer::Update]cannot register a clip: %s",
                           error.GetErrorMessage());
            }
        }
        {
            std::lock_guard<std::mutex> info(m_infoLock);
            // Stored before the notification, so an observer calling GetLastClip from it gets this
            // clip.
            m_lastClip = record;
        }
        Notify(STATE_CLIP_SAVED);
        break;
    }
    case CPlayStream::PLAY_STREAM_STATE_CLIP_FAILED:
        // Lowering the flag makes a later StopClip do nothing, so the end of the clip is told here
        // along with the failure.
        m_bClipping = false;
        Notify(STATE_CLIP_FAILED);
        Notify(STATE_CLIP_ENDED);
        break;
    case CPlayStream::PLAY_STREAM_STATE_SOUND_OPENED:
        Notify(STATE_SOUND_OPENED);
        break;
    case CPlayStream::PLAY_STREAM_STATE_SOUND_CLOSED:
        Notify(STATE_SOUND_CLOSED);
        break;
    case CPlayStream::PLAY_STREAM_STATE_VOLUME:
        Notify(STATE_VOLUME);
        break;
    default:
        break;
    }
}

} // namespace Vantic
