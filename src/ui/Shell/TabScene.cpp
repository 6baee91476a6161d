/*
 * Keeps a row of tabs in list order, lays out those that fit from the left and lists every tab in
 * an overflow menu. m_tabs holds the order, m_visible the list indexes shown, and m_currentIndex
 * is a list index that has to be corrected when the list changes. UpdateLayout rebuilds positions,
 * m_visible and the menu, then ends in SelectTab, which reports the current tab. A drag inside the
 * bar shuffles only m_visible until the mouse is released; a drag out of it removes the tab and
 * starts a QDrag, and the receiving bar rebuilds the tab from the mime data.
 */
#include "ui/Shell/TabScene.h"

#include "ui/Shell/ArrowItem.h"
#include "ui/Shell/GraphicsItem.h"
#include "ui/Shell/TabDragData.h"
#include "ui/Shell/TabItem.h"

#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr qreal kTabTop = 2;
constexpr qreal kFirstTabX = 5;
constexpr int kArrowWidth = 17;
constexpr int kArrowRightGap = 5;
constexpr int kReservedRight = kArrowWidth + 15;
constexpr qreal kDraggedTabZ = 65535;

} // namespace

CTabScene::CTabScene(QObject* parent)
    : QGraphicsScene(parent)
{
    QPixmap background(":/images/Tab/tab_bg.png");
    setBackgroundBrush(QBrush(
        background.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_pEmptyArea = new CGraphicsItem(m_sceneRect.width(), CTabItem::kHeight);
    m_pEmptyArea->setZValue(-1);
    addItem(m_pEmptyArea);
    connect(m_pEmptyArea, &CGraphicsItem::SignalDragEnter, this, &CTabScene::OnDragEnterHideItem);
    connect(m_pEmptyArea, &CGraphicsItem::SignalDrop, this, &CTabScene::OnDropAtHideItem);
    m_pArrow = new CArrowItem(this);
    m_pArrow->hide();
    connect(m_pArrow, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);
    connect(this, &CTabScene::SignalMenuHide, m_pArrow, &CArrowItem::OnMenuHide);
    // Set before the connection below, so this first size triggers no layout: m_visibleCount stays
    // -1 and the menu null until the scene is resized.
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
}

CTabScene::~CTabScene()
{
    // The menu has no parent and the incoming tab is in no scene, so nothing else deletes them;
    // QGraphicsScene deletes the tabs.
    delete m_pMenu;
    delete m_pIncomingTab;
}

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data)
{
    auto* pItem = new CTabItem(icon, text);
    addItem(pItem);
    // The handlers capture the item, not its index, because an insert, move or removal can shift
    // indexes.
    connect(pItem, &CTabItem::SignalItemSelected, this, [this, pItem] { OnItemSelected(pItem); });
    connect(pItem, &CTabItem::SignalCloseTabItem, this, [this, pItem] { OnTabItemClosed(pItem); });
    connect(pItem, &CTabItem::SignalDragDropItem, this,
            [this, pItem](int, bool dropBefore) { OnDragDropItem(pItem, dropBefore); });
    pItem->setData(CTabItem::kDataKey, data);
    if (index < 0 || index > m_tabs.size())
        index = m_tabs.size();
    m_tabs.insert(index, pItem);
    UpdateLayout();
    return index;
}

int CTabScene::AddTab(const QString& text)
{
    return InsertTab(-1, QIcon(), text, QVariant());
}

int CTabScene::AddTab(const QIcon& icon, const QString& text)
{
    return InsertTab(-1, icon, text, QVariant());
}

void CTabScene::RemoveTab(int index)
{
    if (!IsValidIndex(index))
        return;
    CTabItem* pItem = m_tabs.takeAt(index);
    if (pItem->IsPinned())
        --m_pinnedCount;
    removeItem(pItem);
    // Removal may come from inside the tab's own mouse press, through its close signal, so the
    // item has to outlive this call.
    pItem->deleteLater();
    pItem->hide();
    m_visible.removeAll(index);
    // UpdateLayout can change m_currentIndex, so the old value is saved. Current 3 with tab 1
    // removed becomes 2, the same tab; current 1 with tab 1 removed becomes 0, its left neighbour;
    // 0 stays 0, even when the list is now empty.
    const int oldCurrent = m_currentIndex;
    UpdateLayout();
    int newCurrent = oldCurrent;
    if (oldCurrent >= index)
        newCurrent = std::max(oldCurrent - 1, 0);
    m_currentIndex = newCurrent;
    SelectTab(newCurrent);
}

void CTabScene::SetCurrentIndex(int index)
{
    if (index == m_currentIndex || !IsValidIndex(index))
        return;
    if (index >= m_visibleCount && m_visibleCount >= 0)
        BringHiddenTabForward(index);
    else
        SelectTab(index);
}

void CTabScene::BringHiddenTabForward(int index)
{
    // The first place after the pinned tabs: with one pinned, hidden tab 6 becomes tab 1 and tabs
    // 1 to 5 each move up by one.
    const int position = m_pinnedCount;
    MoveTab(index, position);
    m_currentIndex = position;
    UpdateLayout();
}

void CTabScene::MoveTab(int from, int to)
{
    if (from == to)
        return;
    // Neither m_currentIndex nor the layout follows the move; the caller updates both.
    m_tabs.move(from, to);
    emit SignalTabMoved(from, to);
}

void CTabScene::SetTabPinned(int index, bool pinned)
{
    CTabItem* pItem = GetTabItem(index);
    if (pItem == nullptr || pItem->IsPinned() == pinned)
        return;
    pItem->SetPinned(pinned);
    // Unpinning leaves the tab where it is; pinning moves it to the end of the pinned ones. With
    // two pinned, tab 5 goes to position 2.
    if (!pinned) {
        --m_pinnedCount;
        return;
    }
    ++m_pinnedCount;
    const int position = m_pinnedCount - 1;
    if (index == position)
        return;
    // The selection stays with the tab it was on.
    CTabItem* pCurrent = GetTabItem(m_currentIndex);
    MoveTab(index, position);
    if (pCurrent != nullptr)
        m_currentIndex = m_tabs.indexOf(pCurrent);
    UpdateLayout();
}

bool CTabScene::IsTabPinned(int index) const
{
    const CTabItem* pItem = GetTabItem(index);
    return pItem != nullptr && pItem->IsPinned();
}

QVariant CTabScene::TabData(int index) const
{
    const CTabItem* pItem = GetTabItem(index);
    return pItem != nullptr ? pItem->data(CTabItem::kDataKey) : QVariant();
}

void CTabScene::SetTabData(int index, const QVariant& data)
{
    if (CTabItem* pItem = GetTabItem(index))
        pItem->setData(CTabItem::kDataKey, data);
}

QString CTabScene::TabText(int index) const
{
    const CTabItem* pItem = GetTabItem(index);
    return pItem != nullptr ? pItem->GetText() : QString();
}

QIcon CTabScene::TabIcon(int index) const
{
    const CTabItem* pItem = GetTabItem(index);
    return pItem != nullptr ? pItem->GetIcon() : QIcon();
}

CTabItem* CTabScene::GetTabItem(int index) const
{
    return IsValidIndex(index) ? m_tabs.at(index) : nullptr;
}

QMimeData* CTabScene::CreateDragMimeData(int index) const
{
    auto* pMime = new QMimeData;
    // Data that does not convert to a number is sent as 0, the failure result of toInt(). The
    // caller owns the returned object.
    pMime->setData(TabDragData::kDataFormat, TabDragData::Pack(index, TabData(index).toInt()));
    pMime->setData(TabDragData::kTextFormat, TabText(index).toUtf8());
    pMime->setData(TabDragData::kOwnerFormat, TabDragData::OwnerToken());
    pMime->setImageData(QVariant::fromValue(TabIcon(index)));
    return pMime;
}

void CTabScene::UpdateLayout()
{
    // At a width of 400 the room is 400 - 32 = 368. Tabs of 140, 140 and 120 leave 228, 88 and
    // -32, so the third is hidden. A scene narrower than 32 keeps its former layout.
    int room = static_cast<int>(m_sceneRect.width()) - kReservedRight;
    if (room < 0)
        return;
    if (m_pMenu == nullptr) {
        m_pMenu = new QMenu;
        connect(m_pMenu, &QMenu::aboutToHide, this, &CTabScene::SignalMenuHide);
    }
    m_pMenu->clear();
    m_visible.clear();
    qreal x = kFirstTabX;
    bool overflow = false;
    for (int i = 0; i < m_tabs.size(); ++i) {
        CTabItem* pItem = m_tabs.at(i);
        // Once one tab does not fit, later ones are hidden too, even narrow ones. The shown tabs
        // are therefore 0 to m_visibleCount - 1, and index comparisons with m_visibleCount rely on
        // that.
        if (!overflow) {
            room -= static_cast<int>(pItem->Width());
            overflow = room < 0;
        }
        if (overflow) {
            pItem->hide();
        } else {
            pItem->setZValue(0);
            pItem->setPos(x, kTabTop);
            pItem->show();
            m_visible.append(i);
            x += pItem->Width();
        }
        QAction* pAction = m_pMenu->addAction(pItem->GetIcon(), pItem->GetText());
        pAction->setData(i);
        connect(pAction, &QAction::triggered, this, [this, i] { OnMenuItemClicked(i); });
    }
    m_visibleCount = m_visible.size();
    if (overflow) {
        m_pArrow->setPos(m_sceneRect.width() - kArrowWidth - kArrowRightGap, kTabTop);
        m_pArrow->show();
    } else {
        m_pArrow->hide();
    }
    SelectTab(m_currentIndex);
}

void CTabScene::SelectTab(int index)
{
    if (!IsValidIndex(index))
        return;
    // A hidden tab does not become current this way: with 4 shown, index 6 becomes 3. To reach a
    // hidden tab, use SetCurrentIndex, which moves it forward first.
    if (m_visibleCount > 0 && index >= m_visibleCount)
        index = m_visibleCount - 1;
    m_currentIndex = index;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->SetSelected(i == m_currentIndex && m_visible.contains(i));
    // Sent even when the index is the same as before, so listeners must cope with repeats.
    emit SignalCurrentChanged(m_currentIndex);
}

void CTabScene::OnItemSelected(CTabItem* pItem)
{
    const int index = m_tabs.indexOf(pItem);
    if (index >= 0 && index != m_currentIndex)
        SelectTab(index);
}

void CTabScene::OnTabItemClosed(CTabItem* pItem)
{
    const int index = m_tabs.indexOf(pItem);
    if (index >= 0)
        emit SignalTabAboutToClose(index);
}

bool CTabScene::IsIncomingTabPresent() const
{
    if (m_pIncomingTab == nullptr)
        return false;
    // Text and icon name decide; two icons without a name count as equal. A tab dragged back into
    // its own bar does not find itself here, since HandleDragOut has already removed it.
    const QString iconName = m_pIncomingTab->GetIcon().name();
    return std::any_of(m_tabs.cbegin(), m_tabs.cend(), [&](const CTabItem* pItem) {
        return pItem->GetText() == m_pIncomingTab->GetText()
               && pItem->GetIcon().name() == iconName;
    });
}

void CTabScene::OnDragDropItem(CTabItem* pTarget, bool dropBefore)
{
    if (IsIncomingTabPresent())
        return;
    const int target = m_tabs.indexOf(pTarget);
    if (target < 0)
        return;
    // The insert position is stored as the current index so that the layout in InsertTab selects
    // the new tab. The right half of tab 2 gives 3, or 4 when four tabs are pinned.
    m_currentIndex = std::max(dropBefore ? target : target + 1, m_pinnedCount);
    AddIncomingTab();
}

void CTabScene::OnDragEnterHideItem()
{
    if (m_visibleCount > 0)
        m_tabs.at(m_visible.last())->ShowDropMarker(true);
}

void CTabScene::OnDropAtHideItem(int)
{
    if (IsIncomingTabPresent())
        return;
    HideLastVisibleMarker();
    // With tabs hidden, the new one goes in front of the last shown tab instead of at the end,
    // where it would be out of sight: 5 of 8 shown gives index 4.
    const bool someHidden = m_visibleCount >= 0 && m_visibleCount < m_tabs.size();
    m_currentIndex = std::max(someHidden ? m_visibleCount - 1 : int(m_tabs.size()), m_pinnedCount);
    AddIncomingTab();
}

void CTabScene::AddIncomingTab()
{
    // Keeps mouseMoveEvent from reordering tabs until the next press on a tab.
    m_bDroppedIn = true;
    m_bPressed = false;
    if (m_pIncomingTab == nullptr)
        return;
    const int index = InsertTab(m_currentIndex, m_pIncomingTab->GetIcon(),
                                m_pIncomingTab->GetText(),
                                m_pIncomingTab->data(CTabItem::kDataKey));
    emit SignalTabDragAdded(index);
    UpdateLayout();
    delete m_pIncomingTab;
    m_pIncomingTab = nullptr;
}

void CTabScene::HideLastVisibleMarker()
{
    if (m_visibleCount > 0 && !m_visible.isEmpty())
        m_tabs.at(m_visible.last())->ShowDropMarker(false);
}

void CTabScene::OnArrowClicked()
{
    if (m_pMenu == nullptr || views().size() != 1)
        return;
    QGraphicsView* pView = views().first();
    const QPoint viewPoint = pView->mapFromScene(m_pArrow->scenePos() + QPointF(2, 41));
    m_pMenu->popup(pView->viewport()->mapToGlobal(viewPoint));
}

void CTabScene::OnMenuItemClicked(int index)
{
    m_pArrow->ClearMenuShown();
    if (!IsValidIndex(index))
        return;
    if (index < m_visibleCount)
        SelectTab(index);
    else
        BringHiddenTabForward(index);
}

void CTabScene::OnSceneRectChanged(const QRectF& rect)
{
    m_sceneRect = rect;
    m_pEmptyArea->SetWidth(rect.width());
    UpdateLayout();
}

bool CTabScene::HandleDragOut(QGraphicsSceneMouseEvent* event)
{
    if (m_currentIndex < m_pinnedCount || !IsValidIndex(m_currentIndex)
        || m_sceneRect.contains(event->scenePos()))
        return false;
    HideLastVisibleMarker();
    if (!m_bPressed || m_bDragStarted)
        return false;
    // Set before exec(), which runs its own event loop, so a mouse move in the meantime cannot
    // start a second drag.
    m_bDragStarted = true;
    // Data and mime data must be taken before RemoveTab, which drops the tab from the list and can
    // change m_currentIndex.
    m_draggedTabData = TabData(m_currentIndex);
    QMimeData* pMime = CreateDragMimeData(m_currentIndex);
    RemoveTab(m_currentIndex);
    emit SignalDragLeaveTabBar();

    auto* pDrag = new QDrag(event->widget());
    pDrag->setMimeData(pMime);
    pDrag->setPixmap(!m_dragPixmap.isNull()
                         ? m_dragPixmap
                         : QPixmap(":/images/Tab/TabSelect.png")
                               .scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // IgnoreAction means no target took the tab; it is already gone from this bar, and listeners
    // can get its value from GetDraggedTabData.
    if (pDrag->exec(Qt::MoveAction) == Qt::IgnoreAction) {
        m_bPressed = false;
        emit SignalDragOutTabBar();
        return true;
    }
    return false;
}

bool CTabScene::event(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneMouseMove
        && HandleDragOut(static_cast<QGraphicsSceneMouseEvent*>(event)))
        return true;
    return QGraphicsScene::event(event);
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    if (!TabDragData::IsOwnTabDrag(pMime)) {
        event->ignore();
        return;
    }
    for (int index : qAsConst(m_visible))
        m_tabs.at(index)->update();
    m_pEmptyArea->update();
    int sourceIndex = -1;
    int data = -1;
    TabDragData::Unpack(pMime->data(TabDragData::kDataFormat), sourceIndex, data);
    // A drag that left without dropping leaves its tab here, so it is replaced on the next entry.
    delete m_pIncomingTab;
    m_pIncomingTab = new CTabItem(qvariant_cast<QIcon>(pMime->imageData()),
                                  QString::fromUtf8(pMime->data(TabDragData::kTextFormat)));
    m_pIncomingTab->setData(CTabItem::kDataKey, data);
    QGraphicsScene::dragEnterEvent(event);
    event->accept();
}

void CTabScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    HideLastVisibleMarker();
    QGraphicsScene::dragLeaveEvent(event);
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* pItem = itemAt(event->scenePos(), QTransform());
    if (pItem != m_pEmptyArea && pItem != m_pArrow && pItem != nullptr) {
        m_bPressed = (event->buttons() & Qt::LeftButton) != 0;
        m_bDroppedIn = false;
        m_bDragStarted = false;
    }
    QGraphicsScene::mousePressEvent(event);
}

int CTabScene::GetNeighbourIndex(bool left) const
{
    const int position = m_visible.indexOf(m_currentIndex);
    if (position < 0)
        return -1;
    // This is a position in m_visible, which can differ from the tab index during a drag;
    // positions below m_pinnedCount are refused.
    const int neighbour = left ? position - 1 : position + 1;
    if (neighbour < m_pinnedCount || neighbour >= m_visibleCount)
        return -1;
    return neighbour;
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) == 0 || !m_bPressed || m_bDragStarted || m_bDroppedIn
        || m_tabs.isEmpty() || !IsValidIndex(m_currentIndex) || m_currentIndex < m_pinnedCount) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    CTabItem* pCurrent = m_tabs.at(m_currentIndex);
    const qreal width = pCurrent->Width();
    const int dx = static_cast<int>(event->scenePos().x() - event->lastScenePos().x());
    m_bMoved = true;
    pCurrent->setZValue(kDraggedTabZ);
    const QPointF newPos = pCurrent->pos() + QPointF(dx, 0);
    const QRectF allowed = m_sceneRect.adjusted(0, 0, -22, 0);
    if (m_sceneRect.contains(newPos) && allowed.contains(QPointF(newPos.x() + width, newPos.y())))
        pCurrent->setPos(newPos);

    const int neighbourPosition = GetNeighbourIndex(dx < 0);
    if (neighbourPosition < 0)
        return;
    CTabItem* pNeighbour = m_tabs.at(m_visible.at(neighbourPosition));
    // Dragging tab 0 (x 5, width 140) right past x 85 brings it within 60 of tab 1 (x 145, width
    // 120), which jumps to x 5; m_visible turns from 0, 1 into 1, 0, while m_tabs waits for the
    // release.
    if (qAbs(pCurrent->pos().x() - pNeighbour->pos().x()) < pNeighbour->Width() / 2) {
        pNeighbour->setPos(pNeighbour->pos() + QPointF(dx < 0 ? width : -width, 0));
        const int currentPosition = m_visible.indexOf(m_currentIndex);
        m_visible.swapItemsAt(currentPosition, neighbourPosition);
    }
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoved) {
        // Bring the tab list into the order the drag left on screen.
        const QList<int> order = m_visible;
        CTabItem* pCurrent = GetTabItem(m_currentIndex);
        // The tabs are collected as pointers first, because each MoveTab shifts indexes. For order
        // 1, 0, 2 a single move from 1 to 0 is enough.
        QList<CTabItem*> visibleItems;
        for (int index : order)
            visibleItems.append(m_tabs.at(index));
        for (int i = 0; i < visibleItems.size(); ++i) {
            const int from = m_tabs.indexOf(visibleItems.at(i));
            if (from > i)
                MoveTab(from, i);
        }
        m_currentIndex = m_tabs.indexOf(pCurrent);
        m_bMoved = false;
        UpdateLayout();
    }
    m_bPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    int index = event->delta() > 0 ? m_currentIndex - 1 : m_currentIndex + 1;
    // The wheel stops at the last shown tab and at tab 0; hidden tabs are not reached.
    if (m_visibleCount > 0)
        index = std::min(index, m_visibleCount - 1);
    if (index >= 0)
        SelectTab(index);
    event->accept();
}
