// Network drives and reading NAS recordings through them: mapping checks the share and its
// account, a mapped letter is in use until cancelled, and a recording plays back as a
// stream of the recorded spans with its own times.
#include "diskread/Diskread.h"
#include "diskread/RecordingFile.h"
#include "hostutil/Hostutil.h"
#include "streamformat/StreamMuxer.h"
#include "streamformat/StreamParser.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace diskread;

namespace {

template <typename Predicate>
bool WaitFor(Predicate done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

DRD_TIME DeviceTime(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return DRD_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

// A loop of twelve frames at 25 frames per second, made of stand-in access units.
Recording MakeRecording(std::int64_t origin, int fileSeconds, int gapSeconds)
{
    Recording recording;
    recording.origin = origin;
    recording.fileSeconds = fileSeconds;
    recording.gapSeconds = gapSeconds;
    recording.header.width = 64;
    recording.header.height = 48;
    recording.loopMs = 480;
    streamformat::StreamMuxer muxer(recording.header);
    for (int i = 0; i < 12; ++i) {
        LoopFrame frame;
        frame.loopTimeMs = i * 40;
        frame.keyFrame = i == 0;
        const std::uint8_t unit[] = {0, 0, 0, 1, static_cast<std::uint8_t>(i == 0 ? 0x65 : 0x41),
                                     0x88, static_cast<std::uint8_t>(i)};
        muxer.WriteVideo(unit, sizeof unit, frame.keyFrame, frame.loopTimeMs, &frame.packets);
        recording.frames.push_back(frame);
    }
    return recording;
}

class DiskreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        hostutil::SetDriveRoot(m_root.filePath("drives").toStdString());
        hostutil::SetShareRoot(m_root.filePath("shares").toStdString());
        ASSERT_TRUE(QDir().mkpath(m_root.filePath("shares/10.0.0.9/nas_vantic/datadir0")));
        QFile accounts(m_root.filePath("shares/10.0.0.9/.accounts"));
        ASSERT_TRUE(accounts.open(QIODevice::WriteOnly));
        accounts.write(QByteArray::fromStdString(hostutil::AccountLine("nasuser", "secret12")
                                                 + "\n"));
    }
    void TearDown() override
    {
        for (const char* drive : {"X:", "Y:", "Z:"})
            MapCancelLocalTarget(drive, 1);
        hostutil::SetDriveRoot({});
        hostutil::SetShareRoot({});
    }
    std::string DataFolder() const
    {
        return m_root.filePath("shares/10.0.0.9/nas_vantic/datadir0").toStdString();
    }

    QTemporaryDir m_root;
};

TEST_F(DiskreadTest, MappingChecksTheShareAndItsAccount)
{
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    EXPECT_EQ(GetLocalDriveSpace("Z:", &total, &free), -1);
    struct Case {
        const char* host;
        const char* share;
        const char* drive;
        const char* password;
        int result;
    } cases[] = {
        {"10.0.0.9", "nas_vantic/datadir0", "Z:", "wrong", HU_ERR_ACCESS},
        {"10.0.0.9", "nas_vantic/datadir7", "Z:", "secret12", HU_ERR_NO_SHARE},
        {"10.0.0.8", "nas_vantic/datadir0", "Z:", "secret12", HU_ERR_NO_SHARE},
        {"10.0.0.9", "nas_vantic/../../x", "Z:", "secret12", HU_ERR_BAD_NAME},
        {"..", "10.0.0.9/nas_vantic/datadir0", "Z:", "secret12", HU_ERR_BAD_NAME},
        {"10.0.0.9", "nas_vantic/datadir0", "Z", "secret12", HU_ERR_BAD_NAME},
        {"10.0.0.9", "nas_vantic/datadir0", "Z:", "secret12", 0},
        {"10.0.0.9", "nas_vantic/datadir0", "z:", "secret12", HU_ERR_DRIVE_IN_USE},
        {"10.0.0.9", "/nas_vantic/datadir0/", "Y:", "secret12", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapNetworkDriveToLocal(0, c.host, c.share, c.drive, "nasuser", c.password),
                  c.result)
            << c.host << " " << c.share << " " << c.drive;
    EXPECT_EQ(GetLocalDriveSpace("Z:/", &total, &free), 0);
    EXPECT_GT(total, 0u);
    EXPECT_EQ(hostutil::DriveFolder("Z:"), m_root.filePath("drives/Z").toStdString());

    // A share path names no lettered drive: the drive stays.
    MapCancelLocalTarget("10.0.0.9/nas_vantic/datadir0", 1);
    EXPECT_EQ(GetLocalDriveSpace("Z:", &total, &free), 0);
    MapCancelLocalTarget("Z:", 1);
    EXPECT_EQ(GetLocalDriveSpace("Z:", &total, &free), -1);
    EXPECT_TRUE(hostutil::DriveFolder("Z:").empty());
}

TEST(RecordingFile, RecordedSpansFollowTheScheduleAndStopAtNow)
{
    const Recording recording = MakeRecording(1000, 100, 20); // files at 1020, 1140, 1260, ...
    using Spans = std::vector<std::pair<std::int64_t, std::int64_t>>;
    struct Case {
        std::int64_t from, to, now;
        Spans spans;
    } cases[] = {
        {1000, 1300, 5000, {{1020, 1120}, {1140, 1240}, {1260, 1300}}},
        {1125, 1135, 5000, {}},                 // inside a gap
        {1100, 1200, 1150, {{1100, 1120}, {1140, 1150}}},
        {0, 1030, 5000, {{1020, 1030}}},        // before the origin
        {1300, 1200, 5000, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordedSpans(recording, c.from, c.to, c.now), c.spans) << c.from;
    Recording gapless = MakeRecording(0, 60, 0);
    EXPECT_EQ(RecordedSpans(gapless, 30, 150, 5000), (Spans{{30, 150}}));
}

struct Sink {
    std::mutex mutex;
    streamformat::StreamParser parser;
    std::vector<streamformat::AccessUnit> units;
    std::atomic<int> headers{0};
    std::atomic<int> blocks{0};
    std::atomic<bool> stopFromCallback{false};
    // A slow consumer: each block is counted when its callback ends.
    std::atomic<int> slowMs{0};
    std::atomic<bool> inBlock{false};

    static void OnData(std::int32_t handle, std::uint32_t type, std::uint8_t* buffer,
                       std::uint32_t size, void* user)
    {
        auto* sink = static_cast<Sink*>(user);
        std::lock_guard<std::mutex> lock(sink->mutex);
        if (type == DRD_SYSHEAD) {
            ++sink->headers;
        } else {
            sink->inBlock = true;
            if (sink->slowMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(sink->slowMs));
            ++sink->blocks;
            sink->inBlock = false;
        }
        sink->parser.Input(buffer, size);
        streamformat::AccessUnit unit;
        while (sink->parser.Next(&unit))
            sink->units.push_back(unit);
        if (sink->stopFromCallback && sink->blocks == 3)
            DRD_Stop(handle);
    }
};

TEST_F(DiskreadTest, ARecordingPlaysItsSpansWithItsOwnTimes)
{
    // Files of two seconds with one second of gap; the range covers the end of one file and
    // the start of the next.
    const std::int64_t origin = QDateTime::currentSecsSinceEpoch() - 3600;
    ASSERT_TRUE(WriteRecording(DataFolder() + "/" + RecordingFileName(3),
                               MakeRecording(origin, 2, 1)));
    ASSERT_EQ(MapNetworkDriveToLocal(0, "10.0.0.9", "nas_vantic/datadir0", "X:", "nasuser",
                                     "secret12"),
              0);
    const std::int64_t from = origin + 1 + 1; // one second into the first file
    const DRD_TIME start = DeviceTime(from);
    const DRD_TIME end = DeviceTime(from + 3);  // ... one second into the second
    DRD_PATH path{"X:", {0, 0, 0}};
    Sink sink;
    const std::int32_t handle = DRD_GetStreamByTimeEx(&path, &start, &end, 3, 16, Sink::OnData,
                                                      &sink);
    ASSERT_GE(handle, 0) << DRD_GetLastError();
    EXPECT_TRUE(WaitFor([&] { return DRD_GetPos(handle) == 100; }));
    EXPECT_TRUE(DRD_Stop(handle));
    sink.parser.Flush();
    streamformat::AccessUnit unit;
    while (sink.parser.Next(&unit))
        sink.units.push_back(unit);

    EXPECT_EQ(sink.headers, 1);
    // Two seconds of 25 frames each: one from each file.
    ASSERT_EQ(sink.units.size(), 50u);
    const std::int64_t startMs = (from + QDateTime::fromSecsSinceEpoch(from).offsetFromUtc()) * 1000;
    EXPECT_EQ(sink.units.front().frameTimeMs, startMs);
    EXPECT_TRUE(sink.units.front().keyFrame);
    // The second file starts with the loop's key frame after the gap's second.
    EXPECT_EQ(sink.units[25].frameTimeMs, startMs + 2000);
    EXPECT_TRUE(sink.units[25].keyFrame);
    for (std::size_t i = 1; i < sink.units.size(); ++i) {
        if (i != 25)
            EXPECT_EQ(sink.units[i].frameTimeMs - sink.units[i - 1].frameTimeMs, 40) << i;
    }
    EXPECT_EQ(DRD_GetPos(handle), 0);
    EXPECT_EQ(DRD_GetLastError(), DRD_ERR_HANDLE);
}

TEST_F(DiskreadTest, PauseHoldsTheStreamAndStopEndsItEvenFromItsCallback)
{
    const std::int64_t origin = QDateTime::currentSecsSinceEpoch() - 3600;
    ASSERT_TRUE(WriteRecording(DataFolder() + "/" + RecordingFileName(1),
                               MakeRecording(origin, 600, 0)));
    DRD_PATH path{nullptr, {0, 0, 0}};
    const std::string folder = DataFolder();
    path.path = folder.c_str(); // a folder given directly
    const DRD_TIME start = DeviceTime(origin + 10);
    const DRD_TIME end = DeviceTime(origin + 500);
    Sink sink;
    const std::int32_t handle = DRD_GetStreamByTimeEx(&path, &start, &end, 1, 16, Sink::OnData,
                                                      &sink);
    ASSERT_GE(handle, 0) << DRD_GetLastError();
    ASSERT_TRUE(WaitFor([&] { return sink.blocks >= 2; }));
    // Paused while a block is in the callback: once the pause returns nothing more comes,
    // however late the stream's thread runs.
    sink.slowMs = 200;
    ASSERT_TRUE(WaitFor([&] { return sink.inBlock.load(); }));
    EXPECT_TRUE(DRD_GetStreamPause(handle, 1));
    const int held = sink.blocks;
    sink.slowMs = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sink.blocks, held);
    EXPECT_TRUE(DRD_GetStreamPause(handle, 0));
    EXPECT_TRUE(WaitFor([&] { return sink.blocks > held; }));
    EXPECT_LT(DRD_GetPos(handle), 100);
    EXPECT_TRUE(DRD_Stop(handle));
    const int stopped = sink.blocks;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(sink.blocks, stopped);

    Sink selfStopping;
    selfStopping.stopFromCallback = true;
    const std::int32_t second = DRD_GetStreamByTimeEx(&path, &start, &end, 1, 16, Sink::OnData,
                                                      &selfStopping);
    ASSERT_GE(second, 0);
    EXPECT_TRUE(WaitFor([&] { return DRD_GetPos(second) == 0 && selfStopping.blocks >= 3; }));
    EXPECT_FALSE(DRD_Stop(second));
}

TEST_F(DiskreadTest, OpeningFailuresSayWhy)
{
    const std::int64_t origin = QDateTime::currentSecsSinceEpoch() - 3600;
    ASSERT_TRUE(WriteRecording(DataFolder() + "/" + RecordingFileName(1),
                               MakeRecording(origin, 100, 50)));
    QFile broken(QString::fromStdString(DataFolder() + "/" + RecordingFileName(2)));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("VNASREC1 but nothing else");
    broken.close();
    const std::string folder = DataFolder();
    Sink sink;
    struct Case {
        const char* path;
        std::int32_t channel;
        std::int64_t from, to;
        std::uint32_t error;
    } cases[] = {
        {"W:", 1, origin + 60, origin + 90, DRD_ERR_NO_DRIVE},
        {folder.c_str(), 5, origin + 60, origin + 90, DRD_ERR_NO_RECORD},
        {folder.c_str(), 2, origin + 60, origin + 90, DRD_ERR_BAD_DATA},
        {folder.c_str(), 1, origin + 160, origin + 190, DRD_ERR_NO_RECORD}, // a gap
        {folder.c_str(), 1, origin + 90, origin + 60, DRD_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        DRD_PATH path{c.path, {0, 0, 0}};
        const DRD_TIME start = DeviceTime(c.from);
        const DRD_TIME end = DeviceTime(c.to);
        EXPECT_EQ(DRD_GetStreamByTimeEx(&path, &start, &end, c.channel, 16, Sink::OnData, &sink),
                  -1);
        EXPECT_EQ(DRD_GetLastError(), c.error) << c.path << " " << c.channel;
    }
    EXPECT_EQ(sink.headers, 0);
}

} // namespace
