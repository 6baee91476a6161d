/*
 * Searches a camera's recordings and labels of one day on a background thread, and reports what
 * the remote player does. StartSearch notes the request and starts SearchProcess, which repeats
 * SearchOnce until no newer request is waiting and then emits SearchFinish. The request, the flags
 * and both result lists are shared with that thread under m_mutex, and the getters hand out copies
 * of the lists. Update takes the player's state, writes the matching log rows and passes the state
 * on as a signal.
 */
#include "ui/MainViewBusiness/PlayBackSearch.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/MainViewBusiness/MainViewBusiness.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Utilities/TextUtil.h"

#include <pthread.h>

#include <QDateTime>
#include <QDebug>

#include <zrt/ZRT_Time.h>

#include <cstring>

using namespace Vantic;

namespace {

// Clones each file over its whole time range, so the result lists hold copies and not the objects
// the search returned. Null entries are skipped, so the result can be shorter than the input.
template <class File>
CPlayBackSearch::FileList CopyFiles(const std::vector<File*>& found)
{
    CPlayBackSearch::FileList copies;
    for (const File* pFile : found) {
        if (pFile != nullptr)
            copies.emplace_back(pFile->Clone(pFile->GetStartTime(), pFile->GetEndTime()));
    }
    return copies;
}

// The clip recording of the played stream started, and is complete: the window shows its
// path.
constexpr int kStateClipStart = 14;
constexpr int kStateClipFile = 16;

// At most 256 bytes of the path, cut at a character boundary, and terminated.
void CopyText(char (&text)[257], const char* source)
{
    // strnlen never reads past byte 256: for a 300-byte path it returns 256, which together with
    // the terminator just fills the 257-byte array.
    CopyTextToBuffer(text, std::string(source, strnlen(source, 256)));
}

} // namespace

CPlayBackSearch::CPlayBackSearch(CUiContext& context, int wndIndex)
    : m_pPlaybackRemote(std::make_unique<CPlaybackRemote>())
    , m_context(context)
    , m_nWndIndex(wndIndex)
{
    // Queued connections can carry these types between threads only once they are registered.
    qRegisterMetaType<REMOTE_PLAYBACK_DATA>("REMOTE_PLAYBACK_DATA");
    qRegisterMetaType<CPlaybackRemote::StateType>("CPlaybackRemote::StateType");
    m_pPlaybackRemote->SetStream(m_hStream);
    Attach(m_pPlaybackRemote.get());
}

CPlayBackSearch::~CPlayBackSearch()
{
    // The order matters: the search thread uses the player, so it has to end first. Detaching next
    // stops this object from observing the player before the player is destroyed.
    WaitSearchEnd();
    Detach(m_pPlaybackRemote.get());
    m_pPlaybackRemote.reset();
}

bool CPlayBackSearch::StartSearch(const CHandle<CStream>& hStream, const QDate& date)
{
    // Refused before anything is stored, so the previous request stays in place.
    if (hStream.Empty())
        return false;
    ZRT_Guard guard(m_mutex);
    m_hStream = hStream;
    m_date = date;
    // The request itself was already overwritten above, so just the latest one is kept: if B and
    // then C arrive while A is searched, C is searched next and B never.
    if (m_bSearching) {
        // The running thread takes the newest request before it ends.
        m_bSearchAgain = true;
        return true;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_vecLabelFiles.clear();
    try {
        m_thread = std::thread(&CPlayBackSearch::SearchProcess, this);
    } catch (const std::system_error&) {
        qDebug() << "tno---Start callback search thread fail!";
        return false;
    }
    // Set while m_mutex is still held. The new thread needs that lock before it can read the
    // request, so it cannot clear the flag before it is set here.
    m_bSearching = true;
    return true;
}

// Repeats the last request; the flag makes SearchFinish carry -1 in place of the window index,
// which tells a refresh from a new search.
bool CPlayBackSearch::RefreshSearch()
{
    CHandle<CStream> hStream;
    QDate date;
    {
        ZRT_Guard guard(m_mutex);
        m_bRefresh = true;
        hStream = m_hStream;
        date = m_date;
    }
    // Called with the lock released, because StartSearch takes m_mutex itself.
    StartSearch(hStream, date);
    return true;
}

// Also waits for a request queued behind the running search, as the thread takes that one before
// it ends.
bool CPlayBackSearch::WaitSearchEnd()
{
    std::thread finished;
    {
        ZRT_Guard guard(m_mutex);
        // Moved out under the lock but joined without it: the thread needs m_mutex to finish, so
        // joining with the lock held would block both. A second call finds no thread and returns
        // at once.
        finished = std::move(m_thread);
    }
    if (finished.joinable())
        finished.join();
    ZRT_Guard guard(m_mutex);
    m_bSearching = false;
    return true;
}

bool CPlayBackSearch::IsSearching()
{
    ZRT_Guard guard(m_mutex);
    return m_bSearching;
}

// True even for an empty list, unlike GetLabelFiles, whose result says whether there are labels.
bool CPlayBackSearch::GetRecordFiles(FileList& files)
{
    ZRT_Guard guard(m_mutex);
    files = m_vecRecordFiles;
    return true;
}

bool CPlayBackSearch::GetLabelFiles(FileList& files)
{
    ZRT_Guard guard(m_mutex);
    files = m_vecLabelFiles;
    return !files.empty();
}

// Local midnight of the latest requested day, which can already differ from the day of the listed
// files while a search is running.
int64_t CPlayBackSearch::GetSearchDayStart()
{
    ZRT_Guard guard(m_mutex);
    return m_date.startOfDay().toSecsSinceEpoch();
}

bool CPlayBackSearch::SearchOnce(const CHandle<CStream>& hStream, const QDate& date)
{
    const int64_t dayStart = date.startOfDay().toSecsSinceEpoch();
    // The range includes its last second: on a day of 24 hours dayEnd is dayStart + 86399.
    const int64_t dayEnd = QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch();
    const bool downloading = m_pPlaybackRemote->IsDownloading();
    // A player that is playing or downloading keeps its camera and the record list stays as it is.
    // During playback the labels are still searched; during a download both searches are skipped
    // and the result is true.
    if (!m_pPlaybackRemote->IsPlaying() && !downloading) {
        m_pPlaybackRemote->SetStream(hStream);
        // May block on the network, which is acceptable on this thread. Its result does not stop
        // the search; a failure is reported from SearchFiles.
        g_CheckNVRLogin(hStream);
        PlaybackFileList found;
        {
            ZRT_Guard guard(m_mutex);
            // Emptied before the search, so that a failure leaves no files of an earlier request
            // behind.
            m_vecRecordFiles.clear();
        }
        if (!m_pPlaybackRemote->SearchFiles(found, dayStart, dayEnd, 255, 255, std::string())) {
            int kind = 0;
            int number = 0;
            m_pPlaybackRemote->SplitErrorCode(kind, number);
            if (CBusinessInterfaceMgr* pMgr = m_context.Business())
                pMgr->AddEventListItem(
                    CBusinessInterfaceMgr::BuildErrorText(*m_context.ErrorTexts(), kind, number,
                                                          QString(), QString()));
            return false;
        }
        // A day without recordings is a success: the list stays empty and SearchFinish is still
        // emitted.
        if (found.empty())
            qDebug() << "tno---No record file in the day.";
        // Cloned before the lock is taken, so that the getters wait only for the move.
        FileList copies = CopyFiles(found);
        ZRT_Guard guard(m_mutex);
        m_vecRecordFiles = std::move(copies);
    }
    if (!downloading) {
        std::vector<CDVRLabelFile*> labels;
        // A failed label search does not change the result, as the recordings can be used without
        // labels.
        if (m_pPlaybackRemote->SearchLabelFiles(labels, dayStart, dayEnd, std::string())) {
            FileList copies = CopyFiles(labels);
            ZRT_Guard guard(m_mutex);
            m_vecLabelFiles = std::move(copies);
        }
    }
    return true;
}

void CPlayBackSearch::SearchProcess()
{
    // Linux limits a thread name to 15 characters and the terminator; a longer one is refused and
    // not set.
    pthread_setname_np(pthread_self(), "TagSearch");
    WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__,
             "[tno][CPlayBackSearch::SearchProcess]Start remote file search success!");
    bool finished = false;
    while (true) {
        CHandle<CStream> hStream;
        QDate date;
        {
            ZRT_Guard guard(m_mutex);
            hStream = m_hStream;
            date = m_date;
        }
        // Runs on copies and without the lock, so StartSearch can store a newer request meanwhile.
        const bool found = SearchOnce(hStream, date);
        ZRT_Guard guard(m_mutex);
        // A request that arrives in this pause waits for the decision below.
        ZRT_Sleep(50);
        // The queue is tested and m_bSearching cleared under one lock, so no request can be queued
        // with a thread that has already decided to end.
        if (!m_bSearchAgain) {
            m_bSearching = false;
            // The last pass alone counts: a failure followed by a successful queued search emits
            // SearchFinish, the reverse does not.
            finished = found;
            break;
        }
        // A failed search does not drop the request queued behind it.
        m_bSearchAgain = false;
    }
    bool refresh = false;
    {
        ZRT_Guard guard(m_mutex);
        // Takes the flag and resets it even after a failure, so a failed refresh does not mark the
        // next search as one.
        std::swap(refresh, m_bRefresh);
    }
    // Emitted with no lock held, so a directly connected slot can call the getters.
    if (finished)
        emit SearchFinish(refresh ? -1 : m_nWndIndex);
    WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__,
             "[tno][CPlayBackSearch::SearchProcess]Stop remote file search success!");
}

// Writes both rows once the clip is complete, since its keys are known only then; a clip that
// never completes leaves neither. A clip started at second 1000 and completed at 1060 gets rows
// with these two times, the first from m_nClipStartTime.
void CPlayBackSearch::WriteClipLog(const CHandle<CStream>& hStream, const tagClipFileData& clip)
{
    int groupLsh = -1;
    if (const std::shared_ptr<CStream> pStream = hStream.Lock())
        groupLsh = pStream->GetStreamInfo().GroupLSH;
    const int userLsh = GetCurrentUserLSH(m_context);
    CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
    // The stop row carries the clip, so the log leads to the file.
    pLog->InsertOperationLog(-1, groupLsh, clip.StreamLSH, m_nClipStartTime.load(),
                             OPLOG_START_REMOTE_PLAYBACK,
                             QObject::tr("Start Remote Playback Record").toStdString(), userLsh,
                             false, -1, false, -1);
    pLog->InsertOperationLog(-1, groupLsh, clip.StreamLSH, QDateTime::currentSecsSinceEpoch(),
                             OPLOG_STOP_REMOTE_PLAYBACK,
                             QObject::tr("Stop Remote Playback Record").toStdString(), userLsh,
                             false, -1, true, clip.LSH);
}

void CPlayBackSearch::Update()
{
    if (!m_pPlaybackRemote)
        return;
    const int state = m_pPlaybackRemote->GetState();
    // Taken from the player and not from m_hStream, which a newer search request may already have
    // changed.
    const CHandle<CStream> hStream = m_pPlaybackRemote->GetStream();
    unsigned int streamLsh = 0;
    // With the camera gone nothing is logged and no signal is sent, not even for the end of a
    // download.
    if (const std::shared_ptr<CStream> pStream = hStream.Lock())
        streamLsh = static_cast<unsigned int>(pStream->GetStreamInfo().LSH);
    else
        return;
    REMOTE_PLAYBACK_DATA data;
    switch (state) {
    case CPlaybackRemote::StatePlayStart:
    case CPlaybackRemote::StatePlayNextFile:
        // Sent in addition to UpdatePlayStateSig below, and before it.
        emit SignalUpdateSwitchFile();
        break;
    case kStateClipStart:
        m_nClipStartTime = QDateTime::currentSecsSinceEpoch();
        break;
    case kStateClipFile: {
        const tagClipFileData clip = m_pPlaybackRemote->GetLastClip();
        WriteClipLog(hStream, clip);
        CopyText(data.text, clip.FilePath);
        break;
    }
    case CPlaybackRemote::StateDownloadStart:
        WriteCameraOperationLog(m_context, OPLOG_START_PLAYBACK_DOWNLOAD, hStream);
        break;
    // Stop, end and exception write the same stop row, so the start row gets its counterpart
    // however the download finishes.
    case CPlaybackRemote::StateDownloadStop:
        CopyText(data.text, m_pPlaybackRemote->GetDownloadClip().FilePath);
        data.value = m_pPlaybackRemote->GetDownloadFinishedIndex();
        WriteCameraOperationLog(m_context, OPLOG_STOP_PLAYBACK_DOWNLOAD, hStream);
        break;
    case CPlaybackRemote::StateDownloadEnd:
        WriteCameraOperationLog(m_context, OPLOG_STOP_PLAYBACK_DOWNLOAD, hStream);
        break;
    case CPlaybackRemote::StateDownloadException:
        data.value = m_pPlaybackRemote->GetDownloadFinishedIndex();
        WriteCameraOperationLog(m_context, OPLOG_STOP_PLAYBACK_DOWNLOAD, hStream);
        break;
    case CPlaybackRemote::StateFileStart:
        data.value = m_pPlaybackRemote->GetDownloadIndex();
        break;
    case CPlaybackRemote::StateFileException:
        data.value = m_pPlaybackRemote->GetDownloadFinishedIndex();
        break;
    case CPlaybackRemote::StateFileEnd:
        CopyText(data.text, m_pPlaybackRemote->GetDownloadClip().FilePath);
        data.value = m_pPlaybackRemote->GetDownloadIndex();
        break;
    default:
        break;
    }
    // Sent for every state, including those without a case above, and after the log rows are
    // written.
    emit UpdatePlayStateSig(static_cast<CPlaybackRemote::StateType>(state), data, streamLsh);
}
