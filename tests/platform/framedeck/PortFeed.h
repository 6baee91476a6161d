// A test stream's bytes after its header into a port, as a device sends them; wait runs
// while the port's buffer is full. Header-only: the render suites need it, the other users
// of the test streams do not link the port library.
#pragma once

#include "TestStream.h"

#include "framedeck/Framedeck.h"

#include <algorithm>
#include <functional>

namespace VanticTest {

inline void FeedAll(int port, const TestStream& stream, const std::function<void()>& wait)
{
    const std::uint8_t* ts = stream.bytes.data() + streamformat::kHeaderSize;
    const std::size_t size = stream.bytes.size() - streamformat::kHeaderSize;
    for (std::size_t at = 0; at < size;) {
        const std::size_t count = std::min<std::size_t>(8192, size - at);
        if (RNDR_InputData(port, ts + at, static_cast<std::uint32_t>(count)))
            at += count;
        else
            wait();
    }
}

} // namespace VanticTest
