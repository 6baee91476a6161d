/*
 * Counts how often streams are in use, one entry per stream and module, with separate counts for
 * whole groups. Register resolves a handle to its stream, channel and device, then files a new
 * entry in m_entries and under its group and device ids in the two indexes. The indexes hold plain
 * pointers into m_entries, so an entry has to leave both before its node is freed. Public methods
 * that touch this state hold m_lock throughout; the private helpers rely on the caller holding it.
 */
#include "module/PreviewEx/WorkState/StreamWorkRegistry.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"

#include <algorithm>

namespace Vantic {

bool CStreamWorkRegistry::Register(const CHandle<CStream>& hStream, int module)
{
    ZRT_Guard guard(m_lock);
    if (hStream.Empty())
        return false;
    int streamLSH = -1;
    int groupLSH = -1;
    int deviceLSH = -1;
    {
        // The shared pointers pin stream, channel and device only inside this block, so the ids
        // are copied out to outlive them. A null at any step ends in a null pOwner, which the
        // single test below catches.
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        const std::shared_ptr<CChannel> pChannel =
            pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
        const std::shared_ptr<CDevice> pOwner =
            pChannel == nullptr ? nullptr : pChannel->GetDevice();
        if (pOwner == nullptr)
            return false;
        const tagDeviceData* pDevice = pOwner->GetDeviceInfo();
        const tagStreamData data = pStream->GetStreamInfo();
        streamLSH = data.LSH;
        groupLSH = data.GroupLSH;
        deviceLSH = pDevice->LSH;
    }
    // Stream 7 registered twice by module 0 and once by module 1 makes two entries, with counts 2
    // and 1. A repeat leaves the indexes alone, so an entry is listed once in each.
    for (tagStreamWorkItem& item : m_entries) {
        if (item.StreamLSH == streamLSH && item.Module == module) {
            ++item.RefCount;
            return true;
        }
    }
    m_entries.push_back({streamLSH, module, 1});
    tagStreamWorkItem* pItem = &m_entries.back();
    m_groupIndex[groupLSH].push_back(pItem);
    m_deviceIndex[deviceLSH].push_back(pItem);
    return true;
}

// Walks the whole index because an entry does not store its group or device id. Emptied keys are
// erased, which lets the in-use queries test for the key alone.
void CStreamWorkRegistry::RemoveFromIndex(EntryIndex& index, const tagStreamWorkItem* pItem)
{
    for (auto it = index.begin(); it != index.end();) {
        std::vector<tagStreamWorkItem*>& items = it->second;
        items.erase(std::remove(items.begin(), items.end(), pItem), items.end());
        it = items.empty() ? index.erase(it) : std::next(it);
    }
}

void CStreamWorkRegistry::EraseEntry(std::list<tagStreamWorkItem>::iterator it)
{
    RemoveFromIndex(m_groupIndex, &*it);
    RemoveFromIndex(m_deviceIndex, &*it);
    m_entries.erase(it);
}

void CStreamWorkRegistry::Unregister(int streamLSH, int module)
{
    ZRT_Guard guard(m_lock);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->StreamLSH == streamLSH && it->Module == module) {
            // Count 2 drops to 1 and the entry stays; count 1 drops to 0 and it goes. Erasing
            // invalidates the iterator, so the loop has to end here. An unknown pair changes
            // nothing.
            if (--it->RefCount <= 0)
                EraseEntry(it);
            return;
        }
    }
}

void CStreamWorkRegistry::RegisterGroup(int groupLSH, int module)
{
    ZRT_Guard guard(m_lock);
    for (tagGroupWorkItem& item : m_groupEntries) {
        if (item.GroupLSH == groupLSH && item.Module == module) {
            ++item.RefCount;
            return;
        }
    }
    // Group counts live apart from m_groupIndex, so a group can be in use without any stream
    // entry.
    m_groupEntries.push_back({groupLSH, module, 1});
}

void CStreamWorkRegistry::UnregisterGroup(int groupLSH, int module)
{
    ZRT_Guard guard(m_lock);
    for (auto it = m_groupEntries.begin(); it != m_groupEntries.end(); ++it) {
        if (it->GroupLSH == groupLSH && it->Module == module) {
            if (it->RefCount > 1)
                --it->RefCount;
            else
                m_groupEntries.erase(it);
            return;
        }
    }
}

bool CStreamWorkRegistry::IsStreamInUse(int streamLSH)
{
    ZRT_Guard guard(m_lock);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [streamLSH](const tagStreamWorkItem& item) {
                           return item.StreamLSH == streamLSH;
                       });
}

bool CStreamWorkRegistry::IsDeviceInUse(int deviceLSH)
{
    ZRT_Guard guard(m_lock);
    return m_deviceIndex.count(deviceLSH) != 0;
}

bool CStreamWorkRegistry::IsGroupInUse(int groupLSH)
{
    ZRT_Guard guard(m_lock);
    if (m_groupIndex.count(groupLSH) != 0)
        return true;
    return std::any_of(m_groupEntries.begin(), m_groupEntries.end(),
                       [groupLSH](const tagGroupWorkItem& item) {
                           return item.GroupLSH == groupLSH;
                       });
}

void CStreamWorkRegistry::RemoveGroup(int groupLSH)
{
    ZRT_Guard guard(m_lock);
    m_groupEntries.erase(std::remove_if(m_groupEntries.begin(), m_groupEntries.end(),
                                        [groupLSH](const tagGroupWorkItem& item) {
                                            return item.GroupLSH == groupLSH;
                                        }),
                         m_groupEntries.end());
    const auto found = m_groupIndex.find(groupLSH);
    if (found == m_groupIndex.end())
        return;
    // Erasing the key destroys its vector, so the pointers are copied first. After that only the
    // device index still has to drop each pointer before its node is freed.
    const std::vector<tagStreamWorkItem*> items = found->second;
    m_groupIndex.erase(found);
    for (const tagStreamWorkItem* pItem : items) {
        RemoveFromIndex(m_deviceIndex, pItem);
        m_entries.remove_if([pItem](const tagStreamWorkItem& item) { return &item == pItem; });
    }
}

const char* CStreamWorkRegistry::GetModuleName(int module)
{
    switch (module) {
    case STREAM_WORK_PREVIEW:
        return "Preview";
    case STREAM_WORK_EVENT_SEARCH:
        return "EventSearch";
    case STREAM_WORK_OTHER:
        return "Other";
    default:
        return "Unknow";
    }
}

// Stream 7 held twice by module 0 gives the line "Stream LSH: 7, Preview, reference: 2".
std::string CStreamWorkRegistry::Dump()
{
    ZRT_Guard guard(m_lock);
    std::string text;
    for (const tagStreamWorkItem& item : m_entries) {
        text += "Stream LSH: " + std::to_string(item.StreamLSH) + ", "
              + GetModuleName(item.Module) + ", reference: " + std::to_string(item.RefCount)
              + "\n";
    }
    return text;
}

} // namespace Vantic
