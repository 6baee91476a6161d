/*
 * Runs the form that adds one NVR, rewrites the connection settings of a listed one, or starts a
 * batch add, depending on the handle given and on how many devices discovery returned. The add and
 * change slots validate the form through ReadFields, hand a copy of the fields to a pool call
 * behind the busy view, and finish the dialog from its result. Batch mode swaps the Confirm
 * handler, checks the account alone and leaves the work to a thread that lives on after the
 * dialog. A counter held by the UI context tracks those threads. Enter runs the same slots as
 * Confirm.
 */
#include "AddNvrDialog.h"

#include "ui_AddNvrDialog.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/ClientConfig/TempSettings.h"
#include "ui/ImportRelated/AddDeviceThread.h"
#include "ui/ImportRelated/AddDvrDialog.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/NVRModel.h"
#include "ui/dscv/QtDscv.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QKeyEvent>

#include <atomic>

using namespace Vantic;

namespace {

// Moves the focus to the field first, then puts the tip at its left edge, halfway down: for a
// field 24 pixels high that is the local point (0, 12), mapped to screen coordinates.
void ShowTip(QWidget* pField, const QString& text)
{
    pField->setFocus();
    CToolTip::showText(pField->mapToGlobal(QPoint(0, pField->height() / 2)), text, pField);
}

// The NVR batch adds of one UI context whose thread has not ended yet; the context holds it.
struct CNvrBatchAddCount
{
    // Raised in StartBatchAdd before the thread starts and lowered when its finished signal is
    // handled, so a cancelled run counts until its thread has really ended.
    std::atomic<int> running{0};
};

} // namespace

// The mode is settled here once, by whether the handle is empty; it decides which slot Confirm
// runs. The form is built and its validators set before any field is filled.
CAddNvrDialog::CAddNvrDialog(CUiContext& context, const CHandle<CNVR>& hNVR, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true)
    , m_context(context)
    , m_hNVR(hNVR)
    , m_bModify(!hNVR.Empty())
    , m_pForm(std::make_unique<Ui_AddNvrWidgetClass>())
{
    auto* pFormWidget = new QWidget(GetContentFrame());
    m_pForm->setupUi(pFormWidget);
    AddContentWidget(pFormWidget);
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    ShowCloseBtn(true);
    // Confirm must not close the dialog by itself: the slots call accept or reject only when the
    // outcome of the NVR call is known.
    SetConfirmAccepts(false);
    SetLeftBtnText(tr("Online Devices"));
    // Drops every handler already on the button, so the slot connected below is the only one a
    // click runs.
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    RefuseCallsWhileAbandoned(this, m_context.Business());

    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 1 to 65535."));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setMaxLength(16);

    // Both modes start with the account last remembered; in a change, FillFromNVR then overwrites
    // it with the NVR's own.
    const CTempSettings& accounts = ImportGroup::AccountStore(m_context);
    ui.m_pUserNameLEdit->setText(accounts.GetValue("NVR/UserName").toString());
    ui.m_pPasswordLEdit->setText(accounts.GetValue("NVR/Password").toString());

    if (!m_bModify) {
        ui.m_pDevSerialLabel->hide();
        ui.m_pDevSerialLEdit->hide();
        // Called directly because the check box is not connected yet. It sets the address label,
        // hides the identifier field and puts in the default port for an add.
        DomainStateChanged(Qt::Unchecked);
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnAddNVR);
        ui.m_pCheckDNS->setChecked(false);
    } else {
        FillFromNVR();
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnModifyNVR);
    }
    // Connected only now, so filling the fields runs none of them.
    connect(ui.m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddNvrDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddNvrDialog::DscvSearch);
    ui.m_pNickNameLEdit->setFocus();
    setFixedSize(355, 355);
}

CAddNvrDialog::~CAddNvrDialog() = default;

// Loads the NVR's stored settings into the form. If the NVR is already gone, the fields keep what
// the constructor left in them.
void CAddNvrDialog::FillFromNVR()
{
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    const std::shared_ptr<CNVR> pNVR = m_hNVR.Lock();
    if (pNVR == nullptr)
        return;
    // A copy of the record, so the fields are all filled from one state of it.
    const tagNVRData data = *pNVR->GetNVRInfo();
    if (data.LoginType == NVR_LOGIN_IPSERVER) {
        // Has to run before the address and the port are set, because it empties the address and
        // puts the port back to 8000.
        DomainStateChanged(Qt::Checked);
        ui.m_pCheckDNS->setChecked(true);
        ui.m_pLabelDevName->show();
        ui.m_pDSLEdit->show();
        ui.m_pIpLEdit->setText(CharArrayToQString(data.IPServerAddr));
    } else {
        DomainStateChanged(Qt::Unchecked);
        ui.m_pCheckDNS->setChecked(false);
        ui.m_pIpLEdit->setText(CharArrayToQString(data.Address));
    }
    ui.m_pDSLEdit->setText(CharArrayToQString(data.IDForLoginIPServer));
    // Moves the cursor to the start, so a text longer than the field shows its beginning rather
    // than its end.
    ui.m_pDSLEdit->setCursorPosition(0);
    ui.m_pNickNameLEdit->setText(CharArrayToQString(data.Name));
    ui.m_pPortLEdit->setText(QString::number(data.Port));
    ui.m_pUserNameLEdit->setText(CharArrayToQString(data.UserName));
    // The password is no text of the client's codec: taken byte for byte.
    ui.m_pPasswordLEdit->setText(QString::fromStdString(FieldText(data.UserPwd)));
    ui.m_pDevSerialLEdit->setText(CharArrayToQString(data.Identifier));
    ui.m_pDevSerialLEdit->setCursorPosition(0);
}

// Adapts the form to the kind of address. Both branches then empty the address and reset the port
// to 8000, since a value typed for one kind does not carry over to the other; callers with values
// of their own set them afterwards.
void CAddNvrDialog::DomainStateChanged(int state)
{
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    if (state == Qt::Checked) {
        ui.labelIP_DNS->setText(QCoreApplication::translate("AddNvrWidgetClass",
                                                            "DNS Address:"));
    } else {
        ui.labelIP_DNS->setText(QCoreApplication::translate("AddNvrWidgetClass", "Address:"));
        ui.m_pLabelDevName->hide();
        ui.m_pDSLEdit->hide();
    }
    ui.m_pIpLEdit->clear();
    ui.m_pPortLEdit->setText("8000");
}

// Presets the two fields for a caller. A later change of the DNS check box discards both values.
void CAddNvrDialog::SetAddressAndPort(const QString& address, const QString& port)
{
    m_pForm->m_pIpLEdit->setText(address);
    m_pForm->m_pPortLEdit->setText(port);
}

// The list is used by OnBatchAddNVR alone; in the other modes it has no effect.
void CAddNvrDialog::SetDeviceList(const QList<DSCV_DEVICE_INFO>& devices)
{
    m_devices = devices;
}

// Maps the refused field to its widget and shows the translated reason there. None returns before
// the tip, so ShowTip gets a widget for each field named in the switch.
void CAddNvrDialog::ShowProblem(const CNvrEditCase::Problem& problem)
{
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    QWidget* pField = nullptr;
    switch (problem.field) {
    case CNvrEditCase::Field::Name: pField = ui.m_pNickNameLEdit; break;
    case CNvrEditCase::Field::Address: pField = ui.m_pIpLEdit; break;
    case CNvrEditCase::Field::Identifier: pField = ui.m_pDSLEdit; break;
    case CNvrEditCase::Field::UserName: pField = ui.m_pUserNameLEdit; break;
    case CNvrEditCase::Field::Password: pField = ui.m_pPasswordLEdit; break;
    case CNvrEditCase::Field::Port: pField = ui.m_pPortLEdit; break;
    case CNvrEditCase::Field::None: return;
    }
    ShowTip(pField, tr(problem.text));
}

bool CAddNvrDialog::ReadFields(CNvrEditCase::Fields& fields, int ownLsh)
{
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    fields.privateDomain = ui.m_pCheckDNS->isChecked();
    fields.name = ToStdString(ui.m_pNickNameLEdit->text().trimmed());
    fields.address = ToStdString(ui.m_pIpLEdit->text().trimmed());
    fields.userName = ToStdString(ui.m_pUserNameLEdit->text().trimmed());
    // Passwords are taken as typed: blanks may belong to them.
    fields.password = ui.m_pPasswordLEdit->text().toStdString();
    fields.identifier = ToStdString(ui.m_pDSLEdit->text().trimmed());
    bool isNumber = false;
    const uint port = ui.m_pPortLEdit->text().trimmed().toUInt(&isNumber);
    // A text that is no number, or a number too large, becomes port 0 and is left to the check
    // below: "8000" gives 8000, while "70000" and an empty text give 0. Without the range test the
    // cast would turn 70000 into 4464.
    fields.port = isNumber && port <= 65535 ? static_cast<unsigned short>(port) : 0;
    // The check sees the values as they will be sent. ownLsh is -1 for an add and the LSH of the
    // NVR being changed otherwise.
    const CNvrEditCase::Problem problem =
        CNvrEditCase::Check(m_context.ModuleContext(), fields, ownLsh);
    if (problem.field == CNvrEditCase::Field::None)
        return true;
    ShowProblem(problem);
    return false;
}

void CAddNvrDialog::ReportLoginError(const QString& name, std::uint64_t errorCode)
{
    // Other failures stay quiet: the shell's background login tries the NVR again.
    if (!CNvrEditCase::IsReportedLoginError(errorCode))
        return;
    // The code packs two numbers: the upper 32 bits are the kind, the lower 32 the error.
    // 0x0000000300000007 is split into kind 3 and error 7. The message goes over the parent,
    // because the dialog itself closes right afterwards.
    m_context.Business()->ShowErrorCode(static_cast<int>(errorCode >> 32),
                                        static_cast<int>(errorCode & 0xFFFFFFFFu), name,
                                        QString(), parentWidget());
}

// Stores the account that the next dialog's constructor reads back. Reached only once an add or a
// change went through, so a refused or cancelled entry does not replace the stored one.
void CAddNvrDialog::RememberAccount(const QString& userName, const QString& password)
{
    CTempSettings& accounts = ImportGroup::AccountStore(m_context);
    accounts.SetValue("NVR/UserName", userName);
    accounts.SetValue("NVR/Password", password);
}

void CAddNvrDialog::OnAddNVR()
{
    // Enter reaches this slot as well as the button, so a second request while the first still
    // waits on the NVR is dropped here.
    if (IsBusy())
        return;
    CNvrEditCase::Fields fields;
    if (!ReadFields(fields, -1))
        return;
    // Taken now and captured by value: the result handler works with what was submitted, not with
    // what the form holds later.
    const QString name = m_pForm->m_pNickNameLEdit->text().trimmed();
    const QString userName = m_pForm->m_pUserNameLEdit->text().trimmed();
    const QString password = m_pForm->m_pPasswordLEdit->text();
    // The record, the login and arming run on the pool behind the busy view.
    RunBehindBusyDialog(this,
                        [pModule = &m_context.ModuleContext(), fields] {
                            return CNvrEditCase::Add(*pModule, fields);
                        })
        .OnResult([this, name, userName, password](const CNvrEditCase::AddOutcome& added) {
            // An empty handle means no NVR was added, and the dialog ends as rejected. An NVR that
            // was added but did not log in still counts as success: its error may be shown, the
            // account is remembered and the dialog is accepted.
            if (added.hNVR.Empty()) {
                reject();
                return;
            }
            if (!added.loggedIn)
                ReportLoginError(name, added.loginError);
            RememberAccount(userName, password);
            accept();
        })
        .OnEnd([this, name](DeviceCallEnd end) {
            ReportUnanswered(m_context.Business(), name, end, this);
        })
        .Start();
}

void CAddNvrDialog::OnModifyNVR()
{
    if (IsBusy())
        return;
    int ownLsh = -1;
    // The lock is held only for reading the LSH; the pool call gets the handle and has to find the
    // NVR again.
    if (const std::shared_ptr<CNVR> pNVR = m_hNVR.Lock())
        ownLsh = pNVR->GetNVRInfo()->LSH;
    else
        return; // removed while the dialog was open: nothing to change
    CNvrEditCase::Fields fields;
    if (!ReadFields(fields, ownLsh))
        return;
    const QString name = m_pForm->m_pNickNameLEdit->text().trimmed();
    const QString userName = m_pForm->m_pUserNameLEdit->text().trimmed();
    const QString password = m_pForm->m_pPasswordLEdit->text();
    RunBehindBusyDialog(this,
                        [pModule = &m_context.ModuleContext(), hNVR = m_hNVR, fields] {
                            return CNvrEditCase::Modify(*pModule, hNVR, fields);
                        })
        .OnResult([this, name, userName, password](const CNvrEditCase::ModifyOutcome& modified) {
            // Three outcomes follow: settings not rewritten, rewritten without a login, and
            // rewritten with one. The last two both go on to update the list.
            if (!modified.rewritten) {
                // The NVR stays logged out until the background login takes it again.
                reject();
                return;
            }
            if (!modified.loggedIn)
                ReportLoginError(name, modified.loginError);
            // The NVR's row must show the new settings before the dialog is accepted. With no NVR
            // model, or no row updated, the dialog ends as rejected and the account is not
            // remembered.
            auto* pModel = dynamic_cast<NVRModel*>(m_context.Models()->GetModel(MODEL_NVR));
            if (pModel == nullptr || !pModel->UpdateNVRRow(m_hNVR)) {
                reject();
                return;
            }
            RememberAccount(userName, password);
            accept();
        })
        .OnEnd([this, name](DeviceCallEnd end) {
            ReportUnanswered(m_context.Business(), name, end, this);
        })
        .Start();
}

QList<DSCV_DEVICE_INFO> CAddNvrDialog::ChooseOnlineDevices(CUiContext& context, QWidget* parent)
{
    return QtDscv::ChooseOnline(context, Dscv::ModeNvrs, parent);
}

void CAddNvrDialog::DscvSearch()
{
    TakeDiscovered(ChooseOnlineDevices(m_context, this));
}

// One chosen device fills the form, several switch it to batch mode, and an empty choice changes
// nothing.
void CAddNvrDialog::TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen)
{
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    if (chosen.size() == 1) {
        const DSCV_DEVICE_INFO& info = chosen.first();
        // With the DNS box ticked, the device is identified by its serial number and the address
        // is left for the operator to type; otherwise its IPv4 address and port are taken.
        if (ui.m_pCheckDNS->isChecked()) {
            ui.m_pIpLEdit->clear();
            ui.m_pPortLEdit->setText("8000");
            ui.m_pDSLEdit->setText(ToQString(info.SerialNumber));
            ui.m_pDSLEdit->setCursorPosition(0);
        } else {
            ui.m_pIpLEdit->setText(ToQString(info.IPv4Address));
            ui.m_pPortLEdit->setText(QString::number(info.Port));
        }
        // Discovery supplies no name here, so the focus goes to the field still to be filled.
        ui.m_pNickNameLEdit->setFocus();
    } else if (chosen.size() > 1) {
        SetBatchMode();
        SetDeviceList(chosen);
    }
}

// Reduces the form to user name and password and shrinks the dialog to fit; the rest comes from
// each discovered device.
void CAddNvrDialog::SetBatchMode()
{
    Ui_AddNvrWidgetClass& ui = *m_pForm;
    // The casts give the list one element type; a braced list of differing pointer types would not
    // compile in a range-for.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.m_pNickNameLEdit),
          static_cast<QWidget*>(ui.labelIP_DNS), static_cast<QWidget*>(ui.m_pIpLEdit),
          static_cast<QWidget*>(ui.labelPort), static_cast<QWidget*>(ui.m_pPortLEdit),
          static_cast<QWidget*>(ui.m_pLabelDevName), static_cast<QWidget*>(ui.m_pDSLEdit),
          static_cast<QWidget*>(ui.m_pCheckDNS)})
        pWidget->hide();
    ShowLeftBtn(false);
    ui.m_pUserNameLEdit->setFocus();
    setFixedSize(320, 200);
    m_batchMode = true;
    // Removed before the batch slot is connected, otherwise one click would run the single add as
    // well.
    disconnect(ConfirmButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnAddNVR);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnBatchAddNVR);
}

void CAddNvrDialog::OnBatchAddNVR()
{
    const QString userName = m_pForm->m_pUserNameLEdit->text().trimmed();
    const QString password = m_pForm->m_pPasswordLEdit->text();
    // Only the account is checked, as the other fields are hidden and unused in this mode.
    const CNvrEditCase::Problem problem =
        CNvrEditCase::CheckAccount(ToStdString(userName), password.toStdString());
    if (problem.field != CNvrEditCase::Field::None) {
        ShowProblem(problem);
        return;
    }
    // The dialog is finished first, so the busy view opens over the page and not over a dialog
    // about to vanish.
    accept();
    StartBatchAdd(m_context, m_devices, userName, password, parentWidget());
}

void CAddNvrDialog::StartBatchAdd(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                                  const QString& userName, const QString& password,
                                  QWidget* owner)
{
    // The run outlives the dialog: the page owns the thread, and the busy view is opened
    // over the page, not run in a nested loop.
    auto* pThread = new CAddDeviceThread(context, devices, userName, password,
                                         CAddDeviceThread::KindNVR, false, owner);
    const QPointer<QWidget> reportParent(owner);
    // The thread object is the receiver context, so the report runs in the thread that created it,
    // the UI thread, and the QPointer covers a page closed meanwhile.
    connect(pThread, &CAddDeviceThread::SignalAddEnd, pThread,
            [pContext = &context, reportParent](QList<uint>, QStringList failedEntries,
                                                bool limitReached) {
                CAddDvrDialog::ReportAddEnd(*pContext, failedEntries, limitReached,
                                            reportParent);
            });
    ChaseDialog* pBusy = OpenBusyView(owner, tr("Adding..."), true);
    const QPointer<ChaseDialog> busy(pBusy);
    connect(pBusy, &QDialog::rejected, pThread, [pThread, busy] {
        // A cancelled run reports nothing; what it added so far stays.
        pThread->Stop();
        // A result already on its way must not be reported after Cancel, so every receiver of this
        // signal is removed.
        QObject::disconnect(pThread, &CAddDeviceThread::SignalAddEnd, nullptr, nullptr);
        if (busy != nullptr)
            busy->deleteLater();
    });
    CNvrBatchAddCount* pCount = context.Get<CNvrBatchAddCount>();
    // Runs for finished and cancelled runs alike. The thread object is deleted only from here,
    // because destroying a QThread that is still running aborts the program.
    connect(pThread, &QThread::finished, pThread, [pThread, busy, pCount] {
        if (busy != nullptr) {
            busy->hide();
            busy->deleteLater();
        }
        pThread->deleteLater();
        --pCount->running;
    });
    // Raised before the start, so the run is counted from its first moment and the decrement
    // always has its increment.
    ++pCount->running;
    pThread->start();
}

int CAddNvrDialog::BatchAddsRunning(CUiContext& context)
{
    return context.Get<CNvrBatchAddCount>()->running.load();
}

void CAddNvrDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Modify is tested first because its mode is fixed at construction. The keys handled here
        // do not reach the base class.
        if (m_bModify)
            OnModifyNVR();
        else if (m_batchMode)
            OnBatchAddNVR();
        else
            OnAddNVR();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
