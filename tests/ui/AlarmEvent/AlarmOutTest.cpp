/*
 * Drives the CAlarmOut dialog against simulated recorders through a real library login, and reads
 * the outputs back from the device to compare them with the check boxes. A test logs in, gives the
 * dialog the login and the set of outputs present, grants the control right and then shows it.
 * Changing a check box asks the device for a switch, whose answer comes later, so Show and Settle
 * wait before anything is checked. Later tests make the device refuse a switch or stop answering.
 */
#include "AlarmEventFixture.h"
#include "support/ScreenShot.h"

#include "ui/AlarmEvent/AlarmOut.h"
#include "ui/Public/MessageBox.h"

#include <devlink/Devlink.h>
#include <devsim/CSimulator.h>

#include "support/EventLoopGapProbe.h"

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
        // Repeated here because a failed assertion in the stalled test can leave it before its own
        // reset, and the short time-out would then reach later tests.
        DLK_SetRecvTimeOut(0);
        Site().Simulator().ClearFaults("NVR-1");
        VanticTest::CAlarmEventTest::TearDown();
    }
    void Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info{};
        m_loginId = DLK_Login_V30("127.0.0.1", Port(device), "admin", "12345", &info);
        ASSERT_GE(m_loginId, 0);
    }
    // Indexed by output: analog ones from 0, IP ones from 32. EXPECT is used because ASSERT cannot
    // leave a function that returns a value; a failed read is recorded as a failure.
    std::array<std::uint8_t, 96> States() const
    {
        std::array<std::uint8_t, 96> states{};
        EXPECT_TRUE(DLK_GetAlarmOut_V30(m_loginId, states.data()));
        return states;
    }

    // The states read and shown.
    static void Show(CAlarmOut& dialog)
    {
        dialog.ShowAlarmOut();
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return dialog.IsReady(); }, 15000));
    }
    // Every switch asked for has been answered and shown.
    static void Settle(CAlarmOut& dialog)
    {
        ASSERT_TRUE(VanticTest::WaitUntil(
            [&] { return dialog.Target()->PendingSwitches() == 0; }, 30000));
        // An answered switch may still have events queued for the dialog; this lets them run so
        // the rows are up to date.
        QCoreApplication::processEvents();
    }
    // Closes the next message box when it opens, keeping its texts in shown.
    void CloseNextMessage(QString& shown)
    {
        // Drops the connection of an earlier call, which would otherwise go on writing into that
        // call's string.
        m_closer.disconnect();
        QObject::connect(&m_closer, &QTimer::timeout, [this, &shown] {
            // Polled every 10 ms; until a box is open and visible, the tick does nothing.
            QWidget* pBox = QApplication::activeModalWidget();
            if (pBox == nullptr || !pBox->isVisible())
                return;
            // Takes in every label of the box, so the tests look for a part of the text and do not
            // compare the whole.
            for (QLabel* pLabel : pBox->findChildren<QLabel*>())
                shown += pLabel->text() + "|";
            // Stopped before the close, so that a later tick cannot close a second box.
            m_closer.stop();
            pBox->close();
        });
        m_closer.start(10);
    }

    QTimer m_closer;
    int m_loginId = -1;
};

TEST_F(AlarmOutTest, ListsAnalogOutputsAndFillingSwitchesNothing)
{
    Login("DVR-2");
    // Switched on before the dialog exists, so the second row has to come up checked from the
    // device's state.
    ASSERT_TRUE(DLK_SetAlarmOut(m_loginId, 1, 1));
    CAlarmOut dialog;
    // The string sets bits 0 and 1, the first two analog outputs.
    dialog.SetDevice(m_loginId, std::bitset<96>("11"));
    dialog.SetControlRight([] { return true; });
    Show(dialog);
    QStandardItemModel* pModel = dialog.Model();
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(pModel->item(0)->text(), "Analog Alarm Output 1");
    EXPECT_EQ(pModel->item(1)->text(), "Analog Alarm Output 2");
    EXPECT_EQ(pModel->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Checked);
    const auto states = States();
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[1], 1);
    VanticTest::SaveScreenShot(&dialog, "alarm-out");
}

TEST_F(AlarmOutTest, RowsSwitchTheirOwnOutputAcrossGaps)
{
    Login("NVR-1");
    ASSERT_TRUE(DLK_SetAlarmOut(m_loginId, 33, 1));
    std::bitset<96> present;
    // Leaves gaps on purpose: row 0 stands for output 1 and row 1 for output 33. The latter is
    // named IP Alarm Output 2, as 33 - 32 + 1 = 2.
    present.set(1);
    present.set(33);
    CAlarmOut dialog;
    dialog.SetDevice(m_loginId, present);
    dialog.SetControlRight([] { return true; });
    Show(dialog);
    QStandardItemModel* pModel = dialog.Model();
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(dialog.AnalogCount(), 1);
    EXPECT_EQ(dialog.IpCount(), 1);
    EXPECT_EQ(pModel->item(0)->text(), "Analog Alarm Output 2");
    EXPECT_EQ(pModel->item(1)->text(), "IP Alarm Output 2");
    EXPECT_EQ(pModel->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Checked);

    // Two switches are asked for without a wait between them; Settle then waits until neither is
    // pending.
    pModel->item(1)->setCheckState(Qt::Unchecked);
    pModel->item(0)->setCheckState(Qt::Checked);
    Settle(dialog);
    const auto states = States();
    EXPECT_EQ(states[33], 0);
    EXPECT_EQ(states[1], 1);
    // If the row number were taken for the output, checking row 0 would have turned on output 0
    // instead of output 1.
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[32], 0);
}

TEST_F(AlarmOutTest, FailedSwitchRevertsTheCheckBoxAndSaysSo)
{
    Login("NVR-1");
    CAlarmOut dialog;
    dialog.SetDevice(m_loginId, std::bitset<96>("1"));
    dialog.SetControlRight([] { return true; });
    Show(dialog);
    // Set once the list is shown, and for the set command only, so reading the states still works.
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-1", "alarmout:set", DLK_ERR_NOT_SUPPORTED, 1));

    QString shown;
    CloseNextMessage(shown);
    dialog.Model()->item(0)->setCheckState(Qt::Checked);
    Settle(dialog);
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(dialog.Model()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(shown.contains("Opening Analog Alarm Output 1 failed")) << shown.toStdString();
    // The device itself confirms that the output never came on.
    EXPECT_EQ(States()[0], 0);
}

// A device that stops answering holds neither the list nor a switch: the window paints
// on. A switch the device holds past the library's reply time-out is no failure: the row
// keeps what the operator gave it, the words say it may still take effect, and the device
// then carries it out.
TEST_F(AlarmOutTest, StalledDeviceLeavesTheDialogPaintingAndAnUnansweredSwitchKeepsItsRow)
{
    Login("NVR-1");
    CAlarmOut dialog;
    dialog.show();
    dialog.SetDevice(m_loginId, std::bitset<96>("1"));
    dialog.SetControlRight([] { return true; });
    ASSERT_TRUE(Site().Simulator().SetStalled("NVR-1", true));
    VanticTest::CEventLoopGapProbe probe;
    // The device is stalled, so the dialog cannot become ready within 300 ms and Run returns
    // false. What counts is that the event loop kept turning meanwhile.
    EXPECT_FALSE(probe.Run([&] { dialog.ShowAlarmOut(); }, [&] { return dialog.IsReady(); },
                           300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetStalled("NVR-1", false);
    // The read begun during the stall completes once the device answers again; ShowAlarmOut is not
    // called a second time.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return dialog.IsReady(); }, 15000));

    // The process's first message box loads its pictures; that is no device wait.
    QString warmUp;
    CloseNextMessage(warmUp);
    ShowMessageBox("Information", "warm-up", &dialog);
    // The library gives up on the switch sooner than its default ten seconds.
    DLK_SetRecvTimeOut(1000);
    // Only the set command is held, so States can still ask the device while the switch hangs.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("NVR-1", "alarmout:set", true));
    QString shown;
    ASSERT_TRUE(probe.Run(
        [&] {
            CloseNextMessage(shown);
            dialog.Model()->item(0)->setCheckState(Qt::Checked);
        },
        [&] { return !shown.isEmpty(); }, 30000));
    DLK_SetRecvTimeOut(0);
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Unlike the refused switch in the test before, an unanswered one must not be turned back,
    // because its outcome is open.
    EXPECT_EQ(dialog.Model()->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(shown.contains("The device did not answer. The change may still take effect."))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains("failed")) << shown.toStdString();
    EXPECT_EQ(States()[0], 0) << "the device holds the switch";
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("NVR-1", "alarmout:set", false));
    // Nothing is sent again: the device now carries out the switch it held, and output 0 goes from
    // 0 to 1.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return States()[0] == 1; }, 20000));
    // The client's next login to the device works as before.
    DLK_Logout_V30(m_loginId);
    m_loginId = -1;
    Login("NVR-1");
    EXPECT_EQ(States()[0], 1);
}
