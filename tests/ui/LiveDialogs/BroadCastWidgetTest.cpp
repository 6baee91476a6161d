// The voice broadcast dialog against simulated devices: ticks start and stop one
// device, the header runs all of them on a worker, and the list follows the device
// list by device key.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/LiveDialogs/BroadCastWidget.h"
#include "ui/LiveDialogs/DeviceBroadCastModel.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Tree/DeviceModel.h"

#include <devlink/Devlink.h>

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
        CModelMgr* pModels = CModelMgr::GetInstance();
        if (pModels->GetModel(MODEL_DEVICE) == nullptr)
            pModels->AddModel(MODEL_DEVICE, new DeviceModel());
        m_pDevices = qobject_cast<DeviceModel*>(pModels->GetModel(MODEL_DEVICE));
        ASSERT_NE(m_pDevices, nullptr);
        // The list of the suite's first test was built before any device was added.
        while (m_pDevices->GetDeviceCount() > 0)
            m_pDevices->RemoveDevice(0);
    }
    void TearDown() override
    {
        for (const char* device : {"DVR-1", "NVR-1", "IPC-1"})
            Site().Simulator().ClearFaults(QString::fromLatin1(device));
        delete m_pDialog;
        CBusinessTest::TearDown();
        EXPECT_FALSE(CVoiceBroadcast::GetInstance()->IsClientAudioStarted());
    }
    CHandle<CDevice> List(const char* name)
    {
        CHandle<CDevice> hDevice = AddSiteDevice(name);
        EXPECT_FALSE(hDevice.Empty());
        m_pDevices->AddDevice(hDevice);
        return hDevice;
    }
    DeviceBroadCastModel* Open()
    {
        m_pDialog = new CBroadCastWidget(nullptr);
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
    // A start logs the device in; the device list takes the login notice (and the
    // device's own name with it) queued.
    static void Tick(DeviceBroadCastModel* pModel, const CHandle<CDevice>& hDevice, bool on)
    {
        pModel->item(pModel->FindRow(Key(hDevice)))->setCheckState(on ? Qt::Checked
                                                                      : Qt::Unchecked);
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
    EXPECT_FALSE(pBroadcast->IsClientAudioStarted());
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
    CBroadCastWidget second(nullptr);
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

    // A device listed twice has one row, and renames reach rows by key, not by place.
    m_pDevices->AddDevice(hDvr);
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR-1+", "NVR-1+"}));
    m_pDevices->setData(m_pDevices->index(1, 0), "Campus NVR");
    m_pDevices->setData(m_pDevices->index(2, 0), "DVR again");
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR again+", "Campus NVR+"}));

    // A device added to the list gets a row with its key; ticking it broadcasts.
    const CHandle<CDevice> hIpc = List("IPC-1");
    ASSERT_EQ(pModel->rowCount(), 3);
    EXPECT_EQ(pModel->index(2, 0).data(DeviceBroadCastModel::DeviceLSHRole).toUInt(), Key(hIpc));
    Tick(pModel, hIpc, true);
    EXPECT_TRUE(pModel->IsDeviceInBroadcast(Key(hIpc)));

    // Removing a broadcasting device stops it; the others go on.
    ASSERT_TRUE(m_pDevices->RemoveDevice(m_pDevices->FindDevice(hNvr)));
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR again+", "IPC-1+"}));
    EXPECT_EQ(pModel->GetBroadcastMap().size(), 2);
    EXPECT_EQ(CVoiceBroadcast::GetInstance()->GetDeviceCount(), 2);

    // A device that logs out while broadcasting is unticked and stopped.
    hIpc->Logout();
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return !pModel->GetBroadcastMap().contains(Key(hIpc)); }));
    EXPECT_EQ(Rows(pModel), (QStringList{"DVR again+", "IPC-1"}));
    EXPECT_TRUE(CVoiceBroadcast::GetInstance()->IsClientAudioStarted());
    Tick(pModel, hDvr, false);
}
