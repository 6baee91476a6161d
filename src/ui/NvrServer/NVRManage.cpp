#include "NVRManage.h"

#include "AddNvrDialog.h"
#include "NvrConfigOpen.h"
#include "NvrEditCase.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/NVRModel.h"
#include "ui/Shell/ListPageRights.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <memory>

using namespace Vantic;

namespace {

constexpr int kAddressSortRole = 234;
constexpr int kPermissionNVRManagement = 303;

} // namespace

CNVRManage::CNVRManage(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
{
    ui.setupUi(this);
    CTableView* pTable = ui.m_pTreeView;
    pTable->setSortingEnabled(true);
    pTable->setUniformRowHeights(true);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(Model());
    m_pProxy->setFilterKeyColumn(0);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    pTable->setModel(m_pProxy);
    pTable->setColumnWidth(0, 120);
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui.m_pSearchEdit->setPlaceholderText(tr("Search..."));
    ui.m_pSearchEdit->setValidator(new CRegExpValidator(32, ui.m_pSearchEdit));
    connect(ui.m_pAddBtn, &QPushButton::clicked, this, &CNVRManage::OnAddBtn);
    connect(ui.m_pRemoveBtn, &QPushButton::clicked, this, &CNVRManage::OnRemoveBtn);
    connect(ui.m_pModifyBtn, &QPushButton::clicked, this, &CNVRManage::OnModifyBtn);
    connect(ui.m_pConfigBtn, &QPushButton::clicked, this, &CNVRManage::OnConfigBtn);
    connect(ui.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CNVRManage::OnSearchDev);
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CNVRManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CNVRManage::OnSortTable);
    ui.m_pModifyBtn->setEnabled(false);
    ui.m_pRemoveBtn->setEnabled(false);
    ui.m_pConfigBtn->setEnabled(false);
    MakeProxyRowCurrent(0);
    connect(ui.m_pDSCVBtn, &QPushButton::clicked, this, &CNVRManage::OnShowDSCV);
    UpdateRight();
}

CNVRManage::~CNVRManage() = default;

int CNVRManage::GetPageType() const
{
    return PAGE_NVR_MANAGEMENT;
}

NVRModel* CNVRManage::Model() const
{
    return dynamic_cast<NVRModel*>(m_context.Models()->GetModel(MODEL_NVR));
}

bool CNVRManage::MayManage() const
{
    return m_context.Module<CUserMgr>()->HasPermission(kPermissionNVRManagement, -1);
}

CHandle<CNVR> CNVRManage::NVROfProxyRow(int row) const
{
    const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, 0));
    NVRModel* pModel = Model();
    if (!source.isValid() || pModel == nullptr)
        return CHandle<CNVR>();
    return pModel->GetNVRByIndex(source);
}

void CNVRManage::MakeProxyRowCurrent(int row)
{
    ui.m_pTreeView->setCurrentIndex(m_pProxy->index(row, 0));
}

void CNVRManage::UpdateRight()
{
    const int chosen = ListPage::ChosenRows(ui.m_pTreeView);
    const bool manage = MayManage();
    ListPage::ApplyRights({ui.m_pAddBtn, ui.m_pDSCVBtn, ui.m_pRemoveBtn, ui.m_pModifyBtn,
                           ui.m_pConfigBtn},
                          manage, chosen, manage && chosen == 1);
}

void CNVRManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateRight();
}

void CNVRManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtn();
}

void CNVRManage::OnSearchDev(const QString& text)
{
    m_pProxy->setFilterFixedString(text.trimmed());
    MakeProxyRowCurrent(0);
}

void CNVRManage::OnSortTable(int section)
{
    m_pProxy->setSortRole(section == 1 ? kAddressSortRole : Qt::DisplayRole);
}

bool CNVRManage::IsFull()
{
    NVRModel* pModel = Model();
    if (pModel == nullptr || pModel->rowCount() < kMaxNVRs)
        return false;
    m_context.Business()->ShowInformation(
        QCoreApplication::translate("Vantic", "NVR number already achieved maximum."), this);
    return true;
}

void CNVRManage::RunAddDialog(const std::function<void(CAddNvrDialog&)>& prepare)
{
    CAddNvrDialog dialog(m_context, CHandle<CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    prepare(dialog);
    if (dialog.exec() == QDialog::Accepted)
        MakeProxyRowCurrent(m_pProxy->rowCount() - 1);
}

void CNVRManage::OnAddBtn()
{
    if (IsFull())
        return;
    RunAddDialog([](CAddNvrDialog&) {});
}

void CNVRManage::OnShowDSCV()
{
    const QList<DSCV_DEVICE_INFO> chosen = CAddNvrDialog::ChooseOnlineDevices(m_context, this);
    if (chosen.size() == 1) {
        if (IsFull())
            return;
        RunAddDialog([&chosen](CAddNvrDialog& dialog) {
            dialog.SetAddressAndPort(ToQString(chosen.first().IPv4Address),
                                     QString::number(chosen.first().Port));
        });
    } else if (chosen.size() > 1) {
        // The batch itself stops at the maximum.
        RunAddDialog([&chosen](CAddNvrDialog& dialog) {
            dialog.SetBatchMode();
            dialog.SetDeviceList(chosen);
        });
    }
}

void CNVRManage::OnModifyBtn()
{
    // A double-click passes by the buttons' state.
    if (!MayManage())
        return;
    const QModelIndex current = ui.m_pTreeView->currentIndex();
    if (!current.isValid())
        return;
    const CHandle<CNVR> hNVR = NVROfProxyRow(current.row());
    if (hNVR.Empty())
        return;
    CAddNvrDialog dialog(m_context, hNVR, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    dialog.exec();
}

void CNVRManage::OnRemoveBtn()
{
    if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete selected NVR?"),
                        this)
        != QDialog::Accepted)
        return;
    QList<int> rows;
    for (const QModelIndex& index : ui.m_pTreeView->selectionModel()->selectedRows(0))
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty())
        return;
    // Handles first, from the bottom up: the rows go as the registry announces each removal.
    QList<CHandle<CNVR>> nvrs;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const CHandle<CNVR> hNVR = NVROfProxyRow(*it);
        if (!hNVR.Empty())
            nvrs << hNVR;
    }
    const int select = rows.size() == 1 && rows.first() > 0 ? rows.first() - 1 : 0;
    // Disarming and the logout wait on the NVR: they run on the pool, and the selection
    // moves once the last has gone.
    RunDeviceCall(this,
                  [pModule = &m_context.ModuleContext(), nvrs] {
                      for (const CHandle<CNVR>& hNVR : nvrs)
                          CNvrEditCase::Remove(*pModule, hNVR);
                  })
        .OnResult([this, select] {
            MakeProxyRowCurrent(select);
            UpdateRight();
        })
        .Start();
}

void CNVRManage::OnConfigBtn()
{
    const std::shared_ptr<CNVR> pNVR =
        NVROfProxyRow(ui.m_pTreeView->currentIndex().row()).Lock();
    if (pNVR == nullptr)
        return;
    OpenNvrConfigDialog(m_context, pNVR->GetNVRInfo()->LSH, this);
}
