#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Kind numbers of the recordings a search finds.
enum PlaybackFileKind
{
    PLAYBACK_FILE_SIMPLE = 0,
    PLAYBACK_FILE_DVR_CONTINUOUS = 1,
    PLAYBACK_FILE_DVR_EVENT = 2,
    PLAYBACK_FILE_DVR_LABEL = 3,
    PLAYBACK_FILE_NAS_CONTINUOUS = 4,
    PLAYBACK_FILE_NVR_CONTINUOUS = 5,
    PLAYBACK_FILE_DVR_SMART = 6,
};

// One recording, or one stretch of it, as a search found it. Times are seconds since the
// epoch (UTC); -1 means no time.
class CPlaybackFile
{
public:
    CPlaybackFile(const std::string& name, uint32_t sizeBytes, int64_t startTime,
                  int64_t endTime);
    virtual ~CPlaybackFile() = default;

    virtual int GetFileKind() const = 0;
    virtual int64_t GetPlayStartTime() const { return m_startTime; }
    virtual int64_t GetPlayEndTime() const { return m_endTime; }
    // A new object of the same kind for [startTime, endTime]; endTime -1 keeps this end.
    // The caller owns it.
    virtual CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const = 0;

    const std::string& GetName() const { return m_name; }
    uint32_t GetFileSize() const { return m_sizeBytes; }
    int64_t GetStartTime() const { return m_startTime; }
    int64_t GetEndTime() const { return m_endTime; }
    // Both ends included.
    bool Contains(int64_t time) const { return m_startTime <= time && time <= m_endTime; }

protected:
    void SetName(const std::string& name) { m_name = name; }
    int64_t CloneEnd(int64_t endTime) const { return endTime == -1 ? m_endTime : endTime; }

private:
    std::string m_name;
    uint32_t m_sizeBytes = 0;
    int64_t m_startTime = -1;
    int64_t m_endTime = -1;
};

using PlaybackFileList = std::vector<CPlaybackFile*>;

// Where a time falls in a list sorted by start: the file and the position to play from.
struct FileLocation
{
    int64_t index = -1;
    int64_t position = -1;
};

// The first file whose end lies after the time; the position is the time when that file
// holds it, else the file's start (the time lies in a gap before it). False with {-1, -1}
// when no file ends after the time.
bool FindFileAtTime(const PlaybackFileList& files, int64_t time, FileLocation* location);
// The same over [first, last); the index counts from first.
bool FindFileAtTime(PlaybackFileList::const_iterator first,
                    PlaybackFileList::const_iterator last, int64_t time,
                    FileLocation* location);
// Ascending by start time; files with equal starts come in any order.
void SortByStartTime(PlaybackFileList* files);

} // namespace Vantic
