#include "CSimSnmp.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace devsim {

namespace {

void SnmpPut(std::vector<std::uint8_t>* record, std::size_t offset, std::uint32_t value,
         std::size_t bytes)
{
    if (offset + bytes > record->size())
        return;
    for (std::size_t i = 0; i < bytes; ++i)
        (*record)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void SnmpText(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
          const std::string& text)
{
    if (offset + width > record->size())
        return;
    std::memcpy(record->data() + offset, text.data(), std::min(width, text.size()));
}

// A v3 user entry of 72 bytes: name, level, algorithms, the two passwords.
void SnmpUser(std::vector<std::uint8_t>* record, std::size_t offset, const char* name, int level,
          const char* authPassword, const char* privPassword)
{
    SnmpText(record, offset, 32, name);
    SnmpPut(record, offset + 32, static_cast<std::uint32_t>(level), 1);
    SnmpPut(record, offset + 33, 1, 1); // SHA
    SnmpPut(record, offset + 34, 1, 1); // AES
    SnmpText(record, offset + 40, 16, authPassword);
    SnmpText(record, offset + 56, 16, privPassword);
}

} // namespace

void FillSnmpRecord(std::uint32_t command, std::vector<std::uint8_t>* record)
{
    if (command != 1114 || record->size() < 320)
        return;
    SnmpPut(record, 0, 320, 4);
    SnmpPut(record, 4, 1, 1);
    SnmpPut(record, 5, 1, 1);
    SnmpPut(record, 6, 0, 1);
    SnmpPut(record, 10, 161, 2);
    SnmpText(record, 12, 32, "public");
    SnmpText(record, 44, 32, "private");
    SnmpText(record, 76, 64, "192.168.10.20");
    SnmpPut(record, 140, 162, 2);
    SnmpUser(record, 144, "operator", 3, "auth-pass-1", "priv-pass-1");
    SnmpUser(record, 216, "viewer", 1, "", "");
}

} // namespace devsim
