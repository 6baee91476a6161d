/*
 * Checks CAlarmInputModel against two simulated NVRs that are logged in, with a CGroupModel as its
 * source and the cameras of a chosen group deciding which devices' inputs are listed. Each change
 * to a group or device is made on a second thread that has ended before the test goes on; the test
 * then polls with WaitUntil, because the models may follow later. A check that nothing changed
 * therefore comes after a wait for something that did.
 */
#include "AlarmEventFixture.h"

#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "ui/AlarmEvent/AlarmInputModel.h"
#include "ui/Tree/GroupModel.h"

#include <devsim/CSimulator.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <thread>

using namespace Vantic;

namespace {

// The join means the change has returned, and the references it captured are done with, before the
// next line runs. It also blocks the calling thread, so a change passed here must not wait for
// that thread's event loop.
void OnWorkerThread(const std::function<void()>& change)
{
    std::thread worker(change);
    worker.join();
}

} // namespace

class AlarmInputModelTest : public VanticTest::CAlarmEventTest
{
protected:
    void TearDown() override
    {
        // Takes back what SetUp switched on, before the base class tears down its part.
        for (const char* name : {"NVR-1", "NVR-2"})
            Site().Simulator().SetIpChannelOnline(name, 34, false);
        VanticTest::CAlarmEventTest::TearDown();
    }
    void SetUp() override
    {
        VanticTest::CAlarmEventTest::SetUp();
        // Alarm inputs come from the NVRs' IP channels.
        m_devices.clear();
        for (const char* name : {"NVR-1", "NVR-2"}) {
            CHandle<CDevice> hDevice = AddSiteDevice(name);
            // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
            ASSERT_FALSE(hDevice.Empty()) << name;
            ASSERT_TRUE(hDevice->Login());
            // The device reads its IP alarm inputs when its IP channels change.
            ASSERT_TRUE(Site().Simulator().SetIpChannelOnline(name, 34, true));
            // Login and the channel coming online must both come first, so that this refresh finds
            // a changed channel and reads the inputs.
            ASSERT_TRUE(hDevice->RefreshDevice());
            // The order counts: index 0 is NVR-1 and index 1 is NVR-2 for Channel and DeviceLSH.
            // The group "Other" stays without cameras until a test adds one.
            m_devices.push_back(hDevice);
        }
        m_hLobby = GroupMgr()->AddGroup("Lobby");
        m_hOther = GroupMgr()->AddGroup("Other");
        // Both cameras belong to NVR-1, so a list with one entry per camera would show its inputs
        // twice.
        m_firstCameras = {m_hLobby->AddStream(Channel(0, 33), -1),
                          m_hLobby->AddStream(Channel(0, 34), -1)};
        ASSERT_FALSE(m_firstCameras[0].Empty());
        ASSERT_FALSE(m_firstCameras[1].Empty());
        std::vector<CHandle<CAlarmIn>> alarmIns;
        m_devices[0]->GetAlarmIns(alarmIns);
        // The row counts in the tests rest on these two inputs of NVR-1.
        ASSERT_EQ(alarmIns.size(), 2u);
    }
    CHandle<CChannel> Channel(int device, int channelNo)
    {
        CHandle<CDevice> hDevice = m_devices[size_t(device)];
        return hDevice->GetChannelByChannelNo(channelNo);
    }
    unsigned DeviceLSH(int device)
    {
        CHandle<CDevice> hDevice = m_devices[size_t(device)];
        return unsigned(hDevice->GetDeviceInfo()->LSH);
    }
    // One device LSH per row in row order, so comparing with a list of n equal values checks the
    // row count and the owner of each row together.
    QList<unsigned> RowDevices(const CAlarmInputModel& model)
    {
        QList<unsigned> devices;
        for (int row = 0; row < model.rowCount(); ++row)
            devices << model.index(row, 0).data(CAlarmInputModel::DeviceLSHRole).toUInt();
        return devices;
    }

    CHandle<CGroup> m_hLobby;
    CHandle<CGroup> m_hOther;
    std::vector<CHandle<CStream>> m_firstCameras;
};

TEST_F(AlarmInputModelTest, ListsEachDeviceOnceAndFollowsTheGroup)
{
    CGroupModel groups(Ui());
    CAlarmInputModel model(Ui());
    // Follows every insertion and removal below and aborts the test when the model breaks the item
    // model rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removed(&model, &CAlarmInputModel::SignalAlarmRemoved);
    EXPECT_FALSE(model.SetSourceModel(&groups, -1));

    const int lobbyRow = groups.FindGroupRow(m_hLobby);
    ASSERT_TRUE(model.SetSourceModel(&groups, lobbyRow));
    ASSERT_EQ(model.rowCount(), 2); // two cameras of one device with two inputs
    EXPECT_EQ(RowDevices(model), QList<unsigned>(2, DeviceLSH(0)));
    EXPECT_EQ(model.index(1, 0).data(CAlarmInputModel::AlarmInNoRole).toUInt(), 33u);
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole), model.index(0, 0).data());

    // A camera of another group changes nothing; one of a new device appends its inputs.
    OnWorkerThread([&] { m_hOther->AddStream(Channel(1, 33), -1); });
    // Waits on the group model, since the alarm model is expected to stay as it is. Only once the
    // new camera is counted there does the unchanged row count mean anything.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return groups.GetStreamCount(groups.FindGroupRow(m_hOther)) == 1; }));
    EXPECT_EQ(model.rowCount(), 2);
    OnWorkerThread([&] { m_hLobby->AddStream(Channel(1, 34), -1); });
    // NVR-2 brings three inputs: 2 + 3 = 5 rows. The new ones stand after the first two, which is
    // why mid(2) holds just them.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return model.rowCount() == 5; }));
    EXPECT_EQ(RowDevices(model).mid(2), QList<unsigned>(3, DeviceLSH(1)));

    // One of the first device's cameras goes: it keeps its rows. The second goes: they go.
    std::vector<CHandle<CStream>> cameras = m_firstCameras;
    OnWorkerThread([&] { m_hLobby->RemoveStream(cameras[0]); });
    // The lobby held three cameras, two of NVR-1 and one of NVR-2, so one removal leaves two.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return groups.GetStreamCount(lobbyRow) == 2; }));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(removed.count(), 0);
    OnWorkerThread([&] { m_hLobby->RemoveStream(cameras[1]); });
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return model.rowCount() == 3; }));
    // Two rows went but the signal came once: it counts devices leaving the list, not rows.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(RowDevices(model), QList<unsigned>(3, DeviceLSH(1)));

    // The record stays, so its inputs still count as known.
    std::vector<CHandle<CAlarmIn>> alarmIns;
    CHandle<CDevice> hFirst = m_devices[0];
    hFirst->GetAlarmIns(alarmIns);
    ASSERT_FALSE(alarmIns.empty());
    EXPECT_TRUE(model.HasAlarmIn(alarmIns[0]));

    // The chosen group goes: the list empties.
    OnWorkerThread([&] { GroupMgr()->DeleteGroup(m_hLobby); });
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return model.rowCount() == 0; }));
    // The second signal stands for NVR-2 and its three rows.
    EXPECT_EQ(removed.count(), 2);
}

TEST_F(AlarmInputModelTest, FollowsRenamesAndLogout)
{
    CGroupModel groups(Ui());
    CAlarmInputModel model(Ui());
    QSignalSpy removed(&model, &CAlarmInputModel::SignalAlarmRemoved);
    ASSERT_TRUE(model.SetSourceModel(&groups, groups.FindGroupRow(m_hLobby)));
    ASSERT_EQ(model.rowCount(), 2);
    CHandle<CDevice> hDevice = m_devices[0];

    // One rename changes that one row.
    const QString first = model.index(0, 0).data().toString();
    // Input 33 is the one in row 1, as the first test shows, so row 0 must keep its text.
    OnWorkerThread([&] { hDevice->SetAlarmInName("Gate sensor", 33); });
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return model.index(1, 0).data() == "Gate sensor"; }));
    EXPECT_EQ(model.index(0, 0).data().toString(), first);

    // No camera leaves the group here; the logout alone takes the device's two rows away, again
    // with a single signal.
    OnWorkerThread([&] { hDevice->Logout(); });
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return model.rowCount() == 0; }));
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(AlarmInputModelTest, AnEmptyGroupListsNothing)
{
    CGroupModel groups(Ui());
    CAlarmInputModel model(Ui());
    // An empty group is still a valid source and returns true, unlike row -1, which is refused.
    ASSERT_TRUE(model.SetSourceModel(&groups, groups.FindGroupRow(m_hOther)));
    EXPECT_EQ(model.rowCount(), 0);
}
