#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Public/IconCache.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QPointF kNoPoint(-1, -1);

} // namespace

CPlayWndFrame::CPlayWndFrame(QWidget* parent)
    : QFrame(parent)
{
    m_pZoomAction = new QAction(CachedIcon(QStringLiteral(":/images/MainView/Preview/eZoom.png")),
                                tr("Digital Zoom"), this);
    installEventFilter(this);
}

void CPlayWndFrame::SetZoomCursor(bool on)
{
    if (on)
        setCursor(QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
    else
        setCursor(Qt::ArrowCursor);
}

tagZoomPoints CPlayWndFrame::GetZoomPoints() const
{
    std::lock_guard<std::mutex> guard(m_pointsLock);
    return {m_ptStart, m_ptEnd};
}

void CPlayWndFrame::DrawZoomRect(QPainter& painter) const
{
    const tagZoomPoints points = GetZoomPoints();
    if (points.start == kNoPoint || points.end == kNoPoint)
        return;
    const int w = width();
    const int h = height();
    painter.setPen(QPen(m_rectColor, 1));
    const int x1 = static_cast<int>(points.start.x() * w);
    const int y1 = static_cast<int>(points.start.y() * h);
    const int x2 = static_cast<int>(std::min(points.end.x() * w, static_cast<double>(w - 1)));
    const int y2 = static_cast<int>(std::min(points.end.y() * h, static_cast<double>(h - 1)));
    painter.drawLine(x1, y1, x1, y2);
    painter.drawLine(x1, y1, x2, y1);
    painter.drawLine(x2, y2, x2, y1);
    painter.drawLine(x2, y2, x1, y2);
}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::LeftButton) {
                m_ptPress = mouse->position();
                m_bDragging = true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            m_bDragging = false;
            {
                std::lock_guard<std::mutex> guard(m_pointsLock);
                m_ptStart = kNoPoint;
                m_ptEnd = kNoPoint;
            }
            if (parentWidget())
                parentWidget()->update();
            break;
        }
        case QEvent::MouseMove: {
            if (!m_bDragging || width() <= 0 || height() <= 0)
                break;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const double w = width();
            const double h = height();
            {
                std::lock_guard<std::mutex> guard(m_pointsLock);
                m_ptStart = QPointF(m_ptPress.x() / w, m_ptPress.y() / h);
                m_ptEnd = QPointF(std::clamp(mouse->position().x() / w, 0.0, 1.0),
                                  std::clamp(mouse->position().y() / h, 0.0, 1.0));
            }
            if (parentWidget())
                parentWidget()->update();
            break;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
