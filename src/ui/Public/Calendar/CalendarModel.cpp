/*
 * Computes a month grid on demand: no cell is stored, and dates, texts and colours are worked out
 * from the shown year and month, the first weekday and the offsets m_firstRow and m_firstColumn.
 * DateForCell and CellForDate are inverse mappings built on ReferenceDate and ColumnOfFirstDay, so
 * a change to one must be matched in the other. data() and flags() rest on DateForCell. The
 * setters for month, limits, first weekday and headers change the state and then call
 * InternalUpdate, while SetDate emits SignalDateChanged instead.
 */
#include "ui/Public/Calendar/CalendarModel.h"

#include "ui/Public/Calendar/CalendarView.h"

#include <QPalette>

// m_date must stay declared before the shown month and the range in the class, because their
// initialisers read it.
CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_date(QDate::currentDate()),
      m_minimumDate(QDate::fromJulianDay(1)),
      m_maximumDate(7999, 12, 31),
      m_shownYear(m_date.year()),
      m_shownMonth(m_date.month()),
      m_rangeBegin(m_date),
      m_rangeEnd(m_date)
{
}

int CCalendarModel::rowCount(const QModelIndex& parent) const
{
    // Six week rows hold the widest case, 31 days with the 1st in the last column: 1 + 4 * 7 + 2 =
    // 31. A valid parent gets 0 because table cells have no children.
    return parent.isValid() ? 0 : m_firstRow + 6;
}

int CCalendarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_firstColumn + 7;
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // No rows are stored, so this just notifies the views; rowCount takes its value from
    // m_firstRow, which SetHeaderFormat sets.
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

QDate CCalendarModel::ReferenceDate() const
{
    // Gives day 1 whenever that is a valid date. A month such as 13 has no valid day and leads to
    // a null date, which DateForCell and CellForDate check for.
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_shownYear, m_shownMonth, day);
        if (date.isValid())
            return date;
    }
    return QDate();
}

int CCalendarModel::ColumnOfFirstDay(const QDate& reference) const
{
    // 1 May 2024 is a Wednesday; with Sunday first and week numbers shown its column is 4, and (4
    // - 1 + 8) % 7 = 4. A 1st in column 7 wraps to 0, which the row shift in DateForCell and
    // CellForDate makes up for.
    return (ColumnForDayOfWeek(Qt::DayOfWeek(reference.dayOfWeek())) - (reference.day() % 7) + 8)
           % 7;
}

int CCalendarModel::ColumnForDayOfWeek(Qt::DayOfWeek day) const
{
    if (day < 1 || day > 7)
        return -1;
    // With Sunday (7) first, Wednesday gives 3 - 7 = -4, then 3 after adding 7, and 4 once the
    // week number column is counted.
    int column = int(day) - int(m_firstDay);
    if (column < 0)
        column += 7;
    return column + m_firstColumn;
}

Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    const int offset = column - m_firstColumn;
    // Sunday is also the answer for a column outside the seven days, so callers test the range
    // beforehand.
    if (offset < 0 || offset > 6)
        return Qt::Sunday;
    int day = int(m_firstDay) + offset;
    if (day > 7)
        day -= 7;
    return Qt::DayOfWeek(day);
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    if (row < m_firstRow || row > m_firstRow + 5 || column < m_firstColumn
        || column > m_firstColumn + 6)
        return QDate();
    const QDate reference = ReferenceDate();
    if (!reference.isValid())
        return QDate();
    const int firstDayColumn = ColumnOfFirstDay(reference);
    int r = row - m_firstRow;
    // When the 1st falls in the first day column, the month moves down a row and the week before
    // it fills the top. 1 September 2024, a Sunday, has column 1, so the cell at row 1, column 1
    // lies 7 days earlier, on 25 August. The same shift covers the wrapped column 0.
    if (firstDayColumn - m_firstColumn < 1)
        --r;
    const QDate date = reference.addDays(7 * r + column - firstDayColumn - reference.day() + 1);
    if (!m_showOtherMonthDays && (date.month() != m_shownMonth || date.year() != m_shownYear))
        return QDate();
    return date;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    // Both outputs start at -1, which is what callers see for an invalid date or one outside the
    // six weeks. Either pointer may be null. Days of other months get a cell even when
    // m_showOtherMonthDays hides them.
    if (row != nullptr)
        *row = -1;
    if (column != nullptr)
        *column = -1;
    const QDate reference = ReferenceDate();
    if (!reference.isValid() || !date.isValid())
        return;
    const int firstDayColumn = ColumnOfFirstDay(reference);
    const qint64 p = reference.daysTo(date) - m_firstColumn + firstDayColumn + reference.day() - 1;
    qint64 c = p % 7;
    qint64 r = p / 7;
    // Integer division rounds toward zero, so a negative p needs flooring: -1 gives c = -1 and r =
    // 0, corrected to 6 and -1. After the row shift below, that is the last cell of the top row,
    // as for 31 August 2024 in the September grid.
    if (c < 0) {
        c += 7;
        r -= 1;
    }
    if (firstDayColumn - m_firstColumn < 1)
        ++r;
    if (r < 0 || r > 5 || c < 0 || c > 6)
        return;
    if (row != nullptr)
        *row = int(r) + m_firstRow;
    if (column != nullptr)
        *column = int(c) + m_firstColumn;
}

QString CCalendarModel::DayName(Qt::DayOfWeek day) const
{
    const QLocale locale = m_pView != nullptr ? m_pView->locale() : QLocale();
    switch (m_horizontalHeaderFormat) {
    case 1: {
        // The name is cut to one character when the standalone and plain narrow names agree; a
        // differing standalone name stays whole.
        QString name = locale.standaloneDayName(day, QLocale::NarrowFormat);
        if (name == locale.dayName(day, QLocale::NarrowFormat))
            name = name.left(1);
        return name;
    }
    case 2:
        return locale.dayName(day, QLocale::ShortFormat);
    case 3:
        return locale.dayName(day, QLocale::LongFormat);
    default:
        return QString();
    }
}

QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const
{
    QPalette::ColorGroup group = QPalette::Active;
    QPalette palette;
    QFont font;
    if (m_pView != nullptr) {
        if (!m_pView->isEnabled())
            group = QPalette::Disabled;
        else if (!m_pView->isActiveWindow())
            group = QPalette::Inactive;
        palette = m_pView->palette();
        font = m_pView->font();
    }
    // Later layers win: palette, header format, weekday format, date format, then the colours for
    // dates beyond the limits or outside the shown month. Header cells above the day columns
    // receive the weekday format too.
    QTextCharFormat format;
    format.setFont(font);
    const bool header = (m_weekNumbersShown && column == 0)
                        || (m_horizontalHeaderFormat != 0 && row == 0);
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header)
        format.merge(m_headerFormat);
    if (column >= m_firstColumn && column < m_firstColumn + 7) {
        const Qt::DayOfWeek day = DayOfWeekForColumn(column);
        if (m_dayFormats.contains(day))
            format.merge(m_dayFormats.value(day));
    }
    if (!header) {
        const QDate date = DateForCell(row, column);
        format.merge(m_dateFormats.value(date));
        if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
            format.setBackground(palette.brush(group, QPalette::Window));
        if (date.isValid() && (date.month() != m_shownMonth || date.year() != m_shownYear))
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    }
    return format;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        if (m_weekNumbersShown && column == 0 && row >= m_firstRow && row < m_firstRow + 6) {
            // The number is the ISO week of the row's Monday: with Sunday first, the row from 28
            // April 2024 uses 29 April and shows 18. If that Monday is hidden, control falls
            // through and the cell stays empty.
            const QDate date = DateForCell(row, ColumnForDayOfWeek(Qt::Monday));
            if (date.isValid())
                return date.weekNumber();
        }
        if (m_horizontalHeaderFormat != 0 && row == 0 && column >= m_firstColumn
            && column < m_firstColumn + 7)
            return DayName(DayOfWeekForColumn(column));
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QVariant(date.day()) : QVariant(QString());
    }
    const QTextCharFormat format = FormatForCell(row, column);
    if (role == Qt::BackgroundRole)
        return format.background().color();
    if (role == Qt::ForegroundRole)
        return format.foreground().color();
    if (role == Qt::FontRole)
        return format.font();
    if (role == Qt::ToolTipRole)
        return format.toolTip();
    return QVariant();
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = DateForCell(index.row(), index.column());
    // Dates beyond the limits can be neither selected nor activated. Header and blank cells have a
    // null date and keep the default flags.
    if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

void CCalendarModel::SetDate(const QDate& date)
{
    // The comparison comes before clamping, so a request beyond a limit emits the signal even if
    // m_date ends up unchanged.
    if (date == m_date)
        return;
    m_date = date;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    else if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    emit SignalDateChanged(m_date);
}

void CCalendarModel::ShowMonth(int year, int month)
{
    if (year == m_shownYear && month == m_shownMonth)
        return;
    m_shownYear = year;
    m_shownMonth = month;
    // The grid has the same size for each month, so a data change is enough and no model reset is
    // needed.
    InternalUpdate();
}

void CCalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_minimumDate)
        return;
    m_minimumDate = date;
    // A minimum above the maximum pulls the maximum up with it, which keeps the limits ordered.
    // The date is then clamped without SignalDateChanged.
    if (m_maximumDate < m_minimumDate)
        m_maximumDate = m_minimumDate;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    InternalUpdate();
}

void CCalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_maximumDate)
        return;
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate)
        m_minimumDate = m_maximumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CCalendarModel::SetRange(const QDate& minimum, const QDate& maximum)
{
    m_minimumDate = minimum;
    m_maximumDate = maximum;
    // Limits in the wrong order are swapped. Unlike the single setters, this one does not test
    // validity, so pass valid dates.
    if (m_minimumDate > m_maximumDate)
        qSwap(m_minimumDate, m_maximumDate);
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CCalendarModel::SetSelectRange(const QDate& begin, const QDate& end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
}

void CCalendarModel::InternalUpdate()
{
    emit dataChanged(index(0, 0), index(m_firstRow + 5, m_firstColumn + 6));
    emit headerDataChanged(Qt::Vertical, 0, m_firstRow + 5);
    emit headerDataChanged(Qt::Horizontal, 0, m_firstColumn + 6);
}

void CCalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    InternalUpdate();
}

void CCalendarModel::SetHeaderFormat(int format)
{
    if (format == m_horizontalHeaderFormat)
        return;
    const int old = m_horizontalHeaderFormat;
    m_horizontalHeaderFormat = format;
    // The row count changes just when the format crosses 0; going from 2 to 3 merely renames the
    // days. m_firstRow must match the presence of the header row, since the cell mappings subtract
    // it.
    if (old == 0 && format != 0) {
        m_firstRow = 1;
        insertRow(0);
    } else if (format == 0 && old != 0) {
        m_firstRow = 0;
        removeRow(0);
    }
    InternalUpdate();
}

void CCalendarModel::SetWeekNumbersShown(bool shown)
{
    if (shown == m_weekNumbersShown)
        return;
    m_weekNumbersShown = shown;
    // m_firstColumn follows the flag in the same way, because it shifts the day columns in both
    // mappings.
    if (shown) {
        m_firstColumn = 1;
        insertColumn(0);
    } else {
        m_firstColumn = 0;
        removeColumn(0);
    }
    InternalUpdate();
}

#include "moc_CalendarModel.cpp"
