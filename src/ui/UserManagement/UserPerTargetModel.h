#pragma once

#include <QStandardItemModel>

class CUserPerModel;
class QTreeView;
namespace Vantic {
class CDeviceMgr;
class CGroupMgr;
} // namespace Vantic

// The targets of the permission chosen in the list: the groups with their cameras, or
// the devices, one checkable row each, the target key under Qt::UserRole + 1 (-1 for a
// group row).
class CUserPerTargetModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { KeyRole = Qt::UserRole + 1 };

    // Owned by the view.
    CUserPerTargetModel(QTreeView* parentView, bool editable, Vantic::CGroupMgr* pGroups,
                        Vantic::CDeviceMgr* pDevices);

    void ShowCameras(const CUserPerModel* pPermissions, int id);
    void ShowDevices(const CUserPerModel* pPermissions, int id);
    void Clear();

private:
    bool m_bEditable = false;
    Vantic::CGroupMgr* m_pGroups = nullptr;   // not owned
    Vantic::CDeviceMgr* m_pDevices = nullptr; // not owned
};
