#pragma once

#include <vector>

namespace Vantic {

struct tagStreamData
{
    int LSH = -1;
    char Name[129] = {};
    int GroupLSH = -1;
    int ChannelLSH = -1;
    int StreamType = 1;
    int Protocol = 0;
    int SMSLSH = -1;
    char StreamIndex[65] = {};
    bool IsInAlarm = false;
    int Sequence = -1;
};

// TInfo_Stream: the camera entries placed in groups.
class CStreamDataProcess
{
public:
    // The group's entries by position; entries without a position come last.
    static void SelectByGroupLSH(std::vector<tagStreamData>& result, int groupLSH);
    static void SelectBySMSLSH(std::vector<int>& result, int smsLSH);
    static bool SelectByLSH(int lsh, tagStreamData& data);
    static bool Insert(tagStreamData& data);
    static bool Update(const tagStreamData& data);
    static bool UpdateSequence(int sequence, int lsh);
    // Deletes the entry with its hot spots, permissions and places on the wall.
    static bool Delete(int lsh);
    static bool DeleteAll();
    static bool ExistsStreamIndex(const char* streamIndex);
};

} // namespace Vantic
