#include "module/Log/Log.h"

#include "module/Log/LogService.h"

#include <cstdarg>

namespace Vantic {

int LogInit()
{
    GetLogService().Init();
    return LOG_OK;
}

int LogOpenTarget(int target, const char* folder, unsigned int sizeLimitBytes, int wrap)
{
    return GetLogService().OpenTarget(target, folder, sizeLimitBytes, wrap);
}

int LogCloseTarget(int target)
{
    return GetLogService().CloseTarget(target);
}

int LogSetLevel(int level)
{
    GetLogService().SetLevel(level);
    return LOG_OK;
}

int LogFini(bool finish)
{
    return GetLogService().Fini(finish);
}

int WriteLog(int level, const char* sourceFile, int line, const char* format, ...)
{
    (void)line;
    if (sourceFile == nullptr || format == nullptr)
        return LOG_ERR_ARGUMENT;
    va_list args;
    va_start(args, format);
    const int result = GetLogService().Write(level, format, args);
    va_end(args);
    return result;
}

} // namespace Vantic
