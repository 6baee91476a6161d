#pragma once

#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observable.h"

#include <string>

namespace Vantic {

// A camera placed on a map. Owned by its map; every change is written at once.
class CHotSpot : public CObservable
{
public:
    CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& hStream);
    ~CHotSpot() override = default;

    const tagHotSpotData* GetHotSpotInfo() const { return &m_hotSpotData; }
    CHandle<CStream> GetStream() const { return m_hStream; }
    bool SetName(const std::string& name);
    bool SetPosition(int x, int y);
    bool SetColor(int color);
    bool SetPicIndex(int picIndex);

private:
    bool Store(const tagHotSpotData& data);

    tagHotSpotData m_hotSpotData;
    CHandle<CStream> m_hStream; // not owned: its group's
};

} // namespace Vantic
