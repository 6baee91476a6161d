#pragma once

#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/Private/RemoteFind/NetDiskMap.h"
#include "module/Playback/Private/RemoteFind/PlaybackFilePool.h"
#include "module/Playback/Private/RemoteFind/FindLimits.h"
#include "module/Public/BaseErrorCode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

struct tagDeviceData;

// Finds the record files of one channel on a device, an NVR or a PC NVR server, and the
// days that hold recordings. The files belong to this finder: the pointers handed out stay
// valid until its next search, ReleaseFiles or its destruction. One thread at a time.
class CRemoteFindFileDatas : public virtual CBaseErrorCode
{
public:
    // A device ends a find run after this many entries; a run as long is taken as cut short.
    static constexpr size_t kMaxRunEntries = 4000;

    CRemoteFindFileDatas() = default;
    ~CRemoteFindFileDatas();
    CRemoteFindFileDatas(const CRemoteFindFileDatas&) = delete;
    CRemoteFindFileDatas& operator=(const CRemoteFindFileDatas&) = delete;

    // True when every find run succeeded; a failed run keeps what it delivered.
    bool SearchFiles(PlaybackFileList& files, int32_t userId, int32_t channel,
                     const NetDiskMap& netDisks, bool nvrSource, int64_t startTime,
                     int64_t stopTime, int32_t recordType, int32_t lockFilter,
                     const std::string& cardNumber);
    bool SearchPCNVRFiles(PlaybackFileList& files, int32_t userId, int32_t channel,
                          int64_t startTime, int64_t stopTime, int32_t recordType,
                          int32_t lockFilter, const std::string& cardNumber,
                          const tagDeviceData& device);
    void ReleaseFiles();
    // Whether the calendar day of the time holds a recording. Throws CError for a record
    // type it does not know. A device that does not finish within the limits gives false
    // with the limit's error.
    bool IsFilesExisted(int32_t userId, int32_t channel, int64_t timeInDay, int32_t recordType,
                        int32_t lockFilter, const std::string& cardNumber);
    // The local midnights of every day in [start, end]'s days that a recording touches.
    void SearchRecordDays(std::vector<int64_t>& days, int32_t userId, int32_t channel,
                          int64_t startTime, int64_t endTime, int32_t recordType,
                          int32_t lockFilter, const std::string& cardNumber);
    void SearchPCNVRRecordDays(std::vector<int64_t>& days, int32_t userId, int32_t channel,
                               int64_t startTime, int64_t endTime, int32_t recordType,
                               int32_t lockFilter, const std::string& cardNumber,
                               const tagDeviceData& device);

    void SetFindLimits(const FindLimits& limits) { m_limits = limits; }

    // The NAS data folder of a device's file name, or empty when the file is not on a NAS
    // share of the map.
    static std::string NasPathOfFile(const std::string& name, uint8_t recordType,
                                     const NetDiskMap& netDisks);
    // Local midnight of a time's calendar day.
    static int64_t DayStart(int64_t time);
    // Every local day that [start, end] touches, ascending, from sorted files.
    static std::vector<int64_t> DaysOfFiles(const PlaybackFileList& files);

private:
    enum class Source
    {
        Device,
        PCNVR,
    };
    struct RunResult
    {
        bool ok = true;
        size_t delivered = 0; // kept and skipped
    };

    bool SearchBatched(Source source, PlaybackFileList& files, int32_t userId, int32_t channel,
                       const NetDiskMap& netDisks, bool nvrSource, int64_t startTime,
                       int64_t stopTime, int32_t recordType, int32_t lockFilter,
                       const std::string& cardNumber, const tagDeviceData* device);
    RunResult FindOnce(Source source, int32_t userId, const void* condition,
                       const NetDiskMap& netDisks, bool nvrSource, int64_t requestedStart,
                       PlaybackFileList& batch);
    CPlaybackFile* MakeFile(Source source, const std::string& name, uint32_t sizeBytes,
                            int64_t start, int64_t stop, uint8_t recordType, bool hasCard,
                            const NetDiskMap& netDisks, bool nvrSource);
    void ReleaseList(PlaybackFileList& files);

    PlaybackFileList m_files; // objects from the pools below
    CPlaybackFilePool<CDVRContinuousFile> m_dvrPool;
    CPlaybackFilePool<CNASContinuousFile> m_nasPool;
    CPlaybackFilePool<CNVRContinuousFile> m_nvrPool;
    FindLimits m_limits;
};

} // namespace Vantic
