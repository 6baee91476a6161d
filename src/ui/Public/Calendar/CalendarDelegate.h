#pragma once

#include <QDate>
#include <QItemDelegate>

class CCalendarWidget;

// Paints the calendar's day-name header and day cells with the client's images.
class CCalendarDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CCalendarDelegate(CCalendarWidget* calendar);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void PaintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;

private:
    CCalendarWidget* m_pCalendar = nullptr;
    mutable QStyleOptionViewItem m_storedOption;
};
