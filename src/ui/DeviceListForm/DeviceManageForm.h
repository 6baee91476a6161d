// The form shared by the device, NVR and decoder pages.
#pragma once

#include "ui_DeviceManage.h"

using CDeviceManageClass = Ui::CDeviceManageClass;
