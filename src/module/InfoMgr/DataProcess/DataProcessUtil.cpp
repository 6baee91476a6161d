#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include "module/Security/SecretProtector.h"

#include "module/Log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Vantic {

bool ProtectPassword(const std::string& plain, std::string& stored, const char* origin)
{
    if (CSecretProtector::Protect(plain, stored))
        return true;
    LogDataError("[kd][%s]No key to protect the password, the row is not written", origin);
    return false;
}

void ReadPasswordInto(char* pField, size_t fieldSize, const std::string& stored,
                      const char* origin)
{
    std::string plain;
    if (CSecretProtector::Unprotect(stored, plain) == CSecretProtector::ReadUndecryptable)
        LogDataError("[kd][%s]A stored password cannot be decrypted, it reads as empty", origin);
    CopyTextToBuffer(pField, fieldSize, plain);
}

void LogDataError(const char* format, ...)
{
    char line[1024] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    VANTIC_LOG(LOG_LEVEL_ERR, "%s", line);
}

} // namespace Vantic
