#include "ResourceMirror.h"

#include "PluginState.h"

#include <algorithm>

namespace screenhub {

void CResourceMirror::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_groups.clear();
    m_bLoaded = false;
}

bool CResourceMirror::FetchGroup(int groupLSH, const Callbacks& callbacks, GroupCopy& copy)
{
    if (callbacks.findGroup == nullptr)
        return false;
    copy = GroupCopy();
    return callbacks.findGroup(groupLSH, copy.group, copy.streams);
}

bool CResourceMirror::EnsureLoaded(const Callbacks& callbacks)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bLoaded)
            return true;
    }
    if (callbacks.getAllGroups == nullptr)
        return false;
    std::vector<SCREENHUB_GROUP_RECORD> groups;
    if (!callbacks.getAllGroups(groups))
        return false;
    std::map<int, GroupCopy> loaded;
    for (const SCREENHUB_GROUP_RECORD& group : groups) {
        GroupCopy copy;
        if (FetchGroup(group.LSH, callbacks, copy))
            loaded[group.LSH] = std::move(copy);
    }
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_bLoaded) {
        m_groups.swap(loaded);
        m_bLoaded = true;
    }
    return true;
}

bool CResourceMirror::RefreshGroup(int groupLSH, const Callbacks& callbacks)
{
    GroupCopy copy;
    if (!FetchGroup(groupLSH, callbacks, copy))
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_groups[groupLSH] = std::move(copy);
    return true;
}

void CResourceMirror::RemoveStream(int streamLSH)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_groups) {
        std::vector<SCREENHUB_STREAM_RECORD>& streams = entry.second.streams;
        streams.erase(std::remove_if(streams.begin(), streams.end(),
                                     [streamLSH](const SCREENHUB_STREAM_RECORD& stream) {
                                         return stream.LSH == streamLSH;
                                     }),
                      streams.end());
    }
}

bool CResourceMirror::Update(int operation, int kind, int lsh, const Callbacks& callbacks)
{
    const bool knownOperation = operation == SCREENHUB_GROUP_ADDED
                                || operation == SCREENHUB_GROUP_MODIFIED
                                || operation == SCREENHUB_GROUP_DELETED;
    if (!knownOperation || (kind != SCREENHUB_KIND_GROUP && kind != SCREENHUB_KIND_STREAM))
        return false;

    // A removal needs no lookup: the client may already have let the object go.
    if (operation == SCREENHUB_GROUP_DELETED) {
        if (kind == SCREENHUB_KIND_GROUP) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_groups.erase(lsh);
        } else {
            RemoveStream(lsh);
        }
        return true;
    }

    // Before the first load a refresh is harmless: the load replaces it.
    if (kind == SCREENHUB_KIND_GROUP)
        return RefreshGroup(lsh, callbacks);

    if (callbacks.findGroupAndStream == nullptr)
        return false;
    SCREENHUB_GROUP_RECORD group;
    SCREENHUB_STREAM_RECORD stream;
    if (!callbacks.findGroupAndStream(lsh, group, stream))
        return false;
    // An entry moved between groups leaves its old group.
    RemoveStream(lsh);
    return RefreshGroup(group.LSH, callbacks);
}

bool CResourceMirror::FindStream(int streamLSH, const Callbacks& callbacks,
                                 SCREENHUB_GROUP_RECORD& group, SCREENHUB_STREAM_RECORD& stream)
{
    if (!EnsureLoaded(callbacks))
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& entry : m_groups) {
        for (const SCREENHUB_STREAM_RECORD& candidate : entry.second.streams) {
            if (candidate.LSH == streamLSH) {
                group = entry.second.group;
                stream = candidate;
                return true;
            }
        }
    }
    return false;
}

} // namespace screenhub
