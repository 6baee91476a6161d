#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <cstdint>
#include <vector>

// What the IP channel form holds. Login modes: 0 address, 1 domain name, 2 IP server,
// 3 the maker's DDNS.
struct tagIPChannelForm {
    int mode = 0;
    QString address;    // address or domain (modes 0 and 1)
    QString server;     // IP server or DDNS server (modes 2 and 3)
    QString port;
    QString deviceName; // mode 2
    QString serial;     // mode 2
    QString devDomain;  // mode 3
    QString user;
    QString password;   // never trimmed
    QString channelNo;
    int protocolType = 0; // type code of the chosen protocol
};

// Adds an IP camera to a recorder's IP-channel block, or changes one, on a copy of the
// block; the owner writes it when its page is saved.
class CIPChannelEdit
{
public:
    using Block = Vantic::ConfigBlock<Vantic::IPParams::kBytes>;
    enum class Field { None, Address, Port, User, Password, ChannelNo, Serial, DevDomain, Notice };
    struct Refusal {
        Field field = Field::None;
        QString text;
        bool Ok() const { return field == Field::None; }
    };

    CIPChannelEdit(const Block& block, int maxChannels);

    const Block& Data() const { return m_block; }
    // The channels an add may take: free direct channels, and the first unused server or
    // DDNS channel, which ends the scan as any other stream type does.
    std::vector<int> FreeChannels() const;
    // The login mode of a stored channel.
    int StoredMode(int index) const;
    // The stored values of a channel as the form shows them in a mode; fields the mode does
    // not use, or a mode the channel is not stored in, stay empty.
    tagIPChannelForm Stored(int index, int mode) const;
    // The IP device entry (0-63) a channel takes its camera from, -1 when none.
    int DeviceIndexOf(int index) const;

    // Checks the form and writes channel index (add: the chosen free one). Nothing is
    // written when a check refuses.
    Refusal Apply(const tagIPChannelForm& form, bool add, int index);

private:
    Refusal Check(const tagIPChannelForm& form) const;
    bool IsDuplicate(const tagIPChannelForm& form, bool add, int index) const;
    int FreeDevice() const;

    Block m_block;
    int m_maxChannels = 0;
};
