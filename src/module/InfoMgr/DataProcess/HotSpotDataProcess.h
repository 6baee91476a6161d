#pragma once

#include <vector>

namespace Vantic {

struct tagHotSpotData
{
    int LSH = -1;
    char Name[65] = {};
    int EmapLSH = -1;
    int StreamLSH = -1;
    int XPos = 0;
    int YPos = 0;
    int Color = -1;
    int PicIndex = 0;
};

// TInfo_HotSpot: cameras placed on a map.
class CHotSpotDataProcess
{
public:
    static void SelectByEmapLSH(std::vector<tagHotSpotData>& result, int emapLSH);
    static bool Insert(tagHotSpotData& data);
    static bool Update(const tagHotSpotData& data);
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
