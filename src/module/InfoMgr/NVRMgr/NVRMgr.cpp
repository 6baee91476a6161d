#include "module/InfoMgr/NVRMgr/NVRMgr.h"

#include "module/Public/Utilities/ResourceText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Vantic {

CNVRMgr::~CNVRMgr()
{
    Unload();
}

namespace {

bool NameTaken(const CNVR& nvr, const std::string& name, int ownLSH)
{
    const tagNVRData* pData = nvr.GetNVRInfo();
    return pData->LSH != ownLSH && EqualText(pData->Name, name, 64);
}

bool AddressTaken(const CNVR& nvr, const std::string& address, unsigned short port, int ownLSH)
{
    const tagNVRData* pData = nvr.GetNVRInfo();
    return pData->LSH != ownLSH && EqualText(pData->Address, address, 64)
           && pData->Port == port;
}

// The keys an addition reserves while it writes its row.
std::string NameKey(const std::string& name)
{
    return "name:" + std::string(name.c_str(), std::min<size_t>(name.size(), 63));
}

std::string AddressKey(const std::string& address, unsigned short port)
{
    return "address:" + std::string(address.c_str(), std::min<size_t>(address.size(), 63))
           + ":" + std::to_string(port);
}

} // namespace

void CNVRMgr::Load()
{
    std::vector<tagNVRData> rows;
    CNVRDataProcess::Select(rows);
    m_nvrs.Load(rows);
}

void CNVRMgr::Unload()
{
    m_nvrs.Clear();
}

void CNVRMgr::DeleteAll()
{
    Unload();
    CNVRDataProcess::DeleteAll();
}

CHandle<CNVR> CNVRMgr::Append(tagNVRData& data, bool checkAddress)
{
    const std::string name = data.Name;
    const std::string address = data.Address;
    const unsigned short port = data.Port;
    std::vector<std::string> keys{NameKey(name)};
    if (checkAddress)
        keys.push_back(AddressKey(address, port));
    // The keys are reserved under the list lock; the row (and the password it keeps)
    // is written without it, then the NVR is listed.
    return m_nvrs.AddWithRow(
        keys,
        [&](const CRegistry<CNVR>::CEditor& nvrs) {
            if (nvrs.IsReserved(NameKey(name))
                || nvrs.AnyOf([&](const CNVR& nvr) { return NameTaken(nvr, name, -1); }))
                return false;
            return !checkAddress
                   || (!nvrs.IsReserved(AddressKey(address, port))
                       && !nvrs.AnyOf([&](const CNVR& nvr) {
                              return AddressTaken(nvr, address, port, -1);
                          }));
        },
        [&data] { return CNVRDataProcess::Insert(data); },
        [&data] { return std::make_shared<CNVR>(data); });
}

CHandle<CNVR> CNVRMgr::AddWithType(const std::string& name, const std::string& address,
                                   unsigned short port, const std::string& userName,
                                   const std::string& password, int loginType)
{
    if (name.empty() || address.empty() || userName.empty() || password.empty())
        return CHandle<CNVR>();
    tagNVRData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = loginType;
    return Append(data, true);
}

CHandle<CNVR> CNVRMgr::AddNVR(const std::string& name, const std::string& address,
                              unsigned short port, const std::string& userName,
                              const std::string& password)
{
    return AddWithType(name, address, port, userName, password, NVR_LOGIN_ADDRESS);
}

CHandle<CNVR> CNVRMgr::AddNVRByDomain(const std::string& name, const std::string& address,
                                      unsigned short port, const std::string& userName,
                                      const std::string& password)
{
    return AddWithType(name, address, port, userName, password, NVR_LOGIN_DOMAIN);
}

CHandle<CNVR> CNVRMgr::AddNVRByIPServer(const std::string& name, unsigned short port,
                                        const std::string& userName,
                                        const std::string& password,
                                        const std::string& serverAddress,
                                        const std::string& identifier)
{
    if (name.empty() || serverAddress.empty() || userName.empty() || password.empty()
        || identifier.empty()) {
        return CHandle<CNVR>();
    }
    tagNVRData data;
    CopyTextToBuffer(data.Name, name, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    data.LoginType = NVR_LOGIN_IPSERVER;
    CopyTextToBuffer(data.IDForLoginIPServer, identifier, 256);
    return Append(data, false);
}

bool CNVRMgr::ChangeNVR(const CHandle<CNVR>& hNVR, const std::function<bool(CNVR&)>& change)
{
    const std::shared_ptr<CNVR> pNVR = hNVR.Lock();
    if (pNVR == nullptr || !change(*pNVR))
        return false;
    m_nvrs.AnnounceChanged(hNVR);
    return true;
}

void CNVRMgr::DeleteNVR(const CHandle<CNVR>& hNVR)
{
    DeleteAt(IndexOf(hNVR));
}

void CNVRMgr::DeleteAt(int index)
{
    CHandle<CNVR> hNVR = m_nvrs.TakeAt(
        index, [](CNVR& nvr) { CNVRDataProcess::Delete(nvr.GetNVRInfo()->LSH); });
    // Released outside the list lock: its logout notifies observers, which may
    // look NVRs up from another thread.
    CRegistry<CNVR>::Release(hNVR);
}

CHandle<CNVR> CNVRMgr::GetNVRByIndex(int index)
{
    return m_nvrs.At(index);
}

void CNVRMgr::GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs)
{
    nvrs = m_nvrs.All();
}

CHandle<CNVR> CNVRMgr::GetNVRByLsh(int lsh)
{
    return m_nvrs.FindIf([lsh](const CNVR& nvr) { return nvr.GetNVRInfo()->LSH == lsh; });
}

CHandle<CNVR> CNVRMgr::GetNVRByName(const std::string& name)
{
    return m_nvrs.FindIf([&name](const CNVR& nvr) { return name == nvr.GetNVRInfo()->Name; });
}

CHandle<CNVR> CNVRMgr::GetNVRBySerial(const std::string& serial)
{
    return m_nvrs.FindIf([&serial](const CNVR& nvr) {
        return EqualText(nvr.GetNVRInfo()->Identifier, serial, 256);
    });
}

CHandle<CNVR> CNVRMgr::GetNVRByAddress(const std::string& address, unsigned short port)
{
    if (address.empty())
        return CHandle<CNVR>();
    return m_nvrs.FindIf(
        [&](const CNVR& nvr) { return AddressTaken(nvr, address, port, -1); });
}

CHandle<CNVR> CNVRMgr::GetNVRByUserID(int userId)
{
    return m_nvrs.FindIf([userId](CNVR& nvr) { return nvr.GetUserID() == userId; });
}

int CNVRMgr::IndexOf(const CHandle<CNVR>& hNVR)
{
    return m_nvrs.IndexOf(hNVR);
}

bool CNVRMgr::IsNameUsed(const std::string& name, int ownLSH)
{
    return !m_nvrs.FindIf([&](const CNVR& nvr) { return NameTaken(nvr, name, ownLSH); })
                .Empty();
}

bool CNVRMgr::IsAddressUsed(const std::string& address, unsigned short port, int ownLSH)
{
    return !m_nvrs
                .FindIf([&](const CNVR& nvr) { return AddressTaken(nvr, address, port, ownLSH); })
                .Empty();
}

bool CNVRMgr::LoginAll()
{
    bool result = true;
    for (const CHandle<CNVR>& hNVR : m_nvrs.All()) {
        if (const std::shared_ptr<CNVR> pNVR = hNVR.Lock())
            result = pNVR->Login() && result;
    }
    return result;
}

void CNVRMgr::LogoutAll()
{
    for (const CHandle<CNVR>& hNVR : m_nvrs.All()) {
        if (const std::shared_ptr<CNVR> pNVR = hNVR.Lock())
            pNVR->Logout();
    }
}

bool CNVRMgr::SyncTimeAll()
{
    bool result = true;
    for (const CHandle<CNVR>& hNVR : m_nvrs.All()) {
        const std::shared_ptr<CNVR> pNVR = hNVR.Lock();
        if (pNVR && !pNVR->SyncTime())
            result = false;
    }
    return result;
}

} // namespace Vantic
