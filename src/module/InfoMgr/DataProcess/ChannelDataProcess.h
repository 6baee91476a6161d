/*
 * Declares the record of one channel and the static functions that read, count and change such
 * records in the database.
 */
#pragma once

#include <vector>

namespace Vantic {

struct tagChannelData
{
    int LSH = -1;
    char Name[65] = {};
    int DeviceLSH = -1;
    int ChannelType = 0;
    int ChannelNo = -1;
    char PicturePath[257] = {};
    int NVRLSH = -1;
};

// TInfo_Channel: the camera channels of each device.
class CChannelDataProcess
{
public:
    static void SelectByDeviceLSH(std::vector<tagChannelData>& result, int deviceLSH);
    static bool SelectByLSH(int lsh, tagChannelData& data);
    static void CountByType(int deviceLSH, int& analogCount, int& ipCount, int& zeroCount);
    // Not const because success writes the new row's key into data.LSH, ready for a later Update
    // or Delete.
    static bool Insert(tagChannelData& data);
    static bool Update(const tagChannelData& data);
    static bool Delete(int lsh);
    static bool DeleteByDeviceLSH(int deviceLSH);
    static bool DeleteAll();
};

} // namespace Vantic
