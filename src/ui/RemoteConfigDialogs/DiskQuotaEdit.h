#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <cstdint>
#include <vector>

// The record and picture quotas of a recorder's channels, in whole GB, checked against the
// total capacity of its disks. Works on copies; the owner writes the device.
class CDiskQuotaEdit
{
public:
    static constexpr std::size_t kRecordBytes = Vantic::DiskQuotaRecord::kBytes;
    static constexpr int kSlots = 64;
    static constexpr std::size_t kPictureHigh = Vantic::DiskQuotaRecord::kPictureHigh;
    static constexpr std::size_t kRecordHigh = Vantic::DiskQuotaRecord::kRecordHigh;
    using Record = Vantic::ConfigBlock<kRecordBytes>;

    struct Channel {
        QString text;
        int index = 0; // channel number - 1
    };

    // The analog cameras, then the IP channels that have a device (ipParams may be null).
    static std::vector<Channel> Channels(int analogCount, const std::uint8_t* ipParams);
    // The disks' capacity in GB: the first count entries (at most the table's 33), cut.
    static std::int64_t TotalGB(const std::uint8_t* diskTable);
    // A capacity field pair in GB, cut toward zero; never negative.
    static std::int64_t QuotaGB(const Record& record, std::size_t highOffset);

    CDiskQuotaEdit(std::vector<Record> quotas, std::vector<Channel> channels, std::int64_t totalGB);

    const std::vector<Channel>& ChannelList() const { return m_channels; }
    const std::vector<Record>& Quotas() const { return m_quotas; }
    std::int64_t TotalGB() const { return m_totalGB; }
    // The quotas of a channel in GB; false for an index without a record.
    bool Values(int index, std::int64_t* recordGB, std::int64_t* pictureGB) const;
    // Takes typed GB values for a channel. A value that still reads as shown leaves its
    // record as it was, so looking at a quota never rewrites it.
    void Store(int index, const QString& recordText, const QString& pictureText);
    // The listed channels' quotas together fit the disks.
    bool TotalFits() const;

private:
    std::vector<Record> m_quotas; // kSlots records
    std::vector<Channel> m_channels;
    std::int64_t m_totalGB = 0;
};
