#pragma once

#include <cstdint>

namespace Vantic {

// A subscriber of a live stream. Runs on the library's data thread under the stream's
// subscriber lock: it must not subscribe or unsubscribe from inside.
class CRealStreamImpl
{
public:
    virtual ~CRealStreamImpl() = default;
    // type 1: the 40-byte stream header; any other type: stream data.
    virtual void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) = 0;
};

} // namespace Vantic
