/*
 * Exercises a sixteen-row time line widget through its public calls, synthetic mouse events and
 * the pixels it draws. The fixture gives each test a new slider of one fixed size showing one
 * fixed day, so expected windows can be written as seconds from that day's midnight and clicks as
 * plain pixels. Sections go in as time pairs tagged with a type, are clipped and kept per row, and
 * are read back from the row's series or from the rendered back buffer. Moving the window holds
 * off position updates until OnSlotReleaseMove, so a test that moves and then sets the time has to
 * release in between.
 */
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/MultiChartView.h"
#include "ui/Playback/MultiTimeSlider.h"
#include "ui/Playback/TimeSliderFilterPopup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDate kDay(2026, 3, 10);

class MultiTimeSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_slider.SetChannelCount(16);
        // The pixel arithmetic of the mouse and drawing tests rests on this size. A whole day over
        // 900 px is 96 s a pixel, and the height of 126 px enters their 126 / 124 row scaling.
        m_slider.resize(1113, 126); // plot 112..1012: 900 px
        m_slider.show();
        m_slider.SetDate(kDay);
        QApplication::processEvents();
    }
    std::pair<double, double> Range() const
    {
        double minimum = 0;
        double maximum = 0;
        m_slider.GetXRange(minimum, maximum);
        return {minimum, maximum};
    }
    static CDateTimePair Pair(const QDateTime& start, const QDateTime& end, int type = 0)
    {
        CDateTimePair pair(start, end);
        pair.SetData(type, CDateTimePair::kRecordKindRole);
        return pair;
    }

    CMultiTimeSlider m_slider;
};

TEST_F(MultiTimeSliderTest, StartsOnTheWholeDayCentredAtNoon)
{
    // Uses a slider of its own, since SetUp has already given the fixture's one a date and a row
    // count.
    CMultiTimeSlider fresh;
    double minimum = 0;
    double maximum = 0;
    fresh.GetXRange(minimum, maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 86400);
    EXPECT_EQ(fresh.GetZoomLevel(), 9);
    EXPECT_EQ(fresh.Chart()->GetCursorText(),
              QDate::currentDate().toString("yyyy-MM-dd") + " 12:00:00");
    // Zooming in widens the window and lowers the level here. Level 9 already shows the whole day,
    // so the call changes nothing.
    fresh.OnSlotZoomIn();
    EXPECT_EQ(fresh.GetZoomLevel(), 9);
}

TEST_F(MultiTimeSliderTest, ZoomKeepsTheCentreUntilALimitPushesTheWindowInside)
{
    const struct
    {
        int level;
        // The repeated last entry shows that one hour at level 13 is the narrowest window: another
        // call alters neither level nor width.
        double width;
    } steps[] = {{10, 43200}, {11, 21600}, {12, 7200}, {13, 3600}, {13, 3600}};
    for (const auto& step : steps) {
        m_slider.OnSlotZoomOut();
        EXPECT_EQ(m_slider.GetZoomLevel(), step.level);
        EXPECT_EQ(Range().first, 43200 - step.width / 2);
        EXPECT_EQ(Range().second, 43200 + step.width / 2);
    }
    // Near the day's start the wider window would pass the lower limit.
    m_slider.SetCurrentTime(QDateTime(kDay.addDays(-1), QTime(20, 0)));
    // 20:00 of the day before is -14400 s, so the centre is pulled to 0. With the one-hour window
    // still in force the range starts at 0 - 1800.
    EXPECT_EQ(Range().first, -1800);
    m_slider.OnSlotZoomIn();
    m_slider.OnSlotZoomIn();
    m_slider.OnSlotZoomIn(); // 12 h around 00:00 would start at -6 h: fine
    EXPECT_EQ(Range(), std::make_pair(-21600.0, 21600.0));
    m_slider.OnSlotZoomIn(); // 24 h would start at -12 h: exactly the limit
    EXPECT_EQ(Range(), std::make_pair(-43200.0, 43200.0));
}

TEST_F(MultiTimeSliderTest, MovesStopAtHalfADayBeyondTheRangeAndHoldOffPositionUpdates)
{
    for (int i = 0; i < 20; ++i)
        m_slider.MoveRight();
    // Twenty steps are more than the day needs. The centre stops at 86400, and half a day to
    // either side gives 43200 to 129600.
    EXPECT_EQ(Range(), std::make_pair(43200.0, 129600.0));
    EXPECT_EQ(m_slider.Chart()->GetCursorText(), kDay.addDays(1).toString("yyyy-MM-dd") + " 00:00:00");
    m_slider.SetCurrentTime(QDateTime(kDay, QTime(6, 0)));
    EXPECT_EQ(Range().first, 43200.0); // held while navigating
    m_slider.OnSlotReleaseMove();
    for (int i = 0; i < 20; ++i)
        m_slider.MoveLeft();
    EXPECT_EQ(Range(), std::make_pair(-43200.0, 43200.0));
    m_slider.OnSlotReleaseMove();
    m_slider.SetCurrentTime(QDateTime(kDay, QTime(6, 0)));
    EXPECT_EQ(Range(), std::make_pair(-21600.0, 64800.0));
    // Outside the shown day: pulled to its last instant.
    m_slider.SetCurrentTime(QDateTime(kDay.addDays(3), QTime(6, 0)));
    EXPECT_EQ(Range(), std::make_pair(43200.0, 129600.0));
}

// Times outside 32 bits of seconds since 1970 are placed where they are.
TEST_F(MultiTimeSliderTest, TimesBeyondThirtyTwoBitsAreNotCut)
{
    // 1969 gives negative seconds, while March 2107 lies past 2^32 seconds, which run out in
    // February 2106. A time cut to 32 bits would fail on one of the two.
    for (const QDate day : {QDate(1969, 12, 31), QDate(2107, 3, 1)}) {
        m_slider.SetDate(day);
        m_slider.SetCurrentTime(QDateTime(day, QTime(6, 0)));
        EXPECT_EQ(m_slider.Chart()->GetCursorText(), day.toString("yyyy-MM-dd") + " 06:00:00");
        EXPECT_EQ(Range(), std::make_pair(-21600.0, 64800.0));
    }
}

TEST_F(MultiTimeSliderTest, RecordsAreClippedToTheShownDaysAndFilteredPerRow)
{
    const QDateTime midnight(kDay, QTime(0, 0));
    m_slider.AddRecordSegments(
        {Pair(midnight.addSecs(-3600), midnight.addSecs(3600), 1),      // from 00:00
         Pair(midnight.addSecs(-3600), midnight.addDays(1).addSecs(60)), // spans the day
         Pair(midnight.addDays(2), midnight.addDays(2).addSecs(60)),     // outside: skipped
         Pair(midnight.addSecs(7200), midnight.addSecs(7260), 2)},
        3);
    m_slider.AddRecordSegments({Pair(midnight, midnight.addSecs(5))}, 16); // no such row
    CTimeRectSeries* pRow = m_slider.RowSeries(3);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->GetRectCount(), 3);

    m_slider.AddFilterItem(3, QIcon(), "Motion", 1);
    m_slider.AddFilterItem(3, QIcon(), "Manual", 2);
    CTimeSliderFilterPopup* pPopup = m_slider.FilterPopup(3);
    // Items maps each check box to its type, so key(1) finds the box of type 1. Unticking it
    // leaves type 2 as the filter.
    pPopup->Items().key(1)->setChecked(false);
    pPopup->OnClickOkBtn();
    EXPECT_EQ(pRow->GetFilter(), QList<int>{2});
    m_slider.RemoveRecordType(2, 3);
    // The count is of stored sections, whatever the filter hides: types 1 and 0 remain although
    // the filter still names type 2.
    EXPECT_EQ(pRow->GetRectCount(), 2);
    m_slider.ClearRow(3);
    EXPECT_EQ(pRow->GetRectCount(), 0);
    EXPECT_EQ(pRow->GetFilter(), QList<int>{-1});
}

TEST_F(MultiTimeSliderTest, SixteenRowsScrollOneRowAStep)
{
    QScrollBar* pBar = m_slider.Chart()->ScrollBar();
    EXPECT_EQ(pBar->minimum(), 0);
    // The axis shows 124 units at a time, and 288 + 124 = 412 is sixteen rows of 24 plus the 28
    // units above row 0.
    EXPECT_EQ(pBar->maximum(), 288);
    EXPECT_EQ(pBar->singleStep(), 24);
    EXPECT_TRUE(pBar->isVisible());
    pBar->setValue(48);
    EXPECT_EQ(m_slider.Chart()->VerticalAxis().GetMinimum(), 48);
    EXPECT_EQ(m_slider.Chart()->VerticalAxis().GetMaximum(), 172);
}

TEST_F(MultiTimeSliderTest, ReleaseOverARowTellsItsTimeMenuOpensOnlyAFilledPopup)
{
    const QDateTime midnight(kDay, QTime(0, 0));
    m_slider.AddRecordSegments({Pair(midnight, midnight.addDays(1))}, 0);
    m_slider.Chart()->Render();
    QSignalSpy clicks(&m_slider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    CMultiChartView* pChart = m_slider.Chart();
    // Row 0 runs from 28 to 52 axis units, so 40 is its middle; the factor turns axis units into
    // widget pixels.
    const int rowY = pChart->VerticalAxis().GetStartPixel() + 40 * 126 / 124;
    // 562 px is the middle of the 900 px plot: 12:00.
    QTest::mousePress(pChart, Qt::LeftButton, {}, QPoint(562, rowY));
    QTest::mouseRelease(pChart, Qt::LeftButton, {}, QPoint(562, rowY));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(0).at(1).value<time_t>(), midnight.addSecs(43200).toSecsSinceEpoch());
    EXPECT_FALSE(m_slider.IsNavigating());

    // The label column is outside the plot.
    QTest::mouseRelease(pChart, Qt::LeftButton, {}, QPoint(50, rowY));
    EXPECT_EQ(clicks.count(), 1);

    // Row 0's menu picture: nothing while its popup is empty.
    const QPoint menu(82, pChart->VerticalAxis().GetStartPixel() + 37 * 126 / 124);
    QTest::mousePress(pChart, Qt::LeftButton, {}, menu);
    EXPECT_FALSE(m_slider.FilterPopup(0)->isVisible());
    m_slider.AddFilterItem(0, QIcon(), "Motion", 1);
    QTest::mousePress(pChart, Qt::LeftButton, {}, menu);
    EXPECT_TRUE(m_slider.FilterPopup(0)->isVisible());
    m_slider.FilterPopup(0)->hide();
}

} // namespace

namespace {

TEST_F(MultiTimeSliderTest, RowsAreDrawnWhereTheRecordingsAreAndNotBetween)
{
    const QDateTime midnight(kDay, QTime(0, 0));
    QList<CDateTimePair> pairs;
    // Many short recordings fill 00:00-01:00, one lone recording 02:00-03:00.
    for (int i = 0; i < 360; ++i)
        pairs.append(Pair(midnight.addSecs(i * 10), midnight.addSecs(i * 10 + 10)));
    pairs.append(Pair(midnight.addSecs(7200), midnight.addSecs(10800)));
    m_slider.AddRecordSegments(pairs, 0);
    // One recording from the day before to the day after fills row 1.
    m_slider.AddRecordSegments({Pair(midnight.addDays(-1), midnight.addDays(2))}, 1);
    CMultiChartView* pChart = m_slider.Chart();
    pChart->Render();
    const QImage image = pChart->GetBackBuffer().toImage();
    const int y = pChart->VerticalAxis().GetStartPixel() + 40 * 126 / 124;
    // Integer pixel of a second of the day: 9000 s gives 112 + 93 = 205, inside the lone
    // recording, and 5400 s gives 168, in the gap before it.
    const auto xAt = [](int seconds) { return 112 + seconds * 900 / 86400; };
    const QRgb recorded = QColor(113, 160, 250).rgb();
    EXPECT_EQ(image.pixel(xAt(600), y), recorded);
    EXPECT_EQ(image.pixel(xAt(3000), y), recorded);
    EXPECT_NE(image.pixel(xAt(5400), y), recorded);
    EXPECT_EQ(image.pixel(xAt(9000), y), recorded);
    EXPECT_NE(image.pixel(xAt(14400), y), recorded);
    const int y1 = y + 24 * 126 / 124;
    for (int seconds : {60, 43200, 86000})
        EXPECT_EQ(image.pixel(xAt(seconds), y1), recorded) << seconds;
}

} // namespace
