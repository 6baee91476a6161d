#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <cstdint>
#include <vector>

// The first eight network disks (NAS shares and IP SAN targets) of a recorder's network-disk
// table, on a copy; the owner writes it when its page is saved.
class CNFSEdit
{
public:
    static constexpr int kRows = 8;
    using Table = Vantic::ConfigBlock<Vantic::NetDiskTable::kBytes>;

    struct Row {
        QString ip;
        QString path;
        int type = 0; // 0 NAS, 1 IP SAN
        bool operator==(const Row& other) const
        {
            return ip == other.ip && path == other.path && type == other.type;
        }
    };
    enum class Field { None, Ip, Path, Type };
    struct Refusal {
        Field field = Field::None;
        int row = -1;
        QString text;
        bool Ok() const { return field == Field::None; }
    };

    CNFSEdit(const Table& table, bool ipSan);

    bool IpSan() const { return m_ipSan; }
    // The rows as the table holds them; without IP SAN every type reads NAS.
    const std::vector<Row>& Shown() const { return m_shown; }
    // Checks the typed rows (trimmed here) and stores them; nothing is stored on a refusal.
    // A row that still reads as shown keeps its bytes.
    Refusal Apply(std::vector<Row> rows);
    const Table& Result() const { return m_table; }

private:
    Refusal Check(const std::vector<Row>& rows) const;

    Table m_table;
    bool m_ipSan = false;
    std::vector<Row> m_shown;
};
