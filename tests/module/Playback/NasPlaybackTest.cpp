// Recordings a device keeps on a NAS share: the share mapped to a drive with the stored
// account and read by the disk reader, or played from the device when it cannot be mapped.
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/Private/NetworkDrive/NetworkDriveMapper.h"
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/Private/RemoteStream/RemoteStream.h"
#include "module/Playback/StreamPlayer/StreamPlayer.h"

#include "support/appdir/TestContext.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <devsim/CSimulator.h>
#include <diskread/Diskread.h>
#include <diskread/RecordingFile.h>
#include <hostutil/Hostutil.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Both paths lie on the same host and share and differ only in the data folder, yet each gets a
// drive of its own.
constexpr const char* kNasPath = "127.0.0.9/vantic_nas/datadir1";
constexpr const char* kOtherNasPath = "127.0.0.9/vantic_nas/datadir0";

// Polls every 10 ms and tests the condition before the clock, so a condition that already holds
// succeeds even with no time left. The steady clock keeps the timeout independent of changes to
// the system time.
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

// Counts what a stream delivers. The stream holds a plain pointer to the counter, so a test
// declares the counter first and it is destroyed after the stream. The counts are atomic so that
// they can be read while data is still arriving.
struct DataCounter
{
    std::atomic<int> headers{0};
    std::atomic<int> blocks{0};
    static void OnData(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t,
                       void* user)
    {
        auto* counter = static_cast<DataCounter*>(user);
        ++(type == DLK_SYSHEAD ? counter->headers : counter->blocks);
    }
};

class NasPlaybackTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Device and share times are local: a zone away from UTC shows a mixed-up basis.
        const char* zone = std::getenv("TZ");
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned. An empty string stands for a zone that was not set, and TearDownTestSuite then
        // removes TZ again.
        s_previousZone = zone != nullptr ? zone : "";
        // Kolkata is 5 hours 30 minutes ahead of UTC, so a time taken on the wrong basis misses
        // the recordings by hours. tzset makes the C library take up the new zone before the
        // simulator starts.
        setenv("TZ", "Asia/Kolkata", 1);
        tzset();
        s_pRoot = new QTemporaryDir();
        // From here on, shares and drive letters are folders below the temporary root, so the
        // tests can map drives without touching those of the machine.
        hostutil::SetShareRoot(s_pRoot->filePath("shares").toStdString());
        hostutil::SetDriveRoot(s_pRoot->filePath("drives").toStdString());
        ASSERT_TRUE(DLK_Init());
        devsim::SimulatorOptions options;
        // These values return in the constants of the tests. The directory /vantic/nas appears as
        // the share vantic_nas, two data folders give datadir0 and datadir1, and disk 9 with unit
        // 1 gives the 0901 in the recording names. A recording file covers 600 seconds.
        options.siteJson = R"({"devices": [{"name": "D", "role": "dvr", "serial": "S1",
            "users": [{"name": "admin", "password": "12345"}],
            "analogChannels": ["C1", "C2"], "mainSize": [160, 120],
            "recording": {"days": 1, "fileSeconds": 600,
                "nas": {"host": "127.0.0.9", "directory": "/vantic/nas", "disk": 9,
                        "unit": 1, "dataFolders": 2, "user": "nasuser",
                        "password": "secret12"}}}]})";
        options.stateFolder = s_pRoot->filePath("state");
        options.videoCacheFolder = CTestSite::VideoCacheFolder();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        s_pSimulator = new devsim::CSimulator();
        QString error;
        ASSERT_TRUE(s_pSimulator->Start(options, &error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        // The simulator goes first, as its state folder lies below the root that is deleted last.
        // The pointers are cleared so that nothing stale is left if the suite is set up again.
        delete s_pSimulator;
        s_pSimulator = nullptr;
        DLK_Cleanup();
        hostutil::SetShareRoot({});
        hostutil::SetDriveRoot({});
        delete s_pRoot;
        s_pRoot = nullptr;
        if (s_previousZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", s_previousZone.c_str(), 1);
        tzset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_context.IsValid());
        m_pMapper = CNetworkDriveMapper::GetInstance();
        // The mapper is a single instance that outlives the test, while the store belongs to this
        // test's own folder, so it has to be set anew each time.
        m_pMapper->SetAccountStore(m_store);
        DLK_DEVICEINFO_V30 info{};
        m_userId = DLK_Login_V30("127.0.0.1", s_pSimulator->DevicePort("D"), "admin", "12345",
                                 &info);
        ASSERT_GE(m_userId, 0) << DLK_GetLastError();
    }
    void TearDown() override
    {
        DLK_Logout_V30(m_userId);
        // Cancels every letter the tests can use, including those mapped directly and not through
        // the mapper. Letters that are not mapped are tried as well, and the result is ignored.
        for (char letter = 'D'; letter <= 'Z'; ++letter)
            MapCancelLocalTarget((std::string(1, letter) + ":").c_str(), 1);
    }
    void SetAccount(const char* user, const char* password)
    {
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(m_store.Save(tagNasAccount{user, password}));
    }
    // Channel 2's recordings of the last half hour, found on the device, which names
    // them as files on its NAS disk.
    PlaybackFileList FindRecentFiles()
    {
        // The buffer is 4 leading bytes and 16 entries of 344 bytes: 4 + 16 * 344 = 5508.
        std::vector<std::uint8_t> nfs(5508, 0);
        std::uint32_t returned = 0;
        // A failure gives an empty list, which the caller's check of the size turns into a test
        // failure.
        if (!DLK_GetDVRConfig(m_userId, DLK_GET_NFSCFG, 0, nfs.data(),
                              static_cast<std::uint32_t>(nfs.size()), &returned))
            return {};
        NetDiskMap disks;
        for (int index = 0; index < 16; ++index) {
            NetDiskEntry entry{};
            // Entry 0 starts at byte 4, entry 1 at 348 and the last at 5164, so its 344 bytes end
            // exactly at the end of the buffer.
            std::copy_n(nfs.begin() + 4 + index * 344, entry.size(), entry.begin());
            disks[index] = entry;
        }
        const std::int64_t now = QDateTime::currentSecsSinceEpoch();
        PlaybackFileList files;
        m_finder.SearchFiles(files, m_userId, 2, disks, false, now - 1800, now, 255, 255, "");
        return files;
    }
    // In ch02_090101..., 02 is the channel, 09 the disk, and the two 01 after it are the unit and
    // the data folder, which has to agree with kNasPath. Only the times vary between tests.
    static std::shared_ptr<CPlaybackFile> NasFile(std::int64_t start, std::int64_t end)
    {
        // Channel 2, NAS disk 9 unit 1, data folder 1.
        return std::make_shared<CNASContinuousFile>("ch02_09010100000000000", 0, kNasPath,
                                                    start, end, 0, false);
    }

    static inline std::string s_previousZone;
    static inline QTemporaryDir* s_pRoot = nullptr;
    static inline devsim::CSimulator* s_pSimulator = nullptr;
    CTestContext m_context;
    // Built from m_context, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    CNasAccountStore m_store{m_context.AppDir().FilePath(QStringLiteral("NasAccount.ini"))};
    CNetworkDriveMapper* m_pMapper = nullptr;
    CRemoteFindFileDatas m_finder;
    std::int32_t m_userId = -1;
};

TEST_F(NasPlaybackTest, AccountIsStoredProtectedAndPlainTextIsRefused)
{
    EXPECT_FALSE(m_store.Load().IsSet());
    SetAccount("nasuser", "secret12");
    QFile file(m_store.GetFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret12"));
    EXPECT_EQ(m_store.Load().Password, "secret12");

    // A password written in the clear by hand is not used.
    QSettings(m_store.GetFilePath(), QSettings::IniFormat)
        .setValue(QStringLiteral("NAS/Password"), QStringLiteral("secret12"));
    // The temporary QSettings above writes its change out when it is destroyed at the end of that
    // statement, so Load reads the edited file. The user name is still there, but without a usable
    // password the whole account counts as not set.
    EXPECT_FALSE(m_store.Load().IsSet());
    // Saving an empty account is the way to clear the stored one.
    ASSERT_TRUE(m_store.Save(tagNasAccount()));
    EXPECT_FALSE(m_store.Load().IsSet());
}

TEST_F(NasPlaybackTest, StreamsOfOneFolderShareADriveBelowTheDrivesInUse)
{
    SetAccount("nasuser", "secret12");
    // Z: and Y: are mapped past the mapper, so they are in use but not in its table. The search
    // for a free letter runs down from Z: and therefore arrives at X:.
    ASSERT_EQ(MapNetworkDriveToLocal(0, "127.0.0.9", "vantic_nas/datadir0", "Z:", "nasuser",
                                     "secret12"),
              0);
    ASSERT_EQ(MapNetworkDriveToLocal(0, "127.0.0.9", "vantic_nas/datadir0", "Y:", "nasuser",
                                     "secret12"),
              0);
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kNasPath), "X:");
    // The same path again gets the same drive and only raises the count to 2.
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kNasPath), "X:");
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Count, 2);
    // Z: and Y: already show this very folder, but the mapper reuses only drives of its own table
    // and takes the next free letter.
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kOtherNasPath), "W:");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(hostutil::DriveFolder("X:") + "/"
                                                     + diskread::RecordingFileName(2))));

    // Released by both, and by one too many: the drive stays for the next stream.
    for (int i = 0; i < 3; ++i)
        m_pMapper->ReleaseNetworkDrive(kNasPath);
    // The count goes 2, 1, 0 and stays at 0 for the release too many. If it went negative, the
    // next stream would not bring it back to 1.
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Count, 0);
    EXPECT_FALSE(hostutil::DriveFolder("X:").empty());
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kNasPath), "X:");
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Count, 1);

    // At the end every drive of the table goes, and only those.
    m_pMapper->ReleaseAllDrives();
    // X: and W: are still counted as in use once each, and ReleaseAllDrives cancels them all the
    // same. It is therefore for the end only, when no stream reads from a drive any more.
    EXPECT_TRUE(hostutil::DriveFolder("X:").empty());
    EXPECT_TRUE(hostutil::DriveFolder("W:").empty());
    EXPECT_FALSE(hostutil::DriveFolder("Z:").empty());
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Count, 0);
}

TEST_F(NasPlaybackTest, NoDriveWithoutAccountFreeLetterAcceptedShareOrWellFormedPath)
{
    // No account stored: nothing is tried.
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kNasPath), "");
    EXPECT_TRUE(hostutil::DriveFolder("Z:").empty());

    // A refused account ends the attempt at the first free letter.
    SetAccount("nasuser", "wrong");
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kNasPath), "");
    EXPECT_TRUE(hostutil::DriveFolder("Z:").empty());
    EXPECT_TRUE(hostutil::DriveFolder("Y:").empty());

    SetAccount("nasuser", "secret12");
    // In turn: no folder, no host, an empty folder, a step to the parent folder, and a well-formed
    // path to a host that offers no such share.
    for (const char* bad : {"127.0.0.9", "/vantic_nas/datadir1", "127.0.0.9/", "127.0.0.9/../x",
                            "127.0.0.8/vantic_nas/datadir1"})
        EXPECT_EQ(m_pMapper->CreateNetworkDrive(bad), "") << bad;

    // Every letter from D: to Z: in use.
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        ASSERT_EQ(MapNetworkDriveToLocal(0, "127.0.0.9", "vantic_nas/datadir0",
                                         (std::string(1, letter) + ":").c_str(), "nasuser",
                                         "secret12"),
                  0);
    EXPECT_EQ(m_pMapper->CreateNetworkDrive(kNasPath), "");
    // The failed attempt must leave no letter in the table, or a later stream would take the
    // folder for mapped.
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Drive, "");
}

TEST_F(NasPlaybackTest, FoundNasRecordingPlaysThroughTheMappedDriveWithItsTimes)
{
    SetAccount("nasuser", "secret12");
    const PlaybackFileList files = FindRecentFiles();
    ASSERT_GE(files.size(), 2u);
    // The newest whole file: its last minute has been recorded for sure.
    CPlaybackFile* pFound = files[files.size() - 2];
    // The kind is checked first because the static_cast below does no check of its own.
    ASSERT_EQ(pFound->GetFileKind(), PLAYBACK_FILE_NAS_CONTINUOUS);
    const auto* pNas = static_cast<const CNASContinuousFile*>(pFound);
    EXPECT_EQ(pNas->GetNasChannel(), 2);

    CSystemParamMgr::GetInstance()->Init();
    // Declared before the player, so the native window whose handle the player draws to outlives
    // it.
    QWidget window;
    auto param = std::make_unique<CStreamPlayerParam>();
    param->Window = window.winId();
    param->UserID = m_userId;
    param->ChannelNo = 2;
    CStreamPlayer player(false);
    ASSERT_TRUE(player.SetParam(std::move(param)));
    ASSERT_TRUE(player.SetFileList({pFound}));
    // In a file of 600 seconds this is 540 seconds in, so a player that ignored the start time and
    // began at the front of the file would be noticed.
    const std::int64_t from = pFound->GetEndTime() - 60;
    ASSERT_TRUE(player.StartPlayback(from));
    EXPECT_TRUE(player.IsReadingNAS());
    const std::string drive = m_pMapper->GetDrive(pNas->GetNasPath()).Drive;
    EXPECT_FALSE(drive.empty());
    EXPECT_EQ(m_pMapper->GetDrive(pNas->GetNasPath()).Count, 1);
    ASSERT_TRUE(WaitFor([&] { return player.GetPlayingTime() >= from; }));
    // Reaching the start time is not enough: the upper bound of ten seconds catches a position
    // that is off by the zone or has jumped to the end of the file.
    EXPECT_LT(player.GetPlayingTime(), from + 10);

    player.StopPlayback(false);
    EXPECT_FALSE(player.IsReadingNAS());
    EXPECT_EQ(m_pMapper->GetDrive(pNas->GetNasPath()).Count, 0);
    CSystemParamMgr::GetInstance()->Fini();
}

TEST_F(NasPlaybackTest, NasStreamControlsAndARestartReleaseTheDrive)
{
    SetAccount("nasuser", "secret12");
    DataCounter counter;
    CRemoteStream stream;
    stream.SetDataCallBack(&DataCounter::OnData, &counter);
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // Two seconds of recording from two minutes ago: surely written by now, and short enough to be
    // played to the end within the wait.
    auto file = NasFile(now - 120, now - 118);
    ASSERT_TRUE(stream.StartByTime(file, m_userId, 2));
    EXPECT_TRUE(stream.IsReadingNAS());
    EXPECT_TRUE(WaitFor([&] { return stream.GetStreamPos() == CRemoteStream::kPositionEnd; }));
    // The header comes once for the whole stream, not once for each block.
    EXPECT_EQ(counter.headers, 1);
    EXPECT_GT(counter.blocks, 0);
    EXPECT_TRUE(stream.Pause(true));
    EXPECT_TRUE(stream.Pause(false));
    // The share read has no device rate to set.
    EXPECT_FALSE(stream.SetDownloadSpeed(512));
    EXPECT_EQ(stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CRemoteStream::REMOTE_STREAM_ERROR_INVALID_INPUT));

    // Starting a device file stops the share read and releases its drive.
    auto device = std::make_shared<CDVRContinuousFile>("ch02", 0, now - 120, now - 119, 0,
                                                       false);
    // No Stop is called before this, so the release has to come from StartByTime itself.
    ASSERT_TRUE(stream.StartByTime(device, m_userId, 2));
    EXPECT_FALSE(stream.IsReadingNAS());
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Count, 0);
    stream.Stop();

    // A channel the share holds nothing of: the reader's error, and the drive is released.
    auto missing = std::make_shared<CNASContinuousFile>("ch07_09010100000000000", 0, kNasPath,
                                                        now - 120, now - 118, 0, false);
    // The folder can be mapped, so this failure comes from the reader, after the drive was taken.
    // Unlike a failed mapping it does not lead to playing from the device; the start fails, and
    // the drive must still be given back.
    EXPECT_FALSE(stream.StartByTime(missing, m_userId, 2));
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DISKREAD,
                            static_cast<int>(DRD_ERR_NO_RECORD)));
    EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Count, 0);
}

TEST_F(NasPlaybackTest, UnmappableShareIsPlayedFromTheDevice)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    struct Case
    {
        const char* name;
        const char* user; // nullptr: no account stored
        const char* password;
    };
    // The case without an account has to come first, since the account of the other one stays in
    // the store once it is saved.
    for (const Case& c : {Case{"no account", nullptr, nullptr},
                          Case{"refused account", "nasuser", "wrong"}}) {
        if (c.user != nullptr)
            SetAccount(c.user, c.password);
        DataCounter counter;
        CRemoteStream stream;
        stream.SetDataCallBack(&DataCounter::OnData, &counter);
        // The caller passes a NAS file and sees success in both cases; only IsReadingNAS tells
        // that the data comes from the device.
        ASSERT_TRUE(stream.StartByTime(NasFile(now - 120, now - 118), m_userId, 2)) << c.name;
        EXPECT_TRUE(stream.IsOpen()) << c.name;
        EXPECT_FALSE(stream.IsReadingNAS()) << c.name;
        EXPECT_TRUE(WaitFor([&] { return stream.GetStreamPos() == CRemoteStream::kPositionEnd; }))
            << c.name;
        EXPECT_GT(counter.blocks, 0) << c.name;
        EXPECT_EQ(m_pMapper->GetDrive(kNasPath).Drive, "") << c.name;
        stream.Stop();
    }

    // When the device refuses too, its error is the stream's.
    s_pSimulator->SetFault(QStringLiteral("D"), "playback", DLK_ERR_TOO_MANY_LINKS, 1);
    // The refused account from the loop is still stored, so the share cannot be mapped and the
    // device, now set to fail, is the only source left.
    CRemoteStream stream;
    EXPECT_FALSE(stream.StartByTime(NasFile(now - 120, now - 118), m_userId, 2));
    EXPECT_EQ(stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                            DLK_ERR_TOO_MANY_LINKS));
    // The simulator is shared by the whole suite, so a fault left behind could reach other tests.
    s_pSimulator->ClearFaults(QStringLiteral("D"));
}

} // namespace
