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
    if (pDownloader == nullptr)
        return;
    m_nState = pDownloader->GetState();
    m_file = pDownloader->GetClipData();
    m_nDownloadIndex = pDownloader->GetCurrentIndex();
    m_nEndedIndex = pDownloader->GetFinishedIndex();
}

} // namespace qVantic
