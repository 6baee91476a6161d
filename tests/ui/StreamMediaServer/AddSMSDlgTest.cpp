// The add and modify stream-media-server dialog.
#include "SmsFixture.h"

#include "ui/StreamMediaServer/AddSMSDlg.h"
#include "ui_AddSMSDlg.h"

#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "support/DatabaseRefusal.h"

#include <algorithm>
#include <memory>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CSMS;
using Vantic::CStream;

namespace {

// Runs CSmsEditCase::Check without a dialog. An empty handle means adding, the handle of a listed
// server means changing that one. Each refused row has a single fault, so the table fixes the
// field and text of each refusal but not the order of the checks.
TEST_F(StreamMediaServerTest, AddAndModifyChecks)
{
    const CHandle<CSMS> hListed = ListServer("Listed", "10.0.0.5", 554);
    using Field = CSmsEditCase::Field;
    struct Case
    {
        const char* label;
        CSmsEditCase::Fields fields;
        bool modify;
        Field field;
        const char* text;
    };
    // Taken addresses are compared without the port when adding, so 8554 does not help the row
    // with the address of "Listed". An empty port field arrives as 0 and gets the same range text
    // as 553, one below the lowest port allowed. Adding speaks of a "Nick name", changing of a
    // "Name".
    const Case cases[] = {
        {"add", {"New", "10.0.0.6", 554}, false, Field::None, nullptr},
        {"add, no name", {"", "10.0.0.6", 554}, false, Field::Name, "Nick name cannot be empty."},
        {"add, name taken", {"Listed", "10.0.0.6", 554}, false, Field::Name,
         "This nick name already exist."},
        {"add, no IP", {"New", "", 554}, false, Field::Address, "IP cannot be empty."},
        {"add, last field 0", {"New", "10.0.0.0", 554}, false, Field::Address,
         "IP Address is not correct."},
        {"add, IP taken on another port", {"New", "10.0.0.5", 8554}, false, Field::Address,
         "This IP already exist."},
        {"add, port 0 (empty)", {"New", "10.0.0.6", 0}, false, Field::Port,
         "Port No. ranges from 554 to 65535."},
        {"add, port 553", {"New", "10.0.0.6", 553}, false, Field::Port,
         "Port No. ranges from 554 to 65535."},
        {"modify, own name and IP, new port", {"Listed", "10.0.0.5", 8554}, true, Field::None,
         nullptr},
        {"modify, no name", {"", "10.0.0.5", 554}, true, Field::Name, "Name cannot be empty."},
        {"modify, new IP with last field 0", {"Listed", "10.0.0.0", 554}, true, Field::Address,
         "IP Address is not correct."},
    };
    // Gives the last check, after the loop, a name that belongs to another server.
    ListServer("Other", "10.0.0.7");
    for (const Case& c : cases) {
        const CSmsEditCase::Problem problem = CSmsEditCase::Check(
            m_context.Context(), c.fields, c.modify ? hListed : CHandle<CSMS>());
        EXPECT_EQ(problem.field, c.field) << c.label;
        // QString accepts a null pointer, so the rows that expect no problem can be compared in
        // the same way as the others.
        EXPECT_EQ(QString(problem.text), QString(c.text)) << c.label;
    }
    // The table lets a server keep its own name, but the name of another one is refused. So the
    // comparison leaves out the server being changed.
    const CSmsEditCase::Problem taken =
        CSmsEditCase::Check(m_context.Context(), {"Other", "10.0.0.5", 554}, hListed);
    EXPECT_EQ(QString(taken.text), "This name already exist.");
}

TEST_F(StreamMediaServerTest, AddDialogStoresTrimmedFieldsAndModifyTakesANewPort)
{
    // The empty handle puts the dialog in add mode, with 554 already filled in as the port.
    CAddSMSDlg add(m_ui, CHandle<CSMS>(), nullptr);
    const Ui_AddSMSDlgUi& ui = add.Form();
    EXPECT_EQ(ui.m_pPortLEdit->text(), "554");
    ui.m_pNickLEdit->setText("  Relay ");
    ui.m_pIpLEdit->setText(" 10.0.0.8 ");
    ui.m_pPortLEdit->setText("");
    add.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Port No. ranges from 554 to 65535.");
    // The dialog did not accept: 0 is the result it starts with. The same dialog is then corrected
    // and confirmed again.
    EXPECT_EQ(add.result(), 0);
    ui.m_pPortLEdit->setText("8554");
    add.ConfirmButton()->click();
    ASSERT_EQ(add.result(), QDialog::Accepted);
    // Found under "Relay" although "  Relay " was typed, so the spaces were cut before the name
    // was stored.
    const CHandle<CSMS> hSMS = SMSMgr()->GetSMSByName("Relay");
    ASSERT_FALSE(hSMS.Empty());
    EXPECT_STREQ(hSMS->GetSMSInfo()->Address, "10.0.0.8");
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 8554);
    EXPECT_EQ(Servers()->rowCount(), 1);

    CAddSMSDlg modify(m_ui, hSMS, nullptr);
    EXPECT_EQ(modify.Form().m_pNickLEdit->text(), "Relay");
    modify.Form().m_pPortLEdit->setText("9554");
    // Return runs the change directly.
    QTest::keyClick(modify.Form().m_pNickLEdit, Qt::Key_Return);
    EXPECT_EQ(modify.result(), QDialog::Accepted);
    // The handle was taken before the change and shows the new port, so the change is made to the
    // listed object and not to a new one.
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 9554);
    EXPECT_EQ(Servers()->index(0, 0).data().toString(), "Relay");
}

} // namespace

// A change that the manager or the database refuses stores nothing, neither the name
// nor the address, and says so; the list shows what is stored.
TEST_F(StreamMediaServerTest, ARefusedChangeStoresNothingAndSaysSo)
{
    CErrorTaker errors;
    const CHandle<CSMS> hSMS = ListServer("Relay", "10.0.0.9", 554);
    // The manager keeps another server on that address with port 8554.
    ListServer("Twin", "10.0.0.9", 8554);
    // Searches by handle, because the name is what may have changed and there are two servers in
    // the list. An empty string means the server is not listed.
    const auto listedName = [this, &hSMS] {
        for (int row = 0; row < Servers()->rowCount(); ++row) {
            if (Servers()->GetSMS(row) == hSMS)
                return Servers()->index(row, 0).data().toString();
        }
        return QString();
    };
    // Each call opens a new dialog on the server and leaves the address field alone, so only the
    // name and port given here differ from what is filled in.
    const auto modify = [&](const char* name, const char* port) {
        CAddSMSDlg dialog(m_ui, hSMS, nullptr);
        dialog.Form().m_pNickLEdit->setText(name);
        dialog.Form().m_pPortLEdit->setText(port);
        dialog.ConfirmButton()->click();
        return dialog.result();
    };
    // Port 8554 on this address belongs to "Twin". The name "Relay 2" is free, yet it must not be
    // stored either: the change is taken or refused as a whole.
    EXPECT_EQ(modify("Relay 2", "8554"), QDialog::Rejected);
    QStringList events = EventTexts(1);
    ASSERT_EQ(events.size(), 1);
    // The event starts with the stored name. "Relay 2 Modify" would not match this prefix.
    EXPECT_TRUE(events[0].startsWith("Relay Modify stream media server failed!"))
        << events[0].toStdString();
    EXPECT_STREQ(hSMS->GetSMSInfo()->Name, "Relay");
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 554);
    EXPECT_EQ(listedName(), "Relay");

    // Makes updates of the table fail until it is destroyed. The port stays at 554, so this time
    // the manager has no clash to object to and the refusal comes from the database.
    auto refusal = std::make_unique<CTableRefusal>("TInfo_SMS", QStringList{"UPDATE"});
    ASSERT_TRUE(refusal->IsInstalled());
    EXPECT_EQ(modify("Relay 3", "554"), QDialog::Rejected);
    events = EventTexts(2);
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].startsWith("Relay Modify stream media server failed!"))
        << events[0].toStdString();
    EXPECT_STREQ(hSMS->GetSMSInfo()->Name, "Relay");
    refusal.reset();
    // Reads the rows from the database, as the checks above only cover the object in memory. The
    // row is matched by LSH, so it would be found even under a wrong name.
    std::vector<Vantic::tagSMSData> rows;
    Vantic::CSMSDataProcess::Select(rows);
    const auto stored = std::find_if(rows.begin(), rows.end(), [&](const Vantic::tagSMSData& row) {
        return row.LSH == hSMS->GetSMSInfo()->LSH;
    });
    ASSERT_NE(stored, rows.end());
    EXPECT_STREQ(stored->Name, "Relay");
    EXPECT_EQ(stored->Port, 554);

    // With the refusal lifted the same kind of change goes through, so the refusal was what
    // stopped "Relay 3".
    EXPECT_EQ(modify("Relay 4", "554"), QDialog::Accepted);
    EXPECT_EQ(listedName(), "Relay 4");
}
