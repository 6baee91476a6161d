/*
 * Translates mouse, wheel and key input on the month grid into dates. The view does not change the
 * model's date or page itself: it emits signals with the wanted date and leaves the update to the
 * receiver. Press, move and release share m_pressIndex, m_lastIndex and m_validDateClicked, which
 * together describe one click or drag. Without a CCalendarModel the mouse, wheel and cursor
 * handlers fall back to QTableView.
 */
#include "ui/Public/Calendar/CalendarView.h"

#include "ui/Public/Calendar/CalendarModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CCalendarView::CCalendarView(QWidget* parent) : QTableView(parent)
{
    // Turns off the built-in selection, so cells become selected just through the explicit
    // select() calls during a drag.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    // The model supplies weekday names and week numbers as ordinary cells, so the table's own
    // headers stay hidden.
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CCalendarModel* CCalendarView::CalendarModel() const
{
    // Gives null when no model is set or it has another type, which the handlers test before use.
    return qobject_cast<CCalendarModel*>(model());
}

QDate CCalendarView::HandleMouseEvent(const QPoint& position) const
{
    CCalendarModel* calendar = CalendarModel();
    const QModelIndex index = indexAt(position);
    // Outside the cells indexAt returns an invalid index with row and column -1, for which
    // DateForCell gives a null date. Callers must have checked that the model exists.
    const QDate date = calendar->DateForCell(index.row(), index.column());
    if (date.isValid() && date >= calendar->MinimumDate() && date <= calendar->MaximumDate())
        return date;
    return QDate();
}

bool CCalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        emit focusout();
    return QTableView::event(event);
}

void CCalendarView::mousePressEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (IsReadOnly() || event->button() != Qt::LeftButton)
        return;
    m_pressInShownMonth = false;
    const QDate date = HandleMouseEvent(event->position().toPoint());
    if (date.isValid()) {
        m_validDateClicked = true;
        int row = -1;
        int column = -1;
        calendar->CellForDate(date, &row, &column);
        if (row != -1 && column != -1) {
            m_pressIndex = calendar->index(row, column);
            // Comparing the month alone is enough, since six weeks cannot contain the same month
            // of two years. A press on a neighbouring month's day cannot start a range drag.
            m_pressInShownMonth = date.month() == calendar->ShownMonth();
            selectionModel()->setCurrentIndex(m_pressIndex, QItemSelectionModel::NoUpdate);
        }
    } else {
        m_pressIndex = QModelIndex();
        m_validDateClicked = false;
        event->ignore();
    }
    // Until a drag moves it, the last cell is the pressed one, which the release handler relies
    // on.
    m_lastIndex = m_pressIndex;
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || IsReadOnly()) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = HandleMouseEvent(event->position().toPoint());
    // Leaving the shown month freezes the drag, so m_lastIndex keeps the last cell reached inside
    // it.
    if (!date.isValid() || date.month() != calendar->ShownMonth())
        return;
    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QModelIndex current = calendar->index(row, column);
    if (m_pressInShownMonth && m_pressIndex.isValid()) {
        const int lastColumn = calendar->columnCount() - 1;
        selectionModel()->clearSelection();
        QModelIndex earlier = m_pressIndex;
        QModelIndex later = current;
        if (current.row() < m_pressIndex.row())
            qSwap(earlier, later);
        // Selects like running text: from row 2, column 5 to row 4, column 3 with eight columns
        // gives columns 5 to 7 of row 2, all of row 3 and columns 0 to 3 of row 4.
        for (int r = earlier.row(); r <= later.row(); ++r) {
            QModelIndex from;
            QModelIndex to;
            if (r == earlier.row()) {
                const int endColumn = r == later.row() ? later.column() : lastColumn;
                from = earlier;
                to = calendar->index(r, endColumn);
                // Recorded before the swap, so in a leftward drag within one row it stays the cell
                // under the mouse.
                m_lastIndex = to;
                if (to.column() < from.column())
                    qSwap(from, to);
            } else if (r == later.row()) {
                from = calendar->index(r, 0);
                to = later;
                m_lastIndex = later;
            } else {
                from = calendar->index(r, 0);
                to = calendar->index(r, lastColumn);
                m_lastIndex = to;
            }
            selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::Select);
        }
    } else {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    QTableView::mouseMoveEvent(event);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (IsReadOnly() || event->button() != Qt::LeftButton)
        return;
    // The release counts just when a press on a valid date came before it, which also discards the
    // release after a double click.
    if (!m_validDateClicked) {
        event->ignore();
        m_pressIndex = QModelIndex();
        return;
    }
    QDate date = HandleMouseEvent(event->position().toPoint());
    if (date.isValid()) {
        const QDate pressDate = calendar->DateForCell(m_pressIndex.row(), m_pressIndex.column());
        // A release in another month falls back to the last cell recorded by the press or drag.
        if (date.month() != pressDate.month())
            date = calendar->DateForCell(m_lastIndex.row(), m_lastIndex.column());
        if (pressDate != date && m_pressIndex.isValid()) {
            // The range is sent in date order: pressing on 20 May and releasing on 12 May sends 12
            // to 20 May, while clicked below carries 12 May.
            emit SignalSelectDate(qMin(pressDate, date), qMax(pressDate, date));
        } else {
            const int selectedCount = int(selectionModel()->selectedIndexes().size());
            emit changeDate(date, true, selectedCount > 1);
            emit SignalSelectDate(date, date);
        }
        emit clicked(date);
        if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick))
            emit editingFinished();
    }
    m_validDateClicked = false;
    m_pressIndex = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (IsReadOnly())
        return;
    // The first click already went through the release handler. Clearing the flag keeps the second
    // release from reporting the date again.
    m_validDateClicked = false;
    const QDate date = HandleMouseEvent(event->position().toPoint());
    // Styles that activate on a single click have already sent editingFinished on release, so it
    // is not sent here for them.
    if (date == calendar->GetDate()
        && !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick))
        emit editingFinished();
}

void CCalendarView::wheelEvent(QWheelEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr) {
        QTableView::wheelEvent(event);
        return;
    }
    // angleDelta is in eighths of a degree and a usual notch is 15 degrees, so 120 / 8 / 15 = 1.
    // Smaller movements round to 0 and ask for the unchanged date.
    const int steps = (event->angleDelta().y() / 8) / 15;
    const QModelIndex index = currentIndex();
    QDate date = calendar->DateForCell(index.row(), index.column());
    if (!date.isValid())
        date = calendar->GetDate();
    // Turning the wheel forward goes back in time. addMonths shortens the day where needed: 31 May
    // less one month is 30 April.
    emit showDate(date.addMonths(-steps));
}

void CCalendarView::keyPressEvent(QKeyEvent* event)
{
    if (CalendarModel() != nullptr && !IsReadOnly()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            emit editingFinished();
            return;
        default:
            break;
        }
    }
    // The base handler calls moveCursor for arrow, Home, End and page keys.
    QAbstractItemView::keyPressEvent(event);
}

void CCalendarView::keyboardSearch(const QString& search)
{
    // Left empty on purpose of the grid: the base version would jump to a cell whose text starts
    // with the typed characters.
    Q_UNUSED(search);
}

QModelIndex CCalendarView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr)
        return QTableView::moveCursor(action, modifiers);
    if (IsReadOnly())
        return currentIndex();
    const QModelIndex index = currentIndex();
    // Works on dates, not cells, so a step can leave the shown month. If the current cell has no
    // date, the model's date is the starting point.
    QDate date = calendar->DateForCell(index.row(), index.column());
    if (!date.isValid())
        date = calendar->GetDate();
    const bool rightToLeft = isRightToLeft();
    switch (action) {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        // In right-to-left layouts later days lie to the left, so the step changes sign.
        date = date.addDays(rightToLeft ? 1 : -1);
        break;
    case MoveRight:
        date = date.addDays(rightToLeft ? -1 : 1);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    case MovePageUp:
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    }
    emit changeDate(date, true, false);
    // Returns the old index, so the base class does not move the cursor; the new position has to
    // come from the receiver of changeDate.
    return currentIndex();
}

#include "moc_CalendarView.cpp"
