// The RAID calls through the device library against the simulated adapter: the request
// records and the array state they lead to, tasks with progress, failing disks, the
// one-step creation, rescans and unplugs by callback, and the adapter's firmware.
#include "devlink/Devlink.h"
#include "devlink/DevlinkMaintenance.h"
#include "devlink/DevlinkRaid.h"
#include "support/site/InlineSite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RaidTestDetail {

// Polls every 20 ms and tests the condition before the deadline, so something already true returns
// at once. It reports a time-out as false and leaves the failure to the caller's assertion. The
// predicate may run many times, so any checks inside it must hold on each pass.
template <typename Predicate>
bool WaitFor(Predicate done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Copies the bytes out because an offset into a block need not be aligned for T. The value is read
// in the byte order of the host, and the caller must make sure that offset plus the size of T lies
// within the block.
template <typename T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// A capacity is stored as two 32-bit words, the high one first: words 1 and 0 give 4294967296. One
// disk of 104857600 units fits in the low word, so the high word is then 0.
std::uint64_t CapacityAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return (static_cast<std::uint64_t>(At<std::uint32_t>(bytes, offset)) << 32)
           | At<std::uint32_t>(bytes, offset + 4);
}

// A site with one RAID device; disks of 100 GB (102400 MiB) unless sizes say otherwise.
std::string RaidSite(int disks, const std::string& extra = std::string(),
                     const std::vector<int>& sizesMB = {})
{
    std::string list;
    for (int i = 0; i < disks; ++i) {
        // The size list may be shorter than the number of disks; the remaining disks get the
        // default.
        const int size = i < static_cast<int>(sizesMB.size()) ? sizesMB[i] : 102400;
        list += (i ? "," : "") + std::string("{\"capacityMB\": ") + std::to_string(size) + "}";
    }
    // The extra text lands inside the "raid" object right after the disk list, so it must start
    // with a comma of its own. The times are long enough for polling every 20 ms to catch a task
    // running, and far below the 15 s limit of WaitFor.
    return R"({"devices": [{"name": "RAID-1", "role": "dvr", "typeCode": 186, "serial": "TR1",
        "users": [{"name": "admin", "password": "12345"}], "analogChannels": ["A"],
        "maintenance": {"upgradeSeconds": 1},
        "raid": {"taskSeconds": 2, "quickSeconds": 1, "scanSeconds": 1, "disks": [)"
           + list + "]" + extra + "}}]}";
}

class RaidTest : public ::testing::Test
{
protected:
    // Called by each test itself and not from SetUp, because the number of disks and the arrays
    // differ. The simulator has to be up before the login, which asks it for the port of the
    // device.
    void StartSite(const std::string& site)
    {
        m_site = site;
        ASSERT_TRUE(DLK_Init());
        QString error;
        ASSERT_TRUE(VanticTest::StartInlineSite(m_simulator, m_site.c_str(), &error))
            << error.toStdString();
        DLK_DEVICEINFO_V30 info{};
        m_user = DLK_Login_V30("127.0.0.1", m_simulator.DevicePort("RAID-1"), "admin", "12345",
                               &info);
        ASSERT_GE(m_user, 0);
    }

    // The library is shut down first, while the simulated device is still there to talk to. The
    // quick configuration test also calls this by hand in its loop, so it has to bear a second run
    // by the framework.
    void TearDown() override
    {
        DLK_Cleanup();
        m_simulator.Stop();
    }

    // The list calls get no length argument: the block announces its own size in its first four
    // bytes, which must be written before the call. A failed call is recorded but does not stop
    // the test, and the block is returned as it stands.
    std::vector<std::uint8_t> Read(int (*call)(std::int32_t, void*), std::size_t size)
    {
        std::vector<std::uint8_t> block(size, 0);
        const auto bytes = static_cast<std::uint32_t>(size);
        std::memcpy(block.data(), &bytes, 4);
        EXPECT_TRUE(call(m_user, block.data())) << DLK_GetLastError();
        return block;
    }
    // The sizes follow from an 8-byte head and fixed entries: 2760 is 8 + 16 * 172 for disks, and
    // 1544 is 8 + 8 * 192 for arrays. The tests use the same strides to find their fields.
    std::vector<std::uint8_t> Disks() { return Read(DLK_GetPDList, 2760); }
    std::vector<std::uint8_t> Arrays() { return Read(DLK_GetArrayList, 1544); }
    std::vector<std::uint8_t> Vds() { return Read(DLK_GetVDList, 18440); }

    // One record serves creating, rebuilding and migrating; what the disk list means depends on
    // the call, such as all members for a creation but only the target for a rebuild. The list
    // must fit into the record's fixed array, as the copy does not check it.
    static DLK_ARRAY_OPERATION Operation(std::uint8_t level, std::vector<std::uint16_t> disks,
                                         const char* name = "Data", std::uint16_t arrayId = 0)
    {
        DLK_ARRAY_OPERATION operation{};
        operation.level = level;
        operation.arrayId = arrayId;
        operation.diskCount = static_cast<std::uint8_t>(disks.size());
        for (std::size_t i = 0; i < disks.size(); ++i)
            operation.disks[i] = disks[i];
        // A shorter name is padded with zeros, but one that fills the field gets no terminator.
        // The creation test relies on this with a name of 16 characters.
        std::strncpy(operation.name, name, sizeof operation.name);
        return operation;
    }

    // Array entry fields of the array at index.
    struct ArrayView {
        std::uint16_t id;
        std::uint8_t level;
        std::uint8_t state;
        std::vector<std::uint16_t> members;
        std::uint8_t taskType;
        std::uint8_t taskState;
        std::uint16_t progress;
        std::uint64_t capacity;
    };
    // Fetches the whole list again on every call, so the result is a snapshot and polling needs a
    // new call each time. The index is not compared with the count at offset 4, so the array
    // should exist.
    ArrayView ArrayAt(std::size_t index)
    {
        const std::vector<std::uint8_t> list = Arrays();
        const std::size_t entry = 8 + index * 192;
        ArrayView view{};
        view.id = At<std::uint16_t>(list, entry);
        view.level = list[entry + 2];
        view.state = list[entry + 3];
        view.capacity = CapacityAt(list, entry + 4);
        // The member count is a single byte and the disk numbers are two bytes each: for the first
        // array the third member is at 8 + 40 + 4 = 52.
        for (int m = 0; m < list[entry + 36]; ++m)
            view.members.push_back(At<std::uint16_t>(list, entry + 40 + 2 * m));
        view.taskType = list[entry + 104];
        view.taskState = list[entry + 105];
        view.progress = At<std::uint16_t>(list, entry + 106);
        return view;
    }

    // Declared before the simulator, which is started with a pointer into this text: members are
    // destroyed in reverse order, so the text outlives it.
    std::string m_site;
    devsim::CSimulator m_simulator;
    std::int32_t m_user = -1;
};

constexpr std::uint64_t kDiskUnits = 102400ull * 1024; // 100 GB in the library's unit

TEST_F(RaidTest, CreationRecordBecomesTheArrayTheListsShow)
{
    StartSite(RaidSite(4));
    DLK_ARRAY_OPERATION raid5 = Operation(5, {0, 2, 3}, "SixteenBytesName");
    std::uint64_t capacity = 0;
    // Only calculates, nothing is created yet. RAID5 gives up one disk for parity, so three disks
    // hold 2 * 104857600 = 209715200 units.
    ASSERT_TRUE(DLK_CalcArraySize(m_user, &raid5, &capacity));
    EXPECT_EQ(capacity, 2 * kDiskUnits);
    // What a device cannot build costs nothing and is refused on creation.
    DLK_ARRAY_OPERATION raid6 = Operation(6, {0, 1});
    // The variable still holds the RAID5 result, so the zero below shows that the call really
    // wrote it.
    ASSERT_TRUE(DLK_CalcArraySize(m_user, &raid6, &capacity));
    EXPECT_EQ(capacity, 0u);
    EXPECT_FALSE(DLK_CreateArray(m_user, &raid6));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);

    raid5.initType = 2;
    ASSERT_TRUE(DLK_CreateArray(m_user, &raid5)) << DLK_GetLastError();
    const std::vector<std::uint8_t> arrays = Arrays();
    EXPECT_EQ(At<std::uint32_t>(arrays, 4), 1u);
    // Exactly 16 bytes are taken, since this name fills its field and has no zero to stop at.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(arrays.data() + 8 + 20), 16),
              "SixteenBytesName");
    const ArrayView array = ArrayAt(0);
    EXPECT_EQ(array.level, 5);
    EXPECT_EQ(array.members, (std::vector<std::uint16_t>{0, 2, 3}));
    EXPECT_EQ(array.taskType, 16); // background initialisation
    EXPECT_EQ(array.taskState, 1);

    const std::vector<std::uint8_t> disks = Disks();
    EXPECT_EQ(At<std::uint32_t>(disks, 4), 4u);
    for (int disk : {0, 2, 3}) {
        // The status byte of disk 2 is at 8 + 2 * 172 + 2 = 354. It reads 3 while the disk is a
        // member and 0 again after the array is deleted below.
        EXPECT_EQ(disks[8 + disk * 172 + 2], 3) << disk;
        EXPECT_EQ(At<std::uint16_t>(disks, 8 + disk * 172 + 68), array.id);
    }
    // Disk 1 was left out of the creation, and 0xFFFF in the array field says that it belongs to
    // none.
    EXPECT_EQ(At<std::uint16_t>(disks, 8 + 1 * 172 + 68), 0xFFFF);
    // A disk already in an array cannot go into another.
    DLK_ARRAY_OPERATION again = Operation(2, {1, 2});
    // Disk 1 is free and only disk 2 is taken: a single occupied member is enough to refuse the
    // whole creation.
    EXPECT_FALSE(DLK_CreateArray(m_user, &again));

    ASSERT_TRUE(DLK_DelArray(m_user, array.id));
    EXPECT_EQ(At<std::uint32_t>(Arrays(), 4), 0u);
    EXPECT_EQ(Disks()[8 + 2 * 172 + 2], 0);
    EXPECT_FALSE(DLK_DelArray(m_user, array.id));
}

TEST_F(RaidTest, QuickConfigurationPicksTheLevelByTheFreeDisks)
{
    const struct {
        int disks;
        std::uint8_t level;
    } cases[] = {{2, 2}, {3, 5}, {8, 6}};
    // Each size needs a site of its own, so library, simulator and login are set up and torn down
    // once per case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disks);
        StartSite(RaidSite(c.disks));
        char name[128] = "Quick";
        const std::int32_t handle = DLK_RaidFastConfig(m_user, name);
        ASSERT_GE(handle, 0) << DLK_GetLastError();
        std::uint32_t state = 0;
        std::uint32_t last = 0;
        // The poll also checks that the state never goes backwards. It stops at any state from
        // DLK_FAST_CONFIG_DONE upwards, and the comparison after it tells whether that was the
        // proper end.
        ASSERT_TRUE(WaitFor([&] {
            EXPECT_TRUE(DLK_FastConfigProcess(handle, &state));
            EXPECT_GE(state, last);
            last = state;
            return state >= DLK_FAST_CONFIG_DONE;
        }));
        EXPECT_EQ(state, DLK_FAST_CONFIG_DONE);
        EXPECT_TRUE(DLK_CloseFastConfig(handle));
        // The first close ends the life of the handle, so a second one must be refused.
        EXPECT_FALSE(DLK_CloseFastConfig(handle));
        const ArrayView array = ArrayAt(0);
        EXPECT_EQ(array.level, c.level);
        EXPECT_EQ(static_cast<int>(array.members.size()), c.disks);
        TearDown();
    }
}

TEST_F(RaidTest, QuickConfigurationEndsAbnormallyOrFailsWithoutDisks)
{
    StartSite(RaidSite(3));
    // The fault has to be in place before the configuration starts, since the start is what runs
    // into it.
    m_simulator.SetFault("RAID-1", "raid:quickabnormal", 0, 1);
    char name[128] = "Quick";
    std::int32_t handle = DLK_RaidFastConfig(m_user, name);
    ASSERT_GE(handle, 0);
    std::uint32_t state = 0;
    ASSERT_TRUE(WaitFor([&] { return DLK_FastConfigProcess(handle, &state) && state >= 100; }));
    EXPECT_EQ(state, DLK_FAST_CONFIG_ABNORMAL);
    DLK_CloseFastConfig(handle);
    // An abnormal end must leave nothing half-built: no array in the list, and disk 0 back at
    // status 0.
    EXPECT_EQ(At<std::uint32_t>(Arrays(), 4), 0u);
    EXPECT_EQ(Disks()[8 + 2], 0) << "the disks are free again";

    char empty[128] = {};
    EXPECT_LT(DLK_RaidFastConfig(m_user, empty), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    // With every disk taken the creation ends as failed.
    DLK_ARRAY_OPERATION all = Operation(5, {0, 1, 2});
    ASSERT_TRUE(DLK_CreateArray(m_user, &all));
    // Unlike the empty name, which is refused at once without a handle, the lack of free disks
    // does not stop the start. It shows only in the state the handle reaches.
    handle = DLK_RaidFastConfig(m_user, name);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitFor([&] { return DLK_FastConfigProcess(handle, &state) && state >= 100; }));
    EXPECT_EQ(state, DLK_FAST_CONFIG_FAILED);
    DLK_CloseFastConfig(handle);
    std::uint32_t ignored = 0;
    // The handle was closed just before, so asking for its progress is an error of the handle and
    // not a state.
    EXPECT_FALSE(DLK_FastConfigProcess(handle, &ignored));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
}

TEST_F(RaidTest, RebuildRunsWithProgressToTheEndAndAFailingTargetAbortsIt)
{
    StartSite(RaidSite(5));
    DLK_ARRAY_OPERATION raid5 = Operation(5, {0, 1, 2});
    raid5.initType = 3;
    ASSERT_TRUE(DLK_CreateArray(m_user, &raid5));
    // RAID5 survives the loss of one disk: the array stays in the list with state 3, and the
    // failed disk leaves its members.
    ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 1));
    ArrayView array = ArrayAt(0);
    EXPECT_EQ(array.state, 3);
    EXPECT_EQ(array.members, (std::vector<std::uint16_t>{0, 2}));
    EXPECT_EQ(Disks()[8 + 172 + 3], 1) << "the failed disk reads as exception";

    // The rebuild names the array and the disk it writes to.
    DLK_ARRAY_OPERATION rebuild = Operation(5, {3}, "", array.id);
    ASSERT_TRUE(DLK_RebuildArray(m_user, &rebuild)) << DLK_GetLastError();
    // The first rebuild is still running, as the site lets a task take two seconds.
    EXPECT_FALSE(DLK_RebuildArray(m_user, &rebuild)) << "one rebuild at a time";
    // Starts below zero so that a progress of 0 counts as seen; the check after the wait then
    // proves that the task was observed running at least once.
    int lastProgress = -1;
    // Each pass overwrites the outer snapshot, so the checks after the wait look at the same list
    // entry that ended it.
    ASSERT_TRUE(WaitFor([&] {
        array = ArrayAt(0);
        if (array.taskState == 1) {
            EXPECT_EQ(array.taskType, 1);
            EXPECT_GE(array.progress, lastProgress);
            lastProgress = array.progress;
        }
        return array.taskState != 1;
    }));
    EXPECT_GE(lastProgress, 0);
    EXPECT_EQ(array.state, 0);
    EXPECT_EQ(array.members, (std::vector<std::uint16_t>{0, 2, 3}));

    // A second failure; this time the disk being rebuilt fails half-way.
    ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 0));
    // The record is reused with only the target changed; the array number is still the one filled
    // in above.
    rebuild.disks[0] = 4;
    ASSERT_TRUE(DLK_RebuildArray(m_user, &rebuild));
    // Disk 4 fails while it is being written to, so it never becomes a member. The array is no
    // worse off than before the rebuild and keeps state 3 with disks 2 and 3.
    ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 4));
    array = ArrayAt(0);
    EXPECT_EQ(array.state, 3);
    EXPECT_EQ(array.taskState, 2) << "the task reads as aborted";
    EXPECT_EQ(array.members, (std::vector<std::uint16_t>{2, 3}));
    // Losing one more member is too many for RAID5.
    ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 2));
    // One disk of three is left, while RAID5 needs two to give back its data: state 4 and no
    // longer 3.
    EXPECT_EQ(ArrayAt(0).state, 4);
}

TEST_F(RaidTest, SparesMigrationAndVirtualDisks)
{
    StartSite(RaidSite(5));
    DLK_ARRAY_OPERATION mirror = Operation(2, {0, 1}, "Mirror");
    mirror.initType = 3;
    ASSERT_TRUE(DLK_CreateArray(m_user, &mirror));

    // A global spare takes over a failed member by itself (automatic rebuild is on).
    DLK_SPARE_DISK spare{};
    spare.disk = 4;
    spare.arrayId = 0xFFFF;
    spare.spareType = 1;
    ASSERT_TRUE(DLK_SetSpareDisk(m_user, &spare));
    EXPECT_EQ(Disks()[8 + 4 * 172 + 2], 1);
    // Type 0 turns the spare back into a general disk, and its status returns from 1 to 0.
    spare.spareType = 0;
    ASSERT_TRUE(DLK_SetSpareDisk(m_user, &spare));
    EXPECT_EQ(Disks()[8 + 4 * 172 + 2], 0);
    EXPECT_FALSE(DLK_SetSpareDisk(m_user, &spare)) << "a general disk is no spare to drop";
    // Type 2 ties the spare to array 0 instead. The entry of that array then lists it, with the
    // count at byte 37 and the disk number at byte 72.
    spare.spareType = 2;
    spare.arrayId = 0;
    ASSERT_TRUE(DLK_SetSpareDisk(m_user, &spare));
    const std::vector<std::uint8_t> arrays = Arrays();
    EXPECT_EQ(arrays[8 + 37], 1);
    EXPECT_EQ(At<std::uint16_t>(arrays, 8 + 72), 4);
    // No rebuild is requested here: the task of type 1 in the next list was started by the device
    // with the spare. Once the state is 0 again, disks 0 and 4 form the mirror.
    ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 1));
    ArrayView array = ArrayAt(0);
    EXPECT_EQ(array.taskType, 1);
    ASSERT_TRUE(WaitFor([&] { return ArrayAt(0).state == 0; }));

    // Migration to the level asked for, with the disks it adds.
    DLK_ARRAY_OPERATION migrate = Operation(5, {2}, "", 0);
    // The record names only the disk to add. The mirror of two disks held one disk's worth; as
    // RAID5 over three it holds two, which the capacity check below confirms.
    ASSERT_TRUE(DLK_MigrateArray(m_user, &migrate)) << DLK_GetLastError();
    EXPECT_EQ(ArrayAt(0).taskType, 32);
    ASSERT_TRUE(WaitFor([&] { return ArrayAt(0).taskState != 1; }));
    array = ArrayAt(0);
    EXPECT_EQ(array.level, 5);
    EXPECT_EQ(array.capacity, 2 * kDiskUnits);

    // A virtual disk goes into the free space the allocation list names.
    std::vector<std::uint8_t> space(2052, 0);
    ASSERT_TRUE(DLK_GetArraySpaceAlloc(m_user, 0, space.data()));
    // Asserted and not just expected, because the fields of the first entry are read next and its
    // number goes into the creation record.
    ASSERT_EQ(space[0], 1);
    EXPECT_EQ(space[4 + 2], 0);
    EXPECT_EQ(CapacityAt(space, 4 + 8), 2 * kDiskUnits);
    DLK_VD_CREATE vd{};
    vd.arrayId = 0;
    // The number of the space comes from the list and is not made up by the caller, so the list
    // has to be fetched first.
    vd.spaceId = static_cast<std::uint8_t>(At<std::uint16_t>(space, 4));
    // Takes half of the free 209715200 units, so that the list afterwards shows a used part and a
    // free rest.
    vd.capacityLow = static_cast<std::uint32_t>(kDiskUnits);
    std::strncpy(vd.name, "Video", sizeof vd.name);
    ASSERT_TRUE(DLK_CreateVD(m_user, &vd)) << DLK_GetLastError();
    // The low word is unchanged, so the request is now 4294967296 + 104857600 units, while only
    // 104857600 are left.
    vd.capacityHigh = 1; // more than is free
    EXPECT_FALSE(DLK_CreateVD(m_user, &vd));
    ASSERT_TRUE(DLK_GetArraySpaceAlloc(m_user, 0, space.data()));
    // The single free space has been split in two; the first entry now reads 1 at its third byte,
    // where it read 0 before.
    EXPECT_EQ(space[0], 2);
    EXPECT_EQ(space[4 + 2], 1);
    std::vector<std::uint8_t> vds = Vds();
    EXPECT_EQ(At<std::uint32_t>(vds, 4), 1u);
    EXPECT_EQ(CapacityAt(vds, 8 + 40), kDiskUnits);
    EXPECT_FALSE(DLK_RepairVD(m_user, At<std::uint16_t>(vds, 8))) << "nothing to repair";
    ASSERT_TRUE(DLK_DelVD(m_user, At<std::uint16_t>(vds, 8)));
    EXPECT_EQ(At<std::uint32_t>(Vds(), 4), 0u);
    std::vector<std::uint8_t> none(2052, 0);
    EXPECT_FALSE(DLK_GetArraySpaceAlloc(m_user, 5, none.data()));
}

// Collects the states in the order they arrive. Copy() returns the list by value under the lock,
// so a test can compare it while reports may still come in.
struct Reports {
    std::mutex mutex;
    std::vector<std::uint32_t> states;
    std::vector<std::uint32_t> Copy()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return states;
    }
};

// Gets its collector through the user pointer. Each operation in the test passes its own, so
// states of one cannot be taken for those of another.
void Report(std::int32_t, std::uint32_t state, void* user)
{
    auto* reports = static_cast<Reports*>(user);
    std::lock_guard<std::mutex> lock(reports->mutex);
    reports->states.push_back(state);
}

TEST_F(RaidTest, RescanAndUnplugReportTheirStatesThroughTheCallback)
{
    // The site already has a mirror over both disks, which is the array the unplug further down
    // removes.
    StartSite(RaidSite(2, R"(, "arrays": [{"name": "M", "level": 2, "disks": [0, 1]}])"));
    Reports rescan;
    ASSERT_TRUE(DLK_ScanRaidStart(m_user, &Report, &rescan));
    ASSERT_TRUE(WaitFor([&] { return rescan.Copy().size() == 2; }));
    EXPECT_EQ(rescan.Copy(), (std::vector<std::uint32_t>{DLK_RAID_TASK_RUNNING, DLK_RAID_TASK_DONE}));

    Reports missing;
    // There is no target 7, yet the start succeeds: the failure comes through the callback, as a
    // single state without a running one before it.
    ASSERT_TRUE(DLK_RaidPullDiskStart(m_user, 7, &Report, &missing));
    ASSERT_TRUE(WaitFor([&] { return !missing.Copy().empty(); }));
    EXPECT_EQ(missing.Copy(), std::vector<std::uint32_t>{DLK_RAID_TASK_NO_TARGET});

    Reports unplug;
    ASSERT_TRUE(DLK_RaidPullDiskStart(m_user, 0, &Report, &unplug));
    ASSERT_TRUE(WaitFor([&] { return unplug.Copy().size() == 2; }));
    // Only the last of the two states is compared; that the array is really gone is read from the
    // list.
    EXPECT_EQ(unplug.Copy().back(), DLK_RAID_TASK_DONE);
    EXPECT_EQ(At<std::uint32_t>(Arrays(), 4), 0u) << "the unplugged array is gone";

    // A refused start calls nobody.
    m_simulator.SetFault("RAID-1", "raid:scan", DLK_ERR_NOT_PERMITTED, 1);
    Reports refused;
    EXPECT_FALSE(DLK_ScanRaidStart(m_user, &Report, &refused));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_PERMITTED);
}

TEST_F(RaidTest, AdapterRecordAndFirmwareUpgrade)
{
    StartSite(RaidSite(3));
    std::vector<std::uint8_t> adapter(48, 0);
    std::uint32_t returned = 0;
    ASSERT_TRUE(DLK_GetDVRConfig(m_user, 1134, -1, adapter.data(), 48, &returned));
    EXPECT_EQ(At<std::uint16_t>(adapter, 10), 45);
    EXPECT_EQ(adapter[12], 3);
    EXPECT_EQ(At<std::uint16_t>(adapter, 18), 0x1FF);
    EXPECT_EQ(adapter[20], 1);

    QTemporaryDir folder;
    // Runs one upgrade from start to end and returns its final state. Truncating matters because
    // both runs write to the same path, and closing puts the buffered bytes into the file before
    // the library opens it.
    const auto upgrade = [&](const QByteArray& bytes) {
        const QString path = folder.filePath("adapter.qov");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        char name[512] = {};
        // One byte less than the buffer is copied, so the zero from the initialisation always ends
        // the path.
        std::strncpy(name, path.toLocal8Bit().constData(), sizeof name - 1);
        const std::int32_t handle = DLK_AdapterUpgrade(m_user, name);
        EXPECT_GE(handle, 0);
        // If the wait times out the state is still DLK_UPGRADE_RUNNING, which matches neither of
        // the results expected below.
        int state = DLK_UPGRADE_RUNNING;
        EXPECT_TRUE(WaitFor([&] {
            state = DLK_GetUpgradeState(handle);
            return state != DLK_UPGRADE_RUNNING;
        }));
        EXPECT_TRUE(DLK_CloseUpgradeHandle(handle));
        return state;
    };
    // Wrong contents do not stop the start: a handle is given and the failure shows in its state.
    // A file that does not exist gets no handle at all, as the last check shows.
    EXPECT_EQ(upgrade("not a firmware file"), DLK_UPGRADE_FAILED);
    // An image is accepted by its first bytes: the eight of the magic and a zero byte. The zero is
    // added as a single character, since in a string literal it would end the text.
    EXPECT_EQ(upgrade(QByteArray(DLK_FIRMWARE_MAGIC, 8) + '\0' + "image"), DLK_UPGRADE_SUCCESS);
    char missing[512] = "/nonexistent/adapter.qov";
    EXPECT_LT(DLK_AdapterUpgrade(m_user, missing), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_FILE);
}

} // namespace RaidTestDetail
