// The add and modify device dialog against the simulated site.
#include "DeviceManageFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/ImportRelated/AddDvrDialog.h"
#include "ui/ImportRelated/ModifyPasswordDialog.h"
#include "ui/LiveDialogs/BroadCastWidget.h"
#include "ui/LiveDialogs/DeviceBroadCastModel.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace VanticTest;

namespace {

// A test fills the dialog with Fill(), confirms it and calls Settle() until the device's answer
// has been dealt with. It then checks three places that must agree: the dialog's result, the
// device manager and the device list. An empty device handle opens the dialog for adding, a filled
// one for modifying.
class AddDvrDialogTest : public CDeviceManageTest
{
protected:
    // Looks the field up by its object name and gives null for an unknown one, so the names used
    // here must match those in the form.
    static QLineEdit* Field(QWidget* pDialog, const char* name)
    {
        return pDialog->findChild<QLineEdit*>(name);
    }
    // Leaves address and port alone; those go through SetDeviceAddress().
    static void Fill(CAddDvrDialog& dialog, const QString& name, const QString& user,
                     const QString& password)
    {
        Field(&dialog, "m_pNickNameLEdit")->setText(name);
        Field(&dialog, "m_pUserNameLEdit")->setText(user);
        Field(&dialog, "m_pPasswordLEdit")->setText(password);
    }
    // The add or modify has had its device's answer and acted on it.
    static void Settle(CAddDvrDialog& dialog)
    {
        // Lets work queued by the click start first, so that IsBusy() is not asked too early and
        // taken for the end.
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
    }
    void TearDown() override
    {
        // A batch run (also a cancelled one) ends before the site and the managers go.
        EXPECT_TRUE(
            WaitUntil([this] { return CAddDvrDialog::BatchAddsRunning(m_ui) == 0; }, 60000));
        CDeviceManageTest::TearDown();
    }
    // A search result as the batch add takes it, with the address as IPv4 text and the entry
    // marked valid.
    static DSCV_DEVICE_INFO Discovered(const QByteArray& address, unsigned short port)
    {
        DSCV_DEVICE_INFO info;
        Dscv::SetField(info.IPv4Address, address);
        info.Port = port;
        info.Valid = 1;
        return info;
    }
};

TEST_F(AddDvrDialogTest, AddsByAddressDomainAndDeviceId)
{
    // A dotless name gets the suffix as it stands: "local" + "host" reaches the site.
    m_ui.Get<CDeviceDeploymentSettings>()->Set(QString(), {}, "host");
    struct Case {
        const char* name;
        const char* address;
        bool byDeviceId;
        int loginType;
        const char* stored;
        // Whether the device can be reached. The add is accepted either way, so this decides only
        // the login state that is expected.
        bool logsIn;
    };
    // The form of the address picks the login type. "::1" counts as an address, "localhost." has a
    // dot and is stored unchanged as a domain, and "local" has none and becomes "localhost".
    const Case cases[] = {
        {"v4", "127.0.0.1", false, Vantic::DEVICE_LOGIN_ADDRESS, "127.0.0.1", true},
        {"v6", "::1", false, Vantic::DEVICE_LOGIN_ADDRESS, "::1", false},
        {"dotted", "localhost.", false, Vantic::DEVICE_LOGIN_DOMAIN, "localhost.", false},
        {"dotless", "local", false, Vantic::DEVICE_LOGIN_DOMAIN, "localhost", true},
        {"by-id", "TDVR0001", true, Vantic::DEVICE_LOGIN_TUNNEL, "TDVR0001", true},
    };
    for (const Case& c : cases) {
        CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
        // A new dialog asks for a device ID first.
        EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), "Device ID:");
        EXPECT_TRUE(dialog.IsDeviceIdLogin());
        // Setting an address also switches the dialog away from the device ID, so the by-id case
        // has to click its radio button afterwards.
        dialog.SetDeviceAddress(c.address, QString::number(Port("DVR-1")));
        if (c.byDeviceId)
            dialog.findChild<QRadioButton*>("m_pRadioBtnID")->click();
        EXPECT_EQ(dialog.IsDeviceIdLogin(), c.byDeviceId) << c.name;
        Fill(dialog, c.name, "admin", "12345");
        // Collects the texts of modal message windows; the list must still be empty at the end of
        // the case.
        CModalDriver driver;
        dialog.ConfirmButton()->click();
        Settle(dialog);
        // Accepted is expected even where the login fails, as for "::1": an unreachable device is
        // still added.
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << c.name << " " << CToolTip::text().toStdString();
        Vantic::CHandle<Vantic::CDevice> hDevice = DeviceMgr()->GetDeviceByName(c.name);
        ASSERT_FALSE(hDevice.Empty()) << c.name;
        const Vantic::tagDeviceData data = hDevice->GetDeviceInfoCopy();
        EXPECT_EQ(data.LoginType, c.loginType) << c.name;
        EXPECT_STREQ(data.Address, c.stored) << c.name;
        EXPECT_EQ(hDevice->IsLogin(), c.logsIn) << c.name;
        EXPECT_EQ(dialog.GetAddedDeviceLsh(), data.LSH);
        // Listed whatever the login gave; a failed login says nothing here.
        EXPECT_GE(Devices()->FindDevice(hDevice), 0) << c.name;
        EXPECT_TRUE(driver.m_texts.isEmpty()) << c.name;
    }
    // The account is offered again by the next dialog.
    CAddDvrDialog next(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    EXPECT_EQ(Field(&next, "m_pUserNameLEdit")->text(), "admin");
}

// The add logs the device in behind a busy view that offers no Cancel while the login runs;
// a stalled device leaves the window painting, and the add goes on once it answers.
TEST_F(AddDvrDialogTest, AStalledDeviceLeavesTheDialogPaintingBehindItsBusyView)
{
    CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    dialog.show();
    dialog.SetDeviceAddress("127.0.0.1", QString::number(Port("DVR-1")));
    Fill(dialog, "Slow", "admin", "12345");
    // The whole device is held before the confirmation, so the login cannot finish before the busy
    // view is seen.
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CModalDriver driver;
    CEventLoopGapProbe probe;
    probe.Start();
    dialog.ConfirmButton()->click();
    ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 10000));
    // The login goes on with the device held; the loop keeps turning meanwhile.
    QTest::qWait(500);
    probe.Stop();
    EXPECT_LOOP_KEPT_TURNING(probe);
    ASSERT_NE(VisibleBusyView(), nullptr);
    EXPECT_FALSE(VisibleBusyView()->CancelButton()->isVisible());
    EXPECT_TRUE(dialog.IsBusy());
    // Once released, the same login goes on to its end; nothing is confirmed a second time.
    Site().Simulator().SetStalled("DVR-1", false);
    Settle(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(DeviceMgr()->GetDeviceByName("Slow").Empty());
}

TEST_F(AddDvrDialogTest, AWrongPasswordIsToldAndNothingIsListedUntilItIsRight)
{
    CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    // result() is 0 both for a dialog that is still open and for a rejected one, so the finished
    // signal is what shows that it stayed open.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QRadioButton*>("m_pRadioBtnIP")->click();
    dialog.SetDeviceAddress("127.0.0.1", QString::number(Port("DVR-1")));
    Fill(dialog, "Lobby", "admin", "wrong-password");
    CModalDriver driver;
    dialog.ConfirmButton()->click();
    Settle(dialog);
    EXPECT_EQ(finished.count(), 0);
    const QString refused = "Username and password error. Please check the username or password.";
    EXPECT_TRUE(NoticeText().contains(refused)) << NoticeText().toStdString();
    // A device that answers and refuses the password is not kept, unlike one that cannot be
    // reached.
    EXPECT_TRUE(DeviceMgr()->GetDeviceByName("Lobby").Empty());
    EXPECT_EQ(Devices()->rowCount(), 0);

    // Only the password is corrected: the dialog must have kept the other fields and be ready for
    // a second try.
    Field(&dialog, "m_pPasswordLEdit")->setText("12345");
    dialog.ConfirmButton()->click();
    Settle(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    Vantic::CHandle<Vantic::CDevice> hDevice = DeviceMgr()->GetDeviceByName("Lobby");
    ASSERT_FALSE(hDevice.Empty());
    EXPECT_TRUE(hDevice->IsLogin());
    EXPECT_TRUE(driver.m_texts.isEmpty());
}

TEST_F(AddDvrDialogTest, FieldChecksStopTheAddInOrder)
{
    // Supplies the duplicate name for the second case, and is the one row still in the list at the
    // end.
    ListDevice("Taken", "DVR-1");
    struct Case {
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
        const char* tip;
    };
    // Each row passes the checks before the one it names. The last has neither port nor password
    // and is told about the port, so an empty password does not come first.
    const Case cases[] = {
        {"  ", "127.0.0.1", "8000", "admin", "x", "Nick name cannot be empty."},
        {"Taken", "127.0.0.1", "8000", "admin", "x", "This nick name already exist."},
        {"New", " ", "8000", "admin", "x", "Address cannot be empty."},
        {"New", "127.0.0'1", "8000", "admin", "x",
         "Address cannot contain the following symbol (')."},
        {"New", "127.0.0.1", "8000", "", "x", "User name cannot be empty."},
        {"New", "127.0.0.1", "8000", "ad'min", "x",
         "User name cannot contain the following symbol (')."},
        {"New", "127.0.0.1", "8000", "admin", "x'y",
         "Password cannot contain the following symbol (')."},
        {"New", "127.0.0.1", "0", "admin", "x", "Port No. ranges from 1 to 65535."},
        {"New", "127.0.0.1", "", "admin", "", "Port No. ranges from 1 to 65535."},
    };
    CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    for (const Case& c : cases) {
        // Removes the tip of the case before. The last two cases expect the same text, and an old
        // tip would satisfy the second without any check having run.
        CToolTip::hideText();
        dialog.SetDeviceAddress(c.address, c.port);
        // The validator keeps what it refuses out of the field; set it around that.
        Field(&dialog, "m_pPortLEdit")->setValidator(nullptr);
        Field(&dialog, "m_pPortLEdit")->setText(c.port);
        // Set directly as well, so that the field holds exactly the text of the case, quote or
        // blank included.
        Field(&dialog, "m_pIpLEdit")->setText(c.address);
        Fill(dialog, c.name, c.user, c.password);
        // Calls the add itself, without Settle(): each case is refused at a field before any
        // device is asked.
        dialog.OnAddDVR();
        EXPECT_EQ(CToolTip::text(), c.tip) << c.name << " " << c.address << " " << c.port;
    }
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Devices()->rowCount(), 1);
}

TEST_F(AddDvrDialogTest, FactoryPasswordForcesAChangeBeforeTheDeviceIsUsed)
{
    // The factory password is set to the one the test logs in with, which is what brings up the
    // change dialog.
    m_ui.Get<CDeviceDeploymentSettings>()->Set("12345", {}, QString());
    bool asked = false;
    // In place before the confirmation, because the change dialog opens in the middle of the add
    // and has to be answered for the add to go on.
    CModalDriver driver([&](QWidget* pModal) {
        auto* pChange = qobject_cast<CModifyPasswordDialog*>(pModal);
        if (pChange == nullptr)
            return false;
        asked = true;
        pChange->findChild<QLineEdit*>("m_pNewPasswordLEdit")->setText("Str0ng-pass");
        pChange->findChild<QLineEdit*>("m_pConfirmPasswordLEdit")->setText("Str0ng-pass");
        pChange->OnModifyPassword();
        return true;
    });
    CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    // Only this test uses NVR-1: its password stays changed for the suite.
    dialog.SetDeviceAddress("127.0.0.1", QString::number(Port("NVR-1")));
    Fill(dialog, "Factory", "admin", "12345");
    dialog.ConfirmButton()->click();
    Settle(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(asked);
    std::string password;
    // The new password has to be in both places, on the device and in the stored record; with only
    // one of them changed, the next login would fail.
    ASSERT_TRUE(Site().Simulator().UserPassword("NVR-1", "admin", &password));
    EXPECT_EQ(password, "Str0ng-pass");
    Vantic::CHandle<Vantic::CDevice> hDevice = DeviceMgr()->GetDeviceByName("Factory");
    EXPECT_STREQ(hDevice->GetDeviceInfoCopy().UserPwd, "Str0ng-pass");

    // Another password asks nothing.
    asked = false;
    // The factory password now differs from the one typed, so the same kind of add runs without
    // the question.
    m_ui.Get<CDeviceDeploymentSettings>()->Set("888888", {}, QString());
    CAddDvrDialog other(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    other.SetDeviceAddress("127.0.0.1", QString::number(Port("IPC-1")));
    Fill(other, "Own", "admin", "12345");
    other.ConfirmButton()->click();
    Settle(other);
    EXPECT_EQ(other.result(), QDialog::Accepted);
    EXPECT_FALSE(asked);
}

TEST_F(AddDvrDialogTest, ModifyKeepsItsOwnNameAndRefusesAnother)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("First", "DVR-1");
    ListDevice("Second", "IPC-1");
    // With a filled handle the dialog starts from the device's stored data.
    CAddDvrDialog dialog(m_ui, hDevice, nullptr);
    EXPECT_EQ(Field(&dialog, "m_pIpLEdit")->text(), "127.0.0.1");
    EXPECT_EQ(Field(&dialog, "m_pNickNameLEdit")->text(), "First");
    Field(&dialog, "m_pNickNameLEdit")->setText("Second");
    dialog.OnModifyDVR();
    EXPECT_EQ(CToolTip::text(), "This nick name already exist.");
    // 0 means that the dialog has not been accepted; the refusal leaves it open for another name.
    EXPECT_EQ(dialog.result(), 0);

    // The device's own name is already in the list too, so the duplicate check has to leave out
    // the device being modified.
    Field(&dialog, "m_pNickNameLEdit")->setText("First");
    CModalDriver driver;
    dialog.OnModifyDVR();
    Settle(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(hDevice->IsLogin());
    EXPECT_EQ(dialog.GetAddedDeviceLsh(), hDevice->GetDeviceInfoCopy().LSH);
}

// A modify logs the device out: it waits while the device plays live or broadcasts.
TEST_F(AddDvrDialogTest, ModifyIsRefusedWhileTheDevicePlaysOrBroadcasts)
{
    const Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Busy", "DVR-1");
    ASSERT_TRUE(hDevice->Login());
    // The LSH is the key by which the preview manager and the broadcast model know the device.
    const unsigned int deviceLsh = static_cast<unsigned int>(hDevice->GetDeviceInfoCopy().LSH);
    CAddDvrDialog dialog(m_ui, hDevice, nullptr);
    // The refusal comes at once, before any device call, so the state is checked without Settle().
    // The device must still be logged in: a refused modify may not have begun the logout.
    const auto expectRefused = [&](const char* text) {
        dialog.OnModifyDVR();
        EXPECT_EQ(NoticeText(), text);
        EXPECT_FALSE(dialog.IsBusy());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_TRUE(hDevice->IsLogin());
    };

    // Live preview, through a real window of the live view.
    const Vantic::CHandle<Vantic::CStream> hStream =
        GroupMgr()->AddGroup("Hall")->AddStream(hDevice->GetChannelByChannelNo(2), -1);
    CMainViewMulit* pLive = m_ui.MainViews()->OpenMainView(2);
    ASSERT_NE(pLive, nullptr);
    QList<CPreviewPlayWnd*> windows;
    // Asks for one window. value(0) below gives null for an empty list, where an index would be
    // out of range.
    pLive->GetPlayWnds(0, 1, windows);
    ASSERT_TRUE(pLive->UiStartStreamPreview(hStream, windows.value(0)));
    // The preview starts in the background. Until the manager reports the device as working, a
    // modify would not be refused.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return Vantic::CPreviewMgr::GetInstance()->IsDeviceWorking(static_cast<int>(deviceLsh));
    }, 15000));
    expectRefused("There is some channel at preview or recording in this device, please stop "
                  "it before proceeding!");
    pLive->StopWork();
    // The preview has to have ended completely before the broadcast part, or the refusal there
    // would still name the preview.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !Vantic::CPreviewMgr::GetInstance()->IsDeviceWorking(static_cast<int>(deviceLsh));
    }, 15000));
    m_ui.MainViews()->CloseMainView(2);

    // Voice broadcast, ticked in the broadcast dialog.
    auto* pBroadcast = new CBroadCastWidget(m_ui, nullptr);
    DeviceBroadCastModel* pModel = pBroadcast->GetModel();
    // The model fills its rows after the dialog is created, so the device's row is waited for
    // before it is ticked.
    ASSERT_TRUE(WaitUntil([&] { return pModel->FindRow(deviceLsh) >= 0; }));
    pModel->item(pModel->FindRow(deviceLsh))->setCheckState(Qt::Checked);
    // Ticking only begins the start; whether the device takes part is known once IsStarting() is
    // false.
    ASSERT_TRUE(WaitUntil([&] { return !pModel->IsStarting(); }, 15000));
    ASSERT_TRUE(pModel->IsDeviceInBroadcast(deviceLsh));
    expectRefused("The device is proceeding voice talk broadcast, please stop first.");

    pModel->item(pModel->FindRow(deviceLsh))->setCheckState(Qt::Unchecked);
    // The client's audio has to stop before the dialog is deleted, so that the broadcast does not
    // outlast its window.
    ASSERT_TRUE(WaitUntil(
        [&] { return !Vantic::CVoiceBroadcast::GetInstance()->IsClientAudioStarted(); }));
    delete pBroadcast;
    EXPECT_TRUE(SettleDeviceCalls());
}

TEST_F(AddDvrDialogTest, ModifyFormOfARemovedDeviceNeverAddsIt)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Gone", "DVR-1");
    ASSERT_FALSE(hDevice.Empty());
    CAddDvrDialog dialog(m_ui, hDevice, nullptr);
    DeviceMgr()->DeleteDevice(hDevice);
    // Deleting the device empties the handles to it. An empty handle also means "add" when a
    // dialog is created, so this one has to remember that it was opened to modify.
    ASSERT_TRUE(hDevice.Empty());
    CModalDriver driver;
    // The Enter key and the button are separate ways to confirm; neither may turn the form into an
    // add.
    for (const char* how : {"Enter", "Confirm"}) {
        if (QByteArray(how) == "Enter")
            QTest::keyClick(&dialog, Qt::Key_Return);
        else
            dialog.ConfirmButton()->click();
        Settle(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << how;
        EXPECT_TRUE(DeviceMgr()->GetDeviceByName("Gone").Empty()) << how;
    }
}

TEST_F(AddDvrDialogTest, BatchAddStopsAtTheDeviceLimit)
{
    // 250 listed and 10 found make 260, four more than the limit of 256.
    for (int i = 0; i < 250; ++i)
        ASSERT_FALSE(ListDevice("Listed " + std::to_string(i), "DVR-1").Empty()) << i;
    // Ten devices found on the LAN, each at its own loopback address.
    QList<DSCV_DEVICE_INFO> found;
    for (int i = 0; i < 10; ++i)
        found << Discovered(QByteArray("127.0.0.") + QByteArray::number(10 + i), Port("IPC-1"));
    CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    dialog.EnterBatchMode();
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    dialog.SetDiscoveredDevices(found);
    Field(&dialog, "m_pUserNameLEdit")->setText("admin");
    Field(&dialog, "m_pPasswordLEdit")->setText("");
    // Batch mode has its own password check: an empty one is refused before any device is added.
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Password cannot be empty.");
    Field(&dialog, "m_pPasswordLEdit")->setText("12345");
    dialog.findChild<QCheckBox*>("m_pImportCheck")->setChecked(false);
    const int eventsBefore = m_pEvents->rowCount();
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The run goes on behind its busy view after the dialog closed.
    ASSERT_TRUE(WaitUntil([this] { return CAddDvrDialog::BatchAddsRunning(m_ui) == 0; }, 60000));
    // Lets list and event changes that are still queued arrive before they are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(Devices()->rowCount(), 256);
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_GT(events.size(), eventsBefore);
    EXPECT_EQ(events.first(), "Add failed! Devices number already achieved maximum. The failed "
                              "device(s) are:");
    EXPECT_FALSE(DeviceMgr()->GetDeviceByName("127.0.0.15").Empty());
    EXPECT_TRUE(DeviceMgr()->GetDeviceByName("127.0.0.16").Empty());
}

TEST_F(AddDvrDialogTest, CancelledBatchAddReportsNothing)
{
    QList<DSCV_DEVICE_INFO> found;
    // Enough devices that the cancel comes before the last one is added.
    for (int i = 0; i < 40; ++i)
        found << Discovered(QByteArray("127.0.0.") + QByteArray::number(20 + i), Port("IPC-1"));
    bool cancelled = false;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pChase = qobject_cast<ChaseDialog*>(pModal);
        // The busy view may still be there when the driver looks again; the flag keeps Cancel to a
        // single click.
        if (pChase == nullptr || cancelled)
            return false;
        cancelled = true;
        pChase->CancelButton()->click();
        return true;
    });
    CAddDvrDialog dialog(m_ui, Vantic::CHandle<Vantic::CDevice>(), nullptr);
    dialog.EnterBatchMode();
    dialog.SetDiscoveredDevices(found);
    Field(&dialog, "m_pUserNameLEdit")->setText("admin");
    Field(&dialog, "m_pPasswordLEdit")->setText("12345");
    const int eventsBefore = m_pEvents->rowCount();
    dialog.ConfirmButton()->click();
    // The driver clicks from the event loop after the dialog has closed, so the cancel itself has
    // to be waited for first.
    ASSERT_TRUE(WaitUntil([&] { return cancelled; }));
    // Cancelling does not end the run at once; the counter falls to 0 when the call in progress is
    // done.
    ASSERT_TRUE(WaitUntil([this] { return CAddDvrDialog::BatchAddsRunning(m_ui) == 0; }, 60000));
    // Devices added before the cancel may stay, so the check is for fewer than 40 and not for
    // none.
    EXPECT_LT(Devices()->rowCount(), 40);
    // Gives a late report a chance to appear, since the checks below prove something only if a
    // queued event would have been delivered by then.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(m_pEvents->rowCount(), eventsBefore);
    EXPECT_NE(NoticeText(), "Add succeed!");
}

} // namespace
