/*
 * Holds a permission set in two forms: rows with check boxes, and m_entries with the targets
 * behind each permission. A fill call rebuilds both, the target methods edit them, and SaveToUser
 * hands m_entries alone to the user. Entries are found by id, rows by their translated text. An
 * entry may exist without a row, and some edits change the entries only and leave the check box as
 * it is.
 */
#include "ui/UserManagement/UserPerModel.h"

#include "ui/UserManagement/UserPermissionText.h"

#include "module/InfoMgr/UserMgr/User.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

using namespace Vantic;

CUserPerModel::CUserPerModel(QTreeView* parentView, bool editable)
    : QStandardItemModel(parentView)
    , m_bEditable(editable)
{
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"));
    setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);
    if (parentView != nullptr)
        parentView->header()->setSectionsClickable(editable);
}

// Must come before a default fill that switches permissions on: with empty lists the camera and
// device permissions stay off.
void CUserPerModel::SetAllTargets(const std::vector<int>& streams,
                                  const std::vector<int>& devices)
{
    m_allStreams = streams;
    m_allDevices = devices;
}

void CUserPerModel::AppendRow(int id, bool checkable, Qt::CheckState state)
{
    const QString name = PermissionToText(id);
    auto* pItem = new QStandardItem(name);
    pItem->setToolTip(name);
    pItem->setEditable(false);
    // Without the checkable flag the box is still drawn from the state set below, but the user
    // cannot toggle it.
    pItem->setCheckable(checkable);
    // The state is set before the row is added, so filling raises no check change.
    pItem->setData(int(state), Qt::CheckStateRole);
    appendRow(pItem);
}

void CUserPerModel::FillFromUser(CUser* pUser)
{
    // Removing the rows keeps the header with its text and check box, which clear() would drop.
    removeRows(0, rowCount());
    m_entries.clear();
    if (pUser == nullptr)
        return;
    // Stored entries without a row stay in the working copy too, so a later save writes them back.
    pUser->GetPermissions(m_entries);
    for (int id : PermissionsOfType(pUser->GetUserInfo()->Type)) {
        if (PermissionToText(id).isEmpty())
            continue;
        AppendRow(id, m_bEditable, Find(id) != nullptr ? Qt::Checked : Qt::Unchecked);
    }
}

void CUserPerModel::FillDefaultsForUser(CUser*, int type)
{
    // The user argument plays no part. Rows follow m_bEditable here, while FillDefaults makes them
    // checkable in a read-only model as well.
    FillDefaultRows(type, type == 0 || type == 1, false);
}

void CUserPerModel::FillDefaults(int type)
{
    FillDefaultRows(type, type == 1, true);
}

void CUserPerModel::FillDefaultRows(int type, bool allOn, bool alwaysCheckable)
{
    removeRows(0, rowCount());
    m_entries.clear();
    for (int id : PermissionsOfType(type)) {
        if (PermissionToText(id).isEmpty())
            continue;
        AppendRow(id, alwaysCheckable || m_bEditable, Qt::Unchecked);
        // An id that already has an entry is passed over, so that it does not get a second one.
        if (!allOn || Find(id) != nullptr)
            continue;
        std::vector<int> targets;
        if (IsCameraPermission(id))
            targets = m_allStreams;
        else if (IsDevicePermission(id))
            targets = m_allDevices;
        else
            targets.clear();
        // An entry with an empty list stands for a permission without target. A camera or device
        // permission with nothing to apply to therefore gets no entry, and its row stays
        // unchecked.
        if ((IsCameraPermission(id) || IsDevicePermission(id)) && targets.empty())
            continue;
        tagPermissionItem item;
        item.PermissionType = id;
        item.Targets = targets;
        m_entries.push_back(item);
        // Checked after the row went in: the dialog hears it as a change of that row.
        SetRowState(id, Qt::Checked);
    }
}

// The pointer leads into m_entries and must not be used after an entry is added or erased.
tagPermissionItem* CUserPerModel::Find(int id)
{
    for (tagPermissionItem& item : m_entries) {
        if (item.PermissionType == id)
            return &item;
    }
    return nullptr;
}

const tagPermissionItem* CUserPerModel::Find(int id) const
{
    for (const tagPermissionItem& item : m_entries) {
        if (item.PermissionType == id)
            return &item;
    }
    return nullptr;
}

std::vector<int> CUserPerModel::GetTargets(int id) const
{
    const tagPermissionItem* pItem = Find(id);
    return pItem != nullptr ? pItem->Targets : std::vector<int>();
}

void CUserPerModel::SetTargets(int id, const std::vector<int>& targets)
{
    // An empty list leaves an existing entry as it was; RemovePermission is the call that drops
    // it.
    if (targets.empty())
        return;
    if (tagPermissionItem* pItem = Find(id)) {
        pItem->Targets = targets;
        return;
    }
    tagPermissionItem item;
    item.PermissionType = id;
    item.Targets = targets;
    m_entries.push_back(item);
}

void CUserPerModel::RemovePermission(int id)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [id](const tagPermissionItem& item) {
                                       return item.PermissionType == id;
                                   }),
                    m_entries.end());
}

bool CUserPerModel::HasTarget(int id, int target) const
{
    const tagPermissionItem* pItem = Find(id);
    if (pItem == nullptr)
        return false;
    // For -1 it is enough that the entry exists, whatever its targets.
    return target == -1
           || std::find(pItem->Targets.begin(), pItem->Targets.end(), target)
                  != pItem->Targets.end();
}

void CUserPerModel::AddTarget(int id, int target)
{
    if (HasTarget(id, target))
        return;
    // HasTarget was false, so there is no entry yet and none is doubled. The check box is not
    // touched on this path.
    if (target == -1) {
        tagPermissionItem item;
        item.PermissionType = id;
        m_entries.push_back(item);
        return;
    }
    if (tagPermissionItem* pItem = Find(id)) {
        pItem->Targets.push_back(target);
    } else {
        tagPermissionItem item;
        item.PermissionType = id;
        item.Targets.push_back(target);
        m_entries.push_back(item);
    }
    // The entry is changed first and the check box last, so whoever hears the item change already
    // finds the target in m_entries.
    SetRowState(id, Qt::Checked);
}

void CUserPerModel::RemoveTarget(int id, int target)
{
    if (target == -1) {
        RemovePermission(id);
        return;
    }
    tagPermissionItem* pItem = Find(id);
    if (pItem == nullptr)
        return;
    auto found = std::find(pItem->Targets.begin(), pItem->Targets.end(), target);
    if (found == pItem->Targets.end())
        return;
    pItem->Targets.erase(found);
    // With targets {4, 7}, removing 7 keeps the entry; removing 4 next drops it and unchecks the
    // row. Otherwise the emptied entry would read as a permission without target.
    if (pItem->Targets.empty()) {
        RemovePermission(id);
        SetRowState(id, Qt::Unchecked);
    }
}

int CUserPerModel::RowOf(int id) const
{
    // The language must be the one the rows were filled in, or no text matches. An id without name
    // gives -1, since the fills make no row for it.
    const QString name = PermissionToText(id);
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row)->text() == name)
            return row;
    }
    return -1;
}

void CUserPerModel::SetRowState(int id, Qt::CheckState state)
{
    const int row = RowOf(id);
    if (row >= 0 && item(row)->checkState() != state)
        item(row)->setCheckState(state);
}

bool CUserPerModel::SaveToUser(CUser* pUser) const
{
    return pUser != nullptr && pUser->SetPermissions(m_entries);
}
