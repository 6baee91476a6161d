#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include "module/Security/SecretProtector.h"
#include "module/Security/SecretWipe.h"

#include "module/Log/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Vantic {

namespace {

std::atomic<int> g_unreadablePasswords{0};

} // namespace

bool ProtectPassword(const std::string& plain, std::string& stored, const char* origin)
{
    if (CSecretProtector::Protect(plain, stored))
        return true;
    LogDataError("[kd][%s]No key to protect the password, the row is not written", origin);
    return false;
}

bool ProtectPasswordOfRow(const std::string& plain, const std::string& currentQuery,
                          const SqlParams& currentParams, std::string& stored,
                          const char* origin)
{
    if (plain.empty()) {
        CSQLite3Recordset recordset;
        if (QueryNetSysSQL(currentQuery, currentParams, recordset) && !recordset.IsEOF()) {
            const std::string current = recordset.GetString(0);
            CWipedText unused;
            if (CSecretProtector::Unprotect(current, unused.Edit())
                == CSecretProtector::ReadUndecryptable) {
                stored = current;
                return true;
            }
        }
    }
    return ProtectPassword(plain, stored, origin);
}

int UnreadablePasswordCount()
{
    return g_unreadablePasswords.load();
}

void ReadPasswordInto(char* pField, size_t fieldSize, const std::string& stored,
                      const char* origin)
{
    CWipedText plain;
    if (CSecretProtector::Unprotect(stored, plain.Edit()) == CSecretProtector::ReadUndecryptable) {
        ++g_unreadablePasswords;
        LogDataError("[kd][%s]A stored password cannot be decrypted, it reads as empty", origin);
    }
    CopyTextToBuffer(pField, fieldSize, plain.Get());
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
