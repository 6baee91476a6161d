#pragma once

#include <cstdint>
#include <vector>

namespace Vantic {

struct tagRecordingTimeData
{
    int LSH = -1;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    int RecordType = 0;
    int RecordScheduleLSH = -1;
};

// TCfg_RecordingTime: the recording periods of each day row; only the time
// of day of the two times is kept.
class CRecordingTimeDataProcess
{
public:
    static void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& result, int scheduleLSH);
    static bool Insert(tagRecordingTimeData& data);
    static bool Update(const tagRecordingTimeData& data);
    static bool Delete(int lsh);
    static bool DeleteBySchedule(int scheduleLSH);
};

} // namespace Vantic
