// The plug-in's copy of the client's camera groups and their entries, read
// through the client's callbacks on first need and kept current by the
// client's group updates. Keys and owned records only.
#pragma once

#include "screenhub/Screenhub.h"

#include <map>
#include <mutex>
#include <vector>

namespace screenhub {

struct Callbacks;

class CResourceMirror
{
public:
    void Clear();
    // False for an unknown operation or kind, or an added or changed object
    // the client cannot find.
    bool Update(int operation, int kind, int lsh, const Callbacks& callbacks);
    bool FindStream(int streamLSH, const Callbacks& callbacks, SCREENHUB_GROUP_RECORD& group,
                    SCREENHUB_STREAM_RECORD& stream);

private:
    struct GroupCopy
    {
        SCREENHUB_GROUP_RECORD group;
        std::vector<SCREENHUB_STREAM_RECORD> streams;
    };

    bool EnsureLoaded(const Callbacks& callbacks);
    bool FetchGroup(int groupLSH, const Callbacks& callbacks, GroupCopy& copy);
    bool RefreshGroup(int groupLSH, const Callbacks& callbacks);
    void RemoveStream(int streamLSH);

    // Never held while the client is called back.
    std::mutex m_lock;
    bool m_bLoaded = false;
    std::map<int, GroupCopy> m_groups;
};

} // namespace screenhub
