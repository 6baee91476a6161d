#pragma once

#include <vector>

namespace Vantic {

struct tagAlarmGuardData
{
    int DeviceLSH = -1;
    int NVRLSH = -1;
    int DecoderLSH = -1;
};

// TInfo_AlarmGuard: the devices, NVRs and decoders armed for alarms.
class CAlarmGuardDataProcess
{
public:
    static void Select(std::vector<tagAlarmGuardData>& result);
    static bool Insert(const tagAlarmGuardData& data);
    static bool Delete(const tagAlarmGuardData& data);
};

} // namespace Vantic
