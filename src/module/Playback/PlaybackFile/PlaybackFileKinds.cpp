/*
 * Builds the concrete recording kinds and lets a caller holding only the base class cut a new
 * stretch from one. Clone goes back through the kind's constructor, so a value derived there, such
 * as the NAS channel, is derived again from the same name. Event and smart recordings are plain
 * time spans here, with an empty name and size 0.
 */
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"

namespace Vantic {

namespace {

// The channel is the two decimal digits at positions 2 and 3, so a name starting "ab07" gives 7; a
// shorter name or a non-digit there gives -1.
int NasChannelOfName(const std::string& name)
{
    if (name.size() < 4)
        return -1;
    const char tens = name[2];
    const char ones = name[3];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return -1;
    return (tens - '0') * 10 + (ones - '0');
}

} // namespace

CPlaybackFile* CSimplePlaybackFile::Clone(int64_t startTime, int64_t endTime) const
{
    // The copy keeps the whole file's name and size even for a shorter stretch. Only the end has a
    // keep value; a start of -1 is taken as it stands.
    return new CSimplePlaybackFile(GetName(), GetFileSize(), startTime, CloneEnd(endTime));
}

CDVRContinuousFile::CDVRContinuousFile(const std::string& name, uint32_t sizeBytes,
                                       int64_t startTime, int64_t endTime, int recordType,
                                       bool hasCard)
    : CPlaybackFile(name, sizeBytes, startTime, endTime), m_recordType(recordType),
      m_hasCard(hasCard)
{
}

CPlaybackFile* CDVRContinuousFile::Clone(int64_t startTime, int64_t endTime) const
{
    return new CDVRContinuousFile(GetName(), GetFileSize(), startTime, CloneEnd(endTime),
                                  m_recordType, m_hasCard);
}

CDVREventFile::CDVREventFile(int64_t startTime, int64_t endTime)
    : CPlaybackFile(std::string(), 0, startTime, endTime)
{
}

int64_t CDVREventFile::GetPlayStartTime() const
{
    // A play start of -1 counts as unset; the result is then the event's start less the margin.
    return m_playStartTime != -1 ? m_playStartTime : GetStartTime() - kEventMarginSeconds;
}

CPlaybackFile* CDVREventFile::Clone(int64_t startTime, int64_t endTime) const
{
    return new CDVREventFile(startTime, CloneEnd(endTime));
}

// The moment is stretched to one second because FindFileAtTime passes over files ending at or
// before the time: a label at 500 ends at 501 and is still found for 500.
CDVRLabelFile::CDVRLabelFile(const std::string& labelName, const std::string& labelId,
                             int64_t time)
    : CPlaybackFile(labelName, 0, time, time + 1), m_labelId(labelId)
{
}

CPlaybackFile* CDVRLabelFile::Clone(int64_t startTime, int64_t endTime) const
{
    (void)endTime;
    // The constructor sets the end to the start plus one, so the requested end has no effect.
    return new CDVRLabelFile(GetName(), m_labelId, startTime);
}

CNASContinuousFile::CNASContinuousFile(const std::string& name, uint32_t sizeBytes,
                                       const std::string& nasPath, int64_t startTime,
                                       int64_t endTime, int recordType, bool hasCard)
    : CPlaybackFile(name, sizeBytes, startTime, endTime), m_nasPath(nasPath),
      m_nasChannel(NasChannelOfName(name)), m_recordType(recordType), m_hasCard(hasCard)
{
}

CPlaybackFile* CNASContinuousFile::Clone(int64_t startTime, int64_t endTime) const
{
    return new CNASContinuousFile(GetName(), GetFileSize(), m_nasPath, startTime,
                                  CloneEnd(endTime), m_recordType, m_hasCard);
}

CNVRContinuousFile::CNVRContinuousFile(const std::string& name, uint32_t sizeBytes,
                                       int64_t startTime, int64_t endTime, int recordType,
                                       bool hasCard, bool pcNvr)
    : CPlaybackFile(name, sizeBytes, startTime, endTime), m_recordType(recordType),
      m_hasCard(hasCard), m_pcNvr(pcNvr)
{
}

CPlaybackFile* CNVRContinuousFile::Clone(int64_t startTime, int64_t endTime) const
{
    return new CNVRContinuousFile(GetName(), GetFileSize(), startTime, CloneEnd(endTime),
                                  m_recordType, m_hasCard, m_pcNvr);
}

CDVRSmartFile::CDVRSmartFile(int64_t startTime, int64_t endTime)
    : CPlaybackFile(std::string(), 0, startTime, endTime)
{
}

CPlaybackFile* CDVRSmartFile::Clone(int64_t startTime, int64_t endTime) const
{
    return new CDVRSmartFile(startTime, CloneEnd(endTime));
}

} // namespace Vantic
