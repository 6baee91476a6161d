/*
 * Checks how CPlayWndLayout reads grid templates from XML and arranges play windows by them. The
 * loading tests compare the parsed cells with the split type tables; the others build a
 * LayoutFixture, whose constructor runs Init, and then read positions and visibility back from the
 * container's QGridLayout. Split types, single window mode and neighbour lookup are exercised on
 * that grid. The last tests cover a template file that is missing or changes between two layouts.
 */
#include "ui/PlayWndLayout/PlayWndLayout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The ":/" prefix names a Qt resource built into the program, so no file on disk is involved.
const QString kTemplates = QStringLiteral(":/template/Default.xml");

// A container with a number of play windows laid out by one engine.
struct LayoutFixture
{
    explicit LayoutFixture(int windowCount, int splitType)
    {
        container = std::make_unique<QWidget>();
        tagLayoutInitParam param;
        param.templatePath = kTemplates;
        param.container = container.get();
        for (int i = 0; i < windowCount; ++i) {
            auto* window = new QWidget(container.get());
            window->setObjectName(QStringLiteral("w%1").arg(i));
            windows.push_back(window);
            param.windows << window;
        }
        param.splitType = splitType;
        layout.Init(param);
    }
    // Null when the container has no layout or one of another kind; Cell relies on that to report
    // a window as not placed.
    QGridLayout* Grid() const { return qobject_cast<QGridLayout*>(container->layout()); }
    // Grid position of a window: row, column, rowSpan, columnSpan; all -1 when not placed.
    std::vector<int> Cell(int windowId) const
    {
        QGridLayout* grid = Grid();
        // indexOf gives -1 for a widget the grid does not hold, for example one hidden by the
        // current split.
        const int index = grid ? grid->indexOf(windows[static_cast<size_t>(windowId)]) : -1;
        if (index < 0)
            return {-1, -1, -1, -1};
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return {row, column, rowSpan, columnSpan};
    }
    QWidget* W(int id) const { return windows[static_cast<size_t>(id)]; }

    // Members are destroyed in reverse order, so layout goes before the container it works on. The
    // windows are children of the container and are deleted with it, which is why the vector holds
    // plain pointers.
    std::unique_ptr<QWidget> container;
    std::vector<QWidget*> windows;
    CPlayWndLayout layout;
};

} // namespace

TEST(PlayWndLayoutTest, TemplatesMatchTheirNamesAndCoverTheGrid)
{
    CLayoutTemplateSet templates;
    ASSERT_TRUE(CPlayWndLayout::LoadTemplates(kTemplates, templates));
    EXPECT_EQ(templates.GetCount(), 19);
    ASSERT_NE(templates.Find("2x2-2"), nullptr);
    ASSERT_NE(templates.Find("2x2-3"), nullptr);
    for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
        const tagLayoutTemplate* layoutTemplate =
            templates.Find(CPlayWndLayout::GetTemplateName(type));
        ASSERT_NE(layoutTemplate, nullptr) << type;
        const int side = CPlayWndLayout::GetGridSize(type);
        EXPECT_EQ(layoutTemplate->Type, side);
        EXPECT_EQ(layoutTemplate->GetElementCount(), CPlayWndLayout::GetWindowCount(type));
        // Every grid position covered by exactly one cell, ids in file order.
        std::vector<int> covered(static_cast<size_t>(side * side), 0);
        // Counts how often the cells cover each position, numbered row by row: with side 3, row 1
        // and column 2 give 1 * 3 + 2 = 5. A gap leaves 0 and an overlap gives 2, so both fail
        // below.
        for (int i = 0; i < layoutTemplate->GetElementCount(); ++i) {
            const tagLayoutElement* cell = layoutTemplate->GetElement(i);
            EXPECT_EQ(cell->id, i);
            EXPECT_TRUE(cell->name.empty());
            for (int r = cell->row; r < cell->row + cell->rowSpan; ++r)
                for (int c = cell->column; c < cell->column + cell->columnSpan; ++c)
                    ++covered[static_cast<size_t>(r * side + c)];
        }
        for (int count : covered)
            EXPECT_EQ(count, 1) << layoutTemplate->Name;
    }
    // The spacer is the fifth element, at index 4. It carries a name, while the window cells
    // checked above have none. Indexes on either side of the valid range give null.
    EXPECT_EQ(templates.Find("2x2-3")->GetElement(4)->name, "QSpacerItem");
    EXPECT_EQ(templates.Find("2x2-3")->GetElement(5), nullptr);
    EXPECT_EQ(templates.Find("2x2-3")->GetElement(-1), nullptr);
}

TEST(PlayWndLayoutTest, ReadingRulesForCellsAndBadFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both templates are named 1x1-2. The first has two cells and no type, the second has type 4
    // and no cells, so the values read back show that the later one replaced the first whole
    // instead of being merged into it.
    file.write("<Root><Other><Name>x</Name></Other>"
               "<ElementConfig><Name>1x1-2</Name><rowstretch>2,,x</rowstretch>"
               "<ElementItems><Element id=\"1.7\" row=\"3abc\" column=\"\" rowSpan=\"1\""
               " columnSpan=\"1\"/><element name=\"QSpacerItem\" id=\"0\"/></ElementItems>"
               "</ElementConfig>"
               "<ElementConfig><Name>1x1-2</Name><Type>4</Type></ElementConfig></Root>");
    file.close();

    CLayoutTemplateSet templates;
    ASSERT_TRUE(CPlayWndLayout::LoadTemplates(path, templates));
    ASSERT_EQ(templates.GetCount(), 1);
    // The later same-named template replaces the first.
    EXPECT_EQ(templates.Find("1x1-2")->Type, 4);
    EXPECT_EQ(templates.Find("1x1-2")->GetElementCount(), 0);

    // The same cells are read again under a name used only once, because the replacement above
    // left none of them to look at.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<Root><ElementConfig><Name>a</Name><ElementItems><Element id=\"1.7\""
               " row=\"3abc\" column=\"\" rowSpan=\"1\" columnSpan=\"1\"/>"
               "<element name=\"QSpacerItem\" id=\"0\"/></ElementItems></ElementConfig></Root>");
    file.close();
    ASSERT_TRUE(CPlayWndLayout::LoadTemplates(path, templates));
    const tagLayoutTemplate* read = templates.Find("a");
    ASSERT_NE(read, nullptr);
    // A template without a Type element reads as -1.
    EXPECT_EQ(read->Type, -1);
    // The lower-case "element" tag counts as a cell just like "Element".
    ASSERT_EQ(read->GetElementCount(), 2);
    // Numbers are taken from the leading digits: "1.7" gives 1, "3abc" gives 3 and the empty
    // column gives 0.
    EXPECT_EQ(read->GetElement(0)->id, 1);
    EXPECT_EQ(read->GetElement(0)->row, 3);
    EXPECT_EQ(read->GetElement(0)->column, 0);
    EXPECT_EQ(read->GetElement(1)->name, "QSpacerItem");

    // Unreadable or broken files leave the set as it was.
    EXPECT_FALSE(CPlayWndLayout::LoadTemplates(dir.filePath(QStringLiteral("none.xml")), templates));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The tags are never closed, so parsing fails after the file has been opened, unlike the
    // missing file above.
    file.write("<Root><ElementConfig>");
    file.close();
    EXPECT_FALSE(CPlayWndLayout::LoadTemplates(path, templates));
    EXPECT_NE(templates.Find("a"), nullptr);
}

TEST(PlayWndLayoutTest, SplitTypeTables)
{
    struct Case { int type; int windows; int side; const char* name; };
    // Valid types run from 1 to 17. Numbers outside that range give 0 windows, side 0 and an empty
    // name instead of failing.
    const Case cases[] = {{1, 1, 1, "1x1-1"}, {3, 6, 3, "3x3-6"}, {6, 10, 4, "4x4-10"},
                          {9, 10, 5, "5x5-10"}, {16, 32, 7, "7x7-32"}, {17, 64, 8, "8x8-64"},
                          {0, 0, 0, ""}, {18, 0, 0, ""}, {-1, 0, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CPlayWndLayout::GetWindowCount(c.type), c.windows) << c.type;
        EXPECT_EQ(CPlayWndLayout::GetGridSize(c.type), c.side) << c.type;
        EXPECT_EQ(CPlayWndLayout::GetTemplateName(c.type), c.name) << c.type;
    }

    struct Find { int min; int max; int type; };
    // The answer is the lowest type whose window count lies within min and max, both included.
    // From 10 to 64 gives 6 and not 9, though both have 10 windows. When no count fits, as for 2
    // to 3 or with min above max, the answer is 0.
    const Find finds[] = {{5, 16, 3}, {10, 64, 6}, {33, 64, 17}, {1, 1, 1}, {65, 64, 0},
                          {2, 3, 0}, {11, 13, 7}, {0, 64, 1}};
    for (const Find& f : finds)
        EXPECT_EQ(CPlayWndLayout::FindSplitType(f.min, f.max), f.type) << f.min << "-" << f.max;
}

TEST(PlayWndLayoutTest, SplitPlacesAndHidesWindows)
{
    // Type 3 is a 3 by 3 grid for 6 windows, with the first one 2 by 2. Of the 16 windows, numbers
    // 6 to 15 have no cell and must be hidden.
    LayoutFixture f(16, 3);
    EXPECT_EQ(f.layout.GetSplitType(), 3);
    EXPECT_EQ(f.Cell(0), (std::vector<int>{0, 0, 2, 2}));
    EXPECT_EQ(f.Cell(5), (std::vector<int>{2, 2, 1, 1}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(f.W(i)->isHidden(), i >= 6) << i;

    // Same type again: no rebuild.
    QGridLayout* grid = f.Grid();
    // An unchanged grid pointer is the sign that nothing was rebuilt.
    EXPECT_TRUE(f.layout.SetSplitType(3));
    EXPECT_EQ(f.Grid(), grid);

    // Unknown types: false, grid kept, the number still stored.
    for (int bad : {0, 18}) {
        EXPECT_FALSE(f.layout.SetSplitType(bad));
        EXPECT_EQ(f.Grid(), grid);
        EXPECT_EQ(f.layout.GetSplitType(), bad);
        // The failed call stored the number, so asking for it again counts as the current type and
        // succeeds without touching the grid.
        EXPECT_TRUE(f.layout.SetSplitType(bad));
    }

    // Leaving the unknown type 18 for a valid one must bring the hidden windows back.
    EXPECT_TRUE(f.layout.SetSplitType(8));
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(f.W(i)->isHidden()) << i;
    EXPECT_EQ(f.Cell(15), (std::vector<int>{3, 3, 1, 1}));
}

TEST(PlayWndLayoutTest, FewerWindowsThanCellsStopsPlacing)
{
    // Type 8 has 16 cells but there are only 4 windows, so they fill row 0 and placing ends there.
    LayoutFixture f(4, 8);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.Cell(i), (std::vector<int>{i / 4, i % 4, 1, 1}));
    ASSERT_NE(f.Grid(), nullptr);
    EXPECT_EQ(f.Grid()->count(), 4);
    // The empty rows still get a stretch of 1, so the four windows take a quarter of the height
    // and do not spread over the whole container.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Grid()->rowStretch(i), 1);
        EXPECT_EQ(f.Grid()->columnStretch(i), 1);
    }
}

TEST(PlayWndLayoutTest, SingleWindowModeAndRestore)
{
    // Type 4 is the plain 3 by 3 split, so window 4 normally sits at row 4 / 3 = 1, column 4 % 3 =
    // 1.
    LayoutFixture f(9, 4);
    f.layout.ShowSingleWindow(f.W(4));
    EXPECT_TRUE(f.layout.IsSingleWindowShown(f.W(4)));
    EXPECT_FALSE(f.layout.IsSingleWindowShown(f.W(3)));
    // The shown window moves to the only cell of a new grid; the others leave the grid and are
    // hidden.
    EXPECT_EQ(f.Cell(4), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(f.Grid()->count(), 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(f.W(i)->isHidden(), i != 4) << i;

    f.layout.RestoreSplit();
    EXPECT_FALSE(f.layout.IsSingleWindowShown(f.W(4)));
    EXPECT_EQ(f.Cell(4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(f.Grid()->count(), 9);

    // The current type while single rebuilds the grid.
    f.layout.ShowSingleWindow(f.W(2));
    // The type number has not changed, yet single window mode must prevent the shortcut for an
    // unchanged type, or the other windows would stay hidden.
    EXPECT_TRUE(f.layout.SetSplitType(4));
    EXPECT_FALSE(f.layout.IsSingleWindowMode());
    EXPECT_EQ(f.Grid()->count(), 9);

    // Under the single-window split nothing changes.
    LayoutFixture one(2, 1);
    QGridLayout* grid = one.Grid();
    one.layout.ShowSingleWindow(one.W(0));
    EXPECT_FALSE(one.layout.IsSingleWindowMode());
    one.layout.RestoreSplit();
    EXPECT_EQ(one.Grid(), grid);
    EXPECT_TRUE(one.W(1)->isHidden());
}

TEST(PlayWndLayoutTest, NeighbourWindows)
{
    using D = CPlayWndLayout::Direction;
    LayoutFixture nine(9, 4);
    struct Case { int from; D direction; int to; };
    // Windows are numbered row by row, so up from 4 is 1 and down from 4 is 7. Up and Down stop at
    // the edge with null, while Previous and Next wrap round: 0 goes back to 8 and 8 goes on to 0.
    const Case cases9[] = {{4, D::Up, 1}, {1, D::Up, -1}, {7, D::Down, -1}, {0, D::Previous, 8},
                           {8, D::Next, 0}, {4, D::Down, 7}, {3, D::Next, 4}};
    for (const Case& c : cases9) {
        QWidget* expected = c.to < 0 ? nullptr : nine.W(c.to);
        EXPECT_EQ(nine.layout.GetNeighbourWindow(nine.W(c.from), c.direction), expected)
            << c.from << " " << c.direction;
    }
    // Window 4 has a neighbour on all sides, so null here comes from the unknown direction number.
    EXPECT_EQ(nine.layout.GetNeighbourWindow(nine.W(4), 7), nullptr);

    LayoutFixture six(6, 3);
    // Window 0 covers rows 0 and 1, so the step down from it has to pass both rows to reach window
    // 3, and the step up from 3 must find the large cell.
    EXPECT_EQ(six.layout.GetNeighbourWindow(six.W(3), D::Up), six.W(0));
    EXPECT_EQ(six.layout.GetNeighbourWindow(six.W(0), D::Down), six.W(3));
    EXPECT_EQ(six.layout.GetNeighbourWindow(six.W(1), D::Up), nullptr);

    // A widget that was not given to the layout has no neighbours, and a layout without Init has
    // none to offer.
    QWidget stranger;
    EXPECT_EQ(six.layout.GetNeighbourWindow(&stranger, D::Next), nullptr);
    CPlayWndLayout empty;
    EXPECT_EQ(empty.GetNeighbourWindow(six.W(0), D::Next), nullptr);
}

TEST(PlayWndLayoutTest, MissingTemplateFileKeepsContainerLayout)
{
    QWidget container;
    // Declared after the container, so it is destroyed first and leaves its parent before the
    // container deletes its children.
    QWidget window(&container);
    CPlayWndLayout layout;
    tagLayoutInitParam param;
    param.templatePath = QStringLiteral("/nonexistent/Default.xml");
    param.container = &container;
    param.windows << &window;
    param.splitType = 1;
    layout.Init(param);
    EXPECT_EQ(container.layout(), nullptr);
    // The requested type is stored even though no template could be applied.
    EXPECT_EQ(layout.GetSplitType(), 1);
    EXPECT_FALSE(layout.SetSplitType(2));
    EXPECT_EQ(layout.GetCurrentTemplate(), nullptr);
}

TEST(PlayWndLayoutTest, ATemplateFileChangedOnDiskIsReadAgainByTheNextLayout)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    const auto writeTemplates = [&path](const QByteArray& cells) {
        // The file object closes when the lambda returns, so the text is on disk before the next
        // layout reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Root><ElementConfig><Name>1x1-1</Name><ElementItems>" + cells +
                   "</ElementItems></ElementConfig></Root>");
    };
    // Builds a fresh layout for the path and returns the cell count of its current template, or -1
    // when it has none.
    const auto cellsOfANewLayout = [&path] {
        QWidget container;
        QWidget window(&container);
        CPlayWndLayout layout;
        tagLayoutInitParam param;
        param.templatePath = path;
        param.container = &container;
        param.windows << &window;
        param.splitType = 1;
        layout.Init(param);
        const tagLayoutTemplate* current = layout.GetCurrentTemplate();
    return current ? current->GetElementCount() : -1;
    };
    const QByteArray cell = "<Element id=\"1\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>";
    writeTemplates(cell);
    EXPECT_EQ(cellsOfANewLayout(), 1);
    // A second layout over the unchanged file must see the same single cell.
    EXPECT_EQ(cellsOfANewLayout(), 1);
    // The spacer raises the count to 2, so cells remembered from the earlier reading would show up
    // as 1.
    writeTemplates(cell + "<element name=\"QSpacerItem\" id=\"0\"/>");
    EXPECT_EQ(cellsOfANewLayout(), 2);
}
