// The configuration commands the simulated devices know: for each record its read and
// write command numbers, its size and what its channel argument addresses. A new command
// is one more row.
#pragma once

#include <cstdint>

namespace devsim {

enum class CommandScope {
    Device,   // the channel argument is ignored
    Channel,  // a video channel (analog or IP)
    Zero,     // a zero channel
    Number,   // any number: alarm inputs and outputs, outputs, entries, arrays
};

struct CommandRow {
    std::uint32_t getCommand = 0;   // also the key the record is stored under
    std::uint32_t setCommand = 0;   // 0: read-only
    std::uint32_t sizeBytes = 0;
    CommandScope scope = CommandScope::Device;
};

class CCommandTable
{
public:
    // The row whose read or write number is command; nullptr when unknown.
    static const CommandRow* Find(std::uint32_t command);
    static bool IsSet(const CommandRow& row, std::uint32_t command);
};

} // namespace devsim
