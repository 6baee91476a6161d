#pragma once

#include <vector>

namespace Vantic {

struct tagPresetData
{
    int LSH = -1;
    char Name[65] = {};
    int ChannelLSH = -1;
    int PresetNo = -1;
};

// TInfo_Preset: names of the PTZ presets of each channel.
class CPresetDataProcess
{
public:
    static void SelectByChannelLSH(std::vector<tagPresetData>& result, int channelLSH);
    static bool Insert(tagPresetData& data);
    static bool Update(const tagPresetData& data);
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
