// The Schedule tab: the block conversions, and the page's read, edit, save and re-read
// against the simulated DVR, its save prompt, refusals, copies and a stalled device.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamScheduleConvert.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include "support/LongTemplate.h"
#include "support/TemplatesInUse.h"

namespace {

using namespace VanticTest;
using namespace Vantic;
using Convert = CStreamScheduleConvert;
namespace R = CameraRecord;

// A slot's bytes are start hour, start minute, stop hour, stop minute and type code. Day 0 is
// Monday. Neither day nor slot is range-checked, so the caller must keep both inside the block.
std::uint8_t* Segment(std::uint8_t* block, std::size_t day, std::size_t slot)
{
    return block + R::kSegments + R::kDayBytes * day + R::kSegmentBytes * slot;
}

TEST(StreamScheduleConvert, DevicesDaysBecomeEditorSegmentsAndBack)
{
    // Zero-filled, so the only entries with content are the ones set below.
    ConfigBlock<508> record{};
    // Monday all day as command (type 5), with a stored 01:00-02:00 motion slot after it.
    ConfigRecord::SetU16(record.data(), R::kAllDay, 1);
    record[R::kAllDay + 2] = 5;
    std::uint8_t* slot1 = Segment(record.data(), 0, 1);
    slot1[0] = 1, slot1[2] = 2, slot1[4] = 1;
    // Tuesday 06:15 to a stop of 24:30.
    std::uint8_t* tuesday = Segment(record.data(), 1, 0);
    // 24:30 lies past the end of the day, so reading it back has to clamp to 23:59:59 instead of
    // giving an invalid QTime.
    tuesday[0] = 6, tuesday[1] = 15, tuesday[2] = 24, tuesday[3] = 30, tuesday[4] = 3;

    // With no holiday block passed, the week has keys 0 to 6 only.
    const ScheduleMap week = Convert::RecordWeek(record.data(), nullptr, Convert::GENERAL);
    ASSERT_EQ(week.size(), 7u);
    // Unused slots are returned too, so an index in the day's list is the device's slot number.
    ASSERT_EQ(week.at(0).size(), 8u);
    // The all-day flag fills slot 0 with the whole day and takes its type from the all-day entry:
    // device code 5 reads as editor type 3. Slot 1 is still read from its own bytes.
    EXPECT_EQ(week.at(0)[0].GetStartTime(), QTime(0, 0));
    EXPECT_EQ(week.at(0)[0].GetEndTime(), QTime(23, 59, 59));
    EXPECT_EQ(week.at(0)[0].GetType(), 3);
    EXPECT_EQ(week.at(0)[1].GetType(), 2); // motion reads as event in general
    // The same stored code 1 reads as 2 or as 4 depending on the type set asked for.
    EXPECT_EQ(Convert::RecordWeek(record.data(), nullptr, Convert::TYPE_2301).at(0)[1].GetType(),
              4);
    EXPECT_EQ(week.at(1)[0].GetEndTime(), QTime(23, 59, 59));

    // Back from the editor: flags cleared, slots from 0, 23:59:59 as 24:00.
    ConfigBlock<508> out = record;
    // The output starts as a copy of the filled record, so the checks below can tell a cleared
    // flag or slot from one that was never set.
    Convert::FromEditor({ScheduleSegment(QTime(0, 0), QTime(23, 59, 59), 3)}, out.data(),
                        Convert::RecordDay(0), Convert::RECORD);
    // Two touching segments test the end of day: a stop of 23:59 stays 23:59, and only 23:59:59 is
    // written as 24:00.
    Convert::FromEditor({ScheduleSegment(QTime(6, 15), QTime(23, 59), 8),
                         ScheduleSegment(QTime(23, 59), QTime(23, 59, 59), 10)},
                        out.data(), Convert::RecordDay(1), Convert::RECORD);
    EXPECT_EQ(ConfigRecord::U16(out.data(), R::kAllDay), 0);
    EXPECT_EQ(out[R::kAllDay + 2], 5); // the all-day type stays
    const std::uint8_t* monday = Segment(out.data(), 0, 0);
    EXPECT_EQ(std::vector<int>(monday, monday + 5), (std::vector<int>{0, 0, 24, 0, 5}));
    // Byte 2 is the stop hour, which held 2 before the conversion.
    EXPECT_EQ(Segment(out.data(), 0, 1)[2], 0); // the old slot is gone
    tuesday = Segment(out.data(), 1, 0);
    // Editor type 8 has no device code (DeviceCode gives -1), and the stored type byte is 0.
    EXPECT_EQ(std::vector<int>(tuesday, tuesday + 5), (std::vector<int>{6, 15, 23, 59, 0}));
    EXPECT_EQ(Segment(out.data(), 1, 1)[4], 13);
}

TEST(StreamScheduleConvert, EditorTypesBecomeRecordOrCaptureCodes)
{
    // Capture folds editor types 3, 4, 7 and 10 into code 5, so a capture code alone cannot give
    // back the editor type. Record codes keep them apart as 5, 1, 2 and 13.
    const struct {
        int type;
        int record;
        int capture;
    } cases[] = {{1, 0, 0}, {4, 1, 5}, {7, 2, 5}, {2, 3, 3}, {8, -1, -1}, {10, 13, 5}, {3, 5, 5}};
    for (const auto& c : cases) {
        // The streamed type tells which row of the table failed.
        EXPECT_EQ(Convert::DeviceCode(c.type, Convert::RECORD), c.record) << c.type;
        EXPECT_EQ(Convert::DeviceCode(c.type, Convert::CAPTURE), c.capture) << c.type;
    }
    // The capture block's one-byte flags and its holiday part.
    ConfigBlock<596> capture{};
    // Sunday's entry starts 4 * 6 = 24 bytes into the all-day table.
    capture[R::kCaptureAllDay + 4 * 6] = 1;
    capture[R::kCaptureAllDay + 4 * 6 + 1] = 0;
    capture[R::kCaptureHolidayAllDay] = 1;
    // Passing true adds the holiday part to the week as key 7, after the seven weekdays.
    const ScheduleMap week = Convert::CaptureWeek(capture.data(), true, Convert::GENERAL);
    EXPECT_EQ(week.at(6)[0].GetEndTime(), QTime(23, 59, 59));
    EXPECT_EQ(week.at(7)[0].GetEndTime(), QTime(23, 59, 59));
    // Day 5 has neither flag nor segment, so its first slot stays at 00:00, which shows that day
    // 6's flag was not read for its neighbour.
    EXPECT_EQ(week.at(5)[0].GetEndTime(), QTime(0, 0));
}

class StreamScheduleTest : public StreamConfigTest
{
protected:
    // The simulator outlives a test: each starts from a camera that records.
    void SetUp() override
    {
        StreamConfigTest::SetUp();
        for (int channel = 1; channel <= 3; ++channel) {
            // Read, change and write back: only the switch and the duration are reset, and the
            // rest of the block stays as the simulator holds it.
            ConfigBlock<508> record = DeviceRecord(channel);
            ConfigRecord::SetU32(record.data(), R::kSwitch, 1);
            // The copy test relies on this 30 to show that a refused camera was left unchanged.
            ConfigRecord::SetU32(record.data(), R::kDuration, 30);
            ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(m_hDvr->GetUserID(), channel, record), 0);
        }
    }
    // Reads from the device and not from the page, so it shows what was really written. It uses
    // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    ConfigBlock<508> DeviceRecord(int channel = 1)
    {
        ConfigBlock<508> block{};
        EXPECT_EQ(CRemoteCfgApi::GetRecordConfig(m_hDvr->GetUserID(), channel, block), 0);
        return block;
    }
    // Accepts the next schedule editor with the given week.
    static CModalDriver::Handler AcceptEditor(const ScheduleMap& week, int* shown)
    {
        // The week is captured by value, so a temporary may be passed in. The counter is captured
        // as a pointer and must outlive the driver that holds this handler.
        return [week, shown](QWidget* pModal) {
            auto* pEditor = qobject_cast<ScheduleWidget*>(pModal);
            // Returning false leaves any dialog other than the schedule editor unhandled and
            // uncounted.
            if (pEditor == nullptr)
                return false;
            ++*shown;
            pEditor->SetSchedule(week);
            pEditor->ConfirmButton()->click();
            return true;
        };
    }
    static ScheduleMap Weekdays(QTime start, QTime end, int type)
    {
        // Saturday and Sunday get empty lists instead of being left out, so the editor receives
        // all seven days.
        ScheduleMap week;
        for (int day = 0; day < 7; ++day)
            week[day] = day < 5 ? std::vector<ScheduleSegment>{ScheduleSegment(start, end, type)}
                                : std::vector<ScheduleSegment>{};
        return week;
    }
};

TEST_F(StreamScheduleTest, EditedScheduleIsSavedByteExactAndReadBack)
{
    // Taken before the page opens, as the base from which the expected block is built.
    const ConfigBlock<508> before = DeviceRecord();
    ASSERT_EQ(ConfigRecord::U32(before.data(), R::kSwitch), 1u);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    ASSERT_EQ(page.CurrentPage(), TAB_SCHEDULE);
    EXPECT_TRUE(ui.m_pcheckBox_DVR->isChecked());
    EXPECT_TRUE(ui.m_pcomboBox_RecordSchedule->isEnabled());
    EXPECT_EQ(ui.m_pcomboBox_RecordSchedule->count(), 1);

    int editors = 0;
    {
        // The driver must exist before the signal is emitted, because the modal editor opens and
        // is answered during the emit.
        CModalDriver driver(AcceptEditor(Weekdays(QTime(9, 0), QTime(17, 30), 4), &editors));
        emit ui.m_pcomboBox_RecordSchedule->ShowDialog();
    }
    EXPECT_EQ(editors, 1);
    // The edited week matches no template, so the single entry is named Custom.
    EXPECT_EQ(ui.m_pcomboBox_RecordSchedule->itemText(0), "Custom");
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_SCHEDULE));
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_SCHEDULE));

    const ConfigBlock<508> after = DeviceRecord();
    ConfigBlock<508> expected = before;
    for (int day = 0; day < 7; ++day) {
        // Clears only the 16-bit flag; the all-day type behind it is expected to survive the save.
        ConfigRecord::SetU16(expected.data(), R::kAllDay + 4 * std::size_t(day), 0);
        std::memset(Segment(expected.data(), std::size_t(day), 0), 0, R::kDayBytes);
        if (day < 5) {
            std::uint8_t* at = Segment(expected.data(), std::size_t(day), 0);
            // 09:00 to 17:30 gives the bytes 9, 0, 17, 30 and 1: the start minute is 0 from the
            // memset, and editor type 4 is record code 1.
            at[0] = 9, at[2] = 17, at[3] = 30, at[4] = 1;
        }
    }
    // Going through the whole block also catches a save that disturbs bytes outside the schedule,
    // and names the offset.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], expected[i]) << "byte " << i;

    // A new load shows what the device holds: the editor opens on the saved week.
    page.LoadStream(page.Logic().Stream());
    Settle(&page);
    ShowTab(page, ui.btnPicture);
    ShowTab(page, ui.btnShedule);
    const ScheduleMap shown =
        Convert::RecordWeek(page.Logic().ScheduleBlocks().record.data(), nullptr, Convert::GENERAL);
    EXPECT_EQ(shown.at(2)[0].GetStartTime(), QTime(9, 0));
    EXPECT_EQ(shown.at(2)[0].GetEndTime(), QTime(17, 30));
    // Saved as type 4 but read back as 2: the device keeps code 1, which the general type set
    // reads as event.
    EXPECT_EQ(shown.at(2)[0].GetType(), 2);
}

// An IP camera's day holds four segments: a record or motion schedule that is a longer
// template's first four is shown under that template's name.
TEST_F(StreamScheduleTest, AnIpCamerasSchedulesNameTheTemplatesTheirFourSegmentsBegin)
{
    VanticTest::CTemplatesInUse templates(m_ui, m_context.Context());
    CRecordScheduleStore& store = templates.Store();
    // The fourth template of the record block (from 0) and of the motion block (from 11).
    ASSERT_TRUE(StoreLongMondayTemplate(store, 0 + 3, 1));
    ASSERT_TRUE(StoreLongMondayTemplate(store, 11 + 3, 4));
    const int userID = m_hDvr->GetUserID();
    // The simulator outlives the test: the camera's schedules are put back after it.
    struct Restore
    {
        // The destructor puts the schedules back even when an ASSERT returns early. Being declared
        // before the override and the page, this object is destroyed after both.
        int userID;
        ConfigBlock<508> record{};
        std::unique_ptr<ConfigBlock<6536>> pMotion = std::make_unique<ConfigBlock<6536>>();
        ~Restore()
        {
            CRemoteCfgApi::SetRecordConfig(userID, 1, record);
            CRemoteCfgApi::SetMotionConfig(userID, 1, *pMotion);
        }
    } restore{userID};
    // Filled before the test writes anything, since the destructor sends back whatever these
    // blocks hold.
    restore.record = DeviceRecord();
    ASSERT_EQ(CRemoteCfgApi::GetMotionConfig(userID, 1, *restore.pMotion), 0);

    ConfigBlock<508> record = restore.record;
    // A set all-day flag would replace the first slot with the whole day, and the four segments
    // would no longer match the template.
    for (std::size_t day = 0; day < 7; ++day)
        ConfigRecord::SetU16(record.data(), R::kAllDay + 4 * day, 0);
    // Device code 0: the editor's continuous recording.
    WriteFourOfTheLongMonday(record.data() + R::kSegments, R::kDayBytes, R::kSegmentBytes,
                             [](std::uint8_t* at) { at[4] = 0; });
    ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(userID, 1, record), 0);
    auto pMotion = std::make_unique<ConfigBlock<6536>>(*restore.pMotion);
    // The motion block has its own offset and strides, so the same four segments are written with
    // a different layout.
    WriteFourOfTheLongMonday(pMotion->data() + DetectionRecord::kMotionSchedule,
                             Schedule::kDayBytes, Schedule::kSegmentBytes);
    ASSERT_EQ(CRemoteCfgApi::SetMotionConfig(userID, 1, *pMotion), 0);

    const CDeviceTypeOverride camera(Site(), userID, 31);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    // Index 3, counted from 0, is the fourth template.
    EXPECT_EQ(ui.m_pcomboBox_RecordSchedule->currentText().toStdString(), "Template 4");
    ShowTab(page, ui.btnMotion);
    EXPECT_EQ(ui.m_pcomboBox_MotionSchedule->currentText().toStdString(), "Template 4");
}

TEST_F(StreamScheduleTest, AnEditorWithoutTheHolidayRowLeavesTheHolidayScheduleAlone)
{
    // The device has holiday schedules but no holiday switched on: the editor shows no
    // holiday row, so what the device holds for holidays stays.
    ConfigBlock<92> holiday{};
    ASSERT_EQ(CRemoteCfgApi::GetHolidayRecordConfig(m_hDvr->GetUserID(), 1, holiday), 0);
    // Gives the holiday a 09:00 to 17:00 segment, so that an unwanted overwrite would show.
    std::uint8_t* segment = holiday.data() + R::kHolidaySegments;
    segment[0] = 9, segment[2] = 17, segment[4] = 0;
    ASSERT_EQ(CRemoteCfgApi::SetHolidayRecordConfig(m_hDvr->GetUserID(), 1, holiday), 0);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    // Both conditions are the premise of the test: the device supports holiday schedules, yet none
    // is switched on.
    ASSERT_TRUE(page.Logic().ScheduleKinds().holiday);
    ASSERT_FALSE(page.Logic().HolidayEnabled());
    int editors = 0;
    {
        // The accepted week has keys 0 to 6 and no key 7, so it carries nothing for the holiday.
        CModalDriver driver(AcceptEditor(Weekdays(QTime(6, 0), QTime(7, 0), 1), &editors));
        emit ui.m_pcomboBox_RecordSchedule->ShowDialog();
    }
    ASSERT_EQ(editors, 1);
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    ConfigBlock<92> after{};
    ASSERT_EQ(CRemoteCfgApi::GetHolidayRecordConfig(m_hDvr->GetUserID(), 1, after), 0);
    EXPECT_EQ(after, holiday);
}

TEST_F(StreamScheduleTest, UseDvrPromptsAndTickingFromOffResetsToAllDay)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    const ConfigBlock<508> before = DeviceRecord();

    // Unticked and left: the prompt asks; Cancel puts the device's switch back.
    QStringList questions;
    ui.m_pcheckBox_DVR->setChecked(false);
    EXPECT_FALSE(ui.m_pcomboBox_RecordSchedule->isEnabled());
    EXPECT_FALSE(ui.label_98->isEnabled());
    {
        // Answers the prompt with Cancel and records its text; leaving the tab is what raises it.
        CModalDriver driver(Answer(false, &questions));
        ShowTab(page, ui.btnPicture);
    }
    EXPECT_EQ(questions, QStringList{"Record settings modified, do you want to save now?"});
    // Cancel must not write: the device still holds the block read before the edit.
    EXPECT_EQ(DeviceRecord(), before);
    ShowTab(page, ui.btnShedule);
    EXPECT_TRUE(ui.m_pcheckBox_DVR->isChecked());

    // Saved off, then ticked again: every day records all day before any Save.
    ui.m_pcheckBox_DVR->setChecked(false);
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord().data(), R::kSwitch), 0u);
    ui.m_pcheckBox_DVR->setChecked(true);
    // This is the page's own edited block, not the device's, since nothing has been saved since
    // the tick.
    const ConfigBlock<508>& record = page.Logic().ScheduleBlocks().record;
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(ConfigRecord::U16(record.data(), R::kAllDay + 4 * std::size_t(day)), 1);
        // A stop hour of 0 shows that the first slot was cleared beside the all-day flag. The cast
        // is needed because Segment takes a mutable pointer; the byte is only read.
        EXPECT_EQ(Segment(const_cast<std::uint8_t*>(record.data()), std::size_t(day), 0)[2], 0);
    }
    // The expected name comes from the widget itself, so the test does not depend on its wording.
    EXPECT_EQ(ui.m_pcomboBox_RecordSchedule->itemText(0),
              ScheduleWidget(nullptr, 18, false, nullptr, false).GetTemplateName(0));
}

TEST_F(StreamScheduleTest, RefusedWriteNamesTheCameraAndKeepsTheEdit)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    const ConfigBlock<508> before = DeviceRecord();
    ui.m_pcheckBox_DVR->setChecked(false);
    // The fault is used up by one write, which is why the second Save below succeeds.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1005", 23, 1));
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    const QString camera =
        CharArrayToQString(m_streams.front()->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    // The space after the camera name is part of the message.
    EXPECT_EQ(NoticeText(), "Record configuration Save failed! Failed Camera:" + camera + " ");
    EXPECT_EQ(DeviceRecord(), before);
    // The read copy still holds the device's block, so the edit counts and a retry works.
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_SCHEDULE));
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord().data(), R::kSwitch), 0u);
}

TEST_F(StreamScheduleTest, CopiesHoldTheDurationToAMinuteAndReportTheRefusedTarget)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    CameraRecord::tagRecordAdvanced advanced = page.Logic().AdvancedRecord();
    // 90 is above the one-minute limit for copies, so the source and a copy end up with different
    // values.
    advanced.duration = 90;
    page.Logic().SetAdvancedRecord(advanced);
    page.Logic().SetCopyTargets(TAB_SCHEDULE, {m_streams[1], m_streams[2]});
    // The third camera's record write is refused.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1005:3", 23, 1));
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    const QString third =
        CharArrayToQString(m_streams[2]->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    EXPECT_EQ(NoticeText(), "Record configuration Save failed! Failed Camera:" + third + " ");
    // The source keeps its 90, the second camera gets the copy held to 60, and the third still has
    // the 30 from SetUp.
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(1).data(), R::kDuration), 90u);
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(2).data(), R::kDuration), 60u);
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(3).data(), R::kDuration), 30u);
    // The target list is emptied although one copy failed, so a later Save does not repeat the
    // copies.
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_SCHEDULE).empty());
}

TEST_F(StreamScheduleTest, AStalledDeviceKeepsTheTabPaintingUntilItAnswers)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "get:1004", true));
    CEventLoopGapProbe probe;
    // Run is expected to give false: while the read is stalled, the page's device calls cannot
    // drop to zero within the limit.
    EXPECT_FALSE(probe.Run([&] { page.Form().btnShedule->click(); },
                           [&] { return RunningDeviceCalls(&page) == 0; }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // The stall must be lifted before Settle, which waits for the page's outstanding work.
    Site().Simulator().SetCommandStalled("DVR-1", "get:1004", false);
    Settle(&page);
    // The late answer is still applied: the box shows the switch that SetUp turned on.
    EXPECT_TRUE(page.Form().m_pcheckBox_DVR->isChecked());
}

} // namespace
