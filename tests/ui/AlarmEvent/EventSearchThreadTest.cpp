/*
 * Runs the event search thread against a source that answers from memory, so batching, stopping
 * and failure are tested without a device. The thread asks the source for its files and hands them
 * over as table rows in batches, waiting after a full one until the receiver asks for more. CPage
 * plays that receiver and CEnds counts how a search ended; both take the signals on the test's
 * thread while WaitUntil turns its loop. Each test connects them before it starts the search, so
 * that no signal is missed.
 */
#include "module/Public/ErrorCode.h"
#include "support/TestContexts.h"
#include "support/TestEnvironment.h"
#include "ui/AlarmEvent/EventSearchSource.h"
#include "ui/AlarmEvent/EventSearchThread.h"
#include "ui/Public/Table/TreeViewItem.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <atomic>

using namespace Vantic;

namespace {

constexpr qint64 kStart = 1700000000;

// A search source with a given number of files, or a failure.
class CFileListSource : public IEventSearchSource
{
public:
    bool SearchMotion(const CHandle<CChannel>&, qint64, qint64) override { return Answer(); }
    bool SearchAlarmIn(const CHandle<CAlarmIn>&, qint64, qint64) override { return Answer(); }
    std::vector<tagEventFile> GetResultFiles() override
    {
        std::vector<tagEventFile> files;
        // File i starts i minutes after kStart and lasts 30 seconds, so the files never overlap
        // and come in order of time.
        for (int i = 0; i < fileCount; ++i)
            files.push_back({kStart + i * 60, kStart + i * 60 + 30});
        return files;
    }
    CBaseErrorCode GetLastError() override { return error; }

    int fileCount = 0;
    // Read on the search's thread while the test's thread may set it, hence atomic. The file count
    // is a plain int because the tests set it before the search starts.
    std::atomic<bool> fail{false};
    CBaseErrorCode error;

private:
    bool Answer() { return !fail.load(); }
};

// The page's side: takes every batch, and asks for the next one unless told not to.
struct CPage
{
    explicit CPage(CEventSearchThread& thread, bool continueAfterBatch = true)
    {
        // The context object belongs to the test's thread, so the rows are queued to it and the
        // lists below are touched by one thread only.
        QObject::connect(&thread, &CEventSearchThread::SetInfoToView, &context,
                         [&thread, this, continueAfterBatch](QList<CTreeViewItem*> rows, int done,
                                                             int total) {
                             batches.append({int(rows.size()), done, total});
                             if (firstRowText.isEmpty() && !rows.isEmpty())
                                 firstRowText = rows.first()->GetData(0, Qt::DisplayRole)
                                                    .toString()
                                                + "|"
                                                + rows.first()->GetData(1, Qt::DisplayRole)
                                                      .toString();
                             // The receiver owns the rows it is handed and must delete them.
                             qDeleteAll(rows);
                             // Lets the thread go on to its next batch. A page built with false
                             // leaves it waiting, which the stop test relies on.
                             if (continueAfterBatch)
                                 thread.ContinueSearch();
                         });
        QObject::connect(&thread, &CEventSearchThread::SetTimeToView, &context,
                         [this](QList<CDateTimePair> pairs) { pairCount += pairs.size(); });
    }
    struct Batch
    {
        int rows, done, total;
        bool operator==(const Batch& o) const
        {
            return rows == o.rows && done == o.done && total == o.total;
        }
    };
    QObject context;
    QList<Batch> batches;
    int pairCount = 0;
    QString firstRowText;
};

// The thread's end signals as the test's thread takes them: a QSignalSpy would record them
// on the search's thread, beside the test reading its list.
struct CEnds
{
    explicit CEnds(CEventSearchThread& thread)
    {
        QObject::connect(&thread, &CEventSearchThread::SendWriteOver, &context, [this] { ++over; });
        QObject::connect(&thread, &CEventSearchThread::SignalSearchFail, &context,
                         [this] { ++failed; });
        QObject::connect(&thread, &CEventSearchThread::SendSearchError, &context,
                         [this](const QString& text) { errors.append(text); });
    }
    QObject context;
    int over = 0;
    int failed = 0;
    QStringList errors;
};

} // namespace

// The thread reports its errors in the texts of a UI context of the test's own.
class EventSearchThreadTest : public ::testing::Test
{
protected:
    VanticTest::CTestContexts m_contexts;
};

TEST_F(EventSearchThreadTest, HandsOverBatchesOfFiveHundred)
{
    // The cases sit on both sides of the batch size: 500 files fill one batch and no empty one
    // follows, while 501 leave a second batch of one row. In each batch the second number is the
    // count handed over so far, so the last batch has it equal to the total.
    const struct
    {
        int files;
        QList<CPage::Batch> batches;
    } cases[] = {
        {0, {}},
        {500, {{500, 500, 500}}},
        {501, {{500, 500, 501}, {1, 501, 501}}},
    };
    for (const auto& item : cases) {
        CFileListSource source;
        source.fileCount = item.files;
        CEventSearchThread thread(m_contexts.Ui());
        thread.SetPlaybackEvent(&source);
        CPage page(thread);
        CEnds ends(thread);
        thread.SetMotionSearch(CHandle<CChannel>(), kStart, kStart + 86400);
        thread.StartSearch();
        // The end signal is queued behind the batches for the same thread, so once it has arrived
        // all batches have been taken as well.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return ends.over == 1; })) << item.files;
        ASSERT_TRUE(thread.wait(5000));
        EXPECT_EQ(page.batches, item.batches) << item.files;
        EXPECT_EQ(page.pairCount, item.files);
        EXPECT_FALSE(thread.IsStopped());
        if (item.files > 0) {
            EXPECT_EQ(page.firstRowText,
                      QDateTime::fromSecsSinceEpoch(kStart).toString("yyyy-MM-dd hh:mm:ss")
                          + "|Motion Detection");
        }
    }
}

TEST_F(EventSearchThreadTest, StopDuringAWaitEndsWithoutAnotherBatch)
{
    CFileListSource source;
    // Enough for three batches of 500, 500 and 200. As the page never asks for the second, the
    // stop meets the thread in its wait after the first.
    source.fileCount = 1200;
    CEventSearchThread thread(m_contexts.Ui());
    thread.SetPlaybackEvent(&source);
    CPage page(thread, false);
    CEnds ends(thread);
    thread.SetAlarmInSearch(CHandle<CAlarmIn>(), kStart, kStart + 3600);
    thread.StartSearch();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return page.batches.size() == 1; }));
    thread.StartSearch(); // running: nothing changes
    thread.StopSearch();
    // A stopped search reports its end with the same signal as a finished one, so the receiver
    // need not tell them apart.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return ends.over == 1; }));
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_EQ(page.batches.size(), 1);
    EXPECT_TRUE(page.firstRowText.endsWith("|Alarm Input"));
}

TEST_F(EventSearchThreadTest, FailureIsReportedAndTheNextSearchRuns)
{
    CFileListSource source;
    source.fileCount = 3;
    source.fail = true;
    source.error.SetError(1, 2, 19);
    CEventSearchThread thread(m_contexts.Ui());
    thread.SetPlaybackEvent(&source);
    CPage page(thread);
    CEnds ends(thread);
    thread.SetMotionSearch(CHandle<CChannel>(), kStart, kStart + 60);
    thread.StartSearch();
    // Waiting for the thread runs no event loop, so the failure signals are still queued when it
    // returns. The WaitUntil that follows delivers them.
    ASSERT_TRUE(thread.wait(5000));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return ends.errors.size() == 1; }));
    EXPECT_EQ(ends.failed, 1);
    EXPECT_TRUE(ends.errors.at(0).contains("19")) << ends.errors.at(0).toStdString();
    EXPECT_EQ(ends.over, 0);
    EXPECT_TRUE(thread.IsStopped());

    source.fail = false;
    // Starts again with the criteria set earlier and on the same thread object: a failure leaves
    // it stopped but not unusable. The single batch expected below also shows that the failed run
    // handed over no rows.
    thread.StartSearch();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return ends.over == 1; }));
    EXPECT_EQ(page.batches, QList<CPage::Batch>({{3, 3, 3}}));
}
