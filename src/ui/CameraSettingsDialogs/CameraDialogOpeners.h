#pragma once

// How the camera settings page opens its dialogs: what each dialog needs is read from the
// device on the device-call runner first, then the dialog runs modally over the page.

#include <QString>

#include <functional>

class CCDParam;
class CUiContext;
class QWidget;

// The camera the dialogs work on, as the page loaded it.
struct tagCameraDialogTarget
{
    int userID = -1;
    int channel = -1;
    QString deviceName;
};

namespace CameraDialogOpeners {

// The image parameter panel: the channel's camera-parameter capability and image block
// are read; a device that does not support the capability disables pButton; another
// failure is reported. onOpen runs before the panel shows (to connect its signals),
// onClosed after it closed.
void OpenCCDParam(CUiContext& context, QWidget* pPage, QWidget* pButton,
                  const tagCameraDialogTarget& target,
                  const std::function<void(CCDParam&)>& onOpen = {},
                  const std::function<void()>& onClosed = {});

} // namespace CameraDialogOpeners
