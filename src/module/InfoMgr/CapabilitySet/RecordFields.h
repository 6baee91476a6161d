#pragma once

// The small accessors of the configuration records the screens read and write (little-endian,
// fixed size; bytes a screen does not use are sent back as read). Offsets are in bytes from
// the start of the record or, for entries, of the entry; the layouts are in the *Records.h
// headers beside this one.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

namespace ConfigRecord {

std::uint8_t U8(const std::uint8_t* data, std::size_t offset);
std::uint16_t U16(const std::uint8_t* data, std::size_t offset);
std::uint32_t U32(const std::uint8_t* data, std::size_t offset);
void SetU8(std::uint8_t* data, std::size_t offset, std::uint8_t value);
void SetU16(std::uint8_t* data, std::size_t offset, std::uint16_t value);
void SetU32(std::uint8_t* data, std::size_t offset, std::uint32_t value);

// A text field of width bytes: up to its first zero, or the whole field.
std::string Text(const std::uint8_t* data, std::size_t offset, std::size_t width);
// Zero-fills the field and copies the text, cut at a character boundary to width bytes;
// a text that fills the field has no terminator.
void SetText(std::uint8_t* data, std::size_t offset, std::size_t width, const std::string& text);

// An address field: the IPv4 text (16 bytes), then the IPv6 text (128 bytes).
constexpr std::size_t kAddressBytes = 144;
constexpr std::size_t kIPv4Bytes = 16;
constexpr std::size_t kIPv6Bytes = 128;
std::string IPv4(const std::uint8_t* data, std::size_t address);
std::string IPv6(const std::uint8_t* data, std::size_t address);
// Stores at most 15 bytes so the text stays terminated.
void SetIPv4(std::uint8_t* data, std::size_t address, const std::string& text);
void SetIPv6(std::uint8_t* data, std::size_t address, const std::string& text);

// A MAC address as "%02x:%02x:%02x:%02x:%02x:%02x".
std::string MacText(const std::uint8_t* data, std::size_t offset);

} // namespace ConfigRecord

} // namespace Vantic
