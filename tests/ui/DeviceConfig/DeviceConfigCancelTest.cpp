// Cancel in the remote configuration ends the work it names: a save of several pages stops at
// the record the device holds, and says which pages were written, which one may still take
// effect and which were not sent (those keep their edits); a save or a reboot cancelled while
// it waited behind an earlier cancelled call never reaches the device.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class DeviceConfigCancelTest : public CDeviceConfigTest
{
protected:
    // Every write the device saw ("set:<command>"; the status counts some by channel too),
    // a reboot among them.
    static int Writes(const char* device)
    {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() != QLatin1String(device))
                continue;
            int writes = 0;
            const QJsonObject calls = status.value("calls").toObject();
            for (auto it = calls.begin(); it != calls.end(); ++it) {
                const bool write = it.key().startsWith("set:") && it.key().count(':') == 1;
                if (write || it.key() == QLatin1String("reboot"))
                    writes += it.value().toInt();
            }
            return writes;
        }
        return -1;
    }

    // No call left, and the answers of the last ones taken (a worker counts its job gone
    // only after it posted the answer).
    static bool Settled(CDeviceConfig& dialog)
    {
        const auto idle = [&] {
            return !dialog.Calls().HasAbandonedWork()
                   && CDeviceCallRunner::Instance().Pending() == 0;
        };
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                if (!idle())
                    return false;
                QCoreApplication::processEvents();
                return idle();
            },
            20000);
    }

    static QString PageName(CDeviceConfig& dialog, ConfigPage page)
    {
        return dialog.Form().m_pListWidget->item(page)->text();
    }
};

TEST_F(DeviceConfigCancelTest, ASaveCancelledAtItsFirstRecordSendsNothingMoreAndSaysWhatWasNotSent)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(PAGE_GENERAL));
    ASSERT_TRUE(Visit(PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    f.m_plineEdit_DeviceName->setText("Lobby");
    f.m_plineEdit_HttpPort->setText("8080");
    const auto notices = CollectNotices();
    const int heldBefore = Calls("IPC-E", "held:set:1101");
    const int writesBefore = Writes("IPC-E");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", true));
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("IPC-E", "held:set:1101") > heldBefore; }, 20000));
    ASSERT_NE(pDialog->Calls().Running(), nullptr);
    pDialog->Calls().Running()->Cancel();
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->first().toStdString(),
              ("IPC-E " + PageName(*pDialog, PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + PageName(*pDialog, PAGE_NETWORK) + ".")
                  .toStdString());

    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false));
    ASSERT_TRUE(Settled(*pDialog));
    EXPECT_EQ(Writes("IPC-E"), writesBefore + 1) << "only the held record reached the device";
    EXPECT_EQ(U16(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kHttpPort), 80);
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, 32),
              "Lobby");

    // The page not sent keeps its edit, and the next save writes it (and only it).
    EXPECT_EQ(f.m_plineEdit_HttpPort->text(), "8080");
    const int generalWrites = Calls("IPC-E", "set:1101");
    CModalDriver questions(Answer(false));
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Settled(*pDialog));
    EXPECT_EQ(U16(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kHttpPort),
              8080);
    EXPECT_EQ(Calls("IPC-E", "set:1101"), generalWrites) << "the General page was written already";
}

// A save held by the device is cancelled; a second save or a reboot asked for meanwhile waits
// behind it and is cancelled on its busy view: the device never sees it, and the dialog says
// it was not sent rather than that it may still take effect.
TEST_F(DeviceConfigCancelTest, ACallCancelledBeforeItLeftNeverReachesTheDevice)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(PAGE_GENERAL));
    CDeviceConfigForm& f = pDialog->Form();
    struct Case
    {
        const char* name;
        bool reboot;
        const char* said;
    };
    const Case cases[] = {
        {"a second save", false, "Cancelled. Nothing was sent to the device. Not sent: %1."},
        {"a reboot", true, "Cancelled. Nothing was sent to the device."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int heldBefore = Calls("IPC-E", "held:set:1101");
        const int writesBefore = Writes("IPC-E");
        f.m_plineEdit_DeviceName->setText(QStringLiteral("First %1").arg(heldBefore));
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", true));
        pDialog->ClickSaveBtn();
        ASSERT_TRUE(WaitUntil([&] { return Calls("IPC-E", "held:set:1101") > heldBefore; }, 20000));
        pDialog->Calls().Running()->Cancel();

        const auto notices = CollectNotices();
        if (c.reboot) {
            CModalDriver driver(Answer(true));
            pDialog->RebootDevice();
            ASSERT_TRUE(WaitUntil([&] { return pDialog->Calls().Running() != nullptr; }, 5000));
        } else {
            f.m_plineEdit_DeviceName->setText("Second");
            pDialog->ClickSaveBtn();
        }
        ASSERT_NE(pDialog->Calls().Running(), nullptr);
        pDialog->Calls().Running()->Cancel();
        ASSERT_EQ(notices->size(), 1);
        EXPECT_EQ(notices->first().toStdString(),
                  ("IPC-E " + QString(c.said).arg(PageName(*pDialog, PAGE_GENERAL))).toStdString());

        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false));
        ASSERT_TRUE(Settled(*pDialog));
        EXPECT_EQ(Writes("IPC-E"), writesBefore + 1) << "only the held save reached the device";
        EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                       DeviceParams::kName, 32),
                  QStringLiteral("First %1").arg(heldBefore).toStdString());
    }
}

} // namespace
