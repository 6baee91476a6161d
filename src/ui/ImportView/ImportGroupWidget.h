// The group side of the camera import page and the wizard's group step: the camera
// groups and their entries, with creating, renaming and removing groups and entries,
// re-reading camera names and moving entries by drag and drop. It owns no data: every
// change goes through the group manager, whose observers update all group trees.
#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QWidget>

class CGroupModel;
class CGroupTreeView;
class CLocationViewWidget;
class CPushButton;
class QAction;
class QMenu;

class CUiContext;

class CImportGroupWidget : public QWidget
{
    Q_OBJECT
public:
    // The context outlives the widget.
    explicit CImportGroupWidget(CUiContext& context, QWidget* parent = nullptr);
    ~CImportGroupWidget() override;

    void SetDragEnabled(bool enabled);
    void SetExpanded(const QModelIndex& index, bool expanded);
    QModelIndex CurrentIndex() const;
    QModelIndexList SelectedIndexes() const;
    void SetCurrentIndex(const QModelIndex& index);
    void SetButtonsEnabled(bool enabled);
    Vantic::CHandle<Vantic::CGroup> CreateGroup(const QString& name);

    CGroupTreeView* GroupView() const { return m_pGroupView; }
    QMenu* CameraMenu() const { return m_pCameraMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }

public slots:
    void OnAddGroupBtnClicked();
    void OnDelSelectedRows();
    void OnSlotModifyGroup();
    void GroupDoubleClicked(QModelIndex& index);
    void OnDrop(int position, int groupRow);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void ItemRightClicked(QModelIndex& index);

private:
    CGroupModel* Model() const;
    bool MayManage() const;
    QModelIndexList SortedSelection() const;
    void ModifyGroup(const QModelIndex& index);
    void ModifyCamera(const QModelIndex& index);
    void RemoveCameras(const QModelIndexList& selection);
    void RemoveGroups(const QModelIndexList& selection);
    void SelectNeighbour(const QModelIndexList& selection);
    void CreateMenus();
    void GetExpandState(bool& allExpanded, bool& allCollapsed) const;
    void ExpandAllGroups(bool expand);
    struct CameraEntry
    {
        Vantic::CHandle<Vantic::CGroup> hGroup;
        Vantic::CHandle<Vantic::CStream> hStream;
    };
    void UpdateCameraNames(QObject* sender);
    void UpdateCameraNames(const QList<CameraEntry>& entries);
    // Once the devices answered: the new names, the log and the failures.
    void ApplyCameraNames(const QList<CameraEntry>& entries,
                          const QList<Vantic::CHandle<Vantic::CChannel>>& channels,
                          const QList<bool>& refreshed);
    void ShowInformation(const QString& text);
    void ShowEventInformation(const QString& text);

    CUiContext& m_context; // not owned

    // The form's widgets, owned through Qt parents.
    CPushButton* m_pAddGroupBtn = nullptr;
    CPushButton* m_pModifyGroupBtn = nullptr;
    CPushButton* m_pRemoveGroupBtn = nullptr;
    CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CGroupTreeView* m_pGroupView = nullptr;
    // Menus and actions, owned by the widget.
    QMenu* m_pCameraMenu = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pCameraModify = nullptr;
    QAction* m_pCameraDelete = nullptr;
    QAction* m_pCameraUpdateName = nullptr;
    QAction* m_pGroupExpand = nullptr;
    QAction* m_pGroupShrink = nullptr;
    QAction* m_pGroupModify = nullptr;
    QAction* m_pGroupDelete = nullptr;
    QAction* m_pGroupUpdateName = nullptr;
};
