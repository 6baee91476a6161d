// One device's configuration records: opaque bytes keyed by (read command, channel).
// A record is what the client last set (kept in the state folder, so it survives a
// restart), else the device's start value with the site file's patches.
#pragma once

#include "CCommandTable.h"
#include "CSiteConfig.h"

#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace devsim {

class CConfigStore
{
public:
    using DefaultsFn = std::function<std::vector<std::uint8_t>(const CommandRow&, std::int32_t)>;

    CConfigStore(const QString& folder, DefaultsFn defaults, std::vector<RecordPatch> patches);

    std::vector<std::uint8_t> Get(const CommandRow& row, std::int32_t channel);
    // False when the state folder cannot be written.
    bool Set(const CommandRow& row, std::int32_t channel, const std::uint8_t* data,
             std::size_t sizeBytes);
    // Whether the client set the record, in this run or an earlier one.
    bool WasSet(const CommandRow& row, std::int32_t channel);
    // Forgets every set record (factory defaults).
    void Restore();

    // The records the client set, as (read command, channel, bytes): a configuration file.
    struct StoredRecord {
        std::uint32_t command = 0;
        std::int32_t channel = -1;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<StoredRecord> SetRecords();

private:
    using Key = std::pair<std::uint32_t, std::int32_t>;
    QString FileOf(const Key& key) const;

    QString m_folder;
    DefaultsFn m_defaults;
    std::vector<RecordPatch> m_patches;
    std::mutex m_mutex;
    std::map<Key, std::vector<std::uint8_t>> m_records;
};

} // namespace devsim
