/*
 * Drives one decoder port: Open readies it, InputData feeds it, and the display callback hands
 * shown frames back for pictures. Opened as a file stream, it also keeps accepted blocks in a
 * history ring, from which StartClips begins a clip at a key frame; later blocks extend or split
 * that clip. Clip, ring and header share m_clipLock, while pictures have a lock of their own so
 * that drawing does not wait for clip writes. Clip states are queued under the clip lock and sent
 * after its release. Stop ends clip and sound before it closes the stream.
 */
#include "module/MediaCore/PlayStream/PlayStream.h"

#include "module/InfoMgr/DataProcess/DiskSpace.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Log/Log.h"
#include "module/MediaCore/MediaFolders.h"
#include "module/MediaCore/PictureFile.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/MediaCore/Sound/SoundControler.h"
#include "module/Public/Utilities/TextUtil.h"

#include <demuxa/Demuxa.h>
#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Time.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

namespace Vantic {

namespace {

constexpr int kModulePlayback = 3;
constexpr int kLibraryRender = 5;

// Port to stream, for the display callback.
std::mutex g_portMapLock;
// The callback gets only a port number, so this map leads it back to the stream. An entry lives
// from the constructor to the destructor, which removes it before the port is freed.
std::map<int, CPlayStream*> g_portMap;

// Capture file names may carry device and camera names: keep them to one plain name.
constexpr uint32_t kClipChunkBytes = 1024 * 1024;




// Inserts the suffix before the last "_" of the text.
std::string InsertBeforeLastUnderscore(const std::string& text, const std::string& suffix)
{
    // "A_B_500" with the suffix "_S_E" becomes "A_B_S_E_500"; a text without "_" gets the suffix
    // at its end.
    const size_t at = text.rfind('_');
    if (at == std::string::npos)
        return text + suffix;
    return text.substr(0, at) + suffix + text.substr(at);
}

} // namespace

// One snapshot hand-over between the asking thread and the display callback.
struct CPlayStream::SnapshotWaiter
{
    std::mutex lock;
    std::condition_variable done;
    // Cleared by whichever comes first, the converted frame or the timeout. Once it is false, the
    // callback leaves the waiter alone.
    bool bPending = true;
    bool bShown = false;     // a frame came while the snapshot was pending
    bool bConverted = false;
    uint32_t renderError = 0; // why a shown frame could not be saved
    std::string strPath;
};

// The first call wins: it ends the wait for good, with a frame or, when Stop passes null, without
// one. The pixels are shared, not copied.
void CKeptFrame::Fill(const std::shared_ptr<const std::vector<char>>& pFrame, int width,
                      int height, int frameType)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_bPending)
        return;
    m_pFrame = pFrame;
    m_nWidth = width;
    m_nHeight = height;
    m_nFrameType = frameType;
    m_bPending = false;
    m_done.notify_all();
}

// Returns true only when a frame is there. After a timeout or a Stop the pointer is still null, so
// the caller gets false in both cases.
bool CKeptFrame::Wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_bPending; });
    return m_pFrame != nullptr;
}

// Takes its own reference to the pixels under the lock and converts after releasing it, so a slow
// disk blocks neither Fill nor Wait.
bool CKeptFrame::SaveJpeg(const std::string& path) const
{
    std::shared_ptr<const std::vector<char>> pFrame;
    int width = 0;
    int height = 0;
    int frameType = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        pFrame = m_pFrame;
        width = m_nWidth;
        height = m_nHeight;
        frameType = m_nFrameType;
    }
    return pFrame != nullptr
           && RNDR_ConvertToJpegFile(pFrame->data(), static_cast<int>(pFrame->size()), width,
                                     height, frameType, path.c_str())
                  != 0;
}

// When no port is free the object still exists, but it is not in the map and Open refuses it with
// error 25.
CPlayStream::CPlayStream()
{
    int port = -1;
    if (RNDR_GetPort(&port)) {
        m_nPort = port;
        std::lock_guard<std::mutex> guard(g_portMapLock);
        g_portMap[port] = this;
    }
}

CPlayStream::~CPlayStream()
{
    Stop();
    // Stop leaves early when the stream is not open, so the sound is closed here in any case,
    // before this object goes away.
    CSoundControler::GetInstance()->CloseSound(this);
    if (m_nPort >= 0) {
        {
            std::lock_guard<std::mutex> guard(g_portMapLock);
            // Must come before RNDR_FreePort: a callback still running holds the map lock while it
            // uses the stream, and a later one finds no entry and returns.
            g_portMap.erase(m_nPort);
        }
        {
            ZRT_Guard guard(m_clipLock);
            CloseSplitAnalyser();
        }
        RNDR_FreePort(m_nPort);
        m_nPort = -1;
    }
}

void CPlayStream::Notify(int state)
{
    // The scope object lives until the observers have returned, so the state belongs to this one
    // round of notification.
    const CNotifiedValues<int>::CScope scope(m_notified, state);
    CObservable::Notify();
}

void CPlayStream::NotifyClipStates()
{
    std::vector<int> states;
    {
        ZRT_Guard guard(m_clipLock);
        // The swap empties the queue, so each state is sent once even when InputData and StopClips
        // get here together. Observers run without the clip lock and can call GetLastClip, which
        // takes it.
        states.swap(m_pendingClipStates);
    }
    for (int state : states)
        Notify(state);
}

bool CPlayStream::RefuseNotOpen()
{
    SetError(kModulePlayback, 0, 0);
    return false;
}

void CPlayStream::SetRenderError()
{
    // Reads the port's last error, so call it right after the call that failed and before any
    // clean-up on the same port, as Open does.
    SetError(kModulePlayback, kLibraryRender, static_cast<int>(RNDR_GetLastError(m_nPort)));
}

// Opens in steps and, when one fails, undoes those already done before returning false. The stream
// counts as open only when the last step has worked.
bool CPlayStream::Open(const uint8_t* pHeader, uint32_t headerLengthBytes, WId window,
                       FullMode fullMode, OpenMode openMode)
{
    if (m_nPort < 0) {
        SetError(kModulePlayback, 0, 25);
        return false;
    }
    // An open stream is closed first, which also ends its clip and drops its kept frames.
    Stop();
    const bool bRealTime = openMode == OPEN_MODE_REAL_TIME;
    if (!RNDR_SetStreamOpenMode(m_nPort, bRealTime ? RNDR_STREAM_REALTIME : RNDR_STREAM_FILE)
        // Set only while a snapshot waits: it converts every frame at full size.
        || !RNDR_SetDisplayCallBack(m_nPort, nullptr)
        || !RNDR_OpenStream(m_nPort, pHeader, headerLengthBytes, kHistorySizeBytes)) {
        SetRenderError();
        return false;
    }
    if (!RNDR_SetDisplayBuf(m_nPort, bRealTime ? 5 : 15)) {
        SetRenderError();
        RNDR_CloseStream(m_nPort);
        return false;
    }
    // The ring is allocated at the first file-mode open and then stays; Stop zeroes its bytes but
    // keeps its size.
    if (!bRealTime && m_history.empty())
        m_history.assign(kHistorySizeBytes, 0);
    if (!RNDR_Play(m_nPort, window)) {
        SetRenderError();
        RNDR_Stop(m_nPort);
        RNDR_CloseStream(m_nPort);
        return false;
    }
    // These bytes serve three uses: the start of each clip file, the set-up of the demultiplexer
    // and the comparison in IsHeaderEqual. A shorter header is not stored.
    if (!bRealTime && pHeader != nullptr && headerLengthBytes >= kHeaderSizeBytes) {
        ZRT_Guard guard(m_clipLock);
        std::memcpy(m_header, pHeader, kHeaderSizeBytes);
    }
    m_window = window;
    m_fullMode = fullMode;
    m_openMode = openMode;
    // Set last, because the other methods take this flag as leave to use the port and the values
    // stored above.
    m_bOpen = true;
    return true;
}

void CPlayStream::Stop()
{
    if (!m_bOpen.load())
        return;
    // Clip and sound end while the flag is still set: StopSound does nothing on a stream that is
    // not open.
    StopClips();
    StopSound();
    // Cleared before the kept frames are taken out, so KeepShownFrame cannot add one after the
    // swap. It also ends the retry loop of an InputData call that waits for room.
    m_bOpen = false;
    // A frame kept for a picture is of what played until now, never of what opens next.
    std::vector<std::shared_ptr<CKeptFrame>> dropped;
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        dropped.swap(m_keptFrames);
    }
    // An empty fill wakes the threads in CKeptFrame::Wait at once instead of letting them run into
    // their timeout. It happens outside the snapshot lock.
    for (const std::shared_ptr<CKeptFrame>& pFrame : dropped)
        pFrame->Fill(nullptr, 0, 0, 0);
    RNDR_Stop(m_nPort);
    if (!RNDR_CloseStream(m_nPort))
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CPlayStream::Stop]failed to RNDR_CloseStream, error code: %d",
                   static_cast<int>(RNDR_GetLastError(m_nPort)));
    m_bPaused = false;
    m_bSingleFrame = false;
    m_nSpeedStep = 0;
    m_window = 0;
    m_u32BFrameSkip = 0;
    // Header and ring are cleared under the lock that InputData and StartClips use them under.
    ZRT_Guard guard(m_clipLock);
    CloseSplitAnalyser();
    std::memset(m_header, 0, sizeof(m_header));
    std::fill(m_history.begin(), m_history.end(), 0);
}

int CPlayStream::InputData(const uint8_t* pData, uint32_t lengthBytes)
{
    if (!m_bOpen.load())
        return INPUT_NOT_OPEN;
    // A full decoder buffer is answered by the mode: drop returns at once, otherwise the call
    // blocks and tries again every 15 ms until the block fits or the stream closes. No lock is
    // held while it sleeps.
    while (!RNDR_InputData(m_nPort, pData, lengthBytes)) {
        if (m_fullMode == FULL_MODE_DROP)
            return INPUT_DROPPED;
        ZRT_Sleep(15);
        if (!m_bOpen.load())
            return INPUT_NOT_OPEN;
    }
    {
        // Reached only by blocks the decoder took, so a dropped block enters neither the ring nor
        // the clip.
        ZRT_Guard guard(m_clipLock);
        if (!m_history.empty()) {
            // The ring keeps the last 2 MiB; a larger block keeps its own last 2 MiB.
            const size_t ringBytes = m_history.size();
            if (lengthBytes >= ringBytes) {
                std::memcpy(m_history.data(), pData + (lengthBytes - ringBytes), ringBytes);
            } else {
                // The oldest bytes are at the front. A block of 4096 bytes moves the other 2093056
                // bytes of a 2 MiB ring forward and takes the last 4096 places; memmove is needed
                // because the two ranges overlap.
                std::memmove(m_history.data(), m_history.data() + lengthBytes,
                             ringBytes - lengthBytes);
                std::memcpy(m_history.data() + (ringBytes - lengthBytes), pData, lengthBytes);
            }
            if (m_bClipping.load())
                WriteClip(pData, lengthBytes);
        }
    }
    NotifyClipStates();
    return INPUT_TAKEN;
}

bool CPlayStream::IsHeaderEqual(const uint8_t* pHeader)
{
    // The caller's buffer must hold at least kHeaderSizeBytes, as that many bytes are compared.
    ZRT_Guard guard(m_clipLock);
    return std::memcmp(m_header, pHeader, kHeaderSizeBytes) == 0;
}

bool CPlayStream::Pause(bool bPause)
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    // Asking for the state the stream is already in succeeds without a call to the decoder.
    if (bPause == m_bPaused)
        return true;
    if (!RNDR_Pause(m_nPort, bPause ? 1 : 0)) {
        SetRenderError();
        return false;
    }
    m_bPaused = bPause;
    return true;
}

bool CPlayStream::Fast()
{
    // The speed runs from -3 to 3. At the upper end the call is refused in the same way as on a
    // closed stream, with error 0.
    if (!m_bOpen.load() || m_nSpeedStep >= 3)
        return RefuseNotOpen();
    if (!RNDR_Fast(m_nPort)) {
        SetRenderError();
        return false;
    }
    // Counted only after the decoder agreed, so the step stays in line with the decoder's speed.
    ++m_nSpeedStep;
    // Going up from 0, step 1 asks for one B frame to be thrown, step 2 changes nothing and step 3
    // asks for two. A count set through SetBFrameSkip that is as high or higher stays in force.
    if (m_nSpeedStep == 3 && m_u32BFrameSkip < 2)
        RNDR_ThrowBFrameNum(m_nPort, 2);
    else if (m_nSpeedStep == 1 && m_u32BFrameSkip < 1)
        RNDR_ThrowBFrameNum(m_nPort, 1);
    m_bPaused = false;
    return true;
}

bool CPlayStream::Slow()
{
    if (!m_bOpen.load() || m_nSpeedStep <= -3)
        return RefuseNotOpen();
    if (!RNDR_Slow(m_nPort)) {
        SetRenderError();
        return false;
    }
    --m_nSpeedStep;
    // The way back mirrors Fast: from 3 to 2 the count returns to one, from 1 to 0 it returns to
    // none, unless SetBFrameSkip asked for at least as many.
    if (m_nSpeedStep == 2 && m_u32BFrameSkip < 2)
        RNDR_ThrowBFrameNum(m_nPort, 1);
    else if (m_nSpeedStep == 0 && m_u32BFrameSkip < 1)
        RNDR_ThrowBFrameNum(m_nPort, 0);
    m_bPaused = false;
    return true;
}

int CPlayStream::SetSpeed(int targetStep)
{
    if (targetStep < -3 || targetStep > 3 || !m_bOpen.load())
        return 0;
    const int startStep = m_nSpeedStep;
    // Goes one step at a time, since the B frame count depends on the steps passed. From 1 to 3
    // this is two calls of Fast; from 1 to -1 two calls of Slow.
    while (m_nSpeedStep < targetStep) {
        if (!Fast())
            return targetStep - m_nSpeedStep;
    }
    while (m_nSpeedStep > targetStep) {
        if (!Slow())
            return targetStep - m_nSpeedStep;
    }
    return targetStep - startStep;
}

bool CPlayStream::OneByOne()
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    if (!RNDR_OneByOne(m_nPort)) {
        SetRenderError();
        return false;
    }
    m_bPaused = false;
    // Marks that frames now come only on request. Snapshot and KeepShownFrame refuse while it is
    // set, and Resume or Stop clears it.
    m_bSingleFrame = true;
    return true;
}

bool CPlayStream::Resume()
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    Pause(false);
    // Walks back to step 0 through Slow or Fast so that their B frame changes are undone too. A
    // refused step ends the loop, which would otherwise never finish.
    while (m_nSpeedStep > 0 && Slow()) {
    }
    while (m_nSpeedStep < 0 && Fast()) {
    }
    m_bSingleFrame = false;
    if (!RNDR_Play(m_nPort, m_window)) {
        SetRenderError();
        return false;
    }
    return true;
}

bool CPlayStream::RefreshPlay()
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    return RNDR_RefreshPlay(m_nPort) != 0;
}

int64_t CPlayStream::GetFrameTime()
{
    // -1 stands for no time; Snapshot and StartClips both test for it.
    if (!m_bOpen.load())
        return -1;
    // The stream carries local wall-clock times; callers compare with file times, which
    // are seconds since the epoch, as the local file player gives them.
    return CPlaybackLocal::PackedTimeToTime(RNDR_GetSpecialData(m_nPort));
}

uint32_t CPlayStream::GetPlayedTime()
{
    return m_bOpen.load() ? RNDR_GetPlayedTime(m_nPort) : 0;
}

uint32_t CPlayStream::GetSourceBufferRemain()
{
    return m_bOpen.load() ? RNDR_GetSourceBufferRemain(m_nPort) : 0;
}

void CPlayStream::ResetSourceBuffer()
{
    if (m_bOpen.load())
        RNDR_ResetSourceBuffer(m_nPort);
}

bool CPlayStream::SetBFrameSkip(uint32_t count)
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    if (!RNDR_ThrowBFrameNum(m_nPort, count)) {
        SetRenderError();
        return false;
    }
    // Remembered only when the decoder took it, because Fast and Slow compare their own counts
    // with this one.
    m_u32BFrameSkip = count;
    return true;
}

bool CPlayStream::SetDisplayBuffers(uint32_t count)
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    return RNDR_SetDisplayBuf(m_nPort, count) != 0;
}

bool CPlayStream::RegisterDrawCallback(RNDR_DrawCallback callback, void* pUser)
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    return RNDR_RegisterDrawFun(m_nPort, callback, pUser) != 0;
}

// The edges are fractions of the picture, not pixels, so the same region fits any picture size.
bool CPlayStream::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    // An empty or reversed region passes no rectangle. Written with negated comparisons so that a
    // NaN edge ends up here as well and never reaches the conversion to int.
    if (!(left < right) || !(top < bottom))
        return RNDR_SetDisplayRegion(m_nPort, 0, nullptr, 0, 1) != 0;
    int width = 0;
    int height = 0;
    if (!RNDR_GetPictureSize(m_nPort, &width, &height)) {
        SetRenderError();
        return false;
    }
    RNDR_RECT rect;
    // Adding 0.5 rounds to the nearest pixel: 0.25 of a width of 1920 is 480, and 0.3334 of it is
    // 640.128, which gives 640.
    rect.left = static_cast<int>(left * width + 0.5f);
    rect.top = static_cast<int>(top * height + 0.5f);
    rect.right = static_cast<int>(right * width + 0.5f);
    rect.bottom = static_cast<int>(bottom * height + 0.5f);
    return RNDR_SetDisplayRegion(m_nPort, 0, &rect, 0, 1) != 0;
}

bool CPlayStream::GetPictureSize(int& width, int& height)
{
    // Zeroed first, so a caller that ignores the result on a closed stream reads 0 by 0 and no
    // stale size.
    width = 0;
    height = 0;
    if (!m_bOpen.load())
        return false;
    return RNDR_GetPictureSize(m_nPort, &width, &height) != 0;
}

// Takes the next frame that is shown: it leaves a waiter for the display callback, sleeps until
// that frame is converted or the time is up, then checks the file and fills in the record. The
// caller's thread blocks meanwhile.
bool CPlayStream::Snapshot(const tagPlayStreamDescription& description,
                           const std::string& explicitPath)
{
    m_bSnapshotDiskFull = false;
    // While paused or stepping there may be no next frame, so the call fails at once with error 12
    // instead of waiting for the timeout.
    const int64_t frameTime = m_bOpen.load() && !m_bPaused && !m_bSingleFrame
        ? GetFrameTime() : -1;
    if (frameTime < 0) {
        SetError(kModulePlayback, 0, 12);
        return false;
    }
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(frameTime);
    // The time in the name has whole seconds; the tick count tells apart two pictures taken within
    // the same one.
    const std::string name = SafeName(description.strFirstName) + "_"
        + SafeName(description.strSecondName) + "_"
        + shown.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + "_"
        + std::to_string(ZRT_GetTickCount()) + ".jpg";
    std::string path = explicitPath;
    if (path.empty()) {
        std::string folder;
        if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
            folder = pParam->GetParamInfo()->CaptureFile;
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        folder += shown.toString(QStringLiteral("yyyyMMdd")).toStdString() + "/";
        path = folder + name;
    }
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());

    // Shared ownership, because the callback can still hold the waiter after this call has given
    // up and returned.
    auto pWaiter = std::make_shared<SnapshotWaiter>();
    pWaiter->strPath = path;
    {
        // Held over both steps. Otherwise UpdateDisplayCallback on another thread could find
        // nothing wanted, then clear the callback just after it was set here, and no frame would
        // come.
        std::lock_guard<std::mutex> callbackGuard(m_displayCallbackLock);
        {
            std::lock_guard<std::mutex> guard(m_snapshotLock);
            m_pSnapshot = pWaiter;
            m_strSnapshotPath = path;
        }
        RNDR_SetDisplayCallBack(m_nPort, &CPlayStream::OnDisplayFrame);
    }
    bool bShown = false;
    bool bConverted = false;
    uint32_t renderError = 0;
    {
        std::unique_lock<std::mutex> lock(pWaiter->lock);
        // The callback keeps the waiter's lock while it converts. A timeout during the conversion
        // therefore waits for it to end and then sees the finished result.
        if (!pWaiter->done.wait_for(lock, std::chrono::milliseconds(kSnapshotTimeoutMs),
                                    [&] { return !pWaiter->bPending; })) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd]CPlayStream::Snapshot: no frame was shown in time");
            // Tells a frame that comes too late not to write a file nobody waits for.
            pWaiter->bPending = false;
        }
        bShown = pWaiter->bShown;
        bConverted = pWaiter->bConverted;
        renderError = pWaiter->renderError;
    }
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        // Another Snapshot call may have put its own waiter here meanwhile; that one must stay.
        if (m_pSnapshot == pWaiter)
            m_pSnapshot.reset();
    }
    UpdateDisplayCallback();
    // The decoder's success is not enough: the file on disk must also carry its end marker, or the
    // picture counts as a write error.
    if (bConverted && !IsWholePictureFile(path, false)) {
        bConverted = false;
        renderError = RNDR_ERR_WRITE_FILE;
    }
    if (!bConverted) {
        // A picture that did not fit is left out, not left cut; the disk being short of room
        // is what the operator is told then.
        if (bShown) {
            // Without a shown frame this call wrote nothing, so a file already at an explicit path
            // is left alone.
            QFile::remove(QString::fromStdString(path));
            m_bSnapshotDiskFull = CDiskSpace::IsShort(
                QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
        }
        // A picture that came but could not be written says why, in the decoder's terms.
        if (bShown)
            SetError(kModulePlayback, ERROR_LIBRARY_FRAMEDECK, static_cast<int>(renderError));
        else
            SetError(kModulePlayback, 0, 12);
        return false;
    }
    tagSnapshotFileData record;
    record.ChannelLSH = description.iChannelLSH;
    record.StreamLSH = description.iStreamLSH;
    record.CreateTime = QDateTime::currentSecsSinceEpoch();
    CopyTextToBuffer(record.FileName, sizeof(record.FileName),
              QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    CopyTextToBuffer(record.FilePath, sizeof(record.FilePath), path);
    record.FileSize = static_cast<int>(QFileInfo(QString::fromStdString(path)).size());
    std::lock_guard<std::mutex> guard(m_snapshotLock);
    m_lastSnapshot = record;
    return true;
}

// Returns at once with an empty holder that the next shown frame fills; the caller waits on the
// holder. Null means that the stream is closed, paused or stepping. Hand the holder back through
// ReleaseKeptFrame.
std::shared_ptr<CKeptFrame> CPlayStream::KeepShownFrame()
{
    if (m_bPaused || m_bSingleFrame)
        return nullptr;
    auto pFrame = std::make_shared<CKeptFrame>();
    std::lock_guard<std::mutex> callbackGuard(m_displayCallbackLock);
    {
        // Checked under the lock the stop drops kept frames under: a frame taken now is
        // dropped by that stop, or refused after it.
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        if (!m_bOpen.load())
            return nullptr;
        m_keptFrames.push_back(pFrame);
    }
    RNDR_SetDisplayCallBack(m_nPort, &CPlayStream::OnDisplayFrame);
    return pFrame;
}

// Call it also for a frame that was filled: the callback empties the list but does not switch
// itself off, so this is where it goes off once nothing is wanted.
void CPlayStream::ReleaseKeptFrame(const std::shared_ptr<CKeptFrame>& pFrame)
{
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        m_keptFrames.erase(std::remove(m_keptFrames.begin(), m_keptFrames.end(), pFrame),
                           m_keptFrames.end());
    }
    UpdateDisplayCallback();
}

void CPlayStream::UpdateDisplayCallback()
{
    // Outside the snapshot lock: clearing waits out a running callback, which takes it.
    std::lock_guard<std::mutex> callbackGuard(m_displayCallbackLock);
    bool bWanted = false;
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        bWanted = m_pSnapshot != nullptr || !m_keptFrames.empty();
    }
    RNDR_SetDisplayCallBack(m_nPort, bWanted ? &CPlayStream::OnDisplayFrame : nullptr);
}

void CPlayStream::OnDisplayFrame(int port, const char* pBuffer, int sizeBytes, int width,
                                 int height, int, int frameType, int)
{
    std::shared_ptr<SnapshotWaiter> pWaiter;
    std::vector<std::shared_ptr<CKeptFrame>> kept;
    {
        // Only the stream's snapshot lock, which nobody holds while waiting: a stream busy
        // with its clip must not hold up the drawing of every other window.
        std::lock_guard<std::mutex> guard(g_portMapLock);
        auto it = g_portMap.find(port);
        if (it == g_portMap.end())
            return;
        std::lock_guard<std::mutex> snapshotGuard(it->second->m_snapshotLock);
        // Both are taken as shared pointers, so after this block the stream itself is no longer
        // touched and may even be destroyed while the frame is being converted.
        pWaiter = it->second->m_pSnapshot;
        kept.swap(it->second->m_keptFrames);
    }
    if (!kept.empty()) {
        // One copy of the pixels serves all kept frames, and none is made when only a snapshot
        // waits.
        const auto pCopy = std::make_shared<const std::vector<char>>(pBuffer, pBuffer + sizeBytes);
        for (const std::shared_ptr<CKeptFrame>& pFrame : kept)
            pFrame->Fill(pCopy, width, height, frameType);
    }
    if (!pWaiter)
        return;
    std::lock_guard<std::mutex> lock(pWaiter->lock);
    // The waiter stays registered until Snapshot removes it, so further frames can arrive here;
    // only the first is converted.
    if (!pWaiter->bPending)
        return;
    pWaiter->bShown = true;
    pWaiter->bConverted = RNDR_ConvertToJpegFile(pBuffer, sizeBytes, width, height, frameType,
                                                 pWaiter->strPath.c_str())
                          != 0;
    if (!pWaiter->bConverted) {
        // The conversion belongs to no port: a port error is an older one, or none.
        pWaiter->renderError = RNDR_ERR_WRITE_FILE;
    }
    pWaiter->bPending = false;
    pWaiter->done.notify_all();
}

// Begins a clip with pictures from before the call: it searches the ring for a key frame, writes
// the header and everything from that frame on, then lets InputData add the rest. Holding the clip
// lock throughout keeps new blocks out, so none is lost or written twice.
bool CPlayStream::StartClips(const tagPlayStreamDescription& description,
                             int64_t fileStartTime)
{
    if (!m_bOpen.load() || m_openMode == OPEN_MODE_REAL_TIME)
        return RefuseNotOpen();
    ZRT_Guard guard(m_clipLock);
    // A second start joins the running clip and leaves its description as it was.
    if (m_bClipping.load())
        return true;
    m_bClipDiskFull = false;
    m_clipDescription = description;
    const int analyser = DemuxaGetSafeHandle();
    if (analyser < 0) {
        SetError(kModulePlayback, 0, 20);
        return false;
    }
    struct Closer
    {
        int handle;
        // Closes the handle on every way out of the function, including the early returns.
        ~Closer() { DemuxaClose(handle); }
    } closer{analyser};
    if (!DemuxaOpenStreamEx(analyser, m_header))
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CPlayStream::StartClips]failed to DemuxaOpenStreamEx");

    std::string date;
    // The date names the folder. It comes from the caller's start time; with -1 from the key frame
    // found below, and failing that from the frame being shown.
    if (fileStartTime != -1)
        date = FormatLocalTime(fileStartTime, "%Y%m%d", "");
    // The clip starts at the first key frame the history ring holds.
    std::vector<uint8_t> tail;
    size_t fedBytes = 0;
    bool bFoundKey = false;
    // Feeds 1 MiB at a time and stops at the first key frame. If that lies in the first chunk,
    // fedBytes is 1 MiB: the tail gives the chunk's end, and the second MiB is written straight
    // from the ring.
    while (!bFoundKey && fedBytes < m_history.size()) {
        const uint32_t chunkBytes
            = static_cast<uint32_t>(std::min<size_t>(kClipChunkBytes, m_history.size() - fedBytes));
        DemuxaInputData(analyser, m_history.data() + fedBytes, chunkBytes);
        fedBytes += chunkBytes;
        DEMUXA_PACKET packet;
        while (DemuxaGetPacketEx(analyser, &packet) == 0) {
            if (packet.type != DEMUXA_PACKET_VIDEO_KEY)
                continue;
            if (date.empty()) {
                char text[16] = {};
                std::snprintf(text, sizeof(text), "%04u%02u%02u", packet.year, packet.month,
                              packet.day);
                date = text;
            }
            const uint8_t* pTail = nullptr;
            uint32_t tailBytes = 0;
            if (DemuxaGetTail(analyser, &pTail, &tailBytes))
                tail.assign(pTail, pTail + tailBytes);
            bFoundKey = true;
            break;
        }
    }
    if (date.empty()) {
        const int64_t frameTime = GetFrameTime();
        if (frameTime == -1) {
            SetError(kModulePlayback, 0, 13);
            return false;
        }
        date = FormatLocalTime(frameTime, "%Y%m%d", "");
    }
    const std::string folder = VideoFolder() + date + "/";
    QDir().mkpath(QString::fromStdString(folder));
    m_strClipBaseName = SafeName(description.strFirstName) + "_"
        + SafeName(description.strSecondName) + "_" + std::to_string(ZRT_GetTickCount());
    m_strClipBasePath = folder + m_strClipBaseName;
    // Finishing a file changes the name and path, so the base forms are kept for the next part
    // after a split.
    m_strClipName = m_strClipBaseName;
    m_strClipPath = m_strClipBasePath;
    m_llClipCreateTime = static_cast<int64_t>(std::time(nullptr));
    if (!m_clipWriter.StartStorage(m_strClipPath, false)) {
        int kind = 0;
        int number = 0;
        m_clipWriter.SplitErrorCode(kind, number);
        // The kind packs two numbers: 0x00030005 gives 3 as the first argument and 5 as the
        // second.
        SetError(kind >> 16, kind & 0xFFFF, number);
        return false;
    }
    // The header must come first and is marked as such by the first argument. It counts towards
    // the size at which the clip is split.
    m_clipWriter.InputData(true, m_header, kHeaderSizeBytes);
    m_u64ClipBytes = kHeaderSizeBytes;
    // Without a key frame in the ring the file holds only the header for now, and its pictures
    // start with the next input.
    if (bFoundKey) {
        m_clipWriter.InputData(false, tail.data(), static_cast<uint32_t>(tail.size()));
        m_u64ClipBytes += tail.size();
        if (fedBytes < m_history.size()) {
            const uint32_t restBytes = static_cast<uint32_t>(m_history.size() - fedBytes);
            m_clipWriter.InputData(false, m_history.data() + fedBytes, restBytes);
            m_u64ClipBytes += restBytes;
        }
    }
    if (m_clipWriter.HasFailed()) {
        // A clip that could not be begun leaves no file behind.
        try {
            m_clipWriter.StopStorage();
        } catch (const CStorageException&) {
        }
        ZRT_DeleteFile(m_strClipPath.c_str());
        m_bClipping = false;
        m_u64ClipBytes = 0;
        SetError(kModulePlayback, 0, 17);
        return false;
    }
    // Set only when the beginning is written; from here InputData passes its blocks on to
    // WriteClip.
    m_bClipping = true;
    return true;
}

// -1 means that none is open, so calling it twice does no harm. The caller holds the clip lock.
void CPlayStream::CloseSplitAnalyser()
{
    if (m_nSplitAnalyser < 0)
        return;
    DemuxaClose(m_nSplitAnalyser);
    m_nSplitAnalyser = -1;
}

void CPlayStream::NoteClipDiskFull()
{
    const int error = m_clipWriter.SystemError();
    // No space left, quota used up and file size limit reached all count as a full disk; any other
    // error does not.
    m_bClipDiskFull = error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Gives the clip up: closes the writer, deletes the file and queues the failure. The caller holds
// the clip lock, so observers hear of it only at the next NotifyClipStates.
void CPlayStream::FailClip()
{
    NoteClipDiskFull();
    try {
        m_clipWriter.StopStorage();
    } catch (const CStorageException&) {
    }
    // Nothing whole of it reached the disk: nothing is left of it.
    ZRT_DeleteFile(m_strClipPath.c_str());
    CloseSplitAnalyser();
    m_bClipping = false;
    m_u64ClipBytes = 0;
    QueueClipState(PLAY_STREAM_STATE_CLIP_FAILED);
}

// Closes the file, reads its times and picture, gives it its final name and fills m_lastClip. The
// clip flag is left to the caller, because a split goes on with a new file. Both throws come
// before m_strClipPath changes, so FailClip still deletes the file that was being written.
void CPlayStream::FinishClipFile()
{
    try {
        // Comes first: the file has to be complete before the player can read it and before it is
        // renamed.
        m_clipWriter.StopStorage();
    } catch (const CStorageException&) {
        // Cut short (a full disk): the whole fragments that reached the disk are the clip,
        // as with recordings and downloads.
        if (!m_clipWriter.KeptPart())
            throw;
    }
    if (!m_clipWriter.HasNewFrames()) {
        // Not one whole picture came: there is no file to keep.
        throw CStorageException();
    }
    // Without the local player's reading (no free decoder port, say) the clip keeps the
    // times it was written between and no picture: the file itself is sound.
    int64_t startTime = m_llClipCreateTime;
    int64_t endTime = static_cast<int64_t>(std::time(nullptr));
    std::string pictureName;
    const std::string writtenPath = m_strClipPath;
    const std::string writtenName = m_strClipName;
    CPlaybackLocal player;
    if (player.OpenFile(writtenPath, 0)) {
        startTime = player.GetFileStartTime();
        endTime = player.GetFileEndTime();
        const std::string suffix = "_" + FormatLocalTime(startTime, "%Y%m%d%H%M%S", "") + "_"
            + FormatLocalTime(endTime, "%Y%m%d%H%M%S", "");
        // "A_B_500" becomes "A_B_<start>_<end>_500". The base name always has an underscore, so
        // the insertion into the path falls in the name and not in a folder.
        m_strClipName = InsertBeforeLastUnderscore(m_strClipName, suffix);
        m_strClipPath = InsertBeforeLastUnderscore(m_strClipPath, suffix);
        const std::string picturePath = m_strClipPath + ".jpg";
        // A clip without its picture is still a clip: only the picture is missing.
        if (player.Snapshot(picturePath))
            pictureName = m_strClipName + ".jpg";
        else
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CPlayStream::StopClips]抓图失败：%s",
                       picturePath.c_str());
        player.CloseFile();
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CPlayStream::StopClips]cannot read the finished clip %s, kept as it is",
                   writtenPath.c_str());
    }
    // Parts of one clip without their times share a name: never overwrite an earlier one.
    const std::string stemName = m_strClipName;
    const std::string stemPath = m_strClipPath;
    m_strClipName = stemName + ".mp4";
    m_strClipPath = stemPath + ".mp4";
    // With "A_B_500.mp4" already there, the next free name is "A_B_500_2.mp4", then
    // "A_B_500_3.mp4".
    for (int part = 2; ZRT_FileExists(m_strClipPath.c_str()); ++part) {
        m_strClipName = stemName + "_" + std::to_string(part) + ".mp4";
        m_strClipPath = stemPath + "_" + std::to_string(part) + ".mp4";
    }
    if (ZRT_RenameFile(writtenPath.c_str(), m_strClipPath.c_str()) != 0) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CPlayStream::StopClips]cannot rename %s, kept as it is",
                   writtenPath.c_str());
        // Back to the name the file still has, so the record and the last path point to a file
        // that exists.
        m_strClipPath = writtenPath;
        m_strClipName = writtenName;
    }
    m_strLastClipPath = m_strClipPath;
    tagClipFileData clip;
    clip.ChannelLSH = m_clipDescription.iChannelLSH;
    clip.StreamLSH = m_clipDescription.iStreamLSH;
    clip.FileType = 1;
    clip.CreateTime = m_llClipCreateTime;
    CopyTextToBuffer(clip.FileName, sizeof(clip.FileName), m_strClipName);
    CopyTextToBuffer(clip.Picture, sizeof(clip.Picture), pictureName);
    CopyTextToBuffer(clip.FilePath, sizeof(clip.FilePath), m_strClipPath);
    clip.FileStartTime = startTime;
    clip.FileStopTime = endTime;
    // Read under the final path, so it must follow the rename.
    clip.FileSize = QFileInfo(QString::fromStdString(m_strClipPath)).size();
    m_lastClip = clip;
    QueueClipState(PLAY_STREAM_STATE_CLIP_DONE);
}

// Ends the running clip and returns only after its file is finished, read back and renamed.
// Without a running clip nothing is written or notified.
void CPlayStream::StopClips()
{
    if (m_openMode == OPEN_MODE_REAL_TIME)
        return;
    {
        ZRT_Guard guard(m_clipLock);
        if (!m_bClipping.load())
            return;
        try {
            FinishClipFile();
            CloseSplitAnalyser();
            m_bClipping = false;
            m_u64ClipBytes = 0;
        } catch (const CStorageException&) {
            FailClip();
        }
    }
    // Outside the block above, so that the clip lock is free again when the observers run.
    NotifyClipStates();
}

// Keeps storage exceptions away from InputData, whose block the decoder has already taken; the
// feeding thread goes on whatever happens to the clip.
void CPlayStream::WriteClip(const uint8_t* pData, uint32_t lengthBytes)
{
    try {
        WriteClipData(pData, lengthBytes);
    } catch (const CStorageException&) {
        FailClip();
        return;
    }
    // A full disk ends the clip now, not at its stop: what is whole of it is kept.
    if (m_bClipping.load() && m_clipWriter.HasFailed())
        EndClipCutShort();
}

// Finishes the clip like a normal stop, so DONE is queued first with the saved part, and FAILED
// after it.
void CPlayStream::EndClipCutShort()
{
    NoteClipDiskFull();
    try {
        FinishClipFile();
    } catch (const CStorageException&) {
        FailClip();
        return;
    }
    CloseSplitAnalyser();
    m_bClipping = false;
    m_u64ClipBytes = 0;
    // Saved, and ended without a stop: the clip's owner is told it failed.
    QueueClipState(PLAY_STREAM_STATE_CLIP_FAILED);
}

void CPlayStream::WriteClipData(const uint8_t* pData, uint32_t lengthBytes)
{
    // With a limit of 100 MB and 98 MB written, a block of 8 MB goes past it and the search for a
    // key frame begins. Until one comes the file keeps growing, so the limit is where splitting
    // starts, not a maximum.
    if (m_u64ClipBytes + lengthBytes <= m_u64ClipSplitBytes) {
        m_clipWriter.InputData(false, pData, lengthBytes);
        m_u64ClipBytes += lengthBytes;
        return;
    }
    // Past the size: the file ends before the next key frame.
    if (m_nSplitAnalyser < 0) {
        m_nSplitAnalyser = DemuxaGetSafeHandle();
        if (m_nSplitAnalyser < 0) {
            FailClip();
            return;
        }
        DemuxaOpenStreamEx(m_nSplitAnalyser, m_header);
    }
    DemuxaInputData(m_nSplitAnalyser, pData, lengthBytes);
    std::vector<uint8_t> tail;
    bool bFoundKey = false;
    DEMUXA_PACKET packet;
    while (DemuxaGetPacketEx(m_nSplitAnalyser, &packet) == 0) {
        if (packet.type != DEMUXA_PACKET_VIDEO_KEY)
            continue;
        const uint8_t* pTail = nullptr;
        uint32_t tailBytes = 0;
        if (DemuxaGetTail(m_nSplitAnalyser, &pTail, &tailBytes)) {
            tail.assign(pTail, pTail + tailBytes);
            bFoundKey = true;
        }
        break;
    }
    // In a block of 1000 bytes with a tail of 300, the first 700 end the old file and the tail
    // starts the new one. A tail as long as the block or longer leaves nothing for the old file;
    // without a key frame it gets the whole block.
    const uint32_t beforeBytes = bFoundKey && tail.size() < lengthBytes
        ? lengthBytes - static_cast<uint32_t>(tail.size())
        : (bFoundKey ? 0 : lengthBytes);
    m_clipWriter.InputData(false, pData, beforeBytes);
    m_u64ClipBytes += beforeBytes;
    if (!bFoundKey)
        return;
    // A storage exception from here reaches WriteClip, which gives the clip up before a new file
    // is begun.
    FinishClipFile();
    // Back to the base names, to which the end of this part will add its own times.
    m_strClipName = m_strClipBaseName;
    m_strClipPath = m_strClipBasePath;
    m_llClipCreateTime = static_cast<int64_t>(std::time(nullptr));
    if (!m_clipWriter.StartStorage(m_strClipPath, false)) {
        // The part before is already saved and announced; only the continuation failed, so no file
        // is deleted here.
        CloseSplitAnalyser();
        m_bClipping = false;
        m_u64ClipBytes = 0;
        QueueClipState(PLAY_STREAM_STATE_CLIP_FAILED);
        return;
    }
    m_clipWriter.InputData(true, m_header, kHeaderSizeBytes);
    m_u64ClipBytes = kHeaderSizeBytes;
    m_clipWriter.InputData(false, tail.data(), static_cast<uint32_t>(tail.size()));
    m_u64ClipBytes += tail.size();
    // The next split begins with a fresh analyser, set up from the header again.
    CloseSplitAnalyser();
}

std::string CPlayStream::GetSnapshotPath()
{
    std::lock_guard<std::mutex> guard(m_snapshotLock);
    return m_strSnapshotPath;
}

tagSnapshotFileData CPlayStream::GetLastSnapshot()
{
    // Returned by value under the lock, so a snapshot finishing on another thread cannot change
    // the record during the copy.
    std::lock_guard<std::mutex> guard(m_snapshotLock);
    return m_lastSnapshot;
}

tagClipFileData CPlayStream::GetLastClip()
{
    ZRT_Guard guard(m_clipLock);
    return m_lastClip;
}

std::string CPlayStream::GetLastClipPath()
{
    ZRT_Guard guard(m_clipLock);
    return m_strLastClipPath;
}

bool CPlayStream::PlaySound()
{
    if (!m_bOpen.load())
        return RefuseNotOpen();
    // Already on: succeeds without opening the sound again and without a second notification.
    if (m_bSoundOn.load())
        return true;
    CSoundControler* pControler = CSoundControler::GetInstance();
    if (!pControler->OpenSound(m_nPort, this)) {
        SetError(kModulePlayback, pControler->GetErrorSource(), pControler->GetErrorNumber());
        return false;
    }
    m_bSoundOn = true;
    Notify(PLAY_STREAM_STATE_SOUND_OPENED);
    return true;
}

// Only asks the sound controller to close. The flag and the notification follow in Update, once
// the controller reports the closed state.
bool CPlayStream::StopSound()
{
    if (!m_bOpen.load() || !m_bSoundOn.load())
        return false;
    return CSoundControler::GetInstance()->CloseSound(this);
}

bool CPlayStream::SetVolume(uint16_t volume)
{
    if (!m_bOpen.load() || !m_bSoundOn.load())
        return RefuseNotOpen();
    CSoundControler::GetInstance()->SetVolume(volume, this);
    Notify(PLAY_STREAM_STATE_VOLUME);
    return true;
}

uint16_t CPlayStream::GetVolume()
{
    return CSoundControler::GetInstance()->GetVolume();
}

void CPlayStream::Update()
{
    // The exchange clears the flag and tells whether it was set, so a stream whose sound was off
    // stays silent and one whose sound was on notifies just once.
    if (CSoundControler::GetInstance()->GetNotifiedState() == CSoundControler::SOUND_STATE_CLOSED
        && m_bSoundOn.exchange(false))
        Notify(PLAY_STREAM_STATE_SOUND_CLOSED);
}

} // namespace Vantic
