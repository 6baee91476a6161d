/*
 * Replaces the exception log with a new one, giving up silently if it cannot be opened.
 */
#include "ui/VanticApplication/ExceptionLog.h"

#include "module/Public/Utilities/ModuleUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

void WriteExceptionLog(const std::string& logFolder, const std::string& firstLine,
                       const std::string& stateDump)
{
    if (!logFolder.empty())
        Vantic::CreateDirectories(logFolder);
    // The folder is joined as it stands, so it must end in a separator: "logs/" gives
    // "logs/Exception.log".
    const std::string path = logFolder + "Exception.log";
    // Like the client log, its owner's alone: the state it holds names users and devices.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    ::fchmod(file, 0600);
    FILE* pFile = ::fdopen(file, "w");
    if (pFile == nullptr) {
        ::close(file);
        return;
    }
    std::fprintf(pFile, "%s\n%s\n", firstLine.c_str(), stateDump.c_str());
    // Closes the descriptor too, which the stream took over from fdopen.
    std::fclose(pFile);
}
