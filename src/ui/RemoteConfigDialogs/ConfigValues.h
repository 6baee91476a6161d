#pragma once

// What the configuration screens' logic objects share in the values they hand their
// widgets: which copy of a record a getter reads (with the record pair), and the code of a
// choice list.

#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Vantic {

// A choice list's code; none when the list has no current item, and the stored code stays.
using ChoiceCode = std::optional<int>;

} // namespace Vantic
