// Cancel of the NVR dialog's save: the save stops at the record the NVR holds, the dialog says
// what was written, what may still take effect and what was not sent, and once the held write
// has left it reads the saved pages again, so the next save writes only what still differs.
#include "NvrConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using CNvrConfigCancelTest = CNvrConfigTest;

TEST_F(CNvrConfigCancelTest, ACancelledSaveSendsNothingMoreAndTheNextSaveWritesOnlyWhatDiffers)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    Ui_NVRWndConfig& f = pDialog->Form();
    const std::string gateway =
        IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kGateway);
    ASSERT_NE(gateway, "127.0.0.254");
    f.m_plineEdit_DeviceName->setText("Archive");
    f.m_plineEdit_Gateway->setText("127.0.0.254");
    auto notices = std::make_shared<QStringList>();
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     pDialog, [notices](const QString& text) { *notices << text; });
    const int held = Calls("held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    ASSERT_NE(pDialog->Calls().Running(), nullptr);
    pDialog->Calls().Running()->Cancel();
    const auto page = [&](NvrConfigPage row) { return f.m_pListWidget->item(row)->text(); };
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->first().toStdString(),
              (QString(kNvr) + " " + page(NVR_PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + page(NVR_PAGE_NETWORK) + ".")
                  .toStdString());

    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
    const auto settled = [&] {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return !pDialog->Calls().HasAbandonedWork()
                       && CDeviceCallRunner::Instance().Pending() == 0;
            },
            20000);
    };
    ASSERT_TRUE(settled());
    EXPECT_EQ(IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kGateway),
              gateway)
        << "the record after the cancelled one reached the NVR";
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, DeviceParams::kNameBytes),
              "Archive");

    // The General page was read again: the NVR holds its name, so the next save leaves it;
    // the Network page kept its edit and goes now.
    EXPECT_EQ(f.m_plineEdit_Gateway->text(), "127.0.0.254");
    const int generalWrites = Calls("set:1101");
    CModalDriver questions(Answer(false));
    ASSERT_TRUE(Save());
    ASSERT_TRUE(settled());
    EXPECT_EQ(Calls("set:1101"), generalWrites) << "the General page was written again";
    EXPECT_EQ(IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kGateway),
              "127.0.0.254");
}

} // namespace
