#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"
#include "module/Public/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantic {

class CDeviceMgr;

// Operations and object kinds reported to the display-control plug-in.
enum GroupChangeOperation
{
    GROUP_CHANGE_ADDED = 1,
    GROUP_CHANGE_MODIFIED = 2,
    GROUP_CHANGE_DELETED = 3,
};
enum GroupChangeKind
{
    GROUP_CHANGE_KIND_GROUP = 3,
    GROUP_CHANGE_KIND_STREAM = 4,
};

// The one owner of every camera group. Not observable: callers tell the views
// about new and deleted groups themselves.
class CGroupMgr : public CSingleton<CGroupMgr>
{
public:
    static std::unique_ptr<CGroupMgr> Create(CModuleContext& context);
    explicit CGroupMgr(CDeviceMgr& deviceMgr);
    ~CGroupMgr();
    // Receives (operation, kind, LSH) of every stream added to or removed from a
    // group; the display-control bridge registers itself here at its start.
    using GroupChangeHandler = std::function<void(int operation, int kind, int lsh)>;
    void SetGroupChangeHandler(const GroupChangeHandler& handler);
    void ReportGroupChange(int operation, int kind, int lsh);

    void Load();
    // Stores each group's stream order, then releases the groups.
    void Unload();
    // Releases the groups without writing anything: a refused start leaves the
    // database as it found it.
    void Discard();

    CHandle<CGroup> AddGroup(const std::string& name);
    // Announces each group listed, taken out, or changed (ChangeGroup: a new name, a
    // camera added, removed or moved).
    CRegistryAnnouncer<CGroup>& Announcer() { return m_groups.Announcer(); }
    // Runs change on the group and, when it returns true, announces the group changed;
    // false when the group is gone.
    bool ChangeGroup(const CHandle<CGroup>& hGroup,
                     const std::function<bool(CGroup&)>& change);
    void DeleteGroup(const CHandle<CGroup>& hGroup);
    void DeleteGroupAt(int index);
    void DeleteAllGroups();

    CHandle<CGroup> GetGroupAt(int index);
    void GetAllGroups(std::vector<CHandle<CGroup>>& groups);
    CHandle<CGroup> GetGroupByLsh(int lsh);
    CHandle<CGroup> GetGroupByName(const std::string& name);
    int IndexOf(const CHandle<CGroup>& hGroup);
    CHandle<CGroup> GetGroupOfStream(const CHandle<CStream>& hStream);
    bool FindStream(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, int streamLSH);
    bool FindStreamByChannel(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream,
                             int channelLSH);
    void GetGroupsOfDevice(int deviceLSH, std::vector<const tagGroupData*>& groups);
    void RemoveDeviceStreams(const CHandle<CDevice>& hDevice);
    void SaveAllSequences();

private:
    CDeviceMgr& m_deviceMgr; // not owned
    int m_removedHandlerId = 0;

    CRegistry<CGroup> m_groups; // owned
    GroupChangeHandler m_changeHandler;
    ZRT_Mutex m_handlerLock;
};

} // namespace Vantic
