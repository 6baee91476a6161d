#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

// The job of each eSATA and miniSAS port of a recorder: record/snapshot or backup.
class CPortUsageEdit
{
public:
    static constexpr std::size_t kBytes = Vantic::PortUsageRecord::kBytes;
    using Record = Vantic::ConfigBlock<kBytes>;
    enum class Port { ESata, MiniSas };
    static constexpr int kESataPorts = 16;
    static constexpr int kMiniSasPorts = 96;

    explicit CPortUsageEdit(const Record& record) : m_record(record) {}

    // Any nonzero byte is record/snapshot; false for a port beyond the list.
    bool IsRecord(Port kind, int port) const;
    // Sets a port's job. A port whose byte already means that job keeps the byte as read.
    void SetRecord(Port kind, int port, bool record);
    const Record& Result() const { return m_record; }

private:
    static int Offset(Port kind, int port);

    Record m_record{};
};
