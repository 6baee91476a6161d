// What the live view shows survives a restart: the split text, the previewed cameras and
// the cycles go into the temporary NetSys.db at close and come back at the next start,
// unless the saved state no longer fits the open pages.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Tree/MainviewGroupModel.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include <gtest/gtest.h>

#include <set>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// Returns one text per row with the columns joined by "|", so a camera 12 in window 5 would read
// "12|5". A query that fails gives an empty list, just as one without rows does.
std::vector<std::string> Rows(const char* sql)
{
    CSQLite3Recordset rows;
    std::vector<std::string> texts;
    if (!QueryNetSysSQL(sql, rows))
        return texts;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        std::string text;
        for (int i = 0; i < rows.GetColumnCount(); ++i)
            text += (i == 0 ? "" : "|") + rows.GetString(i);
        texts.push_back(text);
    }
    return texts;
}

// Looks the type number up by its template name, so the tests need not fix the numbers. Types
// start at 1, which leaves 0 to mean that no split has that name.
int SplitNamed(const char* name)
{
    for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
        if (CPlayWndLayout::GetTemplateName(type) == name)
            return type;
    }
    return 0;
}

// The live record inside the preview manager's single instance. The windows, the save and the load
// all work on it, so whatever a test leaves here would reach the next one.
CPreviewWorkState& WorkState()
{
    return CPreviewMgr::GetInstance()->GetGroupCycling();
}

// Gives each test a group of five cameras, an open main view of page type 2 and an empty work
// state. Tests change windows through the page, then compare the work state, the database rows and
// the windows themselves.
class PreviewStateTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        m_hGroup = AddFiveCameraGroup(&m_streams);
        ASSERT_FALSE(m_hGroup.Empty());
        m_pContainer = m_ui.MainViews();
        m_pPage = m_pContainer->OpenMainView(2);
        ASSERT_NE(m_pPage, nullptr);
        // The record is emptied in two steps, the entries and then the split text, since it may
        // still hold what an earlier test left.
        WorkState().Clear();
        WorkState().SetModuleState(std::string());
    }
    void TearDown() override
    {
        // Page 18 is opened by some tests only, hence the null check. Work stops before the page
        // closes, and both happen before the base fixture is torn down.
        for (int pageType : {2, 18}) {
            if (CMainViewMulit* pPage = m_pContainer->GetMainView(pageType)) {
                pPage->StopWork();
                m_pContainer->CloseMainView(pageType);
            }
        }
        WorkState().Clear();
        CBusinessTest::TearDown();
    }

    CPreviewPlayWnd* Window(int position)
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        // value(0) turns an empty list into null, so a position without a window gives null.
        return windows.value(0);
    }
    // Waits for the picture and the right camera together, as a window may still be previewing
    // another one. The window is looked up anew at every poll, and the position must be one that
    // has a window.
    bool WaitShowing(int position, const CHandle<CStream>& hStream)
    {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                // Starting a preview finishes through queued events, so the wait has to run the
                // event loop itself.
                return Window(position)->IsPreviewing()
                       && Window(position)->GetCurrentStream() == hStream;
            },
            15000);
    }
    static int LSH(const CHandle<CStream>& hStream) { return hStream->GetStreamInfo().LSH; }
    int GroupLSH() const { return m_hGroup->GetGroupInfo()->LSH; }

    // As at exit and the next start: the record goes to the database and is read back
    // while nothing plays.
    void Restart(bool resumePreview)
    {
        // Must come first: once the main window is closing, stopped windows no longer remove
        // themselves from the work state. Without it, the StopWork below would change the record
        // as the windows stop.
        m_pContainer->OnMainWindowClose();
        ASSERT_TRUE(CPreviewMgr::GetInstance()->SaveWorkState());
        m_pPage->StopWork();
        ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                    return !m_pPage->HasActivePreview(); }, 10000));
        // Moves away from the split under test, so that finding it again later proves that the
        // resume set it.
        m_pPage->SetSplitType(SplitNamed("1x1-1"));
        // Replaces the record in memory with what the database holds, so the later checks depend
        // on what was really saved.
        CPreviewMgr::GetInstance()->LoadWorkState();
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetIsResumePreview(
            resumePreview));
    }
    // Loads a made-up state and asks whether it fits the open pages. A cycle is its dwell time
    // followed by window positions: {20, 5} dwells 20 on window 5. The state stays loaded
    // afterwards, which the last test uses for its resume.
    bool Valid(const std::string& splitText, const std::vector<std::vector<int>>& cycles)
    {
        WorkState().Clear();
        WorkState().SetModuleState(splitText);
        for (const std::vector<int>& cycle : cycles)
            WorkState().AddGroupCycling(GroupLSH(), cycle);
        return m_pContainer->IsPreviewStateValid();
    }

    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
    CMainViewContainer* m_pContainer = nullptr;
    CMainViewMulit* m_pPage = nullptr;
};

} // namespace

TEST_F(PreviewStateTest, CamerasAndSplitComeBackInTheirWindowsAfterARestart)
{
    const int nine = SplitNamed("3x3-9");
    m_pPage->SetSplitType(nine);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[0], Window(0)));
    // Window 5 rather than 1 leaves a gap, so cameras put back merely in order would fail.
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[1], Window(5)));
    ASSERT_TRUE(WaitShowing(0, m_streams[0]));
    ASSERT_TRUE(WaitShowing(5, m_streams[1]));

    Restart(true);
    // One "index-split" part for each of four pages, where split 0 marks a closed page. The open
    // page has index 0 and carries the nine-window type; the other three are closed.
    const std::string split = "0-" + std::to_string(nine) + "_1-0_2-0_3-0_";
    EXPECT_EQ(Rows("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1"),
              std::vector<std::string>{split});
    // Param1 is the window position, so the rows read camera|0 and camera|5.
    EXPECT_EQ(Rows("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1 "
                   "ORDER BY Param1"),
              (std::vector<std::string>{std::to_string(LSH(m_streams[0])) + "|0",
                                        std::to_string(LSH(m_streams[1])) + "|5"}));
    EXPECT_TRUE(Rows("SELECT * FROM TState_Group").empty());

    m_pContainer->ResumePreview();
    EXPECT_EQ(m_pPage->GetSplitType(), nine);
    EXPECT_TRUE(WaitShowing(0, m_streams[0]));
    EXPECT_TRUE(WaitShowing(5, m_streams[1]));
    EXPECT_FALSE(Window(1)->IsPreviewing());
    // Until the next exit the database keeps only the split text; the work state lists the
    // cameras the windows play again.
    EXPECT_TRUE(Rows("SELECT * FROM TState_Stream").empty());
    // A set, as the order in which the windows start again is not fixed.
    std::set<int> listed;
    for (const tagPreviewStreamItem& item : WorkState().GetPreviewStreams())
        listed.insert(item.StreamLSH);
    EXPECT_EQ(listed, (std::set<int>{LSH(m_streams[0]), LSH(m_streams[1])}));
    EXPECT_EQ(WorkState().GetModuleState(), split);
}

// Showing the first main view previews the first group each time, choosing a split that
// holds it.
TEST_F(PreviewStateTest, ShowingTheFirstMainViewPreviewsTheFirstGroup)
{
    // The page picks its group by position, so the test's group has to be the first one.
    ASSERT_EQ(GroupMgr()->GetGroupAt(0), m_hGroup);
    // One window cannot hold five cameras, so the first round passes only if the page chooses a
    // larger split.
    m_pPage->SetSplitType(SplitNamed("1x1-1"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_pContainer->OnMainViewShown(2);
        EXPECT_GE(m_pPage->ShownWindowCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(WaitShowing(i, m_streams[static_cast<size_t>(i)])) << i;
        m_pPage->StopWork();
        // Without this wait the second round could pass on pictures still left from the first.
        ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                    return !m_pPage->HasActivePreview(); }, 10000));
    }
    // Another main view only gets its windows.
    m_pContainer->OnMainViewShown(18);
    ASSERT_NE(m_pContainer->GetMainView(18), nullptr);
    EXPECT_TRUE(m_pContainer->GetMainView(18)->IsOpened());
    // Gives a wrongly queued start the chance to run before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pContainer->GetMainView(18)->HasActivePreview());
}

// The windows keep the work state current as they start and stop, which is what the device,
// group and camera pages ask before deleting; stops while the main window closes leave it
// for the save.
TEST_F(PreviewStateTest, PlayingWindowsKeepTheWorkStateCurrent)
{
    CPreviewMgr* pMgr = CPreviewMgr::GetInstance();
    m_pPage->SetSplitType(SplitNamed("2x2-4"));
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[0], Window(0)));
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[4], Window(1)));
    const auto working = [&](size_t camera) {
        return WaitUntil([&] { QCoreApplication::processEvents();
                               return pMgr->IsStreamWorking(LSH(m_streams[camera])); },
                         15000);
    };
    ASSERT_TRUE(working(0));
    ASSERT_TRUE(working(4));
    EXPECT_TRUE(pMgr->IsGroupWorking(GroupLSH()));
    // Camera 4 must sit on another device than camera 0; otherwise that device would still be
    // working after window 1 stops.
    const int ipc = m_streams[4]->GetChannel()->GetDeviceInfo()->LSH;
    EXPECT_TRUE(pMgr->IsDeviceWorking(ipc));

    Window(1)->StopPreview();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !pMgr->IsStreamWorking(LSH(m_streams[4])); }, 15000));
    EXPECT_FALSE(pMgr->IsDeviceWorking(ipc));
    EXPECT_TRUE(pMgr->IsStreamWorking(LSH(m_streams[0])));

    // From here on, a stop must no longer take its camera off the record.
    m_pContainer->OnMainWindowClose();
    m_pPage->StopWork();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !m_pPage->HasActivePreview(); }, 10000));
    // Lets late stop notices arrive, so the checks below would catch one that still removes the
    // camera.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pMgr->IsStreamWorking(LSH(m_streams[0])));
    // Camera 0 alone: camera 4 was stopped before the close, and that stop did count.
    ASSERT_EQ(WorkState().GetPreviewStreams().size(), 1u);
    EXPECT_EQ(WorkState().GetPreviewStreams()[0].StreamLSH, LSH(m_streams[0]));
}

TEST_F(PreviewStateTest, WithoutResumeOnlyTheSplitComesBack)
{
    const int nine = SplitNamed("3x3-9");
    m_pPage->SetSplitType(nine);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[2], Window(3)));
    // The camera must really be playing before the restart, or there would be nothing to leave
    // out.
    ASSERT_TRUE(WaitShowing(3, m_streams[2]));

    Restart(false);
    m_pContainer->ResumePreview();
    EXPECT_EQ(m_pPage->GetSplitType(), nine);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pPage->HasActivePreview());
    EXPECT_TRUE(Rows("SELECT * FROM TState_Stream").empty());
}

TEST_F(PreviewStateTest, CyclesAreSavedAsDwellAndPositionsAndStartAgain)
{
    // Showing nine windows first makes sure that the cycle takes the four shown now and not the
    // nine from before.
    m_pPage->SetSplitType(SplitNamed("3x3-9"));
    m_pPage->SetSplitType(SplitNamed("2x2-4"));
    // The page cycle over the four shown windows, and nothing else.
    ASSERT_TRUE(m_pPage->StartCycle(m_hGroup, 40, true));
    ASSERT_TRUE(m_pPage->IsPageCycling());

    Restart(true);
    // Param2 is the dwell followed by the positions: 40 over windows 0 to 3.
    EXPECT_EQ(Rows("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1"),
              std::vector<std::string>{std::to_string(GroupLSH()) + "|40,0,1,2,3"});
    // Pictures shown by a cycle are not saved as single previews; otherwise the resume would start
    // them twice.
    EXPECT_TRUE(Rows("SELECT * FROM TState_Stream").empty());
    EXPECT_FALSE(m_pPage->IsPageCycling());

    m_pContainer->ResumePreview();
    EXPECT_EQ(m_pPage->GetSplitType(), SplitNamed("2x2-4"));
    ASSERT_TRUE(m_pPage->IsPageCycling());
    // Starting values that no running cycle of this test has, so the checks below prove that the
    // call filled them in.
    uint32_t dwell = 0;
    int group = -1;
    QList<int> windows;
    m_pPage->GetCycleState(dwell, group, windows);
    EXPECT_EQ(dwell, 40u);
    EXPECT_EQ(group, GroupLSH());
    EXPECT_EQ(windows.size(), 4);
    // Ends the page cycle, so that the next save holds nothing but the window's own.
    m_pPage->StopAllCycling();

    // A window's own cycle is its dwell and its one position.
    m_pPage->SetCurrentPlayWnd(Window(2), true);
    ASSERT_TRUE(Window(2)->StartCycle(m_hGroup, 60));
    Restart(true);
    // The number of positions tells the kinds apart at resume: one, as in "60,2", starts in that
    // window, several start the page cycle.
    EXPECT_EQ(Rows("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1"),
              std::vector<std::string>{std::to_string(GroupLSH()) + "|60,2"});
    m_pContainer->ResumePreview();
    EXPECT_TRUE(Window(2)->IsCycling());
    EXPECT_EQ(Window(2)->GetCycleTime(), 60u);
    EXPECT_FALSE(m_pPage->IsPageCycling());
}

TEST_F(PreviewStateTest, AStateThatDoesNotFitTheOpenPagesIsRejectedWhole)
{
    // Page 0 open with split type 8, the other three closed, which matches the single page that
    // SetUp opened.
    const std::string fits = "0-8_1-0_2-0_3-0_";
    struct Case
    {
        const char* what;
        std::string split;
        std::vector<std::vector<int>> cycles;
        bool valid;
    };
    // The order of cycles matters: {40, 5} is refused after the page cycle {20, 0, 1, 2}, though 5
    // is not among its positions, but passes before it. Entries without a position, such as {20},
    // do not count as cycles, and position 3005 may repeat because it belongs to no page.
    const Case cases[] = {
        {"one page open", fits, {}, true},
        {"three parts", "0-8_1-0_2-0_", {}, false},
        {"a closed page with a split", "0-8_1-2_2-0_3-0_", {}, false},
        {"the open page without one", "0-0_1-0_2-0_3-0_", {}, false},
        {"a page index out of range", "0-8_1-0_2-0_4-0_", {}, false},
        {"a part of three pieces", "0-8-1_1-0_2-0_3-0_", {}, false},
        {"empty parts are dropped", "_0-8__1-0_2-0_3-0_", {}, true},
        {"two cycles of one window", fits, {{20, 5}, {40, 5}}, false},
        {"cycles of two windows", fits, {{20, 5}, {40, 6}}, true},
        {"page cycle, then a window of it", fits, {{20, 0, 1, 2}, {40, 5}}, false},
        {"window cycle, then the page", fits, {{40, 5}, {20, 0, 1, 2}}, true},
        {"two page cycles", fits, {{20, 0, 1}, {20, 2, 3}}, false},
        {"short entries pass", fits, {{20}, {20}, {40, 5}}, true},
        {"a window on no page passes", fits, {{40, 3005}, {40, 3005}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Valid(c.split, c.cycles), c.valid) << c.what;

    // The same saved state with a second page open now fails at that page's part.
    ASSERT_NE(m_pContainer->OpenMainView(18), nullptr);
    // Page 18 is index 1, and "1-0" calls it closed while it is open. With "1-2" the text fits
    // again.
    EXPECT_FALSE(Valid(fits, {}));
    EXPECT_TRUE(Valid("0-8_1-2_2-0_3-0_", {}));
    // Closed again so that the text just accepted becomes the misfit for the check below.
    m_pContainer->CloseMainView(18);

    // A rejected state changes nothing and stays as loaded.
    m_pPage->SetSplitType(SplitNamed("2x2-4"));
    // Also loads the state that ResumePreview gets to see: a misfitting split text and one cycle.
    ASSERT_FALSE(Valid("0-8_1-2_2-0_3-0_", {{20, 5}}));
    // With resuming switched on, the misfit is what keeps the cycle from starting.
    ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetIsResumePreview(true));
    m_pContainer->ResumePreview();
    EXPECT_EQ(m_pPage->GetSplitType(), SplitNamed("2x2-4"));
    EXPECT_FALSE(Window(5)->IsCycling());
    // The refused cycle is still on the record, so the refusal does not clear it.
    EXPECT_EQ(WorkState().GetGroupCyclings().size(), 1u);
}
