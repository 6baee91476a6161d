#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The small encodings inside ability documents. Every record starts with
// `present`, which consumers test before anything else.

// The "Default" child of a ranged element.
struct AbilityDefault
{
    bool present = false;
    std::uint32_t value = 0;
};

// Children "Min", "Max" and optionally "Default".
struct AbilityRange
{
    bool present = false;
    std::uint32_t Min = 0;
    std::uint32_t Max = 0;
    AbilityDefault Default;

    explicit AbilityRange(const std::string& text = std::string());
    void Parse(const std::string& text);
    // For bounds given as "min"/"max" attributes; 0 to 0 stays not present.
    void SetBounds(std::uint32_t min, std::uint32_t max);
};

// Child "Range" with integers separated by ",", optionally "Default".
struct AbilityList
{
    bool present = false;
    std::vector<std::int32_t> values;
    AbilityDefault Default;

    explicit AbilityList(const std::string& text = std::string());
    void Parse(const std::string& text);
    // For integers given in an "opt" attribute; an empty list leaves present alone.
    void SetValues(const std::vector<std::int32_t>& list);
};

// A capability a device may describe as a range or as a list; the range wins.
struct AbilityValue
{
    bool present = false;
    AbilityRange range;
    AbilityList list;

    explicit AbilityValue(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Option words, one text with words separated by ",".
struct AbilityOpt
{
    bool present = false;
    std::vector<std::string> options;

    explicit AbilityOpt(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// A switch whose child "enabled" holds "true" or something else.
struct AbilitySwitch
{
    bool present = false;
    bool value = false;

    explicit AbilitySwitch(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
