#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/LoginNames.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/ErrorCode.h"

namespace Vantic {

void CDeviceMgr::SetManagerError(int number)
{
    ZRT_Guard guard(m_errorLock);
    SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, number);
}

uint64_t CDeviceMgr::GetErrorCode()
{
    ZRT_Guard guard(m_errorLock);
    return CBaseErrorCode::GetErrorCode();
}

std::unique_ptr<CDeviceMgr> CDeviceMgr::Create(CModuleContext& context)
{
    return std::make_unique<CDeviceMgr>(context, *context.Get<CDeviceTypeAbility>());
}

CDeviceMgr::CDeviceMgr(CModuleContext& context, CDeviceTypeAbility& abilities)
    : m_context(context)
    , m_abilities(abilities)
{
    // The gate's log lines name a call's device.
    CDeviceWriteGate::SetDeviceNamer(&NameOfLogin);
}

CDeviceMgr::~CDeviceMgr()
{
    Unload();
}

void CDeviceMgr::Load()
{
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::Select(rows);
    m_devices.Load(rows, 0);
}

void CDeviceMgr::Unload()
{
    // Released outside the list lock: the logouts notify observers that look
    // devices up.
    m_devices.Clear();
}

bool CDeviceMgr::IsNameUsed(const CRegistry<CDevice>::CEditor& devices, const std::string& name)
{
    // A name being added by another thread counts as used.
    return devices.IsReserved(NameKey(name)) || devices.AnyOf([&name](const CDevice& device) {
               return EqualText(device.GetDeviceInfo()->Name, name, 64);
           });
}

std::string CDeviceMgr::NameKey(const std::string& name)
{
    // The stored name is cut to its field, so the key is too.
    return std::string(name.c_str(), std::min<size_t>(name.size(), 63));
}

CHandle<CDevice> CDeviceMgr::AddDevice(tagDeviceData& data, int foreignCount,
                                       const std::function<bool()>& isAllowed,
                                       int nameUsedError)
{
    const std::string name = data.Name;
    // The name is reserved under the list lock; the row (and the password it keeps)
    // is written without it, then the device is listed.
    return m_devices.AddWithRow(
        {NameKey(name)},
        [&](const CRegistry<CDevice>::CEditor& devices) {
            if (!isAllowed())
                return false;
            if (IsNameUsed(devices, name)) {
                SetManagerError(nameUsedError);
                return false;
            }
            return true;
        },
        [&data] { return CDeviceDataProcess::Insert(data); },
        [&data, foreignCount] { return std::make_shared<CDevice>(data, foreignCount); });
}

CHandle<CDevice> CDeviceMgr::AddWithAddress(int loginType, const std::string& name,
                                            const std::string& address, unsigned short port,
                                            const std::string& userName,
                                            const std::string& password,
                                            const std::string& multicastAddress)
{
    if (name.empty() || address.empty() || userName.empty()) {
        SetManagerError(DEVICE_ERROR_PARAMETER);
        return CHandle<CDevice>();
    }
    tagDeviceData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.MulticastAddr, multicastAddress);
    data.LoginType = loginType;
    return AddDevice(data, 0, [] { return true; }, DEVICE_ERROR_NAME_ADDRESS_USED);
}

CHandle<CDevice> CDeviceMgr::AddByAddress(const std::string& name, const std::string& address,
                                          unsigned short port, const std::string& userName,
                                          const std::string& password,
                                          const std::string& multicastAddress)
{
    return AddWithAddress(DEVICE_LOGIN_ADDRESS, name, address, port, userName, password,
                          multicastAddress);
}

CHandle<CDevice> CDeviceMgr::AddByDomain(const std::string& name, const std::string& address,
                                         unsigned short port, const std::string& userName,
                                         const std::string& password,
                                         const std::string& multicastAddress)
{
    return AddWithAddress(DEVICE_LOGIN_DOMAIN, name, address, port, userName, password,
                          multicastAddress);
}

CHandle<CDevice> CDeviceMgr::AddByTunnel(const std::string& name, const std::string& address,
                                         unsigned short port, const std::string& userName,
                                         const std::string& password,
                                         const std::string& multicastAddress)
{
    return AddWithAddress(DEVICE_LOGIN_TUNNEL, name, address, port, userName, password,
                          multicastAddress);
}

CHandle<CDevice> CDeviceMgr::AddByIPServer(const std::string& name, const std::string& userName,
                                           const std::string& password,
                                           const std::string& serverAddress,
                                           unsigned short serverPort,
                                           const std::string& identifier, int loginType,
                                           const std::string& multicastAddress)
{
    if (name.empty() || userName.empty() || password.empty() || serverAddress.empty()
        || identifier.empty()
        || (loginType != DEVICE_LOGIN_IPSERVER && loginType != DEVICE_LOGIN_DDNS)) {
        SetManagerError(DEVICE_ERROR_PARAMETER);
        return CHandle<CDevice>();
    }
    tagDeviceData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    CopyTextToBuffer(data.MulticastAddr, multicastAddress);
    data.LoginType = loginType;
    CopyTextToBuffer(data.IDForLoginIPServer, identifier, 256);
    data.ServerPort = serverPort;
    return AddDevice(data, 0, [] { return true; }, DEVICE_ERROR_NAME_IDENTIFIER_USED);
}

CHandle<CDevice> CDeviceMgr::AddForeign(const std::string& name, const std::string& address,
                                        unsigned short port, const std::string& userName,
                                        const std::string& password, int manufacturer,
                                        int channelCount)
{
    if (name.empty() || address.empty() || userName.empty() || password.empty()) {
        SetManagerError(DEVICE_ERROR_PARAMETER);
        return CHandle<CDevice>();
    }
    tagDeviceData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = DEVICE_LOGIN_ADDRESS;
    data.CompanyType = manufacturer;
    return AddDevice(data, channelCount, [] { return true; }, DEVICE_ERROR_NAME_ADDRESS_USED);
}

void CDeviceMgr::DeleteAt(int index)
{
    CHandle<CDevice> hDevice = m_devices.TakeAt(index, [](CDevice& device) {
        CDeviceDataProcess::Delete(device.GetDeviceInfo()->LSH);
    });
    if (hDevice.Empty()) {
        SetManagerError(DEVICE_ERROR_DEVICE_INDEX);
        return;
    }
    // Its cameras leave every group with it, whoever asked for the deletion; the
    // rows went with the device's row.
    std::vector<DeviceRemovedHandler> handlers;
    {
        ZRT_Guard guard(m_handlerLock);
        for (const auto& entry : m_removedHandlers)
            handlers.push_back(entry.second);
    }
    for (const DeviceRemovedHandler& handler : handlers)
        handler(hDevice);
    CRegistry<CDevice>::Release(hDevice);
}

int CDeviceMgr::AddDeviceRemovedHandler(const DeviceRemovedHandler& handler)
{
    ZRT_Guard guard(m_handlerLock);
    const int id = m_nextHandlerId++;
    m_removedHandlers.emplace(id, handler);
    return id;
}

void CDeviceMgr::RemoveDeviceRemovedHandler(int id)
{
    ZRT_Guard guard(m_handlerLock);
    m_removedHandlers.erase(id);
}

void CDeviceMgr::DeleteDevice(const CHandle<CDevice>& hDevice)
{
    DeleteAt(IndexOf(hDevice));
}

bool CDeviceMgr::ChangeDevice(const CHandle<CDevice>& hDevice,
                              const std::function<bool(CDevice&)>& change)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr || !change(*pDevice))
        return false;
    m_devices.AnnounceChanged(hDevice);
    return true;
}

int CDeviceMgr::IndexOf(const CHandle<CDevice>& hDevice)
{
    return m_devices.IndexOf(hDevice);
}

CHandle<CDevice> CDeviceMgr::GetDeviceByIndex(int index)
{
    CHandle<CDevice> hDevice = m_devices.At(index);
    if (hDevice.Empty())
        SetManagerError(DEVICE_ERROR_DEVICE_INDEX);
    return hDevice;
}

void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& devices)
{
    devices = m_devices.All();
}

CHandle<CDevice> CDeviceMgr::GetDeviceByLsh(int lsh)
{
    return m_devices.FindIf(
        [lsh](const CDevice& device) { return device.GetDeviceInfo()->LSH == lsh; });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByName(const std::string& name)
{
    return m_devices.FindIf(
        [&name](const CDevice& device) { return name == device.GetDeviceInfo()->Name; });
}

CHandle<CDevice> CDeviceMgr::GetDeviceBySerial(const std::string& serial)
{
    return m_devices.FindIf([&serial](const CDevice& device) {
        return EqualText(device.GetDeviceInfo()->Identifier, serial, 256);
    });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByUserID(int userId)
{
    return m_devices.FindIf([userId](CDevice& device) { return device.GetUserID() == userId; });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByAddress(const std::string& address, unsigned short port)
{
    if (address.empty())
        return CHandle<CDevice>();
    return m_devices.FindIf([&](const CDevice& device) {
        const tagDeviceData* pData = device.GetDeviceInfo();
        return EqualText(pData->Address, address, 64) && pData->Port == port;
    });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByChannel(const CHandle<CChannel>& hChannel)
{
    return m_devices.FindIf(
        [&hChannel](CDevice& device) { return device.IndexOfChannel(hChannel) >= 0; });
}

bool CDeviceMgr::FindChannel(int channelLSH, CHandle<CDevice>& hDevice,
                             CHandle<CChannel>& hChannel)
{
    CHandle<CChannel> hFound;
    hDevice = m_devices.FindIf([&](CDevice& device) {
        hFound = device.GetChannelByLsh(channelLSH);
        return !hFound.Empty();
    });
    hChannel = hDevice.Empty() ? CHandle<CChannel>() : hFound;
    return !hDevice.Empty();
}

bool CDeviceMgr::SyncTimeAll(std::vector<tagDeviceData>& succeeded,
                             std::vector<tagDeviceData>& failed,
                             std::vector<tagDeviceData>* unanswered)
{
    succeeded.clear();
    failed.clear();
    if (unanswered != nullptr)
        unanswered->clear();
    bool result = true;
    // Over a copy of the list: a device that does not answer must not hold the list
    // lock, which every addition and removal waits for.
    for (const CHandle<CDevice>& hDevice : m_devices.All()) {
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        // Device types whose clock the client does not set.
        if (m_abilities.IsNoDetectionType(
                static_cast<uint16_t>(pDevice->GetDeviceInfo()->DVRType)))
            continue;
        CDeviceWriteGate::ClearLastFate();
        if (pDevice->SyncTime()) {
            succeeded.push_back(pDevice->GetDeviceInfoCopy());
        } else if (unanswered != nullptr
                   && CDeviceWriteGate::LastFate() == DeviceWriteFate::Held) {
            unanswered->push_back(pDevice->GetDeviceInfoCopy());
            result = false;
        } else {
            failed.push_back(pDevice->GetDeviceInfoCopy());
            result = false;
        }
    }
    return result;
}

bool CDeviceMgr::LoginAll()
{
    bool result = true;
    for (const CHandle<CDevice>& hDevice : m_devices.All()) {
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice != nullptr && !pDevice->Login())
            result = false;
    }
    if (!result)
        SetManagerError(DEVICE_ERROR_LOGIN);
    return result;
}

void CDeviceMgr::LogoutAll()
{
    for (const CHandle<CDevice>& hDevice : m_devices.All()) {
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            pDevice->Logout();
    }
}

} // namespace Vantic
