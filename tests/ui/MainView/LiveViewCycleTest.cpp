#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"

#include "module/PreviewEx/Preview/CycleClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// Time moves only when the test says so; the workers' pauses stay short and real.
class CStepClock : public CCycleClock
{
public:
    int64_t NowMs() override { return m_nowMs.load(); }
    void SleepMs(unsigned int) override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
    void Advance(int64_t ms) { m_nowMs += ms; }

private:
    std::atomic<int64_t> m_nowMs{1000};
};

int SplitNamed(const char* name)
{
    for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
        if (CPlayWndLayout::GetTemplateName(type) == name)
            return type;
    }
    return 0;
}

class LiveViewCycleTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        m_hGroup = AddFiveCameraGroup(&m_streams);
        ASSERT_FALSE(m_hGroup.Empty());

        m_pModel = qobject_cast<CMainviewGroupModel*>(
            m_ui.Models()->GetModel(MODEL_MAINVIEW_GROUP));
        ASSERT_NE(m_pModel, nullptr);
        // The client adds a new group to the tree as it creates it.
        if (!m_pModel->GetGroupIndex(m_hGroup).isValid()) {
            ASSERT_TRUE(m_pModel->AddGroup(m_hGroup));
        }
        // The tree follows the registry's announcements: its cameras are all in before a
        // cycle starts, or they would arrive as cameras joining the group.
        ASSERT_TRUE(WaitUntil([&] {
            const QModelIndex group = m_pModel->GetGroupIndex(m_hGroup);
            return group.isValid() && m_pModel->GetStreamCount(group.row()) == 5;
        }));
        m_pPage = m_ui.MainViews()->OpenMainView(2);
        ASSERT_NE(m_pPage, nullptr);
        m_pPage->SetGroupModel(m_pModel);
        m_pPage->SetCycleClock(&m_clock);
        for (CPreviewPlayWnd* pWnd : m_pPage->GetPlayWndList())
            pWnd->SetCycleClock(&m_clock);
        m_pPage->SetSplitType(SplitNamed("2x2-4"));
        m_pPage->SetCurrentPlayWnd(Window(0), true);
        m_pPage->GetGroupView()->setCurrentIndex(m_pModel->GetGroupIndex(m_hGroup));
        ASSERT_TRUE(m_pPage->GetGroupView()->currentIndex().isValid());
    }
    void TearDown() override
    {
        if (m_pPage != nullptr) {
            m_pPage->StopAllPreview();
            // The clock goes with the test; the page and windows outlive it.
            m_pPage->SetCycleClock(nullptr);
            for (CPreviewPlayWnd* pWnd : m_pPage->GetPlayWndList())
                pWnd->SetCycleClock(nullptr);
            m_pPage->GetCycleParams()->SetMoreWindowsCycle(true);
            m_pPage->GetCycleParams()->SetDwellTime(20);
            m_pPage->SetGroupModel(nullptr);
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        CBusinessTest::TearDown();
    }

    CPreviewPlayWnd* Window(int position)
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        return windows.value(0);
    }

    // Waits until the first windows play the given cameras (indexes into m_streams).
    bool WaitShowing(const std::vector<int>& cameras)
    {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                for (size_t i = 0; i < cameras.size(); ++i) {
                    CPreviewPlayWnd* pWnd = Window(static_cast<int>(i));
                    if (!pWnd->IsPreviewing()
                        || !(pWnd->GetCurrentStream() == m_streams[static_cast<size_t>(cameras[i])]))
                        return false;
                }
                return true;
            },
            15000);
    }

    // Stream keys of the preview starts logged so far, in order.
    static std::vector<int> LoggedStarts()
    {
        std::vector<int> streams;
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
            if (row.LogType == OPLOG_START_PREVIEW)
                streams.push_back(row.StreamLSH);
        }
        return streams;
    }
    int Lsh(int camera) const { return m_streams[static_cast<size_t>(camera)]->GetStreamInfo().LSH; }

    CStepClock m_clock;
    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
    CMainviewGroupModel* m_pModel = nullptr;
    CMainViewMulit* m_pPage = nullptr;
};

} // namespace

TEST_F(LiveViewCycleTest, PageCycleGoesRoundTheGroupOnItsDwellAndByTheButtons)
{
    CMainViewContainer* pContainer = m_ui.MainViews();
    m_pPage->GetCycleParams()->SetDwellTime(40);
    m_pPage->OnCycleBtnClicked(); // five cameras, four windows: the page cycles
    ASSERT_TRUE(m_pPage->IsPageCycling());
    ASSERT_TRUE(WaitShowing({0, 1, 2, 3}));
    EXPECT_TRUE(pContainer->IsPoolWndCycling(Window(3)->GetWndIndex()));
    EXPECT_TRUE(pContainer->IsStreamCycling(m_streams[4]));
    EXPECT_FALSE(pContainer->IsStreamPreviewingOutsideCycle(m_streams[0]));
    EXPECT_TRUE(m_pPage->HasActivePreview());

    uint32_t dwell = 0;
    int groupLsh = 0;
    QList<int> pools;
    m_pPage->GetCycleState(dwell, groupLsh, pools);
    EXPECT_EQ(dwell, 40u);
    EXPECT_EQ(groupLsh, m_hGroup->GetGroupInfo()->LSH);
    EXPECT_EQ(pools.size(), 4);

    // A cycling page keeps its windows: another page may not open.
    bool cycling = false;
    EXPECT_FALSE(pContainer->CanOpenMainView(18, cycling));
    EXPECT_TRUE(cycling);
    EXPECT_TRUE(pContainer->CanOpenMainView(2, cycling));

    // The first 20 seconds are not the dwell; the 40 are.
    m_clock.Advance(20001);
    ASSERT_TRUE(WaitShowing({0, 1, 2, 3}));
    m_clock.Advance(20000);
    ASSERT_TRUE(WaitShowing({4, 0, 1, 2}));

    m_pPage->OnCycleNextBtnClicked();
    ASSERT_TRUE(WaitShowing({3, 4, 0, 1}));
    m_pPage->OnCyclePreBtnClicked();
    ASSERT_TRUE(WaitShowing({4, 0, 1, 2}));

    // A camera dropped on a cycling window plays there until the cycle moves on.
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[3], Window(1)));
    ASSERT_TRUE(WaitShowing({4, 3, 1, 2}));
    m_clock.Advance(40001);
    ASSERT_TRUE(WaitShowing({3, 4, 0, 1}));

    // The cycle button stops the page cycle and its previews.
    m_pPage->OnCycleBtnClicked();
    EXPECT_FALSE(m_pPage->IsPageCycling());
    EXPECT_FALSE(m_pPage->HasActivePreview());
    EXPECT_FALSE(pContainer->IsStreamCycling(m_streams[4]));
    EXPECT_TRUE(pContainer->CanOpenMainView(18, cycling));
    m_pPage->GetCycleState(dwell, groupLsh, pools);
    EXPECT_EQ(groupLsh, -1);
    EXPECT_TRUE(pools.isEmpty());
}

TEST_F(LiveViewCycleTest, StoppingThePageCycleBringsBackWhatTheWindowsShowedBefore)
{
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[1], Window(0)));
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[4], Window(1)));
    ASSERT_TRUE(WaitShowing({1, 4}));
    m_pPage->OnCycleBtnClicked();
    ASSERT_TRUE(m_pPage->IsPageCycling());
    ASSERT_TRUE(WaitShowing({0, 1, 2, 3}));

    m_pPage->OnCycleBtnClicked();
    EXPECT_FALSE(m_pPage->IsPageCycling());
    EXPECT_TRUE(WaitShowing({1, 4}));
    EXPECT_FALSE(Window(2)->IsPreviewing());
    EXPECT_FALSE(Window(3)->IsPreviewing());
}

TEST_F(LiveViewCycleTest, WindowCycleShowsTheGroupInTheCurrentWindowAlone)
{
    CMainViewContainer* pContainer = m_ui.MainViews();
    m_pPage->GetCycleParams()->SetMoreWindowsCycle(false);
    m_pPage->OnCycleBtnClicked();
    ASSERT_TRUE(Window(0)->IsCycling());
    EXPECT_FALSE(m_pPage->IsPageCycling());
    EXPECT_TRUE(m_pPage->IsAnyCycling());
    EXPECT_TRUE(m_pPage->IsWindowCycling(Window(0)));
    EXPECT_FALSE(m_pPage->IsWindowCycling(Window(1)));
    ASSERT_TRUE(WaitShowing({0}));
    EXPECT_FALSE(Window(1)->IsPreviewing());

    m_clock.Advance(20001);
    ASSERT_TRUE(WaitShowing({1}));
    m_pPage->OnCycleNextBtnClicked();
    ASSERT_TRUE(WaitShowing({2}));

    // A camera of the cycle started in another window plays there beside it.
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[0], Window(2)));
    EXPECT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return Window(2)->IsPreviewing(); }, 15000));
    EXPECT_TRUE(pContainer->IsStreamPreviewingOutsideCycle(m_streams[0]));

    // Stopping the window ends its cycle; the other window plays on.
    m_pPage->StopWindow(Window(0));
    EXPECT_FALSE(Window(0)->IsCycling());
    EXPECT_FALSE(pContainer->IsStreamCycling(m_streams[1]));
    EXPECT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !Window(0)->IsPreviewing(); }, 15000));
    EXPECT_TRUE(Window(2)->IsPreviewing());
}

TEST_F(LiveViewCycleTest, AGroupThatFitsTheWindowsPlaysWithoutACycle)
{
    // Whole-page cycling of a group no larger than the page's windows is a group preview.
    m_pPage->SetSplitType(SplitNamed("3x3-9"));
    m_pPage->OnCycleBtnClicked();
    EXPECT_FALSE(m_pPage->IsAnyCycling());
    EXPECT_EQ(m_pPage->GetSplitType(), SplitNamed("3x3-6"));
    ASSERT_TRUE(WaitShowing({0, 1, 2, 3, 4}));

    // A forced page cycle refuses a dwell under 20 seconds and leaves nothing cycling.
    m_pPage->StopAllPreview();
    EXPECT_FALSE(m_pPage->StartCycle(m_hGroup, 10, true));
    EXPECT_FALSE(m_pPage->IsPageCycling());
    EXPECT_FALSE(m_pPage->StartCycle(CHandle<CGroup>(), 20, true));
}

TEST_F(LiveViewCycleTest, CycleStartsGoThroughTheWindowsStartPathWithRightAndLog)
{
    // The operator may preview the whole group when the cycle starts.
    for (int camera = 0; camera < 5; ++camera)
        ASSERT_TRUE(m_pOperator->Grant(PERMISSION_PREVIEW, Lsh(camera)));
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    const size_t before = LoggedStarts().size();

    ASSERT_TRUE(m_pPage->StartCycle(m_hGroup, 20, true));
    ASSERT_TRUE(WaitShowing({0, 1, 2, 3}));
    std::vector<int> logged = LoggedStarts();
    ASSERT_EQ(logged.size(), before + 4);
    EXPECT_EQ(std::vector<int>(logged.begin() + static_cast<long>(before), logged.end()),
              (std::vector<int>{Lsh(0), Lsh(1), Lsh(2), Lsh(3)}));

    // The right to the fifth camera is withdrawn: its turn leaves its window dark and
    // says why; the others start and are logged.
    m_pOperator->ClearPermissions();
    for (int camera = 0; camera < 4; ++camera)
        ASSERT_TRUE(m_pOperator->Grant(PERMISSION_PREVIEW, Lsh(camera)));
    const int eventRows = m_pEvents->rowCount();
    m_clock.Advance(20001);
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            for (int i = 1; i < 4; ++i) {
                if (!Window(i)->IsPreviewing()
                    || !(Window(i)->GetCurrentStream() == m_streams[static_cast<size_t>(i - 1)]))
                    return false;
            }
            return true;
        },
        15000));
    EXPECT_FALSE(Window(0)->IsPreviewing());
    EXPECT_TRUE(EventTexts(eventRows + 1).front().endsWith("No preview privilege."));
    logged = LoggedStarts();
    ASSERT_EQ(logged.size(), before + 7);
    EXPECT_EQ(std::vector<int>(logged.end() - 3, logged.end()),
              (std::vector<int>{Lsh(0), Lsh(1), Lsh(2)}));
}

TEST_F(LiveViewCycleTest, CamerasLeavingOrJoiningTheGroupStopWhatShowedThem)
{
    const auto waitFor = [](const std::function<bool()>& done) {
        return WaitUntil([&] { QCoreApplication::processEvents(); return done(); }, 15000);
    };
    // The shared tree was built before the group had cameras; one built now lists them.
    CMainviewGroupModel model(m_ui);
    m_pPage->SetGroupModel(&model);
    const auto chooseGroup = [&] {
        m_pPage->GetGroupView()->setCurrentIndex(model.GetGroupIndex(m_hGroup));
    };
    chooseGroup();
    ASSERT_EQ(model.GetStreamCount(model.FindGroupRow(m_hGroup)), 5);

    // The group cycles in window 0; its fifth camera plays alone in window 3.
    m_pPage->GetCycleParams()->SetMoreWindowsCycle(false);
    m_pPage->OnCycleBtnClicked();
    ASSERT_TRUE(Window(0)->IsCycling());
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[4], Window(3)));
    ASSERT_TRUE(waitFor([&] { return Window(3)->IsPreviewing(); }));

    // The fifth camera leaves the group: the group's cycle and its own window stop.
    const CHandle<CChannel> hChannel = m_streams[4]->GetChannel();
    m_hGroup->RemoveStream(m_streams[4]);
    EXPECT_TRUE(waitFor([&] { return !Window(0)->IsCycling() && !Window(3)->IsPreviewing(); }));
    // The tree went back to its first row; the group is chosen again.
    chooseGroup();

    // A camera joins a cycling group: the cycle stops, a preview of the group plays on.
    m_pPage->OnCycleBtnClicked();
    ASSERT_TRUE(Window(0)->IsCycling());
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[1], Window(2)));
    ASSERT_FALSE(m_hGroup->AddStream(hChannel, -1).Empty());
    EXPECT_TRUE(waitFor([&] { return !Window(0)->IsCycling(); }));
    EXPECT_TRUE(waitFor([&] { return Window(2)->IsPreviewing(); }));

    // The whole group goes: every window of its cameras stops.
    GroupMgr()->DeleteGroup(m_hGroup);
    EXPECT_TRUE(waitFor([&] { return !Window(2)->IsPreviewing(); }));
    EXPECT_FALSE(m_pPage->HasActivePreview());
    m_pPage->SetGroupModel(m_pModel);
}
