#pragma once

#include "module/InfoMgr/DataProcess/HotZoneDataProcess.h"
#include "module/Public/Observable.h"

#include <string>

namespace Vantic {

// A link on a map that opens another map. Owned by its map; every change is written at once.
class CHotZone : public CObservable
{
public:
    explicit CHotZone(const tagHotZoneData& data);
    ~CHotZone() override = default;

    const tagHotZoneData* GetHotZoneInfo() const { return &m_hotZoneData; }
    bool SetName(const std::string& name);
    bool SetPosition(int x, int y);
    bool SetColor(int color);
    bool SetPicIndex(int picIndex);

private:
    bool Store(const tagHotZoneData& data);

    tagHotZoneData m_hotZoneData;
};

} // namespace Vantic
