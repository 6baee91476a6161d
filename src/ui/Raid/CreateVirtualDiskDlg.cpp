/*
 * Shows the spaces of one array as table rows, and creates a virtual disk in a free space or
 * deletes the one in an allocated space. Selecting a row sets the buttons and fills the name and
 * capacity fields; OnCreate and OnDelete then act on the id stored with that row. Both pass
 * RefreshData on as the follow-up to success; it reads spaces and virtual disks again, writes them
 * into the caller's blocks and rebuilds the table. Table rows, m_rowSpaces and m_spaces refer to
 * each other by index and must be kept in step.
 */
#include "CreateVirtualDiskDlg.h"
#include "ui_CreateVirtualDiskDlg.h"

#include "RaidMessages.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"

#include <algorithm>

using namespace Vantic;

// The two blocks are held by reference and written again by RefreshData, so they must outlive the
// dialog; the array is copied.
CCreateVirtualDiskDlg::CCreateVirtualDiskDlg(CUiContext& context, int userID,
                                             const Raid::Array& array,
                                             Raid::VirtualDiskListBlock& virtualDisks,
                                             Raid::SpaceListBlock& spaces,
                                             const RaidAbility* ability, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui_CCreateVirtualDiskDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
    , m_array(array)
    , m_vdBlock(virtualDisks)
    , m_spaceBlock(spaces)
    , m_vds(Raid::DecodeVirtualDisks(virtualDisks))
    , m_spaces(Raid::DecodeSpaces(spaces))
{
    // Its calls go under the device's login of their start.
    CDeviceCallQueue::Of(this).SetLogin(userID);
    Ui_CCreateVirtualDiskDlgClass& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(420, 500);
    ShowCloseBtn(true);
    ShowConfirmBtn(false);
    f.m_pNameEdit->setValidator(new CRegExpValidator(15, f.m_pNameEdit));
    f.m_pCapacityEdit->setMaxLength(8);
    // Eight characters are just enough for the upper bound of 99999999. The value is in GB, as the
    // FromGB in OnCreate expects.
    f.m_pCapacityEdit->setValidator(new CIntValidator(1, 99999999, f.m_pCapacityEdit));
    // The array's name is the device's text.
    f.m_pNameLabel->setTextFormat(Qt::PlainText);
    f.m_pNameLabel->setText(NameText(array.name));

    static const char* const initTexts[] = {QT_TR_NOOP("Quickly Initialize"),
                                            QT_TR_NOOP("Foreground Initialize"),
                                            QT_TR_NOOP("Background Initialize")};
    // An ability object that is not valid offers the three basic types, a valid one only those it
    // lists. Code 3 in the list hides the choice altogether, whatever else is listed. A combo
    // without entries makes OnCreate send type 0.
    if (ability != nullptr && !ability->present) {
        for (int code = 0; code < 3; ++code)
            f.m_pTypeCmb->addItem(tr(initTexts[code]), code);
    } else if (ability != nullptr) {
        const auto& values = ability->VdInitType.values;
        const auto lists = [&values](int code) {
            return std::find(values.begin(), values.end(), code) != values.end();
        };
        if (lists(3)) {
            f.m_plabelType->hide();
            f.m_pTypeCmb->hide();
        } else {
            for (int code = 0; code < 3; ++code) {
                if (lists(code))
                    f.m_pTypeCmb->addItem(tr(initTexts[code]), code);
            }
        }
    }

    CTableView* pTable = f.m_pVirtualDiskList;
    pTable->SetHeaderLabels({tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Status")});
    const int widths[] = {40, 100, 100, 80};
    for (int column = 0; column < 4; ++column)
        pTable->setColumnWidth(column, widths[column]);
    pTable->setRootIsDecorated(false);
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCreateVirtualDiskDlg::OnListSelectionChanged);
    connect(f.m_pDeleteBtn, &QAbstractButton::clicked, this, &CCreateVirtualDiskDlg::OnDelete);
    connect(f.m_pCreateBtn, &QAbstractButton::clicked, this, &CCreateVirtualDiskDlg::OnCreate);
    RefreshList();
}

CCreateVirtualDiskDlg::~CCreateVirtualDiskDlg() = default;

// Gives an empty string when no virtual disk has the id.
QString CCreateVirtualDiskDlg::VirtualDiskName(std::uint16_t id) const
{
    QString name;
    for (const Raid::VirtualDisk& vd : m_vds) {
        if (vd.id == id)
            name = NameText(vd.name); // the last match counts
    }
    return name;
}

void CCreateVirtualDiskDlg::RefreshList()
{
    CTableView* pTable = m_pForm->m_pVirtualDiskList;
    pTable->ClearAll();
    m_rowSpaces.clear();
    for (std::size_t i = 0; i < m_spaces.size(); ++i) {
        const Raid::Space& space = m_spaces[i];
        // Spaces that come to 0 GB get no row, so row and space index can differ. If the second of
        // three spaces is skipped, m_rowSpaces becomes {0, 2} and the Index column shows 1 and 3.
        const std::uint64_t gigabytes = Raid::ToGB(space.capacity);
        if (gigabytes == 0)
            continue;
        const int row = pTable->AppendRow();
        m_rowSpaces.push_back(static_cast<int>(i));
        pTable->SetItemText(row, 0, QString::number(i + 1));
        pTable->SetItemText(row, 1, space.allocated ? VirtualDiskName(space.id) : QString());
        pTable->SetItemText(row, 2, QString::number(gigabytes));
        pTable->SetItemText(row, 3, space.allocated ? tr("Allocated") : tr("Unallocated"));
        // GetCurrentSpaceId reads the id back from this column and role, so the two places must
        // agree.
        pTable->SetItemData(row, 3, space.id, Qt::UserRole);
    }
    if (pTable->GetRowCount() > 0)
        pTable->setCurrentIndex(pTable->GetIndex(0, 0));
    // Called outright because an empty table has no row to select: the buttons must be disabled
    // then too.
    UpdateSelection();
}

int CCreateVirtualDiskDlg::GetCurrentRow() const
{
    const QModelIndex current = m_pForm->m_pVirtualDiskList->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // A row counts only when it is below 128 and m_rowSpaces has an entry for it. During a rebuild
    // the table gets its row before the entry is added; such a row reads as -1 instead of indexing
    // past the end.
    return row >= 0 && row < 128 && static_cast<std::size_t>(row) < m_rowSpaces.size() ? row : -1;
}

int CCreateVirtualDiskDlg::GetCurrentSpaceId() const
{
    const int row = GetCurrentRow();
    return row < 0 ? -1 : m_pForm->m_pVirtualDiskList->GetItemData(row, 3, Qt::UserRole).toInt();
}

void CCreateVirtualDiskDlg::OnListSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateSelection();
}

void CCreateVirtualDiskDlg::UpdateSelection()
{
    Ui_CCreateVirtualDiskDlgClass& f = *m_pForm;
    const int row = GetCurrentRow();
    // Without a current row both actions are off; the name and capacity fields keep their text.
    if (row < 0) {
        f.m_pDeleteBtn->setEnabled(false);
        f.m_pCreateBtn->setEnabled(false);
        return;
    }
    const Raid::Space& space = m_spaces[static_cast<std::size_t>(m_rowSpaces[static_cast<std::size_t>(row)])];
    // Exactly one of the two buttons is enabled: an allocated space offers deletion, a free one
    // creation.
    f.m_pDeleteBtn->setEnabled(space.allocated);
    f.m_pCreateBtn->setEnabled(!space.allocated);
    f.m_pNameEdit->setText(VirtualDiskName(space.id));
    // The whole space is proposed as the capacity, in GB; the operator can edit it before
    // creating.
    f.m_pCapacityEdit->setText(QString::number(Raid::ToGB(space.capacity)));
}

void CCreateVirtualDiskDlg::OnCreate()
{
    // Stops a second request while a call of this dialog is running. The buttons follow the
    // selection only and are not disabled for the length of a call.
    if (IsBusy())
        return;
    Ui_CCreateVirtualDiskDlgClass& f = *m_pForm;
    const QString name = f.m_pNameEdit->text().trimmed();
    if (name.isEmpty()) {
        f.m_pNameEdit->setFocus();
        CToolTip::showText(f.m_pNameEdit->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."),
                           f.m_pNameEdit);
        return;
    }
    const QString capacity = f.m_pCapacityEdit->text().trimmed();
    if (capacity.isEmpty()) {
        f.m_pCapacityEdit->setFocus();
        CToolTip::showText(f.m_pCapacityEdit->mapToGlobal(QPoint(0, 0)),
                           tr("Capacity cannot be empty."), f.m_pCapacityEdit);
        return;
    }
    Raid::VirtualDiskRequest request;
    request.arrayId = m_array.id;
    request.spaceId = static_cast<std::uint8_t>(GetCurrentSpaceId());
    // Without a current entry in the combo the request carries 0, the code of "Quickly
    // Initialize".
    request.initType = static_cast<std::uint8_t>(
        f.m_pTypeCmb->currentIndex() >= 0 ? f.m_pTypeCmb->currentData().toInt() : 0);
    // The field holds whole GB, so "100" goes in as FromGB(100), the reverse of the ToGB that
    // filled it.
    request.capacity = Raid::FromGB(capacity.toULongLong());
    request.name = Raid::NameField(NameBytes(name, Raid::kNameBytes));
    CDeviceCallQueue::Of(this)
        .Call([request](const CDeviceCallToken& call) {
            return CRaidAccess::CreateVirtualDisk(call.Login(), request);
        })
        .OnResult(m_pMessages->Reported(tr("Failed to create virtual disk!"),
                                        tr("Create virtual disk succeed."), this,
                                        [this] { RefreshData(); }))
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to create virtual disk!"),
                                     tr("Create virtual disk succeed."), [this] { RefreshData(); });
        })
        .Start();
}

void CCreateVirtualDiskDlg::OnDelete()
{
    if (IsBusy())
        return;
    // The id is read before the question is asked, so the answer applies to the space that was
    // current when Delete was pressed.
    const int spaceId = GetCurrentSpaceId();
    if (spaceId < 0)
        return;
    if (!m_pMessages->Ask(tr("Delete Virtual Disk"),
                          tr("Delete virtual disk will make all the data of the virtual disk "
                             "lost,are you sure you want to continue?"),
                          this))
        return;
    // For an allocated space the id is that of its virtual disk, the same link that
    // VirtualDiskName follows.
    const auto id = static_cast<std::uint16_t>(spaceId);
    CDeviceCallQueue::Of(this)
        .Call([id](const CDeviceCallToken& call) {
            return CRaidAccess::DeleteVirtualDisk(call.Login(), id);
        })
        .OnResult(m_pMessages->Reported(tr("Failed to delete virtual disk!"),
                                        tr("Delete virtual disk succeed."), this,
                                        [this] { RefreshData(); }))
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to delete virtual disk!"),
                                     tr("Delete virtual disk succeed."), [this] { RefreshData(); });
        })
        .Start();
}

void CCreateVirtualDiskDlg::RefreshData()
{
    struct Read {
        RaidResult spaces;
        RaidResult vds;
        Raid::SpaceListBlock spaceBlock{};
        Raid::VirtualDiskListBlock vdBlock{};
    };
    const std::uint16_t arrayId = m_array.id;
    CDeviceCallQueue::Of(this)
        .Call([arrayId](const CDeviceCallToken& call) {
            auto pRead = std::make_shared<Read>();
            // Both reads share one call, and the second is skipped after a failed first. vds then
            // keeps its default value, so the handler must test spaces before vds.
            pRead->spaces = CRaidAccess::ReadSpaces(call.Login(), arrayId, pRead->spaceBlock);
            if (pRead->spaces.ok)
                pRead->vds = CRaidAccess::ReadVirtualDisks(call.Login(), pRead->vdBlock);
            return pRead;
        })
        .OnResult([this](std::shared_ptr<Read> pRead) {
            if (!pRead->spaces.ok) {
                m_pMessages->FailureWithError(
                    tr("Failed to get array capacity allocation information!"), pRead->spaces.error,
                    this);
                return;
            }
            m_spaceBlock = pRead->spaceBlock;
            if (!pRead->vds.ok) {
                m_pMessages->FailureWithError(tr("Failed to get the information of virtual disk!"),
                                              pRead->vds.error, this);
                return;
            }
            m_vdBlock = pRead->vdBlock;
            // Both vectors are decoded before the table is rebuilt, because RefreshList takes the
            // sizes from one and the names from the other.
            m_spaces = Raid::DecodeSpaces(m_spaceBlock);
            m_vds = Raid::DecodeVirtualDisks(m_vdBlock);
            RefreshList();
        })
        .OnEnd([this](DeviceCallEnd end) {
            m_pMessages->Unanswered(tr("Failed to get array capacity allocation information!"),
                                    end, this);
        })
        .Start();
}
