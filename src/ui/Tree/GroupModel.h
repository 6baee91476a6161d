#pragma once

#include "ui/ClientConfig/GroupEvent.h"
#include "ui/ClientConfig/StreamEvent.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/Registry.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStandardItemModel>

#include <memory>
#include <vector>

class CGroupItem;
class CUiContext;
class CStreamItem;

// The camera groups with their cameras: one top-level row per group, under it
// its leading rows, then one row per camera. It follows the group registry: a group
// listed there gets a row, one taken out loses it. Groups and cameras notify on any
// thread; the notifications reach the tree only through queued signals, and
// the tree, the group list and the camera lists change only on the GUI thread.
class CGroupModel : public QStandardItemModel, public Vantic::CObserver
{
    Q_OBJECT
public:
    // The context outlives the model.
    explicit CGroupModel(CUiContext& context, QObject* parent = nullptr);
    ~CGroupModel() override;

    // Appends an empty group row; its cameras arrive with its state-1 notice.
    virtual bool AddGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    // Creates the camera row for list position `position` under the group row.
    virtual QStandardItem* InsertStreamItem(const Vantic::CHandle<Vantic::CStream>& hStream,
                                            int position, const QModelIndex& groupIndex);

    CGroupItem* AddGroupItem(const Vantic::CHandle<Vantic::CGroup>& hGroup, int row);
    void RemoveGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    void RemoveStreamItem(int position, const QModelIndex& groupIndex);

    int GetGroupCount() const;
    Vantic::CHandle<Vantic::CGroup> GetGroup(int row) const;
    int FindGroupRow(const Vantic::CHandle<Vantic::CGroup>& hGroup) const;
    QModelIndex GetGroupIndex(const Vantic::CHandle<Vantic::CGroup>& hGroup) const;
    Vantic::CHandle<Vantic::CGroup> GetGroupByIndex(const QModelIndex& index) const;
    QModelIndex GetGroupIndexOfItem(const QModelIndex& index) const;
    Vantic::CHandle<Vantic::CStream> GetStream(int groupRow, int childRow) const;
    Vantic::CHandle<Vantic::CStream> GetStreamByIndex(const QModelIndex& index) const;
    int GetStreamCount(int groupRow) const;
    std::vector<Vantic::CHandle<Vantic::CStream>> GetGroupStreams(int groupRow) const;
    QModelIndex GetStreamIndex(const Vantic::CHandle<Vantic::CStream>& hStream) const;
    bool GetItemType(const QModelIndex& index, int& type) const;
    QList<int> GetAllStreamLsh() const;
    // Whether the live view or a playback holds the group or camera; false for an
    // empty handle.
    bool IsGroupCycling(const Vantic::CHandle<Vantic::CGroup>& hGroup) const;
    bool IsGroupInUse(const Vantic::CHandle<Vantic::CGroup>& hGroup) const;
    // The camera plays, or the group whose row holds it cycles.
    bool IsStreamInUse(const Vantic::CHandle<Vantic::CStream>& hStream) const;

    // The notifying thread: hands the groups with a change to the GUI thread.
    void Update() override;
    // The notifying thread of a camera item: queues the notice for the next batch.
    void EmitStreamEvent(const Vantic::CHandle<Vantic::CStream>& hStream);
    // A camera item that goes.
    void ForgetStreamItem(CStreamItem* pItem);

signals:
    void StreamsAboutToBeRemoved(QModelIndex groupIndex, int row);
    void SignalGroupEvent(qVantic::CGroupEvent& event);
    void SignalStreamEvent(qVantic::CStreamEvent& event);
    void SignalUpdateStreamIcon(QStandardItem* pItem);

public slots:
    void OnGroupEvent(qVantic::CGroupEvent& event);
    void OnStreamEvent(qVantic::CStreamEvent& event);

protected:
    CUiContext& Context() const { return m_context; }
    // The group's camera at list position; null outside the list.
    CStreamItem* StreamItemAt(int groupRow, int position) const;
    CGroupItem* GroupItemAt(int row) const;
    // The group's camera list, copied under the lock.
    std::vector<Vantic::CHandle<Vantic::CStream>> StoredStreams(int groupRow) const;

private:
    void OnRegistryChange(Vantic::RegistryChange change,
                          const Vantic::CHandle<Vantic::CGroup>& hGroup);
    void OnStreamsAdded(int groupRow, const Vantic::CHandle<Vantic::CGroup>& hGroup);
    void OnStreamsRemoved(int groupRow, const Vantic::CHandle<Vantic::CGroup>& hGroup);
    void OnStreamsReordered(int groupRow, const Vantic::CHandle<Vantic::CGroup>& hGroup);
    void EraseGroupRow(int row);
    void QueueStreamEvent(const qVantic::CStreamEvent& event);
    void FlushStreamEvents();
    bool ApplyStreamEvent(const qVantic::CStreamEvent& event, QList<CStreamItem*>& iconReset);

    CUiContext& m_context; // not owned
    // Guards m_groups and m_streamLists against the notifying threads' walk.
    mutable QMutex m_listLock;
    std::vector<Vantic::CHandle<Vantic::CGroup>> m_groups;
    // Keyed by the group's link: handles of one group share it.
    QMap<Vantic::CObservable*, std::vector<Vantic::CHandle<Vantic::CStream>>> m_streamLists;
    // The camera rows by the camera's link (items owned by the tree); GUI thread only.
    QHash<Vantic::CObservable*, CStreamItem*> m_streamItems;
    // Camera notices that wait for the next batch, from any thread.
    QMutex m_pendingLock;
    QList<qVantic::CStreamEvent> m_pendingStreamEvents;
    bool m_bFlushQueued = false;
    std::unique_ptr<Vantic::CRegistryFollower<Vantic::CGroup>> m_pFollower; // owned
};
