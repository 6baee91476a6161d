/*
 * Turns a name, a level, an initialisation type and ticked disks into one create request. The form
 * is filled from decoded disk records and from the ability or the level mask; BuildArrayParam
 * reads it back as an operation for both the capacity query and the creation. Edits of name, level
 * or ticks ask the device for the capacity, numbered by m_sizeRequest so that late answers are
 * dropped. A successful creation reads the disks again, replaces m_disks and refills the form.
 * List rows hold positions in m_disks, so rows and vector must be replaced together.
 */
#include "CreateArrayDlg.h"
#include "ui_CreateArrayDlg.h"

#include "CreateArrayLogic.h"
#include "RaidMessages.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>

using namespace Vantic;

CCreateArrayDlg::CCreateArrayDlg(CUiContext& context, int userID, int levelMask,
                                 const Raid::DiskListBlock& disks, const RaidAbility* ability,
                                 QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CCreateArrayDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
    , m_levelMask(levelMask)
    , m_pAbility(ability)
    , m_disks(Raid::DecodeDisks(disks))
{
    // Its calls go under the device's login of their start.
    CDeviceCallQueue::Of(this).SetLogin(userID);
    Ui_CCreateArrayDlgClass& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(400, 320);
    ShowCloseBtn(true);
    f.m_pNameEdit->setValidator(new CRegExpValidator(15, f.m_pNameEdit));
    f.m_pDiskList->SetColumnCount(1);
    f.m_pDiskList->setHeaderHidden(true);
    FillDialog();

    // Connected after the first fill: the capacity stays empty until something changes.
    connect(f.m_pNameEdit, &QLineEdit::textChanged, this, &CCreateArrayDlg::OnUpDateArraySize);
    connect(f.m_pDiskList->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first) { OnDiskListDataChanged(first); });
    connect(f.m_pTypeCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCreateArrayDlg::OnRaidTypeChanged);
    // Null receiver and method drop every slot on this signal, so a click runs OnOK alone and not
    // also what was connected to the button before.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CCreateArrayDlg::OnOK);
}

CCreateArrayDlg::~CCreateArrayDlg() = default;

void CCreateArrayDlg::FillDialog()
{
    Ui_CCreateArrayDlgClass& f = *m_pForm;
    {
        // After the constructor this combo drives OnRaidTypeChanged. The first addItem() after
        // clear() makes entry 0 current, which without the blocker would send a capacity query
        // while the form is half filled.
        const QSignalBlocker block(f.m_pTypeCmb);
        f.m_pTypeCmb->clear();
        for (const auto& [text, code] : CCreateArrayLogic::Levels(m_pAbility, m_levelMask))
            f.m_pTypeCmb->addItem(text, code);
    }
    f.m_pInitTypeCmb->clear();
    const bool offers = CCreateArrayLogic::OffersInitType(m_pAbility);
    f.m_plabelInitType->setVisible(offers);
    f.m_pInitTypeCmb->setVisible(offers);
    for (const auto& [text, code] : CCreateArrayLogic::InitTypes(m_pAbility))
        f.m_pInitTypeCmb->addItem(text, code);

    // The view must see the rows change; only the capacity waits until the fill is done.
    m_bFilling = true;
    f.m_pDiskList->ClearAll();
    for (const auto& [text, position] : CCreateArrayLogic::FreeDisks(m_disks)) {
        const int row = f.m_pDiskList->AppendRow();
        f.m_pDiskList->SetItemText(row, 0, text);
        f.m_pDiskList->SetItemFlags(row, 0,
                                    f.m_pDiskList->GetItemFlags(row, 0) | Qt::ItemIsUserCheckable);
        f.m_pDiskList->SetItemCheckState(row, 0, false);
        // The row keeps the position in m_disks, not the disk number. With entries 0 and 2 free,
        // row 1 stores 2, and BuildArrayParam hands that 2 on to find the record.
        f.m_pDiskList->SetItemData(row, 0, position, Qt::UserRole);
    }
    m_bFilling = false;
}

Raid::ArrayOperation CCreateArrayDlg::BuildArrayParam() const
{
    const Ui_CCreateArrayDlgClass& f = *m_pForm;
    std::vector<int> positions;
    for (int row = 0; row < f.m_pDiskList->GetRowCount(); ++row) {
        if (f.m_pDiskList->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            positions.push_back(f.m_pDiskList->GetItemData(row, 0, Qt::UserRole).toInt());
    }
    // An empty level list gives level 0; an initialisation type of -1 tells Build that there was
    // none to choose.
    const int level = f.m_pTypeCmb->count() > 0 ? f.m_pTypeCmb->currentData().toInt() : 0;
    const int initType = CCreateArrayLogic::OffersInitType(m_pAbility)
                             && f.m_pInitTypeCmb->currentIndex() >= 0
                             ? f.m_pInitTypeCmb->currentData().toInt()
                             : -1;
    return CCreateArrayLogic::Build(NameBytes(f.m_pNameEdit->text().trimmed(), Raid::kNameBytes),
                                    level, initType, positions, m_disks);
}

void CCreateArrayDlg::OnUpDateArraySize()
{
    // The operation is captured by value, so later edits cannot alter a query already started. If
    // another tick raises m_sizeRequest from 4 to 5 while query 4 is pending, the answer to 4 no
    // longer matches and leaves the label alone.
    const Raid::ArrayOperation operation = BuildArrayParam();
    const int request = ++m_sizeRequest;
    CDeviceCallQueue::Of(this)
        .Call([operation](const CDeviceCallToken& call) {
            return CRaidAccess::ArraySize(call.Login(), operation);
        })
        .OnResult([this, request](std::uint64_t capacity) {
            if (request == m_sizeRequest)
                m_pForm->m_pCapacityLabel->setText(QString::number(Raid::ToGB(capacity)));
        })
        .Start();
}

void CCreateArrayDlg::OnRaidTypeChanged(int index)
{
    // An index of -1 means the combo has no current entry, so there is no level to ask a capacity
    // for.
    if (index >= 0)
        OnUpDateArraySize();
}

void CCreateArrayDlg::OnDiskListDataChanged(const QModelIndex& index)
{
    // While FillDialog writes the rows, their changes would otherwise start queries with only part
    // of the list in place. Cells without a check state cannot alter the choice of disks.
    if (!m_bFilling && index.isValid() && index.data(Qt::CheckStateRole).isValid())
        OnUpDateArraySize();
}

void CCreateArrayDlg::OnOK()
{
    // A create on its way keeps Confirm disabled; capacity answers still due do not matter.
    if (!ConfirmButton()->isEnabled())
        return;
    QLineEdit* pEdit = m_pForm->m_pNameEdit;
    if (pEdit->text().trimmed().isEmpty()) {
        pEdit->setFocus();
        CToolTip::showText(pEdit->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), pEdit);
        return;
    }
    const Raid::ArrayOperation operation = BuildArrayParam();
    ConfirmButton()->setEnabled(false);
    CDeviceCallQueue::Of(this)
        .Call([operation](const CDeviceCallToken& call) {
            return CRaidAccess::CreateArray(call.Login(), operation);
        })
        .OnResult([this](RaidResult result) {
            // Enabled before the outcome is checked, so a refused creation can be corrected and
            // sent again from the same form.
            ConfirmButton()->setEnabled(true);
            if (!result.ok) {
                m_pMessages->FailureWithError(tr("Failed to create array!"), result.error, this);
                return;
            }
            m_pMessages->Information(tr("Create array succeed."), this);
            RefreshPhysicalDisks();
        })
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            ConfirmButton()->setEnabled(true);
            m_pMessages->Unconfirmed(end, call, this, tr("Failed to create array!"));
        })
        .Start();
}

// Runs after a creation, so that disks now in use stop being offered as free. Block and result
// travel together in one shared Read; m_disks is replaced only after a successful read, so a
// failure keeps the former list and form.
void CCreateArrayDlg::RefreshPhysicalDisks()
{
    struct Read {
        Raid::DiskListBlock block{};
        RaidResult result;
    };
    CDeviceCallQueue::Of(this)
        .Call([](const CDeviceCallToken& call) {
            auto pRead = std::make_shared<Read>();
            pRead->result = CRaidAccess::ReadDisks(call.Login(), pRead->block);
            return pRead;
        })
        .OnResult([this](std::shared_ptr<Read> pRead) {
            if (!pRead->result.ok) {
                m_pMessages->FailureWithError(tr("Failed to get the information of physical disk!"),
                                              pRead->result.error, this);
                return;
            }
            m_disks = Raid::DecodeDisks(pRead->block);
            FillDialog();
        })
        .OnEnd([this](DeviceCallEnd end) {
            m_pMessages->Unanswered(tr("Failed to get the information of physical disk!"), end,
                                    this);
        })
        .Start();
}

void CCreateArrayDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // OnOK is called directly and not through the button, which is why it tests for itself
        // whether Confirm is enabled.
        OnOK();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
