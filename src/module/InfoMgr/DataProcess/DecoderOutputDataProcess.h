#pragma once

#include <vector>

namespace Vantic {

struct tagDecoderOutputData
{
    int LSH = -1;
    char Name[65] = {};
    int DecoderLSH = -1;
    int OutputNo = -1;
    int OutputType = 0;
    bool IsEnable = false;
    int DivideType = 1;
    int XPos = 0;
    int YPos = 0;
    int Width = 0;
    int Height = 0;
    // Run-time fields, not stored.
    int RuntimeA = 0;
    int RuntimeB = -1;
};

// TInfo_DecoderOutput: the video outputs of each decoder.
class CDecoderOutputDataProcess
{
public:
    static void SelectByDecoderLSH(std::vector<tagDecoderOutputData>& result, int decoderLSH);
    static bool Insert(tagDecoderOutputData& data);
    static bool Update(const tagDecoderOutputData& data);
    // Deletes the output with its regions, divisions and streams on the wall.
    static bool Delete(int lsh);
    static bool DeleteByDecoderLSH(int decoderLSH);
};

} // namespace Vantic
