#pragma once

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

// Copies text into a fixed field, cut to the field's width less one, always
// terminated.
void CopyText(char* pField, size_t fieldSize, const std::string& text);
template <size_t N>
inline void CopyText(char (&field)[N], const std::string& text)
{
    CopyText(field, N, text);
}
// The first width - 1 characters of a fixed field, for writing it.
template <size_t N>
inline std::string FieldText(const char (&field)[N])
{
    size_t length = 0;
    while (length < N - 1 && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

// "%Y-%m-%d %H:%M:%S" in local time; a negative time is "0000-00-00 00:00:00".
std::string DateTimeText(std::int64_t time);
// "%H:%M:%S" of the local time of day; a negative time is "00:00:00".
std::string TimeOfDayText(std::int64_t time);

// The stored form of a remembered password; false when it cannot be protected
// (no key), in which case nothing may be written.
bool ProtectPassword(const std::string& plain, std::string& stored, const char* origin);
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
