// The QoS and SOCKS forms: their input rules and what their switches show or enable.
#include "ui/NetworkSettings/QosCfg.h"
#include "ui/NetworkSettings/SocksCfg.h"
#include "ui_CQosCfg.h"
#include "ui_CSocksCfg.h"

#include "support/TestContexts.h"
#include "ui/Public/PushButton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// DSCP values are typed key by key so that the field's input rules apply. The switch starts off
// with the fields still enabled, since they follow its changes and not its initial state.
TEST(QosCfg, DscpFieldsTakeZeroToSixtyThreeAndFollowTheSwitch)
{
    VanticTest::CTestContexts contexts;
    CQosCfg dialog(contexts.Ui(), nullptr);
    dialog.show();
    Ui_CQosCfg& f = dialog.Form();
    EXPECT_FALSE(f.m_pcheckBox_Qos->isChecked());
    EXPECT_TRUE(f.m_plineEdit_VideoDSCP->isEnabled());
    struct Case
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"63", "63"}, {"64", "6"}, {"-1", "1"}, {"a7", "7"}};
    // A refused key leaves the earlier text alone: in "64" the 6 stays and the 4 would pass 63, in
    // "-1" the minus is dropped and the 1 stays.
    for (const Case& c : cases) {
        f.m_plineEdit_AlarmDSCP->clear();
        QTest::keyClicks(f.m_plineEdit_AlarmDSCP, c.typed);
        EXPECT_EQ(f.m_plineEdit_AlarmDSCP->text(), c.kept) << c.typed;
    }
    // Unchecking a box that is already unchecked emits no signal, so it goes on first to make
    // switching off a real change.
    f.m_pcheckBox_Qos->setChecked(true);
    f.m_pcheckBox_Qos->setChecked(false);
    EXPECT_FALSE(f.m_plineEdit_ManageDSCP->isEnabled());
    EXPECT_FALSE(f.m_plineEdit_AudioDSCP->isEnabled());
    EXPECT_TRUE(f.m_plabel_AudioDSCP->isEnabled());
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SocksCfg, VersionFourHidesTheAccountAndInputsAreBounded)
{
    VanticTest::CTestContexts contexts;
    CSocksCfg dialog(contexts.Ui(), nullptr);
    dialog.show();
    Ui_CSocksCfg& f = dialog.Form();
    EXPECT_EQ(f.m_pcomboBox_Version->currentText(), "SOCKS Version 4");
    EXPECT_TRUE(f.m_plineEdit_Username->isVisible());
    // Index 0 is already current, so selecting it again would signal nothing; going to 1 and back
    // makes the form hide the account.
    f.m_pcomboBox_Version->setCurrentIndex(1);
    f.m_pcomboBox_Version->setCurrentIndex(0);
    EXPECT_FALSE(f.m_plineEdit_Username->isVisible());
    EXPECT_FALSE(f.m_plabel_Password->isVisible());
    f.m_pcomboBox_Version->setCurrentIndex(1);
    EXPECT_TRUE(f.m_plineEdit_Password->isVisible());

    // Typing past a limit drops the excess: 64 letters leave 63, 40 leave 31, and "655359" keeps
    // its first five digits, 65535.
    QTest::keyClicks(f.m_plineEdit_Address, QString(64, 'a'));
    EXPECT_EQ(f.m_plineEdit_Address->text().size(), 63);
    QTest::keyClicks(f.m_plineEdit_Password, QString(40, 'p'));
    EXPECT_EQ(f.m_plineEdit_Password->text().size(), 31);
    QTest::keyClicks(f.m_plineEdit_Port, "655359");
    EXPECT_EQ(f.m_plineEdit_Port->text(), "65535");

    // Return does not confirm this form; Cancel closes it.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
