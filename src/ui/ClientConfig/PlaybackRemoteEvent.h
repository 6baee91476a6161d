#pragma once

#include "ui/ClientConfig/CustomEventTypes.h"

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QEvent>
#include <QMetaType>

namespace Vantic {
class CPlaybackRemote;
}

namespace qVantic {

// What a playback controller, its downloader and its player showed at one notification,
// copied on the notifying thread for the playback window on the GUI thread.
class CPlaybackRemoteEvent : public QEvent
{
public:
    CPlaybackRemoteEvent();
    CPlaybackRemoteEvent(Vantic::CPlaybackRemote* pPlayback, int groupKey, int streamKey);
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other) = default;
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other) = default;
    ~CPlaybackRemoteEvent() override = default;

    int GetState() const { return m_nState; }
    const Vantic::tagClipFileData& GetDownloadFile() const { return m_downloadFile; }
    const Vantic::tagClipFileData& GetClipFile() const { return m_clipFile; }
    int GetDownloadIndex() const { return m_nDownloadIndex; }
    int GetEndedIndex() const { return m_nEndedIndex; }
    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_hStream; }
    int GetGroupKey() const { return m_nGroupKey; }
    int GetStreamKey() const { return m_nStreamKey; }
    int GetProgress() const { return m_nProgress; }
    int GetExtraValue() const { return m_nExtraValue; }
    // A failed download or clip that ended because the disk is full.
    bool IsDiskFull() const { return m_bDiskFull; }
    // A failed download's (or failed file's) partly written clip-file record, which the next
    // download of that file continues; -1 for every other state.
    int GetResumeKey() const
    {
        return m_nState == kDownloadFailedState || m_nState == kFileFailedState ? m_nExtraValue
                                                                                 : -1;
    }
    // The downloaded file, shown to the operator as a link to its folder.
    const char* GetDownloadFilePath() const { return m_downloadFile.FilePath; }

private:
    static constexpr int kDownloadFailedState = 24;
    static constexpr int kClipFailedState = 17;
    static constexpr int kFileFailedState = 27;

    int m_nState = 0;
    Vantic::tagClipFileData m_downloadFile;
    Vantic::tagClipFileData m_clipFile;
    int m_nDownloadIndex = -1;
    int m_nEndedIndex = -1;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    int m_nGroupKey = -1;
    int m_nStreamKey = -1;
    int m_nProgress = -1;
    int m_nExtraValue = -1;
    bool m_bDiskFull = false;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CPlaybackRemoteEvent)
