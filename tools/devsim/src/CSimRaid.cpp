/*
 * Keeps a small RAID controller in memory: disks, arrays, virtual disks and their tasks. Requests
 * enter through Call, which asks the fault check before an action and lets Action pick the
 * handler; the lists and the adapter record are filled from the same state. One mutex guards that
 * state, and methods ending in Locked expect the caller to hold it. No thread drives the tasks:
 * they keep a start time and a length, and AdvanceLocked applies ended ones when a later request
 * or list calls it. Quick configuration, scan and disk removal are polled by id and take effect in
 * TaskState.
 */
#include "CSimRaid.h"

#include "devlink/Devlink.h"
#include "devlink/DevlinkRaid.h"
#include "devlink/WireWriter.h"

#include <QJsonArray>

#include <algorithm>
#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

constexpr std::size_t kRaidMaxDisks = 16;
constexpr std::size_t kRaidMaxArrays = 8;
constexpr std::size_t kRaidMaxVds = 128;

// Writes value lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12. A field reaching past
// the end is skipped whole and without notice, so a short record simply lacks its last fields.
void RaidPut(std::vector<std::uint8_t>* record, std::size_t offset, std::uint64_t value,
         std::size_t bytes)
{
    if (offset + bytes > record->size())
        return;
    for (std::size_t i = 0; i < bytes; ++i)
        (*record)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A capacity goes out as two 32-bit words, high word first, though each word is lowest byte first:
// 0x100000002 becomes 01 00 00 00 02 00 00 00.
void RaidPutCapacity(std::vector<std::uint8_t>* record, std::size_t offset, std::uint64_t value)
{
    RaidPut(record, offset, value >> 32, 4);
    RaidPut(record, offset + 4, value & 0xFFFFFFFFu, 4);
}

// Writes no terminator: a text of full width fills the field, and a shorter one relies on the
// zeros FillList put there.
void RaidPutText(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
             const std::string& text)
{
    if (offset + width > record->size())
        return;
    std::memcpy(record->data() + offset, text.data(), std::min(width, text.size()));
}

// A name field of a request: up to its terminator, at most width bytes.
std::string RaidNameOf(const char* field, std::size_t width)
{
    return std::string(field, ::strnlen(field, width));
}

std::vector<std::uint8_t> RaidWord(std::uint32_t value)
{
    CWireWriter writer;
    writer.U32(value);
    return writer.Bytes();
}

// Members an array of the level may lose and still run.
int RaidTolerance(std::uint8_t level)
{
    // FailDisk compares this with the number of lost members, not with which ones were lost: at 2
    // the third loss breaks the array, at 0 the first does.
    switch (level) {
    case 6: case 9:
        return 2;
    case 1: case 8:
        return 0;
    default:
        return 1;
    }
}

// The result becomes the type of a Task, and 0 means that no task is started. Types 1 and 32
// belong to rebuild and migration, the two whose end changes an array in AdvanceLocked.
std::uint8_t RaidInitTaskType(std::uint8_t initType)
{
    switch (initType) {
    case 0: return 8;   // quick
    case 1: return 64;  // foreground
    case 2: return 16;  // background
    default: return 0;  // none
    }
}

} // namespace

// seconds * 10 is one percent in milliseconds: with 6 seconds, 1500 ms give 1500 / 60 = 25. A
// length of 0 is done at once, and the result stays at 100 however late it is asked.
int CSimRaid::Task::Percent(Clock::time_point now) const
{
    if (seconds <= 0)
        return 100;
    const auto elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
    return static_cast<int>(std::min<long long>(100, elapsedMs / (seconds * 10LL)));
}

// Disks are read first because arrays and spares name them by position. Entries that cannot be
// used are left out without an error.
CSimRaid::CSimRaid(const QJsonObject& spec)
{
    // Bit 0 stands for level 1, up to bit 8 for level 9, as LevelSupported reads it; higher bits
    // are dropped.
    m_levelMask = static_cast<std::uint32_t>(spec.value("levelMask").toInt(0x1FF)) & 0x1FF;
    m_taskSeconds = std::clamp(spec.value("taskSeconds").toInt(6), 0, 3600);
    m_quickSeconds = std::clamp(spec.value("quickSeconds").toInt(3), 0, 3600);
    m_scanSeconds = std::clamp(spec.value("scanSeconds").toInt(1), 0, 3600);
    m_scanSupported = spec.value("scan").toBool(true);
    for (const QJsonValue& value : spec.value("disks").toArray()) {
        if (m_disks.size() >= kRaidMaxDisks)
            break;
        const QJsonObject entry = value.toObject();
        Disk disk;
        disk.number = static_cast<std::uint16_t>(m_disks.size());
        // Capacity is kept in units of 1/1024 MB: the default of 1000000 MB becomes 1024000000.
        disk.capacity = static_cast<std::uint64_t>(entry.value("capacityMB").toDouble(1000000))
                        * 1024u;
        disk.model = entry.value("model").toString("VT-HD").toStdString();
        disk.state = entry.value("state").toString() == "exception" ? 1 : 0;
        m_disks.push_back(disk);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QJsonValue& value : spec.value("arrays").toArray()) {
        const QJsonObject entry = value.toObject();
        std::vector<std::uint16_t> members;
        for (const QJsonValue& number : entry.value("disks").toArray())
            members.push_back(static_cast<std::uint16_t>(number.toInt()));
        const auto level = static_cast<std::uint8_t>(entry.value("level").toInt(1));
        // CapacityOf gives 0 for a number of disks the level cannot use and for a disk that does
        // not exist, so either rules the array out. The level mask is not asked here; it limits
        // later requests.
        bool usable = CapacityOf(level, members) > 0 && m_arrays.size() < kRaidMaxArrays;
        for (std::uint16_t number : members)
            usable = usable && number < m_disks.size() && IsFree(m_disks[number]);
        if (usable)
            AddArrayLocked(level, entry.value("name").toString().toStdString().substr(0, 16),
                           members);
    }
    // Comes after the arrays, so a disk named in both places stays a member: IsFree turns it down
    // here.
    for (const QJsonValue& number : spec.value("globalSpares").toArray()) {
        const int index = number.toInt(-1);
        if (index >= 0 && static_cast<std::size_t>(index) < m_disks.size()
            && IsFree(m_disks[static_cast<std::size_t>(index)]))
            m_disks[static_cast<std::size_t>(index)].role = 1;
    }
}

bool CSimRaid::Handles(Op op)
{
    return op == Op::RaidAction || op == Op::RaidTaskState || op == Op::RaidTaskClose;
}

// The name is looked up by the action's number, so the table must keep the order of RaidAction.
// Operations other than RaidAction share one key, and a number past the table, 13 or above, gives
// raid:unknown.
std::string CSimRaid::CallKey(Op op, std::uint32_t arg)
{
    if (op != Op::RaidAction)
        return "raid:task";
    static const char* const names[] = {"",       "create",  "migrate", "rebuild", "delarray",
                                        "delvd",  "repairvd", "createvd", "spare",   "calcsize",
                                        "quick",  "scan",    "unplug"};
    return std::string("raid:") + (arg < std::size(names) ? names[arg] : "unknown");
}

// The fault check runs before the action, so an injected error leaves the state as it was. For
// deleting, repairing and removing, channel carries the id of the array or virtual disk.
CSimRaid::Result CSimRaid::Call(Op op, std::int32_t channel, std::uint32_t arg,
                                const std::vector<std::uint8_t>& input, const FaultCheck& fault)
{
    switch (op) {
    case Op::RaidAction: {
        std::uint32_t error = DLK_ERR_NONE;
        if (fault(CallKey(op, arg), &error))
            return {error, {}};
        return Action(static_cast<RaidAction>(arg), channel, input, fault);
    }
    case Op::RaidTaskState:
        return TaskState(arg);
    case Op::RaidTaskClose: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_tasks.find(arg);
        if (it == m_tasks.end())
            return {DLK_ERR_HANDLE, {}};
        // A one-step creation given up half-way leaves its disks free again.
        if (!it->second.applied && it->second.kind == RaidAction::FastConfig)
            for (std::uint16_t number : it->second.disks)
                if (Disk* disk = DiskLocked(number); disk != nullptr && disk->arrayId == kNoArray)
                    disk->role = 0;
        // Effects are applied in TaskState, so a disk removal closed before its end was polled
        // leaves the array alone.
        m_tasks.erase(it);
        return {DLK_ERR_NONE, {}};
    }
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

CSimRaid::Result CSimRaid::Action(RaidAction action, std::int32_t channel,
                                  const std::vector<std::uint8_t>& input, const FaultCheck& fault)
{
    switch (action) {
    case RaidAction::CreateArray:
        return CreateArray(input, false);
    case RaidAction::CalcSize:
        return CreateArray(input, true);
    case RaidAction::MigrateArray:
        return MigrateArray(input);
    case RaidAction::RebuildArray:
        return RebuildArray(input);
    case RaidAction::DeleteArray:
        return DeleteArray(static_cast<std::uint16_t>(channel));
    case RaidAction::DeleteVd:
    case RaidAction::RepairVd: {
        std::lock_guard<std::mutex> lock(m_mutex);
        AdvanceLocked();
        const auto it = std::find_if(m_vds.begin(), m_vds.end(), [&](const VirtualDisk& vd) {
            return vd.id == static_cast<std::uint16_t>(channel);
        });
        if (it == m_vds.end())
            return {DLK_ERR_PARAMETER, {}};
        if (action == RaidAction::DeleteVd) {
            m_vds.erase(it);
        } else {
            // Only a virtual disk flagged by UpdateVdStatesLocked can be repaired; the flag
            // outlives the array's recovery and is cleared here.
            if (it->repairable == 0)
                return {DLK_ERR_NOT_PERMITTED, {}};
            it->repairable = 0;
        }
        return {DLK_ERR_NONE, {}};
    }
    case RaidAction::CreateVd:
        return CreateVd(input);
    case RaidAction::SetSpare:
        return SetSpare(input);
    case RaidAction::FastConfig:
    case RaidAction::Scan:
    case RaidAction::PullDisk:
        return StartTask(action, channel, input, fault);
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

// Failed disks, spares, members and disks held for a quick configuration all fail this test.
// Requests that take a disk rely on it to keep one disk out of two arrays.
bool CSimRaid::IsFree(const Disk& disk) const
{
    return disk.role == 0 && disk.arrayId == kNoArray && disk.state == 0;
}

// The range is checked first, since level 0 would otherwise shift by a negative amount. With mask
// 0x1FF levels 1 to 9 pass; with 0x12 only 2 and 5 do.
bool CSimRaid::LevelSupported(std::uint8_t level) const
{
    return level >= 1 && level <= 9 && (m_levelMask & (1u << (level - 1))) != 0;
}

// Zero means that the level cannot be built from these disks, and creation treats it as a refusal.
// Level 8 adds the disks up; at the other levels the smallest member sets the share of each. Disks
// of 1000, 1000 and 500 give (3 - 1) * 500 = 1000 at level 5 and 2500 at level 8. It reads
// m_disks, so the caller holds m_mutex.
std::uint64_t CSimRaid::CapacityOf(std::uint8_t level, const std::vector<std::uint16_t>& disks)
{
    const std::size_t n = disks.size();
    if (n == 0)
        return 0;
    std::uint64_t smallest = UINT64_MAX;
    std::uint64_t sum = 0;
    for (std::uint16_t number : disks) {
        if (number >= m_disks.size())
            return 0;
        smallest = std::min(smallest, m_disks[number].capacity);
        sum += m_disks[number].capacity;
    }
    const bool even = n % 2 == 0;
    switch (level) {
    case 1: return n >= 2 ? n * smallest : 0;
    case 2: return n == 2 ? smallest : 0;
    case 3: return n >= 4 && even ? n / 2 * smallest : 0;
    case 4: return n >= 3 ? n * smallest / 2 : 0;
    case 5: return n >= 3 ? (n - 1) * smallest : 0;
    case 6: return n >= 4 ? (n - 2) * smallest : 0;
    case 7: return n >= 6 && even ? (n - 2) * smallest : 0;
    case 8: return sum;
    case 9: return n >= 8 && even ? (n - 4) * smallest : 0;
    default: return 0;
    }
}

CSimRaid::Disk* CSimRaid::DiskLocked(std::uint16_t number)
{
    return number < m_disks.size() ? &m_disks[number] : nullptr;
}

// The pointer goes into m_arrays; adding or removing an array can move the entries, so fetch it
// again after that.
CSimRaid::Array* CSimRaid::ArrayLocked(std::uint16_t id)
{
    for (Array& array : m_arrays)
        if (array.id == id)
            return &array;
    return nullptr;
}

std::uint64_t CSimRaid::UsedLocked(std::uint16_t arrayId) const
{
    std::uint64_t used = 0;
    for (const VirtualDisk& vd : m_vds)
        if (vd.arrayId == arrayId)
            used += vd.capacity;
    return used;
}

// Gives the lowest id not in use, so ids of deleted arrays come back: with 0 and 2 taken the next
// is 1. The loop ends because the number of arrays is capped far below the range of the type.
std::uint16_t CSimRaid::NextArrayIdLocked() const
{
    for (std::uint16_t id = 0;; ++id) {
        if (std::none_of(m_arrays.begin(), m_arrays.end(),
                         [id](const Array& array) { return array.id == id; }))
            return id;
    }
}

// Same rule as for arrays. This is also the id that the space list offers for free space and that
// CreateVd insists on.
std::uint16_t CSimRaid::NextVdIdLocked() const
{
    for (std::uint16_t id = 0;; ++id) {
        if (std::none_of(m_vds.begin(), m_vds.end(),
                         [id](const VirtualDisk& vd) { return vd.id == id; }))
            return id;
    }
}

// Checks nothing: the caller has made sure that the disks exist, are free and suit the level. The
// disks become members (role 3), and the returned reference is good until m_arrays changes.
CSimRaid::Array& CSimRaid::AddArrayLocked(std::uint8_t level, const std::string& name,
                                          const std::vector<std::uint16_t>& disks)
{
    Array array;
    array.id = NextArrayIdLocked();
    array.level = level;
    array.name = name;
    array.members = disks;
    array.capacity = CapacityOf(level, disks);
    for (std::uint16_t number : disks) {
        m_disks[number].role = 3;
        m_disks[number].arrayId = array.id;
    }
    m_arrays.push_back(array);
    return m_arrays.back();
}

// Frees the disks by their arrayId, which takes in spares of this array and disks still joining by
// migration or rebuild, not just the listed members. Its virtual disks go as well; if they stayed,
// a new array that reuses the id would inherit them.
void CSimRaid::RemoveArrayLocked(std::uint16_t id)
{
    for (Disk& disk : m_disks) {
        if (disk.arrayId == id) {
            disk.arrayId = kNoArray;
            disk.role = 0;
        }
    }
    m_vds.erase(std::remove_if(m_vds.begin(), m_vds.end(),
                               [id](const VirtualDisk& vd) { return vd.arrayId == id; }),
                m_vds.end());
    m_arrays.erase(std::remove_if(m_arrays.begin(), m_arrays.end(),
                                  [id](const Array& array) { return array.id == id; }),
                   m_arrays.end());
}

CSimRaid::Result CSimRaid::CreateArray(const std::vector<std::uint8_t>& input, bool sizeOnly)
{
    DLK_ARRAY_OPERATION request{};
    if (input.size() != sizeof request)
        return {DLK_ERR_PARAMETER, {}};
    std::memcpy(&request, input.data(), sizeof request);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    // diskCount is checked before use, as it sets how many of the request's 16 disk slots are
    // read.
    if (!LevelSupported(request.level) || request.diskCount > 16)
        return {DLK_ERR_PARAMETER, {}};
    std::vector<std::uint16_t> disks(request.disks, request.disks + request.diskCount);
    for (std::uint16_t number : disks) {
        const Disk* disk = DiskLocked(number);
        // The count must be 1, so a disk named twice is refused; it would otherwise weigh as two
        // members in the capacity.
        if (disk == nullptr || !IsFree(*disk)
            || std::count(disks.begin(), disks.end(), number) != 1)
            return {DLK_ERR_PARAMETER, {}};
    }
    const std::uint64_t capacity = CapacityOf(request.level, disks);
    // A size query stops before the name and table checks; a number of disks the level cannot use
    // answers 0, not an error.
    if (sizeOnly) {
        CWireWriter writer;
        writer.U64(capacity);
        return {DLK_ERR_NONE, writer.Bytes()};
    }
    const std::string name = RaidNameOf(request.name, sizeof request.name);
    if (capacity == 0 || name.empty())
        return {DLK_ERR_PARAMETER, {}};
    if (m_arrays.size() >= kRaidMaxArrays)
        return {DLK_ERR_RESOURCE, {}};
    Array& array = AddArrayLocked(request.level, name, disks);
    const std::uint8_t initTask = RaidInitTaskType(request.initType);
    // Virtual disks can be created on the array at once; the initialisation is a running task
    // until AdvanceLocked ends it, and meanwhile migration and rebuild are refused.
    if (initTask != 0) {
        array.task.type = initTask;
        array.task.state = 1;
        array.task.start = Clock::now();
        array.task.seconds = m_taskSeconds;
    }
    return {DLK_ERR_NONE, {}};
}

// Starts a change of level, with or without extra disks. Only the disks are claimed here; members,
// level and capacity stay as they are until AdvanceLocked sees the task end.
CSimRaid::Result CSimRaid::MigrateArray(const std::vector<std::uint8_t>& input)
{
    DLK_ARRAY_OPERATION request{};
    if (input.size() != sizeof request)
        return {DLK_ERR_PARAMETER, {}};
    std::memcpy(&request, input.data(), sizeof request);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    Array* array = ArrayLocked(request.arrayId);
    if (array == nullptr || array->state != 0 || array->task.state == 1
        || !LevelSupported(request.level) || request.diskCount > 16)
        return {DLK_ERR_PARAMETER, {}};
    std::vector<std::uint16_t> added(request.disks, request.disks + request.diskCount);
    std::vector<std::uint16_t> all = array->members;
    for (std::uint16_t number : added) {
        const Disk* disk = DiskLocked(number);
        if (disk == nullptr || !IsFree(*disk)
            || std::count(added.begin(), added.end(), number) != 1)
            return {DLK_ERR_PARAMETER, {}};
        all.push_back(number);
    }
    const std::uint64_t capacity = CapacityOf(request.level, all);
    // The new layout may not be smaller than the present one. Three disks of 1000 at level 5 hold
    // 2000: level 6 with one more disk gives (4 - 2) * 1000 = 2000 and passes, while without it
    // the capacity is 0 and the request is refused.
    if (capacity < array->capacity || all.size() > 16)
        return {DLK_ERR_PARAMETER, {}};
    // The disks are claimed after the last check, so a refused request takes none of them.
    for (std::uint16_t number : added) {
        m_disks[number].role = 3;
        m_disks[number].arrayId = array->id;
    }
    array->migrateTo = request.level;
    array->migrateAdd = added;
    array->task.type = 32;
    array->task.state = 1;
    array->task.start = Clock::now();
    array->task.seconds = m_taskSeconds;
    return {DLK_ERR_NONE, {}};
}

// Takes the disk out of free use at once but leaves it off the member list until AdvanceLocked
// ends the task; FillList shows it among the members meanwhile. Callers make sure that the array
// has no running task, since starting one here overwrites it.
void CSimRaid::StartRebuildLocked(Array& array, std::uint16_t disk)
{
    m_disks[disk].role = 3;
    m_disks[disk].arrayId = array.id;
    array.rebuildDisk = disk;
    array.task.type = 1;
    array.task.state = 1;
    array.task.start = Clock::now();
    array.task.seconds = m_taskSeconds;
}

CSimRaid::Result CSimRaid::RebuildArray(const std::vector<std::uint8_t>& input)
{
    DLK_ARRAY_OPERATION request{};
    if (input.size() != sizeof request)
        return {DLK_ERR_PARAMETER, {}};
    std::memcpy(&request, input.data(), sizeof request);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    Array* array = ArrayLocked(request.arrayId);
    // Only a degraded array (state 3) can be rebuilt; one that lost too many members (state 4)
    // cannot.
    if (array == nullptr || array->state != 3 || array->task.state == 1
        || request.diskCount != 1)
        return {DLK_ERR_PARAMETER, {}};
    const Disk* disk = DiskLocked(request.disks[0]);
    if (disk == nullptr || !IsFree(*disk) || disk->capacity * array->members.size() == 0)
        return {DLK_ERR_PARAMETER, {}};
    StartRebuildLocked(*array, request.disks[0]);
    return {DLK_ERR_NONE, {}};
}

CSimRaid::Result CSimRaid::DeleteArray(std::uint16_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    if (ArrayLocked(id) == nullptr)
        return {DLK_ERR_PARAMETER, {}};
    RemoveArrayLocked(id);
    return {DLK_ERR_NONE, {}};
}

CSimRaid::Result CSimRaid::CreateVd(const std::vector<std::uint8_t>& input)
{
    DLK_VD_CREATE request{};
    if (input.size() != sizeof request)
        return {DLK_ERR_PARAMETER, {}};
    std::memcpy(&request, input.data(), sizeof request);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    Array* array = ArrayLocked(request.arrayId);
    const std::uint64_t capacity =
        (static_cast<std::uint64_t>(request.capacityHigh) << 32) | request.capacityLow;
    const std::string name = RaidNameOf(request.name, sizeof request.name);
    // array is tested first, as later parts of the condition read it. The space must still be
    // free: in an array of 2000 with 1500 used, 500 passes and 600 does not. spaceId has to be the
    // id FillList offers for free space, so a request made from an outdated list can be refused.
    if (array == nullptr || array->state == 4 || request.spaceId != NextVdIdLocked()
        || capacity == 0 || capacity > array->capacity - UsedLocked(array->id) || name.empty())
        return {DLK_ERR_PARAMETER, {}};
    if (m_vds.size() >= kRaidMaxVds)
        return {DLK_ERR_RESOURCE, {}};
    VirtualDisk vd;
    vd.id = NextVdIdLocked();
    vd.arrayId = array->id;
    vd.name = name;
    vd.capacity = capacity;
    vd.state = array->state == 0 ? 0 : 1;
    const std::uint8_t initTask = RaidInitTaskType(request.initType);
    if (initTask != 0) {
        vd.task.type = initTask;
        vd.task.state = 1;
        vd.task.start = Clock::now();
        vd.task.seconds = m_taskSeconds;
    }
    m_vds.push_back(vd);
    return {DLK_ERR_NONE, {}};
}

CSimRaid::Result CSimRaid::SetSpare(const std::vector<std::uint8_t>& input)
{
    DLK_SPARE_DISK request{};
    if (input.size() != sizeof request)
        return {DLK_ERR_PARAMETER, {}};
    std::memcpy(&request, input.data(), sizeof request);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    Disk* disk = DiskLocked(request.disk);
    if (disk == nullptr)
        return {DLK_ERR_PARAMETER, {}};
    switch (request.spareType) {
    case 0: // back to a general disk
        // Only the two spare roles may be undone here, or a member could be freed while its array
        // still lists it.
        if (disk->role != 1 && disk->role != 2)
            return {DLK_ERR_PARAMETER, {}};
        disk->role = 0;
        disk->arrayId = kNoArray;
        return {DLK_ERR_NONE, {}};
    case 1:
        if (!IsFree(*disk) || request.arrayId != kNoArray)
            return {DLK_ERR_PARAMETER, {}};
        disk->role = 1;
        return {DLK_ERR_NONE, {}};
    case 2:
        if (!IsFree(*disk) || ArrayLocked(request.arrayId) == nullptr)
            return {DLK_ERR_PARAMETER, {}};
        disk->role = 2;
        // This tie is what lets FailDisk find the spare first and RemoveArrayLocked free it.
        disk->arrayId = request.arrayId;
        return {DLK_ERR_NONE, {}};
    default:
        return {DLK_ERR_PARAMETER, {}};
    }
}

// Starts a task that the client polls by id. Its outcome is planned here, while its effect waits
// for FinishDeviceTaskLocked; failAtPercent 0 ends it at the first poll.
CSimRaid::Result CSimRaid::StartTask(RaidAction kind, std::int32_t channel,
                                     const std::vector<std::uint8_t>& input,
                                     const FaultCheck& fault)
{
    DeviceTask task;
    task.kind = kind;
    task.start = Clock::now();
    std::uint32_t ignored = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    switch (kind) {
    case RaidAction::FastConfig: {
        // Cut to 16 bytes first, then at the first zero byte; with no zero, find gives npos and
        // the whole piece stays.
        task.name = std::string(input.begin(), input.end()).substr(0, 16);
        task.name = task.name.substr(0, task.name.find('\0'));
        if (task.name.empty())
            return {DLK_ERR_PARAMETER, {}};
        // One quick configuration at a time. It counts as open until a poll applies its end or it
        // leaves the table, not merely until its time is up.
        for (const auto& [id, other] : m_tasks)
            if (other.kind == RaidAction::FastConfig && !other.applied)
                return {DLK_ERR_BUSY, {}};
        for (Disk& disk : m_disks)
            if (IsFree(disk))
                task.disks.push_back(disk.number);
        task.seconds = m_quickSeconds;
        task.endState = DLK_FAST_CONFIG_DONE;
        // The fault check in the second branch runs with m_mutex held, so it must not call back
        // into a method that locks it.
        if (task.disks.size() < 2 || m_arrays.size() >= kRaidMaxArrays) {
            task.endState = DLK_FAST_CONFIG_FAILED;
            task.failAtPercent = 0;
        } else if (fault("raid:quickabnormal", &ignored)) {
            task.endState = DLK_FAST_CONFIG_ABNORMAL;
            task.failAtPercent = 50;
        }
        // The disks are taken for the new array while it is built.
        if (task.failAtPercent < 0)
            for (std::uint16_t number : task.disks)
                m_disks[number].role = 3;
        break;
    }
    case RaidAction::Scan:
        task.seconds = m_scanSeconds;
        task.endState = m_scanSupported ? DLK_RAID_TASK_DONE : DLK_RAID_TASK_NO_TARGET;
        if (!m_scanSupported)
            task.failAtPercent = 0;
        break;
    case RaidAction::PullDisk:
        task.seconds = m_scanSeconds;
        task.arrayId = static_cast<std::uint16_t>(channel);
        task.endState = DLK_RAID_TASK_DONE;
        // An unknown array is not refused: the client gets an id and learns at its first poll that
        // there is no target.
        if (ArrayLocked(task.arrayId) == nullptr) {
            task.endState = DLK_RAID_TASK_NO_TARGET;
            task.failAtPercent = 0;
        }
        break;
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
    while (m_tasks.size() >= 64)
        m_tasks.erase(m_tasks.begin());
    const std::uint32_t id = m_nextTaskId++;
    m_tasks[id] = task;
    return {DLK_ERR_NONE, RaidWord(id)};
}

// Carries out the effect of an ended task once; applied lets later polls repeat the answer without
// building a second array.
void CSimRaid::FinishDeviceTaskLocked(DeviceTask& task)
{
    if (task.applied)
        return;
    task.applied = true;
    if (task.kind == RaidAction::FastConfig) {
        std::vector<std::uint16_t> disks;
        for (std::uint16_t number : task.disks) {
            Disk& disk = m_disks[number];
            disk.role = 0;
            // Disks that failed during the build have state 1 and are left out, so the array is
            // made from what remains.
            if (task.endState == DLK_FAST_CONFIG_DONE && disk.state == 0)
                disks.push_back(number);
        }
        if (task.endState != DLK_FAST_CONFIG_DONE)
            return;
        // Two disks mirror, up to seven take one parity, more take two.
        const std::uint8_t level = disks.size() == 2 ? 2 : disks.size() < 8 ? 5 : 6;
        // The choice can still fail: a single disk left over goes to level 5, which needs three,
        // so the capacity is 0 and the task ends as failed.
        if (CapacityOf(level, disks) == 0) {
            task.endState = DLK_FAST_CONFIG_FAILED;
            return;
        }
        AddArrayLocked(level, task.name, disks);
    } else if (task.kind == RaidAction::PullDisk && task.endState == DLK_RAID_TASK_DONE) {
        RemoveArrayLocked(task.arrayId);
    }
}

// The clock decides the end, and this poll carries out the effect. A task with failAtPercent 50
// ends at half of its time with the outcome planned at the start.
CSimRaid::Result CSimRaid::TaskState(std::uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    const auto it = m_tasks.find(id);
    if (it == m_tasks.end())
        return {DLK_ERR_HANDLE, {}};
    DeviceTask& task = it->second;
    Task clock;
    clock.start = task.start;
    clock.seconds = task.seconds;
    const int percent = clock.Percent(Clock::now());
    const bool ended = task.failAtPercent >= 0 ? percent >= task.failAtPercent : percent >= 100;
    if (!ended) {
        // A running quick configuration answers with its percentage, the other tasks with a fixed
        // running code.
        const std::uint32_t running = task.kind == RaidAction::FastConfig
                                          ? static_cast<std::uint32_t>(std::min(percent, 99))
                                          : DLK_RAID_TASK_RUNNING;
        return {DLK_ERR_NONE, RaidWord(running)};
    }
    FinishDeviceTaskLocked(task);
    return {DLK_ERR_NONE, RaidWord(task.endState)};
}

// The state follows the array in both directions, but repairable is only raised here, so it
// survives a rebuild until RepairVd clears it.
void CSimRaid::UpdateVdStatesLocked(const Array& array)
{
    for (VirtualDisk& vd : m_vds) {
        if (vd.arrayId != array.id)
            continue;
        vd.state = array.state == 0 ? 0 : 1;
        if (array.state != 0)
            vd.repairable = 1;
    }
}

// Brings tasks up to the present. Handlers call it before they look at arrays, otherwise a
// finished rebuild would still count as running and block the next request. One reading of the
// clock serves the whole pass, so tasks are judged at the same instant.
void CSimRaid::AdvanceLocked()
{
    const Clock::time_point now = Clock::now();
    for (Array& array : m_arrays) {
        if (array.task.state != 1 || array.task.Percent(now) < 100)
            continue;
        array.task.state = 0;
        switch (array.task.type) {
        case 1: // the rebuilt disk is a member again
            array.members.push_back(array.rebuildDisk);
            array.rebuildDisk = kNoArray;
            // With two disks lost, one rebuild brings lost to 1 and the array stays at state 3;
            // the next brings it to 0 and the array is whole.
            array.lost = std::max(0, array.lost - 1);
            array.state = array.lost == 0 ? 0 : 3;
            UpdateVdStatesLocked(array);
            break;
        case 32:
            array.members.insert(array.members.end(), array.migrateAdd.begin(),
                                 array.migrateAdd.end());
            array.migrateAdd.clear();
            array.level = array.migrateTo;
            // Comes after level and members have both changed; earlier it would measure the old
            // layout.
            array.capacity = CapacityOf(array.level, array.members);
            break;
        default:
            break;
        }
        array.task.type = 0;
    }
    for (VirtualDisk& vd : m_vds) {
        if (vd.task.state == 1 && vd.task.Percent(now) >= 100)
            vd.task = Task{};
    }
}

// Plays a disk breaking down, and returns false only for a number with no disk. A disk that has
// failed already is no longer a member, so failing it again does not count a second loss.
bool CSimRaid::FailDisk(int number, bool autoRebuild)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    if (number < 0 || static_cast<std::size_t>(number) >= m_disks.size())
        return false;
    Disk& disk = m_disks[static_cast<std::size_t>(number)];
    disk.state = 1;
    // Looked up before the lines below clear arrayId, after which the owner could not be found.
    Array* array = disk.role == 3 ? ArrayLocked(disk.arrayId) : nullptr;
    if (disk.role == 1 || disk.role == 2 || disk.role == 3) {
        disk.role = 0;
        disk.arrayId = kNoArray;
    }
    // Nothing more to do for a free disk, a spare, or one held by a quick configuration that has
    // no array yet.
    if (array == nullptr)
        return true;
    if (array->rebuildDisk == disk.number) {
        // The disk the rebuild wrote to went: the rebuild stops, the array stays degraded.
        array->rebuildDisk = kNoArray;
        array->task.state = 2;
        return true;
    }
    array->members.erase(std::remove(array->members.begin(), array->members.end(), disk.number),
                         array->members.end());
    array->migrateAdd.erase(
        std::remove(array->migrateAdd.begin(), array->migrateAdd.end(), disk.number),
        array->migrateAdd.end());
    ++array->lost;
    // At level 5 the first loss leaves state 3 and the second gives 4; at level 8 the first is
    // already too many.
    if (array->lost > RaidTolerance(array->level)) {
        array->state = 4;
        if (array->task.state == 1)
            array->task.state = 2;
        // A broken array cannot finish its rebuild, so the disk being written is released.
        if (array->rebuildDisk != kNoArray) {
            m_disks[array->rebuildDisk].role = 0;
            m_disks[array->rebuildDisk].arrayId = kNoArray;
            array->rebuildDisk = kNoArray;
        }
    } else {
        array->state = 3;
    }
    UpdateVdStatesLocked(*array);
    // A running task also holds off the automatic rebuild, as an array has room for one task.
    if (!autoRebuild || array->state != 3 || array->task.state == 1)
        return true;
    // An array spare of this array first, then a global one.
    for (int pass = 0; pass < 2; ++pass) {
        for (Disk& spare : m_disks) {
            const bool fits = pass == 0 ? spare.role == 2 && spare.arrayId == array->id
                                        : spare.role == 1;
            if (fits && spare.state == 0) {
                spare.role = 0;
                spare.arrayId = kNoArray;
                StartRebuildLocked(*array, spare.number);
                return true;
            }
        }
    }
    return true;
}

// Builds the record from the present state. False means an unknown command or, for the space list,
// an unknown array; the record has been cleared by then.
bool CSimRaid::FillList(std::uint32_t command, std::int32_t channel,
                        std::vector<std::uint8_t>* record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AdvanceLocked();
    const Clock::time_point now = Clock::now();
    // Progress is written only for a running task; one that has ended or was stopped shows 0xFFFF.
    const auto putTask = [&](std::size_t offset, const Task& task) {
        RaidPut(record, offset, task.type, 1);
        RaidPut(record, offset + 1, task.state, 1);
        RaidPut(record, offset + 2, task.state == 1 ? static_cast<std::uint64_t>(task.Percent(now))
                                                : 0xFFFF, 2);
    };
    std::fill(record->begin(), record->end(), 0);
    if (command == kCmdPdList) {
        RaidPut(record, 0, record->size(), 4);
        RaidPut(record, 4, m_disks.size(), 4);
        for (std::size_t i = 0; i < m_disks.size(); ++i) {
            const Disk& disk = m_disks[i];
            const std::size_t entry = 8 + i * 172;
            RaidPut(record, entry, disk.number, 2);
            RaidPut(record, entry + 2, disk.role, 1);
            RaidPut(record, entry + 3, disk.state, 1);
            RaidPutText(record, entry + 4, 40, disk.model);
            RaidPutCapacity(record, entry + 44, disk.capacity);
            const Array* array = disk.arrayId != kNoArray ? ArrayLocked(disk.arrayId) : nullptr;
            if (array != nullptr)
                RaidPutText(record, entry + 52, 16, array->name);
            RaidPut(record, entry + 68, disk.arrayId, 2);
        }
        return true;
    }
    if (command == kCmdArrayList) {
        RaidPut(record, 0, record->size(), 4);
        RaidPut(record, 4, m_arrays.size(), 4);
        for (std::size_t i = 0; i < m_arrays.size(); ++i) {
            const Array& array = m_arrays[i];
            // Entries take 192 bytes after an 8-byte head, so the second starts at 200. Inside, 16
            // member slots of 2 bytes run from 40, 16 spare slots from 72, and the task follows at
            // 104.
            const std::size_t entry = 8 + i * 192;
            RaidPut(record, entry, array.id, 2);
            RaidPut(record, entry + 2, array.level, 1);
            RaidPut(record, entry + 3, array.state, 1);
            RaidPutCapacity(record, entry + 4, array.capacity);
            RaidPutCapacity(record, entry + 12, array.capacity - UsedLocked(array.id));
            RaidPutText(record, entry + 20, 16, array.name);
            std::vector<std::uint16_t> members = array.members;
            // Disks still joining are shown as members already, though array.members gains them
            // only when the task ends.
            members.insert(members.end(), array.migrateAdd.begin(), array.migrateAdd.end());
            if (array.rebuildDisk != kNoArray)
                members.push_back(array.rebuildDisk);
            std::vector<std::uint16_t> spares;
            for (const Disk& disk : m_disks)
                if (disk.role == 2 && disk.arrayId == array.id)
                    spares.push_back(disk.number);
            RaidPut(record, entry + 36, std::min<std::size_t>(members.size(), 16), 1);
            RaidPut(record, entry + 37, std::min<std::size_t>(spares.size(), 16), 1);
            for (std::size_t m = 0; m < members.size() && m < 16; ++m)
                RaidPut(record, entry + 40 + 2 * m, members[m], 2);
            for (std::size_t s = 0; s < spares.size() && s < 16; ++s)
                RaidPut(record, entry + 72 + 2 * s, spares[s], 2);
            putTask(entry + 104, array.task);
        }
        return true;
    }
    if (command == kCmdVdList) {
        RaidPut(record, 0, record->size(), 4);
        RaidPut(record, 4, m_vds.size(), 4);
        for (std::size_t i = 0; i < m_vds.size(); ++i) {
            const VirtualDisk& vd = m_vds[i];
            const std::size_t entry = 8 + i * 144;
            const Array* array = ArrayLocked(vd.arrayId);
            RaidPut(record, entry, vd.id, 2);
            RaidPut(record, entry + 2, vd.state, 1);
            RaidPut(record, entry + 3, array != nullptr ? array->level : 0, 1);
            RaidPut(record, entry + 4, vd.arrayId, 2);
            RaidPut(record, entry + 6, vd.repairable, 1);
            RaidPutText(record, entry + 24, 16, vd.name);
            RaidPutCapacity(record, entry + 40, vd.capacity);
            putTask(entry + 56, vd.task);
        }
        return true;
    }
    if (command == kCmdArraySpace) {
        const Array* array = ArrayLocked(static_cast<std::uint16_t>(channel));
        if (array == nullptr)
            return false;
        std::size_t count = 0;
        for (const VirtualDisk& vd : m_vds) {
            if (vd.arrayId != array->id)
                continue;
            const std::size_t entry = 4 + count * 16;
            RaidPut(record, entry, vd.id, 2);
            RaidPut(record, entry + 2, 1, 1);
            RaidPutCapacity(record, entry + 8, vd.capacity);
            ++count;
        }
        const std::uint64_t free = array->capacity - UsedLocked(array->id);
        // Free space gets one entry of its own, with the id CreateVd will demand. An array of 2000
        // with one virtual disk of 1500 lists two entries, 1500 and 500; a full one lists no free
        // entry.
        if (free > 0 && count < kRaidMaxVds) {
            const std::size_t entry = 4 + count * 16;
            RaidPut(record, entry, NextVdIdLocked(), 2);
            RaidPutCapacity(record, entry + 8, free);
            ++count;
        }
        RaidPut(record, 0, count, 1);
        return true;
    }
    return false;
}

// AdvanceLocked is not needed here, since the disk count and the level mask do not depend on time.
// The record is not cleared either, so bytes not written below keep what the caller put there.
void CSimRaid::FillAdapter(std::vector<std::uint8_t>* record) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    RaidPut(record, 0, record->size(), 4);
    const std::uint16_t version[4] = {1, 2, 3, 45};
    for (std::size_t i = 0; i < 4; ++i)
        RaidPut(record, 4 + 2 * i, version[i], 2);
    RaidPut(record, 12, m_disks.size(), 1);
    RaidPut(record, 13, 1, 1);
    RaidPut(record, 14, 1, 1);
    RaidPut(record, 16, 0x05, 2); // SATA and SAS
    RaidPut(record, 18, m_levelMask, 2);
    RaidPut(record, 20, 1, 1);
}

} // namespace devsim
