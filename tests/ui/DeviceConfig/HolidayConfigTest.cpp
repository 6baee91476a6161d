// The holiday editor: its checks on their own, then opened from the holiday page of a
// simulated recorder, the edit saved and the device's table changed only in that entry.
#include "DeviceConfigFixture.h"

#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/HolidayConfig.h"
#include "ui/RemoteConfigDialogs/HolidayEdit.h"
#include "ui_HolidayConfig.h"

#include "support/CallsSettled.h"
#include "support/EventLoopGapProbe.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using HolidayEntry = CHolidayTempModel::Entry;
using HolidayField = CHolidayEdit::Field;

const char* const kHolidayEmpty = "Holiday name cannot be empty.";
// The same text answers a percent sign, although it names only the quote.
const char* const kHolidaySymbol = "Holiday name cannot contain the following symbol (').";
const char* const kHolidayTooLong = "Holiday name is too long.";
const char* const kHolidayDateError = "Holiday date error!";
// Texts are compared character by character, so the double blank is part of the expected value.
const char* const kHolidayOrder = "The start time should be earlier than  end time.";

// An enabled holiday in mode 0, from a day of a month to a day of a month, with no year. The
// fields of the other modes keep the form's defaults.
tagHolidayForm HolidayByMonth(int startMonth, int startDay, int endMonth, int endDay)
{
    tagHolidayForm form;
    form.enabled = true;
    form.name = "Feast";
    form.mode = 0;
    form.startMonth = startMonth;
    form.startDay = startDay;
    form.endMonth = endMonth;
    form.endDay = endDay;
    return form;
}

// An enabled holiday in mode 1. This mode has month fields of its own, so setting startMonth here
// instead of startWeekMonth would have no effect on the range.
tagHolidayForm HolidayByWeek(int startMonth, int startWeek, int startWeekday, int endMonth, int endWeek,
                      int endWeekday)
{
    tagHolidayForm form;
    form.enabled = true;
    form.name = "Fair";
    form.mode = 1;
    form.startWeekMonth = startMonth;
    form.startWeek = startWeek;
    form.startWeekday = startWeekday;
    form.endWeekMonth = endMonth;
    form.endWeek = endWeek;
    form.endWeekday = endWeekday;
    return form;
}

// The range is a valid one, so a refusal of this form can only come from its name.
tagHolidayForm NamedHoliday(const QString& name)
{
    tagHolidayForm form = HolidayByMonth(5, 1, 5, 3);
    form.name = name;
    return form;
}

// An entry whose every byte is set, so a byte the editor should not touch shows.
HolidayEntry PatternedHoliday()
{
    HolidayEntry entry{};
    // The values run from 0xA0 to 0xAF. None is 0, 1 or 2, so a flag, mode or terminator written
    // to the wrong place shows.
    for (std::size_t i = 0; i < entry.size(); ++i)
        entry[i] = std::uint8_t(0xA0 + i % 16);
    return entry;
}

TEST(HolidayEdit, ChecksRefuseWithTheirTextAndLeaveTheEntryAsItWas)
{
    struct Case {
        const char* what;
        tagHolidayForm form;
        HolidayField field;
        const char* text;
    };
    // Each form breaks one rule only, which ties the text to that rule. Month ranges do not wrap:
    // one from December into January is refused as out of order. Week ranges in the wrong order
    // get the date error instead of the order text.
    const Case cases[] = {
        {"blanks only", NamedHoliday("   "), HolidayField::Name, kHolidayEmpty},
        {"percent", NamedHoliday("50% off"), HolidayField::Name, kHolidaySymbol},
        {"quote", NamedHoliday("Founders' Day"), HolidayField::Name, kHolidaySymbol},
        {"33 bytes", NamedHoliday(QString(33, QLatin1Char('x'))), HolidayField::Name, kHolidayTooLong},
        {"30 February", HolidayByMonth(2, 30, 3, 1), HolidayField::Dates, kHolidayDateError},
        {"31 April", HolidayByMonth(4, 1, 4, 31), HolidayField::Dates, kHolidayDateError},
        {"over the year end", HolidayByMonth(12, 20, 1, 5), HolidayField::Dates, kHolidayOrder},
        {"end day first", HolidayByMonth(5, 9, 5, 3), HolidayField::Dates, kHolidayOrder},
        {"week end month first", HolidayByWeek(6, 1, 1, 5, 1, 1), HolidayField::Dates, kHolidayDateError},
        {"week end week first", HolidayByWeek(6, 3, 1, 6, 2, 1), HolidayField::Dates, kHolidayDateError},
    };
    for (const Case& c : cases) {
        // Apply works on the entry in place, so each case gets a fresh pattern, and a refusal must
        // leave every byte of it. A check made after the first write would fail here.
        HolidayEntry entry = PatternedHoliday();
        const CHolidayEdit::Refusal refusal = CHolidayEdit::Apply(c.form, &entry);
        EXPECT_EQ(refusal.field, c.field) << c.what;
        EXPECT_EQ(refusal.text, QString(c.text)) << c.what;
        EXPECT_EQ(entry, PatternedHoliday()) << c.what;
    }
    tagHolidayForm byDay = NamedHoliday("Fete");
    // Mode 2 reads the two full dates and not the month fields, which still hold the valid range
    // from NamedHoliday. With the end one day before the start, the order text has to come from
    // the dates.
    byDay.mode = 2;
    byDay.startDate = QDate(2025, 7, 5);
    byDay.endDate = QDate(2025, 7, 4);
    HolidayEntry entry = PatternedHoliday();
    EXPECT_EQ(CHolidayEdit::Apply(byDay, &entry).text, QString(kHolidayOrder));
}

TEST(HolidayEdit, AcceptedFormsStoreTheirModeBytesAndKeepTheRest)
{
    // 29 February is a day; a one-day holiday is a range; a week may end on an earlier weekday.
    for (const tagHolidayForm& form : {HolidayByMonth(2, 29, 3, 1), HolidayByMonth(5, 3, 5, 3), HolidayByWeek(6, 2, 5, 6, 2, 1)}) {
        HolidayEntry entry = PatternedHoliday();
        ASSERT_TRUE(CHolidayEdit::Apply(form, &entry).Ok()) << form.name.toStdString();
    }

    HolidayEntry entry = PatternedHoliday();
    // Week mode uses six of the eight date bytes: month, week and weekday of the start, then the
    // same for the end. The six values match that order, so two swapped fields would show.
    ASSERT_TRUE(CHolidayEdit::Apply(HolidayByWeek(3, 5, 7, 4, 1, 2), &entry).Ok());
    const std::uint8_t week[] = {3, 5, 7, 4, 1, 2};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(entry[HolidayTable::kDate + i], week[i]) << i;
    // The mode's unused date bytes and the reserved bytes are as read.
    const HolidayEntry before = PatternedHoliday();
    for (std::size_t i : {std::size_t(2), std::size_t(3), HolidayTable::kDate + 6,
                          HolidayTable::kDate + 7, std::size_t(48), std::size_t(67)})
        EXPECT_EQ(entry[i], before[i]) << i;
    EXPECT_EQ(entry[HolidayTable::kEnable], 1);
    EXPECT_EQ(entry[HolidayTable::kMode], 1);
    EXPECT_EQ(Text(entry.data(), HolidayTable::kName, HolidayTable::kNameBytes), "Fair");
    // A name shorter than its field is ended by a zero: "Fair" takes bytes 0 to 3 and byte 4 must
    // be 0.
    EXPECT_EQ(entry[HolidayTable::kName + 4], 0);

    // A name of exactly 32 bytes fills the field with no terminator; blanks around it go.
    const QString full(32, QLatin1Char('N'));
    // With its blanks the text is 35 characters long, so it is accepted only if it is trimmed
    // before its length is checked.
    ASSERT_TRUE(CHolidayEdit::Apply(NamedHoliday("  " + full + " "), &entry).Ok());
    EXPECT_EQ(Text(entry.data(), HolidayTable::kName, HolidayTable::kNameBytes),
              full.toStdString());
    // The first byte after the name field still has its pattern, so no terminator was written
    // beyond the 32 bytes.
    EXPECT_EQ(entry[HolidayTable::kName + 32], before[HolidayTable::kName + 32]);
}

TEST(HolidayEdit, AnUneditedEntryComesBackByteForByte)
{
    // Stored month 0 (an empty list) passes the checks and is stored as 0 again.
    HolidayEntry unset{};
    // The name is needed because an empty one is refused. The rest stays 0, which makes this a
    // switched-off entry in mode 0 with month and day 0.
    SetText(unset.data(), HolidayTable::kName, HolidayTable::kNameBytes, "Blank");
    HolidayEntry byDay = PatternedHoliday();
    SetU8(byDay.data(), HolidayTable::kEnable, 1);
    SetU8(byDay.data(), HolidayTable::kMode, 2);
    // Day mode fills all eight date bytes: a 16-bit year, then month and day, for the start at
    // offset 0 and for the end at offset 4.
    SetU16(byDay.data(), HolidayTable::kDate, 2013);
    SetU8(byDay.data(), HolidayTable::kDate + 2, 5);
    SetU8(byDay.data(), HolidayTable::kDate + 3, 1);
    SetU16(byDay.data(), HolidayTable::kDate + 4, 2013);
    SetU8(byDay.data(), HolidayTable::kDate + 6, 5);
    SetU8(byDay.data(), HolidayTable::kDate + 7, 3);
    SetText(byDay.data(), HolidayTable::kName, HolidayTable::kNameBytes, "May Days");
    for (const HolidayEntry& stored : {unset, byDay}) {
        HolidayEntry entry = stored;
        // The form is applied over a copy of the entry it was read from, so anything FormOf cannot
        // express must survive because Apply leaves it alone.
        ASSERT_TRUE(CHolidayEdit::Apply(CHolidayEdit::FormOf(stored), &entry).Ok());
        EXPECT_EQ(entry, stored);
    }
}

class HolidayConfigTest : public CDeviceConfigTest
{
protected:
    // The holiday page shown and read; its table.
    CTableView* HolidayPage()
    {
        // The caller gets null and asserts on it, since a helper that returns a value cannot use
        // gtest's fatal assertions itself.
        if (Open("DVR-H") == nullptr || !Visit(DEVICE_PAGE_HOLIDAY))
            return nullptr;
        return m_pDialog->Form().m_pHolidayTreeView;
    }
    // Clicks a row's edit cell as the operator does; returns when the editor is gone.
    static void ClickEdit(CTableView* view, int row)
    {
        const QModelIndex cell = view->model()->index(row, CHolidayTempModel::kEditColumn);
        // The row has to be scrolled into view first: the click goes to a point in the viewport,
        // and a cell outside it has its rectangle outside too.
        view->scrollTo(cell);
        const QPoint centre = view->visualRect(cell).center();
        // An item view takes its mouse events through the viewport, so the click is sent there and
        // not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    static QString Cell(CTableView* view, int row, int column)
    {
        return view->model()->index(row, column).data().toString();
    }
    ConfigBlock<HolidayTable::kBytes> StoredTable()
    {
        return Stored<HolidayTable::kBytes>(DeviceRecord::HolidayTable);
    }
};

TEST_F(HolidayConfigTest, AnEditFromThePageRefusesAtItsFieldsAndReachesTheDeviceOnSave)
{
    CTableView* view = HolidayPage();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->rowCount(), HolidayTable::kEntryCount);
    // The table as the device holds it before the edit, kept to show that nothing is sent early
    // and to find which bytes the save changes.
    const auto before = StoredTable();

    QStringList tips;
    int result = -1;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CHolidayConfig*>(modal);
        if (editor == nullptr)
            return false;
        Ui::UiHolidayConfig& f = editor->Form();
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        // Both names are refused in the same open dialog. The tip is read straight after each
        // confirm, before the next refusal replaces it.
        for (const QString& name : {QString("  "), QString("Open 50%")}) {
            f.m_pLEditHolidayName->setText(name);
            editor->ConfirmButton()->click();
            tips << CToolTip::text();
        }
        EXPECT_TRUE(editor->isVisible());
        f.m_pLEditHolidayName->setText("Founders Day");
        f.m_pChkBoxEnableHoliday->setChecked(true);
        f.m_pComboBoxMode->setCurrentIndex(2);
        // isVisibleTo asks whether the field would show with its dialog, so it tells which mode's
        // fields are on offer. Index 2 shows the dates and hides the month lists.
        EXPECT_TRUE(f.m_pStartDateEdit->isVisibleTo(editor));
        EXPECT_FALSE(f.m_pStartMonthComboBox->isVisibleTo(editor));
        f.m_pStartDateEdit->setDate(QDate(2025, 7, 4));
        f.m_pEndDateEdit->setDate(QDate(2025, 7, 5));
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    });
    // Row 4 is an unused entry.
    ClickEdit(view, 4);
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(tips, QStringList({kHolidayEmpty, kHolidaySymbol}));
    // The row already shows the edit while the device's table is unchanged: the dialog hands its
    // result to the page's model, and only the save sends it.
    EXPECT_EQ(Cell(view, 4, 1), "Founders Day");
    EXPECT_EQ(Cell(view, 4, 3), "2025-7-4");
    EXPECT_EQ(StoredTable(), before) << "nothing is written before the save";

    ASSERT_TRUE(Save());
    const auto after = StoredTable();
    const std::size_t entry = HolidayTable::Entry(4);
    // Every changed offset must lie inside entry 4, from its first byte up to but not including
    // the next entry's.
    for (std::size_t offset : ChangedBytes(before, after)) {
        EXPECT_GE(offset, entry);
        EXPECT_LT(offset, entry + HolidayTable::kEntryBytes);
    }
    EXPECT_EQ(after[entry + HolidayTable::kEnable], 1);
    EXPECT_EQ(after[entry + HolidayTable::kMode], 2);
    EXPECT_EQ(U16(after.data(), entry + HolidayTable::kDate), 2025);
    // The last of the eight date bytes, the day of the end date.
    EXPECT_EQ(after[entry + HolidayTable::kDate + 7], 5);
    EXPECT_EQ(Text(after.data(), entry + HolidayTable::kName, HolidayTable::kNameBytes),
              "Founders Day");

    // A dialog opened again reads what the device kept.
    const int userID = m_hDevice->GetUserID();
    // The old dialog is destroyed so that the new one cannot show its working copy and has to read
    // the device.
    m_pDialog.reset();
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HOLIDAY));
    EXPECT_EQ(Cell(m_pDialog->Form().m_pHolidayTreeView, 4, 1), "Founders Day");
    EXPECT_EQ(Cell(m_pDialog->Form().m_pHolidayTreeView, 4, 2), "Open");
}

TEST_F(HolidayConfigTest, AnOverlapIsRefusedAndACancelledEditWritesNothing)
{
    CTableView* view = HolidayPage();
    ASSERT_NE(view, nullptr);
    const std::shared_ptr<QStringList> notices = CollectNotices();
    const QString stored = Cell(view, 1, 1);
    const int writesBefore = Calls("DVR-H", "set:1241");

    // Entry 1 is a day-mode holiday (24 to 26 December 2024); it is switched on, then a day
    // inside it is offered as entry 5 and refused, and that edit is cancelled.
    int stage = 0;
    // Two editors are opened one after the other, so their results are collected in order instead
    // of in a single variable.
    std::vector<int> results;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CHolidayConfig*>(modal);
        if (editor == nullptr)
            return false;
        Ui::UiHolidayConfig& f = editor->Form();
        QObject::connect(editor, &QDialog::finished, [&results](int code) { results.push_back(code); });
        // The stage tells the two openings apart: the first switches entry 1 on and confirms, each
        // later one offers the overlapping day.
        if (stage++ == 0) {
            EXPECT_EQ(f.m_pComboBoxMode->currentIndex(), 2);
            f.m_pChkBoxEnableHoliday->setChecked(true);
            editor->ConfirmButton()->click();
            return true;
        }
        f.m_pLEditHolidayName->setText("Again");
        f.m_pChkBoxEnableHoliday->setChecked(true);
        f.m_pComboBoxMode->setCurrentIndex(2);
        f.m_pStartDateEdit->setDate(QDate(2024, 12, 25));
        f.m_pEndDateEdit->setDate(QDate(2024, 12, 25));
        editor->ConfirmButton()->click();
        // The refusal leaves the editor open, so the cancel that follows is what ends it, giving
        // the Rejected expected in second place.
        EXPECT_TRUE(editor->isVisible());
        editor->CancelButton()->click();
        return true;
    });
    ClickEdit(view, 1);
    // The first editor has to be finished before row 5 is clicked, as the overlap is checked
    // against the entry it switches on.
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 1; }, 10000));
    const CHolidayTempModel::Entry christmas = m_pDialog->HolidayModel()->GetHoliday(1);
    ASSERT_EQ(christmas[HolidayTable::kEnable], 1);
    ClickEdit(view, 5);
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 2; }, 10000));
    EXPECT_EQ(results, std::vector<int>({QDialog::Accepted, QDialog::Rejected}));
    EXPECT_TRUE(notices->contains("The time cross.")) << notices->join('|').toStdString();
    EXPECT_EQ(Cell(view, 1, 1), stored);
    EXPECT_EQ(Cell(view, 5, 1), "");

    ASSERT_TRUE(Save());
    // The one write carries entry 1, now enabled; the cancelled entry 5 adds nothing to it.
    EXPECT_EQ(Calls("DVR-H", "set:1241"), writesBefore + 1);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:1241"), writesBefore + 1) << "an unchanged table is not sent";
}

// A save held at the General page and cancelled: the holiday table edited after it never
// reaches the device, the page keeps its edit, and the next save sends it.
TEST_F(HolidayConfigTest, ACancelledSaveSendsNoTableAndTheNextSaveSendsItsEdit)
{
    CTableView* view = HolidayPage();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    // A change on the General page gives the save a command to be held at, ahead of the holiday
    // table.
    m_pDialog->Form().m_plineEdit_DeviceName->setText("Hall");
    CHolidayTempModel* model = m_pDialog->HolidayModel();
    // The edit goes straight into the page's model, without the editor. GetHoliday gives the
    // current bytes, so Apply changes only what the form covers.
    HolidayEntry entry = model->GetHoliday(4);
    ASSERT_TRUE(CHolidayEdit::Apply(NamedHoliday("Founders Day"), &entry).Ok());
    ASSERT_TRUE(model->SetHoliday(4, entry));
    const auto before = StoredTable();
    const int tableWrites = Calls("DVR-H", "set:1241");
    // The counters are read before the command is stalled, so the checks below work with
    // differences.
    const int held = Calls("DVR-H", "held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1101", true));
    // The save is only started here and not waited for, because the cancel has to come while its
    // command is held.
    m_pDialog->ClickSaveBtn();
    // Waiting until the simulator reports the held command makes sure the cancel lands in the
    // middle of the save and not before it has begun.
    ASSERT_TRUE(WaitUntil([&] { return Calls("DVR-H", "held:set:1101") > held; }, 20000));
    ASSERT_NE(m_pDialog->Calls().Running(), nullptr);
    m_pDialog->Calls().Running()->Cancel();
    // Released only after the cancel, so the held command ends in a call that is already
    // cancelled. Once all calls have settled, a table sent in spite of that would show in the
    // count.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1101", false));
    ASSERT_TRUE(CallsSettled(m_pDialog->Calls(), 20000));
    EXPECT_EQ(Calls("DVR-H", "set:1241"), tableWrites) << "the table was sent after the cancel";
    EXPECT_EQ(StoredTable(), before);
    EXPECT_EQ(Cell(view, 4, 1), "Founders Day");

    CModalDriver questions(Answer(false));
    ASSERT_TRUE(Save());
    ASSERT_TRUE(CallsSettled(m_pDialog->Calls(), 20000));
    EXPECT_EQ(Calls("DVR-H", "set:1241"), tableWrites + 1);
    EXPECT_EQ(Text(StoredTable().data(), HolidayTable::Entry(4) + HolidayTable::kName,
                   HolidayTable::kNameBytes),
              "Founders Day");
}

// A weekday the lists do not offer shows no item, and an edit of the name keeps it.
TEST_F(HolidayConfigTest, AValueTheListsDoNotOfferIsKeptByAnEdit)
{
    CTableView* view = HolidayPage();
    ASSERT_NE(view, nullptr);
    CHolidayTempModel* model = m_pDialog->HolidayModel();
    HolidayEntry entry = model->GetHoliday(6);
    tagHolidayForm week;
    week.enabled = true;
    week.name = "Week";
    week.mode = 1;
    week.startWeekMonth = week.endWeekMonth = 3;
    week.startWeek = week.endWeek = 2;
    // 9 is a weekday the lists have no item for, yet Apply accepts it, which is how such a value
    // gets into the entry.
    week.startWeekday = week.endWeekday = 9;
    ASSERT_TRUE(CHolidayEdit::Apply(week, &entry).Ok());
    ASSERT_TRUE(model->SetHoliday(6, entry));

    int result = -1;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CHolidayConfig*>(modal);
        if (editor == nullptr)
            return false;
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        // -1 is QComboBox's index for no current item. The editor must not fall back to the first
        // one, or confirming would store that.
        EXPECT_EQ(editor->Form().m_pStartWeekComboBox->currentIndex(), -1);
        editor->Form().m_pLEditHolidayName->setText("Week 2");
        editor->ConfirmButton()->click();
        return true;
    });
    ClickEdit(view, 6);
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    const HolidayEntry edited = model->GetHoliday(6);
    EXPECT_EQ(Text(edited.data(), HolidayTable::kName, HolidayTable::kNameBytes), "Week 2");
    // Bytes 2 and 5 of the date are the start and end weekday in week mode. Both keep their 9
    // although no item was selected when the name was confirmed.
    EXPECT_EQ(edited[HolidayTable::kDate + 2], 9);
    EXPECT_EQ(edited[HolidayTable::kDate + 5], 9);
}

TEST_F(HolidayConfigTest, AStalledDeviceKeepsTheWindowPaintingWhileAnEditedTableIsSaved)
{
    CTableView* view = HolidayPage();
    ASSERT_NE(view, nullptr);
    CHolidayTempModel* model = m_pDialog->HolidayModel();
    HolidayEntry entry = model->GetHoliday(6);
    ASSERT_TRUE(CHolidayEdit::Apply(NamedHoliday("Stalled"), &entry).Ok());
    ASSERT_TRUE(model->SetHoliday(6, entry));
    // The stall is set before the probe starts the save, so the table's write gets no answer until
    // it is lifted.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1241", true));
    CEventLoopGapProbe probe;
    // Run starts the save and watches the event loop until the busy view appears, for 10 seconds
    // at most. If the write blocked the window's thread, the loop would stop turning and the check
    // below would fail.
    ASSERT_TRUE(probe.Run([&] { m_pDialog->ClickSaveBtn(); },
                          [] { return VisibleBusyView() != nullptr; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Dismissing the busy view gives up the stalled save. The page must be idle before the stall
    // is lifted, so that the next save starts on its own.
    VisibleBusyView()->reject();
    ASSERT_TRUE(WaitIdle());
    Site().Simulator().SetCommandStalled("DVR-H", "set:1241", false);
    // The edit was not taken as written: the next save sends it.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Text(StoredTable().data(), HolidayTable::Entry(6) + HolidayTable::kName,
                   HolidayTable::kNameBytes),
              "Stalled");
}

} // namespace
