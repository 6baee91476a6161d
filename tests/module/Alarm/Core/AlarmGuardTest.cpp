// Alarm guards and the guard manager through the simulator: arming at login, closing at
// logout, failures to the event list, arming kept in the database across a restart.
#include "AlarmFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <string>
#include <vector>

#include "module/Alarm/Core/AlarmGuard.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/Alarm/Core/AlarmMgrMessageListener.h"
#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/GeneralHandleException.h"
#include "support/TestEnvironment.h"

using namespace Vantic;
using namespace VanticTest;

namespace {

// Registers itself with the alarm manager for its own lifetime. The destructor sets the listener
// to null, so the manager keeps no pointer to a destroyed test object. It does not restore an
// earlier listener, so two of these must not overlap.
class CEventList : public CAlarmMgrMessageListener
{
public:
    CEventList() { CAlarmMgr::GetInstance()->SetMessageListener(this); }
    ~CEventList() override { CAlarmMgr::GetInstance()->SetMessageListener(nullptr); }
    void OnMessage(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// Records the states a guard notifies.
template <class TGuard>
class CGuardWatcher : public CObserver
{
public:
    // Attaches to the link of the handle, not to the guard itself, and the destructor detaches
    // from that same link. The watcher keeps its own handle copy, so both calls use one source.
    explicit CGuardWatcher(const CHandle<TGuard>& hGuard) : m_hGuard(hGuard)
    {
        Attach(m_hGuard.GetLink());
    }
    ~CGuardWatcher() override { Detach(m_hGuard.GetLink()); }
    void Update() override
    {
        // The empty check must come first: disarming empties every copy of a guard handle, this
        // one included, and using an empty handle throws. State 0 is skipped, so the list holds
        // non-zero states only.
        if (!m_hGuard.Empty() && m_hGuard->GetGuardState() != 0)
            states.push_back(m_hGuard->GetGuardState());
    }
    std::vector<int> states;

private:
    CHandle<TGuard> m_hGuard;
};

// Asks the simulator rather than the guard, so a test sees whether the channel is really open on
// the device side. An unknown name gives -1, which keeps a misspelt device apart from one with 0
// armed logins.
int ArmedLogins(const char* device)
{
    const QJsonArray devices = CAlarmSiteTest::Site()->Simulator().Status()["devices"].toArray();
    for (const QJsonValue& entry : devices) {
        if (entry.toObject()["name"].toString() == QLatin1String(device))
            return entry.toObject()["armedLogins"].toInt();
    }
    return -1;
}

// Reads the table itself, so tests check what a restart would find and not what the manager holds
// in memory.
std::vector<tagAlarmGuardData> Rows()
{
    std::vector<tagAlarmGuardData> rows;
    CAlarmGuardDataProcess::Select(rows);
    return rows;
}

} // namespace

class AlarmGuardTest : public CAlarmSiteTest
{
protected:
    // The device is added but not logged in; each test chooses when to log in. The handle is
    // checked before it is used to read the LSH.
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        m_deviceLSH = m_hDevice->GetDeviceInfo()->LSH;
    }
    // The manager stops first, while the devices, servers and decoders its guards refer to are
    // still loaded. Clearing the faults keeps one set by a test from lingering on the simulator.
    // The base class comes last.
    void TearDown() override
    {
        Mgr()->Stop();
        s_pSite->Simulator().ClearFaults("DVR-1");
        CNVRMgr::GetInstance()->Unload();
        CDecoderMgr::GetInstance()->ReleaseDecoders();
        CAlarmSiteTest::TearDown();
    }
    static CAlarmMgr* Mgr() { return CAlarmMgr::GetInstance(); }

    CHandle<CDevice> m_hDevice;
    int m_deviceLSH = -1;
};

TEST_F(AlarmGuardTest, GuardFollowsLoginAndLogout)
{
    // Armed and guarded are separate facts: the manager has a guard for the device from here on,
    // but the guard opens its channel only once there is a login.
    CHandle<CDeviceGuard> hGuard = Mgr()->ArmDevice(m_hDevice);
    ASSERT_FALSE(hGuard.Empty());
    EXPECT_FALSE(hGuard->IsGuarded()) << "offline: armed, channel not open";
    EXPECT_TRUE(Mgr()->IsDeviceArmed(m_hDevice));
    CGuardWatcher<CDeviceGuard> watcher(hGuard);

    ASSERT_TRUE(m_hDevice->Login());
    EXPECT_TRUE(hGuard->IsGuarded());
    EXPECT_EQ(ArmedLogins("DVR-1"), 1);
    EXPECT_TRUE(hGuard->OnGuard());
    EXPECT_EQ(ArmedLogins("DVR-1"), 1) << "a second OnGuard sets nothing up";

    m_hDevice->Logout();
    EXPECT_FALSE(hGuard->IsGuarded());
    ASSERT_TRUE(m_hDevice->Login());
    EXPECT_TRUE(hGuard->IsGuarded()) << "auto-arm at every login";
    // One entry each for the first login, the logout and the second login. The extra OnGuard call
    // adds none, because the comparison is exact.
    EXPECT_EQ(watcher.states, (std::vector<int>{GUARD_STATE_ARMED, GUARD_STATE_DISARMED,
                                                GUARD_STATE_ARMED}));
}

TEST_F(AlarmGuardTest, FailedSetupReportsOnceAndRetriesAtTheNextCall)
{
    CEventList events;
    ASSERT_TRUE(m_hDevice->Login());
    // The 23 comes back as the error code in the message. The fault hits a single setup: the
    // second ArmDevice succeeds though nobody clears it.
    s_pSite->Simulator().SetFault("DVR-1", "alarm", 23, 1);
    CHandle<CDeviceGuard> hGuard = Mgr()->ArmDevice(m_hDevice);
    ASSERT_FALSE(hGuard.Empty());
    EXPECT_FALSE(hGuard->IsGuarded());
    ASSERT_EQ(events.messages.size(), 1u);
    EXPECT_EQ(events.messages[0], "Failed to setup alarm, device name: DVR-1, error code: 23.");
    // Arming again opens the channel that failed before, with no second row.
    EXPECT_EQ(Mgr()->ArmDevice(m_hDevice), hGuard);
    EXPECT_TRUE(hGuard->IsGuarded());
    EXPECT_EQ(Rows().size(), 1u);
}

TEST(AlarmGuardText, TemplatesAreFilledAsPlainText)
{
    using Guard = CAlarmGuard<CDevice>;
    EXPECT_EQ(Guard::FormatFailureText("name %s, code %d.", "DVR-1", 7, 499),
              "name DVR-1, code 7.");
    // A translation may put the number first; names and texts are never formats.
    EXPECT_EQ(Guard::FormatFailureText("%d: %s", "%s%n%1", 7, 499), "7: %s%n%1");
    // Only %s and %d are replaced. The doubled percent sign is not collapsed, %x stays as written,
    // and the unused code 7 appears nowhere.
    EXPECT_EQ(Guard::FormatFailureText("100%% %x %s", "A", 7, 499), "100%% %x A");
    // The last argument bounds the length of the result: 600 letters, a space and the digit make
    // 602 characters, cut to 199.
    EXPECT_EQ(Guard::FormatFailureText("%s %d", std::string(600, 'n'), 7, 199).size(), 199u);
}

TEST_F(AlarmGuardTest, DisarmEmptiesEveryGuardHandleAndTheRow)
{
    ASSERT_TRUE(m_hDevice->Login());
    Mgr()->DisarmDevice(m_hDevice);  // not armed: nothing happens
    EXPECT_TRUE(Rows().empty());

    CHandle<CDeviceGuard> hGuard = Mgr()->ArmDevice(m_hDevice);
    CHandle<CDeviceGuard> hCopy = Mgr()->GetDeviceGuard(m_hDevice);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].DeviceLSH, m_deviceLSH);
    EXPECT_EQ(ArmedLogins("DVR-1"), 1);

    Mgr()->DisarmDevice(m_hDevice);
    // Neither handle was touched by the test, yet both are empty. Code that keeps a guard handle
    // must therefore check it again after a disarm.
    EXPECT_TRUE(hGuard.Empty());
    EXPECT_TRUE(hCopy.Empty());
    EXPECT_THROW(hCopy->IsGuarded(), CGeneralHandleException<CDeviceGuard>);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Mgr()->IsDeviceArmed(m_hDevice));
    // Polled, because the simulator may see the channel close a little after DisarmDevice returns.
    EXPECT_TRUE(WaitUntil([] { return ArmedLogins("DVR-1") == 0; }));
}

TEST_F(AlarmGuardTest, ArmingIsRestoredAfterARestart)
{
    CHandle<CNVR> hServer = CNVRMgr::GetInstance()->AddNVR(
        "NVRS-1", "127.0.0.1", s_pSite->Port("NVRS-1"), "admin", "12345");
    CHandle<CDecoder> hDecoder = CDecoderMgr::GetInstance()->AddDecoder(
        "DEC-28", "127.0.0.1", s_pSite->Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hServer.Empty());
    ASSERT_FALSE(hDecoder.Empty());
    Mgr()->ArmDevice(m_hDevice);
    Mgr()->ArmNVR(hServer);
    Mgr()->ArmDecoder(hDecoder);
    // Rows for nothing and for a deleted object arm nothing.
    CAlarmGuardDataProcess::Insert(tagAlarmGuardData());
    tagAlarmGuardData gone;
    gone.DeviceLSH = 9999;
    CAlarmGuardDataProcess::Insert(gone);
    // Three armed targets and the two rows inserted by hand.
    ASSERT_EQ(Rows().size(), 5u);

    // The program ends and starts again: managers reload from the database.
    Mgr()->Stop();
    // Stopping drops the guards from memory but leaves the rows, which is what lets Start arm the
    // same targets again.
    EXPECT_FALSE(Mgr()->IsDeviceArmed(m_hDevice));
    CDecoderMgr::GetInstance()->ReleaseDecoders();
    CNVRMgr::GetInstance()->Unload();
    CDeviceMgr::GetInstance()->Unload();
    CDeviceMgr::GetInstance()->Load();
    CNVRMgr::GetInstance()->Load();
    CDecoderMgr::GetInstance()->LoadDecoders();
    // Fetch the handles anew: m_hDevice, hServer and hDecoder date from before the unload.
    std::vector<CHandle<CDevice>> devices;
    CDeviceMgr::GetInstance()->GetAllDevices(devices);
    ASSERT_EQ(devices.size(), 1u);
    std::vector<CHandle<CNVR>> servers;
    CNVRMgr::GetInstance()->GetAllNVRs(servers);
    ASSERT_EQ(servers.size(), 1u);
    std::vector<CHandle<CDecoder>> decoders;
    CDecoderMgr::GetInstance()->GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    // Only the device logs in before Start, so it covers arming at once; the server and the
    // decoder cover arming at a later login.
    ASSERT_TRUE(devices[0]->Login());

    // Start comes after the three loads, since the rows name their targets by LSH and those must
    // exist to be found.
    Mgr()->Start();
    EXPECT_TRUE(Mgr()->IsDeviceArmed(devices[0]));
    EXPECT_TRUE(Mgr()->IsNVRArmed(servers[0]));
    EXPECT_TRUE(Mgr()->IsDecoderArmed(decoders[0]));
    EXPECT_TRUE(Mgr()->GetDeviceGuard(devices[0])->IsGuarded());
    EXPECT_EQ(Rows().size(), 5u) << "the start writes no row";

    // Logged in later: the restored guards arm them.
    ASSERT_TRUE(servers[0]->Login());
    ASSERT_TRUE(decoders[0]->Login());
    EXPECT_TRUE(Mgr()->GetNVRGuard(servers[0])->IsGuarded());
    EXPECT_TRUE(Mgr()->GetDecoderGuard(decoders[0])->IsGuarded());
    EXPECT_EQ(ArmedLogins("NVRS-1"), 1);
    EXPECT_EQ(ArmedLogins("DEC-28"), 1);
}

TEST_F(AlarmGuardTest, DestroyingAGuardClosesOnlyAnOpenChannelOfALoggedInTarget)
{
    CHandle<CNVR> hServer = CNVRMgr::GetInstance()->AddNVR(
        "NVRS-1", "127.0.0.1", s_pSite->Port("NVRS-1"), "admin", "12345");
    ASSERT_TRUE(hServer->Login());
    {
        // Built directly, without the manager, so the end of the block runs the destructor at a
        // known point.
        CNVRGuard guard(hServer, true);
        ASSERT_TRUE(guard.OnGuard());
        EXPECT_EQ(ArmedLogins("NVRS-1"), 1);
    }
    EXPECT_EQ(ArmedLogins("NVRS-1"), 0);
    {
        CNVRGuard guard(hServer, true);
        ASSERT_TRUE(guard.OnGuard());
        // The logout closes the channel first, so the destructor then meets a closed channel and a
        // logged-out target and has nothing to close.
        hServer->Logout();
        EXPECT_FALSE(guard.IsGuarded());
    }
    // An empty target: nothing to arm, nothing to call.
    CDeviceGuard orphan(CHandle<CDevice>(), true);
    EXPECT_FALSE(orphan.OnGuard());
    EXPECT_FALSE(orphan.CanGuard());
}
