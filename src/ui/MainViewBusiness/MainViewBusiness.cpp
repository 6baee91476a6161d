#include "ui/MainViewBusiness/MainViewBusiness.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackLocal/PlaybackLocal.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"

#include <QCoreApplication>

using namespace Vantic;

namespace {

constexpr int kSnapshotRight = 3;
constexpr int kSyncTimeRight = 12;

QString Tr(const char* text)
{
    return QCoreApplication::translate("MainViewBusiness", text);
}

// The device of the camera, logged in now when it was not; empty when there is none.
CHandle<CDevice> LoggedInDevice(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return {};
    CHandle<CChannel> hChannel = pStream->GetChannel();
    if (hChannel.Empty())
        return {};
    CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return {};
    if (!pDevice->IsLogin())
        pDevice->Login();
    return hDevice;
}

QString DeviceName(const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    return pDevice == nullptr ? QString() : QString::fromUtf8(pDevice->GetDeviceInfo()->Name);
}

void ShowDeviceError(const CHandle<CDevice>& hDevice, const char* action, QWidget* parent)
{
    CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance();
    if (!pMgr)
        return;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        pMgr->ShowObjectError(*pDevice, DeviceName(hDevice), Tr(action), parent);
}

} // namespace

bool g_PreviewSnapshot(CPreviewStream* pPreview, QString* pPicturePath, QWidget* parent)
{
    if (!parent || !pPreview)
        return false;
    const CHandle<CStream> hStream = pPreview->GetStream();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr
        || CSingleton<CGroupMgr>::GetInstance()->GetGroupOfStream(hStream).Empty()) {
        return false;
    }
    const tagStreamData stream = pStream->GetStreamInfo();
    if (!CheckCameraRight(kSnapshotRight, hStream, parent, RIGHT_NOTIFY))
        return false;
    const int space = CheckCaptureDiskSpace(QString());
    CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance();
    if (space != DISK_SPACE_ENOUGH) {
        if (pMgr) {
            pMgr->ShowEventInformation(
                CSingleton<CErrorTextMgr>::GetInstance()->GetUIErrorText(
                    static_cast<uint32_t>(space)),
                parent);
        }
        return false;
    }
    if (!pPreview->Snapshot()) {
        if (pMgr) {
            pMgr->ShowObjectError(*pPreview, QString::fromUtf8(stream.Name),
                                  Tr("Snapshot failed."), parent);
        }
        return false;
    }
    const tagSnapshotFileData snapshot = pPreview->GetLastSnapshot();
    if (pPicturePath)
        *pPicturePath = QString::fromUtf8(snapshot.FilePath);
    int groupLsh = -1;
    int streamLsh = -1;
    int channelLsh = -1;
    GetStreamKeys(groupLsh, streamLsh, channelLsh, hStream);
    CLocalLogMgr::GetInstance()->InsertOperationLog(
        -1, groupLsh, snapshot.StreamLSH, snapshot.CreateTime, OPLOG_PREVIEW_SNAPSHOT,
        QCoreApplication::translate("OperationLog", "Preview Snapshot").toStdString(),
        GetCurrentUserLSH(), true, snapshot.LSH, false, -1);
    return true;
}

bool g_CheckDeviceLogin(CHandle<CStream> hStream, QWidget* parent)
{
    const CHandle<CDevice> hDevice = LoggedInDevice(hStream);
    if (hDevice.Empty())
        return false;
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    if (pDevice->IsLogin())
        return true;
    ShowDeviceError(hDevice, QT_TRANSLATE_NOOP("MainViewBusiness", "logins failed."), parent);
    return false;
}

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

bool g_SyncDeviceTime(const CHandle<CStream>& hStream, QWidget* parent)
{
    if (hStream.Empty())
        return false;
    if (!CheckCameraRight(kSyncTimeRight, hStream, parent, RIGHT_NOTIFY))
        return false;
    const CHandle<CDevice> hDevice = LoggedInDevice(hStream);
    if (hDevice.Empty())
        return false;
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    const int deviceLsh = pDevice->GetDeviceInfo()->LSH;
    const bool synced = pDevice->SyncTime();
    if (!synced) {
        ShowDeviceError(hDevice, QT_TRANSLATE_NOOP("MainViewBusiness", "Synchronize time failed."),
                        parent);
        return false;
    }
    CLocalLogMgr::GetInstance()->InsertOperationLog(
        deviceLsh, -1, -1, QDateTime::currentSecsSinceEpoch(), OPLOG_SYNC_TIME,
        QCoreApplication::translate("OperationLog", "Synchronize Time").toStdString(),
        GetCurrentUserLSH(), false, -1, false, -1);
    return true;
}

bool g_DeviceTimeToDateTime(const tagDeviceTime& deviceTime, QDateTime& dateTime)
{
    dateTime = QDateTime(QDate(deviceTime.Year, deviceTime.Month, deviceTime.Day),
                         QTime(deviceTime.Hour, deviceTime.Minute, deviceTime.Second, 0));
    return true;
}

bool g_SnapshotLocalFile(const std::string& filePath, const std::string& pictureFolder)
{
    CPlaybackLocal player;
    player.OpenFile(filePath, 0);
    const bool taken = player.Snapshot(pictureFolder);
    if (!taken) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[MainViewBusiness] snapshot of a local file into %s failed",
                   pictureFolder.c_str());
    }
    player.CloseFile();
    return taken;
}
