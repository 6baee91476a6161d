#pragma once

#include <cstring>
#include <string>

namespace Vantic {

// Copies at most maxChars characters (and at most what fits) into a fixed
// text field, always terminated.
template <size_t N>
void CopyText(char (&target)[N], const std::string& text, size_t maxChars = N - 1)
{
    size_t count = text.size();
    if (count > maxChars)
        count = maxChars;
    if (count > N - 1)
        count = N - 1;
    std::memset(target, 0, N);
    std::memcpy(target, text.data(), count);
}

// Equal in the first maxChars characters, as strncmp compares.
inline bool EqualText(const char* left, const std::string& right, size_t maxChars)
{
    return std::strncmp(left, right.c_str(), maxChars) == 0;
}

// A text of a record field that may lack its terminator.
inline std::string FieldText(const char* field, size_t sizeBytes)
{
    size_t length = 0;
    while (length < sizeBytes && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

} // namespace Vantic
