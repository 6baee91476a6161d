#pragma once

#include "ui_NVRConfigChannelsPage.h"
#include "ui_NVRConfigExceptionPage.h"
#include "ui_NVRConfigFilesPage.h"
#include "ui_NVRConfigGeneralPage.h"
#include "ui_NVRConfigHddPage.h"
#include "ui_NVRConfigLogPage.h"
#include "ui_NVRConfigNetworkPage.h"
#include "ui_NVRConfigSchedulePage.h"
#include "ui_NVRConfigUserPage.h"
#include "ui_NVRWndConfig.h"

// The NVR configuration dialog's controls. The frame and the Status page are built with the
// dialog; every other page's controls into its empty page when the page is first shown.
// Until then that page's pointers are null.
struct CNvrConfigForm : Ui_NVRWndConfig,
                        Ui_NVRConfigGeneralPage,
                        Ui_NVRConfigChannelsPage,
                        Ui_NVRConfigSchedulePage,
                        Ui_NVRConfigNetworkPage,
                        Ui_NVRConfigUserPage,
                        Ui_NVRConfigHddPage,
                        Ui_NVRConfigExceptionPage,
                        Ui_NVRConfigFilesPage,
                        Ui_NVRConfigLogPage
{
};
