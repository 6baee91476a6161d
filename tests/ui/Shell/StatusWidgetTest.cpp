/*
 * Checks the status bar's meters, memory warning, date signal and details popup without real
 * measurements. The tests stop the widget's own sampling, put in sources that read local
 * variables, and call ShowStatus by hand, so each step is one known sample.
 */
#include "ui/Shell/StatusMoreWidget.h"
#include "ui/Shell/StatusWidget.h"

#include "support/TestContexts.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QSignalSpy>

TEST(StatusWidget, MeterLevelsLightOneCellPerTenPercentAndNeverTheTenth)
{
    // Percentages round up to the next ten, so 11 gives 2 and 81 gives 9. Values below 0 give 0,
    // and 100 is held at 9.
    const int cases[][2] = {{-5, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {80, 8}, {81, 9}, {100, 9}};
    for (const auto& item : cases)
        EXPECT_EQ(StatusWidget::LevelOfPercent(item[0]), item[1]) << item[0];
}

TEST(StatusWidget, TheMemoryWarningFiresOncePerCrossingOfTheLimit)
{
    VanticTest::CTestContexts contexts;
    StatusWidget widget(contexts.Ui(), nullptr);
    // Without this the widget's own sampling could add calls between the steps and upset the
    // counts.
    widget.StopSampling();
    std::uint64_t memoryBytes = 0;
    widget.SetFigureSource([&memoryBytes] {
        StatusFigures figures;
        figures.cpuPercent = 100;
        figures.networkPercent = 1;
        figures.memoryBytes = memoryBytes;
        return figures;
    });
    QSignalSpy warnings(&widget, &StatusWidget::SignalMemNotEnough);
    const std::uint64_t limit = StatusWidget::kMemoryLimitBytes;
    // Reaching the limit exactly already warns. Staying at or above it is silent, and only a drop
    // to limit - 1 lets limit + 1 warn again.
    const std::uint64_t series[] = {limit - 1, limit, limit + 5, limit, limit - 1, limit + 1};
    QList<int> counts;
    for (std::uint64_t value : series) {
        memoryBytes = value;
        widget.ShowStatus();
        counts << warnings.size();
    }
    EXPECT_EQ(counts, (QList<int>{0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(widget.GetCpuLevel(), 9);
    EXPECT_EQ(widget.GetNetworkLevel(), 1);
}

TEST(StatusWidget, TheDateIsReportedAtFirstAndAtEachNewDay)
{
    VanticTest::CTestContexts contexts;
    StatusWidget widget(contexts.Ui(), nullptr);
    widget.StopSampling();
    QDate today(2026, 12, 31);
    widget.SetDateSource([&today] { return today; });
    QSignalSpy dates(&widget, &StatusWidget::SignalCurrentDateChange);
    widget.ShowStatus();
    // The same day a second time must raise no signal, which is why only two are expected.
    widget.ShowStatus();
    today = today.addDays(1);
    widget.ShowStatus();
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(dates.at(0).at(0).toDate(), QDate(2026, 12, 31));
    EXPECT_EQ(dates.at(1).at(0).toDate(), QDate(2027, 1, 1));
    EXPECT_EQ(widget.GetDateText(), "2027-01-01");
}

TEST(StatusWidget, ThePopupStaysHiddenWhileTheMainWindowIsMinimised)
{
    VanticTest::CTestContexts contexts;
    // Declared before the status widget, which is its child: locals are destroyed in reverse
    // order, so the child goes first and is not deleted twice.
    QWidget mainWindow;
    StatusWidget widget(contexts.Ui(), &mainWindow);
    widget.StopSampling();
    widget.SetMainWindow(&mainWindow);
    mainWindow.showMinimized();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&widget, &enter);
    EXPECT_FALSE(widget.GetPopup()->isVisible());
    // Hovering does nothing while the window is minimised, but an explicit click on the details
    // button still opens the popup.
    widget.OnBtnDetailClick();
    EXPECT_TRUE(widget.GetPopup()->isVisible());
    // Escape closes it.
    QKeyEvent escape(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    // The popup reacts to the ShortcutOverride event, which Qt sends ahead of the key press
    // itself.
    QCoreApplication::sendEvent(widget.GetPopup(), &escape);
    EXPECT_FALSE(widget.GetPopup()->isVisible());
}
