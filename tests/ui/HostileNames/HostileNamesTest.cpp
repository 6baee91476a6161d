// Names that devices (and operators) give hold markup here: a device whose cameras are
// called "<img src=c1>Gate" or "<b>Yard</b> & <i>Hall</i>". Every screen shows them as the
// letters they are, never as a picture or bold text.
#include "HostileNamesFixture.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/DeviceSetalarm.h"
#include "ui/AlarmEvent/EventSearch.h"
#include "ui/DeviceManage/DeviceManage.h"
#include "ui/ImportView/ImportStream.h"
#include "ui/LiveDialogs/BroadCastWidget.h"
#include "ui/LiveDialogs/StreamStateWnd.h"
#include "ui/Playback/PlayBackWidget.h"
#include "ui/Playback/PlaybackContext.h"
#include "ui/Playback/PlaybackWnd.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTreeView>

using namespace Vantic;
using namespace VanticTest;

// What the device sends holds markup (its serial), and so do the names the operator gives
// (the device, the group); the cameras are named after their device.
TEST_F(HostileNamesTest, NamesFromTheDeviceAndTheOperatorHoldMarkup)
{
    EXPECT_STREQ(m_hDevice->GetDeviceInfoCopy().Identifier, "H<img src=s>01");
    // SetUp pushes one handle for each of channels 1 to 4, so m_streams[0] is channel 1 and
    // m_streams[3] is channel 4. The assert ends the test before the indexing below if that
    // changes.
    ASSERT_EQ(m_streams.size(), 4u);
    EXPECT_TRUE(NameOf(m_streams[0]).startsWith(kDeviceName)) << NameOf(m_streams[0]).toStdString();
}

TEST_F(HostileNamesTest, TheCameraTreeShowsTheNamesInItsToolTips)
{
    QTreeView tree;
    tree.setModel(Groups());
    tree.expandAll();
    EXPECT_EQ(Offenders(&tree), QStringList());
    // Drawn, the tool tip reads as the name.
    const QModelIndex group = Groups()->index(0, 0);
    // Reading the tool tip back through a document tells escaped text from raw markup. An escaped
    // bold tag comes back as its letters; a raw one is swallowed, so the text would lose
    // characters and the comparison would fail.
    QTextDocument shown;
    shown.setHtml(group.data(Qt::ToolTipRole).toString());
    EXPECT_EQ(shown.toPlainText(), kGroupName);
    const QModelIndex camera = Groups()->GetStreamIndex(m_streams[1]);
    shown.setHtml(camera.data(Qt::ToolTipRole).toString());
    EXPECT_EQ(shown.toPlainText(), NameOf(m_streams[1]));

    // A group renamed elsewhere takes its new name the same way.
    const QString renamed = QStringLiteral("<b>Hall</b> <img src=r>2");
    // The name is set on the group itself, not through the model, so the tree shows it only if the
    // model follows the group's change.
    ASSERT_TRUE(m_hGroup->SetName(renamed.toStdString()));
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        QCoreApplication::processEvents();
        // The index is fetched anew at every poll, since a QModelIndex is not meant to be kept
        // across model changes.
        return Groups()->index(0, 0).data().toString() == renamed;
    }));
    EXPECT_EQ(Offenders(&tree), QStringList());
    shown.setHtml(Groups()->index(0, 0).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(shown.toPlainText(), renamed);
}

TEST_F(HostileNamesTest, TheCameraStateWindowShowsTheNames)
{
    CStreamStateWnd window(Ui());
    window.SetStream(m_streams[0]);
    // text() returns the string a label was given, however it is drawn. The equalities therefore
    // prove the letters, and the Offenders call proves that they are not drawn as markup.
    EXPECT_EQ(window.GetCameraNameLabel()->text(), NameOf(m_streams[0]));
    EXPECT_EQ(window.GetGroupNameLabel()->text(), kGroupName);
    EXPECT_EQ(Offenders(&window), QStringList());
}

TEST_F(HostileNamesTest, ThePlaybackWindowTitleAndTreeShowTheNames)
{
    // SetUp adds the cameras when the group is already in the playback model, so their rows may
    // come late. The page is built once the camera has a valid index.
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        QCoreApplication::processEvents();
        return PlaybackGroups()->GetStreamIndex(m_streams[1]).isValid();
    }));
    CPlayBackWidget page(Ui());
    page.resize(1600, 900);
    page.show();
    page.Context()->SetRemote(0, new CPlaybackRemote);
    page.Context()->GetWindow(0)->SetStream(m_streams[1]);
    // Setting the stream is enough to title the window; nothing starts playback here. The title
    // may hold more than the name, hence contains.
    EXPECT_TRUE(page.Context()->GetWindow(0)->GetTitle().contains(NameOf(m_streams[1])))
        << page.Context()->GetWindow(0)->GetTitle().toStdString();
    EXPECT_EQ(Offenders(&page), QStringList());
}

TEST_F(HostileNamesTest, TheAlarmStripAndThePreviewShowTheAlarmAddress)
{
    CSystemParamMgr::GetInstance()->GetSystemParam()->SetCaptureFile(
        m_appDir.FilePath("Capture").toStdString());
    // The log manager starts before the alarm manager and stops after it at the end of the test.
    CLocalLogMgr::GetInstance()->Start();
    CAlarmMgr::GetInstance()->Start();
    CAlarmEvent panel(m_ui);
    panel.OnAutoPreviewBtnClicked();
    panel.OnAlarmbtnClicked();
    panel.resize(1200, CAlarmEvent::UnfoldedHeight);
    panel.show();
    {
        // The arming dialog lists the device by its name.
        CDeviceSetalarm dialog(Ui(), nullptr);
        EXPECT_EQ(Offenders(&dialog), QStringList());
        // item(0, 0) is null in an empty model, so the row count is asserted before the device is
        // ticked.
        ASSERT_EQ(dialog.DvrModel()->rowCount(), 1);
        dialog.DvrModel()->item(0, 0)->setCheckState(Qt::Checked);
        dialog.OnClickOk();
    }
    // Confirming the dialog may return before the device is armed. The alarm is sent only once the
    // guard exists and reports itself active, as an earlier one could find no listener.
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        CHandle<CDeviceGuard> hGuard = CAlarmMgr::GetInstance()->GetDeviceGuard(m_hDevice);
        return !hGuard.Empty() && hGuard->IsGuarded();
    }));
    QJsonObject motion{{"command", "alarm"}, {"device", "DVR-H"}, {"kind", "v30"},
                       {"type", 3}, {"channels", QJsonArray{0}}};
    // Exactly one connection must receive the alarm. With 0, the wait for a row below would merely
    // time out and hide the cause.
    ASSERT_EQ(Site().Simulator().Control(motion)["reached"].toInt(), 1);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return panel.GetAlarmProxy()->rowCount() >= 1; },
                                      10000));
    EXPECT_EQ(Offenders(&panel), QStringList());
    ASSERT_NE(panel.GetPreviewDialog(), nullptr);
    CAlarmPreview* pPreview = panel.GetPreviewDialog();
    EXPECT_TRUE(pPreview->InfoLabel()->text().contains(kDeviceName))
        << pPreview->InfoLabel()->text().toStdString();
    EXPECT_EQ(Offenders(pPreview), QStringList());
    // The strip's line shows the newest event, which names the device.
    panel.OnEventBtnClicked();
    Business()->ShowEventInformation(QStringLiteral("Login failed!") + " " + kDeviceName, nullptr, true);
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        QCoreApplication::processEvents();
        return panel.GetInformationLabel()->text().contains(kDeviceName);
    })) << panel.GetInformationLabel()->text().toStdString();
    EXPECT_EQ(Offenders(&panel), QStringList());
    // The preview is closed first, then the alarms are ended and the device disarmed while the
    // alarm manager still runs.
    pPreview->close();
    CAlarmMgr::GetInstance()->EndAllAlarms();
    CAlarmMgr::GetInstance()->DisarmDevice(m_hDevice);
    CAlarmMgr::GetInstance()->Stop();
    CLocalLogMgr::GetInstance()->Stop();
}

TEST_F(HostileNamesTest, TheDevicePagesShowTheNames)
{
    CDeviceManage devices(m_ui);
    devices.resize(1200, 800);
    devices.show();
    EXPECT_EQ(Offenders(&devices), QStringList());

    CImportStream import(m_ui);
    import.resize(1200, 800);
    import.show();
    // One pass of the event loop lets work queued by show() run, so the check sees the page after
    // that work.
    QCoreApplication::processEvents();
    EXPECT_EQ(Offenders(&import), QStringList());

    CEventSearch search(m_ui);
    search.resize(1200, 800);
    search.show();
    EXPECT_EQ(Offenders(&search), QStringList());

    CBroadCastWidget broadcast(Ui());
    broadcast.show();
    EXPECT_EQ(Offenders(&broadcast), QStringList());
}
