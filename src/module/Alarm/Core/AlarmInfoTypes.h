// The concrete alarm classes, generated from the alarm type table.
#pragma once

#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmInfoMemPoolBase.h"
#include "module/Alarm/Core/AlarmTypeTable.h"
#include "module/Alarm/Core/VCAAlarmInfoBase.h"

namespace Vantic {

// Room for the 256 bytes of name text that are kept, plus the terminating zero.
constexpr int kAlarmNameBytes = 257;

// The destructor stays public: the pool destroys what is left at exit.
#define VANTIC_DECLARE_ALARM_CLASS(TYPE, CLASS, BASE) \
    class CLASS final : public BASE, public CAlarmInfoMemPoolBase<CLASS> \
    { \
    public: \
        static constexpr int kAlarmType = TYPE; \
        ~CLASS() override = default; \
        int GetAlarmType() const override { return kAlarmType; } \
        const char* GetAlarmName() const override { return s_szName; } \
        CAlarmInfo* Clone() const override { return Copy(this); } \
        static char s_szName[kAlarmNameBytes]; \
    private: \
        friend class CAlarmInfoMemPoolBase<CLASS>; \
        using BASE::BASE; \
        CLASS(const CLASS&) = default; \
    };

// NAME goes unused here, but the table passes three arguments for each row. X(2,
// CSignalLossAlarmInfo, ...) becomes a final class over CChannelAlarmInfo whose GetAlarmType
// returns 2.
#define VANTIC_DECLARE_CHANNEL_ALARM(TYPE, CLASS, NAME) \
    VANTIC_DECLARE_ALARM_CLASS(TYPE, CLASS, CChannelAlarmInfo)
// Built straight on CAlarmInfo, so GetChannelLSH keeps the base answer of -1.
#define VANTIC_DECLARE_DEVICE_ALARM(TYPE, CLASS, NAME) \
    VANTIC_DECLARE_ALARM_CLASS(TYPE, CLASS, CAlarmInfo)
#define VANTIC_DECLARE_VCA_ALARM(TYPE, CLASS, NAME) \
    VANTIC_DECLARE_ALARM_CLASS(TYPE, CLASS, CVCAAlarmInfoBase)

// These three lines produce the classes, one for each table row. Each s_szName is only declared by
// them and needs exactly one definition in a source file.
VANTIC_CHANNEL_ALARM_TYPES(VANTIC_DECLARE_CHANNEL_ALARM)
VANTIC_DEVICE_ALARM_TYPES(VANTIC_DECLARE_DEVICE_ALARM)
VANTIC_VCA_ALARM_TYPES(VANTIC_DECLARE_VCA_ALARM)

#undef VANTIC_DECLARE_CHANNEL_ALARM
#undef VANTIC_DECLARE_DEVICE_ALARM
#undef VANTIC_DECLARE_VCA_ALARM
#undef VANTIC_DECLARE_ALARM_CLASS

} // namespace Vantic
