/*
 * Takes stream blocks for named recordings, cuts them into frames and writes these to MP4 files
 * that each start at a key frame. Write feeds the parser, TakeUnit decides whether a frame goes to
 * the current file, a new one or nowhere, and StartFile and FinishFile open and end the files.
 * Results and errors go into a queue that one thread empties into the callback. Init has to
 * succeed before Open, and Open before Write and Close. Locks nest in the order recording, m_lock,
 * m_queueLock, so m_lock is released before a recording's lock is taken.
 */
#include "CRecordStore.h"

#include <pthread.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Kept per thread, so LastError answers for the calling thread only; a call that succeeds leaves
// the older value in place.
thread_local int32_t t_lastError = CACHESTORE_ERR_NONE;

// Date and time texts of a local wall-clock time in ms (counted as UTC).
std::string TimeText(std::int64_t localMs, const char* format)
{
    const std::time_t seconds = static_cast<std::time_t>(localMs / 1000);
    std::tm parts = {};
    // gmtime_r adds no zone offset; localtime_r would shift a time that is local already a second
    // time.
    gmtime_r(&seconds, &parts);
    char text[32] = {};
    std::strftime(text, sizeof(text), format, &parts);
    return text;
}

// Cuts a text that is too long and terminates it: with targetBytes 8, ten characters become seven
// and a zero byte. targetBytes must be at least 1, since the subtraction is unsigned.
void CopyText(char* target, std::size_t targetBytes, const std::string& text)
{
    const std::size_t length = std::min(text.size(), targetBytes - 1);
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

} // namespace

// Swaps the map out under m_lock and closes the writers after releasing it, to keep the lock
// order. No messages are made for these files; the join still waits for a callback that is already
// running.
CRecordStore::~CRecordStore()
{
    std::map<std::string, std::shared_ptr<Recording>> records;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        records.swap(m_records);
    }
    for (auto& entry : records) {
        std::lock_guard<std::mutex> guard(entry.second->lock);
        if (entry.second->writer.IsOpen())
            entry.second->writer.Close();
        entry.second->bClosed = true;
    }
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_bStopping = true;
        // Whoever waited for these may be gone already.
        m_queue.clear();
    }
    m_queueWake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool CRecordStore::Fail(int32_t error)
{
    t_lastError = error;
    return false;
}

int32_t CRecordStore::LastError()
{
    return t_lastError;
}

int CRecordStore::Init(const CACHESTORE_RECORD_CONFIG& config)
{
    // Checked before anything changes, so a refused configuration leaves the previous one working.
    if (config.nPathCount < 0 || config.nPathCount > CACHESTORE_MAX_PATHS
        || config.nMaxRecords <= 0 || config.nMaxFileMiB <= 0 || config.nMinFreeMiB < 0) {
        Fail(CACHESTORE_ERR_PARAMETER);
        return -1;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_config = config;
    m_roots.clear();
    for (int i = 0; i < config.nPathCount; ++i) {
        // strnlen bounds the read when a path fills its array without a terminator.
        const std::string root(config.szPaths[i], strnlen(config.szPaths[i], CACHESTORE_MAX_PATH));
        if (!root.empty())
            m_roots.push_back(root);
    }
    m_bInitialised = true;
    {
        std::lock_guard<std::mutex> queueGuard(m_queueLock);
        if (!m_thread.joinable())
            m_thread = std::thread([this] {
                pthread_setname_np(pthread_self(), "cs-deliver");
                Deliver();
            });
    }
    return 0;
}

// Creates missing root folders as a side effect. Making a file in a folder needs write and search
// permission, hence both flags. Free space is not looked at until NewFilePath.
bool CRecordStore::HasUsableRoot() const
{
    // A recording that could never be written is refused at once, not at its first frame.
    for (const std::string& root : m_roots) {
        std::error_code error;
        fs::create_directories(root, error);
        if (!error && fs::is_directory(root, error) && ::access(root.c_str(), W_OK | X_OK) == 0)
            return true;
    }
    return false;
}

bool CRecordStore::Open(const char* name, void* user)
{
    if (name == nullptr || *name == '\0')
        return Fail(CACHESTORE_ERR_PARAMETER);
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_bInitialised)
        return Fail(CACHESTORE_ERR_NOT_INIT);
    if (!HasUsableRoot())
        return Fail(CACHESTORE_ERR_NO_FOLDER);
    if (m_records.count(name) != 0)
        return Fail(CACHESTORE_ERR_EXISTS);
    if (static_cast<int>(m_records.size()) >= m_config.nMaxRecords)
        return Fail(CACHESTORE_ERR_TOO_MANY);
    auto pRecording = std::make_shared<Recording>();
    pRecording->strName = name;
    char safe[CACHESTORE_MAX_PATH] = {};
    // The 200 counts the terminator, so at most 199 bytes of the name are kept. Two names can
    // become equal here, such as a/b and a:b, which both give a_b; StartFile then tells their
    // files apart by number.
    CachestoreSanitizeName(name, safe, 200);
    pRecording->strFileName = safe;
    pRecording->pUser = user;
    m_records[name] = pRecording;
    return true;
}

// Taking the recording out of the map first frees the name for a new Open while this file is still
// being finished. The last messages are delivered later by the thread, so the user pointer can
// reach the callback after Close has returned.
bool CRecordStore::Close(const char* name)
{
    if (name == nullptr)
        return Fail(CACHESTORE_ERR_PARAMETER);
    std::shared_ptr<Recording> pRecording;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_records.find(name);
        if (it == m_records.end())
            return Fail(CACHESTORE_ERR_NOT_FOUND);
        pRecording = it->second;
        m_records.erase(it);
    }
    std::lock_guard<std::mutex> guard(pRecording->lock);
    // Frames still inside the parser belong to the file too.
    pRecording->parser.Flush();
    streamformat::AccessUnit unit;
    while (pRecording->parser.Next(&unit))
        TakeUnit(*pRecording, unit);
    FinishFile(*pRecording);
    // For a Write that took the recording from the map before the erase and was waiting for its
    // lock.
    pRecording->bClosed = true;
    return true;
}

// True means that the data was taken, not that it is on disk: a failed file write shows up only in
// messages. Types other than header and stream are ignored, also with true.
bool CRecordStore::Write(const char* name, int32_t type, const void* data, uint32_t sizeBytes)
{
    if (name == nullptr || (data == nullptr && sizeBytes > 0))
        return Fail(CACHESTORE_ERR_PARAMETER);
    std::shared_ptr<Recording> pRecording;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_records.find(name);
        if (it == m_records.end())
            return Fail(CACHESTORE_ERR_NOT_FOUND);
        pRecording = it->second;
    }
    Recording& recording = *pRecording;
    std::lock_guard<std::mutex> guard(recording.lock);
    if (recording.bClosed)
        return Fail(CACHESTORE_ERR_NOT_FOUND);
    const std::uint8_t* pBytes = static_cast<const std::uint8_t*>(data);
    if (type == CACHESTORE_DATA_HEADER) {
        streamformat::StreamHeader header;
        if (!streamformat::DecodeHeader(pBytes, sizeBytes, &header))
            return Fail(CACHESTORE_ERR_BAD_HEADER);
        // A file is opened with one header, so a new size or codec has to end it. A new base time
        // alone resets the parser but leaves the file open, and a header that repeats all these
        // values disturbs neither.
        const bool bOtherPicture = recording.bHasHeader
            && (header.width != recording.header.width
                || header.height != recording.header.height
                || header.videoCodec != recording.header.videoCodec
                || header.audioCodec != recording.header.audioCodec);
        if (bOtherPicture)
            FinishFile(recording);
        if (!recording.bHasHeader || bOtherPicture
            || header.baseTimeMs != recording.header.baseTimeMs) {
            // A new session: what the parser holds of the old one is of no use.
            recording.parser = streamformat::StreamParser();
            recording.parser.SetHeader(header);
            recording.bWaitKeyFrame = true;
        }
        recording.header = header;
        recording.bHasHeader = true;
        return true;
    }
    if (type != CACHESTORE_DATA_STREAM)
        return true;
    recording.parser.Input(pBytes, sizeBytes);
    streamformat::AccessUnit unit;
    while (recording.parser.Next(&unit))
        TakeUnit(recording, unit);
    return true;
}

// Called with the recording's lock held. Between calls the writer is open whenever bWaitKeyFrame
// is false, because the paths that leave it closed set the flag again; so the frame handed to
// StartFile is a key frame.
void CRecordStore::TakeUnit(Recording& recording, const streamformat::AccessUnit& unit)
{
    if (recording.bDiskFull)
        return;
    if (unit.kind == streamformat::AccessUnit::Audio) {
        if (recording.writer.IsOpen() && !recording.bWaitKeyFrame
            && !recording.writer.WriteAudio(unit))
            FinishFile(recording);
        return;
    }
    // After lost data only a key frame gives a clean picture again.
    if (unit.afterGap && !unit.keyFrame)
        recording.bWaitKeyFrame = true;
    if (recording.bWaitKeyFrame && !unit.keyFrame)
        return;
    recording.bWaitKeyFrame = false;
    if (!recording.writer.IsOpen()) {
        StartFile(recording, unit);
        return;
    }
    std::int64_t maxBytes = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Widened before multiplying: 2048 MiB is 2147483648 bytes, one more than a signed 32-bit
        // value holds.
        maxBytes = static_cast<std::int64_t>(m_config.nMaxFileMiB) * 1024 * 1024;
    }
    // Tested at key frames only, as a file must begin with one, so a file can pass the limit. With
    // 100 MiB, 104857600 bytes, a file of 104857599 bytes goes on until the following key frame.
    if (unit.keyFrame && recording.writer.SizeBytes() >= maxBytes) {
        FinishFile(recording);
        StartFile(recording, unit);
        // The next file goes on with the frames after its key frame.
        recording.bWaitKeyFrame = !recording.writer.IsOpen();
        return;
    }
    if (!recording.writer.WriteVideo(unit))
        FinishFile(recording);
}

// Gives the path without extension in the first root that can be used; later roots serve only when
// earlier ones fail or are short of space. Empty when none is left, and systemError then holds the
// reason of the last root tried, or ENOENT when there are no roots.
std::string CRecordStore::NewFilePath(const Recording& recording, std::int64_t startMs,
                                      int* systemError)
{
    std::vector<std::string> roots;
    bool bFolderPerDay = true;
    std::int64_t minFreeBytes = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        roots = m_roots;
        bFolderPerDay = m_config.nFolderPerDay != 0;
        minFreeBytes = static_cast<std::int64_t>(m_config.nMinFreeMiB) * 1024 * 1024;
    }
    *systemError = ENOENT;
    for (const std::string& root : roots) {
        fs::path folder(root);
        if (bFolderPerDay)
            folder /= TimeText(startMs, "%Y%m%d");
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            *systemError = error.value();
            continue;
        }
        struct statvfs space = {};
        // A minimum of 0 turns the test off, and a folder whose free space cannot be read is used
        // all the same.
        if (minFreeBytes > 0 && ::statvfs(folder.c_str(), &space) == 0
            && static_cast<std::int64_t>(space.f_bavail) * static_cast<std::int64_t>(space.f_frsize)
                   < minFreeBytes) {
            *systemError = ENOSPC;
            continue;
        }
        return (folder / (recording.strFileName + "_" + TimeText(startMs, "%Y%m%d%H%M%S")))
            .string();
    }
    return std::string();
}

// The writer's Open gets the key frame itself, so TakeUnit does not write it again. After a
// failure the next key frame is the next try.
void CRecordStore::StartFile(Recording& recording, const streamformat::AccessUnit& keyFrame)
{
    int systemError = 0;
    const std::string base = NewFilePath(recording, keyFrame.frameTimeMs, &systemError);
    if (base.empty()) {
        ReportError(recording, CACHESTORE_ERR_NO_FOLDER, systemError);
        recording.bWaitKeyFrame = true;
        return;
    }
    streamformat::Mp4Writer::Options options;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        options.bFragmentAtKeyFrame = m_config.nFragmentAtKeyFrame != 0;
        options.bSyncWrite = m_config.bySyncWrite != 0;
    }
    // Stream data can come without a header block; the header held by the parser then serves.
    const streamformat::StreamHeader header
        = recording.bHasHeader ? recording.header : recording.parser.Header();
    // A name already taken gets a number.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string path
            = base + (attempt == 0 ? std::string() : "_" + std::to_string(attempt)) + ".mp4";
        if (recording.writer.Open(path, header, keyFrame, options)) {
            recording.bErrorReported = false;
            return;
        }
        // Only a taken name is worth another number: after base.mp4 come base_1.mp4 to
        // base_999.mp4.
        if (recording.writer.SystemError() != EEXIST)
            break;
    }
    ReportError(recording, CACHESTORE_ERR_WRITE, recording.writer.SystemError());
    recording.bWaitKeyFrame = true;
}

// Ends the current file, if one is open, and queues the result. A clean file is reported as
// finished. One cut short but kept is reported as finished and then, if errors are wanted, as
// failed; otherwise it is removed first and its path is reported.
void CRecordStore::FinishFile(Recording& recording)
{
    if (!recording.writer.IsOpen())
        return;
    // Read before Close, so an earlier write error marks the file as not clean even if Close
    // succeeds.
    const int writeError = recording.writer.SystemError();
    const bool bClean = recording.writer.Close() && writeError == 0;
    Message message;
    const std::string& path = recording.writer.Path();
    std::error_code error;
    const auto sizeBytes = fs::file_size(path, error);
    // A file cut short keeps its whole fragments, closed and with their length; without
    // one there is nothing a player could show, and the file goes.
    if (!bClean && (!recording.writer.FileKept() || error)) {
        fs::remove(path, error);
        message.number = CACHESTORE_MSG_FILE_REMOVED;
        // This message carries just the path as terminated text, not a CACHESTORE_RECORD_FILE, so
        // a callback has to look at the number before it reads the data.
        message.data.assign(path.begin(), path.end());
        message.data.push_back('\0');
    } else {
        message.number = CACHESTORE_MSG_FILE_FINISHED;
        message.data.resize(sizeof(CACHESTORE_RECORD_FILE));
        // Builds the struct inside the byte buffer that the message owns; fields not set below
        // keep their initial values.
        CACHESTORE_RECORD_FILE* pFile = new (message.data.data()) CACHESTORE_RECORD_FILE();
        CopyText(pFile->szName, sizeof(pFile->szName), recording.strName);
        CopyText(pFile->szPath, sizeof(pFile->szPath), path);
        pFile->llStartTimeMs = recording.writer.StartTimeMs();
        pFile->llEndTimeMs = recording.writer.EndTimeMs();
        pFile->llSizeBytes = error ? recording.writer.SizeBytes()
                                   : static_cast<std::int64_t>(sizeBytes);
    }
    message.pUser = recording.pUser;
    Post(std::move(message));
    // Told after the file, so the failure is the last word about it.
    if (!bClean) {
        const int systemError = recording.writer.SystemError();
        // A full disk would take the next file's header and fail again at its first
        // fragment, a file made and removed at every key frame.
        recording.bDiskFull = systemError == ENOSPC || systemError == EDQUOT
                              || systemError == EFBIG;
        ReportError(recording, CACHESTORE_ERR_WRITE, systemError);
    }
    recording.bWaitKeyFrame = true;
}

void CRecordStore::ReportError(Recording& recording, int32_t error, int systemError)
{
    bool bReport = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        bReport = m_config.byReportErrors != 0;
    }
    // Once until a file succeeds again, not at every key frame of a full disk.
    if (!bReport || recording.bErrorReported)
        return;
    // StartFile clears this when a file opens.
    recording.bErrorReported = true;
    Message message;
    message.number = CACHESTORE_MSG_ERROR;
    message.data.resize(sizeof(CACHESTORE_RECORD_FILE));
    CACHESTORE_RECORD_FILE* pFile = new (message.data.data()) CACHESTORE_RECORD_FILE();
    CopyText(pFile->szName, sizeof(pFile->szName), recording.strName);
    CopyText(pFile->szPath, sizeof(pFile->szPath), recording.writer.Path());
    pFile->nError = error;
    pFile->nSystemError = systemError;
    message.pUser = recording.pUser;
    Post(std::move(message));
}

// Callers hold a recording's lock, so the message is only queued here and the callback runs later
// without that lock.
void CRecordStore::Post(Message message)
{
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        if (m_bStopping)
            return;
        m_queue.push_back(std::move(message));
    }
    m_queueWake.notify_all();
}

void CRecordStore::Deliver()
{
    std::unique_lock<std::mutex> lock(m_queueLock);
    for (;;) {
        m_queueWake.wait(lock, [this] { return m_bStopping || !m_queue.empty(); });
        if (m_bStopping)
            return;
        Message message = std::move(m_queue.front());
        m_queue.pop_front();
        CACHESTORE_RecordCallback callback = nullptr;
        // Released before m_lock is taken, because Init takes m_queueLock inside m_lock and the
        // reverse order could deadlock. The callback then runs with no lock of the store held, so
        // it can call Open, Write or Close. Its data is gone once it returns.
        lock.unlock();
        {
            std::lock_guard<std::mutex> guard(m_lock);
            callback = m_config.fnCallback;
        }
        if (callback != nullptr)
            callback(message.number, message.data.data(), message.pUser);
        lock.lock();
    }
}
