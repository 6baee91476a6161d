/*
 * Runs the log search thread against a test database and checks which rows it finds, in what
 * order, and how it hands them over. The tests insert rows, set the filters and start the thread,
 * which sends its results in batches by signal to CBatchSink. The sink copies the texts, frees the
 * items and lets the thread go on, so the thread and the receiver take turns. A test can hold that
 * reply back to see the thread wait, and the same thread object is started again for several
 * searches.
 */
#include "ClientLogFixture.h"

#include "ui/LocalLog/LogSearchThread.h"
#include "ui/Public/Table/TreeViewItem.h"

#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Vantic;
using VanticTest::CClientLogTest;

namespace {

// The lists run in parallel: the same index in each list belongs to the same row of the batch.
struct Batch
{
    QStringList ids;
    QStringList times;
    QStringList contents;
    QStringList users;
    QStringList servers;
    QStringList channels;
    int done = 0;
    int total = 0;
};

// Takes the batches as the page does: rows kept, progress noted, then "go on"
// (unless told to hold).
class CBatchSink : public QObject
{
public:
    explicit CBatchSink(CLogSearchThread& thread)
        : m_thread(thread)
    {
        // The connection is queued and has the sink as its context, so the lambda runs in the
        // sink's thread and not in the search thread. That is why the batches need no lock, and
        // why batches arrive only while the test processes events.
        connect(&thread, &CLogSearchThread::SetInfoToView, this,
                [this](QList<CTreeViewItem*> items, int done, int total) {
                    Batch batch;
                    for (CTreeViewItem* pItem : items) {
                        const auto text = [pItem](int column) {
                            return pItem->GetData(column, Qt::DisplayRole).toString();
                        };
                        batch.ids << text(0);
                        batch.times << text(1);
                        batch.contents << text(2);
                        batch.users << text(3);
                        batch.servers << text(4);
                        batch.channels << text(5);
                    }
                    // The receiver owns the items, so they are deleted here once their texts have
                    // been copied.
                    qDeleteAll(items);
                    batch.done = done;
                    batch.total = total;
                    // The batch is stored before the thread is told to go on, so it is in the list
                    // by the time the thread can send another or finish.
                    batches.append(batch);
                    if (!hold)
                        m_thread.ContinueSearch();
                },
                Qt::QueuedConnection);
    }

    // Runs a search to its end.
    bool Run()
    {
        // Earlier batches are dropped first, so the list describes the latest search alone even
        // when a sink is used again.
        batches.clear();
        if (!m_thread.StartSearch())
            return false;
        // The wait has to process events, because a queued batch that is not delivered would leave
        // the thread waiting for its reply.
        return VanticTest::WaitUntil([this] { return m_thread.isFinished(); }, 30000);
    }
    // The pointer to member selects the column, and the batches are joined in the order they
    // arrived.
    QStringList All(QStringList Batch::*field) const
    {
        QStringList all;
        for (const Batch& batch : batches)
            all << batch.*field;
        return all;
    }

    QList<Batch> batches;
    bool hold = false;

private:
    CLogSearchThread& m_thread;
};

class LogSearchThreadTest : public CClientLogTest
{
protected:
    // A filter left at -1 does not restrict the search. The order of the parameters differs from
    // SetSearchParam, which takes the user before the group and the camera.
    void Search(CLogSearchThread& thread, int logType, int subType = -1, int group = -1,
                int camera = -1, int user = -1)
    {
        // A day has 86,400 seconds, so the range ends one second before the next day begins.
        thread.SetSearchParam(logType, subType, user, group, camera, m_day, m_day + 86399);
    }
};

} // namespace

TEST_F(LogSearchThreadTest, BatchesOfFiveHundredWithTheProgressEndingAtTheWholeResult)
{
    CLogSearchThread thread(Services());
    CBatchSink sink(thread);
    Search(thread, 1);

    // Nothing found: one empty batch that says 1 of 1.
    ASSERT_TRUE(sink.Run());
    ASSERT_EQ(sink.batches.size(), 1);
    EXPECT_TRUE(sink.batches[0].ids.isEmpty());
    EXPECT_EQ(sink.batches[0].done, 1);
    EXPECT_EQ(sink.batches[0].total, 1);

    AddOperationRows(500);
    ASSERT_TRUE(sink.Run());
    // Exactly 500 rows fill one batch, and no empty batch may follow it.
    ASSERT_EQ(sink.batches.size(), 1);
    EXPECT_EQ(sink.batches[0].ids.size(), 500);
    EXPECT_EQ(sink.batches[0].done, 500);
    EXPECT_EQ(sink.batches[0].total, 500);

    // One row more than a full batch forces a second one. Its later time puts it at the end of the
    // result.
    AddOperationRows(1, 200, -1, -1, m_day + 500);
    ASSERT_TRUE(sink.Run());
    ASSERT_EQ(sink.batches.size(), 2);
    EXPECT_EQ(sink.batches[0].ids.size(), 500);
    EXPECT_EQ(sink.batches[1].ids.size(), 1);
    // The progress never says done before the last batch, which says all of all.
    EXPECT_LT(sink.batches[0].done, sink.batches[0].total == 0 ? 501 : sink.batches[0].total);
    EXPECT_EQ(sink.batches[1].done, 501);
    EXPECT_EQ(sink.batches[1].total, 501);
    // The numbers go on across batches, so the second batch starts at 501 and not at 1.
    EXPECT_EQ(sink.batches[1].ids, QStringList({"501"}));

    // There are now 500 + 1 + 733 = 1234 rows, which gives batches of 500, 500 and 234.
    AddOperationRows(733, 200, -1, -1, m_day + 501);
    ASSERT_TRUE(sink.Run());
    ASSERT_EQ(sink.batches.size(), 3);
    EXPECT_EQ(sink.batches[2].ids.size(), 234);
    // The total is that of the whole result, already in a batch that is not the last.
    EXPECT_EQ(sink.batches[1].total, 1234);
    const QStringList ids = sink.All(&Batch::ids);
    ASSERT_EQ(ids.size(), 1234);
    for (int i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], QString::number(i + 1));
    // Oldest first, across the pages.
    const QStringList times = sink.All(&Batch::times);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_EQ(sink.All(&Batch::contents).last(), "operation 733");
}

TEST_F(LogSearchThreadTest, TheThreadWaitsForThePageAfterEveryBatchAndAStopEndsTheWait)
{
    AddOperationRows(1200);
    CLogSearchThread thread(Services());
    CBatchSink sink(thread);
    // This has to be set before the start, or the sink would answer the first batch by itself.
    sink.hold = true;
    Search(thread, 1);
    ASSERT_TRUE(thread.StartSearch());
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return sink.batches.size() == 1; }));
    // No second batch while the page has not shown the first.
    QTest::qWait(200);
    EXPECT_EQ(sink.batches.size(), 1);
    EXPECT_TRUE(thread.isRunning());
    // This releases one batch only. The sink still holds, so the thread waits again after the
    // second.
    thread.ContinueSearch();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return sink.batches.size() == 2; }));
    EXPECT_EQ(sink.batches[1].total, 1200);

    // A stop while it waits ends the run at once.
    QElapsedTimer clock;
    clock.start();
    thread.StopSearch();
    ASSERT_TRUE(thread.wait(5000));
    // The stop must not be taken for a "go on": 200 of the 1200 rows were still to come, and no
    // third batch may bring them.
    EXPECT_EQ(sink.batches.size(), 2);
    // A finished thread starts again from its filters.
    sink.hold = false;
    ASSERT_TRUE(sink.Run());
    EXPECT_EQ(sink.All(&Batch::ids).size(), 1200);
}

TEST_F(LogSearchThreadTest, NamesAreResolvedAndAGroupSearchMixesInTheRowsOfNoGroup)
{
    // The keys are looked up now because the user "oper" is deleted before the search.
    const int root = UserLsh("root");
    const int oper = UserLsh("oper");
    BeginTransaction();
    const auto operation = [&](std::int64_t time, int code, int device, int group, int stream,
                               int user, const char* text) {
        tagOperationLogData row;
        row.HappenTime = m_day + time;
        row.LogType = code;
        row.DeviceLSH = device;
        row.GroupLSH = group;
        row.StreamLSH = stream;
        row.CurrentUserLSH = user;
        std::snprintf(row.Content, sizeof(row.Content), "%s", text);
        COperationLogDataProcess::Insert(row);
    };
    // The rows are inserted out of time order, at 30, 10, 20 and 40 seconds, so the expected lists
    // also prove that the search sorts by time.
    operation(30, 200, DeviceLsh(), GroupLsh(), StreamLsh(1), root, "camera two");
    // This row belongs to no group, and a search by group is expected to return it all the same.
    operation(10, 12, -1, -1, -1, root, "decoder without key");
    operation(20, 201, -1, GroupLsh(), StreamLsh(0), oper, "camera one");
    operation(40, 300, -1, 99, -1, root, "other group");
    ASSERT_TRUE(CommitTransaction());
    // The operator goes: its entries keep their row without a user name.
    ASSERT_TRUE(UserMgr()->DeleteUser("oper"));

    CLogSearchThread thread(Services());
    CBatchSink sink(thread);
    Search(thread, 1, -1, GroupLsh());
    ASSERT_TRUE(sink.Run());
    EXPECT_EQ(sink.All(&Batch::contents),
              QStringList({"decoder without key", "camera one", "camera two"}));
    // The middle entry was made by the deleted user. It keeps its place and has an empty name.
    EXPECT_EQ(sink.All(&Batch::users), QStringList({"root", "", "root"}));
    // Code 12 names a decoder; with no key there is no server name.
    EXPECT_EQ(sink.All(&Batch::servers), QStringList({"", "DVR-1", "DVR-1"}));
    EXPECT_EQ(sink.All(&Batch::channels), QStringList({"", "Camera01", "Camera02"}));

    // One camera of the group, and the entries of no group.
    Search(thread, 1, -1, GroupLsh(), StreamLsh(1));
    // The stream key removes "camera one" but not the row without a group, although that row has
    // no stream either.
    ASSERT_TRUE(sink.Run());
    EXPECT_EQ(sink.All(&Batch::contents), QStringList({"decoder without key", "camera two"}));
    // A sub-type filters by its range of codes: "Network Preview" is 200 to 206.
    Search(thread, 1, 2);
    ASSERT_TRUE(sink.Run());
    // Codes 200 and 201 lie in the range, 12 and 300 do not. No group is set in this search.
    EXPECT_EQ(sink.All(&Batch::contents), QStringList({"camera one", "camera two"}));
}

TEST_F(LogSearchThreadTest, AlarmSearchCoversTheGroupsDevicesAndTheDecoders)
{
    BeginTransaction();
    const auto alarm = [&](std::int64_t time, int type, int device, int channel, int decoder,
                           int snapshot, const char* text) {
        tagAlarmLogData row;
        row.HappenTime = m_day + time;
        row.LogType = type;
        row.DeviceLSH = device;
        row.ChannelLSH = channel;
        row.DecoderLSH = decoder;
        row.SnapShotFileLSH = snapshot;
        std::snprintf(row.Content, sizeof(row.Content), "%s", text);
        std::snprintf(row.Comment, sizeof(row.Comment), "note %s", text);
        CAlarmLogDataProcess::Insert(row);
    };
    // Inserted at 5, 1, 9, 3 and 7 seconds, again to show the sorting. The row at 3 seconds is on
    // a camera that is in no group, and even the search without filters leaves it out.
    alarm(5, 3, DeviceLsh(), ChannelLsh(1), -1, 7, "motion");
    alarm(1, 0, DeviceLsh(), -1, -1, -1, "device alarm");
    alarm(9, 8, -1, -1, 4, -1, "decoder access");
    alarm(3, 3, DeviceLsh(), ChannelLsh(3), -1, -1, "camera in no group");
    alarm(7, 8, DeviceLsh(), -1, -1, -1, "illegal access");
    ASSERT_TRUE(CommitTransaction());

    CLogSearchThread thread(Services());
    CBatchSink sink(thread);
    Search(thread, 0);
    ASSERT_TRUE(sink.Run());
    EXPECT_EQ(sink.All(&Batch::contents),
              QStringList({"device alarm", "motion", "illegal access", "decoder access"}));
    // A decoder's alarm has no channel; its server is the decoder (no plug-in here: empty).
    EXPECT_EQ(sink.All(&Batch::channels), QStringList({"", "Camera01", "", ""}));
    EXPECT_EQ(sink.All(&Batch::servers), QStringList({"DVR-1", "DVR-1", "DVR-1", ""}));

    Search(thread, 0, 8);
    ASSERT_TRUE(sink.Run());
    // Type 8 is used by a device and by a decoder, and the search by sub-type must return both.
    EXPECT_EQ(sink.All(&Batch::contents), QStringList({"illegal access", "decoder access"}));
    Search(thread, 0, 3, GroupLsh(), StreamLsh(0));
    ASSERT_TRUE(sink.Run());
    // The other alarm of type 3 is on the camera without a group, so one row is left.
    EXPECT_EQ(sink.All(&Batch::contents), QStringList({"motion"}));
    // A camera that is gone leaves nothing of the devices.
    Search(thread, 0, 3, GroupLsh(), 9999);
    ASSERT_TRUE(sink.Run());
    EXPECT_TRUE(sink.All(&Batch::contents).isEmpty());
}
