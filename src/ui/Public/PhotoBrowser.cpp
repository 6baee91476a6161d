/*
 * Draws a scrollable strip of thumbnails into a pixmap, which paintEvent only copies to the
 * screen. Scrolling, resizing and mouse presses change the offsets or the mark and then call
 * Redraw. The strip lies between two buttons 27 pixels wide, and m_hiddenLeft and m_hiddenRight
 * tell how much of it is out of view on either side. Redraw and MarkedIndex walk the thumbnails
 * with the same arithmetic, so a change to the spacing has to be made in both.
 */
#include "ui/Public/PhotoBrowser.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/TransparentLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

CPhotoBrowser::CPhotoBrowser(QWidget* parent) : QFrame(parent)
{
    // Thumbnails are 40 high and drawn at y = 3, which fills the 43 exactly.
    setFixedHeight(43);
    m_pLeftButton = new CPushButton(this);
    m_pLeftButton->setObjectName("m_pPhotoLeftBtn");
    m_pLeftButton->setGeometry(0, 2, 27, 42);
    m_pRightButton = new CPushButton(this);
    m_pRightButton->setObjectName("m_pPhotoRightBtn");
    // Only sized here; its position depends on the width and is set in resizeEvent.
    m_pRightButton->resize(27, 42);
    connect(m_pLeftButton, &QPushButton::clicked, this, &CPhotoBrowser::MoveLeft);
    connect(m_pRightButton, &QPushButton::clicked, this, &CPhotoBrowser::MoveRight);
    m_pCaption = new CTransparentLabel(this);
    m_pCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont(font().family(), 10);
    m_pCaption->setFont(captionFont);
    m_pCaption->resize(160, 20);
}

CPhotoBrowser::~CPhotoBrowser() = default;

void CPhotoBrowser::AddPicture(const QPixmap& pixmap)
{
    // The width of 56 and the gap of 3 used when drawing make up kStepPx. Neither the hidden
    // widths nor the canvas are updated here; that happens in resizeEvent.
    m_thumbnails.append(pixmap.scaled(56, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_contentWidth += kStepPx;
}

void CPhotoBrowser::SetText(const QString& text)
{
    m_pCaption->setText(text);
}

int CPhotoBrowser::MarkedIndex() const
{
    // Both edges count: unscrolled, the first thumbnail takes marks from 27 to 83 and the second
    // starts at 86, so 84 and 85 fall into the gap and give -1.
    int x = 27 - m_hiddenLeft;
    for (int i = 0; i < m_thumbnails.size(); ++i) {
        const int thumbnailWidth = m_thumbnails.at(i).width();
        if (m_markX >= x && m_markX <= x + thumbnailWidth)
            return i;
        x += thumbnailWidth + 3;
    }
    return -1;
}

void CPhotoBrowser::MoveLeft()
{
    if (m_hiddenLeft <= 0)
        return;
    // The last step may be shorter: 172 hidden pixels are scrolled in steps of 59, 59 and 54.
    const int step = qMin(m_hiddenLeft, kStepPx);
    m_hiddenLeft -= step;
    m_hiddenRight += step;
    // The mark moves with the strip, so the same thumbnail stays marked.
    m_markX += step;
    Redraw();
}

void CPhotoBrowser::MoveRight()
{
    if (m_hiddenRight <= 0)
        return;
    const int step = qMin(m_hiddenRight, kStepPx);
    m_hiddenLeft += step;
    m_hiddenRight -= step;
    m_markX -= step;
    Redraw();
}

void CPhotoBrowser::resizeEvent(QResizeEvent* event)
{
    const int width = event->size().width();
    const int oldWidth = event->oldSize().width();
    m_pRightButton->move(width - 27, 2);
    m_visibleWidth = width - 54;
    const int grown = width - oldWidth;
    // New room first uncovers what is hidden on the right, then what is hidden on the left. With
    // 118 hidden left, 172 hidden right and 200 gained, the right drops to 0 and the left to 90.
    if (event->oldSize().isValid() && grown > 0) {
        if (m_hiddenRight >= grown) {
            m_hiddenRight -= grown;
        } else {
            const int rest = grown - m_hiddenRight;
            m_hiddenRight = 0;
            m_hiddenLeft = qMax(0, m_hiddenLeft - rest);
        }
    } else if (m_contentWidth > m_visibleWidth + m_hiddenLeft) {
        // The left offset is kept and the right takes the remainder: content 590, visible 300 and
        // 118 hidden left give 172. The first resize, which has no valid old size, comes here too.
        m_hiddenRight = m_contentWidth - m_visibleWidth - m_hiddenLeft;
    }
    Redraw();
    QFrame::resizeEvent(event);
}

void CPhotoBrowser::Redraw()
{
    // A painter cannot be opened on an empty pixmap.
    if (size().isEmpty())
        return;
    m_canvas = QPixmap(size());
    m_canvas.fill(Qt::transparent);
    QPainter painter(&m_canvas);
    const QPixmap left(":/images/public/PhotoBrowser/PhotoBrowser_bg_left.png");
    const QPixmap right(":/images/public/PhotoBrowser/PhotoBrowser_bg_right.png");
    const QPixmap middle(":/images/public/PhotoBrowser/PhotoBrowser_bg_mid.png");
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(width() - right.width(), 0, right);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(middle));
    painter.drawRect(left.width(), 0, width() - right.width() - left.width(), 43);
    // Set after the background is drawn, so that it limits only the thumbnails and they do not run
    // under the buttons.
    painter.setClipRect(27, 0, width() - 54, 43);
    int x = 27 - m_hiddenLeft;
    for (const QPixmap& thumbnail : m_thumbnails) {
        painter.drawPixmap(x, 3, thumbnail);
        if (m_markX >= x && m_markX <= x + thumbnail.width()) {
            painter.setPen(QPen(Qt::yellow, 2, Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(x, 3, thumbnail.width(), thumbnail.height()));
            painter.setPen(Qt::NoPen);
            m_pCaption->move(mapToGlobal(QPoint(x, 3 + thumbnail.height() + 5)));
        }
        x += thumbnail.width() + 3;
    }
    painter.end();
    update();
}

void CPhotoBrowser::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_canvas);
}

void CPhotoBrowser::mousePressEvent(QMouseEvent* event)
{
    m_markX = int(event->position().x());
    m_pCaption->show();
    // Finds the thumbnail under the new mark, frames it and moves the caption below it.
    Redraw();
}

void CPhotoBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_pCaption->hide();
}

#include "moc_PhotoBrowser.cpp"
