#pragma once

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

// The first width - 1 characters of a fixed field, for writing it.
template <size_t N>
inline std::string StoredFieldText(const char (&field)[N])
{
    return FieldText(field, N - 1);
}

// The stored form of a remembered password; false when it cannot be protected
// (no key), in which case nothing may be written.
bool ProtectPassword(const std::string& plain, std::string& stored, const char* origin);
// The same for a row that is written again. An empty password where the row holds one this
// account cannot decrypt (sealed under another account's key) keeps the row's text: only a
// password entered again replaces it. currentQuery selects the row's stored text.
bool ProtectPasswordOfRow(const std::string& plain, const std::string& currentQuery,
                          const SqlParams& currentParams, std::string& stored,
                          const char* origin);
// Stored passwords read since the start that could not be decrypted.
int UnreadablePasswordCount();
// The plain password of a stored value, cut to the field's width.
void ReadPasswordInto(char* pField, size_t fieldSize, const std::string& stored,
                      const char* origin);
template <size_t N>
inline void ReadPassword(char (&field)[N], const std::string& stored, const char* origin)
{
    ReadPasswordInto(field, N, stored, origin);
}

// Writes one error line to the diagnostic log.
void LogDataError(const char* format, ...);

} // namespace Vantic
