#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/ResourceText.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/ErrorCode.h"

#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

void DestroyDevice(CHandle<CDevice>& hDevice)
{
    CDevice* pDevice = hDevice.operator->();
    hDevice.Reset(nullptr, false);
    delete pDevice;
}

} // namespace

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
}

CDeviceMgr::~CDeviceMgr()
{
    Unload();
}

void CDeviceMgr::Load()
{
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::Select(rows);
    std::unique_lock<boost::shared_mutex> lock(m_listLock);
    m_devices.reserve(m_devices.size() + rows.size());
    for (const tagDeviceData& row : rows)
        m_devices.emplace_back(new CDevice(row, 0), true);
}

void CDeviceMgr::Unload()
{
    std::vector<CHandle<CDevice>> devices;
    {
        std::unique_lock<boost::shared_mutex> lock(m_listLock);
        devices.swap(m_devices);
    }
    // Outside the list lock: the logouts notify observers that look devices up.
    for (CHandle<CDevice>& hDevice : devices)
        DestroyDevice(hDevice);
}

bool CDeviceMgr::IsNameUsed(const std::string& name)
{
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (EqualText(hDevice->GetDeviceInfo()->Name, name, 64))
            return true;
    }
    return false;
}

CHandle<CDevice> CDeviceMgr::AddDevice(tagDeviceData& data, int foreignCount)
{
    if (!CDeviceDataProcess::Insert(data))
        return CHandle<CDevice>();
    CHandle<CDevice> hDevice(new CDevice(data, foreignCount), true);
    m_devices.push_back(hDevice);
    return hDevice;
}

CHandle<CDevice> CDeviceMgr::AddWithAddress(int loginType, const std::string& name,
                                            const std::string& address, unsigned short port,
                                            const std::string& userName,
                                            const std::string& password,
                                            const std::string& multicastAddress)
{
    std::unique_lock<boost::shared_mutex> lock(m_listLock);
    if (name.empty() || address.empty() || userName.empty()) {
        SetManagerError(DEVICE_ERROR_PARAMETER);
        return CHandle<CDevice>();
    }
    if (IsNameUsed(name)) {
        SetManagerError(DEVICE_ERROR_NAME_ADDRESS_USED);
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
    return AddDevice(data, 0);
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
    std::unique_lock<boost::shared_mutex> lock(m_listLock);
    if (name.empty() || userName.empty() || password.empty() || serverAddress.empty()
        || identifier.empty()
        || (loginType != DEVICE_LOGIN_IPSERVER && loginType != DEVICE_LOGIN_DDNS)) {
        SetManagerError(DEVICE_ERROR_PARAMETER);
        return CHandle<CDevice>();
    }
    if (IsNameUsed(name)) {
        SetManagerError(DEVICE_ERROR_NAME_IDENTIFIER_USED);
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
    return AddDevice(data, 0);
}

CHandle<CDevice> CDeviceMgr::AddForeign(const std::string& name, const std::string& address,
                                        unsigned short port, const std::string& userName,
                                        const std::string& password, int manufacturer,
                                        int channelCount)
{
    std::unique_lock<boost::shared_mutex> lock(m_listLock);
    if (name.empty() || address.empty() || userName.empty() || password.empty()) {
        SetManagerError(DEVICE_ERROR_PARAMETER);
        return CHandle<CDevice>();
    }
    if (IsNameUsed(name)) {
        SetManagerError(DEVICE_ERROR_NAME_ADDRESS_USED);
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
    return AddDevice(data, channelCount);
}

void CDeviceMgr::DeleteAt(int index)
{
    CHandle<CDevice> hDevice;
    {
        std::unique_lock<boost::shared_mutex> lock(m_listLock);
        if (index < 0 || index >= static_cast<int>(m_devices.size())) {
            SetManagerError(DEVICE_ERROR_DEVICE_INDEX);
            return;
        }
        hDevice = m_devices[static_cast<size_t>(index)];
        CDeviceDataProcess::Delete(hDevice->GetDeviceInfo()->LSH);
        m_devices.erase(m_devices.begin() + index);
    }
    // Its cameras leave every group with it, whoever asked for the deletion; the
    // rows went with the device's row.
    if (CGroupMgr* pGroups = m_context.Find<CGroupMgr>())
        pGroups->RemoveDeviceStreams(hDevice);
    DestroyDevice(hDevice);
}

void CDeviceMgr::DeleteDevice(const CHandle<CDevice>& hDevice)
{
    DeleteAt(IndexOf(hDevice));
}

int CDeviceMgr::IndexOf(const CHandle<CDevice>& hDevice)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i] == hDevice)
            return static_cast<int>(i);
    }
    return -1;
}

CHandle<CDevice> CDeviceMgr::GetDeviceByIndex(int index)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    if (index < 0 || index >= static_cast<int>(m_devices.size())) {
        SetManagerError(DEVICE_ERROR_DEVICE_INDEX);
        return CHandle<CDevice>();
    }
    return m_devices[static_cast<size_t>(index)];
}

void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& devices)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    devices = m_devices;
}

CHandle<CDevice> CDeviceMgr::GetDeviceByLsh(int lsh)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (hDevice->GetDeviceInfo()->LSH == lsh)
            return hDevice;
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::GetDeviceByName(const std::string& name)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (name == hDevice->GetDeviceInfo()->Name)
            return hDevice;
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::GetDeviceBySerial(const std::string& serial)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (EqualText(hDevice->GetDeviceInfo()->Identifier, serial, 256))
            return hDevice;
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::GetDeviceByUserID(int userId)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (hDevice->GetUserID() == userId)
            return hDevice;
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::GetDeviceByAddress(const std::string& address, unsigned short port)
{
    if (address.empty())
        return CHandle<CDevice>();
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices) {
        const tagDeviceData* pData = hDevice->GetDeviceInfo();
        if (EqualText(pData->Address, address, 64) && pData->Port == port)
            return hDevice;
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::GetDeviceByChannel(const CHandle<CChannel>& hChannel)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (hDevice->IndexOfChannel(hChannel) >= 0)
            return hDevice;
    }
    return CHandle<CDevice>();
}

bool CDeviceMgr::FindChannel(int channelLSH, CHandle<CDevice>& hDevice,
                             CHandle<CChannel>& hChannel)
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hCandidate : m_devices) {
        CHandle<CChannel> hFound = hCandidate->GetChannelByLsh(channelLSH);
        if (!hFound.Empty()) {
            hDevice = hCandidate;
            hChannel = hFound;
            return true;
        }
    }
    hDevice = CHandle<CDevice>();
    hChannel = CHandle<CChannel>();
    return false;
}

bool CDeviceMgr::SyncTimeAll(std::vector<tagDeviceData>& succeeded,
                             std::vector<tagDeviceData>& failed)
{
    succeeded.clear();
    failed.clear();
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    bool result = true;
    for (const CHandle<CDevice>& hDevice : m_devices) {
        // Device types whose clock the client does not set.
        if (m_abilities.IsNoDetectionType(
                static_cast<uint16_t>(hDevice->GetDeviceInfo()->DVRType)))
            continue;
        if (hDevice->SyncTime()) {
            succeeded.push_back(hDevice->GetDeviceInfoCopy());
        } else {
            failed.push_back(hDevice->GetDeviceInfoCopy());
            result = false;
        }
    }
    return result;
}

bool CDeviceMgr::LoginAll()
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    bool result = true;
    for (const CHandle<CDevice>& hDevice : m_devices) {
        if (!hDevice->Login())
            result = false;
    }
    if (!result)
        SetManagerError(DEVICE_ERROR_LOGIN);
    return result;
}

void CDeviceMgr::LogoutAll()
{
    std::shared_lock<boost::shared_mutex> lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_devices)
        hDevice->Logout();
}

} // namespace Vantic
