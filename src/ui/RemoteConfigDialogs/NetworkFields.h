#pragma once

// The basic network fields of a network record (NetRecord) as the device, NVR and decoder
// configuration screens show them and take them back, with the rules the three share.

#include "ui/RemoteConfigDialogs/ConfigValues.h"

#include "module/InfoMgr/CapabilitySet/NetworkRecords.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Vantic {

// The first NIC's type, IPv4 address, mask and gateway, its DHCP switch, the device port
// and the MAC address.
struct tagBasicNetwork
{
    int nicType = 0;
    QString address;
    QString mask;
    QString gateway;
    bool dhcpOffered = false; // the device has a DHCP switch
    bool dhcp = false;
    QString port;
    QString mac;
};
tagBasicNetwork ReadBasicNetwork(const std::uint8_t* net);

// What a page takes back: a type list without a choice keeps the stored type; the DHCP
// switch is written only when given and where the device has one.
struct tagBasicNetworkInput
{
    ChoiceCode nicType;
    QString address;
    QString mask;
    QString gateway;
    std::optional<bool> dhcp;
    QString port; // as typed
};
void WriteBasicNetwork(std::uint8_t* net, const tagBasicNetworkInput& input);

// A DHCP byte of 0xFF says the device has no DHCP switch: it is never written then.
bool HasDhcpSwitch(const std::uint8_t* net);
void SetDhcp(std::uint8_t* net, bool on);

// A port as typed; what is no number gives 0, which the pages' checks refuse first.
std::uint16_t ParsePort(const QString& text);

// The DNS servers and the alarm host: the network record carries them, the Advanced dialog
// edits them as a block of their own (NetAdvance). Only a network record the device gave
// fills the block, and only into such a record does the block go back: an unread record
// holds nobody's settings, and it is never written. Each is true when it took the fields.
bool UnfoldNetAdvance(const CBlockPair<NetRecord::kBytes>& net, std::uint8_t* advance);
bool FoldNetAdvance(const std::uint8_t* advance, CBlockPair<NetRecord::kBytes>& net);

// A written network record whose device port or PPPoE account differs from the copy read
// takes effect only after a reboot.
bool PortOrPPPoEChanged(const std::uint8_t* written, const std::uint8_t* read);

} // namespace Vantic
