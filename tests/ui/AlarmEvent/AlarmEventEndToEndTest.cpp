// The whole alarm road: the operator arms a simulated device in the arming
// dialog, the device raises alarms, and they reach the panel with their
// camera preview, picture key and alarm-log rows.
#include "AlarmEventFixture.h"

#include "module/Alarm/Core/AlarmAppLog.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/AlarmRoles.h"
#include "ui/AlarmEvent/DeviceSetalarm.h"

#include "support/ScreenShot.h"

#include <devsim/CSimulator.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace Vantic;

// Drives alarms from the simulated DVR-1 through the alarm manager to the panel, and checks the
// rows, the preview dialog and the operation log. SetUp logs a user and the device in, puts one
// camera in a group and starts the log and alarm managers; TearDown stops them in reverse order.
// The test arms the device through the dialog and waits for the guard before it raises anything,
// since arming and delivery both finish later than the calls that begin them.
class AlarmEventEndToEndTest : public VanticTest::CAlarmEventTest
{
protected:
    void SetUp() override
    {
        VanticTest::CAlarmEventTest::SetUp();
        CSystemParamMgr::GetInstance()->Init();
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetCaptureFile(
            m_appDir.FilePath("Capture").toStdString()));
        UserMgr()->Load();
        UserMgr()->RegisterSuperUser("root", "rootpw");
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CLocalLogMgr::GetInstance()->Start();
        // DVR-1, the first name the base fixture adds. Raise names the same device, so the two
        // must stay in step.
        CHandle<CDevice> hDevice = m_devices[0];
        ASSERT_TRUE(hDevice->Login());
        m_hGroup = GroupMgr()->AddGroup("Lobby");
        m_hGroup->AddStream(hDevice->GetChannelByChannelNo(1), -1);
        CAlarmMgr::GetInstance()->Start();
    }
    void TearDown() override
    {
        // Pending alarms would be replayed to the next suite's listeners.
        CAlarmMgr::GetInstance()->EndAllAlarms();
        CAlarmMgr::GetInstance()->Stop();
        CLocalLogMgr::GetInstance()->Stop();
        CSystemParamMgr::GetInstance()->Fini();
        // Comes last because it disarms and releases the devices, which the managers stopped above
        // work with.
        VanticTest::CAlarmEventTest::TearDown();
    }
    // Sends the alarm as a simulator control request for DVR-1 and returns the reply's "reached"
    // count. A reply without that field gives 0, so the callers' check for 1 fails.
    static int Raise(const QJsonObject& alarm)
    {
        QJsonObject request = alarm;
        request["command"] = "alarm";
        request["device"] = "DVR-1";
        return Site().Simulator().Control(request)["reached"].toInt();
    }

    CHandle<CGroup> m_hGroup;
};

TEST_F(AlarmEventEndToEndTest, ArmedDeviceAlarmsReachThePanel)
{
    CAlarmAppLog alarmLog;
    CAlarmMgr::GetInstance()->AddAlarmListener(&alarmLog);
    CAlarmEvent panel(Ui());
    // Switched on before any alarm is raised, because the preview checked further down must open
    // without a click.
    panel.OnAutoPreviewBtnClicked();
    panel.OnAlarmbtnClicked();
    panel.resize(1200, CAlarmEvent::UnfoldedHeight);
    panel.show();

    {
        CDeviceSetalarm dialog(Ui(), nullptr);
        // The two DVRs of the site; its NVR server is not listed here. Row 0 is ticked and has to
        // be DVR-1, as the wait below looks at m_devices[0].
        ASSERT_EQ(dialog.DvrModel()->rowCount(), 2);
        dialog.DvrModel()->item(0, 0)->setCheckState(Qt::Checked);
        dialog.OnClickOk();
    }
    // OnClickOk returns before the device is guarded. An alarm raised too early would have no
    // guard to reach.
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        CHandle<CDeviceGuard> hGuard = CAlarmMgr::GetInstance()->GetDeviceGuard(m_devices[0]);
        return !hGuard.Empty() && hGuard->IsGuarded();
    }));

    QJsonObject motion{{"kind", "v30"}, {"type", 3}, {"channels", QJsonArray{0}}};
    ASSERT_EQ(Raise(motion), 1);
    QJsonObject rule{{"kind", "rule"}, {"event", 8}, {"channel", 1}};
    ASSERT_EQ(Raise(rule), 1);
    QSortFilterProxyModel* pRows = panel.GetAlarmProxy();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return pRows->rowCount() >= 2; }, 10000));

    QList<int> types;
    int pictureLSH = -1;
    // Rows are told apart by alarm type and not by position. The motion alarm keeps its type 3,
    // while the rule alarm sent as event 8 shows up as type 904, the row whose picture key is
    // read.
    for (int row = 0; row < pRows->rowCount(); ++row) {
        const int type = pRows->index(row, ALARM_COL_PREVIEW).data(AlarmRole::AlarmType).toInt();
        types << type;
        if (type == 904)
            pictureLSH = pRows->index(row, ALARM_COL_PICTURE).data(AlarmRole::PictureLSH).toInt();
    }
    EXPECT_TRUE(types.contains(3));
    EXPECT_TRUE(types.contains(904));
    EXPECT_NE(pictureLSH, -1);
    EXPECT_FALSE(panel.GetInformationLabel()->text().isEmpty());

    // Automatic preview opened on the motion alarm's camera, which is in a group.
    ASSERT_NE(panel.GetPreviewDialog(), nullptr);
    CAlarmPreview* pPreview = panel.GetPreviewDialog();
    // The motion alarm was raised first, so it has ID 1 and the later rule alarm has not taken
    // over the dialog.
    EXPECT_EQ(pPreview->GetAlarmId(), 1);
    EXPECT_FALSE(pPreview->InfoLabel()->text().isEmpty());
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return pPreview->Preview()->IsPreviewing(); }));
    EXPECT_EQ(OperationLogs(200).size(), 1u);

    VanticTest::SaveScreenShot(&panel, "alarm-panel");
    VanticTest::SaveScreenShot(pPreview, "alarm-preview");

    pPreview->close();
    // The dialog is gone only after the event loop has run, hence the wait before the closing
    // entry, type 201, is counted.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return panel.GetPreviewDialog() == nullptr; }));
    EXPECT_EQ(OperationLogs(201).size(), 1u);
    CAlarmMgr::GetInstance()->RemoveAlarmListener(&alarmLog);
}
