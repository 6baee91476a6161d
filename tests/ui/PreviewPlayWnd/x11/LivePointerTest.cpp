// A live play window on a real X server (an Xvfb the program starts for itself), its
// picture in a native window that the decoding thread fills: the pointer the server moves
// over the picture reaches the play window, which shows the PTZ zone and 3D-positioning
// cursors there, as the server itself shows them.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "support/OwnXServer.h"
#include "support/x11/XPointer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWindow>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::CXPointer;
using VanticTest::WaitUntil;

namespace {

VanticTest::COwnXServer g_server;

class LivePointerTest : public CBusinessTest
{
protected:
    void TearDown() override
    {
        if (m_pPage != nullptr) {
            m_pPage->StopAllPreview();
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        CBusinessTest::TearDown();
    }

    CPreviewPlayWnd* Window(int position) const
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        return windows.value(0);
    }

    CMainViewMulit* m_pPage = nullptr;
};

// The native window the picture is put into, or null while the video is painted by Qt.
QWidget* NativeVideoOf(const CPreviewPlayWnd* pWnd)
{
    for (QWidget* pChild : pWnd->GetVideoFrame()->findChildren<QWidget*>(
             Qt::FindDirectChildrenOnly)) {
        if (pChild->testAttribute(Qt::WA_PaintOnScreen) && pChild->windowHandle() != nullptr
            && pChild->windowHandle()->isExposed())
            return pChild;
    }
    return nullptr;
}

// The cursor the window set and the one the server shows are both this picture.
bool Shows(CPreviewPlayWnd* pWnd, CXPointer& pointer, const char* image, const QPoint& hotSpot)
{
    const QImage expected = QPixmap(QStringLiteral(":/images/cursor/%1.png").arg(image)).toImage();
    const QCursor set = pWnd->cursor();
    QPoint shownHotSpot;
    return set.shape() == Qt::BitmapCursor && set.pixmap().toImage() == expected
           && pointer.ShownCursor(&shownHotSpot) == VanticTest::CursorImageOf(expected)
           && shownHotSpot == hotSpot;
}

} // namespace

TEST_F(LivePointerTest, ZoneAnd3DCursorsFollowThePointerOverTheNativePicture)
{
    ASSERT_TRUE(g_server.Running()) << "Xvfb did not start";
    CXPointer pointer;
    ASSERT_TRUE(pointer.IsUsable()) << "the X server lacks XTest or XFixes";
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const CHandle<CStream> hCamera = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hCamera.Empty());
    m_pPage = m_ui.MainViews()->OpenMainView(2);
    ASSERT_NE(m_pPage, nullptr);
    QWidget* pTop = m_pPage->window();
    pTop->setGeometry(0, 0, 1200, 700);
    pTop->show();
    m_pPage->SetSplitType(4);
    CPreviewPlayWnd* pWnd = Window(0);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_TRUE(m_pPage->UiStartStreamPreview(hCamera, pWnd));
    ASSERT_TRUE(WaitUntil([&] { return pWnd->IsPreviewing(); }, 15000));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pWnd->GetPreviewStream()));
    ASSERT_TRUE(WaitUntil([&] { return NativeVideoOf(pWnd) != nullptr; }, 10000))
        << "the picture is not in a native window";

    pWnd->ShowPTZ();
    CPTZControlWnd* pPanel = m_pPage->GetPlayArea()->findChild<CPTZControlWnd*>();
    ASSERT_NE(pPanel, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return pPanel->isVisible() && pPanel->IsPTZEnabled(); }, 5000));

    // A point of the picture in each third of it, clear of the bottom bar.
    const QRect video = pWnd->GetVideoRect();
    const auto at = [&](int column, int row) {
        return pWnd->mapToGlobal(QPoint(video.left() + video.width() * (2 * column + 1) / 6,
                                        video.top() + video.height() * (2 * row + 1) / 6));
    };
    struct Case
    {
        int column;
        int row;
        const char* image;
    };
    for (const Case c : {Case{0, 0, "Ptz_UpLeft"}, Case{1, 0, "PTZ_Up"}, Case{2, 0, "Ptz_UpRight"},
                         Case{0, 1, "Ptz_Left"}, Case{1, 1, "Ptz_Auto"}, Case{2, 1, "Ptz_Right"}}) {
        const QPoint global = at(c.column, c.row);
        ASSERT_EQ(QApplication::widgetAt(global), pWnd->GetVideoFrame())
            << "something covers the picture at " << c.image;
        pointer.MoveTo(global);
        const QSize size = QPixmap(QStringLiteral(":/images/cursor/%1.png").arg(c.image)).size();
        EXPECT_TRUE(WaitUntil(
            [&] { return Shows(pWnd, pointer, c.image, QPoint(size.width() / 2, size.height() / 2)); },
            5000))
            << c.image;
    }

    // 3D positioning on: the picture takes its cross wherever the pointer is.
    pPanel->OnClickBtn3D();
    ASSERT_TRUE(pPanel->GetPTZTarget()->Get3DPosition());
    pointer.MoveTo(at(2, 0));
    EXPECT_TRUE(WaitUntil([&] { return Shows(pWnd, pointer, "3DPosition", QPoint(14, 14)); }, 5000));
    pPanel->OnClickBtn3D();
}
