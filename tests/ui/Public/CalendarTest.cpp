// Calendar grid mapping, navigation and limits, range drag, typed entry, wheel.
#include "ui/Public/Calendar/CalendarModel.h"
#include "ui/Public/Calendar/CalendarTextNavigator.h"
#include "ui/Public/Calendar/CalendarView.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/Calendar/ComplexCalendarTimePopup.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/Calendar/CalendarTimePopup.h"
#include "ui/Public/Calendar/DateEdit.h"

#include "ui/Public/ListView.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Goes from the date to its row and column in the model, then to the middle of that cell's
// rectangle in viewport coordinates, where the mouse events are sent. The date has to be on the
// page being shown: for one that is not, CellForDate gives row -1 and there is no cell to aim at.
QPoint CellCentre(CCalendarWidget& calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar.Model()->CellForDate(date, &row, &column);
    return calendar.View()->visualRect(calendar.Model()->index(row, column)).center();
}

// Both points are worked out before the press, from the page as it stands then, so the two dates
// must be on it together. The events go to the viewport because that is the part of an item view
// that receives the mouse.
void Drag(CCalendarWidget& calendar, const QDate& from, const QDate& to)
{
    QWidget* viewport = calendar.View()->viewport();
    const QPoint start = CellCentre(calendar, from);
    const QPoint end = CellCentre(calendar, to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // A move has no button that caused it, hence NoButton, while LeftButton among the held buttons
    // is what makes it a drag. sendEvent delivers it at once, so it is handled before the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(end), viewport->mapToGlobal(QPointF(end)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

} // namespace

// With the month's first day in the first column, a full week of the previous month is kept above
// it: 25 to 31 March fill row 1 and 1 April lands at row 2, column 0.
TEST(CalendarModel, MonthStartingInTheFirstColumnBeginsOnTheSecondRow)
{
    CCalendarModel model;
    model.SetHeaderFormat(1);
    model.SetWeekNumbersShown(false);
    model.SetFirstColumnDay(Qt::Sunday);
    model.ShowMonth(2012, 4);  // 1 April 2012 is a Sunday.
    EXPECT_EQ(model.DateForCell(1, 0), QDate(2012, 3, 25));
    EXPECT_EQ(model.DateForCell(2, 0), QDate(2012, 4, 1));
    int row = -1;
    int column = -1;
    model.CellForDate(QDate(2012, 4, 1), &row, &column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 0);
    // January 2013 is not on the April 2012 page. The variable still holds 2 from the call before,
    // so reading -1 shows that CellForDate overwrites it for a date it cannot place.
    model.CellForDate(QDate(2013, 1, 1), &row, &column);
    EXPECT_EQ(row, -1);

    // The cell that held 25 March stays in the grid but now yields an invalid date and empty text.
    model.SetShowOtherMonthDays(false);
    EXPECT_FALSE(model.DateForCell(1, 0).isValid());
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString());
}

// The minimum is inclusive: 9 May loses its flags, 10 May keeps them. Both days are on the May
// page, so the difference comes from the limit and not from a missing cell.
TEST(CalendarModel, DatesOutsideTheLimitsHaveNoFlags)
{
    CCalendarModel model;
    model.SetHeaderFormat(1);
    model.SetWeekNumbersShown(false);
    model.ShowMonth(2012, 5);
    model.SetMinimumDate(QDate(2012, 5, 10));
    int row = -1;
    int column = -1;
    model.CellForDate(QDate(2012, 5, 9), &row, &column);
    EXPECT_EQ(model.flags(model.index(row, column)), Qt::NoItemFlags);
    model.CellForDate(QDate(2012, 5, 10), &row, &column);
    EXPECT_NE(model.flags(model.index(row, column)), Qt::NoItemFlags);
    EXPECT_EQ(model.GetDate() >= QDate(2012, 5, 10), true);
}

TEST(CalendarWidget, FreshWidgetLooksAsSpecified)
{
    CCalendarWidget calendar;
    // Read before the widget is shown or laid out, so this is the size the widget gives itself on
    // construction.
    EXPECT_EQ(calendar.size(), QSize(183, 200));
    EXPECT_EQ(calendar.GetHorizontalHeaderFormat(), CCalendarWidget::SingleLetterDayNames);
    EXPECT_EQ(calendar.GetVerticalHeaderFormat(), CCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(calendar.SelectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar.MonthShown(), QDate::currentDate().month());
    EXPECT_EQ(calendar.WeekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::red));
}

TEST(CalendarWidget, NavigationStopsAtTheLimitsAndYearStepsAreClamped)
{
    CCalendarWidget calendar;
    calendar.SetDateRange(QDate(2012, 5, 10), QDate(2013, 12, 31));
    calendar.SetSelectedDate(QDate(2012, 5, 15));
    // The page is May 2012, the month of the minimum. April ends before 10 May, so neither step
    // back has a selectable day to reach.
    EXPECT_FALSE(calendar.PrevMonthButton()->isEnabled());
    EXPECT_FALSE(calendar.PrevYearButton()->isEnabled());
    QSignalSpy page(&calendar, &CCalendarWidget::CurrentPageChanged);
    calendar.NextMonthButton()->click();
    EXPECT_EQ(calendar.MonthShown(), 6);
    // A full year back from June 2012 would be June 2011, before the minimum. The button is still
    // enabled because May can be reached, and the click stops there.
    EXPECT_TRUE(calendar.PrevYearButton()->isEnabled());
    calendar.PrevYearButton()->click();
    EXPECT_EQ(calendar.YearShown(), 2012);
    EXPECT_EQ(calendar.MonthShown(), 5);
    // One signal for the step to June and one for the clamped step to May. Asking below for the
    // page already shown must add none.
    ASSERT_EQ(page.count(), 2);
    calendar.SetCurrentPage(2012, 5);
    EXPECT_EQ(page.count(), 2);
}

TEST(CalendarWidget, RangeDragInMultiSelection)
{
    CCalendarWidget calendar;
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    // Puts May 2012 on the page, which Drag needs, and gives a selected date that the drag has to
    // leave alone.
    calendar.SetSelectedDate(QDate(2012, 5, 1));
    calendar.show();
    QSignalSpy range(&calendar, &CCalendarWidget::SignalSelectDate);
    QSignalSpy selection(&calendar, &CCalendarWidget::SelectionChanged);
    Drag(calendar, QDate(2012, 5, 3), QDate(2012, 5, 9));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).toDate(), QDate(2012, 5, 3));
    EXPECT_EQ(range.at(0).at(1).toDate(), QDate(2012, 5, 9));
    EXPECT_EQ(calendar.SelectedDate(), QDate(2012, 5, 1));
    EXPECT_EQ(selection.count(), 0);
    // 3 to 9 May with both ends counted.
    EXPECT_EQ(calendar.View()->selectionModel()->selectedIndexes().size(), 7);

    // Backwards drag gives the dates in ascending order.
    Drag(calendar, QDate(2012, 5, 20), QDate(2012, 5, 5));
    // The spy still holds the first drag's signal, so last() is needed to read this one.
    EXPECT_EQ(range.last().at(0).toDate(), QDate(2012, 5, 5));
    EXPECT_EQ(range.last().at(1).toDate(), QDate(2012, 5, 20));
}

TEST(CalendarWidget, ReadOnlyIgnoresClicksButNotTheWheel)
{
    CCalendarWidget calendar;
    calendar.SetSelectionMode(CCalendarWidget::NoSelection);
    calendar.SetSelectedDate(QDate(2012, 5, 15));
    calendar.show();
    QSignalSpy clicked(&calendar, &CCalendarWidget::clicked);
    QTest::mouseClick(calendar.View()->viewport(), Qt::LeftButton, {},
                      CellCentre(calendar, QDate(2012, 5, 20)));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(calendar.SelectedDate(), QDate(2012, 5, 15));
    const QPointF at(CellCentre(calendar, QDate(2012, 5, 15)));
    // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user. It moves
    // the page back one month, from May to April.
    QWheelEvent wheel(at, calendar.View()->viewport()->mapToGlobal(at), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(calendar.View()->viewport(), &wheel);
    EXPECT_EQ(calendar.MonthShown(), 4);
}

TEST(CalendarWidget, MarksAndClicks)
{
    CCalendarWidget calendar;
    const QDate day(2012, 5, 9);
    calendar.AddMarkedDate(day, 0);
    calendar.AddMarkedDate(day, 0);
    // Marks are counted: two were added and one is taken away, so the day remains marked until the
    // clear below.
    calendar.RemoveMarkedDate(day);
    EXPECT_TRUE(calendar.IsDateMarked(day));
    EXPECT_EQ(calendar.GetMarkKind(day), 0);
    calendar.ClearMarkedDates(0);
    EXPECT_FALSE(calendar.IsDateMarked(day));

    calendar.SetSelectedDate(QDate(2012, 5, 1));
    calendar.show();
    QSignalSpy clicked(&calendar, &CCalendarWidget::clicked);
    QTest::mouseClick(calendar.View()->viewport(), Qt::LeftButton, {},
                      CellCentre(calendar, QDate(2012, 5, 17)));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(calendar.SelectedDate(), QDate(2012, 5, 17));
}

TEST(CalendarWidget, TypedDateIsAcceptedAfterTheDelay)
{
    CCalendarWidget calendar;
    // The typed digits are read in the order of the locale's short date, so the locale is fixed
    // here instead of being taken from the machine.
    calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar.SetSelectedDate(QDate(2012, 5, 9));
    calendar.Navigator()->SetDate(QDate(2012, 5, 9));
    calendar.SetDateEditAcceptDelay(200);
    calendar.show();
    // en_US short format is M/d/yy: month first.
    QTest::keyClicks(calendar.View(), "12");
    EXPECT_TRUE(calendar.Navigator()->IsFrameOpen());
    // No further key is sent: the entry closes itself once the 200 ms delay has passed. Only the
    // month was typed, so day 9 and year 2012 carry over and the result is 9 December.
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return !calendar.Navigator()->IsFrameOpen(); },
                                      2000));
    EXPECT_EQ(calendar.SelectedDate(), QDate(2012, 12, 9));

    QTest::keyClicks(calendar.View(), "3");
    // Escape drops the entry before the delay can accept it, so the 3 does not turn December into
    // March.
    QTest::keyClick(calendar.View(), Qt::Key_Escape);
    EXPECT_FALSE(calendar.Navigator()->IsFrameOpen());
    EXPECT_EQ(calendar.SelectedDate(), QDate(2012, 12, 9));
}

TEST(DateTimeEditors, QuickSelectTimes)
{
    struct Case
    {
        QTime time;
        const char* first;
        const char* last;
    };
    // The time is rounded to the nearest half hour, with 10:15 going down to 10:00 and 10:45 up to
    // 11:00, and the list runs from 90 minutes before to 90 after. So 10:16 becomes 10:30 and
    // gives 09:00 to 12:00. The end may pass midnight, as 23:20 shows, but 23:45 rounds to 00:00
    // and its list starts there instead of at 22:30.
    const Case cases[] = {
        {QTime(10, 15), "08:30", "11:30"}, {QTime(10, 16), "09:00", "12:00"},
        {QTime(10, 45), "09:30", "12:30"}, {QTime(1, 30), "00:00", "03:00"},
        {QTime(1, 46), "00:30", "03:30"},  {QTime(23, 45), "00:00", "03:00"},
        {QTime(23, 20), "22:00", "01:00"},
    };
    for (const Case& c : cases) {
        const QStringList times = CComplexCalendarTimePopup::QuickSelectTimes(c.time);
        // Stops the test before first() and last(), which need a list that is not empty.
        ASSERT_EQ(times.size(), 7);
        EXPECT_EQ(times.first(), c.first) << c.time.toString().toStdString();
        EXPECT_EQ(times.last(), c.last) << c.time.toString().toStdString();
    }
}

TEST(DateTimeEditors, PopupConfirmSetsTheEditorWithinItsRange)
{
    CDateTimeEdit edit;
    edit.setDateTimeRange(QDateTime(QDate(2012, 1, 1), QTime(0, 0)),
                          QDateTime(QDate(2012, 12, 31), QTime(23, 59, 59)));
    edit.setDateTime(QDateTime(QDate(2012, 5, 9), QTime(10, 16, 42)));
    EXPECT_EQ(edit.displayFormat(), "yyyy-MM-dd hh:mm:ss");
    edit.show();
    QTest::mousePress(&edit, Qt::RightButton, {}, QPoint(edit.width() - 5, edit.height() / 2));
    CComplexCalendarTimePopup* popup = edit.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Calendar()->MinimumDate(), QDate(2012, 1, 1));
    // Picking the quick-select row 11:00 keeps the seconds.
    const QModelIndex row = popup->QuickSelectModel()->index(4, 0);
    // For 10:16 the list starts at 09:00, so row 4 is four half hours later.
    EXPECT_EQ(row.data().toString(), "11:00");
    popup->QuickSelectList()->setCurrentIndex(row);
    popup->Calendar()->SetSelectedDate(QDate(2012, 6, 1));
    popup->ConfirmButton()->click();
    // The date comes from the calendar, hour and minute from the list, and the 42 seconds from the
    // value the editor had when the popup opened.
    EXPECT_EQ(edit.dateTime(), QDateTime(QDate(2012, 6, 1), QTime(11, 0, 42)));
    EXPECT_FALSE(popup->isVisible());
}

TEST(DateTimeEditors, DateEditPopupEscapeRestoresTheOpeningDate)
{
    CDateEdit edit(QDate(2012, 5, 9));
    edit.show();
    edit.ShowPopup();
    CCalendarTimePopup* popup = edit.Popup();
    ASSERT_NE(popup, nullptr);
    QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
    QTest::keyClick(popup, Qt::Key_Escape);
    popup->hide();
    // Escape and the explicit hide() together must produce a single signal, and it carries the
    // date the popup opened with.
    ASSERT_EQ(hiding.count(), 1);
    EXPECT_EQ(hiding.at(0).at(0).toDate(), QDate(2012, 5, 9));
    EXPECT_EQ(edit.date(), QDate(2012, 5, 9));
}
