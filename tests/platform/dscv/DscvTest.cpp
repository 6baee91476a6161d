// The discovery library against the simulator's discovery port.
#include "devlink/Devlink.h"
#include "devsim/CSimulator.h"
#include "support/site/InlineSite.h"
#include "dscv/Dscv.h"
#include "dscv/DscvWire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char* const kSite = R"({
    "devices": [
        {"name": "DVR", "role": "dvr", "typeCode": 186, "serial": "SDVR01",
         "users": [{"name": "admin", "password": "old-pass"}], "analogChannels": 2,
         "restore": {"code": "R3ST0RE", "password": "factory-pw"}},
        {"name": "DEC-59", "role": "decoder", "discoveryType": 22786, "serial": "SDEC59",
         "users": [{"name": "admin", "password": "x"}], "decoder": {"decodeChannels": 4}},
        {"name": "DEC-9E", "role": "decoder", "discoveryType": 40464, "serial": "SDEC9E",
         "users": [{"name": "admin", "password": "x"}], "decoder": {"decodeChannels": 2}},
        {"name": "NVRS", "role": "nvrserver", "discoveryType": 40709, "serial": "SNVS05",
         "users": [{"name": "admin", "password": "x"}], "ipChannels": 1},
        {"name": "BIG", "role": "ipc", "discoveryType": 66560, "serial": "SBIG01",
         "model": "IPC-BIG", "users": [{"name": "admin", "password": "x"}],
         "analogChannels": 1}
    ]
})";

struct Reports {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<DSCV_REPORT> list;

    bool WaitFor(const std::function<bool(const DSCV_REPORT&)>& match, DSCV_REPORT* found)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&]() {
            for (const DSCV_REPORT& report : list) {
                if (match(report)) {
                    *found = report;
                    return true;
                }
            }
            return false;
        });
    }
};

void OnReport(const DSCV_REPORT* report, void* user)
{
    auto* reports = static_cast<Reports*>(user);
    std::lock_guard<std::mutex> lock(reports->mutex);
    reports->list.push_back(*report);
    reports->changed.notify_all();
}

class DscvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(VanticTest::StartInlineSite(m_simulator, kSite, &error))
            << error.toStdString();
        const std::string targets = "127.0.0.1:" + std::to_string(m_simulator.DiscoveryPort());
        ASSERT_EQ(DSCV_SetTargets(targets.c_str()), 1);
        DSCV_SetReplyTimeout(3000);
        ASSERT_EQ(DSCV_Start_V20(&OnReport, &m_reports), 1);
        ASSERT_EQ(DSCV_SendInquiry(), 1);
    }

    void TearDown() override
    {
        DSCV_Stop();
        m_simulator.Stop();
    }

    DSCV_REPORT Found(const char* serial)
    {
        DSCV_REPORT report{};
        EXPECT_TRUE(m_reports.WaitFor(
            [&](const DSCV_REPORT& r) {
                return r.result == DSCV_RESULT_FOUND && std::strcmp(r.serialNumber, serial) == 0;
            },
            &report))
            << serial;
        return report;
    }

    devsim::CSimulator m_simulator;
    Reports m_reports;
};

TEST_F(DscvTest, InquiryFindsEveryDeviceWithItsTypeAndAddress)
{
    struct Case {
        const char* serial;
        std::uint32_t type;
    };
    for (const Case& c : {Case{"SDVR01", 186}, Case{"SDEC59", 0x5902}, Case{"SDEC9E", 0x9E10},
                          Case{"SNVS05", 0x9F05}, Case{"SBIG01", 0x10400}}) {
        const DSCV_REPORT report = Found(c.serial);
        EXPECT_EQ(report.deviceType, c.type) << c.serial;
        EXPECT_STREQ(report.ipv4Address, "127.0.0.1");
    }
    const DSCV_REPORT dvr = Found("SDVR01");
    EXPECT_EQ(dvr.port, m_simulator.DevicePort("DVR"));
    EXPECT_EQ(dvr.encoderCount, 2u);
    EXPECT_STREQ(dvr.description, "dvr");
    EXPECT_STREQ(Found("SBIG01").description, "IPC-BIG");
    devsim::DiscoveredAs identity;
    ASSERT_TRUE(m_simulator.DiscoveryIdentity("DVR", &identity));
    EXPECT_EQ(identity.macAddress, dvr.macAddress);

    // Asking again reports nothing new for devices that did not change. The refused
    // request's answer comes after the answers to the inquiry, so they are all in.
    ASSERT_EQ(DSCV_SendInquiry(), 1);
    EXPECT_EQ(DSCV_SendUpdateIp(dvr.macAddress, "127.0.0.9", "255.0.0.0", "wrong", "9000"), 0);
    std::lock_guard<std::mutex> lock(m_reports.mutex);
    EXPECT_EQ(m_reports.list.size(), 5u);
}

TEST_F(DscvTest, AddressChangeNeedsThePasswordAndReachesTheDevice)
{
    const DSCV_REPORT dvr = Found("SDVR01");
    EXPECT_EQ(DSCV_SendUpdateIp(dvr.macAddress, "127.0.0.9", "255.255.0.0", "wrong", "9000"),
              0);
    devsim::DiscoveredAs identity;
    ASSERT_TRUE(m_simulator.DiscoveryIdentity("DVR", &identity));
    EXPECT_EQ(identity.address, "127.0.0.1");

    ASSERT_EQ(DSCV_SendUpdateIp(dvr.macAddress, "127.0.0.9", "255.255.0.0", "old-pass", "9000"),
              1);
    ASSERT_TRUE(m_simulator.DiscoveryIdentity("DVR", &identity));
    EXPECT_EQ(identity.address, "127.0.0.9");
    EXPECT_EQ(identity.mask, "255.255.0.0");
    EXPECT_EQ(identity.port, 9000);
    DSCV_REPORT changed{};
    ASSERT_TRUE(m_reports.WaitFor(
        [](const DSCV_REPORT& r) { return r.result == DSCV_RESULT_CHANGED; }, &changed));
    EXPECT_STREQ(changed.serialNumber, "SDVR01");
    EXPECT_STREQ(changed.ipv4Address, "127.0.0.9");
    EXPECT_EQ(changed.port, 9000u);
}

TEST_F(DscvTest, RequestsTheDeviceRefusesFail)
{
    const DSCV_REPORT dvr = Found("SDVR01");
    DSCV_SetReplyTimeout(300);
    // An IPv6 address, a bad mask, an unknown MAC address (no answer at all).
    EXPECT_EQ(DSCV_SendUpdateIp(dvr.macAddress, "fe80::1", "255.0.0.0", "old-pass", "8000"), 0);
    EXPECT_EQ(DSCV_SendUpdateIp(dvr.macAddress, "127.0.0.2", "mask", "old-pass", "8000"), 0);
    EXPECT_EQ(DSCV_SendUpdateIp("02:00:00:00:00:00", "127.0.0.2", "255.0.0.0", "old-pass",
                                "8000"),
              0);
    // A device without a restore code refuses every code.
    const DSCV_REPORT decoder = Found("SDEC59");
    EXPECT_EQ(DSCV_SendSetUserPasswd(decoder.macAddress, "", "", "R3ST0RE", ""), 0);
    // A line break cannot smuggle a second field into the request.
    EXPECT_EQ(DSCV_SendSetUserPasswd(dvr.macAddress, "", "", "x\ncode=R3ST0RE", ""), 0);
}

TEST_F(DscvTest, PasswordRestoreLetsTheFactoryPasswordLogIn)
{
    const DSCV_REPORT dvr = Found("SDVR01");
    EXPECT_EQ(DSCV_SendSetUserPasswd(dvr.macAddress, dvr.ipv4Address, dvr.ipv4SubnetMask,
                                     "wrong", "8000"),
              0);
    ASSERT_EQ(DSCV_SendSetUserPasswd(dvr.macAddress, dvr.ipv4Address, dvr.ipv4SubnetMask,
                                     "R3ST0RE", "8000"),
              1);
    ASSERT_TRUE(DLK_Init());
    DLK_DEVICEINFO_V30 info{};
    const std::uint16_t port = m_simulator.DevicePort("DVR");
    EXPECT_LT(DLK_Login_V30("127.0.0.1", port, "admin", "old-pass", &info), 0);
    const std::int32_t login = DLK_Login_V30("127.0.0.1", port, "admin", "factory-pw", &info);
    EXPECT_GE(login, 0);
    DLK_Logout_V30(login);
    DLK_Cleanup();
}

TEST_F(DscvTest, DeviceGoingAwayIsReportedGoneAndStopEndsReports)
{
    Found("SDEC9E");
    ASSERT_TRUE(m_simulator.Restart("DEC-9E", 2000));
    DSCV_REPORT gone{};
    ASSERT_TRUE(m_reports.WaitFor(
        [](const DSCV_REPORT& r) { return r.result == DSCV_RESULT_GONE; }, &gone));
    EXPECT_STREQ(gone.serialNumber, "SDEC9E");

    ASSERT_EQ(DSCV_Stop(), 1);
    std::size_t before = 0;
    {
        std::lock_guard<std::mutex> lock(m_reports.mutex);
        before = m_reports.list.size();
    }
    EXPECT_EQ(DSCV_SendInquiry(), 0);
    ASSERT_TRUE(m_simulator.Restart("DVR", 10));
    std::lock_guard<std::mutex> lock(m_reports.mutex);
    EXPECT_EQ(m_reports.list.size(), before);
}

TEST(DscvTargets, OnlyValidTargetListsAreTaken)
{
    struct Case {
        const char* targets;
        int result;
    };
    for (const Case& c : {Case{"127.0.0.1:7089", 1}, Case{"127.0.0.1:1, [::1]:2", 1},
                          Case{"127.0.0.1", 0}, Case{"127.0.0.1:70000", 0},
                          Case{"host.example:7089", 0}, Case{"127.0.0.1:7089,bad", 0},
                          Case{",", 0}})
        EXPECT_EQ(DSCV_SetTargets(c.targets), c.result) << c.targets;
    EXPECT_EQ(DSCV_SetTargets(nullptr), 1);
}

TEST(DscvWire, DecodeRefusesForeignAndMalformedDatagrams)
{
    dscv::Message message;
    for (const char* bad : {"", "HELLO\n", "VDSCV/1 \n", "VDSCV/1 HELLO\nnoequals\n",
                            "VDSCV/1 HELLO\n=value\n", "XDSCV/1 HELLO\n"})
        EXPECT_FALSE(dscv::Decode(bad, std::strlen(bad), &message)) << bad;
    const char good[] = "VDSCV/1 HELLO\nserial=A=B\nport=99999999999\n";
    ASSERT_TRUE(dscv::Decode(good, sizeof good - 1, &message));
    EXPECT_EQ(message.Value("serial"), "A=B");
    EXPECT_EQ(message.Number("port"), 0u);
    std::string datagram;
    EXPECT_FALSE(dscv::Encode(dscv::Message{"ACK", {{"seq", "1\n"}}}, &datagram));
}

} // namespace
