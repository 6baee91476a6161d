/*
 * Gives a list widget its own style and filters its input. Key events and releases of buttons
 * other than the left stop here, and the viewport's leave event becomes a signal. The style
 * replaces the panel behind an item with a fill under the icon.
 */
#include "ui/Public/ListWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

void CListWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelItemViewItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            if (item->state & (State_MouseOver | State_Selected)) {
                const QRect decoration = subElementRect(SE_ItemViewItemDecoration, item, widget);
                painter->fillRect(decoration, item->backgroundBrush);
            }
        }
        // Reached for items in any state, so the base style never draws its panel behind an item.
        return;
    }
    CVanticStyle::drawPrimitive(element, option, painter, widget);
}

CListWidget::CListWidget(QWidget* parent)
    : QListWidget(parent), m_pStyle(std::make_unique<CListWidgetStyle>())
{
    // The widget does not own its style; this one lives as long as the widget.
    setStyle(m_pStyle.get());
}

CListWidget::~CListWidget()
{
    // Detaches the style first: m_pStyle is destroyed before the QListWidget base, whose
    // destructor would otherwise still refer to it.
    setStyle(nullptr);
}

bool CListWidget::event(QEvent* event)
{
    // Returning true counts as handled, so the keys do not travel on to the parent widget either.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return true;
    return QListWidget::event(event);
}

void CListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseReleaseEvent(event);
}

bool CListWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        emit LeaveWidget();
        return true;
    }
    return QListWidget::viewportEvent(event);
}

#include "moc_ListWidget.cpp"
