#include "module/Alarm/Core/AlarmAppLog.h"

#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/VCAAlarmInfoBase.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/SoftAssert.h"

namespace Vantic {

CAlarmAppLog::CAlarmAppLog()
    : CAlarmListener(-1, -1)
{
}

CAlarmAppLog::~CAlarmAppLog()
{
    if (IsRegistered())
        CAlarmCenter::GetInstance()->RemoveListener(this);
}

void CAlarmAppLog::OnAlarm(CAlarmInfo* pAlarmInfo)
{
    VANTIC_ASSERT(pAlarmInfo != nullptr, return);
    USER_DATA user;
    if (!CUserMgr::GetInstance()->GetCurrentUser(user))
        return;
    int deviceLSH = -1;
    int nvrLSH = -1;
    int decoderLSH = -1;
    int channelLSH = -1;
    switch (pAlarmInfo->GetSourceKind()) {
    case ALARM_SOURCE_DEVICE:
        deviceLSH = pAlarmInfo->GetSourceLSH();
        channelLSH = pAlarmInfo->GetChannelLSH();
        break;
    case ALARM_SOURCE_NVR:
        nvrLSH = pAlarmInfo->GetSourceLSH();
        channelLSH = pAlarmInfo->GetChannelLSH();
        break;
    case ALARM_SOURCE_DECODER:
        decoderLSH = pAlarmInfo->GetSourceLSH();
        channelLSH = pAlarmInfo->GetChannelLSH();
        break;
    default:
        break;
    }
    bool isSnapshot = false;
    int snapshotLSH = -1;
    if (IsVCAAlarmType(pAlarmInfo->GetAlarmType())) {
        const auto* pVCA = static_cast<const CVCAAlarmInfoBase*>(pAlarmInfo);
        if (pVCA->GetPictureLSH() != -1) {
            isSnapshot = true;
            snapshotLSH = pVCA->GetPictureLSH();
        }
    }
    const char* pName = pAlarmInfo->GetAlarmName();
    CLocalLogMgr::GetInstance()->InsertAlarmLog(
        deviceLSH, channelLSH, nvrLSH, decoderLSH, pAlarmInfo->GetAlarmTime(),
        pAlarmInfo->GetAlarmType(), pName == nullptr ? "" : pName,
        pAlarmInfo->GetDescription(), user.LSH, isSnapshot, snapshotLSH);
}

} // namespace Vantic
