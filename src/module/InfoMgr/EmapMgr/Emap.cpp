#include "module/InfoMgr/EmapMgr/Emap.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"

#include <cmath>

namespace Vantic {

namespace {

constexpr double kScaleEpsilon = 1e-10;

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
            m_hotSpots.Create(spot, hStream);
            Attach(hStream.GetLink());
        }
    } catch (...) {
        DetachHotSpots();
        m_hotSpots.Clear();
        throw;
    }
    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocation(zones, m_emapData.LSH);
    m_hotZones.Load(zones);
}

CEmap::~CEmap()
{
    DetachHotSpots();
    m_hotSpots.Clear();
    m_hotZones.Clear();
}

void CEmap::DetachHotSpots()
{
    m_hotSpots.ForEach([this](CHotSpot& hotSpot) { Detach(hotSpot.GetStream().GetLink()); });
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
    bool renamed = false;
    const bool stored = ChangeInBatch<ZRT_Guard>(m_mutex, [&] {
        if (EqualText(m_emapData.Name, name, 64))
            return true;
        tagEmapData data = m_emapData;
        CopyTextToBuffer(data.Name, name, 64);
        renamed = true;
        return Store(data);
    });
    if (!stored)
        return false;
    if (renamed)
        NotifyState(EMAP_STATE_RENAMED);
    return true;
}

bool CEmap::SetMapFilePath(const std::string& path)
{
    if (path.empty())
        return false;
    return ChangeInBatch<ZRT_Guard>(m_mutex, [&] {
        if (EqualText(m_emapData.MapFilePath, path, 256))
            return true;
        tagEmapData data = m_emapData;
        CopyTextToBuffer(data.MapFilePath, path, 256);
        return Store(data);
    });
}

bool CEmap::SetViewPos(int x, int y)
{
    return ChangeInBatch<ZRT_Guard>(m_mutex, [&] {
        if (x == m_emapData.ViewXPos && y == m_emapData.ViewYPos)
            return true;
        tagEmapData data = m_emapData;
        data.ViewXPos = x;
        data.ViewYPos = y;
        return Store(data);
    });
}

bool CEmap::SetLockScale(bool lockScale)
{
    return ChangeInBatch<ZRT_Guard>(m_mutex, [&] {
        if (lockScale == m_emapData.IsLockScale)
            return true;
        tagEmapData data = m_emapData;
        data.IsLockScale = lockScale;
        return Store(data);
    });
}

bool CEmap::SetScale(double scale)
{
    return ChangeInBatch<ZRT_Guard>(m_mutex, [&] {
        if (std::fabs(scale - m_emapData.Scale) <= kScaleEpsilon)
            return true;
        tagEmapData data = m_emapData;
        data.Scale = scale;
        return Store(data);
    });
}

CHandle<CHotSpot> CEmap::AddHotSpot(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return CHandle<CHotSpot>();
    // The test for the stream's spot and its reservation under one lock: a stream gets
    // one spot. The row is written without the lock.
    const tagStreamData stream = pStream->GetStreamInfo();
    const std::string key = "stream:" + std::to_string(stream.LSH);
    auto hasSpot = [&hStream](const CHotSpot& hotSpot) { return hotSpot.GetStream() == hStream; };
    tagHotSpotData data;
    CopyTextToBuffer(data.Name, stream.Name, 64);
    data.EmapLSH = m_emapData.LSH;
    data.StreamLSH = stream.LSH;
    CHandle<CHotSpot> hHotSpot = m_hotSpots.AddWithRow(
        {key},
        [&](const CRegistry<CHotSpot>::CEditor& hotSpots) {
            return !hotSpots.IsReserved(key) && !hotSpots.AnyOf(hasSpot);
        },
        [&data] { return CHotSpotDataProcess::Insert(data); },
        [&data, &hStream] { return std::make_shared<CHotSpot>(data, hStream); });
    if (hHotSpot.Empty())
        return m_hotSpots.FindIf(hasSpot);
    Attach(hStream.GetLink());
    NotifyState(EMAP_STATE_HOTSPOT_ADDED, hHotSpot);
    return hHotSpot;
}

void CEmap::RemoveHotSpot(const CHandle<CHotSpot>& hHotSpot)
{
    RemoveHotSpotAt(m_hotSpots.IndexOf(hHotSpot));
}

void CEmap::RemoveHotSpotAt(int index)
{
    // A row that cannot be deleted keeps its spot listed.
    CHandle<CHotSpot> hHotSpot = m_hotSpots.TakeAt(index, [](CHotSpot& hotSpot) {
        return CHotSpotDataProcess::Delete(hotSpot.GetHotSpotInfo()->LSH);
    });
    const std::shared_ptr<CHotSpot> pHotSpot = hHotSpot.Lock();
    if (pHotSpot == nullptr)
        return;
    Detach(pHotSpot->GetStream().GetLink());
    CRegistry<CHotSpot>::Release(hHotSpot);
    NotifyState(EMAP_STATE_HOTSPOT_REMOVED);
}

void CEmap::GetHotSpots(std::vector<CHandle<CHotSpot>>& hotSpots)
{
    hotSpots = m_hotSpots.All();
}

CHandle<CHotSpot> CEmap::GetHotSpotByLsh(int lsh)
{
    return m_hotSpots.FindIf(
        [lsh](const CHotSpot& hotSpot) { return hotSpot.GetHotSpotInfo()->LSH == lsh; });
}

CHandle<CHotSpot> CEmap::GetHotSpotByStream(const CHandle<CStream>& hStream)
{
    return m_hotSpots.FindIf(
        [&hStream](const CHotSpot& hotSpot) { return hotSpot.GetStream() == hStream; });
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
    CHandle<CHotZone> hHotZone = m_hotZones.Create(data);
    NotifyState(EMAP_STATE_HOTZONE_ADDED, CHandle<CHotSpot>(), hHotZone);
    return hHotZone;
}

void CEmap::RemoveHotZone(const CHandle<CHotZone>& hHotZone)
{
    RemoveHotZoneAt(m_hotZones.IndexOf(hHotZone));
}

void CEmap::RemoveHotZoneAt(int index)
{
    // A row that cannot be deleted keeps its zone listed.
    CHandle<CHotZone> hHotZone = m_hotZones.TakeAt(index, [](CHotZone& hotZone) {
        return CHotZoneDataProcess::Delete(hotZone.GetHotZoneInfo()->LSH);
    });
    if (hHotZone.Empty())
        return;
    CRegistry<CHotZone>::Release(hHotZone);
    NotifyState(EMAP_STATE_HOTZONE_REMOVED);
}

void CEmap::GetHotZones(std::vector<CHandle<CHotZone>>& hotZones)
{
    hotZones = m_hotZones.All();
}

void CEmap::Update()
{
    // The link stays attached until the hot spot goes: detaching here would change the
    // observer list that is being walked.
    const CHandle<CHotSpot> hGone =
        m_hotSpots.FindIf([](const CHotSpot& hotSpot) { return hotSpot.GetStream().Empty(); });
    if (!m_hotSpots.Remove(hGone))
        return;
    NotifyState(EMAP_STATE_HOTSPOT_REMOVED);
}

} // namespace Vantic
