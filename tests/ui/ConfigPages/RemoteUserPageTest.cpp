// The remote user page the configuration dialogs share, on a list of its own and rules that
// note what the page asked of them: what each run leaves alone when the rules refuse, where
// a new account's row goes, that an edit refreshes every row of its entry and that nothing
// is stored or removed before the operator accepted.
#include "ui/ConfigPages/RemoteUserPage.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/WarningDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <memory>

namespace {

// Answers the next question box, confirming or cancelling it.
class CQuestionAnswer
{
public:
    explicit CQuestionAnswer(bool confirm)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, confirm] {
            auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
            if (pBox == nullptr || !pBox->isVisible())
                return;
            ++asked;
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
        });
        m_timer.start(10);
    }
    int asked = 0;

private:
    QTimer m_timer;
};

struct tagUserPage
{
    using Entry = CRemoteUserEdit::Entry;
    CTableView table;
    std::map<int, QString> names{{0, "admin"}, {3, "guard"}};
    int free = 5;
    int addedRow = -1;
    bool administrator = true;
    std::optional<QString> editedName = QString("dawn"); // none: the editor is cancelled
    std::vector<int> edits;
    std::vector<int> removed;
    QStringList notices;
    std::unique_ptr<CRemoteUserPage> pPage;

    tagUserPage()
    {
        table.SetHeaderLabels({"Name", "Level", "Address", "MAC"});
        tagRemoteUserRules rules;
        rules.row = [this](int entry, bool afterAdd) {
            return tagRemoteUserRow{entry, names[entry], afterAdd ? "new" : "stored", "0.0.0.0",
                                    "00:00:00:00:00:00"};
        };
        rules.mayAdd = [this] { return administrator; };
        rules.freeEntry = [this] { return free; };
        rules.addedRow = [this] { return addedRow; };
        rules.modifyTarget = [](const tagRemoteUserSelection& selected) {
            return std::make_pair(selected.entry, int(CRemoteUserEdit::Modify));
        };
        rules.mayRemove = [this] { return administrator; };
        rules.entryToRemove = [](const tagRemoteUserSelection& selected) { return selected.entry; };
        rules.removalRefused = [](int entry) { return entry == 0; };
        rules.edit = [this](int, int entry) -> std::optional<Entry> {
            edits.push_back(entry);
            if (!editedName)
                return std::nullopt;
            Entry bytes{};
            bytes[0] = std::uint8_t(editedName->size());
            return bytes;
        };
        rules.store = [this](int entry, const Entry&) { names[entry] = *editedName; };
        rules.remove = [this](int entry) { removed.push_back(entry); };
        rules.inform = [this](const QString& text) { notices << text; };
        rules.deleteTitle = "Delete User";
        rules.deleteQuestion = "Sure?";
        pPage = std::make_unique<CRemoteUserPage>(tagRemoteUserView{&table}, rules, nullptr);
        pPage->ShowRows({0, 3});
    }
    void Select(int row) { table.setCurrentIndex(table.model()->index(row, 0)); }
    QString Text(int row, int column) const { return table.GetItemText(row, column); }
};

TEST(RemoteUserPage, AddStoresOnlyAnAcceptedAccountAndPutsItsRowWhereTheRulesSay)
{
    tagUserPage page;
    // A full table and a login user who may not add open no editor.
    page.free = -1;
    page.pPage->Add();
    EXPECT_EQ(page.notices, QStringList{"User number already achieved maximum."});
    page.free = 5;
    page.administrator = false;
    page.pPage->Add();
    EXPECT_TRUE(page.edits.empty());

    page.administrator = true;
    page.editedName.reset();
    page.pPage->Add();
    EXPECT_EQ(page.edits, std::vector<int>{5});
    EXPECT_EQ(page.table.RowCount(), 2);
    EXPECT_EQ(page.names.count(5), 0u);

    page.editedName = "dawn";
    page.addedRow = 1;
    page.pPage->Add();
    ASSERT_EQ(page.table.RowCount(), 3);
    EXPECT_EQ(page.Text(1, 0), "dawn");
    EXPECT_EQ(page.Text(1, 1), "new");
    EXPECT_EQ(page.Text(2, 0), "guard");
    page.Select(1);
    EXPECT_EQ(page.pPage->Selected().entry, 5);

    // A place after the last row (the NVR's: after the accounts held) is the end.
    page.free = 6;
    page.editedName = "dusk";
    page.addedRow = 3;
    page.pPage->Add();
    ASSERT_EQ(page.table.RowCount(), 4);
    EXPECT_EQ(page.Text(3, 0), "dusk");
}

TEST(RemoteUserPage, ModifyRefreshesTheRowsOfItsEntryAndDeleteAsksFirst)
{
    tagUserPage page;
    // Without a selection the target is out of the table: no editor.
    page.pPage->Modify();
    EXPECT_TRUE(page.edits.empty());
    page.Select(1);
    page.pPage->Modify();
    EXPECT_EQ(page.edits, std::vector<int>{3});
    EXPECT_EQ(page.Text(1, 0), "dawn");
    EXPECT_EQ(page.Text(1, 1), "stored");

    page.Select(0);
    page.pPage->Delete();
    EXPECT_EQ(page.notices, QStringList{"Can not delete administrator."});
    page.Select(1);
    {
        CQuestionAnswer answer(false);
        page.pPage->Delete();
        EXPECT_EQ(answer.asked, 1);
    }
    EXPECT_TRUE(page.removed.empty());
    EXPECT_EQ(page.table.RowCount(), 2);
    {
        CQuestionAnswer answer(true);
        page.pPage->Delete();
    }
    EXPECT_EQ(page.removed, std::vector<int>{3});
    ASSERT_EQ(page.table.RowCount(), 1);
    EXPECT_EQ(page.Text(0, 0), "admin");
}

} // namespace
