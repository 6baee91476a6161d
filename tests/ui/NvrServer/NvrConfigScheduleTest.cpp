// The Schedule page of the NVR configuration dialog: the record schedules between the NVR's
// records and the editor, copies, and the save of every channel in use.
#include "NvrConfigFixture.h"

#include "ui/NvrServer/NVRScheCopy.h"
#include "ui/Public/Table/TableView.h"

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

} // namespace
} // namespace VanticTest
