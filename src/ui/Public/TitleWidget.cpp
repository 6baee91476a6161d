/*
 * Paints a title row in layers: background colour, background picture, a tiled strip at the left,
 * then the caption. The setters store values that paintEvent reads later, and SetTitle and
 * SetAlignment also request the repaint when the value really changes. DrawTitleText fits the
 * caption to the width by eliding or shortening it and records what it drew.
 */
#include "ui/Public/TitleWidget.h"

#include <QPainter>
#include <qdrawutil.h>

CTitleWidget::CTitleWidget(QWidget* parent) : QWidget(parent) {}

void CTitleWidget::SetTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    update();
}

void CTitleWidget::SetAlignment(Qt::Alignment alignment)
{
    // Only the low byte carries the alignment; the high byte of m_alignment is kept as it was.
    // Qt::AlignCenter, for example, is 0x84 and fits.
    const quint16 low = quint16(alignment) & 0xFF;
    if (low == (m_alignment & 0xFF))
        return;
    m_alignment = quint16((m_alignment & 0xFF00) | low);
    update();
}


Qt::Alignment CTitleWidget::GetAlignment() const
{
    return Qt::Alignment(m_alignment & 0xFF);
}

void CTitleWidget::SetMargins(int left, int top, int right, int bottom)
{
    // Margins are stored in 16 bits, so values have to lie between -32768 and 32767. No repaint is
    // requested here; new margins show at the next paint.
    m_marginLeft = qint16(left);
    m_marginTop = qint16(top);
    m_marginRight = qint16(right);
    m_marginBottom = qint16(bottom);
}

void CTitleWidget::SetMargins(const QMargins& margins)
{
    SetMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void CTitleWidget::GetMargins(int* left, int* top, int* right, int* bottom) const
{
    if (left != nullptr)
        *left = m_marginLeft;
    if (top != nullptr)
        *top = m_marginTop;
    if (right != nullptr)
        *right = m_marginRight;
    if (bottom != nullptr)
        *bottom = m_marginBottom;
}

QMargins CTitleWidget::GetMargins() const
{
    return QMargins(m_marginLeft, m_marginTop, m_marginRight, m_marginBottom);
}

void CTitleWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    DrawBackground(&painter);
    if (!m_leftPixmap.isNull())
        painter.drawTiledPixmap(QRect(0, 0, 33, height()), m_leftPixmap, QPoint(0, 0));
    DrawTitleText(&painter, contentsRect());
}

void CTitleWidget::DrawBackground(QPainter* painter)
{
    // A default-constructed colour is invalid, which means no fill.
    if (m_backgroundColor.isValid())
        painter->fillRect(rect(), m_backgroundColor);
    if (!m_backgroundPixmap.isNull() && painter->paintEngine() != nullptr)
        qDrawBorderPixmap(painter, rect(), QMargins(0, 0, 0, 0), m_backgroundPixmap);
}

void CTitleWidget::DrawTitleText(QPainter* painter, const QRect& rect)
{
    if (m_title.isEmpty())
        return;
    painter->save();
    painter->setPen(m_textColor);
    const QFontMetrics metrics(font());
    const int width = rect.width();
    // For a width of 200 and margins of 10 on both sides, 180 pixels are available to the text.
    const int available = width - m_marginLeft - m_marginRight;
    const int textWidth = metrics.horizontalAdvance(m_title);
    const QMargins margins = GetMargins();
    QRect textRect = rect;
    QString text = m_title;
    int flags = m_alignment;

    if ((m_alignment & Qt::AlignLeft) && textWidth > available) {
        textRect = rect.marginsRemoved(margins);
        text = metrics.elidedText(m_title, Qt::ElideRight, textRect.width());
    } else if (m_alignment & Qt::AlignHCenter) {
        if (textWidth > available) {
            flags |= Qt::AlignLeft;
            textRect = rect.marginsRemoved(margins);
            // A centred caption can fit the available width and still reach into the right margin,
            // because centring ignores the margins. With width 200, left margin 0 and right margin
            // 30, a text of 150 fits into 170, but its half, 75, exceeds 100 - 30 = 70. The loop
            // then accepts a candidate narrower than 140.
            text = metrics.elidedText(m_title, Qt::ElideRight, textRect.width());
        } else if (textWidth / 2 > width / 2 - m_marginRight) {
            // Shorten from the end with one dot until the centred caption clears the margin.
            bool found = false;
            QString candidate = m_title;
            for (int i = m_title.length(); i >= 0 && !found; --i) {
                candidate.replace(i, m_title.length() - i, QStringLiteral("."));
                if (metrics.horizontalAdvance(candidate) / 2 < width / 2 - m_marginRight) {
                    text = candidate;
                    found = true;
                }
            }
            if (!found)
                text = m_title;
        }
    }
    // An empty title returns before this point, so the recorded text and rectangle remain those of
    // the previous drawing.
    m_lastDrawnText = text;
    m_lastDrawnRect = textRect;
    painter->drawText(textRect, flags, text);
    painter->restore();
}

#include "moc_TitleWidget.cpp"
