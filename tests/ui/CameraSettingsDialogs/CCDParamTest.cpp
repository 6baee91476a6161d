// The image parameter panel against the simulated site: what each page offers for a
// capability entry, the block's round trip with only the edited bytes changed, the checks,
// closing with the reboot signals, the opener, and a stalled device.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui_CCDParam.h"

#include "ui/CameraSettingsDialogs/CCDParam.h"
#include "ui/CameraSettingsDialogs/CameraDialogOpeners.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace VanticTest;
using namespace Vantic;

namespace {

// The texts come in the order of the box, so the comparisons below also fix the sequence of the
// entries.
QStringList Texts(const QComboBox* pBox)
{
    QStringList texts;
    for (int i = 0; i < pBox->count(); ++i)
        texts << pBox->itemText(i);
    return texts;
}

// A capability document with one entry for channel 1 made of the given elements (in the
// order the devices write them).
tagCameraParamCapability Capability(const std::string& elements)
{
    return tagCameraParamCapability("<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>1"
                                    "</ChannelNumber>"
                                    + elements + "</ChannelEntry></ChannelList></CAMERAPARA>");
}

// Logs in to the simulated DVR-1 and gives each test two views of the same data: what the panel
// shows, and what the device holds when it is asked directly. Comparing the two shows whether an
// edit was really written.
class CCDParamTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        m_hDvr = ListDevice("DVR-1", "DVR-1");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with the user id still at -1. TearDown runs all the same.
        ASSERT_FALSE(m_hDvr.Empty());
        ASSERT_TRUE(m_hDvr->Login());
        m_nUserID = m_hDvr->GetUserID();
        ASSERT_GE(m_nUserID, 0);
    }
    // Closes the panel's window once it shows; *pOpened says it did.
    static CModalDriver::Handler ClosePanel(bool* pOpened)
    {
        // Any other modal window is left alone by returning false. The flag is written through a
        // pointer, so the caller's bool has to outlive the driver that holds this handler.
        return [pOpened](QWidget* pModal) {
            auto* pHost = qobject_cast<CBaseDialog*>(pModal);
            if (pHost == nullptr || pHost->findChild<CCDParam*>() == nullptr)
                return false;
            *pOpened = true;
            pHost->CloseButton()->click();
            return true;
        };
    }
    void TearDown() override
    {
        // Stall and faults go first, since a held call would otherwise keep the runner busy until
        // the 30 seconds are over. The base class follows only when no call can still touch the
        // site.
        Site().Simulator().SetStalled("DVR-1", false);
        Site().Simulator().ClearFaults("DVR-1");
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        CDeviceManageTest::TearDown();
    }
    // Asks the device itself and bypasses the panel, so it can serve as the reference for what was
    // stored. A failed read is recorded as a test failure and still returns a zeroed block. The
    // tests call it only while the device is answering.
    CCDParamBlock DeviceBlock(int channel = 1)
    {
        CCDParamBlock block{};
        EXPECT_EQ(CRemoteCfgApi::GetCCDParam(m_nUserID, channel, block), 0);
        return block;
    }
    tagCameraParamCapability DeviceCapability(int channel = 1)
    {
        tagCameraParamCapability capability;
        int error = 0;
        EXPECT_TRUE(CCapabilityApp::GetCameraParam(capability, {channel}, &error, m_nUserID));
        return capability;
    }
    // The panel over the device's own capability and block, as the opener builds it.
    std::unique_ptr<CCDParam> DevicePanel(int channel = 1)
    {
        auto pPanel = std::make_unique<CCDParam>(m_ui);
        EXPECT_TRUE(pPanel->Init(m_nUserID, channel, "DVR-1", DeviceCapability(channel),
                                 DeviceBlock(channel)));
        return pPanel;
    }
    // Initialises for channel 1 whatever the capability describes, so a document with an entry for
    // channel 3 only gives a panel without an entry of its own. The block lives in memory and is
    // not written to the device, which lets a test show values the device does not hold.
    std::unique_ptr<CCDParam> Panel(const tagCameraParamCapability& capability,
                                    const CCDParamBlock& block = CCDParamBlock{})
    {
        auto pPanel = std::make_unique<CCDParam>(m_ui);
        EXPECT_TRUE(pPanel->Init(m_nUserID, 1, "DVR-1", capability, block));
        return pPanel;
    }
    // The queue of a page showing a camera of the device that holds login.
    static CDeviceCallQueue& PageCalls(QWidget* pPage, int login)
    {
        // The queue belongs to the page, so a second call for the same page can move it to another
        // login, as the opener test does when it goes from the DVR to the IPC.
        CDeviceCallQueue& calls = CDeviceCallQueue::Of(pPage);
        calls.SetLogin(login);
        return calls;
    }
    // Every request the device answered, whatever its kind.
    static int AllCalls(const char* device)
    {
        // Keys that begin with "held:" and keys with more than one colon are left out: "set:1068"
        // counts, a longer key with a second colon does not.
        return Site().Simulator().CallsWhere(device, [](const QString& key) {
            return !key.startsWith("held:") && key.count(':') <= 1;
        });
    }
    void Save(CCDParam& panel)
    {
        // Notices are cleared before the click and the panel is settled after it, so the
        // NoticeText a test reads next belongs to this save and the write has ended.
        HideNotices();
        panel.Form().m_pBtnSave->click();
        Settle(&panel);
    }
    // Picks the entry by its stored value, not by text or position. The assertion leaves only this
    // helper, so after a value that is not in the list the test goes on with the selection
    // unchanged.
    static void Choose(QComboBox* pBox, int value)
    {
        const int index = pBox->findData(value);
        ASSERT_GE(index, 0) << value;
        pBox->setCurrentIndex(index);
    }

    CHandle<CDevice> m_hDvr;
    int m_nUserID = -1;
};

TEST_F(CCDParamTest, SaveWritesOnlyTheEditedBytesAndReadsBack)
{
    // Taken before any edit, as the reference for the byte by byte comparison below.
    const CCDParamBlock before = DeviceBlock();
    ASSERT_EQ(before[CCDField::ModeTrans], 1); // a byte no page shows
    auto pPanel = DevicePanel();
    Ui::CCDParamClass& ui = pPanel->Form();
    // Channel 1 of the device offers something on each page, so no row is hidden. Channel 2, in a
    // later test, is the opposite case.
    for (int row = 0; row < CCDParam::kPages; ++row)
        EXPECT_FALSE(ui.m_pListWidget->isRowHidden(row)) << row;
    EXPECT_EQ(ui.m_pSliderBrightness->value(), 50);

    // Nothing edited: nothing is written (a refused write would say so).
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1068", 23, 1));
    Save(*pPanel);
    EXPECT_EQ(NoticeText(), "Save successful!");
    // No write was sent, so the armed fault is still waiting and would refuse the real save that
    // follows.
    Site().Simulator().ClearFaults("DVR-1");

    ui.m_pSliderBrightness->setValue(71);
    Choose(ui.m_pComboBoxMirror, 2);
    Choose(ui.m_pComboBoxExposureTime, 4000);
    Save(*pPanel);
    EXPECT_EQ(NoticeText(), "Save successful!");
    const CCDParamBlock after = DeviceBlock();
    // Each byte has to be the edited value or the one from before. The four exposure time bytes
    // are skipped here and checked as one number after the loop, 4000.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i == CCDField::Brightness)
            EXPECT_EQ(after[i], 71);
        else if (i == CCDField::Mirror)
            EXPECT_EQ(after[i], 2);
        else if (i >= CCDField::ExposureTime && i < CCDField::ExposureTime + 4)
            continue;
        else
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(CCDExposureTime(after), 4000u);
    EXPECT_FALSE(pPanel->Logic().IsModified());

    // A new panel shows what the device holds.
    auto pAgain = DevicePanel();
    EXPECT_EQ(pAgain->Form().m_pSliderBrightness->value(), 71);
    EXPECT_EQ(pAgain->Form().m_pComboBoxMirror->currentData().toInt(), 2);
    EXPECT_EQ(pAgain->Form().m_pComboBoxExposureTime->currentData().toUInt(), 4000u);
}

// A list with no current item keeps the byte the camera holds, as a slider would.
TEST_F(CCDParamTest, AListWithNoCurrentItemKeepsTheStoredByte)
{
    {
        // Puts a 2 on the device first, through a panel of its own, so that a byte lost to an
        // empty selection would show as a change.
        auto pPanel = DevicePanel();
        Choose(pPanel->Form().m_pComboBoxMirror, 2);
        Save(*pPanel);
    }
    ASSERT_EQ(DeviceBlock()[CCDField::Mirror], 2);
    auto pPanel = DevicePanel();
    Ui::CCDParamClass& ui = pPanel->Form();
    ui.m_pComboBoxMirror->setCurrentIndex(-1);
    // The brightness must really change, or the save would have nothing to write and prove nothing
    // about the mirror byte. It becomes 72, or 73 when the slider already stands at 72.
    ui.m_pSliderBrightness->setValue(ui.m_pSliderBrightness->value() == 72 ? 73 : 72);
    const int brightness = ui.m_pSliderBrightness->value();
    Save(*pPanel);
    EXPECT_EQ(NoticeText(), "Save successful!");
    const CCDParamBlock after = DeviceBlock();
    EXPECT_EQ(after[CCDField::Brightness], brightness);
    EXPECT_EQ(after[CCDField::Mirror], 2);
}

TEST_F(CCDParamTest, RefusedWriteKeepsTheEditForTheNextSave)
{
    auto pPanel = DevicePanel();
    const CCDParamBlock before = DeviceBlock();
    pPanel->Form().m_pSliderContrast->setValue(12);
    // The fault is used up by one write: the second save below goes through without ClearFaults.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1068", 23, 1));
    Save(*pPanel);
    EXPECT_EQ(NoticeText(), "Save failed!");
    EXPECT_EQ(DeviceBlock(), before);
    // ReadBlock stays at what the device last confirmed and the edit is kept apart from it. That
    // difference keeps IsModified true and lets the next save send contrast 12 again.
    EXPECT_EQ(pPanel->Logic().ReadBlock(), before);
    EXPECT_TRUE(pPanel->Logic().IsModified());
    Save(*pPanel);
    EXPECT_EQ(DeviceBlock()[CCDField::Contrast], 12);
}

TEST_F(CCDParamTest, ThePanelOffersTheCapabilityOfItsOwnChannel)
{
    // Channel 2 of the device offers brightness only, from 10 to 20.
    auto pPanel = DevicePanel(2);
    Ui::CCDParamClass& ui = pPanel->Form();
    EXPECT_FALSE(ui.m_pListWidget->isRowHidden(0));
    // Brightness sits on the page of row 0, so that row alone stays, and on it the contrast slider
    // is hidden as well.
    for (int row = 1; row < CCDParam::kPages; ++row)
        EXPECT_TRUE(ui.m_pListWidget->isRowHidden(row)) << row;
    EXPECT_FALSE(ui.m_pSliderBrightness->isHidden());
    EXPECT_EQ(ui.m_pSliderBrightness->maximum(), 20);
    EXPECT_TRUE(ui.m_pSliderContrast->isHidden());

    // No entry for the channel at all: every row stays, nothing can be edited or saved.
    auto pNone = Panel(tagCameraParamCapability(
        "<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>3</ChannelNumber>"
        "<BrightnessLevel><Min>0</Min><Max>9</Max></BrightnessLevel>"
        "</ChannelEntry></ChannelList></CAMERAPARA>"));
    // The only entry is for channel 3 while the panel runs for channel 1. That differs from an
    // entry that is there but empty, which hides the rows and is tried further down.
    EXPECT_FALSE(pNone->Form().m_pStackedWidget->isEnabled());
    EXPECT_FALSE(pNone->Form().m_pBtnSave->isEnabled());
    // Called directly, because the locked page and button cannot be clicked. Without an entry the
    // check has nothing to object to, and closing must not ask to save, as no driver is there to
    // answer a question.
    EXPECT_TRUE(pNone->CheckExposureTime());
    pNone->OnBtnDefault();
    pNone->DialogCloseSlot();

    // An entry that offers nothing hides all nine rows.
    auto pEmpty = Panel(Capability(""));
    for (int row = 0; row < CCDParam::kPages; ++row)
        EXPECT_TRUE(pEmpty->Form().m_pListWidget->isRowHidden(row)) << row;
}

TEST_F(CCDParamTest, ListsShowTheEntriesTheCapabilityNames)
{
    CCDParamBlock block{};
    block[CCDField::WhiteBalanceMode] = 2;
    // From 2 upwards the list shows the stored value less one, after "Auto" for 0 and "Manual" for
    // 1. The 5 therefore appears as "4" and 17 as "16", while 30 from the range gets no entry.
    block[CCDField::Sharpness] = 5;
    // With this mode the exposure texts are the 60 Hz ones, so 20000 reads "1/60(20000us)".
    block[CCDField::PowerLineFrequencyMode] = 1;
    SetCCDExposureTime(block, 20000);
    {
        auto pPanel = Panel(Capability("<WhiteBalance><WhiteBalanceMode><Range>0,1,2</Range>"
                                       "</WhiteBalanceMode></WhiteBalance>"
                                       "<Exposure><ExposureSet><Range>4,5,6,99</Range>"
                                       "</ExposureSet></Exposure>"
                                       "<SharpnessLevel><Range>0,1,2,3,4,5,17,30</Range>"
                                       "</SharpnessLevel>"
                                       "<Backlight><BacklightMode><Range>0,1</Range>"
                                       "</BacklightMode></Backlight>"),
                            block);
        Ui::CCDParamClass& ui = pPanel->Form();
        // The page has two white balance lists and the range decides which one is used: 0,1,2 goes
        // to the _B list, while the ten values in the second half of this test go to the other.
        EXPECT_TRUE(ui.m_pComboBoxWhiteBalanceMode->isHidden());
        EXPECT_EQ(Texts(ui.m_pComboBoxWhiteBalanceMode_B),
                  (QStringList{"Manual", "Auto", "Autotrace"}));
        EXPECT_EQ(ui.m_pComboBoxWhiteBalanceMode_B->currentText(), "Autotrace");
        EXPECT_TRUE(ui.m_pSliderSharpness->isHidden());
        EXPECT_EQ(Texts(ui.m_pcomboBoxSharpness),
                  (QStringList{"Auto", "Manual", "1", "2", "3", "4", "16"}));
        EXPECT_EQ(ui.m_pcomboBoxSharpness->currentText(), "4");
        // 60 Hz texts; a value the table does not name gets no entry.
        EXPECT_EQ(Texts(ui.m_pComboBoxExposureTime),
                  (QStringList{"1/30(40000us)", "1/60(20000us)", "1/120(10000us)"}));
        EXPECT_EQ(ui.m_pComboBoxExposureTime->currentText(), "1/60(20000us)");
        EXPECT_TRUE(ui.m_pLineEditExposureTime->isHidden());
        // Back light has three lists. The range 0,1 fills the _Y one, and 0,1,2 in the second half
        // fills the _B one. The stored mode belongs to whichever list is shown.
        EXPECT_EQ(Texts(ui.m_pComboBoxBackLightMode_Y), (QStringList{"Disable", "On"}));
        EXPECT_TRUE(ui.m_pComboBoxBackLightMode->isHidden());
    }
    {
        auto pPanel = Panel(Capability("<WhiteBalance><WhiteBalanceMode>"
                                       "<Range>1,2,3,10,11,12,13,14,15,16</Range>"
                                       "</WhiteBalanceMode></WhiteBalance>"
                                       "<DayNightFilter><SwitchSchedule>"
                                       "<DayToNightFilterLevel><Range>2,3,4,5,9</Range>"
                                       "</DayToNightFilterLevel>"
                                       "<NightToDayFilterLevel><Range>1</Range>"
                                       "</NightToDayFilterLevel>"
                                       "</SwitchSchedule></DayNightFilter>"
                                       "<Backlight><BacklightMode><Range>0,1,2</Range>"
                                       "</BacklightMode></Backlight>"),
                            block);
        Ui::CCDParamClass& ui = pPanel->Form();
        EXPECT_EQ(ui.m_pComboBoxWhiteBalanceMode->count(), 10);
        EXPECT_TRUE(ui.m_pComboBoxWhiteBalanceMode_B->isHidden());
        // Index 2 is the entry for value 3. Its tooltip carries the text, so this looks at the
        // role and not at the item text.
        EXPECT_EQ(ui.m_pComboBoxWhiteBalanceMode->itemData(2, Qt::ToolTipRole).toString(),
                  "Auto Ctrl");
        EXPECT_EQ(Texts(ui.m_pComboBoxBackLightMode_B), (QStringList{"Disable", "On", "Auto"}));
        // Five day-to-night levels: a slider for reading only, from the first to the last.
        EXPECT_FALSE(ui.m_pSliderDayToNight->isHidden());
        EXPECT_FALSE(ui.m_pSliderDayToNight->isEnabled());
        // The slider spans from the first listed level to the last, 2 to 9, although 6, 7 and 8
        // are not in the range. The single night-to-day level stays a list.
        EXPECT_EQ(ui.m_pSliderDayToNight->minimum(), 2);
        EXPECT_EQ(ui.m_pSliderDayToNight->maximum(), 9);
        EXPECT_TRUE(ui.m_pComboBoxDayToNight->isHidden());
        EXPECT_EQ(Texts(ui.m_pComboBoxNightToDay), (QStringList{"Middle"}));
        EXPECT_TRUE(ui.m_pSliderNightToDay->isHidden());
        // Gamma, noise reduction and other rows the capability does not list are hidden.
        EXPECT_TRUE(ui.m_pListWidget->isRowHidden(5));
        EXPECT_TRUE(ui.m_pListWidget->isRowHidden(8));
    }
}

TEST_F(CCDParamTest, ModesDecideWhatIsEditedAndStored)
{
    const CCDParamBlock before = DeviceBlock();
    auto pPanel = DevicePanel();
    Ui::CCDParamClass& ui = pPanel->Form();
    CCDParamLogic& logic = pPanel->Logic();

    // WDR off: its levels are neither editable nor stored; back light is free again.
    Choose(ui.m_pComboBoxWDRMode, 1);
    // Turning WDR on sets back light to 0 and locks it, since the two exclude each other in both
    // directions.
    EXPECT_FALSE(ui.m_pComboBoxBackLightMode->isEnabled());
    EXPECT_EQ(ui.m_pComboBoxBackLightMode->currentData().toInt(), 0);
    Choose(ui.m_pComboBoxWDRMode, 0);
    EXPECT_TRUE(ui.m_pComboBoxBackLightMode->isEnabled());
    EXPECT_FALSE(ui.m_pSliderWDRLevel2->isEnabled());
    // A disabled slider still takes setValue from code. The level therefore moves on screen, and
    // only the mode keeps it from being stored. The noise reduction, aperture and gain edits below
    // use the same trick.
    ui.m_pSliderWDRLevel2->setValue(99);
    // A back light mode other than off takes WDR to its first entry and locks it.
    Choose(ui.m_pComboBoxBackLightMode, 3);
    EXPECT_FALSE(ui.m_pComboBoxWDRMode->isEnabled());
    Choose(ui.m_pComboBoxBackLightMode, 0);
    EXPECT_TRUE(ui.m_pComboBoxWDRMode->isEnabled());

    // Normal noise reduction edits the level only; expert mode the two others.
    Choose(ui.m_pComboBoxDNRMode, 1);
    EXPECT_TRUE(ui.m_pComboBoxDNRLevel->isEnabled());
    EXPECT_FALSE(ui.m_pSliderDNRSpeciralLevel->isEnabled());
    // The level is editable in normal mode and has to be stored, whereas the 77 set next belongs
    // to expert mode and has to be dropped.
    Choose(ui.m_pComboBoxDNRLevel, 2);
    ui.m_pSliderDNRSpeciralLevel->setValue(77);

    // Manual iris disables the aperture; automatic day/night the gain.
    Choose(ui.m_pComboBoxIrisMode, 1);
    EXPECT_FALSE(ui.m_pSliderAutoApertureLevel->isHidden());
    EXPECT_FALSE(ui.m_pSliderAutoApertureLevel->isEnabled());
    ui.m_pSliderAutoApertureLevel->setValue(6);
    Choose(ui.m_pComboBoxDayNightFilterMode, 2);
    EXPECT_FALSE(ui.m_pSliderGain->isEnabled());
    ui.m_pSliderGain->setValue(88);

    Save(*pPanel);
    const CCDParamBlock after = DeviceBlock();
    EXPECT_EQ(after[CCDField::WDRMode], 0);
    // The moved but locked controls must leave the device's bytes as they were, while the modes
    // chosen beside them are written.
    EXPECT_EQ(after[CCDField::WDRLevel2], before[CCDField::WDRLevel2]);
    EXPECT_EQ(after[CCDField::DNRMode], 1);
    EXPECT_EQ(after[CCDField::DNRLevel], 2);
    EXPECT_EQ(after[CCDField::DNRSpectralLevel], before[CCDField::DNRSpectralLevel]);
    EXPECT_EQ(after[CCDField::IrisMode], 1);
    EXPECT_EQ(after[CCDField::AutoApertureLevel], before[CCDField::AutoApertureLevel]);
    EXPECT_EQ(after[CCDField::DayNightFilterType], 2);
    EXPECT_EQ(after[CCDField::Gain], before[CCDField::Gain]);
    // The dropped edits do not count as changes either, or closing after this save would ask about
    // them again.
    EXPECT_FALSE(logic.IsModified());
}

TEST_F(CCDParamTest, ACustomExposureOutsideItsRangeIsRefused)
{
    CCDParamBlock block = DeviceBlock();
    SetCCDExposureTime(block, 33333); // in no list entry
    // The odd exposure time is in the panel's block only. The device keeps its own value, which is
    // what the read into before records.
    auto pPanel = Panel(DeviceCapability(), block);
    Ui::CCDParamClass& ui = pPanel->Form();
    EXPECT_EQ(ui.m_pComboBoxExposureTime->currentText(), "Customize");
    EXPECT_FALSE(ui.m_pLineEditExposureTime->isHidden());
    EXPECT_EQ(ui.m_pLineEditExposureTime->text(), "33333");
    const CCDParamBlock before = DeviceBlock();
    // One value just below and one just above what is accepted. Both must be refused without a
    // write.
    for (const char* typed : {"0", "40001"}) {
        // Goes back to the first page on each round, so that finding page 2 afterwards shows the
        // refused save switched there to point at the field.
        ui.m_pListWidget->setCurrentRow(0);
        ui.m_pLineEditExposureTime->setText(typed);
        EXPECT_FALSE(pPanel->CheckExposureTime()) << typed;
        Save(*pPanel);
        EXPECT_EQ(ui.m_pStackedWidget->currentIndex(), 2);
        EXPECT_EQ(CToolTip::text(), "Input exposure time is not correct.");
        EXPECT_EQ(DeviceBlock(), before);
    }
    ui.m_pLineEditExposureTime->setText("12345");
    Save(*pPanel);
    EXPECT_EQ(CCDExposureTime(DeviceBlock()), 12345u);
}

TEST_F(CCDParamTest, DefaultResetsTheVideoLevelsOnTheDevice)
{
    auto pPanel = DevicePanel();
    Ui::CCDParamClass& ui = pPanel->Form();
    // Saved first, so the device holds 90 and 10 and the reset has something to undo.
    ui.m_pSliderBrightness->setValue(90);
    ui.m_pSliderHue->setValue(10);
    Save(*pPanel);
    ASSERT_EQ(DeviceBlock()[CCDField::Hue], 10);
    // Default sits on the video page only.
    ui.m_pListWidget->setCurrentRow(1);
    EXPECT_FALSE(ui.m_pBtnDefault->isEnabled());
    ui.m_pListWidget->setCurrentRow(0);
    ASSERT_TRUE(ui.m_pBtnDefault->isEnabled());
    // The save above left a notice of its own, which must not be taken for the one from the reset.
    HideNotices();
    ui.m_pBtnDefault->click();
    Settle(pPanel.get());
    EXPECT_EQ(NoticeText(), "Default.");
    const CCDParamBlock after = DeviceBlock();
    EXPECT_EQ(after[CCDField::Brightness], 50); // the capability's default
    EXPECT_EQ(after[CCDField::Hue], 50);        // none given: 50
    EXPECT_EQ(after[CCDField::Gain], 20);
    EXPECT_EQ(after[CCDField::Sharpness], 3);
    // The slider follows as well: the reset brings the panel to the new values, not only the
    // device.
    EXPECT_EQ(ui.m_pSliderHue->value(), 50);
}

TEST_F(CCDParamTest, ClosingSignalsOnlyForRebootChangesThatWereSaved)
{
    // Answers no to a question, recognised by its visible Cancel button. A box without one returns
    // false and is left alone. The driver lives through all the blocks below, so an unexpected
    // question would be declined too.
    CModalDriver declines([](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr || !pBox->CancelButton()->isVisible())
            return false;
        pBox->CancelButton()->click();
        return true;
    });
    {
        // A local output changed and set back: nothing to save, no signal.
        auto pPanel = DevicePanel();
        QSignalSpy reboot(pPanel.get(), &CCDParam::IsNedReboot);
        Ui::CCDParamClass& ui = pPanel->Form();
        // The value the device holds is remembered, so the second choice takes the panel back to
        // exactly that state and the change cancels out.
        const int shown = ui.m_pComboBoxLocalOutput->currentData().toInt();
        Choose(ui.m_pComboBoxLocalOutput, 28);
        Choose(ui.m_pComboBoxLocalOutput, shown);
        pPanel->DialogCloseSlot();
        EXPECT_EQ(reboot.count(), 0);
    }
    {
        // A local output changed, then declined at closing: nothing was saved, no signal.
        auto pPanel = DevicePanel();
        QSignalSpy reboot(pPanel.get(), &CCDParam::IsNedReboot);
        Choose(pPanel->Form().m_pComboBoxLocalOutput, 28);
        pPanel->DialogCloseSlot();
        EXPECT_EQ(reboot.count(), 0);
    }
    {
        // A line encode saved, then set back: the change reached the device.
        auto pPanel = DevicePanel();
        // The spies are connected before the first edit, so a signal sent during the save would be
        // counted along with those sent on closing.
        QSignalSpy lineEncode(pPanel.get(), &CCDParam::LCChangeReboot);
        QSignalSpy reboot(pPanel.get(), &CCDParam::IsNedReboot);
        QSignalSpy refresh(pPanel.get(), &CCDParam::RefreshStreamConfig);
        Choose(pPanel->Form().m_pComboBoxModeLineEncode, 1);
        Save(*pPanel);
        EXPECT_EQ(DeviceBlock()[CCDField::LineEncode], 1);
        // The panel now differs from the device again, and the driver declines to save it. The
        // signals must follow what was written, not what is shown: the device keeps 1 and still
        // has to hear about the reboot.
        Choose(pPanel->Form().m_pComboBoxModeLineEncode, 0);
        pPanel->DialogCloseSlot();
        EXPECT_EQ(lineEncode.count(), 1);
        EXPECT_EQ(reboot.count(), 1);
        // The stream refresh goes with a power line change, as the next test shows, and not with a
        // line encode change.
        EXPECT_EQ(refresh.count(), 0);
        EXPECT_EQ(DeviceBlock()[CCDField::LineEncode], 1);
    }
}

TEST_F(CCDParamTest, AConfirmedClosingSaveWritesAndAPowerLineChangeSaysSo)
{
    // Answers yes where the driver of the test before said no, so closing with an edit runs the
    // save.
    CModalDriver confirms([](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr || !pBox->CancelButton()->isVisible())
            return false;
        pBox->ConfirmButton()->click();
        return true;
    });
    auto pPanel = DevicePanel();
    QSignalSpy refresh(pPanel.get(), &CCDParam::RefreshStreamConfig);
    QSignalSpy reboot(pPanel.get(), &CCDParam::IsNedReboot);
    Choose(pPanel->Form().m_pComboBoxPowerLineFrequency, 1);
    HideNotices();
    pPanel->DialogCloseSlot();
    // The closing save runs through the device calls too, so the block is read only after they
    // have ended.
    Settle(pPanel.get());
    EXPECT_EQ(DeviceBlock()[CCDField::PowerLineFrequencyMode], 1);
    // This text ends in a full stop, while an ordinary save says "Save successful!". The
    // difference tells a power line save from the others.
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(reboot.count(), 1);

    // Saved by the Save button, a power line change says "Save successful." as well.
    auto pAgain = DevicePanel();
    // Goes back to 0, which is a change only because the closing save above stored 1.
    Choose(pAgain->Form().m_pComboBoxPowerLineFrequency, 0);
    Save(*pAgain);
    EXPECT_EQ(NoticeText(), "Save successful.");
}

TEST_F(CCDParamTest, KeysNeitherSaveNorClose)
{
    auto pPanel = DevicePanel();
    // Leaves an unsaved edit pending, so a key that triggered Save would put 3 on the device. Qt
    // dialogs by default press their default button on Enter and reject on Escape.
    pPanel->Form().m_pSliderBrightness->setValue(3);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(pPanel.get(), key);
    Settle(pPanel.get());
    EXPECT_NE(DeviceBlock()[CCDField::Brightness], 3);
}

TEST_F(CCDParamTest, TheOpenerRunsThePanelOrDisablesTheButton)
{
    QWidget page;
    QPushButton button(&page);
    int closed = 0;
    CModalDriver driver([](QWidget* pModal) {
        auto* pHost = qobject_cast<CBaseDialog*>(pModal);
        CCDParam* pPanel = pHost != nullptr ? pHost->findChild<CCDParam*>() : nullptr;
        if (pPanel == nullptr)
            return false;
        EXPECT_EQ(pHost->size(), QSize(868, 600));
        pPanel->Form().m_pSliderSaturation->setValue(44);
        pPanel->Form().m_pBtnSave->click();
        // The write runs in the background, so the window is closed only on a pass that finds none
        // running. On a later pass the slider already stands at 44 and Save has nothing new to
        // write.
        if (!pPanel->Logic().IsWriting())
            pHost->CloseButton()->click();
        return true;
    });
    // The opener reads the device before it shows anything, so closed is counted up later, from
    // the event loop. The loop below keeps that running until the callback has come.
    CameraDialogOpeners::OpenCCDParam(m_ui, PageCalls(&page, m_nUserID), &page, &button,
                                      {m_nUserID, 1, "DVR-1"}, {}, [&] { ++closed; });
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return closed == 1;
        },
        20000));
    EXPECT_EQ(DeviceBlock()[CCDField::Saturation], 44);
    EXPECT_TRUE(button.isEnabled());

    // A device without the capability: the button goes, silently.
    CHandle<CDevice> hIpc = ListDevice("IPC-1", "IPC-1");
    ASSERT_TRUE(hIpc->Login());
    // Clears the earlier save's notice, so that an empty text proves this device was turned down
    // without a message.
    HideNotices();
    CameraDialogOpeners::OpenCCDParam(m_ui, PageCalls(&page, hIpc->GetUserID()), &page,
                                      &button, {hIpc->GetUserID(), 1, "IPC-1"});
    Settle(&page);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(NoticeText(), "");
    EXPECT_EQ(closed, 1);
}

TEST_F(CCDParamTest, APageThatGoesWhileThePanelIsUpTakesThePanelAlong)
{
    // On the heap because it is deleted while the panel is up. The two QPointers become null when
    // their objects go, which is how the test sees the deletion.
    auto* pPage = new QWidget;
    QPointer<QWidget> page(pPage);
    QPointer<CCDParam> panel;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pHost = qobject_cast<CBaseDialog*>(pModal);
        // The check on page keeps a further pass from using a page that has already gone.
        if (pHost == nullptr || pHost->findChild<CCDParam*>() == nullptr || page == nullptr)
            return false;
        panel = pHost->findChild<CCDParam*>();
        // Deleted later and not at once, because this handler runs while the panel's window is
        // still up.
        page->deleteLater();
        return true;
    });
    bool closed = false;
    CameraDialogOpeners::OpenCCDParam(m_ui, PageCalls(pPage, m_nUserID), pPage, nullptr,
                                      {m_nUserID, 1, "DVR-1"}, {}, [&] { closed = true; });
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            // processEvents alone does not deliver deferred deletes, so they are sent explicitly.
            // Otherwise the page might outlast the wait.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return page == nullptr;
        },
        20000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel == nullptr);
    // The callback reports an ordinary close to the page's code, so it must stay silent when the
    // page itself has gone.
    EXPECT_FALSE(closed);
}

TEST_F(CCDParamTest, AStalledDeviceNeverFreezesThePanel)
{
    QWidget page;
    bool opened = false;
    CModalDriver driver(ClosePanel(&opened));
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CEventLoopGapProbe probe;
    // False is the expected answer: the opening read is still running after 300 ms, so the probe
    // watched the event loop through a real wait.
    EXPECT_FALSE(probe.Run(
        [&] {
            CameraDialogOpeners::OpenCCDParam(m_ui, PageCalls(&page, m_nUserID), &page, nullptr,
                                              {m_nUserID, 1, "DVR-1"});
        },
        [&] { return RunningDeviceCalls(&page) == 0; }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetStalled("DVR-1", false);
    // Once the device answers, the panel opens.
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return opened;
        },
        20000));
    // The page is a local variable, so its calls are brought to an end before the test goes on.
    Settle(&page);

    auto pPanel = DevicePanel();
    pPanel->Form().m_pSliderHue->setValue(1);
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    // The same measurement for a write: the click has to return at once, with the write still
    // pending after 300 ms.
    EXPECT_FALSE(probe.Run([&] { pPanel->Form().m_pBtnSave->click(); },
                           [&] { return !pPanel->Logic().IsWriting(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Save is locked while its write is running, so a second click cannot start another one. It
    // comes back once the device has answered.
    EXPECT_FALSE(pPanel->Form().m_pBtnSave->isEnabled());
    Site().Simulator().SetStalled("DVR-1", false);
    Settle(pPanel.get());
    EXPECT_TRUE(pPanel->Form().m_pBtnSave->isEnabled());
    EXPECT_EQ(DeviceBlock()[CCDField::Hue], 1);
}

TEST_F(CCDParamTest, AnOpeningReadTheDeviceNeverAnswersEndsAtTheTimeOutAndSaysSo)
{
    QWidget page;
    bool opened = false;
    CModalDriver driver(ClosePanel(&opened));
    HideNotices();
    CDeviceCallQueue& calls = PageCalls(&page, m_nUserID);
    // Set on the page's queue before the opener uses it, so the opening read gives up after 300
    // ms.
    calls.SetTimeoutMs(300);
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CameraDialogOpeners::OpenCCDParam(m_ui, calls, &page, nullptr, {m_nUserID, 1, "DVR-1"});
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !calls.IsBusy();
        },
        15000));
    // The sentence has two parts: the opener's own text with the device's name, and the queue's
    // words for how the call ended.
    EXPECT_EQ(NoticeText(), "Network anomalies, DVR-1 fails to obtain capability values. "
                                + CDeviceCallQueue::EndText(DeviceCallEnd::TimedOut));
    Site().Simulator().SetStalled("DVR-1", false);
    // The answer that comes late opens nothing.
    EXPECT_TRUE(WaitUntil([&] { return !calls.HasAbandonedWork(); }, 20000));
    // Gives a result that was already posted the chance to open the panel before the flag is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
}

// Each of the panel's writes the camera holds past the panel's time-out (made short here):
// the end says it may still take effect, nothing more of that write's work reaches the
// camera (no capability read, no reboot question calling it a success), and the panel keeps
// the edit for the next save; a closing save closes the panel all the same.
TEST_F(CCDParamTest, AWriteTheCameraHoldsEndsAtTheTimeOutAndKeepsTheEditForTheNextSave)
{
    // Needed for the closing save, which asks first. It would also say yes to a reboot question,
    // and the reboot count of 0 below would then fail.
    CModalDriver confirms([](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr || !pBox->CancelButton()->isVisible())
            return false;
        pBox->ConfirmButton()->click();
        return true;
    });
    struct Case
    {
        const char* name;
        std::function<void(CCDParam&)> act;
        // True when the action ends with the panel closed, which leaves no next save to try.
        bool closes;
    };
    const Case cases[] = {
        {"Save",
         [](CCDParam& panel) {
             QSlider* pContrast = panel.Form().m_pSliderContrast;
             // Toggles between 12 and 13, so there is an edit to write whatever an earlier case
             // left on the device.
             pContrast->setValue(pContrast->value() == 12 ? 13 : 12);
             panel.Form().m_pBtnSave->click();
         },
         false},
        {"Default", [](CCDParam& panel) { panel.Form().m_pBtnDefault->click(); }, false},
        {"Closing save",
         [](CCDParam& panel) {
             // Turns 0 into 1 and 1 into 0, so the selection differs from the stored one and
             // closing has something to ask about.
             Choose(panel.Form().m_pComboBoxPowerLineFrequency,
                    1 - panel.Form().m_pComboBoxPowerLineFrequency->currentData().toInt());
             panel.DialogCloseSlot();
         },
         true},
    };
    const CLongDeviceReplies replies;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Away from the default levels, so the default has something to write.
        CCDParamBlock block = DeviceBlock();
        block[CCDField::Brightness] = 90;
        ASSERT_EQ(CRemoteCfgApi::SetCCDParam(m_nUserID, 1, block), 0);
        auto pPanel = DevicePanel();
        QSignalSpy reboot(pPanel.get(), &CCDParam::IsNedReboot);
        // Shortened only after the panel was built, so its opening reads keep the normal limit.
        pPanel->Logic().Calls().SetTimeoutMs(1000);
        QStringList notices;
        // Ends the connection with each round. It is declared after notices and therefore
        // destroyed before it, so the lambda never writes to a list that has gone.
        QObject context;
        QObject::connect(Business(),
                         &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         &context, [&notices](const QString& text) { notices << text; });
        // Only the write command is held. Any other request would still be answered and counted,
        // which makes follow-up work visible in AllCalls.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1068", true));
        c.act(*pPanel);
        ASSERT_TRUE(WaitUntil([&] { return !notices.isEmpty(); }, 20000));
        // The joined text must equal one message exactly: a second notice would add a '|' and fail
        // the comparison.
        EXPECT_EQ(notices.join('|').toStdString(),
                  std::string("The device did not answer. The change may still take effect."));
        // Counted while the write is still held. Its late answer adds one, and a capability read
        // or another request after it would make that two or more.
        const int atEnd = AllCalls("DVR-1");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1068", false));
        // Waits until the lane is empty, so the count is compared only after the held write has
        // left it.
        ASSERT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return pPanel->Logic().Calls().LanePending() == 0;
            },
            20000));
        Settle(pPanel.get());
        EXPECT_EQ(AllCalls("DVR-1"), atEnd + 1) << "only the held write was answered";
        EXPECT_EQ(reboot.count(), 0);
        if (c.closes)
            continue;
        // The device may already have taken the late write, but the panel was never told of a
        // success, so the edit still counts as unsaved.
        EXPECT_TRUE(pPanel->Logic().IsModified());
        // Back to the usual limit, so the repeated save ends with the device's answer and not with
        // the shortened time-out.
        pPanel->Logic().Calls().SetTimeoutMs(kScreenCallTimeoutMs);
        Save(*pPanel);
        EXPECT_EQ(NoticeText(), "Save successful!");
        // The panel's idea of the stored block and the device's own must agree again after the
        // repeated save.
        EXPECT_EQ(DeviceBlock(), pPanel->Logic().ReadBlock());
    }
}

} // namespace
