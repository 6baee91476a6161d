#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

namespace Vantic {
class CDeviceTypeAbility;
}

#include <cstdint>
#include <map>
#include <vector>

// What the account form holds when Confirm is pressed.
struct tagRemoteUserForm {
    bool typeEnabled = false;
    int typeValue = 0;
    bool typeChanged = false; // the operator chose another type than the one shown
    QString name;
    QString password; // as typed
    QString verify;
    QString ip;
    QString mac;
    std::map<int, bool> rights; // listed rights: number -> granted
};

// One account of a device's user table: its rights (numbered 0-9 local, 10-23 remote), the
// channels eight of them apply to, and the checks of the account editor. Works on a copy.
class CRemoteUserEdit
{
public:
    using Table = Vantic::ConfigBlock<Vantic::UserTable::kBytes>;
    using Entry = Vantic::ConfigBlock<Vantic::UserTable::kEntryBytes>;
    enum Mode { Add = 0, Modify = 1, ModifyAdministrator = 2, ModifyOwn = 3 };
    enum class Field { None, Name, Password, Verify, Address, Mac };
    struct Refusal {
        Field field = Field::None;
        QString text;
        bool Ok() const { return field == Field::None; }
    };
    struct Channel {
        QString text;
        int index = 0; // into the per-channel arrays
    };

    static constexpr int kRights = 24;
    static constexpr int kReservedRight = 21;

    static QString RightText(int right, std::uint16_t typeCode);
    // The index in the local or remote rights array; -1 outside 0-23.
    static int RightToArrayIndex(int right);
    // The offset of a right's per-channel array in an entry; 0 for a right without one.
    static std::size_t ChannelArray(int right);
    // The rights a device type lists, in order.
    static std::vector<int> ListedRights(const Vantic::CDeviceTypeAbility& types,
                                         std::uint16_t typeCode);
    // Analog cameras, then the IP channels of whichever IP record is given.
    static std::vector<Channel> Channels(int analogCount, const std::uint8_t* ipV40,
                                         const std::uint8_t* ipV31);

    CRemoteUserEdit(const Table& table, const Entry& entry, int mode);

    const Entry& Data() const { return m_entry; }
    int OwnSlot() const { return m_ownSlot; }
    int Mode() const { return m_mode; }
    bool Granted(int right) const;
    bool ChannelGranted(int right, int channel) const;
    void SetChannelGranted(int right, int channel, bool granted);

    // Checks the form and writes the entry; the entry is untouched on a refusal.
    Refusal Apply(const tagRemoteUserForm& form);

private:
    Table m_table;
    Entry m_entry;
    int m_mode = Add;
    int m_ownSlot = -1;
};
