// Network disks: the checks of the eight rows, and the dialog opened from the disk page of a
// simulated recorder, written with the page.
#include "DeviceConfigFixture.h"

#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/NFSEdit.h"
#include "ui/RemoteConfigDialogs/NFSSettings.h"
#include "ui_NFSSettings.h"

#include <QComboBox>
#include <QLineEdit>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace NFSSettingsSuite {

using Row = CNFSEdit::Row;
using Field = CNFSEdit::Field;

// Entries with a byte pattern behind their texts, which only a written row may change.
CNFSEdit::Table Disks(const std::vector<Row>& rows)
{
    CNFSEdit::Table table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(0x30 + i % 9);
    SetU32(table.data(), 0, NetDiskTable::kBytes);
    for (int r = 0; r < CNFSEdit::kRows; ++r) {
        const std::size_t at = NetDiskTable::Entry(r);
        // Rows that the caller leaves out become default ones. With one disk given, rows 1 to 7
        // get an empty address and path.
        const Row row = r < int(rows.size()) ? rows[std::size_t(r)] : Row{};
        SetU8(table.data(), at + NetDiskTable::kType, std::uint8_t(row.type));
        // Terminated, with the pattern after the terminator.
        const QByteArray ip = row.ip.toLatin1();
        // Copies only the text itself. Callers keep it shorter than its field, since the
        // terminator goes directly behind it.
        std::memcpy(table.data() + at + NetDiskTable::kAddress, ip.constData(), std::size_t(ip.size()));
        table[at + NetDiskTable::kAddress + std::size_t(ip.size())] = 0;
        const QByteArray path = row.path.toUtf8();
        std::memcpy(table.data() + at + NetDiskTable::kPath, path.constData(), std::size_t(path.size()));
        table[at + NetDiskTable::kPath + std::size_t(path.size())] = 0;
    }
    return table;
}

TEST(NFSEdit, EachCheckRefusesAtItsFieldAndStoresNothing)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        Field field;
        int row;
        const char* text;
    };
    // An empty pair of braces is a blank row, used to move the faulty one away from row 0 so that
    // the reported row means something. The duplicate case has spaces around its path, which shows
    // that paths are compared trimmed. In the last case the third row has a type but no address or
    // path, and still counts as a second IP SAN.
    const std::vector<Case> cases = {
        {"network address", {{"192.168.1.0", "/a"}}, Field::Ip, 0, "IP Address is not correct."},
        {"multicast", {{"224.0.0.1", "/a"}}, Field::Ip, 0, "IP Address is not correct."},
        {"no path", {{}, {"10.0.0.5", ""}}, Field::Path, 1, "Please input file path."},
        {"duplicate", {{"10.0.0.5", "/nas"}, {}, {"10.0.0.5", " /nas "}}, Field::Path, 2,
         "NFS already exists."},
        {"path without server", {{"0.0.0.0", "/nas"}}, Field::Ip, 0, "Please input the IP address"},
        {"apostrophe", {{"10.0.0.5", "/it's"}}, Field::Path, 0,
         "File Path cannot contain the following symbol (')."},
        {"two IP SAN", {{"10.0.0.5", "/a", 1}, {}, {"", "", 1}}, Field::Type, 2, "Only support 1 IP SAN."},
    };
    const CNFSEdit::Table table = Disks({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new editor on the same table, so nothing from an earlier refusal can
        // influence the next.
        CNFSEdit edit(table, true);
        const CNFSEdit::Refusal refusal = edit.Apply(c.rows);
        EXPECT_EQ(refusal.field, c.field);
        EXPECT_EQ(refusal.row, c.row);
        EXPECT_EQ(refusal.text, c.text);
        EXPECT_EQ(edit.Result(), table);
    }
    // Paths differing in case are two disks; "0.0.0.0" without a path is no server.
    CNFSEdit edit(table, true);
    EXPECT_TRUE(edit.Apply({{"10.0.0.5", "/nas"}, {"10.0.0.5", "/NAS"}, {"0.0.0.0", ""}}).Ok());
}

TEST(NFSEdit, OnlyEditedRowsAreWrittenAndTextsAreBounded)
{
    CNFSEdit::Table table = Disks({{"10.0.0.5", "/nas", 2}, {"10.0.0.6", "/san", 1}});
    // A path that fills its field has no terminator and reads as its 128 bytes.
    std::memset(table.data() + NetDiskTable::Entry(2) + NetDiskTable::kPath, 'p', NetDiskTable::kPathBytes);
    // Nine bytes are the eight characters of the address and its terminator.
    std::memcpy(table.data() + NetDiskTable::Entry(2) + NetDiskTable::kAddress, "10.0.0.7", 9);
    CNFSEdit edit(table, true);
    const std::vector<Row> shown = edit.Shown();
    EXPECT_EQ(shown[0].type, 0); // a stored 2 reads NAS
    EXPECT_EQ(shown[1].type, 1);
    EXPECT_EQ(shown[2].path, QString(128, 'p'));

    // Starts from what the editor shows, so only the rows changed below differ from it and count
    // as edited.
    std::vector<Row> typed = shown;
    typed[1].path = QStringLiteral(" /san2 ");
    // Two characters longer than the field: it is cut to 128 bytes, which fill the field and leave
    // no room for a terminator.
    typed[3] = {"10.0.0.9", QString(130, 'x'), 0};
    ASSERT_TRUE(edit.Apply(typed).Ok());
    const CNFSEdit::Table& out = edit.Result();
    // Row 0 is the telling one. It is stored as 2 but shown as 0, and since nobody edited it the 2
    // must stay. Row 2 likewise keeps its path without a terminator.
    for (int r : {0, 2, 4, 5, 6, 7}) {
        const std::size_t at = NetDiskTable::Entry(r);
        EXPECT_TRUE(std::equal(out.begin() + long(at), out.begin() + long(at + NetDiskTable::kEntryBytes),
                               table.begin() + long(at)))
            << r;
    }
    EXPECT_EQ(Text(out.data(), NetDiskTable::Entry(1) + NetDiskTable::kPath, NetDiskTable::kPathBytes), "/san2");
    // The trimmed path has five characters, so its terminator belongs at offset 5.
    EXPECT_EQ(U8(out.data(), NetDiskTable::Entry(1) + NetDiskTable::kPath + 5), 0);
    EXPECT_EQ(U8(out.data(), NetDiskTable::Entry(1) + NetDiskTable::kType), 1);
    EXPECT_EQ(Text(out.data(), NetDiskTable::Entry(3) + NetDiskTable::kPath, NetDiskTable::kPathBytes),
              std::string(128, 'x'));
    EXPECT_EQ(Text(out.data(), NetDiskTable::Entry(3) + NetDiskTable::kAddress, NetDiskTable::kAddressBytes),
              "10.0.0.9");

    // Without IP SAN every type reads and is written NAS.
    CNFSEdit nas(table, false);
    EXPECT_EQ(nas.Shown()[1].type, 0);
    typed = nas.Shown();
    // Changing just the path is enough to have the whole row written, and its stored type 1
    // becomes 0 with it.
    typed[1].path = QStringLiteral("/other");
    ASSERT_TRUE(nas.Apply(typed).Ok());
    EXPECT_EQ(U8(nas.Result().data(), NetDiskTable::Entry(1) + NetDiskTable::kType), 0);
}

class NFSSettingsTest : public CDeviceConfigTest
{
};

TEST_F(NFSSettingsTest, ARefusalKeepsTheDialogOpenAndAnAcceptedEditIsWrittenWithThePage)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    const CNFSEdit::Table seeded = Disks({{"10.0.0.5", "/nas"}});
    // Written to the device before the window opens, so the page reads this table and the byte
    // comparison at the end has a known start.
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::NetDisks, 0, seeded), 0);
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& page = m_pDialog->Form();
    ASSERT_TRUE(page.m_pNFSBtn->isEnabled());

    // Starts below zero because a cancelled dialog reports 0. The wait thus ends on either result,
    // and the check after it tells them apart.
    int result = -1;
    QStringList seen;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CNFSSettings*>(modal);
        // Other modal windows are left alone: false says this one was not handled.
        if (editor == nullptr)
            return false;
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        seen << editor->GetTitle() << editor->IpEdit(0)->text() << editor->PathEdit(0)->text()
             << QString::number(editor->TypeList(0)->isVisibleTo(editor));
        editor->IpEdit(1)->setText("10.0.0.5");
        // Same address and path as row 0, so the first confirm must be refused.
        editor->PathEdit(1)->setText("/nas");
        editor->ConfirmButton()->click();
        // Recorded directly after the refused confirm: the tooltip carries the reason, and the 1
        // shows that the dialog is still open.
        seen << CToolTip::text() << QString::number(editor->isVisible());
        // A different path on the same server makes it another disk, so the second confirm goes
        // through.
        editor->PathEdit(1)->setText("/nas2");
        editor->TypeList(1)->setCurrentIndex(1);
        editor->ConfirmButton()->click();
        return true;
    });
    page.m_pNFSBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(seen, QStringList({"Net Disk Settings", "10.0.0.5", "/nas", "1", "NFS already exists.", "1"}));

    ASSERT_TRUE(Save());
    const auto stored = Stored<NetDiskTable::kBytes>(DeviceRecord::NetDisks);
    const std::vector<std::size_t> changed = ChangedBytes(seeded, stored);
    ASSERT_FALSE(changed.empty());
    // The changes must lie within the second entry. Bytes of the first disk, the blank rows and
    // the patterns behind their texts are all still as seeded.
    for (std::size_t offset : changed) {
        EXPECT_GE(offset, NetDiskTable::Entry(1));
        EXPECT_LT(offset, NetDiskTable::Entry(2));
    }
    EXPECT_EQ(Text(stored.data(), NetDiskTable::Entry(1) + NetDiskTable::kPath, NetDiskTable::kPathBytes), "/nas2");
    EXPECT_EQ(U8(stored.data(), NetDiskTable::Entry(1) + NetDiskTable::kType), 1);
}

} // namespace NFSSettingsSuite
