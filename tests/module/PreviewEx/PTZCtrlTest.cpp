// PTZ commands from a camera entry to the simulated camera, through the device library:
// what the camera receives, that commands follow the entry's current login, and refusals.
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/PTZ/PTZCtrl.h"
#include "module/PreviewEx/PTZ/PTZCtrlImpl.h"
#include "module/PreviewEx/PTZ/StreamPTZCtrl.h"

#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkWire.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace Vantic;
using namespace VanticTest;
using devlink::PtzKind;

namespace {

constexpr uint32_t kTiltUp = 21;
constexpr uint32_t kGotoPreset = 39;
constexpr uint32_t kRunCruise = 37;
constexpr uint32_t kFillCruise = 30;
constexpr uint32_t kRunTrack = 38;

// The simulator records a command's kind as a number, so the enum is converted for the
// comparisons.
uint32_t Kind(PtzKind kind)
{
    return static_cast<uint32_t>(kind);
}

// The site is shared by the suite, while devices, group and camera entries are made anew for each
// test. The simulator's command log may already hold entries from earlier tests, so tests count
// from the size they find at their start.
class PTZCtrlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(DLK_Init());
        s_pSite = new CTestSite();
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pSite;
        s_pSite = nullptr;
        DLK_Cleanup();
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
        m_hDvr = pDevices->AddByAddress("PTZ DVR", s_pSite->Address(), s_pSite->Port("DVR-1"),
                                        "admin", "12345", "");
        m_hIpc = pDevices->AddByAddress("PTZ IPC", s_pSite->Address(), s_pSite->Port("IPC-1"),
                                        "admin", "12345", "");
        ASSERT_TRUE(m_hDvr->Login());
        ASSERT_TRUE(m_hIpc->Login());
        std::vector<CHandle<CChannel>> dvrChannels;
        std::vector<CHandle<CChannel>> ipcChannels;
        m_hDvr->GetChannels(dvrChannels);
        m_hIpc->GetChannels(ipcChannels);
        // Guards the indexing below: the second DVR channel and the first IPC channel must exist.
        ASSERT_GE(dvrChannels.size(), 2u);
        ASSERT_GE(ipcChannels.size(), 1u);
        m_hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("PTZ group");
        // The DVR's second channel, so that its commands arrive with channel 2 and a fixed channel
        // 1 would show up as a failure.
        m_hBackYard = m_hGroup->AddStream(dvrChannels[1], -1);
        m_hCamera = m_hGroup->AddStream(ipcChannels[0], -1);
    }
    void TearDown() override
    {
        // The group goes before the devices, because its entries were made from their channels.
        CSingleton<CGroupMgr>::GetInstance()->DeleteGroup(m_hGroup);
        CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
        pDevices->DeleteDevice(m_hDvr);
        pDevices->DeleteDevice(m_hIpc);
    }
    // Gives the device's whole log, oldest first, so back() is the latest command.
    static std::vector<devsim::PtzCommand> Received(const char* device)
    {
        return s_pSite->Simulator().PtzCommands(QString::fromLatin1(device));
    }

    static CTestSite* s_pSite;
    CTempAppDir m_appDir;
    CHandle<CDevice> m_hDvr;
    CHandle<CDevice> m_hIpc;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hBackYard;
    CHandle<CStream> m_hCamera;
};

CTestSite* PTZCtrlTest::s_pSite = nullptr;

TEST_F(PTZCtrlTest, EveryKindOfCommandReachesTheCameraOfTheEntry)
{
    CStreamPTZCtrl ptz;
    ptz.SetStream(m_hBackYard);
    const size_t before = Received("DVR-1").size();

    // The speed is brought into 1..7.
    EXPECT_TRUE(ptz.PTZControl(kTiltUp, 0, 0));
    EXPECT_TRUE(ptz.PTZControl(kTiltUp, 0, 9));
    EXPECT_TRUE(ptz.PTZControl(kTiltUp, 1, 4));
    EXPECT_TRUE(ptz.Preset(kGotoPreset, 3));
    EXPECT_TRUE(ptz.Cruise(kFillCruise, 2, 5, 30));
    EXPECT_TRUE(ptz.Track(kRunTrack));
    DLK_POINT_FRAME frame{10, 20, 110, 90, 1};
    EXPECT_TRUE(ptz.SelZoomIn(frame));
    // Zeroed first, so the preset number checked below can only come from the reply.
    DLK_CRUISE_RET cruise{};
    EXPECT_TRUE(ptz.GetCruise(cruise, 2));
    EXPECT_EQ(cruise.points[0].presetNumber, 1);

    struct Expected
    {
        PtzKind kind;
        uint32_t command;
        uint32_t a;
        uint32_t b;
        uint32_t c;
    };
    // The rows follow the order of the calls above. Speed 0 arrives as 1, 9 as 7, and 4 unchanged.
    // SelZoomIn and GetCruise have no command number, and GetCruise carries the cruise number in
    // a.
    const Expected expected[] = {
        {PtzKind::ControlWithSpeed, kTiltUp, 0, 1, 0},
        {PtzKind::ControlWithSpeed, kTiltUp, 0, 7, 0},
        {PtzKind::ControlWithSpeed, kTiltUp, 1, 4, 0},
        {PtzKind::Preset, kGotoPreset, 3, 0, 0},
        {PtzKind::Cruise, kFillCruise, 2, 5, 30},
        {PtzKind::Track, kRunTrack, 0, 0, 0},
        {PtzKind::SelZoomIn, 0, 0, 0, 0},
        {PtzKind::GetCruise, 0, 2, 0, 0},
    };
    const std::vector<devsim::PtzCommand> received = Received("DVR-1");
    // Each call must send exactly one command. The check is fatal because the loop indexes the log
    // by this count.
    ASSERT_EQ(received.size(), before + std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Adds the row number to a failure message, as the checks are the same for each row.
        SCOPED_TRACE(i);
        const devsim::PtzCommand& command = received[before + i];
        EXPECT_EQ(command.user, "admin");
        EXPECT_EQ(command.channel, 2);
        EXPECT_EQ(command.kind, Kind(expected[i].kind));
        EXPECT_EQ(command.command, expected[i].command);
        EXPECT_EQ(command.a, expected[i].a);
        EXPECT_EQ(command.b, expected[i].b);
        EXPECT_EQ(command.c, expected[i].c);
        EXPECT_EQ(command.error, DLK_ERR_NONE);
    }
    // Row 6 of the table is SelZoomIn. Its rectangle does not fit a, b and c and travels as the
    // raw bytes of the structure.
    const std::vector<uint8_t>& rectangle = received[before + 6].extra;
    ASSERT_EQ(rectangle.size(), sizeof(frame));
    EXPECT_EQ(std::memcmp(rectangle.data(), &frame, sizeof(frame)), 0);
}

TEST_F(PTZCtrlTest, CommandsFollowTheEntryAndItsCurrentLogin)
{
    CStreamPTZCtrl ptz;
    // No camera yet: nothing is sent and the error stays as it was.
    const size_t dvrBefore = Received("DVR-1").size();
    // Both logs are counted, so a command sent to the wrong camera shows up as well as one that is
    // lost.
    const size_t ipcBefore = Received("IPC-1").size();
    EXPECT_FALSE(ptz.PTZControl(kTiltUp, 0, 4));
    EXPECT_FALSE(ptz.Preset(kGotoPreset, 1));
    EXPECT_EQ(ptz.GetErrorCode(), 0u);

    ptz.SetStream(m_hBackYard);
    EXPECT_TRUE(ptz.Preset(kGotoPreset, 1));
    ptz.SetStream(m_hCamera);
    EXPECT_TRUE(ptz.Preset(kGotoPreset, 2));
    // Still one more than at the start: after SetStream the second preset went to the IPC alone.
    EXPECT_EQ(Received("DVR-1").size(), dvrBefore + 1);
    ASSERT_EQ(Received("IPC-1").size(), ipcBefore + 1);
    EXPECT_EQ(Received("IPC-1").back().a, 2u);
    EXPECT_EQ(Received("IPC-1").back().channel, 1);

    // Logged out: not sent. Logged in again: the new login carries the command.
    m_hIpc->Logout();
    // The logout is made on the device and ptz is not told about it, yet the command is refused
    // before it reaches the camera's log.
    EXPECT_FALSE(ptz.Track(kRunTrack));
    EXPECT_EQ(Received("IPC-1").size(), ipcBefore + 1);
    ASSERT_TRUE(m_hIpc->Login());
    // SetStream is not called again after the new login. The login must be looked up for each
    // command, since one remembered from SetStream would be out of date here.
    EXPECT_TRUE(ptz.Track(kRunTrack));
    ASSERT_EQ(Received("IPC-1").size(), ipcBefore + 2);
    EXPECT_EQ(Received("IPC-1").back().kind, Kind(PtzKind::Track));

    // The entry emptied (camera deleted): nothing is sent.
    CHandle<CStream> hEmpty;
    // An empty handle takes the camera away again, which leaves the control as it was before its
    // first SetStream.
    ptz.SetStream(hEmpty);
    EXPECT_FALSE(ptz.Cruise(kRunCruise, 1, 0, 0));
    EXPECT_EQ(Received("IPC-1").size(), ipcBefore + 2);
}

// An interface whose login is a stale handle: the library refuses the command.
class CStaleLogin : public CPTZCtrlImpl
{
public:
    // This id was not obtained from a login, so the error checked at the end is the library's own
    // answer to an unknown handle.
    int GetUserID() override { return 4000; }
    int GetChannelNo() override { return 1; }
};

TEST_F(PTZCtrlTest, RefusalsKeepTheDeviceLibraryError)
{
    CStreamPTZCtrl ptz;
    ptz.SetStream(m_hBackYard);
    // The fault affects only the next command: the Preset after it already gets a different error.
    ASSERT_TRUE(s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "ptz",
                                              DLK_ERR_NOT_PERMITTED, 1));
    EXPECT_FALSE(ptz.PTZControl(kTiltUp, 0, 3));
    EXPECT_EQ(ptz.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK, DLK_ERR_NOT_PERMITTED));
    // A command the device refuses is still logged, together with its error. One refused for lack
    // of a login, as in the test above, leaves no entry.
    EXPECT_EQ(Received("DVR-1").back().error, DLK_ERR_NOT_PERMITTED);
    // The device's own refusal of a preset it does not have.
    EXPECT_FALSE(ptz.Preset(kGotoPreset, 0));
    // The newer refusal replaces the error left by the tilt command.
    EXPECT_EQ(ptz.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK, DLK_ERR_PARAMETER));

    // SetImpl takes a plain pointer, so stale is declared before ctrl and outlives it.
    CStaleLogin stale;
    CPTZCtrl ctrl;
    ctrl.SetImpl(&stale);
    EXPECT_FALSE(ctrl.SelZoomIn(DLK_POINT_FRAME{0, 0, 10, 10, 1}));
    EXPECT_EQ(ctrl.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK, DLK_ERR_HANDLE));
}

} // namespace
