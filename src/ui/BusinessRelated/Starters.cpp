#include "ui/BusinessRelated/Starters.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;

namespace {

QString Translate(const char* text)
{
    return QCoreApplication::translate("Starters", text);
}

const char* const kPlaybackFailed = QT_TRANSLATE_NOOP("Starters", "Start remote playback failed!");

// The stream key of the controller's camera for the log lines, or -1 when no camera is
// bound (or it went away).
int PlaybackStreamLSH(CPlaybackRemote* pPlayback, CHandle<CStream>& hStream)
{
    if (pPlayback == nullptr)
        return -1;
    hStream = pPlayback->GetStream();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? -1 : pStream->GetStreamInfo().LSH;
}

QString StreamName(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? QString() : CharArrayToQString(pStream->GetStreamInfo().Name);
}

} // namespace

bool g_StartPreview(CPreviewStream* pPreview, const CHandle<CStream>& hStream, WId window,
                    QWidget* parent)
{
    if (pPreview == nullptr || hStream.Empty())
        return false;
    pPreview->SetStream(hStream);
    // Play also arms the end of a time-limited relay.
    if (pPreview->Play(window)) {
        WriteCameraOperationLog(OPLOG_START_PREVIEW, hStream);
        return true;
    }
    // A camera that went away leaves nothing to name in a message.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    const QString name = CharArrayToQString(pStream->GetStreamInfo().Name);
    const QString failed = Translate(QT_TRANSLATE_NOOP("Starters", "starts preview failed."));
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowObjectError(static_cast<const CBasePreview&>(*pPreview), name, failed, parent);
    return false;
}

void ShowStreamException(const CHandle<CStream>& hStream, int kind, QWidget* parent)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    const QString name = CharArrayToQString(pStream->GetStreamInfo().Name);
    const char* pText = nullptr;
    if (kind == STREAM_EXCEPTION_PLAYBACK)
        pText = QT_TRANSLATE_NOOP("Starters",
                                  "Exception occurs while camera %1 playback, stop playback!");
    else if (kind == STREAM_EXCEPTION_DOWNLOAD)
        pText = QT_TRANSLATE_NOOP("Starters",
                                  "Exception occurs while camera %1 download, stop download!");
    const QString text = pText != nullptr ? Translate(pText).arg(name) : QString();
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowEventInformation(text, parent, false);
}

bool g_StartRemotePlayback(CPlaybackRemote* pPlayback, WId window, int64_t startTime,
                           QWidget* parent)
{
    CHandle<CStream> hStream;
    const int streamLsh = PlaybackStreamLSH(pPlayback, hStream);
    if (streamLsh == -1 || !CheckCameraRight(PERMISSION_PLAYBACK, hStream, parent, RIGHT_NOTIFY))
        return false;
    VANTIC_LOG(LOG_LEVEL_INF, "[tno][g_StartRemotePlayback]Start Remote Playback [In] %d",
               streamLsh);
    if (pPlayback->PlayByTime(window, startTime)) {
        VANTIC_LOG(LOG_LEVEL_INF,
                   "[tno][g_StartRemotePlayback]Start Remote Playback [Out] Success %d",
                   streamLsh);
        return true;
    }
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowObjectError(*pPlayback, QString(), Translate(kPlaybackFailed), parent);
    VANTIC_LOG(LOG_LEVEL_INF, "[tno][g_StartRemotePlayback]Start Remote Playback [Out] Fail %d",
               streamLsh);
    return false;
}

bool g_RemotePlaybackByTime(CPlaybackRemote* pPlayback, int64_t time, QWidget* parent)
{
    CHandle<CStream> hStream;
    const int streamLsh = PlaybackStreamLSH(pPlayback, hStream);
    if (streamLsh == -1 || !CheckCameraRight(PERMISSION_PLAYBACK, hStream, parent, RIGHT_NOTIFY))
        return false;
    VANTIC_LOG(LOG_LEVEL_INF, "[tno][g_RemotePlaybackByTime]Remote Playback by time[In] %d",
               streamLsh);
    if (pPlayback->SetPlaybackTime(time)) {
        VANTIC_LOG(LOG_LEVEL_INF,
                   "[tno][g_RemotePlaybackByTime]Remote Playback by time[Out] Success %d",
                   streamLsh);
        return true;
    }
    int kind = 0;
    int number = 0;
    pPlayback->SplitErrorCode(kind, number);
    // Nothing recorded at that time: the time bar simply stays where it is.
    if (number == CStreamPlayer::STREAM_PLAYER_ERROR_NO_FILE)
        return false;
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowErrorCode(kind, number, QString(), Translate(kPlaybackFailed), parent);
    VANTIC_LOG(LOG_LEVEL_INF, "[tno][g_RemotePlaybackByTime]Remote Playback by time[Out] Fail %d",
               streamLsh);
    return false;
}

bool g_StopRemotePlayback(CPlaybackRemote* pPlayback)
{
    if (pPlayback == nullptr)
        return false;
    pPlayback->StopPlayback();
    return true;
}

bool CapturePlaybackSnapshot(CPlaybackRemote* pPlayback, QString* pPicturePath, QWidget* parent)
{
    if (pPlayback == nullptr)
        return false;
    CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance();
    const int space = CheckCaptureDiskSpace(QString());
    if (space != 0) {
        if (pMgr != nullptr)
            pMgr->ShowEventInformation(
                CSingleton<CErrorTextMgr>::GetInstance()->GetUIErrorText(
                    static_cast<uint32_t>(space)),
                parent, false);
        return false;
    }
    CHandle<CStream> hStream = pPlayback->GetStream();
    if (hStream.Empty() || !CheckCameraRight(PERMISSION_SNAPSHOT, hStream, parent, RIGHT_NOTIFY))
        return false;
    if (!pPlayback->Snapshot()) {
        if (pMgr != nullptr)
            pMgr->ShowObjectError(*pPlayback, StreamName(hStream),
                                  Translate(QT_TRANSLATE_NOOP("Starters", "Snapshot failed.")),
                                  parent);
        return false;
    }
    const tagSnapshotFileData snapshot = pPlayback->GetLastSnapshot();
    int groupLsh = -1;
    int streamLsh = -1;
    int channelLsh = -1;
    GetStreamKeys(groupLsh, streamLsh, channelLsh, hStream);
    CLocalLogMgr::GetInstance()->InsertOperationLog(
        -1, groupLsh, snapshot.StreamLSH, snapshot.CreateTime, OPLOG_PLAYBACK_SNAPSHOT,
        QCoreApplication::translate(
            "OperationLog", QT_TRANSLATE_NOOP("OperationLog", "Remote Playback Snapshot"))
            .toStdString(),
        GetCurrentUserLSH(), true, snapshot.LSH, false, -1);
    if (pPicturePath != nullptr)
        *pPicturePath = QString::fromStdString(pPlayback->GetCapturePicName());
    return true;
}
