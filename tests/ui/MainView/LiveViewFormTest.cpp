// The live-view page's form and looks: the widgets the page's code and its users find by
// name, the texts the catalogue must hold, and, under the application's style and style
// sheet, a page showing four cameras with its selected and its broken window.
// With VANTIC_SCREENSHOT_DIR set, the looks test also saves its pictures there.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PTZ/PTZControlTarget.h"
#include "ui/Public/PushButton.h"
#include "ui/Playback/DisplayPicture.h"
#include "ui/Playback/DisplayPlayBackVideo.h"
#include "ui/Playback/TagTimeSlider.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/Calendar/CalendarLabel.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/Public/VanticStyle.h"
#include "ui/Public/VolumeButton.h"
#include "ui/Tree/MainviewGroupView.h"

#include "module/PreviewEx/Preview/PreviewStream.h"

#include "support/CatalogueTexts.h"
#include "support/EventLoopGapProbe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

class LiveViewFormTest : public CBusinessTest
{
protected:
    void TearDown() override
    {
        if (m_pPage != nullptr) {
            m_pPage->StopAllPreview();
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        if (m_bStyled) {
            qApp->setStyleSheet(QString());
            qApp->setStyle(QStyleFactory::create(m_previousStyle));
        }
        CBusinessTest::TearDown();
    }

    // The client's own look: its style and its application style sheet.
    void UseClientLook()
    {
        QFile sheet(":/qss/Vantic.qss");
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        m_previousStyle = qApp->style()->name();
        qApp->setStyle(new CVanticStyle);
        qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
        m_bStyled = true;
    }

    CPreviewPlayWnd* Window(int position) const
    {
        QList<CPreviewPlayWnd*> windows;
        m_pPage->GetPlayWnds(position, 1, windows);
        return windows.value(0);
    }

    static void Save(QWidget* pWidget, const char* name)
    {
        const QString folder = qEnvironmentVariable("VANTIC_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        pWidget->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
    }

    static QColor LeftBorder(QWidget* pWnd)
    {
        return pWnd->grab().toImage().pixelColor(0, pWnd->height() / 2);
    }

    CMainViewMulit* m_pPage = nullptr;
    QString m_previousStyle;
    bool m_bStyled = false;
};

// Sends events to the page until the windows have shown a few pictures.
void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

} // namespace

// The widgets the page's code, its tests, the container and the play windows reach by
// name are in the form, with their classes.
TEST_F(LiveViewFormTest, TheFormHoldsTheNamedWidgetsThePageWorksWith)
{
    CMainViewMulit page(Ui());
    EXPECT_EQ(page.objectName(), "CMainViewMulitWndClass");
    struct Named
    {
        const char* name;
        const char* className;
    };
    const Named named[] = {
        {"m_pFrameGroup", "QFrame"},
        {"m_pLocationViewWidget", "CLocationViewWidget"},
        {"m_pGroupTree", "CMainviewGroupView"},
        {"widgetGap", "QWidget"},
        {"m_pBtnShrink", "QPushButton"},
        {"m_pStackedWidget", "QStackedWidget"},
        {"m_pPagePlayArea", "QWidget"},
        {"m_pFramePlayArea", "QFrame"},
        {"m_pPagePicture", "QWidget"},
        {"m_pDisplayPic", "CDisplayPicture"},
        {"m_pDisplayVideo", "CDisplayPlayBackVideo"},
        {"m_pFramePlayState", "QFrame"},
        {"m_pFrameBottom", "QFrame"},
        {"m_pDate", "CCalendarLabel"},
        {"m_pTimeSlider", "CTagTimeSlider"},
        {"m_pFrameSnapshot", "QFrame"},
        {"m_pFramePreViewCtrl", "QFrame"},
        {"m_pBtnFullScreen", "QToolButton"},
        {"m_pBtnCutMore", "QToolButton"},
        {"m_pBtnStartPreview", "CMainviewStartButton"},
        {"m_pBtnSnapshot", "QToolButton"},
        {"m_pBtnLocalRecord", "QToolButton"},
        {"m_pBtnCyclePre", "QToolButton"},
        {"m_pBtnCycleNext", "QToolButton"},
        {"m_pBtnCycle", "QToolButton"},
        {"m_pBtnCyclePreviewCtrl", "QToolButton"},
        {"m_pVolumeBtn", "CVolumeButton"},
        {"m_pLabelConnectMode", "QLabel"},
        {"m_pBtnSave", "QToolButton"},
        {"m_pBtnRemove", "QToolButton"},
        {"m_pBtnSendEmail", "QToolButton"},
    };
    for (const Named& entry : named) {
        QWidget* pWidget = page.findChild<QWidget*>(QString::fromLatin1(entry.name));
        ASSERT_NE(pWidget, nullptr) << entry.name;
        EXPECT_TRUE(pWidget->inherits(entry.className)) << entry.name;
    }
    // The accessors hand out the form's widgets.
    EXPECT_EQ(page.GetGroupView()->objectName(), "m_pGroupTree");
    EXPECT_EQ(page.GetPlayArea()->objectName(), "m_pFramePlayArea");
    EXPECT_EQ(page.GetLocationView()->objectName(), "m_pLocationViewWidget");
    EXPECT_EQ(page.GetStackedWidget()->currentWidget(), page.GetPagePlayArea());
    EXPECT_EQ(page.GetDisplayPicture()->parentWidget(), page.GetPagePicture());
    EXPECT_EQ(page.GetDisplayVideo()->parentWidget(), page.GetPagePicture());
    EXPECT_EQ(page.GetGroupView()->GetMainViewMulit(), &page);
    EXPECT_EQ(page.GetPlayArea()->parentWidget(), page.GetPagePlayArea());
    // First state of the bottom bar: the preview tool bar only; the volume waits for a window.
    EXPECT_FALSE(page.GetFramePreviewCtrl()->isHidden());
    EXPECT_TRUE(page.GetTimeSlider()->isHidden());
    EXPECT_TRUE(page.GetFrameSnapshot()->isHidden());
    EXPECT_FALSE(page.GetVolumeButton()->isEnabled());
    EXPECT_TRUE(page.GetConnectModeLabel()->isHidden());
}

// The page's texts are in the English catalogue; the tree, its search box, the calendar,
// the time line, the browsers and the pop-ups of the tool bar are screens of their own.
TEST_F(LiveViewFormTest, TheFormShowsOnlyCataloguedTexts)
{
    CMainViewMulit page(Ui());
    QList<const QWidget*> skip{page.GetGroupView(),     page.GetLocationView(),
                               page.GetDateLabel(),     page.GetTimeSlider(),
                               page.GetDisplayPicture(), page.GetDisplayVideo()};
    for (const QWidget* pWidget : page.findChildren<QWidget*>()) {
        if (pWidget->isWindow())
            skip << pWidget;
    }
    ASSERT_GE(skip.size(), 8);
    const QStringList missing = VanticTest::UncataloguedTexts(
        &page, {"CMainViewMulitWndClass", "CMainViewMulit", "CMainviewStartButton"}, skip);
    EXPECT_EQ(missing.join("; ").toStdString(), "");
}

// Under the client's look a group of four cameras fills a 2x2 split with pictures; the
// current window has the yellow border, a window whose stream broke the red one, and the
// tree panel folds away.
TEST_F(LiveViewFormTest, FourCamerasInATwoByTwoSplitUnderTheClientsLook)
{
    UseClientLook();
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CDevice> hDevice;
    const CHandle<CStream> hFirst = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hFirst.Empty());
    const CHandle<CGroup> hGroup = GroupMgr()->GetGroupOfStream(hFirst);
    for (int channel = 2; channel <= 4; ++channel)
        hGroup->AddStream(hDevice->GetChannelByChannelNo(channel), -1);
    m_pPage = m_ui.MainViews()->OpenMainView(2);
    ASSERT_NE(m_pPage, nullptr);
    m_pPage->resize(1280, 800);
    m_pPage->show();
    ASSERT_TRUE(m_pPage->RequestGroupPreview(hGroup, true));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            for (int i = 0; i < 4; ++i) {
                if (!Window(i)->IsPreviewing())
                    return false;
            }
            return true;
        },
        10000));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(VanticTest::WaitForNewFrames(*Window(i)->GetPreviewStream())) << i;
    Settle(500);

    // The four windows tile the play area without overlap.
    const QRect area = m_pPage->GetPlayArea()->rect();
    QRegion covered;
    for (int i = 0; i < 4; ++i) {
        const QRect shown = Window(i)->geometry();
        EXPECT_TRUE(area.contains(shown)) << i;
        EXPECT_FALSE(covered.intersects(shown)) << i;
        covered += shown;
    }
    EXPECT_GT(covered.boundingRect().width(), area.width() * 9 / 10);

    m_pPage->SetCurrentPlayWnd(Window(0), true);
    Settle(100);
    EXPECT_EQ(LeftBorder(Window(0)), QColor(Qt::yellow));
    EXPECT_EQ(LeftBorder(Window(1)), QColor(Qt::black));
    const unsigned int lsh = static_cast<unsigned int>(
        Window(3)->GetCurrentStream()->GetStreamInfo().LSH);
    Window(3)->UpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECT_FAILED, lsh);
    Settle(100);
    EXPECT_EQ(LeftBorder(Window(3)), QColor(Qt::red));
    Save(m_pPage, "liveview-page");
    Save(Window(0), "liveview-window-selected");
    Save(Window(3), "liveview-window-lost");
    Window(3)->UpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECTED, lsh);
    Settle(100);
    EXPECT_EQ(LeftBorder(Window(3)), QColor(Qt::black));

    // The window's bottom bar (the mouse on the window brings it): digital zoom keeps its
    // button lit.
    Window(0)->GetBottomBar()->show();
    QToolButton* pZoom = Window(0)->GetBottomBar()->m_pBtnEZoom;
    Settle(100);
    ASSERT_TRUE(pZoom->isVisible());
    const QImage plainZoom = pZoom->grab().toImage();
    Window(0)->EZoom();
    Settle(100);
    EXPECT_NE(pZoom->grab().toImage(), plainZoom);
    Save(Window(0), "liveview-window-ezoom");
    Window(0)->EZoom();
    Settle(100);
    EXPECT_EQ(pZoom->grab().toImage(), plainZoom);
    Window(0)->GetBottomBar()->hide();

    // The split picker over its button.
    m_pPage->OnCutMoreBtnClicked();
    auto* pPicker = m_pPage->findChild<CSelectCutNum*>();
    ASSERT_NE(pPicker, nullptr);
    Settle(100);
    EXPECT_EQ(pPicker->grab().toImage().pixelColor(0, pPicker->height() / 2),
              QColor(102, 100, 98));
    Save(pPicker, "liveview-split-picker");
    m_pPage->OnCutMoreBtnClicked();

    // The PTZ panel over the play area, for the current window.
    Window(0)->ShowPTZ();
    CPTZControlWnd* pPanel = m_pPage->GetPlayArea()->findChild<CPTZControlWnd*>();
    ASSERT_NE(pPanel, nullptr);
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return pPanel->isVisible(); }, 5000));
    Settle(300);
    Save(pPanel, "liveview-ptz");
    Save(m_pPage, "liveview-page-ptz");
    // Auto turn lights its button; a second press ends it.
    CPushButton* pAuto = pPanel->GetButton("m_pBtnMiddle");
    ASSERT_NE(pAuto, nullptr);
    const QColor plain = pAuto->grab().toImage().pixelColor(3, pAuto->height() / 2);
    pAuto->click();
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    ASSERT_TRUE(pPanel->GetPTZTarget()->GetAutoTurn());
    Settle(100);
    EXPECT_NE(pAuto->grab().toImage().pixelColor(3, pAuto->height() / 2), plain);
    Save(pPanel, "liveview-ptz-autoturn");
    pAuto->click();
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    Settle(100);
    EXPECT_EQ(pAuto->grab().toImage().pixelColor(3, pAuto->height() / 2), plain);
    pPanel->hide();

    // Folding the tree gives its width to the play area.
    const int playWidth = m_pPage->GetPlayArea()->width();
    QPushButton* pShrink = m_pPage->findChild<QPushButton*>("m_pBtnShrink");
    ASSERT_NE(pShrink, nullptr);
    pShrink->click();
    Settle(100);
    EXPECT_TRUE(m_pPage->findChild<QFrame*>("m_pFrameGroup")->isHidden());
    EXPECT_GT(m_pPage->GetPlayArea()->width(), playWidth + 200);
    Save(m_pPage, "liveview-page-folded");
    pShrink->click();
    Settle(100);
    EXPECT_EQ(m_pPage->GetPlayArea()->width(), playWidth);
}
