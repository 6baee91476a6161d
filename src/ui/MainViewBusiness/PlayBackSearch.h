#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/Public/Context/UiContext.h"

#include <QDate>
#include <QMetaType>
#include <QObject>

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// What a remote-playback state carries to the window: a download's file index and a path.
struct REMOTE_PLAYBACK_DATA
{
    int32_t value = -1;
    char text[257] = {};
};
Q_DECLARE_METATYPE(REMOTE_PLAYBACK_DATA)
Q_DECLARE_METATYPE(Vantic::CPlaybackRemote::StateType)

// A live play window's link to the device's recordings: owns the window's remote-playback
// controller and searches, on a thread of its own, one camera's record files and tags of
// one day. Requests that arrive during a search are served by the same thread, newest
// first. The lists hold copies of the found files, not pointers into the controller's
// lists, which its next search frees.
class CPlayBackSearch : public QObject, public Vantic::CObserver
{
    Q_OBJECT
public:
    using FileList = std::vector<std::shared_ptr<Vantic::CPlaybackFile>>;

    CPlayBackSearch(CUiContext& context, int wndIndex);
    ~CPlayBackSearch() override;

    Vantic::CPlaybackRemote* GetPlaybackRemote() const { return m_pPlaybackRemote.get(); }
    bool StartSearch(const Vantic::CHandle<Vantic::CStream>& hStream, const QDate& date);
    bool RefreshSearch();
    bool WaitSearchEnd();
    bool IsSearching();
    bool GetRecordFiles(FileList& files);
    bool GetLabelFiles(FileList& files);
    int64_t GetSearchDayStart();

    void Update() override;

signals:
    void SearchFinish(int wndIndex);
    void UpdatePlayStateSig(Vantic::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data,
                            unsigned int streamLsh);
    void SignalUpdateSwitchFile();

private:
    void WriteClipLog(const Vantic::CHandle<Vantic::CStream>& hStream,
                      const Vantic::tagClipFileData& clip);
    void SearchProcess();
    // One pass over the newest request; false when the record-file search failed.
    bool SearchOnce(const Vantic::CHandle<Vantic::CStream>& hStream, const QDate& date);

    std::unique_ptr<Vantic::CPlaybackRemote> m_pPlaybackRemote;
    ZRT_Mutex m_mutex; // everything below but the window index
    std::thread m_thread;
    bool m_bSearching = false;
    bool m_bSearchAgain = false;
    bool m_bRefresh = false;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    QDate m_date;
    FileList m_vecRecordFiles;
    FileList m_vecLabelFiles;
    CUiContext& m_context; // not owned
    const int m_nWndIndex;
    // When the last clip of the playback started (seconds since 1970); the controller's
    // thread writes and reads it.
    std::atomic<std::int64_t> m_nClipStartTime{0};
};
