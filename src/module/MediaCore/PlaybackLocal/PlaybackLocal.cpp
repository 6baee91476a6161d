/*
 * Plays one local file at a time on a decoder port taken in the constructor and held until
 * destruction. OpenFile starts the decoder, and the control methods then pass requests to it, keep
 * pause, step and speed flags beside it, and tell observers of the change. Most controls refuse
 * while no file is open. Failures are recorded either as a module refusal or with the decoder's
 * own error number. Snapshots cross threads: the caller waits while the display callback converts
 * the next shown frame.
 */
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Log/Log.h"
#include "module/MediaCore/PictureFile.h"
#include "module/MediaCore/PlaybackLocal/LocalPlayPortTable.h"
#include "module/MediaCore/Sound/SoundControler.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <zrt/ZRT_Time.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <ctime>

namespace Vantic {

namespace {

// The part of a path after its last separator and before its last dot.
std::string BaseName(const std::string& path)
{
    // Either separator ends the folder part, and only the last dot is cut: "/clips/cam.1.mp4"
    // gives "cam.1", and a name without a dot stays whole.
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

bool EndsWithBmp(const std::string& path)
{
    // A shorter path would make size() - 4 wrap around, and substr would throw.
    if (path.size() < 4)
        return false;
    std::string suffix = path.substr(path.size() - 4);
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes of non-ASCII names can be.
    for (char& c : suffix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix == ".bmp";
}

} // namespace

// One snapshot hand-over between the asking thread and the display callback.
struct CPlaybackLocal::SnapshotWaiter
{
    // Guards the fields below. The display callback holds it during the whole conversion, so the
    // asking thread cannot give up halfway through a file.
    std::mutex lock;
    std::condition_variable done;
    // True while a frame is still wanted; whichever side clears it first, the callback or the
    // timeout, settles the hand-over.
    bool bPending = true;
    bool bConverted = false;
    bool bBmp = false;
    std::string strPath;
};

CPlaybackLocal::CPlaybackLocal()
{
    int port = -1;
    // Without a port m_nPort is not set here, and OpenFile refuses a negative one.
    if (RNDR_GetPort(&port)) {
        m_nPort = port;
        CLocalPlayPortTable::GetInstance()->Add(port, this);
    }
}

CPlaybackLocal::~CPlaybackLocal()
{
    CloseFile();
    if (m_nPort >= 0) {
        // The table entry goes before the port is freed; otherwise another player could be given
        // the same port and have its new entry erased here.
        CLocalPlayPortTable::GetInstance()->Remove(m_nPort);
        RNDR_FreePort(m_nPort);
        m_nPort = -1;
    }
}

// Unpacks a local date and time from 32 bits, from the top: 6 bits of years since 2000, 4 month, 5
// day, 5 hour, 6 minute, 6 second. 1625204653 gives 24, 3, 15, 10, 30, 45, which is 2024-03-15
// 10:30:45. Returns seconds since the epoch, or -1 for no time or an impossible one.
int64_t CPlaybackLocal::PackedTimeToTime(uint32_t packed)
{
    if (packed == RNDR_NO_TIME)
        return -1;
    const int year = 2000 + static_cast<int>(packed >> 26);
    const int month = static_cast<int>((packed >> 22) & 0x0F);
    const int day = static_cast<int>((packed >> 17) & 0x1F);
    const int hour = static_cast<int>((packed >> 12) & 0x1F);
    const int minute = static_cast<int>((packed >> 6) & 0x3F);
    const int second = static_cast<int>(packed & 0x3F);
    // mktime would quietly carry a month of 0 or a minute of 63 into a neighbouring date, so such
    // values are turned away first.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return -1;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1; // the system decides on daylight saving
    const std::time_t time = std::mktime(&local);
    return time == static_cast<std::time_t>(-1) ? -1 : static_cast<int64_t>(time);
}

// For requests turned down before the decoder is asked; the constant false lets callers write
// "return Refuse()".
bool CPlaybackLocal::Refuse()
{
    SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PLAYBACK_LOCAL_ERROR_REFUSED);
    return false;
}

// Reads the port's last error, so it has to be called before another decoder call on the port can
// replace that number.
bool CPlaybackLocal::RenderFailure()
{
    SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FRAMEDECK,
             static_cast<int>(RNDR_GetLastError(m_nPort)));
    return false;
}

bool CPlaybackLocal::OpenFile(const std::string& path, WId window)
{
    if (m_nPort < 0 || path.empty())
        return Refuse();
    // The previous file is closed before the new one is tried, so a failed open leaves the player
    // with no file.
    CloseFile();
    if (!RNDR_OpenFile(m_nPort, path.c_str()))
        return RenderFailure();
    uint32_t start = RNDR_NO_TIME;
    uint32_t end = RNDR_NO_TIME;
    uint32_t third = 0;
    if (!RNDR_SetFileEndCallback(m_nPort, &CPlaybackLocal::OnFileEnd, this)
        || !RNDR_GetFileTimeEx(m_nPort, &start, &end, &third)) {
        // The error is taken before the clean-up calls below, which could overwrite it.
        RenderFailure();
        // The decoder must not keep the file, or the next open would be refused.
        RNDR_CloseFile(m_nPort);
        return false;
    }
    // Either time becomes -1 when the file does not carry a valid one; the open still succeeds.
    m_llFileStartTime = PackedTimeToTime(start);
    m_llFileEndTime = PackedTimeToTime(end);
    m_nFileLength = static_cast<int32_t>(RNDR_GetFileTime(m_nPort));
    if (!RNDR_Play(m_nPort, window)) {
        RenderFailure();
        RNDR_Stop(m_nPort);
        RNDR_CloseFile(m_nPort);
        return false;
    }
    RNDR_SetDisplayCallBack(m_nPort, &CPlaybackLocal::OnDisplay);
    m_window = window;
    // Set before the notification, so an observer that calls back into the player finds it open.
    m_bOpen = true;
    m_strFileName = path;
    Notify(PLAYBACK_LOCAL_STATE_OPENED);
    return true;
}

void CPlaybackLocal::CloseFile()
{
    // The sound closes, and observers hear of it, with the lock free.
    StopSound();
    {
        ZRT_Guard guard(m_lock);
        // Tested under the lock, so a second close returns here and observers are not told of it
        // again.
        if (!m_bOpen.load())
            return;
        // The display callback is taken away before the decoder stops and lets go of the file.
        RNDR_SetDisplayCallBack(m_nPort, nullptr);
        RNDR_Stop(m_nPort);
        if (!RNDR_CloseFile(m_nPort))
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd]CPlaybackLocal::CloseFile, RNDR_CloseFile error code [%d]",
                       static_cast<int>(RNDR_GetLastError(m_nPort)));
        m_window = 0;
        // Pause, step, speed and the chosen B-frame count belong to the file; without this reset
        // the next one would start with levels its decoder is not at.
        m_bOpen = false;
        m_bPaused = false;
        m_bStepping = false;
        m_nSpeedLevel = 0;
        m_nBFrameCount = 0;
    }
    Notify(PLAYBACK_LOCAL_STATE_CLOSED);
}

uint32_t CPlaybackLocal::GetPlayedTime()
{
    return m_bOpen.load() ? RNDR_GetPlayedTime(m_nPort) : 0;
}

int CPlaybackLocal::GetPlayPos()
{
    if (!m_bOpen.load())
        return 0;
    // The decoder gives a fraction, and the cast drops decimals: 0.578 becomes 57. The clamp keeps
    // a value slightly outside the range within 0 to 100.
    const int percent = static_cast<int>(RNDR_GetPlayPos(m_nPort) * 100.0F);
    return std::clamp(percent, 0, 100);
}

bool CPlaybackLocal::SetPlayPos(int percent)
{
    if (!m_bOpen.load())
        return Refuse();
    if (!RNDR_SetPlayPos(m_nPort, static_cast<float>(percent) / 100.0F))
        return false;
    // While paused or stepping no frames are being displayed, so one step is asked for to bring up
    // a picture from the new position.
    if (m_bPaused || m_bStepping)
        RNDR_OneByOne(m_nPort);
    return true;
}

bool CPlaybackLocal::RefreshPlay()
{
    return m_bOpen.load() && RNDR_RefreshPlay(m_nPort) != 0;
}

bool CPlaybackLocal::Pause(bool bPause)
{
    if (!m_bOpen.load())
        return Refuse();
    // Asking for the state already held succeeds without a decoder call or a notification.
    if (bPause == m_bPaused)
        return true;
    const bool bAccepted = RNDR_Pause(m_nPort, bPause ? 1 : 0) != 0;
    m_bPaused = bPause;
    if (!bAccepted)
        return RenderFailure();
    Notify(bPause ? PLAYBACK_LOCAL_STATE_PAUSED : PLAYBACK_LOCAL_STATE_RESUMED);
    return true;
}

bool CPlaybackLocal::OneByOne()
{
    if (!m_bOpen.load())
        return Refuse();
    if (!RNDR_OneByOne(m_nPort))
        return RenderFailure();
    // Stepping takes the place of the pause: a later Pause(false) finds nothing to undo, and
    // PlayNormal gets the stream running again through RNDR_Play.
    m_bPaused = false;
    m_bStepping = true;
    Notify(PLAYBACK_LOCAL_STATE_STEPPED);
    return true;
}

bool CPlaybackLocal::Fast()
{
    if (!m_bOpen.load() || m_nSpeedLevel >= kMaxSpeedLevel)
        return Refuse();
    if (!RNDR_Fast(m_nPort))
        return RenderFailure();
    // The level moves only after the decoder accepted the step, so it keeps counting how far the
    // speed is from normal, which is 0.
    ++m_nSpeedLevel;
    // Dropping follows the level unless the user chose a count.
    if (m_nSpeedLevel == 3 && m_nBFrameCount < 2)
        RNDR_ThrowBFrameNum(m_nPort, 2);
    else if (m_nSpeedLevel == 1 && m_nBFrameCount == 0)
        RNDR_ThrowBFrameNum(m_nPort, 1);
    Notify(PLAYBACK_LOCAL_STATE_FASTER);
    return true;
}

bool CPlaybackLocal::Slow()
{
    if (!m_bOpen.load() || m_nSpeedLevel <= kMinSpeedLevel)
        return Refuse();
    if (!RNDR_Slow(m_nPort))
        return RenderFailure();
    --m_nSpeedLevel;
    // Mirrors Fast on the way down. With no chosen count, levels 0, 1, 2, 3 drop 0, 1, 1, 2 going
    // up, and falling back to 2 and 0 restores 1 and 0. A chosen count of 1 is raised to 2 at
    // level 3 and returns to 1 here; 2 or more is left alone.
    if (m_nSpeedLevel == 2 && m_nBFrameCount < 2)
        RNDR_ThrowBFrameNum(m_nPort, 1);
    else if (m_nSpeedLevel == 0 && m_nBFrameCount == 0)
        RNDR_ThrowBFrameNum(m_nPort, 0);
    Notify(PLAYBACK_LOCAL_STATE_SLOWER);
    return true;
}

// Returns to normal speed by undoing the levels one at a time, so observers also hear each SLOWER
// or FASTER on the way. From level 2 that is two calls of Slow, then NORMAL.
bool CPlaybackLocal::PlayNormal()
{
    if (!m_bOpen.load())
        return Refuse();
    Pause(false);
    // A refused step returns false and ends the loop, which would otherwise never finish.
    while (m_nSpeedLevel > 0 && Slow()) {
    }
    while (m_nSpeedLevel < 0 && Fast()) {
    }
    m_bStepping = false;
    const bool bPlaying = RNDR_Play(m_nPort, m_window) != 0;
    if (!bPlaying)
        RenderFailure();
    Notify(PLAYBACK_LOCAL_STATE_NORMAL);
    return bPlaying;
}

bool CPlaybackLocal::PlaySound()
{
    if (!m_bOpen.load())
        return Refuse();
    if (m_bSoundOn.load())
        return true;
    CSoundControler* pControler = CSoundControler::GetInstance();
    // The player passes itself as the sound's holder; CloseSound and SetVolume name it the same
    // way.
    if (!pControler->OpenSound(m_nPort, this)) {
        // The controller's own source and number are copied, as the failure may not come from this
        // port.
        SetError(ERROR_MODULE_PLAYBACK, pControler->GetErrorSource(),
                 pControler->GetErrorNumber());
        return false;
    }
    m_bSoundOn = true;
    Notify(PLAYBACK_LOCAL_STATE_SOUND_ON);
    return true;
}

void CPlaybackLocal::StopSound()
{
    // The flag is cleared by Update, when the controller tells that the sound closed.
    if (m_bOpen.load() && m_bSoundOn.load())
        CSoundControler::GetInstance()->CloseSound(this);
}

bool CPlaybackLocal::SetVolume(uint16_t volume)
{
    if (!m_bOpen.load() || !m_bSoundOn.load())
        return Refuse();
    CSoundControler::GetInstance()->SetVolume(volume, this);
    Notify(PLAYBACK_LOCAL_STATE_VOLUME);
    return true;
}

uint16_t CPlaybackLocal::GetVolume()
{
    // Read from the shared controller, not kept per player, so it also answers with no file open.
    return CSoundControler::GetInstance()->GetVolume();
}

void CPlaybackLocal::Update()
{
    // The exchange clears the flag and tests it in one step, so a closing is passed on once, and
    // not at all when this player's sound was already off.
    if (CSoundControler::GetInstance()->GetNotifiedState() == CSoundControler::SOUND_STATE_CLOSED
        && m_bSoundOn.exchange(false))
        Notify(PLAYBACK_LOCAL_STATE_SOUND_OFF);
}

int64_t CPlaybackLocal::GetCurrentFrameTime()
{
    if (!m_bOpen.load())
        return -1;
    // A frame without a time comes back as -1, which Snapshot turns into an empty time text.
    return PackedTimeToTime(RNDR_GetSpecialData(m_nPort));
}

bool CPlaybackLocal::SetThrowBFrame(int count)
{
    if (!m_bOpen.load() || count < 0)
        return Refuse();
    if (!RNDR_ThrowBFrameNum(m_nPort, static_cast<uint32_t>(count)))
        return RenderFailure();
    // Remembered only once accepted. Any count above 0 limits what Fast and Slow change by
    // themselves, and 0 gives the choice back to them.
    m_nBFrameCount = count;
    return true;
}

bool CPlaybackLocal::RegisterDrawFun(RNDR_DrawCallback callback, void* pUser)
{
    if (!m_bOpen.load())
        return Refuse();
    if (!RNDR_RegisterDrawFun(m_nPort, callback, pUser))
        return RenderFailure();
    return true;
}

// The edges are fractions of the picture size, so the same region fits any resolution.
bool CPlaybackLocal::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!m_bOpen.load())
        return Refuse();
    // An empty or reversed region removes the rectangle instead of setting one; written with
    // negations, the test also catches NaN.
    if (!(left < right) || !(top < bottom)) {
        if (!RNDR_SetDisplayRegion(m_nPort, 0, nullptr, 0, 1))
            return RenderFailure();
        return true;
    }
    int width = 0;
    int height = 0;
    if (!RNDR_GetPictureSize(m_nPort, &width, &height))
        return RenderFailure();
    RNDR_RECT rect;
    // Adding one half before the cast rounds to the nearest pixel: 0.3 of a width of 352 is 105.6
    // and becomes 106.
    rect.left = static_cast<int>(left * static_cast<float>(width) + 0.5F);
    rect.top = static_cast<int>(top * static_cast<float>(height) + 0.5F);
    rect.right = static_cast<int>(right * static_cast<float>(width) + 0.5F);
    rect.bottom = static_cast<int>(bottom * static_cast<float>(height) + 0.5F);
    if (!RNDR_SetDisplayRegion(m_nPort, 0, &rect, 0, 1))
        return RenderFailure();
    return true;
}

// Hands a waiter to the display callback and blocks up to kSnapshotTimeoutMs for the next shown
// frame. An empty path selects a dated folder and a JPEG name; a given path ending in .bmp, in any
// case, selects BMP.
bool CPlaybackLocal::Snapshot(const std::string& path)
{
    // Paused or stepping, no frames are being displayed.
    if (!m_bOpen.load() || m_bPaused || m_bStepping) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PLAYBACK_LOCAL_ERROR_SNAPSHOT);
        return false;
    }
    const int64_t frameTime = GetCurrentFrameTime();
    const std::string timeText = frameTime != -1
        ? QDateTime::fromSecsSinceEpoch(frameTime)
              .toString(QStringLiteral("yyyyMMddHHmmss"))
              .toStdString()
        : std::string();
    std::string target = path;
    if (target.empty()) {
        std::string folder;
        if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
            folder = pParam->GetParamInfo()->CaptureFile;
        if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
            folder += '/';
        folder += QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString() + "/";
        CreateDirectories(folder);
        // The tick count tells apart pictures taken within the same second. With no frame time two
        // underscores meet, as in "cam__5123.jpg".
        target = folder + BaseName(m_strFileName) + "_" + timeText + "_"
                 + std::to_string(ZRT_GetTickCount()) + ".jpg";
    }

    // Shared ownership keeps the waiter alive for a callback that copied it just before this call
    // timed out.
    auto pWaiter = std::make_shared<SnapshotWaiter>();
    pWaiter->strPath = target;
    pWaiter->bBmp = EndsWithBmp(target);
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        m_pSnapshot = pWaiter;
        // Stored before the outcome is known, so GetSnapshotPath returns the path last tried, even
        // after a failure.
        m_strSnapshotPath = target;
    }
    bool bShown = true;
    bool bConverted = false;
    {
        std::unique_lock<std::mutex> lock(pWaiter->lock);
        // The wait releases the waiter's lock, which the callback needs. If time runs out during a
        // conversion, the lock comes back only when that ends, and the condition is then tested
        // again, so the finished picture still counts.
        bShown = pWaiter->done.wait_for(lock, std::chrono::milliseconds(kSnapshotTimeoutMs),
                                        [&] { return !pWaiter->bPending; });
        // A frame that comes later finds nothing to do.
        pWaiter->bPending = false;
        bConverted = pWaiter->bConverted;
    }
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        m_pSnapshot.reset();
    }
    // A conversion reported as successful is still checked on disk; an incomplete file is handled
    // below as a write failure.
    if (bConverted && !IsWholePictureFile(target, pWaiter->bBmp)) {
        bShown = true;
        bConverted = false;
    }
    if (!bConverted) {
        // A picture that did not fit is left out, not left cut.
        if (bShown)
            QFile::remove(QString::fromStdString(target));
        // The library keeps no port error for a wait or a picture conversion: its number
        // for what went wrong.
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FRAMEDECK,
                 bShown ? RNDR_ERR_WRITE_FILE : RNDR_ERR_NO_FRAME);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd]CPlaybackLocal::Snapshot, %s",
                   bShown ? "the picture could not be written" : "no frame was shown in time");
    }
    return bConverted;
}

std::string CPlaybackLocal::GetSnapshotPath() const
{
    std::lock_guard<std::mutex> guard(m_snapshotLock);
    return m_strSnapshotPath;
}

void CPlaybackLocal::OnFileEnd(int, void* pUser)
{
    // pUser is the player that OpenFile registered, so no port lookup is needed here.
    if (pUser != nullptr)
        static_cast<CPlaybackLocal*>(pUser)->Notify(PLAYBACK_LOCAL_STATE_FILE_END);
}

void CPlaybackLocal::OnDisplay(int port, const char* pBuffer, int sizeBytes, int width,
                               int height, int, int frameType, int)
{
    // The player outlives this call: closing its file waits for the callback to return.
    if (CPlaybackLocal* pPlayer = CLocalPlayPortTable::GetInstance()->Find(port))
        pPlayer->ConvertSnapshot(pBuffer, sizeBytes, width, height, frameType);
}

void CPlaybackLocal::ConvertSnapshot(const char* pBuffer, int sizeBytes, int width, int height,
                                     int frameType)
{
    std::shared_ptr<SnapshotWaiter> pWaiter;
    {
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        // Copied so that the table-wide work stays short: m_snapshotLock is free again before the
        // slow conversion, and GetSnapshotPath does not wait for it.
        pWaiter = m_pSnapshot;
    }
    if (!pWaiter)
        return;
    std::lock_guard<std::mutex> lock(pWaiter->lock);
    // One waiter takes one frame; later frames, or one arriving after the timeout, leave here
    // without touching the file.
    if (!pWaiter->bPending)
        return;
    const char* pPath = pWaiter->strPath.c_str();
    pWaiter->bConverted
        = (pWaiter->bBmp
               ? RNDR_ConvertToBmpFile(pBuffer, sizeBytes, width, height, frameType, pPath)
               : RNDR_ConvertToJpegFile(pBuffer, sizeBytes, width, height, frameType, pPath))
          != 0;
    // Cleared even when the conversion failed, so the asking thread wakes at once and can tell a
    // write failure from a missing frame.
    pWaiter->bPending = false;
    pWaiter->done.notify_all();
}

} // namespace Vantic
