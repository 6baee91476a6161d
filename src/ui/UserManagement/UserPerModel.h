#pragma once

#include "module/InfoMgr/DataProcess/UserPermissionDataProcess.h"

#include <QStandardItemModel>

#include <vector>

class QTreeView;
namespace Vantic {
class CUser;
}

// The permissions a user's type may hold, one checkable row each (named by
// PermissionToText), with the working copy of the user's permissions: which cameras or
// devices each one applies to. The header "All" carries a check box over all rows.
class CUserPerModel : public QStandardItemModel
{
    Q_OBJECT
public:
    // Owned by the view; the header is clickable when editable.
    CUserPerModel(QTreeView* parentView, bool editable);

    bool IsEditable() const { return m_bEditable; }
    // The stored permissions of a user; a permission the type may not hold keeps its
    // entry but gets no row.
    void FillFromUser(Vantic::CUser* pUser);
    // The defaults of a type for a user being modified: all on for types 0 and 1.
    void FillDefaultsForUser(Vantic::CUser* pUser, int type);
    // The defaults of a type for a new user: all on for type 1; rows always checkable.
    void FillDefaults(int type);

    // Every camera of every group and every device, as targets of "all".
    void SetAllTargets(const std::vector<int>& streams, const std::vector<int>& devices);
    const std::vector<int>& AllStreams() const { return m_allStreams; }
    const std::vector<int>& AllDevices() const { return m_allDevices; }

    std::vector<int> GetTargets(int id) const;
    // Nothing for an empty list.
    void SetTargets(int id, const std::vector<int>& targets);
    void RemovePermission(int id);
    // Target -1 is a permission without target.
    void AddTarget(int id, int target);
    void RemoveTarget(int id, int target);
    bool HasTarget(int id, int target) const;
    const std::vector<Vantic::tagPermissionItem>& Entries() const { return m_entries; }
    // Replaces the user's stored permissions with the working copy; false when not saved.
    bool SaveToUser(Vantic::CUser* pUser) const;

    // The row named after a permission, or -1.
    int RowOf(int id) const;

private:
    void FillDefaultRows(int type, bool allOn, bool alwaysCheckable);
    void AppendRow(int id, bool checkable, Qt::CheckState state);
    Vantic::tagPermissionItem* Find(int id);
    const Vantic::tagPermissionItem* Find(int id) const;
    void SetRowState(int id, Qt::CheckState state);

    std::vector<Vantic::tagPermissionItem> m_entries;
    bool m_bEditable = false;
    std::vector<int> m_allStreams;
    std::vector<int> m_allDevices;
};
