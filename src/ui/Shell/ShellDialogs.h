#pragma once

#include <functional>

class QWidget;

// Dialogs of higher subsystems that the shell opens. They register here at
// start-up, so the shell does not link them; an empty entry means the dialog
// is not in this build and its menu entry is disabled. The UI context owns them:
// `context.Get<CShellDialogs>()`.
struct CShellDialogs
{
    // The login dialog in a mode (1 user switch, 2 unlock); onLock receives its
    // SignalIsLock. Returns the exec result.
    std::function<int(int mode, QWidget* pParent, const std::function<void(bool)>& onLock)>
        runLoginDialog;
    // The arming dialog of the menu's "Device Setalarm", run modally.
    std::function<void(QWidget* pParent)> runDeviceSetalarm;
    // The voice broadcast dialog, shown non-modally (one dialog, reused).
    std::function<void(QWidget* pParent)> showBroadcast;
    // The first-run wizard, run modally.
    std::function<void(QWidget* pParent)> runGuide;
    // The local settings dialog at a page (0 General .. 3 Email), run modally.
    std::function<void(int page, QWidget* pParent)> runSystemOption;
    // The log-file viewer, shown non-modally (one viewer, reused).
    std::function<void(QWidget* pParent)> showLogFile;
    // The snapshot viewer on the snapshot folder and the local video player, shown
    // non-modally.
    std::function<void(QWidget* pParent)> showSnapshotFile;
    std::function<void(QWidget* pParent)> showVideoFile;
};
