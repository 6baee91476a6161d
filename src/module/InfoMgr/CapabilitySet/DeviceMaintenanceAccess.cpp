#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkAccount.h>
#include <devlink/DevlinkMaintenance.h>

#include <map>
#include <memory>
#include <mutex>

namespace Vantic {

namespace {

// What a running flow test hands its samples to; lives until the test is stopped.
struct FlowTarget
{
    CDeviceMaintenanceAccess::FlowCallback callback = nullptr;
    void* user = nullptr;
};

std::mutex g_flowMutex;
std::map<int, std::unique_ptr<FlowTarget>> g_flowTargets;

void OnFlowSample(std::int32_t, const DLK_FLOW_SAMPLE* sample, void* user)
{
    const auto* pTarget = static_cast<const FlowTarget*>(user);
    if (sample != nullptr && pTarget != nullptr && pTarget->callback != nullptr)
        pTarget->callback(sample->sendKbps, sample->receiveKbps, pTarget->user);
}

} // namespace

int CDeviceMaintenanceAccess::FormatDisk(int userID, int diskNumber)
{
    CDeviceWrite write("DLK_FormatDisk");
    if (!write.MayGo())
        return -1;
    const int handle = DLK_FormatDisk(userID, diskNumber);
    write.Answer(handle >= 0);
    return handle;
}

bool CDeviceMaintenanceAccess::FormatProgress(int formatHandle, int* currentDisk, int* percent,
                                              int* status)
{
    std::int32_t disk = 0;
    std::int32_t progress = 0;
    std::int32_t state = 0;
    if (DLK_GetFormatProgress(formatHandle, &disk, &progress, &state) == 0)
        return false;
    *currentDisk = disk;
    *percent = progress;
    *status = state;
    return true;
}

void CDeviceMaintenanceAccess::CloseFormat(int formatHandle)
{
    if (formatHandle >= 0)
        DLK_CloseFormatHandle(formatHandle);
}

int CDeviceMaintenanceAccess::Upgrade(int userID, const std::string& path)
{
    CDeviceWrite write("DLK_Upgrade");
    if (!write.MayGo())
        return -1;
    const int handle = DLK_Upgrade(userID, path.c_str());
    write.Answer(handle >= 0);
    return handle;
}

int CDeviceMaintenanceAccess::UpgradeStateOf(int upgradeHandle)
{
    return DLK_GetUpgradeState(upgradeHandle);
}

int CDeviceMaintenanceAccess::UpgradeProgress(int upgradeHandle)
{
    return DLK_GetUpgradeProgress(upgradeHandle);
}

void CDeviceMaintenanceAccess::CloseUpgrade(int upgradeHandle)
{
    if (upgradeHandle >= 0)
        DLK_CloseUpgradeHandle(upgradeHandle);
}

bool CDeviceMaintenanceAccess::ExportConfigFile(int userID, const std::string& path)
{
    return DLK_GetConfigFile(userID, path.c_str()) != 0;
}

bool CDeviceMaintenanceAccess::ImportConfigFile(int userID, const std::string& path)
{
    CDeviceWrite write("DLK_SetConfigFile");
    return write.MayGo() && write.Answer(DLK_SetConfigFile(userID, path.c_str()) != 0);
}

int CDeviceMaintenanceAccess::StartFlowTest(int userID, int cardIndex,
                                            std::uint32_t intervalTenths, FlowCallback callback,
                                            void* user)
{
    auto pTarget = std::make_unique<FlowTarget>();
    pTarget->callback = callback;
    pTarget->user = user;
    DLK_FLOW_TEST_PARAM parameter{};
    parameter.size = sizeof parameter;
    parameter.portIndex = cardIndex;
    parameter.interval = intervalTenths;
    // The target lives at the same place once kept, so samples may come at once.
    const int handle = DLK_StartNetworkFlowTest(userID, &parameter, OnFlowSample, pTarget.get());
    if (handle >= 0) {
        std::lock_guard<std::mutex> lock(g_flowMutex);
        g_flowTargets[handle] = std::move(pTarget);
    }
    return handle;
}

void CDeviceMaintenanceAccess::StopFlowTest(int testHandle)
{
    if (testHandle < 0)
        return;
    DLK_StopNetworkFlowTest(testHandle);
    std::lock_guard<std::mutex> lock(g_flowMutex);
    g_flowTargets.erase(testHandle);
}

std::uint32_t CDeviceMaintenanceAccess::LastError()
{
    return DLK_GetLastError();
}

} // namespace Vantic
