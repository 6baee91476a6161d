#include "AlarmEventFixture.h"

#include "ui/AlarmEvent/AlarmOut.h"

#include <devlink/Devlink.h>
#include <devsim/CSimulator.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTimer>

#include <array>

class AlarmOutTest : public VanticTest::CAlarmEventTest
{
protected:
    void TearDown() override
    {
        if (m_loginId >= 0)
            DLK_Logout_V30(m_loginId);
        Site().Simulator().ClearFaults("NVR-1");
        VanticTest::CAlarmEventTest::TearDown();
    }
    void Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info{};
        m_loginId = DLK_Login_V30("127.0.0.1", Port(device), "admin", "12345", &info);
        ASSERT_GE(m_loginId, 0);
    }
    std::array<std::uint8_t, 96> States() const
    {
        std::array<std::uint8_t, 96> states{};
        EXPECT_TRUE(DLK_GetAlarmOut_V30(m_loginId, states.data()));
        return states;
    }

    int m_loginId = -1;
};

TEST_F(AlarmOutTest, ListsAnalogOutputsAndFillingSwitchesNothing)
{
    Login("DVR-2");
    ASSERT_TRUE(DLK_SetAlarmOut(m_loginId, 1, 1));
    CAlarmOut dialog;
    dialog.SetDevice(m_loginId, std::bitset<96>("11"));
    dialog.ShowAlarmOut();
    QStandardItemModel* pModel = dialog.Model();
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(pModel->item(0)->text(), "Analog Alarm Output 1");
    EXPECT_EQ(pModel->item(1)->text(), "Analog Alarm Output 2");
    EXPECT_EQ(pModel->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Checked);
    const auto states = States();
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[1], 1);
}

TEST_F(AlarmOutTest, RowsSwitchTheirOwnOutputAcrossGaps)
{
    Login("NVR-1");
    ASSERT_TRUE(DLK_SetAlarmOut(m_loginId, 33, 1));
    std::bitset<96> present;
    present.set(1);
    present.set(33);
    CAlarmOut dialog;
    dialog.SetDevice(m_loginId, present);
    dialog.ShowAlarmOut();
    QStandardItemModel* pModel = dialog.Model();
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(dialog.AnalogCount(), 1);
    EXPECT_EQ(dialog.IpCount(), 1);
    EXPECT_EQ(pModel->item(0)->text(), "Analog Alarm Output 2");
    EXPECT_EQ(pModel->item(1)->text(), "IP Alarm Output 2");
    EXPECT_EQ(pModel->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Checked);

    pModel->item(1)->setCheckState(Qt::Unchecked);
    pModel->item(0)->setCheckState(Qt::Checked);
    const auto states = States();
    EXPECT_EQ(states[33], 0);
    EXPECT_EQ(states[1], 1);
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[32], 0);
}

TEST_F(AlarmOutTest, FailedSwitchRevertsTheCheckBoxAndSaysSo)
{
    Login("NVR-1");
    CAlarmOut dialog;
    dialog.SetDevice(m_loginId, std::bitset<96>("1"));
    dialog.ShowAlarmOut();
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-1", "alarmout:set", DLK_ERR_NOT_SUPPORTED, 1));

    QString shown;
    QTimer::singleShot(0, [&shown] {
        ASSERT_TRUE(VanticTest::WaitUntil([] { return QApplication::activeModalWidget(); }));
        QWidget* pBox = QApplication::activeModalWidget();
        for (QLabel* pLabel : pBox->findChildren<QLabel*>())
            shown += pLabel->text() + "|";
        pBox->close();
    });
    dialog.Model()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog.Model()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(shown.contains("Opening Analog Alarm Output 1 failed")) << shown.toStdString();
    EXPECT_EQ(States()[0], 0);
}
