#pragma once

#include "ui/ClientConfig/CustomEventTypes.h"

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"

#include <QEvent>
#include <QMetaType>

namespace Vantic {
class CStreamDownloader;
}

namespace qVantic {

// A downloader's notification state, current file and indexes, copied on its thread.
class CStreamDownloaderEvent : public QEvent
{
public:
    CStreamDownloaderEvent();
    explicit CStreamDownloaderEvent(Vantic::CStreamDownloader* pDownloader);
    // A given state, as a downloader would report it.
    static CStreamDownloaderEvent WithState(int state, const Vantic::tagClipFileData& file,
                                            int downloadIndex, int endedIndex);
    CStreamDownloaderEvent(const CStreamDownloaderEvent& other) = default;
    CStreamDownloaderEvent& operator=(const CStreamDownloaderEvent& other) = default;
    ~CStreamDownloaderEvent() override = default;

    int GetState() const { return m_nState; }
    const Vantic::tagClipFileData& GetFile() const { return m_file; }
    int GetDownloadIndex() const { return m_nDownloadIndex; }
    int GetEndedIndex() const { return m_nEndedIndex; }
    // A failed download that ended because the disk is full.
    bool IsDiskFull() const { return m_bDiskFull; }

private:
    int m_nState = 0;
    Vantic::tagClipFileData m_file;
    int m_nDownloadIndex = -1;
    int m_nEndedIndex = -1;
    bool m_bDiskFull = false;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CStreamDownloaderEvent)
