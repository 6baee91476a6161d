#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include "module/Security/SecretProtector.h"

#include "module/Log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Vantic {

void CopyText(char* pField, size_t fieldSize, const std::string& text)
{
    if (pField == nullptr || fieldSize == 0)
        return;
    const size_t length = std::min(text.size(), fieldSize - 1);
    std::memcpy(pField, text.data(), length);
    std::memset(pField + length, 0, fieldSize - length);
}

std::string DateTimeText(std::int64_t time)
{
    if (time < 0)
        return "0000-00-00 00:00:00";
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm broken {};
    localtime_r(&value, &broken);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &broken);
    return text;
}

std::string TimeOfDayText(std::int64_t time)
{
    if (time < 0)
        return "00:00:00";
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm broken {};
    localtime_r(&value, &broken);
    char text[16] = {};
    std::strftime(text, sizeof(text), "%H:%M:%S", &broken);
    return text;
}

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
    CopyText(pField, fieldSize, plain);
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
