#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainViewBusiness/PlayBackSearch.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// The IP camera of the test site records from yesterday 00:00 on, in 20-second files.
class PlayBackSearchTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        m_hStream = AddCamera("IPC-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        m_pSearch = std::make_unique<CPlayBackSearch>(Ui(), 7);
        QObject::connect(m_pSearch.get(), &CPlayBackSearch::SearchFinish, m_pSearch.get(),
                         [this](int wndIndex) {
                             m_lastIndex = wndIndex;
                             ++m_finished;
                         },
                         Qt::DirectConnection);
    }
    void TearDown() override
    {
        m_pSearch.reset();
        CBusinessTest::TearDown();
    }
    bool WaitFinished(int count)
    {
        return WaitUntil([&] { return m_finished.load() >= count && !m_pSearch->IsSearching(); },
                         20000);
    }

    CHandle<CStream> m_hStream;
    std::unique_ptr<CPlayBackSearch> m_pSearch;
    std::atomic<int> m_finished{0};
    std::atomic<int> m_lastIndex{0};
};

} // namespace

TEST_F(PlayBackSearchTest, RequestsDuringASearchAreServedNewestFirstByTheSameThread)
{
    const QDate today = QDate::currentDate();
    EXPECT_FALSE(m_pSearch->StartSearch(CHandle<CStream>(), today));
    ASSERT_TRUE(m_pSearch->StartSearch(m_hStream, QDate(2013, 1, 5)));
    ASSERT_TRUE(m_pSearch->StartSearch(m_hStream, today));
    ASSERT_TRUE(WaitFinished(1));
    EXPECT_EQ(m_finished.load(), 1);
    EXPECT_EQ(m_lastIndex.load(), 7);
    EXPECT_EQ(m_pSearch->GetSearchDayStart(), today.startOfDay().toSecsSinceEpoch());

    CPlayBackSearch::FileList files;
    ASSERT_TRUE(m_pSearch->GetRecordFiles(files));
    ASSERT_FALSE(files.empty());
    for (const auto& pFile : files) {
        EXPECT_GE(pFile->GetEndTime(), today.startOfDay().toSecsSinceEpoch());
        EXPECT_LE(pFile->GetStartTime(), QDateTime(today, QTime(23, 59, 59)).toSecsSinceEpoch());
    }
    CPlayBackSearch::FileList labels;
    EXPECT_FALSE(m_pSearch->GetLabelFiles(labels));
    EXPECT_TRUE(labels.empty());

    // The copies outlive the controller's next search, which frees its own list.
    const int64_t firstStart = files.front()->GetStartTime();
    ASSERT_TRUE(m_pSearch->RefreshSearch());
    ASSERT_TRUE(WaitFinished(2));
    EXPECT_EQ(m_lastIndex.load(), -1);
    EXPECT_EQ(files.front()->GetStartTime(), firstStart);

    // A day without recordings finishes with an empty list or fails quietly into the
    // event list; either way the next request starts a new thread.
    m_pSearch->WaitSearchEnd();
    ASSERT_TRUE(m_pSearch->StartSearch(m_hStream, QDate(2013, 1, 5)));
    m_pSearch->WaitSearchEnd();
    EXPECT_FALSE(m_pSearch->IsSearching());
    ASSERT_TRUE(m_pSearch->StartSearch(m_hStream, today));
    ASSERT_TRUE(WaitFinished(3));
    ASSERT_TRUE(m_pSearch->GetRecordFiles(files));
    EXPECT_FALSE(files.empty());
}
