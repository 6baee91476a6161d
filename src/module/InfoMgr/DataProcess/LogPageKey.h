#pragma once

#include <cstdint>

namespace Vantic {

// Where a page of a client-log search ends: rows come in (HappenTime, LSH) order, and
// the next page starts after this key. The default key starts at the range's beginning.
struct tagLogPageKey
{
    std::int64_t HappenTime = 0;
    int LSH = -1;
};

} // namespace Vantic
