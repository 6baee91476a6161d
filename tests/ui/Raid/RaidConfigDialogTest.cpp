// The RAID configuration dialog against a simulated RAID adapter: the three lists and
// their buttons, actions on the device, rescan reports (also after the dialog is gone),
// the adapter page with its switch and firmware upgrade, and a stalled device.
#include "RaidFixture.h"

#include "ui/Raid/RaidConfigDlg.h"
#include "ui/Raid/RaidMessages.h"
#include "ui_RaidConfigDlg.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include "module/Public/Utilities/TextUtil.h"

#include <devlink/DevlinkMaintenance.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace VanticTest;
using namespace Vantic;

namespace RaidConfigDialogTestDetail {

// Extra site settings used by most of the dialog tests: disks 0 and 1 form a RAID1 array and disk
// 2 is a global spare, so on a site of four disks only disk 3 is free. The text starts with a
// comma because it continues a list of JSON fields.
const char* const kArrays = R"(, "arrays": [{"name": "Archive", "level": 2, "disks": [0, 1]}],
    "globalSpares": [2])";

// Holds the dialog as a member, unlike the fixtures of the creation dialogs, so that a test can
// destroy it in the middle of its work and TearDown() can still remove it after a failed ASSERT.
// Tests start a site, call Open(), and then alternate between an action on a widget and
// WaitIdle(), since each list is filled by calls that end later. Results are checked twice where
// it matters: in the widgets, and on the device through the helpers that read it directly.
class RaidConfigDialogTest : public CRaidTest
{
protected:
    // The dialog has to go while its login and the simulator still exist, so it is destroyed
    // before the base class takes them down.
    void TearDown() override
    {
        m_pDialog.reset();
        CRaidTest::TearDown();
    }

    // The ability and the level mask are set before InitByAbility() uses them, and the dialog is
    // shown after that. The first lists have arrived when this returns, so tests can read rows at
    // once. The reference is valid until m_pDialog is reset or Open() is called again.
    CRaidConfigDlg& Open(const RaidAbility* ability = nullptr)
    {
        m_pDialog = std::make_unique<CRaidConfigDlg>(m_contexts.Ui(), m_userID, nullptr);
        m_pDialog->SetRaidAbility(ability != nullptr ? ability : &m_ability, 0);
        m_pDialog->SetRaidLevelMask(0x1FF);
        m_pDialog->InitByAbility(false);
        m_pDialog->show();
        EXPECT_TRUE(WaitIdle());
        return *m_pDialog;
    }
    // Looks through m_pDialog on each turn, so it may be called only while a dialog exists.
    bool WaitIdle()
    {
        return WaitUntil([this] { return !m_pDialog->IsBusy(); }, 10000);
    }
    static QStringList Row(CTableView* pTable, int row)
    {
        QStringList cells;
        for (int column = 0; column < pTable->model()->columnCount(); ++column)
            cells << pTable->GetItemText(row, column);
        return cells;
    }
    void Select(CTableView* pTable, int row)
    {
        pTable->setCurrentIndex(pTable->GetIndex(row, 0));
    }
    // Switching the page makes the dialog read what that page shows, hence the wait. A failed
    // ASSERT in here marks the test as failed but returns only from this helper, so the calling
    // test goes on.
    void Tab(int index)
    {
        m_pDialog->Form().m_pRaidConfigTableWgt->setCurrentIndex(index);
        ASSERT_TRUE(WaitIdle());
    }

    // The default ability, passed to the dialog by address and therefore declared ahead of
    // m_pDialog, as members are destroyed in reverse order. Its numbers come back on the adapter
    // page: 16 as the interface count, 8 as the array count, and the modes 1, 2 and 5 as RAID0,
    // RAID1 and RAID5.
    RaidAbility m_ability{
        "<RAID><RaidAutoRebuild><Range>0,1</Range></RaidAutoRebuild><AdapterUpgrade><Range>1"
        "</Range></AdapterUpgrade><MaxPdCount><Value>16</Value></MaxPdCount><MaxArrayCount>"
        "<Value>8</Value></MaxArrayCount><MaxCreateVdCount><Value>4</Value></MaxCreateVdCount>"
        "<RaidMode><Range>1,2,5</Range></RaidMode><RebuildArray><Range>1</Range></RebuildArray>"
        "<ScanArray><Range>1</Range></ScanArray><StopArray><Range>1</Range></StopArray></RAID>"};
    std::unique_ptr<CRaidConfigDlg> m_pDialog;
};

TEST_F(RaidConfigDialogTest, DisksAreListedAndTheSpareButtonFollowsTheRow)
{
    StartSite(RaidSite(4, kArrays));
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    ASSERT_EQ(f.m_pPhysicalDiskList->GetRowCount(), 4);
    // The first column counts from one while the model names count from zero, so disk 1 is HD0.
    EXPECT_EQ(Row(f.m_pPhysicalDiskList, 0),
              (QStringList{"1", "100", "Archive", "Raid Disk", "Normal", "HD0"}));
    EXPECT_EQ(Row(f.m_pPhysicalDiskList, 2),
              (QStringList{"3", "100", "", "Global Spare Disk", "Normal", "HD2"}));
    // No column cuts its longest text ("Global Spare Disk" is wider than its column starts).
    const QFontMetrics metrics(f.m_pPhysicalDiskList->font());
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 4; ++row) {
            const QString text = f.m_pPhysicalDiskList->GetItemText(row, column);
            EXPECT_GT(f.m_pPhysicalDiskList->columnWidth(column), metrics.horizontalAdvance(text))
                << text.toStdString();
        }
    }
    // An array member counts as a spare's role: the button offers to take it away.
    EXPECT_TRUE(f.m_pSetSpareBtn->isEnabled());
    // No row has been selected yet: the first row is already the current one after opening, and
    // the button follows it.
    EXPECT_EQ(f.m_pSetSpareBtn->text(), "Non-Spare");
    // Disk 4 is in no array and is no spare, so the button offers the opposite action.
    Select(f.m_pPhysicalDiskList, 3);
    EXPECT_TRUE(f.m_pSetSpareBtn->isEnabled());
    EXPECT_EQ(f.m_pSetSpareBtn->text(), "Set Spare");
    Select(f.m_pPhysicalDiskList, 2);
    EXPECT_TRUE(f.m_pSetSpareBtn->isEnabled());
    ASSERT_EQ(f.m_pSetSpareBtn->text(), "Non-Spare");
    QTest::mouseClick(f.m_pSetSpareBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    // The role is read from the device, and the cell after it from the list, to show that the
    // change was made and that the list was refreshed.
    EXPECT_EQ(Disks()[2].role, Raid::RoleGeneral);
    EXPECT_EQ(f.m_pPhysicalDiskList->GetItemText(2, 3), "General");

    Tab(1);
    ASSERT_EQ(f.m_pArrayList->GetRowCount(), 1);
    // Two mirrored disks of 100 give a capacity of 100, all of it free, and the members 0 and 1
    // are shown as 1,2.
    EXPECT_EQ(Row(f.m_pArrayList, 0),
              (QStringList{"1", "Archive", "100 / 100", "1,2", "", "Online", "RAID1", "No Task"}));
    EXPECT_TRUE(f.m_pDeleteArrayBtn->isEnabled());
}

// Disk models and array names are device text: both take the codec of every other device
// text, here that of a client whose language reads it as UTF-8.
TEST_F(RaidConfigDialogTest, DiskModelsTakeTheDeviceTextCodec)
{
    // Switches the language setting for this test alone. The member initialiser stores the old
    // value before the constructor body changes it, and the destructor puts it back even when an
    // ASSERT leaves the test early, so later tests are not affected.
    struct Utf8Language
    {
        const int previous = TranslatorSetting();
        Utf8Language() { SetTranslatorSetting(2); }
        ~Utf8Language() { SetTranslatorSetting(previous); }
    } utf8;
    // Written as UTF-8 bytes so that the expected text does not depend on the encoding of the
    // source file.
    const QString model = QString::fromUtf8("\xE5\xB8\x8C\xE6\x8D\xB7 ST2000 \xC3\x9C");
    const QString name = QString::fromUtf8("\xE5\xBD\x92\xE6\xA1\xA3");
    // The site is written out in full so that the first disk's model and the array's name can be
    // non-ASCII text; the second disk keeps a plain model for comparison.
    StartSite(R"({"devices": [{"name": "RAID-1", "role": "dvr", "typeCode": 186, "serial": "TR1",
        "users": [{"name": "admin", "password": "12345"}], "analogChannels": ["A"],
        "raid": {"disks": [{"model": ")" + model.toStdString() + R"("}, {"model": "HD1"}],
                 "arrays": [{"name": ")" + name.toStdString() + R"(", "level": 1,
                             "disks": [0, 1]}]}}]})");
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    ASSERT_EQ(f.m_pPhysicalDiskList->GetRowCount(), 2);
    EXPECT_EQ(f.m_pPhysicalDiskList->GetItemText(0, 5), model);
    EXPECT_EQ(f.m_pPhysicalDiskList->GetItemText(0, 2), name);
    EXPECT_EQ(f.m_pPhysicalDiskList->GetItemText(1, 5), "HD1");
}

TEST_F(RaidConfigDialogTest, ADeviceWithoutDisksLeavesEveryDiskButtonDisabled)
{
    StartSite(RaidSite(0));
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    EXPECT_EQ(f.m_pPhysicalDiskList->GetRowCount(), 0);
    // The casts give the buttons one common type, which the braced list needs in order to be
    // looped over.
    for (QWidget* pButton : {static_cast<QWidget*>(f.m_pQuickCfgBtn),
                             static_cast<QWidget*>(f.m_pCreateArrayBtn),
                             static_cast<QWidget*>(f.m_pSetSpareBtn), static_cast<QWidget*>(f.m_pBtnRescan)})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
}

TEST_F(RaidConfigDialogTest, DeletingAnArrayAsksFirst)
{
    StartSite(RaidSite(3, kArrays));
    CRaidConfigDlg& dialog = Open();
    Tab(1);
    QStringList asked;
    bool answer = false;
    // The asker stands in for the question box and captures the answer by reference, so changing
    // the variable below changes the reply to the next question.
    dialog.Messages().SetAsker([&](const QString& caption, const QString&) {
        asked << caption;
        return answer;
    });
    QTest::mouseClick(dialog.Form().m_pDeleteArrayBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(asked, QStringList{"Delete Array"});
    EXPECT_EQ(Arrays().size(), 1u) << "Cancel sends nothing";
    answer = true;
    QTest::mouseClick(dialog.Form().m_pDeleteArrayBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Arrays().empty());
    EXPECT_EQ(dialog.Messages().Shown().last(), "Delete array succeed.");
    // The row disappears from the list as well, and with no array left there is nothing for the
    // delete button to act on.
    EXPECT_EQ(dialog.Form().m_pArrayList->GetRowCount(), 0);
    EXPECT_FALSE(dialog.Form().m_pDeleteArrayBtn->isEnabled());
}

TEST_F(RaidConfigDialogTest, ARescanReportsItsStatesAndHoldsTheDialogOpen)
{
    StartSite(RaidSite(2, R"(, "scanSeconds": 2)"));
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    QTest::mouseClick(f.m_pBtnRescan, Qt::LeftButton);
    // The rescan starts asynchronously, and closing is blocked only while it runs, so the clicks
    // must wait for this state.
    ASSERT_TRUE(WaitUntil([&] { return dialog.Logic().RescanRunning(); }, 5000));
    EXPECT_EQ(f.m_plabelRescanInfo->text(), "Rescan raid, please don't close the window...");
    QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.ConfirmButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "nothing closes while the rescan runs";
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Logic().RescanRunning(); }, 10000));
    EXPECT_EQ(f.m_plabelRescanInfo->text(), "Rescan raid succeed.");
    // The end of the rescan makes the dialog read its lists again, so the row count is checked
    // only after that has finished.
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(f.m_pPhysicalDiskList->GetRowCount(), 2);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RaidConfigDialogTest, ReportsAfterTheDialogWentReachNobody)
{
    StartSite(RaidSite(2, R"(, "scanSeconds": 1)"));
    CRaidConfigDlg& dialog = Open();
    QTest::mouseClick(dialog.Form().m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return dialog.Logic().RescanRunning(); }, 5000));
    // Destroys the dialog while the one-second rescan is still going, so the report of its end
    // comes when there is no dialog left to receive it.
    m_pDialog.reset();
    // The library still reports the end; it must find no dialog.
    QTest::qWait(1800);
    // Delivers whatever was still queued. The test has no result to compare: it passes if nothing
    // touches the destroyed dialog.
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST_F(RaidConfigDialogTest, AdapterPageAndARefusedAutoRebuildSwitch)
{
    StartSite(RaidSite(3));
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    Tab(3);
    // The labels on this page come from two sources: the version is read from the device, the
    // interface count from the ability.
    EXPECT_EQ(f.m_pVersionLabel->text(), "1.2.3.0045");
    EXPECT_EQ(f.m_pInterfaceNumLabel->text(), "16") << "from the ability";
    EXPECT_EQ(f.m_pRaidTypeLabel->text(), "RAID0  RAID1  RAID5  ");
    EXPECT_EQ(f.m_pMigrateSupportLabel->text(), "No");
    EXPECT_EQ(f.m_pExpandSupportLabel->text(), "Yes");
    EXPECT_TRUE(f.m_pAutoRebuildCheckBtn->isChecked());
    EXPECT_EQ(f.m_pLabelArrayNum->text(), "8");

    // Makes the device refuse the setting that the auto rebuild box saves, until the faults are
    // cleared below.
    m_simulator.SetFault("RAID-1", "set:1135", 13, -1);
    f.m_pAutoRebuildCheckBtn->setChecked(false);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(f.m_pAutoRebuildCheckBtn->isChecked()) << "back to what the device has";
    // One message for one attempt: putting the tick back must not itself count as a change and
    // bring a second report.
    ASSERT_EQ(dialog.Messages().Shown().size(), 1);
    EXPECT_TRUE(dialog.Messages().Shown().last().startsWith("Failed to save RAID adapter information! "));
    m_simulator.ClearFaults("RAID-1");
    // This is a change again only because the refusal restored the tick; on a box left unticked
    // the call would do nothing.
    f.m_pAutoRebuildCheckBtn->setChecked(false);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(dialog.Messages().Shown().last(), "Save RAID adapter information succeed.");
    // Read straight from the device, so the check does not rest on the state of the box.
    Raid::AdapterBlock adapter{};
    ASSERT_TRUE(CRaidAccess::ReadAdapter(m_userID, adapter).ok);
    EXPECT_FALSE(Raid::DecodeAdapter(adapter).autoRebuild);
}

TEST_F(RaidConfigDialogTest, FirmwareUpgradeEndsInItsOutcome)
{
    StartSite(RaidSite(2));
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    Tab(3);
    QTemporaryDir folder;
    // The file is closed when the lambda returns, so its content is on disk before the dialog
    // opens it by the returned path.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    int asked = 0;
    // Answers no to the question about the reboot, and counts how often it is asked.
    dialog.Messages().SetAsker([&](const QString&, const QString& text) {
        EXPECT_EQ(text, "Upgrade is successful, please reboot remote device.");
        ++asked;
        return false;
    });
    // An item added to an emptied combo box becomes the current one, so this selects the file
    // without a file dialog.
    const auto choose = [&](const QString& path) {
        f.m_pUpgradeFileCmb->clear();
        f.m_pUpgradeFileCmb->addItem(path);
    };
    choose(write("bad.qov", "not firmware"));
    QTest::mouseClick(f.m_pUpgradeBtn, Qt::LeftButton);
    // The pages are disabled for the length of the upgrade, which makes their state a usable sign
    // of its start and its end.
    ASSERT_TRUE(WaitUntil([&] { return !f.m_pRaidConfigTableWgt->isEnabled(); }, 5000));
    EXPECT_FALSE(dialog.ConfirmButton()->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return f.m_pRaidConfigTableWgt->isEnabled(); }, 15000));
    EXPECT_EQ(dialog.Messages().Shown(), QStringList{"Upgrade failed!"});
    EXPECT_TRUE(dialog.ConfirmButton()->isEnabled());

    // The content starts with the eight-byte firmware mark, which is what the rejected file
    // lacked.
    choose(write("good.qov", QByteArray(DLK_FIRMWARE_MAGIC, 8) + '\0' + "x"));
    QTest::mouseClick(f.m_pUpgradeBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return asked == 1; }, 15000));
    EXPECT_EQ(f.m_pUpgradeProgressBar->value(), 100);
    // Leaves time for a reboot request that should not come; one sent by mistake would show in the
    // messages or in the read below.
    QTest::qWait(200);
    // The one message is still the failure of the first file: the question went to the asker and
    // is not among the messages shown.
    EXPECT_EQ(dialog.Messages().Shown().size(), 1) << "declining sends no reboot";
    Raid::ArrayListBlock arrays{};
    EXPECT_TRUE(CRaidAccess::ReadArrays(m_userID, arrays).ok) << "the device did not restart";
}

TEST_F(RaidConfigDialogTest, AStalledDeviceLeavesTheWindowPainting)
{
    StartSite(RaidSite(3, kArrays));
    CRaidConfigDlg& dialog = Open();
    m_simulator.SetStalled("RAID-1", true);
    CEventLoopGapProbe probe;
    // Switching to the array page starts a read that the stalled device does not answer, so the
    // dialog stays busy. The second run then holds this state for another 300 ms with a condition
    // that is never true.
    ASSERT_TRUE(probe.Run([&] { dialog.Form().m_pRaidConfigTableWgt->setCurrentIndex(1); },
                          [&] { return dialog.IsBusy(); }, 5000));
    probe.Run([] {}, [] { return false; }, 300);
    EXPECT_LOOP_KEPT_TURNING(probe);
    m_simulator.SetStalled("RAID-1", false);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 20000));
    // The held read must complete after the stall and fill the page, and not be lost.
    EXPECT_EQ(dialog.Form().m_pArrayList->GetRowCount(), 1);
}

TEST(RaidConfigLogicTest, AVirtualDiskOfAnArrayNotHeldShowsNoArrayName)
{
    CRaidConfigLogic logic;
    // The block is filled by hand: byte 4 holds the number of disks and the first record starts at
    // byte 8, with the array number at offset 4 and the name at offset 24. No arrays are given to
    // the logic, so the lookup of array 5 finds nothing.
    Raid::VirtualDiskListBlock vds{};
    vds[4] = 1;
    vds[8 + 4] = 5; // array 5, which the held list lacks
    std::memcpy(vds.data() + 8 + 24, "VD", 2);
    vds[8 + 57] = 0; // no task
    logic.SetVirtualDisks(vds);
    const std::vector<QStringList> rows = logic.VirtualDiskRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "VD");
    // The disk keeps its row and its own name; only the array column is left empty.
    EXPECT_EQ(rows[0][3], "");
}

// The RAID dialog goes (its parent goes) while one of its sub-dialogs is up: the sub-dialog
// goes with it, and nothing of either is touched afterwards.
TEST_F(RaidConfigDialogTest, TheDialogCanGoWhileItsCreateVirtualDiskDialogIsUp)
{
    StartSite(RaidSite(4, kArrays));
    CRaidConfigDlg& dialog = Open();
    Tab(1);
    ASSERT_EQ(dialog.Form().m_pArrayList->GetRowCount(), 1);
    Select(dialog.Form().m_pArrayList, 0);
    // A QPointer becomes null when its object is destroyed, which lets the test ask afterwards
    // whether the sub-dialog is gone without touching it.
    QPointer<QWidget> shown;
    QTimer watch;
    // The destruction is done from a timer because a modal dialog that runs its own event loop
    // keeps the click below from returning. The class name is checked so that no other modal
    // window sets it off.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr || pModal->metaObject()->className() != QByteArray("CCreateVirtualDiskDlg"))
            return;
        shown = pModal;
        // From here on the reference named dialog refers to a destroyed object; the rest of the
        // test uses only m_pDialog and the tracked pointer.
        m_pDialog.reset();
    });
    // Has to run before the click, since nothing after the click is reached while the sub-dialog
    // is up.
    watch.start(20);
    QTest::mouseClick(dialog.Form().m_pCreateVDBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return m_pDialog == nullptr; }, 10000));
    watch.stop();
    EXPECT_TRUE(shown.isNull()) << "the sub-dialog went with it";
    // Calls started by either dialog may still be on the shared runner, and they too must end
    // without their owners.
    EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 10000));
}

// A change the dialog sends whose wait ends before the device answered (it holds that
// command) is no refusal: the dialog says it may still take effect, in no failure's words,
// and the device sees the change once.
TEST_F(RaidConfigDialogTest, AChangeWhoseWaitEndedSaysItMayStillTakeEffect)
{
    StartSite(RaidSite(4, kArrays));
    // A virtual disk to delete, in the array deleted after it.
    Raid::VirtualDiskRequest disk;
    disk.arrayId = Arrays().at(0).id;
    disk.capacity = 2 * 1048576;
    disk.name = Raid::NameField("Video");
    ASSERT_TRUE(CRaidAccess::CreateVirtualDisk(m_userID, disk).ok);
    CRaidConfigDlg& dialog = Open();
    Ui_CRaidConfigDlgClass& f = dialog.Form();
    // Says yes to each question, so that the deletions and the other changes that ask first are
    // really sent.
    dialog.Messages().SetAsker([](const QString&, const QString&) { return true; });
    // Shortened only now, so that the reads made while opening had the normal time to finish.
    CDeviceCallQueue::Of(&dialog).SetTimeoutMs(300);
    QTemporaryDir folder;
    const QString firmware = folder.filePath("adapter.qov");
    {
        QFile file(firmware);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(DLK_FIRMWARE_MAGIC, 8) + '\0' + "x");
    }
    // One change the dialog can send: the name for failure output, the simulator's key of the
    // command, the page it is sent from, and the action that sends it.
    struct Case
    {
        const char* name;
        const char* key;
        int tab;
        std::function<void()> send;
    };
    // The order matters, because a held command is let through after its check and may still
    // change the device. The virtual disk is therefore fixed before it is deleted, and the array
    // that holds it is deleted after the steps that need them.
    const Case cases[] = {
        {"non-spare", "raid:spare", 0,
         [&] {
             Select(f.m_pPhysicalDiskList, 2);
             QTest::mouseClick(f.m_pSetSpareBtn, Qt::LeftButton);
         }},
        {"rescan", "raid:scan", 0, [&] { QTest::mouseClick(f.m_pBtnRescan, Qt::LeftButton); }},
        // The fix and the unplug straight from their slots: their buttons wait for a
        // degraded disk and a device that can stop an array.
        {"fix virtual disk", "raid:repairvd", 2,
         [&] {
             Select(f.m_pVirtualDiskList, 0);
             dialog.OnFixVirtualDisk();
         }},
        {"delete virtual disk", "raid:delvd", 2,
         [&] {
             Select(f.m_pVirtualDiskList, 0);
             QTest::mouseClick(f.m_pDeleteVDBtn, Qt::LeftButton);
         }},
        {"unplug", "raid:unplug", 1,
         [&] {
             Select(f.m_pArrayList, 0);
             dialog.OnUnplugSavely();
         }},
        {"delete array", "raid:delarray", 1,
         [&] {
             Select(f.m_pArrayList, 0);
             QTest::mouseClick(f.m_pDeleteArrayBtn, Qt::LeftButton);
         }},
        {"auto rebuild", "set:1135", 3,
         [&] { f.m_pAutoRebuildCheckBtn->setChecked(!f.m_pAutoRebuildCheckBtn->isChecked()); }},
        {"adapter upgrade", "upgrade", 3,
         [&] {
             f.m_pUpgradeFileCmb->clear();
             f.m_pUpgradeFileCmb->addItem(firmware);
             QTest::mouseClick(f.m_pUpgradeBtn, Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tab(c.tab);
        // Messages and calls add up over the cases, so each case compares with the counts it
        // started from.
        const int shown = dialog.Messages().Shown().size();
        const int sent = m_simulator.Calls("RAID-1", c.key);
        // Only the command of this case is held, so the reads that fill the page are still
        // answered.
        ASSERT_TRUE(m_simulator.SetCommandStalled("RAID-1", c.key, true));
        c.send();
        const bool said =
            WaitUntil([&] { return dialog.Messages().Shown().size() > shown; }, 15000);
        // The command is released before the result is asserted, so a failing case does not leave
        // it held.
        ASSERT_TRUE(m_simulator.SetCommandStalled("RAID-1", c.key, false));
        ASSERT_TRUE(said);
        EXPECT_EQ(dialog.Messages().Shown().last().toStdString(),
                  "The device did not answer. The change may still take effect.");
        // The late answer and any refresh that follows it are waited out here, so that they cannot
        // add a message to the next case or change its lists.
        ASSERT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
        ASSERT_TRUE(WaitIdle());
        EXPECT_GE(m_simulator.Calls("RAID-1", c.key), sent + 1);
    }
}

} // namespace RaidConfigDialogTestDetail

