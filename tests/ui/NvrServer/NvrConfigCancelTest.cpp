// Cancel of the NVR dialog's save: the save stops at the record the NVR holds, the dialog says
// what was written, what may still take effect and what was not sent, and once the held write
// has left it reads the saved pages again, so the next save writes only what still differs.
// A General write the library gives up on after the Cancel is not sent again as the older
// record; a dialog opened again reads only once the held write has left the NVR.
#include "NvrConfigFixture.h"

#include "support/CallsSettled.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/NvrServer/NvrConfigOpen.h"
#include "ui/Public/ChaseDialog.h"
#include "ui_DlgNTPSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/DeviceWriteGate.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class CNvrConfigCancelTest : public CNvrConfigTest
{
protected:
    // Every record the NVR was sent ("set:<command>").
    static int Writes() { return Site().Simulator().Writes(kNvr); }
    bool Settled() { return CallsSettled(m_pDialog->Calls(), 20000); }
};

TEST_F(CNvrConfigCancelTest, ACancelledSaveSendsNothingMoreAndTheNextSaveWritesOnlyWhatDiffers)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    CNvrConfigForm& f = pDialog->Form();
    const std::string gateway =
        IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kGateway);
    ASSERT_NE(gateway, "127.0.0.254");
    f.m_plineEdit_DeviceName->setText("Archive");
    f.m_plineEdit_Gateway->setText("127.0.0.254");
    auto notices = std::make_shared<QStringList>();
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     pDialog, [notices](const QString& text) { *notices << text; });
    const int held = Calls("held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    ASSERT_NE(pDialog->Calls().Running(), nullptr);
    pDialog->Calls().Running()->Cancel();
    const auto page = [&](NvrConfigPage row) { return f.m_pListWidget->item(row)->text(); };
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->first().toStdString(),
              (QString(kNvr) + " " + page(NVR_PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + page(NVR_PAGE_NETWORK) + ".")
                  .toStdString());

    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kGateway),
              gateway)
        << "the record after the cancelled one reached the NVR";
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, DeviceParams::kNameBytes),
              "Archive");

    // The General page was read again: the NVR holds its name, so the next save leaves it;
    // the Network page kept its edit and goes now.
    EXPECT_EQ(f.m_plineEdit_Gateway->text(), "127.0.0.254");
    const int generalWrites = Calls("set:1101");
    CModalDriver questions(Answer(false));
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Calls("set:1101"), generalWrites) << "the General page was written again";
    EXPECT_EQ(IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kGateway),
              "127.0.0.254");
}

// The General page's write is held and the save cancelled; then the library gives up on it
// (its own reply time-out while the NVR still holds it, or the NVR refusing it once it lets it
// go). The older device-parameter record it would fall back to never leaves.
TEST_F(CNvrConfigCancelTest, AGeneralWriteGivenUpAfterTheCancelFallsBackToNoOlderRecord)
{
    enum class GivenUp { LibraryTimeOut, Refused };
    for (const GivenUp how : {GivenUp::Refused, GivenUp::LibraryTimeOut}) {
        SCOPED_TRACE(how == GivenUp::Refused ? "refused" : "library time-out");
        CNVRConfig* pDialog = Open();
        ASSERT_NE(pDialog, nullptr);
        ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
        pDialog->Form().m_plineEdit_DeviceName->setText("Archive");
        const int held = Calls("held:set:1101");
        const int olderWrites = Calls("set:101");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
        pDialog->ClickSaveBtn();
        ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
        ASSERT_NE(pDialog->Calls().Running(), nullptr);
        const std::shared_ptr<CDeviceWriteGate> gate =
            pDialog->Calls().Running()->Token()->Gate();
        pDialog->Calls().Running()->Cancel();

        if (how == GivenUp::Refused)
            ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1101", 23, 1));
        // The library's own time-out comes while the NVR still holds the write.
        const bool given = WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                if (how == GivenUp::Refused)
                    Site().Simulator().SetCommandStalled(kNvr, "set:1101", false);
                return !pDialog->Calls().HasAbandonedWork()
                       && CDeviceCallRunner::Instance().Pending() == 0;
            },
            30000);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
        ASSERT_TRUE(given);
        EXPECT_EQ(Calls("set:101"), olderWrites) << "the older record was written after the end";
        // Not even asked: the gate would refuse it, but the end would count it as not sent.
        for (const CDeviceWriteGate::tagNote& note : gate->Notes())
            EXPECT_NE(note.fate, DeviceWriteFate::NotSent) << note.what;
        m_pDialog.reset();
        Site().Simulator().ClearFaults(QString::fromLatin1(kNvr));
    }
}

// A rename held by the NVR and cancelled on the busy view of the close's save: the dialog
// closes (as after any close-save), and the one opened again waits for the held write, shows
// the name the NVR took, and a later save of another field keeps it.
TEST_F(CNvrConfigCancelTest, ADialogOpenedAgainReadsWhatTheHeldRenameLeft)
{
    ASSERT_GE(LoginNvr(), 0);
    const int lsh = m_hNvr->GetNVRInfo()->LSH;
    QWidget page;
    page.show();
    const auto opened = [&page] {
        CNVRConfig* pDialog = page.findChild<CNVRConfig*>();
        return pDialog != nullptr && pDialog->isVisible() ? pDialog : nullptr;
    };
    OpenNvrConfigDialog(m_ui, lsh, &page);
    ASSERT_TRUE(WaitUntil([&] { return opened() != nullptr; }, 20000));
    CNVRConfig* pDialog = opened();
    pDialog->Form().m_pListWidget->setCurrentRow(NVR_PAGE_GENERAL);
    ASSERT_NE(pDialog->Form().m_plineEdit_DeviceName->text(), "Records");
    pDialog->Form().m_plineEdit_DeviceName->setText("Records");
    const int held = Calls("held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
    {
        CModalDriver questions(Answer(true));
        pDialog->CloseButton()->click();
        ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    }
    ASSERT_NE(pDialog->Calls().Running(), nullptr);
    pDialog->Calls().Running()->Cancel();
    ASSERT_TRUE(WaitUntil([&] { return page.findChild<CNVRConfig*>() == nullptr; }, 5000));

    OpenNvrConfigDialog(m_ui, lsh, &page);
    ASSERT_TRUE(WaitUntil([&] { return VisibleBusyView() != nullptr || opened() != nullptr; },
                          10000));
    EXPECT_EQ(opened(), nullptr) << "the dialog read beside the held write";
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
    ASSERT_TRUE(WaitUntil([&] { return opened() != nullptr; }, 20000));
    pDialog = opened();
    CNvrConfigForm& f = pDialog->Form();
    f.m_pListWidget->setCurrentRow(NVR_PAGE_GENERAL);
    EXPECT_EQ(f.m_plineEdit_DeviceName->text().toStdString(), "Records");
    f.m_plineEdit_DeviceNumber->setText("7");
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }, 20000));
    const auto stored = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(U32(stored.data(), DeviceParams::kDeviceNumber), 7u);
    EXPECT_EQ(Text(stored.data(), DeviceParams::kName, DeviceParams::kNameBytes), "Records");
}

// A save held at its first page and cancelled: the edits of the pages after it (an IP channel
// deleted, the NTP server's port set in its dialog, a user added) never reach the NVR, stay
// in the dialog once the saved pages have been read again, and the next save sends them.
TEST_F(CNvrConfigCancelTest, ACancelledSaveKeepsEveryEditNotSentForTheNextSave)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    for (NvrConfigPage page : {NVR_PAGE_GENERAL, NVR_PAGE_CHANNELS, NVR_PAGE_NETWORK,
                               NVR_PAGE_USER})
        ASSERT_TRUE(Visit(page));
    CNvrConfigForm& f = pDialog->Form();
    CNvrConfigLogic& logic = pDialog->Logic();
    f.m_plineEdit_DeviceName->setText("Kept");
    const std::vector<int> listed = logic.ListedIPChannels();
    ASSERT_FALSE(listed.empty());
    logic.DeleteIPChannel(listed.front());
    const NvrIPChannels channels = logic.IPChannels();
    {
        CModalDriver driver([](QWidget* pModal) {
            auto* pNtp = qobject_cast<CNTPSettings*>(pModal);
            if (pNtp == nullptr)
                return false;
            pNtp->Form().m_pcheckBox_Enable->setChecked(true);
            pNtp->Form().m_plineEdit_Port->setText("1123");
            pNtp->SlotSettings();
            return true;
        });
        f.pNTPBtn->click();
    }
    const ConfigBlock<NtpRecord::kBytes> ntp = logic.Ntp();
    ASSERT_EQ(U16(ntp.data(), NtpRecord::kPort), 1123);
    const int entry = logic.FreeUserEntry();
    ASSERT_GT(entry, 0);
    ConfigBlock<UserTable::kEntryBytes> user = logic.UserEntryAt(entry);
    SetText(user.data(), UserTable::kName, UserTable::kNameBytes, "guard");
    SetText(user.data(), UserTable::kPassword, 16, "guard123");
    logic.SetUserEntry(entry, user);

    const auto notices = std::make_shared<QStringList>();
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     pDialog, [notices](const QString& text) { *notices << text; });
    const int held = Calls("held:set:1101");
    const int writes = Writes();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    pDialog->Calls().Running()->Cancel();
    const auto page = [&](NvrConfigPage row) { return f.m_pListWidget->item(row)->text(); };
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->first().toStdString(),
              (QString(kNvr) + " " + page(NVR_PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + QStringList{page(NVR_PAGE_CHANNELS), page(NVR_PAGE_NETWORK),
                             page(NVR_PAGE_USER)}
                     .join(", ")
               + ".")
                  .toStdString());
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Writes(), writes + 1) << "more than the held page reached the NVR";

    // Read again behind the held write, the dialog still holds every edit not sent.
    EXPECT_EQ(logic.IPChannels(), channels);
    EXPECT_EQ(logic.Ntp(), ntp);
    EXPECT_EQ(logic.UserEntryAt(entry), user);
    const int generalWrites = Calls("set:1101");
    {
        CModalDriver questions(Answer(false));
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Settled());
    }
    EXPECT_EQ(Calls("set:1101"), generalWrites) << "the General page was written again";
    EXPECT_EQ(Stored<NtpRecord::kBytes>(DeviceRecord::NTP), ntp);
    EXPECT_EQ(Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40), channels);
    const auto users = Stored<UserTable::kBytes>(DeviceRecord::Users);
    EXPECT_EQ(Text(users.data(), UserTable::Entry(entry) + UserTable::kName,
                   UserTable::kNameBytes),
              "guard");
}

} // namespace
