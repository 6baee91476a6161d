// Where clips and downloads go, and names that are safe in their file names.
#pragma once

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"

#include <cstring>
#include <string>

namespace Vantic {

// The system parameters' video folder with a trailing "/"; empty when none is set.
inline std::string VideoFolder()
{
    std::string folder;
    if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam()) {
        const char* pFolder = pParam->GetParamInfo()->VideoFile;
        folder.assign(pFolder, strnlen(pFolder, sizeof(SYSTEM_PARAM_DATA::VideoFile)));
    }
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A name from a device or a user as part of a file name: no folder steps, no controls.
inline std::string SafeName(const std::string& name)
{
    std::string safe;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        safe += (u < 0x20 || u == 0x7F || c == '/' || c == '\\') ? '_' : c;
    }
    while (safe.find("..") != std::string::npos)
        safe.replace(safe.find(".."), 2, "_");
    return safe;
}

} // namespace Vantic
