/*
 * Installs the callbacks through which the shell opens the snapshot viewer and the video player,
 * and wraps the shell's login callback so that a user switch closes both. The three callbacks
 * share one small state object that remembers the open windows.
 */
#include "ui/Playback/FileMenuViewers.h"

#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Shell/ShellDialogs.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDialog>
#include <QPointer>

#include <memory>

using namespace Vantic;

namespace {

struct FileMenuViewers
{
    // QPointer turns null when its window is destroyed, for instance along with its parent, so the
    // next request makes a new one.
    QPointer<SnapShotDialog> pSnapshot;
    QPointer<CBasePlayWnd> pPlayer;
};

} // namespace

void RegisterFileMenuViewers(CUiContext& context)
{
    // Each callback holds a share of this state, so it outlives this function. The context is
    // captured by reference and must outlive the callbacks.
    auto pViewers = std::make_shared<FileMenuViewers>();
    CShellDialogs& dialogs = *context.Get<CShellDialogs>();
    dialogs.showSnapshotFile = [&context, pViewers](QWidget* pParent) {
        if (pViewers->pSnapshot.isNull()) {
            pViewers->pSnapshot = new SnapShotDialog(context, pParent);
            const CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
            // Without system parameters the viewer still opens, just with no path set.
            if (pParam != nullptr)
                pViewers->pSnapshot->SetPath(
                    CharArrayToQString(pParam->GetParamInfo()->CaptureFile));
        }
        pViewers->pSnapshot->show();
        pViewers->pSnapshot->raise();
    };
    dialogs.showVideoFile = [&context, pViewers](QWidget* pParent) {
        if (pViewers->pPlayer.isNull())
            pViewers->pPlayer = new CBasePlayWnd(context, pParent, true);
        pViewers->pPlayer->show();
        pViewers->pPlayer->raise();
    };
    // The viewers belong to the user who opened them.
    dialogs.runLoginDialog = [previous = dialogs.runLoginDialog, pViewers](
                                 int mode, QWidget* pParent,
                                 const std::function<void(bool)>& onLock) {
        // The earlier callback was copied before the member was replaced; calling through the
        // member here would recurse without end. With no earlier callback the result is 0, which
        // closes nothing.
        const int result = previous ? previous(mode, pParent, onLock) : 0;
        if (mode == 1 && result == QDialog::Accepted) {
            if (!pViewers->pSnapshot.isNull())
                pViewers->pSnapshot->close();
            if (!pViewers->pPlayer.isNull())
                pViewers->pPlayer->close();
        }
        return result;
    };
}
