#include "DeviceEditCase.h"

#include "AddDvrLoginThread.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"

using namespace Vantic;

CDeviceEditCase::AddOutcome CDeviceEditCase::Add(CModuleContext& module, const Fields& fields,
                                                 UpgradeCheck upgradeCheck)
{
    CDeviceMgr* pDevices = module.Get<CDeviceMgr>();
    AddOutcome outcome;
    switch (fields.route) {
    case Route::IPServer:
    case Route::DDNS:
        outcome.hDevice = pDevices->AddByIPServer(
            fields.name, fields.userName, fields.password, fields.address, fields.port,
            fields.identifier,
            fields.route == Route::DDNS ? DEVICE_LOGIN_DDNS : DEVICE_LOGIN_IPSERVER,
            std::string());
        break;
    case Route::Foreign:
        outcome.hDevice = pDevices->AddForeign(fields.name, fields.address, fields.port,
                                               fields.userName, fields.password,
                                               fields.manufacturer, fields.channelCount);
        break;
    case Route::Domain:
        outcome.hDevice = pDevices->AddByDomain(fields.name, fields.address, fields.port,
                                                fields.userName, fields.password, std::string());
        break;
    case Route::Tunnel:
        outcome.hDevice = pDevices->AddByTunnel(fields.name, fields.address, fields.port,
                                                fields.userName, fields.password, std::string());
        break;
    case Route::Address:
        outcome.hDevice = pDevices->AddByAddress(fields.name, fields.address, fields.port,
                                                 fields.userName, fields.password,
                                                 std::string());
        break;
    }
    if (outcome.hDevice.Empty()) {
        outcome.errorCode = pDevices->GetErrorCode();
        return outcome;
    }
    const std::shared_ptr<CDevice> pDevice = outcome.hDevice.Lock();
    if (pDevice == nullptr || pDevice->IsForeign())
        return outcome;
    if (upgradeCheck == UpgradeCheck::Ask)
        outcome.loggedIn = CAddDvrLoginThread::LoginAndCheckUpgrade(outcome.hDevice);
    else
        outcome.loggedIn = pDevice->Login();
    return outcome;
}

void CDeviceEditCase::Arm(CModuleContext& module, const CHandle<CDevice>& hDevice)
{
    if (!hDevice.Empty())
        module.Get<CAlarmMgr>()->ArmDevice(hDevice);
}

CDeviceEditCase::ModifyOutcome CDeviceEditCase::Modify(CModuleContext& module,
                                                       const CHandle<CDevice>& hDevice,
                                                       const Fields& fields)
{
    ModifyOutcome outcome;
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return outcome;
    pDevice->Logout();
    outcome.rewritten =
        module.Get<CDeviceMgr>()->ChangeDevice(hDevice, [&fields](CDevice& device) {
            switch (fields.route) {
            case Route::IPServer:
            case Route::DDNS:
                return device.ModifyByIPServer(
                    fields.name, fields.userName, fields.password, fields.address, fields.port,
                    fields.identifier,
                    fields.route == Route::DDNS ? DEVICE_LOGIN_DDNS : DEVICE_LOGIN_IPSERVER,
                    std::string());
            case Route::Tunnel:
                return device.ModifyByTunnel(fields.name, fields.address, fields.port,
                                             fields.userName, fields.password, std::string());
            case Route::Domain:
                return device.ModifyByDomain(fields.name, fields.address, fields.port,
                                             fields.userName, fields.password, std::string());
            case Route::Foreign:
                return device.ModifyForeign(fields.name, fields.address, fields.port,
                                            fields.userName, fields.password,
                                            fields.manufacturer, fields.channelCount);
            case Route::Address:
                break;
            }
            return device.ModifyByAddress(fields.name, fields.address, fields.port,
                                          fields.userName, fields.password, std::string());
        });
    if (outcome.rewritten)
        outcome.loggedIn = CAddDvrLoginThread::LoginAndCheckUpgrade(hDevice);
    return outcome;
}

bool CDeviceEditCase::Remove(CModuleContext& module, const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    module.Get<CAlarmMgr>()->DisarmDevice(hDevice);
    module.Get<CGroupMgr>()->RemoveDeviceStreams(hDevice);
    DeleteDevicePictureDir(pDevice->GetDeviceInfoCopy().LSH);
    module.Get<CDeviceMgr>()->DeleteDevice(hDevice);
    return true;
}
