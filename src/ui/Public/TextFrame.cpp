#include "ui/Public/TextFrame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace {
// Dark on the frame's white background; blue while the frame is held (see the style sheet).
void SetHeld(QLabel* pLabel, bool held)
{
    pLabel->setProperty("held", held);
    pLabel->style()->unpolish(pLabel);
    pLabel->style()->polish(pLabel);
}
} // namespace

CTextFrame::CTextFrame(QWidget* parent) : QFrame(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("CTextFrame");
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName("m_pTextLabel");
    m_pTextLabel->setAlignment(Qt::AlignCenter);
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->show();
}

QFont CTextFrame::GetTextFont()
{
    return QFont("Arial", 12);
}

void CTextFrame::SetText(const QString& text)
{
    m_pTextLabel->setFont(GetTextFont());
    m_pTextLabel->setText(text);
}

void CTextFrame::SetBoundary(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_boundary = QRect(topLeft, bottomRight);
}

void CTextFrame::resizeEvent(QResizeEvent* event)
{
    m_pTextLabel->setGeometry(2, 2, width() - 4, height() - 4);
    QFrame::resizeEvent(event);
}

void CTextFrame::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_pressPosition = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    emit SignalMousePressed();
    SetHeld(m_pTextLabel, true);
    QFrame::mousePressEvent(event);
}

void CTextFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        const QPoint global = mapToGlobal(event->position().toPoint());
        if (!m_boundary.contains(global))
            return;
        if (m_boundary.contains(QRect(pos(), size())))
            move(pos() + event->position().toPoint() - m_pressPosition);
    }
    QFrame::mouseMoveEvent(event);
}

void CTextFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    SetHeld(m_pTextLabel, false);
    QPoint corrected = pos();
    if (corrected.x() < m_boundary.left())
        corrected.setX(m_boundary.left() + 1);
    else if (corrected.y() < m_boundary.top())
        corrected.setY(m_boundary.top() + 1);
    else if (corrected.x() + width() > m_boundary.right())
        corrected.setX(m_boundary.right() - width() - 1);
    else if (corrected.y() + height() > m_boundary.bottom())
        corrected.setY(m_boundary.bottom() - height() - 1);
    move(corrected);
    setCursor(Qt::ArrowCursor);
    emit SignalMouseRelease(m_index, pos());
    QFrame::mouseReleaseEvent(event);
}

void CTextFrame::enterEvent(QEnterEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QFrame::enterEvent(event);
}

void CTextFrame::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}

#include "moc_TextFrame.cpp"
