/*
 * Replaces QSlider's mouse handling and painting so that a groove click moves the handle to that
 * spot and a drag can end on a named level. A press records the value and the part that was hit,
 * moves follow only a grabbed handle, and the release reports the change, snaps and clears that
 * state. Mouse positions become values in ValueAt, and with three or more level names
 * NearestLevelValue rounds them to a level. The same level arithmetic supplies the tip texts.
 */
#include "ui/Public/Slider.h"

#include "ui/Public/ToolTip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {
// From the groove's middle to the top of the level names: clear of the handle image.
constexpr int kLevelTextGap = 6;
} // namespace

CSlider::CSlider(QWidget* parent) : QSlider(Qt::Vertical, parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

// Fewer than three names leave the slider in its numeric mode, see IsLevelMode.
void CSlider::SetLevels(const QStringList& levels)
{
    m_levels = levels;
    setTickPosition(QSlider::TicksBelow);
}

// Spreads the levels evenly over the range, rounding down: 0 to 10 with four levels gives 0, 3, 6
// and 10. Multiplying before dividing makes the last level land exactly on the maximum. Needs at
// least two levels.
int CSlider::LevelValue(int level) const
{
    const int count = int(m_levels.size());
    return minimum() + level * (maximum() - minimum()) / (count - 1);
}

// Finds the first level above the value and compares it with the one before. With levels 0, 3, 6
// and 10, a 4 goes to 3 and a 5 to 6; a value halfway between two levels goes to the upper one.
int CSlider::NearestLevelValue(int value) const
{
    const int count = int(m_levels.size());
    for (int i = 0; i < count; ++i) {
        const int levelValue = LevelValue(i);
        if (levelValue > value) {
            if (i == 0)
                return levelValue;
            const int before = LevelValue(i - 1);
            return value - before < levelValue - value ? before : levelValue;
        }
    }
    // Reached only when no level lies above the value, that is at the maximum or beyond.
    const int last = LevelValue(count - 1);
    const int before = LevelValue(count - 2);
    return value - before < last - value ? before : last;
}

// Matches exact level values only, so round with NearestLevelValue first; anything between levels
// gives -1. If a narrow range puts two levels on the same value, the first one wins.
int CSlider::LevelIndex(int value) const
{
    for (int i = 0; i < m_levels.size(); ++i) {
        if (LevelValue(i) == value)
            return i;
    }
    return -1;
}

void CSlider::ShowValueTip(const QPoint& cursor, const QString& text)
{
    // The tip window opens 2 pixels right of and 21 below the point it is given.
    const int tipHeight = fontMetrics().height() + 6;
    // With a slider 23 high and a font 14 high the tip counts as 20: 11 - 10 - 21 = -20, and the
    // 21 added by the tip window puts its top at 1, level with the slider.
    QPoint at = mapToGlobal(QPoint(width() + 2, height() / 2 - tipHeight / 2 - 21));
    // A vertical slider is tall, so its tip follows the cursor's height instead of staying at the
    // middle.
    if (orientation() == Qt::Vertical)
        at.setY(cursor.y() - tipHeight / 2 - 21);
    CToolTip::showText(at, text, this);
}

QString CSlider::ValueText(int value) const
{
    if (IsLevelMode())
        return m_levels.value(LevelIndex(NearestLevelValue(value)));
    return QString::number(value);
}

bool CSlider::DrawsLevelTextsBelow() const
{
    return m_drawLevelTexts && IsLevelMode() && orientation() == Qt::Horizontal;
}

// The groove is centred, so the names below need as much room above as below it.
QSize CSlider::WithLevelTexts(QSize size) const
{
    // A font 14 high asks for 2 * (14 + 6 + 2) = 44 pixels; a larger size from the style is kept.
    if (DrawsLevelTextsBelow())
        size.setHeight(std::max(size.height(), 2 * (fontMetrics().height() + kLevelTextGap + 2)));
    return size;
}

QSize CSlider::sizeHint() const
{
    return WithLevelTexts(QSlider::sizeHint());
}

QSize CSlider::minimumSizeHint() const
{
    return WithLevelTexts(QSlider::minimumSizeHint());
}

int CSlider::Position(const QPoint& point) const
{
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

// position is where the handle's left or top edge should be, not the mouse: callers first subtract
// the point at which the handle is held.
int CSlider::ValueAt(int position) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option,
                                                 QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option,
                                                 QStyle::SC_SliderHandle, this);
    int start = 0;
    int end = 0;
    if (orientation() == Qt::Horizontal) {
        start = groove.x();
        end = groove.right() - handle.width() + 1;
    } else {
        start = groove.y();
        end = groove.bottom() - handle.height() + 1;
    }
    // The edge travels the groove less the handle's length: a groove of 100 and a handle of 10
    // leave 90 pixels, so 45 is the middle of the range. Positions outside give the minimum or
    // maximum.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), position - start, end - start,
                                           option.upsideDown);
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    // The XOR leaves the buttons other than the one just pressed: a press while another is held is
    // ignored, as is one on a slider with an empty range.
    if (maximum() == minimum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    const auto pageButtons =
        Qt::MouseButtons(style()->styleHint(QStyle::SH_Slider_PageSetButtons));
    if (!(event->button() & pageButtons)) {
        event->ignore();
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Taken before anything moves, as the release compares with it to tell whether the value
    // changed.
    m_valueAtPress = value();
    const QPoint point = event->position().toPoint();
    m_pressedPart = style()->hitTestComplexControl(QStyle::CC_Slider, &option, point, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option,
                                                 QStyle::SC_SliderHandle, this);
    if (m_pressedPart == QStyle::SC_SliderGroove) {
        // Puts the handle's middle under the click: for a handle 10 wide the offset is 4, so a
        // click at 50 sets its left edge to 46.
        const QPoint centre = handle.center() - handle.topLeft();
        int newValue = ValueAt(Position(point - centre));
        QString tip;
        if (IsLevelMode()) {
            newValue = NearestLevelValue(newValue);
            if (newValue != value()) {
                emit SignalLevelChanged(LevelIndex(newValue));
                tip = m_levels.value(LevelIndex(newValue));
            }
        } else {
            tip = QString::number(newValue);
        }
        setSliderPosition(newValue);
        if (m_valueTip)
            ShowValueTip(event->globalPosition().toPoint(), tip);
    } else if (m_pressedPart == QStyle::SC_SliderHandle) {
        setRepeatAction(SliderNoAction);
        // Remembers how far into the handle it was grabbed; without this the handle would jump to
        // the cursor on the first move.
        m_clickOffset = Position(point - handle.topLeft());
        update(handle);
        setSliderDown(true);
    }
    event->accept();
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    // A groove click has already done its jump, so dragging on from it moves nothing.
    if (m_pressedPart != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    event->accept();
    // Not snapped during a drag: the handle follows the mouse, while the tip already names the
    // nearest level.
    const int newValue = ValueAt(Position(event->position().toPoint()) - m_clickOffset);
    setSliderPosition(newValue);
    if (m_valueTip) {
        CToolTip::hideText();
        ShowValueTip(event->globalPosition().toPoint(), ValueText(newValue));
    }
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (value() != m_valueAtPress)
        emit SignalSliderChangedReleased(value());
    if (m_pressedPart == QStyle::SC_None || event->buttons() != Qt::NoButton) {
        event->ignore();
        m_valueAtPress = -1;
        return;
    }
    event->accept();
    const QStyle::SubControl pressed = m_pressedPart;
    m_pressedPart = QStyle::SC_None;
    if (pressed == QStyle::SC_SliderHandle) {
        // Let go before snapping, so that the snap is not reported as a user's drag through
        // sliderMoved.
        setSliderDown(false);
        if (IsLevelMode()) {
            const int snapped =
                NearestLevelValue(ValueAt(Position(event->position().toPoint()) - m_clickOffset));
            // Back on the starting level nothing is signalled, but the handle still has to be
            // moved from where it was dropped onto the level.
            if (snapped != m_valueAtPress)
                emit SignalLevelChanged(LevelIndex(snapped));
            setSliderPosition(snapped);
        }
    }
    if (m_valueTip)
        ShowValueTip(event->globalPosition().toPoint(), ValueText(value()));
    update();
    m_valueAtPress = -1;
}

void CSlider::enterEvent(QEnterEvent* event)
{
    if (m_valueTip)
        ShowValueTip(event->globalPosition().toPoint(), ValueText(value()));
    QSlider::enterEvent(event);
}

void CSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (IsLevelMode()) {
        painter.save();
        painter.setPen(QColor(119, 119, 119, 255));
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option,
                                                     QStyle::SC_SliderGroove, this);
        const int count = int(m_levels.size());
        if (orientation() == Qt::Horizontal) {
            // Whole pixels per level: a groove of 300 with four levels gives 100. The division can
            // lose a few pixels, so the last name is aligned to the groove's right end instead.
            const int step = groove.width() / (count - 1);
            for (int i = 0; i < count; ++i) {
                // Below the handle, whole: the box is as high as the font's lines.
                QRect rect = painter.boundingRect(
                    QRect(groove.left() + step * i, groove.center().y() + kLevelTextGap, 15,
                          fontMetrics().height()),
                    Qt::AlignLeft, m_levels.at(i));
                if (i == 0)
                    rect.translate(2, 0);
                else if (i == count - 1)
                    rect.moveRight(groove.right() - 4);
                else
                    rect.moveCenter(QPoint(groove.left() + step * i - 1, rect.center().y()));
                if (m_drawLevelTexts)
                    painter.drawText(rect, Qt::AlignLeft, m_levels.at(i));
            }
        } else {
            const int step = groove.height() / (count - 1);
            for (int j = 0; j < count; ++j) {
                // Runs from the last level at the top to the first at the bottom, matching a
                // vertical slider whose minimum is at the bottom.
                const QString& text = m_levels.at(count - 1 - j);
                QRect rect = painter.boundingRect(
                    QRect(groove.right(), groove.bottom() - (count - 1 - j) * step, 15, -8),
                    Qt::AlignLeft, text);
                if (j == count - 1)
                    rect.moveBottom(groove.bottom());
                else if (j != 0)
                    rect.moveCenter(QPoint(groove.right(), rect.center().y()));
                if (m_drawLevelTexts)
                    painter.drawText(rect, Qt::AlignLeft, text);
            }
        }
        painter.restore();
    }
    // Tick marks are left out of the parts to draw, although SetLevels turns them on. The groove
    // and handle are painted last, over the names.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_pressedPart != QStyle::SC_None) {
        option.activeSubControls = m_pressedPart;
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

#include "moc_Slider.cpp"
