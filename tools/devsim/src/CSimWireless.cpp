// The wireless records of a device and their actions: the Wi-Fi configuration, the NIC
// working mode, the networks the device sees (hidden and secured ones among them), the WPS
// switch, PIN and connection requests, and the daylight-saving rule beside them.
#include "CCommandTable.h"
#include "CSimDevice.h"

#include "devlink/Devlink.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

void Put32(std::vector<std::uint8_t>* record, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4 && offset + i < record->size(); ++i)
        (*record)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutField(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
              const char* text)
{
    const std::size_t length = std::min(width, std::strlen(text));
    if (offset + width <= record->size())
        std::memcpy(record->data() + offset, text, length);
}

struct SeenNetwork
{
    const char* ssid;
    std::uint32_t mode;     // 0 manage, 1 ad-hoc
    std::uint32_t security; // 0 none ... 5 WPA2 enterprise
    std::uint32_t channel;
    std::uint32_t signal;
    std::uint32_t rate;
};

// The first is the network the device is joined to; the third hides its name; the last
// has a name of the whole 32 bytes.
const SeenNetwork g_seen[] = {
    {"Vantic-Lobby", 0, 4, 6, 82, 144},
    {"Guest", 0, 0, 1, 64, 54},
    {"", 0, 2, 11, 40, 54},
    {"Warehouse-AP", 0, 1, 3, 35, 11},
    {"Corp-8021X", 0, 5, 36, 71, 300},
    {"Mesh-Adhoc", 1, 0, 9, 22, 11},
    {"Lobby-Repeater-Extended-5GHz-AC1", 0, 4, 44, 58, 433},
};

} // namespace

void CSimDevice::FillWirelessRecord(std::uint32_t command, std::vector<std::uint8_t>* record)
{
    switch (command) {
    case 128: // DST: on, second Sunday of March 2:00 to first Sunday of November 2:00, 60 min
        Put32(record, 20, 1);
        (*record)[24] = 60;
        Put32(record, 28, 2);
        Put32(record, 32, 1);
        Put32(record, 36, 0);
        Put32(record, 40, 2);
        Put32(record, 48, 10);
        Put32(record, 52, 0);
        Put32(record, 56, 0);
        Put32(record, 60, 2);
        break;
    case 307: { // Wi-Fi: joined to the lobby's WPA2-PSK network with fixed addresses
        PutField(record, 4, 16, "192.168.10.64");
        PutField(record, 20, 16, "255.255.255.0");
        const std::uint8_t mac[6] = {0x44, 0x19, 0xb6, 0x2a, 0x0c, 0xf1};
        std::memcpy(record->data() + 36, mac, sizeof mac);
        PutField(record, 52, 16, "192.168.10.1");
        PutField(record, 68, 16, "8.8.8.8");
        PutField(record, 84, 16, "192.168.10.1");
        PutField(record, 108, 32, g_seen[0].ssid);
        Put32(record, 144, 4);
        Put32(record, 148, 12);
        PutField(record, 152, 63, "lobby-secret");
        break;
    }
    case 305: {
        const std::size_t count = sizeof g_seen / sizeof g_seen[0];
        Put32(record, 4, static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = 8 + 52 * i;
            PutField(record, entry, 32, g_seen[i].ssid);
            Put32(record, entry + 32, g_seen[i].mode);
            Put32(record, entry + 36, g_seen[i].security);
            Put32(record, entry + 40, g_seen[i].channel);
            Put32(record, entry + 44, g_seen[i].signal);
            Put32(record, entry + 48, g_seen[i].rate);
        }
        break;
    }
    case 3221:
        PutField(record, 4, 40, "31957207");
        break;
    default:
        break;
    }
}

bool CSimDevice::IsWirelessControl(std::uint32_t command)
{
    return command == kWpsConnectCommand || command == kNewWpsPinCommand;
}

CSimDevice::Result CSimDevice::WirelessControl(std::uint32_t command,
                                               const std::vector<std::uint8_t>& input)
{
    if (command == kWpsConnectCommand) {
        // The request is kept where a read of the same number finds it.
        const CommandRow* row = CCommandTable::Find(kWpsConnectCommand);
        if (row == nullptr || input.size() != row->sizeBytes || input[4] > 1)
            return {DLK_ERR_PARAMETER, {}};
        if (!m_store.Set(*row, -1, input.data(), input.size()))
            return {DLK_ERR_RESOURCE, {}};
        return {DLK_ERR_NONE, {}};
    }
    // A new PIN: eight digits whose last is the WPS checksum of the first seven.
    const CommandRow* row = CCommandTable::Find(3221);
    if (row == nullptr)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    std::vector<std::uint8_t> record = m_store.Get(*row, -1);
    std::uint32_t seed = 0;
    for (std::size_t i = 4; i < 12 && i < record.size(); ++i)
        seed = seed * 31 + record[i];
    std::uint32_t pin = (seed * 1103515245u + 12345u) % 10000000u;
    std::uint32_t accum = 0;
    std::uint32_t rest = pin;
    for (int digit = 0; digit < 7; ++digit, rest /= 10)
        accum += (digit % 2 == 0 ? 3 : 1) * (rest % 10);
    const std::uint32_t check = (10 - accum % 10) % 10;
    char text[16] = {};
    std::snprintf(text, sizeof text, "%07u%u", pin, check);
    std::fill(record.begin() + 4, record.begin() + 44, std::uint8_t(0));
    PutField(&record, 4, 40, text);
    if (!m_store.Set(*row, -1, record.data(), record.size()))
        return {DLK_ERR_RESOURCE, {}};
    return {DLK_ERR_NONE, {}};
}

} // namespace devsim
