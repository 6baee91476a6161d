#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <cstddef>
#include <cstdint>

namespace Vantic {

// One writable record held twice: the working copy the page edits and the copy the
// device held at the last read or the last successful write. "Changed" is a byte
// comparison of the two.
template <std::size_t N>
struct CBlockPair
{
    static constexpr std::size_t kBytes = N;
    ConfigBlock<N> work{};
    ConfigBlock<N> read{};
    bool valid = false; // read from the device at least once: only such a record is written

    // The working copy differs from the last read, in a record that was read.
    bool Changed() const { return valid && work != read; }
    void Accept() { read = work; }
    // After a read: the result of the read call decides whether the record counts.
    void TakeRead(int result)
    {
        read = work;
        if (result == 0)
            valid = true;
    }
    std::uint8_t* W() { return work.data(); }
    const std::uint8_t* W() const { return work.data(); }
    const std::uint8_t* R() const { return read.data(); }
};

} // namespace Vantic
