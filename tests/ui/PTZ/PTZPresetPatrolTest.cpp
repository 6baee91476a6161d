// The PTZ panel's presets, pattern and patrol tabs against the simulated camera: what
// the camera is sent, what it keeps, and what the tables show.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/PTZ/PTZAddPatrolPath.h"
#include "ui/PTZ/PTZControlWnd.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/IntSpinBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include "support/EventLoopGapProbe.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkWire.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

using Command = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>; // command, a, b, c

// Adds a panel, already attached and settled, to the login, camera and running preview. Unlike a
// panel made inside a test, m_panel is torn down by the fixture, and the helpers work on it
// directly.
class PTZPresetPatrolTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        m_hStream = AddCamera("DVR-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        ASSERT_TRUE(g_StartPreview(Ui(), &m_preview, m_hStream, 0, nullptr));
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_preview.IsPreviewing(); }, 10000));
        m_panel = std::make_unique<CPTZControlWnd>(Ui(), nullptr, CPTZControlTarget::StreamMode);
        ASSERT_TRUE(m_panel->SetPreview(&m_preview));
        // Attaching makes the panel read from the camera. Those reads must be finished before a
        // test marks, stalls or injects a fault, or they could be counted or hit instead of the
        // intended call.
        Settle();
    }
    void TearDown() override
    {
        // The panel was given a plain pointer to m_preview, so it goes before the preview is
        // stopped.
        m_panel.reset();
        m_preview.StopPreview();
        CBusinessTest::TearDown();
    }
    void Mark() { m_before = Site().Simulator().PtzCommands("DVR-1").size(); }
    // Does not wait by itself. Call Settle first when commands may still be on their way.
    std::vector<Command> Sent() const
    {
        std::vector<Command> sent;
        const auto all = Site().Simulator().PtzCommands("DVR-1");
        for (size_t i = m_before; i < all.size(); ++i)
            sent.emplace_back(all[i].command, all[i].a, all[i].b, all[i].c);
        return sent;
    }
    // Runs the call while the modal window it opens is handled by answer.
    static void WithModal(const std::function<void(QWidget*)>& answer,
                          const std::function<void()>& call)
    {
        // The call blocks in the modal window's own event loop, so the answer has to be queued
        // beforehand. The timer fires inside that loop and waits for the window. The answer must
        // close the window, otherwise the call does not return.
        QTimer::singleShot(0, [answer] {
            ASSERT_TRUE(VanticTest::WaitUntil([] { return QApplication::activeModalWidget(); }));
            answer(QApplication::activeModalWidget());
        });
        call();
    }
    // Runs the call while each modal window it opens in turn gets the next answer. A
    // window beyond the answers is rejected and fails the test, so a loop that keeps
    // asking ends instead of hanging.
    static void WithModals(const std::vector<std::function<void(QWidget*)>>& answers,
                           const std::function<void()>& call)
    {
        size_t next = 0;
        // Being a QPointer, it turns null when the answered window is destroyed. A later dialog
        // that happens to get the same address is therefore not mistaken for the one already
        // answered.
        QPointer<QWidget> answered;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* pModal = QApplication::activeModalWidget();
            // The timer keeps firing while a window opens or closes. A window not yet visible is
            // left for a later tick, and one already answered is not answered twice.
            if (pModal == nullptr || pModal == answered || !pModal->isVisible())
                return;
            // Noted before the answer runs: if the answer lets events through, the timer may fire
            // again and must see this window as done.
            answered = pModal;
            if (next < answers.size()) {
                answers[next++](pModal);
                return;
            }
            ADD_FAILURE() << "an unexpected modal window: " << pModal->objectName().toStdString();
            static_cast<QDialog*>(pModal)->reject();
        });
        timer.start(10);
        call();
        // Fewer windows than answers is a failure too, so a loop that stops asking too early is
        // caught.
        EXPECT_EQ(next, answers.size());
    }
    // Answers the patrol point dialog: preset (1-based), time and speed, -1 leaves the
    // field empty; confirmed unless cancel.
    static std::function<void(QWidget*)> PointAnswer(int preset, int time, int speed,
                                                     bool cancel = false,
                                                     QString* title = nullptr)
    {
        // The arguments are captured by value because the returned function runs after PointAnswer
        // has returned. Only title is a pointer, and its string must live until the dialog has
        // been answered.
        return [=](QWidget* pDialog) {
            auto* form = pDialog->findChild<CPTZAddPatrolPath*>();
            ASSERT_NE(form, nullptr);
            // Recorded before any field is changed, so it shows what the dialog opened with, for
            // example "Modify patrol point|Preset 2|5|4".
            if (title)
                *title = static_cast<CBaseDialog*>(pDialog)->GetTitle() + "|"
                         + form->GetPresetName() + "|" + form->GetTimeText() + "|"
                         + form->GetSpeedText();
            // Presets count from 1 and the combo box from 0, so preset 6 is index 5. With 0 or
            // less the dialog keeps its own choice.
            if (preset > 0)
                form->m_pComboPreset->setCurrentIndex(preset - 1);
            const std::pair<CIntSpinBox*, int> fields[] = {{form->m_pEditTime, time},
                                                           {form->m_pEditSpeed, speed}};
            for (const auto& [field, value] : fields) {
                // A spin box value is always a number, so an empty field can only be made by
                // clearing the line edit inside it.
                if (value < 0)
                    field->findChild<QLineEdit*>()->clear();
                else
                    field->setValue(value);
            }
            auto* dialog = static_cast<CBaseDialog*>(pDialog);
            if (cancel)
                dialog->reject();
            else
                dialog->ConfirmButton()->click();
        };
    }
    // The simulated camera keeps its routes for the whole suite: each test has its own.
    void ShowPatrolTab(int route)
    {
        // Routes count from 1 and the combo box from 0: route 4 is index 3. Choosing a route makes
        // the panel read it, so settle before looking at the table.
        m_panel->GetPatrolCombo()->setCurrentIndex(route - 1);
        m_panel->GetTabWidget()->setCurrentWidget(
            m_panel->GetTabWidget()->findChild<QWidget*>("m_pTabCruise"));
    }
    CTableView* Patrol() const { return m_panel->GetPatrolTable(); }
    void ClickPatrolButton(int row)
    {
        // Calls the click handler directly with the cell in column 0, the column that holds the
        // row's button.
        m_panel->OnPatrolTableClicked(Patrol()->GetIndex(row, 0));
    }
    bool IsButton(int row) const
    {
        // A row has a button when its cell in column 0 carries an icon.
        return Patrol()->GetItemData(row, 0, Qt::DecorationRole).value<QIcon>().isNull() == false;
    }
    DLK_CRUISE_RET DeviceRoute(int route)
    {
        // Reads the route from the camera, not from the table, so a test can compare what was kept
        // with what is shown. The answer arrives later and is written into these locals, hence the
        // wait before returning.
        DLK_CRUISE_RET record{};
        bool read = false;
        EXPECT_TRUE(m_panel->GetPTZTarget()->GetCruise(
            route, [&](bool ok, const DLK_CRUISE_RET& answer) {
                EXPECT_TRUE(ok);
                record = answer;
                read = true;
            }));
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return read; }, 15000));
        return record;
    }
    // The panel's commands and reads have been answered and their answers shown.
    void Settle()
    {
        ASSERT_TRUE(VanticTest::SettleDeviceCalls());
        // Some actions send several commands one after another, so besides the answered calls the
        // target itself must have nothing pending.
        ASSERT_EQ(m_panel->GetPTZTarget()->Pending(), 0);
    }
    void SelectPreset(int presetNo)
    {
        // Saving and removing act on the table's current row. Preset numbers count from 1, so
        // preset 9 is row 8.
        m_panel->GetPresetTable()->setCurrentIndex(
            m_panel->GetPresetTable()->GetIndex(presetNo - 1, 0));
    }

    CHandle<CStream> m_hStream;
    CPreviewStream m_preview;
    std::unique_ptr<CPTZControlWnd> m_panel;
    size_t m_before = 0;
};

} // namespace

TEST_F(PTZPresetPatrolTest, PresetNamesAreStoredOnceTheCameraTookThePositionAndMustDiffer)
{
    CTableView* presets = m_panel->GetPresetTable();
    ASSERT_EQ(presets->RowCount(), 255);
    EXPECT_EQ(presets->GetItemText(0, 0), "01");
    EXPECT_EQ(presets->GetItemText(254, 0), "255");
    EXPECT_EQ(presets->GetItemText(1, 1), "Preset 2");

    int closed = 0;
    QObject::connect(m_panel.get(), &CPTZControlWnd::ClosePresetDlg, [&] { ++closed; });
    // Log rows are compared with this count, so rows written earlier do not matter.
    const size_t logsBefore = VanticTest::WrittenOperationLogRows().size();
    Mark();
    // The default name of an unnamed preset counts as a name.
    SelectPreset(2);
    // Preset 1 has no stored name and is shown as "Preset 1". Giving that name to preset 2 must be
    // refused before anything is sent, and the dialog must stay open.
    m_panel->OnSavePresetData("Preset 1", QPoint(10, 10));
    Settle();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(closed, 0);

    m_panel->OnSavePresetData("Door", QPoint(10, 10));
    Settle();
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_PRESET_SET, 2, 0, 0}}));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(presets->GetItemText(1, 1), "Door");
    EXPECT_EQ(m_hStream->GetChannel()->GetPresetName(2), "Door");
    // The camera's own list is compared as a whole, which also shows that no other preset was
    // stored.
    EXPECT_EQ(Site().Simulator().PtzPresets("DVR-1", 1), (std::vector<uint32_t>{2}));
    EXPECT_EQ(VanticTest::WrittenOperationLogRows().size(), logsBefore + 1);

    // Another panel on the camera attaches with the stored names.
    CPTZControlWnd other(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(other.SetPreview(&m_preview));
    EXPECT_EQ(other.GetPresetTable()->GetItemText(1, 1), "Door");

    // A refused store keeps the old name and writes no log; the dialog still closes.
    SelectPreset(3);
    // The fault is used up by one call, so it hits this store and nothing after it.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "ptz", DLK_ERR_NOT_SUPPORTED, 1));
    m_panel->OnSavePresetData("Gate", QPoint(10, 10));
    Settle();
    EXPECT_EQ(presets->GetItemText(2, 1), "Preset 3");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(VanticTest::WrittenOperationLogRows().size(), logsBefore + 1);
}

TEST_F(PTZPresetPatrolTest, RemovingAPresetAsksAndReportsEitherOutcome)
{
    SelectPreset(2);
    m_panel->OnSavePresetData("Door", QPoint());
    Settle();
    Mark();
    const auto confirm = [](QWidget* pBox) { static_cast<QDialog*>(pBox)->accept(); };
    // Rejecting the question must leave the camera untouched.
    WithModal([](QWidget* pBox) { static_cast<QDialog*>(pBox)->reject(); },
              [&] { m_panel->OnClickBtnPresetRemove(); });
    Settle();
    EXPECT_TRUE(Sent().empty());

    WithModal(confirm, [&] { m_panel->OnClickBtnPresetRemove(); });
    Settle();
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_PRESET_CLEAR, 2, 0, 0}}));
    // With the stored name gone, the table falls back to the default name while the channel's own
    // name is empty.
    EXPECT_EQ(m_panel->GetPresetTable()->GetItemText(1, 1), "Preset 2");
    EXPECT_EQ(m_hStream->GetChannel()->GetPresetName(2), "");
    EXPECT_TRUE(Site().Simulator().PtzPresets("DVR-1", 1).empty());
    EXPECT_TRUE(NoticeText().contains("Delete preset success.")) << NoticeText().toStdString();

    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "ptz", DLK_ERR_NOT_SUPPORTED, 1));
    SelectPreset(3);
    WithModal(confirm, [&] { m_panel->OnClickBtnPresetRemove(); });
    Settle();
    const QStringList events = EventTexts(2);
    // The general PTZ failure must be reported exactly once, next to the message that names the
    // preset.
    EXPECT_TRUE(events.filter("controls PTZ failed.").size() == 1) << events.join("\n").toStdString();
    EXPECT_TRUE(events.contains("Delete preset failed: Preset 3")) << events.join("\n").toStdString();
}

// A delete the camera holds past the device library's reply time-out is no failure: the
// panel says it may still take effect and keeps the preset's row; the camera then deletes it.
TEST_F(PTZPresetPatrolTest, ADeleteTheLibraryGivesUpOnMayStillTakeEffect)
{
    SelectPreset(2);
    m_panel->OnSavePresetData("Door", QPoint());
    Settle();
    ASSERT_EQ(Site().Simulator().PtzPresets("DVR-1", 1), (std::vector<uint32_t>{2}));
    const QString camera = QString::fromUtf8(m_hStream->GetStreamInfo().Name);
    QStringList notices;
    // The connection ends with this object. It is declared after notices and so destroyed before
    // it, and the lambda cannot write to a list that is gone.
    QObject context;
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     &context, [&notices](const QString& text) { notices << text; });
    // One second makes the library give up first, ahead of the panel. The call names no device, so
    // the setting is changed again as soon as the notice has arrived.
    DLK_SetRecvTimeOut(1000);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "ptz", true));
    WithModal([](QWidget* pBox) { static_cast<QDialog*>(pBox)->accept(); },
              [&] { m_panel->OnClickBtnPresetRemove(); });
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !notices.isEmpty(); }, 30000));
    DLK_SetRecvTimeOut(0);
    EXPECT_EQ(notices.join('|').toStdString(),
              (camera + " The device did not answer. The change may still take effect.")
                  .toStdString());
    // The outcome is unknown at this point, so the row must keep its name and not pretend the
    // delete succeeded.
    EXPECT_EQ(m_panel->GetPresetTable()->GetItemText(1, 1), "Door");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "ptz", false));
    // The panel's call has already ended, so settling would say nothing about the delete. The
    // camera's own list is polled instead.
    EXPECT_TRUE(VanticTest::WaitUntil(
        [&] { return Site().Simulator().PtzPresets("DVR-1", 1).empty(); }, 20000))
        << "the camera carries out the delete it held";
    Settle();
}

TEST_F(PTZPresetPatrolTest, PatternButtonsFollowRecordingAndRunning)
{
    // One digit per button in the order run, stop run, start recording, end recording. "1010" is
    // idle, "0001" is recording and "0100" is running.
    const auto enabled = [&] {
        std::string states;
        for (const char* name : {"m_pBtnPatternRun", "m_pBtnPatternStop", "m_pBtnPatternStart",
                                 "m_pBtnPatternEnd"})
            states += m_panel->findChild<CPushButton*>(name)->isEnabled() ? '1' : '0';
        return states;
    };
    EXPECT_EQ(enabled(), "1010");
    Mark();
    m_panel->OnClickBtnPatternStart();
    Settle();
    EXPECT_EQ(enabled(), "0001");

    // Running while recording only says so.
    QString shown;
    // The run button is disabled while recording, so the handler is called directly to reach its
    // own check. The label texts are collected before the box is closed.
    WithModal(
        [&](QWidget* pBox) {
            for (QLabel* pLabel : pBox->findChildren<QLabel*>())
                shown += pLabel->text() + "|";
            pBox->close();
        },
        [&] { m_panel->OnClickBtnPatternRun(); });
    Settle();
    EXPECT_TRUE(shown.contains("Please stop recording pattern!")) << shown.toStdString();

    m_panel->OnClickBtnPatternEnd();
    Settle();
    EXPECT_EQ(enabled(), "1010");
    m_panel->OnClickBtnPatternRun();
    Settle();
    EXPECT_EQ(enabled(), "0100");
    m_panel->OnStopRunPattern();
    Settle();
    EXPECT_EQ(enabled(), "1010");
    // The run attempted during recording is missing here, because nothing was sent for it. Ending
    // a recording and stopping a run both send PTZ_PATTERN_STOP.
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_PATTERN_START, 0, 0, 0},
                                            {PTZ_PATTERN_STOP, 0, 0, 0},
                                            {PTZ_PATTERN_RUN, 0, 0, 0},
                                            {PTZ_PATTERN_STOP, 0, 0, 0}}));
}

TEST_F(PTZPresetPatrolTest, PatrolPointsAreAppendedInOrderUpToThirtyTwo)
{
    ShowPatrolTab(1);
    Settle();
    // The camera's route 1: four points, then the add row.
    ASSERT_EQ(Patrol()->RowCount(), 5);
    EXPECT_EQ(Patrol()->GetItemText(0, 2), "Preset 1");
    EXPECT_EQ(Patrol()->GetItemText(0, 3), "5s");
    // Column 1 shows the point's position as text and keeps its preset number under UserRole.
    EXPECT_EQ(Patrol()->GetItemData(3, 1, Qt::UserRole).toInt(), 4);
    // Only the last point, row 3 of the four, carries a button, since only the last point can be
    // removed.
    EXPECT_TRUE(IsButton(3));
    EXPECT_FALSE(IsButton(2));

    Mark();
    // An empty time or speed, or Cancel, sends nothing.
    for (const auto& [time, speed, cancel] :
         {std::tuple{-1, 9, false}, std::tuple{7, -1, false}, std::tuple{7, 9, true}}) {
        // Adding does not ask again after an empty field: one answer is enough for the call to
        // return. A second dialog would stay open here without an answer.
        WithModal(PointAnswer(6, time, speed, cancel), [&] { ClickPatrolButton(4); });
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(Patrol()->RowCount(), 5);
    }

    WithModal(PointAnswer(6, 7, 9), [&] { ClickPatrolButton(4); });
    Settle();
    // Point 5 of route 1 is built step by step between a begin and an end. The last number is the
    // preset (6), the dwell time (7) or the speed (9), and begin and end repeat the preset.
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_CRUISE_ADD_BEGIN, 1, 5, 6},
                                            {PTZ_CRUISE_PRESET, 1, 5, 6},
                                            {PTZ_CRUISE_DWELL, 1, 5, 7},
                                            {PTZ_CRUISE_SPEED, 1, 5, 9},
                                            {PTZ_CRUISE_ADD_END, 1, 5, 6}}));
    ASSERT_EQ(Patrol()->RowCount(), 6);
    EXPECT_EQ(Patrol()->GetItemText(4, 1), "5");
    EXPECT_EQ(Patrol()->GetItemText(4, 2), "Preset 6");
    EXPECT_EQ(Patrol()->GetItemText(4, 3), "7s");
    EXPECT_EQ(Patrol()->GetItemText(4, 4), "9");
    EXPECT_TRUE(IsButton(4));
    EXPECT_FALSE(IsButton(3));
    const DLK_CRUISE_RET route = DeviceRoute(1);
    // Points are stored from index 0, so point 5 is points[4].
    EXPECT_EQ(route.points[4].presetNumber, 6);
    EXPECT_EQ(route.points[4].dwell, 7);
    EXPECT_EQ(route.points[4].speed, 9);

    // Up to 32 points; the 33rd is refused before any dialog opens.
    while (Patrol()->RowCount() < 33) {
        const int rows = Patrol()->RowCount();
        WithModal(PointAnswer(2, 3, 4), [&] { ClickPatrolButton(Patrol()->RowCount() - 1); });
        Settle();
        // Ends the test if a point was not added. Otherwise the row count would stay the same and
        // the loop would never finish.
        ASSERT_EQ(Patrol()->RowCount(), rows + 1);
    }
    EXPECT_EQ(DeviceRoute(1).points[31].presetNumber, 2);
    Mark();
    // Row 32 is the add row below the 32nd point. The click is made without a modal helper,
    // because no dialog may open.
    ClickPatrolButton(32);
    Settle();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Patrol()->RowCount(), 33);
    EXPECT_TRUE(NoticeText().contains("The total patrol path number has already achieved maximum."));

    // Another route reads its own points.
    m_panel->GetPatrolCombo()->setCurrentIndex(15);
    Settle();
    EXPECT_EQ(Patrol()->RowCount(), 5);
}

TEST_F(PTZPresetPatrolTest, OnlyTheLastPointIsRemovedAndOnlyOnceTheCameraAccepted)
{
    ShowPatrolTab(3);
    Settle();
    Mark();
    ClickPatrolButton(1); // not the last point
    EXPECT_TRUE(Sent().empty());
    Settle();

    // Row 3 is the fourth and last point. The camera refuses this one delete, so the table and the
    // camera's route must both stay as they were.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "ptz", DLK_ERR_NOT_SUPPORTED, 1));
    ClickPatrolButton(3);
    Settle();
    EXPECT_EQ(Patrol()->RowCount(), 5);
    EXPECT_EQ(DeviceRoute(3).points[3].presetNumber, 4);

    Mark();
    ClickPatrolButton(3);
    Settle();
    // The delete names route 3 and point 4. The same click now succeeds because the fault was
    // spent on the first try.
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_CRUISE_DELETE, 3, 4, 1}}));
    EXPECT_EQ(Patrol()->RowCount(), 4);
    // The button moves up to row 2, which has become the last point.
    EXPECT_TRUE(IsButton(2));
    // A preset number of 0 marks a place in the route that holds no point.
    EXPECT_EQ(DeviceRoute(3).points[3].presetNumber, 0);

    // Without a camera the patrol table is empty, add row included.
    m_panel->SetPreview(nullptr);
    Settle();
    EXPECT_EQ(Patrol()->RowCount(), 0);
}

TEST_F(PTZPresetPatrolTest, ModifyingAPointAsksAgainUntilCompleteAndRewritesItInPlace)
{
    ShowPatrolTab(4);
    Settle();
    Mark();
    // No modal helper here either: a double click on the add row must not open the modify dialog.
    m_panel->OnDoubleClickedPatrol(Patrol()->GetIndex(4, 1)); // the add row
    EXPECT_TRUE(Sent().empty());
    Settle();

    // An empty time asks again, with the reason still on screen; the second answer is
    // written.
    QString first;
    QString second;
    // The first answer confirms with an empty time and the second fills in all fields. Both
    // dialogs open with the stored values 5 and 4, so the preset 3 chosen in the first one is not
    // carried over.
    WithModals({PointAnswer(3, -1, 4, false, &first), PointAnswer(8, 12, 20, false, &second)},
               [&] { m_panel->OnDoubleClickedPatrol(Patrol()->GetIndex(1, 2)); });
    Settle();
    EXPECT_EQ(first, "Modify patrol point|Preset 2|5|4");
    EXPECT_EQ(second, "Modify patrol point|Preset 2|5|4");
    EXPECT_TRUE(NoticeText().contains("Time can't be empty.")) << NoticeText().toStdString();
    // Point 2 of route 4 is rewritten with three commands. Unlike adding a point, this sends no
    // begin or end.
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_CRUISE_PRESET, 4, 2, 8},
                                            {PTZ_CRUISE_DWELL, 4, 2, 12},
                                            {PTZ_CRUISE_SPEED, 4, 2, 20}}));
    EXPECT_EQ(Patrol()->GetItemText(1, 2), "Preset 8");
    EXPECT_EQ(Patrol()->GetItemText(1, 3), "12s");
    EXPECT_EQ(Patrol()->GetItemText(1, 4), "20");
    EXPECT_EQ(Patrol()->GetItemData(1, 1, Qt::UserRole).toInt(), 8);
    EXPECT_EQ(DeviceRoute(4).points[1].presetNumber, 8);

    // An empty speed asks again too; Cancel then ends the loop with nothing sent.
    Mark();
    // The edit button works on the current row, so the point has to be selected first.
    Patrol()->setCurrentIndex(Patrol()->GetIndex(1, 2));
    WithModals({PointAnswer(5, 7, -1), PointAnswer(5, 7, 9, true)},
               [&] { m_panel->OnClickBtnPatrolEdit(); });
    Settle();
    EXPECT_TRUE(NoticeText().contains("Speed can't be empty.")) << NoticeText().toStdString();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Patrol()->GetItemText(1, 2), "Preset 8");
}

// A preset or patrol write the camera holds past the panel's time-out (made short here):
// the panel says it may still take effect, and nothing more of it reaches the camera, not
// the rest of a patrol point built step by step; the tables keep what the camera holds.
TEST_F(PTZPresetPatrolTest, AWriteTheCameraHoldsEndsAtTheTimeOutAndSendsNothingMore)
{
    struct Case
    {
        const char* name;
        int route; // 0: the preset tab
        std::function<void()> act;
        // The one command the camera may receive in this case: the whole write for a preset, but
        // just the first step for a patrol point.
        Command held;
    };
    const Case cases[] = {
        {"setting a preset", 0,
         [&] {
             SelectPreset(9);
             m_panel->OnSavePresetData("Dock", QPoint());
         },
         {PTZ_PRESET_SET, 9, 0, 0}},
        {"adding a patrol point", 5,
         [&] { WithModal(PointAnswer(6, 7, 9), [&] { ClickPatrolButton(4); }); },
         {PTZ_CRUISE_ADD_BEGIN, 5, 5, 6}},
        {"modifying a patrol point", 6,
         [&] {
             WithModal(PointAnswer(8, 12, 20),
                       [&] { m_panel->OnDoubleClickedPatrol(Patrol()->GetIndex(1, 2)); });
         },
         {PTZ_CRUISE_PRESET, 6, 2, 8}},
    };
    // A named object, so that it stays in effect for all three cases and not for a single
    // statement.
    const VanticTest::CLongDeviceReplies replies;
    const QString camera = QString::fromUtf8(m_hStream->GetStreamInfo().Name);
    QStringList notices;
    QObject context;
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     &context, [&notices](const QString& text) { notices << text; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.route > 0)
            ShowPatrolTab(c.route);
        // The route must be read completely before the time-out is shortened, or that read could
        // run into the one-second limit as well.
        Settle();
        // The table is noted before the write, to be compared after the time-out.
        const int rows = Patrol()->RowCount();
        const QString patrolPreset = Patrol()->GetItemText(1, 2);
        m_panel->GetPTZTarget()->SetTimeoutMs(1000);
        notices.clear();
        Mark();
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "ptz", true));
        c.act();
        // Waits for the notice and does not settle, because the camera is still holding the
        // command.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !notices.isEmpty(); }, 20000));
        EXPECT_EQ(notices.join('|').toStdString(),
                  (camera + " The device did not answer. The change may still take effect.")
                      .toStdString());
        // The normal time-out is back before the stall ends, so calls made after the held one are
        // not cut short.
        m_panel->GetPTZTarget()->SetTimeoutMs(kScreenCallTimeoutMs);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "ptz", false));
        Settle();
        // For the added point the preset, dwell, speed and end steps must not follow the begin.
        // For the modified point the dwell and speed must not follow the preset.
        EXPECT_EQ(Sent(), std::vector<Command>{c.held});
        // Row 8 is preset 9. It keeps its default name because the camera did not confirm "Dock"
        // in time.
        EXPECT_EQ(m_panel->GetPresetTable()->GetItemText(8, 1), "Preset 9");
        if (c.route > 0) {
            EXPECT_EQ(Patrol()->RowCount(), rows);
            EXPECT_EQ(Patrol()->GetItemText(1, 2), patrolPreset);
        }
    }
}
