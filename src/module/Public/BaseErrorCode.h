#pragma once

#include "module/Public/ErrorCode.h"

#include <atomic>
#include <cstdint>

namespace Vantic {

// The last error of a domain object or worker: module, library and number.
// One word, set and read whole from any thread (a snapshot of a live picture fails on a
// worker while the window's thread works the same player); a caller that needs the error
// of its own call reads it under its own lock or on one thread.
class CBaseErrorCode
{
public:
    CBaseErrorCode() = default;
    CBaseErrorCode(const CBaseErrorCode& other)
        : m_u64ErrorCode(other.GetErrorCode())
    {
    }
    CBaseErrorCode& operator=(const CBaseErrorCode& other)
    {
        m_u64ErrorCode.store(other.GetErrorCode(), std::memory_order_relaxed);
        return *this;
    }

    void SetError(int module, int library, int number)
    {
        m_u64ErrorCode.store(MakeErrorCode(module, library, number), std::memory_order_relaxed);
    }
    uint64_t GetErrorCode() const { return m_u64ErrorCode.load(std::memory_order_relaxed); }
    // Takes over a part's error unchanged, so the innermost cause is what shows.
    void CopyError(const CBaseErrorCode& source)
    {
        m_u64ErrorCode.store(source.GetErrorCode(), std::memory_order_relaxed);
    }
    // The kind (module << 16 | library) and the number, as the error texts take them.
    void SplitErrorCode(int& kind, int& number) const
    {
        const uint64_t code = GetErrorCode();
        kind = static_cast<int>(static_cast<uint32_t>(code >> 32));
        number = static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu));
    }

private:
    std::atomic<uint64_t> m_u64ErrorCode{0};
};

} // namespace Vantic
