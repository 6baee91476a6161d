#include "ui/Playback/Chart/AxisSeries.h"
#include "ui/Playback/Chart/ChartView.h"
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/Chart/TimeSlider.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

constexpr int kWidth = 1032; // plot width 1000 in the normal layout

class TimeSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider.resize(kWidth, 60);
        slider.show();
        slider.SetDate(QDate(2024, 3, 10));
        QCoreApplication::processEvents();
    }
    std::pair<double, double> Range() const
    {
        double minimum = 0;
        double maximum = 0;
        slider.GetViewRange(minimum, maximum);
        return {minimum, maximum};
    }
    int64_t At(int day, int hour) const
    {
        return QDateTime(QDate(2024, 3, day), QTime(hour, 0)).toSecsSinceEpoch();
    }
    void Wheel(int delta)
    {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&slider, &event);
    }
    QWidget* Chart() const { return slider.GetChartView(); }

    CTimeSlider slider;
};

} // namespace

TEST_F(TimeSliderTest, FreshLineShowsTheDayWithHalfDayTicks)
{
    CTimeSlider fresh;
    double minimum = 0;
    double maximum = 0;
    fresh.GetViewRange(minimum, maximum);
    EXPECT_EQ(std::make_pair(minimum, maximum), std::make_pair(0.0, 86400.0));
    EXPECT_EQ(fresh.GetOrigin(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(fresh.GetAxisSeries()->GetInterval(), 43200);

    // The same date again leaves the view where it is.
    slider.SetCurrentTime(At(10, 3));
    const auto before = Range();
    slider.SetDate(QDate(2024, 3, 10));
    EXPECT_EQ(Range(), before);
}

TEST_F(TimeSliderTest, ZoomLevelsFollowWheelAndLayout)
{
    slider.ShowMaxsize();
    EXPECT_EQ(slider.GetZoomLevel(), 9);
    EXPECT_EQ(Range().second - Range().first, 86400);
    EXPECT_EQ(slider.GetAxisSeries()->GetInterval(), 7200);
    Wheel(120);
    EXPECT_EQ(slider.GetZoomLevel(), 9);
    const int widths[] = {43200, 21600, 7200, 3600, 3600};
    for (int width : widths) {
        Wheel(-120);
        EXPECT_EQ(Range().second - Range().first, width);
    }
    EXPECT_EQ(slider.GetZoomLevel(), 13);

    Wheel(120);
    EXPECT_EQ(slider.GetZoomLevel(), 12);
    slider.ShowNormalSize();
    EXPECT_EQ(Range().second - Range().first, 86400);
    EXPECT_EQ(slider.GetZoomLevel(), 12);
    slider.ShowMaxsize();
    EXPECT_EQ(Range().second - Range().first, 7200);
}

TEST_F(TimeSliderTest, PlayTimesAreClampedToTheShownDays)
{
    slider.SetCurrentTime(At(11, 9));
    EXPECT_EQ(Range(), std::make_pair(86400.0 - 43200, 86400.0 + 43200));
    EXPECT_EQ(slider.GetChartView()->GetCursorText(), "2024-03-11 00:00:00");
    slider.SetCurrentTime(At(9, 9));
    EXPECT_EQ(Range(), std::make_pair(-43200.0, 43200.0));
    // 64-bit times far from 1970 are taken as they are.
    slider.SetDate(QDate(2107, 1, 1));
    slider.SetCurrentTime(QDateTime(QDate(2107, 1, 1), QTime(6, 0)).toSecsSinceEpoch());
    EXPECT_EQ((Range().first + Range().second) / 2, 6 * 3600);

    slider.SetCurrentDateTime(QDateTime());
    EXPECT_EQ((Range().first + Range().second) / 2, 6 * 3600);
}

TEST_F(TimeSliderTest, ClicksInTheBarBandReportTheTime)
{
    QSignalSpy one(&slider, QOverload<int64_t>::of(&CTimeSlider::MouseClick));
    QSignalSpy two(&slider, QOverload<int64_t, int64_t>::of(&CTimeSlider::MouseClick));
    struct Case { int y; bool emits; };
    for (const Case c : {Case{26, false}, Case{27, true}, Case{35, true}, Case{36, false}}) {
        one.clear();
        two.clear();
        // 500 px into a 1000 px plot of one day: 12:00.
        QTest::mouseClick(Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(24 + 500, c.y));
        EXPECT_EQ(one.size(), c.emits ? 1 : 0) << c.y;
        EXPECT_EQ(two.size(), c.emits ? 1 : 0) << c.y;
        if (c.emits) {
            EXPECT_EQ(one.front().front().value<int64_t>(), At(10, 12));
            EXPECT_EQ(two.front().at(1).value<int64_t>(), At(10, 12) + 86);
        }
    }
}

TEST_F(TimeSliderTest, DraggingStopsHalfADayBeyondTheShownDays)
{
    QSignalSpy one(&slider, QOverload<int64_t>::of(&CTimeSlider::MouseClick));
    QSignalSpy two(&slider, QOverload<int64_t, int64_t>::of(&CTimeSlider::MouseClick));
    QTest::mousePress(Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(124, 30));
    EXPECT_TRUE(slider.IsDragging());
    QTest::mouseMove(Chart(), QPoint(1020, 30)); // far right: towards earlier times
    EXPECT_EQ(Range(), std::make_pair(-43200.0, 43200.0));
    QTest::mouseRelease(Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(1020, 30));
    EXPECT_FALSE(slider.IsDragging());
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.front().front().value<int64_t>(), At(10, 0));
    EXPECT_EQ(two.size(), 0);

    slider.SetCurrentTime(At(10, 12));
    QTest::mousePress(Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(1000, 30));
    QTest::mouseMove(Chart(), QPoint(24, 30));
    EXPECT_EQ(Range(), std::make_pair(43200.0, 86400.0 + 43200));
    QTest::mouseRelease(Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(24, 30));
}

TEST_F(TimeSliderTest, RecordBarsAreCutToTheShownDays)
{
    const QDateTime day(QDate(2024, 3, 10), QTime(0, 0));
    QList<CDateTimePair> pairs;
    pairs << CDateTimePair(day.addSecs(-3600), day.addSecs(3600));            // 23:00 to 01:00
    pairs << CDateTimePair(day.addDays(3), day.addDays(4));                   // elsewhere
    pairs << CDateTimePair(QDateTime(), day.addSecs(60));                     // invalid
    CDateTimePair typed(day.addSecs(7200), day.addSecs(9000));
    typed.SetData(5, CDateTimePair::kRecordKindRole);
    typed.SetData(QBrush(Qt::red), CDateTimePair::kBrushRole);
    pairs << typed;
    slider.AddRecordSegments(pairs);
    CTimeRectSeries* bars = slider.GetRecordSeries();
    EXPECT_EQ(bars->GetRectCount(), 2);

    // 1000 px for the day: 86.4 s a pixel.
    const auto pixel = [&](int x) {
        QCoreApplication::processEvents();
        return slider.GetChartView()->GetBackBuffer().toImage().pixelColor(24 + x, 32);
    };
    const QColor grey(131, 131, 131);
    EXPECT_EQ(pixel(20), grey);             // 00:28, cut to start at 00:00
    EXPECT_NE(pixel(60), grey);             // 01:26, after its end
    EXPECT_EQ(pixel(90), QColor(Qt::red));  // 02:09

    // A recording that covers every shown day is drawn across the whole line.
    slider.ClearSegments();
    EXPECT_EQ(bars->GetRectCount(), 0);
    slider.AddRecordSegments({CDateTimePair(day.addDays(-1), day.addDays(2))});
    EXPECT_EQ(bars->GetRectCount(), 1);
    EXPECT_EQ(pixel(1), grey);
    EXPECT_EQ(pixel(900), grey);
}

TEST_F(TimeSliderTest, MoveButtonsStepAndHoldOffPlayTimes)
{
    slider.ShowMaxsize();
    const auto before = Range();
    slider.MoveRight();
    EXPECT_EQ(Range().first, before.first + 7200);
    EXPECT_TRUE(slider.IsDragging());
    slider.SetCurrentTime(At(10, 3));
    EXPECT_EQ(Range().first, before.first + 7200);
    slider.OnSlotReleaseMove();
    for (int i = 0; i < 20; ++i)
        slider.MoveLeft();
    EXPECT_EQ(Range().first, -43200);
}
