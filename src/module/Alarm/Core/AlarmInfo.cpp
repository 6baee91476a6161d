#include "module/Alarm/Core/AlarmInfo.h"

#include <cstring>
#include <ctime>

#include "module/Alarm/Core/AlarmInfoTypes.h"

namespace Vantic {

CAlarmInfo::CAlarmInfo(int sourceKind, int sourceLSH, const std::string& description)
    : CAlarmInfo(sourceKind, sourceLSH, description, static_cast<int64_t>(std::time(nullptr)))
{
}

CAlarmInfo::CAlarmInfo(int sourceKind, int sourceLSH, const std::string& description,
                       int64_t alarmTimeSec)
    : m_nSourceKind(sourceKind)
    , m_nSourceLSH(sourceLSH)
    , m_nAlarmTimeSec(alarmTimeSec)
    , m_strDescription(description)
{
}

CAlarmInfo::~CAlarmInfo() = default;

bool CAlarmInfo::IsSameAlarm(const CAlarmInfo& other) const
{
    return GetSourceKind() == other.GetSourceKind() && GetAlarmType() == other.GetAlarmType()
           && GetSourceLSH() == other.GetSourceLSH()
           && GetChannelLSH() == other.GetChannelLSH()
           && GetDescription() == other.GetDescription();
}

CChannelAlarmInfo::CChannelAlarmInfo(int sourceKind, int sourceLSH, int channelLSH,
                                     const std::string& description)
    : CAlarmInfo(sourceKind, sourceLSH, description)
    , m_nChannelLSH(channelLSH)
{
}

CChannelAlarmInfo::CChannelAlarmInfo(int sourceKind, int sourceLSH, int channelLSH,
                                     const std::string& description, int64_t alarmTimeSec)
    : CAlarmInfo(sourceKind, sourceLSH, description, alarmTimeSec)
    , m_nChannelLSH(channelLSH)
{
}

CChannelAlarmInfo::~CChannelAlarmInfo() = default;

CVCAAlarmInfoBase::CVCAAlarmInfoBase(int sourceKind, int sourceLSH, int channelLSH,
                                     const std::string& description, int64_t alarmTimeSec,
                                     int pictureLSH)
    : CAlarmInfo(sourceKind, sourceLSH, description, alarmTimeSec)
    , m_nChannelLSH(channelLSH)
    , m_nPictureLSH(pictureLSH)
{
}

CVCAAlarmInfoBase::~CVCAAlarmInfoBase() = default;

#define VANTIC_DEFINE_ALARM_NAME(TYPE, CLASS, NAME) char CLASS::s_szName[kAlarmNameBytes] = {};
VANTIC_ALL_ALARM_TYPES(VANTIC_DEFINE_ALARM_NAME)
#undef VANTIC_DEFINE_ALARM_NAME

bool FreeAlarmInfo(CAlarmInfo* pAlarmInfo)
{
    if (pAlarmInfo == nullptr)
        return false;
    switch (pAlarmInfo->GetAlarmType()) {
#define VANTIC_FREE_CASE(TYPE, CLASS, NAME) \
    case TYPE: \
        return CLASS::Free(static_cast<CLASS*>(pAlarmInfo));
        VANTIC_ALL_ALARM_TYPES(VANTIC_FREE_CASE)
#undef VANTIC_FREE_CASE
    default:
        return false;
    }
}

bool IsVCAAlarmType(int alarmType)
{
    return alarmType > 900 && alarmType < 910;
}

const char* GetAlarmTypeEnglishName(int alarmType)
{
    switch (alarmType) {
#define VANTIC_NAME_CASE(TYPE, CLASS, NAME) \
    case TYPE: \
        return NAME;
        VANTIC_ALL_ALARM_TYPES(VANTIC_NAME_CASE)
#undef VANTIC_NAME_CASE
    default:
        return nullptr;
    }
}

bool SetAlarmTypeName(int alarmType, const char* pszName)
{
    char* pszTarget = nullptr;
    switch (alarmType) {
#define VANTIC_TARGET_CASE(TYPE, CLASS, NAME) \
    case TYPE: \
        pszTarget = CLASS::s_szName; \
        break;
        VANTIC_ALL_ALARM_TYPES(VANTIC_TARGET_CASE)
#undef VANTIC_TARGET_CASE
    default:
        return false;
    }
    const size_t lengthBytes = pszName == nullptr ? 0 : strnlen(pszName, kAlarmNameBytes - 1);
    if (lengthBytes > 0)
        std::memcpy(pszTarget, pszName, lengthBytes);
    pszTarget[lengthBytes] = '\0';
    return true;
}

} // namespace Vantic
