#include "ui/Public/Calendar/CalendarDelegate.h"

#include "ui/Public/Calendar/CalendarModel.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/UiCommon.h"

#include <QPainter>

CCalendarDelegate::CCalendarDelegate(CCalendarWidget* calendar)
    : QItemDelegate(calendar), m_pCalendar(calendar)
{
}

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const CCalendarModel* model = m_pCalendar->Model();
    const QDate date = model->DateForCell(index.row(), index.column());
    if (date.isValid()) {
        m_storedOption = option;
        m_pCalendar->PaintCell(painter, option.rect, date);
        return;
    }
    if (index.row() != 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const char* image = index.column() == 0   ? ":/images/public/Calendar/WeekLeft.png"
                        : index.column() == 6 ? ":/images/public/Calendar/WeekRight.png"
                                              : ":/images/public/Calendar/WeekMiddle.png";
    painter->drawPixmap(option.rect, UiToolkit::LoadCachedPixmap(image));
    painter->drawText(option.rect, Qt::AlignCenter, text);
}

void CCalendarDelegate::PaintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    m_storedOption.rect = rect;
    const CCalendarModel* model = m_pCalendar->Model();
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    const QModelIndex index = model->index(row, column);
    QItemDelegate::paint(painter, m_storedOption, index);
}

void CCalendarDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QRect& rect, const QPixmap& pixmap) const
{
    Q_UNUSED(rect);
    Q_UNUSED(pixmap);
    painter->fillRect(option.rect, QColor(155, 155, 155));
    painter->drawPixmap(option.rect,
                        UiToolkit::LoadCachedPixmap(":/images/public/Calendar/CalendarNormal.png"));
    if (option.state & QStyle::State_MouseOver)
        painter->drawPixmap(option.rect,
                            UiToolkit::LoadCachedPixmap(":/images/public/Calendar/CalendarHover.png"));
}

void CCalendarDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QRect& rect, const QString& text) const
{
    if (option.state & QStyle::State_Selected) {
        painter->drawPixmap(rect,
                            UiToolkit::LoadCachedPixmap(":/images/public/Calendar/CalendarFocus.png"));
        painter->drawText(rect, Qt::AlignCenter, text);
        return;
    }
    QItemDelegate::drawDisplay(painter, option, rect, text);
}

#include "moc_CalendarDelegate.cpp"
