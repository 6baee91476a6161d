#pragma once

#include <vector>

namespace Vantic {

struct tagEmapData
{
    int LSH = -1;
    char Name[65] = {};
    int GroupLSH = -1;
    char MapFilePath[257] = {};
    int ViewXPos = 0;
    int ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;
};

// TInfo_Emap: the electronic maps, one per camera group.
class CEmapDataProcess
{
public:
    static void Select(std::vector<tagEmapData>& result);
    static bool Insert(tagEmapData& data);
    static bool Update(const tagEmapData& data);
    // Deletes the map with its hot spots and the hot zones lying on it.
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
