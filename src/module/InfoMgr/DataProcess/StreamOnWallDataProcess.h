#pragma once

#include <vector>

namespace Vantic {

struct tagStreamOnWallData
{
    int LSH = -1;
    int DecoderOutputLSH = -1;
    int RegionNo = -1;
    int GroupLSH = -1;
    int StreamLSH = -1;
    bool StreamEnable = false;
};

// TInfo_StreamOnWall: the cameras last put on each window of the wall.
class CStreamOnWallDataProcess
{
public:
    static void SelectByRegion(std::vector<tagStreamOnWallData>& result, int outputLSH,
                               int regionNo);
    static bool Insert(tagStreamOnWallData& data);
    static bool DeleteByRegion(int outputLSH, int regionNo);
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
