// The wireless remote control: each button of the dialog, opened from the camera's
// configuration, sends its record to the simulated device at once.
#include "DeviceConfigFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/RemoteControlSet.h"
#include "ui_RemoteControlSet.h"

#include <QLineEdit>

using namespace VanticTest;
using namespace Vantic;

namespace RemoteControlSuite {

// A record of size bytes: its size, then the words and bytes given.
QString Record(int size, std::uint32_t enable, std::uint16_t delay = 0, std::uint8_t detector = 0)
{
    QByteArray bytes(size, '\0');
    auto put32 = [&bytes](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put32(0, std::uint32_t(size));
    put32(4, enable);
    bytes[8] = char(delay & 0xFF);
    bytes[9] = char(delay >> 8);
    if (detector != 0)
        bytes[8] = char(detector);
    return QString::fromLatin1(bytes.toHex());
}

class RemoteControlTest : public CDeviceConfigTest
{
protected:
    // The last record the device took for a command, as hex; empty when none came.
    static QString LastRecord(int command)
    {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String("IPC-E"))
                return status.value("remoteControls").toObject().value(QString::number(command)).toString();
        }
        return QString();
    }

    // Opens the dialog from the Other page and runs scenario on it once.
    void RunDialog(const std::function<void(CRemoteControlSet*)>& scenario, QStringList* boxes)
    {
        ASSERT_NE(Open("IPC-E"), nullptr);
        ASSERT_TRUE(Visit(DEVICE_PAGE_OTHER));
        QAbstractButton* button = m_pDialog->Form().m_pBtnSet;
        ASSERT_TRUE(button->isVisibleTo(m_pDialog.get()));
        ASSERT_TRUE(button->isEnabled());
        bool ran = false;
        CModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<CRemoteControlSet*>(modal);
            if (dialog == nullptr || ran)
                return false;
            ran = true;
            // A timer is not run again inside its own handler: message boxes need their own.
            CModalDriver messages;
            scenario(dialog);
            *boxes = messages.m_texts;
            dialog->CancelButton()->click();
            return true;
        });
        button->click();
        EXPECT_TRUE(ran);
    }
};

TEST_F(RemoteControlTest, EachButtonSendsItsRecordAtOnce)
{
    QStringList notices;
    std::shared_ptr<QStringList> pNotices;
    QStringList boxes;
    RunDialog(
        [&](CRemoteControlSet* dialog) {
            pNotices = CollectNotices();
            Ui::CRemoteControlSet& f = dialog->Form();
            EXPECT_EQ(dialog->GetTitle(), "Remote Control Config");
            EXPECT_FALSE(f.m_plineEditDelayTime->isVisibleTo(dialog));
            EXPECT_FALSE(f.m_pcomboBoxStudy->isVisibleTo(dialog));
            const auto press = [&](QAbstractButton* button) {
                button->click();
                EXPECT_TRUE(WaitUntil([dialog] { return !dialog->IsSending(); }, 10000));
            };
            // "self-define" with nothing typed: only the tip, nothing sent.
            f.m_pcomboBoxDelayTime->setCurrentIndex(f.m_pcomboBoxDelayTime->findData(-1));
            EXPECT_TRUE(f.m_plineEditDelayTime->isVisibleTo(dialog));
            const int armsBefore = Calls("IPC-E", "remote:3205");
            press(f.m_pBtnArmSet);
            EXPECT_EQ(CToolTip::text(), "Delay time is empty.");
            EXPECT_EQ(Calls("IPC-E", "remote:3205"), armsBefore);
            // The field takes 0 to 300 and no sign.
            QTest::keyClicks(f.m_plineEditDelayTime, "-3010");
            EXPECT_EQ(f.m_plineEditDelayTime->text(), "300");
            f.m_plineEditDelayTime->setText("0");
            press(f.m_pBtnArmSet);
            EXPECT_EQ(LastRecord(3205), Record(40, 1, 0));
            f.m_pcomboBoxDelayTime->setCurrentIndex(f.m_pcomboBoxDelayTime->findData(180));
            press(f.m_pBtnArmSet);
            EXPECT_EQ(LastRecord(3205), Record(40, 1, 180));
            // Disarm sends no delay whatever the delay widgets show.
            f.m_pcomboBoxArmType->setCurrentIndex(1);
            EXPECT_FALSE(f.m_pcomboBoxDelayTime->isEnabled());
            press(f.m_pBtnArmSet);
            EXPECT_EQ(LastRecord(3206), Record(40, 1, 0));
            press(f.m_pBtnStudySet);
            EXPECT_EQ(LastRecord(3207), Record(24, 1));
            f.m_pcomboBoxStudyType->setCurrentIndex(1);
            EXPECT_TRUE(f.m_pcomboBoxStudy->isVisibleTo(dialog));
            EXPECT_EQ(f.m_pcomboBoxStudy->currentText(), "1");
            f.m_pcomboBoxStudy->setCurrentIndex(2);
            press(f.m_pBtnStudySet);
            EXPECT_EQ(LastRecord(3208), Record(24, 0, 0, 3));
            // A refusal says so under "Error", and the choices stay for another press.
            ASSERT_TRUE(Site().Simulator().SetFault("IPC-E", "remote:3208", 23, 1));
            press(f.m_pBtnStudySet);
            EXPECT_EQ(f.m_pcomboBoxStudy->currentText(), "3");
            notices = *pNotices;
        },
        &boxes);
    EXPECT_EQ(boxes, QStringList({"Wireless magnetic door detector study failed!"}));
    EXPECT_EQ(notices, QStringList({"Remote control arm successful.", "Remote control arm successful.",
                                    "Remote control disarm successful.",
                                    "Remote control study successful.",
                                    "Wireless magnetic door detector study successful."}));
}

TEST_F(RemoteControlTest, AStalledDeviceKeepsTheWindowPaintingAndClosingLeavesTheCall)
{
    QStringList boxes;
    RunDialog(
        [&](CRemoteControlSet* dialog) {
            Ui::CRemoteControlSet& f = dialog->Form();
            f.m_pcomboBoxDelayTime->setCurrentIndex(f.m_pcomboBoxDelayTime->findData(300));
            ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "remote:3205", true));
            CEventLoopGapProbe probe;
            ASSERT_TRUE(probe.Run([&] { dialog->Form().m_pBtnArmSet->click(); },
                                  [dialog] { return dialog->IsSending(); }, 10000));
            EXPECT_LOOP_KEPT_TURNING(probe);
            // A second press while the first waits sends nothing more.
            EXPECT_FALSE(dialog->Form().m_pBtnArmSet->isEnabled());
        },
        &boxes);
    // The dialog went while the call waited: no message comes afterwards.
    Site().Simulator().SetCommandStalled("IPC-E", "remote:3205", false);
    EXPECT_TRUE(WaitUntil([] { return LastRecord(3205) == Record(40, 1, 300); }, 10000));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(RemoteControlTest, AnArmTheDeviceNeverAnswersEndsAtTheTimeOutAndSaysSo)
{
    QStringList boxes;
    RunDialog(
        [&](CRemoteControlSet* dialog) {
            CDeviceCallQueue::Of(dialog).SetTimeoutMs(300);
            ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "remote:3205", true));
            dialog->Form().m_pBtnArmSet->click();
            EXPECT_TRUE(WaitUntil([dialog] { return !dialog->IsSending(); }, 15000));
            EXPECT_TRUE(dialog->Form().m_pBtnArmSet->isEnabled());
            EXPECT_TRUE(dialog->Form().m_pBtnStudySet->isEnabled());
        },
        &boxes);
    Site().Simulator().SetCommandStalled("IPC-E", "remote:3205", false);
    // No refusal: the device may still arm.
    EXPECT_EQ(boxes, QStringList({CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)}));
}

} // namespace RemoteControlSuite
