// The discovery datagrams, shared by the library and the simulator: a first line
// "VDSCV/1 <KIND>" and "key=value" lines. Values hold no line breaks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace dscv {

constexpr std::size_t kMaxDatagramBytes = 4096;

struct Message {
    std::string kind;  // INQUIRY, HELLO, BYE, UPDATEIP, RESETPWD, ACK
    std::map<std::string, std::string> values;

    std::string Value(const std::string& key) const;
    std::uint32_t Number(const std::string& key) const;  // 0 when absent or not a number
};

// False when a value holds a line break or the datagram would be too large.
bool Encode(const Message& message, std::string* datagram);
// False when the datagram is not one of ours.
bool Decode(const char* data, std::size_t size, Message* message);

} // namespace dscv
