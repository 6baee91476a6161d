#pragma once

#include "ui_DeviceConfigAlarmPage.h"
#include "ui_DeviceConfigNetworkPage.h"
#include "ui_DeviceWndConfig.h"

// The remote configuration dialog's controls: the frame and most pages are built with the
// dialog; the larger pages' controls (Network, Alarm) into their empty pages when a page is
// first shown. Until then that page's pointers are null.
struct CDeviceConfigForm : Ui_DeviceWndConfig, Ui_DeviceConfigNetworkPage, Ui_DeviceConfigAlarmPage
{
};
