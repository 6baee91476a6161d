/*
 * Carries out camera actions that need a right, a login or an answer from a device. The snapshot,
 * the login and the clock setting make their checks on the calling thread, do the slow part on a
 * worker and come back in a callback, which shows a failure, or logs a finished snapshot or clock
 * setting, before any call of then. During the wait devices are held as handles and message
 * parents as QPointer, since both can go meanwhile; the CUiContext is kept by bare address and has
 * to outlive the wait. The NVR login and the local file snapshot block their caller instead.
 */
#include "ui/MainViewBusiness/MainViewBusiness.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Log/Log.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/DeviceWriteGate.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/PlayerControl.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

using namespace Vantic;

namespace {

constexpr int kSnapshotRight = 3;
constexpr int kSyncTimeRight = 12;

// The context has to match the one in the QT_TRANSLATE_NOOP marks below; with another one the
// lookup finds no translation and returns the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MainViewBusiness", text);
}

// The device of the camera; empty when there is none.
CHandle<CDevice> DeviceOfStream(CUiContext& context, const CHandle<CStream>& hStream)
{
    // The locked pointer keeps the camera alive through the lookup; a handle whose camera is gone
    // locks to null.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return {};
    CHandle<CChannel> hChannel = pStream->GetChannel();
    if (hChannel.Empty())
        return {};
    return context.Module<CDeviceMgr>()->GetDeviceByChannel(hChannel);
}

// Logs the device in unless it is; on the caller's thread (a worker).
bool LogIn(const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    if (!pDevice->IsLogin())
        pDevice->Login();
    // Asked again instead of using what Login returned, so one answer covers both a fresh login
    // and a device that was logged in before.
    return pDevice->IsLogin();
}

// Empty once the device is gone; the stored name is read as UTF-8.
QString DeviceName(const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    return pDevice == nullptr ? QString() : QString::fromUtf8(pDevice->GetDeviceInfo()->Name);
}

// The action comes in untranslated, marked with QT_TRANSLATE_NOOP, and is translated here. Nothing
// is shown when the device has gone, as the error is read from the device object itself.
void ShowDeviceError(CUiContext& context, const CHandle<CDevice>& hDevice, const char* action,
                     QWidget* parent)
{
    CBusinessInterfaceMgr* pMgr = context.Business();
    if (!pMgr)
        return;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        pMgr->ShowObjectError(*pDevice, DeviceName(hDevice), Tr(action), parent);
}

} // namespace

// True means only that the job was handed to pControl, not that a picture exists. A failed job
// shows its message and ends without calling then, so a caller must not wait on then to learn of a
// failure.
bool g_PreviewSnapshot(CUiContext& context, CPlayerControl* pControl,
                       const std::shared_ptr<CPreviewStream>& pPreview, QWidget* parent,
                       std::function<void(const QString& picturePath)> then)
{
    if (!parent || !pPreview || !pControl)
        return false;
    const CHandle<CStream> hStream = pPreview->GetStream();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    // A camera that belongs to no group counts as gone, even while its handle still locks.
    if (pStream == nullptr
        || context.Module<CGroupMgr>()->GetGroupOfStream(hStream).Empty()) {
        return false;
    }
    const tagStreamData stream = pStream->GetStreamInfo();
    if (!CheckCameraRight(context, kSnapshotRight, hStream, parent, RIGHT_NOTIFY))
        return false;
    const int space = CheckCaptureDiskSpace(context);
    // Any result but DISK_SPACE_ENOUGH is itself the number of the error text, so it goes to
    // GetUIErrorText unchanged.
    if (space != DISK_SPACE_ENOUGH) {
        if (CBusinessInterfaceMgr* pMgr = context.Business()) {
            pMgr->ShowEventInformation(
                context.ErrorTexts()->GetUIErrorText(
                    static_cast<uint32_t>(space)),
                parent);
        }
        return false;
    }
    // Carries the outcome from the worker to the callback. With ok set only the snapshot is filled
    // in; otherwise only the error code and the disk flag are.
    struct Taken
    {
        bool ok = false;
        bool diskFull = false;
        uint64_t errorCode = 0;
        tagSnapshotFileData snapshot;
    };
    // What the picture is of is fixed now: the window may show another camera by the time
    // the device answers. The preview object stays while the picture is taken, even if its
    // window goes.
    tagPreviewSnapshotRequest request = pPreview->PrepareSnapshot();
    // So is whose picture it is: another user may be logged in when it comes.
    const int userLsh = GetCurrentUserLSH(context);
    // Turns null when the window is destroyed during the wait, so the messages below get a null
    // parent rather than a dangling one.
    const QPointer<QWidget> messageParent(parent);
    pControl->Run(
        [pPreview, request = std::move(request)] {
            Taken taken;
            taken.ok = pPreview->Snapshot(request);
            if (taken.ok) {
                // Picture and error details are read within the same job, before a later snapshot
                // on this preview can replace them.
                taken.snapshot = pPreview->GetLastSnapshot();
            } else {
                taken.errorCode = pPreview->GetErrorCode();
                taken.diskFull = pPreview->IsSnapshotDiskFull();
            }
            return taken;
        },
        [pContext = &context, hStream, name = QString::fromUtf8(stream.Name), messageParent,
         userLsh, then = std::move(then)](const Taken& taken) {
            if (!taken.ok) {
                CBusinessInterfaceMgr* pMgr = pContext->Business();
                if (taken.diskFull) {
                    ShowSnapshotDiskFull(*pContext, name,
                                         Tr(QT_TRANSLATE_NOOP("MainViewBusiness",
                                                              "Snapshot failed.")),
                                         messageParent);
                } else if (pMgr != nullptr) {
                    // The upper 32 bits of the code are its first part and the lower 32 bits its
                    // second: 0x0000000200000005 is shown as 2 and 5.
                    pMgr->ShowErrorCode(
                        static_cast<int>(static_cast<uint32_t>(taken.errorCode >> 32)),
                        static_cast<int>(static_cast<uint32_t>(taken.errorCode & 0xFFFFFFFFu)),
                        name, Tr(QT_TRANSLATE_NOOP("MainViewBusiness", "Snapshot failed.")),
                        messageParent);
                }
                return;
            }
            // GetStreamKeys fills three keys, but just the group's is used; the camera's key in
            // the log row comes from the stored picture.
            int groupLsh = -1;
            int streamLsh = -1;
            int channelLsh = -1;
            GetStreamKeys(groupLsh, streamLsh, channelLsh, hStream);
            // The row bears the picture's own creation time and the user who asked for it, not the
            // time and user at the moment of the callback.
            pContext->Module<CLocalLogMgr>()->InsertOperationLog(
                -1, groupLsh, taken.snapshot.StreamLSH, taken.snapshot.CreateTime,
                OPLOG_PREVIEW_SNAPSHOT,
                QCoreApplication::translate("OperationLog", "Preview Snapshot").toStdString(),
                userLsh, true, taken.snapshot.LSH, false, -1);
            if (then)
                then(QString::fromUtf8(taken.snapshot.FilePath));
        });
    return true;
}

// The callback belongs to Pending alone: on LoggedIn the caller goes on by itself, and on NoDevice
// there is nothing to wait for. Code that has to run in both good cases must therefore be reached
// from the return value and from then.
DeviceLoginStart g_StartDeviceLogin(CUiContext& context, QObject* receiver,
                                    const CHandle<CStream>& hStream,
                                    std::function<void(bool loggedIn)> then, QWidget* parent)
{
    const CHandle<CDevice> hDevice = DeviceOfStream(context, hStream);
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return DeviceLoginStart::NoDevice;
    if (pDevice->IsLogin())
        return DeviceLoginStart::LoggedIn;
    const QPointer<QWidget> messageParent(parent);
    // The worker gets the handle and locks it again, so a device removed before the call runs
    // counts as a failed login.
    RunDeviceCall(receiver, [hDevice] { return LogIn(hDevice); })
        .OnResult([pContext = &context, hDevice, then = std::move(then),
                   messageParent](bool loggedIn) {
            // For a device removed meanwhile this shows nothing, yet then(false) still follows.
            if (!loggedIn)
                ShowDeviceError(*pContext, hDevice, QT_TRANSLATE_NOOP("MainViewBusiness", "logins failed."),
                                messageParent);
            if (then)
                then(loggedIn);
        })
        .Start();
    return DeviceLoginStart::Pending;
}

// Follows camera, channel and NVR; a missing link anywhere on that path gives false without a
// login attempt. The call returns only after Login has, which would freeze the window on the GUI
// thread.
bool g_CheckNVRLogin(CHandle<CStream> hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    const std::shared_ptr<CNVR> pNVR = pChannel == nullptr ? nullptr : pChannel->GetNVR().Lock();
    if (pNVR == nullptr)
        return false;
    if (!pNVR->IsLogin())
        pNVR->Login();
    return pNVR->IsLogin();
}

// A false return comes before any device call is queued. Once it returns true, then reports false
// both for a failure and for a setting the device has not confirmed.
bool g_SyncDeviceTime(CUiContext& context, QObject* receiver, const CHandle<CStream>& hStream,
                      QWidget* parent, std::function<void(bool synced)> then)
{
    if (hStream.Empty())
        return false;
    if (!CheckCameraRight(context, kSyncTimeRight, hStream, parent, RIGHT_NOTIFY))
        return false;
    const CHandle<CDevice> hDevice = DeviceOfStream(context, hStream);
    if (hDevice.Empty())
        return false;
    const QPointer<QWidget> messageParent(parent);
    // Fixed before the wait, so the log names the user who asked even if another one is logged in
    // when the device answers.
    const int userLsh = GetCurrentUserLSH(context);
    RunDeviceCall(receiver,
                  [hDevice] {
                      // synced, and whether a failed write was one the device did not answer
                      if (!LogIn(hDevice))
                          return std::make_pair(false, false);
                      const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
                      // Cleared right before the write, so that a fate left by an earlier write is
                      // not taken for this one's.
                      CDeviceWriteGate::ClearLastFate();
                      const bool synced = pDevice != nullptr && pDevice->SyncTime();
                      // The pair is (true, false) for a clock that was set, (false, true) for an
                      // unanswered write and (false, false) for a refused one; a failed login
                      // above gives (false, false) too.
                      return std::make_pair(synced, !synced && pDevice != nullptr
                                                        && CDeviceWriteGate::LastFate()
                                                               == DeviceWriteFate::Held);
                  })
        .OnResult([pContext = &context, hDevice, userLsh, then = std::move(then),
                   messageParent](std::pair<bool, bool> result) {
            const auto [synced, held] = result;
            const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
            if (held) {
                // No failure: the device may still set its clock.
                if (CBusinessInterfaceMgr* pMgr = pContext->Business())
                    pMgr->ShowEventInformation(
                        DeviceName(hDevice) + QLatin1Char(' ')
                            + CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                        messageParent);
            } else if (!synced) {
                // Reached for a failed login as well as for a refused setting, so both show the
                // same action text.
                ShowDeviceError(*pContext, hDevice,
                                QT_TRANSLATE_NOOP("MainViewBusiness", "Synchronize time failed."),
                                messageParent);
            } else if (pDevice != nullptr) {
                // Only a confirmed setting is logged. If the device has been removed since, the
                // row is left out and then(true) still runs.
                pContext->Module<CLocalLogMgr>()->InsertOperationLog(
                    pDevice->GetDeviceInfo()->LSH, -1, -1, QDateTime::currentSecsSinceEpoch(),
                    OPLOG_SYNC_TIME,
                    QCoreApplication::translate("OperationLog", "Synchronize Time").toStdString(),
                    userLsh, false, -1, false, -1);
            }
            if (then)
                then(synced);
        })
        .Start();
    return true;
}

// The result is true for whatever fields come in, so validity has to be read from dateTime. Month
// 13 makes the QDate invalid and dateTime with it; hour 24 on a valid date makes only the QTime
// invalid, and QDateTime then falls back to midnight of that day.
bool g_DeviceTimeToDateTime(const tagDeviceTime& deviceTime, QDateTime& dateTime)
{
    dateTime = QDateTime(QDate(deviceTime.Year, deviceTime.Month, deviceTime.Day),
                         QTime(deviceTime.Hour, deviceTime.Minute, deviceTime.Second, 0));
    return true;
}

// Works on the caller's thread with a player of its own, so no playback already open elsewhere is
// disturbed.
bool g_SnapshotLocalFile(const std::string& filePath, const std::string& pictureFolder)
{
    CPlaybackLocal player;
    player.OpenFile(filePath, 0);
    const bool taken = player.Snapshot(pictureFolder);
    if (!taken) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[MainViewBusiness] snapshot of a local file into %s failed",
                   pictureFolder.c_str());
    }
    // Reached after a failed picture too, since the failure is logged without leaving early.
    player.CloseFile();
    return taken;
}
