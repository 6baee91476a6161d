#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Vantic {

// What the import page's device pop-up shows: the disks' capacity and free space, and
// which network ports the device has. Every read waits on the device: run it on a worker.
class CDeviceInfoReader
{
public:
    // Megabytes over every disk; both 0 when neither read answered.
    struct DiskFigures
    {
        std::int64_t capacityMB = 0;
        std::int64_t freeMB = 0;
    };
    struct NetworkPorts
    {
        bool bonded = false;     // the two ports work as one
        bool secondPort = false; // a second port of its own exists
    };

    // The disk list first (command 1054); the work state when the device does not answer it.
    static DiskFigures ReadDiskFigures(int userId);
    // The bonding (1254) and multi-port (1161) records; a failed read counts as "no".
    static NetworkPorts ReadNetworkPorts(int userId);
};

// One running flow test of a device port: samples of its send and receive rates arrive
// on the device library's thread until Stop. Stop waits for a sample being taken, which
// waits on the device: stop it on a worker.
class CFlowTest
{
public:
    enum class Port { First, Second, Bonded };
    using SampleHandler = std::function<void(std::uint32_t sendKbps, std::uint32_t receiveKbps)>;

    // A started test, or nullptr when the device refused; a sample every second.
    static std::shared_ptr<CFlowTest> Start(int userId, Port port, SampleHandler onSample);
    ~CFlowTest();
    CFlowTest(const CFlowTest&) = delete;
    CFlowTest& operator=(const CFlowTest&) = delete;

    // After it returns no further sample arrives.
    void Stop();

private:
    CFlowTest() = default;
    static void OnSample(std::int32_t handle, const void* sample, void* user);

    std::mutex m_lock;
    std::int32_t m_handle = -1;
    SampleHandler m_onSample;
};

} // namespace Vantic
