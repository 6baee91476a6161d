#pragma once

#include <QFrame>
#include <QPointF>

#include <mutex>

class QAction;
class QPainter;

// A digital-zoom selection in fractions of the frame (0 to 1); (-1, -1) means none.
struct tagZoomPoints
{
    QPointF start;
    QPointF end;
};

// The frame around a file player's picture: the operator drags a rectangle for digital
// zoom; the rectangle is drawn on the video from the decoder's draw callback.
class CPlayWndFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CPlayWndFrame(QWidget* parent = nullptr);

    void SetZoomCursor(bool on);
    tagZoomPoints GetZoomPoints() const;
    // From the decoder's draw callback: any thread.
    void DrawZoomRect(QPainter& painter) const;
    QAction* GetZoomAction() const { return m_pZoomAction; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The points are written here and read by the decoder's thread.
    mutable std::mutex m_pointsLock;
    QPointF m_ptStart;
    QPointF m_ptEnd;
    QPointF m_ptPress;
    bool m_bDragging = false;
    QAction* m_pZoomAction = nullptr; // child
    QColor m_rectColor{172, 168, 168};
};
