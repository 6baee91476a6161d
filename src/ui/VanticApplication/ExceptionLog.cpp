#include "ui/VanticApplication/ExceptionLog.h"

#include "module/Public/Utilities/ModuleUtil.h"

#include <cstdio>

void WriteExceptionLog(const std::string& logFolder, const std::string& firstLine,
                       const std::string& stateDump)
{
    if (!logFolder.empty())
        Vantic::CreateDirectories(logFolder);
    const std::string path = logFolder + "Exception.log";
    FILE* pFile = std::fopen(path.c_str(), "w");
    if (pFile == nullptr)
        return;
    std::fprintf(pFile, "%s\n%s\n", firstLine.c_str(), stateDump.c_str());
    std::fclose(pFile);
}
