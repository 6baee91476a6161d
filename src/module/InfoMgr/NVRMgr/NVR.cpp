#include "module/InfoMgr/NVRMgr/NVR.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/Public/Utilities/DeviceTime.h"
#include "module/Public/Utilities/LoginAddress.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/Public/Utilities/ServerPorts.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <devlink/Devlink.h>

#include <cstring>
#include <ctime>
#include <vector>

namespace Vantic {

namespace {

constexpr size_t kDeviceCfgBytes = 132;
constexpr size_t kSoftwareVersionOffset = 92;
constexpr size_t kIPParameterBytes = 50792;

} // namespace

CNVR::CNVR(const tagNVRData& data)
    : m_nvrData(data)
{
}

CNVR::~CNVR()
{
    Logout();
}

bool CNVR::Login()
{
    ZRT_Guard loginGuard(m_loginMutex);
    tagNVRData data;
    {
        ZRT_Guard guard(m_mutex);
        if (m_nUserID >= 0)
            return true;
        data = m_nvrData;
    }

    DLK_DEVICEINFO_V30 reply;
    std::memset(&reply, 0, sizeof(reply));
    int userId = -1;
    bool called = false;

    LoginAddressKind kind = LoginAddressKind::Address;
    switch (data.LoginType) {
    case NVR_LOGIN_ADDRESS:
        break;
    case NVR_LOGIN_DOMAIN:
        kind = LoginAddressKind::DomainName;
        break;
    case NVR_LOGIN_IPSERVER:
        kind = LoginAddressKind::ResolveServer;
        break;
    default:
        throw CError(ERROR_LEVEL1_VALUE, "未知的登录类型", 0);
    }
    LoginAddressQuery query = LoginAddressQueryOf(data, kind);
    query.serverPort = GetIPServerPort();
    query.deviceId = FieldText(data.IDForLoginIPServer);
    const LoginAddress target = ResolveLoginAddress(query);
    if (target.error == LoginAddressError::NameNotResolved) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, NVR_ERROR_DNS);
        return false;
    }
    if (target.IsValid()) {
        userId = DLK_Login_V30(target.address.c_str(), target.port, data.UserName,
                               data.UserPwd, &reply);
        called = true;
    }

    if (!called || userId < 0) {
        int32_t code = static_cast<int32_t>(DLK_GetLastError());
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CNVR]Login NVR failed, NVR name: '%s', error code: %d, "
                   "error message: '%s'",
                   data.Name, code, DLK_GetErrorMsg(&code));
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, code);
        return false;
    }

    if (reply.deviceTypeCode != kNVRServerDeviceType) {
        DLK_Logout_V30(userId);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, NVR_ERROR_NOT_NVR);
        return false;
    }

    const std::string serial = FieldText(reply.serialNumber, sizeof(reply.serialNumber));
    if (CNVRDataProcess::IsIdentifierUsed(serial.c_str(), data.LSH)) {
        DLK_Logout_V30(userId);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, NVR_ERROR_EXISTS);
        return false;
    }

    std::vector<uint8_t> deviceCfg(kDeviceCfgBytes, 0);
    const uint32_t cfgSize = static_cast<uint32_t>(kDeviceCfgBytes);
    std::memcpy(deviceCfg.data(), &cfgSize, sizeof(cfgSize));
    uint32_t returned = 0;
    if (DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, 0, deviceCfg.data(), cfgSize, &returned)
        == 0) {
        const int code = static_cast<int>(DLK_GetLastError());
        DLK_Logout_V30(userId);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, code);
        return false;
    }
    uint32_t softwareVersion = 0;
    std::memcpy(&softwareVersion, deviceCfg.data() + kSoftwareVersionOffset,
                sizeof(softwareVersion));
    m_bMinorVersion.store((softwareVersion & 0xFFFFu) != 0);

    std::vector<uint8_t> ipParameters(kIPParameterBytes, 0);
    if (DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, ipParameters.data(),
                         static_cast<uint32_t>(kIPParameterBytes), &returned)
        == 0) {
        const int code = static_cast<int>(DLK_GetLastError());
        DLK_Logout_V30(userId);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, code);
        return false;
    }

    const bool otherSerial = serial != data.Identifier;
    if (data.LoginType == NVR_LOGIN_IPSERVER)
        CopyTextToBuffer(data.Address, target.address, 64);
    if (otherSerial) {
        CopyTextToBuffer(data.Identifier, serial, 48);
        CNVRDataProcess::Update(data);
    }
    {
        // Field by field: the record is read without the lock (GetNVRInfo).
        ZRT_Guard guard(m_mutex);
        if (data.LoginType == NVR_LOGIN_IPSERVER)
            CopyTextToBuffer(m_nvrData.Address, target.address, 64);
        if (otherSerial)
            CopyTextToBuffer(m_nvrData.Identifier, serial, 48);
        m_nUserID = userId;
    }

    NotifyState(NVR_STATE_LOGIN);
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CNVR]Login NVR successful, NVR name: '%s'",
               data.Name);
    return true;
}

void CNVR::Logout()
{
    NotifyState(NVR_STATE_LOGOUT_BEGIN);
    ZRT_Guard loginGuard(m_loginMutex);
    int userId = -1;
    {
        ZRT_Guard guard(m_mutex);
        if (m_nUserID < 0)
            return;
        userId = m_nUserID;
        m_nUserID = -1;
    }
    DLK_Logout_V30(userId);
    NotifyState(NVR_STATE_LOGOUT);
}

tagNVRData CNVR::GetNVRInfoCopy() const
{
    ZRT_Guard guard(m_mutex);
    return m_nvrData;
}

bool CNVR::IsLogin()
{
    ZRT_Guard guard(m_mutex);
    return m_nUserID >= 0;
}

int CNVR::GetUserID()
{
    ZRT_Guard guard(m_mutex);
    return m_nUserID;
}

bool CNVR::Modify(const std::string& name, const std::string& address, unsigned short port,
                  const std::string& userName, const std::string& password, int loginType)
{
    // The login lock keeps a login from starting meanwhile; the row is written outside the
    // mutex.
    ZRT_Guard loginGuard(m_loginMutex);
    tagNVRData data;
    {
        ZRT_Guard guard(m_mutex);
        if (m_nUserID >= 0)
            return false;
        data = m_nvrData;
    }
    if (name.empty() || address.empty() || userName.empty() || password.empty())
        return false;
    CNVRMgr* pMgr = CSingleton<CNVRMgr>::GetInstance();
    if (pMgr->IsNameUsed(name, data.LSH) || pMgr->IsAddressUsed(address, port, data.LSH))
        return false;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = loginType;
    if (!CNVRDataProcess::Update(data))
        return false;
    ZRT_Guard guard(m_mutex);
    m_nvrData = data;
    return true;
}

bool CNVR::ModifyByAddress(const std::string& name, const std::string& address,
                           unsigned short port, const std::string& userName,
                           const std::string& password)
{
    return Modify(name, address, port, userName, password, NVR_LOGIN_ADDRESS);
}

bool CNVR::ModifyByDomain(const std::string& name, const std::string& address,
                          unsigned short port, const std::string& userName,
                          const std::string& password)
{
    return Modify(name, address, port, userName, password, NVR_LOGIN_DOMAIN);
}

bool CNVR::ModifyByIPServer(const std::string& name, unsigned short port,
                            const std::string& userName, const std::string& password,
                            const std::string& serverAddress, const std::string& identifier)
{
    ZRT_Guard loginGuard(m_loginMutex);
    if (name.empty() || userName.empty() || password.empty() || serverAddress.empty()
        || identifier.empty()) {
        return false;
    }
    tagNVRData data;
    {
        ZRT_Guard guard(m_mutex);
        data = m_nvrData;
    }
    if (CSingleton<CNVRMgr>::GetInstance()->IsNameUsed(name, data.LSH))
        return false;
    CopyTextToBuffer(data.Name, name, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    data.LoginType = NVR_LOGIN_IPSERVER;
    CopyTextToBuffer(data.IDForLoginIPServer, identifier, 256);
    if (!CNVRDataProcess::Update(data))
        return false;
    ZRT_Guard guard(m_mutex);
    m_nvrData = data;
    return true;
}

bool CNVR::SyncTime()
{
    // The login of the moment the call starts; the send waits on the network, so no lock.
    const int userId = GetUserID();
    if (userId < 0)
        return false;
    const tagDeviceTime deviceTime = TimeToDeviceTime(static_cast<int64_t>(std::time(nullptr)));
    return GatedSend("DLK_SET_TIMECFG", [&] {
        return DLK_SetDVRConfig(userId, DLK_SET_TIMECFG, 0, &deviceTime, sizeof(deviceTime));
    });
}

} // namespace Vantic
