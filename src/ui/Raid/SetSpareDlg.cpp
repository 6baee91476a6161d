/*
 * Asks whether a disk becomes a global spare or the spare of one array, and sends that to the
 * device. The constructor decodes the arrays, ties them to the form's radio buttons by position
 * and offers the kinds of spare that the ability data lists. OnOK builds the request from the
 * checked button and queues it; its callbacks report the outcome and close the dialog only on
 * success.
 */
#include "SetSpareDlg.h"
#include "ui_SetSpareDlg.h"

#include "RaidMessages.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"

#include <algorithm>

using namespace Vantic;

CSetSpareDlg::CSetSpareDlg(CUiContext& context, int userID, std::uint16_t disk,
                           const Raid::ArrayListBlock& arrays, const RaidAbility* ability,
                           QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui_CSetSpareDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
    , m_disk(disk)
    , m_arrays(Raid::DecodeArrays(arrays))
{
    // Its calls go under the device's login of their start.
    CDeviceCallQueue::Of(this).SetLogin(userID);
    Ui_CSetSpareDlgClass& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(400, 320);
    ShowCloseBtn(true);
    // Button i stands for m_arrays[i], here and in OnOK, so the order matters.
    m_arrayButtons = {f.m_pArray1Check, f.m_pArray2Check, f.m_pArray3Check, f.m_pArray4Check,
                      f.m_pArray5Check, f.m_pArray6Check, f.m_pArray7Check, f.m_pArray8Check};
    // All start hidden; only buttons with an array behind them can be shown again below.
    for (QRadioButton* pButton : m_arrayButtons)
        pButton->hide();
    f.m_pPhysicalDiskLabel->setText(tr("Disk %1").arg(disk + 1));
    const bool valid = ability != nullptr && ability->present;
    // Dereferences ability, so it may be called only when valid is true; the tests below see to
    // that.
    const auto lists = [ability](int code) {
        const auto& values = ability->SpareType.values;
        return std::find(values.begin(), values.end(), code) != values.end();
    };
    // Without usable ability data the array choice is offered. With the values {1} the array
    // buttons stay hidden, with {2} they show.
    const bool arraySpares = !valid || lists(2);
    for (std::size_t i = 0; i < m_arrays.size() && i < m_arrayButtons.size(); ++i) {
        m_arrayButtons[i]->setText(NameText(m_arrays[i].name));
        m_arrayButtons[i]->setVisible(arraySpares);
    }
    // Code 1 shows and preselects the global choice, so with {1, 2} the operator starts from a
    // global spare. Without ability data the button keeps the state the form gave it.
    if (valid) {
        f.m_pRadioGlobal->setVisible(lists(1));
        f.m_pRadioGlobal->setChecked(lists(1));
    }
    // Confirm must not close the dialog by itself, so earlier handlers go and OnOK decides.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CSetSpareDlg::OnOK);
}

CSetSpareDlg::~CSetSpareDlg() = default;

void CSetSpareDlg::OnOK()
{
    if (IsBusy())
        return;
    Raid::SpareRequest request;
    request.disk = m_disk;
    // A global spare names no array, so the array buttons are not looked at.
    if (m_pForm->m_pRadioGlobal->isChecked()) {
        request.type = Raid::SpareGlobal;
        request.arrayId = Raid::kNoArray;
    } else {
        request.type = Raid::SpareArray;
        std::size_t chosen = m_arrayButtons.size();
        for (std::size_t i = 0; i < m_arrayButtons.size() && chosen == m_arrayButtons.size(); ++i) {
            if (m_arrayButtons[i]->isChecked())
                chosen = i;
        }
        if (chosen >= m_arrays.size())
            return; // nothing chosen
        request.arrayId = m_arrays[chosen].id;
    }
    CDeviceCallQueue::Of(this)
        .Call([request](const CDeviceCallToken& call) {
            return CRaidAccess::SetSpare(call.Login(), request);
        })
        .OnResult([this](RaidResult result) {
            if (result.unanswered) {
                m_pMessages->Failure(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                                     this);
                return;
            }
            if (!result.ok) {
                m_pMessages->FailureWithError(tr("Failed to set spare disk!"), result.error, this);
                return;
            }
            m_pMessages->Information(tr("Set spare disk succeed."), this);
            // Closed after the message, which has this dialog as its parent.
            accept();
        })
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to set spare disk!"),
                                     tr("Set spare disk succeed."), [this] { accept(); });
        })
        .Start();
}
