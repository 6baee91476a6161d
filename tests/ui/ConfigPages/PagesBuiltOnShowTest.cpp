// A screen's pages built on first show by one table: each page's steps once and in order,
// the opening's step whenever the page is built, and Tab from the page list through the page
// shown to the bottom bar, whichever pages were built and in what order.
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace {

// A list on the left, a stack of four pages, a bar of two buttons. Page 0 is built with
// the screen; pages 1 and 2 on first show; page 3 has no fields in the chain.
struct CScreen
{
    QWidget window;
    QListWidget* pList = nullptr;
    QStackedWidget* pStack = nullptr;
    QPushButton* pReboot = nullptr;
    QPushButton* pSave = nullptr;
    std::vector<QWidget*> pages;
    std::vector<std::vector<QWidget*>> fields{4};
    std::vector<std::string> steps;
    std::unique_ptr<CPagesBuiltOnShow> pPages;

    CScreen()
    {
        auto* pLayout = new QVBoxLayout(&window);
        pList = new QListWidget(&window);
        pStack = new QStackedWidget(&window);
        pLayout->addWidget(pList);
        pLayout->addWidget(pStack);
        for (int page = 0; page < 4; ++page) {
            pList->addItem(QString::number(page));
            pages.push_back(new QWidget);
            pages.back()->setLayout(new QVBoxLayout);
            pStack->addWidget(pages.back());
        }
        pReboot = new QPushButton(QStringLiteral("Reboot"), &window);
        pSave = new QPushButton(QStringLiteral("Save"), &window);
        pLayout->addWidget(pReboot);
        pLayout->addWidget(pSave);
        // Made in an order of its own: the chain is not the order of creation.
        AddField(0, new QLineEdit);
        AddField(0, new QLineEdit);
        pPages = std::make_unique<CPagesBuiltOnShow>(std::vector<QWidget*>{pList},
                                                     std::vector<QWidget*>{pReboot, pSave});
        for (int page = 0; page < 4; ++page) {
            CPagesBuiltOnShow::tagPage entry;
            entry.id = 10 + page;
            entry.builtWithScreen = page == 0;
            const std::string name = std::to_string(page);
            entry.form = [this, page, name] {
                steps.push_back("form " + name);
                if (page == 1) {
                    auto* pEditable = new QComboBox;
                    pEditable->setEditable(true);
                    auto* pLabel = new QWidget; // takes no focus: left out of the chain
                    AddField(1, new QSpinBox);
                    AddField(1, pLabel);
                    AddField(1, pEditable);
                    AddField(1, new QLineEdit);
                    // The form's own order, the reverse of the Part's.
                    QWidget::setTabOrder(fields[1][3], fields[1][2]);
                    QWidget::setTabOrder(fields[1][2], fields[1][0]);
                } else if (page == 2) {
                    AddField(2, new QPushButton(QStringLiteral("Set")));
                } else if (page == 3) {
                    new QLineEdit(pages[3]);
                }
            };
            entry.controls = [this, name] { steps.push_back("controls " + name); };
            entry.connections = [this, name] { steps.push_back("connections " + name); };
            entry.helpText = [this, name] { steps.push_back("help " + name); };
            entry.opened = [this, name] { steps.push_back("opened " + name); };
            entry.built = [this, name] { steps.push_back("built " + name); };
            if (page != 3)
                entry.fields = [this, page] { return fields[std::size_t(page)]; };
            pPages->Add(std::move(entry));
        }
        pPages->LinkChain();
        window.resize(400, 600);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void AddField(int page, QWidget* pWidget)
    {
        pages[std::size_t(page)]->layout()->addWidget(pWidget);
        fields[std::size_t(page)].push_back(pWidget);
    }
    void Show(int page)
    {
        pPages->Build(10 + page);
        pStack->setCurrentIndex(page);
    }
    // The widgets Tab reaches from the list, up to the last of the bar.
    std::vector<QWidget*> TabWalk()
    {
        pList->setFocus();
        std::vector<QWidget*> walk;
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* pFocus = QApplication::focusWidget();
            // A compound field has the focus in its part that takes it.
            while (pFocus != nullptr && pFocus->parentWidget() != nullptr
                   && pFocus->parentWidget() != pages[std::size_t(pStack->currentIndex())]
                   && pFocus->parentWidget() != &window)
                pFocus = pFocus->parentWidget();
            walk.push_back(pFocus);
            if (pFocus == pSave)
                break;
        }
        return walk;
    }
    std::vector<QWidget*> Expected(int page)
    {
        std::vector<QWidget*> expected;
        for (QWidget* pField : fields[std::size_t(page)]) {
            if (pField->focusPolicy() != Qt::NoFocus)
                expected.push_back(pField);
        }
        expected.push_back(pReboot);
        expected.push_back(pSave);
        return expected;
    }
};

} // namespace

TEST(PagesBuiltOnShow, EachPageIsBuiltOnceItsStepsInOrderTheOpeningsWhenItHasBeenRead)
{
    CScreen screen;
    EXPECT_TRUE(screen.pPages->IsBuilt(10));
    EXPECT_FALSE(screen.pPages->IsBuilt(11));
    EXPECT_TRUE(screen.steps.empty());

    EXPECT_TRUE(screen.pPages->Build(11));
    EXPECT_FALSE(screen.pPages->Build(11));
    EXPECT_FALSE(screen.pPages->Build(99));
    EXPECT_EQ(screen.steps, (std::vector<std::string>{"form 1", "controls 1", "connections 1",
                                                      "help 1", "built 1"}));
    screen.steps.clear();
    screen.pPages->Opened();
    EXPECT_EQ(screen.steps, (std::vector<std::string>{"opened 0", "opened 1"}));
    screen.steps.clear();
    screen.pPages->Build(12);
    EXPECT_EQ(screen.steps, (std::vector<std::string>{"form 2", "controls 2", "connections 2",
                                                      "help 2", "opened 2", "built 2"}));
}

TEST(PagesBuiltOnShow, TabGoesFromTheListThroughThePageShownToTheBar)
{
    // Built in an order other than the chain's, the page without fields among them.
    for (const std::vector<int>& order : {std::vector<int>{2, 1, 3}, std::vector<int>{3, 1, 2}}) {
        CScreen screen;
        EXPECT_EQ(screen.TabWalk(), screen.Expected(0));
        for (int page : order) {
            screen.Show(page);
            EXPECT_EQ(screen.TabWalk(), screen.Expected(page)) << "page " << page;
        }
        for (int page = 0; page < 4; ++page) {
            screen.Show(page);
            EXPECT_EQ(screen.TabWalk(), screen.Expected(page)) << "page " << page;
        }
    }
}
