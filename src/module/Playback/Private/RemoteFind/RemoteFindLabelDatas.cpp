/*
 * Searches, inserts, renames and deletes record labels on a device and mirrors them in m_labels. A
 * search fills the list from one or more find runs; the other operations send their change to the
 * device and touch the list once the device has accepted it, so the two stay in step. A label must
 * have been found or inserted here before it can be renamed or deleted, because both look it up by
 * its time in the list. The pointers handed out belong to the pool and end with a deletion or the
 * next accepted search.
 */
#include "module/Playback/Private/RemoteFind/RemoteFindLabelDatas.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/Private/RemoteFind/RemoteFindRun.h"

#include <algorithm>

namespace Vantic {

namespace {

// Orders one find run's batch by start time; labels with equal times may come out in either order,
// as std::sort is not stable.
bool ByStart(const CPlaybackFile* a, const CPlaybackFile* b)
{
    return a->GetStartTime() < b->GetStartTime();
}

} // namespace

CRemoteFindLabelDatas::~CRemoteFindLabelDatas()
{
    ReleaseLabels();
}

// Gives the labels back to the pool before the list forgets them. Pointers copied out by an
// earlier search must not be used after this.
void CRemoteFindLabelDatas::ReleaseLabels()
{
    for (CDVRLabelFile* label : m_labels)
        m_pool.Release(label);
    m_labels.clear();
}

bool CRemoteFindLabelDatas::SearchLabels(std::vector<CDVRLabelFile*>& labels, int32_t userId,
                                         int32_t channel, int64_t startTime, int64_t endTime,
                                         const std::string& name)
{
    labels.clear();
    // An empty or reversed range is refused before the release below, so a bad call empties the
    // caller's list but keeps the labels of the last search.
    if (userId < 0 || startTime < 0 || startTime >= endTime)
        return false;
    ReleaseLabels();
    DLK_LABEL_COND condition{};
    condition.size = sizeof condition;
    condition.channel = channel;
    condition.startTime = ToDlkTime(startTime);
    condition.stopTime = ToDlkTime(endTime);
    CopyTextToField(condition.labelName, name);
    bool result = true;
    int64_t runStart = startTime;
    std::vector<CDVRLabelFile*> batch;
    for (;;) {
        batch.clear();
        batch.reserve(128);
        size_t delivered = 0;
        const bool ok = RunFind<DLK_LABEL_FINDDATA>(
            *this, [&] { return DLK_FindRecordLabel(userId, &condition); }, DLK_FindNextLabel,
            DLK_StopFindLabel, [&](const DLK_LABEL_FINDDATA& data) {
                // Counts skipped entries too, because the test against kMaxRunEntries below is
                // about the length of the run, not about what was kept.
                ++delivered;
                const int64_t time = FromDlkTime(data.time);
                if (time < startTime)
                    return;
                // strnlen bounds the read to the field, which may be filled to its last byte
                // without a terminating zero.
                const std::string labelName(data.labelName,
                                            strnlen(data.labelName, sizeof data.labelName));
                const std::string labelId(data.labelId, strnlen(data.labelId, sizeof data.labelId));
                batch.push_back(m_pool.Make("bad alloc CDVRLabelFile", labelName, labelId, time));
            });
        std::sort(batch.begin(), batch.end(), ByStart);
        m_labels.insert(m_labels.end(), batch.begin(), batch.end());
        // Labels read before a failure are already in the list and reach the caller together with
        // false.
        if (!ok) {
            result = false;
            break;
        }
        // A run that reached kMaxRunEntries may have been cut off, so another starts from the end
        // of the last label. A shorter run was the last.
        if (delivered < CRemoteFindFileDatas::kMaxRunEntries || m_labels.empty())
            break;
        const int64_t nextStart = m_labels.back()->GetEndTime();
        // Without progress the same run would repeat: a last label ending at 500 after a run begun
        // at 500 ends the loop.
        if (nextStart <= runStart)
            break;
        runStart = nextStart;
        condition.startTime = ToDlkTime(nextStart);
    }
    labels = m_labels;
    return result;
}

// Finds the label that starts exactly at time. The first one ending later is the candidate; one
// that merely covers the time does not count.
std::vector<CDVRLabelFile*>::iterator CRemoteFindLabelDatas::LabelAt(int64_t time)
{
    auto it = std::find_if(m_labels.begin(), m_labels.end(),
                           [time](const CDVRLabelFile* label) { return label->GetEndTime() > time; });
    if (it == m_labels.end() || !(*it)->Contains(time) || (*it)->GetStartTime() != time)
        return m_labels.end();
    return it;
}

CDVRLabelFile* CRemoteFindLabelDatas::InsertLabel(int32_t userId, int64_t time,
                                                  int32_t playHandle, const std::string& name)
{
    (void)userId;
    DLK_LABEL_INSERT record{};
    record.size = sizeof record;
    record.time = ToDlkTime(time);
    std::string labelName = name;
    if (name.empty()) {
        record.quickAdd = 1;
        labelName = kQuickLabelName;
    } else {
        CopyTextToField(record.labelName, name);
    }
    char labelId[DLK_LABEL_ID_LEN + 1] = {};
    if (!GatedSend("DLK_InsertRecordLabel",
                   [&] { return DLK_InsertRecordLabel(playHandle, &record, labelId); })) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return nullptr;
    }
    CDVRLabelFile* label = m_pool.Make("bad alloc CDVRLabelFile", labelName,
                                       std::string(labelId, strnlen(labelId, DLK_LABEL_ID_LEN)),
                                       time);
    // Placed before the first label that ends after the new time, which keeps the list in the
    // order LabelAt searches.
    auto at = std::find_if(m_labels.begin(), m_labels.end(),
                           [time](const CDVRLabelFile* kept) { return kept->GetEndTime() > time; });
    m_labels.insert(at, label);
    return label;
}

bool CRemoteFindLabelDatas::ModifyLabel(int32_t userId, const std::string& name, int64_t time)
{
    auto it = LabelAt(time);
    if (it == m_labels.end()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, LABEL_ERROR_NOT_FOUND);
        return false;
    }
    CDVRLabelFile* label = *it;
    if (label->GetName() == name)
        return true;
    DLK_LABEL_MODIFY record{};
    CopyTextToField(record.labelId, label->GetLabelId());
    CopyTextToField(record.labelName, name);
    if (!GatedSend("DLK_ModifyRecordLabel", [&] { return DLK_ModifyRecordLabel(userId, &record); })) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    label->SetLabelName(name);
    return true;
}

bool CRemoteFindLabelDatas::DeleteLabel(int32_t userId, int64_t time)
{
    auto it = LabelAt(time);
    if (it == m_labels.end()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, LABEL_ERROR_NOT_FOUND);
        return false;
    }
    DLK_LABEL_DELETE record{};
    record.size = sizeof record;
    record.mode = 1;
    record.count = 1;
    CopyTextToField(record.labelIds[0], (*it)->GetLabelId());
    if (!GatedSend("DLK_DelRecordLabel", [&] { return DLK_DelRecordLabel(userId, &record); })) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    // The pointer is read through the iterator, so the release has to come before the erase.
    m_pool.Release(*it);
    m_labels.erase(it);
    return true;
}

} // namespace Vantic
