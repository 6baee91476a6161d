#pragma once

#include <QGraphicsObject>

// The invisible drop target behind the tabs: takes tabs dropped on the empty
// part of the bar, from x 20 on.
class CGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal kMinDropX = 20;

    CGraphicsItem(qreal width, qreal height, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    void SetWidth(qreal width);

signals:
    void SignalDragEnter();
    void SignalDrop(int sourceIndex);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    qreal m_width = 0;
    qreal m_height = 0;
};
