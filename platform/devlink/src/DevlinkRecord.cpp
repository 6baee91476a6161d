// The recording calls: searches read the device's batches into a queue and hand entries
// out one by one; playback is an attached stream whose flow a session call controls.
#include "devlink/Devlink.h"

#include "CAttachment.h"
#include "CLibrary.h"
#include "FindTable.h"
#include "CSession.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace devlink;

namespace {

// One open search and the entries of the batches read so far.
struct CFind {
    std::mutex mutex;
    std::shared_ptr<CSession> session;
    std::uint32_t searchId = 0;
    FindKind kind = FindKind::File;
    std::size_t entryBytes = 0;
    std::deque<std::vector<std::uint8_t>> entries;
    bool finished = false;
    bool failed = false;
    std::uint32_t failError = DLK_ERR_NONE;
    bool delivered = false;
};

class CFindTable
{
public:
    static CFindTable& Instance()
    {
        static CFindTable table;
        return table;
    }
    std::int32_t Add(const std::shared_ptr<CFind>& find)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::int32_t handle = m_next;
        m_next = m_next == 0x7FFFFFFF ? 0 : m_next + 1;
        m_finds[handle] = find;
        return handle;
    }
    std::shared_ptr<CFind> Find(std::int32_t handle, FindKind kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_finds.find(handle);
        return it == m_finds.end() || it->second->kind != kind ? nullptr : it->second;
    }
    std::shared_ptr<CFind> Take(std::int32_t handle, FindKind kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_finds.find(handle);
        if (it == m_finds.end() || it->second->kind != kind)
            return nullptr;
        std::shared_ptr<CFind> find = it->second;
        m_finds.erase(it);
        return find;
    }

private:
    std::mutex m_mutex;
    std::map<std::int32_t, std::shared_ptr<CFind>> m_finds;
    std::int32_t m_next = 0;
};

} // namespace

namespace devlink {

std::int32_t StartFind(std::int32_t userId, FindKind kind, const void* condition,
                       std::size_t conditionBytes, std::size_t entryBytes)
{
    if (condition == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::FindStart, 0, static_cast<std::uint32_t>(kind), condition,
                       conditionBytes, 4, &output, &error)) {
        SetLastError(error);
        return -1;
    }
    CWireReader reader(output);
    auto find = std::make_shared<CFind>();
    find->searchId = reader.U32();
    if (!reader.Done()) {
        SetLastError(DLK_ERR_BAD_DATA);
        return -1;
    }
    find->session = session;
    find->kind = kind;
    find->entryBytes = entryBytes;
    SetLastError(DLK_ERR_NONE);
    return CFindTable::Instance().Add(find);
}

// Reads the next batch into the queue; a failure is kept on the find.
static void ReadBatch(CFind& find)
{
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    const auto maxEntryBytes = static_cast<std::uint32_t>(kFindBatchEntries * find.entryBytes);
    if (!find.session->Call(Op::FindNext, 0, find.searchId, nullptr, 0, maxEntryBytes + 12,
                            &output, &error)) {
        find.failed = true;
        find.failError = error;
        return;
    }
    CWireReader reader(output);
    const auto state = static_cast<FindState>(reader.U32());
    const std::uint32_t stateError = reader.U32();
    const std::vector<std::uint8_t> entries = reader.Blob(maxEntryBytes);
    if (!reader.Done() || entries.size() % find.entryBytes != 0
        || state > FindState::Failed) {
        find.failed = true;
        find.failError = DLK_ERR_BAD_DATA;
        return;
    }
    for (std::size_t offset = 0; offset < entries.size(); offset += find.entryBytes)
        find.entries.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(offset),
                                  entries.begin()
                                      + static_cast<std::ptrdiff_t>(offset + find.entryBytes));
    if (state == FindState::Finished) {
        find.finished = true;
    } else if (state == FindState::Failed) {
        find.failed = true;
        find.failError =
            stateError == DLK_ERR_NONE ? DLK_ERR_NOT_PERMITTED : FromDevice(stateError);
    }
}

int NextEntry(std::int32_t handle, FindKind kind, void* out, std::size_t entryBytes)
{
    std::shared_ptr<CFind> find = CFindTable::Instance().Find(handle, kind);
    if (find == nullptr || out == nullptr) {
        SetLastError(find == nullptr ? DLK_ERR_HANDLE : DLK_ERR_PARAMETER);
        return DLK_FILE_EXCEPTION;
    }
    std::lock_guard<std::mutex> lock(find->mutex);
    if (find->entries.empty() && !find->finished && !find->failed)
        ReadBatch(*find);
    if (!find->entries.empty()) {
        std::memcpy(out, find->entries.front().data(), entryBytes);
        find->entries.pop_front();
        find->delivered = true;
        SetLastError(DLK_ERR_NONE);
        return DLK_FILE_SUCCESS;
    }
    if (find->failed) {
        SetLastError(find->failError);
        return DLK_FILE_EXCEPTION;
    }
    SetLastError(DLK_ERR_NONE);
    if (find->finished)
        return find->delivered ? DLK_NOMOREFILE : DLK_FILE_NOFIND;
    // A device still looking, or a batch that came empty: ask again.
    return DLK_ISFINDING;
}

int CloseFind(std::int32_t handle, FindKind kind)
{
    std::shared_ptr<CFind> find = CFindTable::Instance().Take(handle, kind);
    if (find == nullptr)
        return Fail(DLK_ERR_HANDLE);
    std::lock_guard<std::mutex> lock(find->mutex);
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    // The device forgets the search when the login ends anyway; a failure here loses nothing.
    if (find->session->IsAlive())
        find->session->Call(Op::FindClose, 0, find->searchId, nullptr, 0, 0, &output, &error);
    return Succeed();
}

} // namespace devlink

namespace {

std::shared_ptr<CAttachment> PlaybackOf(std::int32_t playHandle)
{
    std::shared_ptr<CAttachment> attachment = CLibrary::Instance().FindAttachment(playHandle);
    if (attachment == nullptr || attachment->Kind() != AttachKind::Playback) {
        SetLastError(DLK_ERR_HANDLE);
        return nullptr;
    }
    return attachment;
}

std::int32_t OpenPlayback(std::int32_t userId, PlayKind kind, std::int32_t channel,
                          const std::vector<std::uint8_t>& input)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::PlayOpen, channel, static_cast<std::uint32_t>(kind), input.data(),
                       input.size(), 4, &output, &error)) {
        SetLastError(error);
        return -1;
    }
    CWireReader reader(output);
    const std::uint32_t playId = reader.U32();
    if (!reader.Done()) {
        SetLastError(DLK_ERR_BAD_DATA);
        return -1;
    }
    std::shared_ptr<CAttachment> attachment = CAttachment::Open(
        *session, AttachKind::Playback, static_cast<std::int32_t>(playId), 0, &error);
    if (attachment == nullptr) {
        session->Call(Op::PlayClose, static_cast<std::int32_t>(playId), 0, nullptr, 0, 0,
                      &output, &error);
        SetLastError(error);
        return -1;
    }
    const std::int32_t handle = CLibrary::Instance().AddAttachment(attachment);
    attachment->Start(handle);
    SetLastError(DLK_ERR_NONE);
    return handle;
}

// deviceRefused, when given, tells a failure the device answered from a lost login.
int PlayCall(std::int32_t playHandle, Op op, std::uint32_t arg, const void* input,
             std::size_t inputBytes, std::vector<std::uint8_t>* output,
             bool* deviceRefused = nullptr)
{
    if (deviceRefused != nullptr)
        *deviceRefused = false;
    std::shared_ptr<CAttachment> attachment = PlaybackOf(playHandle);
    if (attachment == nullptr)
        return 0;
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(attachment->UserId());
    if (session == nullptr)
        return 0;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(op, attachment->Channel(), arg, input, inputBytes, 64, output, &error)) {
        if (deviceRefused != nullptr)
            *deviceRefused = session->IsAlive();
        return Fail(error);
    }
    return Succeed();
}

int RecordCall(std::int32_t userId, Op op, const void* record, std::size_t recordBytes)
{
    if (record == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(op, 0, 0, record, recordBytes, 0, &output, &error))
        return Fail(error);
    return Succeed();
}

template <typename T>
std::vector<std::uint8_t> BytesOf(const T& record)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(begin, begin + sizeof record);
}

} // namespace

std::int32_t DLK_FindFile_V30(std::int32_t userId, const DLK_FILECOND_V30* condition)
{
    return StartFind(userId, FindKind::File, condition, sizeof(DLK_FILECOND_V30),
                     sizeof(DLK_FINDDATA_V30));
}

int DLK_FindNextFile_V30(std::int32_t findHandle, DLK_FINDDATA_V30* data)
{
    return NextEntry(findHandle, FindKind::File, data, sizeof(DLK_FINDDATA_V30));
}

int DLK_FindClose_V30(std::int32_t findHandle)
{
    // Closes record-file and event searches alike.
    if (CFindTable::Instance().Find(findHandle, FindKind::Event) != nullptr)
        return CloseFind(findHandle, FindKind::Event);
    return CloseFind(findHandle, FindKind::File);
}

std::int32_t DLK_FindFileByEvent(std::int32_t userId, const DLK_EVENT_COND* condition)
{
    return StartFind(userId, FindKind::Event, condition, sizeof(DLK_EVENT_COND),
                     sizeof(DLK_EVENT_FINDDATA));
}

int DLK_FindNextEvent(std::int32_t findHandle, DLK_EVENT_FINDDATA* data)
{
    return NextEntry(findHandle, FindKind::Event, data, sizeof(DLK_EVENT_FINDDATA));
}

std::int32_t DLK_FindPicture(std::int32_t userId, const DLK_PICTURE_COND* condition)
{
    return StartFind(userId, FindKind::Picture, condition, sizeof(DLK_PICTURE_COND),
                     sizeof(DLK_PICTURE_FINDDATA));
}

int DLK_FindNextPicture(std::int32_t findHandle, DLK_PICTURE_FINDDATA* data)
{
    return NextEntry(findHandle, FindKind::Picture, data, sizeof(DLK_PICTURE_FINDDATA));
}

int DLK_CloseFindPicture(std::int32_t findHandle)
{
    return CloseFind(findHandle, FindKind::Picture);
}

int DLK_GetPicture_V30(std::int32_t userId, const char* fileName, char* buffer,
                       std::uint32_t bufferSize, std::uint32_t* returnedSize)
{
    if (fileName == nullptr || buffer == nullptr || returnedSize == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    const std::size_t nameBytes = strnlen(fileName, DLK_PICTURE_NAME_LEN);
    if (nameBytes == 0)
        return Fail(DLK_ERR_PARAMETER);
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::GetPicture, 0, 0, fileName, nameBytes, bufferSize, &output, &error))
        return Fail(error);
    // The device was told the room there is; a longer answer is not to be trusted.
    if (output.size() > bufferSize)
        return Fail(DLK_ERR_BAD_DATA);
    std::memcpy(buffer, output.data(), output.size());
    *returnedSize = static_cast<std::uint32_t>(output.size());
    return Succeed();
}

std::int32_t DLK_FindFile_PCNVR(std::int32_t userId, const DLK_PCNVR_FILECOND* condition)
{
    return StartFind(userId, FindKind::PcnvrFile, condition, sizeof(DLK_PCNVR_FILECOND),
                     sizeof(DLK_PCNVR_FINDDATA));
}

int DLK_FindNextFile_PCNVR(std::int32_t findHandle, DLK_PCNVR_FINDDATA* data)
{
    return NextEntry(findHandle, FindKind::PcnvrFile, data, sizeof(DLK_PCNVR_FINDDATA));
}

int DLK_FindClose_PCNVR(std::int32_t findHandle)
{
    return CloseFind(findHandle, FindKind::PcnvrFile);
}

std::int32_t DLK_FindRecordLabel(std::int32_t userId, const DLK_LABEL_COND* condition)
{
    return StartFind(userId, FindKind::Label, condition, sizeof(DLK_LABEL_COND),
                     sizeof(DLK_LABEL_FINDDATA));
}

int DLK_FindNextLabel(std::int32_t findHandle, DLK_LABEL_FINDDATA* data)
{
    return NextEntry(findHandle, FindKind::Label, data, sizeof(DLK_LABEL_FINDDATA));
}

int DLK_StopFindLabel(std::int32_t findHandle)
{
    return CloseFind(findHandle, FindKind::Label);
}

std::int32_t DLK_SmartSearch(std::int32_t userId, const DLK_SMART_COND* condition)
{
    return StartFind(userId, FindKind::Smart, condition, sizeof(DLK_SMART_COND),
                     sizeof(DLK_SMART_RESULT));
}

int DLK_SearchNextInfo(std::int32_t findHandle, DLK_SMART_RESULT* data)
{
    return NextEntry(findHandle, FindKind::Smart, data, sizeof(DLK_SMART_RESULT));
}

int DLK_StopSearch(std::int32_t findHandle)
{
    return CloseFind(findHandle, FindKind::Smart);
}

int DLK_InsertRecordLabel(std::int32_t playHandle, const DLK_LABEL_INSERT* label,
                          char labelId[DLK_LABEL_ID_LEN])
{
    if (label == nullptr || labelId == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    std::vector<std::uint8_t> output;
    if (!PlayCall(playHandle, Op::LabelInsert, 0, label, sizeof *label, &output))
        return 0;
    if (output.size() != DLK_LABEL_ID_LEN)
        return Fail(DLK_ERR_BAD_DATA);
    std::memcpy(labelId, output.data(), DLK_LABEL_ID_LEN);
    return Succeed();
}

int DLK_ModifyRecordLabel(std::int32_t userId, const DLK_LABEL_MODIFY* label)
{
    return RecordCall(userId, Op::LabelModify, label, sizeof(DLK_LABEL_MODIFY));
}

int DLK_DelRecordLabel(std::int32_t userId, const DLK_LABEL_DELETE* labels)
{
    return RecordCall(userId, Op::LabelDelete, labels, sizeof(DLK_LABEL_DELETE));
}

std::int32_t DLK_PlayBackByTime(std::int32_t userId, std::int32_t channel,
                                const DLK_TIME* startTime, const DLK_TIME* stopTime,
                                void* window)
{
    (void)window;
    if (startTime == nullptr || stopTime == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    std::vector<std::uint8_t> input = BytesOf(*startTime);
    const std::vector<std::uint8_t> stop = BytesOf(*stopTime);
    input.insert(input.end(), stop.begin(), stop.end());
    return OpenPlayback(userId, PlayKind::ByTime, channel, input);
}

std::int32_t DLK_PlayBackByName(std::int32_t userId, const char* fileName, void* window)
{
    (void)window;
    if (fileName == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    CWireWriter input;
    input.Text(std::string(fileName, strnlen(fileName, 100)));
    return OpenPlayback(userId, PlayKind::ByName, 0, input.Bytes());
}

std::int32_t DLK_PlayBackByTime_PCNVR(std::int32_t userId, const DLK_PCNVR_PLAYCOND* condition)
{
    if (condition == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    return OpenPlayback(userId, PlayKind::PcnvrByTime, condition->channel, BytesOf(*condition));
}

int DLK_SetPlayDataCallBack(std::int32_t playHandle, DLK_PlayDataCallback callback, void* user)
{
    std::shared_ptr<CAttachment> attachment = PlaybackOf(playHandle);
    if (attachment == nullptr)
        return 0;
    attachment->SetDataCallback(callback, user);
    return Succeed();
}

int DLK_PlayBackControl(std::int32_t playHandle, std::uint32_t command, std::uint32_t inValue,
                        std::uint32_t* outValue)
{
    std::uint32_t outLength = 0;
    return DLK_PlayBackControl_V40(playHandle, command, &inValue, sizeof inValue, outValue,
                                   &outLength);
}

int DLK_PlayBackControl_V40(std::int32_t playHandle, std::uint32_t command, const void* inBuffer,
                            std::uint32_t inLength, void* outBuffer, std::uint32_t* outLength)
{
    std::uint32_t inputBytes = 0;
    switch (command) {
    case DLK_PLAYSETPOS:
    case DLK_PLAY_SETSPEED:
        inputBytes = 4;
        break;
    case DLK_PLAYSETTIME:
        inputBytes = sizeof(DLK_TIME);
        break;
    default:
        break;
    }
    if (inputBytes > 0 && (inBuffer == nullptr || inLength < inputBytes))
        return Fail(DLK_ERR_PARAMETER);
    std::shared_ptr<CAttachment> attachment = PlaybackOf(playHandle);
    const bool moves = command == DLK_PLAYSETPOS || command == DLK_PLAYSETTIME;
    if (attachment != nullptr && moves)
        attachment->CountPositionChange(1);
    std::vector<std::uint8_t> output;
    bool deviceRefused = false;
    if (!PlayCall(playHandle, Op::PlayControl, command, inBuffer, inputBytes, &output,
                  &deviceRefused)) {
        if (attachment != nullptr && moves)
            attachment->CountPositionChange(-1);
        // The device broke the stream off, but what it sent before may still be on the data
        // link: the caller hears of the break once that has reached the callback, so a stop
        // right after it keeps every frame that came.
        if (attachment != nullptr && deviceRefused && DLK_GetLastError() == DLK_ERR_RECEIVE)
            attachment->AwaitDeliveryAfterBreak();
        return 0;
    }
    if (output.size() != 0 && output.size() != 4)
        return Fail(DLK_ERR_BAD_DATA);
    // The device has sent everything; the end counts once the data link has delivered it,
    // or a caller that stops now would lose the tail still on its way.
    if (attachment != nullptr && command == DLK_PLAYGETPOS && output.size() == 4) {
        std::uint32_t position = 0;
        std::memcpy(&position, output.data(), 4);
        if (position == 100 && !attachment->EndDelivered()) {
            position = 99;
            std::memcpy(output.data(), &position, 4);
        }
    }
    if (output.size() == 4) {
        if (outBuffer != nullptr)
            std::memcpy(outBuffer, output.data(), 4);
        if (outLength != nullptr)
            *outLength = 4;
    } else if (outLength != nullptr) {
        *outLength = 0;
    }
    return Succeed();
}

int DLK_StopPlayBack(std::int32_t playHandle)
{
    std::shared_ptr<CAttachment> attachment = PlaybackOf(playHandle);
    if (attachment == nullptr)
        return 0;
    // Listed until stopped, as a live stream is; the stop that takes it closes the play.
    attachment->Stop();
    if (CLibrary::Instance().TakeAttachment(playHandle) == nullptr)
        return Succeed();
    std::shared_ptr<CSession> session = CLibrary::Instance().FindSession(attachment->UserId());
    if (session != nullptr && session->IsAlive()) {
        std::vector<std::uint8_t> output;
        std::uint32_t error = DLK_ERR_NONE;
        session->Call(Op::PlayClose, attachment->Channel(), 0, nullptr, 0, 0, &output, &error);
    }
    return Succeed();
}
