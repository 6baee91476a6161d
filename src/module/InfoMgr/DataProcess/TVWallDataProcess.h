#pragma once

namespace Vantic {

struct tagTVWallData
{
    int LSH = -1;
    int CurOutputCfg = 0;
};

// TInfo_TVWall: the one row of wall-wide settings.
class CTVWallDataProcess
{
public:
    static bool Select(tagTVWallData& data);
    static bool Insert(tagTVWallData& data);
    static bool Update(const tagTVWallData& data);
    static bool Delete(int lsh);
};

} // namespace Vantic
