// Schedule grid, drawing in a day row, copying days, template working copies,
// the editor dialog against a store of templates and the names pages show without it.
#include "support/AppStyleSheet.h"
#include "ui/Public/RadioEditComb.h"
#include "ui/Public/Schedule/GraphicsView.h"
#include "ui/Public/Schedule/ScheduleDayScene.h"
#include "ui/Public/Schedule/ScheduleFrame.h"
#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleTemplateStore.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/PushButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <array>
#include <string>

namespace {

// The stored templates as the record-schedule manager keeps them: 66 templates
// of 8 days, written only through SetDay and SetName.
class MemoryTemplate : public IScheduleTemplate
{
public:
    std::string GetName() const override { return name; }
    bool SetName(const std::string& newName) override
    {
        // Saving an unchanged name succeeds without being counted, so nameWrites tells real
        // renames from names that were merely passed through.
        if (newName != name) {
            name = newName;
            ++nameWrites;
        }
        return true;
    }
    // The day is used as an index without a check, so callers must stay within 0 to 7. What the
    // vector held before is replaced.
    void GetDay(std::vector<tagScheduleTimeSpan>& spans, int day) const override
    {
        spans = days[size_t(day)];
    }
    bool SetDay(const std::vector<tagScheduleTimeSpan>& spans, int day) override
    {
        // A refusal leaves before the spans or the counter change, so after a failed save the
        // template is exactly as it was and dayWrites counts accepted writes alone.
        if (refuseWrites)
            return false;
        days[size_t(day)] = spans;
        // Counts every accepted day, even one whose spans are the same as before, unlike
        // nameWrites.
        ++dayWrites;
        return true;
    }

    std::string name;
    std::array<std::vector<tagScheduleTimeSpan>, 8> days;
    int dayWrites = 0;
    int nameWrites = 0;
    bool refuseWrites = false;
};

// A store held in memory whose templates are public, so a test can prepare spans, names and
// refusals directly and read the write counters afterwards. The names start empty, which makes the
// editor show its own captions.
class MemoryStore : public IScheduleTemplateStore
{
public:
    MemoryStore()
    {
        // Template 0 of every block: all day continuous; template 1: 08:00 to 18:00.
        for (int index = 0; index < kTemplateCount; ++index) {
            // The remainder of 11 gives a template's place in its block: indexes 0, 11, 22 and so
            // on get all eight days full, while 1, 12, 23 and so on get office hours on days 0 to
            // 4. The other templates stay empty.
            for (int day = 0; day < 8; ++day) {
                if (index % 11 == 0)
                    templates[size_t(index)].days[size_t(day)] = {
                        Span(QTime(0, 0), QTime(23, 59, 59), 1)};
                if (index % 11 == 1 && day < 5)
                    templates[size_t(index)].days[size_t(day)] = {
                        Span(QTime(8, 0), QTime(18, 0), 1)};
            }
        }
    }
    IScheduleTemplate* GetTemplate(int index) override
    {
        // An index outside the table gives null. The pointer otherwise refers into the store's own
        // array, so it stays valid as long as the store lives and the caller must not delete it.
        return index >= 0 && index < kTemplateCount ? &templates[size_t(index)] : nullptr;
    }
    static tagScheduleTimeSpan Span(const QTime& start, const QTime& end, int type)
    {
        // Goes through the grid's own conversion, so spans placed in the store have the same form
        // as those the editor writes and can be compared with them.
        return ScheduleGrid::SegmentToSpan(ScheduleSegment(start, end, type));
    }

    std::array<MemoryTemplate, kTemplateCount> templates;
};

// Builds one mouse event at height 7, the middle of a 14 pixel row. As in Qt's own events, buttons
// is the state after the event and button the one that caused it: a move passes no button, and a
// release passes the left one with none still held. sendEvent delivers at once, so the result can
// be checked on return.
void SendMouse(QWidget* viewport, QEvent::Type type, int x, Qt::MouseButtons buttons,
               Qt::MouseButton button = Qt::NoButton)
{
    const QPointF position(x, 7);
    QMouseEvent event(type, position, viewport->mapToGlobal(position), button, buttons, {});
    QApplication::sendEvent(viewport, &event);
}

// Plays a whole left-button stroke: press, a move to the middle, a move to the end, release. fromX
// may lie right of toX; a stroke from 100 to 40 passes 70 on its way.
void DrawSegment(CGraphicsView* view, int fromX, int toX)
{
    QWidget* viewport = view->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, fromX, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, (fromX + toX) / 2, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, toX, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, toX, Qt::NoButton, Qt::LeftButton);
}

// One day row with its view, at 576 pixels for 24 hours: 24 pixels an hour, or 2.5 minutes a
// pixel. The scene is declared before the view because the view is built on it, and so it also
// outlives the view.
struct RowFixture
{
    RowFixture() : scene(0, 0, 576, 14), view(&scene)
    {
        // With no frame, a viewport of the scene's exact size and alignment to the top left,
        // viewport x equals scene x, which lets the tests give mouse positions in scene pixels.
        view.setFrameShape(QFrame::NoFrame);
        view.setFixedSize(576, 14);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Drawing needs an unlocked view: the same stroke on a locked one leaves no segment.
        view.SetLocked(false);
        view.show();
    }
    QList<ScheduleTimeItem*> Items() const { return scene.TimeItems(); }
    ScheduleDayScene scene;
    CGraphicsView view;
};

} // namespace

// Checks both directions at 0.4 pixels a minute with rounding to the nearest pixel. 00:04 is 1.6,
// so pixel 2, which reads back as 00:05; 00:03 is 1.2, so pixel 1, which is 2.5 minutes and reads
// back as 00:02. The right end, 576, would be 24:00, which QTime cannot hold, so it reads as
// 23:59:59.
TEST(ScheduleGrid, TimeAndPositionTable)
{
    struct Case
    {
        QTime time;
        int x;
        QTime back;
    };
    const Case cases[] = {
        {QTime(0, 1), 0, QTime(0, 0)},     {QTime(0, 3), 1, QTime(0, 2)},
        {QTime(0, 4), 2, QTime(0, 5)},     {QTime(0, 7), 3, QTime(0, 7)},
        {QTime(8, 0), 192, QTime(8, 0)},   {QTime(12, 30), 300, QTime(12, 30)},
        {QTime(17, 30), 420, QTime(17, 30)}, {QTime(23, 57), 575, QTime(23, 57)},
        {QTime(23, 59), 576, QTime(23, 59, 59)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScheduleGrid::TimeToX(c.time, 576), c.x) << c.time.toString().toStdString();
        EXPECT_EQ(ScheduleGrid::XToTime(c.x, 576), c.back) << c.x;
    }
}

TEST(ScheduleGrid, SegmentsAndSpans)
{
    const tagScheduleTimeSpan office =
        ScheduleGrid::SegmentToSpan(ScheduleSegment(QTime(8, 0), QTime(17, 30), 2));
    // Both sides are local times, so the comparison holds in any time zone the tests run in. The
    // date is a fixed carrier; the time of day is what the segment gives.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(office.BeginTime),
              QDateTime(QDate(2010, 1, 2), QTime(8, 0)));
    // The stored end is one second before the segment's end, 17:29:59 for 17:30, and the way back
    // has to add that second again.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(office.EndTime),
              QDateTime(QDate(2010, 1, 2), QTime(17, 29, 59)));
    EXPECT_EQ(office.RecordType, 1);
    const ScheduleSegment back = ScheduleGrid::SpanToSegment(office);
    EXPECT_EQ(back.GetStartTime(), QTime(8, 0));
    EXPECT_EQ(back.GetEndTime(), QTime(17, 30));
    EXPECT_EQ(back.GetType(), 2);

    const tagScheduleTimeSpan allDay =
        ScheduleGrid::SegmentToSpan(ScheduleSegment(QTime(0, 0), QTime(23, 59, 59), 10));
    EXPECT_EQ(allDay.RecordType, 8);
    // The last second of the day is an exception to the one-second shift: 23:59:59 comes back as
    // itself and does not roll over to midnight.
    EXPECT_EQ(ScheduleGrid::SpanToSegment(allDay).GetEndTime(), QTime(23, 59, 59));
    // Types and record codes are different numberings: type 2 is code 1 and type 10 is code 8
    // above. The value 9 has no partner in either direction and gives 0.
    EXPECT_EQ(ScheduleGrid::TypeToRecordCode(9), 0);
    EXPECT_EQ(ScheduleGrid::RecordCodeToType(9), 0);

    ScheduleMap schedule;
    // The first segment starts and ends at 00:00. It has no length and is left out of the spans,
    // so the day keeps one of its two segments.
    schedule[0] = {ScheduleSegment(QTime(0, 0), QTime(0, 0), 1),
                   ScheduleSegment(QTime(1, 0), QTime(2, 0), 1)};
    const auto spans = ScheduleGrid::ScheduleToSpans(schedule);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].size(), 1u);
}

TEST(ScheduleDayScene, DrawingClampsAndCounts)
{
    RowFixture row;
    DrawSegment(&row.view, 100, 40);
    // Stops the test here if nothing was drawn, since first() below must not be called on an empty
    // list.
    ASSERT_EQ(row.Items().size(), 1);
    QTime start;
    QTime end;
    row.Items().first()->GetTimes(start, end);
    // The stroke ran from right to left, yet start and end come out in order: pixel 40 is 100
    // minutes, 01:40, and pixel 100 is 250 minutes, 04:10.
    EXPECT_EQ(start, QTime(1, 40));
    EXPECT_EQ(end, QTime(4, 10));
    EXPECT_TRUE(row.scene.IsModified());

    // Drawing towards a segment stops at its edge; past the right end stops at 576.
    DrawSegment(&row.view, 20, 70);
    row.scene.clearSelection();
    DrawSegment(&row.view, 500, 700);
    row.scene.clearSelection();
    // Sorted from left to right the row now holds 20 to 40, 40 to 100 and 500 to 576, whatever
    // order the strokes came in.
    const QList<ScheduleTimeItem*> items = SortedTimeItems(&row.scene);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0)->pos().x() + items.at(0)->Width(), 40);
    items.at(2)->GetTimes(start, end);
    EXPECT_EQ(end, QTime(23, 59, 59));
}

TEST(ScheduleDayScene, LimitLockAndNonEditableSegments)
{
    RowFixture row;
    row.scene.SetMaxItemCount(9);
    row.scene.SetMaxItemCount(-1);
    // Neither 9 nor -1 gets through as a limit: after both calls it reads 8.
    EXPECT_EQ(row.scene.MaxItemCount(), 8);
    row.scene.SetMaxItemCount(2);
    // The strokes cover 10 to 40, 100 to 130 and 200 to 230. They don't touch, so the third can be
    // missing only because of the limit of two.
    for (int x : {10, 100, 200}) {
        DrawSegment(&row.view, x, x + 30);
        row.scene.clearSelection();
    }
    EXPECT_EQ(row.Items().size(), 2);

    RowFixture locked;
    locked.view.SetLocked(true);
    DrawSegment(&locked.view, 10, 60);
    EXPECT_EQ(locked.Items().size(), 0);

    RowFixture readOnly;
    readOnly.scene.SetEditable(false);
    // 01:00 to 02:00 lies at pixels 24 to 48, so the press at 36 below hits its middle and the
    // move to 60 would shift it by 24 if the row were editable.
    readOnly.scene.AddTimeItem(QTime(1, 0), QTime(2, 0), 1);
    ScheduleTimeItem* item = readOnly.Items().first();
    EXPECT_EQ(item->GetCursorShape(QPointF(5, 5)), Qt::ArrowCursor);
    // qOverload picks the signal by its argument types. The spy has to be connected before the
    // press, as it records only what is emitted from then on.
    QSignalSpy report(&readOnly.scene, qOverload<const QTime&, const QTime&, const QPoint&>(
                                            &ScheduleDayScene::TimeItemChange));
    SendMouse(readOnly.view.viewport(), QEvent::MouseButtonPress, 36, Qt::LeftButton,
              Qt::LeftButton);
    SendMouse(readOnly.view.viewport(), QEvent::MouseMove, 60, Qt::LeftButton);
    SendMouse(readOnly.view.viewport(), QEvent::MouseButtonRelease, 60, Qt::NoButton,
              Qt::LeftButton);
    // A segment that can't be edited still answers the mouse: it is reported once and becomes
    // selected, but keeps its place at pixel 24.
    EXPECT_EQ(report.count(), 1);
    EXPECT_EQ(item->pos().x(), 24);
    EXPECT_TRUE(item->isSelected());
}

TEST(ScheduleDayScene, MovingStopsAtNeighboursAndOnePixelEnds)
{
    RowFixture row;
    row.scene.AddTimeItem(QTime(1, 0), QTime(2, 0), 1);  // x 24..48
    row.scene.AddTimeItem(QTime(3, 0), QTime(4, 0), 1);  // x 72..96
    ScheduleTimeItem* first = SortedTimeItems(&row.scene).first();
    // Drag the middle of the first segment far to the right: it stops at the second.
    SendMouse(row.view.viewport(), QEvent::MouseButtonPress, 36, Qt::LeftButton, Qt::LeftButton);
    SendMouse(row.view.viewport(), QEvent::MouseMove, 200, Qt::LeftButton);
    SendMouse(row.view.viewport(), QEvent::MouseButtonRelease, 200, Qt::NoButton, Qt::LeftButton);
    // The pointer travels 164 pixels, but the segment is 24 wide and the next one begins at 72, so
    // it comes to rest at 48 with the two edges touching.
    EXPECT_EQ(first->pos().x() + first->Width(), 72);

    RowFixture edge;
    edge.scene.AddTimeItem(QTime(0, 0), QTime(0, 3), 1);  // one pixel at x 0
    ScheduleTimeItem* pixel = edge.Items().first();
    // 00:03 is 1.2 pixels and rounds to 1, the narrowest width a segment can show. Both of its
    // ends are then under the pointer at once, and the checks below settle which one is taken: it
    // can still be resized, by edge 1.
    ASSERT_EQ(pixel->Width(), 1);
    EXPECT_EQ(pixel->GetCursorShape(QPointF(0.5, 5)), Qt::SizeHorCursor);
    EXPECT_EQ(pixel->ResizeEdge(), 1);
}

TEST(ScheduleFrame, CopyingDays)
{
    MemoryStore store;
    ScheduleFrame frame(&store);
    // Day 0 is the source with two segments. Day 1 gets a different one of its own, so that the
    // copy can be seen to replace what was there.
    frame.Scene(0)->AddTimeItem(QTime(8, 0), QTime(12, 0), 1);
    frame.Scene(0)->AddTimeItem(QTime(13, 0), QTime(17, 0), 2);
    frame.Scene(1)->AddTimeItem(QTime(1, 0), QTime(2, 0), 3);
    // Nothing is copied before a day is selected.
    frame.OnCopy(-1, 2);
    EXPECT_EQ(frame.Scene(1)->TimeItems().size(), 1);
    // Clicking a day's button makes its row the source of the copies that follow.
    frame.DayButton(0)->click();
    EXPECT_EQ(frame.SelectedRow(), 0);
    // OnCheckdDay counts days from 1, while Scene and the schedule count rows from 0: 2 and 7
    // reach rows 1 and 6, and 8 lies beyond this frame's seven rows.
    frame.OnCheckdDay(1);  // the day itself
    frame.OnCheckdDay(2);
    frame.OnCheckdDay(7);
    frame.OnCheckdDay(8);  // no holiday row
    const ScheduleMap schedule = frame.GetSchedule();
    ASSERT_EQ(schedule.size(), 7u);
    for (int day : {1, 6}) {
        // Exactly two segments on day 1 means its own 01:00 segment is gone; had the copy been
        // added to it, there would be three.
        ASSERT_EQ(schedule.at(day).size(), 2u);
        EXPECT_EQ(schedule.at(day)[1].GetStartTime(), QTime(13, 0));
        EXPECT_EQ(schedule.at(day)[1].GetType(), 2);
        EXPECT_TRUE(frame.Scene(day)->IsModified());
    }
    // Day 2 was never ticked, so copying must not mark it as changed, or it would look as if it
    // needed saving.
    EXPECT_FALSE(frame.Scene(2)->IsModified());
}

TEST(ScheduleFrame, WorkingCopiesAreWrittenOnlyOnSave)
{
    MemoryStore store;
    ScheduleFrame frame(&store);
    frame.InitTemplates(0);
    // One more than the 11 templates of a block.
    ASSERT_EQ(frame.WorkingCopyCount(), 12);
    frame.SetTemplateEditable(true);
    frame.OnLoadTemp(3);
    frame.Scene(2)->AddTimeItem(QTime(6, 0), QTime(9, 0), 2);
    // Sets the flag directly, because the save that follows depends on the row being marked as
    // modified.
    frame.Scene(2)->SetModified(true);
    // Takes the rows into the working copy of template 3, not into the store. Loading 4 and then 3
    // again brings the segment back, while the store still counts no writes.
    EXPECT_TRUE(frame.SaveIfModified());
    frame.OnLoadTemp(4);
    EXPECT_EQ(frame.Scene(2)->TimeItems().size(), 0);
    frame.OnLoadTemp(3);
    EXPECT_EQ(frame.Scene(2)->TimeItems().size(), 1);
    EXPECT_EQ(store.templates[3].dayWrites, 0);

    // A copy the store could not write stays modified and is written next time.
    store.templates[3].refuseWrites = true;
    frame.OnSave(true);
    EXPECT_TRUE(frame.IsTemplateModified(3));
    store.templates[3].refuseWrites = false;
    frame.OnSave(true);
    // Refused writes aren't counted, so all seven come from the second save: one for each day row
    // of the frame, including the empty ones. Template 4 was loaded but not changed and gets none.
    EXPECT_EQ(store.templates[3].dayWrites, 7);
    EXPECT_EQ(store.templates[4].dayWrites, 0);
    ASSERT_EQ(store.templates[3].days[2].size(), 1u);
    EXPECT_EQ(ScheduleGrid::SpanToSegment(store.templates[3].days[2][0]).GetStartTime(),
              QTime(6, 0));
    EXPECT_FALSE(frame.IsTemplateModified(3));

    // More segments than the limit: only the first ones show.
    store.templates[5].days[0] = {MemoryStore::Span(QTime(1, 0), QTime(2, 0), 1),
                                  MemoryStore::Span(QTime(3, 0), QTime(4, 0), 1),
                                  MemoryStore::Span(QTime(5, 0), QTime(6, 0), 1)};
    // Has to come after the direct change to the store, since the working copies taken at the
    // first call don't know about it.
    frame.InitTemplates(0);
    // Set before the template is loaded, so that loading shows two of its three stored segments.
    frame.SetMaxSegmentCount(2);
    frame.OnLoadTemp(5);
    EXPECT_EQ(frame.Scene(0)->TimeItems().size(), 2);
}

TEST(ScheduleWidget, FreshDialogShowsTheFirstTemplateLocked)
{
    MemoryStore store;
    ScheduleWidget editor(&store, ScheduleWidget::RecordKind | ScheduleWidget::ConfirmEnabled,
                          nullptr);
    // The store's names are empty here, so this is the editor's own caption for the first template
    // of the record block.
    EXPECT_EQ(editor.GetCheckedTemplateName(), "Day Template");
    EXPECT_TRUE(editor.Frame()->IsLocked());
    // The type buttons follow the lock: while the template can't be drawn in, no type can be
    // chosen.
    EXPECT_FALSE(editor.TypeButton(1)->isEnabled());
    EXPECT_TRUE(editor.EditTemplateButton()->isHidden());
    EXPECT_TRUE(editor.ConfirmButton()->isEnabled());
    EXPECT_EQ(editor.GetTemplateName(-1), "Custom");
    EXPECT_EQ(editor.size(), QSize(885, 555));

    ScheduleWidget manager(&store, ScheduleWidget::RecordKind | ScheduleWidget::ManageOnly,
                           nullptr);
    EXPECT_FALSE(manager.ConfirmButton()->isEnabled());
}

TEST(ScheduleWidget, SetScheduleFindsTheStoredTemplateOrTheCustomOne)
{
    MemoryStore store;
    store.templates[4].days[0] = {MemoryStore::Span(QTime(2, 0), QTime(3, 0), 2)};
    ScheduleWidget editor(&store, ScheduleWidget::RecordKind | ScheduleWidget::ConfirmEnabled,
                          true, nullptr, false);
    // Names all eight days, the empty ones included, so the schedule matches template 4 day by
    // day, where Monday alone has a segment.
    ScheduleMap schedule;
    schedule[0] = {ScheduleSegment(QTime(2, 0), QTime(3, 0), 2)};
    for (int day = 1; day < 8; ++day)
        schedule[day] = {};
    editor.SetSchedule(schedule);
    // In the record block the numbered captions begin at index 3, so index 4 is Template02. The
    // caption's number is not the template's index.
    EXPECT_EQ(editor.GetCheckedTemplateName(), "Template02");
    EXPECT_EQ(editor.OriginalTemplate(), 4);

    schedule[0] = {ScheduleSegment(QTime(5, 0), QTime(6, 0), 1)};
    editor.SetSchedule(schedule);
    EXPECT_EQ(editor.GetCheckedTemplateName(), "Custom");
    // A schedule that matches no template is shown as the custom one, which is open for drawing
    // and keeps the segment it was given.
    EXPECT_FALSE(editor.Frame()->IsLocked());
    EXPECT_EQ(editor.GetSchedule().at(0).size(), 1u);

    // Cancel in selection mode returns to the template SetSchedule found.
    editor.TemplateButtons()[1]->OnSetSelected();
    EXPECT_EQ(editor.CurrentTemplate(), 1);
    editor.CancelButton()->click();
    // The second SetSchedule found no template, so Cancel goes back to the custom schedule, whose
    // number is 1000, outside the range of stored indexes.
    EXPECT_EQ(editor.CurrentTemplate(), 1000);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

// Under the client's stylesheet the chosen template is drawn in the lists' selection colour,
// and the chosen day's name is lit; both go back when the choice moves.
TEST(ScheduleWidget, TheChosenTemplateAndTheChosenDayStandOut)
{
    // Created before the editor and kept to the end of the test, so the widgets are styled from
    // the start and stay so while their pixels and palettes are read.
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    MemoryStore store;
    ScheduleWidget editor(&store, ScheduleWidget::RecordKind, nullptr);
    editor.show();
    const QColor selection(200, 225, 250);
    CRadioEditComb* choice = editor.TemplateButtons()[1];
    choice->SetSelected(true, true);
    // Pixel (1, 1) lies in the corner, away from the text, so it shows the background.
    EXPECT_EQ(VanticTest::Drawn(choice).pixelColor(1, 1), selection);
    choice->SetSelected(false, true);
    EXPECT_NE(VanticTest::Drawn(choice).pixelColor(1, 1), selection);

    ScheduleFrame* frame = editor.Frame();
    frame->DayButton(2)->click();
    EXPECT_EQ(frame->DayButton(2)->palette().color(QPalette::ButtonText), QColor(88, 166, 220));
    // Day 0 serves as the unlit reference. After the click on it below, day 2 must return to the
    // same colour, which shows that one day is lit at a time.
    EXPECT_EQ(frame->DayButton(0)->palette().color(QPalette::ButtonText), QColor(0, 0, 127));
    frame->DayButton(0)->click();
    EXPECT_EQ(frame->DayButton(2)->palette().color(QPalette::ButtonText), QColor(0, 0, 127));
}

TEST(ScheduleWidget, EditingTemplatesChecksNamesAndSavesThroughTheStore)
{
    MemoryStore store;
    ScheduleWidget editor(&store, ScheduleWidget::RecordKind | ScheduleWidget::ConfirmEnabled,
                          nullptr);
    editor.TemplateButtons()[3]->OnSetSelected();
    // The edit button, hidden while the first template is chosen, appears once another one is.
    ASSERT_FALSE(editor.EditTemplateButton()->isHidden());
    editor.EditTemplateButton()->click();
    ASSERT_TRUE(editor.IsEditMode());
    EXPECT_EQ(editor.GetTitle(), "Templates Edit");

    CRadioEditComb* third = editor.TemplateButtons()[5];
    // Gives template 5 the name template 7 shows. Confirming is then refused: the editor stays in
    // edit mode and the tip appears at the field that was changed.
    third->SetText(editor.TemplateButtons()[7]->GetText());
    editor.ConfirmButton()->click();
    EXPECT_TRUE(editor.IsEditMode());
    EXPECT_EQ(third->LastTip(), "Template name already exist.");
    // A name of spaces alone counts as empty. Neither refused attempt may reach the store, which
    // the counter below confirms.
    third->SetText("   ");
    editor.ConfirmButton()->click();
    EXPECT_EQ(third->LastTip(), "Template name cannot be empty.");
    EXPECT_EQ(store.templates[5].nameWrites, 0);

    third->SetText("Weekend");
    // Goes to template 3, the one chosen before editing began, while the new name belongs to
    // template 5. A single confirmation saves both.
    editor.Frame()->Scene(0)->AddTimeItem(QTime(9, 0), QTime(10, 0), 1);
    editor.Frame()->Scene(0)->SetModified(true);
    editor.ConfirmButton()->click();
    EXPECT_FALSE(editor.IsEditMode());
    EXPECT_EQ(store.templates[5].name, "Weekend");
    // Changing one day writes all seven of the template's days.
    EXPECT_EQ(store.templates[3].dayWrites, 7);
    ASSERT_EQ(store.templates[3].days[0].size(), 1u);
}

// Installed for one test: the few Czech captions the next test looks for.
class CzechCaptions : public QTranslator
{
public:
    // Installing in the constructor and removing in the destructor ties the language to the
    // object's scope, so later tests get the plain captions even if an assertion leaves the test
    // early.
    CzechCaptions() { QCoreApplication::installTranslator(this); }
    ~CzechCaptions() override { QCoreApplication::removeTranslator(this); }
    // QTranslator calls itself empty as long as it has no loaded data, and installTranslator then
    // reports failure. The captions here come from translate(), so it must answer otherwise.
    bool isEmpty() const override { return false; }
    // A null string means that this translator doesn't know the text; Qt then asks the next one
    // and in the end uses the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "ScheduleWidget") != 0)
            return {};
        if (qstrcmp(source, "Template %1") == 0)
            return QStringLiteral("Šablona %1");
        if (qstrcmp(source, "Continuous") == 0)
            return QStringLiteral("Nepřetržitě");
        return {};
    }
};

// The names a new database gives its templates and the type buttons follow the client's
// language; a name the operator gave stays as typed, and renaming one template writes that
// name only: the seeded names stay in the store as they were.
TEST(ScheduleWidget, SeededNamesAndTypeButtonsFollowTheLanguage)
{
    MemoryStore store;
    // Every block gets Template 1 to Template 11: index 12, for example, is place 1 of the second
    // block and becomes Template 2.
    for (int index = 0; index < IScheduleTemplateStore::kTemplateCount; ++index)
        store.templates[size_t(index)].name = "Template " + std::to_string(index % 11 + 1);
    store.templates[4].name = "Weekend";
    {
        // Declared before the editor, so the editor is built and also destroyed while the
        // translator is installed.
        CzechCaptions czech;
        ScheduleWidget editor(&store, ScheduleWidget::RecordKind | ScheduleWidget::ConfirmEnabled,
                              nullptr);
        EXPECT_EQ(editor.TypeButton(1)->text(), "Nepřetržitě");
        // The stored Template 4 is recognised as a seeded name and its number is put into the
        // translated pattern.
        EXPECT_EQ(editor.TemplateButtons()[3]->GetText(), "Šablona 4");
        EXPECT_EQ(editor.TemplateButtons()[4]->GetText(), "Weekend");

        editor.TemplateButtons()[3]->OnSetSelected();
        editor.EditTemplateButton()->click();
        ASSERT_TRUE(editor.IsEditMode());
        editor.TemplateButtons()[5]->SetText("Night");
        editor.ConfirmButton()->click();
        EXPECT_FALSE(editor.IsEditMode());
    }
    EXPECT_EQ(store.templates[5].name, "Night");
    // What the field showed was the translated name, yet confirming leaves the stored one alone.
    // Writing it back would fix the name in one language for every client of the store.
    EXPECT_EQ(store.templates[3].name, "Template 4");
    EXPECT_EQ(store.templates[3].nameWrites, 0);
    EXPECT_EQ(store.templates[4].nameWrites, 0);

    // Without a translation the seeded name shows as stored.
    ScheduleWidget english(&store, ScheduleWidget::RecordKind, nullptr);
    EXPECT_EQ(english.TemplateButtons()[3]->GetText(), "Template 4");
}

TEST(ScheduleWidget, AlarmKindDrawsAlarmSegments)
{
    MemoryStore store;
    ScheduleWidget editor(&store, ScheduleWidget::AlarmKind | ScheduleWidget::ConfirmEnabled,
                          nullptr);
    // The alarm kind works on the fifth block of 11, indexes 44 to 54.
    EXPECT_EQ(editor.TemplateBase(), 44);
    EXPECT_TRUE(editor.TypeButton(1)->isHidden());
    EXPECT_EQ(editor.Frame()->Scene(0)->GetCurrentType(), int(ScheduleTimeItem::Alarm));
    // Here the numbered captions begin at index 2, one earlier than in the record block.
    EXPECT_EQ(editor.TemplateButtons()[2]->GetText(), "Template01");
}

namespace {

// A week whose Monday holds the given number of one-hour segments from the hour given.
ScheduleMap MondaySegments(int firstHour, int count)
{
    // Segments start on the hour and end at half past, so neighbours never touch:
    // MondaySegments(3, 4) gives 03:00-03:30, 04:00-04:30, 05:00-05:30 and 06:00-06:30. firstHour
    // + count must not exceed 24, as QTime has no later hour. All eight days are present, so at()
    // works for the empty ones too.
    ScheduleMap week;
    for (int day = 0; day < 8; ++day)
        week[day] = {};
    for (int i = 0; i < count; ++i)
        week[0].push_back(ScheduleSegment(QTime(firstHour + i, 0), QTime(firstHour + i, 30), 1));
    return week;
}

// Every template of every block distinct: template i of a block holds four segments of its
// own from hour i on Monday.
void DistinctTemplates(MemoryStore& store)
{
    for (int index = 0; index < IScheduleTemplateStore::kTemplateCount; ++index) {
        MemoryTemplate& stored = store.templates[size_t(index)];
        // Clears the full and office-hour days that the store's constructor put in; left there,
        // the first two templates of a block would match none of the weeks built here.
        stored.days = {};
        // The week depends on the place in the block alone, so template 3 is the same in every
        // block. A search in the wrong block would still find a match, but with the wrong index.
        const ScheduleMap week = MondaySegments(index % 11, 4);
        for (const ScheduleSegment& segment : week.at(0))
            stored.days[0].push_back(ScheduleGrid::SegmentToSpan(segment));
    }
}

} // namespace

// A page names its schedule without building the editor; the name is the one the editor
// checks for the same schedule, for every template of the alarm, record and capture kinds,
// with the editor's own captions and with the operator's (a seeded name in the client's
// language, an emptied name falling back), with and without the four-segment limit of IP
// cameras, and for a schedule that is no template.
TEST(ScheduleTemplateNames, NameTheScheduleAsTheEditorChecksIt)
{
    struct Case
    {
        int kind;
        bool renamed;
        int maxSegments;
    };
    std::vector<Case> cases;
    // Three kinds, names as they are or changed, and two limits make 12 cases.
    for (int kind : {int(ScheduleWidget::AlarmKind), int(ScheduleWidget::RecordKind),
                     int(ScheduleWidget::CaptureKind)}) {
        for (bool renamed : {false, true}) {
            for (int maxSegments : {8, 4})
                cases.push_back({kind | ScheduleWidget::ConfirmEnabled, renamed, maxSegments});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.renamed ? " renamed" : "")
                                        << " limit " << c.maxSegments);
        MemoryStore store;
        DistinctTemplates(store);
        const int base = ScheduleTemplateNames::TemplateBaseOf(c.kind);
        if (c.renamed) {
            // Seeds all 11 names of the block first; the three lines after the loop then replace
            // places 4 and 0 and empty place 6, so one case covers seeded, typed and missing names
            // together.
            for (int i = 0; i < 11; ++i)
                store.templates[size_t(base + i)].name = "Template " + std::to_string(i + 1);
            store.templates[size_t(base + 4)].name = "Night shift";
            store.templates[size_t(base + 0)].name = "Weekdays";
            store.templates[size_t(base + 6)].name.clear();
        }
        ScheduleWidget editor(&store, c.kind, true, nullptr, false);
        ScheduleTemplateNames names(&store, c.kind);
        // Both sides start with a limit of 8. Any other has to be set on both before a schedule is
        // compared, because it decides how many segments count.
        if (c.maxSegments != 8) {
            editor.SetMaxSegmentCount(c.maxSegments);
            names.SetMaxSegmentCount(c.maxSegments);
        }
        for (int i = 0; i < 11; ++i) {
            // With the limit, a fifth segment still names the template.
            const ScheduleMap week = MondaySegments(i, c.maxSegments == 8 ? 4 : 5);
            editor.SetSchedule(week);
            ASSERT_EQ(editor.CurrentTemplate(), base + i) << "template " << i;
            EXPECT_EQ(names.FindTemplate(week), base + i);
            EXPECT_EQ(names.NameOf(week), editor.GetCheckedTemplateName()) << "template " << i;
            EXPECT_EQ(names.GetTemplateName(i), editor.GetTemplateName(i));
        }
        // Without the lower limit these are hours 2, 3 and 4, the first three of template 2's four
        // segments, and a partial match must not count. With it they are hours 20 to 22, which no
        // template uses.
        const ScheduleMap custom = MondaySegments(c.maxSegments == 8 ? 2 : 20, 3);
        editor.SetSchedule(custom);
        EXPECT_EQ(editor.GetCheckedTemplateName(), "Custom");
        EXPECT_EQ(names.NameOf(custom), "Custom");
        EXPECT_EQ(names.GetTemplateName(-1), "Custom");
        if (c.renamed) {
            EXPECT_EQ(names.GetTemplateName(4), "Night shift");
            EXPECT_EQ(names.GetTemplateName(0), "Weekdays");
            EXPECT_EQ(names.GetTemplateName(3), "Template 4");
        } else {
            // The blocks at 0 and 55 have three captions of their own before the numbered ones,
            // the other has two. Index 10 is therefore Template08 in the former and Template09 in
            // the latter.
            const bool recordLike = base == 0 || base == 55;
            EXPECT_EQ(names.GetTemplateName(2), recordLike ? "Alarm Template" : "Template01");
            EXPECT_EQ(names.GetTemplateName(10), recordLike ? "Template08" : "Template09");
        }
        // An emptied name shows the editor's own caption.
        EXPECT_EQ(names.GetTemplateName(6), base == 0 || base == 55 ? "Template04" : "Template05");
    }
}

// A name the operator gives in the editor is the one the pages show from then on.
TEST(ScheduleTemplateNames, FollowTheOperatorsRenaming)
{
    MemoryStore store;
    DistinctTemplates(store);
    const int kind = ScheduleWidget::AlarmKind | ScheduleWidget::ConfirmEnabled;
    {
        // The scope closes the first editor, so the checks after it can learn the new name from
        // the store alone.
        ScheduleWidget editor(&store, kind, nullptr);
        editor.TemplateButtons()[3]->OnSetSelected();
        editor.EditTemplateButton()->click();
        ASSERT_TRUE(editor.IsEditMode());
        editor.TemplateButtons()[3]->SetText("Weekend");
        editor.ConfirmButton()->click();
        ASSERT_FALSE(editor.IsEditMode());
    }
    // The same four segments DistinctTemplates gave place 3 of each block, so the week stands for
    // the template just renamed, index 47 in the alarm block.
    const ScheduleMap week = MondaySegments(3, 4);
    EXPECT_EQ(ScheduleTemplateNames(&store, kind).NameOf(week), "Weekend");
    ScheduleWidget reopened(&store, kind, nullptr);
    reopened.SetSchedule(week);
    EXPECT_EQ(reopened.GetCheckedTemplateName(), "Weekend");
    // Without a store every schedule is the custom one, as in the editor.
    EXPECT_EQ(ScheduleTemplateNames(nullptr, kind).NameOf(week), "Custom");
}
