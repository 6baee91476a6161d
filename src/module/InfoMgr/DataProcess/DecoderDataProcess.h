#pragma once

#include <vector>

namespace Vantic {

struct tagDecoderData
{
    int LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};     // plain in memory only; protected in the table
    unsigned short Port = 8000;
    char Identifier[257] = {};
    char Reserved[257] = {};
    char IPServerAddr[65] = {};
    int LoginType = 0;
    int BNCOutputNum = 0;
    int VGAOutputNum = 0;
    int HDMIOutputNum = 0;
    int DVIOutputNum = 0;
    // First output numbers of VGA, BNC, HDMI and DVI outputs; not stored.
    int VGAStartNo = 1;
    int BNCStartNo = 9;
    int HDMIStartNo = 25;
    int DVIStartNo = 29;
    int DecodingResolution = 1;
    // Run-time fields, not stored.
    int RuntimeA = -1;
    int RuntimeB = -1;
    unsigned short RuntimeC = 0;
    int RuntimeD[4] = {};
    int RuntimeE = 1;
    int RuntimeF = 0;
    int RuntimeG = 1;
};

// TInfo_Decoder: the decoders the operator added.
class CDecoderDataProcess
{
public:
    static void Select(std::vector<tagDecoderData>& result);
    static bool ExistsIdentifier(const char* identifier, int ownLSH);
    // False, and nothing written, when the password cannot be protected.
    static bool Insert(tagDecoderData& data);
    static bool Update(const tagDecoderData& data);
    // Deletes the decoder with its outputs and everything on them.
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
