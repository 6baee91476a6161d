#pragma once

#include <cstddef>

namespace Vantic {

// A device may answer "still searching" for ever, or send entries without end: a search
// that has not finished within the time or the number of entries ends there and says so.
struct FindLimits
{
    int timeoutMs = 60000;
    size_t maxEntries = 100000;
};

// Own error numbers of a search that reached a limit.
enum FindLimitError
{
    FIND_ERROR_TIMEOUT = 27,  // "The device did not finish the search in time."
    FIND_ERROR_TOO_MANY = 28, // "The search stopped at the most entries the client takes."
};

} // namespace Vantic
