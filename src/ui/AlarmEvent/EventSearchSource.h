#pragma once

#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"

#include <QtGlobal>

#include <vector>

// One record file found by an event search; times in seconds since 1970.
struct tagEventFile
{
    qint64 startTimeSec = 0;
    qint64 endTimeSec = 0;
};

// What the event search thread needs of the event playback controller: a
// blocking search of a channel's motion events or of an alarm input's events,
// its files, and the reason of a failure.
class IEventSearchSource
{
public:
    virtual ~IEventSearchSource() = default;
    virtual bool SearchMotion(const Vantic::CHandle<Vantic::CChannel>& hChannel, qint64 startSec,
                              qint64 endSec) = 0;
    virtual bool SearchAlarmIn(const Vantic::CHandle<Vantic::CAlarmIn>& hAlarmIn,
                               qint64 startSec, qint64 endSec) = 0;
    virtual std::vector<tagEventFile> GetResultFiles() = 0;
    virtual Vantic::CBaseErrorCode GetLastError() = 0;
};
