// The decoder's remote configuration: opening from the list page, the pages offered by
// the decoder's type, the reads of each page's first visit, and a dialog opened again behind
// a write an earlier one left with the decoder.
#include "DecoderFixture.h"

#include "ui/Decoder/DecodeDevManage.h"
#include "ui/Decoder/DecoderConfig.h"
#include "ui/Decoder/DecoderConfigForm.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/AlarmAction.h"
#include "ui_AlarmAction.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "ui/Public/WarningDlg.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include "support/LongTemplate.h"
#include "support/TemplatesInUse.h"

#include <devlink/Devlink.h>

#include <QRegularExpression>
#include <QSortFilterProxyModel>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CDecoder;

namespace {

// Drives the configuration dialog through the decoder list page, as an operator would. OpenConfig
// selects the first row and triggers the page's own slot. The dialog is met by a CModalDriver
// handler, so a test's checks run inside the inspect callback while the dialog is open. Values
// needed afterwards are copied to variables outside it. The decoders are simulated ones, whose
// answers a test can refuse or hold back.
class DecoderConfigTest : public CDecoderPagesTest
{
protected:
    // Opens the configuration of the page's only decoder; inspect runs on the open dialog.
    bool OpenConfig(CDecodeDevManage& page, const std::function<void(CDecoderConfig&)>& inspect)
    {
        bool opened = false;
        // The handler returns false for any other modal, so opened stays false when a login error
        // box or nothing at all comes up in place of the configuration.
        CModalDriver driver([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CDecoderConfig*>(pModal);
            if (pDialog == nullptr)
                return false;
            // Set before inspect runs, so a failed check in there is not also reported as a dialog
            // that never opened.
            opened = true;
            inspect(*pDialog);
            // A failing ASSERT in inspect returns from that lambda only, so the dialog is still
            // rejected here and its modal run ends.
            pDialog->reject();
            return true;
        });
        // The view shows the proxy model, so the index has to come from the proxy. Row 0 is the
        // wanted decoder only as long as a single one is listed.
        page.Form().m_pTreeView->setCurrentIndex(page.Proxy()->index(0, 0));
        page.OnConfigbtn_clicked();
        // The slot can return before the dialog is up, because the opening may first wait on the
        // decoder. So opened is read only after the page has settled.
        Settle(&page);
        return opened;
    }
    // Answers every question box: Confirm or Cancel.
    static CModalDriver::Handler Answer(bool confirm)
    {
        // The flag is captured by value, since the handler is used after this function has
        // returned. A box without a visible Cancel button is not a question and is left alone.
        return [confirm](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    }
    static bool Hidden(CDecoderConfig& dialog, CDecoderConfigLogic::Page page)
    {
        // A Page value serves both as the row in this list and as the index in the stacked widget,
        // so the two must keep the same order.
        return dialog.Form().m_pListWidget->item(page)->isHidden();
    }
};

TEST_F(DecoderConfigTest, TheDecodersTypeChoosesThePages)
{
    // The multiInterface flag bundles four expectations: the alarm and other pages are hidden, the
    // device number cannot be edited, and the conflict kind is missing from the exception list.
    // The log flag is separate.
    struct Case {
        const char* device;
        const char* serial;
        bool multiInterface;
        bool log;
    };
    // Type 28 keeps no log; type 201 has no alarms, no serial ports and no conflict kind.
    for (const Case& c : {Case{"DEC-28", "TDEC0028", false, false},
                          Case{"DEC-201", "TDEC0201", true, true}}) {
        SCOPED_TRACE(c.device);
        CHandle<CDecoder> hDecoder = ListDecoder(c.device, "127.0.0.1", Port(c.device));
        CDecodeDevManage page(m_ui);
        QStringList kinds;
        EXPECT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
            CDecoderConfigUi& ui = dialog.Form();
            EXPECT_EQ(dialog.GetTitle(), "Decoder Parameters");
            EXPECT_EQ(ui.m_pStackedWidget->currentIndex(), 0);
            EXPECT_EQ(ui.m_plineEdit_SerialNumber->text(), c.serial);
            EXPECT_TRUE(ui.m_plabel_Version->text().startsWith("V"));
            EXPECT_EQ(Hidden(dialog, CDecoderConfigLogic::DECODER_PAGE_ALARM), c.multiInterface);
            EXPECT_EQ(Hidden(dialog, CDecoderConfigLogic::DECODER_PAGE_OTHER), c.multiInterface);
            EXPECT_EQ(Hidden(dialog, CDecoderConfigLogic::DECODER_PAGE_LOG), !c.log);
            // What the opening decides for a page built later.
            dialog.BuildPageForm(CDecoderConfigLogic::DECODER_PAGE_GENERAL);
            // Both forms are built by a direct call rather than by selecting their rows, so their
            // widgets exist to be checked without a visit to the page.
            dialog.BuildPageForm(CDecoderConfigLogic::DECODER_PAGE_EXCEPTION);
            EXPECT_EQ(ui.m_plineEdit_DeviceNumber->isEnabled(), !c.multiInterface);
            for (int i = 0; i < ui.m_pcomboBox_ExceptionType->count(); ++i)
                kinds << ui.m_pcomboBox_ExceptionType->itemText(i);
        }));
        // The full list is the one for DEC-28. For DEC-201 the entry at index 1, "IP Address
        // Conflict", is taken out, which leaves "Network Broken" and "Illegal Access" in that
        // order.
        QStringList expected = {"Network Broken", "IP Address Conflict", "Illegal Access"};
        if (c.multiInterface)
            expected.removeAt(1);
        EXPECT_EQ(kinds, expected);
        // Removed before the next round, so that row 0 of the next list page is the next case's
        // decoder.
        Decoders()->DeleteDecoder(hDecoder);
    }
}

TEST_F(DecoderConfigTest, NoDialogWithoutTheLoginOrTheDeviceParameters)
{
    // A wrong password: the login's own error.
    Decoders()->AddDecoder("Locked", "127.0.0.1", Port("DEC-28"), "admin", "wrong");
    {
        // The inner scope destroys this page before the second half of the test creates its own.
        CDecodeDevManage page(m_ui);
        EXPECT_FALSE(OpenConfig(page, [](CDecoderConfig&) {}));
        // Only the start is compared: decoder name, then the fixed text. The login's own reason
        // follows it, whereas the refusal further down ends right after "failed!".
        EXPECT_TRUE(NoticeText().startsWith("Locked Login failed! ")) << NoticeText().toStdString();
        Decoders()->DeleteAllDecoders();
    }
    // Clears the first notice, so the text read at the end can only come from the second attempt.
    HideNotices();
    // Logged in, but the device parameters are refused.
    ListDecoder("Refusing");
    // Refuses one read of the device parameters with error 23. The login itself is not touched, so
    // the opening fails one step later than with the wrong password.
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "get:1100", 23, 1));
    CDecodeDevManage page(m_ui);
    EXPECT_FALSE(OpenConfig(page, [](CDecoderConfig&) {}));
    Site().Simulator().ClearFaults("DEC-28");
    EXPECT_EQ(NoticeText(), "Refusing Login failed!");
}

// Each page is read on its first visit only, and the window keeps painting while the
// decoder is slow to answer.
TEST_F(DecoderConfigTest, APageIsReadOnceBehindTheBusyView)
{
    ListDecoder("Wall");
    CDecodeDevManage page(m_ui);
    EXPECT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
        QListWidget* pList = dialog.Form().m_pListWidget;
        // Stalled only once the dialog is open, so the opening's own reads are not held up.
        ASSERT_TRUE(Site().Simulator().SetStalled("DEC-28", true));
        CEventLoopGapProbe probe;
        // The probe is expected to run out of time: with the decoder stalled the page must still
        // be busy after 300. A true result would mean the read had ended without an answer.
        EXPECT_FALSE(probe.Run([&] { pList->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_NETWORK); },
                               [&] { return !dialog.IsBusy(); }, 300));
        EXPECT_LOOP_KEPT_TURNING(probe);
        // The stack has already switched while the read is pending, so the operator sees the
        // chosen page under the busy view.
        EXPECT_EQ(dialog.Form().m_pStackedWidget->currentIndex(),
                  CDecoderConfigLogic::DECODER_PAGE_NETWORK);
        Site().Simulator().SetStalled("DEC-28", false);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        EXPECT_TRUE(dialog.Logic().IsPageRead(CDecoderConfigLogic::DECODER_PAGE_NETWORK));
        EXPECT_TRUE(dialog.Logic().Blocks().network.valid);

        // Back and forth: nothing more is asked of the decoder.
        pList->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_GENERAL);
        // This is the first visit to the general page, so it may read. It has to finish before the
        // decoder is stalled again, or the checks below would see its leftover work.
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        EXPECT_FALSE(dialog.Form().m_plineEdit_DeviceName->text().isEmpty());
        // With the decoder stalled, any new request would leave the dialog busy. Not being busy
        // right after the row change therefore shows that nothing was asked.
        ASSERT_TRUE(Site().Simulator().SetStalled("DEC-28", true));
        pList->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_NETWORK);
        EXPECT_FALSE(dialog.IsBusy());
        pList->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_STATUS);
        EXPECT_FALSE(dialog.IsBusy());
        Site().Simulator().SetStalled("DEC-28", false);
    }));
}

TEST_F(DecoderConfigTest, TheReadPagesShowWhatTheDecoderHolds)
{
    ListDecoder("Wall");
    CDecodeDevManage page(m_ui);
    EXPECT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
        CDecoderConfigUi& ui = dialog.Form();
        for (int row : {int(CDecoderConfigLogic::DECODER_PAGE_NETWORK), int(CDecoderConfigLogic::DECODER_PAGE_USER),
                        int(CDecoderConfigLogic::DECODER_PAGE_OTHER)}) {
            ui.m_pListWidget->setCurrentRow(row);
            ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        }
        EXPECT_EQ(ui.m_pcomboBox_NICType->currentText(), "10M/100M/1000M Auto");
        EXPECT_EQ(ui.m_plineEdit_IPAddress->text(), "127.0.0.1");
        // The port is taken from the running simulator, while the other network values are fixed
        // texts.
        EXPECT_EQ(ui.m_plineEdit_DevicePort->text(), QString::number(Port("DEC-28")));
        EXPECT_EQ(ui.m_plineEdit_Mask->text(), "255.0.0.0");
        // The address differs per decoder, so only its form is checked: six pairs of lower-case
        // hex digits joined by colons.
        EXPECT_TRUE(QRegularExpression("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")
                        .match(ui.m_plineEdit_MAC->text())
                        .hasMatch())
            << ui.m_plineEdit_MAC->text().toStdString();
        EXPECT_EQ(ui.m_pcomboBox_bps->currentText(), "9600");
        EXPECT_EQ(ui.m_pcomboBox_Databits->currentText(), "8");
        EXPECT_EQ(ui.m_pcomboBox_Stopbits->currentText(), "1");
        EXPECT_EQ(ui.m_pcomboBox_Parity->currentText(), "None");
        EXPECT_EQ(ui.m_pcomboBox_Model->currentText(), "Control Panel");
        CTableView* pUsers = ui.m_pUserTreeView;
        // An ASSERT, because the cells of both rows are read next and need to exist.
        ASSERT_EQ(pUsers->GetRowCount(), 2);
        EXPECT_EQ(pUsers->model()->index(0, 0).data().toString(), "admin");
        EXPECT_EQ(pUsers->model()->index(0, 1).data().toString(), "Administrator");
        EXPECT_EQ(pUsers->model()->index(1, 1).data().toString(), "Operator");
        EXPECT_TRUE(ui.m_pUserAddBtn->isEnabled());
    }));
}

TEST_F(DecoderConfigTest, TheAlarmInputActionListsTheCamerasOfTheDecodersChannelLinks)
{
    // The decoder's channel record links channels 1 and 3 to cameras of its devices.
    const CHandle<CDecoder> hDecoder = ListDecoder("Wall");
    ASSERT_TRUE(hDecoder->Login());
    // The block starts zeroed and just two links are filled in, so channel 2 stays without a
    // device and "IP Camera 02" must be missing from the list.
    Vantic::ConfigBlock<Vantic::IPParamsV31::kBytes> links{};
    // Each pair is a zero-based link and the device it points to. The pair {2, 1} writes device 1
    // at kLinks + 2 * kLinkBytes + kLinkDevice, which is the link of channel 3.
    for (auto [link, device] : {std::pair{0, 2}, std::pair{2, 1}})
        links[Vantic::IPParamsV31::kLinks
              + Vantic::IPParamsV31::kLinkBytes * std::size_t(link)
              + Vantic::IPParamsV31::kLinkDevice] = std::uint8_t(device);
    ASSERT_NE(DLK_SetDVRConfig(hDecoder->GetUserID(), 1061, 0, links.data(),
                               std::uint32_t(links.size())),
              0);
    // The page is opened after the record has been written, so the dialog reads the new links.
    CDecodeDevManage page(m_ui);
    QStringList cameras;
    EXPECT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
        CDecoderConfigUi& ui = dialog.Form();
        ui.m_pListWidget->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_ALARM);
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        ASSERT_TRUE(ui.m_ppushButton_AlarmInActionSet->isEnabled());
        // A second driver is nested inside the one that handles the configuration dialog. It waits
        // for the action dialog that the button opens on top.
        CModalDriver driver([&](QWidget* pModal) {
            auto* pAction = qobject_cast<CAlarmAction*>(pModal);
            if (pAction == nullptr)
                return false;
            CTableView* pRecord = pAction->Form().m_ptableWidget_Record;
            for (int row = 0; row < pRecord->GetRowCount(); ++row)
                cameras << pRecord->GetItemText(row, 0);
            pAction->reject();
            return true;
        });
        ui.m_ppushButton_AlarmInActionSet->click();
        // Settles while the inner driver still exists, since it goes out of scope with this
        // callback and the action dialog has to be handled before that.
        Settle(&dialog);
    }));
    EXPECT_TRUE(cameras.contains("IP Camera 01")) << cameras.join(", ").toStdString();
    EXPECT_TRUE(cameras.contains("IP Camera 03")) << cameras.join(", ").toStdString();
    EXPECT_FALSE(cameras.contains("IP Camera 02"));
}

// An IP camera's day holds four segments: an alarm input whose schedule is a longer
// template's first four is shown under that template's name.
TEST_F(DecoderConfigTest, AnIpCamerasScheduleNamesTheTemplateItsFourSegmentsBegin)
{
    VanticTest::CTemplatesInUse templates(m_ui, m_context.Context());
    CRecordScheduleStore& store = templates.Store();
    // The alarm templates start at 44: the fourth is the one edited.
    ASSERT_TRUE(StoreLongMondayTemplate(store, 44 + 3, 7));
    const CHandle<CDecoder> hDecoder = ListDecoder("Wall");
    ASSERT_TRUE(hDecoder->Login());
    const int userID = hDecoder->GetUserID();
    // The next test finds the decoder's records as the site starts them.
    struct Restore
    {
        int userID;
        // A destructor, so the records are also restored when an ASSERT leaves the test early.
        ~Restore() { Vantic::CDeviceConfigAccess::RestoreFactorySettings(userID); }
    } restore{userID};
    Vantic::AlarmPortBlocks inputs;
    ASSERT_EQ(Vantic::CDeviceConfigAccess::ReadAlarmInputs(userID, inputs), 0);
    ASSERT_FALSE(inputs.ports.empty());
    std::vector<std::uint8_t>& input = inputs.ports[0];
    // The schedule is written through a raw pointer into this vector, so its size is confirmed
    // first.
    ASSERT_EQ(input.size(), Vantic::AlarmInBlock::kBytes);
    WriteFourOfTheLongMonday(input.data() + Vantic::AlarmInBlock::kSchedule,
                             Vantic::Schedule::kDayBytes, Vantic::Schedule::kSegmentBytes);
    ASSERT_EQ(Vantic::CDeviceConfigAccess::Write(userID, Vantic::DeviceRecord::AlarmInput, 0,
                                                 input.data(), input.size()),
              0);
    // The parameters are read, one field is changed and the whole block is written back, so
    // everything except the type code stays as the decoder had it.
    Vantic::ConfigBlock<180> device{};
    ASSERT_EQ(Vantic::CRemoteCfgApi::GetDeviceV40Parameters(userID, device), 0);
    Vantic::ConfigRecord::SetU16(device.data(), Vantic::DeviceParams::kTypeCode, 31);
    ASSERT_EQ(Vantic::CRemoteCfgApi::SetDeviceV40Parameters(userID, device), 0);

    CDecodeDevManage page(m_ui);
    QString shown;
    EXPECT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
        dialog.Form().m_pListWidget->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_ALARM);
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        // Copied out here because the combo box belongs to the dialog, which is closed once this
        // callback ends.
        shown = dialog.Form().m_pComboboxAlarmInSchedule->currentText();
    }));
    EXPECT_EQ(shown.toStdString(), "Template 4");
}

// A rename held by the decoder and cancelled on the busy view of the close's save: the dialog
// closes (as after any close-save), and the one the list opens again waits for the held
// write, shows the name the decoder took, and a later save of another field keeps it.
TEST_F(DecoderConfigTest, ADialogOpenedAgainReadsWhatTheHeldRenameLeft)
{
    const CHandle<CDecoder> hDecoder = ListDecoder("Wall");
    CDecodeDevManage page(m_ui);
    const auto visitGeneral = [](CDecoderConfig& dialog) {
        dialog.Form().m_pListWidget->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_GENERAL);
        return WaitUntil([&] { return !dialog.IsBusy(); }, 30000);
    };
    const auto calls = [](const char* key) {
        return Site().Simulator().Calls(QStringLiteral("DEC-28"), QLatin1String(key));
    };
    // The simulator's counters keep running, so the test compares against the count before its own
    // write instead of expecting a fixed number.
    const int held = calls("held:set:1101");
    ASSERT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
        ASSERT_TRUE(visitGeneral(dialog));
        // The new name must differ from the present one. Otherwise the close would have no change
        // to save, and the name shown later would prove nothing.
        ASSERT_NE(dialog.Form().m_plineEdit_DeviceName->text(), "Wall Left");
        dialog.Form().m_plineEdit_DeviceName->setText("Wall Left");
        // Holds only the write of the device parameters. Reads still pass, which lets the second
        // opening show whether it waits for the write or merely for a slow decoder.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", true));
        {
            CModalDriver questions(Answer(true));
            dialog.OnClose();
            // Cancelling makes sense only once the decoder has the write. Before that point no
            // held rename would be left behind.
            ASSERT_TRUE(WaitUntil([&] { return calls("held:set:1101") > held; }, 20000));
        }
        ASSERT_NE(dialog.Calls().Running(), nullptr);
        dialog.Calls().Running()->Cancel();
        EXPECT_FALSE(dialog.isVisible());
    }));

    // The second opening is written out instead of using OpenConfig, because the write has to be
    // released between the click and the arrival of the dialog, while OpenConfig does both in one
    // call.
    QString shown;
    bool opened = false;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CDecoderConfig*>(pModal);
        if (pDialog == nullptr)
            return false;
        opened = true;
        EXPECT_TRUE(visitGeneral(*pDialog));
        shown = pDialog->Form().m_plineEdit_DeviceName->text();
        // Only the number is edited here. The name is saved along in the same record, so a dialog
        // that had read the old name would write it back over the rename.
        pDialog->Form().m_plineEdit_DeviceNumber->setText("7");
        {
            CModalDriver questions(Answer(false));
            pDialog->ClickSaveBtn();
            EXPECT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }, 30000));
        }
        pDialog->reject();
        return true;
    });
    page.Form().m_pTreeView->setCurrentIndex(page.Proxy()->index(0, 0));
    page.OnConfigbtn_clicked();
    // Waits for either outcome, the busy view or the dialog itself, and the next check tells them
    // apart. Waiting for the busy view alone would just time out if the dialog opened too early.
    ASSERT_TRUE(WaitUntil([&] { return VisibleBusyView() != nullptr || opened; }, 10000));
    EXPECT_FALSE(opened) << "the dialog read beside the held write";
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", false));
    Settle(&page);
    ASSERT_TRUE(opened);
    EXPECT_EQ(shown.toStdString(), "Wall Left");
    // Read back from the decoder rather than from the dialog, so the checks below cover what was
    // really stored: number 7 and the renamed decoder.
    Vantic::ConfigBlock<180> stored{};
    ASSERT_EQ(Vantic::CDeviceConfigAccess::Read(hDecoder->GetUserID(),
                                                Vantic::DeviceRecord::DeviceParameters, -1,
                                                stored),
              0);
    EXPECT_EQ(Vantic::ConfigRecord::U32(stored.data(), Vantic::DeviceParams::kDeviceNumber), 7u);
    EXPECT_EQ(Vantic::ConfigRecord::Text(stored.data(), Vantic::DeviceParams::kName,
                                         Vantic::DeviceParams::kNameBytes),
              "Wall Left");
    // The next test finds the decoder's records as the site starts them.
    Vantic::CDeviceConfigAccess::RestoreFactorySettings(hDecoder->GetUserID());
}

// The keys in the page list, with a modifier or without, walk the pages the decoder offers
// only: its last page is hidden, and one in the middle.
TEST_F(DecoderConfigTest, TheListsKeysWalkOnlyThePagesOffered)
{
    using Logic = CDecoderConfigLogic;
    ListDecoder("Wall", "127.0.0.1", Port("DEC-201"));
    CDecodeDevManage page(m_ui);
    EXPECT_TRUE(OpenConfig(page, [&](CDecoderConfig& dialog) {
        QListWidget* pList = dialog.Form().m_pListWidget;
        // These three checks confirm the starting point the walk relies on. With nothing hidden,
        // the keys would have no page to skip.
        ASSERT_TRUE(Hidden(dialog, Logic::DECODER_PAGE_ALARM));
        ASSERT_TRUE(Hidden(dialog, Logic::DECODER_PAGE_OTHER));
        ASSERT_FALSE(Hidden(dialog, Logic::DECODER_PAGE_LOG));
        pList->setFocus();
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            Logic::Page expected;
        };
        // Each step starts on the page where the previous one ended, so the order matters. For
        // example, Down on the log page stays there because only a hidden page follows, and the Up
        // after it leads to the exception page.
        const Step walk[] = {
            {Qt::Key_End, Qt::ControlModifier, Logic::DECODER_PAGE_LOG},
            {Qt::Key_Home, Qt::ControlModifier, Logic::DECODER_PAGE_STATUS},
            {Qt::Key_End, Qt::AltModifier, Logic::DECODER_PAGE_LOG},
            {Qt::Key_Down, Qt::ControlModifier, Logic::DECODER_PAGE_LOG},
            {Qt::Key_Up, Qt::AltModifier, Logic::DECODER_PAGE_EXCEPTION},
            {Qt::Key_Up, Qt::ControlModifier, Logic::DECODER_PAGE_USER},
            {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, Logic::DECODER_PAGE_NETWORK},
            {Qt::Key_Down, Qt::AltModifier, Logic::DECODER_PAGE_USER},
            {Qt::Key_PageDown, Qt::ControlModifier, Logic::DECODER_PAGE_LOG},
        };
        for (const Step& step : walk) {
            QTest::keyClick(pList, step.key, step.modifiers);
            // A first visit reads its page, so the next key is sent only after that read has
            // ended.
            ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
            EXPECT_EQ(pList->currentRow(), int(step.expected))
                << step.key << " with " << int(step.modifiers);
            EXPECT_EQ(dialog.Form().m_pStackedWidget->currentIndex(), int(step.expected));
        }
        // A hidden page must not be selected even in passing, as that would have started its read.
        EXPECT_FALSE(dialog.Logic().IsPageRead(Logic::DECODER_PAGE_ALARM));
        EXPECT_FALSE(dialog.Logic().IsPageRead(Logic::DECODER_PAGE_OTHER));
    }));
}

} // namespace
