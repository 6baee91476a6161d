/*
 * Writes sample settings into a device's raw record, field by field at fixed byte offsets. The
 * layout is picked by command number, and an unknown command leaves the record as it was. Small
 * helpers check the record's length before they write, so a record too short for a field just
 * misses that field. Nothing is resized or cleared here: the caller brings a buffer of full size,
 * and bytes that no case names keep their content.
 */
#include "CSimMailFtpUpnp.h"

#include "devlink/DevlinkWire.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace devsim {

namespace {

// Writes value lowest byte first, whatever the host's byte order: 587 in two bytes becomes 0x4B,
// 0x02. A field that would reach past the end is left out whole, not cut short.
void Put(std::vector<std::uint8_t>* record, std::size_t offset, std::uint32_t value,
         std::size_t bytes)
{
    if (offset + bytes > record->size())
        return;
    for (std::size_t i = 0; i < bytes; ++i)
        (*record)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Copies at most width bytes and adds no terminator; after a shorter text the rest of the field
// stays as the buffer had it.
void Text(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
          const std::string& text)
{
    if (offset + width > record->size())
        return;
    std::memcpy(record->data() + offset, text.data(), std::min(width, text.size()));
}

// A name of 32 bytes and an address of 48 make 80 together, which is why the receivers at 244 and
// 324 lie 80 apart.
void Account(std::vector<std::uint8_t>* record, std::size_t offset, const char* name,
             const char* address)
{
    Text(record, offset, 32, name);
    Text(record, offset + 32, 48, address);
}

} // namespace

void FillMailFtpUpnpRecord(std::uint32_t command, std::vector<std::uint8_t>* record)
{
    switch (command) {
    case 1000: // network: a PPPoE account kept aside, switched off
        Text(record, 1696 + 4, 32, "lobby-pppoe");
        Text(record, 1696 + 36, 16, "pppoe-pass");
        Text(record, 1696 + 52, 16, "10.64.0.2");
        Text(record, 1696 + 68, 128, "::");
        break;
    case 1012: // e-mail through the site's own server, two receivers
        Put(record, 0, 564, 4);
        Text(record, 4, 32, "alarms@lobby.example");
        Text(record, 36, 32, "mail-pass");
        Account(record, 68, "Lobby", "alarms@lobby.example");
        Text(record, 148, 48, "smtp.lobby.example");
        Account(record, 244, "Guard", "guard@lobby.example");
        Account(record, 324, "Operations", "ops@lobby.example");
        Put(record, 484, 1, 1);
        Put(record, 485, 1, 1);
        Put(record, 486, 5, 1);
        Put(record, 487, 1, 1);
        Put(record, 488, 587, 2);
        break;
    case 134: // main FTP server: one folder per device, by name
        Put(record, 0, 108, 4);
        Put(record, 4, 1, 4);
        Text(record, 8, 16, "192.168.1.20");
        Put(record, 24, 21, 4);
        Text(record, 28, 32, "recorder");
        Text(record, 60, 16, "ftp-pass");
        Put(record, 76, 1, 4);
        Put(record, 80, 1, 2);
        Put(record, 82, 1, 2);
        break;
    case 6103: // second FTP server: not used
        Put(record, 0, 108, 4);
        Put(record, 24, 21, 4);
        Put(record, 80, 1, 2);
        Put(record, 82, 1, 2);
        break;
    case 6111: // UPnP on, the three ports mapped
        Put(record, 0, 360, 4);
        Put(record, 4, 1, 2);
        Put(record, 6, 1, 2);
        for (std::size_t index = 0; index < 3; ++index) {
            const std::uint32_t ports[] = {8080, 8000, 554};
            Put(record, 152 + 16 * index, 1, 2);
            Put(record, 152 + 16 * index + 2, ports[index], 2);
        }
        break;
    case devlink::kCmdUpnpNatState: // the router took HTTP and the server port, not RTSP
        for (std::size_t index = 0; index < 3; ++index) {
            const std::uint32_t ports[] = {80, 8000, 554};
            const std::uint32_t external[] = {8080, 8000, 554};
            // An entry takes 316 bytes, so the third starts at 632; its state is 2 where the first
            // two have 3.
            const std::size_t entry = 316 * index;
            Put(record, entry, 1, 4);
            Put(record, entry + 4, ports[index], 2);
            Put(record, entry + 6, external[index], 2);
            Put(record, entry + 8, index < 2 ? 3 : 2, 4);
            Text(record, entry + 12, 16, "203.0.113.7");
            Text(record, entry + 28, 128, "::");
        }
        break;
    default:
        break;
    }
}

} // namespace devsim
