// The dialog's spine: construction, opening, page navigation, the device calls behind the
// busy view, custom events, saving and its summary, the value checks, closing.
#include "ui/DeviceConfig/DeviceConfig.h"

#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/ConfigPages/PageViews.h"
#include "ui/ConfigPages/RemoteUserPage.h"
#include "ui/ConfigPages/SaveSummary.h"
#include "ui/DeviceConfig/DeviceConfigReader.h"
#include "ui/RemoteConfigDialogs/FieldRefusal.h"
#include "ui/RemoteConfigDialogs/HolidayTempModel.h"
#include "ui/RemoteConfigDialogs/PageReadNotice.h"
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"
#include "ui/RemoteConfigDialogs/RemoteSnapshotSearchThread.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/PicturePlayWnd.h"
#include "ui/Playback/RemotePlayWnd.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Async/FollowLogin.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ShownRowsNavigation.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <iterator>
#include <memory>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

// Collects the pointers once, without taking ownership. The dialog tests the device, user and log
// managers, the messages and the error texts for null before using them, but its constructor
// dereferences pTypes at once, so the type ability has to exist.
tagDeviceConfigServices tagDeviceConfigServices::FromContext(CUiContext& context)
{
    tagDeviceConfigServices services;
    services.pDeviceMgr = context.Module<CDeviceMgr>();
    services.pUserMgr = context.Module<CUserMgr>();
    services.pLogMgr = context.Module<CLocalLogMgr>();
    services.pSystemParams = context.Module<CSystemParamMgr>();
    services.pTypes = context.Module<CDeviceTypeAbility>();
    services.pMessages = context.Business();
    services.pErrorTexts = context.ErrorTexts();
    return services;
}

// m_logic is built on the object m_pData points to, so that object must stay the same one for the
// dialog's life; later code assigns into it and does not replace the pointer. The steps of the
// body depend on their order: setupUi creates the controls that the following steps use, and the
// calls need the login and the lane before any page sends one.
CDeviceConfig::CDeviceConfig(CUiContext& context, int userID, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_pForm(std::make_unique<CDeviceConfigForm>())
    , m_form(*m_pForm)
    , m_context(context)
    , m_services(tagDeviceConfigServices::FromContext(context))
    , m_pData(std::make_unique<tagDeviceConfigData>(*m_services.pTypes))
    , m_logic(*m_pData)
    , m_pCalls(new CDeviceCallQueue(this))
{
    // The dialog takes no input while the device works; a slow device gets the busy view.
    m_pCalls->LockInput(this);
    CPagesBuiltOnShow::HoldingComboStyleChanges(
        [this] { m_form.Ui_DeviceWndConfig::setupUi(GetContentFrame()); });
    PrepareForm(m_form);
    MakePageTable();
    // When the device is not found m_pDevice stays empty and DeviceInfo gives nullopt. Open tests
    // for that and drops the dialog before it is shown.
    if (m_services.pDeviceMgr != nullptr)
        m_pDevice = m_services.pDeviceMgr->GetDeviceByUserID(userID).Lock();
    // Every call of the dialog and of what it opens goes under the device's login of the
    // moment it starts, on the device's lane: behind what an earlier screen left with it.
    m_pCalls->FollowLogin(CurrentLoginOf(m_pDevice, userID));
    m_pCalls->ShareDeviceLane(m_pDevice.lock());
    BuildPages();
    m_pReadNotice = new CPageReadNotice(m_form.m_pStackedWidget, tr("Read Again"));
    connect(m_pReadNotice, &CPageReadNotice::SignalReadAgain, this, &CDeviceConfig::ReadPageAgain);
    setFixedSize(900, 660);
    ShowCloseBtn(true);
    // The button reports its click without closing anything. OnClose decides, because there may be
    // changes to ask about or a call still running.
    SetCloseBtnCloses(false);
    InitialControls();
    m_form.m_pStackedWidget->setCurrentIndex(DEVICE_PAGE_STATUS);
    InitialMembers();
    // Shared because the snapshot thread gets a raw pointer to it: ReleaseWorkers passes this
    // ownership on, so the search outlives a thread that is still running.
    m_pPictureSearch = std::make_shared<CPictureSearch>();
    m_pSnapshotThread = std::make_unique<RemoteSnapshotSearchThread>(m_pPictureSearch.get());
    // Comes after the Status page has been chosen and the members have been set, so those steps do
    // not reach the dialog's slots through these connections.
    ConnectSignals();
    m_form.m_pHolidayTreeView->SetHandCursor(true);
    // The slot is otherwise called when the box changes, so it is called once by hand. 0 is
    // Qt::Unchecked, and what the slot governs starts out in line with an unchecked box.
    OnEnableDSTChecked(0);
}

// Needs a form on which setupUi has already run.
void CDeviceConfig::PrepareForm(CDeviceConfigForm& form)
{
    form.m_pStackedWidget->TakeChildPages();
    // A translated page name longer than the form's list widens the list.
    UiToolkit::WidenToItems(*form.m_pListWidget);
    form.m_plabel_Dist_RW->hide();
    form.m_plabel_NetDiskRW->hide();
    // Daylight saving belongs to the Network page's dialog: its tab goes.
    form.m_pTabWidgetOther->removeTab(form.m_pTabWidgetOther->indexOf(form.tab_10));
}

CDeviceConfig::~CDeviceConfig()
{
    if (m_pUsageTimer != nullptr)
        m_pUsageTimer->stop();
    // The flow callbacks reach this dialog through the target kept in the sinks, so the tests have
    // to be ended before the dialog goes.
    StopNetworkFlowTest();
    // Queued camera passwords do not outlive the dialog.
    for (auto& [index, record] : m_pData->ipcPasswordQueue)
        record.fill(0);
    // Clearing alone gives the memory back without overwriting it, hence the zeros written first.
    m_pData->ipcPasswordQueue.clear();
    // This can be the second run, after StopSearchesAndClose. The snapshot thread has then been
    // released already and is skipped.
    ReleaseWorkers();
}

// Reads first and builds afterwards, and returns at once. The dialog appears if the read succeeded
// and the device is still known to the client; otherwise the operator gets a message and
// onAccepted is not called. The parent may be destroyed during the read, so it is held in a
// QPointer, which then turns null.
void CDeviceConfig::Open(CUiContext& context, int userID, QWidget* parent,
                         std::function<void()> onAccepted)
{
    // The form is built once the device has answered, so a slow device keeps only the
    // busy view waiting.
    QPointer<QWidget> page(parent);
    // Without a parent the application object stands in as the owner of the queue, since it lasts
    // as long as the event loop does.
    QObject* receiver = parent != nullptr ? static_cast<QObject*>(parent) : qApp;
    const CDeviceTypeAbility& types = *context.Module<CDeviceTypeAbility>();
    ReadOpening(types, userID, CDeviceCallQueue::Of(receiver), parent,
                DeviceLaneOf(context, userID),
                [&context, userID, page, onAccepted](OpeningPtr pOpening) {
        // Said with the reason, as the other device errors are.
        const auto failed = [&context, page](const tagOpening& opening) {
            CBusinessInterfaceMgr* pMessages = context.Business();
            if (pMessages == nullptr)
                return;
            // Three cases, the most telling first: an error code above 0 is shown with the text
            // that belongs to it, an end without an answer adds what kind of end it was, and
            // anything else says just that the login failed. The empty opening passed when the
            // device has gone falls under the last.
            if (opening.readError > 0)
                pMessages->ShowErrorCode(MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK),
                                         opening.readError, QString(), tr("Login failed!"),
                                         page.data());
            else if (opening.end)
                pMessages->ShowEventInformation(
                    CDeviceCallQueue::WithEndText(tr("Login failed!"), *opening.end), page.data());
            else
                pMessages->ShowEventInformation(tr("Login failed!"), page.data());
        };
        if (!pOpening->bRead) {
            failed(*pOpening);
            return;
        }
        auto* pDialog = new CDeviceConfig(context, userID, page.data());
        // The device may have been removed while its answer was on the way. The read may have
        // started flow tests that no dialog will take over, so they are stopped here. The dialog
        // is deleted directly because it has not been shown and does not yet delete itself on
        // closing.
        if (!pDialog->DeviceInfo()) {
            StopFlows(pOpening);
            delete pDialog;
            failed(tagOpening());
            return;
        }
        pDialog->SetTitle(tr("Device Parameters"));
        pDialog->m_onAccepted = onAccepted;
        // From here the dialog owns itself: the close() at the end of StopSearchesAndClose also
        // destroys it.
        pDialog->setAttribute(Qt::WA_DeleteOnClose);
        // Hands the flow tests over to the dialog along with the data. After this line it is the
        // dialog that has to stop them, no longer this function.
        pDialog->TakeOpening(pOpening);
        // Shown on the loop's next turn: building the form and styling it for its first show
        // in one turn held the loop for longer than either does alone.
        QTimer::singleShot(0, pDialog, [pDialog] { pDialog->open(); });
    });
}

// Sets the state of a dialog that has read nothing yet. The data are assigned in place because
// m_logic was built on that very object. The usage timer is made here too, so this belongs to
// construction and is no general way to clear the dialog.
void CDeviceConfig::InitialMembers()
{
    *m_pData = tagDeviceConfigData(*m_services.pTypes);
    m_pUsageTimer = new QTimer(this);
    m_shownAlarmIn = 0;
    m_shownAlarmOut = 0;
    m_shownAuxKind = 1;
    m_shownWireless = 0;
    m_shownException = 0;
    m_currentSerialPort = 0;
    m_pageReads.Reset();
    // The Status page is filled from the opening read and has no case in ClickDeviceConfigSlot, so
    // it counts as read from the start.
    m_pageReads.MarkRead(DEVICE_PAGE_STATUS);
    m_bSnapshotMode = false;
}

void CDeviceConfig::ConnectSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(CloseButton(), &QPushButton::clicked, this, &CDeviceConfig::OnClose);
    connect(f.m_pSaveBtn, &QPushButton::clicked, this, &CDeviceConfig::ClickSaveBtn);
    connect(f.m_pRebootBtn, &QPushButton::clicked, this, &CDeviceConfig::RebootDevice);
    connect(f.m_pDefaultBtn, &QPushButton::clicked, this, &CDeviceConfig::ResetDevice);
    connect(f.m_pImportCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::ImportRemoteCfgFile);
    connect(f.m_pExportCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::ExportRemoteCfgFile);
    // currentRowChanged also fires when code sets the row, so the setCurrentRow calls of the value
    // checks open a page in the same way as a click does.
    connect(f.m_pListWidget, &QListWidget::currentRowChanged, this,
            &CDeviceConfig::ClickDeviceConfigSlot);
    // The rows of the pages the device does not offer are hidden: keys never reach them.
    CShownRowsNavigation::Install(*f.m_pListWidget);
    connect(f.m_pUserAddBtn, &QPushButton::clicked, this, &CDeviceConfig::AddRemoteUser);
    connect(f.m_pUserModifyBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyRemoteUser);
    connect(f.m_pUserRemoveBtn, &QPushButton::clicked, this, &CDeviceConfig::DeleteRemoteUser);
    connect(f.m_pUserTreeView, &QTreeView::doubleClicked, this, &CDeviceConfig::OnDoubleClicked);
    // A view has a selection model once it has been given a model, and setModel replaces it. The
    // user table's model therefore has to be in place before this line, and setting another one
    // later would lose the connection.
    connect(f.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::OnSelectionChanged);
    connect(f.m_pHolidayTreeView, &CTableView::ClickedBtn, this, &CDeviceConfig::OnSlotClickAction);
    connect(f.m_pcomboBox_COM, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::COMChange);
    connect(f.m_pcomboBox_Model, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::COMWorkModeChange);
    connect(f.m_ppushButton_Update, &QPushButton::clicked, this, &CDeviceConfig::UpgradeDevice);
    connect(f.m_pBtnSet, &QPushButton::clicked, this, &CDeviceConfig::OnRemoteControlSet);
    connect(f.m_pChkBoxEnableDST, &QCheckBox::stateChanged, this,
            &CDeviceConfig::OnEnableDSTChecked);
}

bool CDeviceConfig::IsPageBuilt(DeviceConfigPage page) const
{
    return m_pPages->IsBuilt(page);
}

void CDeviceConfig::BuildPageForm(DeviceConfigPage page)
{
    m_pPages->Build(page);
}

// Builds the page before showing it. A row outside the pages, such as the -1 of an empty
// selection, changes no page. The notice is brought up to date in every case, because it and the
// Save button follow the current page.
void CDeviceConfig::ShowPage(int row)
{
    if (row >= 0 && row < DEVICE_PAGE_COUNT)
        BuildPageForm(DeviceConfigPage(row));
    if (row >= 0 && row < DEVICE_PAGE_COUNT && m_form.m_pStackedWidget->currentIndex() != row)
        m_form.m_pStackedWidget->setCurrentIndex(row);
    UpdateReadNotice();
}

// ---- the pages the configuration dialogs share ----

void CDeviceConfig::BuildPages()
{
    CDeviceConfigForm& f = m_form;
    // A function and not a string, so that each message carries the name the device has at that
    // moment.
    const auto name = [this] { return GetDeviceName(); };

    tagUpkeepView upkeep;
    upkeep.pUpgradePath = f.m_pcomboBox_Updatefile;
    upkeep.pUpgradeButton = f.m_ppushButton_Update;
    upkeep.pUpgradeProgress = f.m_pprogressBar_Update;
    // Handed over as the controls to lock during an upgrade. A new control that sends something to
    // the device, or leads away from the page, belongs in this list too.
    upkeep.lockedWhileUpgrading = {
        f.m_pListWidget,         f.m_pDefaultBtn,        f.m_pRebootBtn,
        f.m_pSaveBtn,            f.m_pImportCfgBtn,      f.m_pExportCfgBtn,
        f.m_pcomboBox_bps,       f.m_pcomboBox_Databits, f.m_pcomboBox_Stopbits,
        f.m_pcomboBox_Parity,    f.m_pcomboBox_FlowControl, f.m_pcomboBox_Model};
    tagUpkeepTexts texts;
    texts.questionCaption = tr("Information");
    texts.rebootCaption = tr("Reboot");
    texts.rebootQuestion = tr("Are you sure you want to reboot device?");
    texts.rebootBusy = tr("Rebooting...");
    texts.rebootDone = tr("Reboot successful.");
    // The order in these pairs counts: first the text for a missing privilege, then the one for
    // other failures.
    texts.reboot = {tr("No device reboot privilege."), tr("Reboot failed.")};
    texts.resetCaption = tr("Reset Device");
    texts.resetQuestion = tr("Are you sure you want to resume factory settings?");
    texts.resetBusy = tr("Please wait...");
    texts.resetPrivilege = tr("No privilege to resume factory settings.");
    texts.resetFailed = tr("Resume factory default failed!");
    texts.resetRebootQuestion = tr("Resume factory default successful, reboot to make all "
                                   "changes take effect, reboot now?");
    texts.resetReboot = {tr("No device reboot privilege."), tr("Reboot failed!")};
    texts.upgradeBusy = tr("Please wait...");
    texts.upgradePathEmpty = tr("Update file path cannot be empty.");
    texts.upgradePathTooLong = tr("Upgrade failed!") + " " + tr("The file path is too long.");
    CErrorTextMgr* pErrorTexts = m_services.pErrorTexts;
    // Captures the pointer to the error texts and not the dialog. Without error texts the reason
    // stays empty and the message consists of its first sentence.
    texts.upgradeRefused = [pErrorTexts](std::uint32_t error) {
        const QString reason = pErrorTexts != nullptr
                                   ? pErrorTexts->GetErrorText(std::uint32_t(MakeErrorKind(7, 1)),
                                                               std::int32_t(error))
                                   : QString();
        return tr("Upgrade failed!") + " " + reason;
    };
    texts.upgradeFailed = tr("Upgrade failed!");
    texts.upgradeFailedToAsk = tr("Upgrade failed!");
    texts.upgradeNetworkBroken =
        tr("Receive data from the device failure or other unknown errors.");
    texts.upgradeLanguageMismatch = tr("Document language upgrade version does not match.");
    texts.upgradeRebootQuestion = tr("Upgrade is successful. This will take effect after "
                                     "rebooting device, reboot now?");
    texts.upgradeReboot = {QString(), tr("Reboot failed!")};
    // The upkeep works through the dialog's own call queue, so its calls take their turn with page
    // reads and saves instead of running beside them.
    m_pUpkeep = new CDeviceUpkeep(this, *m_pCalls, m_services.pMessages, name, upkeep, texts);
    // A reset the device did not answer may have reset its settings: the pages read again.
    connect(m_pUpkeep, &CDeviceUpkeep::SignalResetUnconfirmed, this,
            [this] { ReadPagesAgain(m_pageReads.AnsweredPages(), Shown::FromDevice); });
}

tagSearchPageHost CDeviceConfig::SearchPageHost()
{
    return {this, m_pCalls, m_services.pMessages, [this] { return GetDeviceName(); }};
}

void CDeviceConfig::CreateFilePage()
{
    CDeviceConfigForm& f = m_form;
    tagRemoteFileTexts fileTexts;
    fileTexts.busy = tr("Searching...");
    fileTexts.startAfterStop = tr("The start time should be earlier than end time.");
    fileTexts.noneFound = tr("No file found!");
    fileTexts.unanswered = tr("File search failed!");
    fileTexts.privilege = tr("No query file privilege.");
    m_pFilePage = new CRemoteFilePage(SearchPageHost(), RemoteFileViewOf(f), fileTexts);
    m_pFilePage->SetStarted([this] {
        if (DeviceInfo())
            WriteOperationLog(1216, QCoreApplication::translate("QObject", "Remote File Query"));
    });
    // Signal to signal: the page's progress goes out as the dialog's own, the same signal
    // customEvent emits for snapshot batches. Whoever shows progress needs just the one
    // connection.
    connect(m_pFilePage, &CRemoteSearchPage::SetProgressChanged, this,
            &CDeviceConfig::SetProgressChanged);
}

void CDeviceConfig::CreateLogPage()
{
    CDeviceConfigForm& f = m_form;
    tagRemoteLogTexts logTexts;
    logTexts.majors = {{0, tr("All")},       {1, tr("Alarm")},      {2, tr("Exception")},
                       {3, tr("Operation")}, {4, tr("Information")}};
    logTexts.minors = &CDeviceConfig::LogMinorTypes;
    logTexts.busy = tr("Searching...");
    logTexts.startAfterStop = tr("The start time should be earlier than end time.");
    logTexts.noneFound = tr("No log found!");
    logTexts.privilege = tr("No query log privilege.");
    logTexts.refused = tagRemoteLogTexts::Refused::Silent;
    logTexts.unanswered = tr("Log search failed!");
    m_pLogPage = new CRemoteLogPage(SearchPageHost(), RemoteLogViewOf(f), logTexts);
    connect(m_pLogPage, &CRemoteSearchPage::SetProgressChanged, this,
            &CDeviceConfig::SetProgressChanged);
}

void CDeviceConfig::CreateFormatRun()
{
    CDeviceConfigForm& f = m_form;
    tagDiskFormatView format = DiskFormatViewOf(f, f.m_plabelFormatHDDNum, GetContentFrame());
    format.formattingText = tr("Formatting HDD ");
    format.busyText = tr("Please wait...");
    m_pFormat = new CDiskFormatRun(*m_pCalls, format, {}, this);
    connect(m_pFormat, &CDiskFormatRun::SignalEnded, this, &CDeviceConfig::FinishFormat);
}

// ---- the device and the client's services ----

std::optional<tagDeviceData> CDeviceConfig::DeviceInfo() const
{
    // The lock holds the device while its data are copied, so callers can go on using the copy
    // after the device has changed or gone. An empty result means the device is no longer there,
    // which is how the rest of the dialog tests for it.
    const std::shared_ptr<CDevice> pDevice = m_pDevice.lock();
    if (pDevice == nullptr)
        return std::nullopt;
    return pDevice->GetDeviceInfoCopy();
}

int CDeviceConfig::UserID() const
{
    // Comes from the queue and not from the id given to the constructor, because the queue follows
    // the device when it logs in again. Ask for it each time instead of keeping it; below 0,
    // ClickSaveBtn treats it as no login.
    return m_pCalls->Login();
}

QString CDeviceConfig::GetDeviceName() const
{
    // The client keeps its names in its own text, not in the device's.
    const std::optional<tagDeviceData> device = DeviceInfo();
    return device ? CharArrayToQString(device->Name) : QString();
}

QString CDeviceConfig::DeviceErrorText(std::uint32_t error) const
{
    // 0 and kReadRefused have no library text to look up. They give an empty string, and
    // PageUnanswered then shows its sentence without a reason.
    if (error == 0 || error == tagDeviceConfigData::kReadRefused || m_services.pErrorTexts == nullptr)
        return QString();
    return m_services.pErrorTexts->GetErrorText(
        std::uint32_t(MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK)),
        std::int32_t(error));
}

void CDeviceConfig::ShowInformation(const QString& text)
{
    if (m_services.pMessages != nullptr)
        m_services.pMessages->ShowInformation(text, this);
}

void CDeviceConfig::ShowEventInformation(const QString& text)
{
    if (m_services.pMessages != nullptr)
        m_services.pMessages->ShowEventInformation(text, this);
}

// Writes to the client's own log, not to the device. If the device or the log is missing the entry
// is dropped without a message; without a user manager it is written with the user record as it
// was constructed.
void CDeviceConfig::WriteOperationLog(int code, const QString& content)
{
    const std::optional<tagDeviceData> device = DeviceInfo();
    if (!device || m_services.pLogMgr == nullptr)
        return;
    USER_DATA user;
    if (m_services.pUserMgr != nullptr)
        m_services.pUserMgr->GetCurrentUser(user);
    m_services.pLogMgr->InsertOperationLog(device->LSH, -1, -1, std::int64_t(std::time(nullptr)),
                                           code, ToStdString(content), user.LSH, false, -1, false,
                                           -1);
}

// Looks up the name the client logged in with among the accounts the device reported. The result
// is -1 when the device has gone, and LoginMayChangeParameters passes that on unchanged.
int CDeviceConfig::LoginAccountEntry() const
{
    const std::optional<tagDeviceData> device = DeviceInfo();
    if (!device)
        return -1;
    return m_logic.AccountEntry(FieldText(device->UserName));
}

bool CDeviceConfig::LoginMayChangeParameters() const
{
    return m_logic.AccountMayChangeParameters(LoginAccountEntry());
}

// ---- opening ----

std::shared_ptr<CDeviceCallLane> CDeviceConfig::DeviceLaneOf(CUiContext& context, int userID)
{
    // A dialog opened again reads behind what an abandoned write of the last one left with
    // the device.
    CDeviceMgr* pDevices = context.Module<CDeviceMgr>();
    if (pDevices == nullptr)
        return nullptr;
    return CDeviceCallLane::OfDevice(pDevices->GetDeviceByUserID(userID).Lock());
}

// The worker fills one shared opening, then done gets that opening or, after an end without an
// answer, a fresh one holding just the end. So done has to test bRead before it uses the data. An
// opening with a good read may carry running flow tests, and whoever receives it must either take
// them over or call StopFlows.
void CDeviceConfig::ReadOpening(const CDeviceTypeAbility& types, int userID,
                                CDeviceCallQueue& calls, QWidget* busyParent,
                                std::shared_ptr<CDeviceCallLane> deviceLane,
                                std::function<void(OpeningPtr)> done)
{
    auto pOpening = std::make_shared<tagOpening>();
    pOpening->pData = std::make_shared<tagDeviceConfigData>(types);
    // One sink for each port, made before the work starts. The flow callback gets a raw pointer to
    // its sink, so the opening, and later the dialog, must hold the sink for as long as the test
    // runs.
    for (int lan = 0; lan < 2; ++lan)
        pOpening->sinks[std::size_t(lan)] = std::make_shared<tagFlowSink>();
    calls.Call([userID, pOpening] {
        tagDeviceConfigData& data = *pOpening->pData;
        pOpening->readError = CDeviceConfigReader::ReadOpening(userID, data);
        pOpening->bRead = pOpening->readError == 0;
        // The Status page's traffic: the bonded pair, or each port.
        if (pOpening->bRead && data.Types().SupportsNetBonding(data.TypeCode())) {
            // Captures nothing, so it can be passed as a plain function; its state arrives through
            // user. Samples that come before TakeOpening has set the target are dropped by the
            // null test, as there is no dialog to show them yet.
            const auto post = [](std::uint32_t send, std::uint32_t receive,
                                 void* user) {
                auto* pSink = static_cast<tagFlowSink*>(user);
                std::lock_guard<std::mutex> lock(pSink->mutex);
                if (pSink->target == nullptr)
                    return;
                pSink->sendKbps = send;
                pSink->receiveKbps = receive;
                pSink->sampled = true;
                // Queued, so the labels are set on the dialog's thread and not on the one that
                // delivers the sample. The mutex is still held while this is posted, so the target
                // cannot be changed between the null test and its use here.
                QMetaObject::invokeMethod(pSink->target, "ShowFlowSamples",
                                          Qt::QueuedConnection);
            };
            const CDeviceConfigLogic logic(data);
            // A bonded pair gets a single test, kept at index 0. Unbonded ports get one each,
            // index 0 for the first and index 1 for a second card if there is one. ShowFlowSamples
            // picks the labels by the same index, so the bonded figure appears in the first port's
            // labels.
            const bool bonded = logic.PortsBonded();
            if (!bonded && logic.HasSecondCard())
                pOpening->flows[1] = CDeviceMaintenanceAccess::StartFlowTest(
                    userID, 1, 10, post, pOpening->sinks[1].get());
            pOpening->flows[0] = CDeviceMaintenanceAccess::StartFlowTest(
                userID, bonded ? CDeviceMaintenanceAccess::kBondedCard : 0, 10,
                post, pOpening->sinks[0].get());
        }
        return pOpening;
    })
        .OnResult([done](OpeningPtr pResult) {
            if (!pResult->bRead)
                StopFlows(pResult);
            done(pResult);
        })
        .OnEnd([done](DeviceCallEnd end) {
            // The read goes on unheard; whatever it starts is stopped when it returns.
            auto pEnded = std::make_shared<tagOpening>();
            // A fresh opening and not the worker's, which may still be being written to at this
            // moment.
            pEnded->end = end;
            done(pEnded);
        })
        .OnDiscard([](OpeningPtr& pResult) { StopFlows(pResult); })
        .Busy(tr("Please wait..."), BusyCancel::Offered, busyParent)
        .AlsoOnLanes({std::move(deviceLane)})
        .Start();
}

// Stops the tests on a detached worker, so the caller does not wait for the device. A handle below
// 0 means that the test was not started; with both below 0, or no opening at all, there is nothing
// to do.
void CDeviceConfig::StopFlows(const OpeningPtr& pOpening)
{
    if (!pOpening)
        return;
    const std::array<int, 2> flows = pOpening->flows;
    if (flows[0] < 0 && flows[1] < 0)
        return;
    // Holds the sinks along with the opening until the work has run: up to then a callback may
    // still write through its raw pointer.
    OpeningPtr keep = pOpening;
    RunDeviceWorkDetached([flows, keep] {
        for (int handle : flows) {
            if (handle >= 0)
                CDeviceMaintenanceAccess::StopFlowTest(handle);
        }
    });
}

// Replaces all the dialog's data with what was read, then takes the flow handles and their sinks
// together. Setting the target under the mutex is what opens the way for samples to
// ShowFlowSamples. The pages are prepared last because they work from the new data.
void CDeviceConfig::TakeOpening(const OpeningPtr& pOpening)
{
    *m_pData = *pOpening->pData;
    for (std::size_t lan = 0; lan < 2; ++lan) {
        m_flowHandles[lan] = pOpening->flows[lan];
        m_flowSinks[lan] = pOpening->sinks[lan];
        std::lock_guard<std::mutex> lock(m_flowSinks[lan]->mutex);
        m_flowSinks[lan]->target = this;
    }
    PrepareOpenedPages();
}

// Reads the opening again for a dialog that already exists. done gets false when the device did
// not answer or has gone, and the old data then stay as they were. If the dialog itself has gone,
// done is not called at all and just the flow tests are stopped.
void CDeviceConfig::ShowDeviceInfo(QWidget* waitParent, std::function<void(bool)> done)
{
    QPointer<CDeviceConfig> self(this);
    // No lane is passed, because m_pCalls has shared the device's lane since the constructor. Open
    // uses its parent's queue and has to hand the lane over.
    ReadOpening(*m_services.pTypes, UserID(), *m_pCalls, waitParent != nullptr ? waitParent : this,
                nullptr, [self, done](OpeningPtr pOpening) {
                    if (self.isNull()) {
                        StopFlows(pOpening);
                        return;
                    }
                    if (!pOpening->bRead || !self->DeviceInfo()) {
                        StopFlows(pOpening);
                        done(false);
                        return;
                    }
                    self->TakeOpening(pOpening);
                    done(true);
                });
}

// ---- navigation ----

bool CDeviceConfig::FirstVisit(DeviceConfigPage page)
{
    return m_pageReads.FirstVisit(std::size_t(page));
}

// The common path of the pages that read from the device: the worker runs read on a copy, the
// answer is taken into m_pData, and show fills the controls. read returns nothing; a failure shows
// up as the page's entry in pageReadErrors. show runs just for an answered page, so it may rely on
// the data being there.
void CDeviceConfig::VisitPage(DeviceConfigPage page, PageRead read, std::function<void()> show)
{
    const DataPtr pCopy = DataCopy();
    m_pCalls->Call([read, pCopy](const CDeviceCallToken& call) { read(call.Login(), *pCopy); })
        .Busy(tr("Reading..."))
        .OnResult([this, page, show, pCopy] {
            // Has to come before the error test, which looks in m_pData: the page's error gets
            // there along with its data.
            TakePage(*m_pData, *pCopy, page);
            const std::uint32_t error = m_pData->pageReadErrors[std::size_t(page)];
            if (error != 0) {
                PageUnanswered(page, DeviceErrorText(error));
                return;
            }
            PageAnswered(page);
            if (show)
                show();
        })
        // A page without the device's answer holds nothing to show or to save.
        .OnEnd([this, page](DeviceCallEnd end) {
            PageUnanswered(page, CDeviceCallQueue::EndText(end));
        })
        .Start();
}

// An answered page is one that SavePlan lets the saver write back, so this may be called only when
// m_pData holds the page's data or the page has none to read.
void CDeviceConfig::PageAnswered(DeviceConfigPage page)
{
    m_pageReads.MarkAnswered(std::size_t(page));
    m_readFailures[std::size_t(page)].clear();
    UpdateReadNotice();
}

// A text in m_readFailures is itself the mark of an unread page: UpdateReadNotice and the Enter
// key both test whether it is empty. The general sentence is therefore put in even when no reason
// is known.
void CDeviceConfig::PageUnanswered(DeviceConfigPage page, const QString& reason)
{
    m_pageReads.MarkUnanswered(std::size_t(page));
    QString text = tr("The settings of this page could not be read from the device.");
    if (!reason.isEmpty())
        text += " " + reason;
    m_readFailures[std::size_t(page)] = text;
    UpdateReadNotice();
}

void CDeviceConfig::UpdateReadNotice()
{
    QStackedWidget* pStack = m_form.m_pStackedWidget;
    const int current = pStack->currentIndex();
    // Takes care of the pages not on show, by enabling or disabling their widgets; the current one
    // is left to the notice below. The second bound matters when the stack holds fewer pages than
    // there are page numbers, since widget() would then return null.
    for (int page = 0; page < DEVICE_PAGE_COUNT && page < pStack->count(); ++page) {
        if (page != current)
            pStack->widget(page)->setEnabled(m_readFailures[std::size_t(page)].isEmpty());
    }
    if (current < 0 || current >= DEVICE_PAGE_COUNT)
        return;
    const QString& failure = m_readFailures[std::size_t(current)];
    if (failure.isEmpty())
        m_pReadNotice->Release(pStack->widget(current));
    else
        m_pReadNotice->ShowOver(pStack->widget(current), failure);
    // Saving from a page that holds nothing of the device's would look like saving it.
    m_form.m_pSaveBtn->setEnabled(failure.isEmpty());
}

// Answers the notice's button. Status is left out because the opening fills it, and a click is
// ignored while a call runs or when the page is not marked as unanswered.
void CDeviceConfig::ReadPageAgain()
{
    const int page = m_form.m_pStackedWidget->currentIndex();
    if (page <= DEVICE_PAGE_STATUS || page >= DEVICE_PAGE_COUNT || IsBusy()
        || !m_pageReads.IsUnanswered(std::size_t(page)))
        return;
    // Marked unread before the page is opened again, so that its ChangePageto method passes the
    // FirstVisit test and reads. Without this the call below would just show the page.
    m_pageReads.MarkUnread(std::size_t(page));
    m_readFailures[std::size_t(page)].clear();
    UpdateReadNotice();
    ClickDeviceConfigSlot(page);
}

CDeviceConfig::DataPtr CDeviceConfig::DataCopy() const
{
    // The work reads into a copy; the answer takes what the page read from it.
    return std::make_shared<tagDeviceConfigData>(*m_pData);
}

// The page is shown before its method runs, so the busy view appears over the page that is being
// read. The methods read on the first visit only, so going back to a page keeps what was typed
// there.
void CDeviceConfig::ClickDeviceConfigSlot(int row)
{
    ShowPage(row);
    switch (row) {
    case DEVICE_PAGE_GENERAL:
        ChangePagetoGeneral();
        break;
    case DEVICE_PAGE_CHANNELS:
        ChangePagetoChannel();
        break;
    case DEVICE_PAGE_NETWORK:
        ChangePagetoNetwork();
        break;
    case DEVICE_PAGE_ALARM:
        ChangePagetoAlarm();
        break;
    case DEVICE_PAGE_USER:
        ChangePagetoUser();
        break;
    case DEVICE_PAGE_HDD:
        ChangePagetoHDD();
        break;
    case DEVICE_PAGE_EXCEPTION:
        ChangePagetoException();
        break;
    case DEVICE_PAGE_FILES:
        ChangePagetoFiles();
        break;
    case DEVICE_PAGE_LOG:
        ChangePagetoLog();
        break;
    case DEVICE_PAGE_HOLIDAY:
        ChangePagetoHoliday();
        break;
    case DEVICE_PAGE_OTHER:
        ChangePagetoOther();
        break;
    case DEVICE_PAGE_ZERO_CHANNEL:
        ChangePagetoZeroChannel();
        break;
    case DEVICE_PAGE_RESOURCE:
        ChangePagetoResourceUsage();
        break;
    case DEVICE_PAGE_ATM:
        ChangePagetoATM();
        break;
    default:
        break;
    }
}

// Returns before the device has answered, so true does not mean that the page is filled. All these
// methods share one signature because FieldError takes one of them as a member pointer.
bool CDeviceConfig::ChangePagetoGeneral()
{
    BuildPageForm(DEVICE_PAGE_GENERAL);
    if (FirstVisit(DEVICE_PAGE_GENERAL))
        VisitPage(DEVICE_PAGE_GENERAL,
                 [](int userID, tagDeviceConfigData& data) {
                     CDeviceConfigReader::ReadGeneral(userID, data);
                 },
                 [this] { ShowDeviceInfo_General(); });
    return true;
}

bool CDeviceConfig::ChangePagetoChannel()
{
    BuildPageForm(DEVICE_PAGE_CHANNELS);
    if (FirstVisit(DEVICE_PAGE_CHANNELS))
        VisitPage(DEVICE_PAGE_CHANNELS, &CDeviceConfigReader::ReadChannels,
                 [this] { ShowDeviceInfo_Channel(); });
    return true;
}

bool CDeviceConfig::ChangePagetoNetwork()
{
    BuildPageForm(DEVICE_PAGE_NETWORK);
    if (FirstVisit(DEVICE_PAGE_NETWORK))
        VisitPage(DEVICE_PAGE_NETWORK, &CDeviceConfigReader::ReadNetwork,
                 [this] { ShowDeviceInfo_Network(); });
    return true;
}

bool CDeviceConfig::ChangePagetoAlarm()
{
    BuildPageForm(DEVICE_PAGE_ALARM);
    if (!FirstVisit(DEVICE_PAGE_ALARM))
        return true;
    // Written on the worker and read in the show step, which runs after the call has come back.
    // Shared ownership gives the worker a valid place to write to even if nobody waits for the
    // answer any more.
    auto pHoliday = std::make_shared<bool>(false);
    VisitPage(DEVICE_PAGE_ALARM,
             [pHoliday](int userID, tagDeviceConfigData& data) {
                 CDeviceConfigReader::ReadAlarm(userID, data);
                 *pHoliday = CDeviceConfigAccess::HasHolidayEnabled(userID);
             },
             [this, pHoliday] {
                 m_bHolidayEnabled = *pHoliday;
                 ShowDeviceInfo_Alarm();
             });
    return true;
}

bool CDeviceConfig::ChangePagetoUser()
{
    if (!FirstVisit(DEVICE_PAGE_USER))
        return true;
    // The table came with the opening; a table the device did not give is asked for again.
    if (m_pData->users.valid) {
        // Marked as answered without a call of its own, which also lets a save include the page.
        PageAnswered(DEVICE_PAGE_USER);
        ShowDeviceInfo_User();
        return true;
    }
    VisitPage(DEVICE_PAGE_USER, &CDeviceConfigReader::ReadUsers, [this] { ShowDeviceInfo_User(); });
    return true;
}

bool CDeviceConfig::ChangePagetoHDD()
{
    BuildPageForm(DEVICE_PAGE_HDD);
    if (!FirstVisit(DEVICE_PAGE_HDD))
        return true;
    auto pNetDisks = std::make_shared<bool>(true);
    VisitPage(DEVICE_PAGE_HDD,
             [pNetDisks](int userID, tagDeviceConfigData& data) {
                 CDeviceConfigReader::ReadHDD(userID, data);
                 *pNetDisks = CDeviceConfigAccess::ProbeNetDisks(userID);
             },
             [this, pNetDisks] {
                 ShowHDDStorageMode();
                 ShowDeviceInfo_HDD();
                 // The network-disk command as a probe: a device that refuses it cannot set
                 // them.
                 if (!*pNetDisks)
                     m_form.m_pNFSBtn->setEnabled(false);
                 // Connected after the page has been filled for the first time, so setting the box
                 // from the device's data is not taken for a change by the operator. The unique
                 // connection keeps a repeated show from calling the slot twice.
                 connect(m_form.m_pcheckBoxRaid, &QCheckBox::stateChanged, this,
                         &CDeviceConfig::OnRaidEnabled, Qt::UniqueConnection);
             });
    return true;
}

bool CDeviceConfig::ChangePagetoException()
{
    BuildPageForm(DEVICE_PAGE_EXCEPTION);
    if (FirstVisit(DEVICE_PAGE_EXCEPTION))
        VisitPage(DEVICE_PAGE_EXCEPTION, &CDeviceConfigReader::ReadException,
                 [this] { ShowDeviceInfo_Exception(); });
    return true;
}

bool CDeviceConfig::ChangePagetoFiles()
{
    BuildPageForm(DEVICE_PAGE_FILES);
    if (!FirstVisit(DEVICE_PAGE_FILES))
        return true;
    // This page reads no settings on opening, so it counts as answered at once and gets no notice.
    PageAnswered(DEVICE_PAGE_FILES);
    ShowDeviceInfo_File();
    return true;
}

bool CDeviceConfig::ChangePagetoLog()
{
    BuildPageForm(DEVICE_PAGE_LOG);
    if (!FirstVisit(DEVICE_PAGE_LOG))
        return true;
    PageAnswered(DEVICE_PAGE_LOG);
    ShowDeviceInfo_Log();
    return true;
}

bool CDeviceConfig::ChangePagetoHoliday()
{
    if (!FirstVisit(DEVICE_PAGE_HOLIDAY))
        return true;
    // Made on the first visit and kept when the page is read again. A null model also tells
    // SetDeviceInfo and SaveDeviceInfo that the page was not opened, so they leave the holidays
    // alone.
    if (m_pHolidayModel == nullptr) {
        m_pHolidayModel = new CHolidayTempModel(m_context, UserID(), this);
        m_form.m_pHolidayTreeView->setModel(m_pHolidayModel);
        SetHolidayColumns(*m_form.m_pHolidayTreeView);
    }
    VisitPage(DEVICE_PAGE_HOLIDAY, &CDeviceConfigReader::ReadHolidays, [this] {
        const auto table = m_logic.Holidays();
        // The second argument tells the model whether the rows came from the device. Without a
        // table it gets an empty one marked as not read, and SetDeviceInfo, which asks IsRead
        // first, does not put that empty table in place of the holidays.
        m_pHolidayModel->SetTable(table.value_or(CHolidayTempModel::Table{}), table.has_value());
        // Repeated now that the rows are in: the first call could measure the titles only.
        SetHolidayColumns(*m_form.m_pHolidayTreeView);
    });
    return true;
}

void CDeviceConfig::SetHolidayColumns(CTableView& view)
{
    // The names' column takes what its title and names need, not a fixed share, so that
    // dates by week in a language of long month and day names keep the room they need.
    const int widths[] = {40, 0, 60, 150, 150, 20};
    // The fixed widths go in first and the widening follows; the other way round, these calls
    // would overwrite the measured widths.
    for (int column = 0; column < int(std::size(widths)); ++column)
        view.setColumnWidth(column, widths[column]);
    view.WidenColumnsToContents();
}

bool CDeviceConfig::ChangePagetoOther()
{
    if (!FirstVisit(DEVICE_PAGE_OTHER))
        return true;
    VisitPage(DEVICE_PAGE_OTHER, &CDeviceConfigReader::ReadOther, [this] { ShowDeviceInfo_Other(); });
    return true;
}

bool CDeviceConfig::ChangePagetoZeroChannel()
{
    BuildPageForm(DEVICE_PAGE_ZERO_CHANNEL);
    if (FirstVisit(DEVICE_PAGE_ZERO_CHANNEL))
        VisitPage(DEVICE_PAGE_ZERO_CHANNEL, &CDeviceConfigReader::ReadZeroChannel,
                 [this] { ShowDeviceInfo_Zero(); });
    return true;
}

bool CDeviceConfig::ChangePagetoResourceUsage()
{
    if (!FirstVisit(DEVICE_PAGE_RESOURCE))
        return true;
    PageAnswered(DEVICE_PAGE_RESOURCE);
    // Called directly for the first figures; the timer's first tick comes a second later.
    UpdateResourceUsage();
    connect(m_pUsageTimer, &QTimer::timeout, this, &CDeviceConfig::UpdateResourceUsage,
            Qt::UniqueConnection);
    m_pUsageTimer->start(1000);
    return true;
}

bool CDeviceConfig::ChangePagetoATM()
{
    BuildPageForm(DEVICE_PAGE_ATM);
    if (FirstVisit(DEVICE_PAGE_ATM))
        VisitPage(DEVICE_PAGE_ATM, &CDeviceConfigReader::ReadATM, [this] { ShowDeviceInfo_ATM(); });
    return true;
}

// ---- keys and events ----

void CDeviceConfig::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select: {
        // A page without the device's answer has nothing to save, as its Save button says.
        const int page = m_form.m_pStackedWidget->currentIndex();
        if (page < 0 || page >= DEVICE_PAGE_COUNT || m_readFailures[std::size_t(page)].isEmpty())
            ClickSaveBtn();
        // The key is not passed to the base class, so Enter cannot also press a default button as
        // it does in an ordinary dialog.
        return;
    }
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

// Search batches arrive as posted events, which Qt delivers on the dialog's thread, where the
// table may be changed. Types not handled here are ignored.
void CDeviceConfig::customEvent(QEvent* event)
{
    const int type = int(event->type());
    // Appends a batch, scrolls to its last row, lets the search go on and reports the progress. It
    // is generic in the continue step, so a further kind of search needs just its table and its
    // own way to go on. The cast inside holds because the switch has checked the event type before
    // calling it.
    auto showBatch = [this, event](CTableView* pTable, auto continueSearch) {
        auto* pBatch = static_cast<CRemoteSearchEvent*>(event);
        pTable->AppendItems(pBatch->GetItems());
        pTable->scrollTo(pTable->GetIndex(pTable->RowCount() - 1, 0));
        continueSearch();
        int delivered = 0;
        int total = 0;
        pBatch->GetProgress(delivered, total);
        emit SetProgressChanged(ProgressInfo{delivered, total});
    };
    switch (type) {
    case RemoteSnapshotEvent::kType:
        showBatch(m_form.m_pSnapshotFileList, [this] {
            // Null once ReleaseWorkers has given the thread away, while a batch may still be
            // waiting in the event queue.
            if (m_pSnapshotThread)
                m_pSnapshotThread->ContinueSearch();
        });
        break;
    default:
        break;
    }
}

// Started by the flow callback through its name, so a rename has to be made there too. A port
// without a sink or without a sample keeps its present text. The two figures are copied under the
// mutex and the labels set after it is released, so the callback does not wait for the display.
void CDeviceConfig::ShowFlowSamples()
{
    for (int lan = 0; lan < 2; ++lan) {
        const std::shared_ptr<tagFlowSink>& pSink = m_flowSinks[lan];
        if (pSink == nullptr)
            continue;
        std::uint32_t send = 0;
        std::uint32_t receive = 0;
        {
            std::lock_guard<std::mutex> lock(pSink->mutex);
            if (!pSink->sampled)
                continue;
            send = pSink->sendKbps;
            receive = pSink->receiveKbps;
        }
        (lan == 0 ? m_form.m_pLan1FlowLable : m_form.m_pLan2FlowLable)
            ->setText(tr("Send:%1kbps").arg(send));
        (lan == 0 ? m_form.label_41 : m_form.label_42)->setText(tr("Rev:%1kbps").arg(receive));
    }
}

// ---- saving ----

tagSavePlan CDeviceConfig::SavePlan() const
{
    tagSavePlan plan;
    // Only pages the device answered hold its settings to write back.
    plan.visited = m_pageReads.AnsweredPages();
    // Tells the saver whether the client still has the device. The plan is a snapshot, so a page
    // answered after this point is not part of the save.
    plan.deviceKnown = DeviceInfo().has_value();
    return plan;
}

// Without a login, or during another call, the click is ignored silently; the later refusals give
// a message. The privilege is tested before the values, so an operator who may not save is not
// first made to correct fields.
void CDeviceConfig::ClickSaveBtn()
{
    if (UserID() < 0 || IsBusy())
        return;
    const std::optional<tagDeviceData> device = DeviceInfo();
    if (!device) {
        ShowEventInformation(tr("Save failed, Reason:User ID is error."));
        return;
    }
    if (!LoginMayChangeParameters()) {
        ShowEventInformation(GetDeviceName() + " " + tr("Save failed, Reason:No privilege."));
        return;
    }
    if (!CheckValueValid())
        return;
    // No step to follow, so the dialog stays open after the save; OnClose passes one that closes
    // it.
    SaveDeviceInfo(nullptr);
}

// Copies the controls of the pages that were read into m_pData. A page that was not read is left
// out, since its controls hold nothing of the device's and would overwrite the data. OnClose runs
// this as well as the save, because AnyChanged compares the data and not the controls.
void CDeviceConfig::SetDeviceInfo()
{
    if (IsPageRead(DEVICE_PAGE_GENERAL))
        SetDeviceInfo_General();
    if (IsPageRead(DEVICE_PAGE_NETWORK))
        SetDeviceInfo_Network();
    if (IsPageRead(DEVICE_PAGE_ALARM))
        SetDeviceInfo_Alarm();
    if (IsPageRead(DEVICE_PAGE_HDD))
        SetDeviceInfo_HDD();
    if (IsPageRead(DEVICE_PAGE_EXCEPTION))
        SetDeviceInfo_Exception();
    if (IsPageRead(DEVICE_PAGE_OTHER))
        SetDeviceInfo_Other();
    if (IsPageRead(DEVICE_PAGE_ZERO_CHANNEL))
        SetDeviceInfo_Zero();
    if (IsPageRead(DEVICE_PAGE_ATM))
        SetDeviceInfo_ATM();
    // The holidays are edited in their model and not in form fields, so they go by the model's own
    // read mark. The snapshot is passed along with the edited table.
    if (m_pHolidayModel != nullptr && m_pHolidayModel->IsRead())
        m_logic.SetHolidays(m_pHolidayModel->WorkingTable(), m_pHolidayModel->Snapshot());
}

// The order matters: the controls go into m_pData first, and the plan and the worker's copy are
// made from that, so the save writes what was on show when it began. The survey gets a copy of its
// own and -1 as login, which leaves pCopy untouched for the real save. after runs when the save
// has come back with a report.
void CDeviceConfig::SaveDeviceInfo(std::function<void()> after)
{
    SetDeviceInfo();
    const tagSavePlan plan = SavePlan();
    auto pReport = std::make_shared<tagSaveReport>();
    const DataPtr pCopy = DataCopy();
    // What was queued as the save began. If the save ends without an answer, DropQueuedTaken gets
    // it together with the worker's copy.
    auto pQueued = std::make_shared<const tagQueuedRecords>(*pCopy);
    // The pages the save will write, for what a Cancel names as not sent.
    const std::shared_ptr<Vantic::CDeviceWriteGate> pSurvey =
        CDeviceWriteEnd::Survey([&] { CDeviceConfigSaver::Save(-1, *DataCopy(), plan); });
    m_pCalls
        ->Call([plan, pReport, pCopy](const CDeviceCallToken& call) {
            *pReport = CDeviceConfigSaver::Save(call.Login(), *pCopy, plan);
        })
        .Busy(tr("Saving..."))
        .OnResult([this, pReport, after, pCopy] {
            TakeSaved(*m_pData, *pCopy);
            // The model keeps its own snapshot, which SetDeviceInfo hands on at the next save.
            // Without this step it would still be the one from before the write.
            if (m_pHolidayModel != nullptr && m_pData->holidays.valid)
                m_pHolidayModel->TakeWritten(m_pData->holidays.read);
            const tagSaveReport& report = *pReport;
            m_lastReport = report;
            // Every record the device took is logged.
            m_bWroteSettings = m_bWroteSettings || !report.logs.empty();
            // m_bWroteSettings, once set, is not cleared by a later save that takes nothing.
            // StopSearchesAndClose goes by it when it decides whether to call m_onAccepted.
            for (const tagOperationLogEntry& entry : report.logs)
                WriteOperationLog(entry.code, QCoreApplication::translate("QObject", entry.text));
            // The client's own alarm inputs take the names the device took.
            if (const std::shared_ptr<CDevice> pDevice = m_pDevice.lock()) {
                // The names come in the device's text encoding and the client keeps its own, so
                // they pass through QString on the way.
                for (const auto& [input, name] : report.renamedInputs) {
                    const QString text = ToQString(name.c_str(), TEXT_ENCODING_LANGUAGE);
                    pDevice->SetAlarmInName(ToStdString(text), input);
                }
            }
            // The summary names a refused IP-channel write among the items.
            ShowChannelSaveFailures(report, false);
            CheckSaveState(report);
            // The device library gave up waiting: what it took is read again.
            if (report.unanswered)
                ReadPagesAgain(SavePlan().visited, Shown::AsTyped);
            // Runs also when some records were refused, so a save made on closing goes on to close
            // once the summary has been shown. After an end without an answer it does not run and
            // the dialog stays open.
            if (after)
                after();
        })
        // The save stops at its end: the pages written, the one the device had not answered
        // and those never sent are named. What the device took is unknown: once the save has
        // left the device, the pages it covered are read again, so what they show and the next
        // question to save start from what the device holds (the pages not sent stay modified).
        .OnEnd([this, plan, pSurvey, pQueued, pCopy](DeviceCallEnd end,
                                                      const CDeviceCallToken& call) {
            CDeviceWriteEnd::tagTexts texts;
            texts.written = tr("Save successful.");
            texts.refused = tr("Save failed! Error item:");
            texts.sectionName = [this](int page) {
                const QListWidgetItem* pItem = Form().m_pListWidget->item(page);
                return pItem != nullptr ? pItem->text() : QString();
            };
            ShowEventInformation(GetDeviceName() + " "
                                 + CDeviceWriteEnd::Text(end, call, pSurvey.get(), texts));
            // If the work had not begun, the device got nothing: the pages still match it and the
            // queued records are still to be sent.
            if (!call.WorkBegan())
                return;
            ReadPagesAgain(plan.visited, Shown::AsTyped);
            DropQueuedTaken(pQueued, pCopy);
        })
        .Start();
}

// Refreshes pages without holding up the operator. Suppose a port was read as 80 and typed as 8080
// when the save went unanswered. With AsTyped the field keeps 8080 and the as-read copy takes the
// device's value: if that is 80 the page still counts as changed, if it is 8080 nothing is left to
// save. FromDevice, used after an unconfirmed reset, replaces both copies and refills the
// controls.
void CDeviceConfig::ReadPagesAgain(const std::array<bool, DEVICE_PAGE_COUNT>& pages, Shown shown)
{
    std::vector<DeviceConfigPage> again;
    for (int page = 0; page < DEVICE_PAGE_COUNT; ++page) {
        if (pages[std::size_t(page)] && CDeviceConfigReader::ReadsAgain(DeviceConfigPage(page)))
            again.push_back(DeviceConfigPage(page));
    }
    if (again.empty())
        return;
    // Behind the call whose end is unknown, in the background: it reads what the device
    // holds once that call has left, and nobody waits for it. After a save only the as-read
    // copies take it: what the operator edited and the save did not send (in the fields or
    // in a service dialog) stays, and the next save compares it with what the device holds.
    const DataPtr pCopy = DataCopy();
    m_pCalls
        ->Call([again, pCopy](const CDeviceCallToken& call) {
            for (DeviceConfigPage page : again)
                CDeviceConfigReader::ReadPageAgain(page, call.Login(), *pCopy);
        })
        .InBackground()
        .OnResult([this, again, pCopy, shown] {
            const PageCopies copies =
                shown == Shown::FromDevice ? PageCopies::Both : PageCopies::AsReadOnly;
            for (DeviceConfigPage page : again) {
                // A page the device did not answer keeps its last copies.
                if (pCopy->pageReadErrors[std::size_t(page)] != 0)
                    continue;
                TakePageReadAgain(*m_pData, *pCopy, page, copies);
                if (shown == Shown::FromDevice)
                    ShowPageValues(page);
            }
        })
        .Start();
}

// Fills the controls from m_pData without asking the device. The HDD page needs its storage mode
// shown first, as on its first visit. Pages without a case here, such as the holidays, the files
// and the log, stay as they are.
void CDeviceConfig::ShowPageValues(DeviceConfigPage page)
{
    switch (page) {
    case DEVICE_PAGE_GENERAL:
        ShowDeviceInfo_General();
        break;
    case DEVICE_PAGE_CHANNELS:
        ShowDeviceInfo_Channel();
        break;
    case DEVICE_PAGE_NETWORK:
        ShowDeviceInfo_Network();
        break;
    case DEVICE_PAGE_ALARM:
        ShowDeviceInfo_Alarm();
        break;
    case DEVICE_PAGE_USER:
        ShowDeviceInfo_User();
        break;
    case DEVICE_PAGE_HDD:
        ShowHDDStorageMode();
        ShowDeviceInfo_HDD();
        break;
    case DEVICE_PAGE_EXCEPTION:
        ShowDeviceInfo_Exception();
        break;
    case DEVICE_PAGE_OTHER:
        ShowDeviceInfo_Other();
        break;
    case DEVICE_PAGE_ZERO_CHANNEL:
        ShowDeviceInfo_Zero();
        break;
    case DEVICE_PAGE_ATM:
        ShowDeviceInfo_ATM();
        break;
    default:
        break;
    }
}

// The password and network failures get a box each. The channels flag is for a caller whose
// summary does not name the IP channels already; passing true beside such a summary would report
// them twice.
void CDeviceConfig::ShowChannelSaveFailures(const tagSaveReport& report, bool channels)
{
    if (report.ipcPasswordFailed)
        ShowMessageBox(tr("Error"), tr("Save failed! Error item:") + tr("IPC Password "), this,
                       false);
    if (report.ipcNetFailed)
        ShowMessageBox(tr("Error"), tr("Save failed! Error item:") + tr("IPC NetConfig "), this,
                       false);
    if (channels && report.ipChannelsFailed)
        ShowEventInformation(GetDeviceName() + " " + tr("Save failed! Error item:")
                             + tr("Channels "));
}

void CDeviceConfig::CheckSaveState(const tagSaveReport& report)
{
    // Why the device did not take them; the records it did not answer are no failure: they
    // may still take effect.
    const auto unanswered = [](int result) { return result == tagSaveResults::kUnanswered; };
    // The results are split in two by kUnanswered. If the device refused one item and did not
    // answer another, failed names the first along with the reason and held names the second
    // without one, since the error code belongs to a refusal.
    const QString failed = CDeviceConfigLogic::FailedItems(
        report.results.Where([&](int result) { return !unanswered(result); }),
        DeviceErrorText(report.failureError));
    const QString held =
        CDeviceConfigLogic::FailedItems(report.results.Where(unanswered), QString());
    tagSaveSummaryTexts texts;
    texts.saved = tr("Save successful.");
    texts.failedPrefix = tr("Save failed! Error item:");
    texts.rebootQuestion = tr("Save successful. The parameters will take effect after rebooting "
                              "device, reboot now?");
    texts.rebootAfterFailureQuestion =
        tr("The parameters will take effect after rebooting device, reboot now?");
    texts.rebooting = tr("Save settings successful. Device is rebooting now...");
    texts.reboot = {QString(), tr("Reboot failed!")};
    ShowSaveSummary({failed, report.rebootNeeded, report.rebooting, held.trimmed()}, texts,
                    GetDeviceName(),
                    m_services.pMessages, *m_pUpkeep, this);
}

// ---- value checks ----

void CDeviceConfig::FieldError(QWidget* field, const QString& text, int row,
                               bool (CDeviceConfig::*page)())
{
    // When this changes the row, ClickDeviceConfigSlot opens the page through the signal. When the
    // row is already current no signal comes, which is why ShowPage is called below as well.
    m_form.m_pListWidget->setCurrentRow(row);
    // Brings the first tab forward, as a message about a field on a hidden tab would point at
    // nothing the operator can see.
    if (row == DEVICE_PAGE_NETWORK)
        m_form.tabWidget->setCurrentIndex(0);
    ShowPage(row);
    RefuseField(field, text);
    (this->*page)();
}

// Gathers the texts into one struct, so that the rules in CheckValues work without any control.
// The read flags keep the empty fields of an unread page from being refused. One failed check is
// reported at a time: its page is opened, its message shown and false returned, which stops the
// save.
bool CDeviceConfig::CheckValueValid()
{
    CDeviceConfigForm& f = m_form;
    tagConfigValueTexts texts;
    texts.generalRead = IsPageRead(DEVICE_PAGE_GENERAL);
    if (texts.generalRead) {
        // isVisibleTo asks whether the field would show if its page did. isVisible would be false
        // whenever another page is current, and the number would then go unchecked.
        texts.deviceNumberShown = f.m_plineEdit_DeviceNumber->isVisibleTo(f.page_General);
        texts.deviceNumber = f.m_plineEdit_DeviceNumber->text();
        texts.deviceName = f.m_plineEdit_DeviceName->text();
    }
    texts.networkRead = IsPageRead(DEVICE_PAGE_NETWORK);
    if (texts.networkRead) {
        texts.network = CollectNetwork();
        texts.secondNicShown = m_bSecondNicShown;
        texts.rtspChecked = m_bRtspOffered;
        texts.mtuChecked = m_bMtuApplies;
        texts.addressIsIPv6 = IsDeviceAddressIPv6();
        texts.ipcType = m_pData->Types().IsIPCType(m_pData->TypeCode());
    }
    texts.atmChecked = IsPageRead(DEVICE_PAGE_ATM) && f.m_pcomboBox_InputMode->currentIndex() == 0
                       && f.m_pcheckBox_EnableATM->isChecked();
    if (texts.atmChecked)
        texts.atmAddress = f.m_plineEdit_IP->text();
    texts.dstChecked = IsPageRead(DEVICE_PAGE_OTHER) && f.m_pChkBoxEnableDST->isChecked();
    texts.dstStartMonth = f.m_pStartMonthComboBox->currentIndex();
    texts.dstEndMonth = f.m_pEndMonthComboBox->currentIndex();
    const tagConfigCheck check = CDeviceConfigLogic::CheckValues(texts);
    if (check.Passed())
        return true;
    // Handled apart because it concerns two month boxes, not a single field that the table below
    // could point to.
    if (check.field == ConfigField::DstMonths) {
        f.m_pListWidget->setCurrentRow(DEVICE_PAGE_OTHER);
        ShowPage(DEVICE_PAGE_OTHER);
        f.m_pTabWidgetOther->setCurrentIndex(f.m_pTabWidgetOther->count() - 1);
        ShowEventInformation(check.message);
        return false;
    }
    QWidget* const fields[] = {
        nullptr, // None
        f.m_plineEdit_DeviceNumber, f.m_plineEdit_IPAddress, f.m_plineEdit_IPAddress_6,
        f.m_plineEdit_DevicePort,   f.m_plineEdit_Mask,      f.m_plineEdit_Mask_6,
        f.m_plineEdit_Gateway,      f.m_plineEdit_Gateway_6, f.m_plineEdit_Multicast,
        f.m_plineEdit_HttpPort,     f.m_plineEdit_RtspPort,  f.m_plineEdit_MTU,
        f.m_plineEdit_MTU_6,        f.m_plineEdit_IP,        f.m_plineEdit_DeviceName};
    // The table is indexed by the value of ConfigField, so its order has to be that of the enum.
    // With 16 entries DeviceName must have the value 15. The check catches an entry that is
    // missing or too many, but not two that are swapped.
    static_assert(std::size(fields) == std::size_t(ConfigField::DeviceName) + 1);
    // A page other than General or ATM is taken to be Network, so a check added for another page
    // needs its own case here.
    bool (CDeviceConfig::*showPage)() = check.page == DEVICE_PAGE_GENERAL ? &CDeviceConfig::ChangePagetoGeneral
                                        : check.page == DEVICE_PAGE_ATM   ? &CDeviceConfig::ChangePagetoATM
                                                                   : &CDeviceConfig::ChangePagetoNetwork;
    FieldError(fields[std::size_t(check.field)], check.message, check.page, showPage);
    return false;
}

// ---- closing ----

void CDeviceConfig::OnClose()
{
    // A click during a call is ignored, since the save or read in progress still needs the dialog.
    // m_bClosing does the same for a further click once the closing has begun.
    if (IsBusy() || m_bClosing)
        return;
    StopNetworkFlowTest();
    // Brings the typed values into m_pData, or the comparison below would miss them.
    SetDeviceInfo();
    if (!CDeviceConfigSaver::AnyChanged(*m_pData, SavePlan())) {
        StopSearchesAndClose();
        return;
    }
    if (!DeviceInfo()) {
        StopSearchesAndClose();
        return;
    }
    // The two questions treat a refusal in opposite ways. Here it keeps the dialog open, as the
    // question is whether to leave without the changes; in the next one it closes the dialog
    // without saving.
    if (!LoginMayChangeParameters()) {
        if (ShowQuestionBox(tr("Information"), tr("Do you want to exit the modified settings?"), this)
            == QDialog::Accepted)
            StopSearchesAndClose();
        return;
    }
    if (ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"), this)
        != QDialog::Accepted) {
        StopSearchesAndClose();
        return;
    }
    // Values that do not pass keep the dialog open, with the refused field on show.
    if (!CheckValueValid())
        return;
    // The save returns before the device has answered, so the closing is handed to it as the step
    // to follow and must not be called directly here.
    SaveDeviceInfo([this] { StopSearchesAndClose(); });
}

void CDeviceConfig::StopSearchesAndClose()
{
    // Set before anything else, so that a close click arriving during the callback below does not
    // start the closing again.
    m_bClosing = true;
    ReleaseWorkers();
    if (m_bWroteSettings && m_onAccepted) {
        // Moved out and cleared before it is called, so it runs at most once even if the callback
        // leads back to this dialog.
        const std::function<void()> accepted = std::move(m_onAccepted);
        m_onAccepted = nullptr;
        accepted();
    }
    // For a dialog made by Open this also deletes it, so no member may be used afterwards.
    close();
}

void CDeviceConfig::ReleaseWorkers()
{
    // A search still running stops at its next step and goes when it has ended; nothing
    // waits for a device that does not answer.
    const auto retire = [](QThread* pThread, std::function<void()> after) {
        // A thread that is not running is deleted on the spot. A running one deletes itself on
        // finished, with the thread and not the dialog as the receiver, so this still happens
        // after the dialog has gone. after follows the end of the thread in both cases.
        if (!pThread->isRunning()) {
            delete pThread;
            if (after)
                after();
            return;
        }
        QObject::connect(pThread, &QThread::finished, pThread, [pThread, after] {
            pThread->deleteLater();
            if (after)
                after();
        });
    };
    if (m_pLogPage != nullptr)
        m_pLogPage->CancelSearch();
    if (m_pFilePage != nullptr)
        m_pFilePage->CancelSearch();
    if (m_pSnapshotThread) {
        // Disconnected before the stop, so that nothing the thread still signals reaches a dialog
        // that is closing.
        m_pSnapshotThread->disconnect(this);
        m_pSnapshotThread->StopSearch();
        // The picture search goes after the thread that uses it.
        auto pSearch = std::move(m_pPictureSearch);
        // release() leaves the member null, which is what customEvent and a second run of this
        // function test for. The captured pointer keeps the picture search alive until the thread,
        // which uses it through a raw pointer, has ended.
        retire(m_pSnapshotThread.release(), [pSearch]() mutable { pSearch.reset(); });
    }
}
