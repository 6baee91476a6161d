// The dialog's spine: construction, opening, page navigation, the NVR calls behind the busy
// view, saving and its report, the value check, closing, reboot and factory reset.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/NvrServer/NvrConfigOpen.h"
#include "ui/RemoteConfigDialogs/FieldRefusal.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

using namespace Vantic;

namespace {

// The result of the opening read: the login handle and the data read with it.
struct tagOpening
{
    int userID = -1;
    bool bRead = false;
    std::shared_ptr<tagNvrConfigData> pData = std::make_shared<tagNvrConfigData>();
};

bool IsPrivilegeError(std::uint32_t error)
{
    return error == 13 || error == 2;
}

// The result of a reboot or a factory reset and the library's error after it.
struct tagActionResult
{
    int result = 0;
    std::uint32_t error = 0;
};

} // namespace

void OpenNvrConfigDialog(CUiContext& context, int nvrLsh, QWidget* parent)
{
    CNVRConfig::Open(context, nvrLsh, parent);
}

CNVRConfig::CNVRConfig(CUiContext& context, int userID, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_pForm(std::make_unique<Ui_NVRWndConfig>())
    , m_form(*m_pForm)
    , m_context(context)
    , m_pNVRMgr(context.Module<CNVRMgr>())
    , m_pMessages(context.Business())
    , m_userID(userID)
    , m_pData(std::make_unique<tagNvrConfigData>())
{
    m_form.setupUi(GetContentFrame());
    setFixedSize(868, 660);
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    InitialControls();
    InitialMembers();
    m_pFileSearchThread = std::make_unique<RemoteFileSearchThread>();
    m_pLogSearchThread = std::make_unique<RemoteLogSearchThread>();
    ConnectSignals();
    m_pBusyTimer = new QTimer(this);
    m_pBusyTimer->setSingleShot(true);
    connect(m_pBusyTimer, &QTimer::timeout, this, &CNVRConfig::ShowBusyView);
}

CNVRConfig::~CNVRConfig()
{
    qApp->removeEventFilter(this);
    ReleaseSearches();
    // A format left running is let go on the library's side.
    const int format = m_formatHandle;
    if (format >= 0)
        DeviceCallDetail::Start([format] { CDeviceMaintenanceAccess::CloseFormat(format); });
}

void CNVRConfig::Open(CUiContext& context, int nvrLsh, QWidget* parent)
{
    // The form is built once the NVR has answered, so a slow NVR keeps only the busy view
    // waiting.
    QPointer<QWidget> owner(parent);
    QObject* receiver = parent != nullptr ? static_cast<QObject*>(parent) : qApp;
    CNVRMgr* pNVRMgr = context.Module<CNVRMgr>();
    const auto failed = [&context, owner] {
        if (CBusinessInterfaceMgr* pMessages = context.Business())
            pMessages->ShowEventInformation(tr("Login failed!"), owner.data());
    };
    RunDeviceCall(receiver,
                  [pNVRMgr, nvrLsh](const CDeviceCallToken&) {
                      auto pOpening = std::make_shared<tagOpening>();
                      const std::shared_ptr<CNVR> pNVR =
                          pNVRMgr != nullptr ? pNVRMgr->GetNVRByLsh(nvrLsh).Lock() : nullptr;
                      if (pNVR == nullptr || (!pNVR->IsLogin() && !pNVR->Login()))
                          return pOpening;
                      pOpening->userID = pNVR->GetUserID();
                      pOpening->bRead = CNvrConfigLogic::ReadOpening(pOpening->userID,
                                                                     *pOpening->pData);
                      return pOpening;
                  })
        .OnResult([&context, owner, failed](std::shared_ptr<tagOpening> pOpening) {
            if (!pOpening->bRead) {
                failed();
                return;
            }
            auto* pDialog = new CNVRConfig(context, pOpening->userID, owner.data());
            pDialog->setAttribute(Qt::WA_DeleteOnClose);
            pDialog->SetTitle(tr("NVR Parameters"));
            *pDialog->m_pData = *pOpening->pData;
            pDialog->ShowDeviceInfo_Status();
            pDialog->FillLogMajorTypes();
            pDialog->setWindowModality(Qt::WindowModal);
            pDialog->open();
        })
        .OnEnd([failed](DeviceCallEnd) { failed(); })
        .Timeout(kCallTimeoutMs)
        .Busy(tr("Please wait..."), parent)
        .Start();
}

void CNVRConfig::ShowDeviceInfo(QWidget* waitParent, std::function<void(bool)> done)
{
    ++m_callsStarted;
    const int userID = m_userID;
    QPointer<CNVRConfig> self(this);
    RunDeviceCall(this,
                  [userID](const CDeviceCallToken&) {
                      auto pOpening = std::make_shared<tagOpening>();
                      pOpening->userID = userID;
                      pOpening->bRead = CNvrConfigLogic::ReadOpening(userID, *pOpening->pData);
                      return pOpening;
                  })
        .OnResult([self, done](std::shared_ptr<tagOpening> pOpening) {
            if (!pOpening->bRead) {
                done(false);
                return;
            }
            *self->m_pData = *pOpening->pData;
            self->ShowDeviceInfo_Status();
            self->FillLogMajorTypes();
            done(true);
        })
        .OnEnd([done](DeviceCallEnd) { done(false); })
        .Timeout(kCallTimeoutMs)
        .Busy(tr("Please wait..."), waitParent != nullptr ? waitParent : this)
        .Start();
}

void CNVRConfig::InitialMembers()
{
    *m_pData = tagNvrConfigData();
    m_pageReads.Reset();
    m_pageReads.MarkRead(NVR_PAGE_STATUS);
}

void CNVRConfig::ConnectSignals()
{
    Ui_NVRWndConfig& f = m_form;
    connect(CloseButton(), &QPushButton::clicked, this, &CNVRConfig::OnClose);
    connect(f.m_pSaveBtn, &QPushButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(f.m_pRebootBtn, &QPushButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(f.m_pDefaultBtn, &QPushButton::clicked, this, &CNVRConfig::ResetDevice);
    connect(f.m_pListWidget, &QListWidget::currentRowChanged, this,
            &CNVRConfig::ClickDeviceConfigSlot);
    connect(f.m_pUserAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddRemoteUser);
    connect(f.m_pUserModifyBtn, &QPushButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
    connect(f.m_pUserRemoveBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
    connect(f.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CNVRConfig::OnDoubleClicked);
    connect(f.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::OnSelectionChanged);
    connect(f.m_pDigitalAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddIPC);
    connect(f.m_pDigitalRemBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteIPC);
    connect(f.m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::SlotDigitalSelectionChanged);
    connect(f.m_pcomboBox_ExceptionType, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::GetExceptionType);
    connect(f.m_pComboBoxChannel, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::GetChannelSchedule);
    connect(f.m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CNVRConfig::OnShowRecordTempNVR);
    connect(f.m_pbtnScheduleCopy, &QPushButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
    connect(f.m_pFileSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteFile);
    connect(f.m_pFileTableView, &CTableView::ClickedBtn, this, &CNVRConfig::OnRecordFileListClick);
    connect(f.m_pQueryModecomboBox, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::QueryModeChange);
    connect(f.m_pMainTypecomboBox, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::MainTypeChange);
    connect(f.m_pLogSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteLog);
    connect(f.m_pHDDFromatBtn, &QPushButton::clicked, this, &CNVRConfig::FormatHDD);
    connect(f.pNTPBtn, &QPushButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
    connect(f.pDDNSBtn, &QPushButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
    connect(f.pAdvanceBtn, &QPushButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
}

// ---- NVR calls ----

void CNVRConfig::RunJob(tagJob job)
{
    if (m_pJob != nullptr) {
        m_pendingJobs.push_back(std::move(job));
        return;
    }
    ++m_callsStarted;
    auto pCopy = std::make_shared<tagNvrConfigData>(*m_pData);
    m_busyText = job.busyText;
    auto work = std::move(job.work);
    auto finish = std::move(job.finish);
    auto ended = std::move(job.ended);
    m_pJob = RunDeviceCall(this,
                           [work, pCopy](const CDeviceCallToken&) {
                               if (work)
                                   work(*pCopy);
                               return 0;
                           })
                 .OnResult([this, finish, pCopy]() {
                     EndJob();
                     if (finish)
                         finish(*pCopy);
                     StartNextJob();
                 })
                 .OnEnd([this, ended](DeviceCallEnd end) {
                     EndJob();
                     if (ended)
                         ended(end);
                     StartNextJob();
                 })
                 .Timeout(kCallTimeoutMs)
                 .Start();
    // The dialog takes no input while the NVR works; a slow NVR gets the busy view.
    qApp->installEventFilter(this);
    m_pBusyTimer->start(kBusyDelayMs);
}

void CNVRConfig::EndJob()
{
    m_pJob = nullptr;
    m_pBusyTimer->stop();
    qApp->removeEventFilter(this);
    if (ChaseDialog* pView = m_pBusyView.data()) {
        m_pBusyView = nullptr;
        pView->hide();
        pView->deleteLater();
    }
}

void CNVRConfig::StartNextJob()
{
    if (m_pJob != nullptr || m_pendingJobs.empty())
        return;
    tagJob next = std::move(m_pendingJobs.front());
    m_pendingJobs.pop_front();
    RunJob(std::move(next));
}

void CNVRConfig::ShowBusyView()
{
    if (m_pJob == nullptr || m_pBusyView != nullptr)
        return;
    auto* pView = new ChaseDialog(this, ":/images/Loading.gif",
                                  m_busyText.isEmpty() ? tr("Please wait...") : m_busyText, true);
    pView->setAttribute(Qt::WA_DeleteOnClose, false);
    pView->setWindowModality(Qt::WindowModal);
    m_pBusyView = pView;
    connect(pView, &QDialog::rejected, this, [this] {
        if (m_pJob != nullptr)
            m_pJob->Cancel();
    });
    pView->open();
}

bool CNVRConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pJob != nullptr && watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            if (static_cast<QWidget*>(watched)->window() == this)
                return true;
            break;
        default:
            break;
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

// ---- the NVR and the messages ----

QString CNVRConfig::GetNVRName() const
{
    if (m_pNVRMgr == nullptr || m_userID < 0)
        return QString();
    const std::shared_ptr<CNVR> pNVR = m_pNVRMgr->GetNVRByUserID(m_userID).Lock();
    if (pNVR == nullptr)
        return QString();
    return ToQString(FieldText(pNVR->GetNVRInfo()->Name).c_str(), TEXT_ENCODING_LANGUAGE);
}

std::string CNVRConfig::LoginUserName() const
{
    if (m_pNVRMgr == nullptr)
        return std::string();
    const std::shared_ptr<CNVR> pNVR = m_pNVRMgr->GetNVRByUserID(m_userID).Lock();
    return pNVR != nullptr ? FieldText(pNVR->GetNVRInfo()->UserName) : std::string();
}

void CNVRConfig::ShowInformation(const QString& text)
{
    if (m_pMessages != nullptr)
        m_pMessages->ShowInformation(text, this);
}

void CNVRConfig::ShowEventInformation(const QString& text)
{
    if (m_pMessages != nullptr)
        m_pMessages->ShowEventInformation(text, this);
}

// ---- pages ----

void CNVRConfig::ClickDeviceConfigSlot(int row)
{
    if (row < 0 || row >= NVR_PAGE_COUNT)
        return;
    if (m_form.m_pStackedWidget->currentIndex() != row)
        m_form.m_pStackedWidget->setCurrentIndex(row);
    switch (row) {
    case NVR_PAGE_GENERAL: ChangePagetoGeneral(); break;
    case NVR_PAGE_CHANNELS: ChangePagetoChannel(); break;
    case NVR_PAGE_SCHEDULE: ChangePagetoSchedule(); break;
    case NVR_PAGE_NETWORK: ChangePagetoNetwork(); break;
    case NVR_PAGE_USER: ChangePagetoUser(); break;
    case NVR_PAGE_HDD: ChangePagetoHDD(); break;
    case NVR_PAGE_EXCEPTION: ChangePagetoException(); break;
    case NVR_PAGE_FILES: ChangePagetoFiles(); break;
    case NVR_PAGE_LOG: ChangePagetoLog(); break;
    default: break;
    }
}

void CNVRConfig::VisitPage(NvrConfigPage page, void (*read)(int, tagNvrConfigData&),
                           void (CNVRConfig::*show)())
{
    if (!m_pageReads.FirstVisit(std::size_t(page)))
        return;
    if (read == nullptr) {
        if (show != nullptr)
            (this->*show)();
        return;
    }
    tagJob job;
    job.busyText = tr("Reading...");
    const int userID = m_userID;
    job.work = [userID, read](tagNvrConfigData& data) { read(userID, data); };
    job.finish = [this, show](tagNvrConfigData& data) {
        *m_pData = data;
        if (show != nullptr)
            (this->*show)();
    };
    job.ended = [this, show](DeviceCallEnd) {
        // The read goes on unheard; the page shows what it holds.
        if (show != nullptr)
            (this->*show)();
    };
    RunJob(std::move(job));
}

bool CNVRConfig::ChangePagetoGeneral()
{
    VisitPage(NVR_PAGE_GENERAL, nullptr, &CNVRConfig::ShowDeviceInfo_General);
    return true;
}

bool CNVRConfig::ChangePagetoChannel()
{
    VisitPage(NVR_PAGE_CHANNELS, nullptr, &CNVRConfig::ShowDeviceInfo_Channel);
    return true;
}

bool CNVRConfig::ChangePagetoSchedule()
{
    VisitPage(NVR_PAGE_SCHEDULE, &CNvrConfigLogic::ReadSchedules,
              &CNVRConfig::ShowDeviceInfo_Schedule);
    return true;
}

bool CNVRConfig::ChangePagetoNetwork()
{
    VisitPage(NVR_PAGE_NETWORK, &CNvrConfigLogic::ReadNetwork, &CNVRConfig::ShowDeviceInfo_Network);
    return true;
}

bool CNVRConfig::ChangePagetoUser()
{
    VisitPage(NVR_PAGE_USER, &CNvrConfigLogic::ReadUsers, &CNVRConfig::ShowDeviceInfo_User);
    return true;
}

bool CNVRConfig::ChangePagetoHDD()
{
    VisitPage(NVR_PAGE_HDD, &CNvrConfigLogic::ReadDisks, &CNVRConfig::ShowDeviceInfo_HDD);
    return true;
}

bool CNVRConfig::ChangePagetoException()
{
    VisitPage(NVR_PAGE_EXCEPTION, &CNvrConfigLogic::ReadExceptions,
              &CNVRConfig::ShowDeviceInfo_Exception);
    return true;
}

bool CNVRConfig::ChangePagetoFiles()
{
    VisitPage(NVR_PAGE_FILES, nullptr, &CNVRConfig::ShowDeviceInfo_File);
    return true;
}

bool CNVRConfig::ChangePagetoLog()
{
    VisitPage(NVR_PAGE_LOG, nullptr, &CNVRConfig::ShowDeviceInfo_Log);
    return true;
}

// ---- saving ----

void CNVRConfig::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickSaveBtn();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

void CNVRConfig::SetDeviceInfo()
{
    if (m_pageReads.IsRead(NVR_PAGE_GENERAL))
        SetDeviceInfo_General();
    if (m_pageReads.IsRead(NVR_PAGE_NETWORK))
        SetDeviceInfo_Network();
    if (m_pageReads.IsRead(NVR_PAGE_EXCEPTION))
        SetDeviceInfo_Exception();
}

bool CNVRConfig::CheckSaveAllowed()
{
    if (m_pNVRMgr == nullptr || m_pNVRMgr->GetNVRByUserID(m_userID).Lock() == nullptr) {
        ShowEventInformation(tr("Save failed, Reason:User ID is error."));
        return false;
    }
    if (!CNvrConfigLogic::MayChangeParameters(*m_pData, LoginUserName())) {
        ShowEventInformation(GetNVRName() + " " + tr("Save failed! Reason:No privilege."));
        return false;
    }
    return true;
}

void CNVRConfig::ClickSaveBtn()
{
    if (m_userID < 0 || IsBusy())
        return;
    if (!CheckSaveAllowed() || !CheckValueValid())
        return;
    SaveAndReport(nullptr);
}

void CNVRConfig::SaveAndReport(std::function<void()> after)
{
    SetDeviceInfo();
    tagJob job;
    job.busyText = tr("Saving...");
    const int userID = m_userID;
    const NvrPagesRead read = m_pageReads.Pages();
    job.work = [userID, read](tagNvrConfigData& data) { CNvrConfigLogic::Save(userID, data, read); };
    job.finish = [this, after, read](tagNvrConfigData& data) {
        *m_pData = data;
        if (m_pData->channelsWritten)
            WriteChannelLog();
        // Cameras are bound only to what the NVR holds: after a write it took, or when
        // nothing needed writing.
        if (read[NVR_PAGE_CHANNELS] && m_pData->results.channels == 0)
            LinkChannels();
        CheckSaveState();
        if (after)
            after();
    };
    job.ended = [this, after](DeviceCallEnd) {
        // What the NVR did is unknown: the blocks keep their snapshots and are written again.
        ShowEventInformation(GetNVRName() + " " + tr("Save failed! Error item:")
                             + tr("The NVR did not answer."));
        if (after)
            after();
    };
    RunJob(std::move(job));
}

void CNVRConfig::CheckSaveState()
{
    const QString failed = CNvrConfigLogic::FailedItems(m_pData->results);
    const QString name = GetNVRName();
    const bool reboot = m_pData->rebootNeeded;
    m_pData->rebootNeeded = false;
    if (!failed.isEmpty())
        ShowEventInformation(name + " " + tr("Save failed! Error item:") + failed);
    else if (!reboot)
        ShowInformation(QObject::tr("Save successful."));
    if (!reboot)
        return;
    if (ShowQuestionBox(tr("Information"),
                        tr("Save successful. The parameters will take effect after rebooting "
                           "device, reboot now?"),
                        this)
        != QDialog::Accepted)
        return;
    tagJob job;
    job.busyText = tr("Rebooting...");
    const int userID = m_userID;
    auto pResult = std::make_shared<tagActionResult>();
    job.work = [userID, pResult](tagNvrConfigData&) {
        pResult->result = CDeviceConfigAccess::Reboot(userID);
    };
    job.finish = [this, pResult, name](tagNvrConfigData&) {
        if (pResult->result < 1)
            ShowEventInformation(name + " " + tr("Reboot failed!"));
        else
            ShowInformation(QObject::tr("Reboot successful."));
    };
    job.ended = [this, name](DeviceCallEnd) { ShowEventInformation(name + " " + tr("Reboot failed!")); };
    RunJob(std::move(job));
}

void CNVRConfig::FieldError(QLineEdit* field, const QString& text, int row)
{
    m_form.m_pListWidget->setCurrentRow(row);
    m_form.m_pStackedWidget->setCurrentIndex(row);
    ClickDeviceConfigSlot(row);
    RefuseField(field, text);
}

bool CNVRConfig::CheckValueValid()
{
    Ui_NVRWndConfig& f = m_form;
    tagNvrValueTexts texts;
    texts.generalRead = m_pageReads.IsRead(NVR_PAGE_GENERAL);
    texts.deviceNumber = f.m_plineEdit_DeviceNumber->text();
    texts.networkRead = m_pageReads.IsRead(NVR_PAGE_NETWORK);
    texts.address = f.m_plineEdit_IPAddress->text();
    texts.port = f.m_plineEdit_DevicePort->text();
    texts.mask = f.m_plineEdit_Mask->text();
    texts.gateway = f.m_plineEdit_Gateway->text();
    const tagNvrCheck check = CNvrConfigLogic::CheckValues(texts);
    switch (check.field) {
    case NvrField::None: return true;
    case NvrField::DeviceNumber:
        FieldError(f.m_plineEdit_DeviceNumber, check.message, NVR_PAGE_GENERAL);
        break;
    case NvrField::IPAddress:
        FieldError(f.m_plineEdit_IPAddress, check.message, NVR_PAGE_NETWORK);
        break;
    case NvrField::Port:
        FieldError(f.m_plineEdit_DevicePort, check.message, NVR_PAGE_NETWORK);
        break;
    case NvrField::Mask: FieldError(f.m_plineEdit_Mask, check.message, NVR_PAGE_NETWORK); break;
    case NvrField::Gateway:
        FieldError(f.m_plineEdit_Gateway, check.message, NVR_PAGE_NETWORK);
        break;
    }
    return false;
}

// ---- closing ----

void CNVRConfig::OnClose()
{
    if (m_bClosing || IsBusy() || m_bFormatRunning)
        return;
    SetDeviceInfo();
    if (!CNvrConfigLogic::AnyChanged(*m_pData)
        || ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"),
                           this)
               != QDialog::Accepted) {
        m_bClosing = true;
        ReleaseSearches();
        close();
        return;
    }
    if (m_userID < 0 || !CheckSaveAllowed()) {
        m_bClosing = true;
        ReleaseSearches();
        close();
        return;
    }
    // A value the check refuses keeps the dialog open on its page, so the edit is not lost.
    if (!CheckValueValid())
        return;
    m_bClosing = true;
    QPointer<CNVRConfig> self(this);
    SaveAndReport([self] {
        if (self.isNull())
            return;
        self->ReleaseSearches();
        self->close();
    });
}

// ---- reboot and factory reset ----

void CNVRConfig::Reboot(std::function<void()> after)
{
    tagJob job;
    job.busyText = tr("Rebooting...");
    const int userID = m_userID;
    auto pResult = std::make_shared<tagActionResult>();
    job.work = [userID, pResult](tagNvrConfigData&) {
        pResult->result = CDeviceConfigAccess::Reboot(userID);
        if (pResult->result <= 0)
            pResult->error = CDeviceConfigAccess::LastError();
    };
    job.finish = [this, pResult, after](tagNvrConfigData&) {
        const QString name = GetNVRName();
        if (pResult->result <= 0)
            ShowEventInformation(name + " "
                                 + (IsPrivilegeError(pResult->error)
                                        ? tr("No privilege to reboot NVR.")
                                        : tr("Reboot failed!")));
        else
            ShowInformation(QObject::tr("Reboot successful."));
        if (after)
            after();
    };
    job.ended = [this](DeviceCallEnd) { ShowEventInformation(GetNVRName() + " " + tr("Reboot failed!")); };
    RunJob(std::move(job));
}

void CNVRConfig::RebootDevice()
{
    if (IsBusy())
        return;
    if (ShowQuestionBox(tr("Reboot"), tr("Are you sure you want to reboot NVR?"), this)
        != QDialog::Accepted)
        return;
    Reboot(nullptr);
}

void CNVRConfig::ResetDevice()
{
    if (IsBusy())
        return;
    if (ShowQuestionBox(tr("Reset NVR"), tr("Are you sure you want to resume factory settings?"),
                        this)
        != QDialog::Accepted)
        return;
    tagJob job;
    job.busyText = tr("Please wait...");
    const int userID = m_userID;
    auto pResult = std::make_shared<tagActionResult>();
    job.work = [userID, pResult](tagNvrConfigData&) {
        pResult->result = CDeviceConfigAccess::RestoreFactorySettings(userID);
        if (pResult->result <= 0)
            pResult->error = CDeviceConfigAccess::LastError();
    };
    job.finish = [this, pResult](tagNvrConfigData&) {
        const QString name = GetNVRName();
        if (pResult->result <= 0) {
            ShowEventInformation(name + " "
                                 + (IsPrivilegeError(pResult->error)
                                        ? tr("No privilege to resume factory settings!")
                                        : tr("Resume factory default failed!")));
            return;
        }
        if (ShowQuestionBox(tr("Information"),
                            tr("Resume factory default successful, reboot to make all changes "
                               "take effect, reboot now?"),
                            this)
            == QDialog::Accepted)
            Reboot(nullptr);
    };
    job.ended = [this](DeviceCallEnd) {
        ShowEventInformation(GetNVRName() + " " + tr("Resume factory default failed!"));
    };
    RunJob(std::move(job));
}
