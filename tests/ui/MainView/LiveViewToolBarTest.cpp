// The live-view page's tool bar, its local snapshot and clip browsers and the camera
// actions of its tree menu, against the simulated site.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/Playback/DisplayPicture.h"
#include "ui/Playback/DisplayPlayBackVideo.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/PicLabelList.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Public/VolumeButton.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/Public/Async/PlayerControl.h"

#include "support/EventLoopGapProbe.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// Answers the next modal question with the result; *pAsked tells whether one came.
void AnswerNextQuestion(int result, bool* pAsked = nullptr)
{
    QTimer::singleShot(0, [result, pAsked] {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (pAsked != nullptr)
            *pAsked = pDialog != nullptr;
        if (pDialog != nullptr)
            pDialog->done(result);
    });
}

class LiveViewToolBarTest : public CBusinessTest
{
protected:
    void TearDown() override
    {
        if (m_pPage != nullptr) {
            m_pPage->StopAllPreview();
            m_pPage->SetGroupModel(nullptr);
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        CBusinessTest::TearDown();
    }

    // The DVR's first two cameras and its zero channel in one group, on the first page.
    void OpenPage()
    {
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CHandle<CDevice> hDevice;
        m_hCamera = AddCamera("DVR-1", 1, &hDevice);
        ASSERT_FALSE(m_hCamera.Empty());
        m_hGroup = GroupMgr()->GetGroupOfStream(m_hCamera);
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        ASSERT_GE(channels.size(), 5u);
        m_hSecond = m_hGroup->AddStream(channels[1], -1);
        m_hZero = m_hGroup->AddStream(channels[4], -1);
        m_pModel = qobject_cast<CMainviewGroupModel*>(
            m_ui.Models()->GetModel(MODEL_MAINVIEW_GROUP));
        ASSERT_NE(m_pModel, nullptr);
        // The client adds a new group to the tree as it creates it.
        if (!m_pModel->GetGroupIndex(m_hGroup).isValid()) {
            ASSERT_TRUE(m_pModel->AddGroup(m_hGroup));
        }
        m_pPage = m_ui.MainViews()->OpenMainView(2);
        ASSERT_NE(m_pPage, nullptr);
        m_pPage->SetGroupModel(m_pModel);
        m_pPage->resize(1057, 698);
    }

    CPreviewPlayWnd* Window(int position)
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        return windows.value(0);
    }

    bool WaitStarted(CPreviewPlayWnd* pWnd)
    {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return pWnd->IsPreviewing()
                       && pWnd->GetBottomBar()->m_pBtnStopPreview->isEnabled();
            },
            10000);
    }

    // The row of the group's node of the given item type (2 clips, 3 snapshots).
    QModelIndex GroupNode(int itemType)
    {
        CMainviewGroupModel* pModel = m_pModel;
        const QModelIndex group = pModel->GetGroupIndex(m_hGroup);
        for (int row = 0; row < pModel->rowCount(group); ++row) {
            int type = -1;
            const QModelIndex index = pModel->index(row, 0, group);
            if (pModel->GetItemType(index, type) && type == itemType)
                return index;
        }
        return {};
    }

    // The pictures in the capture folder.
    QStringList Pictures() const
    {
        QStringList pictures;
        QDirIterator files(m_mediaDir.filePath("capture"), {"*.jpg"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            pictures << files.next();
        return pictures;
    }

    // Picture requests the DVR has held back so far.
    static int HeldCaptures()
    {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String("DVR-1"))
                return status.value("calls").toObject().value("held:capture").toInt();
        }
        return -1;
    }

    static unsigned int Lsh(const CHandle<CStream>& hStream)
    {
        return static_cast<unsigned int>(hStream->GetStreamInfo().LSH);
    }

    CMainViewMulit* m_pPage = nullptr;
    CMainviewGroupModel* m_pModel = nullptr;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hCamera;
    CHandle<CStream> m_hSecond;
    CHandle<CStream> m_hZero;
};

} // namespace

TEST_F(LiveViewToolBarTest, ToolBarFollowsTheCurrentWindow)
{
    OpenPage();
    CPreviewPlayWnd* pWnd = Window(0);
    m_pPage->SetCurrentPlayWnd(pWnd, true);
    EXPECT_FALSE(m_pPage->GetSnapshotButton()->isEnabled());
    EXPECT_FALSE(m_pPage->GetLocalRecordButton()->isEnabled());
    EXPECT_FALSE(m_pPage->GetVolumeButton()->isEnabled());
    EXPECT_TRUE(m_pPage->GetConnectModeLabel()->isHidden());
    EXPECT_EQ(CMainViewMulit::ToolBarMode(pWnd), 0);

    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_hCamera, pWnd));
    ASSERT_TRUE(WaitStarted(pWnd));
    EXPECT_EQ(CMainViewMulit::ToolBarMode(pWnd), 1);
    EXPECT_TRUE(m_pPage->GetSnapshotButton()->isEnabled());
    EXPECT_TRUE(m_pPage->GetLocalRecordButton()->isEnabled());
    EXPECT_TRUE(m_pPage->GetVolumeButton()->isEnabled());
    // A directly connected camera shows no connection label.
    EXPECT_TRUE(m_pPage->GetConnectModeLabel()->isHidden());
    EXPECT_EQ(m_pPage->GetLocalRecordButton()->toolTip(), "Start Recording");

    // The page's record button records the current window's picture.
    m_pPage->GetLocalRecordButton()->click();
    EXPECT_TRUE(pWnd->IsPreviewRecording());
    EXPECT_EQ(m_pPage->GetLocalRecordButton()->toolTip(), "Stop Recording");
    m_pPage->GetLocalRecordButton()->click();
    EXPECT_FALSE(pWnd->IsPreviewRecording());

    // A zero channel: no snapshot and no sound from the page either.
    CPreviewPlayWnd* pZeroWnd = Window(1);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_hZero, pZeroWnd));
    ASSERT_TRUE(WaitStarted(pZeroWnd));
    m_pPage->SetCurrentPlayWnd(pZeroWnd, true);
    EXPECT_FALSE(m_pPage->GetSnapshotButton()->isEnabled());
    EXPECT_FALSE(m_pPage->GetVolumeButton()->isEnabled());
    EXPECT_TRUE(m_pPage->GetLocalRecordButton()->isEnabled());
}

TEST_F(LiveViewToolBarTest, DecliningStartRecordLeavesTheOtherWindowRecording)
{
    OpenPage();
    CPreviewPlayWnd* pFirst = Window(0);
    CPreviewPlayWnd* pSecond = Window(1);
    ASSERT_TRUE(pFirst->StartPreview(m_hCamera));
    ASSERT_TRUE(pSecond->StartPreview(m_hCamera));
    ASSERT_TRUE(WaitStarted(pFirst));
    ASSERT_TRUE(WaitStarted(pSecond));
    ASSERT_TRUE(pFirst->StartLocalRecord(m_hCamera));

    bool asked = false;
    AnswerNextQuestion(QDialog::Rejected, &asked);
    EXPECT_FALSE(pSecond->StartLocalRecord(m_hCamera));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(pFirst->IsPreviewRecording());
    EXPECT_FALSE(pSecond->IsPreviewRecording());

    AnswerNextQuestion(QDialog::Accepted, &asked);
    EXPECT_TRUE(pSecond->StartLocalRecord(m_hCamera));
    EXPECT_FALSE(pFirst->IsPreviewRecording());
    EXPECT_TRUE(pSecond->IsPreviewRecording());

    // The tree menu's record entry stops the camera everywhere, then records it once.
    CMainViewContainer* pContainer = m_ui.MainViews();
    m_pPage->OnGroupMenuRecord(Lsh(m_hCamera));
    EXPECT_FALSE(pContainer->IsStreamRecording(m_hCamera));
    m_pPage->OnGroupMenuRecord(Lsh(m_hCamera));
    EXPECT_TRUE(pFirst->IsPreviewRecording());
    EXPECT_FALSE(pSecond->IsPreviewRecording());
    // A camera that shows nowhere cannot be recorded.
    EXPECT_FALSE(pContainer->StartStreamRecord(m_hSecond));
}

TEST_F(LiveViewToolBarTest, SnapshotsNodeShowsTheLocalPicturesWhichCanBeRemoved)
{
    OpenPage();
    CPreviewPlayWnd* pWnd = Window(0);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_hCamera, pWnd));
    ASSERT_TRUE(WaitStarted(pWnd));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pWnd->GetPreviewStream()));
    ASSERT_TRUE(m_ui.MainViews()->SnapshotStream(m_hCamera));
    ASSERT_TRUE(WaitUntil([&] { return Pictures().size() == 1; }, 30000));
    const QStringList pictures = Pictures();

    // The group's "SnapShots" node: the picture browser and only the file buttons.
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return GroupNode(3).isValid();
        },
        10000));
    m_pPage->show(); // the browser lays its tiles out only when shown
    m_pPage->GetGroupView()->setCurrentIndex(GroupNode(3));
    EXPECT_EQ(m_pPage->GetStackedWidget()->currentWidget(), m_pPage->GetPagePicture());
    EXPECT_FALSE(m_pPage->GetDisplayPicture()->isHidden());
    EXPECT_TRUE(m_pPage->GetDisplayVideo()->isHidden());
    EXPECT_FALSE(m_pPage->GetFrameSnapshot()->isHidden());
    EXPECT_TRUE(m_pPage->GetFramePreviewCtrl()->isHidden());
    EXPECT_EQ(m_pPage->GetDisplayPicture()->RecordCount(), 1);

    // Remove deletes the selected picture from the folder after the operator agrees.
    m_pPage->GetDisplayPicture()->PictureList()->SelectAll();
    AnswerNextQuestion(QDialog::Accepted);
    m_pPage->GetFrameSnapshot()->findChild<QToolButton*>("m_pBtnRemove")->click();
    EXPECT_FALSE(QFileInfo::exists(pictures.front()));

    // "Local Clips" swaps in the clip browser; the group brings the play area back.
    m_pPage->GetGroupView()->setCurrentIndex(GroupNode(2));
    EXPECT_FALSE(m_pPage->GetDisplayVideo()->isHidden());
    EXPECT_TRUE(m_pPage->GetDisplayPicture()->isHidden());
    m_pPage->GetGroupView()->setCurrentIndex(m_pModel->GetGroupIndex(m_hGroup));
    EXPECT_EQ(m_pPage->GetStackedWidget()->currentWidget(), m_pPage->GetPagePlayArea());
    EXPECT_FALSE(m_pPage->GetFramePreviewCtrl()->isHidden());
    EXPECT_TRUE(m_pPage->GetFrameSnapshot()->isHidden());
}

// Each way the operator asks for a picture of a live camera (the page's tool bar, the tree
// menu, the window's own button) while its device holds the picture back: the window
// keeps turning, and the picture comes once the device answers.
TEST_F(LiveViewToolBarTest, SnapshotsOfAStalledDeviceLeaveTheLoopTurning)
{
    OpenPage();
    m_pPage->show();
    CPreviewPlayWnd* pWnd = Window(0);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_hCamera, pWnd));
    ASSERT_TRUE(WaitStarted(pWnd));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pWnd->GetPreviewStream()));
    m_pPage->SetCurrentPlayWnd(pWnd, true);
    ASSERT_TRUE(m_pPage->GetSnapshotButton()->isEnabled());
    struct Way
    {
        const char* name;
        std::function<void()> ask;
    };
    const Way ways[] = {
        {"tool bar", [&] { m_pPage->GetSnapshotButton()->click(); }},
        {"tree menu", [&] { m_pPage->OnGroupMenuSnapshot(Lsh(m_hCamera)); }},
        {"window button", [&] { pWnd->GetBottomBar()->m_pBtnPreviewSnapshot->click(); }},
    };
    for (const Way& way : ways) {
        const int before = Pictures().size();
        const int held = HeldCaptures();
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "capture", true));
        VanticTest::CEventLoopGapProbe probe;
        EXPECT_TRUE(probe.Run(way.ask, [&] { return HeldCaptures() > held; }, 15000))
            << way.name << ": the device was never asked for its picture";
        EXPECT_EQ(pWnd->SnapshotControl()->Pending(), 1) << way.name;
        EXPECT_EQ(pWnd->PlaybackControl()->Pending(), 0) << way.name;
        EXPECT_LOOP_KEPT_TURNING(probe) << way.name;
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "capture", false));
        EXPECT_TRUE(WaitUntil([&] { return Pictures().size() == before + 1; }, 30000))
            << way.name;
    }
}

TEST_F(LiveViewToolBarTest, EmailButtonNeedsThePermissionAndConfiguredSettings)
{
    OpenPage();
    QToolButton* pEmail = m_pPage->GetFrameSnapshot()->findChild<QToolButton*>("m_pBtnSendEmail");
    ASSERT_NE(pEmail, nullptr);

    // Default settings: the operator is asked to configure e-mail instead of sending.
    bool asked = false;
    AnswerNextQuestion(QDialog::Rejected, &asked);
    pEmail->click();
    EXPECT_TRUE(asked);

    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    asked = false;
    AnswerNextQuestion(QDialog::Rejected, &asked);
    pEmail->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    const QStringList rows = EventTexts(1);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], "No email privilege.");
}

TEST_F(LiveViewToolBarTest, TheSearchBoxAboveTheTreeFindsACameraByKeyword)
{
    OpenPage();
    CLocationViewWidget* pSearch = m_pPage->GetLocationView();
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->objectName(), "m_pLocationViewWidget");
    // The tree follows the registry's announcements.
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return m_pModel->GetStreamIndex(m_hSecond).isValid(); }));
    const QModelIndex second = m_pModel->GetStreamIndex(m_hSecond);
    const QString name = second.data().toString();
    ASSERT_FALSE(name.isEmpty());
    m_pPage->GetGroupView()->setCurrentIndex(m_pModel->GetGroupIndex(m_hGroup));
    QTest::keyClicks(pSearch->Edit(), name);
    EXPECT_EQ(m_pPage->GetGroupView()->currentIndex(), second);
}

TEST_F(LiveViewToolBarTest, WindowsAreFoundByTheirPictureHandleAndTheMaximisedOneIsKnown)
{
    OpenPage();
    EXPECT_EQ(m_pPage->IndexByHandle(Window(2)->GetVideoWndId()), 2);
    EXPECT_EQ(m_pPage->IndexByHandle(WId(0)), -1);
    const auto splitNamed = [](const char* name) {
        for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
            if (CPlayWndLayout::GetTemplateName(type) == name)
                return type;
        }
        return 0;
    };
    m_pPage->show();
    m_pPage->SetSplitType(splitNamed("1x1-1"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pPage->IsMaximizedByIndex(0));
    EXPECT_FALSE(m_pPage->IsMaximizedByIndex(1));
    EXPECT_FALSE(m_pPage->IsMaximizedByIndex(-1));
    m_pPage->SetSplitType(splitNamed("2x2-4"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pPage->IsMaximizedByIndex(0));
}

// The operator's clicks and keys come through the window system, where the pop-up's own
// rules (a press outside closes it) apply: the chooser opens on every click of its button,
// closes after a choice, on Escape and on a click of its button while open.
TEST_F(LiveViewToolBarTest, TheSplitChooserOpensOnEveryClickAndClosesAfterAChoiceOrEscape)
{
    OpenPage();
    m_pPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPage));
    auto* pButton = m_pPage->findChild<QToolButton*>("m_pBtnCutMore");
    auto* pChooser = m_pPage->findChild<CSelectCutNum*>();
    ASSERT_NE(pButton, nullptr);
    ASSERT_NE(pChooser, nullptr);
    QWidget* pTop = m_pPage->window();
    const auto click = [](QWidget* pWidget) {
        QWidget* pWindow = pWidget->window();
        QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {},
                          pWidget->mapTo(pWindow, pWidget->rect().center()));
        QCoreApplication::processEvents();
    };
    const auto shown = [&] { return WaitUntil([&] { return pChooser->isVisible(); }, 5000); };
    const auto gone = [&] { return WaitUntil([&] { return !pChooser->isVisible(); }, 5000); };

    click(pButton);
    ASSERT_TRUE(shown());
    const int chosen = m_pPage->GetSplitType() == 2 ? 3 : 2;
    ASSERT_TRUE(pChooser->GetButton(chosen)->isVisible());
    click(pChooser->GetButton(chosen));
    EXPECT_TRUE(gone());
    EXPECT_EQ(m_pPage->GetSplitType(), chosen);

    click(pButton);
    ASSERT_TRUE(shown());
    QTest::keyClick(pTop->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(gone());

    // Twice in a row: the second click closes it and does not open it again.
    click(pButton);
    ASSERT_TRUE(shown());
    click(pButton);
    EXPECT_TRUE(gone());
    click(pButton);
    EXPECT_TRUE(shown());
    QTest::keyClick(pTop->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(gone());
}
