/*
 * Draws the chart in two stages: Render paints the axis panel and its series into a back buffer,
 * and paintEvent copies that buffer and writes the cursor time over it. Resizing, scrolling and
 * posted events each lead to a new Render. The buttons change nothing here; their presses go out
 * as signals for the owner to act on, while the scroll bar moves the vertical axis directly.
 */
#include "ui/Playback/MultiChartView.h"

#include "ui/Public/DelayButton.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextOption>

namespace {

template <class Button>
Button* NewButton(QWidget* parent, const char* name, const char* icon)
{
    auto* pButton = new Button(parent);
    pButton->setObjectName(QString::fromLatin1(name));
    pButton->setIcon(QIcon(QString::fromLatin1(icon)));
    pButton->setIconSize(QSize(19, 19));
    // With auto-repeat, Qt emits pressed again and again while the button is held, so one long
    // press keeps moving or zooming.
    pButton->setAutoRepeat(true);
    return pButton;
}

} // namespace

CMultiChartView::CMultiChartView(QWidget* parent)
    : QFrame(parent)
{
    // Measured once from a sample in the format of the cursor time, so paintEvent needs no
    // measuring.
    m_cursorTextBox = QFontMetrics(font()).boundingRect(QRect(), Qt::AlignLeft,
                                                         QStringLiteral("2010-07-29 00:00:00"));
    m_pMoveLeftBtn = NewButton<CDelayButton>(this, "m_pMoveLeftBtn",
                                             ":/images/public/Timeslider/MultiMoveLeft.png");
    m_pMoveLeftBtn->resize(19, 19);
    m_pMoveLeftBtn->move(77, 4);
    m_pMoveRightBtn = NewButton<CDelayButton>(this, "m_pMoveRightBtn",
                                              ":/images/public/Timeslider/MultiMoveRight.png");
    m_pMoveRightBtn->resize(19, 19);
    m_pZoomInBtn =
        NewButton<CPushButton>(this, "m_pZoomInBtn", ":/images/public/Timeslider/MultiZoomin.png");
    m_pZoomInBtn->setFixedSize(19, 19);
    m_pZoomOutBtn =
        NewButton<CPushButton>(this, "m_pZoomOutBtn", ":/images/public/Timeslider/MultiZoomout.png");
    m_pZoomOutBtn->setFixedSize(19, 19);
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pScrollBar->setSingleStep(kRowUnits);
    m_pScrollBar->setRange(0, 0);
    m_pScrollBar->hide();
    // Move events must arrive without a pressed button too, as the owner's hover time depends on
    // them.
    setMouseTracking(true);

    HorizontalAxis().SetRange(0, 86400.0);
    VerticalAxis().SetReversed(false);
    VerticalAxis().SetRange(0, kVisibleUnits);

    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveLeft);
    // Both the ordinary click and the button's own delayed release are passed on as one signal,
    // which tells the owner that a move has ended.
    for (CDelayButton* pButton : {m_pMoveLeftBtn, m_pMoveRightBtn}) {
        connect(pButton, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
        connect(pButton, &CDelayButton::SignalDelayRelease, this,
                &CMultiChartView::SignalDelayRelease);
    }
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiChartView::OnSlotValueChanged);
}

void CMultiChartView::SetRowCount(int rowCount)
{
    m_nRowCount = rowCount;
    // Back to the top first; if the bar was scrolled, this also resets the vertical axis through
    // OnSlotValueChanged.
    m_pScrollBar->setValue(0);
    if (rowCount > 4) {
        // Four rows fit, so the bar covers the rest: 6 rows give a range of 0 to 48, two rows of
        // 24 units.
        m_pScrollBar->setRange(0, (rowCount - 4) * kRowUnits);
        m_pScrollBar->show();
    } else {
        m_pScrollBar->hide();
    }
}

void CMultiChartView::OnSlotValueChanged(int value)
{
    // The window keeps its height and only shifts: value 24 shows units 24 to 148, hiding the
    // first row.
    VerticalAxis().SetRange(value, value + kVisibleUnits);
    Render();
}

void CMultiChartView::Render()
{
    // A painter cannot work on an empty pixmap, so the old buffer stays until there is a size.
    if (size().isEmpty())
        return;
    m_backBuffer = QPixmap(size());
    // 112 pixels stay free at the left and 101 at the right, where the buttons and the scroll bar
    // lie: a width of 1000 leaves a plot of 787.
    SetPlotRect(QRect(112, 0, width() - 213, height()));
    QPainter painter(&m_backBuffer);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.fillRect(rect(), QColor(31, 29, 30));
    Draw(painter);
    painter.end();
    update();
}

void CMultiChartView::Draw(QPainter& painter)
{
    CAxisPanel::Draw(painter);
}

void CMultiChartView::customEvent(QEvent* /*event*/)
{
    Render();
}

void CMultiChartView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backBuffer);
    painter.setPen(QColor(213, 59, 57));
    QRect box = m_cursorTextBox;
    box.moveCenter(QPoint(GetPlotRect().center().x(), 5));
    painter.drawText(QRectF(box), m_strCursorText, QTextOption());
}

void CMultiChartView::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    m_pMoveRightBtn->move(w - 86, 4);
    m_pZoomOutBtn->move(w - 61, 4);
    m_pZoomInBtn->move(w - 36, 4);
    m_pScrollBar->setGeometry(w - 13, 28, 13, h - 28);
    // Height needed is 24 per row plus 26, so four rows show the bar once the widget is lower than
    // 122.
    m_pScrollBar->setVisible(m_nRowCount * kRowUnits + 26 > h);
    Render();
}
