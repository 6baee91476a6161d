#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <cstdint>
#include <vector>

// Which channels record into which disk group. Works on a copy of the group table: the
// opener takes it back on Accepted and writes it with its page. Group numbers and the count
// are never changed here.
class CHDDGroupEdit
{
public:
    using Table = Vantic::ConfigBlock<Vantic::DiskGroupTable::kBytes>;

    struct Row {
        QString text;
        int index = 0; // channel number - 1; only 0..63 has a byte in a group
    };
    struct Group {
        QString text;
        int slot = 0;
    };

    // Every analog camera, then every IP channel with a device (ipParams may be null).
    static std::vector<Row> Rows(int analogCount, const std::uint8_t* ipParams);
    // The numbered slots, in slot order.
    static std::vector<Group> Groups(const Table& table);

    explicit CHDDGroupEdit(const Table& table) : m_table(table) {}

    // Per row: the channel is bound to the slot's group. A byte other than 1 reads unbound;
    // a row without a byte reads unbound.
    std::vector<bool> Marks(int slot, const std::vector<Row>& rows) const;
    // Stores a row's mark as 1 or 0; channels without a row keep their byte.
    void Store(int slot, const std::vector<Row>& rows, const std::vector<bool>& marks);

    const Table& Result() const { return m_table; }

private:
    static bool HasByte(int slot, int index);

    Table m_table;
};
