// The Schedule page of the NVR configuration dialog: the record schedules between the NVR's
// records and the editor, copies, and the save of every channel in use.
#include "NvrConfigFixture.h"

#include "ui/NvrServer/NVRScheCopy.h"
#include "ui/Public/Table/TableView.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include "support/LongTemplate.h"
#include "support/TemplatesInUse.h"

#include <QComboBox>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigScheduleTest = CNvrConfigTest;

// Segment s of day d of a record schedule: start hour, start minute, stop hour, stop
// minute, record type.
std::uint8_t* Segment(tagNvrConfigData& data, int record, int day, int segment)
{
    return data.schedules[std::size_t(record)].W() + 36 + 64 * day + 8 * segment;
}

TEST(CNvrScheduleConvert, AllDayDaysEditedWeeksAndCopies)
{
    tagNvrConfigData data;
    std::uint8_t* record = data.schedules[0].W();
    // Monday all day (type 2) over a stale segment; Tuesday 08:30-17:00 of type 5.
    SetU16(record, 8, 1);
    record[10] = 2;
    std::uint8_t* stale = Segment(data, 0, 0, 3);
    stale[0] = 6;
    stale[2] = 7;
    std::uint8_t* tuesday = Segment(data, 0, 1, 0);
    tuesday[0] = 8;
    tuesday[1] = 30;
    tuesday[2] = 17;
    tuesday[4] = 5;

    const ScheduleMap week = CNvrConfigLogic(data).ScheduleForEditor(0);
    ASSERT_EQ(week.size(), 7u);
    ASSERT_EQ(week.at(0).size(), 8u);
    EXPECT_EQ(week.at(0)[0].GetStartTime(), QTime(0, 0));
    EXPECT_EQ(week.at(0)[0].GetEndTime(), QTime(23, 59, 59));
    EXPECT_EQ(week.at(0)[0].GetType(), 2);
    EXPECT_EQ(week.at(0)[3].GetEndTime(), QTime(0, 0));
    EXPECT_EQ(week.at(1)[0].GetStartTime(), QTime(8, 30));
    EXPECT_EQ(week.at(1)[0].GetEndTime(), QTime(17, 0));
    EXPECT_EQ(week.at(1)[0].GetType(), 3);
    // The all-day day became a segment of the working copy; the flag stays until an edit.
    EXPECT_EQ(Segment(data, 0, 0, 0)[2], 24);
    EXPECT_EQ(U16(record, 8), 1u);

    // Back from the editor: flags cleared, 23:59:59 stored as 24:00, event types as 3, and
    // no more than eight segments a day.
    ScheduleMap edited = week;
    edited[2].clear();
    for (int hour = 0; hour < 10; ++hour)
        edited[2].emplace_back(QTime(hour, 0), QTime(hour, 30), 1);
    CNvrConfigLogic(data).StoreSchedule(0, edited);
    EXPECT_EQ(U16(record, 8), 0u);
    EXPECT_EQ(Segment(data, 0, 0, 0)[2], 24);
    EXPECT_EQ(Segment(data, 0, 0, 0)[3], 0);
    EXPECT_EQ(Segment(data, 0, 0, 0)[4], 3);
    EXPECT_EQ(Segment(data, 0, 1, 0)[4], 5);
    EXPECT_EQ(Segment(data, 0, 2, 7)[0], 7);
    EXPECT_EQ(Segment(data, 0, 3, 0)[2], 0);

    // A copy carries the segments only.
    SetU32(data.schedules[5].W(), 4, 1);
    SetU16(data.schedules[5].W(), 12, 1);
    CNvrConfigLogic(data).CopySchedule(0, 5);
    EXPECT_EQ(std::memcmp(Segment(data, 5, 0, 0), Segment(data, 0, 0, 0), 448), 0);
    EXPECT_EQ(U32(data.schedules[5].W(), 4), 1u);
    EXPECT_EQ(U16(data.schedules[5].W(), 12), 1u);
    CNvrConfigLogic(data).CopySchedule(0, 64); // no such record: nothing happens
}

TEST_F(CNvrConfigScheduleTest, EveryChannelInUseIsWrittenAndAFailureIsReportedOnce)
{
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    CNvrConfigLogic::ReadSchedules(m_userID, data);
    std::vector<int> inUse;
    for (int entry = 0; entry < 64; ++entry) {
        if (CNvrConfigLogic(data).IsIPChannelInUse(entry))
            inUse.push_back(entry);
    }
    ASSERT_FALSE(inUse.empty());
    const int writes = Calls("set:1005");
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1005", 23, 1));
    CNvrConfigLogic::SaveSchedules(m_userID, data);
    EXPECT_EQ(data.results.schedule, -1);
    EXPECT_EQ(Calls("set:1005"), writes + int(inUse.size()));
    CNvrConfigLogic::SaveSchedules(m_userID, data);
    EXPECT_EQ(data.results.schedule, 0);
    EXPECT_EQ(CNvrConfigLogic::FailedItems(data.results), "");
    ConfigBlock<508> stored{};
    ASSERT_EQ(CNvrConfigAccess::ReadRecordSchedule(m_userID, inUse.front() + 1, stored), 0);
    EXPECT_EQ(U32(stored.data(), 4), 1u);
}

TEST_F(CNvrConfigScheduleTest, ThePageListsTheIPCamerasAndCopiesByRecord)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_SCHEDULE));
    ASSERT_GE(f.m_pComboBoxChannel->count(), 1);
    EXPECT_EQ(f.m_pComboBoxChannel->itemText(0), "IP Camera01");
    EXPECT_TRUE(f.m_pComboBoxSchedule->isEnabled());
    EXPECT_FALSE(f.m_pComboBoxSchedule->currentText().isEmpty());
    EXPECT_EQ(f.m_pComboBoxSchedule->toolTip(), f.m_pComboBoxSchedule->currentText());

    // The copy dialog lists the other channels, each with its record.
    std::vector<int> offered;
    CModalDriver driver([&offered](QWidget* pModal) {
        auto* pCopy = qobject_cast<NVRScheCopy*>(pModal);
        if (pCopy == nullptr)
            return false;
        for (int row = 0; row < pCopy->Table()->RowCount(); ++row)
            offered.push_back(pCopy->Table()->GetItemData(row, 0, Qt::UserRole).toInt());
        pCopy->reject();
        return true;
    });
    f.m_pbtnScheduleCopy->click();
    EXPECT_EQ(int(offered.size()), f.m_pComboBoxChannel->count() - 1);
}

// An IP camera's day holds four segments: a record schedule that is a longer template's
// first four is shown under that template's name.
TEST_F(CNvrConfigScheduleTest, AnIpCamerasScheduleNamesTheTemplateItsFourSegmentsBegin)
{
    VanticTest::CTemplatesInUse templates(m_ui, m_context.Context());
    CRecordScheduleStore& store = templates.Store();
    // The record templates start at 0: the fourth is the one edited.
    ASSERT_TRUE(StoreLongMondayTemplate(store, 0 + 3, 1));
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    int shown = -1;
    for (int entry = 0; entry < 64 && shown < 0; ++entry) {
        if (CNvrConfigLogic(data).IsIPChannelInUse(entry))
            shown = entry;
    }
    ASSERT_GE(shown, 0);
    // The simulator outlives the test: the schedule and the type are put back after it.
    struct Restore
    {
        int userID;
        int channel;
        ConfigBlock<508> schedule{};
        ConfigBlock<180> device{};
        ~Restore()
        {
            CNvrConfigAccess::WriteRecordSchedule(userID, channel, schedule);
            CRemoteCfgApi::SetDeviceV40Parameters(userID, device);
        }
    } restore{m_userID, shown + 1};
    ASSERT_EQ(CNvrConfigAccess::ReadRecordSchedule(m_userID, shown + 1, restore.schedule), 0);
    ASSERT_EQ(CRemoteCfgApi::GetDeviceV40Parameters(m_userID, restore.device), 0);

    ConfigBlock<508> schedule = restore.schedule;
    for (std::size_t day = 0; day < 7; ++day)
        SetU16(schedule.data(), CameraRecord::kAllDay + 4 * day, 0);
    // Record type 0: the editor's continuous recording.
    WriteFourOfTheLongMonday(schedule.data() + CameraRecord::kSegments, CameraRecord::kDayBytes,
                             CameraRecord::kSegmentBytes, [](std::uint8_t* at) { at[4] = 0; });
    ASSERT_EQ(CNvrConfigAccess::WriteRecordSchedule(m_userID, shown + 1, schedule), 0);
    ConfigBlock<180> camera = restore.device;
    SetU16(camera.data(), DeviceParams::kTypeCode, 31);
    ASSERT_EQ(CRemoteCfgApi::SetDeviceV40Parameters(m_userID, camera), 0);

    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(NVR_PAGE_SCHEDULE));
    EXPECT_EQ(pDialog->Form().m_pComboBoxSchedule->currentText().toStdString(), "Template 4");
}

} // namespace
} // namespace VanticTest
