/*
 * Lets the operator choose a target level and free disks for an existing array and starts its
 * migration. The constructor fills both lists once; BuildRequest reads the choice back, and OnOK
 * sends it only with a level chosen and at least one disk in the request. After success a notice
 * follows a second later and the dialog closes with accept(); after a reported failure it stays
 * open for another try. List rows hold positions in m_disks, so BuildRequest relies on that vector
 * keeping its order.
 */
#include "MigrateArrayDlg.h"
#include "ui_MigrateArrayDlg.h"

#include "RaidMessages.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"

#include <QTimer>

#include <algorithm>

using namespace Vantic;

CMigrateArrayDlg::CMigrateArrayDlg(CUiContext& context, int userID, const Raid::Array& array,
                                   const Raid::DiskListBlock& disks, std::vector<int> targets,
                                   const RaidAbility* ability, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui_CMigrateArrayDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
    , m_array(array)
    , m_disks(Raid::DecodeDisks(disks))
{
    // Its calls go under the device's login of their start.
    CDeviceCallQueue::Of(this).SetLogin(userID);
    Ui_CMigrateArrayDlgClass& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(400, 320);
    ShowCloseBtn(true);
    // The array's name is the device's text.
    f.m_pNameLabel->setTextFormat(Qt::PlainText);
    f.m_pNameLabel->setText(NameText(array.name));
    if (ability != nullptr && ability->present) {
        // The outer loop runs over kLevelOrder, so that sets the order shown, and a target outside
        // it is left out.
        for (int level : Raid::kLevelOrder) {
            if (std::find(targets.begin(), targets.end(), level) != targets.end())
                f.m_pTypeCombox->addItem(GetRaidLevelText(level), level);
        }
    } else {
        // Without a valid ability, targets is not used and RAID5 is the one choice added.
        f.m_pTypeCombox->addItem(QStringLiteral("RAID5"), 5);
    }
    // On an empty combo the index stays -1, which OnOK tests for.
    f.m_pTypeCombox->setCurrentIndex(0);
    f.m_pDiskLabel->setText(DiskNumbersText(array.members));
    f.m_pDiskList->SetColumnCount(1);
    f.m_pDiskList->setHeaderHidden(true);
    f.m_pDiskList->setRootIsDecorated(false);
    for (std::size_t i = 0; i < m_disks.size(); ++i) {
        if (!m_disks[i].IsFree())
            continue;
        const int row = f.m_pDiskList->AppendRow();
        f.m_pDiskList->SetItemText(row, 0, tr("Disk %1").arg(m_disks[i].number + 1));
        f.m_pDiskList->SetItemFlags(row, 0, f.m_pDiskList->GetItemFlags(row, 0) | Qt::ItemIsUserCheckable);
        f.m_pDiskList->SetItemCheckState(row, 0, false);
        // The position is stored, not the number: a disk at entry 3 with number 5 shows as "Disk
        // 6", stores 3 here and is sent as 5.
        f.m_pDiskList->SetItemData(row, 0, static_cast<int>(i), Qt::UserRole);
    }
    // Drops every slot on the signal, so a click reaches OnOK alone, which decides itself when the
    // dialog closes.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CMigrateArrayDlg::OnOK);
}

CMigrateArrayDlg::~CMigrateArrayDlg() = default;

Raid::ArrayOperation CMigrateArrayDlg::BuildRequest() const
{
    const Ui_CMigrateArrayDlgClass& f = *m_pForm;
    Raid::ArrayOperation operation;
    for (int row = 0; row < f.m_pDiskList->GetRowCount(); ++row) {
        if (f.m_pDiskList->GetItemData(row, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        const int position = f.m_pDiskList->GetItemData(row, 0, Qt::UserRole).toInt();
        // Keeps the lookup inside m_disks and within its first 16 entries; other positions are
        // skipped.
        if (position >= 0 && position < 16 && static_cast<std::size_t>(position) < m_disks.size())
            operation.disks.push_back(m_disks[static_cast<std::size_t>(position)].number);
    }
    operation.name = m_array.name;
    // The level chosen in the list (OnOK refuses an empty one): the array's own level would
    // migrate it to itself.
    operation.level = static_cast<std::uint8_t>(f.m_pTypeCombox->currentData().toInt());
    operation.arrayId = m_array.id;
    return operation;
}

void CMigrateArrayDlg::OnOK()
{
    // Confirm is not disabled while the call runs, so a second click is stopped here.
    if (IsBusy())
        return;
    // The device offers no level this array can go to: there is nothing to send.
    if (m_pForm->m_pTypeCombox->currentIndex() < 0) {
        m_pMessages->Information(tr("This array cannot migrate to another RAID level."), this);
        return;
    }
    const Raid::ArrayOperation operation = BuildRequest();
    // Checked on the built request, so ticked rows that BuildRequest skipped do not count.
    if (operation.disks.empty()) {
        m_pMessages->Information(QObject::tr("Please select the physical disk."), this);
        return;
    }
    CDeviceCallQueue::Of(this)
        .Call([operation](const CDeviceCallToken& call) {
            return CRaidAccess::MigrateArray(call.Login(), operation);
        })
        .OnResult([this](RaidResult result) {
            if (!result.ok) {
                m_pMessages->FailureWithError(tr("Failed to migrate array!"), result.error, this);
                return;
            }
            // Nothing more is sent while the notice waits.
            ConfirmButton()->setEnabled(false);
            // The dialog is the timer's context object, so the lambda does not run if the dialog
            // is destroyed within that second. accept() comes after the notice, whose parent is
            // this dialog.
            QTimer::singleShot(1000, this, [this] {
                m_pMessages->Information(
                    QObject::tr("Array start to migrate, during the migrate process please do not "
                                "pull out the physical disks.After migration completes, please "
                                "reboot the device."),
                    this);
                accept();
            });
        })
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to migrate array!"));
        })
        .Start();
}
