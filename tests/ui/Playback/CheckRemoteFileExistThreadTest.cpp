#include "module/PreviewEx/PreviewFixture.h"

#include "ui/Playback/CheckRemoteFileExistThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using namespace Vantic;
using VanticTest::WaitUntil;

namespace {

// The IP camera of the test site records from yesterday 00:00 on.
class CheckRemoteFileExistThreadTest : public VanticTest::CPreviewSiteTest
{
protected:
    void SetUp() override
    {
        CPreviewSiteTest::SetUp();
        m_hStream = AddCamera("IPC-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        QObject::connect(&m_thread, &CCheckRemoteFileExistThread::SignalCheckFinish,
                         &m_thread, [this] { ++m_finished; }, Qt::DirectConnection);
        m_thread.Start();
    }
    void TearDown() override
    {
        m_thread.Stop();
        CPreviewSiteTest::TearDown();
    }
    bool WaitAnswers(int count)
    {
        return WaitUntil([&] { return m_finished.load() >= count && m_thread.IsIdle(); }, 15000);
    }

    CHandle<CStream> m_hStream;
    CCheckRemoteFileExistThread m_thread;
    std::atomic<int> m_finished{0};
};

} // namespace

TEST_F(CheckRemoteFileExistThreadTest, OnlyTheNewestTaskIsAnsweredAndAKnownRangeAtOnce)
{
    const QDate today = QDate::currentDate();
    // Two months asked one after the other: the first answer is never given.
    m_thread.StartCheck(QDate(2013, 1, 1), QDate(2013, 1, 31), m_hStream, false);
    m_thread.StartCheck(today.addDays(-10), today.addDays(1), m_hStream, false);
    ASSERT_TRUE(WaitAnswers(1));
    EXPECT_EQ(m_finished.load(), 1);
    const QList<QDate> dates = m_thread.GetExistFileDate();
    ASSERT_FALSE(dates.empty());
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_EQ(dates.back(), today);
    for (const QDate& date : dates)
        EXPECT_GE(date, today.addDays(-10)) << date.toString().toStdString();

    // A part of the known range for the same camera: answered in the call, nothing asked.
    m_thread.StartCheck(today.addDays(-2), today, m_hStream, false);
    EXPECT_EQ(m_finished.load(), 2);
    EXPECT_TRUE(m_thread.IsIdle());
    QList<QDate> again = m_thread.GetExistFileDate();
    EXPECT_EQ(again, dates);

    // Forced, the same range is asked again.
    m_thread.StartCheck(today.addDays(-2), today, m_hStream, true);
    ASSERT_TRUE(WaitAnswers(3));
    again = m_thread.GetExistFileDate();
    EXPECT_FALSE(again.empty());

    // Another camera (here none) is never answered from the list of the first.
    m_thread.StartCheck(today.addDays(-2), today, CHandle<CStream>(), false);
    ASSERT_TRUE(WaitAnswers(4));
    again = m_thread.GetExistFileDate();
    EXPECT_TRUE(again.empty()); // no camera, no days

    // Stopped, the thread takes no more tasks.
    m_thread.Stop();
    m_thread.StartCheck(today.addDays(-2), today, m_hStream, true);
    EXPECT_TRUE(m_thread.IsIdle());
}
