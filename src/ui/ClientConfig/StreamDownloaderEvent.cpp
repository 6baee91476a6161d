/*
 * Builds downloader notifications in two ways: read from a live downloader, or put together by
 * WithState from given values. Either way a constructor registers the meta type.
 */
#include "ui/ClientConfig/StreamDownloaderEvent.h"

#include "ui/ClientConfig/EventMetaTypes.h"

#include "module/Playback/StreamDownloader/StreamDownloader.h"

namespace qVantic {

CStreamDownloaderEvent::CStreamDownloaderEvent()
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CStreamDownloaderEvent>("CStreamDownloaderEvent");
}

CStreamDownloaderEvent::CStreamDownloaderEvent(Vantic::CStreamDownloader* pDownloader)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CStreamDownloaderEvent>("CStreamDownloaderEvent");
    // Without a downloader the state stays 0 and both indexes stay -1.
    if (pDownloader == nullptr)
        return;
    m_nState = pDownloader->GetState();
    m_file = pDownloader->GetClipData();
    m_nDownloadIndex = pDownloader->GetCurrentIndex();
    m_nEndedIndex = pDownloader->GetFinishedIndex();
    // The disk is asked about only after a download exception; in other states the flag is false.
    m_bDiskFull = m_nState == Vantic::CStreamDownloader::StateDownloadException
                  && pDownloader->IsDiskFull();
}

CStreamDownloaderEvent CStreamDownloaderEvent::WithState(int state,
                                                         const Vantic::tagClipFileData& file,
                                                         int downloadIndex, int endedIndex)
{
    // The default constructor does the registration; the disk-full flag is not a parameter and
    // stays false, even for a download exception.
    CStreamDownloaderEvent event;
    event.m_nState = state;
    event.m_file = file;
    event.m_nDownloadIndex = downloadIndex;
    event.m_nEndedIndex = endedIndex;
    return event;
}

} // namespace qVantic
