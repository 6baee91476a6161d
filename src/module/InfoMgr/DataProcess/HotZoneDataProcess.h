#pragma once

#include <vector>

namespace Vantic {

struct tagHotZoneData
{
    int LSH = -1;
    char Name[65] = {};
    int XPos = 0;
    int YPos = 0;
    int Color = -1;
    int PicIndex = 0;
    int LocationEMapLSH = -1;
    int AssociatedEMapLSH = -1;
};

// TInfo_HotZone: links on one map that open another.
class CHotZoneDataProcess
{
public:
    static void SelectByLocation(std::vector<tagHotZoneData>& result, int emapLSH);
    static bool Insert(tagHotZoneData& data);
    static bool Update(const tagHotZoneData& data);
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
