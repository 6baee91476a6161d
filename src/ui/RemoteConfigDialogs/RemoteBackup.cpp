#include "ui/RemoteConfigDialogs/RemoteBackup.h"

#include "ui_RemoteBackup.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/UiCommon.h"

CRemoteBackup::CRemoteBackup(CUiContext& context, QWidget* parent)
    : CBackupDialogBase(context, parent, Kind::Files)
    , m_pForm(std::make_unique<Ui::RemoteBackup>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(434, 310);
    Ui::RemoteBackup& f = *m_pForm;
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CRemoteBackup::SlotSettings);
    connect(f.m_pGetInfoBtn, &QAbstractButton::clicked, this, &CRemoteBackup::OnGetDiskInfo);
    connect(f.m_pStartBtn, &QAbstractButton::clicked, this, &CRemoteBackup::OnStartBackup);
    connect(f.m_pStopBtn, &QAbstractButton::clicked, this, &CRemoteBackup::OnStopBackup);
    connect(f.m_pcomboBoxDisk, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteBackup::DiskChange);
    SetControls({f.m_pcomboBoxDisk, f.m_plabelFreeSpace, f.m_pprogressBar_Backup,
                 {f.m_pStartBtn, f.m_pGetInfoBtn, f.m_pcomboBoxDisk, f.m_pcheckBoxPlayer}});
}

CRemoteBackup::~CRemoteBackup() = default;

void CRemoteBackup::SetFileBackupParam(int userID, std::int32_t requiredMB,
                                       const std::vector<std::uint8_t>& request)
{
    m_userID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
    m_required = requiredMB;
    m_request = request;
}

void CRemoteBackup::SetBackupMode(bool files)
{
    m_files = files;
    m_kind = files ? Kind::Files : Kind::Pictures;
    Reset();
    m_pForm->m_pcheckBoxPlayer->setVisible(files);
    m_pForm->m_plabelRequireSpace->setText(CBackupEdit::RequiredText(files, m_required));
    m_pForm->m_plabelFreeSpace->hide();
    LoadDiskList();
}

QString CRemoteBackup::DiskText(const Vantic::tagBackupDisk& disk) const
{
    return QString::fromUtf8(disk.Text().c_str());
}

void CRemoteBackup::DiskAdded(int index)
{
    QComboBox* list = m_pForm->m_pcomboBoxDisk;
    list->setItemData(index, UiToolkit::PlainToolTip(list->itemText(index)), Qt::ToolTipRole);
}

QString CRemoteBackup::FreeSpaceText(int freeMB) const
{
    return tr("Free Space(MB):") + QString::asprintf("%dMB", freeMB);
}

void CRemoteBackup::ReportNoDiskList(const QString& why)
{
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowEventInformation(
            WithWhy(tr("Failed to get available backup disk information!"), why), this);
}

void CRemoteBackup::ReportNoDiskChosen()
{
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(QObject::tr("Please select backup device."), this);
}

bool CRemoteBackup::ConfirmSpace(int freeMB)
{
    if (!CBackupEdit::AsksFirst(m_files, m_required, freeMB))
        return true;
    return ShowQuestionBox(tr("Backup"),
                           tr("The files size is bigger then free space, are you sure you want to "
                              "continue?"),
                           this)
           == QDialog::Accepted;
}

void CRemoteBackup::PrepareRequest()
{
    if (m_files)
        Vantic::CBackupAccess::SetWithPlayer(m_request, m_pForm->m_pcheckBoxPlayer->isChecked());
}

void CRemoteBackup::ReportRefusal(std::uint32_t error)
{
    const CBackupEdit::Refusal refusal = CBackupEdit::FileStartRefusal(error);
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (pBusiness == nullptr)
        return;
    if (refusal.event)
        pBusiness->ShowEventInformation(refusal.text, this);
    else
        pBusiness->ShowInformation(refusal.text, this);
}

void CRemoteBackup::ReportUnconfirmed(const QString& text)
{
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowEventInformation(text, this);
}

void CRemoteBackup::ReportEnd(bool complete)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (pBusiness == nullptr)
        return;
    if (complete)
        pBusiness->ShowInformation(QObject::tr("Backup is complete."), this);
    else
        pBusiness->ShowEventInformation(tr("File backup abnormal!"), this);
}

void CRemoteBackup::OnClose()
{
    CloseWhenIdle();
}

void CRemoteBackup::OnGetDiskInfo()
{
    if (!IsRunning() && !IsWaiting())
        LoadDiskList();
}

void CRemoteBackup::OnStartBackup()
{
    StartBackup();
}

void CRemoteBackup::OnStopBackup()
{
    StopBackup();
}

void CRemoteBackup::BackupOnTimer()
{
    PollBackup();
}

void CRemoteBackup::DiskChange(int)
{
    ChangeDisk();
}

void CRemoteBackup::SlotSettings()
{
    accept();
}
