#pragma once

namespace Vantic {

// Levels of WriteLog; a line is written when its level is at most the threshold (3).
enum LogLevel
{
    LOG_LEVEL_DISABLE = 0,
    LOG_LEVEL_ERR = 1,
    LOG_LEVEL_DBG = 2,
    LOG_LEVEL_INF = 3,
};

// Targets of LogOpenTarget and LogCloseTarget.
enum LogTarget
{
    LOG_TARGET_CONSOLE = 0,
    LOG_TARGET_DEBUGGER = 1,
    LOG_TARGET_FILE = 2,
};

// Results of the log functions.
enum LogResult
{
    LOG_OK = 0,
    LOG_ERR_RESOURCE = -1,      // ring buffer or writer thread could not be made
    LOG_ERR_NOT_STARTED = -2,   // finished (start refused) or not started (line refused)
    LOG_ERR_LEVEL = -3,         // level above the threshold
    LOG_ERR_BUFFER_FULL = -4,   // no room in the ring buffer; the line is lost
    LOG_ERR_NO_TARGET = -5,
    LOG_ERR_ARGUMENT = -6,
    LOG_ERR_FORMAT = -7,        // formatting failed or the line is too long
    LOG_ERR_OPEN_FILE = -8,     // writer thread only
};

int LogInit();
// Target 2 (file): folder of the log files (nullptr: the application folder's
// "Log/"), sizeLimitBytes per file (0: 2 MB), wrap nonzero cycles 100 file numbers.
int LogOpenTarget(int target, const char* folder, unsigned int sizeLimitBytes, int wrap);
int LogCloseTarget(int target);
int LogSetLevel(int level);
// Stops the writer after it has written what waits; with finish set no later
// line starts it again.
int LogFini(bool finish);
// Formats one line "[yyyy-mm-dd hh:mm:ss.mmm][LVL] text\r\n" and queues it; never
// blocks on disk. By convention the text starts with "[tag][Class::Method]".
int WriteLog(int level, const char* sourceFile, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

} // namespace Vantic

// Shorthand that passes the caller's file and line.
#define VANTIC_LOG(level, ...) ::Vantic::WriteLog((level), __FILE__, __LINE__, __VA_ARGS__)
