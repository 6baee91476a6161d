#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace Vantic {

// The modules that hold streams; the numbers are what callers pass.
enum StreamWorkModule
{
    STREAM_WORK_PREVIEW = 0,
    STREAM_WORK_EVENT_SEARCH = 1,
    STREAM_WORK_OTHER = 2,
};

struct tagStreamWorkItem
{
    int StreamLSH = -1;
    int Module = 0;
    int RefCount = 0;
};

struct tagGroupWorkItem
{
    int GroupLSH = -1;
    int Module = 0;
    int RefCount = 0;
};

// Counts, per stream and using module, how often a stream is in use, indexed by the
// stream's group and by the device of its channel, so that the management pages can
// warn before they delete or change something that plays.
class CStreamWorkRegistry : public CSingleton<CStreamWorkRegistry>
{
public:
    // False for an empty or vanished stream; nothing is recorded then.
    bool Register(const CHandle<CStream>& hStream, int module);
    void Unregister(int streamLSH, int module);
    void RegisterGroup(int groupLSH, int module);
    void UnregisterGroup(int groupLSH, int module);

    bool IsStreamInUse(int streamLSH);
    bool IsDeviceInUse(int deviceLSH);
    bool IsGroupInUse(int groupLSH);
    // Forgets the group and every stream entry listed under it, whatever the count.
    void RemoveGroup(int groupLSH);

    // One line per entry, in the order the entries were made.
    std::string Dump();
    static const char* GetModuleName(int module);

private:
    friend class CSingleton<CStreamWorkRegistry>;
    CStreamWorkRegistry() = default;

    using EntryIndex = std::map<int, std::vector<tagStreamWorkItem*>>;
    static void RemoveFromIndex(EntryIndex& index, const tagStreamWorkItem* pItem);
    void EraseEntry(std::list<tagStreamWorkItem>::iterator it);

    // Owns the entries; std::list keeps the indexes' pointers valid.
    std::list<tagStreamWorkItem> m_entries;
    EntryIndex m_groupIndex;  // pointers into m_entries, not owned
    EntryIndex m_deviceIndex; // pointers into m_entries, not owned
    std::vector<tagGroupWorkItem> m_groupEntries;
    ZRT_Mutex m_lock;
};

} // namespace Vantic
