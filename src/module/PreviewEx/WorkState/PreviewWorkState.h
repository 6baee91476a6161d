#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <zrt/ZRT_Mutex.h>

#include <string>
#include <vector>

namespace Vantic {

struct tagPreviewStreamItem
{
    int StreamLSH = -1;
    int Window = -1; // page index * 1000 + position on the page
};

struct tagGroupCyclingItem
{
    int GroupLSH = -1;
    std::vector<int> CycleTimeAndWindows; // seconds first, then window numbers
};

// What the live view plays and cycles, kept so that it can resume after a restart.
// Loaded at module start, saved at module finish in "NetSys.db".
class CPreviewWorkState
{
public:
    // Registers the stream as previewed and records its window.
    bool AddPreviewStream(const CHandle<CStream>& hStream, int window);
    // Removes the first item of the stream only; one call per window.
    void RemovePreviewStream(int streamLSH);
    void AddGroupCycling(int groupLSH, const std::vector<int>& cycleTimeAndWindows);
    void RemoveGroupCycling(int groupLSH);
    bool IsGroupCycling(int groupLSH);
    bool IsDeviceCycling(int deviceLSH);
    // Drops the group's cycle and the preview items of its streams.
    void RemoveGroup(int groupLSH);
    // Empties both lists and their rows; the module row stays.
    void Clear();

    void SetModuleState(const std::string& text);
    std::string GetModuleState();
    std::vector<tagPreviewStreamItem> GetPreviewStreams();
    std::vector<tagGroupCyclingItem> GetGroupCyclings();

    void LoadFromDatabase();
    // One transaction; false when it was rolled back.
    bool SaveToDatabase();

private:
    std::vector<tagPreviewStreamItem> m_previewStreams;
    std::vector<tagGroupCyclingItem> m_groupCyclings;
    std::string m_strModuleState;
    ZRT_Mutex m_lock;
};

} // namespace Vantic
