/*
 * Keeps a two-level tree of groups and cameras in step with the group registry and each group's
 * camera list. Registry announcements arrive through a follower, group and camera notices through
 * queued calls; the handlers compare the stored lists with the live state and move rows to match.
 * The stored lists give the row numbers: a group's index in m_groups is its top-level row, and a
 * camera's list position plus the group's leading rows is its child row. A list and its rows
 * therefore have to change together, list first, with m_listLock released before the tree is
 * touched.
 */
#include "ui/Tree/GroupModel.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/GroupItem.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Tree/TreeIcons.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>

using Vantic::CGroup;
using Vantic::CHandle;
using Vantic::CStream;

namespace {

// The handle is locked for the length of the read; a group that is gone yields an empty name
// instead of a null dereference.
QString GroupName(const CHandle<CGroup>& hGroup)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    return pGroup == nullptr ? QString()
                             : Vantic::CharArrayToQString(pGroup->GetGroupInfo()->Name);
}

QString StreamName(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? QString()
                              : Vantic::CharArrayToQString(pStream->GetStreamInfo().Name);
}

// Asks the group itself, unlike StoredStreams, which returns what the model last applied. A group
// that is gone gives an empty list.
std::vector<CHandle<CStream>> CurrentStreams(const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CStream>> streams;
    if (const std::shared_ptr<CGroup> pGroup = hGroup.Lock())
        pGroup->GetStreams(streams);
    return streams;
}

// Linear search by handle equality. OnStreamsAdded reads -1 as a new camera, OnStreamsReordered as
// one it has no row to move for.
int IndexIn(const std::vector<CHandle<CStream>>& streams, const CHandle<CStream>& hStream)
{
    const auto it = std::find(streams.begin(), streams.end(), hStream);
    return it == streams.end() ? -1 : int(it - streams.begin());
}

} // namespace

CGroupModel::CGroupModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    // Always queued: a slot run inside a notification would attach to and detach
    // from links while the notifying one holds its observer lock.
    connect(this, &CGroupModel::SignalGroupEvent, this, &CGroupModel::OnGroupEvent,
            Qt::QueuedConnection);
    connect(this, &CGroupModel::SignalStreamEvent, this, &CGroupModel::OnStreamEvent,
            Qt::QueuedConnection);
    // The column has to exist first: setHeaderData refuses a section beyond the column count.
    insertColumns(0, 1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);

    Vantic::CGroupMgr* pGroups = m_context.Module<Vantic::CGroupMgr>();
    // Following first, then listing: a group added in between is found listed already.
    m_pFollower = std::make_unique<Vantic::CRegistryFollower<CGroup>>(
        pGroups->Announcer(),
        [this](Vantic::RegistryChange change, const CHandle<CGroup>& hGroup) {
            OnRegistryChange(change, hGroup);
        });
    std::vector<CHandle<CGroup>> groups;
    pGroups->GetAllGroups(groups);
    {
        // Filled before any group is attached, because Update may walk this list on a notifying
        // thread from the first Attach on.
        QMutexLocker locker(&m_listLock);
        m_groups = groups;
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        const CHandle<CGroup>& hGroup = groups[i];
        // Attached before the cameras are read, so that no change falls in between unnoticed. A
        // camera added in that gap is both read here and announced; OnStreamsAdded then finds it
        // stored and skips it.
        Attach(hGroup.GetLink());
        AddGroupItem(hGroup, int(i));
        std::vector<CHandle<CStream>> streams = CurrentStreams(hGroup);
        {
            QMutexLocker locker(&m_listLock);
            m_streamLists.insert(hGroup.GetLink(), streams);
        }
        const QModelIndex groupIndex = index(int(i), 0);
        // Virtual dispatch does not reach a derived class during construction; the qualified name
        // states which version runs.
        for (size_t j = 0; j < streams.size(); ++j)
            CGroupModel::InsertStreamItem(streams[j], int(j), groupIndex);
    }
}

CGroupModel::~CGroupModel()
{
    // No announcement arrives once this returns.
    m_pFollower.reset();
    // The lists are emptied first, so an Update still running elsewhere finds no groups to report,
    // and Detach is called without m_listLock held.
    std::vector<CHandle<CGroup>> groups;
    {
        QMutexLocker locker(&m_listLock);
        groups.swap(m_groups);
        m_streamLists.clear();
    }
    for (const CHandle<CGroup>& hGroup : groups)
        Detach(hGroup.GetLink());
    // The camera items detach while this model can still take their notices.
    removeRows(0, rowCount());
}

void CGroupModel::OnRegistryChange(Vantic::RegistryChange change, const CHandle<CGroup>& hGroup)
{
    // The handle is captured by value because the call may run long after this function has
    // returned. A queued call is dropped by Qt if the model is destroyed first, since the model is
    // its context object.
    auto apply = [this, change, hGroup] {
        if (change == Vantic::RegistryChange::Added) {
            AddGroup(hGroup);
        } else if (change == Vantic::RegistryChange::Removed) {
            RemoveGroup(hGroup);
        } else if (QStandardItem* pItem = item(FindGroupRow(hGroup), 0)) {
            // Any other kind of change refreshes the texts. For a group that is not listed
            // FindGroupRow gives -1, item() gives null and this branch is not entered.
            const QString name = GroupName(hGroup);
            pItem->setText(name);
            pItem->setToolTip(UiToolkit::PlainToolTip(name));
        }
    };
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
}

// Makes only the row, which the model then owns. The group must already stand in m_groups at the
// same index, or row lookups would return a different group.
CGroupItem* CGroupModel::AddGroupItem(const CHandle<CGroup>& hGroup, int row)
{
    auto* pItem = new CGroupItem(hGroup);
    const QString name = GroupName(hGroup);
    pItem->setText(name);
    pItem->setToolTip(UiToolkit::PlainToolTip(name));
    pItem->setIcon(TreeIcons::Group());
    insertRow(row, pItem);
    return pItem;
}

// Refuses an empty handle and a group that is already listed, so a repeated announcement adds no
// second row.
bool CGroupModel::AddGroup(const CHandle<CGroup>& hGroup)
{
    if (hGroup.Empty())
        return false;
    {
        QMutexLocker locker(&m_listLock);
        if (m_streamLists.contains(hGroup.GetLink()))
            return false;
        // Even an empty entry marks the group as listed for the next call; OnStreamsAdded fills it
        // below.
        m_streamLists.insert(hGroup.GetLink(), {});
        m_groups.push_back(hGroup);
    }
    // The group was appended to m_groups above, so its row goes last as well: with three groups
    // before, it gets index 3 in both.
    AddGroupItem(hGroup, rowCount());
    Attach(hGroup.GetLink());
    // Cameras that joined before the row was made announced themselves to nobody.
    OnStreamsAdded(FindGroupRow(hGroup), hGroup);
    return true;
}

// Adds the row and its entry in m_streamItems, but not the entry in m_streamLists, which the
// caller makes beforehand. An index that is not a top-level group row returns null and changes
// nothing.
QStandardItem* CGroupModel::InsertStreamItem(const CHandle<CStream>& hStream, int position,
                                             const QModelIndex& groupIndex)
{
    CGroupItem* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroupItem == nullptr || groupIndex.parent().isValid())
        return nullptr;
    auto* pItem = new CStreamItem(hStream, this);
    const QString name = StreamName(hStream);
    pItem->setText(name);
    pItem->setToolTip(UiToolkit::PlainToolTip(name));
    // Registered before the row goes in, so receivers of rowsInserted can already find the camera
    // through GetStreamIndex.
    m_streamItems.insert(hStream.GetLink(), pItem);
    // Leading rows push the camera down: with one leading row, position 2 becomes child row 3. A
    // position past the end is clamped and the row appended.
    const int row = std::clamp(pGroupItem->GetLeadingRows() + position, 0, pGroupItem->rowCount());
    pGroupItem->insertRow(row, pItem);
    return pItem;
}

void CGroupModel::RemoveGroup(const CHandle<CGroup>& hGroup)
{
    const int row = FindGroupRow(hGroup);
    if (row < 0)
        return;
    EraseGroupRow(row);
}

// The lock covers the lists only. Removing the row emits model signals, and a receiver that calls
// GetGroup or StoredStreams would block for good on the non-recursive m_listLock if it were still
// held. Those receivers see lists that no longer contain the group.
void CGroupModel::EraseGroupRow(int row)
{
    CHandle<CGroup> hGroup;
    {
        QMutexLocker locker(&m_listLock);
        if (row < 0 || row >= int(m_groups.size()))
            return;
        // Copied before the erase, because Detach still needs the link.
        hGroup = m_groups[size_t(row)];
        m_groups.erase(m_groups.begin() + row);
        m_streamLists.remove(hGroup.GetLink());
    }
    Detach(hGroup.GetLink());
    removeRow(row);
}

void CGroupModel::RemoveStreamItem(int position, const QModelIndex& groupIndex)
{
    CGroupItem* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroupItem == nullptr)
        return;
    // The position counts cameras only, so the leading rows are added to reach the child row. The
    // caller has already taken the camera out of its list.
    const int row = pGroupItem->GetLeadingRows() + position;
    if (row >= 0 && row < pGroupItem->rowCount())
        pGroupItem->removeRow(row);
}

int CGroupModel::GetGroupCount() const
{
    QMutexLocker locker(&m_listLock);
    return int(m_groups.size());
}

// A row outside the list gives an empty handle, so the row -1 of an invalid index needs no check
// by the caller.
CHandle<CGroup> CGroupModel::GetGroup(int row) const
{
    QMutexLocker locker(&m_listLock);
    if (row < 0 || row >= int(m_groups.size()))
        return CHandle<CGroup>();
    return m_groups[size_t(row)];
}

// The result serves directly as a top-level row, until a group is removed. It takes m_listLock, so
// it must not be called with that lock held.
int CGroupModel::FindGroupRow(const CHandle<CGroup>& hGroup) const
{
    QMutexLocker locker(&m_listLock);
    const auto it = std::find(m_groups.begin(), m_groups.end(), hGroup);
    return it == m_groups.end() ? -1 : int(it - m_groups.begin());
}

QModelIndex CGroupModel::GetGroupIndex(const CHandle<CGroup>& hGroup) const
{
    if (hGroup.Empty())
        return QModelIndex();
    const int row = FindGroupRow(hGroup);
    return row < 0 ? QModelIndex() : index(row, 0);
}

// Looks at the row number alone. For a camera, pass the parent index, as IsStreamInUse does.
CHandle<CGroup> CGroupModel::GetGroupByIndex(const QModelIndex& index) const
{
    return GetGroup(index.row());
}

QModelIndex CGroupModel::GetGroupIndexOfItem(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    return index.parent().isValid() ? index.parent() : index;
}

// Callers iterate over their own copy, so a list change made meanwhile cannot invalidate their
// iterators. A row out of range gives an empty list.
std::vector<CHandle<CStream>> CGroupModel::StoredStreams(int groupRow) const
{
    QMutexLocker locker(&m_listLock);
    if (groupRow < 0 || groupRow >= int(m_groups.size()))
        return {};
    return m_streamLists.value(m_groups[size_t(groupRow)].GetLink());
}

CGroupItem* CGroupModel::GroupItemAt(int row) const
{
    return dynamic_cast<CGroupItem*>(item(row, 0));
}

CStreamItem* CGroupModel::StreamItemAt(int groupRow, int position) const
{
    CGroupItem* pGroupItem = GroupItemAt(groupRow);
    // Without the test for negative positions, -1 in a group with one leading row would address
    // that leading row.
    if (pGroupItem == nullptr || position < 0)
        return nullptr;
    return dynamic_cast<CStreamItem*>(pGroupItem->child(pGroupItem->GetLeadingRows() + position));
}

CHandle<CStream> CGroupModel::GetStream(int groupRow, int childRow) const
{
    CGroupItem* pGroupItem = GroupItemAt(groupRow);
    if (pGroupItem == nullptr)
        return CHandle<CStream>();
    // Reverses the shift of InsertStreamItem: with one leading row, child row 3 is position 2,
    // while child row 0 gives -1 and so no camera.
    const int position = childRow - pGroupItem->GetLeadingRows();
    const std::vector<CHandle<CStream>> streams = StoredStreams(groupRow);
    if (position < 0 || position >= int(streams.size()))
        return CHandle<CStream>();
    return streams[size_t(position)];
}

CHandle<CStream> CGroupModel::GetStreamByIndex(const QModelIndex& index) const
{
    if (!index.isValid() || !index.parent().isValid())
        return CHandle<CStream>();
    return GetStream(index.parent().row(), index.row());
}

int CGroupModel::GetStreamCount(int groupRow) const
{
    return int(StoredStreams(groupRow).size());
}

std::vector<CHandle<CStream>> CGroupModel::GetGroupStreams(int groupRow) const
{
    return StoredStreams(groupRow);
}

// Goes through the link map, without a list search or a lock, and so belongs on the GUI thread,
// where that map changes.
QModelIndex CGroupModel::GetStreamIndex(const CHandle<CStream>& hStream) const
{
    CStreamItem* pItem = m_streamItems.value(hStream.GetLink(), nullptr);
    return pItem == nullptr ? QModelIndex() : pItem->index();
}

// The type is left untouched when the result is false. An item without the role reads as 0, the
// same value group rows carry.
bool CGroupModel::GetItemType(const QModelIndex& index, int& type) const
{
    QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    type = pItem->data(ResourceModel::ItemTypeRole).toInt();
    return true;
}

// Keys come in row order, group by group. Cameras that no longer exist are skipped, so the result
// can be shorter than the stored counts add up to.
QList<int> CGroupModel::GetAllStreamLsh() const
{
    QList<int> keys;
    const int count = GetGroupCount();
    for (int row = 0; row < count; ++row) {
        for (const CHandle<CStream>& hStream : StoredStreams(row)) {
            if (const std::shared_ptr<CStream> pStream = hStream.Lock())
                keys.append(pStream->GetStreamInfo().LSH);
        }
    }
    return keys;
}

bool CGroupModel::IsGroupCycling(const CHandle<CGroup>& hGroup) const
{
    // Without the leading :: the name would find this one-argument member and the call would not
    // compile.
    return ::IsGroupCycling(m_context, hGroup);
}

bool CGroupModel::IsGroupInUse(const CHandle<CGroup>& hGroup) const
{
    return IsGroupBusy(m_context, hGroup);
}

// The preview manager is asked first; the cycling state of the parent group matters only if it
// says no. A camera that is gone counts as not in use, and one without a row is judged by the
// preview manager alone.
bool CGroupModel::IsStreamInUse(const CHandle<CStream>& hStream) const
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    if (m_context.Module<Vantic::CPreviewMgr>()->IsStreamWorking(pStream->GetStreamInfo().LSH))
        return true;
    const QModelIndex index = GetStreamIndex(hStream);
    return index.isValid() && IsGroupCycling(GetGroupByIndex(index.parent()));
}

void CGroupModel::Update()
{
    // Walking a copy keeps m_listLock free while events are built and signals emitted.
    std::vector<CHandle<CGroup>> groups;
    {
        QMutexLocker locker(&m_listLock);
        groups = m_groups;
    }
    // Every group is looked at: a deleted one does not hide the changes of the others.
    for (const CHandle<CGroup>& hGroup : groups) {
        // An empty handle is reported whatever its state, because OnGroupEvent has to erase its
        // row. A group that still exists is reported only for a state within the range, so other
        // states cost no queued call.
        qVantic::CGroupEvent event(hGroup);
        if (hGroup.Empty()
            || (event.GetState() >= Vantic::GROUP_STATE_STREAMS_ADDED
                && event.GetState() <= Vantic::GROUP_STATE_ORDER_CHANGED))
            emit SignalGroupEvent(event);
    }
}

void CGroupModel::EmitStreamEvent(const CHandle<CStream>& hStream)
{
    // Thousands of cameras may change at once (a device logging out): their
    // notices travel as one batch, with one queued call, not one signal each.
    qVantic::CStreamEvent event(hStream);
    QueueStreamEvent(event);
}

// Only the first event of a batch queues a flush: if 5000 notices arrive before the GUI thread
// gets to run, one FlushStreamEvents call takes them all.
void CGroupModel::QueueStreamEvent(const qVantic::CStreamEvent& event)
{
    {
        QMutexLocker locker(&m_pendingLock);
        m_pendingStreamEvents.append(event);
        // The flag shares the lock with the list, and the flush resets both together. An event
        // therefore either joins the batch not yet taken or finds the flag clear and queues the
        // next one.
        if (m_bFlushQueued)
            return;
        m_bFlushQueued = true;
    }
    QMetaObject::invokeMethod(this, &CGroupModel::FlushStreamEvents, Qt::QueuedConnection);
}

// Erases the entry only if it still names this item. If the camera got a new item before the old
// one goes, the entry belongs to the new one and has to stay.
void CGroupModel::ForgetStreamItem(CStreamItem* pItem)
{
    const auto it = m_streamItems.find(pItem->GetStream().GetLink());
    if (it != m_streamItems.end() && it.value() == pItem)
        m_streamItems.erase(it);
}

void CGroupModel::OnGroupEvent(qVantic::CGroupEvent& event)
{
    const CHandle<CGroup> hGroup = event.GetGroup();
    // The row is looked up now, not when the notice was sent: this slot runs queued, and rows may
    // have shifted or gone since.
    const int row = FindGroupRow(hGroup);
    if (row < 0)
        return;
    if (hGroup.Empty()) {
        EraseGroupRow(row);
        return;
    }
    switch (event.GetState()) {
    case Vantic::GROUP_STATE_STREAMS_ADDED:
        OnStreamsAdded(row, hGroup);
        break;
    case Vantic::GROUP_STATE_STREAMS_REMOVED:
        OnStreamsRemoved(row, hGroup);
        break;
    case Vantic::GROUP_STATE_RENAMED: {
        const QString name = GroupName(hGroup);
        setData(index(row, 0), name, Qt::DisplayRole);
        setData(index(row, 0), UiToolkit::PlainToolTip(name), Qt::ToolTipRole);
        break;
    }
    case Vantic::GROUP_STATE_ORDER_CHANGED:
        OnStreamsReordered(row, hGroup);
        break;
    default:
        break;
    }
}

// Inserts what the group has and the stored list lacks, in the group's order. With A, C stored and
// A, B, C current, only B is new: i is 1, so it takes position 1 and its row lands between the
// two.
void CGroupModel::OnStreamsAdded(int groupRow, const CHandle<CGroup>& hGroup)
{
    const std::vector<CHandle<CStream>> current = CurrentStreams(hGroup);
    for (size_t i = 0; i < current.size(); ++i) {
        int position = -1;
        {
            QMutexLocker locker(&m_listLock);
            std::vector<CHandle<CStream>>& stored = m_streamLists[hGroup.GetLink()];
            if (IndexIn(stored, current[i]) >= 0)
                continue;
            // Earlier cameras are stored by now, so i normally lies within the list. The cap
            // matters if the group lists a camera twice: for A, A, B the stored list holds one
            // entry when i is 2, and B goes to position 1.
            position = std::min(int(i), int(stored.size()));
            stored.insert(stored.begin() + position, current[i]);
        }
        InsertStreamItem(current[i], position, index(groupRow, 0));
    }
}

// Recognises removed cameras by handles that have become empty. Each round erases one entry under
// the lock and removes its row after releasing it. The position stays put after an erase, since
// the next camera slides into it: if entries 1 and 2 are both empty, both are removed at position
// 1.
void CGroupModel::OnStreamsRemoved(int groupRow, const CHandle<CGroup>& hGroup)
{
    const QModelIndex groupIndex = index(groupRow, 0);
    int position = 0;
    for (;;) {
        {
            QMutexLocker locker(&m_listLock);
            std::vector<CHandle<CStream>>& stored = m_streamLists[hGroup.GetLink()];
            while (position < int(stored.size()) && !stored[size_t(position)].Empty())
                ++position;
            if (position >= int(stored.size()))
                return;
            stored.erase(stored.begin() + position);
        }
        RemoveStreamItem(position, groupIndex);
    }
}

// Moves one camera at a time, front to back, until the stored order follows the group's. With A,
// B, C stored and C, A, B current, C moves from 2 to 0 and the other two already fit. Cameras not
// stored yet are passed over.
void CGroupModel::OnStreamsReordered(int groupRow, const CHandle<CGroup>& hGroup)
{
    CGroupItem* pGroupItem = GroupItemAt(groupRow);
    if (pGroupItem == nullptr)
        return;
    const int leading = pGroupItem->GetLeadingRows();
    const std::vector<CHandle<CStream>> current = CurrentStreams(hGroup);
    for (size_t i = 0; i < current.size(); ++i) {
        int from = -1;
        int to = -1;
        {
            QMutexLocker locker(&m_listLock);
            std::vector<CHandle<CStream>>& stored = m_streamLists[hGroup.GetLink()];
            from = IndexIn(stored, current[i]);
            if (from < 0 || from == int(i))
                continue;
            stored.erase(stored.begin() + from);
            to = std::min(int(i), int(stored.size()));
            stored.insert(stored.begin() + to, current[i]);
        }
        // takeRow hands the items over without deleting them, so the pointers in m_streamItems
        // stay valid. The target was computed after the erase, which matches the tree after the
        // row is taken out.
        const QList<QStandardItem*> taken = pGroupItem->takeRow(leading + from);
        pGroupItem->insertRow(leading + to, taken);
    }
}

void CGroupModel::OnStreamEvent(qVantic::CStreamEvent& event)
{
    QueueStreamEvent(event);
}

// Returns true only if the item was changed, which tells FlushStreamEvents which rows to announce.
// It relies on that caller to block the model's signals, as each setter here would otherwise
// announce itself.
bool CGroupModel::ApplyStreamEvent(const qVantic::CStreamEvent& event,
                                   QList<CStreamItem*>& iconReset)
{
    const CHandle<CStream> hStream = event.GetStream();
    CStreamItem* pItem = m_streamItems.value(hStream.GetLink(), nullptr);
    if (pItem == nullptr || pItem->model() != this)
        return false;
    switch (event.GetState()) {
    case Vantic::STREAM_STATE_ONLINE:
        if (pItem->GetHotSpot().Empty()) {
            pItem->setIcon(TreeIcons::Camera());
            // Only cameras given the plain icon are noted; once the batch is done, receivers of
            // SignalUpdateStreamIcon may choose another.
            iconReset.append(pItem);
        } else {
            pItem->setIcon(TreeIcons::MapMark());
        }
        return true;
    case Vantic::STREAM_STATE_OFFLINE:
        pItem->setIcon(TreeIcons::CameraOffline());
        return true;
    case Vantic::STREAM_STATE_RENAMED: {
        const QString name = StreamName(hStream);
        pItem->setText(name);
        pItem->setToolTip(UiToolkit::PlainToolTip(name));
        return true;
    }
    default:
        return false;
    }
}

// Applies the whole batch silently, then announces the changed rows in ranges, and after that
// reports deleted cameras and icon resets. Deleted cameras keep their rows here;
// StreamsAboutToBeRemoved only tells receivers about them.
void CGroupModel::FlushStreamEvents()
{
    QList<qVantic::CStreamEvent> events;
    {
        QMutexLocker locker(&m_pendingLock);
        events.swap(m_pendingStreamEvents);
        m_bFlushQueued = false;
    }
    QSet<CStreamItem*> changed;
    QList<CStreamItem*> iconReset;
    // Persistent indexes follow their rows when others are inserted or removed, and turn invalid
    // when their own row goes, which is tested before the emit.
    QList<QPersistentModelIndex> deleted;
    {
        // The blocker silences every signal of the model, so it has to end with this block, before
        // the emits below.
        const QSignalBlocker blocker(this);
        for (const qVantic::CStreamEvent& event : events) {
            if (event.GetState() == Vantic::STREAM_STATE_DELETED) {
                const QModelIndex index = GetStreamIndex(event.GetStream());
                if (index.isValid())
                    deleted.append(index);
                continue;
            }
            CStreamItem* pItem = m_streamItems.value(event.GetStream().GetLink(), nullptr);
            if (ApplyStreamEvent(event, iconReset))
                changed.insert(pItem);
        }
    }
    // One dataChanged per run of neighbouring rows under one group.
    QMap<QPair<int, int>, bool> rows; // (group row, child row)
    for (CStreamItem* pItem : changed) {
        if (pItem->parent() != nullptr)
            rows.insert({pItem->parent()->row(), pItem->row()}, true);
    }
    // The map sorts by group row, then child row, so neighbours follow one another. Rows (0,1),
    // (0,2), (0,4) and (1,0) give three signals: 1 to 2 and 4 under group 0, and 0 under group 1.
    for (auto it = rows.constBegin(); it != rows.constEnd();) {
        const int groupRow = it.key().first;
        const int first = it.key().second;
        int last = first;
        ++it;
        while (it != rows.constEnd() && it.key().first == groupRow && it.key().second == last + 1) {
            last = it.key().second;
            ++it;
        }
        const QModelIndex parentIndex = index(groupRow, 0);
        emit dataChanged(index(first, 0, parentIndex), index(last, 0, parentIndex));
    }
    for (const QPersistentModelIndex& index : deleted) {
        if (index.isValid())
            emit StreamsAboutToBeRemoved(index.parent(), index.row());
    }
    for (CStreamItem* pItem : iconReset) {
        if (m_streamItems.value(pItem->GetStream().GetLink(), nullptr) == pItem)
            emit SignalUpdateStreamIcon(pItem);
    }
}
