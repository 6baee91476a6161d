/*
 * Declares the region record and the static methods that store it, with an output key and a region
 * number together naming a row.
 */
#pragma once

#include <vector>

namespace Vantic {

struct tagDecoderOutputRegionData
{
    int DecoderOutputLSH = -1;
    int RegionNo = -1;
    char RegionIndex[65] = {};
    int Usage = 0;
};

// TInfo_DecoderOutputRegion: the windows of each placed output.
class CDecoderOutputRegionDataProcess
{
public:
    static void SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& result, int outputLSH);
    static bool Insert(const tagDecoderOutputRegionData& data);
    // The first two arguments are new values, the last two select the row.
    static bool Update(const char* regionIndex, int usage, int outputLSH, int regionNo);
    static bool Delete(int outputLSH, int regionNo);
    static bool DeleteAll();
};

} // namespace Vantic
