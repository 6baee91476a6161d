/*
 * Checks the playback chart from coordinate arithmetic up to painted pixels. Most tests hand a new
 * series to a panel, draw the panel into an in-memory image and read colours back, so the
 * expectations are mainly pixel columns and rows. The plot rectangle and the axis ranges come
 * first, since the mapping from values to pixels depends on both; series data and a draw follow.
 * The fixture's draw does not clear the image, so a test that expects something to vanish fills it
 * black again first. The last test works on the whole view widget, with its back buffer and button
 * margin.
 */
#include "ui/Playback/Chart/AxisSeries.h"
#include "ui/Playback/Chart/ChartView.h"
#include "ui/Playback/Chart/MouseTextSeries.h"
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/Chart/ValueSeries.h"

#include "ui/Public/DelayButton.h"
#include "ui/Public/PushButton.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// A panel with a 1000 px plot over [0, 1000] seconds and rows [0, 100].
struct PanelFixture
{
    PanelFixture()
    {
        panel.SetPlotRect(QRect(0, 0, 1000, 100));
        // 1000 seconds over 1000 pixels make one second one column, so x expectations below can be
        // read directly as times.
        panel.HorizontalAxis().SetRange(0, 1000);
        panel.VerticalAxis().SetRange(0, 100);
        image.fill(Qt::black);
    }
    void Draw()
    {
        QPainter painter(&image);
        panel.Draw(painter);
    }
    // Columns of row y that are not black.
    std::pair<int, int> PaintedSpan(int y) const
    {
        // Stays -1 when the whole row is black, so {-1, -1} means nothing was painted. Only the
        // outer columns are reported; a gap between them does not show.
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::black) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return {first, last};
    }

    CAxisPanel panel;
    // 100 columns wider than the plot, so that painting beyond its right edge would show up in
    // columns 1000 to 1099.
    QImage image{1100, 100, QImage::Format_ARGB32};
};

} // namespace

TEST(ChartTest, AxisMapsValuesBothWaysAndSurvivesAnEmptyRange)
{
    CAxisPanel panel;
    // 400 units over 200 px give half a pixel per unit, so 100 lands 50 px right of the plot's
    // left edge at 24. Vertically 10 units share 50 px.
    panel.SetPlotRect(QRect(24, 10, 200, 50));
    CChartAxis& x = panel.HorizontalAxis();
    CChartAxis& y = panel.VerticalAxis();
    x.SetRange(0, 400);
    y.SetRange(0, 10);
    x.UpdatePixelRange();
    y.UpdatePixelRange();
    int pixel = 0;
    x.ValueToPixel(100, pixel);
    EXPECT_EQ(pixel, 24 + 50);
    x.ValueToPixel(-400, pixel); // outside: not clamped
    EXPECT_EQ(pixel, 24 - 200);
    y.ValueToPixel(10, pixel); // reversed: the maximum at the top
    EXPECT_EQ(pixel, 10);
    y.ValueToPixel(0, pixel);
    EXPECT_EQ(pixel, 60);
    double value = 0;
    x.PixelToValue(124, value);
    EXPECT_DOUBLE_EQ(value, 200);
    // The vertical axis runs upwards: row 35 is 25 px above the bottom at 60, half of the 50 px,
    // hence 5.
    y.PixelToValue(35, value);
    EXPECT_DOUBLE_EQ(value, 5);

    // A range without width leaves nothing to divide by. Every value then maps to the middle of
    // the plot, 24 + 100 = 124, however far away it lies.
    x.SetRange(7, 7);
    x.UpdatePixelRange();
    for (double v : {-5.0, 7.0, 1e9}) {
        x.ValueToPixel(v, pixel);
        EXPECT_EQ(pixel, 124) << v;
    }
}

TEST(ChartTest, PanelFindsOwnsAndRemovesSeries)
{
    CAxisPanel panel;
    // The test never deletes the series it creates; ownership goes to the panel.
    panel.AddSeries(new CTimeRectSeries());
    panel.AddSeries(new CAxisSeries());
    // Inserted in front of the two already there, so index 0 is now the mouse text.
    panel.InsertSeries(0, new CMouseTextSeries());
    EXPECT_EQ(panel.GetSeriesCount(), 3);
    EXPECT_EQ(panel.GetSeries(0)->GetType(), CMouseTextSeries::Type);
    // An index equal to the count or below zero gives null, and so does a type no series has.
    EXPECT_EQ(panel.GetSeries(3), nullptr);
    EXPECT_EQ(panel.GetSeries(-1), nullptr);
    EXPECT_EQ(panel.FindSeries(0), nullptr);
    ASSERT_NE(panel.FindSeries(CTimeRectSeries::Type), nullptr);
    // Adding a series also ties it to the panel's own horizontal axis.
    EXPECT_EQ(panel.FindSeries(CTimeRectSeries::Type)->GetXAxis(), &panel.HorizontalAxis());
    // Removing an index out of range changes nothing; removing 0 takes the mouse text and leaves
    // the axis series among the remaining two.
    panel.RemoveSeries(7);
    panel.RemoveSeries(0);
    EXPECT_EQ(panel.GetSeriesCount(), 2);
    std::vector<CChartSeries*> found;
    panel.GetSeriesOfType(CAxisSeries::Type, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST(ChartTest, TickLabelsAndPositions)
{
    struct Case { double value; int interval; const char* label; };
    // The interval picks the format. Half-day ticks show a plain hour, so 86400 is "24"; shorter
    // ones show a clock time that wraps at midnight, so 90000 - 86400 = 3600 gives "01:00" and
    // -3600 gives "23:00".
    const Case cases[] = {{0, 43200, "0"},        {43200, 43200, "12"},   {86400, 43200, "24"},
                          {0, 7200, "00:00"},     {79200, 7200, "22:00"}, {86400, 7200, "00:00"},
                          {90000, 3600, "01:00"}, {-3600, 3600, "23:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(CAxisSeries::TickLabel(c.value, c.interval), c.label) << c.value;

    // Ticks are multiples of the interval, with both ends of the range included. From 100 to 7300
    // only 7200 qualifies, because 0 lies before the start.
    EXPECT_EQ(CAxisSeries::TickValues(0, 86400, 43200), (std::vector<double>{0, 43200, 86400}));
    EXPECT_EQ(CAxisSeries::TickValues(100, 7300, 7200), (std::vector<double>{7200}));
    EXPECT_EQ(CAxisSeries::TickValues(-43200, 0, 43200), (std::vector<double>{-43200, 0}));
    EXPECT_TRUE(CAxisSeries::TickValues(0, 100, -1).empty());

    // Ticks at both ends are pulled one pixel inside; no interval draws nothing.
    PanelFixture f;
    auto* axis = new CAxisSeries();
    f.panel.AddSeries(axis);
    f.Draw();
    EXPECT_EQ(f.PaintedSpan(20), std::make_pair(-1, -1));
    axis->SetInterval(500);
    f.Draw();
    EXPECT_EQ(f.image.pixelColor(0, 20), QColor(114, 114, 114));   // 0 -> 1, tick from 0
    EXPECT_EQ(f.image.pixelColor(998, 20), QColor(114, 114, 114)); // 1000 -> 999, from 998
    EXPECT_EQ(f.image.pixelColor(1000, 20), Qt::black);
}

TEST(ChartTest, RecordRectanglesAndTheirFilterAndBand)
{
    PanelFixture f;
    auto* rects = new CTimeRectSeries();
    f.panel.AddSeries(rects);
    // The last argument is the value SetFilter selects on. The three rectangles use separate rows,
    // so each can be checked by itself.
    rects->AddTimeRect(QPoint(100, 10), QPoint(100, 20), QBrush(Qt::red), 1);      // < 1 px
    rects->AddTimeRect(QPoint(-500, 40), QPoint(5000, 50), QBrush(Qt::green), 2);  // covers all
    rects->AddTimeRect(QPoint(2000, 60), QPoint(3000, 70), QBrush(Qt::blue), 2);   // outside
    f.Draw();
    EXPECT_EQ(f.PaintedSpan(15), std::make_pair(100, 100));
    EXPECT_EQ(f.PaintedSpan(45), std::make_pair(0, 999));
    EXPECT_EQ(f.PaintedSpan(65), std::make_pair(-1, -1));

    rects->SetFilter({3});
    // Without this the green of the first draw would still be in row 45.
    f.image.fill(Qt::black);
    f.Draw();
    EXPECT_EQ(f.PaintedSpan(45), std::make_pair(-1, -1));
    EXPECT_FALSE(rects->HitTest(QPoint(10, 45)));
    EXPECT_FALSE(rects->HitTest(QPoint(10, -1)));

    // Row 45 lies in the green rectangle's rows 40 to 50; row 15 belongs to the rectangle of type
    // 1, which the filter now leaves out.
    rects->SetFilter({2});
    f.Draw();
    EXPECT_TRUE(rects->HitTest(QPoint(10, 45)));
    EXPECT_FALSE(rects->HitTest(QPoint(10, 15)));
    rects->Clear();
    // Clearing resets the filter too, to a list holding -1 and not to an empty one.
    EXPECT_EQ(rects->GetFilter(), QList<int>{-1});
    EXPECT_EQ(rects->GetRectCount(), 0);
}

TEST(ChartTest, ATagIsAMarkWideEnoughToSee)
{
    PanelFixture f;
    auto* rects = new CTimeRectSeries();
    f.panel.AddSeries(rects);
    // Both marks have no length, but type 2 gets a single column while type 101 is widened by one
    // on each side, to 499 through 501.
    rects->AddTimeRect(QPoint(100, 10), QPoint(100, 40), QBrush(Qt::blue), 2);
    rects->AddTimeRect(QPoint(500, 10), QPoint(500, 40), QBrush(Qt::yellow), 101);
    rects->AddTimeRect(QPoint(700, 10), QPoint(720, 40), QBrush(Qt::yellow), 101);
    f.Draw();
    EXPECT_EQ(f.image.pixelColor(100, 20), QColor(Qt::blue));
    EXPECT_EQ(f.image.pixelColor(99, 20), QColor(Qt::black));
    for (int x : {499, 500, 501})
        EXPECT_EQ(f.image.pixelColor(x, 20), QColor(Qt::yellow)) << x;
    EXPECT_EQ(f.image.pixelColor(502, 20), QColor(Qt::black));
    // A tag with a length keeps it.
    EXPECT_EQ(f.image.pixelColor(699, 20), QColor(Qt::black));
    EXPECT_EQ(f.image.pixelColor(719, 20), QColor(Qt::yellow));
}

TEST(ChartTest, MouseTextShowsOnlyInRange)
{
    PanelFixture f;
    auto* text = new CMouseTextSeries();
    // PaintedSpan only sees what differs from the black background.
    text->m_color = Qt::white;
    f.panel.AddSeries(text);
    text->SetText(1500, QStringLiteral("12:00:00"));
    f.Draw();
    EXPECT_EQ(f.PaintedSpan(15), std::make_pair(-1, -1));
    text->SetText(500, QStringLiteral("12:00:00"));
    f.Draw();
    // The text begins at or after the column of its time. A row left empty would give -1 and fail
    // here as well.
    EXPECT_GE(f.PaintedSpan(15).first, 500);
    text->Clear();
    EXPECT_EQ(text->GetText(), " ");
}

TEST(ChartTest, ValueSeriesDrawLinesStepsAreasAndBars)
{
    const auto painted = [](PanelFixture& f, int x, int y) {
        return f.image.pixelColor(x, y) != Qt::black;
    };
    {
        PanelFixture f;
        auto* line = new CLineSeries();
        line->m_color = Qt::white;
        f.panel.AddSeries(line);
        line->AddPoint(100, 20);
        f.Draw();
        EXPECT_EQ(f.PaintedSpan(20), std::make_pair(-1, -1)); // one point: nothing
        line->AddPoint(300, 60);
        f.Draw();
        EXPECT_TRUE(painted(f, 200, 40));  // the diagonal
        EXPECT_FALSE(painted(f, 200, 20));
        // The old diagonal still covers (200, 40), which has to be black in the stepped drawing.
        f.image.fill(Qt::black);
        line->SetStyleFlag(true);
        f.Draw();
        EXPECT_TRUE(painted(f, 200, 20));  // a step: across, then down
        EXPECT_TRUE(painted(f, 300, 40));
        EXPECT_FALSE(painted(f, 200, 40));
    }
    {
        PanelFixture f;
        auto* area = new CAreaSeries();
        area->m_color = Qt::white;
        f.panel.AddSeries(area);
        area->AddPoint(100, 30);
        area->AddPoint(300, 30);
        f.Draw();
        // A row halfway between the area's upper edge and the plot's bottom lies inside the fill;
        // column 400 is past the last point at 300.
        const int top = area->YToPixel(30);
        EXPECT_TRUE(painted(f, 200, (top + 100) / 2));
        EXPECT_FALSE(painted(f, 400, (top + 100) / 2));
        f.image.fill(Qt::black);
        area->SetStyleFlag(true); // only the base line: nothing to fill
        f.Draw();
        EXPECT_FALSE(painted(f, 200, (top + 100) / 2));
    }
    {
        PanelFixture f;
        auto* bars = new CBarSeries();
        bars->m_nBarWidth = 10;
        bars->m_color = Qt::white;
        f.panel.AddSeries(bars);
        bars->AddPoint(500, 50);
        f.Draw();
        const int top = bars->YToPixel(50);
        const int base = bars->YToPixel(0);
        // Halfway up the bar, so that neither the top nor the bottom edge of the outline is met
        // and only its two sides are painted.
        const int middle = (top + base) / 2;
        // An outline from x - 5 to x + 5, open inside without a brush.
        EXPECT_EQ(f.PaintedSpan(middle).first, 495) << top << " " << base;
        EXPECT_NEAR(f.PaintedSpan(middle).second, 505, 1);
        EXPECT_FALSE(painted(f, 500, middle));
    }
}

TEST(ChartTest, ViewRendersOnlyWithASizeAndMakesRoomForItsButtons)
{
    CChartView view;
    view.resize(600, 60);
    view.show();
    view.Render();
    EXPECT_EQ(view.GetBackBuffer().size(), QSize(600, 60));
    // An empty size keeps the last picture.
    view.resize(0, 60);
    view.Render();
    EXPECT_EQ(view.GetBackBuffer().size(), QSize(600, 60));
    view.resize(600, 60);
    // The normal layout keeps 24 px on the left and 8 px on the right, which leaves 568.
    EXPECT_EQ(view.GetPlotWidth(), 600 - 24 - 8);
    EXPECT_TRUE(view.GetZoomInButton()->isHidden());

    // The buttons move into the margin at once, without waiting for a resize.
    view.SetMaxsizeLayout();
    EXPECT_GE(view.GetZoomInButton()->x(), 600 - 100);
    view.Render();
    // The right margin has grown from 8 to 100 px to hold the buttons, so the plot shrinks to 476.
    EXPECT_EQ(view.GetPlotWidth(), 600 - 24 - 100);
    for (QWidget* button : {static_cast<QWidget*>(view.GetMoveRightButton()),
                            static_cast<QWidget*>(view.GetZoomOutButton()),
                            static_cast<QWidget*>(view.GetZoomInButton())}) {
        EXPECT_FALSE(button->isHidden());
        EXPECT_GE(button->x(), 600 - 100);
        // geometry().right() is the last column covered, so 599 is the limit in a view 600 wide.
        EXPECT_LE(button->geometry().right(), 599);
    }
    EXPECT_LT(view.GetZoomOutButton()->x(), view.GetZoomInButton()->x());
    EXPECT_EQ(view.GetMoveLeftButton()->pos(), QPoint(3, 19));
}
