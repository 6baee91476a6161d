#include "ui/PlayFrame/PlayWndBottom.h"
#include "ui/Public/VideoSlider.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// A bar of a given width with left and right groups of fixed-width buttons.
struct BarFixture
{
    BarFixture(int barWidth, std::vector<int> leftWidths, std::vector<int> rightWidths)
    {
        owner.resize(barWidth, 100);
        bar = new CPlayWndBottom(&owner);
        QList<QToolButton*> leftList;
        QList<QToolButton*> rightList;
        for (int w : leftWidths)
            leftList << Button(w);
        for (int w : rightWidths)
            rightList << Button(w);
        left = leftList;
        right = rightList;
        bar->SetButtons(leftList, rightList);
        bar->resize(barWidth, 28);
        bar->RelayoutButtons();
    }
    QToolButton* Button(int widthPx)
    {
        auto* button = new QToolButton(&owner);
        button->setFixedWidth(widthPx);
        return button;
    }
    bool InRow(QWidget* w) const { return bar->GetToolRowLayout()->indexOf(w) >= 0; }
    bool InTop(QWidget* w) const { return bar->GetExtendTopLayout()->indexOf(w) >= 0; }
    bool InBottom(QWidget* w) const { return bar->GetExtendBottomLayout()->indexOf(w) >= 0; }

    QWidget owner;
    CPlayWndBottom* bar = nullptr;
    QList<QToolButton*> left;
    QList<QToolButton*> right;
};

} // namespace

TEST(PlayWndBottomTest, ControlsFitOrOverflowIntoThePopup)
{
    struct Case
    {
        const char* name;
        int barWidth;
        std::vector<int> left;
        std::vector<int> right;
        int leftInRow;   // left controls kept in the row
        int rightInRow;  // right controls kept in the row
        bool extend;     // extension button shown
        int popupHeight; // 0: not computed
    };
    const Case cases[] = {
        {"all fit", 400, {40, 40}, {40, 40}, 2, 2, false, 0},
        {"left overflows at 4", 200, {40, 40, 40, 40, 40}, {30}, 4, 0, true, 57},
        // Ending exactly at the available width: left overflows, right still fits.
        {"left tie", 100, {81}, {}, 0, 0, true, 57},
        {"right tie", 100, {}, {81}, 0, 1, false, 0},
        {"right overflows", 150, {30}, {30, 30, 30, 30}, 1, 2, true, 31},
        // No room for the extension button: the last right control gives up its place.
        {"right gives way", 100, {40}, {40, 5}, 1, 0, true, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarFixture f(c.barWidth, c.left, c.right);
        for (int i = 0; i < f.left.size(); ++i) {
            EXPECT_EQ(f.InRow(f.left[i]), i < c.leftInRow) << "left " << i;
            EXPECT_EQ(f.InBottom(f.left[i]), i >= c.leftInRow) << "left " << i;
        }
        for (int j = 0; j < f.right.size(); ++j) {
            EXPECT_EQ(f.InRow(f.right[j]), j < c.rightInRow) << "right " << j;
            EXPECT_EQ(f.InTop(f.right[j]), j >= c.rightInRow) << "right " << j;
        }
        EXPECT_EQ(f.bar->GetExtendButton()->isHidden(), !c.extend);
        if (c.popupHeight != 0) {
            EXPECT_EQ(f.bar->GetFrameExtend()->height(), c.popupHeight);
            EXPECT_EQ(f.bar->GetExtendWnd()->size(), f.bar->GetFrameExtend()->size());
        }
        EXPECT_EQ(f.bar->minimumHeight(), 28);
    }
}

TEST(PlayWndBottomTest, PopupWidthFollowsTheMovedControlsUpToItsMaximum)
{
    BarFixture narrow(100, {}, {40, 40, 40});
    // The third does not fit and the second gives way to the button: 18 + 2 x 41 = 100.
    EXPECT_EQ(narrow.bar->GetExtendWidth(), 100);
    EXPECT_EQ(narrow.bar->GetFrameExtend()->width(), 100);
    EXPECT_TRUE(narrow.bar->GetFrameExtendBottom()->isHidden());

    BarFixture wide(60, {}, std::vector<int>(9, 40));
    EXPECT_GT(wide.bar->GetExtendWidth(), 300);
    EXPECT_EQ(wide.bar->GetFrameExtend()->width(), 300);
}

TEST(PlayWndBottomTest, GroupsKeepElevenControlsAndRelayoutOnWidthOnly)
{
    QWidget owner;
    auto* bar = new CPlayWndBottom(&owner);
    QList<QToolButton*> right;
    for (int i = 0; i < 12; ++i) {
        auto* button = new QToolButton(&owner);
        button->setFixedWidth(20);
        button->hide();
        right << button;
    }
    bar->SetButtons(QList<QToolButton*>(), right);
    bar->resize(600, 28);
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(right[i]->isHidden()) << i;
    EXPECT_TRUE(right[11]->isHidden());
    EXPECT_LT(bar->GetToolRowLayout()->indexOf(right[11]), 0);

    // Replacing the groups hides the old controls.
    bar->SetButtons(QList<QToolButton*>(), QList<QToolButton*>{right[0]});
    EXPECT_TRUE(right[1]->isHidden());

    // Two empty groups: only the minimum height, no extension button.
    bar->SetButtons(QList<QToolButton*>(), QList<QToolButton*>());
    bar->RelayoutButtons();
    EXPECT_TRUE(bar->GetExtendButton()->isHidden());
    EXPECT_EQ(bar->minimumHeight(), 28);

    // A narrower bar moves controls; a height change alone does not.
    owner.show();
    QList<QToolButton*> five = right.mid(0, 5);
    bar->SetButtons(QList<QToolButton*>(), five);
    bar->resize(600, 28);
    bar->RelayoutButtons();
    EXPECT_GE(bar->GetToolRowLayout()->indexOf(five[4]), 0);
    // Every relayout sets the minimum height again.
    bar->setMinimumHeight(0);
    bar->resize(600, 40);
    EXPECT_EQ(bar->minimumHeight(), 0);
    bar->resize(60, 40);
    EXPECT_EQ(bar->minimumHeight(), 28);
    EXPECT_GE(bar->GetExtendTopLayout()->indexOf(five[4]), 0);
}

TEST(PlayWndBottomTest, PopupIsNotActiveUnlessShownAndHidesWithTheBar)
{
    QWidget owner;
    auto* bar = new CPlayWndBottom(&owner);
    EXPECT_TRUE(bar->GetPlaySlider()->isHidden());
    EXPECT_FALSE(bar->IsCursorInExtendWnd());
    owner.show();
    bar->show();
    bar->ShowExtendWnd();
    EXPECT_TRUE(bar->GetExtendWnd()->isVisible());
    bar->hide();
    EXPECT_FALSE(bar->GetExtendWnd()->isVisible());
}
