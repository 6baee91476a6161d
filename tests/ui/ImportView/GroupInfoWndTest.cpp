/*
 * Checks how CGroupInfoWnd judges a typed name: refused with a tip while the dialog stays open,
 * closed as Rejected when nothing changed, or Accepted. Real groups are made first, because the
 * group mode compares the name with theirs.
 */
#include "../BusinessRelated/BusinessFixture.h"

#include "ui/ImportView/GroupInfoWnd.h"

#include "ui/Public/ToolTip.h"
#include "ui/Public/ValidateLineEdit.h"

#include <QSignalSpy>
#include <QTest>

using namespace VanticTest;

namespace {

class GroupInfoWndTest : public CBusinessTest
{
protected:
    void TearDown() override
    {
        CToolTip::hideText();
        CBusinessTest::TearDown();
    }
};

TEST_F(GroupInfoWndTest, DecidesWhetherANameMayBeUsed)
{
    ASSERT_FALSE(GroupMgr()->AddGroup("Lobby").Empty());
    ASSERT_FALSE(GroupMgr()->AddGroup("Yard").Empty());
    struct Case {
        int mode;
        const char* starting;
        const char* typed;
        int result;       // -1: stays open
        const char* tip;
    };
    // Names are trimmed before they are judged, so "  Lobby " counts as unchanged. "yard" passes
    // beside "Yard": the comparison is case-sensitive. The camera mode does not look at group
    // names.
    const Case cases[] = {
        {CGroupInfoWnd::ModeGroup, "", "   ", -1, "Name cannot be empty."},
        {CGroupInfoWnd::ModeGroup, "Lobby", "Lobby", QDialog::Rejected, ""},
        {CGroupInfoWnd::ModeGroup, "Lobby", "  Lobby ", QDialog::Rejected, ""},
        {CGroupInfoWnd::ModeGroup, "Lobby", "Yard", -1, "This group name already exist."},
        {CGroupInfoWnd::ModeGroup, "Lobby", "yard", QDialog::Accepted, ""},
        {CGroupInfoWnd::ModeGroup, "", "Garden", QDialog::Accepted, ""},
        {CGroupInfoWnd::ModeCamera, "Cam 1", "Yard", QDialog::Accepted, ""},
    };
    for (const Case& c : cases) {
        // An old tip must not satisfy the case that follows.
        CToolTip::hideText();
        CGroupInfoWnd dialog(m_ui, nullptr, c.mode);
        dialog.SetName(c.starting);
        dialog.NameEdit()->setText(c.typed);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::keyClick(&dialog, Qt::Key_Return);
        if (c.result < 0) {
            EXPECT_TRUE(finished.isEmpty()) << c.typed;
            EXPECT_EQ(CToolTip::text(), c.tip) << c.typed;
        } else {
            ASSERT_EQ(finished.count(), 1) << c.typed;
            EXPECT_EQ(finished.at(0).at(0).toInt(), c.result) << c.typed;
        }
    }
}

TEST_F(GroupInfoWndTest, NamesStopAtSixtyFourBytes)
{
    CGroupInfoWnd dialog(m_ui, nullptr, CGroupInfoWnd::ModeGroup);
    dialog.NameEdit()->setFocus();
    // Each 'a' is one byte, so 64 bytes are 64 characters here and the last six of the 70 keys are
    // dropped.
    QTest::keyClicks(dialog.NameEdit(), QString(70, 'a'));
    EXPECT_EQ(dialog.NameEdit()->text().size(), 64);
}

} // namespace
