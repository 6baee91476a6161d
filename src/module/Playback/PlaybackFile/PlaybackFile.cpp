/*
 * Implements the base recording and the list helpers that order recordings and look them up by
 * time; the lookup stops at the first match from the front, so it relies on start order.
 */
#include "module/Playback/PlaybackFile/PlaybackFile.h"

#include <algorithm>

namespace Vantic {

CPlaybackFile::CPlaybackFile(const std::string& name, uint32_t sizeBytes, int64_t startTime,
                             int64_t endTime)
    : m_name(name), m_sizeBytes(sizeBytes), m_startTime(startTime), m_endTime(endTime)
{
}

bool FindFileAtTime(PlaybackFileList::const_iterator first,
                    PlaybackFileList::const_iterator last, int64_t time,
                    FileLocation* location)
{
    FileLocation found;
    for (auto it = first; it != last; ++it) {
        const CPlaybackFile* file = *it;
        // A file ending exactly at the time is passed over: with files 100 to 200 and 200 to 300,
        // time 200 gives index 1, position 200.
        if (file == nullptr || file->GetEndTime() <= time)
            continue;
        found.index = static_cast<int64_t>(it - first);
        found.position = file->Contains(time) ? time : file->GetStartTime();
        break;
    }
    if (location != nullptr)
        *location = found;
    return found.index >= 0;
}

bool FindFileAtTime(const PlaybackFileList& files, int64_t time, FileLocation* location)
{
    return FindFileAtTime(files.begin(), files.end(), time, location);
}

void SortByStartTime(PlaybackFileList* files)
{
    // The comparison reads both entries, so unlike the lookup this needs a list without null
    // pointers.
    std::sort(files->begin(), files->end(), [](const CPlaybackFile* a, const CPlaybackFile* b) {
        return a->GetStartTime() < b->GetStartTime();
    });
}

} // namespace Vantic
