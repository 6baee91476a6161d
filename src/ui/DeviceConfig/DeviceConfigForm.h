#pragma once

#include "ui_DeviceConfigAlarmPage.h"
#include "ui_DeviceConfigAtmPage.h"
#include "ui_DeviceConfigChannelsPage.h"
#include "ui_DeviceConfigExceptionPage.h"
#include "ui_DeviceConfigFilesPage.h"
#include "ui_DeviceConfigGeneralPage.h"
#include "ui_DeviceConfigHddPage.h"
#include "ui_DeviceConfigLogPage.h"
#include "ui_DeviceConfigNetworkPage.h"
#include "ui_DeviceConfigZeroChannelPage.h"
#include "ui_DeviceWndConfig.h"

// The remote configuration dialog's controls. The frame, the Status page and the pages whose
// controls the dialog's parts hold from its start (users, holidays, other with the upgrade,
// resource usage) are built with the dialog; the other pages' controls into their empty
// pages when a page is first shown. Until then that page's pointers are null.
struct CDeviceConfigForm : Ui_DeviceWndConfig,
                           Ui_DeviceConfigGeneralPage,
                           Ui_DeviceConfigChannelsPage,
                           Ui_DeviceConfigNetworkPage,
                           Ui_DeviceConfigAlarmPage,
                           Ui_DeviceConfigHddPage,
                           Ui_DeviceConfigExceptionPage,
                           Ui_DeviceConfigFilesPage,
                           Ui_DeviceConfigLogPage,
                           Ui_DeviceConfigZeroChannelPage,
                           Ui_DeviceConfigAtmPage
{
};
