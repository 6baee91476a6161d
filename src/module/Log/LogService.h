#pragma once

#include <zrt/ZRT_Mutex.h>
#include <zrt/ZRT_Types.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <deque>
#include <string>

namespace Vantic {

// The process's diagnostic log: callers copy formatted lines into a 2 MB ring
// buffer; one writer thread writes them to the switched-on targets. Log files
// "ClientLog_<n>_W.log" are renamed "ClientLog_<n>.log" when full.
class LogService
{
public:
    static constexpr uint32_t kRingBufferSizeBytes = 0x200000;
    static constexpr uint32_t kDefaultFileSizeLimitBytes = 0x200000;
    static constexpr int kLineBufferSizeBytes = 10240;
    static constexpr int kMaxFolderLength = 256;
    // Without wrap, older files beyond this count are deleted when a file starts.
    static constexpr int kMaxKeptFiles = 50;
    static constexpr unsigned int kWriterStackSizeBytes = 131072;
    static constexpr unsigned int kIdleSleepMs = 5;
    static constexpr int kDefaultLevelThreshold = 3;
    // Longest wait of a closing file target for the lines already accepted.
    static constexpr unsigned int kCloseWaitMs = 2000;

    LogService() = default;
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;
    ~LogService();

    void Init();
    int OpenTarget(int target, const char* folder, unsigned int sizeLimitBytes, int wrap);
    int CloseTarget(int target);
    void SetLevel(int level) { m_nLevel = level; }
    int Fini(bool finish);
    int Write(int level, const char* format, va_list args);

    // The folder used when the file target is opened without one.
    static std::string DefaultFolder();

private:
    struct LineRecord
    {
        uint32_t offsetBytes = 0;
        uint32_t lengthBytes = 0;     // terminating NUL included
        uint32_t reservedBytes = 0;   // length plus bytes skipped at the buffer's end
    };

    int Start();
    int Stop();
    int Push(const char* line, uint32_t lengthBytes);
    bool AnyTargetOn() const;
    void WaitUntilWritten();
    void CloseFileTarget();
    void WriteFile(const char* data, uint32_t sizeBytes);
    void OpenNextFile();
    void ChooseFileNumber();
    void PruneOldFiles();
    std::string WritingName(uint32_t index) const;
    std::string FinalName(uint32_t index) const;
    void WriterLoop();
    static unsigned int WriterThread(void* pParam);

    std::atomic<bool> m_bStarted{false};
    std::atomic<int> m_nLevel{kDefaultLevelThreshold};
    ZRT_Mutex m_startLock;
    std::atomic<bool> m_bFinished{false};
    std::atomic<bool> m_bConsoleOn{false};
    std::atomic<bool> m_bDebuggerOn{false};
    std::atomic<bool> m_bFileOn{false};
    ZRT_HANDLE m_hWriterThread = nullptr;
    std::atomic<int> m_nStopRequest{0};

    ZRT_Mutex m_queueLock;
    char* m_pRingBuffer = nullptr;
    uint32_t m_u32WriteOffset = 0;
    uint32_t m_u32FreeBytes = kRingBufferSizeBytes;
    std::deque<LineRecord> m_queue;
    std::atomic<bool> m_bPushFailed{false};

    ZRT_Mutex m_fileLock;
    int m_nFile = -1;
    uint32_t m_u32FileIndex = 0;
    bool m_bFileIndexChosen = false;
    bool m_bWrap = true;
    uint32_t m_u32SizeLimitBytes = 0;
    std::string m_strFolder;
};

// The one service of the process, created on first use.
LogService& GetLogService();

} // namespace Vantic
