/*
 * Answers reads of a device's records from three layers: the records in memory, then the files in
 * the state folder, then a start value built on demand with the site patches laid over it. Set
 * writes the file before the memory, and Restore empties both, which brings the start values back.
 * Start values are never stored, so a record found in memory or on disk is one that was set. With
 * an empty folder name, everything stays in memory. One mutex covers the records and the files.
 */
#include "CConfigStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace devsim {

CConfigStore::CConfigStore(const QString& folder, DefaultsFn defaults,
                           std::vector<RecordPatch> patches)
    : m_folder(folder), m_defaults(std::move(defaults)), m_patches(std::move(patches))
{
}

// Command 1100 of device scope gives "cfg_1100_-1.bin". SetRecords takes these names apart again,
// so both must change together.
QString CConfigStore::FileOf(const Key& key) const
{
    return QDir(m_folder).filePath(QStringLiteral("cfg_%1_%2.bin").arg(key.first)
                                       .arg(key.second));
}

std::vector<std::uint8_t> CConfigStore::Get(const CommandRow& row, std::int32_t channel)
{
    // Device records share the channel -1, so the same record is found whatever channel the caller
    // passes. Set and WasSet must build the key in the same way.
    const Key key{row.getCommand, row.scope == CommandScope::Device ? -1 : channel};
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_records.find(key);
    if (it != m_records.end())
        return it->second;
    if (!m_folder.isEmpty()) {
        QFile file(FileOf(key));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // A stored record of the wrong size is stale or damaged: use the start value.
            if (static_cast<std::uint32_t>(bytes.size()) == row.sizeBytes) {
                std::vector<std::uint8_t> record(bytes.begin(), bytes.end());
                m_records[key] = record;
                return record;
            }
        }
    }
    // The callback runs with the mutex held, so it must not call back into this store, or the
    // thread would deadlock.
    std::vector<std::uint8_t> record = m_defaults(row, key.second);
    record.resize(row.sizeBytes, 0);
    for (const RecordPatch& patch : m_patches) {
        const bool sameChannel = row.scope == CommandScope::Device || patch.channel == key.second;
        if (patch.command != row.getCommand || !sameChannel)
            continue;
        // This test also protects the subtraction below, which is unsigned and would wrap to a
        // huge count.
        if (patch.offset >= record.size())
            continue;
        // A patch is cut off at the end of the record: 16 bytes at offset 60 of a 68-byte record
        // copy only 8.
        const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(
                                                            patch.bytes.size()),
                                                        record.size() - patch.offset);
        std::memcpy(record.data() + patch.offset, patch.bytes.constData(), count);
    }
    return record;
}

// The data replaces the whole record; nothing is merged with the former bytes.
bool CConfigStore::Set(const CommandRow& row, std::int32_t channel, const std::uint8_t* data,
                       std::size_t sizeBytes)
{
    const Key key{row.getCommand, row.scope == CommandScope::Device ? -1 : channel};
    std::vector<std::uint8_t> record(data, data + sizeBytes);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_folder.isEmpty()) {
        QDir().mkpath(m_folder);
        // The new file takes the old one's place only on commit. A failure returns before the
        // memory is touched, so the former record stays valid in both places.
        QSaveFile file(FileOf(key));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(record.data()),
                          static_cast<qint64>(record.size()))
                   != static_cast<qint64>(record.size())
            || !file.commit())
            return false;
    }
    m_records[key] = std::move(record);
    return true;
}

bool CConfigStore::WasSet(const CommandRow& row, std::int32_t channel)
{
    const Key key{row.getCommand, row.scope == CommandScope::Device ? -1 : channel};
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records.count(key) != 0 || (!m_folder.isEmpty() && QFile::exists(FileOf(key)));
}

std::vector<CConfigStore::StoredRecord> CConfigStore::SetRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Work on a copy that starts with the memory, so files already loaded are not read again and
    // m_records stays unchanged.
    std::map<Key, std::vector<std::uint8_t>> records = m_records;
    if (!m_folder.isEmpty()) {
        const QDir folder(m_folder);
        for (const QString& name : folder.entryList({"cfg_*.bin"}, QDir::Files)) {
            // "cfg_1100_-1.bin" loses its last four characters and splits into "cfg", "1100" and
            // "-1". value() gives an empty string for a missing part, so an odd name fails the
            // number test instead of reading past the list.
            const QStringList parts = name.chopped(4).split('_');
            bool commandOk = false;
            bool channelOk = false;
            const Key key{parts.value(1).toUInt(&commandOk), parts.value(2).toInt(&channelOk)};
            if (parts.size() != 3 || !commandOk || !channelOk || records.count(key) != 0)
                continue;
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            records[key] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        }
    }
    std::vector<StoredRecord> set;
    for (const auto& [key, bytes] : records)
        set.push_back(StoredRecord{key.first, key.second, bytes});
    return set;
}

void CConfigStore::Restore()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
    if (m_folder.isEmpty())
        return;
    // The files must go too, or the next Get would load the old records again.
    QDir folder(m_folder);
    for (const QString& name : folder.entryList({"cfg_*.bin"}, QDir::Files))
        folder.remove(name);
}

} // namespace devsim
