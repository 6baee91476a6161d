/*
 * Fills an event with one reading of a playback controller, so that its receiver works from these
 * fields and not from a controller that moves on. Both constructors register the meta type first,
 * before the null test can return.
 */
#include "ui/ClientConfig/PlaybackRemoteEvent.h"

#include "ui/ClientConfig/EventMetaTypes.h"

#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

namespace qVantic {

CPlaybackRemoteEvent::CPlaybackRemoteEvent()
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent");
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(Vantic::CPlaybackRemote* pPlayback, int groupKey,
                                           int streamKey)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    , m_nGroupKey(groupKey)
    , m_nStreamKey(streamKey)
{
    RegisterEventMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent");
    // The two keys are already set here, so an event without a controller still carries them, with
    // state 0.
    if (pPlayback == nullptr)
        return;
    m_nState = pPlayback->GetState();
    m_hStream = pPlayback->GetStream();
    m_nExtraValue = pPlayback->GetStateValue();
    m_downloadFile = pPlayback->GetDownloadClip();
    m_nDownloadIndex = pPlayback->GetDownloadIndex();
    m_nEndedIndex = pPlayback->GetDownloadFinishedIndex();
    m_nProgress = pPlayback->GetDownloadPercent();
    m_clipFile = pPlayback->GetLastClip();
    // Only the side that failed is asked: state 24 asks about the download, state 17 about the
    // clip, and state 27 stays false.
    m_bDiskFull = (m_nState == kDownloadFailedState && pPlayback->IsDownloadDiskFull())
                  || (m_nState == kClipFailedState && pPlayback->IsClipDiskFull());
}

} // namespace qVantic
