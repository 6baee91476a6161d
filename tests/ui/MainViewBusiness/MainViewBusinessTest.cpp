// The live view's business helpers against the simulated site: snapshots with their log
// entry, login checks, clock setting and the messages of their failures.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainViewBusiness/MainViewBusiness.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/PlayerControl.h"

#include "support/EventLoopGapProbe.h"
#include "support/SmallDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <thread>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

class MainViewBusinessTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CLocalLogMgr::GetInstance()->Start();
    }
    void TearDown() override
    {
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    // Every operation-log row written so far; stopping the writer flushes the queue.
    static std::vector<tagOperationLogData> WrittenRows()
    {
        CLocalLogMgr::GetInstance()->Stop();
        std::vector<tagOperationLogData> rows;
        COperationLogDataProcess::Select(rows, -1, -1, -1, -1, 0,
                                         std::numeric_limits<int32_t>::max());
        CLocalLogMgr::GetInstance()->Start();
        return rows;
    }

    QWidget m_parent;
};

} // namespace

TEST_F(MainViewBusinessTest, SnapshotStoresThePictureAndLogsItsTime)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    const auto pPreview = std::make_shared<CPreviewStream>();
    CPlayerControl control;
    ASSERT_TRUE(g_StartPreview(Ui(), pPreview.get(), hStream, 0, nullptr));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pPreview));

    std::optional<QString> path;
    const auto taken = [&](const QString& file) { path = file; };
    EXPECT_FALSE(g_PreviewSnapshot(Ui(), &control, pPreview, nullptr, taken));
    EXPECT_FALSE(g_PreviewSnapshot(Ui(), nullptr, pPreview, &m_parent, taken));

    ASSERT_TRUE(g_PreviewSnapshot(Ui(), &control, pPreview, &m_parent, taken));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return path.has_value(); }, 30000));
    EXPECT_TRUE(QFileInfo::exists(*path)) << path->toStdString();
    const tagSnapshotFileData snapshot = pPreview->GetLastSnapshot();
    EXPECT_EQ(QString::fromUtf8(snapshot.FilePath), *path);
    pPreview->StopPreview();

    const std::vector<tagOperationLogData> rows = WrittenRows();
    ASSERT_FALSE(rows.empty());
    const tagOperationLogData& row = rows.back();
    EXPECT_EQ(row.LogType, 204);
    EXPECT_EQ(std::string(row.Content), "Preview Snapshot");
    EXPECT_EQ(row.HappenTime, snapshot.CreateTime);
    EXPECT_EQ(row.StreamLSH, hStream->GetStreamInfo().LSH);
    EXPECT_EQ(row.GroupLSH, hStream->GetStreamInfo().GroupLSH);
}

// The device refuses its picture and the window has no frame to give (paused): the
// operator reads that the snapshot failed and why, and no picture is logged.
TEST_F(MainViewBusinessTest, AFailedSnapshotSaysSoWithTheReason)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    const QString name = QString::fromUtf8(hStream->GetStreamInfo().Name);
    const auto pPreview = std::make_shared<CPreviewStream>();
    CPlayerControl control;
    ASSERT_TRUE(g_StartPreview(Ui(), pPreview.get(), hStream, 0, nullptr));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pPreview));
    ASSERT_TRUE(pPreview->SetPlaying(false));
    ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("IPC-1"), "capture", 23, -1));

    bool heard = false;
    ASSERT_TRUE(g_PreviewSnapshot(Ui(), &control, pPreview, &m_parent,
                                  [&](const QString&) { heard = true; }));
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(name + " Snapshot failed. ")) << rows[0].toStdString();
    EXPECT_FALSE(rows[0].endsWith("Snapshot failed. ")) << "no reason given";
    EXPECT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_FALSE(heard);
    pPreview->StopPreview();
    for (const tagOperationLogData& row : WrittenRows())
        EXPECT_NE(row.LogType, 204) << row.Content;
}

// The disk fills between the press and the picture: no picture is left and the operator
// reads that the disk is full, as for a clip, not a file error's number.
TEST_F(MainViewBusinessTest, ASnapshotThatFindsTheDiskFullSaysSo)
{
    VanticTest::CSmallDisk disk(128);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    const QString name = QString::fromUtf8(hStream->GetStreamInfo().Name);
    const auto pPreview = std::make_shared<CPreviewStream>();
    CPlayerControl control;
    ASSERT_TRUE(g_StartPreview(Ui(), pPreview.get(), hStream, 0, nullptr));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pPreview));
    {
        QFile filler(disk.FilePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // The player control is busy while the press finds room and the disk then fills.
    std::atomic<bool> release{false};
    control.Run([&release] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    bool heard = false;
    ASSERT_TRUE(g_PreviewSnapshot(Ui(), &control, pPreview, &m_parent,
                                  [&](const QString&) { heard = true; }));
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    ASSERT_TRUE(pParam->SetCaptureFile(disk.FilePath("capture").toStdString()));
    release = true;
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toStdString(),
              (name + " Snapshot failed. The space of hard drive is not enough.").toStdString());
    EXPECT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_FALSE(heard);
    EXPECT_EQ(disk.Files().join(", ").toStdString(), "filler");
    pPreview->StopPreview();
}

// A snapshot and a clock setting that finish after the user changed are logged under the
// user who asked for them.
TEST_F(MainViewBusinessTest, RowsOfActionsThatEndAfterAUserSwitchNameTheUserWhoAsked)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const int rootLsh = m_pSuper->GetUserInfo()->LSH;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    const auto pPreview = std::make_shared<CPreviewStream>();
    CPlayerControl control;
    ASSERT_TRUE(g_StartPreview(Ui(), pPreview.get(), hStream, 0, nullptr));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pPreview));
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    bool taken = false;
    ASSERT_TRUE(g_PreviewSnapshot(Ui(), &control, pPreview, &m_parent,
                                  [&](const QString&) { taken = true; }));
    std::optional<bool> synced;
    ASSERT_TRUE(g_SyncDeviceTime(Ui(), &m_parent, hStream, &m_parent,
                                 [&](bool ok) { synced = ok; }));
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    Site().Simulator().SetStalled("DVR-1", false);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return taken && synced.has_value(); }, 60000));
    ASSERT_TRUE(*synced);
    pPreview->StopPreview();
    std::map<int, int> users;
    for (const tagOperationLogData& row : WrittenRows())
        users[row.LogType] = row.CurrentUserLSH;
    for (int code : {204, 500}) {
        ASSERT_EQ(users.count(code), 1u) << code;
        EXPECT_EQ(users[code], rootLsh) << code;
    }
}

TEST_F(MainViewBusinessTest, DeviceLoginStartLogsInOrShowsTheRefusal)
{
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    auto never = [](bool) { ADD_FAILURE() << "no login was started"; };
    EXPECT_EQ(g_StartDeviceLogin(Ui(), &m_parent, hStream, never, &m_parent),
              DeviceLoginStart::LoggedIn);
    EXPECT_EQ(g_StartDeviceLogin(Ui(), &m_parent, CHandle<CStream>(), never, &m_parent),
              DeviceLoginStart::NoDevice);

    hDevice->Logout();
    std::optional<bool> loggedIn;
    ASSERT_EQ(g_StartDeviceLogin(Ui(), &m_parent, hStream, [&](bool ok) { loggedIn = ok; }, &m_parent),
              DeviceLoginStart::Pending);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return loggedIn.has_value(); }, 15000));
    EXPECT_TRUE(*loggedIn);
    EXPECT_TRUE(hDevice->IsLogin());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), 0);

    // A device that refuses the login.
    hDevice->Logout();
    tagDeviceData data = hDevice->GetDeviceInfoCopy();
    const QString name = QString::fromUtf8(data.Name);
    ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("DVR-1"), "login",
                                            DLK_ERR_PASSWORD, 1));
    loggedIn.reset();
    ASSERT_EQ(g_StartDeviceLogin(Ui(), &m_parent, hStream, [&](bool ok) { loggedIn = ok; }, &m_parent),
              DeviceLoginStart::Pending);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return loggedIn.has_value(); }, 15000));
    EXPECT_FALSE(*loggedIn);
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(name + " logins failed. ")) << rows[0].toStdString();
}

TEST_F(MainViewBusinessTest, TimeSyncNeedsTheRightAndLogsTheDevice)
{
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());

    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    EXPECT_FALSE(g_SyncDeviceTime(Ui(), &m_parent, hStream, &m_parent, [](bool) {}));
    const QStringList refused = EventTexts(1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(WrittenRows().empty());

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    std::optional<bool> synced;
    ASSERT_TRUE(g_SyncDeviceTime(Ui(), &m_parent, hStream, &m_parent, [&](bool ok) { synced = ok; }));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return synced.has_value(); }, 15000));
    EXPECT_TRUE(*synced);
    const std::vector<tagOperationLogData> rows = WrittenRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 500);
    EXPECT_EQ(rows[0].DeviceLSH, hDevice->GetDeviceInfo()->LSH);
    EXPECT_EQ(rows[0].GroupLSH, -1);
    EXPECT_EQ(std::string(rows[0].Content), "Synchronize Time");
    EXPECT_FALSE(g_SyncDeviceTime(Ui(), &m_parent, CHandle<CStream>(), &m_parent, [](bool) {}));
}

// The clock setting and a start's login wait on the pool while a device does not answer;
// the failure follows at the library's time-out, and nothing reaches a receiver that went.
TEST_F(MainViewBusinessTest, StalledDeviceHoldsNeitherTimeSyncNorLogin)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    std::optional<bool> synced;
    VanticTest::CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run(
        [&] {
            ASSERT_TRUE(g_SyncDeviceTime(Ui(), &m_parent, hStream, &m_parent,
                                         [&](bool ok) { synced = ok; }));
        },
        [&] { return synced.has_value(); }, 30000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_FALSE(*synced);
    EXPECT_FALSE(EventTexts(1).isEmpty());

    // A login whose receiver goes before the device answers is never heard of.
    Site().Simulator().SetStalled("DVR-1", false);
    hDevice->Logout();
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    auto* pReceiver = new QObject;
    bool heard = false;
    ASSERT_EQ(g_StartDeviceLogin(Ui(), pReceiver, hStream, [&](bool) { heard = true; }, &m_parent),
              DeviceLoginStart::Pending);
    delete pReceiver;
    Site().Simulator().SetStalled("DVR-1", false);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return hDevice->IsLogin(); }, 30000));
    QTest::qWait(50);
    EXPECT_FALSE(heard);
}

// A clock setting whose receiver goes while the device holds its login: the login ends once
// the device answers, the clock is never sent.
TEST_F(MainViewBusinessTest, ATimeSyncWhoseReceiverWentSendsNoClock)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    const auto clocks = [] {
        return Site().Simulator().Calls(QStringLiteral("DVR-1"), QLatin1String("set:119"));
    };
    const int sent = clocks();
    hDevice->Logout();
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    auto* pReceiver = new QObject;
    bool heard = false;
    ASSERT_TRUE(g_SyncDeviceTime(Ui(), pReceiver, hStream, &m_parent, [&](bool) { heard = true; }));
    delete pReceiver;
    Site().Simulator().SetStalled("DVR-1", false);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return hDevice->IsLogin(); }, 30000));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [] { return CDeviceCallRunner::Instance().Pending() == 0; }, 30000));
    EXPECT_EQ(clocks(), sent) << "the clock reached the device";
    EXPECT_FALSE(heard);
}

TEST_F(MainViewBusinessTest, ObjectErrorTextsLeaveOutEmptyParts)
{
    struct Case { const char* first; const char* second; const char* start; };
    const Case cases[] = {{"Cam", "Snapshot failed.", "Cam Snapshot failed. Error code is "},
                          {"", "Snapshot failed.", "Snapshot failed. Error code is "},
                          {"", "", "Error code is "}};
    for (const Case& c : cases) {
        const QString text = CBusinessInterfaceMgr::BuildErrorText(
            *Ui().ErrorTexts(), MakeErrorKind(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK), 13,
            c.first, c.second);
        EXPECT_TRUE(text.startsWith(c.start)) << text.toStdString();
    }
}
