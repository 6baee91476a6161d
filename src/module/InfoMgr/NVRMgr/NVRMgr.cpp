#include "module/InfoMgr/NVRMgr/NVRMgr.h"

#include "module/InfoMgr/DeviceMgr/ResourceText.h"

#include <cstring>

namespace Vantic {

CNVRMgr::~CNVRMgr()
{
    Unload();
}

void CNVRMgr::Load()
{
    std::vector<tagNVRData> rows;
    CNVRDataProcess::Select(rows);
    ZRT_Guard guard(m_mutex);
    m_nvrs.reserve(m_nvrs.size() + rows.size());
    for (const tagNVRData& row : rows)
        m_nvrs.emplace_back(new CNVR(row), true);
}

void CNVRMgr::Release(std::vector<CHandle<CNVR>>& nvrs)
{
    for (CHandle<CNVR>& hNVR : nvrs) {
        CNVR* pNVR = hNVR.operator->();
        hNVR.Reset(nullptr, false);
        delete pNVR;
    }
    nvrs.clear();
}

void CNVRMgr::Unload()
{
    std::vector<CHandle<CNVR>> taken;
    {
        ZRT_Guard guard(m_mutex);
        taken.swap(m_nvrs);
    }
    Release(taken);
}

void CNVRMgr::DeleteAll()
{
    Unload();
    CNVRDataProcess::DeleteAll();
}

CHandle<CNVR> CNVRMgr::Append(tagNVRData& data)
{
    if (!CNVRDataProcess::Insert(data))
        return CHandle<CNVR>();
    CHandle<CNVR> hNVR(new CNVR(data), true);
    m_nvrs.push_back(hNVR);
    return hNVR;
}

CHandle<CNVR> CNVRMgr::AddWithType(const std::string& name, const std::string& address,
                                   unsigned short port, const std::string& userName,
                                   const std::string& password, int loginType)
{
    ZRT_Guard guard(m_mutex);
    if (name.empty() || address.empty() || userName.empty() || password.empty())
        return CHandle<CNVR>();
    if (IsNameUsed(name, -1) || IsAddressUsed(address, port, -1))
        return CHandle<CNVR>();
    tagNVRData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = loginType;
    return Append(data);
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
    ZRT_Guard guard(m_mutex);
    if (name.empty() || serverAddress.empty() || userName.empty() || password.empty()
        || identifier.empty()) {
        return CHandle<CNVR>();
    }
    if (IsNameUsed(name, -1))
        return CHandle<CNVR>();
    tagNVRData data;
    CopyTextToBuffer(data.Name, name, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    data.LoginType = NVR_LOGIN_IPSERVER;
    CopyTextToBuffer(data.IDForLoginIPServer, identifier, 256);
    return Append(data);
}

void CNVRMgr::DeleteNVR(const CHandle<CNVR>& hNVR)
{
    DeleteAt(IndexOf(hNVR));
}

void CNVRMgr::DeleteAt(int index)
{
    CHandle<CNVR> hNVR;
    {
        ZRT_Guard guard(m_mutex);
        if (index < 0 || index >= static_cast<int>(m_nvrs.size()))
            return;
        hNVR = m_nvrs[static_cast<size_t>(index)];
        CNVRDataProcess::Delete(hNVR->GetNVRInfo()->LSH);
        m_nvrs.erase(m_nvrs.begin() + index);
    }
    // Destroyed outside the list lock: its logout notifies observers, which may
    // look NVRs up from another thread.
    std::vector<CHandle<CNVR>> taken{hNVR};
    Release(taken);
}

CHandle<CNVR> CNVRMgr::GetNVRByIndex(int index)
{
    ZRT_Guard guard(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_nvrs.size()))
        return CHandle<CNVR>();
    return m_nvrs[static_cast<size_t>(index)];
}

void CNVRMgr::GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs)
{
    ZRT_Guard guard(m_mutex);
    nvrs = m_nvrs;
}

CHandle<CNVR> CNVRMgr::GetNVRByLsh(int lsh)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        if (hNVR->GetNVRInfo()->LSH == lsh)
            return hNVR;
    }
    return CHandle<CNVR>();
}

CHandle<CNVR> CNVRMgr::GetNVRByName(const std::string& name)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        if (name == hNVR->GetNVRInfo()->Name)
            return hNVR;
    }
    return CHandle<CNVR>();
}

CHandle<CNVR> CNVRMgr::GetNVRBySerial(const std::string& serial)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        if (EqualText(hNVR->GetNVRInfo()->Identifier, serial, 256))
            return hNVR;
    }
    return CHandle<CNVR>();
}

CHandle<CNVR> CNVRMgr::GetNVRByAddress(const std::string& address, unsigned short port)
{
    if (address.empty())
        return CHandle<CNVR>();
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        const tagNVRData* pData = hNVR->GetNVRInfo();
        if (EqualText(pData->Address, address, 64) && pData->Port == port)
            return hNVR;
    }
    return CHandle<CNVR>();
}

CHandle<CNVR> CNVRMgr::GetNVRByUserID(int userId)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        if (hNVR->GetUserID() == userId)
            return hNVR;
    }
    return CHandle<CNVR>();
}

int CNVRMgr::IndexOf(const CHandle<CNVR>& hNVR)
{
    ZRT_Guard guard(m_mutex);
    for (size_t i = 0; i < m_nvrs.size(); ++i) {
        if (m_nvrs[i] == hNVR)
            return static_cast<int>(i);
    }
    return -1;
}

bool CNVRMgr::IsNameUsed(const std::string& name, int ownLSH)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        const tagNVRData* pData = hNVR->GetNVRInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Name, name, 64))
            return true;
    }
    return false;
}

bool CNVRMgr::IsAddressUsed(const std::string& address, unsigned short port, int ownLSH)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CNVR>& hNVR : m_nvrs) {
        const tagNVRData* pData = hNVR->GetNVRInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Address, address, 64)
            && pData->Port == port) {
            return true;
        }
    }
    return false;
}

bool CNVRMgr::LoginAll()
{
    std::vector<CHandle<CNVR>> nvrs;
    GetAllNVRs(nvrs);
    bool result = true;
    for (CHandle<CNVR>& hNVR : nvrs)
        result = hNVR->Login();
    return result;
}

void CNVRMgr::LogoutAll()
{
    std::vector<CHandle<CNVR>> nvrs;
    GetAllNVRs(nvrs);
    for (CHandle<CNVR>& hNVR : nvrs)
        hNVR->Logout();
}

bool CNVRMgr::SyncTimeAll()
{
    ZRT_Guard guard(m_mutex);
    bool result = true;
    for (CHandle<CNVR>& hNVR : m_nvrs) {
        if (!hNVR->SyncTime())
            result = false;
    }
    return result;
}

} // namespace Vantic
