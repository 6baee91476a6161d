/*
 * Draws speed names under a slider and, when the handle is released, snaps it to the nearest stop.
 * The label's list of names sets the number of stops: painting and snapping both divide their
 * length by the number of names minus one, which keeps names and stops in step. The choice leaves
 * as the index of the name, through SetMultiple.
 */
#include "ui/Public/IntervalSlider.h"

#include "ui/Public/VideoSlider.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

void CIntervalLabel::SetLabels(const QStringList& labels)
{
    // Lists of fewer than two names are ignored, because painting and snapping divide by the count
    // minus one.
    if (labels.size() > 1)
        m_texts = labels;
    update();
}

void CIntervalLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int count = int(m_texts.size());
    for (int i = 0; i < count; ++i) {
        const QString& text = m_texts.at(i);
        const int textWidth = metrics.horizontalAdvance(text);
        // The first and last names sit flush with the edges, where centring them on their stops
        // would cut them in half.
        if (i == 0) {
            painter.drawText(QRect(0, 0, textWidth, height()), Qt::AlignTop, text);
        } else if (i == count - 1) {
            painter.drawText(QRect(width() - textWidth, 0, textWidth, metrics.height()),
                             Qt::AlignTop, text);
        } else {
            QRect rect(0, 0, textWidth, metrics.height());
            // With seven names and a width of 300, the name at index 3 is centred at 150.
            QPoint centre(width() * i / (count - 1), height() / 2);
            if (i == 1)
                centre.rx() += 2;
            rect.moveCenter(centre);
            painter.drawText(rect, Qt::AlignTop, text);
        }
    }
}

CIntervalSlider::CIntervalSlider(QWidget* parent) : QFrame(parent)
{
    setMaximumSize(16777215, 46);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("pGridLayout");
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    auto* column = new QVBoxLayout();
    column->setObjectName("pVLayout");
    grid->addLayout(column, 0, 0);
    m_pSlider = new CVideoSlider(this);
    m_pSlider->setObjectName("m_pSlider");
    // Divides evenly among the seven names set below: the stops lie 16 apart, at 0, 16, 32 and so
    // on up to 96.
    m_pSlider->setRange(0, 96);
    connect(m_pSlider, &CVideoSlider::SliderRelease, this, &CIntervalSlider::OnSliderReleased);
    m_pLabel = new CIntervalLabel(this);
    m_pLabel->setObjectName("m_pLabel");
    m_pLabel->SetLabels({"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"});
    column->addWidget(m_pSlider);
    column->addWidget(m_pLabel);
}

void CIntervalSlider::SetMiddle()
{
    // Keeps the slider from signalling a change made by code. The middle of 0 to 96 is 48, the
    // stop of "1x".
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setValue((m_pSlider->maximum() + m_pSlider->minimum()) / 2);
}

void CIntervalSlider::OnSliderReleased()
{
    const int count = int(m_pLabel->Labels().size());
    const int minimum = m_pSlider->minimum();
    const int range = m_pSlider->maximum() - minimum;
    const int value = m_pSlider->value();
    // Released at 40, the handle is 8 away from both 32 and 48, so index 2 is taken first and then
    // replaced by 3.
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const int position = minimum + i * range / (count - 1);
        const int bestPosition = minimum + best * range / (count - 1);
        // The greater position wins a tie.
        if (qAbs(position - value) <= qAbs(bestPosition - value))
            best = i;
    }
    // The handle settles before the index is reported, so a receiver that reads the slider finds
    // the snapped value.
    m_pSlider->setValue(minimum + best * range / (count - 1));
    emit SetMultiple(best);
}

#include "moc_IntervalSlider.cpp"
