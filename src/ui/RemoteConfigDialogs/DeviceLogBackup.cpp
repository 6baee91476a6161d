#include "ui/RemoteConfigDialogs/DeviceLogBackup.h"

#include "ui_DeviceLogBackup.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"

#include "module/Public/Utilities/TextUtil.h"

CDeviceLogBackup::CDeviceLogBackup(CUiContext& context, QWidget* parent)
    : CBackupDialogBase(context, parent, Kind::HardDiskLog)
    , m_pForm(std::make_unique<Ui::CDeviceLogBackup>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(396, 271);
    Ui::CDeviceLogBackup& f = *m_pForm;
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CDeviceLogBackup::OnSlotSettings);
    connect(f.m_ppushButtonStart, &QAbstractButton::clicked, this, &CDeviceLogBackup::OnStartBackup);
    connect(f.m_ppushButtonStop, &QAbstractButton::clicked, this, &CDeviceLogBackup::OnStopBackup);
    connect(f.m_pcomboBoxDisk, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceLogBackup::OnDiskChange);
    SetControls({f.m_pcomboBoxDisk, f.m_plabelFreeSpace, f.m_pprogressBarBackup,
                 {f.m_ppushButtonStart, f.m_pcomboBoxDisk}});
}

CDeviceLogBackup::~CDeviceLogBackup() = default;

void CDeviceLogBackup::SetLogBackupParam(int userID, const std::vector<std::uint8_t>& request)
{
    m_userID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
    m_request = request;
}

void CDeviceLogBackup::InitDiskList()
{
    Reset();
    LoadDiskList();
}

QString CDeviceLogBackup::DiskText(const Vantic::tagBackupDisk& disk) const
{
    return Vantic::ToQString(disk.Text().c_str(), Vantic::TEXT_ENCODING_LANGUAGE);
}

QString CDeviceLogBackup::FreeSpaceText(int freeMB) const
{
    return tr("Free Space(MB):") + QString::asprintf("%dMB", freeMB);
}

void CDeviceLogBackup::ReportNoDiskList(const QString& why)
{
    ShowMessageBox(tr("Error"), WithWhy(tr("Failed to get available backup disk information!"), why),
                   this);
}

void CDeviceLogBackup::ReportNoDiskChosen()
{
    ShowMessageBox(tr("Information"), tr("Please select backup device."), this);
}

void CDeviceLogBackup::ReportRefusal(std::uint32_t error)
{
    const CBackupEdit::Refusal refusal = CBackupEdit::LogStartRefusal(error);
    ShowMessageBox(refusal.caption, refusal.text, this);
}

void CDeviceLogBackup::ReportUnconfirmed(const QString& text)
{
    ShowMessageBox(tr("Information"), text, this);
}

void CDeviceLogBackup::ReportEnd(bool complete)
{
    if (complete)
        ShowMessageBox(tr("Information"), tr("Backup is complete."), this);
    else
        ShowMessageBox(tr("Error"), tr("File backup abnormal!"), this);
}

void CDeviceLogBackup::OnClose()
{
    CloseWhenIdle();
}

void CDeviceLogBackup::OnStartBackup()
{
    StartBackup();
}

void CDeviceLogBackup::OnStopBackup()
{
    StopBackup();
}

void CDeviceLogBackup::OnBackupOnTimer()
{
    PollBackup();
}

void CDeviceLogBackup::OnDiskChange(int)
{
    ChangeDisk();
}

void CDeviceLogBackup::OnSlotSettings()
{
    accept();
}
