// Start values of the records the remote-configuration screens read, so that every page
// shows something real before the client sets anything: the device's identity, network,
// users, alarms, disks, serial ports, zero channel, holidays, IP channels and ATM.
// Offsets are the records' layouts as the device library exchanges them.
#include "CSimDevice.h"

#include "devlink/DevlinkWire.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace devsim {

namespace {

void CfgU32(std::vector<std::uint8_t>* record, std::size_t offset, std::uint32_t value)
{
    if (offset + 4 <= record->size())
        std::memcpy(record->data() + offset, &value, 4);
}

void CfgU16(std::vector<std::uint8_t>* record, std::size_t offset, std::uint16_t value)
{
    if (offset + 2 <= record->size())
        std::memcpy(record->data() + offset, &value, 2);
}

void CfgU8(std::vector<std::uint8_t>* record, std::size_t offset, std::uint8_t value)
{
    if (offset < record->size())
        (*record)[offset] = value;
}

void CfgText(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
          const std::string& text)
{
    if (offset + width > record->size())
        return;
    std::memset(record->data() + offset, 0, width);
    std::memcpy(record->data() + offset, text.data(), std::min(width, text.size()));
}

// An address field: IPv4 text, then 128 bytes of IPv6 text.
void CfgAddress(std::vector<std::uint8_t>* record, std::size_t offset, const std::string& ipv4)
{
    CfgText(record, offset, 16, ipv4);
}

void CfgMac(std::vector<std::uint8_t>* record, std::size_t offset, const std::string& text)
{
    unsigned bytes[6] = {};
    if (std::sscanf(text.c_str(), "%x:%x:%x:%x:%x:%x", &bytes[0], &bytes[1], &bytes[2],
                    &bytes[3], &bytes[4], &bytes[5])
        != 6)
        return;
    for (std::size_t i = 0; i < 6; ++i)
        CfgU8(record, offset + i, static_cast<std::uint8_t>(bytes[i]));
}

// Every day from 00:00 to 24:00 in segment 0 of a 7-day, 8-segment schedule.
void CfgAllDaySchedule(std::vector<std::uint8_t>* record, std::size_t offset)
{
    for (std::size_t day = 0; day < 7; ++day) {
        CfgU8(record, offset + day * 32 + 2, 24);
    }
}

// Weekdays 08:00 to 18:00, weekends empty.
void CfgOfficeSchedule(std::vector<std::uint8_t>* record, std::size_t offset)
{
    for (std::size_t day = 0; day < 5; ++day) {
        CfgU8(record, offset + day * 32, 8);
        CfgU8(record, offset + day * 32 + 2, 18);
    }
}

void CfgHolidayEntry(std::vector<std::uint8_t>* record, std::size_t entry, bool enabled,
                  std::uint8_t mode, const std::uint8_t (&date)[8], const std::string& name)
{
    const std::size_t at = 4 + entry * 68;
    CfgU8(record, at, enabled ? 1 : 0);
    CfgU8(record, at + 1, mode);
    for (std::size_t i = 0; i < 8; ++i)
        CfgU8(record, at + 4 + i, date[i]);
    CfgText(record, at + 16, 32, name);
}

} // namespace

void CSimDevice::FillConfigRecord(std::uint32_t command, std::int32_t channel,
                                  std::vector<std::uint8_t>* record)
{
    const int analogCount = static_cast<int>(m_spec.analog.size());
    const int ipCount = static_cast<int>(m_spec.ip.size());
    const std::string address = m_address.empty() ? std::string("127.0.0.1") : m_address;
    switch (command) {
    case 1100: { // device parameters
        CfgText(record, 4, 32, m_spec.name.toStdString());
        CfgU32(record, 36, 1);
        CfgU32(record, 40, 1);
        CfgText(record, 44, 48, m_spec.serial);
        CfgU32(record, 92, m_spec.softwareVersion);
        CfgU32(record, 96, (20u << 16) | (3u << 8) | 15u);
        CfgU32(record, 100, 0x00010003);
        CfgU32(record, 104, (20u << 16) | (2u << 8) | 28u);
        CfgU32(record, 108, 2);
        CfgU32(record, 112, 0x1002);
        CfgU8(record, 116, static_cast<std::uint8_t>(m_spec.alarmIn));
        CfgU8(record, 117, static_cast<std::uint8_t>(m_spec.alarmOut));
        CfgU8(record, 120, m_spec.shortType);
        CfgU8(record, 122, static_cast<std::uint8_t>(m_spec.disksMB.size()));
        CfgU8(record, 124, static_cast<std::uint8_t>(analogCount));
        CfgU8(record, 125, m_spec.startChannel);
        // Recorders with IP channels report RAID and SNMPv3 support.
        CfgU8(record, 126, ipCount > 0 ? 0x20 : 0);
        CfgU8(record, 127, ipCount > 0 ? 0x01 : 0);
        CfgU8(record, 131, static_cast<std::uint8_t>(std::max(ipCount, ipCount > 0 ? 16 : 0)));
        CfgU8(record, 132, static_cast<std::uint8_t>(m_spec.zeroChannels));
        CfgU8(record, 135, 1);
        CfgU16(record, 138, m_spec.typeCode);
        const char* model = m_spec.role == DeviceRole::Ipc   ? "VIP-2000"
                            : m_spec.role == DeviceRole::Nvr ? "VNR-1600"
                                                             : "VDR-0800";
        CfgText(record, 140, 24, m_spec.model.empty() ? std::string(model) : m_spec.model);
        break;
    }
    case 1000: { // network
        CfgAddress(record, 4, address);
        CfgAddress(record, 148, "255.0.0.0");
        CfgU32(record, 292, 5);
        CfgU16(record, 296, m_port);
        CfgU16(record, 298, 1500);
        CfgMac(record, 300, MacAddress());
        CfgAddress(record, 900, "0.0.0.0");
        CfgU16(record, 1048, 7200);
        CfgAddress(record, 1052, "8.8.8.8");
        CfgAddress(record, 1196, "8.8.4.4");
        CfgU16(record, 1406, 80);
        CfgAddress(record, 1408, "0.0.0.0");
        CfgAddress(record, 1552, "127.0.0.1");
        break;
    }
    case 1254: // bonding
        CfgU8(record, 4, m_spec.bondedPorts ? 1 : 0);
        CfgU8(record, 11, m_spec.bondedPorts ? 1 : 0);
        CfgAddress(record, 16, address);
        CfgAddress(record, 160, "255.0.0.0");
        CfgU16(record, 308, m_port);
        CfgU16(record, 310, 1500);
        CfgMac(record, 312, MacAddress());
        CfgAddress(record, 320, "127.0.0.1");
        break;
    case 1161: // one address per port
        for (std::size_t port = 0; port < static_cast<std::size_t>(m_spec.networkPorts); ++port) {
            const std::size_t entry = 8 + port * 740;
            CfgAddress(record, entry, port == 0 ? address : std::string("127.0.1.1"));
            CfgAddress(record, entry + 144, "255.0.0.0");
            CfgU32(record, entry + 288, 5);
            CfgU16(record, entry + 294, 1500);
            CfgMac(record, entry + 296, MacAddress());
            CfgU8(record, entry + 301, static_cast<std::uint8_t>(0xA0 + port));
            CfgAddress(record, entry + 308, "127.0.0.1");
            CfgAddress(record, entry + 452, "8.8.8.8");
            CfgAddress(record, entry + 596, "8.8.4.4");
        }
        CfgAddress(record, 3256, "0.0.0.0");
        CfgU16(record, 3404, 7200);
        CfgU16(record, 3472, m_port);
        CfgU16(record, 3474, 80);
        CfgAddress(record, 3482, "0.0.0.0");
        break;
    case 6114: // the PoE ports' network
        CfgAddress(record, 0, "192.168.254.1");
        break;
    case 1006: { // users: the first an administrator with every right, the others operators
        for (std::size_t i = 0; i < m_spec.users.size() && i < 32; ++i) {
            const std::size_t entry = 4 + i * 792;
            CfgText(record, entry, 32, m_spec.users[i].name);
            for (std::size_t right = 0; right < 32; ++right) {
                CfgU8(record, entry + 48 + right, 1);
                // Operators may not change parameters remotely.
                CfgU8(record, entry + 80 + right, i == 0 || right != 3 ? 1 : 0);
            }
            CfgAddress(record, entry + 624, "0.0.0.0");
            CfgU8(record, entry + 774, i == 0 ? 2 : 1);
        }
        break;
    }
    case 1024: // alarm input: normally open, handled by day for even inputs
        CfgU8(record, 36, 0);
        CfgU8(record, 37, channel % 2 == 0 ? 1 : 0);
        CfgU32(record, 40, 0x06);
        CfgU8(record, 44, 1);
        if (channel % 2 == 0)
            CfgAllDaySchedule(record, 140);
        else
            CfgOfficeSchedule(record, 140);
        break;
    case 1026: // alarm output
        CfgText(record, 4, 32, "Alarm Out " + std::to_string(channel + 1));
        CfgU32(record, 36, 1);
        CfgOfficeSchedule(record, 40);
        break;
    case 1248:
    case 1250: // holiday handling: 09:00 to 17:00
        CfgU8(record, 4, 9);
        CfgU8(record, 6, 17);
        break;
    case 3209: { // auxiliary alarms of a device that describes them
        if (m_spec.abilities.count(10) == 0)
            break;
        const std::size_t pir = 4;
        CfgU8(record, pir, 1);
        CfgText(record, pir + 4, 32, "PIR Lobby");
        CfgU8(record, pir + 36, 1);
        const std::size_t wireless = 4 + 1908;
        CfgU8(record, wireless, 2);
        for (std::size_t w = 0; w < 8; ++w) {
            CfgText(record, wireless + 4 + 232 * w, 32, "Wireless " + std::to_string(w + 1));
            CfgU8(record, wireless + 4 + 232 * w + 32, w % 2 == 0 ? 1 : 0);
        }
        const std::size_t emergency = 4 + 2 * 1908;
        CfgU8(record, emergency, 3);
        CfgU8(record, emergency + 4, 1);
        break;
    }
    case 1034:
        if (m_spec.role == DeviceRole::Decoder) {
            // A decoder: a broken network warns and triggers output 1, an illegal access
            // goes to the centre.
            CfgU32(record, 4 + 2 * 100, 0x0A);
            CfgU8(record, 8 + 2 * 100, 1);
            CfgU32(record, 4 + 4 * 100, 0x04);
            break;
        }
        // Disk full warns and triggers output 1; network loss mails.
        CfgU32(record, 4, 0x0A);
        CfgU8(record, 8, 1);
        CfgU32(record, 4 + 2 * 100, 0x10);
        CfgU32(record, 4 + 1 * 100, 0x02);
        break;
    case 1036: // serial ports: 9600 8N1, control panel
        for (std::size_t port = 0; port < 8; ++port) {
            const std::size_t entry = 4 + port * 12;
            CfgU32(record, entry, 9);
            CfgU8(record, entry + 4, 3);
            CfgU32(record, entry + 8, 1);
        }
        break;
    case 1054: // disks
        for (std::size_t i = 0; i < m_spec.disksMB.size() && i < 33; ++i) {
            const std::size_t entry = 8 + i * 144;
            CfgU32(record, entry, static_cast<std::uint32_t>(i));
            CfgU8(record, entry + 18, static_cast<std::uint8_t>('C' + i));
            CfgU32(record, entry + 20, 1);
        }
        break;
    case 1056: // one disk group recording every video channel
        CfgU32(record, 4, 1);
        CfgU32(record, 8, 1);
        for (std::int32_t number = 1; number <= 64; ++number) {
            if (IsVideoChannel(number))
                CfgU8(record, 12 + static_cast<std::size_t>(number - 1), 1);
        }
        break;
    case 6001: // the RAID switch
        CfgU32(record, 4, 1);
        break;
    case 1134:
        if (m_pRaid != nullptr)
            m_pRaid->FillAdapter(record);
        else
            CfgU16(record, 18, 1);
        break;
    case 1102: // zero channel: 2048 kbps, full frame rate
        CfgU32(record, 8, 23);
        CfgU32(record, 12, 0);
        break;
    case 1104: { // four windows, 10 s each, the first cameras in order
        CfgU8(record, 4, 1);
        CfgU16(record, 6, 2);
        for (std::size_t window = 0; window < 16; ++window)
            CfgU8(record, 8 + window, static_cast<std::uint8_t>(window));
        break;
    }
    case 6009: // resource usage in kbit/s
        CfgU32(record, 4, 3072);
        CfgU32(record, 8, 1536);
        CfgU32(record, 12, 4096 + 512 * static_cast<std::uint32_t>(ipCount));
        break;
    case 1004: // recording on: weekdays continuous all day, weekends motion from 08:00 to 20:00
        CfgU32(record, 4, 1);
        for (std::size_t day = 0; day < 5; ++day)
            CfgU16(record, 8 + 4 * day, 1);
        for (std::size_t day = 5; day < 7; ++day) {
            const std::size_t segment = 36 + 64 * day;
            CfgU8(record, segment, 8);
            CfgU8(record, segment + 2, 20);
            CfgU8(record, segment + 4, 1);
        }
        CfgU32(record, 484, 5);   // post-record seconds
        CfgU32(record, 488, 1);   // pre-record
        CfgU32(record, 492, 30);  // duration
        break;
    case 1002: // picture: the name top left, the date and time near the bottom, no privacy zones
        CfgU32(record, 104, 1);
        CfgU16(record, 108, 32);
        CfgU16(record, 110, 32);
        CfgU32(record, 7676, 1);
        CfgU16(record, 7680, 32);
        CfgU16(record, 7682, 500);
        CfgU8(record, 7686, 2); // transparent, not flashing
        break;
    case 1030: // one text overlay shown, the others empty
        CfgU16(record, 4, 1);
        CfgU16(record, 6, 6);
        CfgU16(record, 8, 400);
        CfgU16(record, 10, 64);
        CfgText(record, 12, 44, "Vantic");
        break;
    case 1042: // PTZ decoder: 9600 8N1, the second protocol, address 1
        CfgU32(record, 4, 9);
        CfgU8(record, 8, 3);
        CfgU16(record, 12, 1);
        CfgU16(record, 14, 1);
        break;
    case devlink::kCmdPtzProtocol: { // four protocols to choose from
        const char* const names[] = {"PELCO-D", "PELCO-P", "SAMSUNG", "VISCA"};
        for (std::size_t i = 0; i < 4; ++i) {
            CfgU32(record, 4 + 20 * i, static_cast<std::uint32_t>(i));
            CfgText(record, 8 + 20 * i, 16, names[i]);
        }
        CfgU32(record, 4004, 4);
        break;
    }
    case 1028: // video output: PAL unless set otherwise
        CfgU8(record, 14, m_bNtsc ? 1 : 0);
        break;
    case 1282: // snapshots off, scheduled 00:00 to 24:00 every day
        for (std::size_t day = 0; day < 7; ++day)
            CfgU8(record, 36 + 64 * day + 2, 24);
        break;
    case 1240: { // holidays: named but switched off until the user turns them on
        const std::uint8_t newYear[8] = {1, 1, 1, 2};
        const std::uint8_t christmas[8] = {0xE8, 0x07, 12, 24, 0xE8, 0x07, 12, 26};
        const std::uint8_t harvest[8] = {9, 4, 5, 9, 4, 7};
        CfgHolidayEntry(record, 0, false, 0, newYear, "New Year");
        CfgHolidayEntry(record, 1, false, 2, christmas, "Christmas");
        CfgHolidayEntry(record, 2, false, 1, harvest, "Harvest Festival");
        break;
    }
    case 1062: // IP channels: each served by an IP camera of its own
        for (int i = 0; i < ipCount && i < 64; ++i) {
            const std::size_t device = 84 + 296 * static_cast<std::size_t>(i);
            CfgU8(record, device, 1);
            CfgU8(record, device + 1, 0);
            CfgText(record, device + 4, 32, "admin");
            CfgText(record, device + 36, 16, "demo12345");
            CfgAddress(record, device + 116, "192.168.1." + std::to_string(64 + i));
            CfgU16(record, device + 260, 8000);
            const std::size_t source = 19028 + 496 * static_cast<std::size_t>(i);
            CfgU8(record, source + 5, static_cast<std::uint8_t>(i + 1));
            CfgU8(record, source + 6, 1);
        }
        break;
    case 6116: // custom protocols, entries 1 to 16
        CfgText(record, 8, 16, "Custom " + std::to_string(channel));
        CfgU8(record, 92, 1);
        CfgU16(record, 94, 554);
        CfgText(record, 96, 256, "/live/main");
        break;
    case devlink::kCmdIpcProtoList: {
        const char* names[] = {"QOV", "ONVIF", "RTSP"};
        CfgU32(record, 4, 3);
        for (std::uint32_t i = 0; i < 3; ++i) {
            CfgU32(record, 8 + 20 * i, i);
            CfgText(record, 8 + 20 * i + 4, 16, names[i]);
        }
        break;
    }
    case devlink::kCmdScale:
        CfgU32(record, 4, 1);
        break;
    case devlink::kCmdAtmFrameFormat: {
        // A custom protocol: packets framed by STX/ETX, the card number, trade amount,
        // serial number and two trade actions found and overlaid, two channels triggered.
        CfgU8(record, 4, 1);
        CfgText(record, 40, 16, "192.168.1.80");
        CfgU16(record, 184, 6000);
        CfgU32(record, 188, 99);
        CfgU8(record, 192, 1);
        CfgU8(record, 193, 1);
        CfgText(record, 196, 12, "02");
        CfgText(record, 208, 12, "03");
        CfgU8(record, 232, 1);
        CfgU8(record, 234, 1);
        CfgText(record, 236, 16, "TXN");
        const std::size_t card = 264;
        CfgText(record, card + 8, 12, "CARD:");
        CfgU8(record, card + 20, 1);
        CfgU32(record, card + 40, 19);
        CfgU32(record, card + 44, 12);
        CfgU8(record, card + 48, 1);
        CfgText(record, card + 52, 12, "0D0A");
        CfgU8(record, card + 80, 1);
        CfgU32(record, card + 84, 16);
        CfgU32(record, card + 88, 480);
        CfgText(record, card + 100, 12, "Card ");
        const struct {
            std::size_t entry;
            const char* code;
            const char* prefix;
            std::uint32_t y;
        } actions[] = {{0, "IN", "In card", 448}, {6, "WD", "Withdraw", 416}};
        for (const auto& action : actions) {
            const std::size_t at = 384 + 84 * action.entry;
            CfgText(record, at + 8, 12, action.code);
            CfgU8(record, at + 20, 1);
            CfgU8(record, at + 32, 1);
            CfgU32(record, at + 36, 16);
            CfgU32(record, at + 40, action.y);
            CfgText(record, at + 52, 12, action.code);
            CfgText(record, at + 64, 12, action.prefix);
        }
        const std::size_t amount = 1392;
        CfgText(record, amount + 8, 12, "AMT:");
        CfgU8(record, amount + 20, 1);
        CfgU8(record, amount + 32, 2);
        CfgU32(record, amount + 64, 4);
        CfgU32(record, amount + 68, 8);
        CfgU8(record, amount + 80, 1);
        CfgU32(record, amount + 84, 16);
        CfgU32(record, amount + 88, 512);
        CfgText(record, amount + 100, 12, "Amount ");
        const std::size_t serial = 1512;
        CfgU8(record, serial, 1);
        CfgU32(record, serial + 4, 40);
        CfgU8(record, serial + 32, 1);
        CfgU32(record, serial + 36, 10);
        CfgText(record, serial + 100, 12, "SN ");
        CfgU8(record, 1632, 1);
        CfgU8(record, 1633, 1);
        CfgU32(record, 1632 + 64, 10);
        CfgU8(record, 1632 + 68, 1);
        break;
    }
    case devlink::kCmdAtmProtocol: {
        struct List {
            std::size_t offset;
            std::vector<std::pair<std::uint32_t, const char*>> entries;
        };
        const List lists[] = {{4, {{1, "NCR"}, {2, "Diebold"}}},
                              {9224, {{11, "Wincor"}}},
                              {18444, {{21, "Hyosung"}, {22, "Nautilus"}}},
                              {27664, {{31, "GRG"}}}};
        for (const List& list : lists) {
            CfgU32(record, list.offset, static_cast<std::uint32_t>(list.entries.size()));
            for (std::size_t i = 0; i < list.entries.size(); ++i) {
                CfgU32(record, list.offset + 4 + 36 * i, list.entries[i].first);
                CfgText(record, list.offset + 8 + 36 * i, 32, list.entries[i].second);
            }
        }
        CfgU32(record, 36884, 99);
        break;
    }
    default:
        break;
    }
}

} // namespace devsim
