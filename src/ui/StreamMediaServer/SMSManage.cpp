/*
 * Lists the servers through a sort and filter proxy and opens the dialogs that add, change and
 * configure them. Rows in the view are proxy rows, so a row meant for SMSModel first passes
 * through SourceRowOfProxyRow. Changes of selection lead to UpdateRight, which sets the buttons
 * from the user's permission and the number of rows chosen. Add, modify and remove write an
 * operation log entry once they have succeeded; configuring emits ConfigFinished instead.
 */
#include "SMSManage.h"

#include "ui_SMSManage.h"

#include "AddSMSDlg.h"
#include "SMSConfigDlg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/SMSModel.h"
#include "ui/Shell/ListPageRights.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>

using namespace Vantic;

namespace {

// The role under which the proxy asks the model for address sort data; it must match the role
// SMSModel answers to, or column 1 has nothing to sort by.
constexpr int kAddressSortRole = 234;
constexpr int kPermissionSMSManagement = 302;
enum { OplogAddSMS = 8, OplogModifySMS = 9, OplogRemoveSMS = 10 };

} // namespace

CSMSManage::CSMSManage(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CSMSManageClass>())
{
    m_pForm->setupUi(this);
    Ui_CSMSManageClass& ui = *m_pForm;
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
    connect(ui.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CSMSManage::OnSearchDev);
    // setModel gives the view a new selection model, so this must follow it; connected earlier,
    // the signal would come from an object no longer in use.
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSMSManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CSMSManage::OnSortTable);
    ui.m_pModifyBtn->setEnabled(false);
    ui.m_pRemoveBtn->setEnabled(false);
    ui.m_pConfigBtn->setEnabled(false);
    MakeProxyRowCurrent(0);
    UpdateRight();
}

CSMSManage::~CSMSManage() = default;

int CSMSManage::GetPageType() const
{
    return PAGE_SMS_MANAGEMENT;
}

SMSModel* CSMSManage::Model() const
{
    return dynamic_cast<SMSModel*>(m_context.Models()->GetModel(MODEL_SMS));
}

bool CSMSManage::MayManage() const
{
    return m_context.Module<CUserMgr>()->HasPermission(kPermissionSMSManagement, -1);
}

int CSMSManage::SourceRowOfProxyRow(int row) const
{
    // A row the proxy does not have maps to an invalid index and yields -1; the removal below
    // skips such rows.
    const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, 0));
    return source.isValid() ? source.row() : -1;
}

CHandle<CSMS> CSMSManage::CurrentServer() const
{
    const QModelIndex current = m_pForm->m_pTreeView->currentIndex();
    SMSModel* pModel = Model();
    if (!current.isValid() || pModel == nullptr)
        return CHandle<CSMS>();
    return pModel->GetSMS(SourceRowOfProxyRow(current.row()));
}

void CSMSManage::MakeProxyRowCurrent(int row)
{
    m_pForm->m_pTreeView->setCurrentIndex(m_pProxy->index(row, 0));
}

bool CSMSManage::IsPreviewed(const CHandle<CSMS>& hSMS) const
{
    const std::shared_ptr<CSMS> pSMS = hSMS.Lock();
    return pSMS != nullptr
           && m_context.Module<CPreviewMgr>()->IsSMSWorking(pSMS->GetSMSInfo()->LSH);
}

void CSMSManage::WriteLog(int code, const QString& content)
{
    ImportGroup::WriteOperationLog(m_context, code, content);
}

void CSMSManage::UpdateRight()
{
    Ui_CSMSManageClass& ui = *m_pForm;
    const int chosen = ListPage::ChosenRows(ui.m_pTreeView);
    const bool manage = MayManage();
    // The last argument is true for a permitted user with exactly one row chosen, for modify and
    // configure work on one server, whereas remove takes several.
    ListPage::ApplyRights({ui.m_pAddBtn, nullptr, ui.m_pRemoveBtn, ui.m_pModifyBtn,
                           ui.m_pConfigBtn},
                          manage, chosen, manage && chosen == 1);
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateRight();
}

void CSMSManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

void CSMSManage::OnSearchDev(const QString& text)
{
    // A fixed string is matched literally, so characters such as "." or "*" have no special
    // meaning, and an empty text shows all rows again. The former current row may be filtered out,
    // so the first one is made current.
    m_pProxy->setFilterFixedString(text.trimmed());
    MakeProxyRowCurrent(0);
}

void CSMSManage::OnSortTable(int section)
{
    m_pProxy->setSortRole(section == 1 ? kAddressSortRole : Qt::DisplayRole);
}

void CSMSManage::on_m_pAddBtn_clicked()
{
    SMSModel* pModel = Model();
    // Counts the rows of the model, not of the proxy, so an active filter cannot hide servers from
    // the limit.
    if (pModel != nullptr && pModel->rowCount() >= kMaxServers) {
        m_context.Business()->ShowInformation(
            tr("Stream Media Servers number already achieved maximum."), this);
        return;
    }
    CAddSMSDlg dialog(m_context, CHandle<CSMS>(), this);
    dialog.SetTitle(tr("Add Stream Media Server"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    MakeProxyRowCurrent(m_pProxy->rowCount() - 1);
    WriteLog(OplogAddSMS, tr("Add Stream Media Server"));
}

void CSMSManage::on_m_pModifyBtn_clicked()
{
    // Checked here as well as in UpdateRight, because a double click arrives without passing
    // through the button and its enabled state.
    if (!MayManage())
        return;
    const CHandle<CSMS> hSMS = CurrentServer();
    if (hSMS.Empty())
        return;
    if (IsPreviewed(hSMS)) {
        m_context.Business()->ShowInformation(
            tr("There is some camera at preview by this stream media server."), this);
        return;
    }
    CAddSMSDlg dialog(m_context, hSMS, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        WriteLog(OplogModifySMS, tr("Modify Stream Media Server"));
}

void CSMSManage::on_m_pRemoveBtn_clicked()
{
    SMSModel* pModel = Model();
    if (pModel == nullptr)
        return;
    QList<int> rows;
    for (const QModelIndex& index : m_pForm->m_pTreeView->selectionModel()->selectedRows(0))
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty())
        return;
    // One question is asked at most: the first previewed server found brings up the stronger one,
    // and agreeing to it replaces the general question further down.
    bool previewConfirmed = false;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const CHandle<CSMS> hSMS = pModel->GetSMS(SourceRowOfProxyRow(*it));
        if (hSMS.Empty())
            break;
        if (!IsPreviewed(hSMS))
            continue;
        if (ShowQuestionBox(tr("Information"),
                            tr("There are some cameras at preview by Stream Media Server. Are "
                               "you sure to delete?"),
                            this)
            != QDialog::Accepted)
            return;
        previewConfirmed = true;
        break;
    }
    if (!previewConfirmed
        && ShowQuestionBox(tr("Information"),
                           tr("Are you sure you want to delete selected Stream Media Server?"),
                           this)
               != QDialog::Accepted)
        return;
    // Source rows, taken before any goes, removed from the bottom up.
    QList<int> sourceRows;
    for (int row : rows)
        sourceRows << SourceRowOfProxyRow(row);
    // The sorted view can hold source rows 4 and 2 in that order. Sorted and taken from the end, 4
    // goes before 2; the other way round, removing 2 would shift 4 to 3 and the wrong server would
    // go.
    std::sort(sourceRows.begin(), sourceRows.end());
    bool removed = false;
    for (auto it = sourceRows.crbegin(); it != sourceRows.crend(); ++it) {
        if (*it < 0)
            continue;
        // A row the model no longer has is gone already: nothing to report.
        if (pModel->RemoveSMS(*it)) {
            WriteLog(OplogRemoveSMS, tr("Remove Stream Media Server"));
            removed = true;
        }
    }
    // After removing one row, the row above it becomes current: row 3 leads to row 2. Row 0 or a
    // multiple selection leads to row 0.
    MakeProxyRowCurrent(rows.size() == 1 && rows.first() > 0 ? rows.first() - 1 : 0);
    UpdateRight();
    if (removed && previewConfirmed)
        m_context.Business()->ShowInformation(
            tr("Delete successful. It will take effect after reconnecting."), this);
}

void CSMSManage::on_m_pConfigBtn_clicked()
{
    const CHandle<CSMS> hSMS = CurrentServer();
    if (hSMS.Empty())
        return;
    CSMSConfigDlg dialog(m_context, hSMS, this);
    // Accepted also covers a confirm with nothing changed, so the signal does not prove that
    // something was saved.
    if (dialog.exec() == QDialog::Accepted)
        emit ConfigFinished();
}
