/*
 * Moves numbers, fixed-width text, addresses and MAC bytes between raw record buffers and C++
 * values. The address functions are built on Text and SetText, which place each field by offset
 * and width. The buffers carry no length, so the caller must keep offset plus width inside the
 * record.
 */
#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include "module/Public/Utilities/TextUtil.h"

#include <cstdio>
#include <cstring>

namespace Vantic::ConfigRecord {

std::uint8_t U8(const std::uint8_t* data, std::size_t offset)
{
    return data[offset];
}

std::uint16_t U16(const std::uint8_t* data, std::size_t offset)
{
    // memcpy is used because a field may lie at an unaligned offset. The bytes are taken in host
    // order, which matches the little-endian records on a little-endian host.
    std::uint16_t value = 0;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

std::uint32_t U32(const std::uint8_t* data, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

void SetU8(std::uint8_t* data, std::size_t offset, std::uint8_t value)
{
    data[offset] = value;
}

void SetU16(std::uint8_t* data, std::size_t offset, std::uint16_t value)
{
    std::memcpy(data + offset, &value, sizeof value);
}

void SetU32(std::uint8_t* data, std::size_t offset, std::uint32_t value)
{
    std::memcpy(data + offset, &value, sizeof value);
}

std::string Text(const std::uint8_t* data, std::size_t offset, std::size_t width)
{
    return FieldText(data + offset, width);
}

void SetText(std::uint8_t* data, std::size_t offset, std::size_t width, const std::string& text)
{
    const std::string cut = CutToByteLimit(text, width);
    // Clearing the whole field first keeps the tail of a longer old text from showing behind a
    // shorter new one.
    std::memset(data + offset, 0, width);
    std::memcpy(data + offset, cut.data(), cut.size());
}

std::string IPv4(const std::uint8_t* data, std::size_t address)
{
    return Text(data, address, kIPv4Bytes);
}

std::string IPv6(const std::uint8_t* data, std::size_t address)
{
    // The IPv6 text starts 16 bytes into the address field.
    return Text(data, address + kIPv4Bytes, kIPv6Bytes);
}

void SetIPv4(std::uint8_t* data, std::size_t address, const std::string& text)
{
    SetText(data, address, kIPv4Bytes, CutToByteLimit(text, kIPv4Bytes - 1));
}

void SetIPv6(std::uint8_t* data, std::size_t address, const std::string& text)
{
    SetText(data, address + kIPv4Bytes, kIPv6Bytes, CutToByteLimit(text, kIPv6Bytes - 1));
}

std::string MacText(const std::uint8_t* data, std::size_t offset)
{
    // Six two-digit pairs and five colons make 17 characters, plus the terminator.
    char text[18] = {};
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", data[offset],
                  data[offset + 1], data[offset + 2], data[offset + 3], data[offset + 4],
                  data[offset + 5]);
    return text;
}

} // namespace Vantic::ConfigRecord
