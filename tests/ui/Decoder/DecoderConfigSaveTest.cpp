// The decoder configuration's saving against the simulated decoder: each page's edit
// reaches the decoder's record exactly where it was made, refused records are named and
// sent again, a stalled decoder keeps the window painting, and closing offers the save.
#include "DecoderFixture.h"

#include "ui/Public/ChaseDialog.h"

#include "ui/Decoder/DecoderConfig.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/Decoder/DecoderConfigForm.h"
#include "ui_DlgNTPSettings.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/WarningDlg.h"
#include "ui/RemoteConfigDialogs/PageReadNotice.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include "support/UiProbes.h"

#include <devlink/Devlink.h>

#include <QLabel>
#include <QPushButton>

#include <set>

using namespace VanticTest;
using Logic = CDecoderConfigLogic;
using Vantic::ConfigBlock;
using Vantic::DeviceRecord;

namespace {

class DecoderConfigSaveTest : public CDecoderPagesTest
{
protected:
    void TearDown() override
    {
        m_pDialog.reset();
        Site().Simulator().ClearFaults("DEC-28");
        Site().Simulator().SetStalled("DEC-28", false);
        // The next test starts from the decoder's own records.
        if (m_userId >= 0)
            Vantic::CDeviceConfigAccess::RestoreFactorySettings(m_userId);
        CDecoderPagesTest::TearDown();
    }
    // The dialog on the logged-in decoder, shown without a modal run.
    CDecoderConfig* Open(const char* user = "admin", const char* password = "12345",
                         const char* device = "DEC-28")
    {
        m_pDialog.reset();
        Decoders()->DeleteAllDecoders();
        const auto hDecoder =
            Decoders()->AddDecoder("Wall", "127.0.0.1", Port(device), user, password);
        const std::shared_ptr<Vantic::CDecoder> pDecoder = hDecoder.Lock();
        if (pDecoder == nullptr || !pDecoder->Login())
            return nullptr;
        m_userId = pDecoder->GetUserID();
        const auto pRecords = CDecoderConfig::ReadOpening(m_userId);
        if (pRecords == nullptr)
            return nullptr;
        m_pDialog = std::make_unique<CDecoderConfig>(m_ui);
        m_pDialog->ShowDeviceInfo(m_userId, *pRecords);
        m_pDialog->show();
        return m_pDialog.get();
    }
    CDecoderConfigUi& Form() { return m_pDialog->Form(); }
    bool Visit(Logic::Page page)
    {
        Form().m_pListWidget->setCurrentRow(page);
        return WaitUntil([&] { return !m_pDialog->IsBusy(); }, 30000);
    }
    bool Save()
    {
        HideNotices();
        m_pDialog->ClickSaveBtn();
        return WaitUntil([&] { return !m_pDialog->IsBusy(); }, 30000);
    }
    template <std::size_t N>
    ConfigBlock<N> Stored(DeviceRecord record, int number = -1)
    {
        ConfigBlock<N> block{};
        EXPECT_EQ(Vantic::CDeviceConfigAccess::Read(m_userId, record, number, block), 0);
        return block;
    }
    Vantic::AlarmPortBlocks StoredPorts(bool inputs)
    {
        Vantic::AlarmPortBlocks blocks;
        EXPECT_EQ(inputs ? Vantic::CDeviceConfigAccess::ReadAlarmInputs(m_userId, blocks)
                         : Vantic::CDeviceConfigAccess::ReadAlarmOutputs(m_userId, blocks),
                  0);
        return blocks;
    }
    // The offsets at which two records differ.
    template <class Bytes>
    static std::set<std::size_t> Changed(const Bytes& before, const Bytes& after)
    {
        std::set<std::size_t> changed;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (before[i] != after[i])
                changed.insert(i);
        }
        return changed;
    }
    static std::set<std::size_t> Range(std::size_t from, std::size_t width)
    {
        std::set<std::size_t> range;
        for (std::size_t i = from; i < from + width; ++i)
            range.insert(i);
        return range;
    }
    // Every changed byte lies in allowed, and something changed.
    template <class Bytes>
    static void ExpectChangedWithin(const Bytes& before, const Bytes& after,
                                    const std::set<std::size_t>& allowed)
    {
        const std::set<std::size_t> changed = Changed(before, after);
        EXPECT_FALSE(changed.empty());
        for (std::size_t offset : changed)
            EXPECT_TRUE(allowed.count(offset) == 1) << "changed byte " << offset;
    }
    static void Choose(QComboBox* pList, int value)
    {
        const int index = pList->findData(value);
        ASSERT_GE(index, 0) << value;
        pList->setCurrentIndex(index);
    }
    static int Calls(const char* key, const char* device = "DEC-28")
    {
        return Site().Simulator().Calls(QLatin1String(device), QLatin1String(key));
    }
    // Answers every question box, the reboot offer with No unless rebootToo; the texts
    // asked are noted.
    CModalDriver::Handler Answer(bool confirm, bool rebootToo = false)
    {
        return [this, confirm, rebootToo](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            m_questions << pBox->GetText();
            const bool yes = confirm && (rebootToo || !pBox->GetText().contains("reboot"));
            (yes ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    }
    std::set<int> LoggedTypes(std::size_t from)
    {
        std::set<int> types;
        const auto rows = WrittenOperationLogRows();
        for (std::size_t i = from; i < rows.size(); ++i)
            types.insert(rows[i].LogType);
        return types;
    }

    std::unique_ptr<CDecoderConfig> m_pDialog;
    int m_userId = -1;
    QStringList m_questions;
};

// One edit on every page, one save: each record changes where the edit says and nowhere
// else, each page writes its operation-log entry, and a new dialog shows what was saved.
TEST_F(DecoderConfigSaveTest, EveryPageReachesTheDecoderByteForByte)
{
    ASSERT_NE(Open(), nullptr);
    const auto device = Stored<180>(DeviceRecord::DeviceParameters);
    const auto network = Stored<1956>(DeviceRecord::Network);
    const auto inputs = StoredPorts(true);
    const auto outputs = StoredPorts(false);
    const auto users = Stored<25348>(DeviceRecord::Users);
    const auto exceptions = Stored<3204>(DeviceRecord::Exceptions);
    const auto rs232 = Stored<492>(DeviceRecord::RS232);
    for (Logic::Page page : {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_NETWORK, Logic::DECODER_PAGE_ALARM,
                             Logic::DECODER_PAGE_USER, Logic::DECODER_PAGE_EXCEPTION, Logic::DECODER_PAGE_OTHER})
        ASSERT_TRUE(Visit(page)) << page;
    CDecoderConfigUi& ui = Form();
    ui.m_plineEdit_DeviceName->setText("Wall Left");
    Choose(ui.m_pcomboBox_NICType, 4);
    ui.m_plineEdit_Gateway->setText("127.0.0.2");
    // The input shown first, then the second: both keep what was entered.
    ASSERT_EQ(ui.m_pcomboBox_AlarmIn->count(), 2);
    EXPECT_EQ(ui.m_plineEdit_AlarmInIP->text(), "Local");
    ui.m_plineEdit_AlarmInName->setText("Gate");
    Choose(ui.m_pcomboBox_AlarmInStatus, 1);
    ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
    EXPECT_EQ(ui.m_plineEdit_AlarmInName->text(), "Alarm In 2");
    ui.m_pcomboBox_AlarmIn->setCurrentIndex(0);
    EXPECT_EQ(ui.m_plineEdit_AlarmInName->text(), "Gate");
    Choose(ui.m_pcomboBox_AlarmOutDelay, 3);
    // The second user goes.
    ASSERT_EQ(ui.m_pUserTreeView->GetRowCount(), 2);
    ui.m_pUserTreeView->setCurrentIndex(ui.m_pUserTreeView->model()->index(1, 0));
    {
        CModalDriver driver(Answer(true));
        ui.m_pUserRemoveBtn->click();
        ASSERT_TRUE(WaitUntil([&] { return ui.m_pUserTreeView->GetRowCount() == 1; }, 5000));
    }
    // Network Broken: audio off, output A->2 on; shown kind switches to Illegal Access.
    ASSERT_EQ(ui.m_pcomboBox_ExceptionType->currentData().toInt(), 2);
    EXPECT_TRUE(ui.m_pExceptioncheckBox_Audio->isChecked());
    EXPECT_FALSE(ui.m_pExceptioncheckBox_Upcenter->isEnabled());
    ASSERT_EQ(ui.m_pAnalogTreeView->GetRowCount(), 2);
    ui.m_pExceptioncheckBox_Audio->setChecked(false);
    ui.m_pAnalogTreeView->SetItemCheckState(1, 0, true);
    Choose(ui.m_pcomboBox_ExceptionType, 4);
    EXPECT_TRUE(ui.m_pExceptioncheckBox_Upcenter->isChecked());
    Choose(ui.m_pcomboBox_bps, 14);
    Choose(ui.m_pcomboBox_Parity, 1);

    const std::size_t logsBefore = WrittenOperationLogRows().size();
    m_questions.clear();
    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Save());
    // The input's new type takes effect after a reboot.
    ASSERT_TRUE(WaitUntil([&] { return !m_questions.isEmpty(); }, 5000));
    EXPECT_TRUE(m_questions.first().startsWith("Save successful."));
    EXPECT_TRUE(m_questions.first().contains("reboot now?"));
    ExpectChangedWithin(device, Stored<180>(DeviceRecord::DeviceParameters), Range(4, 32));
    ExpectChangedWithin(network, Stored<1956>(DeviceRecord::Network),
                        {292, 1552 + 8});
    const auto inputsAfter = StoredPorts(true);
    ExpectChangedWithin(inputs.ports[0], inputsAfter.ports[0], Range(4, 33));
    EXPECT_EQ(inputs.ports[1], inputsAfter.ports[1]);
    ExpectChangedWithin(outputs.ports[0], StoredPorts(false).ports[0], Range(36, 4));
    ExpectChangedWithin(users, Stored<25348>(DeviceRecord::Users), Range(4 + 792, 792));
    // Kind 2: audio cleared from 0x0A, output 2 linked.
    ExpectChangedWithin(exceptions, Stored<3204>(DeviceRecord::Exceptions), {204, 209});
    ExpectChangedWithin(rs232, Stored<492>(DeviceRecord::RS232), {4, 10});
    EXPECT_EQ(LoggedTypes(logsBefore),
              (std::set<int>{1200, 1204, 1209, 1210, 1211, 1213, 1215}));

    // Nothing left to write.
    const int writes = Calls("set:1101");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1101"), writes);
    EXPECT_EQ(NoticeText(), "Save successful.");

    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_ALARM));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_OTHER));
    EXPECT_EQ(Form().m_plineEdit_DeviceName->text(), "Wall Left");
    EXPECT_EQ(Form().m_plineEdit_AlarmInName->text(), "Gate");
    EXPECT_EQ(Form().m_pcomboBox_AlarmInStatus->currentData().toInt(), 1);
    EXPECT_EQ(Form().m_pcomboBox_AlarmOutDelay->currentText(), "1m");
    EXPECT_EQ(Form().m_pcomboBox_bps->currentText(), "115.2K");
}

// A list with no current item, or on an item that carries no code, keeps the code the
// decoder holds: the decoder departs here from writing 0, which no one chose.
TEST_F(DecoderConfigSaveTest, AListWithNoChoiceKeepsTheStoredCode)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_OTHER));
    const auto rs232 = Stored<492>(DeviceRecord::RS232);
    ASSERT_NE(rs232[4], 0); // the baud rate
    ASSERT_NE(rs232[12], 0); // the working mode
    ASSERT_NE(rs232[10], 1); // the parity
    CDecoderConfigUi& ui = Form();
    ui.m_pcomboBox_bps->setCurrentIndex(-1);
    ui.m_pcomboBox_Model->addItem(QStringLiteral("no code"));
    ui.m_pcomboBox_Model->setCurrentIndex(ui.m_pcomboBox_Model->count() - 1);
    Choose(ui.m_pcomboBox_Parity, 1);
    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Save());
    ExpectChangedWithin(rs232, Stored<492>(DeviceRecord::RS232), {10});
}

// A record the decoder holds past the library's reply time-out is named as one that may
// still take effect, under no failure words; the decoder then takes it.
TEST_F(DecoderConfigSaveTest, ARecordTheDecoderDidNotAnswerMayStillTakeEffect)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    Form().m_plineEdit_DeviceName->setText("Wall Held");
    DLK_SetRecvTimeOut(1000);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", true));
    {
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
    }
    DLK_SetRecvTimeOut(0);
    EXPECT_EQ(NoticeText(), "Wall General: The device did not answer. The change may still take "
                            "effect.");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", false));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return Vantic::ConfigRecord::Text(Stored<180>(DeviceRecord::DeviceParameters).data(),
                                              Vantic::DeviceParams::kName, 32)
                   == "Wall Held";
        },
        20000));
}

// Refused records are named in summary order and logged for none; the next save sends
// them again (every output of the refused set that still differs), not what went through.
TEST_F(DecoderConfigSaveTest, RefusedRecordsAreNamedAndSentAgain)
{
    ASSERT_NE(Open(), nullptr);
    for (Logic::Page page : {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_ALARM, Logic::DECODER_PAGE_OTHER})
        ASSERT_TRUE(Visit(page));
    CDecoderConfigUi& ui = Form();
    ui.m_plineEdit_DeviceName->setText("Wall Right");
    Choose(ui.m_pcomboBox_AlarmOutDelay, 5);
    ui.m_pcomboBox_AlarmOut->setCurrentIndex(1);
    Choose(ui.m_pcomboBox_AlarmOutDelay, 6);
    // The working mode takes effect after a reboot.
    Choose(ui.m_pcomboBox_Model, 2);
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "set:1037", 23, 1));
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "set:1027", 23, 1));
    const std::size_t logsBefore = WrittenOperationLogRows().size();
    const int outputWrites = Calls("set:1027");
    const int generalWrites = Calls("set:1101");
    {
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
        EXPECT_EQ(NoticeText(), "Wall Save failed! Error item:Alarm Out Other ");
        EXPECT_TRUE(m_questions.isEmpty());
    }
    EXPECT_EQ(LoggedTypes(logsBefore), std::set<int>{1200});
    EXPECT_EQ(Calls("set:1027"), outputWrites + 2);
    EXPECT_EQ(Calls("set:1101"), generalWrites + 1);

    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1027"), outputWrites + 4);
    EXPECT_EQ(Calls("set:1101"), generalWrites + 1);
    ASSERT_TRUE(WaitUntil([&] { return !m_questions.isEmpty(); }, 5000));
    EXPECT_TRUE(m_questions.first().contains("reboot now?")) << m_questions.first().toStdString();
    EXPECT_EQ(LoggedTypes(logsBefore), (std::set<int>{1200, 1210, 1215}));
    EXPECT_EQ(Stored<492>(DeviceRecord::RS232)[12], 2);
}

// A page whose read the decoder refused says why over the page, takes no edit and no Save,
// stops no save of another page, and reads again on the operator's word.
TEST_F(DecoderConfigSaveTest, ARefusedPageSaysWhyTakesNoEditAndReadsAgain)
{
    ASSERT_NE(Open(), nullptr);
    CDecoderConfigUi& ui = Form();
    const auto network = Stored<1956>(DeviceRecord::Network);
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "get:1000", 23, 1));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_NETWORK));
    EXPECT_FALSE(ui.m_plineEdit_IPAddress->isEnabled());
    EXPECT_FALSE(ui.m_pSaveBtn->isEnabled());
    // What the operator types there anyway is neither written nor reported as saved.
    ui.m_plineEdit_Gateway->setText("127.0.0.4");
    {
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
    }
    EXPECT_NE(NoticeText().toStdString(), "Save successful.");
    EXPECT_EQ(Stored<1956>(DeviceRecord::Network), network);

    // The General page saves; the Network record stays as the decoder holds it.
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    EXPECT_TRUE(ui.m_pSaveBtn->isEnabled());
    ui.m_plineEdit_DeviceName->setText("Wall Right");
    {
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
    }
    EXPECT_EQ(NoticeText().toStdString(), "Save successful.");
    EXPECT_EQ(Stored<1956>(DeviceRecord::Network), network);

    // The page says why, over itself; read again: the decoder's values, to edit and save.
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_NETWORK));
    auto* pNotice = m_pDialog->findChild<QFrame*>("PageReadNotice");
    ASSERT_NE(pNotice, nullptr);
    auto* pReadAgain = pNotice->findChild<QPushButton*>("m_pReadAgainBtn");
    ASSERT_NE(pReadAgain, nullptr);
    EXPECT_TRUE(pNotice->isVisible());
    const QLabel* pText = pNotice->findChild<QLabel*>();
    ASSERT_NE(pText, nullptr);
    EXPECT_TRUE(pText->text().startsWith(
        "The settings of this page could not be read from the device. "))
        << pText->text().toStdString();
    pReadAgain->click();
    ASSERT_TRUE(WaitUntil([&] { return !m_pDialog->IsBusy(); }, 30000));
    EXPECT_FALSE(pNotice->isVisible());
    EXPECT_TRUE(ui.m_plineEdit_IPAddress->isEnabled());
    EXPECT_EQ(ui.m_plineEdit_IPAddress->text(), "127.0.0.1");
    EXPECT_TRUE(ui.m_pSaveBtn->isEnabled());
    ui.m_plineEdit_Gateway->setText("127.0.0.3");
    {
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
    }
    EXPECT_EQ(NoticeText().toStdString(), "Save successful.");
    ExpectChangedWithin(network, Stored<1956>(DeviceRecord::Network), Range(1552, 16));
}

// A user table that could not be read offers nothing to edit and is never written; a
// login without the parameter right may not save at all.
TEST_F(DecoderConfigSaveTest, AnUnreadUserTableAndAMissingRightWriteNothing)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "get:1006", 23, 1));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_USER));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    CDecoderConfigUi& ui = Form();
    EXPECT_EQ(ui.m_pUserTreeView->GetRowCount(), 0);
    EXPECT_FALSE(ui.m_pUserAddBtn->isEnabled());
    EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
    m_pDialog->AddRemoteUser();
    ui.m_plineEdit_DeviceName->setText("Wall Unread");
    const int userWrites = Calls("set:1007");
    {
        CModalDriver driver;
        ASSERT_TRUE(Save());
    }
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_EQ(Calls("set:1007"), userWrites);

    // The operator account sees its own entry only and has no parameter right.
    ASSERT_NE(Open("viewer", "viewer1"), nullptr);
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_USER));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    EXPECT_EQ(Form().m_pUserTreeView->GetRowCount(), 1);
    EXPECT_FALSE(Form().m_pUserAddBtn->isEnabled());
    EXPECT_TRUE(Form().m_pUserModifyBtn->isEnabled());
    Form().m_plineEdit_DeviceName->setText("Wall Viewer");
    const int generalWrites = Calls("set:1101");
    ASSERT_TRUE(Save());
    EXPECT_EQ(NoticeText(), "Wall Failed to save decoder, Reason:No privilege.");
    EXPECT_EQ(Calls("set:1101"), generalWrites);
}

// The save runs while the decoder does not answer: the window keeps painting behind the busy
// view; Cancel ends the wait at once, and the next save waits for the cancelled one to come
// back before it writes again.
TEST_F(DecoderConfigSaveTest, AStalledDecoderKeepsTheWindowPainting)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_OTHER));
    Choose(Form().m_pcomboBox_Parity, 2);
    ASSERT_TRUE(Site().Simulator().SetStalled("DEC-28", true));
    CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run([&] { m_pDialog->ClickSaveBtn(); },
                          [] { return VisibleBusyView() != nullptr; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ChaseDialog* pBusy = VisibleBusyView();
    EXPECT_TRUE(pBusy->CancelButton()->isVisible());
    HideNotices();
    pBusy->reject();
    EXPECT_FALSE(m_pDialog->IsBusy());
    EXPECT_EQ(NoticeText(),
              "Wall Cancelled before the device answered. The change may still take effect.");

    const int started = m_pDialog->Calls().Started();
    m_pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return m_pDialog->Calls().Started() == started + 1; }));
    EXPECT_TRUE(m_pDialog->IsBusy()) << "the second save waits for the first";
    Site().Simulator().SetStalled("DEC-28", false);
    ASSERT_TRUE(WaitUntil([&] { return !m_pDialog->IsBusy(); }, 30000));
    EXPECT_EQ(Stored<492>(DeviceRecord::RS232)[10], 2);
}

// A save held by the decoder at its first record and cancelled sends nothing more: the alarm
// outputs after it stay as they were, and the summary names what may still take effect and
// what was not sent.
TEST_F(DecoderConfigSaveTest, ACancelledSaveSendsNoFurtherRecord)
{
    ASSERT_NE(Open(), nullptr);
    for (Logic::Page page : {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_ALARM})
        ASSERT_TRUE(Visit(page));
    CDecoderConfigUi& ui = Form();
    const auto outputs = StoredPorts(false);
    ui.m_plineEdit_DeviceName->setText("Wall Left");
    Choose(ui.m_pcomboBox_AlarmOutDelay, 3);
    const int held = Calls("held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", true));
    HideNotices();
    m_pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    ASSERT_NE(m_pDialog->Calls().Running(), nullptr);
    m_pDialog->Calls().Running()->Cancel();
    const auto page = [&](Logic::Page row) { return ui.m_pListWidget->item(row)->text(); };
    EXPECT_EQ(NoticeText().toStdString(),
              ("Wall " + page(Logic::DECODER_PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + page(Logic::DECODER_PAGE_ALARM) + ".")
                  .toStdString());

    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", false));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !m_pDialog->Calls().HasAbandonedWork()
                   && CDeviceCallRunner::Instance().Pending() == 0;
        },
        20000));
    EXPECT_EQ(StoredPorts(false).ports[0], outputs.ports[0])
        << "the alarm output after the cancelled record reached the decoder";
}

// A save held at its first record and cancelled: the edits of the pages after it (the NTP
// server's port set in its dialog, the gateway, an alarm input's name, a user removed, the
// serial port's parity) never reach the decoder, stay in the dialog, and the next save sends
// them (with the General page again: the decoder keeps its read copies until a write
// succeeds).
TEST_F(DecoderConfigSaveTest, ACancelledSaveKeepsEveryEditNotSentForTheNextSave)
{
    ASSERT_NE(Open(), nullptr);
    for (Logic::Page page : {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_NETWORK, Logic::DECODER_PAGE_ALARM,
                             Logic::DECODER_PAGE_USER, Logic::DECODER_PAGE_OTHER})
        ASSERT_TRUE(Visit(page));
    CDecoderConfigUi& ui = Form();
    const auto network = Stored<1956>(DeviceRecord::Network);
    const auto inputs = StoredPorts(true);
    const auto users = Stored<25348>(DeviceRecord::Users);
    const auto rs232 = Stored<492>(DeviceRecord::RS232);
    const auto ntpStored = Stored<80>(DeviceRecord::NTP);
    ui.m_plineEdit_DeviceName->setText("Wall Kept");
    {
        CModalDriver driver([](QWidget* pModal) {
            auto* pNtp = qobject_cast<CNTPSettings*>(pModal);
            if (pNtp == nullptr)
                return false;
            pNtp->Form().m_pcheckBox_Enable->setChecked(true);
            pNtp->Form().m_plineEdit_Port->setText("1123");
            pNtp->SlotSettings();
            return true;
        });
        ui.pNTPBtn->click();
    }
    const ConfigBlock<80> ntp = m_pDialog->Logic().Blocks().ntp.work;
    ASSERT_EQ(Vantic::ConfigRecord::U16(ntp.data(), Vantic::NtpRecord::kPort), 1123);
    ui.m_plineEdit_Gateway->setText("127.0.0.2");
    ui.m_plineEdit_AlarmInName->setText("Gate");
    ASSERT_EQ(ui.m_pUserTreeView->GetRowCount(), 2);
    ui.m_pUserTreeView->setCurrentIndex(ui.m_pUserTreeView->model()->index(1, 0));
    {
        CModalDriver driver(Answer(true));
        ui.m_pUserRemoveBtn->click();
        ASSERT_TRUE(WaitUntil([&] { return ui.m_pUserTreeView->GetRowCount() == 1; }, 5000));
    }
    Choose(ui.m_pcomboBox_Parity, 1);

    const auto writes = [] { return Site().Simulator().Writes("DEC-28"); };
    const int held = Calls("held:set:1101");
    const int before = writes();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", true));
    HideNotices();
    m_pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    m_pDialog->Calls().Running()->Cancel();
    const auto page = [&](Logic::Page row) { return ui.m_pListWidget->item(row)->text(); };
    EXPECT_EQ(NoticeText().toStdString(),
              ("Wall " + page(Logic::DECODER_PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + QStringList{page(Logic::DECODER_PAGE_NETWORK), page(Logic::DECODER_PAGE_ALARM),
                             page(Logic::DECODER_PAGE_USER), page(Logic::DECODER_PAGE_OTHER)}
                     .join(", ")
               + ".")
                  .toStdString());
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:1101", false));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !m_pDialog->Calls().HasAbandonedWork()
                   && CDeviceCallRunner::Instance().Pending() == 0;
        },
        20000));
    EXPECT_EQ(writes(), before + 1) << "more than the held record reached the decoder";
    EXPECT_EQ(Stored<1956>(DeviceRecord::Network), network);
    EXPECT_EQ(Stored<80>(DeviceRecord::NTP), ntpStored);

    // Every edit is still there, and the next save sends it.
    EXPECT_EQ(m_pDialog->Logic().Blocks().ntp.work, ntp);
    EXPECT_EQ(ui.m_plineEdit_Gateway->text(), "127.0.0.2");
    EXPECT_EQ(ui.m_plineEdit_AlarmInName->text(), "Gate");
    EXPECT_EQ(ui.m_pUserTreeView->GetRowCount(), 1);
    EXPECT_EQ(ui.m_pcomboBox_Parity->currentData().toInt(), 1);
    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Stored<80>(DeviceRecord::NTP), ntp);
    ExpectChangedWithin(network, Stored<1956>(DeviceRecord::Network), {1552 + 8});
    ExpectChangedWithin(inputs.ports[0], StoredPorts(true).ports[0], Range(4, 32));
    ExpectChangedWithin(users, Stored<25348>(DeviceRecord::Users), Range(4 + 792, 792));
    ExpectChangedWithin(rs232, Stored<492>(DeviceRecord::RS232), {10});
}

// Closing with changes asks first; a refused value keeps the dialog open on its page, and
// once mended the save runs and the dialog closes.
TEST_F(DecoderConfigSaveTest, ClosingOffersTheSaveAndKeepsARefusedValue)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_NETWORK));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    CDecoderConfigUi& ui = Form();
    ui.m_plineEdit_DevicePort->setText("1999");
    CModalDriver driver(Answer(true));
    m_pDialog->OnClose();
    ASSERT_TRUE(WaitUntil([&] { return !m_questions.isEmpty(); }, 5000));
    EXPECT_EQ(m_questions.first(), "Do you want to save the modified settings?");
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_EQ(ui.m_pListWidget->currentRow(), Logic::DECODER_PAGE_NETWORK);
    EXPECT_EQ(ui.m_pStackedWidget->currentIndex(), Logic::DECODER_PAGE_NETWORK);

    // A new port needs a reboot: the question comes after the save.
    const std::uint16_t port = Port("DEC-28");
    ui.m_plineEdit_DevicePort->setText("2000");
    m_questions.clear();
    m_pDialog->OnClose();
    ASSERT_TRUE(WaitUntil([&] { return !m_pDialog->isVisible(); }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return m_questions.size() == 2; }, 5000));
    EXPECT_TRUE(m_questions.at(1).contains("reboot now?"));
    const auto network = Stored<1956>(DeviceRecord::Network);
    EXPECT_EQ(network[296] | (network[297] << 8), 2000);
    // The simulated decoder goes on listening where it did.
    EXPECT_EQ(Port("DEC-28"), port);
}

// The decoder restarts with the dialog open and the client logs it in again under another
// handle: Save, a page not read before and the save on closing all reach the decoder.
TEST_F(DecoderConfigSaveTest, AfterTheDecoderLoggedInAgainTheOpenDialogStillReachesIt)
{
    ASSERT_NE(Open(), nullptr);
    const Vantic::CHandle<Vantic::CDecoder> hDecoder = Decoders()->GetDecoderByUserID(m_userId);
    ASSERT_FALSE(hDecoder.Empty());
    const auto logInAgain = [&] {
        const int before = m_userId;
        ASSERT_TRUE(Site().RestartDevice("DEC-28", 500));
        // As the exception manager does once the device answers again.
        hDecoder->Logout();
        ASSERT_TRUE(WaitUntil([&] { return hDecoder->Login(); }, 20000));
        m_userId = hDecoder->GetUserID();
        ASSERT_NE(m_userId, before);
    };
    const auto storedName = [this] {
        return Vantic::ConfigRecord::Text(Stored<180>(DeviceRecord::DeviceParameters).data(), 4,
                                          32);
    };
    CDecoderConfigUi& ui = Form();
    CModalDriver driver(Answer(true));
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    ui.m_plineEdit_DeviceName->setText("Wall After");
    logInAgain();
    ASSERT_TRUE(Save());
    EXPECT_EQ(NoticeText().toStdString(), "Save successful.");
    EXPECT_EQ(storedName(), "Wall After");

    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_OTHER));
    EXPECT_FALSE(m_pDialog->Logic().IsPageUnanswered(Logic::DECODER_PAGE_OTHER));
    EXPECT_TRUE(m_pDialog->ReadNotice()->Text().isEmpty())
        << m_pDialog->ReadNotice()->Text().toStdString();

    // Confirm on the close question saves the edit under the new login, then closes.
    ui.m_plineEdit_DeviceName->setText("Wall Closed");
    logInAgain();
    m_pDialog->OnClose();
    ASSERT_TRUE(WaitUntil([&] { return !m_pDialog->isVisible(); }, 30000));
    EXPECT_EQ(storedName(), "Wall Closed");
}

// A decoder of several interfaces takes any network change only after a reboot, and its
// locked number is neither checked nor written; another decoder's new address needs none.
TEST_F(DecoderConfigSaveTest, TheDecodersTypeDecidesTheRebootAndTheLockedFields)
{
    struct Case {
        const char* device;
        bool reboot;
    };
    for (const Case& c : {Case{"DEC-201", true}, Case{"DEC-28", false}}) {
        SCOPED_TRACE(c.device);
        ASSERT_NE(Open("admin", "12345", c.device), nullptr);
        ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
        ASSERT_TRUE(Visit(Logic::DECODER_PAGE_NETWORK));
        CDecoderConfigUi& ui = Form();
        EXPECT_EQ(ui.m_plineEdit_DeviceNumber->isEnabled(), !c.reboot);
        if (c.reboot)
            ui.m_plineEdit_DeviceNumber->setText("0");
        ui.m_plineEdit_IPAddress->setText("127.0.0.9");
        const int generalWrites = Calls("set:1101", c.device);
        m_questions.clear();
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
        if (c.reboot) {
            ASSERT_TRUE(WaitUntil([&] { return !m_questions.isEmpty(); }, 5000));
            EXPECT_TRUE(m_questions.first().contains("reboot now?"));
        } else {
            EXPECT_EQ(NoticeText(), "Save successful.");
            EXPECT_TRUE(m_questions.isEmpty());
        }
        EXPECT_EQ(Calls("set:1101", c.device), generalWrites);
        const auto network = Stored<1956>(DeviceRecord::Network);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(network.data() + 4)), "127.0.0.9");
        Vantic::CDeviceConfigAccess::RestoreFactorySettings(m_userId);
    }
}

} // namespace
