#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Decimal text as formatted stream input reads it: leading blanks skipped, an
// optional sign, digits up to the first other character. No number gives 0;
// numbers beyond 32 bits saturate. A minus sign wraps the unsigned form (-1 gives
// 4294967295).
std::uint32_t StringToUInt(const std::string& text);
std::int32_t StringToInt(const std::string& text);
// True exactly when the text reads as the number 1.
bool StringToBool(const std::string& text);

// Clears the list, then appends the number of every non-empty piece between separators.
void SplitToIntList(std::vector<std::int32_t>& list, const std::string& text, char separator);
// Clears the list, then appends the first word of every non-empty piece (a blank
// piece gives an empty word).
void SplitToStringList(std::vector<std::string>& list, const std::string& text, char separator);
// The numbers in order with the separator between two of them.
void JoinIntList(std::string& text, const std::vector<int>& list, char separator);

} // namespace Vantic
