#pragma once

#include <vector>

namespace Vantic {

struct tagNVRData
{
    int LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};     // plain in memory only; protected in the table
    unsigned short Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    int LoginType = 0;
    char IDForLoginIPServer[257] = {};
};

// TInfo_NVR: the storage servers the operator added.
class CNVRDataProcess
{
public:
    static void Select(std::vector<tagNVRData>& result);
    static bool IsIdentifierUsed(const char* identifier, int lsh);
    // False, and nothing written, when the password cannot be protected.
    static bool Insert(tagNVRData& data);
    static bool Update(const tagNVRData& data);
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
