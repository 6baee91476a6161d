/*
 * Shows a chart panel as a widget in two stages. Render paints the background and the series into
 * a pixmap; paintEvent copies that pixmap and adds the title, the centre line and the cursor text
 * on top. Changed series or ranges therefore need a Render, while a changed title or cursor text
 * needs just a repaint. Resizing and custom events lead to Render, and the buttons around the plot
 * only emit signals.
 */
#include "ui/Playback/Chart/ChartView.h"

#include "ui/Public/DelayButton.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

namespace {

constexpr int kNormalRightMargin = 8;
constexpr int kMaxsizeRightMargin = 100;

// The parent owns the button. Auto-repeat makes a held button emit pressed again and again, so
// zooming goes on until release. The explicit hide keeps it hidden when the parent is shown.
CPushButton* NewZoomButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(32, 26);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(32, 26));
    button->setAutoRepeat(true);
    button->hide();
    return button;
}

// The buttons' faces are in the style sheet, under their object names.
CDelayButton* NewMoveButton(QWidget* parent, const char* name)
{
    auto* button = new CDelayButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->resize(19, 19);
    button->setAutoRepeat(true);
    button->hide();
    return button;
}

} // namespace

CChartView::CChartView(QWidget* parent)
    : QFrame(parent)
{
    // Measured once from a sample text; paintEvent then just moves the box, so the text does not
    // shift sideways as its digits change.
    m_cursorTextBox = QFontMetrics(font()).boundingRect(
        QRect(), Qt::AlignLeft, QStringLiteral("2010-07-29 00:00:00"));
    m_pMoveLeftBtn = NewMoveButton(this, "m_pMoveLeftBtn");
    // Fixed place: 3 + 19 pixels fit into the left margin of 24.
    m_pMoveLeftBtn->move(3, 19);
    m_pMoveRightBtn = NewMoveButton(this, "m_pMoveRightBtn");
    m_pZoomInBtn = NewZoomButton(this, "m_pZoomInBtn", ":/images/public/Timeslider/zoomin.png");
    m_pZoomOutBtn = NewZoomButton(this, "m_pZoomOutBtn", ":/images/public/Timeslider/zoomout.png");
    const QPixmap background(QStringLiteral(":/images/public/Timeslider/timeslider_Background.png"));
    m_backgroundBrush = QBrush(background.scaled(background.size(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
    // Without tracking, Qt delivers mouse moves only while a button is held down.
    setMouseTracking(true);

    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CChartView::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CChartView::SignalMoveLeft);
    connect(m_pMoveRightBtn, &CDelayButton::SignalDelayRelease, this,
            &CChartView::SignalDelayRelease);
    connect(m_pMoveLeftBtn, &CDelayButton::SignalDelayRelease, this,
            &CChartView::SignalDelayRelease);
}

// Makes room for the buttons right of the plot and shows them. The plot rectangle takes over the
// new margins at the next Render.
void CChartView::SetMaxsizeLayout()
{
    m_nLeftMargin = 24;
    m_nRightMargin = kMaxsizeRightMargin;
    // Placed now too: the widget may not be resized again before the buttons are used.
    PlaceButtons();
    for (QWidget* button : std::initializer_list<QWidget*>{m_pMoveLeftBtn, m_pMoveRightBtn,
                                                           m_pZoomInBtn, m_pZoomOutBtn})
        button->show();
}

void CChartView::SetNormalLayout()
{
    m_nLeftMargin = 24;
    m_nRightMargin = kNormalRightMargin;
    PlaceButtons();
    for (QWidget* button : std::initializer_list<QWidget*>{m_pMoveLeftBtn, m_pMoveRightBtn,
                                                           m_pZoomInBtn, m_pZoomOutBtn})
        button->hide();
}

// In a widget 600 wide the plot gets 600 - 24 - 8 = 568 pixels, or 476 in the maxsize layout.
void CChartView::UpdatePlotRect()
{
    SetPlotRect(QRect(m_nLeftMargin, 0, width() - m_nLeftMargin - m_nRightMargin, height()));
}

void CChartView::Render()
{
    // A pixmap of empty size is null and cannot be painted on; the earlier buffer stays.
    if (size().isEmpty())
        return;
    m_backBuffer = QPixmap(size());
    // Must come before Draw, where the axes read the rectangle.
    UpdatePlotRect();
    QPainter painter(&m_backBuffer);
    // A painter on a pixmap does not take up the widget's font and colours, so they are set by
    // hand.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackground(palette().brush(QPalette::Window));
    // The save and restore bring back the text pen for the series after the background is filled
    // without one.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), m_backgroundBrush);
    painter.restore();
    Draw(painter);
    painter.end();
    update();
}

void CChartView::Draw(QPainter& painter)
{
    CAxisPanel::Draw(painter);
}

// Any custom event redraws the chart, whatever its type. Posting one lets another thread ask for a
// redraw that then runs in the widget's thread.
void CChartView::customEvent(QEvent* event)
{
    Q_UNUSED(event);
    Render();
}

void CChartView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backBuffer);
    painter.save();
    QFont titleFont;
    titleFont.setPointSize(14);
    painter.setFont(titleFont);
    painter.drawText(QPoint(m_nLeftMargin, 16), m_strTitle);
    painter.restore();
    painter.setPen(QPen(QBrush(Qt::yellow), 1));
    // Uses the rectangle of the last Render, so the line matches the buffered picture: for a plot
    // from 24 and 568 wide it stands at 307.
    const int centreX = GetPlotRect().center().x();
    painter.drawLine(centreX, 0, centreX, GetPlotHeight());
    painter.setPen(Qt::white);
    QRect box = m_cursorTextBox;
    box.moveCenter(QPoint(centreX, 5));
    painter.drawText(QRectF(box), m_strCursorText, QTextOption());
}

// Lays the buttons out from the right margin. In the maxsize layout at width 600 they start at
// 502, 524 and 559, and the last ends at 591, inside the widget.
void CChartView::PlaceButtons()
{
    int x = width() - m_nRightMargin + 2;
    m_pMoveRightBtn->move(x, 19);
    x += m_pMoveRightBtn->width() + 3;
    m_pZoomOutBtn->move(x, 17);
    x += m_pZoomOutBtn->width() + 3;
    m_pZoomInBtn->move(x, 17);
}

// The buttons hang on the right edge and the buffer has the widget's size, so both are redone for
// each new size.
void CChartView::resizeEvent(QResizeEvent* event)
{
    PlaceButtons();
    QFrame::resizeEvent(event);
    Render();
}
