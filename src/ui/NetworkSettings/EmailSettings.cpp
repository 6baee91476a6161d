#include "EmailSettings.h"
#include "ui_DlgEmailSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/NetworkSettings/EmailUserSettings.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>
#include <QTimer>

#include <memory>

using namespace Vantic;

namespace {

constexpr int kColumnType = 0;
constexpr int kColumnName = 1;
constexpr int kColumnAddress = 2;

const char* const kFailedText =
    QT_TRANSLATE_NOOP("CEmailSettings", "Email test failed! Please check the settings and network status.");
const char* const kRestoreFailedText =
    QT_TRANSLATE_NOOP("CEmailSettings", "The e-mail settings the device held could not be put back.");

// A field the form offers: shown and enabled.
bool Offered(const QWidget* widget)
{
    return !widget->isHidden() && widget->isEnabled();
}

} // namespace

CEmailSettings::CEmailSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgEmailSettings>())
{
    Ui_DlgEmailSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(665, 502);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CEmailSettings::SlotSettings);
    connect(f.m_pModifyBtn, &QAbstractButton::clicked, this, &CEmailSettings::ModifyAccount);
    connect(f.m_pTestBtn, &QAbstractButton::clicked, this, &CEmailSettings::TestEmail);

    f.m_pcomboBox_Enable->addItem(tr("Disable"), 0);
    f.m_pcomboBox_Enable->addItem(tr("Enable"), 1);
    f.m_pcomboBox_Enable->addItem(tr("Default"), 2);
    connect(f.m_pcomboBox_Enable, &QComboBox::currentIndexChanged, this,
            &CEmailSettings::ChangeEnableState);
    f.m_pcomboBox_Enable->setCurrentIndex(1);
    connect(f.m_ptreeView_Address, &QAbstractItemView::doubleClicked, this,
            &CEmailSettings::ModifyAccount);

    for (int minutes : CEmailSettingsLogic::Intervals())
        f.m_pcomboBox_Interval->addItem(tr("%1min").arg(minutes), minutes);
    f.m_plineEdit_Password->setMaxLength(static_cast<int>(EmailRecord::kPasswordBytes));
    f.m_plineEdit_SMTP->setValidator(
        new CRegExpValidator(static_cast<int>(EmailRecord::kSmtpBytes), f.m_plineEdit_SMTP));
    f.m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, f.m_plineEdit_Port));
    f.m_plineEdit_Port->setToolTip(tr("SMTP port ranges from 1 to 65535."));
    f.m_ptreeView_Address->SetHeaderLabels({tr("User Type"), tr("Name"), tr("Address")});
    f.m_ptreeView_Address->setColumnHidden(kColumnName, true);

    m_pPollTimer = new QTimer(this);
    m_pPollTimer->setInterval(kPollIntervalMs);
    connect(m_pPollTimer, &QTimer::timeout, this, &CEmailSettings::EmailTestOnTimer);
}

void CEmailSettings::SetUserID(int userID)
{
    m_userID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
}

CEmailSettings::~CEmailSettings()
{
    // Gone without a close (the client ends): the device still gets its block back.
    if (m_phase == PHASE_POLLING && m_testHandle >= 0) {
        const int userID = CDeviceCallQueue::Of(this).Login();
        const int handle = m_testHandle;
        const CEmailTestLogic::Block restore = m_readBlockSet ? m_readBlock : m_logic.Block();
        RunDeviceWorkDetached([userID, handle, restore] {
            CEmailTestLogic::Finish(userID, handle, restore);
        });
    }
}

void CEmailSettings::SetBlock(const ConfigBlock<EmailRecord::kBytes>& block)
{
    m_logic.SetBlock(block);
}

void CEmailSettings::SetReadBlock(const ConfigBlock<EmailRecord::kBytes>& block)
{
    m_readBlock = block;
    m_readBlockSet = true;
}

void CEmailSettings::ShowEmailInfo()
{
    Ui_DlgEmailSettings& f = *m_pForm;
    QWidget* const portRow[] = {f.label_Port, f.m_plineEdit_Port, f.m_pcheckBox_SSL, f.m_pTestBtn};
    if (!m_extended) {
        for (QWidget* widget : portRow)
            widget->hide();
    }
    if (m_deviceType == 2301 || m_deviceType == 200) {
        for (QWidget* widget : portRow)
            widget->show();
    }
    if (m_deviceType == 200) {
        f.label_Interval->hide();
        f.m_pcomboBox_Interval->hide();
    }

    const int mode = m_logic.Mode();
    if (mode >= 0 && mode < f.m_pcomboBox_Enable->count())
        f.m_pcomboBox_Enable->setCurrentIndex(mode);
    f.m_plineEdit_UserName->setEnabled(mode != 0);
    f.m_plineEdit_Password->setEnabled(mode != 0);
    f.m_plineEdit_UserName->setText(m_logic.UserName());
    f.m_plineEdit_Password->setText(m_logic.Password());

    CTableView* pTable = f.m_ptreeView_Address;
    pTable->ClearAll();
    const char* const rowNames[] = {QT_TR_NOOP("Sender"), QT_TR_NOOP("Receiver01"),
                                    QT_TR_NOOP("Receiver02"), QT_TR_NOOP("Receiver03")};
    for (int index = 0; index <= EmailRecord::kReceiverCount; ++index) {
        const int row = pTable->AppendRow();
        pTable->SetItemText(row, kColumnType, tr(rowNames[index]));
        pTable->SetItemText(row, kColumnName, m_logic.AccountName(index));
        pTable->SetItemText(row, kColumnAddress, m_logic.AccountAddress(index));
    }
    pTable->setRowHidden(0, QModelIndex(), true);

    f.m_pcheckBox_Attachment->setChecked(m_logic.Attachment());
    ChangeIntervalState();
    const int interval = f.m_pcomboBox_Interval->findData(m_logic.Interval());
    f.m_pcomboBox_Interval->setCurrentIndex(interval >= 0 ? interval : 0);
    f.m_plineEdit_SMTP->setText(m_logic.Smtp());
    f.m_plineEdit_Port->setText(QString::number(m_logic.Port()));
    f.m_pcheckBox_SSL->setChecked(m_logic.Ssl());
    // The texts are the block's: nothing the mode list set stands.
    m_relayChosen = false;
}

void CEmailSettings::ChangeEnableState(int index)
{
    if (index < 0 || index > 2)
        return;
    Ui_DlgEmailSettings& f = *m_pForm;
    const bool on = index != 0;
    const bool own = index == 1;
    f.m_plineEdit_UserName->setEnabled(on);
    f.m_plineEdit_Password->setEnabled(own);
    f.m_ptreeView_Address->setEnabled(on);
    f.m_pcomboBox_Interval->setEnabled(on);
    f.m_pcheckBox_Attachment->setEnabled(on);
    f.m_plineEdit_SMTP->setEnabled(own);
    f.m_plineEdit_Port->setEnabled(own);
    f.m_pcheckBox_SSL->setEnabled(own);
    f.m_pModifyBtn->setEnabled(on);
    m_testAllowed = on;
    UpdateTestButton();
    ChangeIntervalState();
    m_relayChosen = index == 2;
    if (index == 0)
        return;
    CTableView* pTable = f.m_ptreeView_Address;
    for (int row = 1; row < pTable->GetRowCount(); ++row)
        pTable->SetItemText(row, kColumnAddress, QString());
    f.m_plineEdit_UserName->clear();
    if (own) {
        f.m_plineEdit_Port->setText(QString::number(CEmailSettingsLogic::kOwnServerPort));
        f.m_plineEdit_SMTP->clear();
        return;
    }
    f.m_plineEdit_SMTP->setText(QString::fromLatin1(CEmailSettingsLogic::DefaultRelayHost()));
    f.m_plineEdit_Port->setText(QString::number(CEmailSettingsLogic::kDefaultRelayPort));
    f.m_pcheckBox_SSL->setChecked(false);
    f.m_plineEdit_Password->clear();
}

void CEmailSettings::ChangeIntervalState()
{
    if (m_deviceType == 2301)
        m_pForm->m_pcomboBox_Interval->setEnabled(false);
}

void CEmailSettings::UpdateTestButton()
{
    m_pForm->m_pTestBtn->setEnabled(m_testAllowed && m_phase == PHASE_IDLE);
}

void CEmailSettings::ModifyAccount()
{
    Ui_DlgEmailSettings& f = *m_pForm;
    const QModelIndex current = f.m_ptreeView_Address->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    if (row < 1 || row > EmailRecord::kReceiverCount)
        return;
    // The name as stored, the address as the table shows it.
    ConfigBlock<EmailAccount::kBytes> record = m_logic.Account(row);
    ConfigRecord::SetText(record.data(), EmailAccount::kAddress, EmailAccount::kAddressBytes,
                          ToStdString(f.m_ptreeView_Address->GetItemText(row, kColumnAddress),
                                      TEXT_ENCODING_LANGUAGE));
    CEmailUserSettings editor(m_context, this);
    editor.SetTitle(tr("Email Settings"));
    editor.SetAccount(record);
    editor.ShowAccountInfo();
    // Over this dialog, not where the window manager would put a dialog of a dialog.
    editor.move(frameGeometry().center() - editor.rect().center());
    if (editor.exec() != QDialog::Accepted)
        return;
    m_logic.SetAccount(row, editor.Account());
    f.m_ptreeView_Address->SetItemText(row, kColumnName, m_logic.AccountName(row));
    f.m_ptreeView_Address->SetItemText(row, kColumnAddress, m_logic.AccountAddress(row));
}

CEmailSettingsLogic::tagInput CEmailSettings::Input() const
{
    const Ui_DlgEmailSettings& f = *m_pForm;
    CEmailSettingsLogic::tagInput input;
    input.mode = f.m_pcomboBox_Enable->currentIndex();
    if (Offered(f.m_plineEdit_UserName))
        input.userName = f.m_plineEdit_UserName->text();
    if (Offered(f.m_plineEdit_Password) || m_relayChosen)
        input.password = f.m_plineEdit_Password->text();
    if (Offered(f.m_plineEdit_SMTP) || m_relayChosen)
        input.smtp = f.m_plineEdit_SMTP->text();
    if (Offered(f.m_plineEdit_Port) || (m_relayChosen && !f.m_plineEdit_Port->isHidden()))
        input.port = f.m_plineEdit_Port->text();
    if (Offered(f.m_pcheckBox_Attachment))
        input.attachment = f.m_pcheckBox_Attachment->isChecked();
    if (Offered(f.m_pcheckBox_SSL) || (m_relayChosen && !f.m_pcheckBox_SSL->isHidden()))
        input.ssl = f.m_pcheckBox_SSL->isChecked();
    if (Offered(f.m_pcomboBox_Interval) && f.m_pcomboBox_Interval->currentIndex() >= 0)
        input.interval = f.m_pcomboBox_Interval->currentData().toInt();
    return input;
}

QWidget* CEmailSettings::FieldWidget(CEmailSettingsLogic::Field field) const
{
    switch (field) {
    case CEmailSettingsLogic::FIELD_USER:
        return m_pForm->m_plineEdit_UserName;
    case CEmailSettingsLogic::FIELD_PASSWORD:
        return m_pForm->m_plineEdit_Password;
    case CEmailSettingsLogic::FIELD_SMTP:
        return m_pForm->m_plineEdit_SMTP;
    case CEmailSettingsLogic::FIELD_PORT:
        return m_pForm->m_plineEdit_Port;
    default:
        return nullptr;
    }
}

void CEmailSettings::ShowRefusal(const CEmailSettingsLogic::tagRefusal& refusal)
{
    QWidget* pField = FieldWidget(refusal.field);
    if (pField == nullptr)
        return;
    pField->setFocus();
    CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
}

void CEmailSettings::SlotSettings()
{
    const CEmailSettingsLogic::tagRefusal refusal = m_logic.Confirm(Input());
    if (refusal.field != CEmailSettingsLogic::FIELD_NONE) {
        ShowRefusal(refusal);
        return;
    }
    accept();
}

void CEmailSettings::TestEmail()
{
    if (m_phase != PHASE_IDLE)
        return;
    const CEmailSettingsLogic::tagInput input = Input();
    const CEmailSettingsLogic::tagRefusal refusal = CEmailSettingsLogic::CheckForTest(input);
    if (refusal.field != CEmailSettingsLogic::FIELD_NONE) {
        ShowRefusal(refusal);
        return;
    }
    if (m_userID < 0) {
        emit SignalNotice(tr(kFailedText), true);
        return;
    }
    m_phase = PHASE_STARTING;
    UpdateTestButton();
    const CEmailTestLogic::Block tested = m_logic.WithInput(input);
    const CEmailTestLogic::Block restore = m_readBlockSet ? m_readBlock : m_logic.Block();
    // The login the test started under, for a test nobody waits for any more.
    auto pLogin = std::make_shared<int>(-1);
    CDeviceCallQueue::Of(this).Call(
            [tested, restore, pLogin](const CDeviceCallToken& call) {
                *pLogin = call.Login();
                return CEmailTestLogic::Start(*pLogin, tested, restore);
            })
        .OnResult([this](const CEmailTestLogic::tagStart& start) { OnTestStarted(start); })
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            // The device did not answer in time; nothing more of the test reaches it, and the
            // settings it held are put back once the start returns.
            m_phase = PHASE_IDLE;
            UpdateTestButton();
            // A start the device answered is stopped again by the discard.
            emit SignalNotice(CDeviceWriteEnd::ActionText(
                                  end, call, CDeviceCallQueue::EndText(DeviceCallEnd::Cancelled),
                                  tr(kFailedText)),
                              true);
            if (m_closeResult >= 0)
                CBaseDialog::done(m_closeResult);
        })
        .OnDiscard([pLogin, restore](CEmailTestLogic::tagStart& start) {
            CEmailTestLogic::Abandoned(*pLogin, start, restore);
        })
        .Start();
}

void CEmailSettings::OnTestStarted(const CEmailTestLogic::tagStart& start)
{
    if (start.outcome != CEmailTestLogic::START_RUNNING) {
        m_phase = PHASE_IDLE;
        UpdateTestButton();
        // Not answered is no failure: the device may still take it.
        emit SignalNotice(start.unanswered
                              ? CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)
                              : tr(kFailedText),
                          true);
        if (!start.restored)
            emit SignalNotice(tr(kRestoreFailedText), true);
        if (m_closeResult >= 0)
            CBaseDialog::done(m_closeResult);
        return;
    }
    m_testHandle = start.handle;
    m_phase = PHASE_POLLING;
    m_testClock.start();
    if (m_closeResult >= 0) {
        FinishTest(QString(), false);
        return;
    }
    m_pPollTimer->start();
}

void CEmailSettings::EmailTestOnTimer()
{
    if (m_phase != PHASE_POLLING || m_pPoll != nullptr)
        return;
    if (m_testClock.elapsed() >= m_testTimeoutMs) {
        FinishTest(tr("Email test timed out! Please check the settings and network status."), true);
        return;
    }
    const int handle = m_testHandle;
    // The poll runs beside the queue: it only asks how the test under way goes.
    m_pPoll = CDeviceCallQueue::Of(this)
                  .Call([handle] { return CEmailTestLogic::Poll(handle); })
                  .OnResult([this](CEmailTestLogic::Verdict verdict) { OnPolled(verdict); })
                  .Beside()
                  .Start();
}

void CEmailSettings::OnPolled(CEmailTestLogic::Verdict verdict)
{
    if (m_phase != PHASE_POLLING)
        return;
    switch (verdict) {
    case CEmailTestLogic::VERDICT_SUCCEEDED:
        FinishTest(QObject::tr("Test Email successful."), false);
        break;
    case CEmailTestLogic::VERDICT_NETWORK:
        FinishTest(tr("Network exception."), true);
        break;
    case CEmailTestLogic::VERDICT_FAILED:
    case CEmailTestLogic::VERDICT_UNREADABLE:
        FinishTest(tr(kFailedText), true);
        break;
    case CEmailTestLogic::VERDICT_RUNNING:
        break;
    }
}

void CEmailSettings::FinishTest(const QString& outcome, bool eventList)
{
    m_pPollTimer->stop();
    if (m_pPoll != nullptr)
        m_pPoll->Cancel();
    m_phase = PHASE_FINISHING;
    const int handle = m_testHandle;
    m_testHandle = -1;
    const CEmailTestLogic::Block restore = m_readBlockSet ? m_readBlock : m_logic.Block();
    auto call = CDeviceCallQueue::Of(this).Call([handle, restore](const CDeviceCallToken& token) {
                    return CEmailTestLogic::Finish(token.Login(), handle, restore);
                })
                    .OnResult([this, outcome, eventList](bool restored) {
                        if (!outcome.isEmpty())
                            emit SignalNotice(outcome, eventList);
                        if (!restored)
                            emit SignalNotice(tr(kRestoreFailedText), true);
                        EndTest();
                    })
                    .OnEnd([this, outcome, eventList](DeviceCallEnd end) {
                        if (!outcome.isEmpty())
                            emit SignalNotice(outcome, eventList);
                        emit SignalNotice(
                            CDeviceCallQueue::WithEndText(tr(kRestoreFailedText), end), true);
                        EndTest();
                    });
    // Closing waits for the device: the window says so.
    if (m_closeResult >= 0)
        call.Busy(tr("Stopping the e-mail test..."), BusyCancel::NotOffered).BusyAtOnce();
    call.Start();
}

void CEmailSettings::EndTest()
{
    m_phase = PHASE_IDLE;
    UpdateTestButton();
    if (m_closeResult >= 0) {
        const int result = m_closeResult;
        m_closeResult = -1;
        CBaseDialog::done(result);
    }
}

void CEmailSettings::done(int result)
{
    if (m_phase == PHASE_IDLE) {
        CBaseDialog::done(result);
        return;
    }
    // A test still runs on the device: it is stopped and the block put back first.
    if (m_closeResult >= 0)
        return;
    m_closeResult = result;
    if (m_phase == PHASE_POLLING)
        FinishTest(QString(), false);
}

void CEmailSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
