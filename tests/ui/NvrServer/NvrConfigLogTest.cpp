// The Log page of the NVR configuration dialog: the filters and searching the simulated
// NVR server's own log.
#include "NvrConfigFixture.h"

#include "ui/Public/Progress.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"

#include <QComboBox>
#include <QDateTimeEdit>

using namespace Vantic;

namespace VanticTest {
namespace {

using CNvrConfigLogTest = CNvrConfigTest;

// Each entry pairs a code with its text, and every list checked here has at least one entry. Major
// type 0 has a single entry, which is why the minor box below shows one item for it.
TEST(CNvrLogTypes, MinorTypesFollowTheMajorType)
{
    const auto operation = CNvrConfigLogic::LogMinorTypes(3);
    ASSERT_EQ(operation.size(), 67u);
    EXPECT_EQ(operation.front().first, 0);
    // The codes have gaps: index 1 holds 65 but index 5 holds 80, not 69. A position in the list
    // therefore cannot stand for the code.
    EXPECT_EQ(operation[1].first, 65);
    EXPECT_EQ(operation[5].first, 80);
    EXPECT_EQ(operation.back().first, 144);
    EXPECT_EQ(CNvrConfigLogic::LogMinorTypes(1).size(), 7u);
    EXPECT_EQ(CNvrConfigLogic::LogMinorTypes(2).size(), 12u);
    EXPECT_EQ(CNvrConfigLogic::LogMinorTypes(4).size(), 10u);
    EXPECT_EQ(CNvrConfigLogic::LogMinorTypes(0).size(), 1u);
}

TEST_F(CNvrConfigLogTest, FiltersFollowTheModeAndTheLogIsListed)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_LOG));
    // Mode 0 uses neither filter. Mode 1 enables the type boxes alone, and mode 3 enables the
    // times.
    EXPECT_FALSE(f.m_pMainTypecomboBox->isEnabled());
    EXPECT_FALSE(f.m_pLogStartDateTimeEdit->isEnabled());
    f.m_pQueryModecomboBox->setCurrentIndex(1);
    EXPECT_TRUE(f.m_pMainTypecomboBox->isEnabled());
    EXPECT_FALSE(f.m_pLogStartDateTimeEdit->isEnabled());
    f.m_pQueryModecomboBox->setCurrentIndex(3);
    EXPECT_TRUE(f.m_pLogStopDateTimeEdit->isEnabled());
    // The major type is looked up by its stored code, so the test does not depend on its position
    // in the box. The 67 minor types match the list checked in CNvrLogTypes.
    f.m_pMainTypecomboBox->setCurrentIndex(f.m_pMainTypecomboBox->findData(3));
    EXPECT_EQ(f.m_pMinorTypecomboBox->count(), 67);
    f.m_pMainTypecomboBox->setCurrentIndex(0);
    EXPECT_EQ(f.m_pMinorTypecomboBox->count(), 1);

    // The whole last day, every type.
    f.m_pQueryModecomboBox->setCurrentIndex(0);
    f.m_pLogSearchBtn->click();
    ASSERT_TRUE(WaitIdle());
    // The search runs in its own thread, so an idle dialog is not enough: the thread must have
    // stopped and the progress window must be gone before the rows are final.
    ASSERT_TRUE(WaitUntil([&] {
        RemoteLogSearchThread* pThread = pDialog->LogSearchThread();
        return pThread != nullptr && !pThread->isRunning()
               && pDialog->findChild<CProgress*>() == nullptr;
    }, 20000));
    // Lets events still queued at the end of the search run before the rows are counted.
    QCoreApplication::processEvents();
    CTableView* table = f.m_pLogTreeView;
    ASSERT_GT(table->RowCount(), 50);
    EXPECT_EQ(table->GetItemText(0, 0), "1");
    // The last number equals the row count, so a numbering that restarted part way through the
    // list would show here.
    EXPECT_EQ(table->GetItemText(table->RowCount() - 1, 0), QString::number(table->RowCount()));
}

TEST_F(CNvrConfigLogTest, ARefusedSearchSaysWhyAndBackwardsTimesStopTheTimedModes)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_LOG));
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "find", 13, 1));
    // No handler is given; the driver is used for the texts it collects in m_texts.
    CModalDriver driver;
    f.m_pLogSearchBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return driver.m_texts.contains("No query log privilege."); },
                          5000));
    EXPECT_EQ(f.m_pLogTreeView->RowCount(), 0);

    f.m_pQueryModecomboBox->setCurrentIndex(2);
    // One second past the stop time is the smallest step that makes the range run backwards at
    // this resolution.
    f.m_pLogStartDateTimeEdit->setDateTime(f.m_pLogStopDateTimeEdit->dateTime().addSecs(1));
    // Taken after the refused search. The counter must not move, which shows that the times are
    // checked before the NVR is asked.
    const int searches = Calls("find");
    f.m_pLogSearchBtn->click();
    EXPECT_EQ(NoticeText(), "The start time should be earlier than end time.");
    EXPECT_EQ(Calls("find"), searches);
}

// An NVR that never ends its search is given up on at the search's limit (shortened here).
TEST_F(CNvrConfigLogTest, ASearchThatNeverEndsFails)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(NVR_PAGE_LOG));
    // The thread object exists as soon as the page has been visited, so the limit can be set
    // before the search starts.
    pDialog->LogSearchThread()->SetSearchingLimitMs(300);
    // The count of -1 keeps the fault on for the whole search; ClearFaults removes it once the
    // search has been given up.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "findslow", 0, -1));
    // Clears the way for the notice checked at the end, which has to come from this search.
    HideNotices();
    pDialog->Form().m_pLogSearchBtn->click();
    ASSERT_TRUE(WaitUntil([&] {
        return !pDialog->IsBusy() && !pDialog->LogSearchThread()->isRunning()
               && pDialog->findChild<CProgress*>() == nullptr;
    }, 20000));
    Site().Simulator().ClearFaults(kNvr);
    EXPECT_TRUE(WaitUntil([] { return NoticeText().endsWith(" Log search failed!"); }, 5000))
        << NoticeText().toStdString();
    EXPECT_EQ(pDialog->Form().m_pLogTreeView->RowCount(), 0);
}

} // namespace
} // namespace VanticTest
