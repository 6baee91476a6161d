#include "module/InfoMgr/CapabilitySet/DeviceInfoReader.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkAccount.h>

#include <cstring>
#include <vector>

namespace Vantic {

namespace {

constexpr std::uint32_t kCommandDisks = 1054;
constexpr std::uint32_t kCommandNetworkPorts = 1161;
constexpr std::uint32_t kCommandBonding = 1254;
constexpr std::size_t kDiskRecordBytes = 4760;
constexpr std::size_t kDiskEntryBytes = 144;
constexpr std::size_t kWorkStateDiskBytes = 12;
constexpr std::size_t kBondingRecordBytes = 1000;
constexpr std::size_t kNetworkRecordBytes = 3848;
constexpr int kMaxDisks = 33;
constexpr std::uint32_t kFlowIntervalTenths = 10;

std::uint32_t ReadU32(const std::uint8_t* bytes)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool ReadRecord(int userId, std::uint32_t command, std::vector<std::uint8_t>& record)
{
    std::uint32_t returned = 0;
    return DLK_GetDVRConfig(userId, command, -1, record.data(),
                            static_cast<std::uint32_t>(record.size()), &returned)
           != 0;
}

} // namespace

CDeviceInfoReader::DiskFigures CDeviceInfoReader::ReadDiskFigures(int userId)
{
    DiskFigures figures;
    std::vector<std::uint8_t> disks(kDiskRecordBytes, 0);
    if (ReadRecord(userId, kCommandDisks, disks)) {
        std::int32_t count = 0;
        std::memcpy(&count, disks.data() + 4, sizeof count);
        // Never past the entries the record holds.
        for (int i = 0; i < count && i < kMaxDisks; ++i) {
            const std::size_t at = 8 + static_cast<std::size_t>(i) * kDiskEntryBytes;
            if (at + kDiskEntryBytes > disks.size())
                break;
            figures.capacityMB += ReadU32(disks.data() + at + 4);
            figures.freeMB += ReadU32(disks.data() + at + 8);
        }
        return figures;
    }
    auto pState = std::make_unique<DLK_WORKSTATE_V30>();
    std::memset(pState.get(), 0, sizeof(DLK_WORKSTATE_V30));
    if (!DLK_GetDVRWorkState_V30(userId, pState.get()))
        return figures;
    const auto* pBytes = reinterpret_cast<const std::uint8_t*>(pState.get());
    for (int i = 0; i < kMaxDisks; ++i) {
        const std::uint8_t* pEntry = pBytes + 4 + i * kWorkStateDiskBytes;
        if (ReadU32(pEntry) == 0)
            continue;
        figures.capacityMB += ReadU32(pEntry);
        figures.freeMB += ReadU32(pEntry + 4);
    }
    return figures;
}

CDeviceInfoReader::NetworkPorts CDeviceInfoReader::ReadNetworkPorts(int userId)
{
    NetworkPorts ports;
    std::vector<std::uint8_t> bonding(kBondingRecordBytes, 0);
    std::vector<std::uint8_t> multi(kNetworkRecordBytes, 0);
    // A record that is not read stays zero: no bonding, one port.
    ReadRecord(userId, kCommandBonding, bonding);
    ReadRecord(userId, kCommandNetworkPorts, multi);
    ports.bonded = bonding[4] != 0;
    ports.secondPort = !ports.bonded && multi[5] == 2;
    return ports;
}

std::shared_ptr<CFlowTest> CFlowTest::Start(int userId, Port port, SampleHandler onSample)
{
    std::shared_ptr<CFlowTest> pTest(new CFlowTest);
    pTest->m_onSample = std::move(onSample);
    DLK_FLOW_TEST_PARAM parameter{};
    parameter.size = sizeof parameter;
    parameter.portIndex = port == Port::Bonded ? DLK_FLOW_PORT_BONDED
                          : port == Port::Second ? 1
                                                 : 0;
    parameter.interval = kFlowIntervalTenths;
    std::lock_guard<std::mutex> lock(pTest->m_lock);
    pTest->m_handle = DLK_StartNetworkFlowTest(
        userId, &parameter,
        [](std::int32_t handle, const DLK_FLOW_SAMPLE* sample, void* user) {
            OnSample(handle, sample, user);
        },
        pTest.get());
    if (pTest->m_handle < 0)
        return nullptr;
    return pTest;
}

CFlowTest::~CFlowTest()
{
    Stop();
}

void CFlowTest::Stop()
{
    std::int32_t handle = -1;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        handle = m_handle;
        m_handle = -1;
    }
    if (handle != -1)
        DLK_StopNetworkFlowTest(handle);
}

void CFlowTest::OnSample(std::int32_t, const void* sample, void* user)
{
    const auto* pSample = static_cast<const DLK_FLOW_SAMPLE*>(sample);
    auto* pTest = static_cast<CFlowTest*>(user);
    if (pSample != nullptr && pTest != nullptr && pTest->m_onSample)
        pTest->m_onSample(pSample->sendKbps, pSample->receiveKbps);
}

} // namespace Vantic
