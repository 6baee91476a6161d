// Builds the payload of one frame: little-endian numbers, length-prefixed texts and blocks.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace devlink {

// Appends fields to one growing byte buffer in call order, which is the order CWireReader must
// read them back in. The buffer holds no type marks, so writer and reader have to agree on the
// layout.
class CWireWriter
{
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) { Put(value, 2); }
    void U32(std::uint32_t value) { Put(value, 4); }
    void I32(std::int32_t value) { Put(static_cast<std::uint32_t>(value), 4); }
    void U64(std::uint64_t value) { Put(value, 8); }
    // A text or block: 32-bit length, then the bytes.
    void Blob(const void* data, std::size_t sizeBytes)
    {
        U32(static_cast<std::uint32_t>(sizeBytes));
        Raw(data, sizeBytes);
    }
    void Text(const std::string& text) { Blob(text.data(), text.size()); }
    void Raw(const void* data, std::size_t sizeBytes)
    {
        // An empty block may come with a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (sizeBytes == 0)
            return;
        const std::size_t offset = m_bytes.size();
        m_bytes.resize(offset + sizeBytes);
        std::memcpy(m_bytes.data() + offset, data, sizeBytes);
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t>& Bytes() { return m_bytes; }

private:
    void Put(std::uint64_t value, int sizeBytes)
    {
        // Lowest byte first whatever the host's byte order: U16(0x1234) appends 34 12.
        for (int i = 0; i < sizeBytes; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace devlink
