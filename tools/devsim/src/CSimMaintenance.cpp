// A device's upkeep: formatting a disk, installing firmware, and its configuration file.
// Formats and upgrades run on the device's clock: a poll sees how far they have come.
#include "CSimDevice.h"

#include "devlink/DevlinkMaintenance.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <algorithm>
#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

// ExportConfig writes these eight bytes first and ImportConfig refuses a file that starts
// otherwise, so a change here shuts out files exported before it.
constexpr char kConfigFileHeader[8] = {'V', 'N', 'T', 'C', 'C', 'F', 'G', '1'};
constexpr std::uint32_t kFormatDiskRecord = 1054;
constexpr std::size_t kFormatDiskEntries = 33;
constexpr std::size_t kFormatDiskEntryBytes = 144;
constexpr std::size_t kMaxDeviceJobs = 64;

std::vector<std::uint8_t> JobWords(std::initializer_list<std::uint32_t> values)
{
    CWireWriter writer;
    for (std::uint32_t value : values)
        writer.U32(value);
    return writer.Bytes();
}

// Whole percent of the planned time, held at 100. seconds * 10 is one percent in milliseconds, so
// 5000 ms into a 20 s job gives 5000 / 200 = 25. A duration of zero or less is done at once, which
// also avoids a division by zero.
int JobPercent(std::chrono::steady_clock::time_point start, int seconds)
{
    if (seconds <= 0)
        return 100;
    const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
    return static_cast<int>(std::min<long long>(100, elapsedMs / (seconds * 10LL)));
}

} // namespace

// Counts entries in the table, not running work: a finished job stays until it is closed or pushed
// out by newer ones.
int CSimDevice::OpenMaintenanceJobs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_jobs.size());
}

bool CSimDevice::IsMaintenance(Op op)
{
    return op >= Op::FormatStart && op <= Op::ConfigFileSet;
}

// Injected faults are checked for operations that start a job or move a configuration file; polls
// and closes skip them. For a format, channel is the disk index; for polls and closes, arg is the
// job id.
CSimDevice::Result CSimDevice::Maintenance(Op op, std::int32_t channel, std::uint32_t arg,
                                           const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    switch (op) {
    case Op::FormatStart:
        if (CheckFault("format", &error))
            return {error, {}};
        return StartFormat(channel);
    case Op::FormatProgress:
        return FormatProgress(arg);
    case Op::UpgradeStart:
        if (CheckFault("upgrade", &error))
            return {error, {}};
        return StartUpgrade(input);
    case Op::UpgradeState:
        return UpgradeState(arg);
    case Op::FormatClose:
    case Op::UpgradeClose: {
        // Formats and upgrades share one table and one id sequence, so either close removes
        // whichever job has the id, whatever its progress.
        std::lock_guard<std::mutex> lock(m_mutex);
        return {m_jobs.erase(arg) == 1 ? DLK_ERR_NONE : DLK_ERR_HANDLE, {}};
    }
    case Op::ConfigFileGet:
        if (CheckFault("configfile", &error))
            return {error, {}};
        return ExportConfig();
    case Op::ConfigFileSet:
        if (CheckFault("configfile", &error))
            return {error, {}};
        return ImportConfig(input);
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

CSimDevice::Result CSimDevice::StartFormat(std::int32_t disk)
{
    if (disk < 0 || static_cast<std::size_t>(disk) >= m_spec.disksMB.size())
        return {DLK_ERR_PARAMETER, {}};
    Job job;
    job.disk = disk;
    job.start = std::chrono::steady_clock::now();
    // "formatfail" makes this disk end abnormally half-way.
    std::uint32_t ignored = 0;
    if (CheckFault("formatfail", &ignored))
        job.failAtPercent = 50;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Room is made before the insert, so the table stays within 64 jobs; an id dropped here later
    // answers DLK_ERR_HANDLE.
    while (m_jobs.size() >= kMaxDeviceJobs)
        m_jobs.erase(m_jobs.begin());
    const std::uint32_t id = m_nextJobId++;
    m_jobs[id] = job;
    return {DLK_ERR_NONE, JobWords({id})};
}

CSimDevice::Result CSimDevice::FormatProgress(std::uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_jobs.find(id);
    // The table is shared with upgrades, so an id of the wrong kind is refused like an unknown
    // one.
    if (it == m_jobs.end() || it->second.upgrade)
        return {DLK_ERR_HANDLE, {}};
    const Job& job = it->second;
    const int percent = JobPercent(job.start, m_spec.maintenance.formatSeconds);
    const auto disk = static_cast<std::uint32_t>(job.disk);
    // Tested before the other outcomes, so a job with failAtPercent 50 reads abnormal from 50 on,
    // even when the clock has reached 100.
    if (job.failAtPercent >= 0 && percent >= job.failAtPercent)
        return {DLK_ERR_NONE, JobWords({disk, static_cast<std::uint32_t>(job.failAtPercent),
                                     static_cast<std::uint32_t>(DLK_FORMAT_ABNORMAL)})};
    if (percent < 100)
        return {DLK_ERR_NONE, JobWords({disk, static_cast<std::uint32_t>(percent),
                                     static_cast<std::uint32_t>(DLK_FORMAT_RUNNING)})};
    // The disk counts as formatted from the poll that sees 100; further polls add nothing to the
    // set.
    m_formattedDisks.insert(job.disk);
    return {DLK_ERR_NONE,
            JobWords({disk, 100, static_cast<std::uint32_t>(DLK_FORMAT_DONE)})};
}

// Patches the disk record with the formats finished so far. Other commands pass unchanged, and so
// does a record below 8 + 33 * 144 = 4760 bytes, which could not hold the entries the loop walks
// through.
void CSimDevice::ApplyFormats(std::uint32_t command, std::vector<std::uint8_t>* record)
{
    std::set<std::int32_t> formatted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        formatted = m_formattedDisks;
    }
    if (command != kFormatDiskRecord || formatted.empty()
        || record->size() < 8 + kFormatDiskEntries * kFormatDiskEntryBytes)
        return;
    // A formatted disk is empty and back in the first group.
    for (std::size_t entry = 0; entry < kFormatDiskEntries; ++entry) {
        std::uint8_t* bytes = record->data() + 8 + entry * kFormatDiskEntryBytes;
        std::int32_t number = 0;
        std::memcpy(&number, bytes, 4);
        if (formatted.count(number) == 0 || number < 0
            || static_cast<std::size_t>(number) >= m_spec.disksMB.size())
            continue;
        // Making the field at 8 equal to the one at 4 is what shows the disk as empty.
        std::memcpy(bytes + 8, bytes + 4, 4);
        const std::uint32_t group = 1;
        std::memcpy(bytes + 20, &group, 4);
    }
}

// A bad image still gets a job and an id: the failure shows up in UpgradeState, at 10 percent, or
// at 5 for a wrong language.
CSimDevice::Result CSimDevice::StartUpgrade(const std::vector<std::uint8_t>& image)
{
    Job job;
    job.upgrade = true;
    job.start = std::chrono::steady_clock::now();
    constexpr std::size_t kHeaderBytes = sizeof DLK_FIRMWARE_MAGIC + 1;
    // The device looks at the file as it installs it: the state tells how that went.
    if (image.size() < kHeaderBytes
        || std::memcmp(image.data(), DLK_FIRMWARE_MAGIC, sizeof DLK_FIRMWARE_MAGIC) != 0) {
        job.endState = DLK_UPGRADE_FAILED;
        job.failAtPercent = 10;
    } else {
        const std::uint8_t language = image[sizeof DLK_FIRMWARE_MAGIC];
        // Language 0 fits any device; other values must equal the device's own.
        if (language != 0 && language != m_spec.maintenance.firmwareLanguage) {
            job.endState = DLK_UPGRADE_LANGUAGE;
            job.failAtPercent = 5;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // One upgrade at a time, judged by the clock alone: a job holds off the next until
    // upgradeSeconds have passed or it leaves the table.
    for (const auto& [id, other] : m_jobs) {
        if (other.upgrade
            && JobPercent(other.start, m_spec.maintenance.upgradeSeconds) < 100)
            return {DLK_ERR_BUSY, {}};
    }
    while (m_jobs.size() >= kMaxDeviceJobs)
        m_jobs.erase(m_jobs.begin());
    const std::uint32_t id = m_nextJobId++;
    m_jobs[id] = job;
    return {DLK_ERR_NONE, JobWords({id})};
}

CSimDevice::Result CSimDevice::UpgradeState(std::uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end() || !it->second.upgrade)
        return {DLK_ERR_HANDLE, {}};
    const Job& job = it->second;
    const int percent = JobPercent(job.start, m_spec.maintenance.upgradeSeconds);
    // The reply is state, then percent, unlike FormatProgress, which puts the disk first and the
    // state last.
    if (job.failAtPercent >= 0 && percent >= job.failAtPercent)
        return {DLK_ERR_NONE, JobWords({job.endState, static_cast<std::uint32_t>(job.failAtPercent)})};
    if (percent < 100)
        return {DLK_ERR_NONE, JobWords({static_cast<std::uint32_t>(DLK_UPGRADE_RUNNING),
                                     static_cast<std::uint32_t>(percent)})};
    return {DLK_ERR_NONE, JobWords({static_cast<std::uint32_t>(DLK_UPGRADE_SUCCESS), 100})};
}

// The layout is header, type code, record count, then command, channel and bytes for each record.
// ImportConfig reads in the same order, so the two must change together.
CSimDevice::Result CSimDevice::ExportConfig()
{
    CWireWriter file;
    for (char c : kConfigFileHeader)
        file.U8(static_cast<std::uint8_t>(c));
    file.U32(m_spec.typeCode);
    const std::vector<CConfigStore::StoredRecord> records = m_store.SetRecords();
    file.U32(static_cast<std::uint32_t>(records.size()));
    for (const CConfigStore::StoredRecord& record : records) {
        file.U32(record.command);
        file.I32(record.channel);
        file.Blob(record.bytes.data(), record.bytes.size());
    }
    return {DLK_ERR_NONE, file.Bytes()};
}

// Works in two passes: the whole file is read and checked first, so a malformed one is refused
// before a record of it reaches the store.
CSimDevice::Result CSimDevice::ImportConfig(const std::vector<std::uint8_t>& bytes)
{
    CWireReader file(bytes);
    for (char c : kConfigFileHeader) {
        if (file.U8() != static_cast<std::uint8_t>(c))
            return {DLK_ERR_PARAMETER, {}};
    }
    // A file of another device model is refused whole.
    if (file.U32() != m_spec.typeCode)
        return {DLK_ERR_PARAMETER, {}};
    const std::uint32_t count = file.U32();
    std::vector<CConfigStore::StoredRecord> records;
    // count comes from the file, so the loop also ends once the reader is no longer Ok, whatever
    // count claims.
    for (std::uint32_t i = 0; i < count && file.Ok(); ++i) {
        CConfigStore::StoredRecord record;
        record.command = file.U32();
        record.channel = file.I32();
        record.bytes = file.Blob(kMaxPayloadBytes);
        const CommandRow* row = CCommandTable::Find(record.command);
        // A record must be named by the row's getCommand and have exactly the row's size.
        if (row == nullptr || row->getCommand != record.command
            || record.bytes.size() != row->sizeBytes)
            return {DLK_ERR_PARAMETER, {}};
        records.push_back(std::move(record));
    }
    if (!file.Done())
        return {DLK_ERR_PARAMETER, {}};
    for (const CConfigStore::StoredRecord& record : records) {
        const CommandRow* row = CCommandTable::Find(record.command);
        if (!m_store.Set(*row, record.channel, record.bytes.data(), record.bytes.size()))
            return {DLK_ERR_BUSY, {}};
        // Storing the record does not by itself call SetUserTable, so a new user table is passed
        // on here as well.
        if (record.command == kCmdUserTable)
            SetUserTable(record.bytes);
    }
    return {DLK_ERR_NONE, {}};
}

} // namespace devsim
