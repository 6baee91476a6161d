#pragma once

// What the configuration screens' logic objects share in the values they hand their
// widgets: which copy of a record a getter reads, and the code of a choice list.

#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Vantic {

// Which copy of a record a getter reads.
enum class ConfigCopy
{
    Working,
    AsRead,
};

// The bytes of one copy of a record pair.
template <std::size_t N>
const std::uint8_t* CopyOf(const CBlockPair<N>& pair, ConfigCopy copy)
{
    return copy == ConfigCopy::Working ? pair.W() : pair.R();
}

// A choice list's code; none when the list has no current item, and the stored code stays.
using ChoiceCode = std::optional<int>;

} // namespace Vantic
