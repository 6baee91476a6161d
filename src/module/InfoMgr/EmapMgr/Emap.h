#pragma once

#include "module/InfoMgr/DataProcess/EmapDataProcess.h"
#include "module/InfoMgr/EmapMgr/ObservableEmap.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Observer.h"
#include "module/Public/Registry.h"

#include <zrt/ZRT_Mutex.h>

#include <string>
#include <vector>

namespace Vantic {

// One electronic map of a camera group, with its hot spots and hot zones. Owned by the
// e-map manager. Its lists are guarded: a stream leaving its group reaches Update on the
// thread that changed it, often a device-login thread.
class CEmap : public CObservableEmap, public CObserver
{
public:
    // Throws CError (level 4) when a hot spot names a stream outside the group.
    CEmap(const tagEmapData& data, const CHandle<CGroup>& hGroup);
    ~CEmap() override;
    CEmap(const CEmap&) = delete;
    CEmap& operator=(const CEmap&) = delete;

    const tagEmapData* GetEmapInfo() const { return &m_emapData; }
    CHandle<CGroup> GetGroup() const { return m_hGroup; }
    bool SetName(const std::string& name);
    bool SetMapFilePath(const std::string& path);
    bool SetViewPos(int x, int y);
    bool SetLockScale(bool lockScale);
    bool SetScale(double scale);

    CHandle<CHotSpot> AddHotSpot(const CHandle<CStream>& hStream);
    void RemoveHotSpot(const CHandle<CHotSpot>& hHotSpot);
    void RemoveHotSpotAt(int index);
    void GetHotSpots(std::vector<CHandle<CHotSpot>>& hotSpots);
    CHandle<CHotSpot> GetHotSpotByLsh(int lsh);
    CHandle<CHotSpot> GetHotSpotByStream(const CHandle<CStream>& hStream);

    CHandle<CHotZone> AddHotZone(const std::string& name, int x, int y, int color, int picIndex,
                                 int associatedEmapLSH);
    void RemoveHotZone(const CHandle<CHotZone>& hHotZone);
    void RemoveHotZoneAt(int index);
    void GetHotZones(std::vector<CHandle<CHotZone>>& hotZones);

    // A stream of a hot spot went away: that hot spot goes (its row stays).
    void Update() override;

private:
    bool Store(const tagEmapData& data);
    void DetachHotSpots();

    tagEmapData m_emapData;
    CHandle<CGroup> m_hGroup; // not owned: the group manager's
    CRegistry<CHotSpot> m_hotSpots; // owned
    CRegistry<CHotZone> m_hotZones; // owned
    ZRT_Mutex m_mutex; // guards the map's row
};

} // namespace Vantic
