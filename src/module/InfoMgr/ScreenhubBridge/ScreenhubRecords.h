#pragma once

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"

#include <screenhub/Screenhub.h>

namespace Vantic {

// Copies between the client's rows and the plug-in's records, field by field,
// so that the bytes between fields of the target stay as they were.
void FillPluginRecord(const tagSMSData& source, SCREENHUB_SMS_RECORD& target);
void FillPluginRecord(const tagGroupData& source, SCREENHUB_GROUP_RECORD& target);
void FillPluginRecord(const tagStreamData& source, SCREENHUB_STREAM_RECORD& target);
void FillPluginRecord(const tagChannelData& source, SCREENHUB_CHANNEL_RECORD& target);
// Without the server port and the run-time tunnel fields.
void FillPluginRecord(const tagDeviceData& source, SCREENHUB_DEVICE_RECORD& target);
// From TVWallCycleTime to COMJoystick.
void FillPluginRecord(const SYSTEM_PARAM_DATA& source, SCREENHUB_SYSTEM_PARAM_RECORD& target);
// The plug-in's arming flag arrives in RuntimeE (non-zero: armed).
void FillClientRecord(const SCREENHUB_DECODER_RECORD& source, tagDecoderData& target);

} // namespace Vantic
