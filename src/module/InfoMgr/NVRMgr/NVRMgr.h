#pragma once

#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"
#include "module/Public/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantic {

// The one owner of every NVR server.
class CNVRMgr : public CSingleton<CNVRMgr>
{
public:
    void Load();
    void Unload();

    CHandle<CNVR> AddNVR(const std::string& name, const std::string& address,
                         unsigned short port, const std::string& userName,
                         const std::string& password);
    CHandle<CNVR> AddNVRByDomain(const std::string& name, const std::string& address,
                                 unsigned short port, const std::string& userName,
                                 const std::string& password);
    CHandle<CNVR> AddNVRByIPServer(const std::string& name, unsigned short port,
                                   const std::string& userName, const std::string& password,
                                   const std::string& serverAddress,
                                   const std::string& identifier);
    void DeleteNVR(const CHandle<CNVR>& hNVR);
    void DeleteAt(int index);
    void DeleteAll();

    CHandle<CNVR> GetNVRByIndex(int index);
    void GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs);
    CHandle<CNVR> GetNVRByLsh(int lsh);
    CHandle<CNVR> GetNVRByName(const std::string& name);
    CHandle<CNVR> GetNVRBySerial(const std::string& serial);
    CHandle<CNVR> GetNVRByAddress(const std::string& address, unsigned short port);
    CHandle<CNVR> GetNVRByUserID(int userId);
    int IndexOf(const CHandle<CNVR>& hNVR);

    // True when another listed NVR (its key differs) has the name, or the address
    // and port (the first 64 characters compared).
    bool IsNameUsed(const std::string& name, int ownLSH);
    bool IsAddressUsed(const std::string& address, unsigned short port, int ownLSH);

    bool LoginAll();
    void LogoutAll();
    bool SyncTimeAll();

    // Announces each NVR listed, taken out, or changed (ChangeNVR).
    CRegistryAnnouncer<CNVR>& Announcer() { return m_nvrs.Announcer(); }
    // Runs change on the NVR (a new record) and, when it returns true, announces the NVR
    // changed; false when the NVR is gone.
    bool ChangeNVR(const CHandle<CNVR>& hNVR, const std::function<bool(CNVR&)>& change);

private:
    friend class CSingleton<CNVRMgr>;
    CNVRMgr() = default;
    ~CNVRMgr();

    CHandle<CNVR> AddWithType(const std::string& name, const std::string& address,
                              unsigned short port, const std::string& userName,
                              const std::string& password, int loginType);
    // Lists a new NVR whose row is written outside the list lock; checkAddress: the
    // address and port must be free too.
    CHandle<CNVR> Append(tagNVRData& data, bool checkAddress);

    CRegistry<CNVR> m_nvrs; // owned
};

} // namespace Vantic
