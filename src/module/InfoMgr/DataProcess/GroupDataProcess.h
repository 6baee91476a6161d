#pragma once

#include <vector>

namespace Vantic {

struct tagGroupData
{
    int LSH = -1;
    char Name[65] = {};
    char GroupIndex[65] = {};
};

// TInfo_Group: the camera groups of the resource tree.
class CGroupDataProcess
{
public:
    static void Select(std::vector<tagGroupData>& result);
    static bool SelectByLSH(int lsh, tagGroupData& data);
    static bool Insert(tagGroupData& data);
    static bool Update(const tagGroupData& data);
    // Deletes the group with its streams and e-map (and what hangs on those).
    static bool Delete(int lsh);
    static bool DeleteAll();
    static bool ExistsGroupIndex(const char* groupIndex);
};

} // namespace Vantic
