/*
 * Checks the device table against the device registry: its cells, sort keys, lookups and the
 * arrival and departure of rows. The base fixture supplies one device, so row 0 is taken and
 * devices added by a test start at row 1. Changes made on the test's own thread are in the table
 * when the call returns, while changes from a worker are queued and need a wait. That difference
 * decides which checks follow a call directly and which sit behind WaitUntil.
 */
#include "TreeFixture.h"

#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/ResourceModelUtil.h"

#include <QSignalSpy>

using namespace Vantic;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

class DeviceModelTest : public VanticTest::CTreeTest
{
protected:
    // The value is compared only with an earlier reading, so the tests depend on its changing and
    // not on which state it stands for.
    static QVariant Toggle(const DeviceModel& model, int row)
    {
        return model.index(row, 0).data(ResourceModel::ChangeToggleRole);
    }
};

TEST_F(DeviceModelTest, RowsFollowLoginLogoutAndFirmwareNotices)
{
    DeviceModel model(m_ui);
    auto tester = TestModel(&model);
    QSignalSpy loginSpy(&model, &DeviceModel::DeviceLogin);
    ASSERT_EQ(model.GetDeviceCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "DVR-1");
    EXPECT_EQ(model.index(0, 1).data().toString(), "127.0.0.1");
    EXPECT_EQ(model.index(0, 1).data(ResourceModel::IpSortRole).toString(), "127.000.000.001");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Upgrade");
    // 0x81 is Qt::AlignVCenter (0x80) combined with Qt::AlignLeft (0x01).
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);

    // Read before the logout, since the wait below ends when the value differs from this one.
    const bool before = Toggle(model, 0).toBool();
    OnWorkerThread([this]() { m_hDevice->Logout(); });
    ASSERT_TRUE(WaitUntil([&]() { return Toggle(model, 0).toBool() != before; }));
    OnWorkerThread([this]() { m_hDevice->Login(); });
    // The spy was made after the model, so the count of one belongs to this login alone.
    ASSERT_TRUE(WaitUntil([&]() { return loginSpy.count() == 1; }));
    EXPECT_EQ(model.index(0, 2).data().toString(), m_hDevice->GetDeviceInfo()->Identifier);

    // Offered, then upgrading, then the row rewritten: the last one wins.
    OnWorkerThread([this]() { m_hDevice->CheckOnlineUpgrade(); });
    ASSERT_TRUE(WaitUntil([&]() { return model.index(0, 3).data(ResourceModel::UpgradeRole).toBool(); }));
    EXPECT_FALSE(model.index(0, 3).data(Qt::DecorationRole).isNull());
    OnWorkerThread([this]() { m_hDevice->StartOnlineUpgrade(); });
    // A started upgrade puts text in the column and withdraws the offer, so the two states never
    // show together here.
    ASSERT_TRUE(WaitUntil([&]() { return !model.index(0, 3).data().toString().isEmpty(); }));
    EXPECT_FALSE(model.index(0, 3).data(ResourceModel::UpgradeRole).toBool());
    // The offer is brought back so that rewriting the row has something to clear.
    OnWorkerThread([this]() { m_hDevice->CheckOnlineUpgrade(); });
    ASSERT_TRUE(WaitUntil([&]() { return model.index(0, 3).data(ResourceModel::UpgradeRole).toBool(); }));
    // Rewriting the row drops both the offer flag and its icon, and it works on this thread
    // without a wait.
    EXPECT_TRUE(model.UpdateDeviceRow(m_hDevice));
    EXPECT_FALSE(model.index(0, 3).data(ResourceModel::UpgradeRole).toBool());
    EXPECT_TRUE(model.index(0, 3).data(Qt::DecorationRole).isNull());
}

TEST_F(DeviceModelTest, AddressSortKeysByLoginType)
{
    struct Case
    {
        const char* address;
        bool byDomain;
        const char* key;
    } const cases[] = {
        {"10.0.0.1", false, "010.000.000.001"},
        {"192.168.1.5", false, "192.168.001.005"},
        {"10.0.0.0", false, "10.0.0.0"},
        {"camera.example", false, "camera.example"},
        {"10.0.0.2", true, "10.0.0.2"},
    };
    DeviceModel model(m_ui);
    auto tester = TestModel(&model);
    // Starts at the first free row; each added device must take the next one.
    int row = model.rowCount();
    for (const Case& item : cases) {
        const std::string name = std::string("D ") + item.address + (item.byDomain ? " d" : "");
        const CHandle<CDevice> hDevice =
            item.byDomain ? DeviceMgr()->AddByDomain(name, item.address, 8000, "admin", "x", "")
                          : DeviceMgr()->AddByAddress(name, item.address, 8000, "admin", "x", "");
        // A refused device stops the test here, before its handle is used for a lookup.
        ASSERT_FALSE(hDevice.Empty()) << item.address;
        // The registry announced it on this thread: the row is there at once.
        ASSERT_EQ(model.FindDevice(hDevice), row);
        EXPECT_EQ(model.index(row, 1).data().toString(), item.address);
        EXPECT_EQ(model.index(row, 1).data(ResourceModel::IpSortRole).toString(), item.key)
            << item.address;
        ++row;
    }
}

TEST_F(DeviceModelTest, LookupsRemovalAndVanishedDevices)
{
    DeviceModel model(m_ui);
    auto tester = TestModel(&model);
    // A long password and address come back whole, and never show in the table.
    const std::string password(40, 'p');
    const CHandle<CDevice> hOther = DeviceMgr()->AddByDomain(
        "Other", "a-rather-long-host-name.example", 8000, "admin", password, "");
    EXPECT_EQ(model.GetDeviceCount(), 2);
    EXPECT_EQ(model.FindDevice(hOther), 1);
    tagDeviceLoginInfo info;
    ASSERT_TRUE(model.GetDeviceLoginInfo(1, info));
    EXPECT_EQ(info.Password.toStdString(), password);
    EXPECT_EQ(info.Address, "a-rather-long-host-name.example");
    const QString shownPassword = QString::fromStdString(password);
    // Both the cell text and the tooltip are searched in each of the four columns, since either
    // could carry the password to the screen.
    for (int column = 0; column < 4; ++column) {
        EXPECT_FALSE(model.index(1, column).data().toString().contains(shownPassword));
        EXPECT_FALSE(
            model.index(1, column).data(Qt::ToolTipRole).toString().contains(shownPassword));
    }
    // With two devices, row 2 is the first one past the end. Lookups there report failure or give
    // an empty handle, as does an invalid index.
    EXPECT_FALSE(model.GetDeviceLoginInfo(2, info));
    EXPECT_TRUE(model.GetDevice(2).Empty());
    EXPECT_TRUE(model.GetDeviceByIndex(QModelIndex()).Empty());

    tagDeviceTreeInfo treeInfo;
    QList<tagChannelTreeInfo> channels;
    ASSERT_TRUE(model.GetDeviceTreeInfo(0, treeInfo, channels));
    EXPECT_EQ(treeInfo.hDevice, m_hDevice);
    std::vector<CHandle<CChannel>> online;
    m_hDevice->GetOnlineChannels(online);
    // Only online channels belong in the tree info, in the order in which the device lists them.
    ASSERT_EQ(channels.size(), qsizetype(online.size()));
    EXPECT_EQ(channels.front().hChannel, online.front());
    // The tree carries the low byte of the channel number, so 0x121 would appear as 0x21.
    EXPECT_EQ(channels.front().ChannelNo, online.front()->GetChannelInfo()->ChannelNo & 0xFF);

    // A device deleted on a worker: its row goes (queued), and a later device's notice
    // still arrives.
    const QVariant before = Toggle(model, 0);
    // Both steps run in one worker call, so the notice for the remaining device follows right
    // behind the deletion.
    OnWorkerThread([&]() {
        DeviceMgr()->DeleteDevice(hOther);
        m_hDevice->Logout();
    });
    // Both conditions are needed: the row count shows the deletion, and the changed toggle shows
    // that the later logout notice also came through.
    ASSERT_TRUE(WaitUntil(
        [&]() { return model.GetDeviceCount() == 1 && Toggle(model, 0) != before; }));
    EXPECT_EQ(model.rowCount(), 1);

    // Deleting the device in the registry takes its row and its cameras everywhere.
    DeviceMgr()->DeleteDevice(m_hDevice);
    // The deletion ran on this thread, so nothing has to be waited for.
    EXPECT_EQ(model.rowCount(), 0);
    // The fixture's own handle reads as empty once its device is deleted, so it must not be
    // dereferenced from here on.
    EXPECT_TRUE(m_hDevice.Empty());
    // The lobby's cameras came from this device's channels and leave with it.
    EXPECT_EQ(m_hGroup->GetStreamCount(), 0);
}

// Nobody feeds the table: devices listed, changed or taken out on any thread reach it
// through the registry's announcements, in order.
TEST_F(DeviceModelTest, RowsFollowTheRegistryFromAnyThread)
{
    DeviceModel model(m_ui);
    auto tester = TestModel(&model);
    CHandle<CDevice> hAdded;
    OnWorkerThread([&]() {
        hAdded = DeviceMgr()->AddByAddress("Worker", "10.1.2.3", 8000, "admin", "x", "");
    });
    // The worker has finished when the helper returns, so the handle can be read here, although
    // the row may still be on its way.
    ASSERT_FALSE(hAdded.Empty());
    ASSERT_TRUE(WaitUntil([&]() { return model.FindDevice(hAdded) == 1; }));
    EXPECT_EQ(model.index(1, 0).data().toString(), "Worker");

    OnWorkerThread([&]() {
        // The edit is passed in as a function, and its result comes back through ChangeDevice, so
        // the registry can announce the change after the edit.
        EXPECT_TRUE(DeviceMgr()->ChangeDevice(hAdded, [](CDevice& device) {
            return device.ModifyByAddress("Renamed", "10.1.2.4", 8000, "admin", "x", "");
        }));
    });
    ASSERT_TRUE(WaitUntil([&]() { return model.index(1, 0).data().toString() == "Renamed"; }));
    EXPECT_EQ(model.index(1, 1).data().toString(), "10.1.2.4");

    // Listed and taken out again before the queue ran: no row is left behind.
    OnWorkerThread([&]() {
        const CHandle<CDevice> hBrief =
            DeviceMgr()->AddByAddress("Brief", "10.1.2.5", 8000, "admin", "x", "");
        DeviceMgr()->DeleteDevice(hBrief);
        DeviceMgr()->DeleteDevice(hAdded);
    });
    // The count is 2 before this step and reaches 1 only when the row of hAdded has gone, which is
    // the last of the worker's changes.
    ASSERT_TRUE(WaitUntil([&]() { return model.GetDeviceCount() == 1; }));
    // Runs whatever is still queued, so a late row for the brief device would appear before the
    // final count.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.GetDevice(0), m_hDevice);
}
