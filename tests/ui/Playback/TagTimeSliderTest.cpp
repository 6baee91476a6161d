/*
 * Drives a day-long time line with tags through its public calls, synthetic mouse events and its
 * context menu, and checks the tags, view range and signals that result. Tags are built from
 * wall-clock times, while the tag series is asked in seconds from the slider's origin, so the
 * fixture converts between the two and finds icon positions by drawing first. Menus and dialogs
 * block the call that opens them; their answers are therefore scheduled on a timer before the
 * click that brings them up.
 */
#include "ui/Playback/Chart/ChartView.h"
#include "ui/Playback/Chart/TagSeries.h"
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/LineEditDialog.h"
#include "ui/Playback/TagTimeSlider.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A fixed day keeps the expected times independent of the date on which the tests run.
const QDate kDay(2024, 3, 10);

CDateTimePair Tag(const QDateTime& start, int seconds, const QString& name)
{
    // An invalid start stays invalid after addSecs, so this can also build a pair with no usable
    // times.
    CDateTimePair pair(start, start.addSecs(seconds));
    pair.SetData(name, CTagTimeSlider::kTagNameRole);
    return pair;
}

QDateTime At(int hour, int minute = 0)
{
    return QDateTime(kDay, QTime(hour, minute));
}

// Runs the action once the next modal widget or pop-up menu is up.
void WhenModal(const std::function<void(QWidget*)>& act)
{
    // The caller will be blocked inside a menu or dialog, whose own event loop keeps this timer
    // firing. So this must be called before the step that opens the widget.
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, act] {
        // A pop-up is looked for before a modal window, so an open menu would hide a dialog from
        // this poll.
        QWidget* pUp = QApplication::activePopupWidget();
        if (pUp == nullptr)
            pUp = QApplication::activeModalWidget();
        if (pUp == nullptr || !pUp->isVisible())
            return;
        // Stopped before acting, because the action may open another modal loop in which this
        // timer would fire again. It is deleted later, not at once, since its own signal is still
        // being delivered.
        pTimer->stop();
        pTimer->deleteLater();
        act(pUp);
    });
    pTimer->start();
}

void Choose(QWidget* pMenu, const QString& text)
{
    // Closed first, as a chosen entry closes it; the slot still runs inside the menu's run.
    pMenu->close();
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text() == text) {
            pAction->trigger();
            break;
        }
    }
}

class TagTimeSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider.resize(1032, 60);
        slider.show();
        slider.SetDate(kDay);
        slider.SetCurrentTime(At(12).toSecsSinceEpoch());
        // Lets the pending show and resize events be handled before a test reads any geometry.
        QCoreApplication::processEvents();
    }
    // Draws the line so the icons get their hit boxes; gives the icon's centre.
    QPoint IconOf(int axisValue)
    {
        slider.GetChartView()->Render();
        return QPoint(slider.GetTagSeries()->XToPixel(axisValue) + 8, 18);
    }
    int Axis(const QDateTime& time) const
    {
        // Counts elapsed seconds from the slider's origin, the unit in which the tag series keys
        // its tags.
        return static_cast<int>(slider.GetOrigin().secsTo(time));
    }
    // Does not return while a menu is open, so the answer has to be scheduled first.
    void RightClick(const QPoint& position) { slider.RightMouseResponse(position); }

    // GoogleTest builds a new fixture object for each test, so tags, zoom and view never carry
    // over.
    CTagTimeSlider slider;
};

} // namespace

TEST_F(TagTimeSliderTest, TagsAreClippedToTheDayAndKeyedByTheirOwnStart)
{
    // Two of the four survive. "overnight" runs from 23:00 to 01:00 and is cut to start at 0;
    // "old" ended before the day began, and "broken" has no valid start.
    slider.AddTags({Tag(At(8), 600, QStringLiteral("door")),
                    Tag(At(0).addSecs(-3600), 7200, QStringLiteral("overnight")),
                    Tag(At(0).addDays(-2), 600, QStringLiteral("old")),
                    Tag(QDateTime(), 600, QStringLiteral("broken"))});
    CTagSeries* pTags = slider.GetTagSeries();
    EXPECT_EQ(pTags->GetTagCount(), 2);
    EXPECT_EQ(pTags->GetTagText(Axis(At(8))), QStringLiteral("door"));
    // The tag begun the evening before starts at the day's first second.
    EXPECT_EQ(pTags->GetTagText(0), QStringLiteral("overnight"));
    EXPECT_TRUE(pTags->GetTagText(12345).isEmpty());

    // Zoomed in on 08:00 with a 07:30 tag left of the view: the icon at the left edge
    // answers the tag's own start, which can then be found and removed.
    slider.ClearSegments();
    slider.AddTags({Tag(At(7, 30), 3600, QStringLiteral("early"))});
    // Each call narrows the view here, despite its name. Six are enough for the left edge to pass
    // 07:30 with the time at 08:10, which the assertion on the minimum confirms before the icon is
    // tried.
    for (int i = 0; i < 6; ++i)
        slider.OnSlotZoomOut();
    slider.SetCurrentTime(At(8, 10).toSecsSinceEpoch());
    double minimum = 0;
    double maximum = 0;
    slider.GetViewRange(minimum, maximum);
    ASSERT_GT(minimum, Axis(At(7, 30)));
    int time = -1;
    const QPoint icon = IconOf(static_cast<int>(minimum));
    ASSERT_TRUE(pTags->HitTest(icon, time));
    EXPECT_EQ(time, Axis(At(7, 30)));
}

TEST_F(TagTimeSliderTest, CloseIconsOnlyTheFirstIsHitAndAClickJumpsWithoutDragging)
{
    // 60 s apart on a whole day of 1000 px: under one pixel, so one icon.
    slider.AddTags({Tag(At(9), 30, QStringLiteral("a")), Tag(At(9, 1), 30, QStringLiteral("b")),
                    Tag(At(15), 30, QStringLiteral("c"))});
    // The tag at 09:01 gets no icon of its own, so the hit answers 09:00. Another 40 pixels to the
    // right there is nothing to hit.
    const QPoint first = IconOf(Axis(At(9)));
    int time = -1;
    ASSERT_TRUE(slider.GetTagSeries()->HitTest(first, time));
    EXPECT_EQ(time, Axis(At(9)));
    EXPECT_FALSE(slider.GetTagSeries()->HitTest(first + QPoint(40, 0), time));

    QSignalSpy clicks(&slider, qOverload<int64_t>(&CTimeSlider::MouseClick));
    QTest::mousePress(&slider, Qt::LeftButton, {}, IconOf(Axis(At(15))));
    EXPECT_FALSE(slider.IsDragging());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, IconOf(Axis(At(15))));
    ASSERT_EQ(clicks.count(), 1);
    // The icon's centre is 8 pixels right of the tag's start, about 690 s at 86.4 s per pixel.
    // Getting exactly 15:00 shows that the time comes from the tag and not from the pointer.
    EXPECT_EQ(clicks.at(0).at(0).value<int64_t>(), At(15).toSecsSinceEpoch());

    // A right button on an icon jumps nowhere.
    QTest::mouseRelease(&slider, Qt::RightButton, {}, IconOf(Axis(At(15))));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TagTimeSliderTest, DragReleasedOutsideThePlotEnds)
{
    const QRect plot = slider.GetChartView()->GetPlotRect();
    // Height 32 is below the icons, which are hit at 18, so this press starts a drag.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(plot.center().x(), 32));
    ASSERT_TRUE(slider.IsDragging());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(plot.center().x(), plot.bottom() + 20));
    EXPECT_FALSE(slider.IsDragging());
    double before = 0;
    double maximum = 0;
    slider.GetViewRange(before, maximum);
    // With the drag over, a new current time must move the view, so its left end has to differ.
    slider.SetCurrentTime(At(20).toSecsSinceEpoch());
    double after = 0;
    slider.GetViewRange(after, maximum);
    EXPECT_NE(before, after);
}

TEST_F(TagTimeSliderTest, MenuOnlyOverAnIconAndDeleteAsksFirst)
{
    slider.AddTags({Tag(At(10), 600, QStringLiteral("gate"))});
    QSignalSpy deleted(&slider, &CTagTimeSlider::SignalDelTag);

    // Away from any icon: no menu (a menu would block this call).
    RightClick(QPoint(5, 18));

    struct Case
    {
        bool confirm;
        int tagsLeft;
    };
    // The refusal comes first because it must leave the tag in place for the confirmed round. Only
    // the second round may emit the delete signal.
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        int tagDuringMenu = -1;
        WhenModal([&](QWidget* pMenu) {
            tagDuringMenu = slider.GetCurrentTag();
            // Scheduled before the entry is chosen, as the box opens while the entry's slot is
            // running. The menu is closed by then, so the poll finds the box.
            WhenModal([&](QWidget* pBox) {
                auto* pDialog = qobject_cast<QDialog*>(pBox);
                ASSERT_NE(pDialog, nullptr);
                c.confirm ? pDialog->accept() : pDialog->reject();
            });
            Choose(pMenu, QStringLiteral("Delete tag"));
        });
        RightClick(IconOf(Axis(At(10))));
        // The current tag is set just while the menu is up and returns to -1 afterwards, whichever
        // answer was given.
        EXPECT_EQ(tagDuringMenu, Axis(At(10)));
        EXPECT_EQ(slider.GetCurrentTag(), -1);
        EXPECT_EQ(slider.GetTagSeries()->GetTagCount(), c.tagsLeft);
    }
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<int64_t>(), At(10).toSecsSinceEpoch());
}

TEST_F(TagTimeSliderTest, RenameSendsOnlyAChangedTrimmedName)
{
    slider.AddTags({Tag(At(10), 600, QStringLiteral("gate"))});
    QSignalSpy renamed(&slider, &CTagTimeSlider::SignalSetTagLable);
    QSignalSpy ended(&slider, &CTagTimeSlider::SignalEndEditTag);
    // The first name equals the old one and sends no rename. The second is sent without its outer
    // spaces, as "back gate". Both rounds still report the end of editing, hence two of those
    // signals against one rename.
    for (const QString& typed : {QStringLiteral("gate"), QStringLiteral("  back gate ")}) {
        WhenModal([&](QWidget* pMenu) {
            WhenModal([&](QWidget* pBox) {
                auto* pDialog = qobject_cast<CLineEditDialog*>(pBox);
                ASSERT_NE(pDialog, nullptr);
                EXPECT_EQ(pDialog->NameEdit()->text(), QStringLiteral("gate"));
                pDialog->NameEdit()->setText(typed);
                pDialog->accept();
            });
            Choose(pMenu, QStringLiteral("Edit tag"));
        });
        RightClick(IconOf(Axis(At(10))));
    }
    EXPECT_EQ(ended.count(), 2);
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), QStringLiteral("back gate"));
    EXPECT_EQ(renamed.at(0).at(1).value<int64_t>(), At(10).toSecsSinceEpoch());
    // The line keeps the old name until its owner reloads the tags.
    EXPECT_EQ(slider.GetTagSeries()->GetTagText(Axis(At(10))), QStringLiteral("gate"));
}

TEST_F(TagTimeSliderTest, ClearingRemovesBarsAndTags)
{
    // Bars and tags are held in separate series; one clearing call has to empty both.
    slider.AddRecordSegment(At(1), At(2), QBrush(Qt::green), 0);
    slider.AddTags({Tag(At(1), 60, QStringLiteral("x"))});
    slider.ClearSegments();
    EXPECT_EQ(slider.GetRecordSeries()->GetRectCount(), 0);
    EXPECT_EQ(slider.GetTagSeries()->GetTagCount(), 0);
}
