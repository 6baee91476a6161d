// The whole road: a simulated device's alarm from the control interface through the
// device library, the intake and the centre to a listener and the client alarm log.
#include "AlarmFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <atomic>
#include <mutex>
#include <vector>

#include "devsim/CSimulator.h"
#include "module/Alarm/Core/AlarmAppHotspot.h"
#include "module/Alarm/Core/AlarmAppLog.h"
#include "module/Alarm/Core/AlarmFactoryV30.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "support/TestEnvironment.h"

using namespace Vantic;
using namespace VanticTest;

namespace {

// Records alarm types in place of the base class's own handling, while the base constructor still
// sets which channel it listens to.
class CHotspot : public CAlarmAppHotspot
{
public:
    using CAlarmAppHotspot::CAlarmAppHotspot;
    // Must leave the centre here, before the types vector is destroyed, or a late alarm could be
    // written into a dead member.
    ~CHotspot() override { CAlarmCenter::GetInstance()->RemoveListener(this); }
    void OnAlarm(CAlarmInfo* pAlarmInfo) override { types.push_back(pAlarmInfo->GetAlarmType()); }
    std::vector<int> types;
};

// Runs a fresh query on each call, so it can be polled until the rows appear.
std::vector<tagAlarmLogData> LogRows(int deviceLSH, const std::vector<int>& channels)
{
    std::vector<tagAlarmLogData> rows;
    CAlarmLogDataProcess::Select(rows, -1, -1, {deviceLSH}, channels, 0, 4102444800LL);
    return rows;
}

} // namespace

// Brings up the services an alarm passes through, from settings, user and log to the alarm
// manager, with one device logged in and armed. Only channel 1 is in a group, so it is the one
// channel whose alarms get past the centre.
class AlarmEndToEndTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        CSystemParamMgr::GetInstance()->Init();
        // Rule pictures go under the capture folder.
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetCaptureFile(
            m_appDir.FilePath("Capture").toStdString()));
        CUserMgr::GetInstance()->Load();
        CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw");
        ASSERT_TRUE(CUserMgr::GetInstance()->Login("root", "rootpw"));
        USER_DATA user;
        // The user's LSH is kept because each log row must carry the user who was logged in when
        // the alarm came.
        ASSERT_TRUE(CUserMgr::GetInstance()->GetCurrentUser(user));
        m_userLSH = user.LSH;
        CLocalLogMgr::GetInstance()->Start();

        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        m_deviceLSH = m_hDevice->GetDeviceInfo()->LSH;
        ASSERT_TRUE(m_hDevice->Login());
        m_hGroup = CGroupMgr::GetInstance()->AddGroup("Lobby");
        m_hGroup->AddStream(m_hDevice->GetChannelByChannelNo(1), -1);
        m_channelLSH = m_hDevice->GetChannelByChannelNo(1)->GetChannelInfo()->LSH;
        // Arming is stored, as the device-arming dialog leaves it; the start restores it.
        tagAlarmGuardData row;
        // The row has to be stored before Start, which reads it. Only the device is set; the other
        // fields keep their defaults.
        row.DeviceLSH = m_deviceLSH;
        CAlarmGuardDataProcess::Insert(row);
        Mgr()->Start();
        ASSERT_TRUE(Mgr()->GetDeviceGuard(m_hDevice)->IsGuarded());
    }
    void TearDown() override
    {
        // Stops in the reverse order of SetUp: the source of alarms first, then the log that takes
        // them, then the user and settings. Unload may run a second time here, after the test that
        // has already called it.
        Mgr()->Stop();
        CLocalLogMgr::GetInstance()->Stop();
        CUserMgr::GetInstance()->Unload();
        CSystemParamMgr::GetInstance()->Fini();
        CAlarmSiteTest::TearDown();
    }
    static CAlarmMgr* Mgr() { return CAlarmMgr::GetInstance(); }
    // Adds the device name to a copy of the request, so a test can send the same object again. In
    // the reply, "reached" is 1 while the device is armed and 0 after logout.
    static QJsonObject Control(QJsonObject request)
    {
        request["device"] = "DVR-1";
        return s_pSite->Simulator().Control(request);
    }
    // An empty queue does not prove that the rows can be read yet, so a test that expects rows
    // must also poll LogRows.
    static bool LogWritten() { return CLocalLogMgr::GetInstance()->GetQueuedCount() == 0; }

    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    int m_deviceLSH = -1;
    int m_channelLSH = -1;
    int m_userLSH = -1;
};

TEST_F(AlarmEndToEndTest, ControlInterfaceAlarmsReachListenersAndTheAlarmLog)
{
    CAlarmAppLog alarmLog;
    CRecordingListener listener;
    CHotspot hotspot(m_channelLSH);
    Mgr()->AddAlarmListener(&alarmLog);
    Mgr()->AddAlarmListener(&listener);
    Mgr()->AddAlarmListener(&hotspot);

    // The v30 and v1 requests count channels from 0, the rule and aux requests from 1. "channels":
    // [0] and "channel": 1 thus mean the same channel, the grouped one.
    QJsonObject motion{{"command", "alarm"}, {"kind", "v30"}, {"type", 3}};
    motion["channels"] = QJsonArray{0};
    EXPECT_EQ(Control(motion)["reached"].toInt(), 1);
    QJsonObject rule{{"command", "alarm"}, {"kind", "rule"}, {"event", 8}, {"channel", 1}};
    EXPECT_EQ(Control(rule)["reached"].toInt(), 1);
    QJsonObject aux{{"command", "alarm"}, {"kind", "aux"}, {"auxKind", 1}, {"channel", 1}};
    EXPECT_EQ(Control(aux)["reached"].toInt(), 1);
    QJsonObject disk{{"command", "alarm"}, {"kind", "v1"}, {"type", 1}};
    disk["channels"] = QJsonArray{0};
    EXPECT_EQ(Control(disk)["reached"].toInt(), 1);

    // A reply to Control does not mean the listeners have been called, so wait for all four before
    // taking them.
    ASSERT_TRUE(WaitUntil([&] { return listener.Count() >= 4; }, 10000));
    std::vector<int> types;
    for (const CReceived& received : listener.Take())
        types.push_back(received.type);
    // Listed in sending order, in the client's own type numbers: rule event 8 becomes 904 and aux
    // kind 1 becomes 801.
    EXPECT_EQ(types, (std::vector<int>{3, 904, 801, 1}));
    // The rule and aux alarms name the hotspot's channel too, so it is their type that keeps them
    // from it.
    EXPECT_EQ(hotspot.types, std::vector<int>{3});

    ASSERT_TRUE(WaitUntil([] { return LogWritten(); }));
    // The log manager's thread writes its queue in passes; wait for the rows themselves.
    ASSERT_TRUE(WaitUntil([&] { return LogRows(m_deviceLSH, {m_channelLSH}).size() >= 4; }));
    const std::vector<tagAlarmLogData> rows = LogRows(m_deviceLSH, {m_channelLSH});
    // Exactly four: the wait above would also accept more, for instance an alarm logged twice.
    ASSERT_EQ(rows.size(), 4u);
    // These point into rows, which is const and outlives them, so they stay valid to the end of
    // the test.
    const tagAlarmLogData* pMotion = nullptr;
    const tagAlarmLogData* pRule = nullptr;
    for (const tagAlarmLogData& row : rows) {
        EXPECT_EQ(row.CurrentUserLSH, m_userLSH);
        EXPECT_EQ(row.DeviceLSH, m_deviceLSH);
        if (row.LogType == 3)
            pMotion = &row;
        if (row.LogType == 904)
            pRule = &row;
    }
    ASSERT_NE(pMotion, nullptr);
    EXPECT_EQ(pMotion->ChannelLSH, m_channelLSH);
    EXPECT_STREQ(pMotion->Content,
                 g_ModuleTextTable.szAlarmNames[ModuleTextTable::ALARM_MOTION_DETECTION]);
    // A motion alarm brings no picture, so its row has no snapshot and the file LSH stays -1.
    EXPECT_FALSE(pMotion->IsSnapshot);
    EXPECT_EQ(pMotion->SnapShotFileLSH, -1);
    ASSERT_NE(pRule, nullptr);
    ASSERT_TRUE(pRule->IsSnapshot);
    tagSnapshotFileData picture;
    // Follows the picture all the way: the log row gives the file LSH, that gives the file record,
    // and its path must exist on disk.
    ASSERT_TRUE(CFileMgr::GetInstance()->GetSnapshotFile(pRule->SnapShotFileLSH, picture));
    EXPECT_STREQ(picture.FileName, "AlarmVCAIntrusion");
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(picture.FilePath))) << picture.FilePath;
    EXPECT_TRUE(QString::fromUtf8(picture.FilePath).contains("127.0.0.1_"));
}

TEST_F(AlarmEndToEndTest, NoUserNoLogAndLogoutClosesTheChannel)
{
    CAlarmAppLog alarmLog;
    CRecordingListener listener;
    Mgr()->AddAlarmListener(&alarmLog);
    Mgr()->AddAlarmListener(&listener);
    // Only the user goes; the listeners stay registered. The alarm must still reach the recording
    // listener, and only its log row is left out.
    CUserMgr::GetInstance()->Unload();  // nobody logged in

    QJsonObject illegal{{"command", "alarm"}, {"kind", "v30"}, {"type", 8}};
    EXPECT_EQ(Control(illegal)["reached"].toInt(), 1);
    ASSERT_TRUE(WaitUntil([&] { return listener.Count() == 1; }));
    // The listener has been called by now, so an empty queue followed by no rows shows that
    // nothing was logged, not merely that it is late.
    ASSERT_TRUE(WaitUntil([] { return LogWritten(); }));
    EXPECT_TRUE(LogRows(m_deviceLSH, {}).empty());

    // Logged out, the device's alarms have nowhere to go.
    m_hDevice->Logout();
    // Nothing was asked of the alarm manager: the device's logout alone has to end the guard.
    EXPECT_FALSE(Mgr()->GetDeviceGuard(m_hDevice)->IsGuarded());
    EXPECT_EQ(Control(illegal)["reached"].toInt(), 0);
}

// Works on the device library directly, with its own simulator and none of the client's managers,
// so no fixture is used.
TEST(AlarmScriptTest, SiteScriptSendsEveryAlarmKindOnDemand)
{
    const QByteArray site = R"({
        "devices": [{"name": "DVR-S", "role": "dvr", "serial": "TDVRS001",
                     "users": [{"name": "admin", "password": "12345"}],
                     "analogChannels": ["Cam"]}],
        "alarmScript": {"steps": [
            {"device": "DVR-S", "kind": "v30", "type": 3, "channels": [0]},
            {"device": "DVR-S", "kind": "v1", "type": 8, "delayMs": 10},
            {"device": "DVR-S", "kind": "rule", "event": 8, "channel": 1},
            {"device": "DVR-S", "kind": "aux", "auxKind": 2, "channel": 1}]}
    })";
    devsim::SimulatorOptions options;
    options.siteJson = site;
    // The ports are chosen at start, so the login below has to ask the simulator for the device's
    // port.
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    devsim::CSimulator simulator;
    QString error;
    ASSERT_TRUE(simulator.Start(options, &error)) << error.toStdString();
    ASSERT_TRUE(DLK_Init());

    // Filled by the library's callback and read by the test, which may be on different threads,
    // hence the mutex around both.
    struct CReceivedMessages
    {
        std::mutex mutex;
        std::vector<std::pair<int32_t, uint32_t>> messages;  // command, picture length
    } received;
    // A lambda without captures is needed to pass as a plain function pointer; the state travels
    // through the user argument instead.
    DLK_SetDVRMessageCallBack_V30(
        [](int32_t command, DLK_ALARM_SENDER*, char* record, uint32_t length, void* user) {
            auto* pReceived = static_cast<CReceivedMessages*>(user);
            uint32_t pictureBytes = 0;
            // The length is checked before the record is read as a rule record; anything shorter,
            // or of another command, counts as 0 picture bytes.
            if (command == DLK_COMM_ALARM_RULE && length >= sizeof(DLK_RULE_ALARM_RECORD))
                pictureBytes = reinterpret_cast<DLK_RULE_ALARM_RECORD*>(record)->pictureLength;
            std::lock_guard<std::mutex> lock(pReceived->mutex);
            pReceived->messages.emplace_back(command, pictureBytes);
        },
        &received);
    DLK_DEVICEINFO_V30 info{};
    const int32_t userId =
        DLK_Login_V30("127.0.0.1", simulator.DevicePort("DVR-S"), "admin", "12345", &info);
    ASSERT_GE(userId, 0);
    // Alarms are sent only to a login that has opened an alarm channel, so this must come before
    // the script is run.
    ASSERT_GE(DLK_SetupAlarmChan_V30(userId), 0);

    const QJsonObject reply = simulator.Control(QJsonObject{{"command", "script"}});
    // One for each of the four steps, all reaching this single login.
    EXPECT_EQ(reply["reached"].toInt(), 4);
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> lock(received.mutex);
        return received.messages.size() == 4;
    }));
    {
        // The callback is still registered, so reading the messages needs the lock even after the
        // wait.
        std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(received.messages[0].first, DLK_COMM_ALARM_V30);
        EXPECT_EQ(received.messages[1].first, DLK_COMM_ALARM);
        EXPECT_EQ(received.messages[2].first, DLK_COMM_ALARM_RULE);
        EXPECT_GT(received.messages[2].second, 100u) << "a JPEG picture rides along";
        EXPECT_EQ(received.messages[3].first, DLK_COMM_ALARM_AUX);
    }
    // The callback goes first, because it holds a pointer to the local received; then the login,
    // and the library last.
    DLK_SetDVRMessageCallBack_V30(nullptr, nullptr);
    DLK_Logout_V30(userId);
    DLK_Cleanup();

    // A bad script is a clear start error.
    options.siteJson = R"({"devices": [], "alarmScript": {"steps": [{"kind": "v9"}]}})";
    // Only the site text has changed, to a step of the unknown kind "v9". Start must return false,
    // and the error must name the section at fault.
    EXPECT_FALSE(simulator.Start(options, &error));
    EXPECT_TRUE(error.contains("alarmScript"));
}
