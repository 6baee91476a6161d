#pragma once

#include <QGraphicsObject>

class QGraphicsScene;

// The overflow arrow at the right end of a tab bar; a click opens the tab menu.
class CArrowItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit CArrowItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    void ClearMenuShown() { m_bMenuShown = false; }
    bool IsMenuShown() const { return m_bMenuShown; }

signals:
    void SignalArrowClicked();

public slots:
    void OnMenuHide();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bMenuShown = false;
    bool m_bMenuJustHidden = false;
};
