/*
 * Draws a link to another map on the e-map and keeps the list of hot spots that have alarms on
 * that linked map. Alarms arrive in bulk through SetStreamAlarm or one at a time through
 * AddHotSpotAlarm and RemoveHotSpotAlarm, and these update the names, the order, the history menu
 * and the alarm light together. Mouse input leaves as signals carrying the item's list index,
 * while menu choices call the page directly and do nothing without one. The hot zone is held by
 * handle and locked for each read, so it may be absent at any time.
 */
#include "HotRegionNode.h"

#include "EMapStreamAlarm.h"
#include "ElectronicMap.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>

using namespace Vantic;

CHotRegionNode::CHotRegionNode(QGraphicsView* view, QGraphicsItem* parent)
    : CEMapItemNode(view, parent)
{
    SetName(tr("HotRegion") + " 01");
    SetPicIndex(0);
}

CHotRegionNode::~CHotRegionNode() = default;

// The index must fit the six icons, 0 to 5; anything else, such as 7 or -1, falls back to 0, the
// link icon.
QString CHotRegionNode::IconForIndex(int index) const
{
    static const char* const icons[] = {"map-link.png",   "map_edit.png",   "map_add.png",
                                        "map_delete.png", "modify_map.png", "Remove_Map.png"};
    if (index < 0 || index > 5)
        index = 0;
    return QString(":/images/eMap/") + icons[index];
}

int CHotRegionNode::GetHotZoneLsh() const
{
    // The locked pointer keeps the zone alive while its info is read; an empty handle gives 0.
    const std::shared_ptr<CHotZone> pZone = m_hHotZone.Lock();
    return pZone ? pZone->GetHotZoneInfo()->LSH : 0;
}

int CHotRegionNode::GetLinkedMapLsh() const
{
    const std::shared_ptr<CHotZone> pZone = m_hHotZone.Lock();
    return pZone ? pZone->GetHotZoneInfo()->AssociatedEMapLSH : 0;
}

void CHotRegionNode::RebuildEntries()
{
    const int count = int(m_alarmOrder.size());
    for (int j = 0; j < kHistoryEntries; ++j) {
        // Entries run from the newest alarm back. With two alarms, j = 0 takes position 1, j = 1
        // takes position 0, and j = 2 gives -1 and is blanked.
        const int at = count - 1 - j;
        if (at >= 0) {
            const int lsh = m_alarmOrder[at];
            SetHistoryEntry(j, m_alarmNames.value(lsh) + "  " + tr("Alarm"), lsh);
        } else {
            SetHistoryEntry(j, QString(), -1);
        }
    }
}

void CHotRegionNode::AddHotSpotAlarm(int lsh, const QString& name)
{
    // An alarm already listed in the menu is left alone, so a repeat does not change its place in
    // the order.
    for (QAction* pAction : m_pHistoryMenu->actions()) {
        if (pAction->data().isValid() && pAction->data().toUInt() == static_cast<uint>(lsh))
            return;
    }
    m_alarmNames[lsh] = name;
    m_alarmOrder.append(lsh);
    RebuildEntries();
    SetAlarmOn(true);
    StartBlinking();
    prepareGeometryChange();
    update();
}

void CHotRegionNode::RemoveHotSpotAlarm(int lsh, const QString&)
{
    m_alarmOrder.removeOne(lsh);
    m_alarmNames.remove(lsh);
    RebuildEntries();
    // The light stays on until the last alarm is gone; then the history menu is hidden as well,
    // since it may still be open.
    if (m_alarmNames.isEmpty()) {
        SetAlarmOn(false);
        StopBlinking();
        m_pHistoryMenu->hide();
    }
    prepareGeometryChange();
    update();
}

// The alarms are looked up by linked map, so the hot zone must be set before this call. A null
// table is stored, but the present list and light stay as they are.
void CHotRegionNode::SetStreamAlarm(CEMapStreamAlarm* pTable)
{
    m_pStreamAlarm = pTable;
    if (!pTable)
        return;
    m_alarmNames.clear();
    pTable->GetMapAlarms(GetLinkedMapLsh(), m_alarmNames);
    // QMap iterates by key, so the order starts out as ascending LSH; later alarms are appended
    // behind these.
    m_alarmOrder = QVector<int>(m_alarmNames.keyBegin(), m_alarmNames.keyEnd());
    const QList<int> keys = m_alarmNames.keys();
    for (int j = 0; j < kHistoryEntries; ++j) {
        if (j < keys.size())
            SetHistoryEntry(j, m_alarmNames.value(keys[j]) + "  " + tr("Alarm"), keys[j]);
        else
            SetHistoryEntry(j, HistoryBlank(), -1);
    }
    if (!m_alarmNames.isEmpty()) {
        SetAlarmOn(true);
        StartBlinking();
    } else {
        SetAlarmOn(false);
        StopBlinking();
    }
    prepareGeometryChange();
    update();
}

void CHotRegionNode::Release()
{
    hide();
    SetSelected(false);
    m_hHotZone = CHandle<CHotZone>();
    for (int i = 0; i < kHistoryEntries; ++i)
        SetHistoryEntry(i, QString(), 0);
}

void CHotRegionNode::EmitSavePos(const QPointF& pos)
{
    emit WriteHotRegionPosToDB(GetListIndex(), pos.x(), pos.y());
}

void CHotRegionNode::OnGotoMap()
{
    if (m_pPage)
        m_pPage->OnGotoLinkMap();
}

void CHotRegionNode::OnClearHotRegionAlarm()
{
    if (!m_pPage)
        return;
    m_pPage->ClearGroupAlarm(GetLinkedMapLsh());
    SetAlarmOn(false);
    prepareGeometryChange();
    update();
}

void CHotRegionNode::ModifyHotRegion()
{
    if (m_pPage)
        m_pPage->OnClickModHotRegion();
}

void CHotRegionNode::DeleteHotRegion()
{
    if (m_pPage)
        m_pPage->OnClickDeleteHotRegion();
}

void CHotRegionNode::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit SingleClickHotRegion(GetListIndex(),
                                  IsEditMode() && event->modifiers() == Qt::ControlModifier);
    CEMapItemNode::mousePressEvent(event);
}

void CHotRegionNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // In view mode a left click on the lit badge opens the history instead of following the link.
    if (event->button() == Qt::LeftButton && !IsEditMode()) {
        if (IsAlarmOn() && BadgeRect().contains(event->pos()))
            PopupHistory();
        else
            emit SingleGotoLinkMap();
    }
    // The double click is reported on the release that ends it. Ctrl suppresses the signal, but
    // the flag is cleared either way so that the next release starts fresh.
    if (m_bDoubleClicked) {
        if (event->modifiers() != Qt::ControlModifier)
            emit SignalDBClicked();
        m_bDoubleClicked = false;
    }
    CEMapItemNode::mouseReleaseEvent(event);
}

void CHotRegionNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Set only in edit mode, so a double click in view mode never emits SignalDBClicked.
    m_bDoubleClicked = IsEditMode();
    CEMapItemNode::mouseDoubleClickEvent(event);
}

void CHotRegionNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!m_pView)
        return;
    if (!IsEditMode()) {
        // Each menu is built on first use and kept for later.
        if (!m_pRunMenu) {
            m_pRunMenu = new QMenu;
            m_pRunMenu->addAction(tr("Go to map"), this, &CHotRegionNode::OnGotoMap);
            m_pRunMenu->addAction(tr("Clear Alarm"), this, &CHotRegionNode::OnClearHotRegionAlarm);
        }
        // Index 1 is "Clear Alarm", by the order of the addAction calls above; its state is
        // refreshed at each opening because the menu is reused.
        m_pRunMenu->actions()[1]->setEnabled(IsAlarmOn());
        m_pRunMenu->popup(event->screenPos());
        return;
    }
    if (!IsSelected())
        return;
    if (IsMultiSelected()) {
        if (!m_pDeleteMenu) {
            m_pDeleteMenu = new QMenu;
            m_pDeleteMenu->addAction(tr("Delete"), this, &CHotRegionNode::DeleteHotRegion);
        }
        m_pDeleteMenu->popup(event->screenPos());
    } else {
        if (!m_pEditMenu) {
            m_pEditMenu = new QMenu;
            m_pEditMenu->addAction(tr("Modify"), this, &CHotRegionNode::ModifyHotRegion);
            m_pEditMenu->addAction(tr("Delete"), this, &CHotRegionNode::DeleteHotRegion);
        }
        m_pEditMenu->popup(event->screenPos());
    }
}
