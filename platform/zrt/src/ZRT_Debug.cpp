/*
 * Formats a debug line into a fixed buffer and passes it to one process-wide handler, which can be
 * exchanged at run time.
 */
#include "zrt/ZRT_Debug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void WriteToStandardError(const char* text)
{
    std::fputs(text, stderr);
}

std::atomic<ZRT_DebugOutputHandler> g_debugOutputHandler{&WriteToStandardError};

} // namespace

void ZRT_OutputDebug(const char* format, ...)
{
    if (format == nullptr)
        return;
    char text[4096] = {};
    va_list args;
    va_start(args, format);
    // At most 4094 characters are kept, so an added line end fits at index 4094 and the zero at
    // 4095.
    const int length = std::vsnprintf(text, sizeof(text) - 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    // length would count cut-off text too, so the text itself is measured.
    size_t usedBytes = std::strlen(text);
    if (usedBytes == 0 || text[usedBytes - 1] != '\n') {
        text[usedBytes] = '\n';
        text[usedBytes + 1 < sizeof(text) ? usedBytes + 1 : usedBytes] = '\0';
    }
    g_debugOutputHandler.load()(text);
}

ZRT_DebugOutputHandler ZRT_SetDebugOutputHandler(ZRT_DebugOutputHandler handler)
{
    return g_debugOutputHandler.exchange(handler != nullptr ? handler : &WriteToStandardError);
}
