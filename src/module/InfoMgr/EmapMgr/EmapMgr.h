#pragma once

#include "module/InfoMgr/EmapMgr/Emap.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/Registry.h"
#include "module/Public/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantic {

class CGroupMgr;

// The electronic maps, at most one per camera group; loaded after the group manager.
// Its list is guarded: a group deleted on a worker thread reaches Update there.
class CEmapMgr : public CSingleton<CEmapMgr>, public CObserver
{
public:
    static std::unique_ptr<CEmapMgr> Create(CModuleContext& context);
    explicit CEmapMgr(CGroupMgr& groups);
    ~CEmapMgr() override;
    // Throws CError (level 4) for a map or hot spot whose group or stream is missing;
    // the maps built before stay.
    void Load();
    void Unload();

    CHandle<CEmap> CreateEmap(const CHandle<CGroup>& hGroup, const std::string& mapFilePath);
    void DeleteEmap(const CHandle<CEmap>& hEmap);
    void DeleteAllEmaps();
    void GetAllEmaps(std::vector<CHandle<CEmap>>& emaps);
    CHandle<CEmap> GetEmapByLsh(int lsh);
    CHandle<CEmap> GetEmapByGroup(const CHandle<CGroup>& hGroup);

    // A group went away: its map object goes (its row is the database's to remove).
    void Update() override;

private:
    CGroupMgr& m_groups; // not owned

    CRegistry<CEmap> m_emaps; // owned
};

} // namespace Vantic
