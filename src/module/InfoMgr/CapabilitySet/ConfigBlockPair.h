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
    // After a read into the working copy: only an answered read is the device's and
    // becomes the as-read copy. A failed one leaves both copies alone (the read did not
    // touch the working copy), so an edit not yet saved still counts as changed.
    void TakeRead(int result)
    {
        if (result != 0)
            return;
        read = work;
        valid = true;
    }
    std::uint8_t* W() { return work.data(); }
    const std::uint8_t* W() const { return work.data(); }
    const std::uint8_t* R() const { return read.data(); }
};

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

} // namespace Vantic
