// A device that records to a NAS: its network disk in the NFS record, file names that say
// where on the NAS a file is, and a share folder that a mapped drive reads.
#include "devlink/Devlink.h"
#include "devsim/CSimulator.h"
#include "diskread/Diskread.h"
#include "diskread/RecordingFile.h"
#include "hostutil/Hostutil.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Puts the given JSON object in as the "nas" value of a one-device site. The 600-second files and
// the width of 160 are checked again later, when the recording is read from the share.
QByteArray SiteWithNas(const char* nas)
{
    return QStringLiteral(
               R"({"devices": [{"name": "D", "role": "dvr", "serial": "S1",
                   "users": [{"name": "admin", "password": "12345"}],
                   "analogChannels": ["C1", "C2"], "mainSize": [160, 120],
                   "recording": {"days": 1, "fileSeconds": 600, "nas": %1}}]})")
        .arg(QString::fromLatin1(nas))
        .toUtf8();
}

class NasShareTest : public ::testing::Test
{
protected:
    // Shares and mapped drives become folders below the test's temporary folder, so nothing
    // outside it is needed. This comes before Start(), as the simulator is to set up its share
    // there.
    void SetUp() override
    {
        hostutil::SetShareRoot(m_root.filePath("shares").toStdString());
        hostutil::SetDriveRoot(m_root.filePath("drives").toStdString());
    }
    // The roots are set through free functions and would outlast the fixture, so they are reset
    // for the next test. The drive is released first, while the roots it was mapped under still
    // apply.
    void TearDown() override
    {
        MapCancelLocalTarget("Z:", 1);
        m_simulator.Stop();
        hostutil::SetShareRoot({});
        hostutil::SetDriveRoot({});
    }
    // Hands the result and the error text back instead of asserting, because one of the tests
    // expects the start to fail.
    bool Start(const QByteArray& site, QString* error)
    {
        devsim::SimulatorOptions options;
        options.siteJson = site;
        options.stateFolder = m_root.filePath("state");
        options.videoCacheFolder = VanticTest::CTestSite::VideoCacheFolder();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        return m_simulator.Start(options, error);
    }

    QTemporaryDir m_root;
    devsim::CSimulator m_simulator;
};

TEST_F(NasShareTest, BadNasValuesKeepTheSiteFromStarting)
{
    // Each entry has one thing wrong: disk number 7, a slash in the host, ".." in the directory, a
    // directory without a leading slash, and no user.
    for (const char* bad :
         {R"({"host": "10.0.0.9", "directory": "/nas", "disk": 7, "user": "u"})",
          R"({"host": "nas/x", "directory": "/nas", "user": "u"})",
          R"({"host": "10.0.0.9", "directory": "/nas/../etc", "user": "u"})",
          R"({"host": "10.0.0.9", "directory": "nas", "user": "u"})",
          R"({"host": "10.0.0.9", "directory": "/nas"})"}) {
        QString error;
        EXPECT_FALSE(Start(SiteWithNas(bad), &error)) << bad;
        EXPECT_TRUE(error.contains(QStringLiteral("NAS"))) << error.toStdString();
        m_simulator.Stop();
    }
}

TEST_F(NasShareTest, RecordingsOnTheNasAreNamedConfiguredAndReadableThroughAMappedDrive)
{
    QString error;
    ASSERT_TRUE(Start(SiteWithNas(R"({"host": "127.0.0.9", "directory": "/vantic/nas",
                                      "disk": 9, "unit": 1, "dataFolders": 2,
                                      "user": "nasuser", "password": "secret12"})"),
                      &error))
        << error.toStdString();
    ASSERT_TRUE(DLK_Init());
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t user = DLK_Login_V30("127.0.0.1", m_simulator.DevicePort("D"), "admin",
                                            "12345", &info);
    ASSERT_GE(user, 0) << DLK_GetLastError();

    // Disk 9 unit 1 is entry 3 of the NFS record.
    std::vector<std::uint8_t> nfs(5508, 0);
    std::uint32_t returned = 0;
    ASSERT_TRUE(DLK_GetDVRConfig(user, DLK_GET_NFSCFG, 0, nfs.data(), nfs.size(), &returned));
    // The record is 4 bytes followed by 16 entries of 344 bytes, 5508 in all, so entry 3 begins at
    // 4 + 3 * 344 = 1036. Within an entry the host is at offset 4 and the directory at 148.
    const std::uint8_t* entry = nfs.data() + 4 + 3 * 344;
    EXPECT_EQ(entry[0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(entry + 4), "127.0.0.9");
    EXPECT_STREQ(reinterpret_cast<const char*>(entry + 148), "/vantic/nas");

    // Taken once and used for both the file search and the playback, so the two refer to the same
    // moment.
    const QDateTime now = QDateTime::currentDateTime();
    DLK_FILECOND_V30 cond{};
    cond.channel = 2;
    cond.fileType = 255;
    cond.isLocked = 255;
    // Half an hour of 600-second files touches at least three of them, which is why three or more
    // names are expected below.
    const QDateTime from = now.addSecs(-1800);
    cond.startTime = {from.date().year(), from.date().month(), from.date().day(),
                      from.time().hour(), from.time().minute(), from.time().second()};
    cond.stopTime = {now.date().year(), now.date().month(), now.date().day(),
                     now.time().hour(), now.time().minute(), now.time().second()};
    const std::int32_t find = DLK_FindFile_V30(user, &cond);
    ASSERT_GE(find, 0);
    std::vector<std::string> names;
    // Goes on while the search is still working or has just delivered a file; any other status
    // ends it. The length of a name is bounded because it may fill its array without a terminating
    // zero.
    for (int status = DLK_ISFINDING; status == DLK_ISFINDING || status == DLK_FILE_SUCCESS;) {
        DLK_FINDDATA_V30 data{};
        status = DLK_FindNextFile_V30(find, &data);
        if (status == DLK_FILE_SUCCESS)
            names.emplace_back(data.fileName, strnlen(data.fileName, sizeof data.fileName));
    }
    DLK_FindClose_V30(find);
    // The device session ends here. Everything after this reads the share through the mapped
    // drive, without a login to the device.
    DLK_Logout_V30(user);
    DLK_Cleanup();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        ASSERT_EQ(name.size(), 22u) << name;
        EXPECT_EQ(name.substr(0, 9), "ch02_0901") << name;  // channel 2, disk 9, unit 1
    }
    // Files alternate between the two data folders.
    EXPECT_NE(names[0].substr(9, 2), names[1].substr(9, 2));

    // The share: "<host>/<directory with its second slash an underscore>/datadirN".
    ASSERT_EQ(MapNetworkDriveToLocal(0, "127.0.0.9", "vantic_nas/datadir1", "Z:", "nasuser",
                                     "wrong"),
              HU_ERR_ACCESS);
    ASSERT_EQ(MapNetworkDriveToLocal(0, "127.0.0.9", "vantic_nas/datadir1", "Z:", "nasuser",
                                     "secret12"),
              0);
    diskread::Recording recording;
    EXPECT_TRUE(diskread::ReadRecording(hostutil::DriveFolder("Z:") + "/ch02.rec", &recording));
    EXPECT_EQ(recording.fileSeconds, 600);
    EXPECT_EQ(recording.header.width, 160);

    // The counters are atomic because data may be delivered on another thread than the one that
    // waits here.
    struct Sink {
        std::atomic<int> headers{0};
        std::atomic<int> blocks{0};
        static void OnData(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t,
                           void* user)
        {
            auto* sink = static_cast<Sink*>(user);
            ++(type == DRD_SYSHEAD ? sink->headers : sink->blocks);
        }
    } sink;
    // One second of video that ended 59 seconds before the search, so it lies in the past and is
    // already part of the recording.
    const QDateTime start = now.addSecs(-60);
    const QDateTime end = now.addSecs(-59);
    const DRD_TIME a{start.date().year(), start.date().month(), start.date().day(),
                     start.time().hour(), start.time().minute(), start.time().second()};
    const DRD_TIME b{end.date().year(), end.date().month(), end.date().day(),
                     end.time().hour(), end.time().minute(), end.time().second()};
    DRD_PATH path{"Z:", {0, 0, 0}};
    const std::int32_t stream = DRD_GetStreamByTimeEx(&path, &a, &b, 2, 16, Sink::OnData, &sink);
    ASSERT_GE(stream, 0) << DRD_GetLastError();
    // Position 100 marks the end of the stream. The deadline turns a stream that stalls into a
    // failed check instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (DRD_GetPos(stream) != 100 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(DRD_GetPos(stream), 100);
    // Stopped before the counters are checked and before the local sink, whose address the stream
    // holds, goes out of scope.
    DRD_Stop(stream);
    EXPECT_EQ(sink.headers, 1);
    EXPECT_GE(sink.blocks, 20);
}

} // namespace
