/*
 * Gives the client its own look on top of Qt's "Windows" style: images replace the partly ticked
 * box, the progress bar and the horizontal slider, and what is not handled here goes to the base
 * style. Slider painting takes its geometry from subControlRect() and pixelMetric(), which Qt's
 * slider also uses for the mouse, so a size changed there moves both the picture and the area that
 * can be grabbed.
 */
#include "ui/Public/VanticStyle.h"

#include "ui/Public/UiCommon.h"

#include <QPainter>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>

namespace {
// The handle image ("RadiobtnOff.png") is 10 pixels high.
constexpr int kSliderHandleHeight = 10;
} // namespace

CVanticStyle::CVanticStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

CVanticStyle::~CVanticStyle() = default;

int CVanticStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // Without etching, disabled text is drawn once, with no light shadow copy behind it.
    if (hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void CVanticStyle::polish(QPalette& palette)
{
    // The base goes first, so that it cannot overwrite the colours set below.
    QProxyStyle::polish(palette);
    // Qt's disabled grey nearly matches the forms' light greys (#bebebe on #efefef); this one
    // reads at a contrast of at least 3:1 on them, and still looks disabled beside black.
    const QColor disabledText(105, 105, 105);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
}

// Pixels of the bar to fill for a progress value: 200 available pixels with a range of 0 to 100
// and a progress of 25 give 50.
int CVanticStyle::FilledWidth(int available, int minimum, int maximum, int progress)
{
    // An empty range, as in a busy bar with 0 to 0, returns here and never reaches the division by
    // zero.
    if (maximum <= minimum || progress - minimum <= 0)
        return 0;
    // The product is taken in 64 bits, because 1000 pixels times 3000000 steps already exceeds an
    // int.
    return int(qint64(available) * (progress - minimum) / (maximum - minimum));
}

void CVanticStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // Drawing nothing here hides the dotted focus rectangle.
    if (element == PE_FrameFocusRect)
        return;
    if (element == PE_PanelItemViewItem) {
        // inherits() also accepts classes derived from QTableView. For other views, or without a
        // widget, no item panel is painted, so the base style adds no selection background there.
        if (widget != nullptr && widget->inherits("QTableView"))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The "Windows" style draws a partly ticked box as a full tick on grey; a group with
    // only some items ticked must look different from one with all of them.
    if ((element == PE_IndicatorItemViewItemCheck || element == PE_IndicatorCheckBox)
        && (option->state & State_NoChange)) {
        const QPixmap partial =
            UiToolkit::LoadCachedPixmap(":/images/public/CheckBox/PartiallyCheckBox.png");
        // If the image cannot be loaded, the base style's box is drawn below instead of nothing.
        if (!partial.isNull()) {
            // The image is shrunk to fit but never enlarged: 13 by 13 in a 10 by 10 box is drawn
            // at 10 by 10, while a smaller one keeps its size and is centred.
            const QSize size = partial.size().boundedTo(option->rect.size());
            QRect target(QPoint(0, 0), size);
            target.moveCenter(option->rect.center());
            painter->drawPixmap(target, partial);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Paints the whole bar, the filled part included: first the empty bar from two end caps and a
// stretched middle, then the filled pieces over it.
void CVanticStyle::DrawProgressGroove(const QStyleOption* option, QPainter* painter) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (bar == nullptr)
        return;
    using UiToolkit::LoadCachedPixmap;
    const QPixmap left = LoadCachedPixmap(":images/public/ProgressBar/ProgressBarLeft.png");
    const QPixmap middle = LoadCachedPixmap(":images/public/ProgressBar/ProgressBar.png");
    const QPixmap right = LoadCachedPixmap(":images/public/ProgressBar/ProgressBarRight.png");
    const QPixmap leftChunk = LoadCachedPixmap(":images/public/ProgressBar/ProgressBarLeftChunk.png");
    const QPixmap chunk = LoadCachedPixmap(":images/public/ProgressBar/ProgressBarChunk.png");
    const QPixmap rightChunk =
        LoadCachedPixmap(":images/public/ProgressBar/ProgressBarRightChunk.png");
    const QRect r = bar->rect;
    painter->drawPixmap(r.x(), r.y(), left);
    painter->drawPixmap(QRect(r.x() + left.width(), r.y(), r.width() - right.width() - left.width(),
                              middle.height()),
                        middle);
    painter->drawPixmap(r.x() + r.width() - right.width(), r.y(), right);
    // The room between the left filled cap and the right end cap, which is the full length of the
    // stretched filled part.
    const int available = r.width() - leftChunk.width() - right.width();
    const int filled = FilledWidth(available, bar->minimum, bar->maximum, bar->progress);
    // At the minimum not even the left filled cap is shown, so the bar looks empty.
    if (filled <= 0)
        return;
    painter->drawPixmap(r.x(), r.y(), leftChunk);
    painter->drawPixmap(QRect(r.x() + left.width(), r.y(), filled, middle.height()), chunk);
    // The right filled cap appears only at the maximum and covers the empty one: for a width of
    // 200 and caps of 5, available is 190 and it is drawn at 195, where the empty cap starts.
    if (bar->progress == bar->maximum)
        painter->drawPixmap(r.x() + leftChunk.width() + available, r.y(), rightChunk);
}

void CVanticStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case CE_ProgressBarGroove:
        DrawProgressGroove(option, painter);
        return;
    case CE_ProgressBarContents:
        // The groove step has already painted the filled part; the base style would paint its own
        // over it.
        return;
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // The option is const, so the frame is changed in a copy. A styled panel loses its
            // border here, while other frame shapes reach the base style as they are.
            QStyleOptionFrame copy = *frame;
            if (copy.frameShape == QFrame::StyledPanel) {
                copy.frameShape = QFrame::NoFrame;
                copy.lineWidth = 0;
            }
            QProxyStyle::drawControl(element, &copy, painter, widget);
        }
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void CVanticStyle::DrawHorizontalSlider(const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // Not null here, since drawComplexControl() has already checked the same cast.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    using UiToolkit::LoadCachedPixmap;
    // The right image covers the whole groove and the left one is laid over its start. With the
    // groove at 0 and the handle at 50, the left image spans 3 to 52 and so ends beneath the
    // handle, which is painted last.
    if (groove.isValid() && (slider->subControls & SC_SliderGroove)) {
        painter->drawPixmap(QRect(groove.x() + 3, groove.y(), groove.width() - 6, groove.height()),
                            LoadCachedPixmap(":/images/public/Slider/RightSlider.png"));
        painter->drawPixmap(QRect(groove.x() + 3, groove.y(), handle.left(), groove.height()),
                            LoadCachedPixmap(":/images/public/Slider/LeftSlider.png"));
    }
    if (handle.isValid() && (slider->subControls & SC_SliderHandle))
        painter->drawPixmap(handle.topLeft(),
                            LoadCachedPixmap(":/images/public/Slider/RadiobtnOff.png"));
    if (!(slider->subControls & SC_SliderTickmarks))
        return;
    const int tickOffset = pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int thickness = pixelMetric(PM_SliderControlThickness, slider, widget);
    const int length = pixelMetric(PM_SliderLength, slider, widget);
    const int available = pixelMetric(PM_SliderSpaceAvailable, slider, widget);
    int interval = slider->tickInterval;
    // Without a tick interval the single step is used, unless its ticks would stand less than 3
    // pixels apart. For 0 to 100 over 200 pixels, a step of 1 gives 2 pixels, so the page step is
    // taken.
    if (interval <= 0) {
        interval = slider->singleStep;
        if (sliderPositionFromValue(slider->minimum, slider->maximum, interval, available)
                - sliderPositionFromValue(slider->minimum, slider->maximum, 0, available)
            < 3)
            interval = slider->pageStep;
    }
    // The steps can be zero too, and the loop below would then never advance.
    if (interval == 0)
        interval = 1;
    // Tick positions are relative to the slider, so the origin moves to its corner; restore()
    // undoes this and the pen for the caller.
    painter->save();
    painter->translate(slider->rect.topLeft());
    painter->setPen(slider->palette.windowText().color());
    int value = slider->minimum;
    // The loop runs one past the maximum, and qMin() below draws that extra value at the maximum.
    // With an interval of 1 the maximum has just had its tick, so the loop stops instead.
    while (value <= slider->maximum + 1) {
        if (value == slider->maximum + 1 && interval == 1)
            break;
        // The scale starts at minimum + 1, so the minimum maps to 0 and gets no tick. For 0 to 10,
        // an interval of 5 and 90 available pixels, the positions are 0, 40 and 90.
        int position = sliderPositionFromValue(slider->minimum + 1, slider->maximum,
                                               qMin(value, slider->maximum), available);
        if (position != 0) {
            // Half the handle's length puts the tick under the handle's centre: 40 becomes 46 for
            // a length of 13.
            position += length / 2;
            if (slider->tickPosition & QSlider::TicksAbove)
                painter->drawLine(position, 10, position, tickOffset);
            if (slider->tickPosition & QSlider::TicksBelow)
                painter->drawLine(position, tickOffset + thickness - 4, position,
                                  tickOffset + thickness + 1);
        }
        // Tested before the addition, because a signed overflow is undefined and could keep the
        // loop running.
        if (value > INT_MAX - interval)
            break;
        value += interval;
    }
    painter->restore();
}

void CVanticStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    if (control != CC_Slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (slider == nullptr)
        return;
    // Vertical sliders keep the look of the base style.
    if (slider->orientation == Qt::Horizontal)
        DrawHorizontalSlider(option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect CVanticStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const
{
    // The base style's horizontal position and width are kept; for a horizontal slider only the
    // top and height are replaced below.
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_Slider && slider != nullptr && slider->orientation == Qt::Horizontal) {
        // Groove and handle image centred on the slider, so no height cuts the handle.
        const int middle = slider->rect.top() + slider->rect.height() / 2;
        // In a slider 12 pixels high from 0, the middle is 6: the groove takes rows 4 to 7 and the
        // handle rows 1 to 10.
        if (subControl == SC_SliderGroove) {
            rect.moveTop(middle - 2);
            rect.setHeight(4);
        } else if (subControl == SC_SliderHandle) {
            rect.moveTop(middle - kSliderHandleHeight / 2);
            rect.setHeight(kSliderHandleHeight);
        }
    }
    return rect;
}

int CVanticStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    // The handle's length along the slider, which also sets how far it can travel.
    if (metric == PM_SliderLength)
        return 13;
    // No width is set aside for the arrow of a button with a menu.
    if (metric == PM_MenuButtonIndicator)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize CVanticStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Radio buttons get 20 pixels of extra width. A slider gets a height of 12, which leaves one
    // free row above and one below the 10-pixel handle.
    if (type == CT_RadioButton)
        result.rwidth() += 20;
    else if (type == CT_Slider)
        result.setHeight(kSliderHandleHeight + 2);
    return result;
}

#include "moc_VanticStyle.cpp"
