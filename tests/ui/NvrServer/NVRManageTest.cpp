// The NVR page against the simulated site.
#include "NvrServerFixture.h"

#include "ui/NvrServer/NVRManage.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Shell/PageMgr.h"

#include <QSortFilterProxyModel>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CNVR;

namespace {

// Selects the rows of the list as shown, the first one current.
void Select(CNVRManage& page, const QList<int>& rows)
{
    CTableView* pTable = page.Form().m_pTreeView;
    pTable->clearSelection();
    // Indexes come from the proxy, so a row number counts in the present sort and filter. Each
    // call adds one whole row to the selection, which is why the old selection is cleared first.
    for (int row : rows)
        pTable->selectionModel()->select(page.Proxy()->index(row, 0),
                                         QItemSelectionModel::Select
                                             | QItemSelectionModel::Rows);
    // NoUpdate moves the current index and leaves the selection alone, so a selection of several
    // rows survives. With an empty list the current index stays where it was.
    if (!rows.isEmpty())
        pTable->selectionModel()->setCurrentIndex(page.Proxy()->index(rows.first(), 0),
                                                  QItemSelectionModel::NoUpdate);
}

TEST_F(NvrServerTest, PageButtonsFollowTheRightAndTheSelection)
{
    for (int i = 0; i < 3; ++i)
        ListNVR("N" + std::to_string(i), 9000 + i);
    CNVRManage page(m_ui);
    EXPECT_EQ(page.GetPageType(), PAGE_NVR_MANAGEMENT);
    const CDeviceManageClass& ui = page.Form();
    // Remove accepts several rows, while Modify and Config need exactly one, as the single
    // selection further down shows.
    Select(page, {0, 1});
    EXPECT_TRUE(ui.m_pAddBtn->isEnabled());
    EXPECT_TRUE(ui.m_pDSCVBtn->isEnabled());
    EXPECT_TRUE(ui.m_pRemoveBtn->isEnabled());
    EXPECT_FALSE(ui.m_pModifyBtn->isEnabled());
    EXPECT_FALSE(ui.m_pConfigBtn->isEnabled());
    Select(page, {1});
    EXPECT_TRUE(ui.m_pModifyBtn->isEnabled());
    EXPECT_TRUE(ui.m_pConfigBtn->isEnabled());

    // The page was built under the earlier user, so UpdateRight has to follow the login. The test
    // leaves row 1 selected, so the buttons must go off because of the right and not for lack of a
    // selection.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    page.UpdateRight();
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QPushButton* pButton : {static_cast<QPushButton*>(ui.m_pAddBtn),
                                 static_cast<QPushButton*>(ui.m_pModifyBtn),
                                 static_cast<QPushButton*>(ui.m_pRemoveBtn),
                                 static_cast<QPushButton*>(ui.m_pConfigBtn),
                                 static_cast<QPushButton*>(ui.m_pDSCVBtn)})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
    // A double-click passes by the buttons: it opens nothing either.
    bool opened = false;
    CModalDriver driver([&](QWidget*) {
        opened = true;
        return false;
    });
    page.OnDoubleClicked(page.Proxy()->index(1, 0));
    EXPECT_FALSE(opened);
}

TEST_F(NvrServerTest, SearchSortAndTheLimit)
{
    for (int i = 0; i < CNVRManage::kMaxNVRs; ++i)
        ASSERT_FALSE(ListNVR((i % 2 ? "Front " : "Back ") + std::to_string(i), 9000,
                             "10.0.0." + std::to_string(i + 1))
                         .Empty());
    CNVRManage page(m_ui);
    struct Case
    {
        const char* filter;
        int rows;
    };
    // The filter is trimmed, ignores case and matches literally: "nt 1" finds Front 1, 11, 13 and
    // 15, "*" finds nothing, and blanks alone show all 16.
    for (const Case& c : {Case{"  fRONT ", 8}, Case{"nt 1", 4}, Case{"*", 0}, Case{"   ", 16}}) {
        page.OnSearchDev(c.filter);
        EXPECT_EQ(page.Proxy()->rowCount(), c.rows) << c.filter;
    }
    // The address column sorts field by field.
    page.OnSortTable(1);
    page.Form().m_pTreeView->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(page.Proxy()->index(8, 1).data().toString(), "10.0.0.9");
    EXPECT_EQ(page.Proxy()->index(9, 1).data().toString(), "10.0.0.10");

    // Full, whatever the filter hides.
    page.OnSearchDev("Front 1");
    bool opened = false;
    CModalDriver driver([&](QWidget*) {
        opened = true;
        return false;
    });
    // Only four rows are visible here, so the refusal must come from the number of NVRs and not
    // from the rows shown.
    page.OnAddBtn();
    EXPECT_EQ(NoticeText(), "NVR number already achieved maximum.");
    EXPECT_FALSE(opened);
}

TEST_F(NvrServerTest, RemovalAsksAndKeepsASensibleCurrentRow)
{
    for (int i = 0; i < 6; ++i)
        ListNVR("R" + std::to_string(i), 9000 + i);
    const CHandle<CNVR> hArmed = NVRMgr()->GetNVRByName("R3");
    Vantic::CAlarmMgr::GetInstance()->ArmNVR(hArmed);
    CNVRManage page(m_ui);
    page.Form().m_pTreeView->sortByColumn(0, Qt::AscendingOrder);
    // Builds a driver callback that answers questions only: a modal that is no CWarningDlg, or
    // whose Cancel button is hidden, is left alone. The text is read before the click that ends
    // the box. The list is held by pointer and must outlive the drivers, so it is declared ahead
    // of them.
    const auto answer = [](bool confirm, QStringList* questions) {
        return [confirm, questions](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            *questions << pBox->GetText();
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    };
    QStringList questions;
    {
        // The scope ends this driver before the confirming one is created, so the two never
        // compete for the same question.
        CModalDriver decline(answer(false, &questions));
        Select(page, {3});
        page.OnRemoveBtn();
    }
    EXPECT_EQ(questions, QStringList{"Are you sure you want to delete selected NVR?"});
    EXPECT_EQ(NVRs()->rowCount(), 6);

    CModalDriver confirm(answer(true, &questions));
    Select(page, {3});
    page.OnRemoveBtn();
    CDeviceManageTest::Settle(&page);
    EXPECT_TRUE(hArmed.Empty());
    EXPECT_EQ(NVRs()->rowCount(), 5);
    // Row 3 is gone and the row above it becomes current.
    EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), 2);

    // The list is now R0, R1, R2, R4, R5, so rows 1 and 3 are R1 and R4. Afterwards the current
    // row is 0, the one above the first removed row.
    Select(page, {1, 3});
    page.OnRemoveBtn();
    CDeviceManageTest::Settle(&page);
    EXPECT_EQ(NVRs()->rowCount(), 3);
    EXPECT_TRUE(NVRMgr()->GetNVRByName("R1").Empty());
    EXPECT_TRUE(NVRMgr()->GetNVRByName("R4").Empty());
    EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), 0);
}

} // namespace
