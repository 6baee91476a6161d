#include "module/InfoMgr/EmapMgr/HotZone.h"

#include "module/Public/Utilities/ResourceText.h"

namespace Vantic {

CHotZone::CHotZone(const tagHotZoneData& data)
    : m_hotZoneData(data)
{
}

bool CHotZone::Store(const tagHotZoneData& data)
{
    if (!CHotZoneDataProcess::Update(data))
        return false;
    m_hotZoneData = data;
    return true;
}

bool CHotZone::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    if (EqualText(m_hotZoneData.Name, name, 64))
        return true;
    tagHotZoneData data = m_hotZoneData;
    CopyTextToBuffer(data.Name, name, 64);
    return Store(data);
}

bool CHotZone::SetPosition(int x, int y)
{
    if (x == m_hotZoneData.XPos && y == m_hotZoneData.YPos)
        return true;
    tagHotZoneData data = m_hotZoneData;
    data.XPos = x;
    data.YPos = y;
    return Store(data);
}

bool CHotZone::SetColor(int color)
{
    if (color == m_hotZoneData.Color)
        return true;
    tagHotZoneData data = m_hotZoneData;
    data.Color = color;
    return Store(data);
}

bool CHotZone::SetPicIndex(int picIndex)
{
    if (picIndex == m_hotZoneData.PicIndex)
        return true;
    tagHotZoneData data = m_hotZoneData;
    data.PicIndex = picIndex;
    return Store(data);
}

} // namespace Vantic
