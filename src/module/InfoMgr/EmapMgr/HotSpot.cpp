#include "module/InfoMgr/EmapMgr/HotSpot.h"

#include "module/Public/Utilities/ResourceText.h"

namespace Vantic {

CHotSpot::CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& hStream)
    : m_hotSpotData(data)
    , m_hStream(hStream)
{
}

bool CHotSpot::Store(const tagHotSpotData& data)
{
    if (!CHotSpotDataProcess::Update(data))
        return false;
    m_hotSpotData = data;
    return true;
}

bool CHotSpot::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    if (EqualText(m_hotSpotData.Name, name, 64))
        return true;
    tagHotSpotData data = m_hotSpotData;
    CopyTextToBuffer(data.Name, name, 64);
    return Store(data);
}

bool CHotSpot::SetPosition(int x, int y)
{
    if (x == m_hotSpotData.XPos && y == m_hotSpotData.YPos)
        return true;
    tagHotSpotData data = m_hotSpotData;
    data.XPos = x;
    data.YPos = y;
    return Store(data);
}

bool CHotSpot::SetColor(int color)
{
    if (color == m_hotSpotData.Color)
        return true;
    tagHotSpotData data = m_hotSpotData;
    data.Color = color;
    return Store(data);
}

bool CHotSpot::SetPicIndex(int picIndex)
{
    if (picIndex == m_hotSpotData.PicIndex)
        return true;
    tagHotSpotData data = m_hotSpotData;
    data.PicIndex = picIndex;
    return Store(data);
}

} // namespace Vantic
