// The searches of the remote playback controller: record files on the device, its NVR and
// the PC NVR server, labels, smart search with its jumps, record days and download sizes.
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/HandleException.h"

#include <algorithm>
#include <set>

namespace Vantic {

namespace {

// Margin around the playing time for the smart hit jumps and for the checks that say whether one
// is possible, so both sides use the same distance.
constexpr int64_t kSmartJumpSeconds = 5;

// The result points at the same hit objects, so it is valid no longer than they are.
PlaybackFileList AsFileList(const std::vector<CDVRSmartFile*>& hits)
{
    return PlaybackFileList(hits.begin(), hits.end());
}

// A channel without a device gives an empty map, so callers need no check of their own.
NetDiskMap NetDisksOf(CChannel& channel)
{
    NetDiskMap map;
    const std::shared_ptr<CDevice> pDevice = channel.GetDevice();
    if (pDevice == nullptr)
        return map;
    const std::map<int, std::vector<uint8_t>>* pDisks = pDevice->GetNetDisks();
    for (const auto& [index, bytes] : *pDisks) {
        NetDiskEntry entry{};
        // The entry starts zeroed and has a fixed size: a shorter disk record leaves zeros at its
        // end, a longer one is cut off instead of running past the entry.
        std::copy_n(bytes.begin(), std::min(bytes.size(), entry.size()), entry.begin());
        map[index] = entry;
    }
    return map;
}

} // namespace

// Asks the device first and then, unless that failed, the NVR; the answers end up in m_deviceFiles
// and m_nvrFiles and are joined into files. A false result can still come with files, for example
// when the PC NVR part fails but the NVR part found some. Runs wholly under m_searchLock, because
// the member lists and the saved criteria have to belong to one search.
bool CPlaybackRemote::SearchFiles(PlaybackFileList& files, int64_t startTime, int64_t endTime,
                                  int32_t recordType, int32_t lockFilter,
                                  const std::string& cardNumber)
{
    ZRT_Guard guard(m_searchLock);
    files.clear();
    // Refused before any finder is touched, so the lists and criteria of the last search stay as
    // they were; only the caller's list is already empty.
    if (m_player.IsPlaying() || m_downloader.IsDownloading()) {
        SetOwnError(PLAYBACK_ERROR_BUSY);
        return false;
    }
    CHandle<CStream> hStream = GetStream();
    if (hStream.Empty()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    bool ok = true;
    bool deviceFailed = false;
    bool online = false;
    // Pinned for the search: a deletion meanwhile cannot free them under it.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr) {
        SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
        return false;
    }
    online = pStream->IsOnline();
    // May be null for an offline stream, which is accepted here: the plain NVR search below gets
    // by without the channel.
    const std::shared_ptr<CChannel> pChannel = pStream->GetChannel().Lock();
    if (online) {
        if (pChannel == nullptr) {
            SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
            return false;
        }
        if (!m_deviceFinder.SearchFiles(m_deviceFiles, pChannel->GetUserID(),
                                        pChannel->GetChannelInfo()->ChannelNo,
                                        NetDisksOf(*pChannel), false, startTime, endTime,
                                        recordType, lockFilter, cardNumber)) {
            // The error is taken over first, and the list is emptied before the finder releases
            // its files, so that no pointer to a released file remains in it.
            CopyError(m_deviceFinder);
            m_deviceFiles.clear();
            m_deviceFinder.ReleaseFiles();
            deviceFailed = true;
            ok = false;
        }
    } else {
        // An offline device is no failure: its list is just empty and the NVR is searched alone.
        m_deviceFiles.clear();
    }

    if (!deviceFailed) {
        bool nvrFailed = false;
        bool pcnvrFailed = false;
        // Fills the three members as its results, and the check for a missing NVR further down
        // reads m_nNVRUserID again. Without an NVR the list is emptied, or files of an earlier
        // search would be joined in.
        if (!FindNVRChannel(m_nNVRUserID, m_nNVRChannel, m_bPCNVR, hStream)) {
            m_nvrFiles.clear();
        } else if (m_bPCNVR) {
            // A PC NVR is asked twice under the same login: once by its own channel number and
            // once by the camera's channel number together with the camera's device info. Local
            // lists keep the two answers apart until both are known.
            PlaybackFileList nvrFound;
            nvrFailed = !m_nvrFinder.SearchFiles(nvrFound, m_nNVRUserID, m_nNVRChannel,
                                                 NetDiskMap(), true, startTime, endTime,
                                                 recordType, lockFilter, cardNumber);
            if (!nvrFailed) {
                const std::shared_ptr<CDevice> pDevice =
                    pChannel == nullptr ? nullptr : pChannel->GetDevice();
                if (pDevice == nullptr) {
                    SetOwnError(PLAYBACK_ERROR_NVR_SEARCH);
                    return false;
                }
                PlaybackFileList pcnvrFound;
                pcnvrFailed = !m_pcnvrFinder.SearchPCNVRFiles(
                    pcnvrFound, m_nNVRUserID, pChannel->GetChannelInfo()->ChannelNo,
                    startTime, endTime, recordType, lockFilter, cardNumber,
                    *pDevice->GetDeviceInfo());
                // A failed second search does not throw away the files of the first; they are
                // kept, and the result turns false below.
                m_nvrFiles = pcnvrFailed ? PlaybackFileList() : pcnvrFound;
                m_nvrFiles.insert(m_nvrFiles.end(), nvrFound.begin(), nvrFound.end());
                // Only a mix of two answers needs sorting; a single one keeps the order its finder
                // gave.
                if (!pcnvrFailed && !pcnvrFound.empty() && !nvrFound.empty())
                    SortByStartTime(&m_nvrFiles);
            }
        } else {
            nvrFailed = !m_nvrFinder.SearchFiles(m_nvrFiles, m_nNVRUserID, m_nNVRChannel,
                                                 NetDiskMap(), true, startTime, endTime,
                                                 recordType, lockFilter, cardNumber);
        }
        // With a PC NVR the second search runs only after the first succeeded, so at most one of
        // the two flags is set and one error is copied.
        if (nvrFailed) {
            CopyError(m_nvrFinder);
            m_nvrFiles.clear();
            m_nvrFinder.ReleaseFiles();
            ok = false;
        } else if (pcnvrFailed) {
            CopyError(m_pcnvrFinder);
            m_pcnvrFinder.ReleaseFiles();
            ok = false;
        } else if (m_nNVRUserID == -1 && !online) {
            SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
            ok = false;
        }
    }

    files = m_deviceFiles;
    // Device files come first, and sorting is again needed only when both lists hold something.
    // DownloadSizeOf relies on the start time order of this list.
    files.insert(files.end(), m_nvrFiles.begin(), m_nvrFiles.end());
    if (!m_deviceFiles.empty() && !m_nvrFiles.empty())
        SortByStartTime(&files);
    // Kept for GetDownloadSize and GetSearchParam. A search that failed in a finder is recorded
    // here too, while the early returns above leave the previous values in place.
    m_allFiles = files;
    m_llSearchStart = startTime;
    m_llSearchEnd = endTime;
    m_nSearchRecordType = recordType;
    m_nSearchLockFilter = lockFilter;
    m_strSearchCard = cardNumber;
    return ok;
}

void CPlaybackRemote::GetSearchParam(int64_t& startTime, int64_t& endTime, int32_t& recordType,
                                     int32_t& lockFilter, std::string& cardNumber)
{
    // The lock makes the five values come from the same search, not half from one that is just
    // finishing.
    ZRT_Guard guard(m_searchLock);
    startTime = m_llSearchStart;
    endTime = m_llSearchEnd;
    recordType = m_nSearchRecordType;
    lockFilter = m_nSearchLockFilter;
    cardNumber = m_strSearchCard;
}

// ---- Labels ----

bool CPlaybackRemote::SearchLabelFiles(std::vector<CDVRLabelFile*>& labels, int64_t startTime,
                                       int64_t endTime, const std::string& name)
{
    // Labels and smart hits share m_labelLock, apart from m_searchLock, so a long file search does
    // not hold them up.
    ZRT_Guard guard(m_labelLock);
    labels.clear();
    if (!IsStreamReady()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    if (pChannel == nullptr) {
        SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
        return false;
    }
    if (m_labelFinder.SearchLabels(labels, pChannel->GetUserID(),
                                   pChannel->GetChannelInfo()->ChannelNo, startTime, endTime,
                                   name))
        return true;
    // The caller's pointers go before the finder releases the labels they point to.
    labels.clear();
    m_labelFinder.ReleaseLabels();
    CopyError(m_labelFinder);
    return false;
}

// Returns a new list of the labels m_labelFinder holds at this moment. Only the pointers are
// copied: a later label search that fails releases the finder's labels, so the result should not
// be kept across one.
std::vector<CPlaybackFile*> CPlaybackRemote::GetLabelFiles()
{
    ZRT_Guard guard(m_labelLock);
    const std::vector<CDVRLabelFile*>& labels = m_labelFinder.GetLabels();
    return std::vector<CPlaybackFile*>(labels.begin(), labels.end());
}

// Puts the label at the moment now playing, on the player's remote stream, so it needs a running
// device playback. Returns the finder's label, or nullptr on failure.
CDVRLabelFile* CPlaybackRemote::InsertRecordLabel(const std::string& name)
{
    ZRT_Guard guard(m_labelLock);
    if (!IsStreamReady()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return nullptr;
    }
    // A share read has no device playback to put the tag on.
    if (m_player.IsReadingNAS()) {
        SetOwnError(PLAYBACK_ERROR_LABEL_INSERT);
        return nullptr;
    }
    const int64_t time = GetPlayingTime();
    // -1 stands for no playing time, so there is no moment to attach the label to.
    if (time == -1) {
        SetOwnError(PLAYBACK_ERROR_LABEL_INSERT);
        return nullptr;
    }
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    if (pChannel == nullptr)
        return nullptr;
    CDVRLabelFile* pLabel = m_labelFinder.InsertLabel(pChannel->GetUserID(), time,
                                                      m_player.GetRemoteStreamHandle(), name);
    if (pLabel == nullptr)
        CopyError(m_labelFinder);
    return pLabel;
}

// Frame shared by modifying and deleting: lock, checks and error copying are here, and change
// makes the finder call with the channel's user id. It runs with m_labelLock held and must leave
// its error in m_labelFinder, since that is the one copied on failure.
template <class LabelFunction>
bool CPlaybackRemote::ChangeLabel(LabelFunction change)
{
    ZRT_Guard guard(m_labelLock);
    if (!IsStreamReady()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    if (pChannel == nullptr)
        return false;
    if (change(pChannel->GetUserID()))
        return true;
    CopyError(m_labelFinder);
    return false;
}

bool CPlaybackRemote::ModifyRecordLabel(const std::string& name, int64_t time)
{
    // Capturing by reference is enough, as ChangeLabel calls the function before it returns and
    // does not keep it.
    return ChangeLabel(
        [&](int32_t userId) { return m_labelFinder.ModifyLabel(userId, name, time); });
}

bool CPlaybackRemote::DeleteRecordLabel(int64_t time)
{
    return ChangeLabel([&](int32_t userId) { return m_labelFinder.DeleteLabel(userId, time); });
}

// ---- Smart search ----

bool CPlaybackRemote::SmartSearch(std::vector<CDVRSmartFile*>& hits, int64_t startTime,
                                  int64_t endTime, const uint8_t* motionMap, int32_t sensitivity)
{
    ZRT_Guard guard(m_labelLock);
    hits.clear();
    if (!IsStreamReady()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    if (pChannel == nullptr) {
        SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
        // Empties the hits the jumps use, so that they do not go on with those of an earlier
        // search.
        m_smartHits.clear();
        return false;
    }
    const bool ok = m_smartFinder.SmartSearch(hits, pChannel->GetUserID(),
                                              pChannel->GetChannelInfo()->ChannelNo, startTime,
                                              endTime, motionMap, sensitivity);
    // From the release until the assignment below, m_smartHits may still name files of the search
    // before; the lock held here keeps the jumps from reading it in between.
    if (!ok) {
        hits.clear();
        m_smartFinder.ReleaseFiles();
        CopyError(m_smartFinder);
    }
    // The jump methods work on this copy, which is empty after a failed search.
    m_smartHits = hits;
    return ok;
}

// Gives back the target itself on success, so the caller learns the new playing time, and -1 with
// the player's error otherwise.
int64_t CPlaybackRemote::JumpToSmartTarget(int64_t target)
{
    if (!m_player.SetPlaybackTime(target)) {
        CopyError(m_player);
        return -1;
    }
    return target;
}

int64_t CPlaybackRemote::PlayingTimeForJump()
{
    const int64_t now = GetPlayingTime();
    if (now == -1)
        SetOwnError(PLAYBACK_ERROR_BUSY);
    return now;
}

// Looks from five seconds ahead of the playing time. At 100 the moment sought is 105: if a hit
// covers 105, the jump goes to the start of the hit after it, otherwise to the position found. The
// index steps take the hits to be in time order. Returns the time jumped to, or -1.
int64_t CPlaybackRemote::PlayNextSmartFile()
{
    ZRT_Guard guard(m_labelLock);
    const int64_t now = PlayingTimeForJump();
    if (now == -1)
        return -1;
    const PlaybackFileList hits = AsFileList(m_smartHits);
    FileLocation found;
    if (!FindFileAtTime(hits, now + kSmartJumpSeconds, &found)) {
        SetOwnError(PLAYBACK_ERROR_SMART_SEARCH);
        return -1;
    }
    int64_t target = found.position;
    if (found.position == now + kSmartJumpSeconds) {
        // The moment ahead lies inside this hit: go to the following one.
        const size_t next = static_cast<size_t>(found.index) + 1;
        // The moment ahead lies in the last hit, so nothing follows it.
        if (next >= hits.size()) {
            SetOwnError(PLAYBACK_ERROR_SMART_SEARCH);
            return -1;
        }
        target = hits[next]->GetPlayStartTime();
    }
    return JumpToSmartTarget(target);
}

// Looks from five seconds behind the playing time and goes to the start of the hit before the one
// found. At 500 the moment sought is 495: if that gives index 2, the jump goes to the start of hit
// 1.
int64_t CPlaybackRemote::PlayPrevSmartFile()
{
    ZRT_Guard guard(m_labelLock);
    const int64_t now = PlayingTimeForJump();
    if (now == -1)
        return -1;
    const PlaybackFileList hits = AsFileList(m_smartHits);
    // Has to come before the size is reduced by one below, which would wrap around for an empty
    // list.
    if (hits.empty()) {
        SetOwnError(PLAYBACK_ERROR_SMART_SEARCH);
        return -1;
    }
    FileLocation found;
    // Stays the target when no hit is found for the moment sought, as when playback has passed
    // them all.
    size_t target = hits.size() - 1;
    if (FindFileAtTime(hits, now - kSmartJumpSeconds, &found)) {
        // The first hit has none before it, and the unsigned index must not go below zero.
        if (found.index == 0)
            return -1;
        target = static_cast<size_t>(found.index) - 1;
    }
    return JumpToSmartTarget(hits[target]->GetPlayStartTime());
}

// Compares with the end of the last hit. If that is 200, the answer is true at 194, since 200 is
// later than 199, and false at 195. The time -1, not playing, gives false.
bool CPlaybackRemote::HasNextSmartFile(int64_t time)
{
    ZRT_Guard guard(m_labelLock);
    return time != -1 && !m_smartHits.empty()
           && m_smartHits.back()->GetEndTime() > time + kSmartJumpSeconds;
}

// Compares with the end of the first hit. If that is 100, the answer is false at 105 and true at
// 106, since 100 is earlier than 101.
bool CPlaybackRemote::HasPrevSmartFile(int64_t time)
{
    ZRT_Guard guard(m_labelLock);
    return time != -1 && !m_smartHits.empty()
           && m_smartHits.front()->GetEndTime() < time - kSmartJumpSeconds;
}

// ---- Calendar ----

void CPlaybackRemote::GetRecordDays(std::vector<int64_t>& days, int64_t startTime,
                                    int64_t endTime, int32_t recordType, int32_t lockFilter,
                                    const std::string& cardNumber)
{
    days.clear();
    CHandle<CStream> hStream = GetStream();
    if (hStream.Empty()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return;
    }
    // Gathers the days of all sources. The set drops days recorded in more than one place and
    // keeps them in order: 1 and 3 from the device with 2 and 3 from the NVR give 1, 2, 3.
    std::set<int64_t> found;
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    // Needed even when the device is offline, because the PC NVR search takes the channel number
    // and the device from it.
    if (pChannel == nullptr) {
        SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
        return;
    }
    const int channelNo = pChannel->GetChannelInfo()->ChannelNo;
    std::vector<int64_t> part;
    if (pStream->IsOnline()) {
        m_calendarFinder.SearchRecordDays(part, pChannel->GetUserID(), channelNo, startTime,
                                          endTime, recordType, lockFilter, cardNumber);
        found.insert(part.begin(), part.end());
    }
    // Locals instead of the members SearchFiles fills: this method does not take m_searchLock and
    // must not change the NVR login a file search is using.
    int32_t nvrUserId = -1;
    int32_t nvrChannel = -1;
    bool pcNvr = false;
    if (FindNVRChannel(nvrUserId, nvrChannel, pcNvr, hStream)) {
        part.clear();
        m_calendarFinder.SearchRecordDays(part, nvrUserId, nvrChannel, startTime, endTime,
                                          recordType, lockFilter, cardNumber);
        found.insert(part.begin(), part.end());
        const std::shared_ptr<CDevice> pDevice = pChannel->GetDevice();
        // A PC NVR is asked a second time by the camera's own channel number, as in SearchFiles.
        // Without a device only this part is left out.
        if (pcNvr && pDevice != nullptr) {
            part.clear();
            m_calendarFinder.SearchPCNVRRecordDays(part, nvrUserId, channelNo, startTime,
                                                   endTime, recordType, lockFilter, cardNumber,
                                                   *pDevice->GetDeviceInfo());
            found.insert(part.begin(), part.end());
        }
    }
    days.assign(found.begin(), found.end());
}

bool CPlaybackRemote::IsFilesExisted(int64_t time, int32_t recordType, int32_t lockFilter,
                                     const std::string& cardNumber)
{
    if (!IsStreamReady()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    if (pChannel == nullptr) {
        SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
        return false;
    }
    // Clears what an earlier call left behind, so that a code other than zero after the search is
    // known to come from this one.
    m_calendarFinder.SetError(0, 0, 0);
    const bool exists = m_calendarFinder.IsFilesExisted(pChannel->GetUserID(),
                                                        pChannel->GetChannelInfo()->ChannelNo,
                                                        time, recordType, lockFilter, cardNumber);
    // A search that reached its limits says so to the caller.
    if (!exists && m_calendarFinder.GetErrorCode() != 0)
        CopyError(m_calendarFinder);
    return exists;
}

// ---- Download size ----

uint64_t CPlaybackRemote::GetDownloadSize(int64_t startTime, int64_t endTime)
{
    if (startTime > endTime)
        return 0;
    // SearchFiles replaces m_allFiles under this lock. The size covers the files of the last
    // search only, so the range should lie within it.
    ZRT_Guard guard(m_searchLock);
    return DownloadSizeOf(m_allFiles, startTime, endTime);
}

// Estimates the bytes of the range: files wholly inside count in full, files cut by an edge by
// their share of seconds. Take two files of size 1000 at 0-99 and 100-199 and the range 50-149:
// the first gives 50 of 100 seconds, 500, the second also 500, together 1000. The files must be
// sorted by start time.
uint64_t CPlaybackRemote::DownloadSizeOf(const PlaybackFileList& files, int64_t startTime,
                                         int64_t endTime)
{
    if (startTime > endTime)
        return 0;
    // Rounds to the nearest byte: 1 of 3 seconds of size 1000 gives 333, 2 of 3 give 667. The
    // floating type keeps size times seconds from overflowing, and whole must not be zero.
    auto share = [](uint32_t size, int64_t part, int64_t whole) {
        return static_cast<uint64_t>(static_cast<long double>(size) * part / whole + 0.5L);
    };
    // Time up to which the range is already counted; it moves on with each file.
    int64_t from = startTime;
    uint64_t sum = 0;
    for (const CPlaybackFile* file : files) {
        const int64_t start = file->GetStartTime();
        const int64_t end = file->GetEndTime();
        // Both ends belong to the file: 100 to 199 is 100 seconds. A file that ends before it
        // starts is skipped, which also keeps zero out of the division in share.
        const int64_t length = end - start + 1;
        if (length <= 0)
            continue;
        // The file begins before the uncounted part, either at the front edge of the range or
        // because it overlaps the file before it. Only its seconds from there on count.
        if (start < from) {
            if (end <= from)
                continue;
            // The range ends within this file, so later files add nothing.
            if (end >= endTime)
                return sum + share(file->GetFileSize(), endTime - from + 1, length);
            sum += share(file->GetFileSize(), end - from + 1, length);
            from = end;
        } else {
            // Stopping here instead of skipping is right only because the files are sorted by
            // start time.
            if (start >= endTime)
                break;
            if (end < endTime) {
                sum += file->GetFileSize();
                from = end;
            } else {
                return sum + share(file->GetFileSize(), endTime - start + 1, length);
            }
        }
    }
    return sum;
}

} // namespace Vantic
