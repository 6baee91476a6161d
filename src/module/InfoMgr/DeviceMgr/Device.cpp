#include "module/InfoMgr/DeviceMgr/Device.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DeviceMgr/ChannelNames.h"
#include "module/Public/Utilities/DeviceTime.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/DeviceMgr/DeviceVoiceTalk.h"
#include "module/Log/Log.h"
#include "module/Public/Utilities/LoginAddress.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Security/SecretProtector.h"
#include "module/Security/SecretWipe.h"

#include <devlink/Devlink.h>
#include <relaylink/Relaylink.h>
#include <zrt/ZRT_Time.h>

#include <QDebug>

#include <cstring>
#include <ctime>
#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

constexpr uint32_t kNetDiskCfgBytes = 5508;
constexpr size_t kNetDiskEntriesOffset = 4;
constexpr size_t kNetDiskDirectoryOffset = 148;
constexpr uint32_t kUpgradeBlockBytes = 180;
constexpr size_t kUpgradeFlagsOffset = 164;
constexpr size_t kUpgradeStartOffset = 167;

// Decoders, NVR servers and other devices that do not encode video are refused.
bool IsEncodingDeviceType(int typeCode)
{
    return CSingleton<CDeviceTypeAbility>::GetInstance()->IsPlainEncoderType(
        static_cast<uint16_t>(typeCode));
}

void LogLoginFailure(const char* name, int32_t& code)
{
    code = static_cast<int32_t>(DLK_GetLastError());
    VANTIC_LOG(LOG_LEVEL_ERR,
               "[kd][CDevice]Login device failed, device name: '%s', error code: %d, "
               "error message: '%s'",
               name, code, DLK_GetErrorMsg(&code));
}

} // namespace

CDevice::CDevice(const tagDeviceData& data, int foreignCount)
    : m_deviceData(data)
{
    std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
    // A throw leaves nothing behind: the lists' destructors release what was built.
    LoadChannels();
    if (IsForeign() && foreignCount > 0) {
        CRegistry<CChannel>::Handles created;
        for (int i = 0; i < foreignCount; ++i)
            created.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_ANALOG), i + 1,
                                            CHANNEL_TYPE_FOREIGN, i + 1));
        m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) { list.Insert(-1, created); });
        m_nForeignCount = foreignCount;
    }
}

CDevice::~CDevice()
{
    Logout();
    for (;;) {
        {
            ZRT_Guard guard(m_refreshMutex);
            if (m_nRefreshCount == 0)
                break;
        }
        ZRT_Sleep(1);
    }
    std::vector<CHandle<CChannel>> channels = m_channels.All();
    for (CHandle<CChannel>& hChannel : channels) {
        if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock())
            pChannel->Notify(CHANNEL_STATE_DELETED);
    }
    {
        std::unique_lock<boost::shared_mutex> lock(m_dataLock);
        m_nAnalogCount = 0;
        m_nIPCount = 0;
        m_nForeignCount = 0;
    }
    m_channels.Clear();
    m_alarmIns.Clear();
    if (!channels.empty())
        NotifyState(DEVICE_STATE_CHANNELS_REMOVED);
}

void CDevice::NotifyUnlocked(int state)
{
    NotifyState(state);
}

LoginAddressQuery CDevice::MakeLoginAddressQuery() const
{
    const int loginType = m_deviceData.LoginType;
    if (loginType == DEVICE_LOGIN_DOMAIN)
        return LoginAddressQueryOf(m_deviceData, LoginAddressKind::DomainName);
    if (loginType != DEVICE_LOGIN_IPSERVER && loginType != DEVICE_LOGIN_DDNS)
        return LoginAddressQueryOf(m_deviceData, LoginAddressKind::Address);
    // The record names its server's port; the server may be given by name.
    LoginAddressQuery query = LoginAddressQueryOf(m_deviceData, LoginAddressKind::ResolveServer);
    query.serverPort = m_deviceData.ServerPort;
    query.serverName = ServerNameResolution::Resolve;
    query.deviceId = FieldText(m_deviceData.IDForLoginIPServer);
    query.resolvedPort = ResolvedPort::FromServer;
    return query;
}

bool CDevice::Login()
{
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    boost::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
    if (m_bLogin)
        return true;
    if (IsForeign())
        return false;

    // Only writers of the record hold the login lock, so the record may be read
    // while the data lock is released around the blocking calls.
    DLK_DEVICEINFO_V30 reply;
    std::memset(&reply, 0, sizeof(reply));
    int userId = -1;
    std::string loginAddress;
    std::string outAddress;
    unsigned short outPort = 0;
    const int loginType = m_deviceData.LoginType;
    // The login took the password of a change the device did not answer.
    bool tookPending = false;

    switch (loginType) {
    case DEVICE_LOGIN_ADDRESS:
    case DEVICE_LOGIN_DOMAIN:
    case DEVICE_LOGIN_IPSERVER:
    case DEVICE_LOGIN_DDNS: {
        const LoginAddressQuery query = MakeLoginAddressQuery();
        dataLock.unlock();
        const LoginAddress target = ResolveLoginAddress(query);
        if (target.error == LoginAddressError::NameNotResolved) {
            SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DEVICE_ERROR_DNS);
            return false;
        }
        if (target.error == LoginAddressError::ServerFailed) {
            int32_t code = 0;
            LogLoginFailure(m_deviceData.Name, code);
            SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, code);
            return false;
        }
        userId = LoginWithPasswords(target.address.c_str(), target.port, &reply,
                                    &tookPending);
        dataLock.lock();
        loginAddress = target.address;
        outAddress = target.address;
        outPort = target.port;
        break;
    }
    case DEVICE_LOGIN_TUNNEL:
        dataLock.unlock();
        if (!LoginTunnel(userId, &reply, &tookPending)) {
            dataLock.lock();
            m_strLoginAddress = m_deviceData.Address;
            return false;
        }
        dataLock.lock();
        loginAddress = m_deviceData.Address;
        break;
    default:
        break;
    }
    m_strLoginAddress = loginAddress;

    if (userId < 0) {
        dataLock.unlock();
        int32_t code = 0;
        LogLoginFailure(m_deviceData.Name, code);
        if (loginType == DEVICE_LOGIN_TUNNEL)
            DestroyTunnels();
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, code);
        return false;
    }

    if (!IsEncodingDeviceType(reply.deviceTypeCode)) {
        dataLock.unlock();
        DLK_Logout_V30(userId);
        if (loginType == DEVICE_LOGIN_TUNNEL)
            DestroyTunnels();
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DEVICE_ERROR_NOT_ENCODER);
        return false;
    }

    bool changed = false;
    // The device holds the new password: the record keeps the one that worked.
    if (tookPending) {
        AdoptPendingPassword();
        changed = true;
    }
    m_bySupport = reply.support;
    m_deviceData.DVRType = reply.deviceTypeCode;
    if (loginType == DEVICE_LOGIN_IPSERVER || loginType == DEVICE_LOGIN_DDNS) {
        if (outAddress != m_deviceData.Address) {
            CopyTextToBuffer(m_deviceData.Address, outAddress, 64);
            changed = true;
        }
        if (m_deviceData.Port != outPort) {
            m_deviceData.Port = outPort;
            changed = true;
        }
    }
    const std::string serial = FieldText(reply.serialNumber, sizeof(reply.serialNumber));
    if (serial != m_deviceData.Identifier) {
        CopyTextToBuffer(m_deviceData.Identifier, serial, 48);
        changed = true;
    }
    if (reply.analogChannelCount != m_deviceData.RealChanNum
        || reply.ipChannelCount != m_deviceData.RealIpChanNum
        || reply.zeroChannelCount != m_deviceData.ZeroChanNum) {
        m_deviceData.RealChanNum = reply.analogChannelCount;
        m_deviceData.RealIpChanNum = reply.ipChannelCount;
        m_deviceData.ZeroChanNum = reply.zeroChannelCount;
        changed = true;
        // The channel list changes with its rows under the data lock: the database's batch
        // is taken first, as everywhere (only login-lock holders change the record meanwhile).
        dataLock.unlock();
        CDataBaseTransaction batch;
        dataLock.lock();
        UpdateChannelList(dataLock);
        dataLock.unlock();
        batch.Commit();
        dataLock.lock();
    }
    if (changed) {
        const tagDeviceData row = m_deviceData;
        dataLock.unlock();
        CDeviceDataProcess::Update(row);
        dataLock.lock();
    }

    m_netDisks.clear();
    std::vector<uint8_t> disks(kNetDiskCfgBytes, 0);
    uint32_t returned = 0;
    dataLock.unlock();
    const int disksRead = DLK_GetDVRConfig(userId, DLK_GET_NFSCFG, 0, disks.data(),
                                           kNetDiskCfgBytes, &returned);
    dataLock.lock();
    if (disksRead != 0) {
        for (int slot = 0; slot < kNetDiskSlots; ++slot) {
            const uint8_t* pEntry = disks.data() + kNetDiskEntriesOffset
                                    + static_cast<size_t>(slot) * kNetDiskEntryBytes;
            if (pEntry[kNetDiskDirectoryOffset] != 0)
                m_netDisks[slot].assign(pEntry, pEntry + kNetDiskEntryBytes);
        }
    }

    m_nUserID = userId;
    MarkChannelsOnline(userId, reply.analogChannelCount, reply.ipChannelCount,
                       reply.startChannel, dataLock);
    m_bLogin = true;
    dataLock.unlock();
    NotifyState(DEVICE_STATE_LOGIN);
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CDevice]Login Device successful, device name: '%s'",
               m_deviceData.Name);
    return true;
}

void CDevice::Logout()
{
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    NotifyState(DEVICE_STATE_LOGOUT_BEGIN);
    boost::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
    if (!m_bLogin)
        return;
    std::vector<CHandle<CChannel>> channels = m_channels.All();
    if (IsForeign()) {
        dataLock.unlock();
        for (CHandle<CChannel>& hChannel : channels) {
            if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock())
                pChannel->SetOffline();
        }
        dataLock.lock();
        m_bLogin = false;
        return;
    }
    const int userId = m_nUserID;
    dataLock.unlock();
    StopVoiceTalk();
    RemoveAlarmIns();
    for (CHandle<CChannel>& hChannel : channels) {
        if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock())
            pChannel->SetOffline();
    }
    // The library is told with the data lock released; the login lock keeps a new login
    // from starting meanwhile.
    DestroyTunnels();
    DLK_Logout_V30(userId);
    dataLock.lock();
    m_netDisks.clear();
    m_nUserID = -1;
    m_bLogin = false;
    dataLock.unlock();
    NotifyState(DEVICE_STATE_LOGOUT);
}

bool CDevice::IsLogin()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_bLogin;
}

int CDevice::GetUserID()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_nUserID;
}

tagDeviceData CDevice::GetDeviceInfoCopy()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_deviceData;
}

int CDevice::GetStartChannel()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_nStartChannel;
}

std::string CDevice::GetLoginAddress()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_strLoginAddress;
}

uint8_t CDevice::GetSupport()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_bySupport;
}

const std::map<int, std::vector<uint8_t>>* CDevice::GetNetDisks()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return &m_netDisks;
}

void CDevice::GetChannels(std::vector<CHandle<CChannel>>& channels)
{
    channels = m_channels.All();
}

void CDevice::GetOnlineChannels(std::vector<CHandle<CChannel>>& channels)
{
    channels.clear();
    m_channels.ForEachHandle([&channels](const CHandle<CChannel>& hChannel) {
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        if (pChannel != nullptr && pChannel->IsOnline())
            channels.push_back(hChannel);
    });
}

void CDevice::GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns)
{
    alarmIns = m_alarmIns.All();
}

CHandle<CChannel> CDevice::GetChannelByLsh(int channelLSH)
{
    return m_channels.FindIf([channelLSH](const CChannel& channel) {
        return channel.GetChannelInfo()->LSH == channelLSH;
    });
}

CHandle<CChannel> CDevice::GetChannelByChannelNo(int channelNo)
{
    return m_channels.FindIf([channelNo](const CChannel& channel) {
        return channel.GetChannelInfo()->ChannelNo == channelNo;
    });
}

int CDevice::IndexOfChannel(const CHandle<CChannel>& hChannel)
{
    return m_channels.IndexOf(hChannel);
}

int CDevice::GetAnalogCount()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_nAnalogCount;
}

int CDevice::GetIPCount()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_nIPCount;
}

int CDevice::GetForeignChannelCount()
{
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return m_nForeignCount;
}

bool CDevice::ModifyByAddressType(const std::string& name, const std::string& address,
                                  unsigned short port, const std::string& userName,
                                  const std::string& password,
                                  const std::string& multicastAddress, int loginType)
{
    // The login lock keeps the record as it is meanwhile; the database is asked with the
    // data lock released.
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    if (IsLogin() || name.empty() || address.empty() || userName.empty())
        return false;
    tagDeviceData data = GetDeviceInfoCopy();
    if (CDeviceDataProcess::ExistsName(name.c_str(), data.LSH))
        return false;
    CopyTextToBuffer(data.IPServerAddr, std::string());
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.MulticastAddr, multicastAddress);
    data.LoginType = loginType;
    if (!CDeviceDataProcess::Update(data))
        return false;
    std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
    m_deviceData = data;
    return true;
}

bool CDevice::ModifyByAddress(const std::string& name, const std::string& address,
                              unsigned short port, const std::string& userName,
                              const std::string& password, const std::string& multicastAddress)
{
    return ModifyByAddressType(name, address, port, userName, password, multicastAddress,
                               DEVICE_LOGIN_ADDRESS);
}

bool CDevice::ModifyByDomain(const std::string& name, const std::string& address,
                             unsigned short port, const std::string& userName,
                             const std::string& password, const std::string& multicastAddress)
{
    return ModifyByAddressType(name, address, port, userName, password, multicastAddress,
                               DEVICE_LOGIN_DOMAIN);
}

bool CDevice::ModifyByTunnel(const std::string& name, const std::string& address,
                             unsigned short port, const std::string& userName,
                             const std::string& password, const std::string& multicastAddress)
{
    return ModifyByAddressType(name, address, port, userName, password, multicastAddress,
                               DEVICE_LOGIN_TUNNEL);
}

bool CDevice::ModifyByIPServer(const std::string& name, const std::string& userName,
                               const std::string& password, const std::string& serverAddress,
                               unsigned short serverPort, const std::string& identifier,
                               int loginType, const std::string& multicastAddress)
{
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    if (name.empty() || userName.empty() || password.empty() || serverAddress.empty()
        || identifier.empty()) {
        return false;
    }
    if (loginType != DEVICE_LOGIN_IPSERVER && loginType != DEVICE_LOGIN_DDNS)
        return false;
    tagDeviceData data = GetDeviceInfoCopy();
    if (CDeviceDataProcess::ExistsName(name.c_str(), data.LSH))
        return false;
    CopyTextToBuffer(data.Address, std::string());
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    CopyTextToBuffer(data.MulticastAddr, multicastAddress);
    data.LoginType = loginType;
    CopyTextToBuffer(data.IDForLoginIPServer, identifier, 256);
    data.ServerPort = serverPort;
    if (!CDeviceDataProcess::Update(data))
        return false;
    std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
    m_deviceData = data;
    return true;
}

bool CDevice::ModifyForeign(const std::string& name, const std::string& address,
                            unsigned short port, const std::string& userName,
                            const std::string& password, int manufacturer, int channelCount)
{
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    if (IsLogin() || name.empty() || address.empty() || userName.empty() || password.empty())
        return false;
    tagDeviceData data = GetDeviceInfoCopy();
    if (CDeviceDataProcess::ExistsName(name.c_str(), data.LSH))
        return false;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = DEVICE_LOGIN_ADDRESS;
    data.CompanyType = manufacturer;
    if (!CDeviceDataProcess::Update(data))
        return false;
    {
        std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
        m_deviceData = data;
    }
    SetForeignChannelCount(channelCount);
    return true;
}

bool CDevice::SetPassword(const std::string& password)
{
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    tagDeviceData data;
    {
        std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
        CopyTextToBuffer(m_deviceData.UserPwd, password, 64);
        m_pendingPasswordSealed.clear();
        data = m_deviceData;
    }
    CDeviceDataProcess::Update(data);
    return true;
}

bool CDevice::SetPendingPassword(const std::string& password)
{
    std::string sealed;
    if (password.empty() || !CSecretProtector::Protect(password, sealed))
        return false;
    std::unique_lock<boost::shared_mutex> loginLock(m_loginLock);
    std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
    m_pendingPasswordSealed = std::move(sealed);
    return true;
}

bool CDevice::HasPendingPassword()
{
    boost::shared_lock<boost::shared_mutex> lock(m_dataLock);
    return !m_pendingPasswordSealed.empty();
}

int CDevice::LoginWithPasswords(const char* address, std::uint16_t port, void* pReply,
                                bool* pTookPending)
{
    *pTookPending = false;
    auto* pInfo = static_cast<DLK_DEVICEINFO_V30*>(pReply);
    const int userId =
        DLK_Login_V30(address, port, m_deviceData.UserName, m_deviceData.UserPwd, pInfo);
    if (userId >= 0 || m_pendingPasswordSealed.empty() || DLK_GetLastError() != DLK_ERR_PASSWORD)
        return userId;
    CWipedText pending;
    if (CSecretProtector::Unprotect(m_pendingPasswordSealed, pending.Edit())
        != CSecretProtector::ReadProtected)
        return userId;
    const int pendingId =
        DLK_Login_V30(address, port, m_deviceData.UserName, pending.Get().c_str(), pInfo);
    *pTookPending = pendingId >= 0;
    return pendingId;
}

void CDevice::AdoptPendingPassword()
{
    CWipedText pending;
    if (CSecretProtector::Unprotect(m_pendingPasswordSealed, pending.Edit())
        == CSecretProtector::ReadProtected)
        CopyTextToBuffer(m_deviceData.UserPwd, pending.Get(), 64);
    m_pendingPasswordSealed.clear();
}

bool CDevice::SetAlarmInName(const std::string& name, int alarmInNo)
{
    {
        boost::shared_lock<boost::shared_mutex> lock(m_dataLock);
        if (name.empty() || !m_bLogin)
            return false;
    }
    const std::shared_ptr<CAlarmIn> pAlarmIn =
        m_alarmIns
            .FindIf([alarmInNo](const CAlarmIn& alarmIn) {
                return alarmIn.GetAlarmInNo() == alarmInNo;
            })
            .Lock();
    if (pAlarmIn == nullptr)
        return false;
    pAlarmIn->SetName(name);
    NotifyState(DEVICE_STATE_ALARMIN_RENAMED);
    return true;
}

bool CDevice::CheckOnlineUpgrade()
{
    // The login of the moment the call starts; the device is asked with no lock held.
    const int userId = GetUserID();
    if (!IsLogin() || userId < 0)
        return false;
    std::vector<uint8_t> block(kUpgradeBlockBytes, 0);
    uint32_t returned = 0;
    if (DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG_V40, 0, block.data(), kUpgradeBlockBytes,
                         &returned)
        == 0) {
        return false;
    }
    bool offered = false;
    for (size_t i = kUpgradeFlagsOffset; i < kUpgradeFlagsOffset + 4; ++i)
        offered = offered || block[i] != 0;
    NotifyState(offered ? DEVICE_STATE_FIRMWARE_OFFERED : DEVICE_STATE_NO_FIRMWARE);
    return offered;
}

bool CDevice::StartOnlineUpgrade()
{
    const int userId = GetUserID();
    if (!IsLogin() || userId < 0)
        return false;
    std::vector<uint8_t> block(kUpgradeBlockBytes, 0);
    uint32_t returned = 0;
    if (DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG_V40, 0, block.data(), kUpgradeBlockBytes,
                         &returned)
        == 0) {
        return false;
    }
    bool offered = false;
    for (size_t i = kUpgradeFlagsOffset; i < kUpgradeFlagsOffset + 4; ++i)
        offered = offered || block[i] != 0;
    if (!offered) {
        NotifyState(DEVICE_STATE_NO_FIRMWARE);
        return false;
    }
    block[kUpgradeStartOffset] = 1;
    if (!GatedSend("DLK_SET_DEVICECFG_V40", [&] {
            return DLK_SetDVRConfig(userId, DLK_SET_DEVICECFG_V40, 0, block.data(),
                                    kUpgradeBlockBytes);
        })) {
        return false;
    }
    NotifyState(DEVICE_STATE_UPGRADE_STARTED);
    return true;
}

bool CDevice::SyncTime()
{
    const int userId = GetUserID();
    if (userId < 0)
        return false;
    const tagDeviceTime deviceTime = TimeToDeviceTime(static_cast<int64_t>(std::time(nullptr)));
    if (!GatedSend("DLK_SET_TIMECFG", [&] {
            return DLK_SetDVRConfig(userId, DLK_SET_TIMECFG, 0, &deviceTime, sizeof(deviceTime));
        })) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    return true;
}

bool CDevice::GetChannelWorkState(tagChannelWorkState& state, const CHandle<CChannel>& hChannel)
{
    DLK_CHANNEL_STATE entry{};
    if (!GetChannelWorkState(&entry, hChannel))
        return false;
    state.recording = entry.recording != 0;
    state.signalLost = entry.signalLost != 0;
    state.hardwareFault = entry.hardwareFault != 0;
    state.bitRate = entry.bitRate;
    state.linkCount = static_cast<int32_t>(entry.linkCount);
    state.ipLinkCount = static_cast<int32_t>(entry.ipLinkCount);
    return true;
}

bool CDevice::GetChannelWorkState(void* pOutEntry, const CHandle<CChannel>& hChannel)
{
    // Every failure stores its own error, so the caller never shows an older one. The
    // device is asked with no lock held.
    std::shared_lock<boost::shared_mutex> lock(m_dataLock);
    if (pOutEntry == nullptr || hChannel.Empty()) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DEVICE_ERROR_PARAMETER);
        return false;
    }
    if (!m_bLogin) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DEVICE_ERROR_NOT_LOGIN);
        return false;
    }
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    const bool found = pChannel != nullptr && m_channels.IndexOf(hChannel) >= 0;
    const int index = found ? pChannel->GetChannelInfo()->ChannelNo - m_nStartChannel : -1;
    // The block holds 64 channel records.
    if (!found || pChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO || index < 0
        || index >= 64) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DEVICE_ERROR_CHANNEL_INDEX);
        return false;
    }
    const int userId = m_nUserID;
    lock.unlock();
    DLK_WORKSTATE_V30 workState;
    std::memset(&workState, 0, sizeof(workState));
    if (DLK_GetDVRWorkState_V30(userId, &workState) == 0) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    std::memcpy(pOutEntry, &workState.channels[index], sizeof(DLK_CHANNEL_STATE));
    return true;
}

bool CDevice::StartVoiceTalk()
{
    const int userId = GetUserID();
    int kind = 0;
    int number = 0;
    if (CSingleton<CDeviceVoiceTalk>::GetInstance()->StartTalk(userId, kind, number))
        return true;
    SetError(kind >> 16, kind & 0xFFFF, number);
    return false;
}

void CDevice::StopVoiceTalk()
{
    const int userId = GetUserID();
    if (userId >= 0)
        CSingleton<CDeviceVoiceTalk>::GetInstance()->StopTalk(userId);
}

bool CDevice::IsVoiceTalking()
{
    const int userId = GetUserID();
    return userId >= 0 && CSingleton<CDeviceVoiceTalk>::GetInstance()->IsTalkingWith(userId);
}

bool CDevice::LoginTunnel(int& userId, void* pReply, bool* pTookPending)
{
    // The tunnels are made in copies and go into the record under the data lock (readers
    // copy the record under it); the login lock keeps the rest of the record as it is.
    RELAYLINK_TUNNEL deviceTunnel{};
    RELAYLINK_TUNNEL rtspTunnel{};
    RELAYLINK_TUNNEL* pDeviceTunnel = &deviceTunnel;
    RELAYLINK_TUNNEL* pRtspTunnel = &rtspTunnel;
    unsigned short rtspPort = 0;
    const auto publish = [&] {
        std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
        std::memcpy(m_deviceData.DeviceTunnel, &deviceTunnel, sizeof(deviceTunnel));
        std::memcpy(m_deviceData.RtspTunnel, &rtspTunnel, sizeof(rtspTunnel));
        if (rtspPort != 0) {
            m_deviceData.RtspPort = rtspPort;
            m_deviceData.LocalRtspPort = static_cast<unsigned short>(rtspTunnel.localPort);
        }
    };
    const char* address = m_deviceData.Address;
    const int port = m_deviceData.Port;
    userId = -1;

    int result = fnRelaylink_createTunnel(address, m_deviceData.Port, 0, pDeviceTunnel);
    if (result > RELAYLINK_RELAYED_LIMITED) {
        VANTIC_LOG(LOG_LEVEL_INF, "[bq][FAIL][fnRelaylink_createTunnel = %d]%s %d", result,
                   address, port);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, -1);
        publish();
        return false;
    }
    VANTIC_LOG(LOG_LEVEL_INF, "[bq][TunnelStatus = %d]%s %d",
               static_cast<int>(pDeviceTunnel->status), address, port);
    const uint32_t localPort = pDeviceTunnel->localPort;
    if (localPort == 0) {
        VANTIC_LOG(LOG_LEVEL_INF, "[bq][FAIL][LocalPort = %d]%s %d", 0, address, port);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, -1);
        publish();
        return false;
    }
    userId = LoginWithPasswords("127.0.0.1", static_cast<uint16_t>(localPort), pReply,
                                pTookPending);
    if (userId < 0) {
        publish();
        return true; // the caller reports the library's error
    }

    DLK_RTSPCFG rtsp;
    std::memset(&rtsp, 0, sizeof(rtsp));
    if (DLK_GetRtspConfig(userId, 0, &rtsp, sizeof(rtsp)) == 0) {
        qDebug() << "bq---DLK_GetRtspConfig error" << DLK_GetLastError();
        fnRelaylink_destroyTunnel(pDeviceTunnel);
        std::memset(pDeviceTunnel, 0, 4);
        DLK_Logout_V30(userId);
        userId = -1;
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, -1);
        publish();
        return false;
    }
    result = fnRelaylink_createTunnel(address, rtsp.port, 0, pRtspTunnel);
    if (result > RELAYLINK_RELAYED_LIMITED) {
        VANTIC_LOG(LOG_LEVEL_INF, "[bq][FAIL][fnRelaylink_createTunnel rtsp = %d]%s %d", result,
                   address, port);
        fnRelaylink_destroyTunnel(pDeviceTunnel);
        std::memset(pDeviceTunnel, 0, 4);
        DLK_Logout_V30(userId);
        userId = -1;
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, -1);
        publish();
        return false;
    }
    VANTIC_LOG(LOG_LEVEL_INF, "[bq][fnRelaylink_getTunnelStatus = %d]%s %d",
               static_cast<int>(pRtspTunnel->status), address, port);
    if (pRtspTunnel->localPort == 0) {
        VANTIC_LOG(LOG_LEVEL_INF, "[bq][FAIL][fnRelaylink_getLocalPort rtsp = %d]%s %d", 0,
                   address, port);
        fnRelaylink_destroyTunnel(pRtspTunnel);
        std::memset(pRtspTunnel, 0, 4);
        // The device tunnel goes too, so a failed login leaves nothing open.
        fnRelaylink_destroyTunnel(pDeviceTunnel);
        std::memset(pDeviceTunnel, 0, 4);
        DLK_Logout_V30(userId);
        userId = -1;
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, -1);
        publish();
        return false;
    }
    rtspPort = rtsp.port;
    publish();
    return true;
}

void CDevice::DestroyTunnels()
{
    // Closed with no lock held; the record's copies are emptied under the data lock.
    RELAYLINK_TUNNEL deviceTunnel{};
    RELAYLINK_TUNNEL rtspTunnel{};
    {
        std::unique_lock<boost::shared_mutex> dataLock(m_dataLock);
        std::memcpy(&deviceTunnel, m_deviceData.DeviceTunnel, sizeof(deviceTunnel));
        std::memcpy(&rtspTunnel, m_deviceData.RtspTunnel, sizeof(rtspTunnel));
        std::memset(m_deviceData.DeviceTunnel, 0, 4);
        std::memset(m_deviceData.RtspTunnel, 0, 4);
    }
    if (deviceTunnel.tunnelId != 0)
        fnRelaylink_destroyTunnel(&deviceTunnel);
    if (rtspTunnel.tunnelId != 0)
        fnRelaylink_destroyTunnel(&rtspTunnel);
}

} // namespace Vantic
