// The seven kinds of found recordings. Each is small: what it adds to a recording is its
// play window and how it copies itself for another range.
#pragma once

#include "module/Playback/PlaybackFile/PlaybackFile.h"

namespace Vantic {

// Lead and trail around events and labels, so the moment itself is seen in context.
constexpr int64_t kEventMarginSeconds = 30;

// One file the caller names.
class CSimplePlaybackFile : public CPlaybackFile
{
public:
    using CPlaybackFile::CPlaybackFile;
    int GetFileKind() const override { return PLAYBACK_FILE_SIMPLE; }
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
};

// A continuous recording on a DVR or IP camera.
class CDVRContinuousFile : public CPlaybackFile
{
public:
    CDVRContinuousFile(const std::string& name, uint32_t sizeBytes, int64_t startTime,
                       int64_t endTime, int recordType, bool hasCard);
    int GetFileKind() const override { return PLAYBACK_FILE_DVR_CONTINUOUS; }
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
    int GetRecordType() const { return m_recordType; }
    bool HasCard() const { return m_hasCard; }

private:
    int m_recordType = 0;
    bool m_hasCard = false;
};

// An event's stretch: played from 30 s before to 30 s after, unless a start is set.
class CDVREventFile : public CPlaybackFile
{
public:
    CDVREventFile(int64_t startTime, int64_t endTime);
    int GetFileKind() const override { return PLAYBACK_FILE_DVR_EVENT; }
    int64_t GetPlayStartTime() const override;
    int64_t GetPlayEndTime() const override { return GetEndTime() + kEventMarginSeconds; }
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
    void SetPlayStartTime(int64_t time) { m_playStartTime = time; }

private:
    int64_t m_playStartTime = -1;
};

// A record label: a point in time stored as [t, t + 1], played with a margin each side.
class CDVRLabelFile : public CPlaybackFile
{
public:
    CDVRLabelFile(const std::string& labelName, const std::string& labelId, int64_t time);
    int GetFileKind() const override { return PLAYBACK_FILE_DVR_LABEL; }
    int64_t GetPlayStartTime() const override { return GetStartTime() - kEventMarginSeconds; }
    int64_t GetPlayEndTime() const override { return GetEndTime() + kEventMarginSeconds; }
    // The end is ignored: a label is always one second long.
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
    const std::string& GetLabelId() const { return m_labelId; }
    void SetLabelName(const std::string& name) { SetName(name); }

private:
    std::string m_labelId;
};

// A device's recording kept on a NAS share; the channel on the share is spelled by the
// third and fourth characters of the name (-1 when they are not digits).
class CNASContinuousFile : public CPlaybackFile
{
public:
    CNASContinuousFile(const std::string& name, uint32_t sizeBytes, const std::string& nasPath,
                       int64_t startTime, int64_t endTime, int recordType, bool hasCard);
    int GetFileKind() const override { return PLAYBACK_FILE_NAS_CONTINUOUS; }
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
    const std::string& GetNasPath() const { return m_nasPath; }
    int GetNasChannel() const { return m_nasChannel; }
    int GetRecordType() const { return m_recordType; }
    bool HasCard() const { return m_hasCard; }

private:
    std::string m_nasPath;
    int m_nasChannel = -1;
    int m_recordType = 0;
    bool m_hasCard = false;
};

// A recording on an NVR; pcNvr when the PC NVR server's own search found it.
class CNVRContinuousFile : public CPlaybackFile
{
public:
    CNVRContinuousFile(const std::string& name, uint32_t sizeBytes, int64_t startTime,
                       int64_t endTime, int recordType, bool hasCard, bool pcNvr);
    int GetFileKind() const override { return PLAYBACK_FILE_NVR_CONTINUOUS; }
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
    int GetRecordType() const { return m_recordType; }
    bool HasCard() const { return m_hasCard; }
    bool IsPCNVR() const { return m_pcNvr; }

private:
    int m_recordType = 0;
    bool m_hasCard = false;
    bool m_pcNvr = false;
};

// A smart-search hit: played to one second past its end.
class CDVRSmartFile : public CPlaybackFile
{
public:
    CDVRSmartFile(int64_t startTime, int64_t endTime);
    int GetFileKind() const override { return PLAYBACK_FILE_DVR_SMART; }
    int64_t GetPlayEndTime() const override { return GetEndTime() + 1; }
    CPlaybackFile* Clone(int64_t startTime, int64_t endTime) const override;
};

} // namespace Vantic
