// Video-analysis alarms: channel, stored picture and a time set by the creator.
#pragma once

#include "module/Alarm/Core/AlarmInfo.h"

namespace Vantic {

class CVCAAlarmInfoBase : public CAlarmInfo
{
public:
    int GetChannelLSH() const override { return m_nChannelLSH; }
    int GetPictureLSH() const { return m_nPictureLSH; }

protected:
    CVCAAlarmInfoBase(int sourceKind, int sourceLSH, int channelLSH,
                      const std::string& description, int64_t alarmTimeSec, int pictureLSH);
    CVCAAlarmInfoBase(const CVCAAlarmInfoBase&) = default;
    ~CVCAAlarmInfoBase() override;

private:
    int m_nChannelLSH = -1;
    int m_nPictureLSH = -1;
};

} // namespace Vantic
