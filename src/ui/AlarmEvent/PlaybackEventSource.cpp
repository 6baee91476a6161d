/*
 * Forwards searches to the playback controller and converts its files and error into values the
 * search thread can keep.
 */
#include "ui/AlarmEvent/PlaybackEventSource.h"

#include "module/Playback/PlaybackEvent/PlaybackEvent.h"

using namespace Vantic;

bool CPlaybackEventSource::SearchMotion(const CHandle<CChannel>& hChannel, qint64 startSec,
                                        qint64 endSec)
{
    return m_events.FindEventFiles(hChannel, startSec, endSec);
}

bool CPlaybackEventSource::SearchAlarmIn(const CHandle<CAlarmIn>& hAlarmIn, qint64 startSec,
                                         qint64 endSec)
{
    return m_events.FindEventFiles(hAlarmIn, startSec, endSec);
}

std::vector<tagEventFile> CPlaybackEventSource::GetResultFiles()
{
    std::vector<tagEventFile> files;
    // Copies the times out, so the returned list does not depend on the controller's file objects.
    for (const CPlaybackFile* pFile : m_events.GetResultFiles())
        files.push_back({pFile->GetStartTime(), pFile->GetEndTime()});
    return files;
}

CBaseErrorCode CPlaybackEventSource::GetLastError()
{
    CBaseErrorCode error;
    // The controller itself carries the error, so read it before another call on it.
    error.CopyError(m_events);
    return error;
}
