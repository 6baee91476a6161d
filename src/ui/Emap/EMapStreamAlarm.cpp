/*
 * Keeps the recent alarm texts of the cameras in a table laid out like the group tree, and passes
 * changes on to the scene nodes registered with it. An alarm or its removal goes through PlacesOf,
 * which finds the camera's positions in the table by hash; then the texts change, the camera nodes
 * showing that stream get the new list, and the hot regions linked to the group's map gain or lose
 * the hot spot. The row slots follow the group model. Removal goes by row number, so the table's
 * order has to match the model's.
 */
#include "EMapStreamAlarm.h"

#include "CameraNode.h"
#include "HotRegionNode.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <vector>

using namespace Vantic;

CEMapStreamAlarm::CEMapStreamAlarm(CUiContext& context)
    : m_context(context)
    , m_pGroupModel(qobject_cast<CGroupModel*>(context.Models()->GetModel(MODEL_GROUP)))
{
    // Groups that exist already send no rowsInserted signal to this object, so they are read once
    // here; later ones come in through RowsInserted.
    std::vector<CHandle<CGroup>> groups;
    if (CGroupMgr* pGroups = context.Module<CGroupMgr>())
        pGroups->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        GroupAlarmEntry entry;
        entry.group = hGroup;
        std::vector<CHandle<CStream>> streams;
        // A group whose handle no longer locks still gets an entry, with no cameras, so that the
        // groups after it keep their position.
        if (const std::shared_ptr<CGroup> pGroup = hGroup.Lock())
            pGroup->GetStreams(streams);
        for (const CHandle<CStream>& hStream : streams) {
            StreamAlarmEntry stream;
            stream.stream = hStream;
            entry.streams.append(stream);
        }
        m_table.append(entry);
    }
    if (m_pGroupModel) {
        connect(m_pGroupModel, &QAbstractItemModel::rowsInserted, this,
                &CEMapStreamAlarm::RowsInserted);
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CEMapStreamAlarm::RowsAboutToBeRemoved);
    }
}

CEMapStreamAlarm::~CEMapStreamAlarm() = default;

CEmapMgr* CEMapStreamAlarm::Emaps() const
{
    return m_context.Module<CEmapMgr>();
}

bool CEMapStreamAlarm::AddCameraNode(QGraphicsItem* pItem)
{
    if (!pItem)
        return false;
    m_cameraNodes.append(pItem);
    return true;
}

bool CEMapStreamAlarm::AddHotRegionNode(QGraphicsItem* pItem)
{
    if (!pItem)
        return false;
    m_hotRegionNodes.append(pItem);
    return true;
}

void CEMapStreamAlarm::GetStreamAlarmTexts(const CHandle<CStream>& hStream,
                                           QStringList& texts) const
{
    // Handles are equal when they share one link; every node of a map asks, so the
    // stream's link is taken once.
    const CObservable* pLink = hStream.GetLink();
    // The first match wins: for a camera held by two groups the texts come from the group nearer
    // the front of the table.
    for (const GroupAlarmEntry& group : m_table) {
        for (const StreamAlarmEntry& entry : group.streams) {
            if (entry.stream.GetLink() == pLink) {
                texts = entry.texts;
                return;
            }
        }
    }
}

void CEMapStreamAlarm::ClearStreamAlarm(const CHandle<CStream>& hStream)
{
    // There is no early exit, because one camera can be listed under several groups. Only the
    // table changes here; the registered nodes are not told.
    for (GroupAlarmEntry& group : m_table) {
        for (StreamAlarmEntry& entry : group.streams) {
            if (entry.stream == hStream)
                entry.texts.clear();
        }
    }
}

void CEMapStreamAlarm::ClearGroupAlarms(const CHandle<CGroup>& hGroup)
{
    if (hGroup.Empty())
        return;
    for (GroupAlarmEntry& group : m_table) {
        if (group.group == hGroup) {
            for (StreamAlarmEntry& entry : group.streams)
                entry.texts.clear();
            return;
        }
    }
}

void CEMapStreamAlarm::GetMapAlarms(int mapLsh, QMap<int, QString>& alarms) const
{
    CEmapMgr* pEmaps = Emaps();
    if (!pEmaps)
        return;
    const std::shared_ptr<CEmap> pEmap = pEmaps->GetEmapByLsh(mapLsh).Lock();
    // On these early returns the caller's map is left as it was, and further down entries are only
    // added to it, so the caller passes in an empty map if it wants this map's alarms alone.
    if (!pEmap || !pEmap->GetEmapInfo()->IsLockScale)
        return;
    const CHandle<CGroup> hGroup = pEmap->GetGroup();
    std::vector<CHandle<CHotSpot>> hotSpots;
    pEmap->GetHotSpots(hotSpots);
    for (const GroupAlarmEntry& group : m_table) {
        if (!(group.group == hGroup))
            continue;
        for (const StreamAlarmEntry& entry : group.streams) {
            if (entry.texts.isEmpty())
                continue;
            for (const CHandle<CHotSpot>& hHotSpot : hotSpots) {
                const std::shared_ptr<CHotSpot> pHotSpot = hHotSpot.Lock();
                if (pHotSpot && pHotSpot->GetStream() == entry.stream)
                    alarms.insert(pHotSpot->GetHotSpotInfo()->LSH,
                                  CharArrayToQString(pHotSpot->GetHotSpotInfo()->Name));
            }
        }
        break;
    }
}

void CEMapStreamAlarm::UpdateCameraNodes(const StreamAlarmEntry& entry)
{
    for (QGraphicsItem* pItem : m_cameraNodes) {
        // The casts are unchecked, so nothing but CCameraNode objects may be registered through
        // AddCameraNode. TableHotRegion makes the same demand on AddHotRegionNode.
        auto* pNode = static_cast<CCameraNode*>(static_cast<CEMapItemNode*>(
            static_cast<QGraphicsObject*>(pItem)));
        if (pNode->GetStream() == entry.stream)
            pNode->SetAlarmTexts(entry.texts);
    }
}

namespace {

// The first hot spot of the map whose camera is the alarm's.
CHandle<CHotSpot> TableFirstMatchingHotSpot(CEmap& emap, const EMAP_AlARM_INFO& info)
{
    std::vector<CHandle<CHotSpot>> hotSpots;
    emap.GetHotSpots(hotSpots);
    for (const CHandle<CHotSpot>& hHotSpot : hotSpots) {
        const std::shared_ptr<CHotSpot> pHotSpot = hHotSpot.Lock();
        if (pHotSpot
            && CCameraNode::StreamMatches(pHotSpot->GetStream(), info.DeviceLSH, info.ChannelLSH))
            return hHotSpot;
    }
    return CHandle<CHotSpot>();
}

CHotRegionNode* TableHotRegion(QGraphicsItem* pItem)
{
    return static_cast<CHotRegionNode*>(
        static_cast<CEMapItemNode*>(static_cast<QGraphicsObject*>(pItem)));
}

} // namespace

QList<CEMapStreamAlarm::TablePlace> CEMapStreamAlarm::PlacesOf(const EMAP_AlARM_INFO& info)
{
    // The device LSH fills the upper 32 bits and the channel LSH the lower: device 2, channel 5
    // gives 2 * 4294967296 + 5 = 8589934597. The cast to quint32 keeps a negative channel from
    // spreading its sign bits over the device half.
    auto keyOf = [](int deviceLsh, int channelLsh) {
        return (qint64(deviceLsh) << 32) | quint32(channelLsh);
    };
    if (m_bPlacesStale) {
        m_placesOfCamera.clear();
        // Places are added group by group, so those of one camera in the same group stand next to
        // each other. ProcessAlarm and OnCleanHotspotAlarm need this order to recognise a group's
        // last place.
        for (int g = 0; g < m_table.size(); ++g) {
            const QList<StreamAlarmEntry>& streams = m_table[g].streams;
            for (int s = 0; s < streams.size(); ++s) {
                const std::shared_ptr<CStream> pStream = streams[s].stream.Lock();
                const std::shared_ptr<CChannel> pChannel =
                    pStream ? pStream->GetChannel().Lock() : nullptr;
                if (pChannel)
                    m_placesOfCamera[keyOf(pChannel->GetChannelInfo()->DeviceLSH,
                                           pChannel->GetChannelInfo()->LSH)]
                        .append(TablePlace(g, s));
            }
        }
        m_bPlacesStale = false;
    }
    QList<TablePlace> places = m_placesOfCamera.value(keyOf(info.DeviceLSH, info.ChannelLSH));
    // A camera that went since the index was built no longer matches.
    places.erase(std::remove_if(places.begin(), places.end(),
                                [&](const TablePlace& place) {
                                    return !CCameraNode::StreamMatches(
                                        m_table[place.first].streams[place.second].stream,
                                        info.DeviceLSH, info.ChannelLSH);
                                }),
                 places.end());
    return places;
}

void CEMapStreamAlarm::ProcessAlarm(EMAP_AlARM_INFO info)
{
    CEmapMgr* pEmaps = Emaps();
    if (!pEmaps)
        return;
    const QList<TablePlace> places = PlacesOf(info);
    for (int i = 0; i < places.size(); ++i) {
        GroupAlarmEntry& group = m_table[places[i].first];
        // A group without a map is passed over before the text is stored, so its cameras collect
        // no texts.
        const std::shared_ptr<CEmap> pEmap = pEmaps->GetEmapByGroup(group.group).Lock();
        if (!pEmap)
            continue;
        StreamAlarmEntry& entry = group.streams[places[i].second];
        // With kMaxTexts at 3, a list A, B, C that receives D first loses A and ends as B, C, D.
        if (entry.texts.size() >= kMaxTexts)
            entry.texts.removeFirst();
        entry.texts.append(info.AlarmText);
        UpdateCameraNodes(entry);
        // The group's hot regions once, after its last place.
        if (i + 1 < places.size() && places[i + 1].first == places[i].first)
            continue;
        const int mapLsh = pEmap->GetEmapInfo()->LSH;
        for (QGraphicsItem* pItem : m_hotRegionNodes) {
            CHotRegionNode* pNode = TableHotRegion(pItem);
            if (pNode->GetLinkedMapLsh() != mapLsh)
                continue;
            const std::shared_ptr<CHotSpot> pHotSpot = TableFirstMatchingHotSpot(*pEmap, info).Lock();
            if (pHotSpot)
                pNode->AddHotSpotAlarm(pHotSpot->GetHotSpotInfo()->LSH,
                                       CharArrayToQString(pHotSpot->GetHotSpotInfo()->Name));
        }
    }
}

void CEMapStreamAlarm::OnCleanHotspotAlarm(EMAP_AlARM_INFO info)
{
    CEmapMgr* pEmaps = Emaps();
    if (!pEmaps)
        return;
    const QList<TablePlace> places = PlacesOf(info);
    for (int i = 0; i < places.size(); ++i) {
        GroupAlarmEntry& group = m_table[places[i].first];
        const std::shared_ptr<CEmap> pEmap = pEmaps->GetEmapByGroup(group.group).Lock();
        if (!pEmap)
            continue;
        StreamAlarmEntry& entry = group.streams[places[i].second];
        // One equal text goes per message, so the same text raised twice needs two clean-ups
        // before it is gone.
        entry.texts.removeOne(info.AlarmText);
        const bool textsEmptied = entry.texts.isEmpty();
        UpdateCameraNodes(entry);
        if (i + 1 < places.size() && places[i + 1].first == places[i].first)
            continue;
        // The hot region keeps its mark while the camera still has texts: with two texts left in
        // the list, the first clean-up changes only the camera nodes.
        if (!textsEmptied)
            continue;
        const int mapLsh = pEmap->GetEmapInfo()->LSH;
        for (QGraphicsItem* pItem : m_hotRegionNodes) {
            CHotRegionNode* pNode = TableHotRegion(pItem);
            if (pNode->GetLinkedMapLsh() != mapLsh)
                continue;
            const std::shared_ptr<CHotSpot> pHotSpot = TableFirstMatchingHotSpot(*pEmap, info).Lock();
            if (pHotSpot)
                pNode->RemoveHotSpotAlarm(pHotSpot->GetHotSpotInfo()->LSH,
                                          CharArrayToQString(pHotSpot->GetHotSpotInfo()->Name));
        }
    }
}

void CEMapStreamAlarm::RowsInserted(const QModelIndex& parent, int first, int last)
{
    if (!m_pGroupModel)
        return;
    // Set before the early returns below. The index stores positions, and it is rebuilt only when
    // the next alarm asks for it, so a long run of inserts costs one rebuild.
    m_bPlacesStale = true;
    // Rows without a parent are groups. They enter without cameras; the cameras arrive as child
    // rows and take the branch further down.
    if (!parent.isValid()) {
        for (int row = first; row <= last; ++row) {
            const CHandle<CGroup> hGroup = m_pGroupModel->GetGroup(row);
            if (!hGroup.Empty()) {
                GroupAlarmEntry entry;
                entry.group = hGroup;
                m_table.append(entry);
            }
        }
        return;
    }
    CGroupMgr* pGroups = m_context.Module<CGroupMgr>();
    if (!pGroups)
        return;
    for (int row = first; row <= last; ++row) {
        const QModelIndex child = m_pGroupModel->index(row, 0, parent);
        const CHandle<CStream> hStream = m_pGroupModel->GetStream(parent.row(), child.row());
        // The group is found through the stream and then matched by handle, so adding a camera
        // does not depend on the table position of its group.
        const CHandle<CGroup> hGroup = pGroups->GetGroupOfStream(hStream);
        if (hGroup.Empty())
            return;
        for (GroupAlarmEntry& group : m_table) {
            if (group.group == hGroup) {
                StreamAlarmEntry entry;
                entry.stream = hStream;
                group.streams.append(entry);
            }
        }
    }
}

void CEMapStreamAlarm::RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    m_bPlacesStale = true;
    if (parent.isValid()) {
        const int groupRow = parent.row();
        if (groupRow < 0 || groupRow >= m_table.size())
            return;
        QList<StreamAlarmEntry>& streams = m_table[groupRow].streams;
        // Removal runs from back to front so that the rows still to go keep their numbers: rows 1
        // to 3 go as 3, 2, 1. The qMin keeps the start inside the list when the table holds fewer
        // rows than the model reports.
        for (int row = qMin(last, int(streams.size()) - 1); row >= first && row >= 0; --row)
            streams.removeAt(row);
        return;
    }
    for (int row = qMin(last, int(m_table.size()) - 1); row >= first && row >= 0; --row)
        m_table.removeAt(row);
}
