// The add and modify decoder dialog against the simulated site.
#include "DecoderFixture.h"

#include "ui/Public/ChaseDialog.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CDecoder;
using Vantic::CharArrayToQString;

namespace {

// Drives the decoder dialog as an operator would: a test fills the form, clicks Confirm and then
// reads the tooltip, the notice, the decoder list and the stored record. An empty handle makes the
// dialog add, and a handle to a listed decoder makes it rewrite that one. A field that is refused
// answers with a tooltip inside the click and leaves the dialog open. An accepted form goes on to
// work that can outlast the click, so Settle has to run before the result or the list is read.
// Decoders a test needs as duplicates or to fill the list are put there with ListDecoder before
// Confirm.
class AddDecoderDialogTest : public CDecoderPagesTest
{
protected:
    // The box is found by its object name, so the form has to keep that name: findChild gives null
    // otherwise, and the callers use the result at once.
    static QCheckBox* PrivateDomain(QWidget* pDialog)
    {
        return pDialog->findChild<QCheckBox*>("m_pCheckDNS");
    }
};

TEST_F(AddDecoderDialogTest, FieldChecksStopTheAddInOrder)
{
    ListDecoder("Taken");
    const QString port = QString::number(Port("DEC-28"));
    // In a row the fields before the tested one are good, while later ones are often bad too, so
    // the tip shows which check comes first. The first row has a blank name, an empty address and
    // port 0, yet only the name is reported.
    struct Case {
        bool privateDomain;
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
        const char* deviceName;
        const char* tip;
        const char* focus;
    };
    // The table keeps a bare pointer into these bytes, so the array must be a named variable that
    // lives as long as the table.
    const QByteArray p = port.toLatin1();
    // The order proved is nick name, address, duplicate address, serial, user name, password,
    // port. The duplicate address row has no user name or password either and still gets the
    // duplicate tip.
    const Case cases[] = {
        {false, " ", "", "0", "", "", "", "Nick name cannot be empty.", "m_pNickNameLEdit"},
        {false, "Taken", "", "0", "", "", "", "This nick name already exist.",
         "m_pNickNameLEdit"},
        {false, "New", " ", "0", "", "", "", "IP address cannot be empty.", "m_pIpLEdit"},
        {true, "New", "", "0", "", "", "", "DNS address cannot be empty.", "m_pIpLEdit"},
        {false, "New", "10.0.0'1", "0", "", "", "",
         "IP address cannot contain the following symbol (').", "m_pIpLEdit"},
        {true, "New", "dns'host", "0", "", "", "",
         "DNS address cannot contain the following symbol (').", "m_pIpLEdit"},
        {false, "New", "127.0.0.1", p.constData(), "", "", "", "This decoder already exist.",
         "m_pIpLEdit"},
        {true, "New", "server", "8000", "admin", "x", "TDEC-NEW'",
         "Decoder serial cannot contain the following symbol (').", "m_pDSLEdit"},
        {false, "New", "10.0.0.1", "0", "", "x", "", "User name cannot be empty.",
         "m_pUserNameLEdit"},
        {false, "New", "10.0.0.1", "0", "ad'min", "x", "",
         "User name cannot contain the following symbol (').", "m_pUserNameLEdit"},
        {false, "New", "10.0.0.1", "0", "admin", "", "", "Password cannot be empty.",
         "m_pPasswordLEdit"},
        {false, "New", "10.0.0.1", "0", "admin", "x'y", "",
         "Password cannot contain the following symbol (').", "m_pPasswordLEdit"},
        // The port is tested last of the fields that every add has.
        {false, "New", "10.0.0.1", "0", "admin", "x", "", "Port No. ranges from 1 to 65535.",
         "m_pPortLEdit"},
    };
    // One dialog takes all the rows, so a refused Confirm must also leave the form usable for the
    // next try.
    CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), nullptr);
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    for (const Case& c : cases) {
        // Clears the tip of the row before, so that a Confirm which shows nothing cannot pass on
        // old text.
        CToolTip::hideText();
        // The box goes first because changing it can clear the address and put the port back to
        // 8000, which would undo part of what Fill wrote.
        PrivateDomain(&dialog)->setChecked(c.privateDomain);
        Fill(&dialog, c.name, c.address, c.port, c.user, c.password);
        // Without its validator the field has no say about the quote in TDEC-NEW', so the answer
        // comes from the dialog's own check on Confirm.
        Edit(&dialog, "m_pDSLEdit")->setValidator(nullptr);
        Edit(&dialog, "m_pDSLEdit")->setText(c.deviceName);
        dialog.ConfirmButton()->click();
        EXPECT_EQ(CToolTip::text(), c.tip) << c.name << " " << c.address;
        // The dialog's focusWidget() is the child that last asked for the focus, so the check does
        // not depend on the window being active.
        EXPECT_EQ(dialog.focusWidget(), Edit(&dialog, c.focus)) << c.tip;
    }
    // No refusal closed the dialog, and the one row is still the decoder listed at the start.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(DecoderList()->rowCount(), 1);
}

TEST_F(AddDecoderDialogTest, TheBoxResetsAddressAndPortAndShowsTheDeviceName)
{
    CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), nullptr);
    dialog.show();
    QLabel* pAddressLabel = dialog.findChild<QLabel*>("labelIP_DNS");
    EXPECT_EQ(pAddressLabel->text(), "Address:");
    // A child of a window that is not shown is never visible, so these two checks say something
    // only after show().
    EXPECT_FALSE(Edit(&dialog, "m_pDSLEdit")->isVisible());
    EXPECT_FALSE(Edit(&dialog, "m_pDevSerialLEdit")->isVisible());
    for (bool checked : {true, false}) {
        Edit(&dialog, "m_pIpLEdit")->setText("10.1.1.1");
        Edit(&dialog, "m_pPortLEdit")->setText("9000");
        // click() emits clicked as well as toggled, as a mouse click does; setChecked would emit
        // toggled alone.
        PrivateDomain(&dialog)->click();
        EXPECT_EQ(pAddressLabel->text(), checked ? "DNS Address:" : "Address:");
        EXPECT_EQ(Edit(&dialog, "m_pDSLEdit")->isVisible(), checked);
        EXPECT_EQ(Edit(&dialog, "m_pIpLEdit")->text(), "");
        EXPECT_EQ(Edit(&dialog, "m_pPortLEdit")->text(), "8000");
    }
}

// Each login type is chosen by the form; an IPv4 address logs in at once, and the account
// is offered by the next dialog.
TEST_F(AddDecoderDialogTest, AddChoosesTheLoginTypeAndRemembersTheAccount)
{
    struct Case {
        bool privateDomain;
        const char* name;
        QString address;
        const char* deviceName;
        int loginType;
        int loggedIn; // -1: whatever the IP server says
    };
    // The first and last rows have the same address, so it is the ticked box that turns the last
    // into an IP server login. They also share the port, and the add still goes through: an
    // address already listed directly does not stop one made through the IP server. The name
    // localhost is not an IPv4 address and so gives the domain type.
    const Case cases[] = {
        {false, "Wall A", "127.0.0.1", "", Vantic::DECODER_LOGIN_ADDRESS, 1},
        {false, "Wall B", "localhost", "", Vantic::DECODER_LOGIN_DOMAIN, -1},
        {true, "Wall C", "127.0.0.1", "TDEC-C", Vantic::DECODER_LOGIN_IPSERVER, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), nullptr);
        if (c.privateDomain)
            PrivateDomain(&dialog)->setChecked(true);
        Fill(&dialog, c.name, c.address, QString::number(Port("DEC-28")), "admin", "12345");
        Edit(&dialog, "m_pDSLEdit")->setText(c.deviceName);
        dialog.ConfirmButton()->click();
        // Confirm can return while the add still waits on the decoder, so the result is read only
        // after this.
        Settle(&dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        CHandle<CDecoder> hDecoder = Decoders()->GetDecoderByName(c.name);
        ASSERT_FALSE(hDecoder.Empty());
        const Vantic::tagDecoderData data = *hDecoder->GetDecoderInfo();
        EXPECT_EQ(data.LoginType, c.loginType);
        if (c.loggedIn >= 0) {
            EXPECT_EQ(hDecoder->IsLogin(), c.loggedIn == 1);
        }
        // With the box ticked the address field holds the IP server's address, which the record
        // keeps apart from the decoder's own; the device name then goes into Identifier.
        const QString stored = CharArrayToQString(c.privateDomain ? data.IPServerAddr
                                                                   : data.Address);
        EXPECT_EQ(stored, c.address);
        if (c.privateDomain) {
            EXPECT_EQ(CharArrayToQString(data.Identifier), c.deviceName);
        }
    }
    EXPECT_EQ(DecoderList()->rowCount(), 3);
    CAddDecoderDialog next(m_ui, CHandle<CDecoder>(), nullptr);
    EXPECT_EQ(Edit(&next, "m_pUserNameLEdit")->text(), "admin");
    EXPECT_EQ(Edit(&next, "m_pPasswordLEdit")->text(), "12345");
}

TEST_F(AddDecoderDialogTest, ADeviceThatIsNoDecoderIsReportedAndStaysListed)
{
    CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), nullptr);
    Fill(&dialog, "Not one", "127.0.0.1", QString::number(Port("DVR-1")), "admin", "12345");
    // Being the wrong kind of device does not undo the add: the dialog closes as accepted, the row
    // stays, and the trouble is told in a notice that starts with the nick name.
    dialog.ConfirmButton()->click();
    Settle(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(NoticeText().startsWith("Not one ")) << NoticeText().toStdString();
    EXPECT_TRUE(NoticeText().contains("The device is not decoder.")) << NoticeText().toStdString();
    EXPECT_EQ(DecoderList()->rowCount(), 1);
}

// The limit counts the list, whatever a page shows: at 64 Confirm adds nothing and says
// the list is full.
TEST_F(AddDecoderDialogTest, ConfirmAddsNothingOnceSixtyFourDecodersAreListed)
{
    // Lists one decoder fewer than the limit, 63 of 64, so that the first dialog below takes the
    // last place and the second finds the list full.
    for (int i = 0; i < CDecoderEditCase::kMaxDecoders - 1; ++i)
        ASSERT_FALSE(ListDecoder("Dec " + std::to_string(i), "10.9.0." + std::to_string(i + 1),
                                 8000)
                         .Empty());
    for (bool full : {false, true}) {
        CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        CToolTip::hideText();
        HideNotices();
        // The second pass names another device and another nick name, so neither duplicate check
        // can be what stops it.
        Fill(&dialog, full ? "Second" : "First", "127.0.0.1",
             QString::number(full ? Port("DEC-201") : Port("DEC-28")), "admin", "12345");
        dialog.ConfirmButton()->click();
        Settle(&dialog);
        // The full list leaves the dialog open and is told by a notice, not by a tooltip as the
        // field checks are.
        EXPECT_EQ(finished.count(), full ? 0 : 1);
        EXPECT_EQ(CToolTip::text(), "");
        EXPECT_EQ(NoticeText(), full ? "Decoder number already achieved maximum." : "");
        EXPECT_EQ(DecoderList()->rowCount(), CDecoderEditCase::kMaxDecoders);
    }
}

TEST_F(AddDecoderDialogTest, ModifyOpensWithTheRecordAndRewritesIt)
{
    // A record made through the IP server must bring back the ticked box by itself, with the
    // server's address in the address field and SER-1 in the device name.
    CHandle<CDecoder> hServer =
        Decoders()->AddDecoderByIPServer("By server", 8000, "admin", "pw", "10.2.2.2", "SER-1");
    ASSERT_FALSE(hServer.Empty());
    {
        CAddDecoderDialog dialog(m_ui, hServer, nullptr);
        dialog.show();
        EXPECT_TRUE(PrivateDomain(&dialog)->isChecked());
        EXPECT_EQ(Edit(&dialog, "m_pIpLEdit")->text(), "10.2.2.2");
        EXPECT_EQ(Edit(&dialog, "m_pDSLEdit")->text(), "SER-1");
        EXPECT_TRUE(Edit(&dialog, "m_pDSLEdit")->isVisible());
        EXPECT_FALSE(Edit(&dialog, "m_pDevSerialLEdit")->isVisible());
        // Online devices only add.
        EXPECT_FALSE(dialog.LeftButton()->isVisible());
    }

    // Supplies both values the modify must refuse: the name, and the address together with port
    // 8000.
    ListDecoder("Other", "10.3.3.3", 8000);
    CHandle<CDecoder> hDecoder = ListDecoder("Wall");
    // The login comes before the dialog is built, so that the device's serial is there to be shown
    // and the rewrite has a live login to replace.
    ASSERT_TRUE(hDecoder->Login());
    CAddDecoderDialog dialog(m_ui, hDecoder, nullptr);
    dialog.show();
    EXPECT_EQ(Edit(&dialog, "m_pNickNameLEdit")->text(), "Wall");
    EXPECT_EQ(Edit(&dialog, "m_pDevSerialLEdit")->text(), "TDEC0028");
    // Another decoder's name and address are refused, its own pass.
    Edit(&dialog, "m_pNickNameLEdit")->setText("Other");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "This nick name already exist.");
    Edit(&dialog, "m_pNickNameLEdit")->setText("Wall");
    Edit(&dialog, "m_pIpLEdit")->setText("10.3.3.3");
    Edit(&dialog, "m_pPortLEdit")->setText("8000");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "This decoder already exist.");

    // Sends the same record to another device. The handle taken before the change must then show
    // the new name and port and be logged in there, so the decoder is rewritten in place and not
    // replaced by a new one.
    Fill(&dialog, "Wall renamed", "127.0.0.1", QString::number(Port("DEC-201")), "admin",
         "12345");
    dialog.ConfirmButton()->click();
    Settle(&dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CharArrayToQString(hDecoder->GetDecoderInfo()->Name), "Wall renamed");
    EXPECT_EQ(hDecoder->GetDecoderInfo()->Port, Port("DEC-201"));
    EXPECT_TRUE(hDecoder->IsLogin());
    // The row is looked up from the handle, and its first column must already show the new name.
    const int row = Decoders()->IndexOfDecoder(hDecoder);
    EXPECT_EQ(DecoderList()->index(row, 0).data().toString(), "Wall renamed");
}

// A change the decoder record refuses leaves the decoder as it was, logged in.
TEST_F(AddDecoderDialogTest, ARefusedModifyLeavesTheDecoderLoggedIn)
{
    ListDecoder("Other", "10.3.3.3", 8000);
    CHandle<CDecoder> hDecoder = ListDecoder("Wall");
    ASSERT_TRUE(hDecoder->Login());
    // Calls the edit case directly, because the dialog's own name check would stop this name
    // before the record was asked.
    CDecoderEditCase::Fields fields;
    fields.name = "Other"; // taken: the record refuses it
    fields.address = "127.0.0.1";
    fields.portText = QString::number(Port("DEC-28"));
    fields.userName = "admin";
    fields.password = "12345";
    const CDecoderEditCase::ModifyOutcome outcome =
        CDecoderEditCase::Modify(m_context.Context(), hDecoder, fields);
    EXPECT_FALSE(outcome.rewritten);
    EXPECT_TRUE(hDecoder->IsLogin());
    EXPECT_EQ(CharArrayToQString(hDecoder->GetDecoderInfo()->Name), "Wall");
}

TEST_F(AddDecoderDialogTest, BatchModeAddsEachDeviceAndReportsTheFailures)
{
    // qstrncpy cuts the text to the array and always ends it with a null; an empty text makes the
    // device without an address.
    auto device = [](const char* address, unsigned short port) {
        DSCV_DEVICE_INFO info;
        qstrncpy(info.IPv4Address, address, sizeof(info.IPv4Address));
        info.Port = port;
        return info;
    };
    // One already listed by address, one with no address: two failures.
    ListDecoder("Listed", "127.0.0.1", Port("DEC-201"));
    // The first two differ only by port: the DEC-28 one is new, while the DEC-201 one is already
    // listed.
    const QList<DSCV_DEVICE_INFO> devices = {device("127.0.0.1", Port("DEC-28")),
                                             device("127.0.0.1", Port("DEC-201")),
                                             device("", 8000)};
    QWidget owner;
    CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), &owner);
    dialog.SetBatchMode();
    dialog.SetDeviceList(devices);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    for (const char* hidden : {"m_pNickNameLEdit", "m_pIpLEdit", "m_pPortLEdit", "m_pDSLEdit"})
        EXPECT_FALSE(Edit(&dialog, hidden)->isVisible()) << hidden;
    EXPECT_FALSE(PrivateDomain(&dialog)->isVisible());
    EXPECT_TRUE(Edit(&dialog, "m_pUserNameLEdit")->isVisible());
    Fill(&dialog, "", "", "", "admin", "12345");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog is accepted at once and the adding goes on in a thread that is a child of the
    // owner, so the batch is over when the owner has no thread left. The owner must therefore
    // outlive the work.
    ASSERT_TRUE(WaitUntil([&] { return owner.findChild<QThread*>() == nullptr; }, 30000));
    // Delivers what the end of the batch may still have posted, before the notice and the list are
    // read.
    QCoreApplication::processEvents();
    // Both failures belong to one notice, but the device without an address adds no line to it.
    // The two rows are the one listed before and the new DEC-28.
    EXPECT_EQ(NoticeText(), "Add failed! The failed device(s) are:\n127.0.0.1\n");
    EXPECT_EQ(DecoderList()->rowCount(), 2);
    EXPECT_FALSE(Decoders()->GetDecoderByAddress("127.0.0.1", Port("DEC-28")).Empty());
}

// The add waits on the decoder behind the busy view; the window keeps painting. Cancel ends
// the wait at once, and a second Confirm does not add the decoder twice.
TEST_F(AddDecoderDialogTest, AStalledDecoderDoesNotFreezeTheDialog)
{
    CAddDecoderDialog dialog(m_ui, CHandle<CDecoder>(), nullptr);
    dialog.show();
    Fill(&dialog, "Slow", "127.0.0.1", QString::number(Port("DEC-28")), "admin", "12345");
    ASSERT_TRUE(Site().Simulator().SetStalled("DEC-28", true));
    CEventLoopGapProbe probe;
    // False is the wanted answer: the stalled decoder keeps the dialog busy for the whole 500
    // allowed, and the probe checks that the event loop turned meanwhile.
    EXPECT_FALSE(probe.Run([&] { dialog.ConfirmButton()->click(); },
                           [&] { return !dialog.IsBusy(); }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ChaseDialog* pBusy = VisibleBusyView();
    ASSERT_NE(pBusy, nullptr);
    EXPECT_TRUE(pBusy->CancelButton()->isVisible());
    // The decoder is still stalled here, so the wait can only have ended by the cancel and not by
    // an answer.
    pBusy->reject();
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "the dialog stays open";
    // A second Confirm adds nothing: the cancelled add is still with the decoder.
    dialog.ConfirmButton()->click();
    EXPECT_FALSE(dialog.IsBusy());
    // The stall has to be lifted before the wait below, since the abandoned add stays in the
    // dialog's queue until the decoder lets it finish.
    Site().Simulator().SetStalled("DEC-28", false);
    ASSERT_TRUE(WaitUntil([&] { return !CDeviceCallQueue::Of(&dialog).HasAbandonedWork(); },
                          30000));
    Settle(&dialog);
    // The cancelled add went through; only the wait for it was given up.
    EXPECT_EQ(DecoderList()->rowCount(), 1);
}

} // namespace
