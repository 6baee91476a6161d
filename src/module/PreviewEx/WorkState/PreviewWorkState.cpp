/*
 * Keeps the list of previewed streams and cycling groups, and moves it to and from the state
 * tables. Adding or removing a preview stream also updates the stream registry, which is called
 * outside m_lock. Loading replaces both lists, and saving rewrites this module's rows from copies
 * of them inside one transaction.
 */
#include "module/PreviewEx/WorkState/PreviewWorkState.h"

#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Log/Log.h"
#include "module/PreviewEx/WorkState/StreamWorkRegistry.h"
#include "module/Public/Error.h"

#include <algorithm>

namespace Vantic {

namespace {

// The tables are filtered by ModuleNo, so rows with another number are left alone.
const char* const kDeleteStreams = "DELETE FROM TState_Stream WHERE ModuleNo = 1;";
const char* const kDeleteGroups = "DELETE FROM TState_Group WHERE ModuleNo = 1;";

// A failed statement has been offered to the error handlers already; the caller goes
// on with the next one.
template <class Statement>
bool Guarded(const char* sql, const Statement& statement)
{
    // Only CError is turned into false; other exceptions pass through to the caller.
    try {
        return statement();
    } catch (const CError& error) {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[kd][CPreviewWorkState]%s failed: %s",
                 sql, error.what());
        return false;
    }
}

bool Exec(const char* sql, const SqlParams& params = SqlParams())
{
    return Guarded(sql, [&] { return ExecNetSysSQL(sql, params); });
}

bool Query(const char* sql, CSQLite3Recordset& recordset)
{
    return Guarded(sql, [&] { return QueryNetSysSQL(sql, recordset); });
}

template <class Item>
bool EraseFirst(std::vector<Item>& items, int lsh, int Item::*key)
{
    // Removes one match at most: with stream 7 in windows 1 and 2, erasing 7 leaves the entry for
    // window 2.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const Item& item) { return item.*key == lsh; });
    if (it == items.end())
        return false;
    items.erase(it);
    return true;
}

} // namespace

bool CPreviewWorkState::AddPreviewStream(const CHandle<CStream>& hStream, int window)
{
    if (!CStreamWorkRegistry::GetInstance()->Register(hStream, STREAM_WORK_PREVIEW))
        return false;
    // The handle does not keep the stream alive, so it is locked for as long as its number is
    // being read.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    const int streamLSH = pStream->GetStreamInfo().LSH;
    ZRT_Guard guard(m_lock);
    m_previewStreams.push_back({streamLSH, window});
    return true;
}

void CPreviewWorkState::RemovePreviewStream(int streamLSH)
{
    {
        ZRT_Guard guard(m_lock);
        // The registry is told only when an entry was really removed, so a repeated call cannot
        // take away a registration held for another window.
        if (!EraseFirst(m_previewStreams, streamLSH, &tagPreviewStreamItem::StreamLSH))
            return;
    }
    CStreamWorkRegistry::GetInstance()->Unregister(streamLSH, STREAM_WORK_PREVIEW);
}

void CPreviewWorkState::AddGroupCycling(int groupLSH, const std::vector<int>& cycleTimeAndWindows)
{
    // A cycle without time and windows is not recorded, so IsGroupCycling stays false for it.
    if (cycleTimeAndWindows.empty())
        return;
    ZRT_Guard guard(m_lock);
    m_groupCyclings.push_back({groupLSH, cycleTimeAndWindows});
}

void CPreviewWorkState::RemoveGroupCycling(int groupLSH)
{
    ZRT_Guard guard(m_lock);
    EraseFirst(m_groupCyclings, groupLSH, &tagGroupCyclingItem::GroupLSH);
}

bool CPreviewWorkState::IsGroupCycling(int groupLSH)
{
    ZRT_Guard guard(m_lock);
    return std::any_of(m_groupCyclings.begin(), m_groupCyclings.end(),
                       [groupLSH](const tagGroupCyclingItem& item) {
                           return item.GroupLSH == groupLSH;
                       });
}

bool CPreviewWorkState::IsDeviceCycling(int deviceLSH)
{
    // The group manager's lock is never taken under ours.
    std::vector<const tagGroupData*> groups;
    // The device's group numbers are collected first and compared under m_lock afterwards. If the
    // device is in groups 3 and 5 and group 5 is cycling, the answer is true.
    CGroupMgr::GetInstance()->GetGroupsOfDevice(deviceLSH, groups);
    std::vector<int> groupLSHs;
    for (const tagGroupData* pGroup : groups) {
        if (pGroup != nullptr)
            groupLSHs.push_back(pGroup->LSH);
    }
    ZRT_Guard guard(m_lock);
    return std::any_of(m_groupCyclings.begin(), m_groupCyclings.end(),
                       [&groupLSHs](const tagGroupCyclingItem& item) {
                           return std::find(groupLSHs.begin(), groupLSHs.end(), item.GroupLSH)
                                  != groupLSHs.end();
                       });
}

void CPreviewWorkState::RemoveGroup(int groupLSH)
{
    {
        ZRT_Guard guard(m_lock);
        // A group that is not cycling ends the call here, and its streams' preview entries stay.
        if (!EraseFirst(m_groupCyclings, groupLSH, &tagGroupCyclingItem::GroupLSH))
            return;
    }
    std::vector<CHandle<CStream>> streams;
    // If the group no longer exists, the list stays empty and only the cycle has been removed.
    if (const std::shared_ptr<CGroup> pGroup = CGroupMgr::GetInstance()->GetGroupByLsh(groupLSH).Lock())
        pGroup->GetStreams(streams);
    for (const CHandle<CStream>& hStream : streams) {
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream == nullptr)
            continue;
        const int streamLSH = pStream->GetStreamInfo().LSH;
        // Locked anew for each stream, so that the stream's handle and info are read without
        // holding m_lock.
        ZRT_Guard guard(m_lock);
        EraseFirst(m_previewStreams, streamLSH, &tagPreviewStreamItem::StreamLSH);
    }
}

void CPreviewWorkState::Clear()
{
    std::vector<tagPreviewStreamItem> previewStreams;
    // The database's batch before the lock, as the save takes them.
    BeginTransaction();
    {
        ZRT_Guard guard(m_lock);
        // The swap empties the member and keeps the entries for the registry calls that follow
        // once the lock is released.
        previewStreams.swap(m_previewStreams);
        m_groupCyclings.clear();
        Exec(kDeleteStreams);
        Exec(kDeleteGroups);
    }
    CommitTransaction();
    // A stream previewed in two windows is unregistered twice, just as AddPreviewStream registered
    // it twice.
    for (const tagPreviewStreamItem& item : previewStreams)
        CStreamWorkRegistry::GetInstance()->Unregister(item.StreamLSH, STREAM_WORK_PREVIEW);
}

void CPreviewWorkState::SetModuleState(const std::string& text)
{
    ZRT_Guard guard(m_lock);
    if (m_strModuleState != text)
        m_strModuleState = text;
}

std::string CPreviewWorkState::GetModuleState()
{
    ZRT_Guard guard(m_lock);
    return m_strModuleState;
}

std::vector<tagPreviewStreamItem> CPreviewWorkState::GetPreviewStreams()
{
    ZRT_Guard guard(m_lock);
    return m_previewStreams;
}

std::vector<tagGroupCyclingItem> CPreviewWorkState::GetGroupCyclings()
{
    ZRT_Guard guard(m_lock);
    return m_groupCyclings;
}

void CPreviewWorkState::LoadFromDatabase()
{
    // A second start in one process replaces what the first one loaded.
    {
        ZRT_Guard guard(m_lock);
        m_previewStreams.clear();
        m_groupCyclings.clear();
    }
    CSQLite3Recordset moduleRows;
    // A failed query leaves the module state untouched; only a successful one without rows creates
    // the row.
    if (Query("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;", moduleRows)) {
        if (moduleRows.IsEOF()) {
            SetModuleState(std::string());
            // SaveToDatabase only updates this row, so it has to exist before the first save.
            Exec("INSERT INTO TState_Module(Param2, ModuleNo) VALUES (?, 1);", {std::string()});
        } else {
            SetModuleState(moduleRows.GetString(0));
        }
    }

    CSQLite3Recordset streamRows;
    if (Query("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;", streamRows)) {
        ZRT_Guard guard(m_lock);
        for (; !streamRows.IsEOF(); streamRows.MoveNext())
            m_previewStreams.push_back({streamRows.GetInt(0), streamRows.GetInt(1)});
    }

    CSQLite3Recordset groupRows;
    if (Query("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1;", groupRows)) {
        ZRT_Guard guard(m_lock);
        for (; !groupRows.IsEOF(); groupRows.MoveNext()) {
            tagGroupCyclingItem item;
            item.GroupLSH = groupRows.GetInt(0);
            // The reverse of the join in SaveToDatabase: the text 20,1,2 becomes the integers 20,
            // 1 and 2.
            SplitToIntList(item.CycleTimeAndWindows, groupRows.GetString(1), ',');
            m_groupCyclings.push_back(std::move(item));
        }
    }
}

bool CPreviewWorkState::SaveToDatabase()
{
    // The transaction begins before the getters take m_lock, the same order as in Clear; the
    // opposite order in one of them could leave two threads waiting for each other.
    BeginTransaction();
    // Old rows go first, so entries removed since the last save do not linger and current ones are
    // not doubled.
    Exec(kDeleteStreams);
    Exec(kDeleteGroups);
    Exec("UPDATE TState_Module SET Param2 = ? WHERE ModuleNo = 1;", {GetModuleState()});
    for (const tagPreviewStreamItem& item : GetPreviewStreams()) {
        Exec("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, 1);",
             {item.StreamLSH, item.Window});
    }
    for (const tagGroupCyclingItem& item : GetGroupCyclings()) {
        std::string list;
        JoinIntList(list, item.CycleTimeAndWindows, ',');
        Exec("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, 1);",
             {item.GroupLSH, list});
    }
    // Reports the commit alone: a statement that failed before it was logged and passed over by
    // Exec.
    return CommitTransaction();
}

} // namespace Vantic
