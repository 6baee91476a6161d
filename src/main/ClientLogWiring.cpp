/*
 * Registers two page factories and sets the shell's hooks for the settings dialog and the log-file
 * viewer. The lambdas hold ui by reference and build their services when called, so ui must
 * outlive them. The login hook is wrapped rather than replaced, so the one to be kept must be set
 * before this runs.
 */
#include "ClientLogWiring.h"

#include "ClientUiContext.h"

#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include "ui/UserManagement/UserManagement.h"

#include <QPointer>

namespace {

// The one log-file viewer; a user switch closes it.
QPointer<LoadLogFile>& LogFileViewer()
{
    // QPointer turns null when the widget is destroyed, so a closed viewer that is deleted leaves
    // no dangling pointer.
    static QPointer<LoadLogFile> s_pViewer;
    return s_pViewer;
}

} // namespace

void WireClientLogScreens(CClientUiContext& ui)
{
    ui.Pages()->RegisterPageFactory(PAGE_LOCAL_LOG, [&ui]() -> CBaseFrame* {
        return new CLocalLogWidget(ui, tagLocalLogServices::FromContext(ui));
    });
    ui.Pages()->RegisterPageFactory(PAGE_USER_MANAGEMENT, [&ui]() -> CBaseFrame* {
        return new CUserManagement(ui, tagUserServices::FromContext(ui));
    });
    CShellDialogs& dialogs = *ui.Get<CShellDialogs>();
    dialogs.runSystemOption = [&ui](int page, QWidget* pParent) {
        tagSystemOptionServices services = tagSystemOptionServices::FromContext(ui);
        // The main view is looked up when the scale is applied, not when the dialog opens.
        services.applyDisplayScale = [&ui] { ui.MainViews()->ApplyDisplayScale(); };
        CSystemOptionWidget dialog(services, pParent);
        dialog.OnShowSystemOption(page);
        dialog.exec();
    };
    dialogs.showLogFile = [&ui](QWidget* pParent) {
        QPointer<LoadLogFile>& pViewer = LogFileViewer();
        // pParent counts only on creation; a viewer that still exists is shown again under its
        // first parent.
        if (pViewer.isNull())
            pViewer = new LoadLogFile(tagLocalLogServices::FromContext(ui), pParent);
        pViewer->show();
        pViewer->raise();
    };
    // The viewer shows the files of the user who opened it.
    dialogs.runLoginDialog = [previous = dialogs.runLoginDialog](
                                 int mode, QWidget* pParent,
                                 const std::function<void(bool)>& onLock) {
        // With no earlier hook the result is 0, which is QDialog::Rejected, so the viewer stays
        // open.
        const int result = previous ? previous(mode, pParent, onLock) : 0;
        if (mode == 1 && result == QDialog::Accepted && !LogFileViewer().isNull())
            LogFileViewer()->close();
        return result;
    };
}
