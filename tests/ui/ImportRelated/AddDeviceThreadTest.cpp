// Batch adds of discovered devices against the simulated site.
#include "../BusinessRelated/BusinessFixture.h"

#include "ui/ImportRelated/AddDeviceThread.h"

#include "ui/Tree/DecodeDevModel.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/NVRModel.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace VanticTest;

namespace {

// Builds the record of one discovered device for the thread's input list. The values are not
// checked here, so a test can pass an empty address or port 0 to get an entry that the thread must
// refuse.
DSCV_DEVICE_INFO Discovered(const char* address, unsigned short port)
{
    DSCV_DEVICE_INFO info;
    Dscv::SetField(info.IPv4Address, address);
    info.Port = port;
    info.Valid = 1;
    return info;
}

class AddDeviceThreadTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CModelMgr* pModels = m_ui.Models();
        // Each model is added only where its slot is empty, so one that is already registered is
        // kept rather than replaced. The thread's adds are checked through these models' row
        // counts.
        if (pModels->GetModel(MODEL_DEVICE) == nullptr)
            pModels->AddModel(MODEL_DEVICE, new DeviceModel(m_ui));
        if (pModels->GetModel(MODEL_GROUP) == nullptr)
            pModels->AddModel(MODEL_GROUP, new CGroupModel(m_ui));
        if (pModels->GetModel(MODEL_DECODER) == nullptr)
            pModels->AddModel(MODEL_DECODER, new DecodeDevModel(m_ui));
        if (pModels->GetModel(MODEL_NVR) == nullptr)
            pModels->AddModel(MODEL_NVR, new NVRModel(m_ui));
    }

    // Runs the thread to its end; the signals' arguments in *spies.
    void Run(CAddDeviceThread& thread, QSignalSpy& added, QSignalSpy& imported)
    {
        // This spy is connected before start(), and the callers create theirs before calling Run,
        // so no signal of a short run is missed.
        QSignalSpy over(&thread, &CAddDeviceThread::SignalOver);
        thread.start();
        QElapsedTimer timer;
        timer.start();
        // The worker needs the GUI thread for its model calls, so events are pumped here instead
        // of blocking in wait(). The loop gives up after 60 seconds, and the count below is then
        // 0.
        while (over.isEmpty() && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(over.count(), 1);
        // SignalOver can arrive while the thread is still finishing; wait() makes sure that it has
        // ended before the caller reads results or destroys it.
        thread.wait();
        // SignalAddEnd comes once for a whole batch, not once per device. The import count differs
        // between tests, so the callers check it.
        ASSERT_EQ(added.count(), 1);
        (void)imported;
    }
};

TEST_F(AddDeviceThreadTest, AddsLogsInAndImportsCamerasIntoAGroupNamedAfterTheDevice)
{
    CAddDeviceThread thread(
        m_ui,
        {Discovered("127.0.0.1", Port("DVR-1")), Discovered("", 8000), Discovered("127.0.0.1", 0)},
        "admin", "12345", CAddDeviceThread::KindDevice, true);
    QSignalSpy added(&thread, &CAddDeviceThread::SignalAddEnd);
    QSignalSpy imported(&thread, &CAddDeviceThread::SignalImportEnd);
    Run(thread, added, imported);
    const auto addedDevices = added.at(0).at(0).value<QList<uint>>();
    ASSERT_EQ(addedDevices.size(), 1);
    // Refused entries are reported by address in input order: the blank address as an empty
    // string, then the entry with port 0. Three entries in give one added and two refused.
    EXPECT_EQ(added.at(0).at(1).toStringList(), (QStringList{"", "127.0.0.1"}));
    EXPECT_FALSE(added.at(0).at(2).toBool());
    ASSERT_EQ(imported.count(), 1);
    EXPECT_TRUE(imported.at(0).at(0).toStringList().isEmpty());

    Vantic::CHandle<Vantic::CDevice> hDevice = DeviceMgr()->GetDeviceByName("127.0.0.1");
    ASSERT_FALSE(hDevice.Empty());
    EXPECT_TRUE(hDevice->IsLogin());
    // The signal carries a device as its LSH cast to uint, so this ties the reported entry to the
    // device found by name.
    EXPECT_EQ(static_cast<uint>(hDevice->GetDeviceInfoCopy().LSH), addedDevices.first());
    // The device list follows the registry's announcements, posted from the adding thread.
    QAbstractItemModel* pDevices = m_ui.Models()->GetModel(MODEL_DEVICE);
    EXPECT_TRUE(VanticTest::WaitUntil([&] {
        QCoreApplication::processEvents();
        return pDevices->rowCount() == 1;
    }));
    Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->GetGroupByName("127.0.0.1");
    ASSERT_FALSE(hGroup.Empty());
    // Four cameras and the zero channel.
    EXPECT_EQ(hGroup->GetStreamCount(), 5);
}

TEST_F(AddDeviceThreadTest, AKnownNameFailsAndEndsTheImports)
{
    ASSERT_FALSE(AddSiteDevice("DVR-1").Empty());  // named "DVR-1"
    ASSERT_FALSE(DeviceMgr()
                     ->AddByAddress("127.0.0.1", "127.0.0.1", Port("NVR-1"), "admin", "12345", "")
                     .Empty());
    CAddDeviceThread thread(m_ui, {Discovered("127.0.0.1", Port("IPC-1"))}, "admin", "12345",
                            CAddDeviceThread::KindDevice, true);
    QSignalSpy added(&thread, &CAddDeviceThread::SignalAddEnd);
    QSignalSpy imported(&thread, &CAddDeviceThread::SignalImportEnd);
    Run(thread, added, imported);
    EXPECT_EQ(added.at(0).at(1).toStringList(), QStringList{"127.0.0.1"});
    EXPECT_EQ(imported.count(), 0);
}

TEST_F(AddDeviceThreadTest, DecodersAndNVRsNeedAnIPv4Address)
{
    struct Case {
        int kind;
        const char* device;
        const char* address;
        bool added;
    };
    // Devices stay registered from one case to the next, so the order matters: each refused IPv6
    // run comes before the accepted IPv4 run of the same device.
    const Case cases[] = {
        {CAddDeviceThread::KindDecoder, "DEC-28", "::1", false},
        {CAddDeviceThread::KindDecoder, "DEC-28", "127.0.0.1", true},
        {CAddDeviceThread::KindNVR, "NVRS-1", "::1", false},
        {CAddDeviceThread::KindNVR, "NVRS-1", "127.0.0.1", true},
        // An encoding device at an IPv6 address is added (and stays, logged out).
        {CAddDeviceThread::KindDevice, "DVR-1", "::1", true},
    };
    for (const Case& c : cases) {
        CAddDeviceThread thread(m_ui, {Discovered(c.address, Port(c.device))}, "admin", "12345",
                                c.kind, false);
        QSignalSpy added(&thread, &CAddDeviceThread::SignalAddEnd);
        QSignalSpy imported(&thread, &CAddDeviceThread::SignalImportEnd);
        Run(thread, added, imported);
        // An empty list of refused addresses means the device was added, so it must equal the
        // expected flag. The NVR at "::1" leaves one entry: isEmpty() is false, and so is added.
        EXPECT_EQ(added.at(0).at(1).toStringList().isEmpty(), c.added)
            << c.kind << " " << c.address;
        EXPECT_EQ(imported.count(), 0);
    }
    // Of the two runs for each kind only the IPv4 one may leave a row, so a count of 2 would mean
    // that the refused address got in as well.
    EXPECT_EQ(m_ui.Models()->GetModel(MODEL_DECODER)->rowCount(), 1);
    EXPECT_EQ(m_ui.Models()->GetModel(MODEL_NVR)->rowCount(), 1);
}

TEST_F(AddDeviceThreadTest, StoppedBeforeItsTurnADeviceIsRefused)
{
    CAddDeviceThread thread(
        m_ui, {Discovered("127.0.0.1", Port("DVR-1")), Discovered("127.0.0.1", Port("IPC-1"))},
        "admin", "12345", CAddDeviceThread::KindDevice, false);
    // Stop() comes before start(), so the request must survive the start. The batch still ends
    // with its usual signals, and both entries are reported as refused.
    thread.Stop();
    QSignalSpy added(&thread, &CAddDeviceThread::SignalAddEnd);
    QSignalSpy imported(&thread, &CAddDeviceThread::SignalImportEnd);
    Run(thread, added, imported);
    EXPECT_TRUE(added.at(0).at(0).value<QList<uint>>().isEmpty());
    EXPECT_EQ(added.at(0).at(1).toStringList(), (QStringList{"127.0.0.1", "127.0.0.1"}));
    EXPECT_TRUE(DeviceMgr()->GetDeviceByName("127.0.0.1").Empty());
}

TEST_F(AddDeviceThreadTest, DestroyedWhileRunningEndsWithoutDeadlock)
{
    // All three entries share one address and so would share one name, which lets at most one of
    // them be registered.
    QList<DSCV_DEVICE_INFO> devices;
    for (const char* device : {"DVR-1", "NVR-1", "IPC-1"})
        devices << Discovered("127.0.0.1", Port(device));
    auto pThread = std::make_unique<CAddDeviceThread>(m_ui, devices, "admin", "12345",
                                                      CAddDeviceThread::KindDevice, true);
    pThread->start();
    // Blocks the GUI thread at once, while the worker needs it for the first model call.
    pThread.reset();
    // How far the worker got depends on timing, so both 0 and 1 rows are accepted. The main check
    // is that reset() returned at all: a deadlock would hang the test there.
    EXPECT_LE(m_ui.Models()->GetModel(MODEL_DEVICE)->rowCount(), 1);
}

} // namespace
