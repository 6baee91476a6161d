#pragma once

#include "ui/Public/ComboBox/LocationComboBox.h"

class CTreeView;
class QAction;
class QStandardItemModel;

// The camera chooser: the group/camera tree as popup; remembers the choice as group
// and camera rows and keeps them right while the model changes.
class CGroupComboBox : public CLocationComboBox
{
    Q_OBJECT
public:
    // groups: the group/camera tree (not owned; may be null: an empty chooser).
    explicit CGroupComboBox(QStandardItemModel* groups, QWidget* parent = nullptr);

    QModelIndex CurrentIndex() const;
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentIndex(int groupRow, int cameraRow);
    int GroupRow() const { return m_groupRow; }
    int CameraRow() const { return m_cameraRow; }
    CTreeView* Tree() const { return m_pTree; }
    QAction* ExpandAction() const { return m_pExpandAction; }
    QAction* CollapseAction() const { return m_pCollapseAction; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

public slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();

private:
    void ShowName(const QString& name);

    int m_groupRow = -1;
    int m_cameraRow = -1;
    CTreeView* m_pTree = nullptr;
    QAction* m_pExpandAction = nullptr;
    QAction* m_pCollapseAction = nullptr;
};
