// The decoder list page against the simulated site.
#include "DecoderFixture.h"

#include "support/AppStyleSheet.h"

#include "ui/Decoder/DecodeDevManage.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Shell/PageMgr.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CDecoder;

namespace {

// Runs the decoder list page over decoders listed beforehand and checks its buttons, filter,
// sorting, limit, removal and own window. Rows are selected and read through the page's proxy, so
// a row number means a place in the shown order, not in the decoder list beneath. The page's slots
// are called directly. Those that open a modal window return only once it closes, so the driver
// that answers it must be set up before the call. After a removal Settle has to run before the
// rows are read.
class DecodeDevManageTest : public CDecoderPagesTest
{
protected:
    // The table opens sorted by name, A first.
    static void SortByName(CDecodeDevManage& page)
    {
        page.Form().m_pTreeView->sortByColumn(0, Qt::AscendingOrder);
    }
    // Replaces the selection by whole rows of the shown table. The first row given also becomes
    // the current one, with NoUpdate so that this leaves the selection alone. An empty list only
    // clears the selection and does not move the current row.
    static void Select(CDecodeDevManage& page, const QList<int>& rows)
    {
        CTableView* pTable = page.Form().m_pTreeView;
        pTable->clearSelection();
        for (int row : rows)
            pTable->selectionModel()->select(page.Proxy()->index(row, 0),
                                             QItemSelectionModel::Select
                                                 | QItemSelectionModel::Rows);
        if (!rows.isEmpty())
            pTable->selectionModel()->setCurrentIndex(page.Proxy()->index(rows.first(), 0),
                                                      QItemSelectionModel::NoUpdate);
    }
    // Follows the shown order and leaves out rows the filter hides.
    static QStringList Names(const CDecodeDevManage& page)
    {
        QStringList names;
        for (int row = 0; row < page.Proxy()->rowCount(); ++row)
            names << page.Proxy()->index(row, 0).data().toString();
        return names;
    }
    // Answers the removal question with Confirm.
    static CModalDriver::Handler Confirm(QStringList* questions)
    {
        // A box without a visible Cancel is no question and is left unhandled. The list is held by
        // pointer, so it must outlive the driver.
        return [questions](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            *questions << pBox->GetText();
            pBox->ConfirmButton()->click();
            return true;
        };
    }
};

TEST_F(DecodeDevManageTest, ButtonsFollowTheSelectionAndTheRight)
{
    for (int i = 0; i < 3; ++i)
        ListDecoder("D" + std::to_string(i), "10.0.0." + std::to_string(i + 1), 8000);
    CDecodeDevManage page(m_ui);
    EXPECT_EQ(page.GetPageType(), PAGE_DECODER_MANAGEMENT);
    const CDeviceManageClass& ui = page.Form();
    struct Case {
        QList<int> rows;
        bool modify;
        bool remove;
    };
    // Modify needs exactly one selected row, Remove at least one: with rows 0 and 2 selected only
    // Remove is enabled.
    for (const Case& c : {Case{{}, false, false}, Case{{1}, true, true},
                          Case{{0, 2}, false, true}}) {
        Select(page, c.rows);
        EXPECT_EQ(ui.m_pModifyBtn->isEnabled(), c.modify) << c.rows.size();
        EXPECT_EQ(ui.m_pRemoveBtn->isEnabled(), c.remove) << c.rows.size();
    }

    // Without decoder management only the search box is left.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    page.UpdateRight();
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.m_pAddBtn),
                             static_cast<QWidget*>(ui.m_pModifyBtn),
                             static_cast<QWidget*>(ui.m_pRemoveBtn),
                             static_cast<QWidget*>(ui.m_pConfigBtn),
                             static_cast<QWidget*>(ui.m_pDSCVBtn),
                             static_cast<QWidget*>(ui.m_pTreeView)})
        EXPECT_FALSE(pWidget->isEnabled()) << pWidget->objectName().toStdString();
    EXPECT_TRUE(ui.m_pSearchEdit->isEnabled());
}

TEST_F(DecodeDevManageTest, TheFilterTakesDotsAndBarsLiterallyAndKeepsThePattern)
{
    int i = 0;
    // The names are picked to expose a wrong reading: a dot taken as any character would let
    // 10.0.0 find the hall, and a bar taken as a choice would let a|b find a, b and aaa.
    for (const char* name : {"10.0.0 lobby", "10x0x0 hall", "a|b", "a", "b", "aaa"})
        ListDecoder(name, "10.0.1." + std::to_string(++i), 8000);
    CDecodeDevManage page(m_ui);
    SortByName(page);
    struct Case {
        const char* filter;
        QStringList names;
    };
    // Blanks around the text are dropped, and ^a$ does not find the row a, as an anchored pattern
    // would. The star does keep its pattern meaning: a* also matches no a at all, so even b is
    // shown. An empty filter shows everything.
    const Case cases[] = {
        {" 10.0.0 ", {"10.0.0 lobby"}},
        {"a|b", {"a|b"}},
        {"^a$", {}},
        {"a*", {"10.0.0 lobby", "10x0x0 hall", "a", "aaa", "a|b", "b"}},
        {"(", {}},
        {"", {"10.0.0 lobby", "10x0x0 hall", "a", "aaa", "a|b", "b"}},
    };
    for (const Case& c : cases) {
        page.Form().m_pSearchEdit->setText(c.filter);
        EXPECT_EQ(Names(page), c.names) << c.filter;
    }
}

TEST_F(DecodeDevManageTest, TheAddressColumnSortsByItsPaddedKey)
{
    ListDecoder("B", "10.0.0.10", 8000);
    ListDecoder("A", "10.0.0.9", 8000);
    CDecodeDevManage page(m_ui);
    QHeaderView* pHeader = page.Form().m_pTreeView->header();
    // Emitting the signal stands for a click on the header. It comes before the sort, so whatever
    // the page does on the click is already in place.
    pHeader->sectionClicked(1);
    page.Form().m_pTreeView->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Names(page), QStringList({"A", "B"}));
    pHeader->sectionClicked(0);
    page.Form().m_pTreeView->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(Names(page), QStringList({"B", "A"}));
}

// The page counts the rows it shows; the dialog counts the list and says when it is full.
TEST_F(DecodeDevManageTest, AddStopsAtSixtyFourShownRows)
{
    for (int i = 0; i < CDecodeDevManage::kMaxDecoders; ++i)
        ASSERT_FALSE(
            ListDecoder("Dec " + std::to_string(i), "10.8.0." + std::to_string(i + 1), 8000)
                .Empty());
    CDecodeDevManage page(m_ui);
    int opened = 0;
    QString told;
    // Counts the add dialogs, which tells the page's own refusal (none opened) from the dialog's
    // (one opened). Other windows are left unhandled.
    CModalDriver driver([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CAddDecoderDialog*>(pModal);
        if (pDialog == nullptr)
            return false;
        ++opened;
        Fill(pDialog, "One more", "127.0.0.1", QString::number(Port("DEC-28")), "admin",
             "12345");
        pDialog->ConfirmButton()->click();
        told = NoticeText();
        // Nothing was added: the operator gives up.
        pDialog->reject();
        return true;
    });
    page.OnAddbtn_clicked();
    EXPECT_EQ(NoticeText(), "Decoder number already achieved maximum.");
    EXPECT_EQ(opened, 0);

    // The page and the dialog use the same words, so the first notice must be gone before the
    // second is awaited.
    HideNotices();
    // This leaves 11 rows, Dec 1 and Dec 10 to Dec 19. That is below the limit, so the page opens
    // the dialog although the list itself is full.
    page.Form().m_pSearchEdit->setText("Dec 1");
    page.OnAddbtn_clicked();
    EXPECT_EQ(opened, 1);
    // The dialog's Confirm says the list is full.
    EXPECT_EQ(told, "Decoder number already achieved maximum.");
    Settle(&page);
    EXPECT_EQ(DecoderList()->rowCount(), CDecodeDevManage::kMaxDecoders);
    EXPECT_TRUE(Decoders()->GetDecoderByName("One more").Empty());
}

TEST_F(DecodeDevManageTest, RemovalGoesFromTheLastRowAndMovesTheCurrentRow)
{
    for (int i = 0; i < 6; ++i)
        ListDecoder("R" + std::to_string(i), "10.0.2." + std::to_string(i + 1), 8000);
    // The handle shows whether the decoder itself is gone and not just its row: it must turn empty
    // after the removal.
    CHandle<CDecoder> hOnline = Decoders()->GetDecoderByName("R5");
    CDecodeDevManage page(m_ui);
    SortByName(page);
    QStringList questions;
    CModalDriver driver(Confirm(&questions));

    // Rows 2 and 5 are R2 and R5. Taking row 2 away first would move R5 up to row 4, so the last
    // row has to go first.
    Select(page, {2, 5});
    page.OnRemovebtn_clicked();
    Settle(&page);
    // Two decoders are removed on a single question, and the current row is then 0.
    EXPECT_EQ(questions, QStringList({"Are you sure you want to delete selected decoder?"}));
    EXPECT_EQ(Names(page), QStringList({"R0", "R1", "R3", "R4"}));
    EXPECT_TRUE(hOnline.Empty());
    EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), 0);

    // Each pair is the row removed and the current row expected after it. Of R0, R1, R3, R4,
    // removing row 3 takes R4 and moves up to row 2; removing row 0 takes R0 and stays at 0, since
    // there is no row above.
    for (const auto& step : {std::pair<int, int>{3, 2}, std::pair<int, int>{0, 0}}) {
        Select(page, {step.first});
        page.OnRemovebtn_clicked();
        Settle(&page);
        EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), step.second) << step.first;
    }
    EXPECT_EQ(Names(page), QStringList({"R1", "R3"}));
    // Gone from the databases as well.
    EXPECT_TRUE(Decoders()->GetDecoderByName("R0").Empty());
}

TEST_F(DecodeDevManageTest, ShowModalRunsThePageInItsOwnWindow)
{
    QWidget owner;
    auto* pPage = new CDecodeDevManage(m_ui);
    bool shown = false;
    // Everything about the open window is checked in here, as ShowModal returns only after its
    // Close button was clicked.
    CModalDriver driver([&](QWidget* pModal) {
        if (pModal != pPage->Window())
            return false;
        shown = pPage->isVisible();
        EXPECT_EQ(pPage->Window()->GetTitle(), "Device Management");
        EXPECT_EQ(pPage->Window()->size(), QSize(900, 600));
        pPage->Window()->CloseButton()->click();
        return true;
    });
    pPage->ShowModal(&owner);
    EXPECT_TRUE(shown);
    // Closing the window neither deletes the page nor takes it off the page manager; only its
    // deletion does, and that is left to the caller.
    EXPECT_EQ(m_ui.Pages()->FindPage(PAGE_DECODER_MANAGEMENT), pPage);
    delete pPage;
    EXPECT_EQ(m_ui.Pages()->FindPage(PAGE_DECODER_MANAGEMENT), nullptr);
}

// Under the client's stylesheet the list is a grey page on its own and lets its window's
// background show in the window.
TEST_F(DecodeDevManageTest, InItsWindowTheListTakesTheWindowsBackground)
{
    CAppStyleSheet styleSheet;
    // Without the stylesheet the colours compared below would mean nothing, so the test stops
    // here.
    ASSERT_TRUE(styleSheet.Loaded());
    QWidget owner;
    auto* pPage = new CDecodeDevManage(m_ui);
    pPage->resize(400, 300);
    const QColor grey(204, 204, 204);
    EXPECT_EQ(Drawn(pPage).pixelColor(2, 2), grey);
    QColor inWindow;
    QColor windowBehind;
    CModalDriver driver([&](QWidget* pModal) {
        if (pModal != pPage->Window())
            return false;
        // A point of the page's margin, and one of the window's frame outside the page.
        const QImage window = Drawn(pPage->Window());
        inWindow = window.pixelColor(pPage->mapTo(pPage->Window(), QPoint(2, 2)));
        windowBehind = window.pixelColor(pPage->mapTo(pPage->Window(), QPoint(-2, 2)));
        pPage->Window()->CloseButton()->click();
        return true;
    });
    pPage->ShowModal(&owner);
    // Both checks are needed: equal colours alone would also pass if the window behind were the
    // same grey.
    EXPECT_NE(inWindow, grey);
    EXPECT_EQ(inWindow, windowBehind);
    delete pPage;
}

} // namespace
