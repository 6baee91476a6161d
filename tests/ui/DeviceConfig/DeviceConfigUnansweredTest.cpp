// The remote configuration when the device stops answering: a save, a reboot or a reset
// whose wait ended may still be carried out by the device, and the dialog says so instead
// of a failure; once the device answers again, the pages show what it holds, so the next
// question to save asks only about what still differs.
#include "DeviceConfigFixture.h"

#include "support/CallsSettled.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DiskRecords.h"

#include <devlink/Devlink.h>

#include <QCheckBox>
#include <QPointer>

#include <chrono>
#include <thread>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using DeviceConfigUnansweredTest = CDeviceConfigTest;

const QString kMayStillTakeEffect =
    QStringLiteral("DVR-H The device did not answer. The change may still take effect.");

TEST_F(DeviceConfigUnansweredTest, ASaveWhoseWaitEndsMayStillTakeEffectAndThePageIsReadAgain)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    CDeviceConfigForm& f = pDialog->Form();
    f.m_plineEdit_DeviceName->setText("Lobby");
    const auto notices = CollectNotices();
    pDialog->Calls().SetTimeoutMs(500);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1101", true));
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 20000));
    EXPECT_EQ(notices->join("|").toStdString(), kMayStillTakeEffect.toStdString());

    // The device carries the held write out: the page reads it back, and closing the dialog
    // asks nothing, since nothing differs from what the device holds.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1101", false));
    ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, 32),
              "Lobby");
    EXPECT_TRUE(pDialog->IsPageRead(DEVICE_PAGE_GENERAL));
    EXPECT_EQ(f.m_plineEdit_DeviceName->text(), "Lobby");
    CModalDriver questions;
    QPointer<CDeviceConfig> open(pDialog);
    pDialog->OnClose();
    EXPECT_TRUE(WaitUntil([&] { return open.isNull() || !open->isVisible(); }, 5000));
    EXPECT_TRUE(questions.m_texts.isEmpty()) << questions.m_texts.join("|").toStdString();
}

// A device that stalls as a whole: the device library gives up on the save itself. That is
// no refusal: the summary names the page as one that may still take effect, under no failure
// words; the device then carries the write out and the page reads it back.
TEST_F(DeviceConfigUnansweredTest, ASaveTheLibraryGivesUpOnMayStillTakeEffect)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    pDialog->Form().m_plineEdit_DeviceName->setText("Lobby");
    const auto notices = CollectNotices();
    DLK_SetRecvTimeOut(1000);
    Site().Simulator().SetStalled("DVR-H", true);
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 60000));
    DLK_SetRecvTimeOut(0);
    Site().Simulator().SetStalled("DVR-H", false);
    const QString summary = notices->join("|");
    EXPECT_EQ(summary.toStdString(),
              "DVR-H General: The device did not answer. The change may still take effect.");
    ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, 32),
              "Lobby");
    EXPECT_EQ(pDialog->Form().m_plineEdit_DeviceName->text(), "Lobby");
}

// A factory reset or a reboot whose wait ends may still be carried out: no "failed"; after
// the reset the pages are read again once the device answers.
TEST_F(DeviceConfigUnansweredTest, AnUnansweredResetOrRebootMayStillHappen)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    pDialog->Calls().SetTimeoutMs(500);
    struct Case
    {
        const char* key;
        void (CDeviceConfig::*action)();
        bool readsAgain;
    };
    // The reboot last: the device goes down after it.
    const Case cases[] = {{"restore", &CDeviceConfig::ResetDevice, true},
                          {"reboot", &CDeviceConfig::RebootDevice, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto notices = CollectNotices();
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", c.key, true));
        {
            CModalDriver driver(Answer(true));
            (pDialog->*c.action)();
            ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 20000));
        }
        EXPECT_EQ(notices->join("|").toStdString(), kMayStillTakeEffect.toStdString());
        const int readsBefore = Calls("DVR-H", "get:1100");
        // Held until the device answers again; a reset it carried out is read back then.
        Site().Simulator().SetCommandStalled("DVR-H", c.key, false);
        ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
        if (c.readsAgain)
            EXPECT_GT(Calls("DVR-H", "get:1100"), readsBefore) << "the General page read again";
    }
}

// The reads the dialog makes before it opens a service dialog, before and after the RAID
// settings and after a format: a device that does not answer gets its reason said, none of
// them ends in silence.
TEST_F(DeviceConfigUnansweredTest, AReadThatEndsUnansweredSaysWhy)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& f = pDialog->Form();
    pDialog->Calls().SetTimeoutMs(300);
    const auto notices = CollectNotices();
    struct Case
    {
        const char* name;
        QAbstractButton* pButton;
        const char* said;
    };
    const Case cases[] = {
        {"DDNS", f.pDDNSBtn,
         "The DDNS settings could not be read from the device. The device did not answer."},
        {"UPnP", f.m_pUPnPBtn,
         "The UPnP settings could not be read from the device. The device did not answer."},
        {"RAID adapter", f.m_pRaidConfigBtn,
         "DVR-H Failed to get the information of RAID adapter! The device did not answer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices->clear();
        Site().Simulator().SetStalled("DVR-H", true);
        c.pButton->click();
        const bool said = WaitUntil([&] { return !notices->isEmpty(); }, 10000);
        Site().Simulator().SetStalled("DVR-H", false);
        ASSERT_TRUE(said);
        EXPECT_EQ(notices->last().toStdString(), c.said);
        ASSERT_TRUE(WaitUntil([&] { return !pDialog->Calls().HasAbandonedWork(); }, 20000));
    }

    // A disk that fails: the table is read again, and the device holds that read.
    SCOPED_TRACE("the disks after a format");
    notices->clear();
    f.m_pHDDTreeView->SetItemCheckState(1, 0, true);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "formatfail", DLK_ERR_NONE + 1, 1));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "get:1054", true));
    {
        CModalDriver driver(Answer(true));
        pDialog->FormatHDD();
        ASSERT_TRUE(WaitUntil(
            [&] { return notices->join("|").contains("The disks could not be read again."); },
            20000))
            << notices->join("|").toStdString();
    }
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "get:1054", false));
    EXPECT_TRUE(notices->contains("DVR-H The disks could not be read again. The device did not "
                                  "answer."))
        << notices->join("|").toStdString();
}

// The camera with Wi-Fi: the PIN and WPS read before its dialog says why it ended.
TEST_F(DeviceConfigUnansweredTest, TheWifiDialogsReadThatEndsUnansweredSaysWhy)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    pDialog->Calls().SetTimeoutMs(300);
    const auto notices = CollectNotices();
    Site().Simulator().SetStalled("IPC-E", true);
    pDialog->Form().m_pWifiBtn->click();
    const bool said = WaitUntil([&] { return !notices->isEmpty(); }, 10000);
    Site().Simulator().SetStalled("IPC-E", false);
    ASSERT_TRUE(said);
    EXPECT_EQ(notices->last().toStdString(),
              "The Wi-Fi settings could not be read from the device. The device did not answer.");
    EXPECT_TRUE(WaitUntil([&] { return !pDialog->Calls().HasAbandonedWork(); }, 20000));
}

} // namespace

namespace {

// An end (here a Cancel) that comes after the device answered, before its answer reached the
// dialog: the answer is the answer. The RAID switch the device took closes the window, as
// its success does, and no box says anything of a wait; refused, the box goes back with the
// dialog's words.
TEST_F(DeviceConfigUnansweredTest, AnEndAfterTheDevicesAnswerIsTheAnswer)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    QPointer<CDeviceConfig> open(pDialog);
    QCheckBox* pBox = pDialog->Form().m_pcheckBoxRaid;
    const bool before = pBox->isChecked();
    const auto held = [&] {
        return U32(Stored<RaidSwitchRecord::kBytes>(DeviceRecord::RaidSwitch).data(),
                   RaidSwitchRecord::kSwitch)
               != 0;
    };
    const bool heldBefore = held();
    CModalDriver boxes(Answer(true));
    // Refused first (the window stays), then taken (it closes).
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        if (refused)
            ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "set:6002", DLK_ERR_NOT_SUPPORTED, 1));
        {
            const QSignalBlocker block(pBox);
            pBox->setChecked(!before);
        }
        pDialog->OnRaidEnabled();
        // The device answers while the dialog's thread takes no event: the answer waits to
        // be delivered when the Cancel comes.
        ASSERT_NE(pDialog->Calls().Running(), nullptr);
        const auto answered = [] { return CDeviceCallRunner::Instance().Pending() == 0; };
        for (int i = 0; i < 2000 && !answered(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(answered());
        pDialog->Calls().Running()->Cancel();
        if (refused) {
            ASSERT_TRUE(WaitUntil([&] { return !boxes.m_texts.isEmpty(); }, 20000));
            EXPECT_EQ(boxes.m_texts.join("|").toStdString(), "Failed to save RAID information!");
            EXPECT_EQ(pBox->isChecked(), before);
            EXPECT_EQ(held(), heldBefore);
            boxes.m_texts.clear();
            ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
            continue;
        }
        ASSERT_TRUE(WaitUntil([&] { return open.isNull() || !open->isVisible(); }, 20000))
            << "the switch the device took closes the window";
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << boxes.m_texts.join("|").toStdString();
        EXPECT_EQ(held(), !before);
    }
}

} // namespace
