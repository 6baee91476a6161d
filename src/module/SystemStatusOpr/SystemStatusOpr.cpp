/*
 * Samples processor, memory and network load from the proc and sys text files, on a thread that
 * calls SampleOnce every pass. Processor and network figures are differences between two samples,
 * so each pass keeps its raw counters for the next one. Only the finished figures are atomic; the
 * stored counters have no lock, so SampleOnce must not run in two threads at once.
 */
#include "module/SystemStatusOpr/SystemStatusOpr.h"

#include "module/Log/Log.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <zrt/ZRT_Time.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

namespace Vantic {

namespace {

constexpr int kSleepMs = 500;

// Accepts "cpu0" or "cpu12" but not the summary line "cpu ", which would otherwise count as one
// more processor.
bool StartsWithCpuNumber(const std::string& line)
{
    return line.size() > 3 && line.compare(0, 3, "cpu") == 0 && line[3] >= '0'
           && line[3] <= '9';
}

// Gives 0 when the file cannot be opened, and SampleProcessors then reports a load of 0.
int CountProcessors(const std::string& procStatPath)
{
    std::ifstream file(procStatPath);
    std::string line;
    int count = 0;
    while (std::getline(file, line)) {
        if (StartsWithCpuNumber(line))
            ++count;
    }
    return count;
}

int ClampToInt(double value)
{
    // Written as a negation so that NaN also gives 0. The upper bound matters because converting a
    // double too large for int is undefined.
    if (!(value > 0.0))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

SystemStatusOpr::SystemStatusOpr()
    : SystemStatusOpr(SystemStatusSources())
{
}

SystemStatusOpr::SystemStatusOpr(const SystemStatusSources& sources)
    : m_sources(sources)
{
    // The count is fixed for the life of the object and sizes both sample vectors, which
    // SampleProcessors walks with one index.
    m_nProcessorCount = CountProcessors(m_sources.procStatPath);
    if (m_nProcessorCount > 0) {
        m_previousTimes.resize(static_cast<size_t>(m_nProcessorCount));
        m_currentTimes.resize(static_cast<size_t>(m_nProcessorCount));
    }
    for (std::atomic<int>& usage : m_networkUsage)
        usage = 0;
}

SystemStatusOpr::~SystemStatusOpr()
{
    CBaseThread::Stop();
}

int SystemStatusOpr::GetMaxNetworkUsage() const
{
    int maximum = 0;
    for (const std::atomic<int>& usage : m_networkUsage)
        maximum = std::max(maximum, usage.load());
    return maximum;
}

int SystemStatusOpr::GetNetworkUsage(int adapterIndex) const
{
    if (adapterIndex < 0 || adapterIndex >= kMaxAdapters)
        return 0;
    return m_networkUsage[static_cast<size_t>(adapterIndex)].load();
}

bool SystemStatusOpr::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[wfe][SystemStatusOpr]开始线程");
    return true;
}

void SystemStatusOpr::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[wfe][SystemStatusOpr]结束线程");
}

bool SystemStatusOpr::Run()
{
    SampleOnce();
    ZRT_Sleep(kSleepMs);
    return true;
}

void SystemStatusOpr::SampleOnce()
{
    SampleProcessors();
    SampleMemory();
    SampleNetwork();
}

std::uint64_t SystemStatusOpr::Tick() const
{
    return m_sources.tickMs ? m_sources.tickMs() : ZRT_GetTickCount();
}

// Fills times in file order and succeeds only when every slot got a line. With fewer processors
// online than at construction it returns false, and the caller keeps its last figure.
bool SystemStatusOpr::ReadProcessorTimes(std::vector<CpuTimes>& times) const
{
    std::ifstream file(m_sources.procStatPath);
    if (!file)
        return false;
    std::string line;
    size_t index = 0;
    while (std::getline(file, line) && index < times.size()) {
        if (!StartsWithCpuNumber(line))
            continue;
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        // user nice system idle iowait irq softirq steal
        std::uint64_t values[8] = {};
        int read = 0;
        while (read < 8 && fields >> values[read])
            ++read;
        // The first four fields reach up to idle; later ones that are absent stay 0 and add
        // nothing.
        if (read < 4)
            return false;
        CpuTimes sample;
        // Waiting for I/O counts as idle time, not as load.
        sample.idle = values[3] + values[4];
        for (int i = 0; i < read; ++i)
            sample.total += values[i];
        times[index++] = sample;
    }
    return index == times.size();
}

void SystemStatusOpr::SampleProcessors()
{
    if (m_nProcessorCount <= 0) {
        m_nCpuUsage = 0;
        return;
    }
    if (!ReadProcessorTimes(m_currentTimes))
        return;
    double sum = 0.0;
    for (size_t i = 0; i < m_currentTimes.size(); ++i) {
        const CpuTimes& current = m_currentTimes[i];
        const CpuTimes& previous = m_previousTimes[i];
        // Counters that went back (a processor came back online) count as idle.
        if (current.total <= previous.total || current.idle < previous.idle)
            continue;
        const double deltaTotal = static_cast<double>(current.total - previous.total);
        const double deltaIdle = static_cast<double>(current.idle - previous.idle);
        // A total that grew by 200 with idle up by 150 gives 25 percent. Idle can grow by more
        // than the total when another counter falls, hence the floor at 0.
        sum += std::max(0.0, (deltaTotal - deltaIdle) * 100.0 / deltaTotal);
    }
    // Loads of 25, 50, 0 and 100 on four processors sum to 175 and show as 43. The first sample is
    // compared with zeros, so it gives the average since the counters began.
    m_nCpuUsage = static_cast<int>(sum) / m_nProcessorCount;
    // Reached only after a complete read, so after a failed one the next difference spans the
    // longer gap.
    m_previousTimes = m_currentTimes;
}

void SystemStatusOpr::SampleMemory()
{
    m_u64MemoryBytes = ReadPrivateMemoryBytes(m_sources.processStatusPath);
}

// Gives 0 when the speed file is missing, unreadable or not positive, and SampleNetwork then shows
// that adapter with a load of 0. A speed of 1000 becomes 1,000,000,000 bit/s.
std::uint64_t SystemStatusOpr::ReadLinkSpeed(const std::string& adapter) const
{
    std::ifstream file(m_sources.sysClassNetDir + adapter + "/speed");
    long long speedMbps = 0;
    if (!(file >> speedMbps) || speedMbps <= 0)
        return 0;
    return static_cast<std::uint64_t>(speedMbps) * 1000000ull;
}

void SystemStatusOpr::SampleNetwork()
{
    std::ifstream file(m_sources.netDevPath);
    const std::uint64_t nowMs = Tick();
    std::string line;
    size_t index = 0;
    while (file && std::getline(file, line) && index < m_previousFlows.size()) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue; // the two heading lines
        std::string name = line.substr(0, colon);
        name.erase(0, name.find_first_not_of(' '));
        if (name == "lo")
            continue;
        std::istringstream fields(line.substr(colon + 1));
        // The first number is the bytes received; eight receive columns precede the bytes sent, so
        // that is the ninth.
        std::uint64_t values[9] = {};
        int read = 0;
        while (read < 9 && fields >> values[read])
            ++read;
        FlowRecord& previous = m_previousFlows[index];
        std::atomic<int>& usage = m_networkUsage[index];
        ++index;
        if (read < 9)
            continue; // unreadable: the adapter keeps its figures
        FlowRecord current;
        current.name = name;
        current.linkSpeedBitsPerSecond = ReadLinkSpeed(name);
        current.receivedBytes = values[0];
        current.sentBytes = values[8];
        // Another adapter at this position starts from zero, like the first sample.
        if (previous.name != name)
            previous = FlowRecord();
        const std::uint64_t currentSum = current.receivedBytes + current.sentBytes;
        const std::uint64_t previousSum = previous.receivedBytes + previous.sentBytes;
        // A counter that was reset would wrap the unsigned difference to a huge value, so it
        // counts as no traffic.
        const double bytes =
            currentSum >= previousSum ? static_cast<double>(currentSum - previousSum) : 0.0;
        const double capacityBytesPerSecond =
            static_cast<double>(current.linkSpeedBitsPerSecond) / 8.0;
        const double seconds = nowMs > m_u64LastSampleTickMs
                                   ? static_cast<double>(nowMs - m_u64LastSampleTickMs) / 1000.0
                                   : 0.0;
        if (capacityBytesPerSecond <= 0.0 || seconds <= 0.0)
            usage = 0;
        else
            usage = ClampToInt(bytes / capacityBytesPerSecond / seconds * 100.0);
        previous = current;
    }
    // Stored after the loop, so that every adapter in the pass is measured over the same interval.
    m_u64LastSampleTickMs = nowMs;
}

} // namespace Vantic
