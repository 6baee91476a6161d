/*
 * Lets the operator pick a free disk and sends the device a rebuild of one array onto it. The
 * constructor copies the array, decodes the disk list and fills the combo box; OnOK turns the
 * choice into a request and queues it under the login set at construction. The result or the ended
 * wait comes back to a callback, which reports through the message helper and closes the dialog
 * only when the device took the rebuild.
 */
#include "RebuildArrayDlg.h"
#include "ui_RebuildArrayDlg.h"

#include "RaidMessages.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"

#include <QTimer>

using namespace Vantic;

CRebuildArrayDlg::CRebuildArrayDlg(CUiContext& context, int userID, const Raid::Array& array,
                                   const Raid::DiskListBlock& disks, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui_CRebuildArrayDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
    , m_array(array)
    , m_disks(Raid::DecodeDisks(disks))
{
    // Its calls go under the device's login of their start.
    CDeviceCallQueue::Of(this).SetLogin(userID);
    Ui_CRebuildArrayDlgClass& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(350, 260);
    ShowCloseBtn(true);
    // The array's name is the device's text.
    f.m_pNameLabel->setTextFormat(Qt::PlainText);
    f.m_pNameLabel->setText(NameText(array.name));
    f.m_pTypeLabel->setText(GetRaidLevelText(array.level));
    f.m_pDiskLabel->setText(DiskNumbersText(array.members));
    // The item data is the position in m_disks, because skipped disks make it differ from the
    // combo row: if only the third of three disks, number 2, is free, row 0 reads Disk 3 and holds
    // 2.
    for (std::size_t i = 0; i < m_disks.size(); ++i) {
        if (m_disks[i].IsFree())
            f.m_pDiskCmb->addItem(tr("Disk %1").arg(m_disks[i].number + 1), static_cast<int>(i));
    }
    // Drops the earlier clicked connections, so that a press runs OnOK alone and no other handler
    // closes the dialog before the device has answered.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CRebuildArrayDlg::OnOK);
}

CRebuildArrayDlg::~CRebuildArrayDlg() = default;

void CRebuildArrayDlg::OnOK()
{
    // One call at a time: a press while one is running is ignored.
    if (IsBusy())
        return;
    QComboBox* pDisks = m_pForm->m_pDiskCmb;
    if (pDisks->currentIndex() < 0) {
        m_pMessages->Information(QObject::tr("Please select the physical disk."), this);
        return;
    }
    const auto position = static_cast<std::size_t>(pDisks->currentData().toInt());
    // A negative value would have become a huge one in the cast, so this one test covers both
    // ends.
    if (position >= m_disks.size())
        return;
    Raid::ArrayOperation operation;
    operation.name = m_array.name;
    operation.level = m_array.level;
    operation.arrayId = m_array.id;
    operation.disks = {m_disks[position].number};
    CDeviceCallQueue::Of(this)
        .Call([operation](const CDeviceCallToken& call) {
            return CRaidAccess::RebuildArray(call.Login(), operation);
        })
        .OnResult([this](RaidResult result) {
            if (result.unanswered) {
                m_pMessages->Failure(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                                     this);
                return;
            }
            if (!result.ok) {
                m_pMessages->FailureWithError(tr("Failed to rebuild array!"), result.error, this);
                return;
            }
            // The device takes a moment before its lists show the rebuild.
            // Nothing more is sent while the notice waits.
            ConfirmButton()->setEnabled(false);
            // Bound to this, so the timer does nothing if the dialog is destroyed within the
            // second.
            QTimer::singleShot(1000, this, [this] {
                m_pMessages->Information(tr("Rebuild array succeed."), this);
                accept();
            });
        })
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to rebuild array!"),
                                     tr("Rebuild array succeed."), [this] { accept(); });
        })
        .Start();
}
