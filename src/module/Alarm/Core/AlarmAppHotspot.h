// Base of the e-map hot-spot receivers: the camera alarms of one channel.
#pragma once

#include "module/Alarm/Core/AlarmListener.h"

namespace Vantic {

class CAlarmAppHotspot : public CAlarmListener
{
public:
    explicit CAlarmAppHotspot(int channelLSH);
    ~CAlarmAppHotspot() override;

    // Wanted: sensor, video loss, motion, tampering, signal exception, record error.
    bool IsFiltered(int alarmType) override;
};

} // namespace Vantic
