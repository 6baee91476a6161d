// Password changes, the user table, disk and port records and network flow tests,
// through the device library against the simulator.
#include "devlink/Devlink.h"
#include "devlink/DevlinkAccount.h"
#include "devsim/CSimulator.h"
#include "support/site/InlineSite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The records read in the tests must return these numbers, so a change here needs matching changes
// there. One user name is exactly 32 characters long and fills its field to the last byte.
const char* const kSite = R"({
    "devices": [
        {"name": "DVR", "role": "dvr", "serial": "ADVR01", "analogChannels": 1,
         "users": [{"name": "admin", "password": "12345"}, {"name": "viewer", "password": "v1"},
                   {"name": "abcdefghijklmnopqrstuvwxyz012345", "password": "long"}],
         "disks": [{"capacityMB": 3000, "freeMB": 1000}, {"capacityMB": 2100, "freeMB": 100}],
         "networkPorts": 2},
        {"name": "BOND", "role": "nvr", "serial": "ANVR01", "ipChannels": 1,
         "users": [{"name": "admin", "password": "12345"}], "bondedPorts": true}
    ]
})";

// The simulator has to run before anyone can log in. TearDown goes the other way, ending the
// library's sessions before the device behind them disappears.
class AccountTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(VanticTest::StartInlineSite(m_simulator, kSite, &error))
            << error.toStdString();
        ASSERT_TRUE(DLK_Init());
    }

    void TearDown() override
    {
        DLK_Cleanup();
        m_simulator.Stop();
    }

    // A negative result means that the login was refused. The device information is thrown away,
    // as the tests need only the session number.
    std::int32_t Login(const char* device, const char* user, const char* password)
    {
        DLK_DEVICEINFO_V30 info{};
        return DLK_Login_V30("127.0.0.1", m_simulator.DevicePort(device), user, password,
                             &info);
    }

    // Returns what the library returns: nonzero for success, 0 for a refusal. Text that fills its
    // field exactly is sent without a terminator, and anything longer is cut to the field.
    static int SetPassword(std::int32_t login, const std::string& user,
                           const std::string& password)
    {
        // The record starts zeroed, so a shorter text is followed by zeros and has a clear end.
        DLK_SINGLE_USER userRecord{};
        userRecord.size = sizeof userRecord;
        std::memcpy(userRecord.userName, user.data(),
                    std::min(user.size(), sizeof userRecord.userName));
        DLK_SINGLE_PASSWORD passwordRecord{};
        passwordRecord.size = sizeof passwordRecord;
        std::memcpy(passwordRecord.password, password.data(),
                    std::min(password.size(), sizeof passwordRecord.password));
        return DLK_SetSingleUserPWD(login, &userRecord, &passwordRecord);
    }

    devsim::CSimulator m_simulator;
};

TEST_F(AccountTest, PasswordChangeHoldsForLaterLoginsAndNeedsTheRight)
{
    const std::int32_t admin = Login("DVR", "admin", "12345");
    ASSERT_GE(admin, 0);
    // Sixteen characters fill the field with no terminator and arrive whole.
    ASSERT_NE(SetPassword(admin, "admin", "0123456789abcdef"), 0);
    // The old password no longer opens a new session, but the admin session opened with it stays
    // valid and is used again below.
    EXPECT_LT(Login("DVR", "admin", "12345"), 0);
    const std::int32_t again = Login("DVR", "admin", "0123456789abcdef");
    EXPECT_GE(again, 0);
    DLK_Logout_V30(again);

    // A 32-byte user name fills its field without a terminator.
    ASSERT_NE(SetPassword(admin, "abcdefghijklmnopqrstuvwxyz012345", "newlong"), 0);
    std::string password;
    ASSERT_TRUE(m_simulator.UserPassword("DVR", "abcdefghijklmnopqrstuvwxyz012345", &password));
    EXPECT_EQ(password, "newlong");

    // An unknown user is a parameter error, unlike the missing right that is tested further down.
    EXPECT_EQ(SetPassword(admin, "nobody", "x"), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    EXPECT_EQ(SetPassword(admin, "viewer", ""), 0);

    const std::int32_t viewer = Login("DVR", "viewer", "v1");
    ASSERT_GE(viewer, 0);
    // An ordinary user may not change the password of another, but may change their own.
    EXPECT_EQ(SetPassword(viewer, "admin", "taken"), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NO_RIGHT);
    EXPECT_NE(SetPassword(viewer, "viewer", "v2"), 0);
    ASSERT_TRUE(m_simulator.UserPassword("DVR", "viewer", &password));
    EXPECT_EQ(password, "v2");
}

TEST_F(AccountTest, UserTableShowsAndTakesPasswords)
{
    const std::int32_t admin = Login("DVR", "admin", "12345");
    ASSERT_GE(admin, 0);
    ASSERT_NE(SetPassword(admin, "viewer", "0123456789abcdef"), 0);
    // The size is a 4-byte head and 32 user entries of 792 bytes: 4 + 32 * 792 = 25348. An entry
    // starts with the name in 32 bytes, followed by the password in 16, so the second user's
    // password begins at 4 + 792 + 32.
    std::vector<std::uint8_t> table(25348, 0);
    std::uint32_t returned = 0;
    ASSERT_NE(DLK_GetDVRConfig(admin, 1006, -1, table.data(), 25348, &returned), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&table[4]), "admin");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&table[4 + 32]), 5), "12345");
    EXPECT_STREQ(reinterpret_cast<const char*>(&table[4 + 792]), "viewer");
    // The length is given explicitly, because a password of 16 characters has no terminator and
    // reading it as a C string would run on into the next field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&table[4 + 792 + 32]), 16),
              "0123456789abcdef");

    // The field is cleared first. The new password has only 9 characters, and without this the
    // last 7 of the old one would stay behind it.
    std::memset(&table[4 + 792 + 32], 0, 16);
    std::memcpy(&table[4 + 792 + 32], "fromtable", 9);
    // The complete table read above goes back with one field changed, so the other users keep
    // their entries.
    ASSERT_NE(DLK_SetDVRConfig(admin, 1007, -1, table.data(), 25348), 0);
    const std::int32_t viewer = Login("DVR", "viewer", "fromtable");
    EXPECT_GE(viewer, 0);
}

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // Copied byte by byte, because the offset in the buffer need not be aligned for a 32-bit read.
    std::uint32_t value = 0;
    std::memcpy(&value, &bytes[offset], 4);
    return value;
}

TEST_F(AccountTest, DiskAndPortRecordsDescribeTheDevice)
{
    const std::int32_t dvr = Login("DVR", "admin", "12345");
    const std::int32_t bonded = Login("BOND", "admin", "12345");
    ASSERT_GE(dvr, 0);
    ASSERT_GE(bonded, 0);
    std::uint32_t returned = 0;
    // An 8-byte head, with the number of disks at offset 4, is followed by 33 entries of 144
    // bytes: 8 + 33 * 144 = 4760. Capacity and free space lie at offsets 4 and 8 of an entry.
    std::vector<std::uint8_t> disks(4760, 0);
    ASSERT_NE(DLK_GetDVRConfig(dvr, 1054, -1, disks.data(), 4760, &returned), 0);
    EXPECT_EQ(U32At(disks, 4), 2u);
    EXPECT_EQ(U32At(disks, 8 + 4), 3000u);
    EXPECT_EQ(U32At(disks, 8 + 8), 1000u);
    EXPECT_EQ(U32At(disks, 8 + 144 + 4), 2100u);
    EXPECT_EQ(U32At(disks, 8 + 144 + 8), 100u);

    auto state = std::make_unique<DLK_WORKSTATE_V30>();
    ASSERT_NE(DLK_GetDVRWorkState_V30(dvr, state.get()), 0);
    // Here a disk takes only 12 bytes, 33 * 12 = 396, with the capacity first and the free space
    // after it. The third entry, at offset 24, must be 0 because the device has two disks.
    const std::vector<std::uint8_t> diskStates(state->diskStates, state->diskStates + 396);
    EXPECT_EQ(U32At(diskStates, 0), 3000u);
    EXPECT_EQ(U32At(diskStates, 4), 1000u);
    EXPECT_EQ(U32At(diskStates, 12), 2100u);
    EXPECT_EQ(U32At(diskStates, 24), 0u);

    struct Case {
        std::int32_t login;
        std::uint8_t ports;
        std::uint8_t bonded;
    };
    // A bonded pair counts as one port, so the second device reports 1 together with the bonding
    // flag.
    for (const Case& c : {Case{dvr, 2, 0}, Case{bonded, 1, 1}}) {
        std::vector<std::uint8_t> multi(3848, 0);
        std::vector<std::uint8_t> bonding(1000, 0);
        ASSERT_NE(DLK_GetDVRConfig(c.login, 1161, -1, multi.data(), 3848, &returned), 0);
        ASSERT_NE(DLK_GetDVRConfig(c.login, 1254, -1, bonding.data(), 1000, &returned), 0);
        EXPECT_EQ(multi[5], c.ports);
        EXPECT_EQ(bonding[4], c.bonded);
    }
}

// The members are atomic because the callback writes them while the test polls them.
struct FlowSamples {
    std::atomic<int> count{0};
    std::atomic<std::uint32_t> sendKbps{0};
    std::atomic<std::uint32_t> receiveKbps{0};
};

void OnSample(std::int32_t, const DLK_FLOW_SAMPLE* sample, void* user)
{
    auto* samples = static_cast<FlowSamples*>(user);
    samples->sendKbps = sample->sendKbps;
    samples->receiveKbps = sample->receiveKbps;
    // The count is raised last, so whoever sees the new count also sees the rates that belong to
    // it.
    ++samples->count;
}

// Gives up after ten seconds on a clock that is not affected by changes of the system time. The
// last comparison is made afresh, so a sample that arrives at the deadline still counts.
bool WaitForSamples(const FlowSamples& samples, int count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (samples.count < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return samples.count >= count;
}

TEST_F(AccountTest, FlowTestsSampleTheDevicesPortsUntilStopped)
{
    const std::int32_t dvr = Login("DVR", "admin", "12345");
    const std::int32_t bonded = Login("BOND", "admin", "12345");
    ASSERT_GE(dvr, 0);
    ASSERT_GE(bonded, 0);
    DLK_FLOW_TEST_PARAM parameter{};
    parameter.interval = 1;
    struct Case {
        std::int32_t login;
        std::int32_t port;
        bool starts;
    };
    // The first device has ports 0 and 1, so 2 is just past the end. The bonded device refuses
    // even port 0, since its pair can be tested only as DLK_FLOW_PORT_BONDED.
    for (const Case& c : {Case{dvr, 2, false}, Case{dvr, INT_MIN, false},
                          Case{bonded, 0, false}}) {
        parameter.portIndex = c.port;
        FlowSamples samples;
        EXPECT_EQ(DLK_StartNetworkFlowTest(c.login, &parameter, &OnSample, &samples), -1)
            << c.port;
    }

    // The callbacks write into these objects through the user pointer, so they must outlive the
    // tests. All three tests are stopped before the objects go out of scope.
    FlowSamples first;
    FlowSamples second;
    FlowSamples pair;
    parameter.portIndex = 0;
    const std::int32_t lan1 = DLK_StartNetworkFlowTest(dvr, &parameter, &OnSample, &first);
    parameter.portIndex = 1;
    const std::int32_t lan2 = DLK_StartNetworkFlowTest(dvr, &parameter, &OnSample, &second);
    parameter.portIndex = DLK_FLOW_PORT_BONDED;
    const std::int32_t both = DLK_StartNetworkFlowTest(bonded, &parameter, &OnSample, &pair);
    ASSERT_NE(lan1, -1);
    ASSERT_NE(lan2, -1);
    ASSERT_NE(both, -1);
    ASSERT_TRUE(WaitForSamples(first, 2));
    ASSERT_TRUE(WaitForSamples(second, 2));
    ASSERT_TRUE(WaitForSamples(pair, 1));
    // The two ports have different send rates, 64 and 16, which shows that each test samples its
    // own port.
    EXPECT_EQ(first.sendKbps, 64u);
    EXPECT_EQ(first.receiveKbps, 32u);
    EXPECT_EQ(second.sendKbps, 16u);

    EXPECT_NE(DLK_StopNetworkFlowTest(lan1), 0);
    // Read straight after the stop, so the check below demands that no callback runs once
    // DLK_StopNetworkFlowTest has returned.
    const int stoppedAt = first.count;
    EXPECT_EQ(DLK_StopNetworkFlowTest(lan1), 0);
    // The other tests go on while the stopped one stays silent.
    const int secondSoFar = second.count;
    // Two more samples on the second port give the stopped test time in which it would have shown
    // itself.
    ASSERT_TRUE(WaitForSamples(second, secondSoFar + 2));
    EXPECT_EQ(first.count, stoppedAt);
    EXPECT_NE(DLK_StopNetworkFlowTest(lan2), 0);
    EXPECT_NE(DLK_StopNetworkFlowTest(both), 0);
}

} // namespace
