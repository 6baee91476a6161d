// The remote configuration dialog against the simulated site: opening, the General page
// end to end, the save summary.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <QImage>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class DeviceConfigDialogTest : public CDeviceConfigTest
{
};

TEST_F(DeviceConfigDialogTest, OpensOnTheStatusPageAndSavesTheGeneralPageEndToEnd)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_EQ(f.m_pStackedWidget->currentIndex(), PAGE_STATUS);
    EXPECT_EQ(f.m_plineEdit_ChannelNumber->text(), "16");
    EXPECT_EQ(f.m_plineEdit_SerialNumber->text(), "TCFG0194");

    ASSERT_TRUE(Visit(PAGE_GENERAL));
    EXPECT_EQ(f.m_plineEdit_DeviceName->text(), "DVR-H");
    const auto before = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    const int writes = Calls("DVR-H", "set:1101");
    f.m_plineEdit_DeviceName->setText("  Lobby recorder ");
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 1);
    EXPECT_EQ(Calls("DVR-H", "set:1101"), writes + 1);
    const auto after = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(Text(after.data(), DeviceParams::kName, 32), "Lobby recorder");
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset >= DeviceParams::kName && offset < DeviceParams::kName + 32) << offset;

    // Saving again writes nothing.
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 0);
    EXPECT_EQ(Calls("DVR-H", "set:1101"), writes + 1);

    // A new dialog reads the new name.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(PAGE_GENERAL));
    EXPECT_EQ(pAgain->Form().m_plineEdit_DeviceName->text(), "Lobby recorder");
}

TEST_F(DeviceConfigDialogTest, VisitingEveryPageAndSavingWritesNothing)
{
    for (const char* device : {"DVR-H", "NVR-C", "IPC-E"}) {
        CDeviceConfig* pDialog = Open(device);
        ASSERT_NE(pDialog, nullptr) << device;
        for (int page = PAGE_GENERAL; page < PAGE_COUNT; ++page) {
            if (pDialog->Form().m_pListWidget->item(page)->isHidden())
                continue;
            ASSERT_TRUE(Visit(ConfigPage(page))) << device << " page " << page;
        }
        ASSERT_TRUE(Save()) << device;
        EXPECT_EQ(pDialog->LastSaveReport().writes, 0) << device;
        for (const tagOperationLogEntry& entry : pDialog->LastSaveReport().logs)
            ADD_FAILURE() << device << " logged " << entry.text;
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
    for (const QString& path : paths)
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
}

} // namespace
