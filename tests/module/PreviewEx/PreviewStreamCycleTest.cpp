#include "PreviewFixture.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/PreviewEx/Preview/PreviewStreamCycle.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

using namespace Vantic;

namespace {

// A clock the test moves by hand; each pass of the worker waits in SleepMs until the
// test lets exactly one more pass run.
class CManualClock : public CCycleClock
{
public:
    int64_t NowMs() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_nowMs;
    }
    void SleepMs(unsigned int) override
    {
        std::unique_lock<std::mutex> guard(m_lock);
        ++m_sleepsEntered;
        m_signal.notify_all();
        m_signal.wait(guard, [this] { return m_released > 0 || m_bFree; });
        if (m_released > 0)
            --m_released;
    }
    void Advance(int64_t ms)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_nowMs += ms;
    }
    // Waits until the worker finished its passes so far and rests in its pause.
    bool WaitForRest(int sleeps)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_signal.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return m_sleepsEntered >= sleeps; });
    }
    // Lets one more pass run and waits until it is done.
    bool Pass()
    {
        int target = 0;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            target = m_sleepsEntered + 1;
            ++m_released;
        }
        m_signal.notify_all();
        return WaitForRest(target);
    }
    void Free()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bFree = true;
        m_signal.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_signal;
    int64_t m_nowMs = 1000;
    int m_sleepsEntered = 0;
    int m_released = 0;
    bool m_bFree = false;
};

} // namespace

// Ten cameras of a device that is logged out again, so that every start of a preview
// is refused at once and only the binding of previews to streams is left to see.
class PreviewStreamCycleTest : public VanticTest::CPreviewSiteTest
{
protected:
    void SetUp() override
    {
        CPreviewSiteTest::SetUp();
        CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
        ASSERT_TRUE(hDevice->Login());
        for (const char* name : {"North", "East", "South"}) {
            CHandle<CGroup> hGroup = GroupMgr()->AddGroup(name);
            for (int channelNo = 1; channelNo <= 4 && m_streams.size() < 10; ++channelNo)
                m_streams.push_back(
                    hGroup->AddStream(hDevice->GetChannelByChannelNo(channelNo), -1));
        }
        hDevice->Logout();
        for (int i = 0; i < 6; ++i) {
            m_previews.push_back(std::make_unique<CPreviewStream>());
            m_windows.push_back(static_cast<WId>(101 + i));
        }
        m_pCycle = std::make_unique<CPreviewStreamCycle>(&m_clock);
    }
    void TearDown() override
    {
        m_clock.Free();
        m_pCycle.reset();
        m_previews.clear();
        CPreviewSiteTest::TearDown();
    }
    // Starts over the first windowCount windows; the first page shows at once.
    void StartCycle(size_t windowCount)
    {
        std::vector<CPreviewStream*> previews;
        for (size_t i = 0; i < windowCount; ++i)
            previews.push_back(m_previews[i].get());
        const std::vector<WId> windows(m_windows.begin(), m_windows.begin() + windowCount);
        ASSERT_TRUE(m_pCycle->SetCycleParams(windows, previews, m_streams, 20));
        ASSERT_TRUE(m_pCycle->Start());
        ASSERT_TRUE(m_clock.WaitForRest(1));
    }
    // The stream index each of the first windowCount windows is bound to; -1 for none.
    std::vector<int> Shown(size_t windowCount)
    {
        std::vector<int> shown;
        for (size_t i = 0; i < windowCount; ++i) {
            const CHandle<CStream> hStream = m_previews[i]->GetStream();
            const auto found = std::find(m_streams.begin(), m_streams.end(), hStream);
            shown.push_back(found == m_streams.end() || hStream.Empty()
                                ? -1
                                : static_cast<int>(found - m_streams.begin()));
        }
        return shown;
    }
    void NextPage()
    {
        m_clock.Advance(20001);
        ASSERT_TRUE(m_clock.Pass());
    }
    void Step(int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i)
            ASSERT_TRUE(steps > 0 ? m_pCycle->StepForward() : m_pCycle->StepBack());
        ASSERT_TRUE(m_clock.Pass());
    }

    CManualClock m_clock;
    std::vector<CHandle<CStream>> m_streams;
    std::vector<std::unique_ptr<CPreviewStream>> m_previews;
    std::vector<WId> m_windows;
    std::unique_ptr<CPreviewStreamCycle> m_pCycle;
};

TEST_F(PreviewStreamCycleTest, PagesGoRoundTheGroupOnTheClockAndByHand)
{
    ASSERT_EQ(m_streams.size(), 10u);
    StartCycle(4);
    EXPECT_EQ(Shown(4), (std::vector<int>{0, 1, 2, 3}));

    // The cycle time has to pass in full.
    m_clock.Advance(20000);
    ASSERT_TRUE(m_clock.Pass());
    EXPECT_EQ(Shown(4), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(m_clock.Pass()); // a pass without time passing changes nothing either
    m_clock.Advance(1);
    ASSERT_TRUE(m_clock.Pass());
    EXPECT_EQ(Shown(4), (std::vector<int>{4, 5, 6, 7}));
    Step(-1);
    EXPECT_EQ(Shown(4), (std::vector<int>{0, 1, 2, 3}));
    Step(1);
    NextPage();
    EXPECT_EQ(Shown(4), (std::vector<int>{8, 9, 0, 1}));
    Step(-1);
    EXPECT_EQ(Shown(4), (std::vector<int>{4, 5, 6, 7}));
    Step(1);
    NextPage();
    EXPECT_EQ(Shown(4), (std::vector<int>{2, 3, 4, 5}));
    Step(-1);
    EXPECT_EQ(Shown(4), (std::vector<int>{8, 9, 0, 1}));

    // Steps gathered between two passes are taken together.
    Step(3);
    EXPECT_EQ(Shown(4), (std::vector<int>{0, 1, 2, 3}));
    Step(-2);
    EXPECT_EQ(Shown(4), (std::vector<int>{2, 3, 4, 5}));

    m_clock.Free(); // the worker must be able to leave its pause
    m_pCycle->Stop();
    EXPECT_FALSE(m_pCycle->IsRunning());
    EXPECT_FALSE(m_pCycle->StepForward());
}

TEST_F(PreviewStreamCycleTest, AGroupThatFitsIsShownOnceAndReShownOnAStep)
{
    m_streams.resize(4);
    StartCycle(6);
    EXPECT_EQ(Shown(6), (std::vector<int>{0, 1, 2, 3, -1, -1}));
    m_previews[0]->SetStream(CHandle<CStream>());
    NextPage();
    EXPECT_EQ(Shown(1), std::vector<int>{-1});
    Step(1);
    EXPECT_EQ(Shown(6), (std::vector<int>{0, 1, 2, 3, -1, -1}));
}

TEST_F(PreviewStreamCycleTest, ParametersAreCheckedAndKeptWhileRunning)
{
    std::vector<CPreviewStream*> previews{m_previews[0].get()};
    const std::vector<WId> windows{m_windows[0]};
    EXPECT_FALSE(m_pCycle->SetCycleParams(windows, previews, m_streams, 19));
    EXPECT_FALSE(m_pCycle->Start());
    EXPECT_FALSE(m_pCycle->SetCycleParams(windows, {}, m_streams, 20));
    EXPECT_FALSE(m_pCycle->SetCycleParams(windows, previews, {}, 20));
    EXPECT_FALSE(m_pCycle->SetCycleParams({}, {}, m_streams, 20));
    EXPECT_FALSE(m_pCycle->PlayInWindow(m_streams[0], m_windows[0]));

    StartCycle(2);
    EXPECT_FALSE(m_pCycle->SetCycleParams(windows, previews, m_streams, 30));
    EXPECT_EQ(m_pCycle->GetCycleTime(), 20u);
    EXPECT_EQ(m_pCycle->GetStreams().size(), 10u);
}

TEST_F(PreviewStreamCycleTest, PlayInWindowInsertAndRemoveKeepThePageInStep)
{
    StartCycle(4);
    NextPage(); // 4-7
    EXPECT_FALSE(m_pCycle->PlayInWindow(m_streams[9], m_windows[5]));
    EXPECT_FALSE(m_pCycle->PlayInWindow(CHandle<CStream>(), m_windows[1]));
    EXPECT_TRUE(m_pCycle->PlayInWindow(m_streams[9], m_windows[1]));
    EXPECT_EQ(Shown(4), (std::vector<int>{4, 9, 6, 7}));

    // 6 leaves, and comes back before the last stream: after 7 come 8, 6, 9, 0.
    ASSERT_TRUE(m_pCycle->RemoveStream(m_streams[6]));
    EXPECT_FALSE(m_pCycle->ContainsStream(m_streams[6]));
    EXPECT_TRUE(m_pCycle->RemoveStream(m_streams[6]));
    ASSERT_TRUE(m_pCycle->InsertStream(m_streams[6], 99));
    NextPage();
    EXPECT_EQ(Shown(4), (std::vector<int>{8, 6, 9, 0}));

    // Removing the stream at the position wraps it to the new last one; inserting
    // before the position keeps the page order.
    ASSERT_TRUE(m_pCycle->RemoveStream(m_streams[0]));
    ASSERT_TRUE(m_pCycle->InsertStream(m_streams[0], 0));
    NextPage();
    EXPECT_EQ(Shown(4), (std::vector<int>{0, 1, 2, 3}));

    // The last stream gone ends the cycle.
    m_clock.Free();
    for (const CHandle<CStream>& hStream : m_pCycle->GetStreams())
        ASSERT_TRUE(m_pCycle->RemoveStream(hStream));
    EXPECT_FALSE(m_pCycle->IsRunning());
    EXPECT_FALSE(m_pCycle->InsertStream(m_streams[0], 0));
}

TEST_F(PreviewStreamCycleTest, AStartHandlerGetsEveryStartAndTellsStaleOnesApart)
{
    std::mutex lock;
    std::vector<CPreviewStreamCycle::SWindowStart> starts;
    ASSERT_TRUE(m_pCycle->SetStartHandler([&](const CPreviewStreamCycle::SWindowStart& start) {
        std::lock_guard<std::mutex> guard(lock);
        starts.push_back(start);
    }));
    const auto taken = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(starts, {});
    };

    StartCycle(4);
    std::vector<CPreviewStreamCycle::SWindowStart> first = taken();
    ASSERT_EQ(first.size(), 4u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].windowIndex, i);
        EXPECT_EQ(first[i].window, m_windows[i]);
        EXPECT_EQ(first[i].pPreview, m_previews[i].get());
        EXPECT_TRUE(first[i].hStream == m_streams[i]);
        EXPECT_TRUE(m_pCycle->IsStartCurrent(i, first[i].serial));
    }
    // The handler starts the previews; the cycle binds nothing itself.
    EXPECT_EQ(Shown(4), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_FALSE(m_pCycle->SetStartHandler(nullptr)) << "kept while running";

    // A camera played in one window overtakes that window's start only.
    ASSERT_TRUE(m_pCycle->PlayInWindow(m_streams[9], m_windows[1]));
    const std::vector<CPreviewStreamCycle::SWindowStart> played = taken();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].hStream == m_streams[9]);
    EXPECT_FALSE(m_pCycle->IsStartCurrent(1, first[1].serial));
    EXPECT_TRUE(m_pCycle->IsStartCurrent(1, played[0].serial));
    EXPECT_TRUE(m_pCycle->IsStartCurrent(0, first[0].serial));
    EXPECT_FALSE(m_pCycle->IsStartCurrent(0, played[0].serial));
    EXPECT_FALSE(m_pCycle->IsStartCurrent(7, played[0].serial));

    // The next page overtakes every earlier start, and a stop every start.
    NextPage();
    const std::vector<CPreviewStreamCycle::SWindowStart> second = taken();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_TRUE(second[0].hStream == m_streams[4]);
    EXPECT_FALSE(m_pCycle->IsStartCurrent(0, first[0].serial));
    EXPECT_TRUE(m_pCycle->IsStartCurrent(3, second[3].serial));
    m_clock.Free();
    m_pCycle->Stop();
    EXPECT_FALSE(m_pCycle->IsStartCurrent(3, second[3].serial));
}
