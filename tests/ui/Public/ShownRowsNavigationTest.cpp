// A page list's keyboard over hidden rows: every move key, with every modifier, lands on a
// row shown, wherever the hidden rows are.
#include "ui/Public/ShownRowsNavigation.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

struct Modifier {
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const Modifier kModifiers[] = {
    {Qt::NoModifier, "none"},
    {Qt::ShiftModifier, "Shift"},
    {Qt::ControlModifier, "Ctrl"},
    {Qt::AltModifier, "Alt"},
    {Qt::MetaModifier, "Meta"},
    {Qt::KeypadModifier, "Keypad"},
    {Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift"},
    {Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt"},
    {Qt::AltModifier | Qt::ShiftModifier, "Alt+Shift"},
    {Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Keypad"},
};

class ShownRowsNavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Hidden rows first, in the middle and last; the shown ones start with letters
        // that hidden rows share, so typing could land on either.
        const char* names[] = {"Alarm",  "Bell",    "Audio", "Basic", "Camera", "Account",
                               "Cloud",  "Display", "Alert", "Disk",  "ATM",    "Zero"};
        for (const char* name : names)
            m_list.addItem(name);
        for (int row : {0, 1, 5, 6, 10, 11})
            m_list.item(row)->setHidden(true);
        for (int row = 0; row < m_list.count(); ++row) {
            if (!m_list.item(row)->isHidden())
                m_shown.push_back(row);
        }
        CShownRowsNavigation::Install(m_list);
        m_list.resize(160, 4 * m_list.sizeHintForRow(2) + 2 * m_list.frameWidth());
        m_list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    }
    bool Shown(int row) const
    {
        return std::find(m_shown.begin(), m_shown.end(), row) != m_shown.end();
    }
    // The shown row a step before or after the shown row given, at the ends the row itself.
    int Step(int row, int step) const
    {
        const auto at = std::find(m_shown.begin(), m_shown.end(), row);
        const int index = std::clamp(int(at - m_shown.begin()) + step, 0, int(m_shown.size()) - 1);
        return m_shown[std::size_t(index)];
    }

    QListWidget m_list;
    std::vector<int> m_shown;
};

TEST_F(ShownRowsNavigationTest, EveryKeyWithEveryModifierStaysOnTheRowsShown)
{
    struct Move {
        Qt::Key key;
        const char* name;
        int expected;  // -1: any shown row; -2: a step back; -3: a step on.
    };
    const int first = m_shown.front();
    const int last = m_shown.back();
    const Move moves[] = {
        {Qt::Key_Home, "Home", first},    {Qt::Key_End, "End", last},
        {Qt::Key_Up, "Up", -2},           {Qt::Key_Down, "Down", -3},
        {Qt::Key_PageUp, "PageUp", -1},   {Qt::Key_PageDown, "PageDown", -1},
        {Qt::Key_Left, "Left", -1},       {Qt::Key_Right, "Right", -1},
        {Qt::Key_A, "A", -1},             {Qt::Key_Z, "Z", -1},
        {Qt::Key_Space, "Space", -1},     {Qt::Key_Tab, "Tab", -1},
    };
    for (const Move& move : moves) {
        for (const Modifier& modifier : kModifiers) {
            for (int start : m_shown) {
                m_list.setCurrentRow(start);
                m_list.setFocus();
                QTest::keyClick(&m_list, move.key, modifier.modifiers);
                const int current = m_list.currentRow();
                const std::string where = std::string(move.name) + " with " + modifier.name
                                          + " from row " + std::to_string(start);
                EXPECT_TRUE(Shown(current)) << where << " reached hidden row " << current;
                if (move.expected >= 0)
                    EXPECT_EQ(current, move.expected) << where;
                else if (move.expected == -2)
                    EXPECT_EQ(current, Step(start, -1)) << where;
                else if (move.expected == -3)
                    EXPECT_EQ(current, Step(start, 1)) << where;
            }
        }
    }
}

// Typing an item's first letter goes to the next shown row with that letter, never to a
// hidden one that has it too.
TEST_F(ShownRowsNavigationTest, TypingGoesToTheNextShownRowWithTheLetter)
{
    m_list.setCurrentRow(m_shown.front());
    QStringList reached;
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(&m_list, Qt::Key_A);
        reached << m_list.currentItem()->text();
    }
    EXPECT_EQ(reached, QStringList({"Alert", "Audio", "Alert"}));
    QTest::keyClick(&m_list, Qt::Key_Z);
    EXPECT_EQ(m_list.currentItem()->text(), "Alert");
}

} // namespace
