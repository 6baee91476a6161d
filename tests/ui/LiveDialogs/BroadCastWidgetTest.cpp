// The voice broadcast dialog against simulated devices: ticks start and stop one
// device, the header runs all of them on a worker, and the list follows the device
// list by device key.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/LiveDialogs/BroadCastWidget.h"
#include "ui/LiveDialogs/DeviceBroadCastModel.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/DeviceModel.h"

#include <devlink/Devlink.h>

#include "support/EventLoopGapProbe.h"

#include <QAbstractItemModelTester>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

class BroadCastWidgetTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CModelMgr* pModels = m_ui.Models();
        if (pModels->GetModel(MODEL_DEVICE) == nullptr)
            if (pModels->GetModel(MODEL_DEVICE) == nullptr)
                pModels->AddModel(MODEL_DEVICE, new DeviceModel(m_ui));
        m_pDevices = qobject_cast<DeviceModel*>(pModels->GetModel(MODEL_DEVICE));
        ASSERT_NE(m_pDevices, nullptr);
        ASSERT_EQ(m_pDevices->GetDeviceCount(), 0);
    }
    void TearDown() override
    {
        for (const char* device : {"DVR-1", "NVR-1", "IPC-1"}) {
            Site().Simulator().ClearFaults(QString::fromLatin1(device));
            Site().Simulator().SetStalled(QString::fromLatin1(device), false);
        }
        delete m_pDialog;
        // The shared list goes with the models; its stops reach the devices on the runner.
        m_ui.Models()->DeleteAllModels();
        EXPECT_TRUE(VanticTest::SettleDeviceCalls());
        EXPECT_FALSE(CVoiceBroadcast::GetInstance()->IsClientAudioStarted());
        CBusinessTest::TearDown();
    }
    // The device list follows the registry: a device added there gets its row.
    CHandle<CDevice> List(const char* name)
    {
        CHandle<CDevice> hDevice = AddSiteDevice(name);
        EXPECT_FALSE(hDevice.Empty());
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return m_pDevices->FindDevice(hDevice) >= 0; }));
        return hDevice;
    }
    DeviceBroadCastModel* Open()
    {
        m_pDialog = new CBroadCastWidget(Ui(), nullptr);
        new QAbstractItemModelTester(m_pDialog->GetModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Warning,
                                     m_pDialog);
        return m_pDialog->GetModel();
    }
    static unsigned int Key(const CHandle<CDevice>& hDevice)
    {
        return static_cast<unsigned int>(hDevice->GetDeviceInfoCopy().LSH);
    }
    // Row texts with a tick mark, in model order.
    static QStringList Rows(const DeviceBroadCastModel* pModel)
    {
        QStringList rows;
        for (int row = 0; row < pModel->rowCount(); ++row) {
            const QModelIndex index = pModel->index(row, 0);
            rows << index.data().toString()
                        + (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : "");
        }
        return rows;
    }
    // A start logs the device in on the runner; the tick waits for its answer, and for
    // the device's stop on the runner as well.
    static void Tick(DeviceBroadCastModel* pModel, const CHandle<CDevice>& hDevice, bool on)
    {
        const int before = CVoiceBroadcast::GetInstance()->GetDeviceCount();
        const bool listed = pModel->GetBroadcastMap().contains(Key(hDevice));
        pModel->item(pModel->FindRow(Key(hDevice)))->setCheckState(on ? Qt::Checked
                                                                      : Qt::Unchecked);
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !pModel->IsStarting(); }, 15000));
        if (!on && listed)
            ASSERT_TRUE(VanticTest::WaitUntil(
                [&] { return CVoiceBroadcast::GetInstance()->GetDeviceCount() < before; }));
        QCoreApplication::processEvents();
    }
    // A header click runs behind the modal busy dialog; its end arrives queued.
    static void HeaderRun(DeviceBroadCastModel* pModel, int state)
    {
        pModel->OnHeadClicked(state);
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !pModel->IsRunActive(); }, 10000));
    }
    static int BroadcastLogRows()
    {
        int rows = 0;
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
            rows += row.LogType == DeviceBroadCastModel::kOperationLogType ? 1 : 0;
        return rows;
    }

    DeviceModel* m_pDevices = nullptr;
    CBroadCastWidget* m_pDialog = nullptr;
};

} // namespace

TEST_F(BroadCastWidgetTest, HeaderRunStartsEveryDeviceButTheRefusingOne)
{
    const CHandle<CDevice> hDvr = List("DVR-1");
    const CHandle<CDevice> hNvr = List("NVR-1");
    const CHandle<CDevice> hIpc = List("IPC-1");
    ASSERT_TRUE(Site().Simulator().SetFault("IPC-1", "broadcast", DLK_ERR_NOT_SUPPORTED, -1));
    DeviceBroadCastModel* pModel = Open();
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1", "NVR-1", "IPC-1"}));
    EXPECT_EQ(pModel->index(2, 0).data(DeviceBroadCastModel::DeviceLSHRole).toUInt(), Key(hIpc));
    const int logsBefore = BroadcastLogRows();

    // A click on the state every row has already has nothing to do: no run, no message.
    pModel->OnHeadClicked(Qt::Unchecked);
    EXPECT_FALSE(pModel->IsRunActive());
    EXPECT_TRUE(NoticeText().isEmpty()) << NoticeText().toStdString();

    HeaderRun(pModel, Qt::Checked);
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+", "NVR-1+", "IPC-1"}));
    EXPECT_EQ(pModel->GetBroadcastMap().keys(), (QList<unsigned int>{Key(hDvr), Key(hNvr)}));
    EXPECT_TRUE(pModel->IsDeviceInBroadcast(Key(hDvr)));
    EXPECT_FALSE(pModel->IsDeviceInBroadcast(Key(hIpc)));
    const QString notice = NoticeText();
    EXPECT_TRUE(notice.startsWith("IPC-1 Start broadcast failed! ")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("DVR-1")) << notice.toStdString();
    EXPECT_TRUE(EventTexts(1).contains(notice)) << EventTexts(1).join("|").toStdString();
    EXPECT_TRUE(VanticTest::WaitUntil([&] {
        return Site().Simulator().BroadcastBytes("DVR-1") > 0
               && Site().Simulator().BroadcastBytes("NVR-1") > 0;
    }));
    EXPECT_EQ(Site().Simulator().BroadcastBytes("IPC-1"), 0u);

    // Ticks work again after a run: the refused device stays refused.
    Tick(pModel, hIpc, true);
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+", "NVR-1+", "IPC-1"}));

    HeaderRun(pModel, Qt::Unchecked);
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1", "NVR-1", "IPC-1"}));
    EXPECT_TRUE(pModel->GetBroadcastMap().isEmpty());
    EXPECT_FALSE(pModel->IsBroadcasting());
    EXPECT_EQ(NoticeText(), "Stop broadcast succeed.");
    EXPECT_EQ(BroadcastLogRows(), logsBefore + 4);
}

TEST_F(BroadCastWidgetTest, HeaderRunWithoutTheRightNamesTheDeviceOnly)
{
    const CHandle<CDevice> hDvr = List("DVR-1");
    const CHandle<CDevice> hIpc = List("IPC-1");
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_BROADCAST, static_cast<int>(Key(hDvr))));
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    DeviceBroadCastModel* pModel = Open();

    HeaderRun(pModel, Qt::Checked);
    EXPECT_EQ(NoticeText(), "IPC-1 No broadcast privilege.");
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+", "IPC-1"}));

    // A single tick without the right is refused at once.
    Tick(pModel, hIpc, true);
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+", "IPC-1"}));
    EXPECT_EQ(NoticeText(), "IPC-1 No broadcast privilege.");
    Tick(pModel, hDvr, false);
}

TEST_F(BroadCastWidgetTest, TicksStartAndStopOneDeviceAndTheAudioGoesWithTheLast)
{
    const CHandle<CDevice> hDvr = List("DVR-1");
    const CHandle<CDevice> hNvr = List("NVR-1");
    DeviceBroadCastModel* pModel = Open();
    CVoiceBroadcast* pBroadcast = CVoiceBroadcast::GetInstance();

    Tick(pModel, hDvr, true);
    Tick(pModel, hNvr, true);
    ASSERT_EQ(pModel->GetBroadcastMap().size(), 2);
    const int dvrIndex = pModel->GetBroadcastMap().value(Key(hDvr));

    // Renaming a ticked device only renames its row.
    m_pDevices->setData(m_pDevices->index(0, 0), "Lobby DVR");
    EXPECT_EQ(Rows(pModel), (QStringList{"Lobby DVR+", "NVR-1+"}));
    EXPECT_EQ(pModel->GetBroadcastMap().value(Key(hDvr)), dvrIndex);
    EXPECT_EQ(pBroadcast->GetDeviceCount(), 2);

    Tick(pModel, hNvr, false);
    EXPECT_TRUE(pBroadcast->IsClientAudioStarted());
    Tick(pModel, hDvr, false);
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return !pBroadcast->IsClientAudioStarted(); }));
    EXPECT_TRUE(pModel->GetBroadcastMap().isEmpty());

    // A refusing device is unticked again with the reason.
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-1", "broadcast", DLK_ERR_NOT_SUPPORTED, 1));
    Tick(pModel, hNvr, true);
    EXPECT_EQ(Rows(pModel), (QStringList{"Lobby DVR", "NVR-1"}));
    EXPECT_TRUE(NoticeText().startsWith("NVR-1 Start broadcast failed! "))
        << NoticeText().toStdString();
    EXPECT_FALSE(pBroadcast->IsClientAudioStarted());

    // Closing only hides: a new look shows the same ticks, the broadcast goes on.
    Tick(pModel, hDvr, true);
    m_pDialog->show();
    m_pDialog->CloseButton()->click();
    EXPECT_FALSE(m_pDialog->isVisible());
    CBroadCastWidget second(Ui(), nullptr);
    EXPECT_EQ(second.GetModel(), pModel);
    EXPECT_EQ(Rows(second.GetModel()), (QStringList{"Lobby DVR+", "NVR-1"}));
    EXPECT_TRUE(pModel->IsDeviceInBroadcast(Key(hDvr)));
}

TEST_F(BroadCastWidgetTest, RowsFollowTheDeviceListByKey)
{
    const CHandle<CDevice> hDvr = List("DVR-1");
    const CHandle<CDevice> hNvr = List("NVR-1");
    DeviceBroadCastModel* pModel = Open();
    Tick(pModel, hDvr, true);
    Tick(pModel, hNvr, true);

    // Renames reach rows by key.
    m_pDevices->setData(m_pDevices->index(1, 0), "Campus NVR");
    m_pDevices->setData(m_pDevices->index(0, 0), "DVR again");
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR again+", "Campus NVR+"}));

    // A device added to the list gets a row with its key; ticking it broadcasts.
    const CHandle<CDevice> hIpc = List("IPC-1");
    ASSERT_EQ(pModel->rowCount(), 3);
    EXPECT_EQ(pModel->index(2, 0).data(DeviceBroadCastModel::DeviceLSHRole).toUInt(), Key(hIpc));
    Tick(pModel, hIpc, true);
    EXPECT_TRUE(pModel->IsDeviceInBroadcast(Key(hIpc)));

    // Removing a broadcasting device stops it; the others go on.
    DeviceMgr()->DeleteDevice(hNvr);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return pModel->rowCount() == 2; }));
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR again+", "IPC-1+"}));
    EXPECT_EQ(pModel->GetBroadcastMap().size(), 2);
    EXPECT_TRUE(VanticTest::WaitUntil(
        [] { return CVoiceBroadcast::GetInstance()->GetDeviceCount() == 2; }));

    // A device that logs out while broadcasting is unticked and stopped.
    hIpc->Logout();
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return !pModel->GetBroadcastMap().contains(Key(hIpc)); }));
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR again+", "IPC-1"}));
    EXPECT_TRUE(CVoiceBroadcast::GetInstance()->IsClientAudioStarted());
    Tick(pModel, hDvr, false);
}

// A tick on a device that stopped answering waits on the runner: the window keeps
// painting, the row stays ticked meanwhile, and an untick before the answer ends the
// broadcast the late answer brings.
TEST_F(BroadCastWidgetTest, TickOnAStalledDeviceLeavesTheWindowPainting)
{
    const CHandle<CDevice> hDvr = List("DVR-1");
    DeviceBroadCastModel* pModel = Open();
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    VanticTest::CEventLoopGapProbe probe;
    EXPECT_FALSE(probe.Run(
        [&] { pModel->item(pModel->FindRow(Key(hDvr)))->setCheckState(Qt::Checked); },
        [&] { return !pModel->IsStarting(); }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+"}));
    pModel->item(pModel->FindRow(Key(hDvr)))->setCheckState(Qt::Unchecked);
    Site().Simulator().SetStalled("DVR-1", false);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !pModel->IsStarting(); }, 30000));
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1"}));
    EXPECT_TRUE(pModel->GetBroadcastMap().isEmpty());
    EXPECT_TRUE(VanticTest::WaitUntil(
        [] { return !CVoiceBroadcast::GetInstance()->IsClientAudioStarted(); }, 15000));
}

// The header run goes behind a busy view that never holds the loop.
TEST_F(BroadCastWidgetTest, HeaderRunOnAStalledDeviceShowsTheBusyViewAndEnds)
{
    List("DVR-1");
    List("NVR-1");
    DeviceBroadCastModel* pModel = Open();
    ASSERT_TRUE(Site().Simulator().SetStalled("NVR-1", true));
    VanticTest::CEventLoopGapProbe probe;
    EXPECT_FALSE(probe.Run([&] { pModel->OnHeadClicked(Qt::Checked); },
                           [&] { return !pModel->IsRunActive(); }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_NE(VanticTest::VisibleBusyView(), nullptr);
    Site().Simulator().SetStalled("NVR-1", false);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !pModel->IsRunActive(); }, 30000));
    EXPECT_TRUE(VanticTest::WaitUntil([] { return VanticTest::VisibleBusyView() == nullptr; }));
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+", "NVR-1+"}));
    EXPECT_EQ(NoticeText(), "Start broadcast succeed.");
    HeaderRun(pModel, Qt::Unchecked);
}
