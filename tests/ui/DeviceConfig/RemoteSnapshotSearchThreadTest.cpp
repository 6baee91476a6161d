// The picture search thread over a simulated recorder that stores a picture every 20 s:
// its batches of 500 with running numbers, the rows, an empty result, a stop while the
// device searches, and a thread without a search.
#include "DeviceConfigFixture.h"

#include "ui/RemoteConfigDialogs/RemoteSnapshotSearchThread.h"

#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/DeviceTime.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using namespace VanticTest;
using namespace Vantic;

namespace {

// Search() turns one run of the thread into a Run of plain values, so the tests compare texts and
// counters and never hold the thread's rows.
class RemoteSnapshotSearchThreadTest : public CPictureSiteTest
{
protected:
    void SetUp() override
    {
        CPictureSiteTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so it has to be
        // asked for here.
        if (HasFatalFailure())
            return;
        // Yesterday's local midnight: the spans searched from it are wholly past, and adding two
        // days of 86400 s gives tomorrow's midnight.
        m_from = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    }
    void TearDown() override
    {
        // A test that ended early may have left findnext held, so it is released before the base
        // takes the site down.
        Site().Simulator().SetCommandStalled("DVR-P", "findnext", false);
        Site().Simulator().ClearFaults("DVR-P");
        CPictureSiteTest::TearDown();
    }

    struct Batch
    {
        QStringList numbers;
        QStringList sizes;
        // A running total, not the size of this batch: 500, 1000, then the full count.
        int delivered = 0;
        int total = 0;
    };
    struct Run
    {
        std::vector<Batch> batches;
        // Stays empty when pictures were found; 0 stands for nothing found and 2 for a stopped
        // search.
        QList<int> codes;
        bool finished = false;
    };
    // Runs the thread over [from, from + seconds), taking every batch as the dialog does.
    Run Search(RemoteSnapshotSearchThread& thread, std::int64_t from, std::int64_t seconds,
               const std::function<void()>& whileRunning = {})
    {
        Run run;
        // The connections have this object as their context, so the lambdas run in the test's
        // thread and are cut when Search() returns. That lets one thread object be searched
        // several times without an old Run being written.
        QObject receiver;
        QObject::connect(&thread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, &receiver,
                         [&](QList<CTreeViewItem*> rows, int delivered, int total) {
                             Batch batch;
                             for (CTreeViewItem* pRow : rows) {
                                 batch.numbers << pRow->GetData(0, Qt::DisplayRole).toString();
                                 batch.sizes << pRow->GetData(3, Qt::DisplayRole).toString();
                             }
                             // The rows come as bare pointers and are the receiver's to delete, so
                             // their texts are copied first.
                             qDeleteAll(rows);
                             batch.delivered = delivered;
                             batch.total = total;
                             run.batches.push_back(batch);
                             thread.ContinueSearch();
                         });
        QObject::connect(&thread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException,
                         &receiver, [&](int code) { run.codes << code; });
        QObject::connect(&thread, &QThread::finished, &receiver, [&] { run.finished = true; });
        // The end is inclusive, hence the - 1: 60 s from m_from covers m_from to m_from + 59 and
        // holds three pictures.
        thread.SetSearchParam(m_userID, 1, CPictureSearch::kAnyPictureType,
                              TimeToDeviceTime(from), TimeToDeviceTime(from + seconds - 1));
        EXPECT_TRUE(thread.StartSearch());
        if (whileRunning)
            whileRunning();
        // The finished flag is set by a queued call, so this wait has to turn the event loop.
        EXPECT_TRUE(WaitUntil([&] { return run.finished; }, 30000));
        QCoreApplication::processEvents();
        return run;
    }
    // How many pictures the device names over the span.
    std::size_t Count(std::int64_t from, std::int64_t seconds)
    {
        // A separate search over the same inclusive span supplies the expected number, so the
        // tests depend on what the device holds and not on a calculation.
        CPictureSearch search;
        search.SetTarget(m_userID, 1);
        std::vector<tagRemotePictureData> pictures;
        EXPECT_TRUE(search.Search(pictures, from, from + seconds - 1, 0xFF, ""));
        return pictures.size();
    }

    std::int64_t m_from = 0;
};

} // namespace

TEST_F(RemoteSnapshotSearchThreadTest, PicturesArriveInBatchesOfFiveHundredNumberedOnward)
{
    const std::int64_t seconds = 24000; // a picture every 20 s
    const int found = int(Count(m_from, seconds));
    // 24000 / 20 gives about 1200 pictures. More than 1000 and at most 1500 is exactly what makes
    // three batches.
    ASSERT_GT(found, 1000);
    ASSERT_LE(found, 1500);
    CPictureSearch search;
    RemoteSnapshotSearchThread thread(&search);
    const Run run = Search(thread, m_from, seconds);
    ASSERT_EQ(run.batches.size(), 3u);
    const int delivered[] = {500, 1000, found};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(run.batches[i].delivered, delivered[i]);
        EXPECT_EQ(run.batches[i].total, found);
    }
    EXPECT_EQ(run.batches[0].numbers.first(), "1");
    EXPECT_EQ(run.batches[1].numbers.first(), "501");
    EXPECT_EQ(run.batches[2].numbers.last(), QString::number(found));
    EXPECT_EQ(run.batches[0].sizes.first(), "40K");
    EXPECT_TRUE(run.codes.isEmpty());
}

// Sizes are whole kilobytes rounded down, at least 1.
TEST_F(RemoteSnapshotSearchThreadTest, ASizeShowsWholeKilobytesAndAtLeastOne)
{
    CPictureSearch search;
    RemoteSnapshotSearchThread thread(&search);
    // 1023 / 1024 is 0 and is raised to 1, while 3071 / 1024 is 2.99 and is cut to 2. The first
    // pair spells out its type so that the braced ones can follow it.
    for (const auto& [bytes, text] : {std::pair<std::uint32_t, const char*>{1023, "1K"},
                                      {2048, "2K"}, {3071, "2K"}}) {
        // The fault's value is a picture size in bytes here, not an error code.
        ASSERT_TRUE(Site().Simulator().SetFault("DVR-P", "picturesize", bytes, 1));
        const Run run = Search(thread, m_from, 60);
        ASSERT_EQ(run.batches.size(), 1u) << bytes;
        EXPECT_EQ(run.batches[0].sizes.first(), text) << bytes;
    }
}

TEST_F(RemoteSnapshotSearchThreadTest, NothingFoundAStopAndNoSearchEachEndWithoutRows)
{
    CPictureSearch search;
    RemoteSnapshotSearchThread thread(&search);
    // Tomorrow holds no picture: code 0, no batch.
    const std::int64_t tomorrow = m_from + 2 * 86400;
    Run run = Search(thread, tomorrow, 3600);
    EXPECT_TRUE(run.batches.empty());
    EXPECT_EQ(run.codes, QList<int>({0}));

    // Stopped while the device is searching: code 2, no batch.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-P", "findnext", true));
    // The order matters: wait until the device holds the call, stop, then release. Releasing first
    // could let a batch arrive before the stop.
    run = Search(thread, m_from, 3600, [&] {
        // The search waits inside the device.
        EXPECT_TRUE(WaitUntil([] {
            const QJsonObject device = Site().Simulator().Status()["devices"].toArray()[0].toObject();
            return device["calls"].toObject().contains("held:findnext");
        }));
        thread.StopSearch();
        Site().Simulator().SetCommandStalled("DVR-P", "findnext", false);
    });
    EXPECT_TRUE(run.batches.empty());
    EXPECT_EQ(run.codes, QList<int>({2}));

    // The next search runs as usual.
    run = Search(thread, m_from, 60);
    EXPECT_EQ(run.batches.size(), 1u);
    EXPECT_TRUE(run.codes.isEmpty());

    // Without a picture search a run ends at once and says nothing.
    RemoteSnapshotSearchThread bare(nullptr);
    // Unlike a search that finds nothing, this run does not even report code 0.
    run = Search(bare, m_from, 60);
    EXPECT_TRUE(run.batches.empty());
    EXPECT_TRUE(run.codes.isEmpty());
}
