// The NTP dialog: what it shows of a block, its checks in order, and the bytes Confirm
// stores (only those the operator could edit).
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui_DlgNTPSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include "support/TestContexts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using NtpBlock = ConfigBlock<NtpRecord::kBytes>;

NtpBlock MakeNtpBlock(const char* server, int port, int interval, bool enable, int hour, int minute)
{
    NtpBlock block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = 0xA5; // reserved bytes must come back as they were
    SetText(block.data(), NtpRecord::kServer, NtpRecord::kServerBytes, server);
    SetU16(block.data(), NtpRecord::kPort, static_cast<std::uint16_t>(port));
    SetU16(block.data(), NtpRecord::kInterval, static_cast<std::uint16_t>(interval));
    SetU8(block.data(), NtpRecord::kEnable, enable ? 1 : 0);
    SetU8(block.data(), NtpRecord::kZoneHour, static_cast<std::uint8_t>(static_cast<std::int8_t>(hour)));
    SetU8(block.data(), NtpRecord::kZoneMinute, static_cast<std::uint8_t>(minute));
    return block;
}

class NTPSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }

    CNTPSettings& Open(const NtpBlock& block)
    {
        m_pDialog = std::make_unique<CNTPSettings>(m_contexts.Ui(), nullptr);
        m_pDialog->SetBlock(block);
        m_pDialog->ShowNTPInfo();
        m_pDialog->show();
        return *m_pDialog;
    }

    VanticTest::CTestContexts m_contexts;
    std::unique_ptr<CNTPSettings> m_pDialog;
};

TEST(NTPZones, StoredOffsetsSelectTheirZone)
{
    struct Case
    {
        int hour, minute;
        const char* expected; // null: no entry
    } cases[] = {
        {0, 0, "(GMT) Dublin, Edinburgh, London"}, // never the second GMT entry
        {2, 30, "(GMT) Dublin, Edinburgh, London"}, // minutes no zone has
        {-3, 30, "(GMT-03:30) Newfoundland"},
        {-4, 30, "(GMT-04:30) Caracas"},
        {5, 45, "(GMT+05:45) Kathmandu"},
        {9, 30, "(GMT+09:30) Darwin, Arteleku"},
        {13, 0, "(GMT+13:00) Nuku'alofa"},
        {14, 0, nullptr},
    };
    for (const Case& c : cases) {
        const int index = NtpZoneIndex(c.hour, c.minute);
        if (c.expected == nullptr)
            EXPECT_EQ(index, -1) << c.hour;
        else
            EXPECT_STREQ(index >= 0 ? NtpZones()[index].text : "", c.expected)
                << c.hour << ":" << c.minute;
    }
    int hour = 0, minute = 0;
    NtpZoneTime(2006, &hour, &minute);
    EXPECT_EQ(hour, 5);
    EXPECT_EQ(minute, 45);
    NtpZoneTime(2999, &hour, &minute);
    EXPECT_EQ(hour * 100 + minute, 0);
}

TEST_F(NTPSettingsTest, StartsOnCustomizeAndShowsStoredServerByExactName)
{
    CNTPSettings fresh(m_contexts.Ui(), nullptr);
    fresh.show();
    Ui_DlgNTPSettings& f0 = fresh.Form();
    EXPECT_EQ(f0.m_pcomboBox_Server->currentData().toInt(), -1);
    EXPECT_TRUE(f0.m_plineEdit_Server->isVisible());
    EXPECT_TRUE(f0.m_plineEdit_Server->text().isEmpty());
    EXPECT_FALSE(f0.m_pspinBox_Hour->isEnabled());
    EXPECT_FALSE(f0.m_pspinBox_Minutes->isEnabled());
    EXPECT_FALSE(f0.m_pcheckBox_Adjust->isVisible());
    EXPECT_EQ(f0.m_pcomboBox_Zone->count(), kNtpZoneCount);
    EXPECT_EQ(fresh.size(), QSize(510, 290));

    CNTPSettings& dialog = Open(MakeNtpBlock("pool.ntp.org", 123, 60, true, 8, 0));
    Ui_DlgNTPSettings& f = dialog.Form();
    EXPECT_EQ(f.m_pcomboBox_Server->currentText(), "pool.ntp.org");
    EXPECT_FALSE(f.m_plineEdit_Server->isVisible());
    EXPECT_EQ(f.m_plineEdit_Server->text(), "pool.ntp.org");
    EXPECT_EQ(f.m_plineEdit_Port->text(), "123");
    EXPECT_EQ(f.m_plineEdit_Time->text(), "60");
    EXPECT_EQ(f.m_pcomboBox_Zone->currentData().toInt(), 8);

    CNTPSettings& other = Open(MakeNtpBlock("Pool.NTP.org", 123, 60, false, 8, 0));
    Ui_DlgNTPSettings& g = other.Form();
    EXPECT_EQ(g.m_pcomboBox_Server->currentData().toInt(), -1);
    EXPECT_TRUE(g.m_plineEdit_Server->isVisible());
    EXPECT_EQ(g.m_plineEdit_Server->text(), "Pool.NTP.org");
    EXPECT_FALSE(g.m_plineEdit_Port->isEnabled());
    EXPECT_FALSE(g.m_pcomboBox_Zone->isEnabled());
}

TEST_F(NTPSettingsTest, ConfirmRefusesAtTheFirstBadFieldAndKeepsTheBlock)
{
    struct Case
    {
        const char* server;
        const char* port;
        const char* interval;
        const char* field;
        const char* text;
    } cases[] = {
        {"  ", "123", "60", "m_plineEdit_Server", "Server name cannot be empty."},
        {"ti'me", "", "", "m_plineEdit_Server", "Server name cannot contain the following symbol (')."},
        {"ntp.local", "", "60", "m_plineEdit_Port", "Port cannot be empty."},
        {"ntp.local", "0", "60", "m_plineEdit_Port", "Port range is 1 to 65535."},
        {"ntp.local", "70000", "60", "m_plineEdit_Port", "Port range is 1 to 65535."},
        {"ntp.local", "123", " ", "m_plineEdit_Time", "Interval cannot be empty."},
        {"ntp.local", "123", "10081", "m_plineEdit_Time",
         "Synchronization interval ranges from 1 to 10080."},
    };
    const NtpBlock stored = MakeNtpBlock("ntp.local", 0, 60, true, 1, 0);
    for (const Case& c : cases) {
        CNTPSettings& dialog = Open(stored);
        Ui_DlgNTPSettings& f = dialog.Form();
        f.m_plineEdit_Server->setText(c.server);
        f.m_plineEdit_Port->setText(c.port);
        f.m_plineEdit_Time->setText(c.interval);
        // Return runs the same checks as Confirm.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << c.text;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.text;
        EXPECT_EQ(CToolTip::text(), c.text);
        ASSERT_NE(dialog.focusWidget(), nullptr) << c.text;
        EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), c.field) << c.text;
        EXPECT_EQ(dialog.Block(), stored) << c.text;
    }

    // The stored port 0 is refused as shown; a full interval is taken.
    CNTPSettings& dialog = Open(stored);
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Port range is 1 to 65535.");
    dialog.Form().m_plineEdit_Port->setText("123");
    dialog.Form().m_plineEdit_Time->setText("10080");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(U16(dialog.Block().data(), NtpRecord::kInterval), 10080);
}

TEST_F(NTPSettingsTest, AKeyTheRangeRefusesSaysWhy)
{
    CNTPSettings& dialog = Open(MakeNtpBlock("pool.ntp.org", 123, 60, true, 0, 0));
    Ui_DlgNTPSettings& f = dialog.Form();
    struct Case
    {
        QLineEdit* field;
        const char* typed;
        QString kept;
        QString tip;
    };
    const Case cases[] = {
        {f.m_plineEdit_Port, "99999", "9999", "NTP port ranges from 1 to 65535."},
        {f.m_plineEdit_Time, "20000", "2000",
         "NTP synchronization interval ranges from 1 to 10080."},
    };
    for (const Case& c : cases) {
        CToolTip::hideText();
        c.field->clear();
        c.field->setFocus();
        QTest::keyClicks(c.field, c.typed);
        EXPECT_EQ(c.field->text(), c.kept);
        EXPECT_TRUE(CToolTip::isVisible()) << c.typed;
        EXPECT_EQ(CToolTip::text(), c.tip);
    }
    // Keys the range takes show nothing.
    CToolTip::hideText();
    f.m_plineEdit_Port->clear();
    QTest::keyClicks(f.m_plineEdit_Port, "123");
    EXPECT_FALSE(CToolTip::isVisible());
}

TEST_F(NTPSettingsTest, ConfirmStoresOnlyWhatTheOperatorCouldEdit)
{
    // An offset no zone has survives a confirm that leaves the list alone.
    NtpBlock stored = MakeNtpBlock("ntp.local", 123, 60, true, 2, 30);
    CNTPSettings& dialog = Open(stored);
    EXPECT_EQ(dialog.Form().m_pcomboBox_Zone->currentText(), "(GMT) Dublin, Edinburgh, London");
    EXPECT_EQ(dialog.Form().m_pspinBox_Hour->value(), 2);
    EXPECT_EQ(dialog.Form().m_pspinBox_Minutes->value(), 30);
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Block(), stored);

    // West of GMT with minutes: a negative hour, positive minutes.
    CNTPSettings& west = Open(stored);
    Ui_DlgNTPSettings& f = west.Form();
    f.m_pcomboBox_Zone->setCurrentIndex(NtpZoneIndex(-3, 30));
    const QString longName(64, QLatin1Char('n'));
    f.m_plineEdit_Server->setText(longName);
    west.ConfirmButton()->click();
    ASSERT_EQ(west.result(), QDialog::Accepted);
    const NtpBlock written = west.Block();
    EXPECT_EQ(written[NtpRecord::kZoneHour], 0xFD);
    EXPECT_EQ(written[NtpRecord::kZoneMinute], 0x1E);
    EXPECT_EQ(std::memcmp(written.data(), longName.toLatin1().constData(), 64), 0);
    EXPECT_EQ(written[69], 0xA5);
    for (std::size_t i = 72; i < 80; ++i)
        EXPECT_EQ(written[i], 0xA5) << i;
    // A name that fills its field reads back whole.
    CNTPSettings& again = Open(written);
    EXPECT_EQ(again.Form().m_plineEdit_Server->text(), longName);

    // Switching the client off changes the switch only: the fields it greys out neither
    // refuse nor overwrite what the device holds.
    CNTPSettings& off = Open(stored);
    off.Form().m_plineEdit_Server->clear();
    off.Form().m_plineEdit_Port->clear();
    off.Form().m_plineEdit_Time->setText("0");
    off.Form().m_pcheckBox_Enable->setChecked(false);
    off.ConfirmButton()->click();
    ASSERT_EQ(off.result(), QDialog::Accepted);
    NtpBlock expected = stored;
    expected[NtpRecord::kEnable] = 0;
    EXPECT_EQ(off.Block(), expected);

    // Cancel leaves the block for the opener to ignore.
    CNTPSettings& cancelled = Open(stored);
    cancelled.Form().m_plineEdit_Port->setText("999");
    cancelled.CancelButton()->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

} // namespace
