#pragma once

#include <atomic>
#include <cstdint>

namespace Vantic {

// Library and number of the last error of a stream or recorder; the owner folds
// them into its own CBaseErrorCode with its module number. Set by the receiving
// thread and read by the caller's, so both halves travel in one atomic word.
class CSimpleErrorCode
{
public:
    CSimpleErrorCode() = default;
    CSimpleErrorCode(const CSimpleErrorCode& other) : m_u64Code(other.m_u64Code.load()) {}
    CSimpleErrorCode& operator=(const CSimpleErrorCode& other)
    {
        m_u64Code = other.m_u64Code.load();
        return *this;
    }

    void SetErrorCode(int library, int number)
    {
        m_u64Code = (std::uint64_t(std::uint32_t(library)) << 32) | std::uint32_t(number);
    }
    int GetErrorLibrary() const { return int(std::uint32_t(m_u64Code.load() >> 32)); }
    int GetErrorNumber() const { return int(std::uint32_t(m_u64Code.load() & 0xFFFFFFFFu)); }

private:
    std::atomic<std::uint64_t> m_u64Code{0};
};

} // namespace Vantic
