/*
 * Runs the playback window CBasePlayWnd against a short generated MP4 clip. The suite writes the
 * clip once, and each fixture test makes, shows and deletes its own player. The tests call the
 * player's button handlers directly and then read the form's controls, the engine's open state and
 * the local log queue. The player only moves on while events are processed, so the test of the
 * clip's end waits through WaitFor.
 */
#include "../../platform/framedeck/TestMp4File.h"
#include "support/ScreenShot.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/PlaySlider.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/VolumeButton.h"

#include "support/AppStyleSheet.h"
#include "support/CatalogueTexts.h"
#include "support/TestContexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Processes events until the condition holds or 10 s have passed.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    // One round handles pending events for at most 20 ms before the condition is asked again.
    while (!condition() && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition met in the last round still counts. The
    // condition is called many times and must not change anything.
    return condition();
}

class BasePlayWndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new QTemporaryDir;
        TestMp4Settings settings;
        settings.frameCount = 75; // 3 s at 25 frames a second
        ASSERT_TRUE(WriteTestMp4(s_pDir->filePath("clip.mp4"), settings).ok);
    }
    static void TearDownTestSuite()
    {
        delete s_pDir;
        s_pDir = nullptr;
    }
    void SetUp() override
    {
        m_pPlayer = new CBasePlayWnd(m_ui, nullptr, true);
        // isVisible is false for children of a window that is not shown, so the checks of the look
        // depend on this call.
        m_pPlayer->show();
    }
    void TearDown() override { delete m_pPlayer; }

    const CPlayerForm& Form() const { return m_pPlayer->Form(); }
    static std::string Clip() { return s_pDir->filePath("clip.mp4").toStdString(); }
    // The initial look's key controls; after a stop the slider is disabled too.
    bool IsStoppedLook(bool afterStop = true) const
    {
        return Form().m_pBtnPlay->isVisible() && !Form().m_pBtnPause->isVisible()
               && !Form().m_pBtnStop->isEnabled() && !Form().m_pBtnZoom->isEnabled()
               && !Form().m_pLabelSpeed->isVisible()
               && (!afterStop || !Form().m_pSlider->isEnabled());
    }

    static inline QTemporaryDir* s_pDir = nullptr;
    VanticTest::CTestContexts m_contexts; // the test's own
    // Bound to the contexts declared just above, so the two must keep this order. TearDown deletes
    // the player before either goes away.
    CUiContext& m_ui = m_contexts.Ui();
    CBasePlayWnd* m_pPlayer = nullptr;
};

TEST(BasePlayWnd, SpeedLabelsDoubleAndHalveEachStep)
{
    // The factor is 2 to the power of the level: level 3 gives 8, level -3 gives 1/8.
    const std::pair<int, const char*> cases[] = {{0, "X1"},   {1, "X2"},   {2, "X4"}, {3, "X8"},
                                                 {-1, "X1/2"}, {-2, "X1/4"}, {-3, "X1/8"}};
    for (const auto& [level, text] : cases)
        EXPECT_EQ(CBasePlayWnd::SpeedText(level), text) << level;
}

// The chosen window size's button is disabled and the style sheet shows it lit; choosing the
// other size swaps the two pictures.
TEST_F(BasePlayWndTest, TheChosenSizeButtonIsLitThroughTheStyleSheet)
{
    VanticTest::CAppStyleSheet sheet;
    ASSERT_TRUE(sheet.Loaded());
    CPushButton* pCif = m_pPlayer->CifButton();
    CPushButton* pFourCif = m_pPlayer->FourCifButton();
    // The player starts in the smaller size, so its button is the disabled, lit one.
    ASSERT_FALSE(pCif->isEnabled());
    // Each button is drawn in both states. Going back to the first size must give exactly the
    // first two pictures again.
    const QImage cifLit = VanticTest::Drawn(pCif);
    const QImage fourCifPlain = VanticTest::Drawn(pFourCif);
    pFourCif->click();
    ASSERT_FALSE(pFourCif->isEnabled());
    const QImage cifPlain = VanticTest::Drawn(pCif);
    EXPECT_NE(cifPlain, cifLit);
    EXPECT_NE(VanticTest::Drawn(pFourCif), fourCifPlain);
    pCif->click();
    EXPECT_EQ(VanticTest::Drawn(pCif), cifLit);
    EXPECT_EQ(VanticTest::Drawn(pFourCif), fourCifPlain);
}

// The form's texts are in the catalogue under the form's contexts; the time and speed labels
// show numbers.
TEST_F(BasePlayWndTest, TheFormShowsOnlyCataloguedTexts)
{
    // The two labels listed last are exempt. Joining the result makes a failure print the texts
    // that are missing.
    EXPECT_EQ(VanticTest::UncataloguedTexts(m_pPlayer->GetContentFrame(),
                                            {"CBasePlayWndClass", "CBasePlayWnd", "CPlayerForm"},
                                            {Form().m_pLabelState, Form().m_pLabelSpeed})
                  .join("; ")
                  .toStdString(),
              "");
}

TEST_F(BasePlayWndTest, StartsStoppedAndPlaysNothingWithoutAFile)
{
    VanticTest::SaveScreenShot(m_pPlayer, "player-local");
    // The slider is left out of this check, as its disabled state is only expected after a stop.
    EXPECT_TRUE(IsStoppedLook(false));
    EXPECT_EQ(Form().m_pLabelState->text(), "00:00:00/00:00:00");
    EXPECT_EQ(m_pPlayer->size(), QSize(360, 408));
    m_pPlayer->OnStartPlay();
    EXPECT_FALSE(m_pPlayer->Engine().IsOpen());

    // 255 characters is the longest name taken. A longer or an empty one is ignored and the name
    // before it stays.
    m_pPlayer->SetFileName(std::string(255, 'a'));
    EXPECT_EQ(m_pPlayer->GetFileName(), std::string(255, 'a'));
    m_pPlayer->SetFileName(std::string(256, 'b'));
    m_pPlayer->SetFileName("");
    EXPECT_EQ(m_pPlayer->GetFileName(), std::string(255, 'a'));
}

TEST_F(BasePlayWndTest, PlayPauseStepAndStopSetTheLooksAndLogStartAndStop)
{
    // Log entries are counted from here, so any queued earlier do not matter.
    const size_t logsBefore = CLocalLogMgr::GetInstance()->GetQueuedCount();
    m_pPlayer->SetFileName(Clip());
    m_pPlayer->OnStartPlay();
    ASSERT_TRUE(m_pPlayer->Engine().IsOpen());
    // The opening is told before OpenFile returns: already in the playing look.
    EXPECT_TRUE(Form().m_pBtnPause->isVisible());
    EXPECT_FALSE(Form().m_pBtnPlay->isVisible());
    EXPECT_TRUE(Form().m_pBtnFast->isEnabled());
    EXPECT_TRUE(Form().m_pBtnZoom->isEnabled());
    EXPECT_EQ(Form().m_pLabelSpeed->text(), "X1");
    // 75 frames at 25 a second make the total of 3 seconds.
    EXPECT_EQ(Form().m_pLabelState->text(), "00:00:00/00:00:03");
    EXPECT_EQ(CLocalLogMgr::GetInstance()->GetQueuedCount(), logsBefore + 1);

    // Two steps up from level 0 give level 2, shown as X4.
    m_pPlayer->OnFast();
    m_pPlayer->OnFast();
    EXPECT_EQ(Form().m_pLabelSpeed->text(), "X4");
    m_pPlayer->OnPause();
    // While paused, the normal button takes part in the look, and stepping and snapshots are off.
    EXPECT_TRUE(Form().m_pBtnNormal->isVisible());
    EXPECT_FALSE(Form().m_pBtnFrame->isEnabled());
    EXPECT_FALSE(Form().m_pBtnSnapshot->isEnabled());
    // Normal play also drops the speed from X4 back to X1.
    m_pPlayer->OnNormal();
    EXPECT_EQ(Form().m_pLabelSpeed->text(), "X1");
    // After a single step, stepping stays possible but the speed can no longer be raised.
    m_pPlayer->OnFrame();
    EXPECT_TRUE(Form().m_pBtnFrame->isEnabled());
    EXPECT_FALSE(Form().m_pBtnFast->isEnabled());

    // Zoom is switched on only to show that stopping switches it off.
    m_pPlayer->OnEnableZoom();
    EXPECT_TRUE(m_pPlayer->IsZoomOn());
    m_pPlayer->OnStopPlay();
    EXPECT_FALSE(m_pPlayer->IsZoomOn());
    EXPECT_TRUE(IsStoppedLook());
    EXPECT_EQ(Form().m_pLabelState->text(), "00:00:00/00:00:00");
    // Two entries in all: one for the start and one for the stop. The speed changes, the pause and
    // the step added none.
    EXPECT_EQ(CLocalLogMgr::GetInstance()->GetQueuedCount(), logsBefore + 2);

    // Play after Stop opens the same file again.
    m_pPlayer->OnStartPlay();
    EXPECT_TRUE(m_pPlayer->Engine().IsOpen());
}

TEST_F(BasePlayWndTest, TheFilesEndReturnsToTheStoppedLook)
{
    m_pPlayer->SetFileName(Clip());
    m_pPlayer->OnStartPlay();
    // Three steps reach X8, at which the 3 second clip lasts about 3 / 8 = 0.4 seconds, well
    // inside the limit of WaitFor.
    m_pPlayer->OnFast();
    m_pPlayer->OnFast();
    m_pPlayer->OnFast();
    ASSERT_TRUE(WaitFor([&] { return !m_pPlayer->Engine().IsOpen(); }));
    // Waited for separately, since the engine may be closed before the controls have been updated.
    ASSERT_TRUE(WaitFor([&] { return IsStoppedLook(); }));
    EXPECT_EQ(Form().m_pLabelState->text(), "00:00:00/00:00:00");
}

TEST_F(BasePlayWndTest, ClosingForgetsTheFileAndReturnsToTheSmallSize)
{
    m_pPlayer->On4CifBtnClicked();
    EXPECT_EQ(m_pPlayer->size(), QSize(712, 696));
    m_pPlayer->SetFileName(Clip());
    m_pPlayer->OnStartPlay();
    // Closing does not delete the player, so it can still be asked below and is deleted by
    // TearDown. Unlike a stop, it also clears the file name.
    m_pPlayer->close();
    EXPECT_FALSE(m_pPlayer->Engine().IsOpen());
    EXPECT_TRUE(m_pPlayer->GetFileName().empty());
    EXPECT_EQ(m_pPlayer->size(), QSize(360, 408));
}

TEST_F(BasePlayWndTest, OnlyOneLowerCaseMp4FileIsAcceptedByDragging)
{
    // The decision rests on the number of files and the exact suffix.
    const struct
    {
        QStringList files;
        bool accepted;
    } cases[] = {
        {{"/v/a.mp4"}, true},
        {{"/v/a.MP4"}, false},
        {{"/v/a.mp4", "/v/b.mp4"}, false},
        {{"/v/a.avi"}, false},
    };
    for (const auto& c : cases) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& file : c.files)
            urls << QUrl::fromLocalFile(file);
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        // Starts as refused, so only the player's handler can turn the result to accepted.
        enter.setAccepted(false);
        QApplication::sendEvent(m_pPlayer, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.files.join(',').toStdString();
    }
}

} // namespace
