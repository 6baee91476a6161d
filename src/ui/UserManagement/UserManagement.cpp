/*
 * Shows the users in a table and lets the current user add, modify and delete them. Who may do
 * what is asked of m_logic; the code here turns rows into names, runs the dialogs and keeps table
 * and buttons in step. After a change UpdateRight reloads the model and ApplyUserFilter hides rows
 * and picks one, and the resulting selection change sets the buttons. The model can be absent, so
 * its users check for null.
 */
#include "ui/UserManagement/UserManagement.h"

#include "ui/UserManagement/UserConfig.h"
#include "ui_UserManagement.h"

#include "ui/Public/MessageBox.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <QHeaderView>

#include <algorithm>

using namespace Vantic;

namespace {

// Passed to WriteLog for an added user; the entry of a modify save is written by CUserConfigLogic.
constexpr int kOperationLogAddUser = 1900;
// The name is what ties a row to a stored user, so this column has to match the model's layout.
constexpr int kNameColumn = 1;
constexpr int kTypeColumn = 2;

} // namespace

CUserManagement::CUserManagement(CUiContext& context, const tagUserServices& services,
                                 QWidget* parent)
    : CBaseFrame(context, parent)
    , m_services(services)
    , m_logic(services)
    , m_pUi(std::make_unique<Ui::CUserManagementClass>())
    , m_runDialog([](QDialog& dialog) { return dialog.exec(); })
{
    m_pUi->setupUi(this);
    // The cast gives null for a model of another type, which leaves the page without a table just
    // as a missing model manager does.
    if (m_services.pModels != nullptr)
        m_pModel = dynamic_cast<UserModel*>(m_services.pModels->GetModel(MODEL_USER));
    CTableView* pList = m_pUi->m_pUserTreeView;
    if (m_pModel != nullptr) {
        pList->setModel(m_pModel);
        // Each title whole, in the language of the run.
        for (int column = 0; column + 1 < m_pModel->columnCount(); ++column)
            pList->setColumnWidth(column, qMax(pList->columnWidth(column),
                                               pList->header()->sectionSizeHint(column) + 8));
    }
    pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A view has no selection model until a model is set, and setModel brings a new one, so the
    // connection has to come after it.
    if (QItemSelectionModel* pSelection = pList->selectionModel()) {
        connect(pSelection, &QItemSelectionModel::selectionChanged, this,
                &CUserManagement::OnSelectionChanged);
    }
    connect(pList, &QAbstractItemView::doubleClicked, this, &CUserManagement::OnDoubleClicked);
    ApplyUserFilter();
}

CUserManagement::~CUserManagement() = default;

// An invalid index yields an empty text.
QString CUserManagement::NameAt(int row) const
{
    return m_pModel != nullptr ? m_pModel->index(row, kNameColumn).data().toString() : QString();
}

QString CUserManagement::TypeAt(int row) const
{
    return m_pModel != nullptr ? m_pModel->index(row, kTypeColumn).data().toString() : QString();
}

void CUserManagement::UpdateRight()
{
    // Reloaded before the filter runs, because the filter reads names and types from the rows.
    if (m_pModel != nullptr)
        m_pModel->Refresh();
    ApplyUserFilter();
}

void CUserManagement::ApplyUserFilter()
{
    // A starting state for when nothing gets selected. It has to come before the row is set below,
    // since that selection change runs OnSelectionChanged, whose result would otherwise be
    // overwritten.
    m_pUi->pAddBtn->setEnabled(true);
    m_pUi->pModifyBtn->setEnabled(false);
    m_pUi->pRemoveBtn->setEnabled(false);
    if (m_pModel == nullptr)
        return;
    CTableView* pList = m_pUi->m_pUserTreeView;
    int firstShown = -1;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const bool hidden = m_logic.IsRowHidden(TypeAt(row), NameAt(row));
        pList->setRowHidden(row, QModelIndex(), hidden);
        if (!hidden && firstShown < 0)
            firstShown = row;
    }
    // Administrators of both kinds keep their current row and get the first visible one only if
    // they have none. Other users are put on row 0.
    const int type = m_logic.CurrentUserType();
    if (type == USER_DATA::SuperAdmin || type == USER_DATA::Admin) {
        if (!pList->currentIndex().isValid() && firstShown >= 0)
            pList->setCurrentIndex(m_pModel->index(firstShown, kNameColumn));
    } else if (m_pModel->rowCount() > 0) {
        pList->setCurrentIndex(m_pModel->index(0, kNameColumn));
    }
}

// Works from the whole selection, not from the change passed in, so the buttons fit what is
// selected now.
void CUserManagement::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    QItemSelectionModel* pSelection = m_pUi->m_pUserTreeView->selectionModel();
    const QModelIndexList rows =
        pSelection != nullptr ? pSelection->selectedRows(kNameColumn) : QModelIndexList();
    const int type = m_logic.CurrentUserType();
    const bool manager = type == USER_DATA::SuperAdmin || type == USER_DATA::Admin;
    m_pUi->pAddBtn->setEnabled(manager);
    m_pUi->pRemoveBtn->setEnabled(manager && !rows.isEmpty());
    m_pUi->pModifyBtn->setEnabled(rows.size() == 1);
    // Comes after the general rule, because a full user list bars adding even for administrators.
    if (m_logic.IsFull())
        m_pUi->pAddBtn->setEnabled(false);
    for (const QModelIndex& index : rows) {
        if (!index.isValid())
            break;
        // One's own row blocks deletion for the whole selection: with three rows selected, one of
        // them the current user's, Remove is off, and Modify is off too because it needs exactly
        // one row.
        if (m_logic.IsCurrentUser(index.data().toString())) {
            m_pUi->pRemoveBtn->setEnabled(false);
            break;
        }
    }
}

void CUserManagement::on_pAddBtn_clicked()
{
    // The button follows the rights; the handler asks again.
    if (!m_logic.MayAdd())
        return;
    CUserConfig dialog(m_services, this, nullptr);
    dialog.SetTitle(tr("Add User"));
    if (m_runDialog(dialog) != QDialog::Accepted)
        return;
    // Logged only after the dialog was accepted; a cancelled one leaves neither an entry nor a
    // refresh.
    m_logic.WriteLog(kOperationLogAddUser, tr("Add User"));
    UpdateRight();
    if (m_pModel != nullptr && m_pModel->rowCount() > 0)
        m_pUi->m_pUserTreeView->setCurrentIndex(
            m_pModel->index(m_pModel->rowCount() - 1, kNameColumn));
}

// Acts on the current row and is reached by a double click as well, so it cannot count on the
// button having been enabled.
void CUserManagement::on_pModifyBtn_clicked()
{
    const QModelIndex current = m_pUi->m_pUserTreeView->currentIndex();
    if (!current.isValid() || m_pModel == nullptr)
        return;
    const QString name = NameAt(current.row());
    // The target user's type decides, not only which rows are hidden.
    if (!m_logic.MayModify(name))
        return;
    // The name is looked up anew, and a user who no longer exists ends the action quietly.
    CUser* pUser = m_services.pUsers->GetUserByName(CUserConfigLogic::NameBytes(name));
    if (pUser == nullptr)
        return;
    CUserConfig dialog(m_services, this, pUser);
    dialog.SetTitle(tr("Modify User"));
    // After a cancel the users are as before, so reapplying the filter and button states is
    // enough.
    if (m_runDialog(dialog) == QDialog::Accepted)
        UpdateRight();
    else
        ApplyUserFilter();
}

void CUserManagement::OnDoubleClicked(const QModelIndex&)
{
    on_pModifyBtn_clicked();
}

void CUserManagement::on_pRemoveBtn_clicked()
{
    if (ShowQuestionBox(tr("Delete User"), tr("Are you sure you want to delete selected user?"),
                        this)
        != QDialog::Accepted)
        return;
    USER_DATA current;
    if (!m_services.pUsers->GetCurrentUser(current) || m_pModel == nullptr)
        return;
    QItemSelectionModel* pSelection = m_pUi->m_pUserTreeView->selectionModel();
    QModelIndexList selected =
        pSelection != nullptr ? pSelection->selectedRows(kNameColumn) : QModelIndexList();
    // The selection comes in no guaranteed order; sorting makes the names follow the table from
    // top to bottom.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // Taken as texts before the removal, since model indexes need not stay valid once the model is
    // refreshed.
    QStringList names;
    for (const QModelIndex& index : selected)
        names << index.data().toString();
    const int removedRow = selected.size() == 1 ? selected.first().row() : -1;
    const QStringList removed = m_logic.Remove(names, tr("Delete User"));
    if (!removed.isEmpty())
        UpdateRight();
    // After deleting several users the target is row 2. After deleting one it is the row above:
    // row 4 leads to row 3. If the row above is a super user, the position is kept: deleting row 1
    // below a super user in row 0 selects whoever moved up into row 1.
    int row = 2;
    if (removedRow >= 0)
        row = TypeAt(removedRow - 1) == UserTypeToText(USER_DATA::SuperAdmin) ? removedRow
                                                                               : removedRow - 1;
    // A target outside the table leaves the selection alone, for instance row 1 when only row 0
    // remains, or -1 after row 0 was deleted.
    if (row >= 0 && row < m_pModel->rowCount())
        m_pUi->m_pUserTreeView->setCurrentIndex(m_pModel->index(row, kNameColumn));
}
