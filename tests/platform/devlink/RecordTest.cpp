// Recordings through the device library: searches in batches, playback and labels.
#include "DevlinkFixture.h"

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

DLK_TIME DeviceTimeOf(const QDateTime& local)
{
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

QDateTime TimeOf(const DLK_TIME& t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

QDateTime Yesterday(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute, second));
}

template <typename Predicate>
bool WaitFor(Predicate done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

struct FindRun
{
    std::vector<DLK_FINDDATA_V30> files;
    int lastStatus = 0;
    int searchingAnswers = 0;
};

FindRun RunFileSearch(std::int32_t findHandle)
{
    FindRun run;
    for (;;) {
        DLK_FINDDATA_V30 data{};
        const int status = DLK_FindNextFile_V30(findHandle, &data);
        if (status == DLK_FILE_SUCCESS) {
            run.files.push_back(data);
        } else if (status == DLK_ISFINDING) {
            ++run.searchingAnswers;
        } else {
            run.lastStatus = status;
            break;
        }
    }
    return run;
}

DLK_FILECOND_V30 FileCondition(std::int32_t channel, std::uint32_t type, const QDateTime& from,
                               const QDateTime& to)
{
    DLK_FILECOND_V30 cond{};
    cond.channel = channel;
    cond.fileType = type;
    cond.isLocked = 255;
    cond.startTime = DeviceTimeOf(from);
    cond.stopTime = DeviceTimeOf(to);
    return cond;
}

struct PlaySink
{
    std::atomic<int> headers{0};
    std::atomic<int> blocks{0};
    static void OnData(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t size,
                       void* user)
    {
        auto* sink = static_cast<PlaySink*>(user);
        if (type == DLK_SYSHEAD && size == 40)
            ++sink->headers;
        else if (type == DLK_STREAMDATA && size > 0)
            ++sink->blocks;
    }
};

std::uint32_t Position(std::int32_t playHandle)
{
    std::uint32_t position = 0;
    std::uint32_t length = 0;
    if (!DLK_PlayBackControl_V40(playHandle, DLK_PLAYGETPOS, nullptr, 0, &position, &length))
        return 200;
    return position;
}

class RecordTest : public DevlinkTest
{
};

TEST_F(RecordTest, FileSearchDeliversADayInBatchesWithTypeFilter)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const QDateTime from = Yesterday(0);
    const QDateTime to = Yesterday(23, 59, 59);
    const std::int64_t daySeconds = from.secsTo(to) + 1;

    const DLK_FILECOND_V30 all = FileCondition(1, 255, from, to);
    const std::int32_t find = DLK_FindFile_V30(user, &all);
    ASSERT_GE(find, 0) << DLK_GetLastError();
    const FindRun run = RunFileSearch(find);
    EXPECT_TRUE(DLK_FindClose_V30(find));
    EXPECT_EQ(run.lastStatus, DLK_NOMOREFILE);
    EXPECT_GE(run.searchingAnswers, 1);
    // Ten-minute files cover the day, more than one batch of them; the file running at
    // midnight belongs to the day before but overlaps it.
    ASSERT_GE(run.files.size(), static_cast<std::size_t>(daySeconds / 600));
    for (std::size_t i = 1; i < run.files.size(); ++i) {
        EXPECT_EQ(TimeOf(run.files[i - 1].stopTime), TimeOf(run.files[i].startTime));
        EXPECT_EQ(run.files[i].fileSize, 600u * 64u * 1024u);
        EXPECT_EQ(std::string(run.files[i].fileName, 2), "ch");
    }

    const DLK_FILECOND_V30 motion = FileCondition(1, 1, from, to);
    const std::int32_t motionFind = DLK_FindFile_V30(user, &motion);
    ASSERT_GE(motionFind, 0);
    const FindRun motionRun = RunFileSearch(motionFind);
    DLK_FindClose_V30(motionFind);
    ASSERT_FALSE(motionRun.files.empty());
    for (const DLK_FINDDATA_V30& file : motionRun.files)
        EXPECT_EQ(file.fileType, 1);
    EXPECT_LT(motionRun.files.size(), run.files.size() / 2);
}

TEST_F(RecordTest, SearchFailuresAndEmptyRangesAreReported)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_FILECOND_V30 cond = FileCondition(1, 255, Yesterday(8), Yesterday(9));

    m_pSite->Simulator().SetFault("DVR-1", "find", DLK_ERR_BUSY, 1);
    EXPECT_EQ(DLK_FindFile_V30(user, &cond), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_BUSY);

    m_pSite->Simulator().SetFault("DVR-1", "findnext", DLK_ERR_DEVICE_TIMEOUT, 1);
    const std::int32_t cut = DLK_FindFile_V30(user, &cond);
    ASSERT_GE(cut, 0);
    DLK_FINDDATA_V30 data{};
    EXPECT_EQ(DLK_FindNextFile_V30(cut, &data), DLK_FILE_EXCEPTION);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_DEVICE_TIMEOUT);
    DLK_FindClose_V30(cut);

    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-30);
    const DLK_FILECOND_V30 empty = FileCondition(1, 255, longAgo, longAgo.addSecs(3600));
    const std::int32_t none = DLK_FindFile_V30(user, &empty);
    ASSERT_GE(none, 0);
    EXPECT_EQ(RunFileSearch(none).lastStatus, DLK_FILE_NOFIND);
    DLK_FindClose_V30(none);

    EXPECT_EQ(DLK_FindNextFile_V30(none, &data), DLK_FILE_EXCEPTION);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
    const DLK_FILECOND_V30 badChannel = FileCondition(9, 255, Yesterday(8), Yesterday(9));
    EXPECT_EQ(DLK_FindFile_V30(user, &badChannel), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);
}

TEST_F(RecordTest, ARunStopsAtTheDeviceLimit)
{
    // Twenty-second files: a day holds more than one run of 4000.
    const std::int32_t user = Login("IPC-1");
    ASSERT_GE(user, 0);
    const DLK_FILECOND_V30 cond = FileCondition(1, 255, Yesterday(0), Yesterday(23, 59, 59));
    const std::int32_t find = DLK_FindFile_V30(user, &cond);
    ASSERT_GE(find, 0);
    const FindRun run = RunFileSearch(find);
    DLK_FindClose_V30(find);
    EXPECT_EQ(run.files.size(), 4000u);
}

TEST_F(RecordTest, PlaybackByTimeRunsToTheEndWithPauseAndSpeed)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_TIME start = DeviceTimeOf(Yesterday(10));
    const DLK_TIME stop = DeviceTimeOf(Yesterday(10, 0, 8));
    const std::int32_t play = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << DLK_GetLastError();
    PlaySink sink;
    ASSERT_TRUE(DLK_SetPlayDataCallBack(play, &PlaySink::OnData, &sink));
    EXPECT_EQ(Position(play), 0u);
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr));
    EXPECT_TRUE(WaitFor([&] { return sink.blocks > 0; }));
    EXPECT_EQ(sink.headers, 1);

    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYPAUSE, 0, nullptr));
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYRESTART, 0, nullptr));
    for (int i = 0; i < 6; ++i) // beyond the fastest: stays at 16x
        ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYFAST, 0, nullptr));
    EXPECT_TRUE(WaitFor([&] { return Position(play) == 100; }));
    std::uint32_t played = 0;
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYGETTIME, 0, &played));
    EXPECT_EQ(played, 8u);
    EXPECT_GE(sink.blocks, 8 * 25 - 1);

    // A seek back plays the rest again.
    DLK_TIME back = DeviceTimeOf(Yesterday(10, 0, 4));
    ASSERT_TRUE(DLK_PlayBackControl_V40(play, DLK_PLAYSETTIME, &back, sizeof back, nullptr,
                                        nullptr));
    EXPECT_TRUE(WaitFor([&] { return Position(play) < 100; }));
    EXPECT_TRUE(WaitFor([&] { return Position(play) == 100; }));
    DLK_TIME outside = DeviceTimeOf(Yesterday(11));
    EXPECT_FALSE(DLK_PlayBackControl_V40(play, DLK_PLAYSETTIME, &outside, sizeof outside,
                                         nullptr, nullptr));
    EXPECT_TRUE(DLK_StopPlayBack(play));
    EXPECT_FALSE(DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
}

// At full rate the device is done long before a slow receiver: the end is reported only
// once the last block has reached the callback, also after a seek and a refused seek.
TEST_F(RecordTest, TheEndIsReportedOnlyAfterTheLastDataWasDelivered)
{
    struct SlowSink
    {
        std::atomic<int> blocks{0};
        static void OnData(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t size,
                           void* user)
        {
            if (type != DLK_STREAMDATA || size == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            ++static_cast<SlowSink*>(user)->blocks;
        }
    };
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_TIME start = DeviceTimeOf(Yesterday(10));
    const DLK_TIME stop = DeviceTimeOf(Yesterday(10, 0, 8));
    const std::int32_t play = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << DLK_GetLastError();
    SlowSink sink;
    ASSERT_TRUE(DLK_SetPlayDataCallBack(play, &SlowSink::OnData, &sink));
    const std::uint32_t unpaced = 1024 * 1024;
    ASSERT_TRUE(DLK_PlayBackControl_V40(play, DLK_PLAY_SETSPEED, &unpaced, sizeof unpaced,
                                        nullptr, nullptr));
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr));
    ASSERT_TRUE(WaitFor([&] { return Position(play) == 100; }));
    EXPECT_GE(sink.blocks, 8 * 25 - 1);

    sink.blocks = 0;
    DLK_TIME back = DeviceTimeOf(Yesterday(10, 0, 4));
    ASSERT_TRUE(DLK_PlayBackControl_V40(play, DLK_PLAYSETTIME, &back, sizeof back, nullptr,
                                        nullptr));
    DLK_TIME outside = DeviceTimeOf(Yesterday(11));
    EXPECT_FALSE(DLK_PlayBackControl_V40(play, DLK_PLAYSETTIME, &outside, sizeof outside,
                                         nullptr, nullptr));
    ASSERT_TRUE(WaitFor([&] { return Position(play) == 100; }));
    EXPECT_GE(sink.blocks, 4 * 25 - 1);
    EXPECT_TRUE(DLK_StopPlayBack(play));
}

// A stream the device breaks off after one second: a slow receiver hears of the break only
// once every block sent before it has reached the callback, so a stop then loses none.
TEST_F(RecordTest, ABreakIsReportedOnlyAfterTheDataSentBeforeItWasDelivered)
{
    struct SlowSink
    {
        std::atomic<int> blocks{0};
        static void OnData(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t size,
                           void* user)
        {
            if (type != DLK_STREAMDATA || size == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ++static_cast<SlowSink*>(user)->blocks;
        }
    };
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "playcut", DLK_ERR_RECEIVE, 1));
    const DLK_TIME start = DeviceTimeOf(Yesterday(10));
    const DLK_TIME stop = DeviceTimeOf(Yesterday(10, 0, 8));
    const std::int32_t play = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << DLK_GetLastError();
    SlowSink sink;
    ASSERT_TRUE(DLK_SetPlayDataCallBack(play, &SlowSink::OnData, &sink));
    const std::uint32_t unpaced = 1024 * 1024;
    ASSERT_TRUE(DLK_PlayBackControl_V40(play, DLK_PLAY_SETSPEED, &unpaced, sizeof unpaced,
                                        nullptr, nullptr));
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr));
    ASSERT_TRUE(WaitFor([&] { return Position(play) == 200; }));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RECEIVE);
    // One second at 25 frames a second, all of it before the stop.
    EXPECT_EQ(sink.blocks, 25);
    EXPECT_TRUE(DLK_StopPlayBack(play));
    EXPECT_EQ(sink.blocks, 25);
}

TEST_F(RecordTest, SingleFramesComeOneForEachStepUntilNormalSpeed)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_TIME start = DeviceTimeOf(Yesterday(10));
    const DLK_TIME stop = DeviceTimeOf(Yesterday(10, 5));
    const std::int32_t play = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << DLK_GetLastError();
    PlaySink sink;
    ASSERT_TRUE(DLK_SetPlayDataCallBack(play, &PlaySink::OnData, &sink));
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr));
    EXPECT_TRUE(WaitFor([&] { return sink.blocks > 0; }));
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYFRAME, 0, nullptr));
    // The step's own frame, and one the device may have had on its way, arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int held = sink.blocks;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYFRAME, 0, nullptr));
    EXPECT_TRUE(WaitFor([&] { return sink.blocks >= held + 3; }));
    // Held: the recording's pace would have sent ten more meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(sink.blocks, held + 3);
    ASSERT_TRUE(DLK_PlayBackControl(play, DLK_PLAYNORMAL, 0, nullptr));
    EXPECT_TRUE(WaitFor([&] { return sink.blocks > held + 13; }));
    DLK_StopPlayBack(play);
}

TEST_F(RecordTest, PlaybackByNameAndItsRefusals)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_FILECOND_V30 cond = FileCondition(1, 255, Yesterday(12), Yesterday(12, 5));
    const std::int32_t find = DLK_FindFile_V30(user, &cond);
    ASSERT_GE(find, 0);
    const FindRun run = RunFileSearch(find);
    DLK_FindClose_V30(find);
    ASSERT_FALSE(run.files.empty());
    const std::string name(run.files[0].fileName, strnlen(run.files[0].fileName, 100));

    const std::int32_t play = DLK_PlayBackByName(user, name.c_str(), nullptr);
    ASSERT_GE(play, 0) << DLK_GetLastError();
    PlaySink sink;
    DLK_SetPlayDataCallBack(play, &PlaySink::OnData, &sink);
    DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr);
    EXPECT_TRUE(WaitFor([&] { return sink.blocks > 0; }));
    DLK_StopPlayBack(play);

    EXPECT_EQ(DLK_PlayBackByName(user, "ch01_12345", nullptr), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NO_RECORD);
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-30);
    const DLK_TIME oldStart = DeviceTimeOf(longAgo);
    const DLK_TIME oldStop = DeviceTimeOf(longAgo.addSecs(60));
    EXPECT_EQ(DLK_PlayBackByTime(user, 1, &oldStart, &oldStop, nullptr), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NO_RECORD);
    m_pSite->Simulator().SetFault("DVR-1", "playback", DLK_ERR_TOO_MANY_LINKS, 1);
    EXPECT_EQ(DLK_PlayBackByName(user, name.c_str(), nullptr), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_TOO_MANY_LINKS);
}

std::vector<DLK_LABEL_FINDDATA> FindLabels(std::int32_t user, const char* name)
{
    DLK_LABEL_COND cond{};
    cond.size = sizeof cond;
    cond.channel = 1;
    cond.startTime = DeviceTimeOf(Yesterday(0));
    cond.stopTime = DeviceTimeOf(Yesterday(23));
    std::strncpy(cond.labelName, name, sizeof cond.labelName);
    std::vector<DLK_LABEL_FINDDATA> labels;
    const std::int32_t find = DLK_FindRecordLabel(user, &cond);
    if (find < 0)
        return labels;
    for (;;) {
        DLK_LABEL_FINDDATA data{};
        const int status = DLK_FindNextLabel(find, &data);
        if (status == DLK_FILE_SUCCESS)
            labels.push_back(data);
        else if (status != DLK_ISFINDING)
            break;
    }
    DLK_StopFindLabel(find);
    return labels;
}

TEST_F(RecordTest, LabelsAreAddedRenamedAndDeleted)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_TIME start = DeviceTimeOf(Yesterday(14));
    const DLK_TIME stop = DeviceTimeOf(Yesterday(15));
    const std::int32_t play = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0);
    DLK_LABEL_INSERT insert{};
    insert.size = sizeof insert;
    insert.time = DeviceTimeOf(Yesterday(14, 30));
    std::strcpy(insert.labelName, "door open");
    char labelId[DLK_LABEL_ID_LEN] = {};
    ASSERT_TRUE(DLK_InsertRecordLabel(play, &insert, labelId));
    insert.time = DeviceTimeOf(Yesterday(16)); // outside what is played
    char refused[DLK_LABEL_ID_LEN] = {};
    EXPECT_FALSE(DLK_InsertRecordLabel(play, &insert, refused));
    DLK_StopPlayBack(play);

    std::vector<DLK_LABEL_FINDDATA> labels = FindLabels(user, "");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_STREQ(labels[0].labelName, "door open");
    EXPECT_EQ(TimeOf(labels[0].time), Yesterday(14, 30));

    DLK_LABEL_MODIFY modify{};
    std::memcpy(modify.labelId, labelId, sizeof modify.labelId);
    std::strcpy(modify.labelName, "door closed");
    ASSERT_TRUE(DLK_ModifyRecordLabel(user, &modify));
    EXPECT_EQ(FindLabels(user, "door open").size(), 0u);
    EXPECT_EQ(FindLabels(user, "door closed").size(), 1u);

    DLK_LABEL_DELETE remove{};
    remove.size = sizeof remove;
    remove.mode = 1;
    remove.count = 1;
    std::memcpy(remove.labelIds[0], labelId, DLK_LABEL_ID_LEN);
    ASSERT_TRUE(DLK_DelRecordLabel(user, &remove));
    EXPECT_TRUE(FindLabels(user, "").empty());
    EXPECT_FALSE(DLK_DelRecordLabel(user, &remove));
}

TEST_F(RecordTest, SmartSearchFindsMotionOnlyInsideTheArea)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    auto run = [&](bool withArea) {
        DLK_SMART_COND cond{};
        cond.channel = 1;
        cond.startTime = DeviceTimeOf(Yesterday(6));
        cond.stopTime = DeviceTimeOf(Yesterday(8));
        cond.sensitivity = 2;
        if (withArea)
            cond.motionMap[96 * 3 + 5] = 1;
        std::vector<DLK_SMART_RESULT> hits;
        const std::int32_t find = DLK_SmartSearch(user, &cond);
        EXPECT_GE(find, 0);
        for (int status = 0; find >= 0 && status != DLK_NOMOREFILE
                             && status != DLK_FILE_NOFIND && status != DLK_FILE_EXCEPTION;) {
            DLK_SMART_RESULT hit{};
            status = DLK_SearchNextInfo(find, &hit);
            if (status == DLK_FILE_SUCCESS)
                hits.push_back(hit);
        }
        DLK_StopSearch(find);
        return hits;
    };
    const std::vector<DLK_SMART_RESULT> hits = run(true);
    // Every third ten-minute file is a motion recording: four in two hours.
    ASSERT_EQ(hits.size(), 4u);
    for (const DLK_SMART_RESULT& hit : hits)
        EXPECT_EQ(TimeOf(hit.startTime).secsTo(TimeOf(hit.stopTime)), 10);
    EXPECT_TRUE(run(false).empty());
}

TEST_F(RecordTest, PcnvrServerSearchesAndPlaysForADevice)
{
    const std::int32_t server = Login("NVRS-1");
    ASSERT_GE(server, 0);
    DLK_PCNVR_FILECOND cond{};
    cond.size = sizeof cond;
    std::strcpy(cond.deviceAddress, "127.0.0.1");
    std::strcpy(cond.deviceSerial, "TDVR0001");
    cond.channel = 2;
    cond.fileType = 255;
    cond.startTime = DeviceTimeOf(Yesterday(1));
    cond.stopTime = DeviceTimeOf(Yesterday(3));
    const std::int32_t find = DLK_FindFile_PCNVR(server, &cond);
    ASSERT_GE(find, 0) << DLK_GetLastError();
    int found = 0;
    for (int status = 0; status != DLK_NOMOREFILE;) {
        DLK_PCNVR_FINDDATA data{};
        status = DLK_FindNextFile_PCNVR(find, &data);
        ASSERT_NE(status, DLK_FILE_EXCEPTION);
        found += status == DLK_FILE_SUCCESS ? 1 : 0;
    }
    DLK_FindClose_PCNVR(find);
    EXPECT_GE(found, 2);

    DLK_PCNVR_PLAYCOND playCond{};
    playCond.size = sizeof playCond;
    playCond.channel = 2;
    playCond.startTime = DeviceTimeOf(Yesterday(1));
    playCond.stopTime = DeviceTimeOf(Yesterday(1, 0, 2));
    const std::int32_t play = DLK_PlayBackByTime_PCNVR(server, &playCond);
    ASSERT_GE(play, 0) << DLK_GetLastError();
    PlaySink sink;
    DLK_SetPlayDataCallBack(play, &PlaySink::OnData, &sink);
    DLK_PlayBackControl(play, DLK_PLAYSTART, 0, nullptr);
    EXPECT_TRUE(WaitFor([&] { return sink.blocks > 0; }));
    DLK_StopPlayBack(play);

    // A device is no PC NVR server.
    const std::int32_t device = Login("DVR-1");
    EXPECT_EQ(DLK_FindFile_PCNVR(device, &cond), -1);
}

} // namespace

namespace {

template <typename Entry, typename Next>
std::vector<Entry> RunSearch(std::int32_t findHandle, Next next, int* lastStatus)
{
    std::vector<Entry> entries;
    for (;;) {
        Entry entry{};
        const int status = next(findHandle, &entry);
        if (status == DLK_FILE_SUCCESS)
            entries.push_back(entry);
        else if (status != DLK_ISFINDING) {
            *lastStatus = status;
            return entries;
        }
    }
}

DLK_EVENT_COND EventCondition(std::uint16_t major, int source, const QDateTime& from,
                              const QDateTime& to)
{
    DLK_EVENT_COND cond{};
    cond.majorType = major;
    cond.minorType = 0xFFFF;
    cond.startTime = DeviceTimeOf(from);
    cond.stopTime = DeviceTimeOf(to);
    cond.sources[source] = 1;
    return cond;
}

// The events of one source between 06:00 and 08:00 yesterday, searched to the end; status
// gets the search's last answer.
std::vector<DLK_EVENT_FINDDATA> FindEvents(std::int32_t user, std::uint16_t major, int source,
                                           int* status)
{
    const DLK_EVENT_COND cond = EventCondition(major, source, Yesterday(6), Yesterday(8));
    const std::int32_t find = DLK_FindFileByEvent(user, &cond);
    if (find < 0) {
        ADD_FAILURE() << "search refused: " << DLK_GetLastError();
        return {};
    }
    std::vector<DLK_EVENT_FINDDATA> events =
        RunSearch<DLK_EVENT_FINDDATA>(find, DLK_FindNextEvent, status);
    EXPECT_TRUE(DLK_FindClose_V30(find));
    return events;
}

// The channel indexes an event names.
std::vector<int> NamedChannels(const DLK_EVENT_FINDDATA& event)
{
    std::vector<int> named;
    for (int j = 0; j < 64; ++j) {
        if (event.channels[j] == 1)
            named.push_back(j);
    }
    return named;
}

} // namespace

TEST_F(RecordTest, EventSearchFindsMotionOfAChannelAndAlarmInputsOnEveryChannel)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    // Two hours of ten-minute files: every third is a motion recording, every fifth an alarm
    // recording; the alarm file ending at the start of the range is outside it.
    struct Case {
        std::uint16_t major;
        int source;
        std::size_t events;
        int offset;                    // seconds into its recording an event starts
        std::vector<int> channelIndexes;
    } cases[] = {
        {DLK_EVENT_MOTION, 1, 4, 10, {1}},          // channel 2
        {DLK_EVENT_ALARMIN, 3, 2, 5, {0, 1, 2, 3}}, // alarm input 3 records every channel
    };
    for (const Case& c : cases) {
        int status = 0;
        const std::vector<DLK_EVENT_FINDDATA> events = FindEvents(user, c.major, c.source, &status);
        EXPECT_EQ(status, DLK_NOMOREFILE);
        ASSERT_EQ(events.size(), c.events) << "major " << c.major;
        for (const DLK_EVENT_FINDDATA& event : events) {
            EXPECT_EQ(event.majorType, c.major);
            EXPECT_EQ(TimeOf(event.startTime).secsTo(TimeOf(event.stopTime)), 10);
            EXPECT_EQ(TimeOf(event.startTime).time().second(), c.offset);
            EXPECT_EQ(NamedChannels(event), c.channelIndexes);
        }
    }
    // A source the device does not have fails the search.
    const DLK_EVENT_COND badChannel = EventCondition(DLK_EVENT_MOTION, 9, Yesterday(6), Yesterday(8));
    EXPECT_EQ(DLK_FindFileByEvent(user, &badChannel), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);
    const DLK_EVENT_COND badInput = EventCondition(DLK_EVENT_ALARMIN, 4, Yesterday(6), Yesterday(8));
    EXPECT_EQ(DLK_FindFileByEvent(user, &badInput), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    // Event searches are their own kind: the record-file call does not read them.
    const DLK_EVENT_COND motion = EventCondition(DLK_EVENT_MOTION, 0, Yesterday(6), Yesterday(8));
    const std::int32_t find = DLK_FindFileByEvent(user, &motion);
    ASSERT_GE(find, 0);
    DLK_FINDDATA_V30 file{};
    EXPECT_EQ(DLK_FindNextFile_V30(find, &file), DLK_FILE_EXCEPTION);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
    EXPECT_TRUE(DLK_FindClose_V30(find));
    EXPECT_FALSE(DLK_FindClose_V30(find));
}

// An event names the channels its source is configured to record, as the client last set
// them: the record channels of the motion part of a channel's picture configuration and
// the linked channels of an alarm input's configuration.
TEST_F(RecordTest, EventsNameTheChannelsTheirSourceIsConfiguredToRecord)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    constexpr std::size_t kMotionRecordChannels = 768 + 6472;
    constexpr std::size_t kAlarmInLinks = 364;
    struct Case {
        std::uint32_t getCommand, setCommand, size;
        std::size_t flags;
        std::uint16_t major;
        int source;                  // channel index or alarm input number
        std::int32_t configChannel;  // what the record is read and written for
        std::vector<int> linked;     // channel indexes to record
    } cases[] = {
        {DLK_GET_PICCFG, DLK_GET_PICCFG + 1, 7752, kMotionRecordChannels, DLK_EVENT_MOTION, 1, 2,
         {0, 1, 3}},
        {DLK_GET_ALARMINCFG, DLK_GET_ALARMINCFG + 1, 1020, kAlarmInLinks, DLK_EVENT_ALARMIN, 3, 3,
         {2}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> record(c.size, 0);
        std::uint32_t returned = 0;
        ASSERT_NE(DLK_GetDVRConfig(user, c.getCommand, c.configChannel, record.data(), c.size,
                                   &returned),
                  0);
        std::fill(record.begin() + static_cast<long>(c.flags),
                  record.begin() + static_cast<long>(c.flags) + 64, 0);
        for (int index : c.linked)
            record[c.flags + static_cast<std::size_t>(index)] = 1;
        ASSERT_NE(DLK_SetDVRConfig(user, c.setCommand, c.configChannel, record.data(), c.size), 0);

        int status = 0;
        const std::vector<DLK_EVENT_FINDDATA> events = FindEvents(user, c.major, c.source, &status);
        ASSERT_FALSE(events.empty()) << "major " << c.major;
        for (const DLK_EVENT_FINDDATA& event : events)
            EXPECT_EQ(NamedChannels(event), c.linked) << "major " << c.major;
    }
}

TEST_F(RecordTest, PictureSearchAndDownloadOfStoredPictures)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    auto search = [&](std::uint8_t type, const char* card) {
        DLK_PICTURE_COND cond{};
        cond.size = sizeof cond;
        cond.channel = 1;
        cond.pictureType = type;
        cond.useCardNo = card[0] != 0 ? 1 : 0;
        std::strncpy(cond.cardNumber, card, sizeof cond.cardNumber);
        cond.startTime = DeviceTimeOf(Yesterday(6));
        cond.stopTime = DeviceTimeOf(Yesterday(8));
        const std::int32_t find = DLK_FindPicture(user, &cond);
        EXPECT_GE(find, 0) << DLK_GetLastError();
        int status = 0;
        std::vector<DLK_PICTURE_FINDDATA> pictures =
            RunSearch<DLK_PICTURE_FINDDATA>(find, DLK_FindNextPicture, &status);
        EXPECT_TRUE(DLK_CloseFindPicture(find));
        return pictures;
    };
    // One picture at each of the four motion and two alarm events of the two hours.
    const std::vector<DLK_PICTURE_FINDDATA> all = search(0xFF, "");
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(search(1, "").size(), 4u);
    EXPECT_EQ(search(2, "").size(), 2u);
    EXPECT_TRUE(search(0xFF, "1234").empty());

    const DLK_PICTURE_FINDDATA& first = all.front();
    const std::string name(first.fileName, strnlen(first.fileName, sizeof first.fileName));
    std::vector<char> buffer(first.fileSize);
    std::uint32_t returned = 0;
    ASSERT_TRUE(DLK_GetPicture_V30(user, name.c_str(), buffer.data(),
                                   static_cast<std::uint32_t>(buffer.size()), &returned))
        << DLK_GetLastError();
    EXPECT_EQ(returned, first.fileSize);
    const QImage picture = QImage::fromData(
        QByteArray(buffer.data(), static_cast<int>(returned)), "JPEG");
    EXPECT_EQ(picture.size(), QSize(352, 288));

    EXPECT_FALSE(DLK_GetPicture_V30(user, name.c_str(), buffer.data(), returned - 1, &returned));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_BUFFER_TOO_SMALL);
    EXPECT_FALSE(DLK_GetPicture_V30(user, "pic01_12", buffer.data(),
                                    static_cast<std::uint32_t>(buffer.size()), &returned));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NO_RECORD);
    EXPECT_FALSE(DLK_GetPicture_V30(user, "", buffer.data(),
                                    static_cast<std::uint32_t>(buffer.size()), &returned));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
}
