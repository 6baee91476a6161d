#include "TreeFixture.h"

#include "ui/Public/Tree/DeviceModel.h"
#include "ui/Public/Tree/ResourceModelUtil.h"

#include <QSignalSpy>

using namespace Vantic;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

class DeviceModelTest : public VanticTest::CTreeTest
{
protected:
    static QVariant Toggle(const DeviceModel& model, int row)
    {
        return model.index(row, 0).data(ResourceModel::ChangeToggleRole);
    }
};

TEST_F(DeviceModelTest, RowsFollowLoginLogoutAndFirmwareNotices)
{
    DeviceModel model;
    auto tester = TestModel(&model);
    QSignalSpy loginSpy(&model, &DeviceModel::DeviceLogin);
    ASSERT_EQ(model.GetDeviceCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "DVR-1");
    EXPECT_EQ(model.index(0, 1).data().toString(), "127.0.0.1");
    EXPECT_EQ(model.index(0, 1).data(ResourceModel::IpSortRole).toString(), "127.000.000.001");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Upgrade");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);

    const bool before = Toggle(model, 0).toBool();
    OnWorkerThread([this]() { m_hDevice->Logout(); });
    ASSERT_TRUE(WaitUntil([&]() { return Toggle(model, 0).toBool() != before; }));
    OnWorkerThread([this]() { m_hDevice->Login(); });
    ASSERT_TRUE(WaitUntil([&]() { return loginSpy.count() == 1; }));
    EXPECT_EQ(model.index(0, 2).data().toString(), m_hDevice->GetDeviceInfo()->Identifier);

    // Offered, then upgrading, then the row rewritten: the last one wins.
    OnWorkerThread([this]() { m_hDevice->CheckOnlineUpgrade(); });
    ASSERT_TRUE(WaitUntil([&]() { return model.index(0, 3).data(ResourceModel::UpgradeRole).toBool(); }));
    EXPECT_FALSE(model.index(0, 3).data(Qt::DecorationRole).isNull());
    OnWorkerThread([this]() { m_hDevice->StartOnlineUpgrade(); });
    ASSERT_TRUE(WaitUntil([&]() { return !model.index(0, 3).data().toString().isEmpty(); }));
    EXPECT_FALSE(model.index(0, 3).data(ResourceModel::UpgradeRole).toBool());
    OnWorkerThread([this]() { m_hDevice->CheckOnlineUpgrade(); });
    ASSERT_TRUE(WaitUntil([&]() { return model.index(0, 3).data(ResourceModel::UpgradeRole).toBool(); }));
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
    DeviceModel model;
    auto tester = TestModel(&model);
    int row = model.rowCount();
    for (const Case& item : cases) {
        const std::string name = std::string("D ") + item.address + (item.byDomain ? " d" : "");
        const CHandle<CDevice> hDevice =
            item.byDomain ? DeviceMgr()->AddByDomain(name, item.address, 8000, "admin", "x", "")
                          : DeviceMgr()->AddByAddress(name, item.address, 8000, "admin", "x", "");
        ASSERT_FALSE(hDevice.Empty()) << item.address;
        EXPECT_TRUE(model.AddDevice(hDevice));
        EXPECT_EQ(model.index(row, 1).data().toString(), item.address);
        EXPECT_EQ(model.index(row, 1).data(ResourceModel::IpSortRole).toString(), item.key)
            << item.address;
        ++row;
    }
}

TEST_F(DeviceModelTest, LookupsRemovalAndVanishedDevices)
{
    DeviceModel model;
    auto tester = TestModel(&model);
    // A long password and address come back whole, and never show in the table.
    const std::string password(40, 'p');
    const CHandle<CDevice> hOther =
        DeviceMgr()->AddByDomain("Other", "a-rather-long-host-name.example", 8000, "admin", password, "");
    model.AddDevice(hOther);
    model.AddDevice(hOther);
    EXPECT_EQ(model.GetDeviceCount(), 3);
    EXPECT_EQ(model.FindDevice(hOther), 1);
    tagDeviceLoginInfo info;
    ASSERT_TRUE(model.GetDeviceLoginInfo(1, info));
    EXPECT_EQ(info.Password.toStdString(), password);
    EXPECT_EQ(info.Address, "a-rather-long-host-name.example");
    for (int column = 0; column < 4; ++column) {
        EXPECT_FALSE(model.index(1, column).data().toString().contains(QString::fromStdString(password)));
        EXPECT_FALSE(model.index(1, column).data(Qt::ToolTipRole).toString().contains(QString::fromStdString(password)));
    }
    EXPECT_FALSE(model.GetDeviceLoginInfo(3, info));
    EXPECT_TRUE(model.GetDevice(3).Empty());
    EXPECT_TRUE(model.GetDeviceByIndex(QModelIndex()).Empty());

    tagDeviceTreeInfo treeInfo;
    QList<tagChannelTreeInfo> channels;
    ASSERT_TRUE(model.GetDeviceTreeInfo(0, treeInfo, channels));
    EXPECT_EQ(treeInfo.hDevice, m_hDevice);
    std::vector<CHandle<CChannel>> online;
    m_hDevice->GetOnlineChannels(online);
    ASSERT_EQ(channels.size(), qsizetype(online.size()));
    EXPECT_EQ(channels.front().hChannel, online.front());
    EXPECT_EQ(channels.front().ChannelNo, online.front()->GetChannelInfo()->ChannelNo & 0xFF);

    EXPECT_FALSE(model.RemoveDevice(model.rowCount()));
    EXPECT_EQ(model.GetDeviceCount(), 3);

    // A device deleted behind the model's back: its rows go, and a later device's
    // notice still arrives.
    const QVariant before = Toggle(model, 0);
    OnWorkerThread([&]() {
        DeviceMgr()->DeleteDevice(hOther);
        m_hDevice->Logout();
    });
    ASSERT_TRUE(WaitUntil([&]() { return model.GetDeviceCount() == 1 && Toggle(model, 0) != before; }));
    EXPECT_EQ(model.rowCount(), 1);

    // Removing the row deletes the device and its cameras everywhere.
    EXPECT_TRUE(model.RemoveDevice(0));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(m_hDevice.Empty());
    EXPECT_EQ(m_hGroup->GetStreamCount(), 0);
}
