#pragma once

#include <QGraphicsObject>
#include <QIcon>

// One tab of a page window's tab bar: icon, text, close button and drop marker.
// Its data (the page type) lives in the item's data under key 32.
class CTabItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kDataKey = 32;
    static constexpr qreal kHeight = 39;

    CTabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    qreal Width() const { return m_width; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    // Shows or hides the marker; it moves to the right edge either way.
    void ShowDropMarker(bool show);
    bool IsDropMarkerShown() const { return m_bDropMarker; }
    bool IsDropMarkerLeft() const { return m_bDropMarkerLeft; }
    void SetPinned(bool pinned) { m_bPinned = pinned; }
    bool IsPinned() const { return m_bPinned; }
    QString GetText() const { return m_text; }
    QIcon GetIcon() const { return m_icon; }
    QRectF CloseButtonRect() const { return m_closeRect; }

    // Width of a tab with this text: the text in Arial 9 pt plus 80.
    static qreal WidthForText(const QString& text);

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();
    void SignalDragDropItem(int sourceIndex, bool dropBefore);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void SetCloseHovered(bool hovered);

    const QString m_text;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bDropMarker = false;
    bool m_bDropMarkerLeft = false;
    bool m_bCloseHovered = false;
    bool m_bPinned = false;
    qreal m_width = 0;
    QRectF m_closeRect;
};
