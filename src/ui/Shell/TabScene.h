#pragma once

#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

class CArrowItem;
class CGraphicsItem;
class CTabItem;
class QMenu;
class QMimeData;

// A page window's tab bar: the tabs in order, as many shown as fit, the rest in
// the arrow's menu; select, close, pin, reorder, and drag tabs between bars.
// It stores one value per tab and reports every change by signal.
class CTabScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CTabScene(QObject* parent);
    ~CTabScene() override;

    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data);
    int AddTab(const QString& text);
    int AddTab(const QIcon& icon, const QString& text);
    void RemoveTab(int index);
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_currentIndex; }
    void SetTabPinned(int index, bool pinned);
    bool IsTabPinned(int index) const;
    int GetPinnedCount() const { return m_pinnedCount; }
    QVariant TabData(int index) const;
    void SetTabData(int index, const QVariant& data);
    QString TabText(int index) const;
    QIcon TabIcon(int index) const;
    int GetCount() const { return m_tabs.size(); }
    int GetVisibleCount() const { return m_visibleCount; }
    QVariant GetDraggedTabData() const { return m_draggedTabData; }
    void SetDragPixmap(const QPixmap& pixmap) { m_dragPixmap = pixmap; }
    QPixmap GetDragPixmap() const { return m_dragPixmap; }
    // The overflow menu (every tab in index order); null before the first layout.
    QMenu* GetMenu() const { return m_pMenu; }
    CTabItem* GetTabItem(int index) const;
    CArrowItem* GetArrowItem() const { return m_pArrow; }
    CGraphicsItem* GetEmptyAreaItem() const { return m_pEmptyArea; }
    // The mime data of a drag of that tab out of this bar.
    QMimeData* CreateDragMimeData(int index) const;

signals:
    void SignalCurrentChanged(int index);
    void SignalTabAboutToClose(int index);
    void SignalTabMoved(int from, int to);
    void SignalTabDragAdded(int index);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();
    void SignalMenuHide();

public slots:
    void OnItemSelected(CTabItem* pItem);
    void OnTabItemClosed(CTabItem* pItem);
    void OnDragDropItem(CTabItem* pTarget, bool dropBefore);
    void OnDragEnterHideItem();
    void OnDropAtHideItem(int sourceIndex);
    void OnArrowClicked();
    void OnMenuItemClicked(int index);
    void OnSceneRectChanged(const QRectF& rect);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < m_tabs.size(); }
    void UpdateLayout();
    void SelectTab(int index);
    // Moves a tab in the list, reporting the move.
    void MoveTab(int from, int to);
    void BringHiddenTabForward(int index);
    int GetNeighbourIndex(bool left) const;
    void HideLastVisibleMarker();
    bool IsIncomingTabPresent() const;
    void AddIncomingTab();
    // True when the drag was taken over by the drag-out (the event is handled).
    bool HandleDragOut(QGraphicsSceneMouseEvent* event);

    QRectF m_sceneRect;
    QList<CTabItem*> m_tabs;              // owned
    QList<int> m_visible;
    CTabItem* m_pIncomingTab = nullptr;   // owned, never in the scene
    int m_currentIndex = -1;
    int m_visibleCount = -1;
    int m_pinnedCount = 0;
    bool m_bDragStarted = false;
    bool m_bPressed = false;
    bool m_bMoved = false;
    bool m_bDroppedIn = false;
    CGraphicsItem* m_pEmptyArea = nullptr;  // owned by the scene
    CArrowItem* m_pArrow = nullptr;         // owned by the scene
    QMenu* m_pMenu = nullptr;               // owned, no parent
    QPixmap m_dragPixmap;
    QVariant m_draggedTabData;
};
