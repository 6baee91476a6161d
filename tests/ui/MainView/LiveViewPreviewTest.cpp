/*
 * Drives one live-view page with a group of four camera streams and checks which window ends up
 * showing which stream. The fixture logs in, builds the group and opens the page, and the tests
 * then ask for previews, move cameras between windows and stop them. A preview starts and stops
 * over several turns of the event loop, so the tests wait for a window's state before they read
 * its stream.
 */
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include <QFrame>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// OpenPageWithGroup must run before Window or WaitPreviewing, because both use m_pPage without a
// null check. The tests assert the page right after opening it for that reason.
class LiveViewPreviewTest : public CBusinessTest
{
protected:
    // The page is stopped and closed before the base class tears down, since m_ui comes from the
    // base. m_pPage is still null when a test ended before opening the page.
    void TearDown() override
    {
        if (m_pPage != nullptr) {
            m_pPage->StopAllPreview();
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        CBusinessTest::TearDown();
    }

    // A group of four cameras of one DVR, shown on the first page with all 64 windows.
    CHandle<CGroup> OpenPageWithGroup()
    {
        // EXPECT is used because the fatal ASSERT macros need a function returning void. A failure
        // here is recorded and the helper carries on.
        EXPECT_TRUE(UserMgr()->Login("root", "rootpw"));
        CHandle<CDevice> hDevice;
        CHandle<CStream> hFirst = AddCamera("DVR-1", 1, &hDevice);
        EXPECT_FALSE(hFirst.Empty());
        CHandle<CGroup> hGroup = GroupMgr()->GetGroupOfStream(hFirst);
        // Channel 1 is already in the group through hFirst, so only channels 2 to 4 are added.
        for (int channel = 2; channel <= 4; ++channel)
            hGroup->AddStream(hDevice->GetChannelByChannelNo(channel), -1);
        m_pPage = m_ui.MainViews()->OpenMainView(2);
        return hGroup;
    }

    // True once all windows of the range preview at the same moment. A range that does not fit the
    // page yields an empty list, which counts as not ready, so a wrong range fails instead of
    // passing with nothing checked.
    bool WaitPreviewing(int first, int count)
    {
        return WaitUntil(
            [&] {
                // The test occupies the GUI thread, so queued events are delivered only if each
                // poll pumps them.
                QCoreApplication::processEvents();
                QList<CPreviewPlayWnd*> windows;
                m_pPage->GetPlayWnds(first, count, windows);
                for (CPreviewPlayWnd* pWnd : windows) {
                    if (!pWnd->IsPreviewing())
                        return false;
                }
                return !windows.isEmpty();
            },
            10000);
    }

    // Takes a position on the page, not a pool index, and gives null when the page has no such
    // position.
    CPreviewPlayWnd* Window(int position)
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        return windows.value(0);
    }

    // Not owned: the container destroys its pages. Null until OpenPageWithGroup sets it.
    CMainViewMulit* m_pPage = nullptr;
};

// Split types count from 1, so 0 means no template has this name. SetSplitType ignores 0, so a
// misspelt name would leave the previous split in place.
int SplitNamed(const char* name)
{
    for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
        if (CPlayWndLayout::GetTemplateName(type) == name)
            return type;
    }
    return 0;
}

} // namespace

TEST_F(LiveViewPreviewTest, GroupFillsTheFirstWindowsAndAChosenSplitFitsIt)
{
    const CHandle<CGroup> hGroup = OpenPageWithGroup();
    ASSERT_NE(m_pPage, nullptr);
    m_pPage->SetSplitType(SplitNamed("3x3-9"));

    // Without a split choice the cameras take windows 0 to 3 of the nine.
    ASSERT_TRUE(m_pPage->RequestGroupPreview(hGroup, false));
    ASSERT_TRUE(WaitPreviewing(0, 4));
    // Position 4 is the first one past the four cameras.
    EXPECT_FALSE(Window(4)->IsPreviewing());
    EXPECT_EQ(m_pPage->GetSplitType(), SplitNamed("3x3-9"));
    std::vector<CHandle<CStream>> streams;
    hGroup->GetStreams(streams);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Window(i)->GetCurrentStream(), streams[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(m_ui.MainViews()->IsStreamPreviewing(streams[0]));
    EXPECT_TRUE(m_pPage->HasActivePreview());

    // Again with the split choice: the cameras move to a 2x2 page, each in one window.
    ASSERT_TRUE(m_pPage->RequestGroupPreview(hGroup, true));
    EXPECT_EQ(m_pPage->GetSplitType(), SplitNamed("2x2-4"));
    ASSERT_TRUE(WaitPreviewing(0, 4));

    // Starting a shown camera in another window moves it there.
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(streams[0], Window(3)));
    // The old window may still be previewing when the call returns, so its stop is awaited.
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !Window(0)->IsPreviewing(); }, 10000));
    EXPECT_EQ(Window(3)->GetCurrentStream(), streams[0]);
    EXPECT_FALSE(m_pPage->UiStartStreamPreview(CHandle<CStream>(), Window(1)));
    EXPECT_FALSE(m_pPage->UiStartStreamPreview(streams[1], nullptr));

    m_pPage->StopAllPreview();
    EXPECT_FALSE(m_pPage->HasActivePreview());
    EXPECT_FALSE(m_pPage->RequestGroupPreview(CHandle<CGroup>(), true));
}

TEST_F(LiveViewPreviewTest, MemoryShortageStopsEveryPreview)
{
    const CHandle<CGroup> hGroup = OpenPageWithGroup();
    ASSERT_NE(m_pPage, nullptr);
    ASSERT_TRUE(m_pPage->RequestGroupPreview(hGroup, true));
    ASSERT_TRUE(WaitPreviewing(0, 4));

    // No event loop turn follows, so the previews must already count as inactive when this call
    // returns.
    m_ui.MainViews()->SetMemNotEnoughStopPlay();
    EXPECT_FALSE(m_pPage->HasActivePreview());
}

TEST_F(LiveViewPreviewTest, DraggedWindowsSwapTheirCamerasAndMoveOneIntoAnEmptyWindow)
{
    const CHandle<CGroup> hGroup = OpenPageWithGroup();
    ASSERT_NE(m_pPage, nullptr);
    ASSERT_TRUE(m_pPage->RequestGroupPreview(hGroup, true));
    ASSERT_TRUE(WaitPreviewing(0, 4));
    std::vector<CHandle<CStream>> streams;
    hGroup->GetStreams(streams);
    CMainViewContainer* pContainer = m_ui.MainViews();

    // The swap takes pool indexes, hence GetWndIndex rather than the page positions 0 and 2.
    EXPECT_TRUE(pContainer->SwapWndStreams(Window(0)->GetWndIndex(), Window(2)->GetWndIndex()));
    ASSERT_TRUE(WaitPreviewing(0, 4));
    EXPECT_EQ(Window(0)->GetCurrentStream(), streams[2]);
    EXPECT_EQ(Window(2)->GetCurrentStream(), streams[0]);

    // Into an empty window the camera moves; nothing comes back.
    m_pPage->SetSplitType(SplitNamed("3x3-9"));
    pContainer->SwapWndStreams(Window(1)->GetWndIndex(), Window(5)->GetWndIndex());
    ASSERT_TRUE(WaitPreviewing(5, 1));
    EXPECT_EQ(Window(5)->GetCurrentStream(), streams[1]);
    EXPECT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !Window(1)->IsPreviewing(); }, 10000));
    // A window held by no page takes part in no swap.
    EXPECT_FALSE(pContainer->SwapWndStreams(Window(0)->GetWndIndex(), 64));
}

TEST_F(LiveViewPreviewTest, DigitalZoomDragDrawsItsRectangleUntilReleased)
{
    const CHandle<CGroup> hGroup = OpenPageWithGroup();
    ASSERT_NE(m_pPage, nullptr);
    ASSERT_TRUE(m_pPage->RequestGroupPreview(hGroup, true));
    ASSERT_TRUE(WaitPreviewing(0, 1));
    CPreviewPlayWnd* pWnd = Window(0);
    pWnd->SetEZoom(true);
    QFrame* pFrame = pWnd->GetVideoFrame();
    // Mimics Qt's own mouse events: a move carries no causing button, only the held ones, and a
    // release no longer lists the left button as held. sendEvent delivers at once, so the draw
    // points can be read straight afterwards.
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), pFrame->mapToGlobal(QPointF(pos)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pFrame, &event);
    };
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    send(QEvent::MouseMove, {60, 40}, Qt::LeftButton);
    QPoint start;
    QPoint end;
    pWnd->GetDrawPoints(start, end);
    EXPECT_EQ(start, QPoint(10, 10));
    EXPECT_EQ(end, QPoint(60, 40));
    send(QEvent::MouseButtonRelease, {60, 40}, Qt::NoButton);
    pWnd->GetDrawPoints(start, end);
    EXPECT_EQ(start, end); // nothing left to draw
    EXPECT_TRUE(pWnd->IsPreviewing());

    // Stopping the picture switches the zoom off.
    pWnd->StopPreview();
    // The zoom flag may clear only after later events, so it is polled.
    EXPECT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !pWnd->IsEZoom(); }, 10000));
}
