#include "module/InfoMgr/EmapMgr/Emap.h"

#include "module/InfoMgr/DeviceMgr/ResourceText.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"

#include <cmath>

namespace Vantic {

namespace {

constexpr double kScaleEpsilon = 1e-10;

template <class T>
void Destroy(CHandle<T>& handle)
{
    if (handle.Empty())
        return;
    handle.Reset(nullptr, false);
}

} // namespace

CEmap::CEmap(const tagEmapData& data, const CHandle<CGroup>& hGroup)
    : m_emapData(data)
    , m_hGroup(hGroup)
{
    std::vector<tagHotSpotData> spots;
    CHotSpotDataProcess::SelectByEmapLSH(spots, m_emapData.LSH);
    try {
        for (const tagHotSpotData& spot : spots) {
            CHandle<CStream> hStream = m_hGroup->GetStreamByLsh(spot.StreamLSH);
            if (hStream.Empty()) {
                VANTIC_LOG(LOG_LEVEL_ERR,
                           "[kd][CEmap::CEmap]Skipped TInfo_HotSpot row LSH=%d: its stream "
                           "LSH=%d is not in the map's group",
                           spot.LSH, spot.StreamLSH);
                continue;
            }
            m_hotSpots.emplace_back(std::make_shared<CHotSpot>(spot, hStream), true);
            Attach(hStream.GetLink());
        }
    } catch (...) {
        for (CHandle<CHotSpot>& hHotSpot : m_hotSpots) {
            Detach(hHotSpot->GetStream().GetLink());
            Destroy(hHotSpot);
        }
        throw;
    }
    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocation(zones, m_emapData.LSH);
    for (const tagHotZoneData& zone : zones)
        m_hotZones.emplace_back(std::make_shared<CHotZone>(zone), true);
}

CEmap::~CEmap()
{
    ZRT_Guard guard(m_mutex);
    for (CHandle<CHotSpot>& hHotSpot : m_hotSpots) {
        Detach(hHotSpot->GetStream().GetLink());
        Destroy(hHotSpot);
    }
    for (CHandle<CHotZone>& hHotZone : m_hotZones)
        Destroy(hHotZone);
}

bool CEmap::Store(const tagEmapData& data)
{
    if (!CEmapDataProcess::Update(data))
        return false;
    m_emapData = data;
    return true;
}

bool CEmap::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    {
        ZRT_Guard guard(m_mutex);
        if (EqualText(m_emapData.Name, name, 64))
            return true;
        tagEmapData data = m_emapData;
        CopyTextToBuffer(data.Name, name, 64);
        if (!Store(data))
            return false;
    }
    NotifyState(EMAP_STATE_RENAMED);
    return true;
}

bool CEmap::SetMapFilePath(const std::string& path)
{
    if (path.empty())
        return false;
    ZRT_Guard guard(m_mutex);
    if (EqualText(m_emapData.MapFilePath, path, 256))
        return true;
    tagEmapData data = m_emapData;
    CopyTextToBuffer(data.MapFilePath, path, 256);
    return Store(data);
}

bool CEmap::SetViewPos(int x, int y)
{
    ZRT_Guard guard(m_mutex);
    if (x == m_emapData.ViewXPos && y == m_emapData.ViewYPos)
        return true;
    tagEmapData data = m_emapData;
    data.ViewXPos = x;
    data.ViewYPos = y;
    return Store(data);
}

bool CEmap::SetLockScale(bool lockScale)
{
    ZRT_Guard guard(m_mutex);
    if (lockScale == m_emapData.IsLockScale)
        return true;
    tagEmapData data = m_emapData;
    data.IsLockScale = lockScale;
    return Store(data);
}

bool CEmap::SetScale(double scale)
{
    ZRT_Guard guard(m_mutex);
    if (std::fabs(scale - m_emapData.Scale) <= kScaleEpsilon)
        return true;
    tagEmapData data = m_emapData;
    data.Scale = scale;
    return Store(data);
}

CHandle<CHotSpot> CEmap::AddHotSpot(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return CHandle<CHotSpot>();
    CHandle<CHotSpot> hHotSpot = GetHotSpotByStream(hStream);
    if (!hHotSpot.Empty())
        return hHotSpot;
    const tagStreamData stream = hStream->GetStreamInfo();
    tagHotSpotData data;
    CopyTextToBuffer(data.Name, stream.Name, 64);
    data.EmapLSH = m_emapData.LSH;
    data.StreamLSH = stream.LSH;
    if (!CHotSpotDataProcess::Insert(data))
        return CHandle<CHotSpot>();
    hHotSpot = CHandle<CHotSpot>(std::make_shared<CHotSpot>(data, hStream), true);
    {
        ZRT_Guard guard(m_mutex);
        m_hotSpots.push_back(hHotSpot);
    }
    Attach(hStream.GetLink());
    NotifyState(EMAP_STATE_HOTSPOT_ADDED, hHotSpot);
    return hHotSpot;
}

void CEmap::RemoveHotSpot(const CHandle<CHotSpot>& hHotSpot)
{
    int index = -1;
    {
        ZRT_Guard guard(m_mutex);
        for (size_t i = 0; i < m_hotSpots.size(); ++i) {
            if (m_hotSpots[i] == hHotSpot) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    RemoveHotSpotAt(index);
}

void CEmap::RemoveHotSpotAt(int index)
{
    CHandle<CHotSpot> hHotSpot;
    {
        ZRT_Guard guard(m_mutex);
        if (index < 0 || index >= static_cast<int>(m_hotSpots.size()))
            return;
        hHotSpot = m_hotSpots[static_cast<size_t>(index)];
        if (!CHotSpotDataProcess::Delete(hHotSpot->GetHotSpotInfo()->LSH))
            return;
        m_hotSpots.erase(m_hotSpots.begin() + index);
    }
    Detach(hHotSpot->GetStream().GetLink());
    Destroy(hHotSpot);
    NotifyState(EMAP_STATE_HOTSPOT_REMOVED);
}

void CEmap::GetHotSpots(std::vector<CHandle<CHotSpot>>& hotSpots)
{
    ZRT_Guard guard(m_mutex);
    hotSpots = m_hotSpots;
}

CHandle<CHotSpot> CEmap::GetHotSpotByLsh(int lsh)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CHotSpot>& hHotSpot : m_hotSpots) {
        if (hHotSpot->GetHotSpotInfo()->LSH == lsh)
            return hHotSpot;
    }
    return CHandle<CHotSpot>();
}

CHandle<CHotSpot> CEmap::GetHotSpotByStream(const CHandle<CStream>& hStream)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CHotSpot>& hHotSpot : m_hotSpots) {
        if (hHotSpot->GetStream() == hStream)
            return hHotSpot;
    }
    return CHandle<CHotSpot>();
}

CHandle<CHotZone> CEmap::AddHotZone(const std::string& name, int x, int y, int color,
                                    int picIndex, int associatedEmapLSH)
{
    tagHotZoneData data;
    CopyTextToBuffer(data.Name, name, 64);
    data.XPos = x;
    data.YPos = y;
    data.Color = color;
    data.PicIndex = picIndex;
    data.LocationEMapLSH = m_emapData.LSH;
    data.AssociatedEMapLSH = associatedEmapLSH;
    if (!CHotZoneDataProcess::Insert(data))
        return CHandle<CHotZone>();
    CHandle<CHotZone> hHotZone(std::make_shared<CHotZone>(data), true);
    {
        ZRT_Guard guard(m_mutex);
        m_hotZones.push_back(hHotZone);
    }
    NotifyState(EMAP_STATE_HOTZONE_ADDED, CHandle<CHotSpot>(), hHotZone);
    return hHotZone;
}

void CEmap::RemoveHotZone(const CHandle<CHotZone>& hHotZone)
{
    int index = -1;
    {
        ZRT_Guard guard(m_mutex);
        for (size_t i = 0; i < m_hotZones.size(); ++i) {
            if (m_hotZones[i] == hHotZone) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    RemoveHotZoneAt(index);
}

void CEmap::RemoveHotZoneAt(int index)
{
    CHandle<CHotZone> hHotZone;
    {
        ZRT_Guard guard(m_mutex);
        if (index < 0 || index >= static_cast<int>(m_hotZones.size()))
            return;
        hHotZone = m_hotZones[static_cast<size_t>(index)];
        if (!CHotZoneDataProcess::Delete(hHotZone->GetHotZoneInfo()->LSH))
            return;
        m_hotZones.erase(m_hotZones.begin() + index);
    }
    Destroy(hHotZone);
    NotifyState(EMAP_STATE_HOTZONE_REMOVED);
}

void CEmap::GetHotZones(std::vector<CHandle<CHotZone>>& hotZones)
{
    ZRT_Guard guard(m_mutex);
    hotZones = m_hotZones;
}

void CEmap::Update()
{
    CHandle<CHotSpot> hGone;
    {
        ZRT_Guard guard(m_mutex);
        for (size_t i = 0; i < m_hotSpots.size(); ++i) {
            if (m_hotSpots[i]->GetStream().Empty()) {
                hGone = m_hotSpots[i];
                m_hotSpots.erase(m_hotSpots.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    if (hGone.Empty())
        return;
    // The link stays attached until the hot spot goes: detaching here would change the
    // observer list that is being walked.
    Destroy(hGone);
    NotifyState(EMAP_STATE_HOTSPOT_REMOVED);
}

} // namespace Vantic
