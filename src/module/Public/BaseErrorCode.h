#pragma once

#include "module/Public/ErrorCode.h"

#include <cstdint>

namespace Vantic {

// The last error of a domain object or worker: module, library and number.
// Takes no lock: the owner sets and reads it under its own lock or on one thread.
class CBaseErrorCode
{
public:
    void SetError(int module, int library, int number)
    {
        m_u64ErrorCode = MakeErrorCode(module, library, number);
    }
    uint64_t GetErrorCode() const { return m_u64ErrorCode; }
    // Takes over a part's error unchanged, so the innermost cause is what shows.
    void CopyError(const CBaseErrorCode& source) { m_u64ErrorCode = source.m_u64ErrorCode; }
    // The kind (module << 16 | library) and the number, as the error texts take them.
    void SplitErrorCode(int& kind, int& number) const
    {
        kind = static_cast<int>(static_cast<uint32_t>(m_u64ErrorCode >> 32));
        number = static_cast<int>(static_cast<uint32_t>(m_u64ErrorCode & 0xFFFFFFFFu));
    }

private:
    uint64_t m_u64ErrorCode = 0;
};

} // namespace Vantic
