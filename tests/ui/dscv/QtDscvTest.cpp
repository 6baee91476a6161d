// The discovery window against the simulator's devices.
#include "ui/dscv/IpStandardItem.h"
#include "ui/dscv/QtDscv.h"
#include "ui/dscv/QtDscvItemModel.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/Tree/ModelMgr.h"

#include "devsim/CSimulator.h"
#include "support/TestContexts.h"
#include "support/site/InlineSite.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The discoveryType values are decimal, and the serials repeat them in hex: 40709 is 0x9F05, so
// that device is S-9F05. DVR sets no discoveryType, and it is the one device with a restore code.
// The tests expect exact sets and row counts, so a device added here changes the numbers passed to
// Open.
const char* const kSite = R"({
    "devices": [
        {"name": "DVR", "role": "dvr", "serial": "S-DVR", "analogChannels": 1,
         "users": [{"name": "admin", "password": "admin-pw"}],
         "restore": {"code": "CODE-1", "password": "factory"}},
        {"name": "NVRS", "role": "nvrserver", "discoveryType": 40709, "serial": "S-9F05",
         "users": [{"name": "admin", "password": "x"}], "ipChannels": 1},
        {"name": "IPC10", "role": "ipc", "discoveryType": 40720, "serial": "S-9F10",
         "users": [{"name": "admin", "password": "x"}], "analogChannels": 1},
        {"name": "DEC", "role": "decoder", "discoveryType": 40464, "serial": "S-9E10",
         "users": [{"name": "admin", "password": "x"}], "decoder": {"decodeChannels": 1}},
        {"name": "IPCA0", "role": "ipc", "discoveryType": 25248, "serial": "S-62A0",
         "users": [{"name": "admin", "password": "x"}], "analogChannels": 1},
        {"name": "IPCA1", "role": "ipc", "discoveryType": 25249, "serial": "S-62A1",
         "users": [{"name": "admin", "password": "x"}], "analogChannels": 1}
    ]
})";

// Discovery answers arrive through the event loop, so the wait has to run that loop instead of
// sleeping. It gives up after ten seconds. The condition is evaluated once more at the end, so a
// change made by the last batch of events still counts.
bool WaitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Registers an empty three-column model the first time a number is asked for, and hands out the
// registered one from then on.
QStandardItemModel* SerialModel(int number)
{
    CModelMgr* pModels = CModelMgr::GetInstance();
    if (pModels->GetModel(number) == nullptr)
        pModels->AddModel(number, new QStandardItemModel(0, 3));
    return pModels->GetModel(number);
}

// The serial goes into the third column. The other two cells are filler to complete the row.
void ListSerial(int modelNumber, const QString& serial)
{
    QStandardItemModel* pModel = SerialModel(modelNumber);
    pModel->appendRow({new QStandardItem("name"), new QStandardItem("addr"),
                       new QStandardItem(serial)});
}

class QtDscvTest : public ::testing::Test
{
protected:

    void SetUp() override
    {
        m_contexts.Ui().Get<CBusinessInterfaceMgr>();
        QString error;
        ASSERT_TRUE(VanticTest::StartInlineSite(m_simulator, kSite, &error))
            << error.toStdString();
        // The port can be asked for only once the site is running, so the targets are set after
        // StartInlineSite. Discovery is pointed at loopback and that port.
        const QByteArray targets =
            "127.0.0.1:" + QByteArray::number(m_simulator.DiscoveryPort());
        ASSERT_EQ(DSCV_SetTargets(targets.constData()), 1);
        // The models hang on the CModelMgr singleton and outlive a single test. Without emptying
        // them, a serial listed by one test would still count as added in the next.
        for (int number : {MODEL_DEVICE, MODEL_NVR, MODEL_DECODER})
            SerialModel(number)->setRowCount(0);
    }

    // The window goes first, while the simulator it talks to is still running.
    void TearDown() override
    {
        m_pWindow.reset();
        m_simulator.Stop();
        CToolTip::hideText();
    }

    // Rows appear as devices answer, so a test may look at the table only after the expected
    // number is there. On a timeout the count actually reached is printed.
    void Open(int mode, int expectedRows)
    {
        m_pWindow = std::make_unique<QtDscv>(m_contexts.Ui(), mode);
        ASSERT_TRUE(WaitUntil([&]() { return Model()->rowCount() == expectedRows; }))
            << Model()->rowCount();
    }

    QtDscvItemModel* Model() const { return m_pWindow->TableModel(); }

    // A set makes the comparison independent of the order in which devices answer. It would also
    // hide duplicates, which the row count checked in Open rules out.
    std::set<QString> Serials() const
    {
        std::set<QString> serials;
        for (int row = 0; row < Model()->rowCount(); ++row)
            serials.insert(Model()->index(row, QtDscvItemModel::ColumnSerial).data().toString());
        return serials;
    }

    // Tests look rows up by serial because the order of the answers is not fixed. The result is -1
    // when no row carries the serial.
    int RowOf(const QString& serial) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, QtDscvItemModel::ColumnSerial).data() == serial)
                return row;
        }
        return -1;
    }

    // Stands in for the mouse: builds the selection, then calls the window's click handler
    // directly with the last row given. The list must not be empty, because last() is taken from
    // it.
    void Click(const QList<int>& rows)
    {
        QItemSelectionModel* pSelection = m_pWindow->Table()->selectionModel();
        pSelection->clearSelection();
        for (int row : rows)
            pSelection->select(Model()->index(row, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index and leaves the selection as built above, so several
        // rows stay selected.
        pSelection->setCurrentIndex(Model()->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
        m_pWindow->OnDeviceTableClicked(Model()->index(rows.last(), 0));
    }

    // Finds a widget of the window by its object name, a line edit unless another type is given.
    // An unknown name yields a null pointer, which the tests dereference, so the names here must
    // follow those in the window.
    template <class T = QLineEdit>
    T* Child(const char* name) const
    {
        return m_pWindow->findChild<T*>(name);
    }

    VanticTest::CTestContexts m_contexts; // outlives the window
    devsim::CSimulator m_simulator;
    std::unique_ptr<QtDscv> m_pWindow;
};

// The types 0x62A0 and 0x62A1 differ by one, yet only the second belongs to the encoders. The
// first shows up in ModeAll alone.
TEST_F(QtDscvTest, EachModeListsItsDeviceTypes)
{
    struct Case {
        int mode;
        std::set<QString> serials;
    };
    const Case cases[] = {
        {Dscv::ModeEncoders, {"S-DVR", "S-9F10", "S-62A1"}},
        {Dscv::ModeNvrs, {"S-9F05"}},
        {Dscv::ModeDecoders, {"S-9E10"}},
        {Dscv::ModeAll, {"S-DVR", "S-9F05", "S-9F10", "S-9E10", "S-62A0", "S-62A1"}},
    };
    for (const Case& c : cases) {
        Open(c.mode, static_cast<int>(c.serials.size()));
        EXPECT_EQ(Serials(), c.serials) << c.mode;
        // Destroyed before the next Open, since the assignment there builds the new window while
        // the old one still exists.
        m_pWindow.reset();
    }
}

TEST_F(QtDscvTest, BeAddedLooksInTheModelOfTheMode)
{
    ListSerial(MODEL_DEVICE, "S-DVR");
    // This serial is put in the NVR model on purpose. The encoder mode looks in the device model,
    // so the row must still say "No" below.
    ListSerial(MODEL_NVR, "S-9F10");
    Open(Dscv::ModeEncoders, 3);
    const QModelIndex dvr = Model()->index(RowOf("S-DVR"), QtDscvItemModel::ColumnAdded);
    EXPECT_EQ(dvr.data().toString(), "Yes");
    EXPECT_EQ(dvr.data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(Model()->index(RowOf("S-9F10"), QtDscvItemModel::ColumnAdded).data().toString(),
              "No");
    // Row numbers are text padded to three digits and start at one, so row 0 reads "001".
    EXPECT_EQ(Model()->index(0, 0).data().toString(), "001");
    EXPECT_FALSE(Model()->item(0, 0)->isEditable());
}

// For this decoder the serial field stays enabled, while the address, mask, port and both password
// fields are disabled along with their buttons.
TEST_F(QtDscvTest, DetailsOfAFixedTypeLockTheNetworkEditors)
{
    Open(Dscv::ModeDecoders, 1);
    Click({0});
    EXPECT_EQ(Child("lineEditSerial")->text(), "S-9E10");
    EXPECT_TRUE(Child("lineEditSerial")->isEnabled());
    for (const char* name : {"lineEditIPAddr", "lineEditIPMask", "lineEditPort",
                             "lineEditPort_Password", "m_pDefaultPwdLEdit"})
        EXPECT_FALSE(Child(name)->isEnabled()) << name;
    EXPECT_FALSE(Child<QPushButton>("pushButtonModifyNetwork")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("pushButtonModifyPassword")->isEnabled());
}

TEST_F(QtDscvTest, NetworkChangeChecksItsFieldsThenReachesTheDevice)
{
    Open(Dscv::ModeEncoders, 3);
    const int row = RowOf("S-DVR");
    Click({row});
    ASSERT_TRUE(Child("lineEditIPAddr")->isEnabled());
    EXPECT_EQ(Child("lineEditIPAddr")->text(), "127.0.0.1");
    struct Case {
        const char* address;
        const char* mask;
        const char* port;
        const char* tip;
    };
    // Each case has one bad field and two good ones, so the tip shows which check refused it. Both
    // IPv6 forms are refused, and 1999 lies just below the lowest port allowed.
    const Case refused[] = {
        {"", "255.0.0.0", "8000", "IP address cannot be empty."},
        {"0.1.2.3", "255.0.0.0", "8000", "IP Address not correct."},
        {"224.0.0.1", "255.0.0.0", "8000", "IP Address not correct."},
        {"::1", "255.0.0.0", "8000", "IP Address not correct."},
        {"2001:db8:85a3:1234:5678:8a2e:370:7334", "255.0.0.0", "8000", "IP Address not correct."},
        {"127.0.0.5", "", "8000", "Subnet mask cannot be empty."},
        {"127.0.0.5", "255.255.255.255", "8000", "Subnet Mask not correct."},
        {"127.0.0.5", "255.0.0.0", "1999", "Device port ranges from 2000 to 65535."},
    };
    // The password is right for all the refused cases, so it cannot be the reason for a refusal.
    Child("lineEditPort_Password")->setText("admin-pw");
    for (const Case& c : refused) {
        Child("lineEditIPAddr")->setText(c.address);
        Child("lineEditIPMask")->setText(c.mask);
        Child("lineEditPort")->setText(c.port);
        m_pWindow->OnModifyNetPara();
        EXPECT_EQ(CToolTip::text(), c.tip) << c.address << " " << c.mask << " " << c.port;
    }
    // The device still answers with its first address, which shows that none of the refused values
    // reached it.
    devsim::DiscoveredAs identity;
    ASSERT_TRUE(m_simulator.DiscoveryIdentity("DVR", &identity));
    EXPECT_EQ(identity.address, "127.0.0.1");

    // Created after the refused cases, so the count of one below belongs to the accepted change
    // alone.
    QSignalSpy shown(m_contexts.Ui().Business(),
                     &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    Child("lineEditIPAddr")->setText("127.0.0.5");
    Child("lineEditIPMask")->setText("255.255.0.0");
    // 65535 is the upper end of the port range and must be accepted.
    Child("lineEditPort")->setText("65535");
    m_pWindow->OnModifyNetPara();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "Modify network parameter succeed.");
    ASSERT_TRUE(m_simulator.DiscoveryIdentity("DVR", &identity));
    EXPECT_EQ(identity.address, "127.0.0.5");
    EXPECT_EQ(identity.port, 65535);
    // The same row shows the new values, so a successful change is written to the table as well as
    // to the device.
    EXPECT_EQ(Model()->index(row, QtDscvItemModel::ColumnIp).data().toString(), "127.0.0.5");
    EXPECT_EQ(Model()->index(row, QtDscvItemModel::ColumnPort).data().toString(), "65535");

    // A wrong device password leaves the table as it was.
    Child("lineEditPort_Password")->setText("wrong");
    Child("lineEditIPAddr")->setText("127.0.0.6");
    // 2000 is the lower end of the port range. Address, mask and port all pass the field checks,
    // so the failure comes from the device and its password.
    Child("lineEditPort")->setText("2000");
    m_pWindow->OnModifyNetPara();
    EXPECT_EQ(shown.last().at(0).toString(), "Modify network parameter failed!");
    EXPECT_EQ(Model()->index(row, QtDscvItemModel::ColumnIp).data().toString(), "127.0.0.5");
}

TEST_F(QtDscvTest, PasswordRestoreNeedsACodeTheDeviceTakes)
{
    Open(Dscv::ModeEncoders, 3);
    QSignalSpy shown(m_contexts.Ui().Business(),
                     &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    // Called before any row is clicked, to reach the answer for a missing selection.
    m_pWindow->OnDefaultPassword();
    EXPECT_EQ(shown.last().at(0).toString(), "Please select a device.");
    Click({RowOf("S-DVR")});
    m_pWindow->OnDefaultPassword();
    EXPECT_EQ(CToolTip::text(), "Password cannot be empty.");
    Child("m_pDefaultPwdLEdit")->setText("bad");
    m_pWindow->OnDefaultPassword();
    EXPECT_EQ(shown.last().at(0).toString(), "Restore default password failed!");
    // This editor takes the restore code, here the one kSite gives the DVR, and not a new
    // password. The device then falls back to the "factory" password from the same entry, which
    // the simulator confirms below.
    Child("m_pDefaultPwdLEdit")->setText("CODE-1");
    m_pWindow->OnDefaultPassword();
    EXPECT_EQ(shown.last().at(0).toString(), "Restore default password succeed.");
    std::string password;
    ASSERT_TRUE(m_simulator.UserPassword("DVR", "admin", &password));
    EXPECT_EQ(password, "factory");
}

TEST_F(QtDscvTest, DeviceGoingAwayLeavesTheTableRenumbered)
{
    Open(Dscv::ModeEncoders, 3);
    // The row is clicked first so that the details show the device about to vanish. Otherwise the
    // checks for emptied and locked editors at the end would prove nothing.
    const int row = RowOf("S-9F10");
    Click({row});
    ASSERT_EQ(Child("lineEditSerial")->text(), "S-9F10");
    ASSERT_TRUE(m_simulator.Restart("IPC10", 5000));
    ASSERT_TRUE(WaitUntil([&]() { return Model()->rowCount() == 2; }));
    EXPECT_EQ(RowOf("S-9F10"), -1);
    // The two remaining rows are numbered without a gap, wherever the removed row stood.
    EXPECT_EQ(Model()->index(0, 0).data().toString(), "001");
    EXPECT_EQ(Model()->index(1, 0).data().toString(), "002");
    EXPECT_EQ(m_pWindow->DiscoveredDevices().size(), 2);
    EXPECT_TRUE(Child("lineEditSerial")->text().isEmpty());
    EXPECT_FALSE(Child("lineEditIPAddr")->isEnabled());
}

TEST_F(QtDscvTest, ChoosingTwoDevicesAsksThenHandsBothOverLowestRowFirst)
{
    Open(Dscv::ModeEncoders, 3);
    QSignalSpy chosen(m_pWindow.get(), &QtDscv::SelectDevBtn_Clicked);
    Click({0, 2});
    QString asked;
    // OnSelectDev opens a modal dialog and returns only when it is closed. The timer is therefore
    // queued beforehand and fires inside the dialog's own event loop, where it accepts the dialog.
    // If no dialog is active, asked stays empty and the check after the call fails.
    QTimer::singleShot(0, [&]() {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        asked = pDialog->findChildren<QWidget*>().isEmpty() ? QString() : "shown";
        pDialog->accept();
    });
    m_pWindow->OnSelectDev();
    EXPECT_EQ(asked, "shown");
    // One signal covers both devices. The test reads the devices themselves from m_selectDevList,
    // where row 2 comes before row 0.
    ASSERT_EQ(chosen.count(), 1);
    ASSERT_EQ(m_pWindow->m_selectDevList.size(), 2);
    // Walked from the last selected row to the first.
    EXPECT_EQ(QString(m_pWindow->m_selectDevList.at(0).SerialNumber),
              Model()->index(2, QtDscvItemModel::ColumnSerial).data().toString());
    EXPECT_EQ(QString(m_pWindow->m_selectDevList.at(1).SerialNumber),
              Model()->index(0, QtDscvItemModel::ColumnSerial).data().toString());
    EXPECT_EQ(m_pWindow->m_selectDevList.at(0).Valid, 1);
}

TEST(IpStandardItem, SortsByTheAddressNumbers)
{
    struct Case {
        const char* lower;
        const char* higher;
    };
    for (const Case& c : {Case{"10.0.0.9", "10.0.0.10"}, Case{"9.1.1.1", "10.1.1.1"},
                          Case{"1.2", "1.2.0.1"}, Case{"x.1.1.1", "1.0.0.0"}}) {
        EXPECT_LT(CIpStandardItem(c.lower), CIpStandardItem(c.higher)) << c.lower;
        // The reverse comparison must be false, since sorting needs a strict order.
        EXPECT_FALSE(CIpStandardItem(c.higher) < CIpStandardItem(c.lower)) << c.lower;
    }
}

// The text fields of a report may be filled to the last byte without a terminator. The result must
// still end each string itself: 48 characters for the serial, 19 each for the MAC address and the
// software version.
TEST(DscvDeviceInfo, ReportFieldsAreReadWithinTheirWidths)
{
    DSCV_REPORT report{};
    std::memset(report.serialNumber, 'S', sizeof report.serialNumber);  // no terminator
    std::memset(report.macAddress, 'M', sizeof report.macAddress);
    // Eight bytes are the address without its terminator, which the zeroed report supplies.
    std::memcpy(report.ipv4Address, "10.0.0.1", 8);
    std::memset(report.softwareVersion, 'V', sizeof report.softwareVersion);
    report.deviceType = 0x9F05;
    report.port = 8000;
    const DSCV_DEVICE_INFO info = Dscv::DeviceInfoFromReport(report);
    EXPECT_EQ(std::string(info.SerialNumber), std::string(48, 'S'));
    EXPECT_EQ(std::string(info.MacAddress), std::string(19, 'M'));
    EXPECT_EQ(std::string(info.SoftwareVersion), std::string(19, 'V'));
    EXPECT_STREQ(info.IPv4Address, "10.0.0.1");
    EXPECT_EQ(info.DeviceType, 0x9F05u);
    EXPECT_EQ(info.Port, 8000u);
    EXPECT_EQ(info.Valid, 1);
}

} // namespace
