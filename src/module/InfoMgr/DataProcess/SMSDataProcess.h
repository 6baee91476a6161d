/*
 * Declares the server record and the static methods that load and store it.
 */
#pragma once

#include <vector>

namespace Vantic {

struct tagSMSData
{
    int LSH = -1;
    char Name[65] = {};
    // Each text buffer has room for 64 bytes and the terminating zero.
    char Address[65] = {};
    unsigned short Port = 554;
    int Protocol = 0;
};

// TInfo_SMS: the stream-media servers the operator added.
class CSMSDataProcess
{
public:
    static void Select(std::vector<tagSMSData>& result);
    static bool Insert(tagSMSData& data);
    static bool Update(const tagSMSData& data);
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
