// The detection tabs against the simulated DVR: a motion grid drawn on the preview, the
// tamper area and sensitivity, the video-loss actions, each saved byte-exact and read
// back; a refused write; the switch that arms a camera all day.
#include "StreamConfigFixture.h"

#include "support/TemplatesInUse.h"

#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Table/TableView.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

namespace {

using namespace VanticTest;
using namespace Vantic;

// Fixture for the Motion, Tampering and Video Loss tabs on channel 1 of the simulated DVR. The
// tests write a starting block through CRemoteCfgApi, drive the page's widgets, save, and read the
// block back the same way, so an error in how the page reads and one in how it writes cannot
// cancel each other out.
class StreamDetectionTest : public StreamConfigTest
{
protected:
    // The simulator outlives a test: each starts with detection off and nothing armed.
    void SetUp() override
    {
        // The base comes first: the lines below need m_hDvr, and with it a user ID to write under.
        StreamConfigTest::SetUp();
        Site().Simulator().SetVideoStandardNtsc("DVR-1", false);
        auto pMotion = std::make_unique<ConfigBlock<6536>>();
        pMotion->fill(0);
        ASSERT_EQ(CRemoteCfgApi::SetMotionConfig(m_hDvr->GetUserID(), 1, *pMotion), 0);
        ConfigBlock<336> tamper{};
        // The video-loss block is not reset here. A test that depends on its content writes its
        // own block first or reads the state it finds.
        ASSERT_EQ(CRemoteCfgApi::SetTamperConfig(m_hDvr->GetUserID(), 1, tamper), 0);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so the NTSC setting of one test cannot leak
        // into the next.
        Site().Simulator().SetVideoStandardNtsc("DVR-1", false);
        StreamConfigTest::TearDown();
    }
    // Reads channel 1's motion block straight from the device. The checks inside are EXPECT
    // because ASSERT cannot be used in a function that returns a value; a failed read is reported
    // and the test goes on with what the block holds.
    std::vector<std::uint8_t> DeviceMotion()
    {
        auto pBlock = std::make_unique<ConfigBlock<6536>>();
        EXPECT_EQ(CRemoteCfgApi::GetMotionConfig(m_hDvr->GetUserID(), 1, *pBlock), 0);
        return std::vector<std::uint8_t>(pBlock->begin(), pBlock->end());
    }
    // Opens the page and returns once its preview is running, which the tests that draw or read
    // areas on the picture need. A preview that has not started after 20 seconds fails the test
    // but still returns the page.
    std::unique_ptr<CStreamConfig> OpenPlaying()
    {
        auto pPage = OpenPage();
        pPage->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pPage.get()));
        EXPECT_TRUE(WaitUntil(
            [&] {
                // The condition pumps the event loop itself, so that queued signals and timers are
                // handled while the test waits.
                QCoreApplication::processEvents();
                return pPage->GetPreviewWnd()->IsPreviewing();
            },
            20000));
        Settle(pPage.get());
        return pPage;
    }
    // One left-button drag in the window's own coordinates. The move between press and release
    // gives the window a drag to follow, not just two clicks' worth of points.
    static void Drag(QWidget* pWindow, QPoint from, QPoint to)
    {
        QTest::mouseMove(pWindow, from);
        QTest::mousePress(pWindow, Qt::LeftButton, {}, from);
        QTest::mouseMove(pWindow, to);
        QTest::mouseRelease(pWindow, Qt::LeftButton, {}, to);
    }
};

TEST_F(StreamDetectionTest, DrawnMotionGridIsSavedCellByCellAndReadBack)
{
    // Taken before the page opens: the expected block is this one plus the edits, so a byte the
    // page changes on its own shows up as a difference.
    const std::vector<std::uint8_t> before = DeviceMotion();
    auto pPage = OpenPlaying();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnMotion);
    ASSERT_FALSE(ui.m_pcheckBox_Motion->isChecked());
    EXPECT_FALSE(ui.m_pcomboBox_MotionSchedule->isEnabled());
    EXPECT_FALSE(ui.m_pbtnWhole->isVisibleTo(&page));

    // Switched on: armed all day at once, the tools appear.
    ui.m_pcheckBox_Motion->setChecked(true);
    EXPECT_TRUE(ui.m_pcomboBox_MotionSchedule->isEnabled());
    EXPECT_TRUE(ui.m_pbtnWhole->isVisibleTo(&page));
    EXPECT_EQ(ui.m_pSlider_Sensitivity->minimum(), -1);
    // Two cells wide, one high, from (16, 32).
    Drag(page.GetPreviewWnd(), {20, 35}, {50, 50});
    // The lowest slider position is negative; it is stored in one byte, where -1 becomes 0xFF.
    ui.m_pSlider_Sensitivity->setValue(-1);
    ui.m_pcheckBox_Motion_Audio->setChecked(true);
    // Row 1 is ticked next, so the table needs at least two rows.
    ASSERT_GE(ui.m_ptableWidget_Motion_Record->RowCount(), 2);
    ui.m_ptableWidget_Motion_Record->SetItemCheckState(1, 0, true);
    ui.m_pbtnMotionSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_MOTION));

    std::vector<std::uint8_t> expected = before;
    // The grid has 96 bytes a row and 16-pixel cells. The drag from (20, 35) to (50, 50) covers x
    // 16 to 48 and y 32 to 48, that is columns 1 and 2 of row 2: bytes 193 and 194.
    expected[96 * 2 + 1] = 1;
    expected[96 * 2 + 2] = 1;
    expected[Detection::kMotionSensitivity] = 0xFF;
    expected[6145] = 1;
    // The Audio box is bit 0x2 of the 32-bit action word at 6148.
    ConfigRecord::SetU32(expected.data(), 6148, 0x2);
    // The all-day schedule: seven day records of 32 bytes, each with 24 in its byte 2 and the rest
    // left at zero. For day 1 that is byte 6248 + 32 + 2 = 6282.
    for (int day = 0; day < 7; ++day)
        expected[6248 + 32 * std::size_t(day) + 2] = 24;
    expected[Detection::kMotionRecordList + 1] = 1;
    const std::vector<std::uint8_t> after = DeviceMotion();
    // Comparing the whole block byte by byte also catches writes outside the edited fields, and
    // the message gives the offset of each difference.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], expected[i]) << "byte " << i;

    // Read again: the cells come back as two 16-pixel slots, the slider at -1.
    page.LoadStream(page.Logic().Stream());
    // The reload has to finish before the tab is shown, or the checks would see the values left
    // from editing.
    Settle(&page);
    ShowTab(page, ui.btnPicture);
    ShowTab(page, ui.btnMotion);
    EXPECT_TRUE(ui.m_pcheckBox_Motion->isChecked());
    EXPECT_EQ(ui.m_pSlider_Sensitivity->value(), -1);
    // The editor is read under the overlay mutex. The lock is declared after pPage, so it is
    // released before the page and the mutex are destroyed.
    std::lock_guard<std::mutex> lock(page.GetPreviewWnd()->OverlayMutex());
    const CPreviewAreaEditor& editor = page.GetPreviewWnd()->Editor();
    EXPECT_EQ(editor.CountRects(), 2);
    QRect cell;
    // setCoords takes the two corners, whereas the QRect constructor with four numbers takes a
    // width and height. Cell (column 1, row 2) runs from (16, 32) to (32, 48).
    cell.setCoords(16, 32, 32, 48);
    EXPECT_EQ(editor.Area(0), cell);
}

TEST_F(StreamDetectionTest, AnNtscCameraEditsFifteenGridRowsAndKeepsTheOthers)
{
    // Two cells are stored outside the editable part: row 16, column 0 (byte 1536) and row 3,
    // column 30 (byte 318). Selecting the whole picture must not touch them.
    auto pStored = std::make_unique<ConfigBlock<6536>>();
    pStored->fill(0);
    (*pStored)[96 * 16] = 1;      // below the NTSC picture
    (*pStored)[96 * 3 + 30] = 1;  // right of the 22 columns
    ASSERT_EQ(CRemoteCfgApi::SetMotionConfig(m_hDvr->GetUserID(), 1, *pStored), 0);
    // Switched before the page opens, because the checks right after opening already expect the
    // NTSC height: 240 pixels / 16 = 15 rows.
    ASSERT_TRUE(Site().Simulator().SetVideoStandardNtsc("DVR-1", true));
    auto pPage = OpenPlaying();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    EXPECT_EQ(ui.m_pFrameView->height(), 240);
    EXPECT_EQ(page.GetPreviewWnd()->GridRows(), 15);
    ShowTab(page, ui.btnMotion);
    ui.m_pcheckBox_Motion->setChecked(true);
    ui.m_pbtnWhole->click();
    ui.m_pbtnMotionSave->click();
    Settle(&page);
    const std::vector<std::uint8_t> after = DeviceMotion();
    // The loop runs three rows past the NTSC picture. Row 14 must be all 1, while rows 15 to 17
    // must still match the stored block: row 16, column 0 stays 1 and its neighbours stay 0.
    for (std::size_t r = 0; r < 18; ++r) {
        for (std::size_t c = 0; c < 22; ++c)
            EXPECT_EQ(after[96 * r + c], r < 15 ? 1 : (*pStored)[96 * r + c]) << r << "," << c;
    }
    // Column 30 is beyond the loop's 22 columns, so it gets a check of its own.
    EXPECT_EQ(after[96 * 3 + 30], 1);
}

TEST_F(StreamDetectionTest, TamperAreaAndSensitivityGoThroughThePreview)
{
    ConfigBlock<336> stored{};
    // The first word holds both the switch and the sensitivity: 0 is off, and 2 shows the box
    // ticked with the slider at 2.
    ConfigRecord::SetU32(stored.data(), 0, 2);
    // An odd left loses its lowest bit on the way through the preview.
    const std::uint16_t area[] = {101, 50, 200, 120};
    // The area is four 16-bit values: left 101, top 50, width 200, height 120.
    for (std::size_t i = 0; i < 4; ++i)
        ConfigRecord::SetU16(stored.data(), Detection::kTamperArea + 2 * i, area[i]);
    ASSERT_EQ(CRemoteCfgApi::SetTamperConfig(m_hDvr->GetUserID(), 1, stored), 0);
    auto pPage = OpenPlaying();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnCover);
    ASSERT_TRUE(ui.m_pcheckBox_Cover->isChecked());
    EXPECT_EQ(ui.m_pSlider_Sensitivity->value(), 2);
    EXPECT_FALSE(ui.m_pbtnDeleteAll->isVisibleTo(&page));
    {
        // A std::mutex cannot be taken twice by one thread, so this block ends the lock before the
        // page is driven again.
        std::lock_guard<std::mutex> lock(page.GetPreviewWnd()->OverlayMutex());
        QRect slot;
        // The preview works at half the stored scale: left 101 / 2 = 50, top 50 / 2 = 25, right 50
        // + 200 / 2 = 150, bottom 25 + 120 / 2 = 85.
        slot.setCoords(50, 25, 150, 85);
        EXPECT_EQ(page.GetPreviewWnd()->Editor().Area(0), slot);
    }
    ui.m_pSlider_Sensitivity->setValue(3);
    ui.m_pbtnCoverSave->click();
    Settle(&page);
    ConfigBlock<336> after{};
    ASSERT_EQ(CRemoteCfgApi::GetTamperConfig(m_hDvr->GetUserID(), 1, after), 0);
    EXPECT_EQ(ConfigRecord::U32(after.data(), 0), 3u);
    // Saving doubles the preview's left again, 50 * 2 = 100, so the odd 101 does not return; the
    // width, at offset + 4, keeps its 200.
    EXPECT_EQ(ConfigRecord::U16(after.data(), Detection::kTamperArea), 100);
    EXPECT_EQ(ConfigRecord::U16(after.data(), Detection::kTamperArea + 4), 200);

    // Off stores 0 whatever the slider shows.
    ui.m_pcheckBox_Cover->setChecked(false);
    ui.m_pbtnCoverSave->click();
    Settle(&page);
    ASSERT_EQ(CRemoteCfgApi::GetTamperConfig(m_hDvr->GetUserID(), 1, after), 0);
    EXPECT_EQ(ConfigRecord::U32(after.data(), 0), 0u);
}

TEST_F(StreamDetectionTest, VideoLossKeepsItsOtherBytesAndARefusalLeavesTheEditPending)
{
    ConfigBlock<328> stored{};
    stored[1] = 0xAB; // not the page's
    ConfigRecord::SetU32(stored.data(), 4, 0x40); // a bit no box stands for
    ASSERT_EQ(CRemoteCfgApi::SetVideoLossConfig(m_hDvr->GetUserID(), 1, stored), 0);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnVideoLoss);
    EXPECT_FALSE(ui.m_pbtnWhole->isVisibleTo(&page));
    ui.m_pcheckBox_VideoLoss->setChecked(true);
    ui.m_pcheckBox_VideoLoss_Email->setChecked(true);

    // The fault refuses a single write, so the first click fails and the second one, with no new
    // edit, goes through.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1003", 23, 1));
    ui.m_pbtnVideoLossSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Video Loss Detection configuration Save failed!");
    // The tab has to stay modified after a refusal; otherwise the page would treat the unsaved
    // edit as stored.
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_VIDEO_LOSS));

    ui.m_pbtnVideoLossSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    ConfigBlock<328> after{};
    ASSERT_EQ(CRemoteCfgApi::GetVideoLossConfig(m_hDvr->GetUserID(), 1, after), 0);
    EXPECT_EQ(after[0], 1);
    EXPECT_EQ(after[1], 0xAB);
    // The action word is rebuilt from the boxes and not merged with the old one: Email gives 0x10
    // and the stored 0x40 is gone, whereas byte 1 above is carried over.
    EXPECT_EQ(ConfigRecord::U32(after.data(), 4), 0x10u);
}

} // namespace

namespace {

TEST_F(StreamDetectionTest, LeavingAnEditedDetectionTabAsksWithItsOwnText)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The tabs are built before the table below is filled, since the table copies the widget
    // pointers as they are at that moment.
    BuildTabs(page);
    const struct {
        QToolButton* pButton;
        QCheckBox* pEmail;
        QString question;
    } tabs[] = {
        {ui.btnMotion, ui.m_pcheckBox_Motion_Email,
         "Motion settings modified, do you want to save now?"},
        {ui.btnCover, ui.m_pcheckBox_Cover_Email,
         "Tampering settings modified, do you want to save now?"},
        {ui.btnVideoLoss, ui.m_pcheckBox_VideoLoss_Email,
         "Video Loss settings modified, do you want to save now?"},
    };
    for (const auto& tab : tabs) {
        ShowTab(page, tab.pButton);
        const bool stored = tab.pEmail->isChecked();
        // Inverting the stored state makes an edit whatever the device holds, which matters for
        // video loss, as SetUp does not reset it.
        tab.pEmail->setChecked(!stored);
        QStringList questions;
        {
            // The driver must exist before the tab is left: the question is modal, and the switch
            // would not return until someone answers it.
            CModalDriver driver(Answer(false, &questions));
            ShowTab(page, ui.btnPicture);
        }
        EXPECT_EQ(questions, QStringList{tab.question});
        // Cancel shows the device's values again.
        EXPECT_EQ(tab.pEmail->isChecked(), stored) << tab.question.toStdString();
    }
}

} // namespace

namespace {

TEST_F(StreamDetectionTest, MotionsPictureToFtpSurvivesAVisitToTampering)
{
    // A type the FTP linkage list leaves out, on a device whose capability offers it.
    const CDeviceTypeOverride type(
        Site(), m_hDvr->GetUserID(), 50,
        "<BasicCapability><SoftwareCapability><UploadFTP>1</UploadFTP>"
        "</SoftwareCapability></BasicCapability>");
    // The action bit behind the Picture to FTP box. It is stored before the page opens, so the box
    // must come up ticked.
    constexpr std::uint32_t kPictureToFtp = 0x200;
    auto pStored = std::make_unique<ConfigBlock<6536>>();
    pStored->fill(0);
    ConfigRecord::SetU32(pStored->data(), 6148, kPictureToFtp);
    ASSERT_EQ(CRemoteCfgApi::SetMotionConfig(m_hDvr->GetUserID(), 1, *pStored), 0);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnMotion);
    ASSERT_TRUE(ui.m_pPicToFtpMotionCheck->isVisibleTo(&page));
    ASSERT_TRUE(ui.m_pPicToFtpMotionCheck->isChecked());
    // Both tabs have linkage boxes of their own. If showing Tampering hid or cleared Motion's FTP
    // box, the save below would drop 0x200.
    ShowTab(page, ui.btnCover);
    ShowTab(page, ui.btnMotion);
    EXPECT_TRUE(ui.m_pPicToFtpMotionCheck->isVisibleTo(&page));
    ui.m_pcheckBox_Motion_Audio->setChecked(true);
    ui.m_pbtnMotionSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    // Audio adds its bit to the stored one: 0x200 | 0x2 = 0x202. The vector returned by
    // DeviceMotion lives until the end of the statement, so its data pointer is still valid here.
    EXPECT_EQ(ConfigRecord::U32(DeviceMotion().data(), 6148), kPictureToFtp | 0x2);
}

} // namespace

namespace {

// Switched on, each detection is armed all day by the first template of its kind; saved
// and read again, the schedule names that template again.
TEST_F(StreamDetectionTest, AnAllDayArmScheduleFindsItsTemplateAfterARead)
{
    // SetUp clears motion and tamper only; without this an enabled video-loss block from an
    // earlier test would fail the check that each switch starts off.
    ConfigBlock<328> videoLoss{};
    ASSERT_EQ(CRemoteCfgApi::SetVideoLossConfig(m_hDvr->GetUserID(), 1, videoLoss), 0);
    // The templates as the shipped database holds them.
    VanticTest::CTemplatesInUse templates(m_ui, m_context.Context());
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    BuildTabs(page);
    const struct {
        QToolButton* pButton;
        QCheckBox* pEnable;
        QComboBox* pSchedule;
        QPushButton* pSave;
    } tabs[] = {
        {ui.btnMotion, ui.m_pcheckBox_Motion, ui.m_pcomboBox_MotionSchedule, ui.m_pbtnMotionSave},
        {ui.btnCover, ui.m_pcheckBox_Cover, ui.m_pcomboBox_CoverSchedule, ui.m_pbtnCoverSave},
        {ui.btnVideoLoss, ui.m_pcheckBox_VideoLoss, ui.m_pcomboBox_VideoLossSchedule,
         ui.m_pbtnVideoLossSave},
    };
    std::vector<QString> chosen;
    for (const auto& tab : tabs) {
        ShowTab(page, tab.pButton);
        ASSERT_FALSE(tab.pEnable->isChecked());
        tab.pEnable->setChecked(true);
        chosen.push_back(tab.pSchedule->currentText());
        // With Custom ruled out, the comparison after the read is against a template's name.
        EXPECT_NE(chosen.back().toStdString(), "Custom");
        // The previous tab's notice has the same text, so it is hidden first; otherwise it could
        // pass for this tab's result.
        HideNotices();
        tab.pSave->click();
        Settle(&page);
        EXPECT_EQ(NoticeText(), "Save successful.");
    }
    // Reloading makes the page work out the template names from the schedules the device returned,
    // not from the choices still in the boxes.
    page.LoadStream(page.Logic().Stream());
    Settle(&page);
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        ShowTab(page, tabs[i].pButton);
        EXPECT_TRUE(tabs[i].pEnable->isChecked());
        EXPECT_EQ(tabs[i].pSchedule->currentText().toStdString(), chosen[i].toStdString());
    }
}

} // namespace
