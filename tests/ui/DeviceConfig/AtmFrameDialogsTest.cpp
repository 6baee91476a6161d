// The ATM packet, transaction and trigger dialogs: their checks and stores on records, and
// the three opened from the ATM page of a simulated ATM recorder, down to the bytes the
// device keeps.
#include "DeviceConfigFixture.h"

#include "ui/Public/Table/TreeView.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/AtmFrameEdit.h"
#include "ui/RemoteConfigDialogs/PacketSet.h"
#include "ui/RemoteConfigDialogs/TransactionSet.h"
#include "ui/RemoteConfigDialogs/TriggerSet.h"
#include "ui_PacketSet.h"
#include "ui_TransactionSet.h"
#include "ui_TriggerSet.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include "support/CallsSettled.h"

#include <set>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace AtmFrameSuite {

using Pieces = std::set<std::size_t>;

// Every byte set and none zero, so a field that is rewritten shows.
template <std::size_t N>
ConfigBlock<N> Patterned(std::size_t seed)
{
    // The values run from 1 to 251. With seed 3, byte 0 is 4 and byte 1 is 35, and neighbouring
    // bytes differ, so text written one place off shows as well.
    ConfigBlock<N> block{};
    for (std::size_t i = 0; i < N; ++i)
        block[i] = std::uint8_t((i * 31 + seed) % 251 + 1);
    return block;
}

void AddRange(Pieces* pieces, std::size_t from, std::size_t bytes)
{
    for (std::size_t i = from; i < from + bytes; ++i)
        pieces->insert(i);
}

// Works in one direction: a change outside the allowed bytes fails, but an allowed byte that did
// not change passes. The tests therefore check the new values separately.
template <std::size_t N>
void ExpectChangedWithin(const ConfigBlock<N>& before, const ConfigBlock<N>& after,
                         const Pieces& allowed)
{
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(allowed.count(offset) != 0) << "byte " << offset << " changed";
}

TEST(AtmText, HexTestsAndFixedWidthTexts)
{
    // The result is 0 for usable text, 1 for an odd length and 2 for a character that is not a hex
    // digit. The length is tested first and nothing is trimmed: "0D0A " has five characters and
    // gives 1, while " 0D0A " has six and fails on its blanks with 2.
    const std::pair<const char*, int> hexes[] = {
        {"", 0}, {"0d0A", 0}, {"0D0", 1}, {"0G", 2}, {" 0D0A ", 2}, {"0D0A ", 1}};
    for (const auto& [text, result] : hexes)
        EXPECT_EQ(CAtmText::CheckHex(text), result) << text;

    // Twelve bytes without a terminator read whole and, left so, go back as they were,
    // bytes after a terminator included.
    std::array<std::uint8_t, 12> full{};
    // All twelve bytes are taken, so there is no zero to stop at and the read has to end at the
    // field's width.
    std::memcpy(full.data(), "ABCDEFGHIJKL", 12);
    EXPECT_EQ(CAtmText::Read(full.data(), 12), "ABCDEFGHIJKL");
    auto kept = full;
    CAtmText::Write(kept.data(), 12, "ABCDEFGHIJKL");
    EXPECT_EQ(kept, full);
    std::array<std::uint8_t, 12> tail = {'A', 'B', 0, 'x', 'y', 'z', 0xD6, 0xD0, 1, 2, 3, 4};
    const auto tailBefore = tail;
    // Writing back the text just read has to leave the field alone. A plain rewrite of "AB" would
    // zero the nine bytes behind the terminator.
    CAtmText::Write(tail.data(), 12, CAtmText::Read(tail.data(), 12));
    EXPECT_EQ(tail, tailBefore);

    // A typed text: trimmed, zero-filled, cut at a character boundary in the device's codec,
    // and read back in that same codec.
    CAtmText::Write(full.data(), 12, "  0D0A ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(full.data())), "0D0A");
    EXPECT_TRUE(std::all_of(full.begin() + 4, full.end(), [](std::uint8_t b) { return b == 0; }));
    // One ASCII letter and six wide characters. At two bytes each, five of them end at byte 11 and
    // the sixth would need 13, so it is dropped whole and the last byte stays 0 instead of holding
    // half a character.
    const QString wide = QString::fromUtf8("a\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587");
    CAtmText::Write(full.data(), 12, wide);
    EXPECT_EQ(CAtmText::Read(full.data(), 12), wide.left(6));
    EXPECT_EQ(full[11], 0);
    // A letter outside ASCII comes back intact only if reading and writing use the same codec.
    const QString typed = QString::fromUtf8("\u00fcber 1");
    CAtmText::Write(full.data(), 12, typed);
    EXPECT_EQ(CAtmText::Read(full.data(), 12), typed);
}

TEST(PacketSetEdit, RefusalsInTheirOrderAndWhatIsStored)
{
    auto ident = Patterned<AtmFramePieces::kIdentBytes>(3);
    auto filter = Patterned<AtmFramePieces::kFilterBytes>(5);
    SetU8(ident.data(), AtmIdentPiece::kStartMode, 1);
    SetText(ident.data(), AtmIdentPiece::kStart, 12, "02");
    SetU8(ident.data(), AtmIdentPiece::kStopMode, 7); // shown as ASCII, kept so
    SetText(ident.data(), AtmIdentPiece::kStop, 12, "END");
    SetU8(filter.data(), AtmFilterPiece::kOn, 0);
    SetU8(filter.data(), AtmFilterPiece::kPosition, 7);
    SetText(filter.data(), AtmFilterPiece::kText, 16, "TXN");
    CPacketSetEdit edit;
    edit.Set(ident.data(), filter.data());
    const tagPacketForm shown = edit.Form();
    EXPECT_EQ(shown.start, "02");
    EXPECT_TRUE(shown.startHex);
    EXPECT_FALSE(shown.stopHex);
    EXPECT_FALSE(shown.filterOn);
    EXPECT_EQ(shown.position, "7");
    // The stop mode 7 is shown as ASCII, so storing the form as shown must not turn it into the
    // code for ASCII. The pattern bytes around the fields are held to the same rule.
    edit.Store(shown);
    EXPECT_FALSE(edit.Changed());

    using Field = CPacketSetEdit::Field;
    // Each case changes a fresh copy of the form shown above and names the field and text of the
    // refusal, with Field::None and an empty text for a form that passes. Cases come in pairs, so
    // that a test is seen to apply with its switch on and to be skipped with it off.
    const struct {
        const char* what;
        std::function<void(tagPacketForm&)> change;
        Field field;
        const char* text;
    } cases[] = {
        {"odd start", [](tagPacketForm& f) { f.start = "0D0"; }, Field::Start,
         "Hex must be even number, please input again."},
        {"start trimmed first", [](tagPacketForm& f) { f.start = "0D0A "; }, Field::None, ""},
        {"stop not hex", [](tagPacketForm& f) { f.stop = "0G"; f.stopHex = true; }, Field::Stop,
         "Please input valid hex digit."},
        {"ASCII stop untested", [](tagPacketForm& f) { f.stop = "0G"; }, Field::None, ""},
        {"empty position", [](tagPacketForm& f) { f.filterOn = true; f.position.clear(); },
         Field::Position, "Position cannot be empty."},
        {"odd filter", [](tagPacketForm& f) { f.filterOn = true; f.filterHex = true; f.filter = "ABC"; },
         Field::Filter, "Hex must be even number, please input again."},
        {"filter off", [](tagPacketForm& f) { f.position.clear(); f.filterHex = true; f.filter = "G"; },
         Field::None, ""},
    };
    for (const auto& c : cases) {
        tagPacketForm form = shown;
        c.change(form);
        // Check trims the start text before testing it: "0D0A " has five characters but passes as
        // four, although CheckHex alone would call it odd.
        const CPacketSetEdit::Refusal refusal = edit.Check(form);
        EXPECT_EQ(refusal.field, c.field) << c.what;
        EXPECT_EQ(refusal.text, c.text) << c.what;
    }

    // A trimmed start, an empty hex stop (all zero), a filter left off keeps its fields.
    tagPacketForm form = shown;
    form.start = "0D0A ";
    form.stop.clear();
    form.stopHex = true;
    form.position.clear();
    form.filter = "other";
    edit.Store(form);
    const auto& outIdent = edit.IdentBlock();
    EXPECT_EQ(Text(outIdent.data(), AtmIdentPiece::kStart, 12), "0D0A");
    // Here the stop really moves from ASCII to hex, so the odd code 7 gives way to 1.
    EXPECT_EQ(U8(outIdent.data(), AtmIdentPiece::kStopMode), 1);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(outIdent[AtmIdentPiece::kStop + i], 0) << i;
    Pieces allowed;
    AddRange(&allowed, AtmIdentPiece::kStopMode, 1);
    // The start and stop texts are neighbours of 12 bytes each, so one range of 24 covers both.
    AddRange(&allowed, AtmIdentPiece::kStart, 24);
    ExpectChangedWithin(ident, outIdent, allowed);
    // The filter is off both in the record and in the form, so the cleared position and the text
    // "other" must not reach the block.
    EXPECT_EQ(edit.FilterBlock(), filter);

    // Switched on: mode, text and position stored; bytes 3 and 20-31 carried.
    form.filterOn = true;
    form.filterHex = true;
    form.filter = "0d0A";
    form.position = "255";
    edit.Store(form);
    const auto& outFilter = edit.FilterBlock();
    EXPECT_EQ(U8(outFilter.data(), AtmFilterPiece::kOn), 1);
    EXPECT_EQ(U8(outFilter.data(), AtmFilterPiece::kMode), 1);
    // 255 is the largest position that the single byte can hold.
    EXPECT_EQ(U8(outFilter.data(), AtmFilterPiece::kPosition), 255);
    EXPECT_EQ(Text(outFilter.data(), AtmFilterPiece::kText, 16), "0d0A");
    // Bytes 0 to 2 are the switch, the mode and the position, and 4 to 19 are the 16 bytes of
    // text.
    ExpectChangedWithin(filter, outFilter, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    EXPECT_TRUE(edit.Changed());
}

// A form as a card-number rule with token offset and variable length shows it.
tagRuleForm CardForm()
{
    tagRuleForm form;
    // The codes used in these tests: location 0 goes by token and 1 by a fixed offset, length 0 is
    // variable, 1 fixed and 2 automatic, and overlay 0 is none and 1 custom. They decide which of
    // the text fields are checked and stored.
    form.location = 0;
    form.token = "AB";
    form.multiplier = "1";
    form.extraLen = "0";
    form.length = 0;
    form.min = "1";
    form.max = "5";
    form.fixedLength = "0";
    form.overlay = 0;
    return form;
}

TEST(TransactionSetEdit, ChecksFollowTheControlsTheFormShows)
{
    using Field = CTransactionSetEdit::Field;
    const char* const kOdd = "Hex must be even number, please input again.";
    // The main type matters as much as the form: 0 is the card number and 1 the trade actions,
    // which have an action code but no length inputs. A field that does not apply may hold
    // nonsense without a refusal, while the maximum is compared with the minimum even under a
    // fixed length.
    const struct {
        const char* what;
        int mainType;
        std::function<void(tagRuleForm&)> change;
        Field field;
        const char* text;
    } cases[] = {
        {"fixed offset empty", 0, [](tagRuleForm& f) { f.location = 1; }, Field::FixedOffset,
         "Fixed offset cannot be empty."},
        {"fixed offset disabled", 0, [](tagRuleForm&) {}, Field::None, ""},
        {"multiplier empty", 2, [](tagRuleForm& f) { f.multiplier.clear(); }, Field::Multiplier,
         "Multiplier cannot be empty."},
        {"max below min", 0, [](tagRuleForm& f) { f.min = "8"; }, Field::Max,
         "Variable max value should not be less than min value."},
        {"max below min, fixed length", 3, [](tagRuleForm& f) { f.min = "8"; f.length = 1; },
         Field::Max, "Variable max value should not be less than min value."},
        {"odd token", 0, [](tagRuleForm& f) { f.token = "0D0"; f.tokenHex = true; }, Field::Token, kOdd},
        {"odd token, fixed offset", 0,
         [](tagRuleForm& f) { f.token = "0D0"; f.tokenHex = true; f.location = 1; f.fixedOffset = "3"; },
         Field::None, ""},
        {"odd termination", 0, [](tagRuleForm& f) { f.termination = "0D0"; f.terminationHex = true; },
         Field::Termination, kOdd},
        {"auto length empty", 0, [](tagRuleForm& f) { f.length = 2; f.position = "1"; },
         Field::LengthValue, "Length value cannot be empty."},
        {"overlay empty", 0, [](tagRuleForm& f) { f.overlay = 1; f.x = "1"; }, Field::Y,
         "Y-axis cannot be empty."},
        {"action code", 1, [](tagRuleForm& f) { f.actionCode = "0G"; f.actionHex = true; },
         Field::ActionCode, "Please input valid hex digit."},
        {"action code untested off trade actions", 0,
         [](tagRuleForm& f) { f.actionCode = "0G"; f.actionHex = true; }, Field::None, ""},
        {"trade action: no length inputs", 1, [](tagRuleForm& f) { f.length = 1; f.fixedLength.clear(); },
         Field::None, ""},
    };
    for (const auto& c : cases) {
        tagRuleForm form = CardForm();
        c.change(form);
        // Check needs no record and keeps nothing, so each case stands alone.
        const CTransactionSetEdit::Refusal refusal = CTransactionSetEdit::Check(c.mainType, form);
        EXPECT_EQ(refusal.field, c.field) << c.what;
        EXPECT_EQ(refusal.text, c.text) << c.what;
    }
}

TEST(TransactionSetEdit, OnlyTheEditedFieldsOfTheShownRuleChange)
{
    auto rules = Patterned<AtmFramePieces::kRulesBytes>(11);
    // The trade actions lie one after another from kActionRules and count from 0, so index 3 is
    // the fourth rule.
    const std::size_t action3 = AtmRulesPiece::kActionRules + 3 * AtmRulesPiece::kActionRuleBytes;
    // The pattern would leave an arbitrary overlay code here. Starting from 0 makes the later step
    // to custom a real change. In an action rule this byte is at 32, in the card rule at 80.
    SetU8(rules.data(), action3 + 32, 0); // overlay none
    // Codes the form cannot show: location 5, length 7, overlay 3.
    SetU8(rules.data(), AtmRulesPiece::kCardRule, 5);
    SetU8(rules.data(), AtmRulesPiece::kCardRule + 32, 7);
    SetU8(rules.data(), AtmRulesPiece::kCardRule + 80, 3);
    CTransactionSetEdit edit;
    edit.Set(rules.data());

    // Every rule and trade action shown and stored as shown: nothing changes.
    for (int type = 0; type < CTransactionSetEdit::kMainTypes; ++type) {
        // Trade actions have sub types, and the other main types hold a single rule at sub type 0.
        for (int sub = 0; sub < (type == 1 ? CTransactionSetEdit::kSubTypes : 1); ++sub) {
            // A new form for each rule keeps the values of one rule from being stored into the
            // next.
            tagRuleForm form;
            edit.Fill(type, sub, &form);
            edit.Store(type, sub, form);
        }
    }
    // The unknown codes have been through Fill and Store as well. They are kept because Store is
    // given back the same choice that Fill showed.
    EXPECT_FALSE(edit.Changed());
    tagRuleForm card;
    edit.Fill(0, 0, &card);
    // Codes outside the form's choices fall on one of them: location 5 shows as fixed offset,
    // length 7 as automatic and overlay 3 as none.
    EXPECT_EQ(card.location, 1);
    EXPECT_EQ(card.length, 2);
    EXPECT_EQ(card.overlay, 0);

    // A custom overlay for trade action 3: its overlay byte and X, nothing else.
    tagRuleForm form;
    edit.Fill(1, 3, &form);
    EXPECT_EQ(form.overlay, 0);
    form.overlay = 1;
    form.x = "704";
    edit.Store(1, 3, form);
    Pieces allowed{action3 + 32};
    AddRange(&allowed, action3 + 36, 4);
    // X takes the four bytes at 36. Y was not edited, so it keeps its stored bytes even though the
    // custom overlay now puts it to use.
    ExpectChangedWithin(rules, edit.RulesBlock(), allowed);
    EXPECT_EQ(U8(edit.RulesBlock().data(), action3 + 32), 1);
    EXPECT_EQ(U32(edit.RulesBlock().data(), action3 + 36), 704u);

    // The serial number moved to a fixed length: the variable fields keep their values.
    const auto before = edit.RulesBlock();
    tagRuleForm serial;
    edit.Fill(3, 0, &serial);
    serial.length = 1;
    serial.fixedLength = "32";
    // Under a fixed length the minimum does not apply, so this edit must be ignored and not stored
    // with the rest.
    serial.min = "9";
    edit.Store(3, 0, serial);
    Pieces lengthOnly;
    // Byte 32 of the rule holds the length code and bytes 36 to 39 the fixed length. The variable
    // limits lie outside both ranges, so storing the 9 would be caught.
    AddRange(&lengthOnly, AtmRulesPiece::kSerialRule + 32, 1);
    AddRange(&lengthOnly, AtmRulesPiece::kSerialRule + 36, 4);
    ExpectChangedWithin(before, edit.RulesBlock(), lengthOnly);
    EXPECT_EQ(U8(edit.RulesBlock().data(), AtmRulesPiece::kSerialRule + 32), 1);
}

TEST(TriggerSetEdit, RowsFlagsAndDelay)
{
    auto block = Patterned<AtmFramePieces::kTriggerBytes>(2);
    SetU8(block.data(), 0, 1);
    SetU8(block.data(), 1, 0);
    SetU32(block.data(), AtmTriggerPiece::kDelay, 77);
    SetU8(block.data(), AtmTriggerPiece::kDelayOn, 1);
    CTriggerSetEdit edit;
    edit.Set(block.data(), 12, 1);
    EXPECT_EQ(edit.Rows(), 12);
    EXPECT_EQ(edit.RowText(0), "Analog 01");
    EXPECT_EQ(edit.RowText(11), "Analog 12");
    EXPECT_TRUE(edit.Flag(0));
    // Byte 2 of the pattern is (2 * 31 + 2) % 251 + 1 = 65, which reads as not triggered.
    EXPECT_FALSE(edit.Flag(2)); // a byte other than 1 is not a trigger
    EXPECT_EQ(edit.DelayText(), "77");
    edit.Set(block.data(), 200, 1);
    // The record has 64 flags, so a count of 200 is cut to 64 rows and no row points past them
    // into the delay.
    EXPECT_EQ(edit.Rows(), 64);

    EXPECT_EQ(CTriggerSetEdit::Check(true, "").text, "Time delay cannot be empty.");
    EXPECT_TRUE(CTriggerSetEdit::Check(false, "").Ok());
    EXPECT_TRUE(CTriggerSetEdit::Check(true, "3600").Ok());

    // Four channels: their flags follow the rows, the other flags and bytes stay.
    edit.Set(block.data(), 4, 1);
    const std::vector<bool> shown = {true, false, false, false};
    edit.Store(shown, true, "77");
    // Bytes 2 and 3 hold 65 and 96 and are shown unticked. Storing them unticked must not tidy
    // them to 0, or merely confirming the dialog would count as an edit.
    EXPECT_FALSE(edit.Changed());
    edit.Store({false, true, false, true}, true, "3600");
    // Bytes 0 to 3 are the flags of the four rows and 64 to 67 the delay. The delay's switch at 68
    // was on already and so may not differ.
    ExpectChangedWithin(block, edit.TriggerBlock(), {0, 1, 2, 3, 64, 65, 66, 67});
    EXPECT_EQ(U8(edit.TriggerBlock().data(), 2), block[2]) << "left unchecked, an odd byte stays";
    EXPECT_EQ(U8(edit.TriggerBlock().data(), 3), 1);
    EXPECT_EQ(U32(edit.TriggerBlock().data(), AtmTriggerPiece::kDelay), 3600u);
    edit.Store({false, true, false, true}, false, "");
    EXPECT_EQ(U8(edit.TriggerBlock().data(), AtmTriggerPiece::kDelayOn), 0);
    // With the delay off the empty text is not read as a number, so the last stored 3600 stays for
    // when it is switched on again.
    EXPECT_EQ(U32(edit.TriggerBlock().data(), AtmTriggerPiece::kDelay), 3600u);

    // No channels: only the delay settings.
    edit.Set(block.data(), 0, 1);
    EXPECT_EQ(edit.Rows(), 0);
    // Two flags are passed although there are no rows. They must be ignored and not written to
    // channels 0 and 1.
    edit.Store({true, true}, true, "5");
    ExpectChangedWithin(block, edit.TriggerBlock(), {64, 65, 66, 67});
}

class AtmFrameDialogsTest : public CDeviceConfigTest
{
protected:
    // Runs the base set-up first, then swaps its site for the ATM one. The old site is stopped
    // before the new one starts, and the tests of this suite share the new one, so what one test
    // writes is there for the next.
    static void SetUpTestSuite()
    {
        CBusinessTest::SetUpTestSuite();
        StopSite();
        StartSite(SourceDir() + "/tests/ui/DeviceConfig/atm-site.json");
    }

    void TearDown() override
    {
        // The simulator outlives a single test, so a fault left unused would strike in the next
        // one. It is cleared before the base class takes down the rest.
        Site().Simulator().ClearFaults(QStringLiteral("DVR-A"));
        CDeviceConfigTest::TearDown();
    }

    // The dialog of the ATM recorder on its ATM page.
    CDeviceConfigForm* AtmPage()
    {
        // Null means that either the dialog or its page did not open. The form returned belongs to
        // m_pDialog, so the pointer is dead once that is reset and has to be fetched again.
        if (Open("DVR-A") == nullptr || !Visit(DEVICE_PAGE_ATM))
            return nullptr;
        return &m_pDialog->Form();
    }

    // A written record asks to reboot the device; the tests decline.
    bool SaveWithoutReboot()
    {
        // The driver must exist before the save starts, because the question comes up while Save
        // is still running.
        CModalDriver driver(Answer(false));
        return Save();
    }

    ConfigBlock<AtmFrame::kBytes> StoredAtm()
    {
        return Stored<AtmFrame::kBytes>(DeviceRecord::AtmFrameFormat);
    }
};

TEST_F(AtmFrameDialogsTest, EachDialogOpensFromItsButtonRefusesAtItsFieldsAndOnlyItsEditsAreSaved)
{
    CDeviceConfigForm* page = AtmPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_pcomboBox_ATM_Type->currentText(), "Customize");
    for (QPushButton* button : {page->m_pButton_Packet_Set, page->m_pButton_Transaction_Set,
                                page->m_pButton_Channel_Set})
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    const auto before = StoredAtm();
    QStringList tips;
    std::vector<int> results;
    // Hooks each dialog as it opens, so the codes collect in the order of closing. A refused
    // confirm adds nothing, because the dialog does not finish.
    auto record = [&results](QDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [&results](int code) { results.push_back(code); });
    };

    ASSERT_TRUE(RunDialog<CPacketSet>(page->m_pButton_Packet_Set, [&](CPacketSet& dialog) {
        record(dialog);
        Ui::CPacketSetClass& f = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "Packet Analysis");
        EXPECT_EQ(f.m_plineEdit_Start_ID->text(), "02");
        EXPECT_TRUE(f.m_pradio_HEX_StartID->isChecked());
        EXPECT_TRUE(f.m_pcheckBox_Filter->isChecked());
        EXPECT_EQ(f.m_plineEdit_Filter->text(), "TXN");
        f.m_plineEdit_Start_ID->setText("0D0");
        dialog.ConfirmButton()->click();
        // The tip is read right after the refused click, before a later one can replace its text.
        tips << CToolTip::text();
        EXPECT_TRUE(dialog.isVisible());
        // The blank at the end is on purpose: the stored text is expected to be "0D0A" without it.
        f.m_plineEdit_Start_ID->setText("0D0A ");
        f.m_pcheckBox_Filter->setChecked(false);
        EXPECT_FALSE(f.m_plineEdit_Position->isEnabled());
        // Return is used in place of the button, so the key is shown to confirm too. The count of
        // three accepted results below depends on it.
        QTest::keyClick(&dialog, Qt::Key_Return);
    }));

    ASSERT_TRUE(RunDialog<CTransactionSet>(page->m_pButton_Transaction_Set, [&](CTransactionSet& dialog) {
        record(dialog);
        Ui::CTransactionSetClass& f = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "Trading information Analysis");
        EXPECT_EQ(f.m_pcomboBoxMainType->currentText(), "Card NO.");
        EXPECT_FALSE(f.m_pcomboBoxSubType->isEnabled());
        EXPECT_FALSE(f.m_plineEditActionCode->isEnabled());
        EXPECT_EQ(f.m_plineEditTokenValue->text(), "CARD:");
        EXPECT_TRUE(f.m_pradioVariable->isChecked());
        // A refused switch keeps the card number shown.
        f.m_plineEditMax->setText("5");
        f.m_plineEditMin->setText("8");
        // A switch stores the rule being left and so checks it first. With 5 below 8 it is
        // refused, and the list has to jump back to the card number or it would name a rule that
        // is not on screen.
        f.m_pcomboBoxMainType->setCurrentIndex(1);
        tips << CToolTip::text();
        EXPECT_EQ(f.m_pcomboBoxMainType->currentIndex(), 0);
        EXPECT_EQ(dialog.CurrentMainType(), 0);
        // These put the recorder's own limits back. No byte of the card rule is among the allowed
        // changes below, so other numbers here would fail the comparison.
        f.m_plineEditMax->setText("19");
        f.m_plineEditMin->setText("12");
        f.m_pcomboBoxMainType->setCurrentIndex(1);
        EXPECT_EQ(f.m_pcomboBoxSubType->currentText(), "InCard");
        EXPECT_FALSE(f.m_pradioFixed->isEnabled());
        EXPECT_FALSE(f.m_plineEditMin->isEnabled());
        EXPECT_TRUE(f.m_plineEditActionCode->isEnabled());
        EXPECT_EQ(f.m_plineEditActionCode->text(), "IN");
        EXPECT_EQ(f.m_plineEditY->text(), "448");
        // A new Y for InCard goes with it when the action is left.
        f.m_plineEditY->setText("300");
        f.m_pradioHEXAction->setChecked(true);
        // Hex is already chosen, so the G makes this text invalid and the move to another action
        // is refused the same way.
        f.m_plineEditActionCode->setText("0G");
        f.m_pcomboBoxSubType->setCurrentIndex(6);
        tips << CToolTip::text();
        EXPECT_EQ(f.m_pcomboBoxSubType->currentIndex(), 0);
        f.m_plineEditActionCode->setText("0A");
        f.m_pcomboBoxSubType->setCurrentIndex(6);
        // This action has a Y of its own. Had the 300 typed for InCard stayed in the field, it
        // would be stored here as well.
        EXPECT_EQ(f.m_plineEditY->text(), "416");
        EXPECT_EQ(f.m_plineEditDisplay->text(), "Withdraw");
        f.m_pcomboBoxSubType->setCurrentIndex(0);
        // The 300 comes from the dialog's working copy, as nothing has been confirmed or sent yet.
        EXPECT_EQ(f.m_plineEditY->text(), "300");
        // Back on the card number its length controls return.
        f.m_pcomboBoxMainType->setCurrentIndex(0);
        EXPECT_TRUE(f.m_plineEditMin->isEnabled());
        EXPECT_FALSE(f.m_pcomboBoxSubType->isEnabled());
        dialog.ConfirmButton()->click();
    }));

    ASSERT_TRUE(RunDialog<CTriggerSet>(page->m_pButton_Channel_Set, [&](CTriggerSet& dialog) {
        record(dialog);
        Ui::CTriggerSetClass& f = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "Trigger Channel");
        CTreeView* list = f.m_pChannelTreeView;
        ASSERT_EQ(list->RowCount(), 4);
        EXPECT_EQ(list->GetItemText(3, 0), "Analog 04");
        EXPECT_EQ(list->GetItemData(0, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(list->GetItemData(2, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(f.m_plineEdit_TimeDelay->text(), "10");
        // The delay is still switched on, so an empty text stops the confirm. Once the box is
        // cleared further down, the same empty field passes.
        f.m_plineEdit_TimeDelay->clear();
        dialog.ConfirmButton()->click();
        tips << CToolTip::text();
        EXPECT_TRUE(dialog.isVisible());
        list->SetItemCheckState(0, 0, false);
        list->SetItemCheckState(3, 0, true);
        f.m_pcheckBox_TimeDelay->setChecked(false);
        EXPECT_FALSE(f.m_plineEdit_TimeDelay->isEnabled());
        dialog.ConfirmButton()->click();
    }));

    EXPECT_EQ(results, std::vector<int>(3, QDialog::Accepted));
    EXPECT_EQ(tips, QStringList({"Hex must be even number, please input again.",
                                 "Variable max value should not be less than min value.",
                                 "Please input valid hex digit.", "Time delay cannot be empty."}));
    EXPECT_EQ(StoredAtm(), before) << "nothing is written before the save";

    ASSERT_TRUE(SaveWithoutReboot());
    EXPECT_EQ(m_pDialog->LastSaveReport().results.atm, 0);
    const auto after = StoredAtm();
    // The numbers here count from the start of the whole record: the card rule begins at 264 and
    // the trade actions follow at 384, with InCard first.
    const std::size_t inCard = 384;
    // Single bytes: the filter switch, InCard's hex mode for the action code, the trigger flags of
    // channels 1 and 4, and the delay switch. The ranges added next are the start text, InCard's Y
    // and its action code.
    Pieces allowed{232, inCard + 76, 1632, 1635, 1700};
    AddRange(&allowed, 196, 12);
    AddRange(&allowed, inCard + 40, 4);
    AddRange(&allowed, inCard + 52, 12);
    ExpectChangedWithin(before, after, allowed);
    EXPECT_EQ(Text(after.data(), 196, 12), "0D0A");
    EXPECT_EQ(U8(after.data(), 232), 0);
    EXPECT_EQ(U8(after.data(), 234), 1) << "a filter switched off keeps its position";
    EXPECT_EQ(U32(after.data(), inCard + 40), 300u);
    EXPECT_EQ(U8(after.data(), inCard + 76), 1);
    EXPECT_EQ(Text(after.data(), inCard + 52, 12), "0A");
    EXPECT_EQ(U8(after.data(), 1632), 0);
    EXPECT_EQ(U8(after.data(), 1635), 1);
    EXPECT_EQ(U8(after.data(), 1700), 0);
    // The delay field was empty when the dialog was confirmed, yet the 10 stays because the delay
    // had been switched off.
    EXPECT_EQ(U32(after.data(), 1696), 10u);

    // Opened again, the dialogs show what the device kept.
    const int userID = m_hDevice->GetUserID();
    // The first dialog is dropped so that its copies go with it, and what shows next must have
    // been read from the device. It also ends the life of the form behind page, so the code below
    // asks m_pDialog again.
    m_pDialog.reset();
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ATM));
    ASSERT_TRUE(RunDialog<CPacketSet>(m_pDialog->Form().m_pButton_Packet_Set, [](CPacketSet& dialog) {
        EXPECT_EQ(dialog.Form().m_plineEdit_Start_ID->text(), "0D0A");
        EXPECT_FALSE(dialog.Form().m_pcheckBox_Filter->isChecked());
        dialog.CancelButton()->click();
    }));
}

TEST_F(AtmFrameDialogsTest, UneditedDialogsLeaveEveryByteAndCancelDropsTheEdits)
{
    // A record whose pieces hold every byte set: texts without terminators, codes the
    // forms cannot show. The head is a real custom set-up so the page and its buttons work.
    const int userID = LoginSite("DVR-A");
    ASSERT_GE(userID, 0);
    auto stored = Patterned<AtmFrame::kBytes>(9);
    // Only the first 192 bytes come from the real record. The pieces edited by the dialogs start
    // after them and keep the pattern.
    std::memcpy(stored.data(), StoredAtm().data(), 192);
    SetU8(stored.data(), 264, 5);                 // card number: location code 5
    SetU8(stored.data(), 264 + 32, 7);            // length code 7
    SetU32(stored.data(), 264 + 40, 20);          // maximum over minimum
    // Together with the 20 above this keeps the two limits in order. Left to the pattern, the
    // maximum could fall below the minimum, and the confirm would be refused instead of testing
    // the carry-over.
    SetU32(stored.data(), 264 + 44, 3);
    // The record is placed on the device before the dialog opens, so the page reads it as the
    // device's own.
    ASSERT_NE(DLK_SetAtmFrameFormat_V30(userID, 0, stored.data()), 0);
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ATM));
    CDeviceConfigForm& page = m_pDialog->Form();
    // Counted after the test's own write, so that one is already included and any rise comes from
    // the save.
    const int writes = Calls("DVR-A", "set:65540");

    std::vector<int> results;
    // The signal is connected before the click, because the click can close the dialog at once and
    // the result would be missed.
    auto confirm = [&results](CBaseDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [&results](int code) { results.push_back(code); });
        dialog.ConfirmButton()->click();
    };
    ASSERT_TRUE(RunDialog<CPacketSet>(page.m_pButton_Packet_Set, [&](CPacketSet& d) { confirm(d); }));
    ASSERT_TRUE(RunDialog<CTransactionSet>(page.m_pButton_Transaction_Set, [&](CTransactionSet& d) {
        EXPECT_TRUE(d.Form().m_pradioFixedOffset->isChecked());
        EXPECT_TRUE(d.Form().m_pradioAuto->isChecked());
        confirm(d);
    }));
    ASSERT_TRUE(RunDialog<CTriggerSet>(page.m_pButton_Channel_Set, [&](CTriggerSet& d) { confirm(d); }));
    // Edits in several rules, then Cancel.
    ASSERT_TRUE(RunDialog<CTransactionSet>(page.m_pButton_Transaction_Set, [&](CTransactionSet& d) {
        QObject::connect(&d, &QDialog::finished, [&results](int code) { results.push_back(code); });
        Ui::CTransactionSetClass& f = d.Form();
        f.m_plineEditDisplay->setText("changed");
        // Changing the type moves the first edit from the controls into the dialog's working copy.
        // Cancel thus has to drop edits already stored there as well as those still on screen.
        f.m_pcomboBoxMainType->setCurrentIndex(2);
        f.m_plineEditDisplay->setText("changed too");
        d.CancelButton()->click();
    }));
    EXPECT_EQ(results, std::vector<int>({QDialog::Accepted, QDialog::Accepted, QDialog::Accepted,
                                         QDialog::Rejected}));
    // Compares the copy read from the device with the one being edited, and names each differing
    // byte where a plain comparison would just say that they differ.
    for (std::size_t offset : ChangedBytes(m_pDialog->Data().atm.read, m_pDialog->Data().atm.work))
        ADD_FAILURE() << "byte " << offset << " changed";
    ASSERT_TRUE(SaveWithoutReboot());
    EXPECT_EQ(Calls("DVR-A", "set:65540"), writes) << "an unchanged record is not sent";
    EXPECT_EQ(StoredAtm(), stored);
}

TEST_F(AtmFrameDialogsTest, ARefusedReadKeepsTheDialogsShutAndARefusedWriteIsSentAgain)
{
    // The fault is set before the page is visited, as the visit triggers the read. The last
    // argument limits it to one refusal, so opening the dialog again further down succeeds.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-A", "get:65540", DLK_ERR_NOT_SUPPORTED, 1));
    CDeviceConfigForm* page = AtmPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_pButton_Packet_Set->isEnabled());
    EXPECT_FALSE(page->m_pButton_Channel_Set->isEnabled());
    const int userID = m_hDevice->GetUserID();
    m_pDialog.reset();
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ATM));
    // The old pointer went with the dialog reset above.
    page = &m_pDialog->Form();
    ASSERT_TRUE(page->m_pButton_Channel_Set->isEnabled());

    ASSERT_TRUE(RunDialog<CTriggerSet>(page->m_pButton_Channel_Set, [](CTriggerSet& dialog) {
        dialog.Form().m_pChannelTreeView->SetItemCheckState(2, 0, true);
        dialog.ConfirmButton()->click();
    }));
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-A", "set:65540", DLK_ERR_NOT_SUPPORTED, 1));
    // Save still returns true when the device refuses the record. The failure shows in the
    // report's atm result.
    ASSERT_TRUE(SaveWithoutReboot());
    EXPECT_NE(m_pDialog->LastSaveReport().results.atm, 0);
    EXPECT_EQ(U8(StoredAtm().data(), 1634), 0);
    // No new edit is made in between. The refused change must still count as unsent, or this save
    // would skip it and byte 1634, the flag of the third channel, would stay 0.
    ASSERT_TRUE(SaveWithoutReboot());
    EXPECT_EQ(m_pDialog->LastSaveReport().results.atm, 0);
    EXPECT_EQ(U8(StoredAtm().data(), 1634), 1);
}

TEST_F(AtmFrameDialogsTest, AStalledDeviceKeepsTheWindowPaintingWhileThePageReadsAndSaves)
{
    ASSERT_NE(Open("DVR-A"), nullptr);
    CDeviceConfigForm& page = m_pDialog->Form();
    // Stalled before the page is selected, so the read is sure to be held while the event loop is
    // measured.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-A", "get:65540", true));
    {
        CEventLoopGapProbe probe;
        // The page is selected inside the probe, so a read that blocked the window would show as a
        // gap in the event loop. The probe runs until the busy view appears, for ten seconds at
        // most.
        ASSERT_TRUE(probe.Run([&] { page.m_pListWidget->setCurrentRow(DEVICE_PAGE_ATM); },
                              [] { return VisibleBusyView() != nullptr; }, 10000));
        EXPECT_LOOP_KEPT_TURNING(probe);
    }
    // The record has not arrived yet, so the dialogs must not open on empty data.
    EXPECT_FALSE(page.m_pButton_Packet_Set->isEnabled());
    Site().Simulator().SetCommandStalled("DVR-A", "get:65540", false);
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(page.m_pButton_Packet_Set->isEnabled());

    ASSERT_TRUE(RunDialog<CPacketSet>(page.m_pButton_Packet_Set, [](CPacketSet& dialog) {
        dialog.Form().m_plineEdit_Stop_ID->setText("0d0a");
        dialog.ConfirmButton()->click();
    }));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-A", "set:65540", true));
    {
        CEventLoopGapProbe probe;
        // Stands by to decline the reboot question, should it come up while the save is being
        // measured.
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(probe.Run([&] { m_pDialog->ClickSaveBtn(); },
                              [] { return VisibleBusyView() != nullptr; }, 10000));
        EXPECT_LOOP_KEPT_TURNING(probe);
    }
    // Closes the busy view while the write is still held. The stall is lifted after the dialog has
    // gone idle, so the save ends by being given up and not by an answer from the device.
    VisibleBusyView()->reject();
    ASSERT_TRUE(WaitIdle());
    Site().Simulator().SetCommandStalled("DVR-A", "set:65540", false);
    // Not taken as written: the next save sends it.
    ASSERT_TRUE(SaveWithoutReboot());
    // The stop text starts at 208, right behind the 12 bytes of the start text at 196.
    EXPECT_EQ(Text(StoredAtm().data(), 208, 12), "0d0a");
}

// A save held at the General page and cancelled: the ATM page's frame format edited after it
// never reaches the device, and the next save sends it.
TEST_F(AtmFrameDialogsTest, ACancelledSaveSendsNoFrameFormatAndTheNextSaveSendsIt)
{
    CDeviceConfigForm* pPage = AtmPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(RunDialog<CPacketSet>(pPage->m_pButton_Packet_Set, [](CPacketSet& dialog) {
        dialog.Form().m_plineEdit_Stop_ID->setText("0d0a");
        dialog.ConfirmButton()->click();
    }));
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    // The edit on the General page gives the save something to send there, and that write is the
    // one held below.
    pPage->m_plineEdit_DeviceName->setText("Teller");
    const auto before = StoredAtm();
    // Earlier calls may have been held too, so the wait below looks for a rise over this count.
    const int held = Calls("DVR-A", "held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-A", "set:1101", true));
    m_pDialog->ClickSaveBtn();
    // Waits until the device really holds the write. A cancel before that could stop the save
    // before it began and would not test one caught halfway.
    ASSERT_TRUE(WaitUntil([&] { return Calls("DVR-A", "held:set:1101") > held; }, 20000));
    ASSERT_NE(m_pDialog->Calls().Running(), nullptr);
    m_pDialog->Calls().Running()->Cancel();
    // The device is released after the cancel, so a save that merely paused would now go on and
    // send the frame format.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-A", "set:1101", false));
    // All calls must have ended before the record is compared. Otherwise a late write could arrive
    // after the check and go unnoticed.
    ASSERT_TRUE(CallsSettled(m_pDialog->Calls(), 20000));
    EXPECT_EQ(StoredAtm(), before) << "the frame format was sent after the cancel";

    // The stop text was edited once, before the cancelled save, so finding it on the device shows
    // that the cancel left the edit pending.
    ASSERT_TRUE(SaveWithoutReboot());
    EXPECT_EQ(Text(StoredAtm().data(), 208, 12), "0d0a");
}

} // namespace AtmFrameSuite
