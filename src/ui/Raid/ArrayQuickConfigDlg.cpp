#include "ArrayQuickConfigDlg.h"
#include "ui_ArrayQuickConfigDlg.h"

#include "RaidMessages.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>
#include <QTimer>

using namespace Vantic;

namespace {

struct StartResult {
    int handle = -1;
    std::uint32_t error = 0;
};

struct PollResult {
    bool queried = false;
    std::uint32_t state = 0;
    std::uint32_t error = 0;
};

} // namespace

CArrayQuickConfigDlg::CArrayQuickConfigDlg(CUiContext& context, int userID, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CArrayQuickConfigDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
{
    // Its calls go under the device's login of their start.
    CDeviceCallQueue::Of(this).SetLogin(userID);
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(400, 300);
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    ConfirmButton()->setEnabled(true);
    m_pForm->m_pNameEdit->setValidator(new CRegExpValidator(11, m_pForm->m_pNameEdit));
    m_clock.start();

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CArrayQuickConfigDlg::OnQuickTimer);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnOK);
    disconnect(CancelButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(CancelButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnClose);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnClose);
}

CArrayQuickConfigDlg::~CArrayQuickConfigDlg()
{
    // Gone while a creation runs (its owner went): the handle is closed all the same.
    if (m_handle >= 0) {
        const int handle = m_handle;
        RunDeviceWorkDetached([handle] { CRaidAccess::CloseQuickConfig(handle); });
    }
}

void CArrayQuickConfigDlg::OnClose()
{
    if (!IsCreating())
        CBaseDialog::reject();
}

void CArrayQuickConfigDlg::reject()
{
    OnClose();
}

void CArrayQuickConfigDlg::OnOK()
{
    // One creation at a time: Return while one runs starts nothing.
    if (IsCreating())
        return;
    QLineEdit* pEdit = m_pForm->m_pNameEdit;
    const QString name = pEdit->text().trimmed();
    const QString refusal = CArrayQuickConfigLogic::CheckName(name);
    if (!refusal.isEmpty()) {
        pEdit->setFocus();
        CToolTip::showText(pEdit->mapToGlobal(QPoint(0, 0)), refusal, pEdit);
        return;
    }
    const std::string bytes = NameBytes(name, 128);
    m_bStarting = true;
    ConfirmButton()->setEnabled(false);
    CDeviceCallQueue::Of(this).Call([bytes](const CDeviceCallToken& call) {
        StartResult result;
        result.handle = CRaidAccess::StartQuickConfig(call.Login(), bytes, &result.error);
        return result;
    })
        .OnResult([this](StartResult result) {
            m_bStarting = false;
            if (result.handle < 0) {
                ConfirmButton()->setEnabled(true);
                m_pMessages->FailureWithError(tr("Failed to quick create array."), result.error,
                                              this);
                return;
            }
            m_handle = result.handle;
            m_logic.Started(m_clock.elapsed());
            m_pTimer->start(100);
        })
        .OnDiscard([](StartResult& result) {
            if (result.handle >= 0)
                CRaidAccess::CloseQuickConfig(result.handle);
        })
        // A start whose wait ended may still run on the device, or never left.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_bStarting = false;
            ConfirmButton()->setEnabled(true);
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to quick create array."));
        })
        .Start();
}

void CArrayQuickConfigDlg::OnQuickTimer()
{
    if (m_handle < 0 || m_bPolling)
        return;
    m_bPolling = true;
    const int handle = m_handle;
    // The poll runs beside the queue: it only reads the state of the creation under way.
    CDeviceCallQueue::Of(this).Call([handle] {
        PollResult result;
        result.queried = CRaidAccess::QuickConfigState(handle, &result.state, &result.error);
        return result;
    })
        .OnResult([this](PollResult result) {
            m_bPolling = false;
            if (m_handle < 0)
                return;
            ApplyStep(m_logic.OnPoll(result.queried, result.state, m_clock.elapsed()),
                      result.error);
        })
        .OnEnd([this](DeviceCallEnd) { m_bPolling = false; })
        .Beside()
        .Start();
}

void CArrayQuickConfigDlg::ApplyStep(const CArrayQuickConfigLogic::Step& step,
                                     std::uint32_t error)
{
    Ui_CArrayQuickConfigDlgClass& f = *m_pForm;
    if (step.progress >= 0)
        f.m_pConfigProgressBar->setValue(step.progress);
    if (step.ended) {
        const int handle = m_handle;
        m_handle = -1;
        m_pTimer->stop();
        RunDeviceWorkDetached([handle] { CRaidAccess::CloseQuickConfig(handle); });
        ConfirmButton()->setEnabled(true);
    }
    f.m_pStatusLabel->setText(step.status);
    switch (step.message) {
    case CArrayQuickConfigLogic::Message::Information:
        m_pMessages->Information(step.messageText, this);
        break;
    case CArrayQuickConfigLogic::Message::Failure:
        m_pMessages->Failure(step.messageText, this);
        break;
    case CArrayQuickConfigLogic::Message::FailureWithError:
        // The library's last error as the poll left it.
        m_pMessages->FailureWithError(step.messageText, error, this);
        break;
    case CArrayQuickConfigLogic::Message::None:
        break;
    }
}

void CArrayQuickConfigDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOK();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
