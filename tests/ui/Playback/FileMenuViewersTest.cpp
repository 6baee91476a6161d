// The File menu's snapshot viewer and video player, opened through the main title bar.
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "support/appdir/TestContext.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/FileMenuViewers.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Shell/ShellDialogs.h"
#include "ui/Shell/WindowTitle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

using namespace Vantic;

namespace {

// Gives each test its own application context, a temporary capture folder and a login that
// succeeds without showing a dialog, so that a user switch runs through unattended.
class FileMenuViewersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_captures.isValid());
        CSystemParamMgr* pParams = m_ui.Module<CSystemParamMgr>();
        // Has to come before the parameters are read; the capture folder stored in them is what
        // the snapshot viewer's path box must show later.
        pParams->Init();
        ASSERT_NE(pParams->GetSystemParam(), nullptr);
        ASSERT_TRUE(pParams->GetSystemParam()->SetCaptureFile(m_captures.path().toStdString()));
        // The login dialog's part of a user switch: accepted.
        m_ui.Get<CShellDialogs>()->runLoginDialog = [](int, QWidget*,
                                                       const std::function<void(bool)>&) {
            return int(QDialog::Accepted);
        };
        // Done before a test builds its title bar, whose two viewer entries are expected to be
        // enabled.
        RegisterFileMenuViewers(m_ui);
    }
    void TearDown() override { m_ui.Module<CSystemParamMgr>()->Fini(); }

    template <class Viewer>
    QList<Viewer*> Shown(const QWidget& title) const
    {
        QList<Viewer*> shown;
        // A viewer can stay a child of the title bar while hidden, so being found is not enough to
        // count as open.
        for (Viewer* pViewer : title.findChildren<Viewer*>()) {
            if (pViewer->isVisible())
                shown << pViewer;
        }
        return shown;
    }

    // Declared before m_ui, which is built from it and must be destroyed first.
    VanticTest::CTestContext m_context;
    CUiContext m_ui{m_context.Context()};
    QTemporaryDir m_captures;
};

} // namespace

TEST_F(FileMenuViewersTest, EntriesOpenOneViewerEachAndAUserSwitchClosesThem)
{
    QWidget window;
    CWindowTitle title(m_ui, &window, true);
    QAction* pSnapshot = title.FindMenuAction(1);
    QAction* pVideo = title.FindMenuAction(2);
    ASSERT_TRUE(pSnapshot != nullptr && pVideo != nullptr);
    EXPECT_TRUE(pSnapshot->isEnabled());
    EXPECT_TRUE(pVideo->isEnabled());

    // The second round must reuse the windows that are already open.
    for (int round = 0; round < 2; ++round) {
        title.SelectMenu(pVideo);
        title.SelectMenu(pSnapshot);
    }
    const QList<CBasePlayWnd*> players = Shown<CBasePlayWnd>(title);
    ASSERT_EQ(players.size(), 1);
    ASSERT_EQ(Shown<SnapShotDialog>(title).size(), 1);
    EXPECT_EQ(Shown<SnapShotDialog>(title).first()->PathBox()->currentText(),
              m_captures.path());
    // Counts hidden players too, so a second one cannot have been made unseen.
    EXPECT_EQ(title.findChildren<CBasePlayWnd*>().size(), 1);

    title.OnSwitchUser();
    // Lets events queued by the switch run before the viewers are counted.
    QApplication::processEvents();
    EXPECT_TRUE(Shown<CBasePlayWnd>(title).isEmpty());
    EXPECT_TRUE(Shown<SnapShotDialog>(title).isEmpty());

    // The player is the run's one; the snapshot viewer is made again.
    title.SelectMenu(pVideo);
    title.SelectMenu(pSnapshot);
    // Compares pointers: the very same player object has to come back.
    EXPECT_EQ(Shown<CBasePlayWnd>(title), players);
    EXPECT_EQ(Shown<SnapShotDialog>(title).size(), 1);
}
