// Per-channel disk quotas: the arithmetic on its own, then the dialog opened from the disk
// page of a simulated recorder, checked against the disks and saved.
#include "DeviceConfigFixture.h"

#include "ui/RemoteConfigDialogs/DiskQuotaCfg.h"
#include "ui/RemoteConfigDialogs/DiskQuotaEdit.h"
#include "ui_DiskQuotaCfg.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using QuotaRecord = CDiskQuotaEdit::Record;

// A disk table with the given capacities in consecutive entries. A count of -1 means as many as
// there are sizes; any count from 0 up is stored as given, which lets a test claim more disks than
// the table can hold.
ConfigBlock<DiskTable::kBytes> QuotaDisks(std::initializer_list<std::uint32_t> megabytes, int count = -1)
{
    ConfigBlock<DiskTable::kBytes> table{};
    int d = 0;
    for (std::uint32_t size : megabytes)
        SetU32(table.data(), DiskTable::Entry(d++) + DiskTable::kCapacity, size);
    SetU32(table.data(), DiskTable::kCount, std::uint32_t(count < 0 ? d : count));
    return table;
}

// Each quota is a 64-bit number of megabytes kept as two 32-bit halves, the high one first and the
// low one four bytes on. The index pattern is laid down before the halves, which overwrite it.
QuotaRecord QuotaOf(std::uint32_t recordMB, std::uint32_t pictureMB)
{
    QuotaRecord record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = std::uint8_t(i); // bytes the dialog must not touch
    SetU32(record.data(), CDiskQuotaEdit::kRecordHigh, 0);
    SetU32(record.data(), CDiskQuotaEdit::kRecordHigh + 4, recordMB);
    SetU32(record.data(), CDiskQuotaEdit::kPictureHigh, 0);
    SetU32(record.data(), CDiskQuotaEdit::kPictureHigh + 4, pictureMB);
    return record;
}

TEST(DiskQuotaEdit, TotalsAndQuotasAreWholeGigabytesCut)
{
    // 1,500,000 MB / 1024 is 1464.8, and the fraction is dropped rather than rounded.
    EXPECT_EQ(CDiskQuotaEdit::TotalGB(QuotaDisks({1000000, 500000}).data()), 1464);
    // A count beyond the table's 33 entries counts the 33.
    auto many = QuotaDisks({}, 500);
    // All 33 entries hold exactly 1 GB, so the total equals the number of entries counted;
    // following the stored 500 would read past the table.
    for (int d = 0; d < DiskTable::kEntryCount; ++d)
        SetU32(many.data(), DiskTable::Entry(d) + DiskTable::kCapacity, 1024);
    EXPECT_EQ(CDiskQuotaEdit::TotalGB(many.data()), 33);
    EXPECT_EQ(CDiskQuotaEdit::QuotaGB(QuotaOf(1500, 0), CDiskQuotaEdit::kRecordHigh), 1);
    // Read as one signed 64-bit value these halves are -4096 MB. It has to come out as 0, neither
    // as -4 GB nor as a huge unsigned quota.
    QuotaRecord negative{};
    SetU32(negative.data(), CDiskQuotaEdit::kRecordHigh, 0xFFFFFFFF);
    SetU32(negative.data(), CDiskQuotaEdit::kRecordHigh + 4, 0xFFFFF000);
    EXPECT_EQ(CDiskQuotaEdit::QuotaGB(negative, CDiskQuotaEdit::kRecordHigh), 0);
}

TEST(DiskQuotaEdit, ListsCamerasAndConfiguredIPChannelsByTheirIndex)
{
    ConfigBlock<IPParams::kBytes> ip{};
    SetU32(ip.data(), IPParams::kFirstDigital, 60);
    SetU8(ip.data(), IPParams::Source(1) + IPParams::kSourceDevice, 3);
    // Source 6 lands on index 60 - 1 + 6 = 65. It is listed like the others, although the 64 quota
    // records below end at index 63.
    SetU8(ip.data(), IPParams::Source(6) + IPParams::kSourceDevice, 1);
    const auto channels = CDiskQuotaEdit::Channels(2, ip.data());
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[0].text, "Camera 01");
    EXPECT_EQ(channels[1].index, 1);
    EXPECT_EQ(channels[2].text, "IP Camera 02");
    EXPECT_EQ(channels[2].index, 60);
    EXPECT_EQ(channels[3].index, 65);

    // Index 65 has no record: it stores nothing and counts for nothing.
    std::vector<QuotaRecord> quotas(64, QuotaOf(0, 0));
    // The total is only 10 GB, so the 500 GB offered to index 65 would break TotalFits if it were
    // counted.
    CDiskQuotaEdit edit(quotas, channels, 10);
    edit.Store(65, "500", "500");
    EXPECT_TRUE(edit.TotalFits());
    EXPECT_EQ(edit.Quotas(), quotas);
}

TEST(DiskQuotaEdit, OnlyAChangedValueIsStoredAndTheSumMayReachTheTotal)
{
    std::vector<QuotaRecord> quotas(64, QuotaOf(0, 0));
    quotas[0] = QuotaOf(1500, 3000);
    CDiskQuotaEdit edit(quotas, CDiskQuotaEdit::Channels(2, nullptr), 10);
    // Looking at a quota and moving on keeps its megabytes.
    edit.Store(0, "1", "2");
    // 1500 and 3000 MB are shown as 1 and 2 GB. The same texts coming back mean no edit; storing
    // them would cut the record to 1024 and 2048 MB.
    EXPECT_EQ(edit.Quotas()[0], quotas[0]);
    // An edit stores whole gigabytes with the high half 0; the other bytes stay.
    edit.Store(1, "3", "");
    const QuotaRecord& second = edit.Quotas()[1];
    EXPECT_EQ(U32(second.data(), CDiskQuotaEdit::kRecordHigh + 4), 3u * 1024);
    // An empty text counts as 0, which the image quota already was, so only bytes of the record
    // quota may differ.
    EXPECT_EQ(U32(second.data(), CDiskQuotaEdit::kPictureHigh + 4), 0u);
    const std::vector<std::size_t> changed = ChangedBytes(quotas[1], second);
    for (std::size_t offset : changed)
        EXPECT_TRUE(offset >= CDiskQuotaEdit::kRecordHigh && offset < CDiskQuotaEdit::kRecordHigh + 8)
            << offset;
    // 1 + 2 + 3 + 0 = 6 GB; up to 10 fits, 11 does not.
    edit.Store(1, "7", "");
    // The sum is made of the whole gigabytes shown: 1 + 2 + 7 = 10 just fits. In megabytes the
    // same quotas come to 11,668, more than 10 x 1024, so summing those would refuse it.
    EXPECT_TRUE(edit.TotalFits());
    edit.Store(1, "8", "");
    EXPECT_FALSE(edit.TotalFits());
}

// Adds nothing to the fixture; it only gives the dialog tests a suite name of their own, apart
// from the plain arithmetic tests.
class DiskQuotaCfgTest : public CDeviceConfigTest
{
};

TEST_F(DiskQuotaCfgTest, QuotasEditedFromTheDiskPageFitTheDisksAndOnlyEditedChannelsAreWritten)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    // Channel 3 holds 1500 MB: looking at it must not round it.
    const QuotaRecord seeded = QuotaOf(1500, 0);
    // The device numbers quota records from one: record 3 is the channel at list index 2, and
    // record 1 the one at index 0.
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::DiskQuota, 3, seeded), 0);
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& page = m_pDialog->Form();
    page.m_pcomboBox_StorageMode->setCurrentIndex(page.m_pcomboBox_StorageMode->findData(1));
    ASSERT_TRUE(page.m_pQuotaBtn->isEnabled());
    const std::shared_ptr<QStringList> notices = CollectNotices();
    const int writesBefore = Calls("DVR-H", "set:1279");

    int result = -1;
    QStringList seen;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CDiskQuotaCfg*>(modal);
        if (editor == nullptr)
            return false;
        Ui::CDiskQuotaCfgClass& f = editor->Form();
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        seen << editor->GetTitle() << f.m_pTotalLabel->text() << f.m_pChannelCmb->itemText(0)
             << f.m_pChannelCmb->itemText(16);
        // 3,000,000 MB of disks are 2929 GB: channel 1 takes what channel 3's 1 GB leaves.
        f.m_pRecordQuotaEdit->setText("2000");
        // 2000 + 928 + 1 = 2929, exactly the disks' total, so the switch to channel 3 is accepted.
        f.m_pSnapshotQuotaEdit->setText("928");
        f.m_pChannelCmb->setCurrentIndex(2);
        seen << f.m_pRecordQuotaEdit->text();
        // One GB more is refused on a switch, and the list stays on channel 3.
        f.m_pSnapshotQuotaEdit->setText("1");
        // Now the sum is 2930. The switch is undone, so the index read next is still 2, and the
        // confirm after it is refused for the same reason; together they give the two notices
        // counted below.
        f.m_pChannelCmb->setCurrentIndex(1);
        seen << QString::number(f.m_pChannelCmb->currentIndex());
        editor->ConfirmButton()->click();
        EXPECT_TRUE(editor->isVisible());
        // Back to 0, the quota this channel was loaded with, so the sum fits again and channel 3
        // counts as unedited.
        f.m_pSnapshotQuotaEdit->setText("0");
        editor->ConfirmButton()->click();
        return true;
    });
    page.m_pQuotaBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(seen, QStringList({"Quota Settings", "2929", "Camera 01", "IP Camera 01", "1", "2"}));
    const QString overflow = "Max record & image capacity of all channels exceeds the total HDD capacity.";
    EXPECT_EQ(notices->count(overflow), 2) << notices->join('|').toStdString();

    ASSERT_TRUE(Save());
    // One write for the whole save: channel 1 is the only record that changed, although channel 3
    // was shown and typed into.
    EXPECT_EQ(Calls("DVR-H", "set:1279"), writesBefore + 1);
    const auto first = Stored<160>(DeviceRecord::DiskQuota, 1);
    EXPECT_EQ(U32(first.data(), CDiskQuotaEdit::kRecordHigh + 4), 2000u * 1024);
    EXPECT_EQ(U32(first.data(), CDiskQuotaEdit::kPictureHigh + 4), 928u * 1024);
    // The whole record is compared, so both the 1500 MB and the pattern bytes around the quotas
    // must be intact.
    EXPECT_EQ(Stored<160>(DeviceRecord::DiskQuota, 3), seeded);
}

TEST_F(DiskQuotaCfgTest, ACancelledQuotaEditLeavesTheWorkingCopy)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& page = m_pDialog->Form();
    page.m_pcomboBox_StorageMode->setCurrentIndex(page.m_pcomboBox_StorageMode->findData(1));
    const int writesBefore = Calls("DVR-H", "set:1279");
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CDiskQuotaCfg*>(modal);
        if (editor == nullptr)
            return false;
        editor->Form().m_pRecordQuotaEdit->setText("5");
        editor->CancelButton()->click();
        return true;
    });
    page.m_pQuotaBtn->click();
    // The save after the cancel is the real check: had the 5 GB reached the page's working copy,
    // this would send it.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:1279"), writesBefore);
}

} // namespace
