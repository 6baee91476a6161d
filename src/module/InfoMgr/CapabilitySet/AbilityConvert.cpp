#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"

#include <cctype>
#include <limits>

namespace Vantic {

namespace {

bool IsBlank(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

// Sign and magnitude of the leading number, the magnitude capped above 32 bits.
bool ReadDecimal(const std::string& text, bool& negative, std::uint64_t& magnitude)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    magnitude = 0;
    bool anyDigit = false;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        anyDigit = true;
        if (magnitude <= 0xFFFFFFFFull)
            magnitude = magnitude * 10 + std::uint64_t(text[pos] - '0');
        ++pos;
    }
    return anyDigit;
}

} // namespace

std::uint32_t StringToUInt(const std::string& text)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ReadDecimal(text, negative, magnitude))
        return 0;
    if (magnitude > 0xFFFFFFFFull)
        return std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t value = std::uint32_t(magnitude);
    return negative ? std::uint32_t(0u - value) : value;
}

std::int32_t StringToInt(const std::string& text)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ReadDecimal(text, negative, magnitude))
        return 0;
    if (negative) {
        if (magnitude >= 0x80000000ull)
            return std::numeric_limits<std::int32_t>::min();
        return -std::int32_t(magnitude);
    }
    if (magnitude > 0x7FFFFFFFull)
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(magnitude);
}

bool StringToBool(const std::string& text)
{
    return StringToInt(text) == 1;
}

void SplitToIntList(std::vector<std::int32_t>& list, const std::string& text, char separator)
{
    list.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            list.push_back(StringToInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

void SplitToStringList(std::vector<std::string>& list, const std::string& text, char separator)
{
    list.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start) {
            std::size_t wordStart = start;
            while (wordStart < end && IsBlank(text[wordStart]))
                ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < end && !IsBlank(text[wordEnd]))
                ++wordEnd;
            list.push_back(text.substr(wordStart, wordEnd - wordStart));
        }
        start = end + 1;
    }
}

void JoinIntList(std::string& text, const std::vector<int>& list, char separator)
{
    text.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text.push_back(separator);
        text += std::to_string(list[i]);
    }
}

} // namespace Vantic
