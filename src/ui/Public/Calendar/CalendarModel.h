/*
 * Declares a table model that presents one month as six week rows of seven days, with an optional
 * weekday row on top and an optional week number column in front. The current date, the shown
 * month and the limits are separate state: ShowMonth turns the page without touching the date, and
 * SetDate leaves the page alone. Cell positions count the header row and column, so callers
 * convert through DateForCell and CellForDate.
 */
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QTextCharFormat>

class CCalendarView;

// The table model of one shown month of CCalendarWidget.
class CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CCalendarModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate& date, int* row, int* column) const;
    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(Qt::DayOfWeek day) const;
    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;

    void SetDate(const QDate& date);
    QDate GetDate() const { return m_date; }
    void ShowMonth(int year, int month);
    int ShownYear() const { return m_shownYear; }
    int ShownMonth() const { return m_shownMonth; }
    void SetMinimumDate(const QDate& date);
    QDate MinimumDate() const { return m_minimumDate; }
    void SetMaximumDate(const QDate& date);
    QDate MaximumDate() const { return m_maximumDate; }
    void SetRange(const QDate& minimum, const QDate& maximum);
    void SetSelectRange(const QDate& begin, const QDate& end);
    QDate RangeBegin() const { return m_rangeBegin; }
    QDate RangeEnd() const { return m_rangeEnd; }
    void SetFirstColumnDay(Qt::DayOfWeek day);
    Qt::DayOfWeek FirstColumnDay() const { return m_firstDay; }
    void SetHeaderFormat(int format);
    int HeaderFormat() const { return m_horizontalHeaderFormat; }
    void SetWeekNumbersShown(bool shown);
    bool WeekNumbersShown() const { return m_weekNumbersShown; }
    // Stores the flag without notifying views; call InternalUpdate to have them fetch the cells
    // again.
    void SetShowOtherMonthDays(bool show) { m_showOtherMonthDays = show; }
    bool ShowOtherMonthDays() const { return m_showOtherMonthDays; }
    int FirstRow() const { return m_firstRow; }
    int FirstColumn() const { return m_firstColumn; }
    void SetView(CCalendarView* view) { m_pView = view; }

    // These formats are public and read anew for each cell. Writing to them emits nothing, so
    // follow a change with InternalUpdate.
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;

signals:
    void SignalDateChanged(const QDate& date);

public:
    void InternalUpdate();

private:
    QDate ReferenceDate() const;
    int ColumnOfFirstDay(const QDate& reference) const;

    // Both offsets are 0 or 1 and must agree with m_weekNumbersShown and m_horizontalHeaderFormat.
    // The defaults here match a visible week column and weekday row.
    int m_firstColumn = 1;
    int m_firstRow = 1;
    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    int m_shownYear = 0;
    int m_shownMonth = 0;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    // 0 means no weekday row; 1, 2 and 3 select narrow, short and long day names.
    int m_horizontalHeaderFormat = 2;
    bool m_weekNumbersShown = true;
    bool m_showOtherMonthDays = true;
    // May be null; the model then uses the default locale, palette and font.
    CCalendarView* m_pView = nullptr;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
};
