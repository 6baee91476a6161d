#pragma once

#include "module/Public/Utilities/TextUtil.h"

#include <cstring>
#include <string>

namespace Vantic {

// Equal in the first maxChars characters, as strncmp compares.
inline bool EqualText(const char* left, const std::string& right, size_t maxChars)
{
    return std::strncmp(left, right.c_str(), maxChars) == 0;
}

} // namespace Vantic
