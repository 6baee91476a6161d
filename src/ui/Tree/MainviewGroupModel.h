#pragma once

#include "ui/Tree/GroupModel.h"

#include <QMutex>

// The "Local Clips" node of a live-view group.
class ClipsItem : public QStandardItem
{
public:
    ClipsItem();
};

// The "SnapShots" node of a live-view group.
class SnapShotsItem : public QStandardItem
{
public:
    SnapShotsItem();
};

// The live view's camera groups: the group tree with a "Local Clips" and a
// "SnapShots" node after the cameras of every group.
class CMainviewGroupModel : public CGroupModel
{
    Q_OBJECT
public:
    explicit CMainviewGroupModel(CUiContext& context, QObject* parent = nullptr);

    bool AddGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup) override;
    QModelIndex GetIndexFromItem(QStandardItem* pItem);

private:
    void AppendNodes(int groupRow);

    QMutex m_indexLock;
};
