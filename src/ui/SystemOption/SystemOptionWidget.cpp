/*
 * Runs the settings dialog over one shared set of stored values: a page is filled from the logic
 * object's stored values, and Save and Default write through that object. ReadWidgets turns the
 * controls into a value struct, which is then checked, compared with the stored values or saved.
 * Save and Default return an outcome whose flags say what changed, and ApplyEffects and
 * EffectTexts turn those flags into running changes and notices. Slow work, such as device library
 * calls and the test mail, goes through the device-call runner. The logic object has to exist
 * before a page is filled, since the fill methods read from it.
 */
#include "ui/SystemOption/SystemOptionWidget.h"

#include "ui/SystemOption/OrderedApply.h"
#include "ui/SystemOption/TestMail.h"
#include "ui_SystemOptionWidget.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InitModule/InitModule.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/Public/Utilities/WindowUtil.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSoundEffect>
#include <QStringList>
#include <QTime>
#include <QUrl>

using namespace Vantic;

namespace {

// Needed to change settings: without it the page controls and the Save and Default buttons are
// disabled. Sending a test mail has a right of its own, the next constant.
constexpr int kRightLocalSettings = 401;
constexpr int kRightSendEmail = 200;
constexpr int kOperationLogLocalSettings = 1800;
constexpr int kEmailErrorConstruct = 1;

// Seconds stored for the dwell choices, matched by position with dwellTexts in InitSystemParam:
// index 4 is "1m" and 60. A new choice needs an entry in both arrays and a higher loop bound
// there.
const int kDwellSeconds[] = {5, 10, 20, 30, 60, 120, 180, 300};
// Matched by position with instantTexts in the same way: index 2 is "10m" and 600.
const int kInstantSeconds[] = {180, 300, 600};

// These numbers serve both as rows of the list and as indexes of the stacked widget, because a row
// is passed on unchanged as the page index. The form has to keep both in this order.
enum Page
{
    PAGE_GENERAL = 0,
    PAGE_FILE = 1,
    PAGE_SOUND = 2,
    PAGE_EMAIL = 3,
};

// One explanation, wrapped by the label to its width.
QString Paragraph(const QString& text)
{
    // The text is escaped before it goes into the markup, so a translation holding "<" or "&" is
    // shown as written instead of being read as HTML.
    return QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\""
                          "font-family:'Arial'; font-size:10pt; color:#467735;\">%1</span></p>")
        .arg(text.toHtmlEscaped());
}

} // namespace

// The order matters here: form first, then the logic object, then the filling of the widgets, and
// last the rights and the auto-login connection. The services are copied, so the defaults filled
// in below stay in this dialog's copy.
CSystemOptionWidget::CSystemOptionWidget(const tagSystemOptionServices& services,
                                         QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_services(services)
    , m_pUi(std::make_unique<Ui::CSystemOptionWidget>())
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    AddContentWidget(pForm);
    ShowCloseBtn(true);
    SetTitle(tr("System Option"));
    // The close button must not end the dialog by itself. It only raises its signal, so that
    // OnClose can offer to save first.
    SetCloseBtnCloses(false);
    // A caller may pass in its own order objects, which lets several dialogs share one sequence;
    // otherwise this dialog gets its own. After these two checks both pointers are set, and
    // ApplyEffects uses them without testing.
    if (m_services.pConnectTimeOrder == nullptr)
        m_services.pConnectTimeOrder = std::make_shared<COrderedApply>();
    if (m_services.pTimeSyncOrder == nullptr)
        m_services.pTimeSyncOrder = std::make_shared<COrderedApply>();
    // Both parameter objects are dereferenced here, so the services must bring a parameter manager
    // that has them. The logic works on those objects directly, which is why ApplyEffects can read
    // new values from the manager after a save.
    m_pLogic = std::make_unique<CSystemOptionLogic>(*m_services.pParams->GetSystemParam(),
                                                    *m_services.pParams->GetEmailParam());

    // Input limits of the Email page.
    m_pUi->m_pEditSmtpServer->setValidator(new CRegExpValidator(32, this));
    // Validators limit what is typed, but an edit can still be left empty and setText is not held
    // back by them. The port is therefore checked again before a save and before a test mail.
    m_pUi->m_pEditSmtpPort->setValidator(new CIntValidator(1, 65535, this));
    m_pUi->m_pEditUserName->setValidator(new CRegExpValidator(32, this));
    m_pUi->m_pEditPassword->setValidator(new CRegExpValidator(32, this));
    m_pUi->m_pEditEmailFrom->setValidator(new CRegExpValidator(48, this));
    m_pUi->m_pEditEmailTo->setValidator(new CRegExpValidator(48, this));
    m_pUi->m_lineEdit_Windows->setValidator(new CIntValidator(1, 64, this));

    connect(m_pUi->m_checkBox_SwitchStream, &QCheckBox::stateChanged, this,
            &CSystemOptionWidget::AutoSwitchStateChanged);
    connect(m_pUi->m_pListWidget, &QListWidget::currentRowChanged, this,
            &CSystemOptionWidget::OnClickSytemOption);
    connect(m_pUi->m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    connect(m_pUi->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CSystemOptionWidget::OnClose);
    connect(m_pUi->pBtnMotion, &QPushButton::clicked, this,
            &CSystemOptionWidget::OnBtnMotionClicked);
    connect(m_pUi->pBtnVideo, &QPushButton::clicked, this,
            &CSystemOptionWidget::OnBtnVideoClicked);
    connect(m_pUi->pBtnAlarm, &QPushButton::clicked, this,
            &CSystemOptionWidget::OnBtnAlarmClicked);
    connect(m_pUi->pBtnDevice, &QPushButton::clicked, this,
            &CSystemOptionWidget::OnBtnDeviceClicked);
    connect(m_pUi->pTestEmailBtn, &QPushButton::clicked, this,
            &CSystemOptionWidget::OnBtnTestEmailClicked);
    connect(m_pUi->m_pChkAutoSyncTime, &QCheckBox::clicked, this,
            &CSystemOptionWidget::OnChkAutoSyncTime);

    // The live view and the pages open now follow a display-scale change.
    connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, this,
            &CSystemOptionWidget::OnDisplayScaleChanged);
    // The pages are collected once, while the dialog is built; a page opened later is not
    // connected.
    if (m_services.displayScalePages) {
        for (const QPointer<QObject>& pPage : m_services.displayScalePages()) {
            if (pPage.isNull())
                continue;
            // The page is the context object, so Qt drops the connection when the page is
            // destroyed. The slot is called by name, which keeps this dialog free of the page
            // types, but a page has to offer an invokable OnDisplayScaleChanged under exactly that
            // name.
            connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, pPage.data(),
                    [pPage] {
                        if (!pPage.isNull())
                            QMetaObject::invokeMethod(pPage.data(), "OnDisplayScaleChanged");
                    });
        }
    }

    // Hidden controls are still filled by InitSystemParam and read back by ReadWidgets. That
    // carries the stored auto-start value through a save unchanged, so hiding a control does not
    // reset its setting.
    m_pUi->m_pChkAutoStart->hide();
    m_pUi->m_pLabelPicQuality->hide();
    m_pUi->m_pRankBtnPicQuality->hide();
    InitSystemParam();
    InitEmailParam();

    // Read once for the two buttons, while OnClickSytemOption asks again at each page change.
    const bool mayChange = HasRight(kRightLocalSettings);
    // Called directly so that the first page gets its enabled state even if the list reports no
    // row change.
    OnClickSytemOption(PAGE_GENERAL);
    m_pUi->m_pSaveBtn->setEnabled(mayChange);
    m_pUi->m_pDefaultBtn->setEnabled(mayChange);
    setFixedSize(800, 600);
    FillDescriptions();
    m_pUi->m_pChkPlaybackPriority->hide();
    m_pUi->m_checkBox_SwitchStream->hide();
    m_pUi->m_lineEdit_Windows->hide();
    // Last, so that filling the widgets raised no warning.
    connect(m_pUi->m_pChkAutoLogin, &QCheckBox::stateChanged, this,
            &CSystemOptionWidget::OnAutoLoginChanged);
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

bool CSystemOptionWidget::HasRight(int right) const
{
    return m_services.pUsers->HasPermission(right, -1);
}

void CSystemOptionWidget::FillDescriptions()
{
    m_pUi->m_pGeneralInfoLabel->setText(Paragraph(
        tr("Configure general settings of Vantic (TV wall dwell time, log expired time, image "
           "quality, etc.).")));
    m_pUi->m_pFileInfoLabel->setText(Paragraph(
        tr("Configure the saving path for record files, captured images, remote configuration "
           "files, etc.")));
    m_pUi->m_pAlarmSoundInfoLabel->setText(Paragraph(
        tr("Configure alarm sound for motion detection, video abnormal, alarm input and device "
           "abnormal.")));
    m_pUi->m_pEmailInfoLabel->setText(Paragraph(tr("Configure Email sending/receiving parameters.")));
}

void CSystemOptionWidget::OnShowSystemOption(int page)
{
    m_pUi->m_pListWidget->setCurrentRow(page);
}

// Runs when the list row changes and once from the constructor. It shows the page and sets what
// the user may touch on it.
void CSystemOptionWidget::OnClickSytemOption(int page)
{
    const bool mayChange = HasRight(kRightLocalSettings);
    // The list reports row -1 when no row is current, and that must not reach the stacked widget.
    if (page < 0 || page >= m_pUi->m_pStackedWidget->count())
        return;
    if (m_pUi->m_pStackedWidget->currentIndex() != page)
        m_pUi->m_pStackedWidget->setCurrentIndex(page);
    QWidget* pPage = m_pUi->m_pStackedWidget->widget(page);
    if (page != PAGE_EMAIL) {
        pPage->setEnabled(mayChange);
        return;
    }
    // In Qt a child cannot be enabled while its parent is disabled. The Email page itself
    // therefore stays enabled and its direct children are switched one by one, so a user who may
    // send mail but not change settings can still press the test button.
    pPage->setEnabled(true);
    // Direct children are enough, since anything nested deeper follows its parent's state.
    for (QWidget* pChild : pPage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        pChild->setEnabled(mayChange);
    // These two come after the loop, which would otherwise overwrite them with the general right.
    m_pUi->m_pEmailInfoLabel->setEnabled(true);
    m_pUi->pTestEmailBtn->setEnabled(HasRight(kRightSendEmail));
    m_pUi->m_pEditSmtpServer->setFocus();
}

// Leaves the path as the box's single, selected entry, so currentText returns exactly the stored
// path until the user picks another.
void CSystemOptionWidget::ResetPathBox(CPathComboBox* pBox, const QString& path, int pathType)
{
    pBox->clear();
    pBox->addItem(path);
    pBox->setCurrentIndex(0);
    pBox->SetPathType(pathType);
}

// Fills the General, File and Alarm Sound pages from the stored values. It can run again at any
// time, as OnDefault does, because each list is cleared before it is filled.
void CSystemOptionWidget::InitSystemParam()
{
    const tagSystemOptionValues values = m_pLogic->Stored();

    m_pUi->m_pCmbTvwallCycleTime->clear();
    // QT_TR_NOOP only marks the texts for the translation tools; the translation itself happens in
    // the tr call inside the loop.
    const char* const dwellTexts[] = {QT_TR_NOOP("5s"), QT_TR_NOOP("10s"), QT_TR_NOOP("20s"),
                                      QT_TR_NOOP("30s"), QT_TR_NOOP("1m"), QT_TR_NOOP("2m"),
                                      QT_TR_NOOP("3m"), QT_TR_NOOP("5m")};
    for (int i = 0; i < 8; ++i)
        m_pUi->m_pCmbTvwallCycleTime->addItem(tr(dwellTexts[i]), kDwellSeconds[i]);
    // Selection goes by the seconds kept as item data, not by position, so a stored 60 selects
    // "1m".
    SelectChoice(m_pUi->m_pCmbTvwallCycleTime, values.tvWallCycleTime);

    m_pUi->m_pCmbLogRemainTime->clear();
    // This setting is stored as the list position: 0 is "A Week" and 2 is "A Month". Reordering
    // the entries would change the meaning of values already saved.
    m_pUi->m_pCmbLogRemainTime->addItems({tr("A Week"), tr("Hafe A Month"), tr("A Month")});
    m_pUi->m_pCmbLogRemainTime->setCurrentIndex(values.logRetentionIndex);

    m_pUi->m_pCmbDisplayScale->clear();
    // Also stored by position, with 0 for full screen, 1 for 4:3 and 2 for 16:9.
    m_pUi->m_pCmbDisplayScale->addItems(
        {tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9")});
    m_pUi->m_pCmbDisplayScale->setCurrentIndex(values.displayScale);

    m_pUi->m_pCmbInstantPlaybackTime->clear();
    const char* const instantTexts[] = {QT_TR_NOOP("3m"), QT_TR_NOOP("5m"), QT_TR_NOOP("10m")};
    for (int i = 0; i < 3; ++i)
        m_pUi->m_pCmbInstantPlaybackTime->addItem(tr(instantTexts[i]), kInstantSeconds[i]);
    SelectChoice(m_pUi->m_pCmbInstantPlaybackTime, values.instantPlaybackTime);

    m_pUi->m_pCmbCOMJoystick->clear();
    const char* const ports[] = {"NULL", "COM1", "COM2", "COM3", "COM4"};
    // Position and item data are the same number here, so the stored port can be used as the
    // index: 3 selects "COM3" and 0 selects "NULL".
    for (int port = 0; port <= 4; ++port)
        m_pUi->m_pCmbCOMJoystick->addItem(QLatin1String(ports[port]), port);
    m_pUi->m_pCmbCOMJoystick->setCurrentIndex(values.comJoystick);

    // A stored rank of 0 is not passed on, and the button then keeps the rank it already shows.
    if (values.networkRank != 0)
        m_pUi->m_pRankBtnNetworkPerformance->SetRank(values.networkRank);
    if (values.playRank != 0)
        m_pUi->m_pRankBtnPlayPerformance->SetRank(values.playRank);

    m_pUi->m_pChkEnableToolbar->setChecked(values.enableToolBar);
    m_pUi->m_pChkAutoStart->setChecked(values.autoStart);
    m_pUi->m_pChkAutoLogin->setChecked(values.autoLogin);
    m_pUi->m_pChkResumePreview->setChecked(values.resumePreview);
    m_pUi->m_pChkAutoSyncTime->setChecked(values.autoSyncTime);
    m_pUi->m_pChkPlaybackPriority->setChecked(values.playbackPriority);
    // ReadWidgets writes the time in this same format, so an untouched time reads back as the same
    // text and does not count as a change.
    m_pUi->m_pEditSyncTime->setTime(QTime::fromString(values.syncTime, QStringLiteral("HH:mm:ss")));
    // Set by hand because OnChkAutoSyncTime hangs on clicked, which setChecked does not emit.
    m_pUi->m_pEditSyncTime->setEnabled(values.autoSyncTime);

    ResetPathBox(m_pUi->m_pCmbVideoSavePath, values.videoFolder, CPathComboBox::Folder);
    ResetPathBox(m_pUi->m_pCmbPicSavePath, values.captureFolder, CPathComboBox::Folder);
    ResetPathBox(m_pUi->m_pCmbConfigFileSavePath, values.configFolder, CPathComboBox::Folder);
    const QString filter = tr("Audio Files") + QStringLiteral(" (*.wav)");
    // Caption and filter belong to the file picker of the four sound boxes; the folder boxes above
    // need neither.
    for (CPathComboBox* pBox : {m_pUi->m_pCmbMotionSound, m_pUi->m_pCmbVideoAbnormalSound,
                                m_pUi->m_pCmbAlarmInputSound, m_pUi->m_pCmbDveAbnormalSound}) {
        pBox->SetCaption(tr("Open Audio File"));
        pBox->SetFilter(filter);
    }
    ResetPathBox(m_pUi->m_pCmbMotionSound, values.motionSound, CPathComboBox::OpenFile);
    ResetPathBox(m_pUi->m_pCmbVideoAbnormalSound, values.videoAbnormalSound,
                 CPathComboBox::OpenFile);
    ResetPathBox(m_pUi->m_pCmbAlarmInputSound, values.alarmInputSound, CPathComboBox::OpenFile);
    ResetPathBox(m_pUi->m_pCmbDveAbnormalSound, values.deviceAbnormalSound,
                 CPathComboBox::OpenFile);
}

void CSystemOptionWidget::InitEmailParam()
{
    const tagSystemOptionValues values = m_pLogic->Stored();
    m_pUi->m_pEditSmtpServer->setText(values.smtpServer);
    m_pUi->m_pEditSmtpPort->setText(values.smtpPort);
    m_pUi->m_pEditUserName->setText(values.smtpUserName);
    m_pUi->m_pEditPassword->setText(values.smtpPassword);
    m_pUi->m_pEditEmailFrom->setText(values.emailFrom);
    m_pUi->m_pEditEmailTo->setText(values.emailTo);
    m_pUi->m_pSslCbox->setChecked(values.ssl);
}

// Collects the values of all pages, including the hidden controls, without checking them. Save,
// the change test and the test mail all start from this struct, so a new setting has to be read
// here and filled in one of the Init methods.
tagSystemOptionValues CSystemOptionWidget::ReadWidgets() const
{
    tagSystemOptionValues values;
    // With nothing selected the result is -1, which none of the listed choices uses.
    values.tvWallCycleTime = CurrentChoice(m_pUi->m_pCmbTvwallCycleTime).value_or(-1);
    values.logRetentionIndex = m_pUi->m_pCmbLogRemainTime->currentIndex();
    values.displayScale = m_pUi->m_pCmbDisplayScale->currentIndex();
    values.instantPlaybackTime = CurrentChoice(m_pUi->m_pCmbInstantPlaybackTime).value_or(-1);
    // Without a selection the -1 is raised to 0, the "NULL" entry, so a missing choice counts as
    // no port.
    values.comJoystick = std::max(0, CurrentChoice(m_pUi->m_pCmbCOMJoystick).value_or(-1));
    values.networkRank = m_pUi->m_pRankBtnNetworkPerformance->GetRank();
    values.playRank = m_pUi->m_pRankBtnPlayPerformance->GetRank();
    values.enableToolBar = m_pUi->m_pChkEnableToolbar->isChecked();
    values.autoStart = m_pUi->m_pChkAutoStart->isChecked();
    values.autoLogin = m_pUi->m_pChkAutoLogin->isChecked();
    values.playbackPriority = m_pUi->m_pChkPlaybackPriority->isChecked();
    values.resumePreview = m_pUi->m_pChkResumePreview->isChecked();
    values.autoSyncTime = m_pUi->m_pChkAutoSyncTime->isChecked();
    values.syncTime = m_pUi->m_pEditSyncTime->time().toString(QStringLiteral("HH:mm:ss"));
    values.videoFolder = m_pUi->m_pCmbVideoSavePath->currentText();
    values.captureFolder = m_pUi->m_pCmbPicSavePath->currentText();
    values.configFolder = m_pUi->m_pCmbConfigFileSavePath->currentText();
    values.motionSound = m_pUi->m_pCmbMotionSound->currentText();
    values.videoAbnormalSound = m_pUi->m_pCmbVideoAbnormalSound->currentText();
    values.alarmInputSound = m_pUi->m_pCmbAlarmInputSound->currentText();
    values.deviceAbnormalSound = m_pUi->m_pCmbDveAbnormalSound->currentText();
    values.smtpServer = m_pUi->m_pEditSmtpServer->text();
    values.smtpPort = m_pUi->m_pEditSmtpPort->text();
    values.smtpUserName = m_pUi->m_pEditUserName->text();
    values.smtpPassword = m_pUi->m_pEditPassword->text();
    values.emailFrom = m_pUi->m_pEditEmailFrom->text();
    values.emailTo = m_pUi->m_pEditEmailTo->text();
    values.ssl = m_pUi->m_pSslCbox->isChecked();
    return values;
}

bool CSystemOptionWidget::IsParamModified() const
{
    return m_pLogic->IsModified(ReadWidgets());
}

// Keeps the text for LastTip, then moves the focus and shows the tip at the field's top left
// corner. The field's page should already be showing, so callers switch pages first.
void CSystemOptionWidget::ShowTip(QWidget* pField, const QString& text)
{
    m_strLastTip = text;
    pField->setFocus();
    CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), text, pField);
}

void CSystemOptionWidget::ShowEmailPage()
{
    // The page area only; the list keeps its highlighted row.
    m_pUi->m_pStackedWidget->setCurrentIndex(PAGE_EMAIL);
}

// Checks the Email fields as they stand in the widgets. On a finding it shows the Email page with
// a tip at the field and returns false; otherwise it changes nothing.
bool CSystemOptionWidget::CheckEmailInput()
{
    QWidget* pField = nullptr;
    QString text;
    // Each result other than EMAIL_OK has to set pField, because ShowTip uses it without a null
    // check. A new result in the logic needs its own case here.
    switch (m_pLogic->CheckEmail(ReadWidgets())) {
    case CSystemOptionLogic::EMAIL_OK:
        return true;
    case CSystemOptionLogic::EMAIL_PORT:
        pField = m_pUi->m_pEditSmtpPort;
        text = tr("SMTP port No. ranges from 1 to 65535.");
        break;
    case CSystemOptionLogic::EMAIL_SERVER:
        pField = m_pUi->m_pEditSmtpServer;
        text = tr("SMTP cannot contain the following symbol (').");
        break;
    case CSystemOptionLogic::EMAIL_USER_NAME:
        pField = m_pUi->m_pEditUserName;
        text = tr("Name cannot contain the following symbol (').");
        break;
    case CSystemOptionLogic::EMAIL_PASSWORD:
        pField = m_pUi->m_pEditPassword;
        text = tr("Password contain the following symbol (').");
        break;
    case CSystemOptionLogic::EMAIL_FROM:
        pField = m_pUi->m_pEditEmailFrom;
        text = tr("Address cannot contain the following symbol (').");
        break;
    case CSystemOptionLogic::EMAIL_TO:
        pField = m_pUi->m_pEditEmailTo;
        text = tr("Address cannot contain the following symbol (').");
        break;
    }
    ShowEmailPage();
    ShowTip(pField, text);
    return false;
}

void CSystemOptionWidget::OnSave()
{
    SaveAll();
}

// Checks the input, settles folders that are short of space, saves, then reports and applies the
// outcome. True means the input was accepted, not that the write succeeded: a failed write is
// reported to the user and still returns true.
bool CSystemOptionWidget::SaveAll()
{
    // Moving the list row can run OnClickSytemOption, which puts the focus on the server field.
    // Doing it before the check lets ShowTip move the focus to the port afterwards.
    if (CSystemOptionLogic::StoredPort(m_pUi->m_pEditSmtpPort->text()) == 0)
        m_pUi->m_pListWidget->setCurrentRow(PAGE_EMAIL);
    if (!CheckEmailInput())
        return false;
    m_strLastTip.clear();
    tagSystemOptionValues values = ReadWidgets();

    // A bit mask, so one question can name both folders. With both refused, the two sentences
    // stand in front of a single yes-or-no question.
    const int refused = m_pLogic->RefusedFolders(values);
    bool storeRefused = false;
    if (refused != 0) {
        QString question;
        if (refused & CSystemOptionLogic::FOLDER_VIDEO)
            question += tr("Video files directory space is not enough.") + QLatin1Char(' ');
        if (refused & CSystemOptionLogic::FOLDER_CAPTURE)
            question += tr("Picture files directory space is not enough.") + QLatin1Char(' ');
        question += tr("Do you still want to save the path(s)?");
        // Accepting means the paths are stored despite the lack of space. Any other answer puts
        // the stored paths back into the boxes.
        storeRefused = ShowQuestionBox(tr("Information"), question, this) == QDialog::Accepted;
        if (!storeRefused) {
            // Only the boxes are reset. The values struct was read earlier and still holds the
            // refused paths, which is why Save also gets the mask and the answer.
            const tagSystemOptionValues stored = m_pLogic->Stored();
            if (refused & CSystemOptionLogic::FOLDER_VIDEO)
                ResetPathBox(m_pUi->m_pCmbVideoSavePath, stored.videoFolder,
                             CPathComboBox::Folder);
            if (refused & CSystemOptionLogic::FOLDER_CAPTURE)
                ResetPathBox(m_pUi->m_pCmbPicSavePath, stored.captureFolder,
                             CPathComboBox::Folder);
        }
    }
    // Every save opens the keyboard on the chosen port (or closes it for "NULL").
    if (m_services.openKeyboard)
        m_services.openKeyboard(values.comJoystick);
    const CSystemOptionLogic::tagOutcome outcome =
        m_pLogic->Save(values, refused, storeRefused);
    CBusinessInterfaceMgr* pBusiness = m_services.pMessages;
    if (outcome.saveFailed) {
        // Nothing of a failed write is announced as saved.
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(tr("Save failed!"), this);
    }
    if (!outcome.changed) {
        // While the dialog is closing, the success notice is left out; a failure is still shown
        // above.
        if (!m_bClosing && !outcome.saveFailed && pBusiness != nullptr)
            pBusiness->ShowInformation(tr("Save successful."), this);
        return true;
    }
    const QString notice = tr("Save successful.") + EffectTexts(outcome);
    // Only what reached the database is logged as set.
    if (outcome.written)
        WriteOperationLog();
    if (!m_bClosing && !outcome.saveFailed && pBusiness != nullptr)
        pBusiness->ShowInformation(notice, this);
    ApplyEffects(outcome);
    return true;
}

// Collects the hints for changes that need the user to do something before they take effect. The
// result is empty when none of the three flags is set.
QString CSystemOptionWidget::EffectTexts(const CSystemOptionLogic::tagOutcome& outcome) const
{
    QString text;
    if (outcome.videoPathChanged)
        text += tr("The video file path modified, please reboot the client.");
    if (outcome.playPerformanceChanged)
        text += tr("The CPU performance modified, please replay the videos.");
    if (outcome.networkPerformanceChanged)
        text += tr("The network performance modified, please re-preview.");
    return text;
}

// Carries changed settings into the running client, one block for each flag. OnDefault calls it
// with outcomes that have only some flags set, so each block has to work without the others.
void CSystemOptionWidget::ApplyEffects(const CSystemOptionLogic::tagOutcome& outcome)
{
    const SYSTEM_PARAM_DATA* pData = m_services.pParams->GetSystemParam()->GetParamInfo();
    if (outcome.networkPerformanceChanged) {
        // Through the device-call runner, like every call into the device library.
        const int performance = pData->NetworkPerformance;
        std::shared_ptr<COrderedApply> pOrder = m_services.pConnectTimeOrder;
        // The ticket is drawn here, before the call starts, so tickets follow the order of the
        // changes even if the workers run in another order. The shared pointer in the lambda keeps
        // the order object alive without the dialog.
        const unsigned ticket = pOrder->Ticket();
        RunDeviceCall(this, [performance, ticket, pOrder] {
            pOrder->Run(ticket, [performance] { ApplyConnectTimeout(performance); });
        }).Start();
    }
    if (outcome.autoSyncChanged && m_services.pSyncTime != nullptr) {
        // Stopping waits for a synchronisation that may be talking to a slow device. A stop
        // running beside the start of the thread would find no thread yet and leave it on.
        CSyncTimeMgr* pSync = m_services.pSyncTime;
        // Copied now, so the worker uses the state that belongs to its ticket and does not read
        // the parameter data from another thread.
        const bool on = pData->IsAutoSyncTime;
        std::shared_ptr<COrderedApply> pOrder = m_services.pTimeSyncOrder;
        const unsigned ticket = pOrder->Ticket();
        RunDeviceCall(this, [pSync, on, ticket, pOrder] {
            pOrder->Run(ticket, [pSync, on] {
                if (on)
                    pSync->StartThread();
                else
                    pSync->StopThread();
            });
        }).Start();
    }
    if (outcome.displayScaleChanged)
        emit SignalDisplayScaleChanged();
}

void CSystemOptionWidget::WriteOperationLog()
{
    USER_DATA user;
    // The entry gets -1 as its user when no current user can be read.
    const int userLsh = m_services.pUsers->GetCurrentUser(user) ? user.LSH : -1;
    m_services.pLog->InsertOperationLog(-1, -1, -1, QDateTime::currentSecsSinceEpoch(),
                                        kOperationLogLocalSettings,
                                        ToStdString(tr("Local Parameters Settings")), userLsh,
                                        false, -1, false, -1);
}

// Restores the defaults in the stored data first and brings the widgets into line afterwards.
// There is no question beforehand.
void CSystemOptionWidget::OnDefault()
{
    const CSystemOptionLogic::tagOutcome outcome = m_pLogic->RestoreDefaults();
    // A display-scale or time-sync change applies at once, whatever the widgets show.
    CSystemOptionLogic::tagOutcome atOnce;
    atOnce.displayScaleChanged = outcome.displayScaleChanged;
    atOnce.autoSyncChanged = outcome.autoSyncChanged;
    ApplyEffects(atOnce);
    // The stored values have already been restored, so this compares the widgets with them. If
    // they agree, the widgets need no refill and only a failed write is reported.
    if (!IsParamModified()) {
        if (outcome.saveFailed) {
            if (CBusinessInterfaceMgr* pBusiness = m_services.pMessages)
                pBusiness->ShowEventInformation(tr("Save failed!"), this);
        }
        return;
    }
    InitSystemParam();
    InitEmailParam();
    // A fresh outcome with just the network flag, because display scale and time sync were applied
    // above and would otherwise run twice.
    CSystemOptionLogic::tagOutcome network;
    network.networkPerformanceChanged = outcome.networkPerformanceChanged;
    ApplyEffects(network);
    if (CBusinessInterfaceMgr* pBusiness = m_services.pMessages) {
        if (outcome.saveFailed) {
            pBusiness->ShowEventInformation(tr("Save failed!"), this);
        } else {
            pBusiness->ShowInformation(
                tr("System configuration restore the default configuration.")
                    + EffectTexts(outcome),
                this);
        }
    }
    if (outcome.written)
        WriteOperationLog();
}

// Offers to save when the widgets differ from the stored values. Declining closes the dialog and
// drops the changes.
void CSystemOptionWidget::OnClose()
{
    // Set before SaveAll, which reads it to hold back its success notices.
    m_bClosing = true;
    if (IsParamModified()
        && ShowQuestionBox(tr("Information"),
                           tr("Do you want to save the modified system settings?"), this)
               == QDialog::Accepted) {
        if (!SaveAll()) {
            // The operator wanted it saved: the dialog stays on the field to correct.
            m_bClosing = false;
            return;
        }
    }
    reject();
}

void CSystemOptionWidget::OnDisplayScaleChanged()
{
    if (m_services.applyDisplayScale)
        m_services.applyDisplayScale();
}

void CSystemOptionWidget::OnChkAutoSyncTime()
{
    m_pUi->m_pEditSyncTime->setEnabled(m_pUi->m_pChkAutoSyncTime->isChecked());
}

void CSystemOptionWidget::AutoSwitchStateChanged(int state)
{
    m_pUi->m_lineEdit_Windows->setEnabled(state == Qt::Checked);
}

// Follows stateChanged, so it also runs when code changes the box: Default clearing a ticked
// auto-login brings up this warning too.
void CSystemOptionWidget::OnAutoLoginChanged(int state)
{
    if (state == Qt::Unchecked) {
        ShowMessageBox(tr("Warning"),
                       tr("You are required to use user name and password to log in next time"),
                       this, false);
    }
}

void CSystemOptionWidget::PlaySound(const QString& chosen)
{
    const QString path = GetAbsolutePath(chosen);
    // The empty choice is tested on its own because QFileInfo::exists is also true for folders,
    // and a path made from empty text could name one.
    if (chosen.isEmpty() || !QFileInfo::exists(path)) {
        if (CBusinessInterfaceMgr* pBusiness = m_services.pMessages)
            pBusiness->ShowEventInformation(
                tr("Local Parameters Settings") + QLatin1Char(' ') + tr("File does not exist."),
                this);
        return;
    }
    // Created at the first preview and then reused, so a second click replaces the sound that is
    // playing instead of mixing with it.
    if (m_pSound == nullptr)
        m_pSound = new QSoundEffect(this);
    m_pSound->stop();
    m_pSound->setSource(QUrl::fromLocalFile(path));
    m_pSound->play();
}

void CSystemOptionWidget::OnBtnMotionClicked()
{
    PlaySound(m_pUi->m_pCmbMotionSound->currentText());
}

void CSystemOptionWidget::OnBtnVideoClicked()
{
    PlaySound(m_pUi->m_pCmbVideoAbnormalSound->currentText());
}

void CSystemOptionWidget::OnBtnAlarmClicked()
{
    PlaySound(m_pUi->m_pCmbAlarmInputSound->currentText());
}

void CSystemOptionWidget::OnBtnDeviceClicked()
{
    PlaySound(m_pUi->m_pCmbDveAbnormalSound->currentText());
}

// Sends a mail with the values now in the widgets. The port is the only field checked here,
// because it has to become a number for the request.
void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    // One test mail at a time: further clicks do nothing until the running call has ended.
    if (m_bTestMailRunning)
        return;
    const tagSystemOptionValues values = ReadWidgets();
    const int port = CSystemOptionLogic::StoredPort(values.smtpPort);
    if (port == 0) {
        ShowEmailPage();
        ShowTip(m_pUi->m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
        return;
    }
    // The worker gets its own copy of the request, so it never reads a widget outside the GUI
    // thread.
    tagTestMailRequest request;
    request.server = values.smtpServer;
    request.port = port;
    request.userName = values.smtpUserName;
    request.password = values.smtpPassword;
    request.from = values.emailFrom;
    request.to = values.emailTo;
    request.ssl = values.ssl;
    request.subject = tr("Email Test");
    request.body = tr("Email test send successful.");
    m_bTestMailRunning = true;
    const auto report = [this](const tagTestMailResult& result) {
        CBusinessInterfaceMgr* pBusiness = m_services.pMessages;
        if (pBusiness == nullptr)
            return;
        if (result.errorNumber == 0) {
            pBusiness->ShowInformation(tr("Email test send successful."), this);
            return;
        }
        // What failed first, then the error number, with the server's reply last; never
        // the password.
        QStringList parts{result.failureText,
                          m_services.pErrorTexts->GetErrorText(
                              uint32_t(MakeErrorKind(ERROR_MODULE_EMAIL, ERROR_LIBRARY_MODULE)),
                              result.errorNumber),
                          result.serverAnswer};
        // Drops empty parts so that the join leaves no stray spaces: without a server reply, the
        // message is just the failure text, a space and the error text.
        parts.removeAll(QString());
        pBusiness->ShowEventInformation(parts.join(QLatin1Char(' ')), this);
    };
    RunDeviceCall(this,
                  [request](const CDeviceCallToken& token) {
                      // Holding the token by reference works because SendTestMail blocks, so the
                      // callback is not needed after this call returns.
                      return SendTestMail(request, [&token] { return token.IsCancelled(); });
                  })
        .OnResult([this, report](tagTestMailResult result) {
            // Cleared before the report, so the button works again by the time the message is up.
            // OnEnd clears it as well, which covers a call that ends without a result.
            m_bTestMailRunning = false;
            report(result);
        })
        .OnEnd([this](DeviceCallEnd) { m_bTestMailRunning = false; })
        .Busy(tr("Sending..."), this, true)
        .Start();
}

// Return, Enter and Select never reach the base class, so pressing Enter in an edit cannot trigger
// a default button such as Save. Other keys are handled as usual.
void CSystemOptionWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        event->ignore();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
