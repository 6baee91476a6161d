// The compression dialog against a simulated device's ability and record.
#include "ui/ImportRelated/SCEServerCfgDlg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include "devsim/CSimulator.h"
#include "support/EventLoopGapProbe.h"
#include "support/TestContexts.h"
#include "support/TestEnvironment.h"
#include "support/site/InlineSite.h"

#include <devlink/Devlink.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// One camera with an ability text and the stored record of command 1040. Offset 5 holds the
// resolution index 27, named High in the ability. Offset 8 holds 2150555648, which is 0x80000000 +
// 3000 * 1024: the top bit marks a custom rate and the rest is 3000 in units of 1024. Offset 12
// holds frame rate code 14. The bytes at offset 40 belong to none of the three fields, so a save
// that rebuilt the record instead of changing it would lose them.
const char* const kSite = R"({
    "devices": [
        {"name": "SCE", "role": "ipc", "serial": "SCE01", "analogChannels": 1,
         "users": [{"name": "admin", "password": "12345"}],
         "abilities": {"3": {"text": "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel><VideoResolutionList><VideoResolutionEntry><Index>27</Index><Name>High</Name></VideoResolutionEntry><VideoResolutionEntry><Index>5</Index><Name>Other</Name></VideoResolutionEntry><VideoResolutionEntry><Index>3</Index><Name>Low</Name></VideoResolutionEntry></VideoResolutionList><VideoBitrate><Min>32</Min><Max>4096</Max></VideoBitrate><VideoFrameRate><Range>0,1,4,5,14,19</Range></VideoFrameRate></MainChannel></ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>"}},
         "config": [{"command": 1040, "channel": 1, "offset": 5, "u8": 27},
                    {"command": 1040, "channel": 1, "offset": 8, "u32": 2150555648},
                    {"command": 1040, "channel": 1, "offset": 12, "u32": 14},
                    {"command": 1040, "channel": 1, "offset": 40, "hex": "deadbeef"}]}
    ]
})";

QStringList Texts(const QComboBox* pCombo)
{
    QStringList texts;
    for (int i = 0; i < pCombo->count(); ++i)
        texts << pCombo->itemText(i);
    return texts;
}

// Runs each test against its own simulated device. SetUp starts the site, initialises the library
// and logs in, in that order, because the login needs the port of a running simulator; the tests
// pass m_login to the dialog.
class SCEServerCfgDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_contexts.Ui().Get<CBusinessInterfaceMgr>(), nullptr);
        QString error;
        ASSERT_TRUE(VanticTest::StartInlineSite(m_simulator, kSite, &error))
            << error.toStdString();
        ASSERT_TRUE(DLK_Init());
        DLK_DEVICEINFO_V30 info{};
        m_login = DLK_Login_V30("127.0.0.1", m_simulator.DevicePort("SCE"), "admin", "12345",
                                &info);
        ASSERT_GE(m_login, 0);
    }

    void TearDown() override
    {
        CToolTip::hideText();
        // The library closes while the device still runs, then the device stops.
        DLK_Cleanup();
        m_simulator.Stop();
    }

    std::vector<std::uint8_t> DeviceRecord()
    {
        // Reads past the dialog, straight from the device, so a comparison covers all 116 bytes.
        std::vector<std::uint8_t> record(116, 0);
        std::uint32_t returned = 0;
        EXPECT_NE(DLK_GetDVRConfig(m_login, 1040, 1, record.data(), 116, &returned), 0);
        return record;
    }

    // Both reads, waited for.
    void Load(CSCEServerCfgDlg& dialog)
    {
        // The spy is in place before Load, so the signal cannot be missed. A fatal check in this
        // helper ends the helper, not the calling test.
        QSignalSpy loaded(&dialog, &CSCEServerCfgDlg::SignalLoaded);
        dialog.Load(m_login, nullptr);
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return loaded.count() == 1; }, 15000));
    }
    // A save, waited for when it went to the device.
    static void Save(CSCEServerCfgDlg& dialog)
    {
        dialog.Save();
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !dialog.IsBusy(); }, 15000));
    }

    VanticTest::CTestContexts m_contexts;
    devsim::CSimulator m_simulator;
    std::int32_t m_login = -1;
};

TEST_F(SCEServerCfgDlgTest, OffersWhatTheAbilityAllowsAndOpensOnTheCustomRate)
{
    CSCEServerCfgDlg dialog(m_contexts.Ui());
    Load(dialog);
    auto* pResolution = dialog.findChild<QComboBox*>("m_pComboResolution");
    auto* pBitRate = dialog.findChild<QComboBox*>("m_pComboMaxBitrate");
    auto* pFrameRate = dialog.findChild<QComboBox*>("m_pComboFrameRate");
    auto* pCustom = dialog.findChild<QLineEdit*>("m_plineEditCustomiseMaxBitRate");
    // The ability lists indexes 27, 5 and 3, but the entry with 5 is not offered.
    EXPECT_EQ(Texts(pResolution), (QStringList{"High", "Low"}));
    EXPECT_EQ(Texts(pBitRate), (QStringList{"Customize(32-16384)", "2048", "4096"}));
    // Three of the ability's six codes become entries; code 5 shows as 1 and code 14 as 15.
    EXPECT_EQ(Texts(pFrameRate), (QStringList{"25", "1", "15"}));
    EXPECT_EQ(pResolution->currentText(), "High");
    EXPECT_EQ(pFrameRate->currentText(), "15");
    // -1 is the item data of the custom entry, whose edit field shows (2150555648 - 0x80000000) /
    // 1024 = 3000.
    EXPECT_EQ(pBitRate->currentData().toInt(), -1);
    EXPECT_EQ(pCustom->text(), "3000");
    EXPECT_FALSE(pCustom->isHidden());
    pBitRate->setCurrentIndex(pBitRate->findData(25));
    EXPECT_TRUE(pCustom->isHidden());
}

TEST_F(SCEServerCfgDlgTest, SavesOnlyTheThreeValuesAndRefusesRatesOutOfRange)
{
    const std::vector<std::uint8_t> before = DeviceRecord();
    CSCEServerCfgDlg dialog(m_contexts.Ui());
    Load(dialog);
    auto* pCustom = dialog.findChild<QLineEdit*>("m_plineEditCustomiseMaxBitRate");
    // One below the range, nothing, and one above it. The device's record must stay the same byte
    // for byte each time.
    for (const char* refused : {"31", "", "16385"}) {
        pCustom->setText(refused);
        Save(dialog);
        EXPECT_EQ(CToolTip::text(), "Max bit rate ranges from 32 to 16384.") << refused;
        EXPECT_EQ(DeviceRecord(), before) << refused;
    }
    dialog.findChild<QComboBox*>("m_pComboResolution")->setCurrentIndex(1);  // Low
    dialog.findChild<QComboBox*>("m_pComboFrameRate")->setCurrentIndex(1);   // code 5
    pCustom->setText("16384");
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    Save(dialog);
    EXPECT_EQ(accepted.count(), 1);
    // The expectation starts from the record read before, so all bytes outside the three fields
    // must come back unchanged. Entry 1 of the resolutions is Low with index 3. The rate becomes
    // 0x80000000 | 16384 * 1024 = 0x81000000.
    std::vector<std::uint8_t> expected = before;
    expected[5] = 3;
    const std::uint32_t bitRate = 0x80000000u | (16384u * 1024u);
    const std::uint32_t frameRate = 5;
    std::memcpy(&expected[8], &bitRate, 4);
    std::memcpy(&expected[12], &frameRate, 4);
    EXPECT_EQ(DeviceRecord(), expected);
}

TEST_F(SCEServerCfgDlgTest, WithoutARecordReadNothingIsWritten)
{
    const std::vector<std::uint8_t> before = DeviceRecord();
    // Armed after DeviceRecord has read, as that read would use up the single fault; the one it
    // hits is the dialog's own.
    ASSERT_TRUE(m_simulator.SetFault("SCE", "get:1040", DLK_ERR_NOT_SUPPORTED, 1));
    CSCEServerCfgDlg dialog(m_contexts.Ui());
    Load(dialog);
    QSignalSpy shown(m_contexts.Ui().Business(),
                     &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    Save(dialog);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "Save failed.");
}

} // namespace

TEST_F(SCEServerCfgDlgTest, LoadReadsBehindTheBusyDialogWhileTheDeviceStalls)
{
    ASSERT_TRUE(m_simulator.SetStalled("SCE", true));
    CSCEServerCfgDlg dialog(m_contexts.Ui());
    QSignalSpy loaded(&dialog, &CSCEServerCfgDlg::SignalLoaded);
    VanticTest::CEventLoopGapProbe probe;
    // Run is expected to give up after 500 ms: nothing can load while the device stalls, yet the
    // event loop has to keep turning.
    EXPECT_FALSE(probe.Run([&] { dialog.Load(m_login, nullptr); },
                           [&] { return loaded.count() == 1; }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_NE(VanticTest::VisibleBusyView(), nullptr);
    m_simulator.SetStalled("SCE", false);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return loaded.count() == 1; }, 15000));
    EXPECT_EQ(dialog.findChild<QComboBox*>("m_pComboResolution")->currentText(), "High");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("m_plineEditCustomiseMaxBitRate")->text(), "3000");
}

// The save waits on the pool; a device that stops answering ends it at the library's
// time-out, which is no refusal: the change may still take effect.
TEST_F(SCEServerCfgDlgTest, SaveToAStalledDeviceMayStillTakeEffectAtTheTimeOutWithoutFreezing)
{
    CSCEServerCfgDlg dialog(m_contexts.Ui());
    // Loading comes before the stall, since a save needs the record that was read.
    Load(dialog);
    dialog.findChild<QComboBox*>("m_pComboFrameRate")->setCurrentIndex(1);
    ASSERT_TRUE(m_simulator.SetStalled("SCE", true));
    QSignalSpy shown(m_contexts.Ui().Business(),
                     &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    VanticTest::CEventLoopGapProbe probe;
    bool busySeen = false;
    ASSERT_TRUE(probe.Run([&] { dialog.Save(); },
                          [&] {
                              busySeen = busySeen || VanticTest::VisibleBusyView() != nullptr;
                              return !dialog.IsBusy();
                          },
                          30000));
    // Lifted only after the save has ended; sooner, the device would answer and no time-out would
    // occur.
    m_simulator.SetStalled("SCE", false);
    EXPECT_TRUE(busySeen);
    EXPECT_LOOP_KEPT_TURNING(probe);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(),
              "The device did not answer. The change may still take effect.");
}

// A save whose wait the operator ends while the device holds the write is no refusal: the
// dialog says the change may still take effect, not "Save failed.".
TEST_F(SCEServerCfgDlgTest, ASaveCancelledWhileTheDeviceHoldsItMayStillTakeEffect)
{
    CSCEServerCfgDlg dialog(m_contexts.Ui());
    Load(dialog);
    dialog.findChild<QComboBox*>("m_pComboFrameRate")->setCurrentIndex(1);
    ASSERT_TRUE(m_simulator.SetCommandStalled("SCE", "set:1041", true));
    QSignalSpy shown(m_contexts.Ui().Business(),
                     &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    dialog.Save();
    ASSERT_TRUE(VanticTest::WaitUntil([] { return VanticTest::VisibleBusyView() != nullptr; },
                                      15000));
    // Cancelling is meaningful only once the device holds the write; an earlier cancel could end a
    // save that was never sent.
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return m_simulator.Calls("SCE", "held:set:1041") > 0; }, 15000));
    // Ends the wait as the operator would; the notice has to be there when the call returns, with
    // no further turning of the loop.
    VanticTest::VisibleBusyView()->reject();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(),
              "Cancelled before the device answered. The change may still take effect.");
    // The cancelled call still counts as pending until the device answers. Waiting for zero
    // pending calls keeps it from running on into TearDown, which closes the library and stops the
    // device.
    m_simulator.SetCommandStalled("SCE", "set:1041", false);
    ASSERT_TRUE(VanticTest::WaitUntil(
        [] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
}
