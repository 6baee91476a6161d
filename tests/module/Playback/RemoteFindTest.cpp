// Record-file, label and smart searches of the finders against the simulated devices.
#include "RecordingSite.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/Private/RemoteFind/RemoteFindLabelDatas.h"
#include "module/Playback/Private/RemoteFind/RemoteSmartSearchDatas.h"
#include "module/Public/Error.h"

#include <cstring>
#include <memory>
#include <set>

using namespace Vantic;
using namespace VanticTest;

namespace {

class RemoteFindTest : public CRecordingSiteTest
{
};

std::int64_t LocalTime(const QDate& date, int hour, int minute = 0)
{
    return QDateTime(date, QTime(hour, minute)).toSecsSinceEpoch();
}

TEST_F(RemoteFindTest, SearchFilesClipsTheFirstFileAndFiltersByType)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    CRemoteFindFileDatas finder;
    PlaybackFileList files;
    // Ten-minute files: the one from 10:00 is cut at 10:05 with half its size.
    ASSERT_TRUE(finder.SearchFiles(files, user, 1, NetDiskMap(), false, Yesterday(10, 5),
                                   Yesterday(11, 59, 59), 255, 255, std::string()));
    ASSERT_EQ(files.size(), 12u);
    EXPECT_EQ(files[0]->GetStartTime(), Yesterday(10, 5));
    EXPECT_EQ(files[0]->GetEndTime(), Yesterday(10, 10));
    EXPECT_EQ(files[0]->GetFileSize(), 600u * 64 * 1024 / 2);
    EXPECT_EQ(files[1]->GetFileSize(), 600u * 64 * 1024);
    for (const CPlaybackFile* file : files)
        EXPECT_EQ(file->GetFileKind(), PLAYBACK_FILE_DVR_CONTINUOUS);

    ASSERT_TRUE(finder.SearchFiles(files, user, 1, NetDiskMap(), false, Yesterday(0),
                                   Yesterday(23), 1, 255, std::string()));
    ASSERT_FALSE(files.empty());
    for (const CPlaybackFile* file : files)
        EXPECT_EQ(static_cast<const CDVRContinuousFile*>(file)->GetRecordType(), 1);
    DLK_Logout_V30(user);
}

TEST_F(RemoteFindTest, ADayOfMoreThanOneRunIsReadWholeWithoutRepeats)
{
    // Twenty-second files: a day is 4320 files, more than the device's run of 4000.
    const std::int32_t user = Login("IPC-1");
    ASSERT_GE(user, 0);
    CRemoteFindFileDatas finder;
    PlaybackFileList files;
    const std::int64_t from = Yesterday(0);
    const std::int64_t to = Yesterday(23, 59, 59);
    ASSERT_TRUE(finder.SearchFiles(files, user, 1, NetDiskMap(), false, from, to, 255, 255,
                                   std::string()));
    EXPECT_EQ(static_cast<std::int64_t>(files.size()), (to - from + 1) / 20);
    for (std::size_t i = 1; i < files.size(); ++i)
        ASSERT_EQ(files[i - 1]->GetEndTime(), files[i]->GetStartTime()) << i;
    DLK_Logout_V30(user);
}

TEST_F(RemoteFindTest, ARunThatDoesNotMoveOnEndsTheSearch)
{
    // A device that answers every run from its first recording: full runs for ever.
    const std::int32_t user = Login("IPC-1");
    ASSERT_GE(user, 0);
    s_pSite->Simulator().SetFault(QStringLiteral("IPC-1"), "findstuck", 0, -1);
    CRemoteFindFileDatas finder;
    PlaybackFileList files;
    EXPECT_TRUE(finder.SearchFiles(files, user, 1, NetDiskMap(), false, Yesterday(0),
                                   Yesterday(23, 59, 59), 255, 255, std::string()));
    // The second run brought nothing new past the first one's end: no third run.
    EXPECT_EQ(files.size(), 2 * CRemoteFindFileDatas::kMaxRunEntries);
    s_pSite->Simulator().ClearFaults(QStringLiteral("IPC-1"));
    DLK_Logout_V30(user);
}

TEST_F(RemoteFindTest, NvrAndPcNvrSearchesMakeNvrFiles)
{
    const std::int32_t nvr = Login("NVR-1");
    ASSERT_GE(nvr, 0);
    CRemoteFindFileDatas finder;
    PlaybackFileList files;
    ASSERT_TRUE(finder.SearchFiles(files, nvr, 33, NetDiskMap(), true, Yesterday(1),
                                   Yesterday(3), 255, 255, std::string()));
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0]->GetFileKind(), PLAYBACK_FILE_NVR_CONTINUOUS);
    EXPECT_FALSE(static_cast<const CNVRContinuousFile*>(files[0])->IsPCNVR());

    const std::int32_t server = Login("NVRS-1");
    ASSERT_GE(server, 0);
    tagDeviceData device;
    std::strcpy(device.Address, "127.0.0.1");
    std::strcpy(device.Identifier, "TDVR0001");
    ASSERT_TRUE(finder.SearchPCNVRFiles(files, server, 1, Yesterday(1), Yesterday(2, 59, 59),
                                        255, 255, std::string(), device));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(static_cast<const CNVRContinuousFile*>(files[0])->IsPCNVR());
    DLK_Logout_V30(nvr);
    DLK_Logout_V30(server);
}

TEST_F(RemoteFindTest, RefusalsAndBadArgumentsAreReported)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    CRemoteFindFileDatas finder;
    PlaybackFileList files;
    const NetDiskMap none;
    EXPECT_FALSE(finder.SearchFiles(files, user, 1, none, false, Yesterday(1), Yesterday(2), 14,
                                    255, std::string()));
    EXPECT_FALSE(finder.SearchFiles(files, user, 1, none, false, Yesterday(2), Yesterday(1),
                                    255, 255, std::string()));
    EXPECT_FALSE(finder.SearchFiles(files, -1, 1, none, false, Yesterday(1), Yesterday(2), 255,
                                    255, std::string()));
    EXPECT_EQ(finder.GetErrorCode(), 0u);
    EXPECT_THROW(finder.IsFilesExisted(user, 1, Yesterday(1), 254, 255, std::string()), CError);

    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "find", DLK_ERR_BUSY, 1);
    EXPECT_FALSE(finder.SearchFiles(files, user, 1, none, false, Yesterday(1), Yesterday(2),
                                    255, 255, std::string()));
    EXPECT_EQ(finder.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK,
                                                   ERROR_LIBRARY_DEVLINK, DLK_ERR_BUSY));
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "findnext", DLK_ERR_DEVICE_TIMEOUT,
                                  1);
    EXPECT_FALSE(finder.SearchFiles(files, user, 1, none, false, Yesterday(1), Yesterday(2),
                                    255, 255, std::string()));
    EXPECT_EQ(finder.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK,
                                                   ERROR_LIBRARY_DEVLINK,
                                                   DLK_ERR_DEVICE_TIMEOUT));
    DLK_Logout_V30(user);
}

// A device that answers "still searching" for ever: the day query ends at its time limit
// and says so.
TEST_F(RemoteFindTest, ADayQueryOnADeviceThatKeepsSearchingEndsAtItsTimeLimit)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    CRemoteFindFileDatas finder;
    finder.SetFindLimits(FindLimits{300, 100000});
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "findslow", 0, -1);
    EXPECT_FALSE(finder.IsFilesExisted(user, 1, Yesterday(15), 255, 255, std::string()));
    EXPECT_EQ(finder.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, FIND_ERROR_TIMEOUT));
    s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-1"));
    EXPECT_TRUE(finder.IsFilesExisted(user, 1, Yesterday(15), 255, 255, std::string()));
    DLK_Logout_V30(user);
}

TEST_F(RemoteFindTest, RecordDaysAndDayQueries)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    CRemoteFindFileDatas finder;
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(finder.IsFilesExisted(user, 1, Yesterday(15), 255, 255, std::string()));
    EXPECT_FALSE(finder.IsFilesExisted(user, 1, LocalTime(today.addDays(-20), 12), 255, 255,
                                       std::string()));

    std::vector<std::int64_t> days;
    finder.SearchRecordDays(days, user, 1, LocalTime(today.addDays(-5), 12),
                            LocalTime(today, 0, 1), 255, 255, std::string());
    // Two days back to now.
    const std::vector<std::int64_t> expected{LocalTime(today.addDays(-2), 0),
                                             LocalTime(today.addDays(-1), 0),
                                             LocalTime(today, 0)};
    EXPECT_EQ(days, expected);
    finder.SearchRecordDays(days, user, 1, Yesterday(5), Yesterday(4), 255, 255, std::string());
    EXPECT_TRUE(days.empty());
    DLK_Logout_V30(user);
}

TEST(RecordDaysTest, EveryCalendarDayARecordingTouchesIsMarked)
{
    const QDate day(2026, 3, 28); // the night of a European clock change follows
    struct Case
    {
        const char* what;
        std::int64_t start;
        std::int64_t end;
        int days;
    };
    const Case cases[] = {
        {"over midnight", LocalTime(day, 23), LocalTime(day.addDays(1), 1), 2},
        {"ends at midnight", LocalTime(day, 23), LocalTime(day.addDays(1), 0), 1},
        {"three days", LocalTime(day, 12), LocalTime(day.addDays(2), 12), 3},
        {"within a day", LocalTime(day, 1), LocalTime(day, 2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDVRContinuousFile file("f", 0, c.start, c.end, 0, false);
        const std::vector<std::int64_t> days = CRemoteFindFileDatas::DaysOfFiles({&file});
        ASSERT_EQ(static_cast<int>(days.size()), c.days);
        for (int i = 0; i < c.days; ++i)
            EXPECT_EQ(days[static_cast<std::size_t>(i)], LocalTime(day.addDays(i), 0));
    }
}

TEST(NasPathTest, OnlyNamesOfNasDisksOfTheMapBecomeNasPaths)
{
    auto entry = [](std::uint8_t type, const char* address, const char* directory) {
        NetDiskEntry bytes{};
        bytes[0] = type;
        std::strcpy(reinterpret_cast<char*>(bytes.data() + 4), address);
        std::strcpy(reinterpret_cast<char*>(bytes.data() + 148), directory);
        return bytes;
    };
    NetDiskMap map;
    map[3] = entry(0, "192.0.2.7", "/mnt/rec"); // disk 09, unit 01
    map[4] = entry(1, "192.0.2.8", "/mnt/rec"); // disk 10, unit 00: not a NAS
    map[2] = entry(0, "192.0.2.9", "/rec");     // disk 09, unit 00
    struct Case
    {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"ch01_09010320260101000", "192.0.2.7/mnt_rec/datadir3"},
        {"ch01_09000720260101000", "192.0.2.9/rec/datadir7"},
        {"ch01_0901032026010100", ""},   // 21 characters
        {"ch01_12010320260101000", ""},  // disk 12
        {"ch01_10000320260101000", ""},  // not a NAS kind
        {"ch01_11010320260101000", ""},  // not in the map
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRemoteFindFileDatas::NasPathOfFile(c.name, 0, map), c.path) << c.name;
}

TEST_F(RemoteFindTest, LabelsAreInsertedFoundRenamedAndDeleted)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const DLK_TIME start = ToDlkTime(Yesterday(16));
    const DLK_TIME stop = ToDlkTime(Yesterday(17));
    const std::int32_t play = DLK_PlayBackByTime(user, 2, &start, &stop, nullptr);
    ASSERT_GE(play, 0);
    CRemoteFindLabelDatas labels;
    CDVRLabelFile* quick = labels.InsertLabel(user, Yesterday(16, 20), play, std::string());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->GetName(), "TAG");
    ASSERT_NE(labels.InsertLabel(user, Yesterday(16, 10), play, "gate"), nullptr);
    DLK_StopPlayBack(play);

    std::vector<CDVRLabelFile*> found;
    ASSERT_TRUE(labels.SearchLabels(found, user, 2, Yesterday(16), Yesterday(17), std::string()));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetName(), "gate");
    EXPECT_EQ(found[0]->GetStartTime(), Yesterday(16, 10));
    EXPECT_EQ(found[1]->GetName(), "Label"); // the device's name for a quick label

    EXPECT_TRUE(labels.ModifyLabel(user, "gate", Yesterday(16, 10)));
    EXPECT_FALSE(labels.ModifyLabel(user, "x", Yesterday(16, 10) + 1));
    EXPECT_EQ(labels.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                                                   CRemoteFindLabelDatas::LABEL_ERROR_NOT_FOUND));
    ASSERT_TRUE(labels.ModifyLabel(user, "front gate", Yesterday(16, 10)));
    EXPECT_EQ(found[0]->GetName(), "front gate");
    ASSERT_TRUE(labels.DeleteLabel(user, Yesterday(16, 20)));

    ASSERT_TRUE(labels.SearchLabels(found, user, 2, Yesterday(16), Yesterday(17), "front gate"));
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(labels.DeleteLabel(user, Yesterday(16, 10)));
    ASSERT_TRUE(labels.SearchLabels(found, user, 2, Yesterday(16), Yesterday(17), std::string()));
    EXPECT_TRUE(found.empty());
    DLK_Logout_V30(user);
}

TEST_F(RemoteFindTest, SmartSearchChecksSensitivityAndClipsToTheStart)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    std::vector<std::uint8_t> area(DLK_SMART_MAP_BYTES, 0);
    for (int row = 0; row < 18; ++row)
        area[static_cast<std::size_t>(row * 96 + 4)] = 1;
    CRemoteSmartSearchDatas finder;
    std::vector<CDVRSmartFile*> hits;
    EXPECT_FALSE(finder.SmartSearch(hits, user, 1, Yesterday(6), Yesterday(8), area.data(), 0));
    EXPECT_FALSE(finder.SmartSearch(hits, user, 1, Yesterday(6), Yesterday(8), area.data(), 4));
    // Motion lies 10 to 20 s into every third ten-minute file (from 00:20).
    ASSERT_TRUE(finder.SmartSearch(hits, user, 1, Yesterday(6, 20, 15), Yesterday(8),
                                   area.data(), 2));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0]->GetStartTime(), Yesterday(6, 20, 15));
    EXPECT_EQ(hits[0]->GetEndTime(), Yesterday(6, 20, 20));
    EXPECT_EQ(hits[1]->GetEndTime() - hits[1]->GetStartTime(), 10);
    DLK_Logout_V30(user);
}

} // namespace
