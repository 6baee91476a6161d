// Reads the payload of one frame. Every read is bounds-checked: once a read runs past
// the end, Ok() stays false and every later read yields zero or empty, so a parser
// checks Ok() once at the end instead of after each field.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace devlink {

class CWireReader
{
public:
    CWireReader(const std::uint8_t* data, std::size_t sizeBytes)
        : m_pData(data), m_sizeBytes(sizeBytes)
    {
    }
    explicit CWireReader(const std::vector<std::uint8_t>& bytes)
        : CWireReader(bytes.data(), bytes.size())
    {
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Get(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Get(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Get(4)); }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Get(4))); }
    std::uint64_t U64() { return Get(8); }
    // A block of at most maxBytes; a longer one marks the payload malformed.
    std::vector<std::uint8_t> Blob(std::size_t maxBytes)
    {
        const std::uint32_t sizeBytes = U32();
        if (!m_ok || sizeBytes > maxBytes || sizeBytes > Remaining()) {
            m_ok = false;
            return {};
        }
        std::vector<std::uint8_t> out(m_pData + m_offset, m_pData + m_offset + sizeBytes);
        m_offset += sizeBytes;
        return out;
    }
    std::string Text(std::size_t maxBytes)
    {
        const std::vector<std::uint8_t> bytes = Blob(maxBytes);
        return std::string(bytes.begin(), bytes.end());
    }
    bool Raw(void* out, std::size_t sizeBytes)
    {
        if (!m_ok || sizeBytes > Remaining()) {
            m_ok = false;
            return false;
        }
        std::memcpy(out, m_pData + m_offset, sizeBytes);
        m_offset += sizeBytes;
        return true;
    }
    std::size_t Remaining() const { return m_ok ? m_sizeBytes - m_offset : 0; }
    bool Ok() const { return m_ok; }
    // True when everything was read and nothing is left over.
    bool Done() const { return m_ok && m_offset == m_sizeBytes; }

private:
    std::uint64_t Get(int sizeBytes)
    {
        if (!m_ok || static_cast<std::size_t>(sizeBytes) > Remaining()) {
            m_ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < sizeBytes; ++i)
            value |= static_cast<std::uint64_t>(m_pData[m_offset + i]) << (8 * i);
        m_offset += static_cast<std::size_t>(sizeBytes);
        return value;
    }

    const std::uint8_t* m_pData = nullptr;
    std::size_t m_sizeBytes = 0;
    std::size_t m_offset = 0;
    bool m_ok = true;
};

} // namespace devlink
