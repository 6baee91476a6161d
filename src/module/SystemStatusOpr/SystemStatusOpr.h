#pragma once

#include "module/Public/BaseThread.h"
#include "module/Public/Observable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantic {

// Where the sampler reads its figures; tests point these at fixture files.
struct SystemStatusSources
{
    std::string procStatPath = "/proc/stat";
    std::string processStatusPath = "/proc/self/status";
    std::string netDevPath = "/proc/net/dev";
    // Holds "<adapter>/speed" in Mbit/s.
    std::string sysClassNetDir = "/sys/class/net/";
    // Milliseconds of a monotonic clock.
    std::function<std::uint64_t()> tickMs;
};

// Measures twice a second the average processor load, the memory the client
// uses and each network adapter's load against its link speed. The status
// widget reads the figures from the GUI thread; each is read and written whole.
class SystemStatusOpr : public CObservable, public CBaseThread
{
public:
    static constexpr int kMaxAdapters = 8;

    SystemStatusOpr();
    explicit SystemStatusOpr(const SystemStatusSources& sources);
    ~SystemStatusOpr() override;

    bool Start() { return CBaseThread::Start(); }
    void Stop() { CBaseThread::Stop(); }

    int GetCpuUsage() const { return m_nCpuUsage.load(); }
    std::uint64_t GetMemoryUsageBytes() const { return m_u64MemoryBytes.load(); }
    // The largest adapter load above 0, else 0.
    int GetMaxNetworkUsage() const;
    int GetNetworkUsage(int adapterIndex) const;
    int GetProcessorCount() const { return m_nProcessorCount; }

    // One pass: processors, memory, network.
    void SampleOnce();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    struct CpuTimes
    {
        std::uint64_t idle = 0;
        std::uint64_t total = 0;
    };
    struct FlowRecord
    {
        std::string name;
        std::uint64_t linkSpeedBitsPerSecond = 0;
        std::uint64_t receivedBytes = 0;
        std::uint64_t sentBytes = 0;
    };

    void SampleProcessors();
    void SampleMemory();
    void SampleNetwork();
    bool ReadProcessorTimes(std::vector<CpuTimes>& times) const;
    std::uint64_t ReadLinkSpeed(const std::string& adapter) const;
    std::uint64_t Tick() const;

    SystemStatusSources m_sources;
    std::atomic<int> m_nCpuUsage{0};
    std::atomic<std::uint64_t> m_u64MemoryBytes{0};
    int m_nProcessorCount = 0;
    // Previous samples, one per processor, allocated once.
    std::vector<CpuTimes> m_previousTimes;
    std::vector<CpuTimes> m_currentTimes;
    std::array<std::atomic<int>, kMaxAdapters> m_networkUsage{};
    std::array<FlowRecord, kMaxAdapters> m_previousFlows{};
    std::uint64_t m_u64LastSampleTickMs = 0;
};

} // namespace Vantic
