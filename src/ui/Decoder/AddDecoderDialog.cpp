#include "AddDecoderDialog.h"

#include "ui_AddDecoderWidget.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/ClientConfig/TempSettings.h"
#include "ui/ImportRelated/AddDeviceThread.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Tree/DecodeDevModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/dscv/QtDscv.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QKeyEvent>

using namespace Vantic;

namespace {

constexpr int kWidth = 355;
constexpr int kHeight = 355;
constexpr int kBatchWidth = 320;
constexpr int kBatchHeight = 200;

void ShowTip(QWidget* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

} // namespace

CAddDecoderDialog::CAddDecoderDialog(CUiContext& context, const CHandle<CDecoder>& hDecoder,
                                     QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true)
    , m_context(context)
    , m_hDecoder(hDecoder)
    , m_bModify(!hDecoder.Empty())
    , m_pForm(new Ui::AddDecoderWidget)
{
    auto* pFormWidget = new QWidget;
    m_pForm->setupUi(pFormWidget);
    AddContentWidget(pFormWidget);
    Ui::AddDecoderWidget& ui = *m_pForm;
    ui.m_pImportCheck->hide();
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    RefuseCallsWhileAbandoned(this, m_context.Business());

    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 1 to 65535."));
    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setMaxLength(16);
    ui.m_pProTypeLabel->hide();
    ui.m_pRadioBtnIPServer->hide();
    ui.m_pRadioBtnUvDDNS->hide();

    const CTempSettings& accounts = ImportGroup::AccountStore(m_context);
    ui.m_pUserNameLEdit->setText(accounts.GetValue("Decode/UserName").toString());
    ui.m_pPasswordLEdit->setText(accounts.GetValue("Decode/Password").toString());

    const std::shared_ptr<CDecoder> pDecoder = m_hDecoder.Lock();
    if (pDecoder == nullptr) {
        ui.m_pDevSerialLabel->hide();
        ui.m_pDevSerialLEdit->hide();
        DomainStateChanged(Qt::Unchecked);
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDecoderDialog::OnAddDecoder);
        ui.m_pCheckDNS->setChecked(false);
    } else {
        const tagDecoderData data = *pDecoder->GetDecoderInfo();
        if (data.LoginType == DECODER_LOGIN_IPSERVER) {
            DomainStateChanged(Qt::Checked);
            ui.m_pCheckDNS->setChecked(true);
            ui.m_pIpLEdit->setText(CharArrayToQString(data.IPServerAddr));
            ui.m_pDevSerialLabel->hide();
            ui.m_pDevSerialLEdit->hide();
        } else {
            DomainStateChanged(Qt::Unchecked);
            ui.m_pCheckDNS->setChecked(false);
            ui.m_pIpLEdit->setText(CharArrayToQString(data.Address));
            ui.m_pDevSerialLEdit->setText(CharArrayToQString(data.Identifier));
            ui.m_pDevSerialLEdit->setCursorPosition(0);
        }
        ui.m_pDSLEdit->setText(CharArrayToQString(data.Identifier));
        ui.m_pDSLEdit->setCursorPosition(0);
        ui.m_pNickNameLEdit->setText(CharArrayToQString(data.Name));
        ui.m_pPortLEdit->setText(QString::number(data.Port));
        ui.m_pUserNameLEdit->setText(CharArrayToQString(data.UserName));
        ui.m_pPasswordLEdit->setText(QString::fromStdString(FieldText(data.UserPwd)));
        connect(ConfirmButton(), &QPushButton::clicked, this,
                &CAddDecoderDialog::OnModifyDecoder);
        // Online devices only add: a modify form has nothing to take from a batch.
        ShowLeftBtn(false);
    }
    connect(ui.m_pCheckDNS, &QCheckBox::stateChanged, this,
            &CAddDecoderDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDecoderDialog::DscvSearch);
    ui.m_pNickNameLEdit->setFocus();
    setFixedSize(kWidth, kHeight);
}

CAddDecoderDialog::~CAddDecoderDialog()
{
    delete m_pForm;
}

void CAddDecoderDialog::SetAddressAndPort(const QString& address, const QString& port)
{
    m_pForm->m_pIpLEdit->setText(address);
    m_pForm->m_pPortLEdit->setText(port);
}

void CAddDecoderDialog::SetDeviceList(const QList<DSCV_DEVICE_INFO>& devices)
{
    m_devices = devices;
}

void CAddDecoderDialog::DomainStateChanged(int state)
{
    Ui::AddDecoderWidget& ui = *m_pForm;
    const bool checked = state == Qt::Checked;
    if (m_bModify) {
        ui.m_pDevSerialLabel->setVisible(!checked);
        ui.m_pDevSerialLEdit->setVisible(!checked);
    }
    if (checked) {
        ui.labelIP_DNS->setText(tr("DNS Address:"));
    } else {
        ui.labelIP_DNS->setText(tr("Address:"));
        ui.m_pLabelDevName->hide();
        ui.m_pDSLEdit->hide();
    }
    // The form shows the device name with the box; a box set from code shows it here.
    if (checked) {
        ui.m_pLabelDevName->show();
        ui.m_pDSLEdit->show();
    }
    ui.m_pIpLEdit->clear();
    ui.m_pPortLEdit->setText("8000");
}

CDecoderEditCase::Fields CAddDecoderDialog::ReadFields() const
{
    const Ui::AddDecoderWidget& ui = *m_pForm;
    CDecoderEditCase::Fields fields;
    fields.privateDomain = ui.m_pCheckDNS->isChecked();
    fields.name = ui.m_pNickNameLEdit->text().trimmed();
    fields.address = ui.m_pIpLEdit->text().trimmed();
    fields.portText = ui.m_pPortLEdit->text().trimmed();
    fields.deviceName = ui.m_pDSLEdit->text().trimmed();
    fields.userName = ui.m_pUserNameLEdit->text().trimmed();
    fields.password = ui.m_pPasswordLEdit->text();
    return fields;
}

QWidget* CAddDecoderDialog::FieldWidget(CDecoderEditCase::Field field) const
{
    using Field = CDecoderEditCase::Field;
    switch (field) {
    case Field::Name:
        return m_pForm->m_pNickNameLEdit;
    case Field::Address:
        return m_pForm->m_pIpLEdit;
    case Field::Port:
        return m_pForm->m_pPortLEdit;
    case Field::DeviceName:
        return m_pForm->m_pDSLEdit;
    case Field::UserName:
        return m_pForm->m_pUserNameLEdit;
    case Field::Password:
        return m_pForm->m_pPasswordLEdit;
    case Field::None:
        break;
    }
    return nullptr;
}

bool CAddDecoderDialog::Passes(const CDecoderEditCase::Refusal& refusal)
{
    if (refusal.Passed())
        return true;
    // A full list says so as the list page does: with a filter on the page, the dialog
    // opens although every row is taken, and Confirm would otherwise do nothing at all.
    if (refusal.atLimit) {
        m_context.Business()->ShowInformation(tr("Decoder number already achieved maximum."),
                                              this);
        return false;
    }
    if (QWidget* pField = FieldWidget(refusal.field))
        ShowTip(pField, refusal.message);
    return false;
}

int CAddDecoderDialog::ListedDecoders() const
{
    // The limit counts the list's rows, whatever a page's filter shows.
    if (const auto* pModel =
            qobject_cast<DecodeDevModel*>(m_context.Models()->GetModel(MODEL_DECODER)))
        return pModel->rowCount();
    std::vector<CHandle<CDecoder>> decoders;
    m_context.Module<CDecoderMgr>()->GetAllDecoders(decoders);
    return static_cast<int>(decoders.size());
}

void CAddDecoderDialog::RememberAccount(const QString& userName, const QString& password)
{
    CTempSettings& accounts = ImportGroup::AccountStore(m_context);
    accounts.SetValue("Decode/UserName", userName);
    accounts.SetValue("Decode/Password", password);
}

void CAddDecoderDialog::OnAddDecoder()
{
    if (IsBusy())
        return;
    const CDecoderEditCase::Fields fields = ReadFields();
    if (!Passes(CDecoderEditCase::CheckAdd(m_context.ModuleContext(), fields, ListedDecoders())))
        return;
    // The record, the login and the arming run on the pool behind the busy view.
    RunBehindBusyDialog(this,
                        [pModule = &m_context.ModuleContext(), fields] {
                            return CDecoderEditCase::Add(*pModule, fields);
                        })
        .OnResult([this, fields](const CDecoderEditCase::AddOutcome& added) {
            OnAdded(fields, added);
        })
        .OnEnd([this, name = fields.name](DeviceCallEnd end) {
            ReportUnanswered(m_context.Business(), name, end, this);
        })
        .Start();
}

void CAddDecoderDialog::OnAdded(const CDecoderEditCase::Fields& fields,
                                const CDecoderEditCase::AddOutcome& added)
{
    if (added.hDecoder.Empty()) {
        reject();
        return;
    }
    if (!added.loggedIn && CDecoderEditCase::IsReportedLoginError(added.loginError))
        m_context.Business()->ShowErrorCode(
            static_cast<int>(static_cast<uint32_t>(added.loginError >> 32)),
            static_cast<int>(static_cast<uint32_t>(added.loginError & 0xFFFFFFFFu)), fields.name,
            QString(), parentWidget());
    RememberAccount(fields.userName, fields.password);
    accept();
}

void CAddDecoderDialog::OnModifyDecoder()
{
    if (IsBusy())
        return;
    // Removed while the dialog was open: nothing to rewrite.
    if (m_hDecoder.Empty()) {
        reject();
        return;
    }
    const CDecoderEditCase::Fields fields = ReadFields();
    if (!Passes(CDecoderEditCase::CheckModify(m_context.ModuleContext(), fields, m_hDecoder)))
        return;
    RunBehindBusyDialog(this,
                        [pModule = &m_context.ModuleContext(), hDecoder = m_hDecoder, fields] {
                            return CDecoderEditCase::Modify(*pModule, hDecoder, fields);
                        })
        .OnResult([this, fields](const CDecoderEditCase::ModifyOutcome& modified) {
            OnModified(fields, modified);
        })
        .OnEnd([this, name = fields.name](DeviceCallEnd end) {
            ReportUnanswered(m_context.Business(), name, end, this);
        })
        .Start();
}

void CAddDecoderDialog::OnModified(const CDecoderEditCase::Fields& fields,
                                   const CDecoderEditCase::ModifyOutcome& modified)
{
    if (!modified.rewritten) {
        reject();
        return;
    }
    if (!modified.loggedIn && CDecoderEditCase::IsReportedLoginError(modified.loginError))
        m_context.Business()->AddEventListItem(m_context.ErrorTexts()->GetErrorText(
            static_cast<uint32_t>(modified.loginError >> 32),
            static_cast<int>(static_cast<uint32_t>(modified.loginError & 0xFFFFFFFFu))));
    RememberAccount(fields.userName, fields.password);
    accept();
}

QList<DSCV_DEVICE_INFO> CAddDecoderDialog::ChooseOnlineDecoders(CUiContext& context, QWidget* parent)
{
    return QtDscv::ChooseOnline(context, Dscv::ModeDecoders, parent);
}

void CAddDecoderDialog::DscvSearch()
{
    TakeDiscovered(ChooseOnlineDecoders(m_context, this));
}

void CAddDecoderDialog::TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen)
{
    Ui::AddDecoderWidget& ui = *m_pForm;
    if (chosen.size() == 1) {
        const DSCV_DEVICE_INFO& info = chosen.first();
        if (ui.m_pCheckDNS->isChecked()) {
            ui.m_pIpLEdit->clear();
            ui.m_pPortLEdit->setText("8000");
            ui.m_pDSLEdit->setText(ToQString(FieldText(info.SerialNumber).c_str()));
            ui.m_pDSLEdit->setCursorPosition(0);
        } else {
            ui.m_pIpLEdit->setText(ToQString(FieldText(info.IPv4Address).c_str()));
            ui.m_pPortLEdit->setText(QString::number(info.Port & 0xFFFFu));
        }
        ui.m_pNickNameLEdit->setFocus();
    } else if (chosen.size() > 1) {
        SetBatchMode();
        SetDeviceList(chosen);
    }
}

void CAddDecoderDialog::SetBatchMode()
{
    if (m_batchMode)
        return;
    Ui::AddDecoderWidget& ui = *m_pForm;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.m_pNickNameLEdit),
          static_cast<QWidget*>(ui.labelIP_DNS), static_cast<QWidget*>(ui.m_pIpLEdit),
          static_cast<QWidget*>(ui.labelPort), static_cast<QWidget*>(ui.m_pPortLEdit),
          static_cast<QWidget*>(ui.m_pLabelDevName), static_cast<QWidget*>(ui.m_pDSLEdit),
          static_cast<QWidget*>(ui.m_pCheckDNS), static_cast<QWidget*>(ui.m_pDevSerialLabel),
          static_cast<QWidget*>(ui.m_pDevSerialLEdit)})
        pWidget->hide();
    ShowLeftBtn(false);
    ui.m_pUserNameLEdit->setFocus();
    setFixedSize(kBatchWidth, kBatchHeight);
    m_batchMode = true;
    disconnect(ConfirmButton(), &QPushButton::clicked, this, &CAddDecoderDialog::OnAddDecoder);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDecoderDialog::OnBatchAddDecoder);
}

void CAddDecoderDialog::OnBatchAddDecoder()
{
    const QString userName = m_pForm->m_pUserNameLEdit->text().trimmed();
    const QString password = m_pForm->m_pPasswordLEdit->text();
    if (!Passes(CDecoderEditCase::CheckAccount(userName, password)))
        return;
    accept();
    StartBatchAdd(m_context, m_devices, userName, password, parentWidget());
}

QThread* CAddDecoderDialog::StartBatchAdd(CUiContext& context,
                                          const QList<DSCV_DEVICE_INFO>& devices,
                                          const QString& userName, const QString& password,
                                          QWidget* owner)
{
    // The run outlives the dialog: the page that opened it owns the thread, and the busy
    // view is opened over the page, not run in a nested loop.
    auto* pThread = new CAddDeviceThread(context, devices, userName, password,
                                         CAddDeviceThread::KindDecoder, false, owner);
    const QPointer<QWidget> reportParent(owner);
    connect(pThread, &CAddDeviceThread::SignalAddEnd, pThread,
            [pContext = &context, reportParent](QList<uint>, QStringList failedEntries,
                                                bool limitReached) {
                ReportAddEnd(*pContext, failedEntries, limitReached, reportParent);
            });
    ChaseDialog* pBusy = OpenBusyView(owner, tr("Adding..."), true);
    const QPointer<ChaseDialog> busy(pBusy);
    connect(pBusy, &QDialog::rejected, pThread, [pThread, busy] {
        // A cancelled run reports nothing.
        pThread->Stop();
        QObject::disconnect(pThread, &CAddDeviceThread::SignalAddEnd, nullptr, nullptr);
        if (busy != nullptr)
            busy->deleteLater();
    });
    connect(pThread, &QThread::finished, pThread, [pThread, busy] {
        if (busy != nullptr) {
            busy->hide();
            busy->deleteLater();
        }
        pThread->deleteLater();
    });
    pThread->start();
    return pThread;
}

void CAddDecoderDialog::ReportAddEnd(CUiContext& context, const QStringList& failedEntries,
                                     bool limitReached, QWidget* parent)
{
    CBusinessInterfaceMgr* pBusiness = context.Business();
    // Devices left out at the limit were not added: that is no success.
    if (failedEntries.isEmpty() && !limitReached) {
        pBusiness->ShowInformation(tr("Add succeed!"), parent);
        return;
    }
    QString text = tr("Add failed!");
    if (limitReached)
        text += " " + tr("Devices number already achieved maximum.");
    text += " " + tr("The failed device(s) are:");
    for (const QString& entry : failedEntries)
        text += "\n" + entry;
    pBusiness->ShowEventInformation(text, parent);
}

void CAddDecoderDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_bModify)
            OnModifyDecoder();
        else if (m_batchMode)
            OnBatchAddDecoder();
        else
            OnAddDecoder();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
