// The remote configuration dialog against the simulated site: opening, the General page
// end to end, the save summary.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <QImage>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// Adds nothing to the fixture, which starts the site once for the suite. After each test its
// TearDown restores factory settings only on the device held in m_hDevice, the last one logged in,
// so a test that changes records on several devices would leave the earlier ones changed.
class DeviceConfigDialogTest : public CDeviceConfigTest
{
};

TEST_F(DeviceConfigDialogTest, OpensOnTheStatusPageAndSavesTheGeneralPageEndToEnd)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    // A reference into the dialog, which the fixture's m_pDialog owns; it is valid only as long as
    // that dialog is.
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_EQ(f.m_pStackedWidget->currentIndex(), DEVICE_PAGE_STATUS);
    EXPECT_EQ(f.m_plineEdit_ChannelNumber->text(), "16");
    EXPECT_EQ(f.m_plineEdit_SerialNumber->text(), "TCFG0194");
    // The flow test's samples reach the Status page from the device library's thread.
    EXPECT_TRUE(WaitUntil([&] { return f.m_pLan1FlowLable->text().startsWith("Send:"); }, 10000))
        << f.m_pLan1FlowLable->text().toStdString();
    // Has no wait of its own, so it relies on this label being filled no later than the one waited
    // for above.
    EXPECT_TRUE(f.label_41->text().startsWith("Rev:")) << f.label_41->text().toStdString();

    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    EXPECT_EQ(f.m_plineEdit_DeviceName->text(), "DVR-H");
    const auto before = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    // A baseline, because the simulator's count need not be zero here.
    const int writes = Calls("DVR-H", "set:1101");
    f.m_plineEdit_DeviceName->setText("  Lobby recorder ");
    // Save() returning true only means the dialog went idle in time; the report, the request count
    // and the stored record show what was written.
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 1);
    EXPECT_EQ(Calls("DVR-H", "set:1101"), writes + 1);
    const auto after = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(Text(after.data(), DeviceParams::kName, 32), "Lobby recorder");
    // Only the 32 bytes of the name may differ: a change at kName + 31 passes, one at kName + 32
    // fails.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset >= DeviceParams::kName && offset < DeviceParams::kName + 32) << offset;

    // Saving again writes nothing.
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 0);
    EXPECT_EQ(Calls("DVR-H", "set:1101"), writes + 1);

    // A new dialog reads the new name.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    // OpenFor has replaced m_pDialog and so destroyed the first dialog; pDialog and f dangle from
    // here on.
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    EXPECT_EQ(pAgain->Form().m_plineEdit_DeviceName->text(), "Lobby recorder");
}

// The dialog opens with its Status page's controls; a settings page gets its controls, set
// up and showing what the device holds, when it is first shown, and keeps them.
TEST_F(DeviceConfigDialogTest, APagesControlsAreBuiltWhenItIsFirstShown)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_TRUE(pDialog->IsPageBuilt(DEVICE_PAGE_STATUS));
    for (DeviceConfigPage page : {DEVICE_PAGE_GENERAL, DEVICE_PAGE_CHANNELS, DEVICE_PAGE_NETWORK, DEVICE_PAGE_ALARM, DEVICE_PAGE_HDD,
                            DEVICE_PAGE_EXCEPTION, DEVICE_PAGE_FILES, DEVICE_PAGE_LOG, DEVICE_PAGE_ZERO_CHANNEL, DEVICE_PAGE_ATM}) {
        EXPECT_FALSE(pDialog->IsPageBuilt(page)) << page;
        EXPECT_TRUE(f.m_pStackedWidget->widget(page)->children().isEmpty()) << page;
    }
    // Form pointers of a page not yet built are null, so visit the page before using its controls.
    EXPECT_EQ(f.m_pcomboBox_AlarmOutDelay, nullptr);
    EXPECT_EQ(pDialog->LogSearchThread(), nullptr);

    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    ASSERT_TRUE(pDialog->IsPageBuilt(DEVICE_PAGE_ALARM));
    ASSERT_NE(f.m_pcomboBox_AlarmOutDelay, nullptr);
    EXPECT_TRUE(f.m_pcomboBox_AlarmOutDelay->isVisibleTo(pDialog));
    EXPECT_EQ(f.m_pcomboBox_AlarmOutDelay->count(), 8);
    const int inputs = int(pDialog->Logic().AlarmInputs().size());
    // Keeps the comparison below from passing on two empty lists.
    EXPECT_GE(inputs, 4);
    EXPECT_EQ(f.m_pcomboBox_AlarmIn->count(), inputs);
    EXPECT_EQ(f.m_pcomboBox_AlarmOut->count(), int(pDialog->Logic().AlarmOutputs().size()));
    EXPECT_FALSE(f.m_pAlarmInfoLabel->text().isEmpty());
    EXPECT_FALSE(pDialog->IsPageBuilt(DEVICE_PAGE_NETWORK));

    // Shown again, the page is the one built before, with its items once.
    QComboBox* const pDelay = f.m_pcomboBox_AlarmOutDelay;
    // Leaves the page first, since selecting the row that is already current in a QListWidget
    // signals no change.
    ASSERT_TRUE(Visit(DEVICE_PAGE_STATUS));
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    // The same pointer rules out a rebuild, and a count still at 8 rules out a second fill, which
    // would give 16.
    EXPECT_EQ(f.m_pcomboBox_AlarmOutDelay, pDelay);
    EXPECT_EQ(pDelay->count(), 8);
    EXPECT_EQ(f.m_pcomboBox_AlarmIn->count(), inputs);

    // The Log page comes with its search and the major types the device's type offers.
    ASSERT_TRUE(Visit(DEVICE_PAGE_LOG));
    EXPECT_NE(pDialog->LogSearchThread(), nullptr);
    EXPECT_GT(f.m_pMainTypecomboBox->count(), 1);
}

TEST_F(DeviceConfigDialogTest, VisitingEveryPageAndSavingWritesNothing)
{
    for (const char* device : {"DVR-H", "NVR-C", "IPC-E"}) {
        CDeviceConfig* pDialog = Open(device);
        ASSERT_NE(pDialog, nullptr) << device;
        // Page values double as list rows, and hidden items keep their row, so the two stay
        // aligned when a page is skipped.
        for (int page = DEVICE_PAGE_GENERAL; page < DEVICE_PAGE_COUNT; ++page) {
            if (pDialog->Form().m_pListWidget->item(page)->isHidden())
                continue;
            ASSERT_TRUE(Visit(DeviceConfigPage(page))) << device << " page " << page;
        }
        // One save after all visits, so that it covers every page built for this device.
        ASSERT_TRUE(Save()) << device;
        EXPECT_EQ(pDialog->LastSaveReport().writes, 0) << device;
        for (const tagOperationLogEntry& entry : pDialog->LastSaveReport().logs)
            ADD_FAILURE() << device << " logged " << entry.text;
        // Open() puts the next device into m_hDevice before OpenFor replaces the dialog; without
        // this reset the old dialog would outlive that switch.
        m_pDialog.reset();
    }
}

TEST(DeviceConfigImages, EveryPictureTheDialogNamesIsThere)
{
    QStringList paths;
    for (const char* page : {"Status", "General", "Channel", "Network", "Alarm", "User", "HDD",
                             "Exception", "File", "Log", "Holiday", "Other", "Resource use",
                             "ATM"})
        paths << QStringLiteral(":/images/DeviceConfig/devic-config/%1.png").arg(page);
    paths << ":/images/button/config_Button_default.png" << ":/images/button/config_Button_hover.png"
          << ":/images/button/config_Button.png" << ":/images/DeviceConfig/Analog_Channel.png"
          << ":/images/DeviceConfig/Analog_Channel_disable.png"
          << ":/images/DeviceConfig/Digital_Channel.png"
          << ":/images/DeviceConfig/Digital_Channel_disable.png" << ":/images/MainView/PTZ/modify.png"
          << ":/images/MainView/ButtonIcon/StartViewing.png" << ":/images/Loading.gif";
    // QImage is also null for a file that exists but cannot be decoded, so Loading.gif needs Qt's
    // GIF support at run time. EXPECT lets one run list every failing path.
    for (const QString& path : paths)
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
}

} // namespace
