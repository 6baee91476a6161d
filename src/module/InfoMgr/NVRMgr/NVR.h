#pragma once

#include "module/InfoMgr/DataProcess/NVRDataProcess.h"
#include "module/InfoMgr/NVRMgr/ObservableNVR.h"
#include "module/Public/BaseErrorCode.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <string>

namespace Vantic {

// How an NVR server is reached, as stored in LoginType.
enum NVRLoginType
{
    NVR_LOGIN_ADDRESS = 0,
    NVR_LOGIN_DOMAIN = 1,
    NVR_LOGIN_IPSERVER = 2,
};

// Error numbers of NVR servers (module 2, library 0).
enum NVRErrorNumber
{
    NVR_ERROR_DNS = 0x50102,
    NVR_ERROR_NOT_NVR = 0x50109,
    NVR_ERROR_EXISTS = 0x5010A,
};

// Device type code of an NVR server.
constexpr int kNVRServerDeviceType = 202;

// One NVR server. Owned by the NVR manager; everybody else holds a CHandle<CNVR>. Its
// mutex guards the fields and is never held across the device or the database; the login
// lock keeps its logins, logouts and changes in turn and is taken before any other lock.
class CNVR : public CObservableNVR, public CBaseErrorCode
{
public:
    explicit CNVR(const tagNVRData& data);
    ~CNVR() override;
    CNVR(const CNVR&) = delete;
    CNVR& operator=(const CNVR&) = delete;

    // Throws CError (level 2) for a login type it does not know.
    bool Login();
    void Logout();
    bool IsLogin();
    int GetUserID();
    const tagNVRData* GetNVRInfo() const { return &m_nvrData; }
    // A copy taken under the mutex, for a thread other than the one that logs in.
    tagNVRData GetNVRInfoCopy() const;
    bool HasMinorVersion() const { return m_bMinorVersion.load(); }

    bool ModifyByAddress(const std::string& name, const std::string& address,
                         unsigned short port, const std::string& userName,
                         const std::string& password);
    bool ModifyByDomain(const std::string& name, const std::string& address,
                        unsigned short port, const std::string& userName,
                        const std::string& password);
    bool ModifyByIPServer(const std::string& name, unsigned short port,
                          const std::string& userName, const std::string& password,
                          const std::string& serverAddress, const std::string& identifier);
    bool SyncTime();

private:
    bool Modify(const std::string& name, const std::string& address, unsigned short port,
                const std::string& userName, const std::string& password, int loginType);

    tagNVRData m_nvrData;
    int m_nUserID = -1;
    std::atomic<bool> m_bMinorVersion{false};
    ZRT_Mutex m_loginMutex;
    mutable ZRT_Mutex m_mutex;
};

} // namespace Vantic
