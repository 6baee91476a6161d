// The live page: a camera started in a window, a group started on the page and a snapshot
// of a playing camera from the page's tool bar, each while the camera's DVR is silent.
#include "StalledAction.h"

#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/Async/PlayerControl.h"

#include <QToolButton>

using namespace Vantic;
using VanticBench::MeasureStalled;
using VanticTest::WaitUntil;

namespace {

// Times the live page's GUI thread while DVR-1 is silent, for one camera started, a group of four
// started and a snapshot taken. OpenPageWithGroup prepares the group, its streams and the page,
// and the tests then act on them through MeasureStalled. The start tests end each repetition with
// ReleaseAndStop, which brings the page back to no preview; the snapshot test keeps one camera
// playing throughout. The page belongs to the main views, so TearDown stops its previews and
// closes it there.
class LiveStalledBench : public VanticTest::CBusinessTest
{
protected:
    void TearDown() override
    {
        // The device answers again before the previews are stopped, so the stop does not have to
        // deal with a silent DVR.
        Site().Simulator().SetStalled("DVR-1", false);
        // The pointer is still null when the set-up failed before the page was opened.
        if (m_pPage != nullptr) {
            m_pPage->StopAllPreview();
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        CBusinessTest::TearDown();
    }

    // A group of four cameras of one DVR on the first page, shown.
    void OpenPageWithGroup()
    {
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CHandle<CDevice> hDevice;
        const CHandle<CStream> hFirst = AddCamera("DVR-1", 1, &hDevice);
        ASSERT_FALSE(hFirst.Empty());
        m_hGroup = GroupMgr()->GetGroupOfStream(hFirst);
        // Channel 1 is already in the group through AddCamera, so adding channels 2, 3 and 4 makes
        // four.
        for (int channel = 2; channel <= 4; ++channel)
            m_hGroup->AddStream(hDevice->GetChannelByChannelNo(channel), -1);
        m_hGroup->GetStreams(m_streams);
        m_pPage = m_ui.MainViews()->OpenMainView(2);
        ASSERT_NE(m_pPage, nullptr);
        QWidget* pWindow = m_pPage->window();
        pWindow->resize(1600, 900);
        pWindow->show();
    }
    // Asks the page for one window from the given position; value(0) turns an empty list into a
    // null pointer instead of an access out of range.
    CPreviewPlayWnd* Window(int position)
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        return windows.value(0);
    }
    // The device answers again: what was started plays (or gives up), then everything stops.
    void ReleaseAndStop(int previewing)
    {
        Site().Simulator().SetStalled("DVR-1", false);
        // Looks at the first windows of the page: 1 for a single start, 4 for the group. A camera
        // that gives up would keep the condition false, so the wait ends after 20 seconds and its
        // result is not checked.
        WaitUntil(
            [&] {
                QList<CPreviewPlayWnd*> windows;
                m_pPage->GetPlayWnds(0, previewing, windows);
                for (CPreviewPlayWnd* pWnd : windows) {
                    if (!pWnd->IsPreviewing())
                        return false;
                }
                return true;
            },
            20000);
        m_pPage->StopAllPreview();
        // MeasureStalled reports Pending() as the calls waiting on the device, so calls left over
        // from here would be counted in the next repetition.
        WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 30000);
    }

    CMainViewMulit* m_pPage = nullptr;
    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
};

TEST_F(LiveStalledBench, LiveStart)
{
    const VanticTest::CAppStyleSheet sheet;
    OpenPageWithGroup();
    MeasureStalled("live start",
                   {[&](int) { Site().Simulator().SetStalled("DVR-1", true); },
                    [&](int) { m_pPage->UiStartStreamPreview(m_streams[0], Window(0)); },
                    [&](int) { ReleaseAndStop(1); }});
}

TEST_F(LiveStalledBench, GroupStart)
{
    const VanticTest::CAppStyleSheet sheet;
    OpenPageWithGroup();
    MeasureStalled("group start",
                   {[&](int) { Site().Simulator().SetStalled("DVR-1", true); },
                    [&](int) { m_pPage->RequestGroupPreview(m_hGroup, true); },
                    [&](int) { ReleaseAndStop(4); }});
}

TEST_F(LiveStalledBench, LiveSnapshot)
{
    const VanticTest::CAppStyleSheet sheet;
    OpenPageWithGroup();
    CPreviewPlayWnd* pWnd = Window(0);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(m_streams[0], pWnd));
    // The camera must be playing, with new frames arriving, before the first stall; otherwise the
    // figure would be that of a start and not of a snapshot.
    ASSERT_TRUE(WaitUntil([&] { return pWnd->IsPreviewing(); }, 20000));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pWnd->GetPreviewStream()));
    m_pPage->SetCurrentPlayWnd(pWnd, true);
    // click() on a disabled button does nothing, so without this check the test could time an
    // action that did not happen.
    ASSERT_TRUE(m_pPage->GetSnapshotButton()->isEnabled());
    MeasureStalled("live snapshot",
                   {[&](int) { Site().Simulator().SetStalled("DVR-1", true); },
                    [&](int) { m_pPage->GetSnapshotButton()->click(); },
                    [&](int) {
                        // The picture or its failure comes; the camera plays on.
                        Site().Simulator().SetStalled("DVR-1", false);
                        WaitUntil([&] { return pWnd->PlaybackControl()->Pending() == 0; },
                                  60000);
                        // Frames have to flow again before the next repetition, which once more
                        // needs a playing camera to stall.
                        VanticTest::WaitForNewFrames(*pWnd->GetPreviewStream());
                    }});
}

} // namespace
