#include "module/SystemStatusOpr/SystemStatusOpr.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using namespace Vantic;

namespace {

// A fixture /proc and /sys/class/net that each test rewrites between samples.
class SystemStatusOprTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_sources.procStatPath = Path("stat");
        m_sources.processStatusPath = Path("status");
        m_sources.netDevPath = Path("net_dev");
        m_sources.sysClassNetDir = Path("net/");
        m_sources.tickMs = [this] { return m_u64TickMs; };
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    void Write(const std::string& path, const std::string& text)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.c_str());
    }

    // One "cpuN" line per processor: busy and idle ticks.
    void WriteStat(const std::vector<std::pair<int, int>>& busyIdle)
    {
        std::string text = "cpu  0 0 0 0 0 0 0 0 0 0\n";
        for (size_t i = 0; i < busyIdle.size(); ++i) {
            text += "cpu" + std::to_string(i) + " " + std::to_string(busyIdle[i].first)
                    + " 0 0 " + std::to_string(busyIdle[i].second) + " 0 0 0 0 0 0\n";
        }
        text += "intr 1 2 3\nctxt 4\n";
        Write(m_sources.procStatPath, text);
    }

    struct Adapter
    {
        std::string name;
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        int speedMbps = 0;
    };
    void WriteNet(const std::vector<Adapter>& adapters)
    {
        std::string text = "Inter-|   Receive                            |  Transmit\n"
                           " face |bytes    packets errs drop fifo frame compressed multicast|"
                           "bytes    packets errs drop fifo colls carrier compressed\n"
                           "    lo: 999999999 1 0 0 0 0 0 0 999999999 1 0 0 0 0 0 0\n";
        for (const Adapter& adapter : adapters) {
            text += "  " + adapter.name + ": " + std::to_string(adapter.received)
                    + " 10 0 0 0 0 0 0 " + std::to_string(adapter.sent) + " 10 0 0 0 0 0 0\n";
            Write(m_sources.sysClassNetDir + adapter.name + "/speed",
                  std::to_string(adapter.speedMbps) + "\n");
        }
        Write(m_sources.netDevPath, text);
    }

    QTemporaryDir m_dir;
    SystemStatusSources m_sources;
    std::uint64_t m_u64TickMs = 0;
};

TEST_F(SystemStatusOprTest, ProcessorLoadIsTheAverageOfTheProcessors)
{
    struct Case
    {
        std::vector<std::pair<int, int>> next; // after 100 busy / 100 idle each
        int usage;
    };
    const Case cases[] = {
        {{{130, 170}, {170, 130}}, 50},  // 30 % and 70 %
        {{{100, 100}, {200, 100}}, 50},  // unchanged counters give 0, the other 100
        {{{100, 100}, {100, 100}}, 0},   // nothing moved: no division by zero
        {{{133, 200}, {100, 200}}, 12},  // 25 % in floating point, averaged down
    };
    for (const Case& c : cases) {
        WriteStat({{100, 100}, {100, 100}});
        SystemStatusOpr sampler(m_sources);
        ASSERT_EQ(sampler.GetProcessorCount(), 2);
        sampler.SampleOnce();
        WriteStat(c.next);
        sampler.SampleOnce();
        EXPECT_EQ(sampler.GetCpuUsage(), c.usage) << c.next[0].first << "," << c.next[1].first;
    }
}

TEST_F(SystemStatusOprTest, UnreadableStatKeepsThePreviousLoad)
{
    WriteStat({{0, 0}});
    SystemStatusOpr sampler(m_sources);
    WriteStat({{60, 40}});
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetCpuUsage(), 60);
    QFile::remove(QString::fromStdString(m_sources.procStatPath));
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetCpuUsage(), 60);
}

TEST_F(SystemStatusOprTest, MemoryIsThePrivateMemoryOfTheProcess)
{
    WriteStat({{0, 0}});
    Write(m_sources.processStatusPath, "Name:\tvantic\nVmRSS:\t 9000 kB\nRssAnon:\t 3000 kB\n"
                                       "RssFile:\t 6000 kB\nVmSwap:\t 24 kB\n");
    SystemStatusOpr sampler(m_sources);
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetMemoryUsageBytes(), 3024u * 1024u);

    QFile::remove(QString::fromStdString(m_sources.processStatusPath));
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetMemoryUsageBytes(), 0u);
}

TEST_F(SystemStatusOprTest, NetworkLoadAgainstLinkSpeed)
{
    WriteStat({{0, 0}});
    // 100 Mbit/s = 12.5 MB/s; over 2 s, 5 MB give 20 %.
    WriteNet({{"eth0", 1000, 1000, 100}, {"wlan0", 0, 0, 0}, {"eth1", 0, 0, 1000}});
    SystemStatusOpr sampler(m_sources);
    m_u64TickMs = 10000;
    sampler.SampleOnce();
    m_u64TickMs = 12000;
    WriteNet({{"eth0", 3001000, 2001000, 100}, {"wlan0", 9000000, 0, 0}, {"eth1", 0, 0, 1000}});
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetNetworkUsage(0), 20);
    EXPECT_EQ(sampler.GetNetworkUsage(1), 0); // link speed 0
    EXPECT_EQ(sampler.GetNetworkUsage(2), 0); // idle
    EXPECT_EQ(sampler.GetMaxNetworkUsage(), 20);

    // Same tick again: a zero interval gives 0, not a division by zero.
    WriteNet({{"eth0", 9001000, 2001000, 100}, {"wlan0", 0, 0, 0}, {"eth1", 0, 0, 1000}});
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetMaxNetworkUsage(), 0);
}

TEST_F(SystemStatusOprTest, OnlyTheFirstEightAdaptersAreSampled)
{
    WriteStat({{0, 0}});
    std::vector<Adapter> adapters;
    for (int i = 0; i < 10; ++i)
        adapters.push_back({"eth" + std::to_string(i), 0, 0, 8});
    WriteNet(adapters);
    SystemStatusOpr sampler(m_sources);
    m_u64TickMs = 1000;
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetMaxNetworkUsage(), 0);

    // 8 Mbit/s = 1 MB/s: the ninth and tenth adapters run full, the others idle.
    adapters[8].received = 1000000;
    adapters[9].received = 1000000;
    adapters[7].received = 500000;
    WriteNet(adapters);
    m_u64TickMs = 2000;
    sampler.SampleOnce();
    EXPECT_EQ(sampler.GetNetworkUsage(7), 50);
    EXPECT_EQ(sampler.GetMaxNetworkUsage(), 50);
}

TEST_F(SystemStatusOprTest, SamplesOnItsThreadUntilStopped)
{
    SystemStatusOpr sampler; // the real /proc of this machine
    EXPECT_GT(sampler.GetProcessorCount(), 0);
    ASSERT_TRUE(sampler.Start());
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return sampler.GetMemoryUsageBytes() > 0; }));
    sampler.Stop();
    EXPECT_FALSE(sampler.IsRunning());
    EXPECT_GE(sampler.GetCpuUsage(), 0);
    EXPECT_LE(sampler.GetCpuUsage(), 100);
}

} // namespace
