// The Display tab against the simulated DVR: the name, date and text overlays placed on
// the preview, a privacy zone drawn on it, saved byte-exact and read back; the copies
// that keep their own names; the save prompt.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

namespace {

using namespace VanticTest;
using namespace Vantic;

// These tests drive the page's widgets and the mouse on the preview, then read the DVR directly
// through CRemoteCfgApi, so a check sees what reached the device and not what the page believes.
// Tests that need the preview start with OpenDisplay, edit, click Save and let the page settle
// before they read the device. Reloading the stream then shows whether the page decodes the same
// bytes again. The last test has no fixture and calls the overlay comparison directly on two
// blocks.
class StreamDisplayTest : public StreamConfigTest
{
protected:
    DisplayConfigRecord DeviceOSD(int channel = 1)
    {
        // A failed read is reported by the EXPECT but doesn't stop the test, which then goes on
        // with a record the device didn't fill.
        DisplayConfigRecord record;
        EXPECT_EQ(CRemoteCfgApi::GetDisplayConfig(m_hDvr->GetUserID(), channel, record), 0);
        return record;
    }
    PrivacyMaskRecord DevicePrivacy(int channel = 1)
    {
        PrivacyMaskRecord record;
        EXPECT_EQ(CRemoteCfgApi::GetPrivacyMaskConfig(m_hDvr->GetUserID(), channel, record), 0);
        return record;
    }
    ConfigBlock<420> DeviceOverlays(int channel = 1)
    {
        ConfigBlock<420> block{};
        EXPECT_EQ(CRemoteCfgApi::GetTextOverlayConfig(m_hDvr->GetUserID(), channel, block), 0);
        return block;
    }
    // The page on the Display tab with the preview playing, so the preview edits.
    std::unique_ptr<CStreamConfig> OpenDisplay()
    {
        auto pPage = OpenPage();
        // Shown, so that the mouse reaches the preview.
        pPage->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pPage.get()));
        // Events are pumped inside the condition so the page can handle what the preview's start
        // posts to it while the test waits.
        EXPECT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return pPage->GetPreviewWnd()->IsPreviewing();
            },
            20000));
        Settle(pPage.get());
        ShowTab(*pPage, pPage->Form().btnOSD);
        return pPage;
    }
    static void Drag(QWidget* pWindow, QPoint from, QPoint to)
    {
        // The pointer is brought to the start before the press, and the move to the end comes
        // before the release, so the preview sees a whole drag. Both points are in the window's
        // own coordinates.
        QTest::mouseMove(pWindow, from);
        QTest::mousePress(pWindow, Qt::LeftButton, {}, from);
        QTest::mouseMove(pWindow, to);
        QTest::mouseRelease(pWindow, Qt::LeftButton, {}, to);
    }
};

TEST_F(StreamDisplayTest, PlacedNameAndDrawnZoneAreSavedByteExactAndReadBack)
{
    // Taken before the page opens: the expected records further down are these copies with just
    // the edited fields changed, so an unintended write to another field also fails the test.
    const DisplayConfigRecord osdBefore = DeviceOSD();
    const ConfigBlock<420> overlaysBefore = DeviceOverlays();
    ConfigBlock<6536> motionBefore{};
    ASSERT_EQ(CRemoteCfgApi::GetMotionConfig(m_hDvr->GetUserID(), 1, motionBefore), 0);
    ASSERT_EQ(osdBefore.nameDisplay, 1u);
    auto pPage = OpenDisplay();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ASSERT_EQ(page.CurrentPage(), TAB_DISPLAY);
    EXPECT_TRUE(ui.m_pcheckBox_DisplayName->isChecked());
    EXPECT_TRUE(ui.m_pcheckBox_DisplayDate->isChecked());
    EXPECT_TRUE(ui.m_pcomboBox_DateFormat->isEnabled());
    EXPECT_EQ(ui.m_pcomboBox_OSDAttrib->currentData().toInt(), 2);
    EXPECT_EQ(ui.m_ptableWidgetString->GetItemText(0, 0), "Vantic");
    EXPECT_EQ(ui.m_pcomboBox_DrawMode->currentData().toInt(), 1);
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_DISPLAY));

    // The name is dragged 50 right and 30 down on the preview.
    CStreamPreviewWnd* pPreview = page.GetPreviewWnd();
    // Device positions are twice the preview's pixels here, so half the stored position is where
    // the name can be grabbed.
    const QPoint name(osdBefore.nameX / 2, osdBefore.nameY / 2);
    Drag(pPreview, name, name + QPoint(50, 30));
    // A privacy zone is drawn once the zones are switched on and drawn.
    ui.m_pcheckBox_Tampering->setChecked(true);
    // Item data 0 is the drawing mode; the page opened with 1, as checked above.
    ui.m_pcomboBox_DrawMode->setCurrentIndex(ui.m_pcomboBox_DrawMode->findData(0));
    EXPECT_TRUE(ui.m_pbtnDeleteAll->isVisibleTo(&page));
    Drag(pPreview, {100, 100}, {150, 140});
    // A second text overlay.
    ui.m_ptableWidgetString->SetItemText(1, 0, "Gate");
    ui.m_ptableWidgetString->SetItemCheckState(1, 0, true);
    ui.m_pbtnDisplaySave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_DISPLAY));

    DisplayConfigRecord expected = osdBefore;
    // Halving and doubling drops an odd last unit, as the way through preview pixels does: a
    // stored 101 is grabbed at 50, dropped at 100 and saved as 200. The 50 by 30 pixel drag thus
    // adds 100 and 60.
    expected.nameX = std::uint16_t(osdBefore.nameX / 2 * 2 + 100);
    expected.nameY = std::uint16_t(osdBefore.nameY / 2 * 2 + 60);
    EXPECT_TRUE(DeviceOSD() == expected);
    const PrivacyMaskRecord privacy = DevicePrivacy();
    EXPECT_EQ(privacy.enabled, 1u);
    // Four 16-bit values, low byte first: left 200, top 200, width 100, height 80. That is the
    // drag from (100, 100) to (150, 140), 50 by 40 pixels, doubled.
    const std::array<std::uint8_t, 8> zone = {200, 0, 200, 0, 100, 0, 80, 0};
    EXPECT_EQ(privacy.areas[0], zone);
    EXPECT_EQ(privacy.areas[1], (std::array<std::uint8_t, 8>{}));
    // Only the second entry's show flag, length and four text bytes may differ from the earlier
    // read; its position and the other entries must come back as they were.
    ConfigBlock<420> overlays = overlaysBefore;
    std::uint8_t* gate = overlays.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes;
    ConfigRecord::SetU16(gate, TextOverlay::kShow, 1);
    ConfigRecord::SetU16(gate, TextOverlay::kLength, 4);
    std::memcpy(gate + TextOverlay::kText, "Gate", 4);
    EXPECT_EQ(DeviceOverlays(), overlays);
    // The motion part of the same block is the device's own.
    ConfigBlock<6536> motionAfter{};
    ASSERT_EQ(CRemoteCfgApi::GetMotionConfig(m_hDvr->GetUserID(), 1, motionAfter), 0);
    EXPECT_EQ(motionAfter, motionBefore);

    // Read again: the zone is back in the preview's first slot.
    page.LoadStream(page.Logic().Stream());
    Settle(&page);
    ShowTab(page, ui.btnPicture);
    ShowTab(page, ui.btnOSD);
    EXPECT_TRUE(ui.m_pcheckBox_Tampering->isChecked());
    // The lock is declared after the page, so it is released before the page and its preview are
    // destroyed.
    std::lock_guard<std::mutex> lock(pPreview->OverlayMutex());
    QRect slot;
    // setCoords takes the right and bottom edges themselves; a QRect built from 100, 100, 50, 40
    // would end at 149, 139 and not match.
    slot.setCoords(100, 100, 150, 140);
    EXPECT_EQ(pPreview->Editor().Area(0), slot);
}

TEST_F(StreamDisplayTest, CopiesKeepTheirNamesAndARefusedOneIsNamed)
{
    auto pPage = OpenDisplay();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // Read before the save, as the copy must leave this name alone while taking the new attribute.
    const DisplayConfigRecord second = DeviceOSD(2);
    ui.m_lineEdit_CameraName->setText("Front Desk");
    ui.m_pcomboBox_OSDAttrib->setCurrentIndex(ui.m_pcomboBox_OSDAttrib->findData(4));
    page.Logic().SetCopyTargets(TAB_DISPLAY, {m_streams[1], m_streams[2]});
    // Set before the click, because the copies go out as part of the save. The write for the third
    // camera is the one refused.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1003:3", 23, 1));
    ui.m_pbtnDisplaySave->click();
    Settle(&page);
    const QString third =
        CharArrayToQString(m_streams[2]->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    EXPECT_EQ(NoticeText(), "Save failed! Failed Camera:" + third + " ");
    // The camera itself takes its new name while the copies are pending.
    EXPECT_EQ(std::string(DeviceOSD().name.data(), 10), "Front Desk");
    const DisplayConfigRecord copied = DeviceOSD(2);
    EXPECT_EQ(copied.name, second.name);
    EXPECT_EQ(copied.osdFields[OSD_ATTRIBUTE], 4);
    EXPECT_NE(DeviceOSD(3).osdFields[OSD_ATTRIBUTE], 4);
    // What reached the camera is no longer an edit, and the refused copy leaves the list.
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_DISPLAY));
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_DISPLAY).empty());
}

TEST_F(StreamDisplayTest, LeavingEditedDisplayAsksAndCancelShowsTheDevicesValues)
{
    auto pPage = OpenDisplay();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    const int attribute = ui.m_pcomboBox_OSDAttrib->currentIndex();
    // Picks whichever of the first two items isn't current, so the change is a real edit whatever
    // the device stores.
    ui.m_pcomboBox_OSDAttrib->setCurrentIndex(attribute == 0 ? 1 : 0);
    QStringList questions;
    {
        // The driver has to exist before the tab click, which brings up the question; false makes
        // it press Cancel.
        CModalDriver driver(Answer(false, &questions));
        ShowTab(page, ui.btnPicture);
    }
    // Comparing the whole list also proves that the question came exactly once.
    EXPECT_EQ(questions, QStringList{"Display settings modified, do you want to save now?"});
    EXPECT_EQ(ui.m_pcomboBox_OSDAttrib->currentIndex(), attribute);
}

TEST_F(StreamDisplayTest, AThirtyTwoByteNameIsWrittenAndShownWhole)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnOSD);
    const QString name = "Entrance-North-Gate-Camera-0032A";
    ASSERT_EQ(name.size(), 32);
    ui.m_lineEdit_CameraName->setText(name);
    ui.m_pbtnDisplaySave->click();
    Settle(&page);
    // The length is given explicitly because a name of 32 bytes may have no terminating zero after
    // it.
    EXPECT_EQ(std::string(DeviceOSD().name.data(), 32), name.toStdString());
    // Loading the stream again makes the last check rest on the device's name and not on text left
    // in the edit box.
    page.LoadStream(page.Logic().Stream());
    Settle(&page);
    ShowTab(page, ui.btnPicture);
    ShowTab(page, ui.btnOSD);
    EXPECT_EQ(ui.m_lineEdit_CameraName->text(), name);
}

TEST(StreamConfigLogicText, HiddenOverlayPositionsDoNotCount)
{
    ConfigBlock<420> read{};
    ConfigBlock<420> working{};
    std::uint8_t* entry = working.data() + TextOverlay::kFirst;
    ConfigRecord::SetU16(entry, TextOverlay::kX, 40);
    // X is 40 against 0, but the entry is hidden in both blocks, so this isn't an edit.
    EXPECT_FALSE(CStreamConfigLogic::IsTextOverlayModified(working, read));
    ConfigRecord::SetU16(entry, TextOverlay::kShow, 1);
    // Now the show flags differ, 1 against 0, which is an edit in itself.
    EXPECT_TRUE(CStreamConfigLogic::IsTextOverlayModified(working, read));
    ConfigRecord::SetU16(read.data() + TextOverlay::kFirst, TextOverlay::kShow, 1);
    EXPECT_TRUE(CStreamConfigLogic::IsTextOverlayModified(working, read)); // shown: X counts
    ConfigRecord::SetU16(entry, TextOverlay::kShow, 0);
    ConfigRecord::SetU16(read.data() + TextOverlay::kFirst, TextOverlay::kShow, 0);
    // Hidden in both again, with X still different, so only the text can make the result true. It
    // counts even while hidden and with a stored length of 0.
    entry[TextOverlay::kText] = 'A';
    EXPECT_TRUE(CStreamConfigLogic::IsTextOverlayModified(working, read));
}

} // namespace
