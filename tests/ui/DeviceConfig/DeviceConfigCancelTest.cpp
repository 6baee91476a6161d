// Cancel in the remote configuration ends the work it names: a save of several pages stops at
// the record the device holds, and says which pages were written, which one may still take
// effect and which were not sent (those keep their edits, in the page and in its service
// dialogs); a save or a reboot cancelled while it waited behind an earlier cancelled call
// never reaches the device; a dialog opened again reads behind the write the last one left.
#include "DeviceConfigFixture.h"

#include "support/CallsSettled.h"
#include "ui/NetworkSettings/EmailSettings.h"
#include "ui_DlgEmailSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"

#include "support/EventLoopGapProbe.h"
#include "support/FileDialogDriver.h"

#include "module/Log/Log.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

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
        return Site().Simulator().Writes(device, devsim::CSimulator::Reboots::Counted);
    }

    // No call left, and the answers of the last ones taken.
    static bool Settled(CDeviceConfig& dialog) { return CallsSettled(dialog.Calls(), 20000); }

    static QString PageName(CDeviceConfig& dialog, DeviceConfigPage page)
    {
        return dialog.Form().m_pListWidget->item(page)->text();
    }

    // Holds the device's answer to key, starts the work and cancels it once the device holds
    // it; the notices said meanwhile.
    std::shared_ptr<QStringList> CancelHeld(const char* device, const char* key,
                                            const std::function<void()>& start)
    {
        const auto notices = CollectNotices();
        const QString held = QStringLiteral("held:") + key;
        const int heldBefore = Site().Simulator().Calls(device, held);
        EXPECT_TRUE(Site().Simulator().SetCommandStalled(device, key, true));
        start();
        EXPECT_TRUE(WaitUntil([&] { return Site().Simulator().Calls(device, held) > heldBefore; },
                              20000));
        if (m_pDialog->Calls().Running() != nullptr)
            m_pDialog->Calls().Running()->Cancel();
        return notices;
    }

    std::string StoredSmtp()
    {
        return Text(Stored<EmailRecord::kBytes>(DeviceRecord::Email).data(), EmailRecord::kSmtp,
                    EmailRecord::kSmtpBytes);
    }
    std::string StoredName()
    {
        return Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                    DeviceParams::kName, 32);
    }
};

TEST_F(DeviceConfigCancelTest, ASaveCancelledAtItsFirstRecordSendsNothingMoreAndSaysWhatWasNotSent)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    f.m_plineEdit_DeviceName->setText("Lobby");
    f.m_plineEdit_HttpPort->setText("8080");
    // Records with writes of their own: the General page's scale after the held one, and
    // the Network page's RTSP port.
    const auto mainScale = [&] {
        return U32(Stored<20>(DeviceRecord::Scale).data(), ScaleRecord::kMain);
    };
    const auto rtspPort = [&] {
        return U16(Stored<sizeof(DLK_RTSPCFG)>(DeviceRecord::Rtsp).data(), RtspRecord::kPort);
    };
    const std::uint32_t scaleBefore = mainScale();
    const std::uint16_t rtspBefore = rtspPort();
    ASSERT_GT(f.m_pcomboBox_MainScale->count(), 1);
    f.m_pcomboBox_MainScale->setCurrentIndex(f.m_pcomboBox_MainScale->currentIndex() == 0 ? 1 : 0);
    f.m_plineEdit_RtspPort->setText("1554");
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
              ("IPC-E " + PageName(*pDialog, DEVICE_PAGE_GENERAL)
               + ": Cancelled before the device answered. The change may still take effect. "
                 "Not sent: "
               + PageName(*pDialog, DEVICE_PAGE_GENERAL) + ", "
               + PageName(*pDialog, DEVICE_PAGE_NETWORK) + ".")
                  .toStdString());

    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false));
    ASSERT_TRUE(Settled(*pDialog));
    EXPECT_EQ(Writes("IPC-E"), writesBefore + 1) << "only the held record reached the device";
    EXPECT_EQ(U16(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kHttpPort), 80);
    EXPECT_EQ(mainScale(), scaleBefore);
    EXPECT_EQ(rtspPort(), rtspBefore);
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
    EXPECT_EQ(rtspPort(), 1554);
    EXPECT_NE(mainScale(), scaleBefore);
    EXPECT_EQ(Calls("IPC-E", "set:1101"), generalWrites) << "the General page was written already";
}

// A field report "I cancelled and it still changed" reads from the client log: the save's
// end names the device and the record it held, the device's late answer follows, and when
// the work returned, what was held and what was never sent.
TEST_F(DeviceConfigCancelTest, TheLogSaysWhatACancelledSaveHeldAndNeverSentAndTheLateAnswer)
{
    QTemporaryDir logDir;
    ASSERT_TRUE(logDir.isValid());
    LogInit();
    ASSERT_EQ(LogOpenTarget(LOG_TARGET_FILE, (logDir.path() + "/").toLocal8Bit().constData(), 0,
                            0),
              LOG_OK);
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    pDialog->Form().m_plineEdit_DeviceName->setText("Lobby");
    pDialog->Form().m_plineEdit_HttpPort->setText("8080");
    CancelHeld("IPC-E", "set:1101", [&] { pDialog->ClickSaveBtn(); });
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false));
    ASSERT_TRUE(Settled(*pDialog));
    LogFini(false);

    QStringList gate;
    for (const QString& name : QDir(logDir.path()).entryList(QDir::Files, QDir::Name)) {
        QFile file(logDir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split("\r\n")) {
            if (line.contains("CDeviceWriteGate"))
                gate << line.mid(line.indexOf("[kd]"));
        }
    }
    const QString device = QStringLiteral("IPC-E (login %1)").arg(m_hDevice->GetUserID());
    // The records by command (General's, Network's), of the whole device (channel -1).
    const QString held = "set:1101:-1";
    ASSERT_EQ(gate.size(), 3) << gate.join('\n').toStdString();
    EXPECT_EQ(gate[0].toStdString(),
              ("[kd][CDeviceWriteGate::Close]" + device + ": the call ended before the device "
               "answered " + held + ": it may still take effect").toStdString());
    EXPECT_EQ(gate[1].toStdString(),
              ("[kd][CDeviceWriteGate::Answer]" + device + ": " + held
               + ", held at its call's end, was answered later: taken").toStdString());
    EXPECT_EQ(gate[2].toStdString(),
              ("[kd][CDeviceWriteGate::WorkDone]" + device + ": held, may still take effect: "
               + held + " (answered later: taken); not sent: set:1001:-1").toStdString());
}

// A save held by the device is cancelled; a second save or a reboot asked for meanwhile waits
// behind it and is cancelled on its busy view: the device never sees it, and the dialog says
// it was not sent rather than that it may still take effect.
TEST_F(DeviceConfigCancelTest, ACallCancelledBeforeItLeftNeverReachesTheDevice)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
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
                  ("IPC-E " + QString(c.said).arg(PageName(*pDialog, DEVICE_PAGE_GENERAL))).toStdString());

        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false));
        ASSERT_TRUE(Settled(*pDialog));
        EXPECT_EQ(Writes("IPC-E"), writesBefore + 1) << "only the held save reached the device";
        EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                       DeviceParams::kName, 32),
                  QStringLiteral("First %1").arg(heldBefore).toStdString());
    }
}

// General and Network edited, the e-mail server changed in its dialog; the device holds one
// record and the save is cancelled. What the page read again after it brings replaces only
// the copies as read: the e-mail server edited and never sent stays, and the next save
// writes it (and nothing the device holds already).
TEST_F(DeviceConfigCancelTest, EditsNotSentStayThroughTheReadAfterACancelledSave)
{
    struct Case
    {
        const char* name;
        const char* held; // the record the device holds
        const char* said; // %1 General, %2 Network
    };
    const Case cases[] = {
        {"General held, Network not sent", "set:1101",
         "%1: Cancelled before the device answered. The change may still take effect. "
         "Not sent: %2."},
        // The e-mail record comes after the Network record the device holds: the page counts
        // as not sent.
        {"Network held, its e-mail record never leaves", "set:1001",
         "%1: Save successful. %2: Cancelled before the device answered. The change may still "
         "take effect. Not sent: %2."},
    };
    const int userID = LoginSite("IPC-E");
    ASSERT_GE(userID, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pDialog.reset();
        ASSERT_EQ(CDeviceConfigAccess::RestoreFactorySettings(userID) > 0, true);
        CDeviceConfig* pDialog = OpenFor(userID);
        ASSERT_NE(pDialog, nullptr);
        ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
        ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
        CDeviceConfigForm& f = pDialog->Form();
        const std::string smtpBefore = StoredSmtp();
        f.m_plineEdit_DeviceName->setText(QStringLiteral("Renamed"));
        f.m_plineEdit_HttpPort->setText(QStringLiteral("8081"));
        ASSERT_TRUE(RunDialog<CEmailSettings>(f.pEmailBtn, [](CEmailSettings& dialog) {
            dialog.Form().m_plineEdit_SMTP->setText(QStringLiteral("mail.kept.example"));
            dialog.ConfirmButton()->click();
        }));
        const int emailWrites = Calls("IPC-E", "set:1013");
        const auto notices = CancelHeld("IPC-E", c.held, [&] { pDialog->ClickSaveBtn(); });
        ASSERT_EQ(notices->size(), 1);
        EXPECT_EQ(notices->first().toStdString(),
                  ("IPC-E " + QString(c.said).arg(PageName(*pDialog, DEVICE_PAGE_GENERAL),
                                                  PageName(*pDialog, DEVICE_PAGE_NETWORK)))
                      .toStdString());

        // The held write lands; the pages are read again behind it.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", c.held, false));
        ASSERT_TRUE(Settled(*pDialog));
        EXPECT_EQ(Calls("IPC-E", "set:1013"), emailWrites) << "the e-mail record never left";
        EXPECT_EQ(StoredSmtp(), smtpBefore);
        EXPECT_EQ(Text(pDialog->Data().email.W(), EmailRecord::kSmtp, EmailRecord::kSmtpBytes),
                  "mail.kept.example")
            << "the read after the save kept the edit";

        // The next save writes what was not sent, and not what the device holds already.
        const int generalWrites = Calls("IPC-E", "set:1101");
        CModalDriver questions(Answer(false));
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Settled(*pDialog));
        EXPECT_EQ(StoredSmtp(), "mail.kept.example");
        EXPECT_EQ(StoredName(), "Renamed");
        EXPECT_EQ(
            U16(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kHttpPort),
            8081);
        EXPECT_EQ(Calls("IPC-E", "set:1101"), generalWrites) << "the device holds the name";
    }
}

// Renamed, the device holds the write, Cancel, the dialog closed and opened again: the new
// dialog's first read waits for the held write, so it shows the name the device took, and a
// save of another field of that record does not write the old name back.
TEST_F(DeviceConfigCancelTest, AReopenedDialogReadsBehindTheWriteTheLastOneLeft)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    const std::string nameBefore = StoredName();
    pDialog->Form().m_plineEdit_DeviceName->setText(QStringLiteral("Renamed"));
    CancelHeld("IPC-E", "set:1101", [&] { pDialog->ClickSaveBtn(); });
    {
        CModalDriver questions(Answer(false));
        pDialog->OnClose();
    }
    m_pDialog.reset();

    // Opened as the device list opens it.
    QWidget window;
    window.show();
    const int userID = m_hDevice->GetUserID();
    const int openingReads = Calls("IPC-E", "get:1100");
    CDeviceConfig::Open(m_ui, userID, &window);
    const auto opened = [&window] {
        const CDeviceConfig* pOpened = window.findChild<CDeviceConfig*>();
        return pOpened != nullptr && pOpened->isVisible();
    };
    ASSERT_TRUE(WaitUntil([&] { return VisibleBusyView() != nullptr || opened(); }, 10000));
    EXPECT_FALSE(opened()) << "the read waits behind the write";
    EXPECT_EQ(Calls("IPC-E", "get:1100"), openingReads);
    EXPECT_EQ(StoredName(), nameBefore);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false));
    CDeviceConfig* pAgain = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            pAgain = window.findChild<CDeviceConfig*>();
            return pAgain != nullptr && pAgain->isVisible();
        },
        20000));
    CDeviceConfigForm& f = pAgain->Form();
    f.m_pListWidget->setCurrentRow(DEVICE_PAGE_GENERAL);
    ASSERT_TRUE(WaitUntil([&] { return !pAgain->IsBusy() && pAgain->IsPageRead(DEVICE_PAGE_GENERAL); },
                          20000));
    EXPECT_EQ(f.m_plineEdit_DeviceName->text(), "Renamed");

    f.m_plineEdit_DeviceNumber->setText(QStringLiteral("9"));
    CModalDriver questions(Answer(false));
    pAgain->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return !pAgain->IsBusy(); }, 20000));
    const auto stored = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(U32(stored.data(), DeviceParams::kDeviceNumber), 9u);
    EXPECT_EQ(Text(stored.data(), DeviceParams::kName, 32), "Renamed");
    delete pAgain;
}

// The Channels page's own save (its Refresh) with two camera passwords queued and an IP
// channel deleted: the device holds the first password. Nothing more leaves; the end names
// the password as possibly taking effect and the rest as not sent, in no failure's words;
// the password the device took leaves the queue, and the next Refresh sends the other one
// and the deletion.
TEST_F(DeviceConfigCancelTest, TheChannelsPagesOwnSaveStopsAtTheHeldCameraPassword)
{
    CDeviceConfig* pDialog = Open("NVR-C");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    ASSERT_EQ(f.m_pDigitalView->count(), 4);
    for (int index : {1, 2}) {
        ConfigBlock<IPCPasswordRecord::kBytes> password{};
        SetText(password.data(), IPCPasswordRecord::kOld, 16, "demo12345");
        SetText(password.data(), IPCPasswordRecord::kNew, 16, "newpass" + std::to_string(index));
        pDialog->Data().ipcPasswordQueue[index] = password;
    }
    CModalDriver driver(Answer(true));
    f.m_pDigitalView->setCurrentRow(3);
    pDialog->DeleteIPC();
    ASSERT_EQ(f.m_pDigitalView->count(), 3);
    const int passwords = Calls("NVR-C", "set:6008");
    const int channelWrites = Calls("NVR-C", "set:1063");
    const auto source = [this](int index) {
        return U8(Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40).data(),
                  IPParams::Source(index) + IPParams::kSourceDevice);
    };
    ASSERT_NE(source(3), 0);

    const auto notices = CancelHeld("NVR-C", "set:6008", [&] { pDialog->OnRefreshCamera(); });
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->first().toStdString(),
              "NVR-C IPC Password: Cancelled before the device answered. The change may still "
              "take effect. Not sent: IPC Password, Channels.");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("NVR-C", "set:6008", false));
    ASSERT_TRUE(Settled(*pDialog));
    EXPECT_EQ(Calls("NVR-C", "set:6008"), passwords + 1) << "only the held password left";
    EXPECT_EQ(Calls("NVR-C", "set:1063"), channelWrites);
    EXPECT_NE(source(3), 0) << "the channel is still on the device";
    EXPECT_EQ(pDialog->Data().ipcPasswordQueue.size(), 1u);
    EXPECT_EQ(pDialog->Data().ipcPasswordQueue.count(2), 1u) << "the one not sent stays";
    EXPECT_EQ(f.m_pDigitalView->count(), 3);

    pDialog->OnRefreshCamera();
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(Settled(*pDialog));
    EXPECT_EQ(Calls("NVR-C", "set:6008"), passwords + 2);
    EXPECT_TRUE(pDialog->Data().ipcPasswordQueue.empty());
    EXPECT_EQ(source(3), 0) << "the deletion went with the next save";
    EXPECT_EQ(f.m_pDigitalView->count(), 3);
}

// The dialog's one-shot changes: the configuration import, the RAID switch, the deletion of
// invalid disks and the firmware upgrade. A wait that ended is no refusal: held by the device
// it may still take effect; queued behind an earlier cancelled call it never left. A device
// that refuses keeps the dialog's own words.
TEST_F(DeviceConfigCancelTest, AOneShotChangeWhoseWaitEndedSaysWhetherItLeft)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& f = pDialog->Form();
    QTemporaryDir folder;
    const QString file = folder.filePath("upload.bin");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(4096, 'x'));
    }
    CFileDialogDriver files([file](QFileDialog* pFiles) {
        pFiles->selectFile(file);
        static_cast<QDialog*>(pFiles)->accept();
    });
    struct Case
    {
        const char* name;
        const char* key;
        std::function<void()> start;
        const char* refused; // what a refusal says ("" where it names the device's reason)
        const char* prefix;  // what the dialog puts before the end's words
    };
    const auto switchRaid = [&] {
        QCheckBox* pBox = f.m_pcheckBoxRaid;
        {
            const QSignalBlocker block(pBox);
            pBox->setChecked(!pBox->isChecked());
        }
        pDialog->OnRaidEnabled();
    };
    const auto upgrade = [&] {
        f.m_pcomboBox_Updatefile->clear();
        f.m_pcomboBox_Updatefile->addItem(file);
        pDialog->UpgradeDevice();
    };
    // The import last: the device restarts once it took the file.
    const Case cases[] = {
        {"RAID switch", "set:6002", switchRaid, "Failed to save RAID information!", ""},
        {"invalid disks", "remote:6107", [&] { pDialog->OnDeleteHDD(); },
         "Delete invalid disks failed.", ""},
        {"upgrade", "upgrade", upgrade, "", "DVR-H "},
        {"import", "configfile", [&] { pDialog->ImportRemoteCfgFile(); },
         "Import Remote config file failed!", ""},
    };
    CModalDriver boxes(Answer(true));
    const auto said = [&](const QStringList& notices) {
        QStringList all = notices + boxes.m_texts;
        boxes.m_texts.clear();
        return all.join("|").toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefix = c.prefix;
        // Held by the device: it may still take effect, and nothing else of it leaves.
        const int writesBefore = Writes("DVR-H");
        const auto held = CancelHeld("DVR-H", c.key, c.start);
        ASSERT_TRUE(WaitUntil([&] { return !held->isEmpty() || !boxes.m_texts.isEmpty(); }));
        EXPECT_EQ(said(*held),
                  prefix + "Cancelled before the device answered. The change may still take "
                           "effect.");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", c.key, false));
        ASSERT_TRUE(Settled(*pDialog));
        if (QString(c.key).startsWith("set:"))
            EXPECT_EQ(Writes("DVR-H"), writesBefore + 1);

        // Behind a save the device holds: cancelled before its turn, it never left.
        pDialog->Form().m_plineEdit_DeviceName->setText(QString("Held %1").arg(&c - cases));
        CancelHeld("DVR-H", "set:1101", [&] { pDialog->ClickSaveBtn(); });
        const int calls = Calls("DVR-H", c.key);
        const auto notices = CollectNotices();
        c.start();
        ASSERT_TRUE(WaitUntil([&] { return pDialog->Calls().Running() != nullptr; }, 10000));
        pDialog->Calls().Running()->Cancel();
        ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty() || !boxes.m_texts.isEmpty(); }));
        EXPECT_EQ(said(*notices), prefix + "Cancelled. Nothing was sent to the device.");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1101", false));
        ASSERT_TRUE(Settled(*pDialog));
        EXPECT_EQ(Calls("DVR-H", c.key), calls);

        // Refused: the dialog's own words.
        if (*c.refused == 0)
            continue;
        ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", c.key, DLK_ERR_NOT_SUPPORTED, 1));
        const auto refused = CollectNotices();
        c.start();
        ASSERT_TRUE(WaitUntil([&] { return !refused->isEmpty() || !boxes.m_texts.isEmpty(); }));
        EXPECT_EQ(said(*refused), c.refused);
        ASSERT_TRUE(Settled(*pDialog));
    }
}

// A format asked for while the device holds a cancelled save waits behind it; cancelled
// there, it never left: the end says so, and no disk table is read again (no second wait).
TEST_F(DeviceConfigCancelTest, AFormatThatNeverLeftReadsNoDisksAgain)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& f = pDialog->Form();
    f.m_plineEdit_DeviceName->setText(QStringLiteral("Held"));
    CancelHeld("DVR-H", "set:1101", [&] { pDialog->ClickSaveBtn(); });
    const auto notices = CollectNotices();
    const int started = pDialog->Calls().Started();
    const int diskReads = Calls("DVR-H", "get:1054");
    const int formats = Calls("DVR-H", "format");
    f.m_pHDDTreeView->SetItemCheckState(1, 0, true);
    {
        CModalDriver driver(Answer(true));
        pDialog->FormatHDD();
    }
    ASSERT_NE(pDialog->Calls().Running(), nullptr);
    pDialog->Calls().Running()->Cancel();
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->first().toStdString(),
              "DVR-H HDD formatting cancelled. Not formatted: Hard disk 2.");
    EXPECT_FALSE(pDialog->IsBusy()) << "no read waits behind the abandoned save";
    EXPECT_EQ(pDialog->Calls().Started(), started + 1);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1101", false));
    ASSERT_TRUE(Settled(*pDialog));
    EXPECT_EQ(Calls("DVR-H", "format"), formats);
    EXPECT_EQ(Calls("DVR-H", "get:1054"), diskReads + 1) << "only the save's read after it";
}

} // namespace
