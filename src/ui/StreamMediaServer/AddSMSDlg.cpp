/*
 * Runs one form in two modes, chosen once by whether the handle passed in is empty. Confirm and
 * the Enter keys lead to OnAddSMS or OnModifySMS, and both go through ReadFields, which takes the
 * typed text and has CSmsEditCase::Check judge it. A bad field leaves the dialog open; otherwise
 * the server is stored first and the SMSModel told next, so the list follows the stored data. The
 * dialog closes as accepted or rejected, which is how the caller learns the outcome.
 */
#include "AddSMSDlg.h"

#include "ui_AddSMSDlg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/SMSModel.h"

#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QKeyEvent>

using namespace Vantic;

CAddSMSDlg::CAddSMSDlg(CUiContext& context, const CHandle<CSMS>& hSMS, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_hSMS(hSMS)
    , m_bModify(!hSMS.Empty())
    , m_pForm(std::make_unique<Ui_AddSMSDlgUi>())
{
    auto* pFormWidget = new QWidget(GetContentFrame());
    m_pForm->setupUi(pFormWidget);
    AddContentWidget(pFormWidget);
    Ui_AddSMSDlgUi& ui = *m_pForm;
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    setFixedSize(325, 220);
    ui.m_pNickLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(15, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(0, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 554 to 65535."));
    // Drops whatever is connected to the button's click, so that the slot of the chosen mode
    // decides when the dialog closes. It has to come before the connects below, or it would undo
    // them.
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    if (!m_bModify) {
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddSMSDlg::OnAddSMS);
    } else if (const std::shared_ptr<CSMS> pSMS = m_hSMS.Lock()) {
        const tagSMSData data = *pSMS->GetSMSInfo();
        ui.m_pNickLEdit->setText(CharArrayToQString(data.Name));
        ui.m_pIpLEdit->setText(CharArrayToQString(data.Address));
        ui.m_pPortLEdit->setText(QString::number(data.Port));
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddSMSDlg::OnModifySMS);
    }
    ui.m_pNickLEdit->setFocus();
}

// Defaulted here because the header merely forward declares Ui_AddSMSDlgUi, and the unique_ptr
// needs the complete type to delete it.
CAddSMSDlg::~CAddSMSDlg() = default;

bool CAddSMSDlg::ReadFields(CSmsEditCase::Fields& fields, const CHandle<CSMS>& hSMS)
{
    Ui_AddSMSDlgUi& ui = *m_pForm;
    fields.name = ToStdString(ui.m_pNickLEdit->text().trimmed());
    fields.address = ToStdString(ui.m_pIpLEdit->text().trimmed());
    bool isNumber = false;
    const uint port = ui.m_pPortLEdit->text().trimmed().toUInt(&isNumber);
    // Empty or non-numeric text counts as port 0, leaving the verdict to Check.
    fields.port = isNumber ? port : 0;
    const CSmsEditCase::Problem problem =
        CSmsEditCase::Check(m_context.ModuleContext(), fields, hSMS);
    QWidget* pField = nullptr;
    switch (problem.field) {
    case CSmsEditCase::Field::None: return true;
    case CSmsEditCase::Field::Name: pField = ui.m_pNickLEdit; break;
    case CSmsEditCase::Field::Address: pField = ui.m_pIpLEdit; break;
    case CSmsEditCase::Field::Port: pField = ui.m_pPortLEdit; break;
    }
    // pField is set here, as the one case that leaves it null, None, has returned. A new Field
    // value needs its own case, or this would dereference null.
    pField->setFocus();
    CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(problem.text), nullptr);
    return false;
}

void CAddSMSDlg::OnAddSMS()
{
    CSmsEditCase::Fields fields;
    if (!ReadFields(fields, CHandle<CSMS>()))
        return;
    CSMSMgr* pServers = m_context.Module<CSMSMgr>();
    const CHandle<CSMS> hSMS = pServers->AddSMS(fields.name, fields.address,
                                                static_cast<unsigned short>(fields.port));
    if (hSMS.Empty()) {
        reject();
        // The manager refuses only what the checks have excluded (a server listed
        // meanwhile): it keeps no error of its own, so the refusal is told as "in use".
        m_context.Business()->ShowErrorCode(
            static_cast<int>(MakeErrorKind(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE)),
            SMS_ERROR_USED, QString(), QString(), this);
        return;
    }
    if (auto* pModel = dynamic_cast<SMSModel*>(m_context.Models()->GetModel(MODEL_SMS)))
        pModel->AddSMS(hSMS);
    accept();
}

void CAddSMSDlg::OnModifySMS()
{
    const std::shared_ptr<CSMS> pSMS = m_hSMS.Lock();
    if (pSMS == nullptr)
        return; // removed while the dialog was open
    CSmsEditCase::Fields fields;
    if (!ReadFields(fields, m_hSMS))
        return;
    // Taken before Modify, so a failure message names the server as it was listed, not as just
    // typed.
    const QString name = CharArrayToQString(pSMS->GetSMSInfo()->Name);
    // One outcome: the name, the address and the port are stored together or not at all.
    const bool changed =
        pSMS->Modify(fields.name, fields.address, static_cast<unsigned short>(fields.port));
    auto* pModel = dynamic_cast<SMSModel*>(m_context.Models()->GetModel(MODEL_SMS));
    // Storing is not enough for success: the model must also take the change. Short-circuiting
    // keeps UpdateSMS from running after a refused Modify.
    if (!changed || pModel == nullptr || !pModel->UpdateSMS(m_hSMS)) {
        reject();
        m_context.Business()->ShowObjectError(*pSMS, name,
                                              tr("Modify stream media server failed!"), this);
        return;
    }
    accept();
}

void CAddSMSDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Enter calls the slot directly instead of passing through the button, so it runs the same
    // checks as a click; returning keeps the base class from handling the key as well.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_bModify)
            OnModifySMS();
        else
            OnAddSMS();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
