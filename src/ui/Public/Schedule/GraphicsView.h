#pragma once

#include <QGraphicsView>

// The view of one day row; while locked nothing can be drawn, moved or resized.
class CGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QCursor TypeCursor() const;

    bool m_locked = true;
};
