#include "module/Log/LogService.h"

#include "module/Log/Log.h"

#include <zrt/ZRT_Debug.h>
#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Thread.h>
#include <zrt/ZRT_Time.h>

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace Vantic {

namespace {

const char* const kLevelNames[] = {"DISABLE", "ERR", "DBG", "INF"};
const char* const kFilePrefix = "ClientLog_";
constexpr uint32_t kWrapFileCount = 100;

const char* LevelName(int level)
{
    if (level >= 0 && level < static_cast<int>(sizeof(kLevelNames) / sizeof(kLevelNames[0])))
        return kLevelNames[level];
    return "UNK";
}

// The number of a log file name, 0 when the name is not one of ours.
uint32_t LogFileNumber(const char* name)
{
    const size_t prefixLength = std::strlen(kFilePrefix);
    if (std::strncmp(name, kFilePrefix, prefixLength) != 0)
        return 0;
    const char* pDigits = name + prefixLength;
    const char* pEnd = pDigits;
    while (*pEnd >= '0' && *pEnd <= '9')
        ++pEnd;
    if (pEnd == pDigits || pEnd - pDigits > 9)
        return 0;
    if (std::strcmp(pEnd, ".log") != 0 && std::strcmp(pEnd, "_W.log") != 0)
        return 0;
    return static_cast<uint32_t>(std::strtoul(pDigits, nullptr, 10));
}

} // namespace

LogService& GetLogService()
{
    static LogService s_service;
    return s_service;
}

LogService::~LogService()
{
    Stop();
}

// The program names the application folder's "Log/" when it opens the file
// target (the log lies below the utilities that find that folder); without one
// the log goes to the working folder's.
std::string LogService::DefaultFolder()
{
    return std::string("Log/");
}

void LogService::Init()
{
    m_bFinished = false;
}

bool LogService::AnyTargetOn() const
{
    return m_bConsoleOn.load() || m_bDebuggerOn.load() || m_bFileOn.load();
}

int LogService::OpenTarget(int target, const char* folder, unsigned int sizeLimitBytes,
                           int wrap)
{
    switch (target) {
    case LOG_TARGET_CONSOLE:
        m_bConsoleOn = true;
        return LOG_OK;
    case LOG_TARGET_DEBUGGER:
        m_bDebuggerOn = true;
        return LOG_OK;
    case LOG_TARGET_FILE:
        break;
    default:
        return LOG_ERR_ARGUMENT;
    }

    ZRT_Guard guard(m_fileLock);
    std::string path = folder != nullptr ? std::string(folder) : DefaultFolder();
    if (path.size() > static_cast<size_t>(kMaxFolderLength))
        return LOG_ERR_ARGUMENT;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.back() != '/')
        path += '/';
    m_strFolder = path;
    m_u32SizeLimitBytes = sizeLimitBytes != 0 ? sizeLimitBytes : kDefaultFileSizeLimitBytes;
    // Every level of the folder, so that a fresh application folder works too.
    for (size_t position = path.find('/', 1); position != std::string::npos;
         position = path.find('/', position + 1)) {
        ZRT_MakeDir(path.substr(0, position).c_str());
    }
    m_bWrap = wrap != 0;
    m_u32FileIndex = 0;
    m_bFileIndexChosen = false;
    m_bFileOn = true;
    return LOG_OK;
}

void LogService::CloseFileTarget()
{
    ZRT_Guard guard(m_fileLock);
    m_bFileOn = false;
    if (m_nFile >= 0) {
        ZRT_FileClose(m_nFile);
        m_nFile = -1;
    }
    m_strFolder.clear();
    m_u32SizeLimitBytes = 0;
    m_bWrap = true;
    m_bFileIndexChosen = false;
}

int LogService::CloseTarget(int target)
{
    switch (target) {
    case LOG_TARGET_CONSOLE:
        m_bConsoleOn = false;
        break;
    case LOG_TARGET_DEBUGGER:
        m_bDebuggerOn = false;
        break;
    case LOG_TARGET_FILE:
        // Lines already accepted are written before the file closes.
        WaitUntilWritten();
        CloseFileTarget();
        break;
    default:
        return LOG_ERR_ARGUMENT;
    }
    if (!AnyTargetOn())
        Stop();
    return LOG_OK;
}

void LogService::WaitUntilWritten()
{
    for (unsigned int waitedMs = 0; waitedMs < kCloseWaitMs && m_bStarted.load();
         waitedMs += kIdleSleepMs) {
        {
            ZRT_Guard guard(m_queueLock);
            if (m_queue.empty() && m_u32FreeBytes == kRingBufferSizeBytes)
                return;
        }
        ZRT_Sleep(kIdleSleepMs);
    }
}

int LogService::Fini(bool finish)
{
    m_bFinished = finish;
    return Stop();
}

int LogService::Start()
{
    ZRT_Guard guard(m_startLock);
    if (m_bStarted.load())
        return LOG_OK;
    if (m_bFinished.load())
        return LOG_ERR_NOT_STARTED;
    {
        ZRT_Guard queueGuard(m_queueLock);
        if (m_pRingBuffer == nullptr) {
            m_pRingBuffer = new (std::nothrow) char[kRingBufferSizeBytes];
            if (m_pRingBuffer == nullptr)
                return LOG_ERR_RESOURCE;
            m_u32WriteOffset = 0;
            m_u32FreeBytes = kRingBufferSizeBytes;
            m_queue.clear();
        }
    }
    m_nStopRequest = 0;
    m_hWriterThread = ZRT_Thread_Create(&LogService::WriterThread, this, kWriterStackSizeBytes,
                                        0, 0, nullptr);
    if (m_hWriterThread == nullptr)
        return LOG_ERR_RESOURCE;
    m_bStarted = true;
    return LOG_OK;
}

int LogService::Stop()
{
    ZRT_Guard guard(m_startLock);
    if (!m_bStarted.load())
        return LOG_OK;
    m_bStarted = false;
    m_nStopRequest = 1;
    // The buffer is freed only after the writer has ended, so the process exit
    // (the destructor) waits as well.
    ZRT_Thread_Wait(std::exchange(m_hWriterThread, nullptr));
    CloseFileTarget();
    ZRT_Guard queueGuard(m_queueLock);
    m_queue.clear();
    delete[] m_pRingBuffer;
    m_pRingBuffer = nullptr;
    m_u32WriteOffset = 0;
    m_u32FreeBytes = kRingBufferSizeBytes;
    return LOG_OK;
}

int LogService::Write(int level, const char* format, va_list args)
{
    if (format == nullptr)
        return LOG_ERR_ARGUMENT;
    if (level > m_nLevel.load())
        return LOG_ERR_LEVEL;
    if (!AnyTargetOn())
        return LOG_ERR_NO_TARGET;
    if (!m_bStarted.load()) {
        const int result = Start();
        if (result != LOG_OK)
            return result;
    }

    ZRT_LocalTime now;
    ZRT_GetLocalTime(&now);
    char line[kLineBufferSizeBytes];
    const int prefixLength = std::snprintf(line, kLineBufferSizeBytes - 1,
                                           "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ", now.year,
                                           now.month, now.day, now.hour, now.minute, now.second,
                                           now.millisecond, LevelName(level));
    if (prefixLength < 0 || prefixLength >= kLineBufferSizeBytes - 1)
        return LOG_ERR_FORMAT;
    const int textLimit = kLineBufferSizeBytes - 1 - prefixLength;
    const int textLength = std::vsnprintf(line + prefixLength, static_cast<size_t>(textLimit),
                                          format, args);
    // A line that does not fit is dropped, never cut.
    if (textLength < 0 || textLength >= textLimit)
        return LOG_ERR_FORMAT;
    const int lineLength = prefixLength + textLength;
    if (lineLength + 3 > kLineBufferSizeBytes)
        return LOG_ERR_FORMAT;
    line[lineLength] = '\r';
    line[lineLength + 1] = '\n';
    line[lineLength + 2] = '\0';
    return Push(line, static_cast<uint32_t>(lineLength + 3));
}

int LogService::Push(const char* line, uint32_t lengthBytes)
{
    ZRT_Guard guard(m_queueLock);
    if (!m_bStarted.load() || m_pRingBuffer == nullptr)
        return LOG_ERR_NOT_STARTED;
    // Queued bytes run from the oldest record up to the write offset, so the free
    // bytes start at the write offset; a line never wraps around the end.
    uint32_t offsetBytes = m_u32WriteOffset;
    uint32_t reservedBytes = lengthBytes;
    if (kRingBufferSizeBytes - m_u32WriteOffset < lengthBytes) {
        offsetBytes = 0;
        reservedBytes = (kRingBufferSizeBytes - m_u32WriteOffset) + lengthBytes;
    }
    if (m_u32FreeBytes < reservedBytes)
        return LOG_ERR_BUFFER_FULL;
    LineRecord record;
    record.offsetBytes = offsetBytes;
    record.lengthBytes = lengthBytes;
    record.reservedBytes = reservedBytes;
    try {
        m_queue.push_back(record);
    } catch (const std::bad_alloc&) {
        // Reported by the writer, which holds no queue lock when it writes.
        m_bPushFailed = true;
        return LOG_ERR_RESOURCE;
    }
    std::memcpy(m_pRingBuffer + offsetBytes, line, lengthBytes);
    m_u32WriteOffset = offsetBytes + lengthBytes;
    if (m_u32WriteOffset == kRingBufferSizeBytes)
        m_u32WriteOffset = 0;
    m_u32FreeBytes -= reservedBytes;
    return LOG_OK;
}

unsigned int LogService::WriterThread(void* pParam)
{
    pthread_setname_np(pthread_self(), "LogWriter");
    static_cast<LogService*>(pParam)->WriterLoop();
    return 0;
}

void LogService::WriterLoop()
{
    std::vector<char> pushFailedLine;
    for (;;) {
        if (m_bPushFailed.exchange(false)) {
            ZRT_LocalTime now;
            ZRT_GetLocalTime(&now);
            char text[128] = {};
            const int length = std::snprintf(
                text, sizeof(text),
                "[%04u-%02u-%02u %02u:%02u:%02u.%03u][ERR] push_back allo exception\r\n",
                now.year, now.month, now.day, now.hour, now.minute, now.second,
                now.millisecond);
            if (length > 0) {
                if (m_bConsoleOn.load()) {
                    std::fputs(text, stdout);
                    std::fflush(stdout);
                }
                if (m_bDebuggerOn.load())
                    ZRT_OutputDebug("%s", text);
                WriteFile(text, static_cast<uint32_t>(length));
            }
        }

        LineRecord record;
        const char* pLine = nullptr;
        {
            ZRT_Guard guard(m_queueLock);
            if (!m_queue.empty()) {
                record = m_queue.front();
                m_queue.pop_front();
                pLine = m_pRingBuffer + record.offsetBytes;
            }
        }
        if (pLine == nullptr) {
            if (m_nStopRequest.load() != 0)
                break;
            ZRT_Sleep(kIdleSleepMs);
            continue;
        }

        if (m_bConsoleOn.load()) {
            std::fputs(pLine, stdout);
            std::fflush(stdout);
        }
        if (m_bDebuggerOn.load())
            ZRT_OutputDebug("%s", pLine);
        WriteFile(pLine, record.lengthBytes - 1);

        ZRT_Guard guard(m_queueLock);
        m_u32FreeBytes += record.reservedBytes;
        if (m_queue.empty()) {
            // Nothing queued: start again at the front for the longest free run.
            m_u32FreeBytes = kRingBufferSizeBytes;
            m_u32WriteOffset = 0;
        }
    }
}

std::string LogService::WritingName(uint32_t index) const
{
    return m_strFolder + kFilePrefix + std::to_string(index + 1) + "_W.log";
}

std::string LogService::FinalName(uint32_t index) const
{
    return m_strFolder + kFilePrefix + std::to_string(index + 1) + ".log";
}

void LogService::ChooseFileNumber()
{
    // Start above every file in the folder: earlier runs' logs (a crash's among
    // them) and another instance's current file stay untouched.
    uint32_t highestNumber = 0;
    ZRT_HANDLE hDir = ZRT_OpenDir(m_strFolder.c_str());
    if (hDir != nullptr) {
        ZRT_FileInfo info;
        while (ZRT_FindFileInDir(hDir, &info) == 0) {
            if (!info.isDir)
                highestNumber = std::max(highestNumber, LogFileNumber(info.name));
        }
        ZRT_CloseDir(hDir);
    }
    const uint32_t index = m_bFileIndexChosen ? m_u32FileIndex : 0;
    m_u32FileIndex = std::max(index, highestNumber);
    m_bFileIndexChosen = true;
}

void LogService::PruneOldFiles()
{
    std::vector<std::pair<uint32_t, std::string>> files;
    ZRT_HANDLE hDir = ZRT_OpenDir(m_strFolder.c_str());
    if (hDir == nullptr)
        return;
    ZRT_FileInfo info;
    while (ZRT_FindFileInDir(hDir, &info) == 0) {
        const uint32_t number = info.isDir ? 0 : LogFileNumber(info.name);
        if (number != 0)
            files.emplace_back(number, info.name);
    }
    ZRT_CloseDir(hDir);
    if (files.size() < static_cast<size_t>(kMaxKeptFiles))
        return;
    std::sort(files.begin(), files.end());
    // Room for the file about to start.
    const size_t deleteCount = files.size() - static_cast<size_t>(kMaxKeptFiles) + 1;
    for (size_t i = 0; i < deleteCount; ++i)
        ZRT_DeleteFile((m_strFolder + files[i].second).c_str());
}

void LogService::OpenNextFile()
{
    if (m_bWrap) {
        // Cycling numbers: the old file of this number makes room.
        ZRT_DeleteFile(FinalName(m_u32FileIndex).c_str());
    } else {
        ChooseFileNumber();
        PruneOldFiles();
    }
    const std::string name = WritingName(m_u32FileIndex);
    // The log names users and device addresses: it is its owner's alone.
    m_nFile = ZRT_FileOpen(name.c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE
                                             | ZRT_FILE_PRIVATE);
    if (m_nFile < 0)
        ZRT_OutputDebug("LogService OpenFile[%s] failed", name.c_str());
}

void LogService::WriteFile(const char* data, uint32_t sizeBytes)
{
    ZRT_Guard guard(m_fileLock);
    if (!m_bFileOn.load())
        return;
    if (m_nFile >= 0) {
        const int64_t fileSizeBytes = ZRT_FileSeek(m_nFile, 0, ZRT_SEEK_END);
        if (fileSizeBytes >= 0
            && static_cast<uint64_t>(fileSizeBytes) + sizeBytes > m_u32SizeLimitBytes) {
            ZRT_FileClose(m_nFile);
            m_nFile = -1;
            ZRT_RenameFile(WritingName(m_u32FileIndex).c_str(),
                           FinalName(m_u32FileIndex).c_str());
            m_u32FileIndex = m_bWrap ? (m_u32FileIndex + 1) % kWrapFileCount
                                     : m_u32FileIndex + 1;
        }
    }
    if (m_nFile < 0) {
        OpenNextFile();
        if (m_nFile < 0)
            return;
    }
    ZRT_FileWrite(m_nFile, data, sizeBytes);
}

} // namespace Vantic
