#include "DecoderConfig.h"

#include "DecoderConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/ConfigPages/PageViews.h"
#include "ui/ConfigPages/RemoteUserPage.h"
#include "ui/Public/Async/FollowLogin.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ShownRowsNavigation.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/PageReadNotice.h"
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalBlocker>

namespace {

using Page = CDecoderConfigLogic::Page;

// The upkeep and the Log page speak in their own words (their catalogue contexts).
class CDecoderUpkeep
{
    Q_DECLARE_TR_FUNCTIONS(CDecoderUpkeep)
public:
    static tagUpkeepTexts Texts();
};

class CDecoderLogSearch
{
    Q_DECLARE_TR_FUNCTIONS(CDecoderLogSearch)
public:
    static tagRemoteLogTexts Texts();
};

void Fill(QComboBox* pList, const QList<QPair<QString, int>>& entries)
{
    pList->clear();
    for (const auto& entry : entries)
        pList->addItem(entry.first, entry.second);
}

} // namespace

CDecoderConfig::CDecoderConfig(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<CDecoderConfigForm>(GetContentFrame()))
    , m_pData(std::make_unique<CDecoderConfigLogic::Data>())
    , m_logic(*m_pData)
{
    setFixedSize(868, 660);
    ShowCloseBtn(true);
    InitialControls();
    MakePageTable();
    m_pCalls = new CDeviceCallQueue(this);
    m_pCalls->LockInput(this);
    CDecoderConfigUi& ui = Form();
    tagUpkeepView upkeep;
    upkeep.pUpgradePath = ui.m_pcomboBox_Updatefile;
    upkeep.pUpgradeButton = ui.m_ppushButton_Update;
    upkeep.pUpgradeProgress = ui.m_pprogressBar_Update;
    upkeep.lockedWhileUpgrading = {ui.m_pListWidget,        ui.m_pDefaultBtn,
                                   ui.m_pRebootBtn,         ui.m_pSaveBtn,
                                   ui.m_pcomboBox_bps,      ui.m_pcomboBox_Databits,
                                   ui.m_pcomboBox_Stopbits, ui.m_pcomboBox_Parity,
                                   ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model};
    const auto name = [this] { return GetDecoderName(); };
    m_pUpkeep = new CDeviceUpkeep(this, *m_pCalls, context.Business(), name, upkeep,
                                  UpkeepTexts());
    connect(ui.m_ppushButton_Update, &QPushButton::clicked, this, &CDecoderConfig::UpgradeDevice);
    connect(ui.m_pRebootBtn, &QPushButton::clicked, this, &CDecoderConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QPushButton::clicked, this, &CDecoderConfig::ResetDevice);
    connect(Form().m_pListWidget, &QListWidget::currentRowChanged, this,
            &CDecoderConfig::ClickDeviceConfigSlot);
    // The rows of the pages the decoder does not offer are hidden: keys never reach them.
    CShownRowsNavigation::Install(*Form().m_pListWidget);
    m_readFailures = QStringList(CDecoderConfigLogic::DECODER_PAGE_COUNT, QString());
    m_pReadNotice = new CPageReadNotice(ui.m_pStackedWidget, tr("Read Again"));
    connect(m_pReadNotice, &CPageReadNotice::SignalReadAgain, this,
            &CDecoderConfig::ReadPageAgain);
    ConnectPages();
}

CDecoderConfig::~CDecoderConfig() = default;

CDecoderConfigUi& CDecoderConfig::Form() const
{
    return m_pForm->Form();
}

void CDecoderConfig::CreateLogPage()
{
    const auto name = [this] { return GetDecoderName(); };
    m_pLogSearch = new CRemoteLogPage({this, m_pCalls, m_context.Business(), name},
                                      RemoteLogViewOf(Form()), CDecoderLogSearch::Texts());
}

std::shared_ptr<CDecoderConfig::Records> CDecoderConfig::ReadOpening(int userId)
{
    auto pRecords = std::make_shared<Records>();
    if (!CDecoderConfigLogic::ReadOpening(userId, *pRecords))
        return nullptr;
    return pRecords;
}

tagUpkeepTexts CDecoderConfig::UpkeepTexts()
{
    return CDecoderUpkeep::Texts();
}

tagUpkeepTexts CDecoderUpkeep::Texts()
{
    tagUpkeepTexts texts;
    texts.questionCaption = tr("Information");
    texts.rebootCaption = tr("Reboot Decoder");
    texts.rebootQuestion = tr("Are you sure you want to reboot decoder?");
    texts.rebootBusy = tr("Please wait...");
    texts.rebootDone = QObject::tr("Reboot successful.");
    texts.reboot = {tr("No reboot decoder privilege."), tr("Reboot failed!")};
    texts.resetCaption = tr("Reset Decoder");
    texts.resetQuestion = tr("Are you sure you want to resume factory settings?");
    texts.resetBusy = tr("Please wait...");
    texts.resetPrivilege = tr("No privilege to resume factory settings.");
    texts.resetFailed = tr("Resume factory default failed!");
    texts.resetRebootQuestion = tr("Resume factory default successful, reboot to make all changes "
                                   "take effect, reboot now?");
    texts.resetReboot = {tr("No privilege to reboot decoder."), tr("Reboot failed!")};
    texts.upgradeBusy = tr("Please wait...");
    texts.upgradePathTooLong =
        tr("Decoder upgrade failed!") + " " + tr("The file path is too long.");
    texts.upgradeRefused = [](std::uint32_t error) {
        return error == 2 || error == 13 ? tr("No privilege to upgrade decoder.")
                                         : tr("Decoder upgrade failed!");
    };
    texts.upgradeFailed = tr("Upgrade failed!");
    texts.upgradeFailedToAsk = tr("Decoder upgrade failed!");
    texts.upgradeNetworkBroken =
        tr("Receive data from the device failure or other unknown errors.");
    texts.upgradeLanguageMismatch = tr("Document language upgrade version does not match.");
    texts.upgradeRebootQuestion = tr("Upgrade is successful. This will take effect after rebooting "
                                     "device, reboot now?");
    texts.upgradeReboot = {QString(), tr("Reboot failed!")};
    texts.upgradeDebugLines = true;
    return texts;
}

tagRemoteLogTexts CDecoderLogSearch::Texts()
{
    tagRemoteLogTexts texts;
    texts.majors = {{0, tr("All")},       {1, tr("Alarm")},      {2, tr("Exception")},
                    {3, tr("Operation")}, {4, tr("Information")}};
    texts.minors = &CDecoderConfig::LogMinorTypes;
    texts.busy = BusyDeviceWork::WaitText();
    texts.startAfterStop = QObject::tr("The start time should be earlier than end time.");
    texts.noneFound = tr("No log found!");
    texts.privilegeCaption = tr("Information");
    texts.privilege = tr("No query log privilege.");
    texts.refused = tagRemoteLogTexts::Refused::SearchAnyway;
    texts.unanswered = tr("Log search failed!");
    return texts;
}

void CDecoderConfig::InitialControls()
{
    CDecoderConfigUi& ui = Form();
    for (QWidget* pField : {static_cast<QWidget*>(ui.m_plineEdit_DeviceType),
                            static_cast<QWidget*>(ui.m_plineEdit_ChannelNumber),
                            static_cast<QWidget*>(ui.m_plineEdit_AlarmInNumber),
                            static_cast<QWidget*>(ui.m_plineEdit_AlarmOutNumber)})
        pField->setEnabled(false);
    QList<QPair<QString, int>> rates;
    const char* const kRates[] = {"50",   "75",   "110",   "150",   "300",
                                  "600",  "1200", "2400",  "4800",  "9600",
                                  "19200", "38400", "57600", "76800", "115.2K"};
    for (int i = 0; i < 15; ++i)
        rates << qMakePair(QString::fromLatin1(kRates[i]), i);
    Fill(ui.m_pcomboBox_bps, rates);
    Fill(ui.m_pcomboBox_Databits, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}});
    Fill(ui.m_pcomboBox_Stopbits, {{"1", 0}, {"2", 1}});
    Fill(ui.m_pcomboBox_Parity, {{tr("None"), 0}, {tr("Odd"), 1}, {tr("Even"), 2}});
    Fill(ui.m_pcomboBox_FlowControl, {{tr("None"), 0}, {tr("Software"), 1}, {tr("Hardware"), 2}});
    Fill(ui.m_pcomboBox_Model, {{tr("Control Panel"), 1}, {tr("Transparent Channel"), 2}});
    ui.m_pcomboBox_Updatefile->SetPathType(1);
    ui.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
    ui.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + " (*.*);;" + tr("Upgrade Files")
                                         + " (*.mav *.dav)");
    ui.m_pprogressBar_Update->setRange(0, 100);
    ShowPageHelpText(Page::DECODER_PAGE_STATUS);
    ShowPageHelpText(Page::DECODER_PAGE_OTHER);
}

void CDecoderConfig::InitialControlsGeneral()
{
    CDecoderConfigUi& ui = Form();
    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ui.m_plineEdit_DeviceName->setValidator(new CRegExpValidator(32, this));
}

void CDecoderConfig::InitialControlsNetwork()
{
    CDecoderConfigUi& ui = Form();
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    for (QLineEdit* pEdit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway})
        pEdit->setValidator(new CRegExpValidator(15, this));
    Fill(ui.m_pcomboBox_NICType, {{tr("10M Half-Dup"), 1}, {tr("10M Full-Dup"), 2},
                                  {tr("100M Half-Dup"), 3}, {tr("100M Full-Dup"), 4},
                                  {tr("10M/100M/1000M Auto"), 5}, {tr("1000M Full-Dup"), 6}});
}

void CDecoderConfig::InitialControlsAlarm()
{
    CDecoderConfigUi& ui = Form();
    ui.m_plineEdit_AlarmInIP->setEnabled(false);
    ui.m_plineEdit_AlarmOutIP->setEnabled(false);
    ui.m_plineEdit_AlarmInName->setValidator(new CRegExpValidator(32, this));
    Fill(ui.m_pcomboBox_AlarmInStatus, {{tr("NO"), 0}, {tr("NC"), 1}});
    Fill(ui.m_pcomboBox_AlarmOutDelay, {{tr("5s"), 0}, {tr("10s"), 1}, {tr("30s"), 2},
                                        {tr("1m"), 3}, {tr("2m"), 4}, {tr("5m"), 5},
                                        {tr("10m"), 6}, {tr("Manual"), 7}});
    for (QComboBox* pSchedule : {static_cast<QComboBox*>(ui.m_pComboboxAlarmInSchedule),
                                 static_cast<QComboBox*>(ui.m_pComboboxAlarmOutSchedule)}) {
        pSchedule->clear();
        pSchedule->addItem(tr("Custom"));
        pSchedule->setToolTip(pSchedule->currentText());
    }
    ui.m_pComboboxAlarmInSchedule->setEnabled(ui.m_pcheckBox_AlarmInEnable->isChecked());
    ui.m_ppushButton_AlarmInActionSet->setEnabled(ui.m_pcheckBox_AlarmInEnable->isChecked());
}

void CDecoderConfig::InitialControlsUser()
{
    CDecoderConfigUi& ui = Form();
    ui.m_pUserTreeView->SetHeaderLabels(
        {tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    ui.m_pUserTreeView->setColumnWidth(0, 100);
    m_pUsers = std::make_unique<CRemoteUserPage>(tagRemoteUserView{ui.m_pUserTreeView},
                                                 UserPageRules(), this);
}

void CDecoderConfig::InitialControlsException()
{
    CDecoderConfigUi& ui = Form();
    ui.m_pAnalogTreeView->setEnabled(ui.m_pExceptioncheckBox_Alarmout->isChecked());
}

void CDecoderConfig::InitialControlsLog()
{
    CDecoderConfigUi& ui = Form();
    Fill(ui.m_pQueryModecomboBox, {{tr("All"), 0}, {tr("By Type"), 1}, {tr("By Time"), 2},
                                   {tr("By Type and Time"), 3}});
    Fill(ui.m_pMinorTypecomboBox, {{tr("All"), 0}});
    // The log query starts at "All": types and times wait for another mode.
    for (QWidget* pField : {static_cast<QWidget*>(ui.m_pMainTypecomboBox),
                            static_cast<QWidget*>(ui.m_pMinorTypecomboBox),
                            static_cast<QWidget*>(ui.m_pLogStartDateTimeEdit),
                            static_cast<QWidget*>(ui.m_pLogStopDateTimeEdit)})
        pField->setEnabled(false);
    const QDate today = QDate::currentDate();
    ui.m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui.m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui.m_pLogTreeView->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"),
                                        tr("Minor Type"), tr("Remote Operator"),
                                        tr("Local Operator"), tr("Remote Host Address"),
                                        tr("Channel Name"), tr("Description")});
    const int logWidths[] = {80, 120, 80, 120, 80, 80, 80, 80, 480};
    for (int i = 0; i < 9; ++i)
        ui.m_pLogTreeView->setColumnWidth(i, logWidths[i]);
}

void CDecoderConfig::ShowPageHelpText(Page page)
{
    // Our own help texts, shown as plain text.
    CDecoderConfigUi& ui = Form();
    QLabel* pLabel = nullptr;
    QString text;
    switch (page) {
    case Page::DECODER_PAGE_STATUS:
        pLabel = ui.m_pStatusInfoLabel;
        text = tr("Display device information, ")
               + tr("including device type, channel number, etc.");
        break;
    case Page::DECODER_PAGE_GENERAL:
        pLabel = ui.m_pGeneralInfoLabel;
        text = tr("Configure general parameters of device ")
               + tr("(e.g., device name, device number, etc.).");
        break;
    case Page::DECODER_PAGE_NETWORK:
        pLabel = ui.m_pNetworkInfoLabel;
        text = tr("Configure network parameters ") + tr("(e.g., IP address, port, etc.).");
        break;
    case Page::DECODER_PAGE_ALARM:
        pLabel = ui.m_pAlarmInfoLabel;
        text = tr("Configure alarm input/output parameters ")
               + tr("(e.g., alarm triggered actions, arming schedule of alarm input/output, "
                    "etc.).");
        break;
    case Page::DECODER_PAGE_USER:
        pLabel = ui.m_pUserInfoLabel;
        text = tr("Add, modify and delete the user.") + "\n"
               + tr("Assign operating permission to each user.");
        break;
    case Page::DECODER_PAGE_EXCEPTION:
        pLabel = ui.m_pExceptionInfoLabel;
        text = tr("Configure the device exception triggered actions for each exception type.");
        break;
    case Page::DECODER_PAGE_LOG:
        pLabel = ui.m_pLogInfoLabel;
        text = tr("Search and view logs.");
        break;
    case Page::DECODER_PAGE_OTHER:
        pLabel = ui.m_pOtherInfoLabel;
        text = tr("Configure other parameters. ");
        break;
    default: return;
    }
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    pLabel->setText(text);
}

void CDecoderConfig::ShowDeviceInfo(int userId, const Records& records)
{
    m_logic.AdoptOpening(records);
    // The decoder is logged out and in again when its link breaks or it restarts: every call
    // of the dialog goes under its login of the moment the call starts.
    const Vantic::CHandle<Vantic::CDecoder> hDecoder =
        m_context.Module<Vantic::CDecoderMgr>()->GetDecoderByUserID(userId);
    m_pCalls->FollowLogin(CurrentLoginOf(hDecoder, userId));
    // A dialog opened again waits for what an earlier one left with the decoder.
    m_pCalls->ShareDeviceLane(hDecoder.Lock());
    ShowDeviceInfo_Status();
    CDecoderConfigUi& ui = Form();
    const bool multi = m_logic.IsMultiInterface();
    ui.m_pListWidget->item(Page::DECODER_PAGE_ALARM)->setHidden(multi);
    ui.m_pListWidget->item(Page::DECODER_PAGE_OTHER)->setHidden(multi);
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.label_7), static_cast<QWidget*>(ui.label_12),
                             static_cast<QWidget*>(ui.label_9),
                             static_cast<QWidget*>(ui.m_plineEdit_ChannelNumber),
                             static_cast<QWidget*>(ui.m_plineEdit_AlarmInNumber),
                             static_cast<QWidget*>(ui.m_plineEdit_AlarmOutNumber)})
        pWidget->setHidden(multi);
    ui.m_pListWidget->item(Page::DECODER_PAGE_LOG)->setHidden(!m_logic.SupportsLogSearch());
    // A page built later takes its part when it is built.
    m_pPages->Opened();
}

void CDecoderConfig::OpenedGeneral()
{
    if (m_logic.IsMultiInterface())
        Form().m_plineEdit_DeviceNumber->setEnabled(false);
}

void CDecoderConfig::OpenedNetwork()
{
    if (m_logic.IsMultiInterface()) {
        Form().m_pcomboBox_NICType->setEnabled(false);
        Form().m_pcheckBox_ObtainAuto->hide();
    }
}

void CDecoderConfig::OpenedException()
{
    CDecoderConfigUi& ui = Form();
    const bool multi = m_logic.IsMultiInterface();
    // Filling the kinds is no switching: the Exception page has not been read yet.
    const QSignalBlocker blockKinds(ui.m_pcomboBox_ExceptionType);
    ui.m_pcomboBox_ExceptionType->clear();
    ui.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
    if (!multi)
        ui.m_pcomboBox_ExceptionType->addItem(tr("IP Address Conflict"), 3);
    ui.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.m_pExceptioncheckBox_Alarmout),
                             static_cast<QWidget*>(ui.label_139), static_cast<QWidget*>(ui.line_12),
                             static_cast<QWidget*>(ui.m_pAnalogTreeView)})
        pWidget->setHidden(multi);
}

void CDecoderConfig::OpenedLog()
{
    m_pLogSearch->SetDeviceType(m_logic.DeviceType());
    const auto* pTypes = m_context.Module<Vantic::CDeviceTypeAbility>();
    m_pLogSearch->FillLogMajorTypes([pTypes, type = m_logic.DeviceType()](int code) {
        return pTypes != nullptr
               && pTypes->SupportsLogMajorType(static_cast<std::uint16_t>(type), code);
    });
}

void CDecoderConfig::ShowDeviceInfo_Status()
{
    CDecoderConfigUi& ui = Form();
    const CDecoderConfigLogic::StatusTexts status = m_logic.Status();
    ui.m_plineEdit_DeviceType->setText(status.deviceType);
    ui.m_plineEdit_ChannelNumber->setText(status.channels);
    ui.m_plineEdit_AlarmInNumber->setText(status.alarmInputs);
    ui.m_plineEdit_AlarmOutNumber->setText(status.alarmOutputs);
    ui.m_plineEdit_SerialNumber->setText(status.serial);
    ui.m_plabel_Version->setText(status.version);
    ui.m_plabel_EncodeVersion->setText(status.encodeVersion);
    ui.m_plabel_PanelVersion->setText(status.panelVersion);
    ui.m_plabel_HardwareVersion->setText(status.hardwareVersion);
}

void CDecoderConfig::ClickDeviceConfigSlot(int row)
{
    CDecoderConfigUi& ui = Form();
    if (row < 0 || row >= CDecoderConfigLogic::DECODER_PAGE_COUNT)
        return;
    m_pPages->Build(row);
    if (row != ui.m_pStackedWidget->currentIndex())
        ui.m_pStackedWidget->setCurrentIndex(row);
    m_pReadNotice->Follow(m_readFailures, ui.m_pSaveBtn);
    if (row != Page::DECODER_PAGE_STATUS)
        VisitPage(static_cast<Page>(row));
}

void CDecoderConfig::VisitPage(Page page)
{
    // Read once per dialog; a read under way is not repeated, a failed one only on Read
    // Again.
    if (m_pCalls->IsBusy() || !m_logic.StartPageRead(page))
        return;
    const auto goOn = [this, page] {
        // The operator may have gone on to another page meanwhile.
        const int current = Form().m_pListWidget->currentRow();
        if (current != page && current > 0)
            VisitPage(static_cast<Page>(current));
    };
    struct PageRead
    {
        std::shared_ptr<Records> pRecords = std::make_shared<Records>();
        std::uint32_t error = 0;
    };
    m_pCalls
        ->Call([page](const CDeviceCallToken& call) {
            PageRead read;
            read.error = CDecoderConfigLogic::ReadPageRecords(call.Login(), page, *read.pRecords);
            return read;
        })
        .Busy(BusyDeviceWork::WaitText())
        .OnResult([this, page, goOn](const PageRead& read) {
            m_logic.AdoptPage(page, *read.pRecords, read.error);
            if (read.error != 0) {
                PageUnanswered(page, DeviceErrorText(read.error));
            } else {
                m_readFailures[page].clear();
                m_pReadNotice->Follow(m_readFailures, Form().m_pSaveBtn);
                ShowPage(page);
            }
            goOn();
        })
        // A page without the decoder's answer holds nothing to show or to save.
        .OnEnd([this, page, goOn](DeviceCallEnd end) {
            m_logic.PageUnanswered(page);
            PageUnanswered(page, CDeviceCallQueue::EndText(end));
            goOn();
        })
        .Start();
}

void CDecoderConfig::PageUnanswered(Page page, const QString& reason)
{
    QString text = tr("The settings of this page could not be read from the device.");
    if (!reason.isEmpty())
        text += " " + reason;
    m_readFailures[page] = text;
    m_pReadNotice->Follow(m_readFailures, Form().m_pSaveBtn);
}

void CDecoderConfig::ReadPageAgain()
{
    const int row = Form().m_pStackedWidget->currentIndex();
    if (row <= Page::DECODER_PAGE_STATUS || row >= CDecoderConfigLogic::DECODER_PAGE_COUNT || IsBusy()
        || !m_logic.IsPageUnanswered(static_cast<Page>(row)))
        return;
    m_logic.ReadAgain(static_cast<Page>(row));
    m_readFailures[row].clear();
    m_pReadNotice->Follow(m_readFailures, Form().m_pSaveBtn);
    VisitPage(static_cast<Page>(row));
}

QString CDecoderConfig::DeviceErrorText(std::uint32_t error) const
{
    CErrorTextMgr* pTexts = m_context.ErrorTexts();
    if (error == 0 || error == CDecoderConfigLogic::kReadRefused || pTexts == nullptr)
        return QString();
    return pTexts->GetErrorText(
        std::uint32_t(Vantic::MakeErrorKind(Vantic::ERROR_MODULE_INFOMGR,
                                            Vantic::ERROR_LIBRARY_DEVLINK)),
        std::int32_t(error));
}

void CDecoderConfig::ShowPage(Page page)
{
    switch (page) {
    case Page::DECODER_PAGE_GENERAL:
        ShowDeviceInfo_General();
        break;
    case Page::DECODER_PAGE_NETWORK:
        ShowDeviceInfo_Network();
        // A record never read offers nothing to edit.
        Form().pNTPBtn->setEnabled(m_logic.Blocks().ntp.valid);
        Form().pDDNSBtn->setEnabled(m_logic.Blocks().ddns.valid);
        Form().pAdvanceBtn->setEnabled(m_logic.Blocks().network.valid);
        break;
    case Page::DECODER_PAGE_OTHER:
        ShowDeviceInfo_Other();
        break;
    case Page::DECODER_PAGE_USER:
        ShowDeviceInfo_User();
        break;
    case Page::DECODER_PAGE_ALARM:
        ShowDeviceInfo_Alarm();
        break;
    case Page::DECODER_PAGE_EXCEPTION:
        ShowDeviceInfo_Exception();
        break;
    case Page::DECODER_PAGE_LOG:
        break;
    default:
        break;
    }
}
