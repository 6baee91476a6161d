// The device management page against the simulated site.
#include "DeviceManageFixture.h"

#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/AlarmEvent/AlarmOut.h"
#include "ui/DeviceManage/DeviceManage.h"
#include "ui/ImportRelated/ConfirmUpgradeDialog.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/ErrorCode.h"

#include <devlink/Devlink.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <array>

using namespace VanticTest;
using Vantic::CharArrayToQString;

namespace {

// Adds two helpers to the device fixture: one sets the table's selection as an operator would, the
// other builds a modal handler that answers question boxes. The tests call the page's slots
// directly, let Settle wait for the device calls, then compare the model, the notices, the event
// list and the simulated device.
class DeviceManagePageTest : public CDeviceManageTest
{
protected:
    // The rows count in the proxy, as the table shows them after filtering and sorting, not in the
    // device model behind it. Sort the table first where a row number has to mean a certain
    // device.
    void Select(CDeviceManage& page, const QList<int>& rows)
    {
        CTableView* pTable = page.Form().m_pTreeView;
        // Without this the rows of an earlier call would stay selected, since the loop below only
        // adds to the selection.
        pTable->clearSelection();
        for (int row : rows)
            pTable->selectionModel()->select(page.Proxy()->index(row, 0),
                                             QItemSelectionModel::Select
                                                 | QItemSelectionModel::Rows);
        // The current row is set apart from the selection. NoUpdate leaves the rows selected above
        // as they are, so {1, 3} keeps both selected with row 1 current. With an empty list the
        // current row is left alone.
        if (!rows.isEmpty())
            pTable->selectionModel()->setCurrentIndex(page.Proxy()->index(rows.first(), 0),
                                                      QItemSelectionModel::NoUpdate);
    }
    // Answers every question box with Confirm or Cancel, noting its text.
    static CModalDriver::Handler Answer(bool confirm, QStringList* questions)
    {
        // The handler keeps the pointer, not a copy, so the list has to outlive the driver that
        // holds the handler. Texts are appended, so one list can collect the questions of several
        // drivers in turn.
        return [confirm, questions](QWidget* pModal) {
            // A visible Cancel button tells a question from a plain notice. For a notice the
            // handler returns false, and the driver then closes the box itself and notes the text
            // in m_texts.
            auto* pBox = qobject_cast<CBaseDialog*>(pModal);
            if (pBox == nullptr || qobject_cast<CWarningDlg*>(pModal) == nullptr
                || !pBox->CancelButton()->isVisible())
                return false;
            *questions << qobject_cast<CWarningDlg*>(pModal)->GetText();
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            // True tells the driver that the box is dealt with; otherwise it would go on to close
            // it and note its text a second time in m_texts.
            return true;
        };
    }
};

TEST_F(DeviceManagePageTest, RightsFollowTheUserAndTheSelection)
{
    for (int i = 0; i < 3; ++i)
        ListDevice("D" + std::to_string(i), "DVR-1");
    CDeviceManage page(m_ui);
    EXPECT_EQ(page.GetPageType(), PAGE_DEVICE_MANAGEMENT);
    const CDeviceManageClass& ui = page.Form();
    // With two devices selected removal stays possible, while modifying and configuring are
    // refused because they work on a single device.
    Select(page, {0, 1});
    EXPECT_TRUE(ui.m_pAddBtn->isEnabled());
    EXPECT_TRUE(ui.m_pRemoveBtn->isEnabled());
    EXPECT_FALSE(ui.m_pModifyBtn->isEnabled());
    EXPECT_FALSE(ui.m_pConfigBtn->isEnabled());
    Select(page, {1});
    EXPECT_TRUE(ui.m_pModifyBtn->isEnabled());
    // One device: its remote configuration.
    EXPECT_TRUE(ui.m_pConfigBtn->isEnabled());

    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    // Row 1 is still selected here, the selection that enabled the buttons above, so a disabled
    // Modify or Remove button comes from the operator's rights and not from the selection.
    page.UpdateRight();
    // The casts bring the buttons to one pointer type, which the braced list needs for its element
    // type to be deduced.
    for (QPushButton* pButton : {static_cast<QPushButton*>(ui.m_pAddBtn),
                                 static_cast<QPushButton*>(ui.m_pModifyBtn),
                                 static_cast<QPushButton*>(ui.m_pRemoveBtn),
                                 static_cast<QPushButton*>(ui.m_pDSCVBtn)})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
}

TEST_F(DeviceManagePageTest, SearchIsTrimmedCaseBlindAndLiteral)
{
    for (const char* name : {"Front Gate", "front.desk", "Backyard", "frontXdesk"})
        ListDevice(name, "DVR-1");
    CDeviceManage page(m_ui);
    struct Case {
        const char* filter;
        int rows;
    };
    // Each filter tells literal matching from another kind. "  FRONT " finds three names once
    // trimmed and compared without case. "t.d" finds only "front.desk"; as a regular expression it
    // would find "frontXdesk" too. "*" is in no name, though as a wildcard it would match all
    // four. The empty filter shows every device again.
    for (const Case& c : {Case{"  FRONT ", 3}, Case{"t.d", 1}, Case{"*", 0}, Case{"", 4}}) {
        page.OnSearchDev(c.filter);
        EXPECT_EQ(page.Proxy()->rowCount(), c.rows) << c.filter;
    }
}

TEST_F(DeviceManagePageTest, AddIsRefusedAtTheLimitWhateverTheFilterShows)
{
    for (int i = 0; i < CDeviceManage::kMaxDevices; ++i)
        ASSERT_FALSE(ListDevice("Dev " + std::to_string(i), "DVR-1").Empty());
    CDeviceManage page(m_ui);
    // The filter leaves few rows visible: with numbers below 1000 at most "Dev 12" and "Dev 120"
    // to "Dev 129", 11 rows. A limit counted from the visible rows would let the add through.
    page.OnSearchDev("Dev 12");
    ASSERT_LT(page.Proxy()->rowCount(), 20);
    bool opened = false;
    // Any modal window at all sets the flag, so the refusal has to come as a notice alone, with
    // neither the add dialog nor a message box.
    CModalDriver driver([&](QWidget*) {
        opened = true;
        return false;
    });
    page.on_m_pAddBtn_clicked();
    EXPECT_EQ(NoticeText(), "Devices number already achieved maximum.");
    EXPECT_FALSE(opened);
}

TEST_F(DeviceManagePageTest, RemovalAsksOnceAndKeepsASensibleCurrentRow)
{
    for (int i = 0; i < 7; ++i)
        ListDevice("R" + std::to_string(i), "DVR-1");
    CDeviceManage page(m_ui);
    // Sorted by the first column, row n shows device Rn, which lets the row numbers below stand
    // for names.
    page.Form().m_pTreeView->sortByColumn(0, Qt::AscendingOrder);
    QStringList questions;
    {
        // The inner scope ends this driver before the confirming one starts. With both timers
        // running, either could answer the next question.
        CModalDriver decline(Answer(false, &questions));
        Select(page, {5});
        page.on_m_pRemoveBtn_clicked();
    }
    EXPECT_EQ(questions, QStringList{"Are you sure you want to delete selected device?"});
    EXPECT_EQ(Devices()->rowCount(), 7);

    // This driver lives to the end of the test and answers both removals that follow.
    CModalDriver confirm(Answer(true, &questions));
    Select(page, {5});
    page.on_m_pRemoveBtn_clicked();
    Settle(&page);
    EXPECT_EQ(Devices()->rowCount(), 6);
    EXPECT_TRUE(DeviceMgr()->GetDeviceByName("R5").Empty());
    // R5 stood in row 5 of 0 to 6. The row before it becomes current, not the first row and not
    // none.
    EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), 4);

    // The table now shows R0, R1, R2, R3, R4, R6, so rows 1 and 3 are R1 and R3. Row 1 was
    // current, and afterwards the row before it, 0, is.
    Select(page, {1, 3});
    page.on_m_pRemoveBtn_clicked();
    Settle(&page);
    EXPECT_EQ(Devices()->rowCount(), 4);
    EXPECT_TRUE(DeviceMgr()->GetDeviceByName("R1").Empty());
    EXPECT_TRUE(DeviceMgr()->GetDeviceByName("R3").Empty());
    EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), 0);
    // One question was declined, one confirmed for R5 and one confirmed for R1 and R3 together:
    // three, not four, as a removal of several devices asks once.
    EXPECT_EQ(questions.size(), 3);
}

TEST_F(DeviceManagePageTest, RemovingADeviceWhoseCameraPlaysLiveAsksAboutIt)
{
    const Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Watched", "IPC-1");
    ASSERT_TRUE(hDevice->Login());
    const Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->AddGroup("Door");
    const Vantic::CHandle<Vantic::CStream> hStream =
        hGroup->AddStream(hDevice->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hStream.Empty());
    CMainViewMulit* pLive = m_ui.MainViews()->OpenMainView(2);
    ASSERT_NE(pLive, nullptr);
    QList<CPreviewPlayWnd*> windows;
    pLive->GetPlayWnds(0, 1, windows);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(pLive->UiStartStreamPreview(hStream, windows.first()));
    const int deviceLsh = hDevice->GetDeviceInfoCopy().LSH;
    auto* pWorkState = Vantic::CPreviewMgr::GetInstance();
    // The preview does not count as work at once. The predicate processes events on every try so
    // that whatever reaches this thread through the event loop can take effect while the test
    // waits.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWorkState->IsDeviceWorking(deviceLsh);
    }, 15000));
    EXPECT_TRUE(pWorkState->IsGroupWorking(hGroup->GetGroupInfo()->LSH));

    CDeviceManage page(m_ui);
    QStringList questions;
    {
        CModalDriver decline(Answer(false, &questions));
        Select(page, {0});
        page.on_m_pRemoveBtn_clicked();
    }
    // The list holds exactly one text, so the warning about running channels takes the place of
    // the usual question and is not asked on top of it.
    EXPECT_EQ(questions, QStringList{"There is some channel at preview or playback in this "
                                     "device. Are you sure to delete?"});
    EXPECT_FALSE(DeviceMgr()->GetDeviceByName("Watched").Empty());

    // Once the window stops, the device is free again.
    windows.first()->StopPreview();
    // The device has to be reported idle before the next removal is tried, or the page could still
    // ask about running channels.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !pWorkState->IsDeviceWorking(deviceLsh);
    }, 15000));
    {
        CModalDriver decline(Answer(false, &questions));
        Select(page, {0});
        page.on_m_pRemoveBtn_clicked();
    }
    // The list still holds the first question, so the new one is at index 1. value() gives an
    // empty string when there is no second one, which fails the comparison without reading past
    // the end.
    EXPECT_EQ(questions.value(1), "Are you sure you want to delete selected device?");
    m_ui.MainViews()->CloseMainView(2);
}

TEST_F(DeviceManagePageTest, ImportStopsAtSixtyFourCamerasInTheGroup)
{
    // A camera of another maker brings all its channels without a login.
    Vantic::CHandle<Vantic::CDevice> hFiller =
        DeviceMgr()->AddForeign("Filler", "127.0.0.1", 8000, "admin", "x", 1, 59);
    Vantic::CHandle<Vantic::CDevice> hEight =
        DeviceMgr()->AddForeign("Eight", "127.0.0.1", 8001, "admin", "x", 1, 8);
    ASSERT_FALSE(hFiller.Empty());
    ASSERT_FALSE(hEight.Empty());
    // The group bears the device's name. ImportDeviceToGroup gets only the device's id, and the
    // checks below expect the cameras in this group.
    Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->AddGroup("Eight");
    std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
    hFiller->GetChannels(channels);
    ASSERT_EQ(channels.size(), 59u);
    for (const auto& hChannel : channels)
        ASSERT_FALSE(hGroup->AddStream(hChannel, -1).Empty());
    std::vector<Vantic::CHandle<Vantic::CChannel>> eight;
    hEight->GetChannels(eight);
    ASSERT_EQ(eight.size(), 8u);
    // One channel is in the group already: it is renamed, not reported.
    ASSERT_FALSE(hGroup->AddStream(eight.back(), -1).Empty());

    CDeviceManage page(m_ui);
    const int eventsBefore = m_pEvents->rowCount();
    // The group holds 59 filler cameras and one of the eight, 60 in all, so four places are left
    // for seven new cameras.
    page.ImportDeviceToGroup(hEight->GetDeviceInfoCopy().LSH);
    Settle(&page);
    EXPECT_EQ(hGroup->GetStreamCount(), 64);
    QString expected = "Import failed! This group has maximum cameras. The failed channel(s) are:";
    // The channels at index 0 to 3 fill the last four places. Those at 4, 5 and 6 are refused and
    // have to be named in this order, one to a line. Index 7 is the channel already in the group,
    // so it is missing from the list.
    for (size_t i = 4; i < 7; ++i)
        expected += "\nEight: " + CharArrayToQString(eight[i]->GetChannelInfo()->Name);
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), expected);
    // The camera that was in the group before takes the name made of the device name, an
    // underscore and the channel name, though the group is full by the end.
    EXPECT_EQ(CharArrayToQString(
                  hGroup->GetStreamByChannelLsh(eight.back()->GetChannelInfo()->LSH)
                      ->GetStreamInfo()
                      .Name),
              "Eight_" + CharArrayToQString(eight.back()->GetChannelInfo()->Name));
}

TEST_F(DeviceManagePageTest, ContextMenuOpensTheDevicesAlarmOutputs)
{
    ListDevice("Outputs", "DVR-1");
    CDeviceManage page(m_ui);
    Select(page, {0});
    // -1 stands for a list that never opened, which a row count of 0 could not be told from.
    int rows = -1;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pOut = qobject_cast<CAlarmOut*>(pModal);
        if (pOut == nullptr)
            return false;
        // The count is read while the dialog is still open; after the slot returns the test has no
        // pointer to it.
        rows = pOut->Model()->rowCount();
        pOut->close();
        return true;
    });
    page.OnShowAlarmOut();
    Settle(&page);
    EXPECT_EQ(rows, 2);

    // Settings the device refuses to give: no empty list, the reason instead.
    rows = -1;
    // The fault stays in force until Settle has returned, so the read meets it however late the
    // page sends it. It is cleared before the checks, which then leave nothing behind in the
    // simulator.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "get:100", DLK_ERR_NO_RIGHT, -1));
    const int eventsBefore = m_pEvents->rowCount();
    page.OnShowAlarmOut();
    Settle(&page);
    Site().Simulator().ClearFaults("DVR-1");
    EXPECT_EQ(rows, -1);
    // The reason is built with the page's own error text function from the same module, library
    // and code. The test thus pins the leading sentence and the error passed on, not the wording
    // of the reason.
    const QString expected = "Outputs Get alarm output information failed. "
                             + CBusinessInterfaceMgr::BuildErrorText(
                                 *m_ui.ErrorTexts(), Vantic::MakeErrorKind(Vantic::ERROR_MODULE_INFOMGR,
                                                       Vantic::ERROR_LIBRARY_DEVLINK),
                                 DLK_ERR_NO_RIGHT, QString(), QString());
    EXPECT_EQ(EventTexts(eventsBefore + 1).value(0), expected);
}

// Alarm outputs drive sirens and relays: a user without the device's parameter right
// neither opens them nor switches them from a list opened before a user switch.
TEST_F(DeviceManagePageTest, AlarmOutputsNeedTheDeviceParameterRight)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Sirens", "DVR-1");
    CDeviceManage page(m_ui);
    Select(page, {0});
    // A separate login reads what the device holds.
    DLK_DEVICEINFO_V30 info{};
    // This login is independent of hDevice. Reading through hDevice would log it in and spoil the
    // later check that the refused attempt did not.
    const int probe = DLK_Login_V30("127.0.0.1", Port("DVR-1"), "admin", "12345", &info);
    ASSERT_GE(probe, 0);
    const auto outputState = [probe] {
        std::array<std::uint8_t, 96> states{};
        EXPECT_TRUE(DLK_GetAlarmOut_V30(probe, states.data()));
        return states[0];
    };
    ASSERT_EQ(outputState(), 0);

    ASSERT_TRUE(m_pOperator->SetPermissions({{Vantic::PERMISSION_PREVIEW, {1}}}));
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    bool opened = false;
    // Splits the work of the first driver in two phases. While true, it flags and closes an alarm
    // output list that should not have opened. Once false, it leaves the list to the second driver
    // and only closes message boxes.
    bool refusing = true;
    // Also closes the message boxes the list opens (the other driver is busy in its handler).
    CModalDriver boxes([&](QWidget* pModal) {
        if (!refusing || qobject_cast<CAlarmOut*>(pModal) == nullptr)
            return false;
        opened = true;
        pModal->close();
        return true;
    });
    page.OnShowAlarmOut();
    Settle(&page);
    EXPECT_FALSE(opened);
    EXPECT_EQ(NoticeText(), "No remote config privilege.");
    // The right is checked before the device is contacted: a refused user does not even cause a
    // login.
    EXPECT_FALSE(hDevice->IsLogin());

    // Opened by the super user; the operator takes over while it is open.
    refusing = false;
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    int rows = -1;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pOut = qobject_cast<CAlarmOut*>(pModal);
        if (pOut == nullptr)
            return false;
        rows = pOut->Model()->rowCount();
        // The user changes while the list is open, so the right held when it opened no longer
        // counts. Setting the check state stands for the operator's click on the first output.
        EXPECT_TRUE(UserMgr()->Login("operator", "operatorpw"));
        pOut->Model()->item(0)->setCheckState(Qt::Checked);
        // The refused switch leaves no trace on either side: the check mark is taken back at once
        // and no switch is waiting to be sent.
        EXPECT_EQ(pOut->Model()->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(pOut->Target()->PendingSwitches(), 0);
        pOut->close();
        return true;
    });
    page.OnShowAlarmOut();
    Settle(&page);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(boxes.m_texts, QStringList{"No remote config privilege."});
    // Read over the separate login, this is the device's own state and not what the list shows.
    EXPECT_EQ(outputState(), 0);
    DLK_Logout_V30(probe);
}

// The list open, the device logs out and in again under another login (a restart, a dropped
// link): a switch still reaches it. A switch the device holds when the list closes is the
// last of the list's that goes; the one asked after it never leaves.
TEST_F(DeviceManagePageTest, TheAlarmOutputsFollowTheDevicesLoginAndStopWhenTheListCloses)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Relays", "DVR-1");
    CDeviceManage page(m_ui);
    Select(page, {0});
    DLK_DEVICEINFO_V30 info{};
    const int probe = DLK_Login_V30("127.0.0.1", Port("DVR-1"), "admin", "12345", &info);
    ASSERT_GE(probe, 0);
    const auto state = [probe](int output) {
        std::array<std::uint8_t, 96> states{};
        EXPECT_TRUE(DLK_GetAlarmOut_V30(probe, states.data()));
        return int(states[std::size_t(output)]);
    };
    ASSERT_EQ(state(0), 0);
    ASSERT_EQ(state(1), 0);
    // Counts the switches the simulator is holding back. The value from before the test is kept,
    // so only a rise counts.
    const auto held = [] { return Site().Simulator().Calls("DVR-1", "held:alarmout:set"); };
    const int heldBefore = held();
    int switchesHeld = 0;
    bool closed = false;
    // Closes the message boxes the list opens (the other driver is busy in its handler).
    CModalDriver boxes;
    // The whole scenario runs inside the handler, because the list is open only as long as it
    // takes: new login, one switch that lands, two more against a stalled device, then closing.
    CModalDriver driver([&](QWidget* pModal) {
        auto* pOut = qobject_cast<CAlarmOut*>(pModal);
        if (pOut == nullptr)
            return false;
        const int before = hDevice->GetUserID();
        hDevice->Logout();
        EXPECT_TRUE(WaitUntil([&] { return hDevice->Login(); }, 20000));
        // A different user id proves that the next switch cannot succeed with the login the list
        // was opened under.
        EXPECT_NE(hDevice->GetUserID(), before);
        pOut->Model()->item(0)->setCheckState(Qt::Checked);
        EXPECT_TRUE(WaitUntil([&] { return state(0) == 1; }, 20000)) << "under the new login";

        EXPECT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "alarmout:set", true));
        // Taken after the first switch has landed, so that switch is already in the count and only
        // the later ones can raise it.
        switchesHeld = Site().Simulator().Calls("DVR-1", "alarmout:set");
        // Both switches are asked for while the device holds such calls. Turning output 0 off
        // reaches the device and is held there; turning output 1 on has to wait its turn behind
        // it.
        pOut->Model()->item(0)->setCheckState(Qt::Unchecked);
        pOut->Model()->item(1)->setCheckState(Qt::Checked);
        // The list may close only when the first switch is known to be held at the device. Closed
        // earlier, that switch might not have left yet, and the count below would not be certain.
        EXPECT_TRUE(WaitUntil([&] { return held() > heldBefore; }, 20000));
        pOut->close();
        closed = true;
        return true;
    });
    page.OnShowAlarmOut();
    ASSERT_TRUE(WaitUntil([&] { return closed; }, 30000));
    // Released only after the list has closed. Released before, the first switch could finish and
    // the second one be sent while the list was still open.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "alarmout:set", false));
    Settle(&page);
    // Settle looks at the calls and queues under the page. This also waits for the shared runner
    // to be empty, so no late call can change the counts and states checked next.
    EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    EXPECT_TRUE(boxes.m_texts.isEmpty()) << boxes.m_texts.join("|").toStdString();
    // One call more than before the two switches: the held one. A count of two more would mean
    // that closing the list did not drop the waiting switch.
    EXPECT_EQ(Site().Simulator().Calls("DVR-1", "alarmout:set"), switchesHeld + 1);
    EXPECT_EQ(state(0), 0) << "the held switch landed";
    EXPECT_EQ(state(1), 0) << "the switch after it never left";
    DLK_Logout_V30(probe);
}

} // namespace

TEST_F(DeviceManagePageTest, UpgradeNeedsDeviceManagementAndLogsInBehindTheBusyDialog)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("D", "DVR-1");
    CDeviceManage page(m_ui);
    Select(page, {0});
    // The page takes the clicked cell as an index of the proxy, the model the table shows, so a
    // source model index would not fit here.
    const QModelIndex upgradeCell = page.Proxy()->index(0, DeviceModel::ColumnUpgrade);
    bool busySeen = false;
    bool confirmSeen = false;
    CModalDriver driver([&](QWidget* pModal) {
        if (qobject_cast<ChaseDialog*>(pModal) != nullptr) {
            // The window's loop runs while the device does not answer.
            busySeen = true;
            // The device answers only after the busy dialog has been seen. A login that blocked
            // the user interface thread would keep the driver's timer from firing, and the stall
            // would not be lifted from here.
            Site().Simulator().SetStalled("DVR-1", false);
            return true;
        }
        if (auto* pConfirm = qobject_cast<CConfirmUpgradeDialog*>(pModal)) {
            confirmSeen = true;
            // Rejecting ends the path at the confirmation, before an upgrade is agreed to.
            pConfirm->reject();
            return true;
        }
        return false;
    });

    // An operator has no device management: no login, no confirmation.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    page.OnClickAction(upgradeCell);
    Settle(&page);
    EXPECT_EQ(NoticeText(), "No upgrade privilege.");
    EXPECT_FALSE(confirmSeen);
    EXPECT_FALSE(hDevice->IsLogin());

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    page.OnClickAction(upgradeCell);
    Settle(&page);
    // Lifts the stall also when no busy dialog came up, so that a failed run does not leave the
    // device silent.
    Site().Simulator().SetStalled("DVR-1", false);
    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(confirmSeen);
    EXPECT_TRUE(hDevice->IsLogin());
}

// The device parameters dialog notes a remote setting of the device when it closes after the
// device took a save, and only then.
TEST_F(DeviceManagePageTest, DeviceParametersClosedAfterASaveLogsARemoteSetting)
{
    // The log has to run before the dialog is used, as the test reads back rows that have been
    // written.
    Vantic::CLocalLogMgr::GetInstance()->Start();
    const Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Lobby", "DVR-1");
    ASSERT_FALSE(hDevice.Empty());
    CDeviceManage page(m_ui);
    Select(page, {0});
    const auto click = [&] { page.on_m_pConfigBtn_clicked(); };
    // An empty name opens and closes the dialog without a save, and that must leave no row. The
    // second run renames the device, and its save accounts for the single row expected.
    ASSERT_TRUE(RunDeviceParameters(click, QString()));
    EXPECT_TRUE(RemoteSettingRows().empty());
    ASSERT_TRUE(RunDeviceParameters(click, "Lobby recorder"));
    const std::vector<Vantic::tagOperationLogData> rows = RemoteSettingRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().DeviceLSH, hDevice->GetDeviceInfoCopy().LSH);
    EXPECT_STREQ(rows.front().Content, "Remote setting");
    Settle(&page);
}

// The operator (or another window) removes the device while the page waits behind
// the busy dialog of its login, or of a read after it: no dialog opens for the gone
// device, and only the import reports, as a failed connection.
TEST_F(DeviceManagePageTest, ADeviceRemovedWhileLoggingInEndsThePathQuietly)
{
    struct Case
    {
        const char* name;
        std::function<void(CDeviceManage&, int lsh)> drive;
        QString event;          // the event-list row it adds, if any
        const char* stalledCall; // logged in already, this call held; nullptr: the login held
    };
    // Three cases hold the login itself. The one with "get:1026" logs in beforehand and holds just
    // that call, so the removal falls into the read after a successful login.
    const Case cases[] = {
        {"alarm outputs", [](CDeviceManage& page, int) { page.OnShowAlarmOut(); }, QString(),
         nullptr},
        {"alarm outputs, removed while they are read",
         [](CDeviceManage& page, int) { page.OnShowAlarmOut(); }, QString(), "get:1026"},
        {"import to group",
         [](CDeviceManage& page, int lsh) { page.ImportDeviceToGroup(lsh); },
         "Import failed! Failed to connect to the device.", nullptr},
        {"device parameters", [](CDeviceManage& page, int) { page.on_m_pConfigBtn_clicked(); },
         QString(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass adds a new device under the same name and address, which works out because the
        // pass before it ended with the device removed and the table empty.
        Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Gone", "DVR-1");
        ASSERT_FALSE(hDevice.Empty());
        const int lsh = hDevice->GetDeviceInfoCopy().LSH;
        if (c.stalledCall != nullptr)
            ASSERT_TRUE(hDevice->Login());
        // Holds or releases either the one named call or the whole device, depending on the case,
        // so the steps below are the same for both.
        const auto hold = [&](bool stalled) {
            if (c.stalledCall != nullptr)
                return Site().Simulator().SetCommandStalled("DVR-1", c.stalledCall, stalled);
            return Site().Simulator().SetStalled("DVR-1", stalled);
        };
        CDeviceManage page(m_ui);
        Select(page, {0});
        bool busySeen = false;
        QStringList others;
        CModalDriver driver([&](QWidget* pModal) {
            if (qobject_cast<ChaseDialog*>(pModal) != nullptr) {
                // The driver fires every 20 ms as long as the busy dialog is up, so the flag makes
                // sure the device is removed only once.
                if (!busySeen) {
                    busySeen = true;
                    // Removed while the call waits for the device; the device answers only
                    // afterwards, so the call ends after the removal.
                    DeviceMgr()->DeleteDevice(hDevice);
                    hold(false);
                }
                return true;
            }
            // Any other modal window counts as a failure. It is closed all the same, since an open
            // dialog would keep the page's path from ending.
            others << pModal->metaObject()->className();
            pModal->close();
            return true;
        });
        const int eventsBefore = m_pEvents->rowCount();
        // The hold has to be in place before the path starts, or the device could answer before
        // the busy dialog is seen and there would be no moment to remove it in.
        ASSERT_TRUE(hold(true));
        c.drive(page, lsh);
        Settle(&page);
        hold(false);
        EXPECT_TRUE(busySeen);
        // The test never resets this handle: it turns empty because the device behind it was
        // deleted, which is how a waiting path can tell that its device is gone.
        EXPECT_TRUE(hDevice.Empty());
        EXPECT_TRUE(others.isEmpty()) << others.join(", ").toStdString();
        // The import names its group after the device, so a group called "Gone" would show that it
        // went on after the removal.
        EXPECT_TRUE(GroupMgr()->GetGroupByName("Gone").Empty());
        if (c.event.isEmpty()) {
            // Gives a row that is still on its way through the event loop the chance to appear
            // before its absence is checked.
            QCoreApplication::processEvents();
            EXPECT_EQ(m_pEvents->rowCount(), eventsBefore);
        } else {
            const QStringList events = EventTexts(eventsBefore + 1);
            ASSERT_EQ(events.size(), eventsBefore + 1);
            EXPECT_EQ(events.first(), c.event);
        }
        EXPECT_EQ(Devices()->rowCount(), 0);
    }
}
