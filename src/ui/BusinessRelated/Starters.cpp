#include "ui/BusinessRelated/Starters.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/PlayerControl.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QPointer>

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

bool g_StartPreview(CUiContext& context, CPreviewStream* pPreview, const CHandle<CStream>& hStream, WId window,
                    QWidget* parent)
{
    if (pPreview == nullptr || hStream.Empty())
        return false;
    pPreview->SetStream(hStream);
    // Play also arms the end of a time-limited relay.
    if (pPreview->Play(window)) {
        WriteCameraOperationLog(context, OPLOG_START_PREVIEW, hStream);
        return true;
    }
    // A camera that went away leaves nothing to name in a message.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    const QString name = CharArrayToQString(pStream->GetStreamInfo().Name);
    const QString failed = Translate(QT_TRANSLATE_NOOP("Starters", "starts preview failed."));
    if (CBusinessInterfaceMgr* pMgr = context.Business())
        pMgr->ShowObjectError(static_cast<const CBasePreview&>(*pPreview), name, failed, parent);
    return false;
}

void ShowStreamException(CUiContext& context, const CHandle<CStream>& hStream, int kind, QWidget* parent)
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
    if (CBusinessInterfaceMgr* pMgr = context.Business())
        pMgr->ShowEventInformation(text, parent, false);
}

bool g_StartRemotePlayback(CUiContext& context, CPlayerControl* pControl, CPlaybackRemote* pPlayback, WId window,
                           int64_t startTime, QWidget* parent, std::function<void(bool)> then)
{
    CHandle<CStream> hStream;
    const int streamLsh = PlaybackStreamLSH(pPlayback, hStream);
    if (pControl == nullptr || streamLsh == -1
        || !CheckCameraRight(context, PERMISSION_PLAYBACK, hStream, parent, RIGHT_NOTIFY))
        return false;
    VANTIC_LOG(LOG_LEVEL_INF, "[tno][g_StartRemotePlayback]Start Remote Playback [In] %d",
               streamLsh);
    // The start waits on the device: on the player control; the failure shows then.
    const QPointer<QWidget> messageParent(parent);
    pControl->Run(
        [pPlayback, window, startTime] {
            return pPlayback->PlayByTime(window, startTime) ? uint64_t{0}
                                                            : pPlayback->GetErrorCode();
        },
        [pContext = &context, streamLsh, messageParent, then = std::move(then)](uint64_t failure) {
            VANTIC_LOG(LOG_LEVEL_INF,
                       "[tno][g_StartRemotePlayback]Start Remote Playback [Out] %s %d",
                       failure == 0 ? "Success" : "Fail", streamLsh);
            if (failure != 0) {
                if (CBusinessInterfaceMgr* pMgr = pContext->Business())
                    pMgr->ShowErrorCode(
                        static_cast<int>(static_cast<uint32_t>(failure >> 32)),
                        static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)),
                        QString(), Translate(kPlaybackFailed), messageParent);
            }
            if (then)
                then(failure == 0);
        });
    return true;
}

bool g_RemotePlaybackByTime(CUiContext& context, CPlayerControl* pControl, CPlaybackRemote* pPlayback, int64_t time,
                            QWidget* parent, std::function<void(bool)> then)
{
    CHandle<CStream> hStream;
    const int streamLsh = PlaybackStreamLSH(pPlayback, hStream);
    if (pControl == nullptr || streamLsh == -1
        || !CheckCameraRight(context, PERMISSION_PLAYBACK, hStream, parent, RIGHT_NOTIFY))
        return false;
    VANTIC_LOG(LOG_LEVEL_INF, "[tno][g_RemotePlaybackByTime]Remote Playback by time[In] %d",
               streamLsh);
    const QPointer<QWidget> messageParent(parent);
    pControl->Run(
        [pPlayback, time] {
            return pPlayback->SetPlaybackTime(time) ? uint64_t{0} : pPlayback->GetErrorCode();
        },
        [pContext = &context, streamLsh, messageParent, then = std::move(then)](uint64_t failure) {
            const int kind = static_cast<int>(static_cast<uint32_t>(failure >> 32));
            const int number = static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu));
            if (failure == 0) {
                VANTIC_LOG(LOG_LEVEL_INF,
                           "[tno][g_RemotePlaybackByTime]Remote Playback by time[Out] Success %d",
                           streamLsh);
            } else if (number != CStreamPlayer::STREAM_PLAYER_ERROR_NO_FILE) {
                // Nothing recorded at that time: the time bar simply stays where it is.
                if (CBusinessInterfaceMgr* pMgr = pContext->Business())
                    pMgr->ShowErrorCode(kind, number, QString(), Translate(kPlaybackFailed),
                                        messageParent);
                VANTIC_LOG(LOG_LEVEL_INF,
                           "[tno][g_RemotePlaybackByTime]Remote Playback by time[Out] Fail %d",
                           streamLsh);
            }
            if (then)
                then(failure == 0);
        });
    return true;
}

bool g_StopRemotePlayback(CPlayerControl* pControl, CPlaybackRemote* pPlayback)
{
    if (pControl == nullptr || pPlayback == nullptr)
        return false;
    pControl->Run([pPlayback] { pPlayback->StopPlayback(); });
    return true;
}

bool CapturePlaybackSnapshot(CUiContext& context, CPlayerControl* pControl, CPlaybackRemote* pPlayback,
                             QWidget* parent, std::function<void(const QString& picturePath)> then)
{
    if (pControl == nullptr || pPlayback == nullptr)
        return false;
    CBusinessInterfaceMgr* pMgr = context.Business();
    const int space = CheckCaptureDiskSpace(context);
    if (space != 0) {
        if (pMgr != nullptr)
            pMgr->ShowEventInformation(
                context.ErrorTexts()->GetUIErrorText(
                    static_cast<uint32_t>(space)),
                parent, false);
        return false;
    }
    CHandle<CStream> hStream = pPlayback->GetStream();
    if (hStream.Empty() || !CheckCameraRight(context, PERMISSION_SNAPSHOT, hStream, parent, RIGHT_NOTIFY))
        return false;
    // The picture waits for the player (and its next frame): on the player control.
    struct Taken
    {
        bool ok = false;
        bool diskFull = false;
        uint64_t errorCode = 0;
        tagSnapshotFileData snapshot;
        std::string path;
    };
    const QPointer<QWidget> messageParent(parent);
    // Whose picture it is is fixed now: another user may be logged in when it comes.
    const int userLsh = GetCurrentUserLSH(context);
    pControl->Run(
        [pPlayback] {
            Taken taken;
            taken.ok = pPlayback->Snapshot();
            if (!taken.ok) {
                taken.errorCode = pPlayback->GetErrorCode();
                taken.diskFull = pPlayback->IsSnapshotDiskFull();
                return taken;
            }
            taken.snapshot = pPlayback->GetLastSnapshot();
            taken.path = pPlayback->GetCapturePicName();
            return taken;
        },
        [pContext = &context, hStream, messageParent, userLsh,
         then = std::move(then)](const Taken& taken) {
            CBusinessInterfaceMgr* pMgr = pContext->Business();
            const char* failed = QT_TRANSLATE_NOOP("Starters", "Snapshot failed.");
            if (!taken.ok && taken.diskFull) {
                ShowSnapshotDiskFull(*pContext, StreamName(hStream), Translate(failed),
                                     messageParent);
                return;
            }
            if (!taken.ok) {
                if (pMgr != nullptr)
                    pMgr->ShowErrorCode(
                        static_cast<int>(static_cast<uint32_t>(taken.errorCode >> 32)),
                        static_cast<int>(static_cast<uint32_t>(taken.errorCode & 0xFFFFFFFFu)),
                        StreamName(hStream), Translate(failed), messageParent);
                return;
            }
            int groupLsh = -1;
            int streamLsh = -1;
            int channelLsh = -1;
            GetStreamKeys(groupLsh, streamLsh, channelLsh, hStream);
            pContext->Module<CLocalLogMgr>()->InsertOperationLog(
                -1, groupLsh, taken.snapshot.StreamLSH, taken.snapshot.CreateTime,
                OPLOG_PLAYBACK_SNAPSHOT,
                QCoreApplication::translate(
                    "OperationLog", QT_TRANSLATE_NOOP("OperationLog", "Remote Playback Snapshot"))
                    .toStdString(),
                userLsh, true, taken.snapshot.LSH, false, -1);
            if (then)
                then(QString::fromStdString(taken.path));
        });
    return true;
}

void ShowSnapshotDiskFull(CUiContext& context, const QString& camera, const QString& failed,
                          QWidget* parent)
{
    CBusinessInterfaceMgr* pMgr = context.Business();
    if (pMgr == nullptr)
        return;
    const QString text = failed + ' ' + context.ErrorTexts()->GetUIErrorText(DISK_SPACE_NOT_ENOUGH);
    pMgr->ShowEventInformation(camera.isEmpty() ? text : camera + ' ' + text, parent);
}
