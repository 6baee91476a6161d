// The Files page (record files and stored pictures of the device, with the player and the
// picture viewer) and the Log page (the device's own log, and its export to XML).
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/ConfigPages/RemoteFilePage.h"
#include "ui/RemoteConfigDialogs/ExportPicture.h"
#include "ui/RemoteConfigDialogs/RemoteBackup.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteLogWriteThread.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"
#include "ui/RemoteConfigDialogs/RemoteSnapshotSearchThread.h"

#include "ui/Playback/PicturePlayWnd.h"
#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/LogBackup.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/BackupAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The minor log types of one major type: number and text.
struct MinorType
{
    int value;
    const char* text;
};

const MinorType kAlarmMinors[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {1, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("CDeviceConfig", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("CDeviceConfig", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Tampering Stops")},
    {14, QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm Starts")},
    {15, QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm Stops")},
    {16, QT_TRANSLATE_NOOP("CDeviceConfig", "Pir Alarm Starts")},
    {17, QT_TRANSLATE_NOOP("CDeviceConfig", "Pir Alarm Stops")},
    {18, QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm Starts")},
    {19, QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm Stops")},
    {7, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent Alarm Starts")},
    {8, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent Alarm Stops")},
    {20, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Channel Alarm Starts")},
    {21, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Channel Alarm Stops")},
};

const MinorType kExceptionMinors[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {33, QT_TRANSLATE_NOOP("CDeviceConfig", "Signal Lost")},
    {34, QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("CDeviceConfig", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("CDeviceConfig", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("CDeviceConfig", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("CDeviceConfig", "IP camera has duplicated IP address")},
    {47, QT_TRANSLATE_NOOP("CDeviceConfig", "Input/recording resolution mismatch")},
    {45, QT_TRANSLATE_NOOP("CDeviceConfig", "Capture Error")},
    {46, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Out Standard Mismatch")},
};

const MinorType kOperationMinors[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {65, QT_TRANSLATE_NOOP("CDeviceConfig", "Turn On")},
    {66, QT_TRANSLATE_NOOP("CDeviceConfig", "Turn Off")},
    {67, QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Login")},
    {81, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("CDeviceConfig", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Time Configuration")},
    {90, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Formating HDD")},
    {93, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("CDeviceConfig", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("CDeviceConfig", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("CDeviceConfig", "Configure Local Net Disk")},
    {257, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Set Auto-Rebuild")},
    {258, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Config Hot-Spare Disk")},
    {259, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Create Array")},
    {260, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete Array")},
    {261, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Migrate Array")},
    {262, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Rebuild Array")},
    {263, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Quick Config")},
    {264, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Create Virtual Disk")},
    {265, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete Virtual Disk")},
    {266, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Repair Virtual Disk")},
    {267, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Expand Virtual Disk")},
    {268, QT_TRANSLATE_NOOP("CDeviceConfig", "Local RAID Adapter Upgrade")},
    {109, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Restore Password")},
    {149, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Export Picture File")},
    {289, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Start Capture")},
    {290, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Stop Capture")},
    {294, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Operate Label")},
    {112, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Start Recording")},
    {116, QT_TRANSLATE_NOOP("CDeviceConfig", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("CDeviceConfig", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("CDeviceConfig", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("CDeviceConfig", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("CDeviceConfig", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("CDeviceConfig", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("CDeviceConfig", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("CDeviceConfig", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("CDeviceConfig", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("CDeviceConfig", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("CDeviceConfig", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("CDeviceConfig", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("CDeviceConfig", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("CDeviceConfig", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("CDeviceConfig", "Configure Net Disk Remotely")},
    {273, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Set Auto-Rebuild")},
    {274, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Config Hot-Spare Disk")},
    {275, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Create Array")},
    {276, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete Array")},
    {277, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Migrate Array")},
    {278, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Rebuild Array")},
    {279, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Quick Config")},
    {280, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Create Virtual Disk")},
    {281, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete Virtual Disk")},
    {282, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Repair Virtual Disk")},
    {283, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Expand Virtual Disk")},
    {284, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote RAID Adapter Upgrade")},
    {150, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Export Picture File")},
    {305, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Start Capture")},
    {306, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Stop Capture")},
    {310, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Operate Tag")},
};

const MinorType kInformationMinors[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {161, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("CDeviceConfig", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("CDeviceConfig", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("CDeviceConfig", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("CDeviceConfig", "Device Connect the front-end(IPC,etc.)")},
    {167, QT_TRANSLATE_NOOP("CDeviceConfig", "Device Disconnect the front-end(IPC,etc.)")},
    {168, QT_TRANSLATE_NOOP("CDeviceConfig", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("CDeviceConfig", "Raid Information")},
    {179, QT_TRANSLATE_NOOP("CDeviceConfig", "Start Capture")},
    {180, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Capture")},
    {181, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Expired Picture Files")},
};

template <std::size_t N>
LogTypes MinorTypesOf(const MinorType (&types)[N])
{
    LogTypes listed;
    for (const MinorType& type : types)
        listed.emplace_back(type.value, CDeviceConfig::tr(type.text));
    return listed;
}

} // namespace

// ---- Files ----

void CDeviceConfig::ShowFileKindChoice(bool show)
{
    m_form.m_pRecordFileRadio->setVisible(show);
    m_form.m_pSnapshotFileRadio->setVisible(show);
    m_form.m_pFileStackWidget->setCurrentIndex(0);
    m_form.m_pRecordFileRadio->setChecked(true);
    m_bSnapshotMode = false;
}

void CDeviceConfig::FillFileChannels()
{
    CDeviceConfigForm& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    for (QComboBox* box : {static_cast<QComboBox*>(f.m_pcomboBoxChannel),
                           static_cast<QComboBox*>(f.m_pSnapshotChannelCmb)}) {
        box->clear();
        const int analog = int(m_logic.AnalogChannels().size());
        for (int i = 0; i < analog; ++i)
            box->addItem(tr("Camera ") + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), i);
        for (int j = 0; j < CDeviceConfigLogic::IPChannelSlots() && data.ipParamsRead; ++j) {
            if (data.SourceDevice(j) == 0)
                continue;
            box->addItem(tr("IP Camera ") + QStringLiteral("%1").arg(j + 1, 2, 10, QLatin1Char('0')),
                         j + data.firstDigitalChannel - 1);
        }
    }
}

void CDeviceConfig::ShowDeviceInfo_File()
{
    CDeviceConfigForm& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const std::uint16_t type = data.TypeCode();
    ShowFileKindChoice(m_pData->Types().SupportsPictureFiles(type));
    f.m_pBtnExportPic->hide();
    if (data.HasSoftware() && !data.basic.software.BackupSupport)
        f.m_pFileBackupBtn->hide();
    if (type == 2301) {
        f.label_20->hide();
        f.m_pcomboBoxAttribute->hide();
    }
    FillFileChannels();
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_pSnapshotThread.get(), &RemoteSnapshotSearchThread::SignalSnapshotSearchException,
            this, &CDeviceConfig::OnSnapshotSearchException, Qt::UniqueConnection);
    connect(m_pSnapshotThread.get(), &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, this,
            &CDeviceConfig::OnSetSnapshotInfo, Qt::UniqueConnection);
}

void CDeviceConfig::OnRecordFileRadioClick()
{
    m_form.m_pFileStackWidget->setCurrentIndex(0);
    m_bSnapshotMode = false;
    m_form.m_pBtnExportPic->hide();
}

void CDeviceConfig::OnSnapshotFileRadioClick()
{
    m_form.m_pFileStackWidget->setCurrentIndex(1);
    m_bSnapshotMode = true;
    m_form.m_pBtnExportPic->show();
}

namespace {

CProgress* OpenProgress(CDeviceConfig* pDialog, void (CDeviceConfig::*cancel)())
{
    auto* pProgress = new CProgress(pDialog);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(pDialog, &CDeviceConfig::SetProgressChanged, pProgress,
                     qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    QObject::connect(pProgress, &CProgress::SignalCancel, pDialog, cancel);
    return pProgress;
}

} // namespace

bool CDeviceConfig::IsSearchingPictures() const
{
    return m_pSnapshotThread && m_pSnapshotThread->isRunning();
}

void CDeviceConfig::OnSnapshotSearchClick()
{
    CDeviceConfigForm& f = m_form;
    if (!m_pSnapshotThread || m_pSnapshotThread->isRunning())
        return;
    f.m_pSnapshotFileList->ClearAll();
    const int channel = f.m_pSnapshotChannelCmb->currentData().toInt() + 1;
    const std::uint8_t type = std::uint8_t(f.m_pSnapshotTypeCmb->currentData().toInt() & 0xFF);
    const QDateTime start = f.m_pSnapshotStartDateTime->dateTime();
    const QDateTime stop = f.m_pSnapshotStopDateTime->dateTime();
    if (start > stop) {
        ShowInformation(tr("The start time should be earlier than end time."));
        return;
    }
    m_pSnapshotThread->SetSearchParam(UserID(), channel, type, ConfigPages::DeviceTime(start),
                                      ConfigPages::DeviceTime(stop));
    m_pSnapshotThread->StartSearch();
    if (DeviceInfo())
        WriteOperationLog(1216, QCoreApplication::translate("QObject", "Remote SnapshotFile Query"));
    CProgress* pProgress = OpenProgress(this, &CDeviceConfig::OnCancelSearchSnapshot);
    m_pProgress = pProgress;
    pProgress->open();
}

void CDeviceConfig::OnSetSnapshotInfo(const QList<CTreeViewItem*>& items, int delivered, int total)
{
    QCoreApplication::postEvent(this, new RemoteSnapshotEvent(items, delivered, total));
}

void CDeviceConfig::OnSnapshotSearchException(int code)
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    if (code == 0)
        ShowInformation(tr("No file found."));
    else if (code == 1)
        ShowInformation(tr("No query file privilege."));
    else
        ShowInformation(tr("Query remote snapshot file failed!"));
}

void CDeviceConfig::OnCancelSearchSnapshot()
{
    if (m_pSnapshotThread)
        m_pSnapshotThread->StopSearch();
}

void CDeviceConfig::OnRecordFileListClick(const QModelIndex& index)
{
    m_pFilePage->PlayRow(index, UserID(), m_pRemotePlayWnd,
                         [this] { return new CRemotePlayWnd(m_context, this); });
}

void CDeviceConfig::OnSnapshotListClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_currentPictureRow = index.row();
    if (m_pPicturePlayWnd == nullptr) {
        m_pPicturePlayWnd = new CPicturePlayWnd(this);
        m_pPicturePlayWnd->SetPictureSource(m_pPictureSearch);
    }
    m_pPicturePlayWnd->ShowPictureAt(m_currentPictureRow);
    m_pictureCount = m_pPicturePlayWnd->GetPictureCount();
    if (m_pPicturePlayWnd->isHidden())
        m_pPicturePlayWnd->show();
}

void CDeviceConfig::OnClickNextPicture()
{
    if (m_pictureCount <= 0 || m_pPicturePlayWnd == nullptr)
        return;
    // The viewer's own index: steps that showed nothing are not counted twice.
    m_currentPictureRow = m_pPicturePlayWnd->GetCurrentIndex();
    m_form.m_pSnapshotFileList->setCurrentIndex(
        m_form.m_pSnapshotFileList->GetIndex(m_currentPictureRow, 4));
}

void CDeviceConfig::OnClickBeforePicture()
{
    if (m_pictureCount <= 0 || m_pPicturePlayWnd == nullptr)
        return;
    m_currentPictureRow = m_pPicturePlayWnd->GetCurrentIndex();
    m_form.m_pSnapshotFileList->setCurrentIndex(
        m_form.m_pSnapshotFileList->GetIndex(m_currentPictureRow, 4));
}

void CDeviceConfig::BackupFile()
{
    const auto checkedRows = [](CTableView* table) {
        std::vector<int> rows;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            if (table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
                rows.push_back(row);
        }
        return rows;
    };
    const bool pictures = m_bSnapshotMode && m_pData->Types().SupportsPictureFiles(m_pData->TypeCode());
    CTableView* table = pictures ? m_form.m_pSnapshotFileList : m_form.m_pFileTableView;
    const std::vector<int> rows = checkedRows(table);
    const std::size_t limit = pictures ? CBackupAccess::kMaxPictures : CBackupAccess::kMaxFiles;
    if (rows.size() > limit) {
        ShowInformation(pictures ? tr("Only support select 50 files.") : tr("Only support select 20 files."));
        return;
    }
    if (rows.empty()) {
        ShowInformation(tr("Please select one file at least."));
        return;
    }
    std::int64_t required = 0;
    std::vector<std::uint8_t> request;
    if (pictures) {
        std::vector<CBackupAccess::Picture> items;
        for (int row : rows) {
            CTreeViewItem* pRow = table->ItemFromIndex(table->GetIndex(row, 0));
            const QVariant value = pRow != nullptr ? pRow->GetData(RemoteSnapshotSearchThread::kPictureColumn,
                                                                    Qt::UserRole)
                                                   : QVariant();
            if (!value.canConvert<tagRemotePictureData>())
                continue;
            const tagRemotePictureData picture = value.value<tagRemotePictureData>();
            items.push_back({picture.GetFileName(), picture.GetCaptureTime(), picture.GetFileSize(),
                             picture.GetCardNumber()});
            required += picture.GetFileSize() >> 10;
        }
        request = CBackupAccess::PictureRequest(items);
    } else {
        std::vector<tagRemoteFileRecord> files;
        for (int row : rows) {
            CTreeViewItem* pRow = table->ItemFromIndex(table->GetIndex(row, 0));
            const QVariant value = pRow != nullptr ? pRow->GetData(RemoteFileSearchThread::kRecordColumn,
                                                                    Qt::UserRole)
                                                   : QVariant();
            if (!value.canConvert<tagRemoteFileRecord>())
                continue;
            files.push_back(value.value<tagRemoteFileRecord>());
            required += files.back().FileSizeBytes() >> 20;
        }
        request = CBackupAccess::FileRequest(files);
    }
    CRemoteBackup dialog(m_context, this);
    dialog.SetTitle(tr("Backup"));
    dialog.SetFileBackupParam(UserID(), std::int32_t(required), request);
    dialog.SetBackupMode(!pictures);
    if (dialog.exec() == QDialog::Accepted)
        WriteOperationLog(1216, pictures ? QObject::tr("Remote SnapshotFile Backup")
                                         : QObject::tr("Remote File Backup"));
}

void CDeviceConfig::OnExportPicture()
{
    if (!m_pData->Types().SupportsPictureFiles(m_pData->TypeCode()))
        return;
    CTableView* table = m_form.m_pSnapshotFileList;
    if (table->GetRowCount() == 0) {
        ShowInformation(tr("No log files can be backed up."));
        return;
    }
    std::vector<tagRemotePictureData> pictures;
    qint64 totalBytes = 0;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetItemData(row, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        CTreeViewItem* pRow = table->ItemFromIndex(table->GetIndex(row, 0));
        const QVariant value = pRow != nullptr
                                   ? pRow->GetData(RemoteSnapshotSearchThread::kPictureColumn, Qt::UserRole)
                                   : QVariant();
        if (!value.canConvert<tagRemotePictureData>())
            continue;
        pictures.push_back(value.value<tagRemotePictureData>());
        totalBytes += pictures.back().GetFileSize();
    }
    const std::optional<tagDeviceData> device = DeviceInfo();
    if (!device)
        return;
    CExportPicture dialog(m_context, pictures, totalBytes, UserID(),
                          CharArrayToQString(device->Address), m_form.m_pSnapshotChannelCmb->currentText(),
                          this);
    if (dialog.exec() == QDialog::Accepted)
        WriteOperationLog(1216, QObject::tr("Remote SnapshotFile Backup"));
}

// ---- Log ----

void CDeviceConfig::ShowDeviceInfo_Log()
{
    m_pLogPage->SetDeviceType(m_pData->TypeCode());
}

void CDeviceConfig::FillLogMajorTypes()
{
    const CDeviceTypeAbility& types = m_pData->Types();
    const std::uint16_t type = m_pData->TypeCode();
    m_pLogPage->FillLogMajorTypes(
        [&types, type](int code) { return types.SupportsLogMajorType(type, code); });
}

LogTypes CDeviceConfig::LogMinorTypes(int major)
{
    switch (major) {
    case 0:
        return {{0, tr("All")}};
    case 1:
        return MinorTypesOf(kAlarmMinors);
    case 2:
        return MinorTypesOf(kExceptionMinors);
    case 3:
        return MinorTypesOf(kOperationMinors);
    case 4:
        return MinorTypesOf(kInformationMinors);
    default:
        return {};
    }
}

void CDeviceConfig::OnClickRemoteLogBackup()
{
    if (m_form.m_pLogTreeView->RowCount() == 0) {
        ShowInformation(tr("No log files can be backed up."));
        return;
    }
    CLogBackup backup(this);
    connect(&backup, &CLogBackup::SignalAccepted, this, &CDeviceConfig::OnBackUp);
    backup.exec();
}

void CDeviceConfig::OnBackUp(const QString& path)
{
    if (path.isEmpty())
        return;
    QString file = path;
    if (!file.contains(QStringLiteral(".xml")))
        file += QStringLiteral(".xml");
    // The writer takes a copy of the rows here and writes them on its own thread.
    auto* pWriter = new CRemoteLogWriteThread(this);
    pWriter->SetParam(file, m_form.m_pLogTreeView->model());
    connect(pWriter, &CRemoteLogWriteThread::SendWriteOver, this, &CDeviceConfig::OnWriteOver);
    connect(pWriter, &QThread::finished, pWriter, &QObject::deleteLater);
    auto* pBusy = new ChaseDialog(this, ":/images/Loading.gif", tr("Writing..."), false);
    pBusy->setAttribute(Qt::WA_DeleteOnClose);
    pBusy->setWindowModality(Qt::WindowModal);
    connect(this, &CDeviceConfig::StopChase, pBusy, &ChaseDialog::OnImmediatelyStopChase);
    m_pWriteBusy = pBusy;
    pWriter->start();
    pBusy->open();
}

void CDeviceConfig::OnWriteOver(int result)
{
    emit StopChase();
    if (result == CRemoteLogWriteThread::Written)
        ShowInformation(tr("Backup successful."));
    else if (result == CRemoteLogWriteThread::OpenFailed)
        ShowMessageBox(tr("Error"), tr("Open file failed!"), this, false);
    else if (result == CRemoteLogWriteThread::WriteFailed)
        ShowMessageBox(tr("Error"), tr("Writing the file failed!"), this, false);
    else
        ShowMessageBox(tr("Error"), tr("Unknown error."), this, false);
}
