#include "module/InfoMgr/SMSMgr/SMSMgr.h"

#include "module/InfoMgr/DeviceMgr/ResourceText.h"

namespace Vantic {

CSMSMgr::~CSMSMgr()
{
    Unload();
}

void CSMSMgr::Load()
{
    std::vector<tagSMSData> rows;
    CSMSDataProcess::Select(rows);
    ZRT_Guard guard(m_mutex);
    m_servers.reserve(m_servers.size() + rows.size());
    for (const tagSMSData& row : rows)
        m_servers.emplace_back(new CSMS(row), true);
}

void CSMSMgr::Release(std::vector<CHandle<CSMS>>& servers)
{
    for (CHandle<CSMS>& hSMS : servers) {
        CSMS* pSMS = hSMS.operator->();
        hSMS.Reset(nullptr, false);
        delete pSMS;
    }
    servers.clear();
}

void CSMSMgr::Unload()
{
    std::vector<CHandle<CSMS>> taken;
    {
        ZRT_Guard guard(m_mutex);
        taken.swap(m_servers);
    }
    Release(taken);
}

void CSMSMgr::DeleteAll()
{
    Unload();
    CSMSDataProcess::DeleteAll();
}

CHandle<CSMS> CSMSMgr::AddSMS(const std::string& name, const std::string& address,
                              unsigned short port)
{
    ZRT_Guard guard(m_mutex);
    if (name.empty() || address.empty())
        return CHandle<CSMS>();
    if (IsNameUsed(name, -1) || IsAddressUsed(address, port, -1))
        return CHandle<CSMS>();
    tagSMSData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    if (!CSMSDataProcess::Insert(data))
        return CHandle<CSMS>();
    CHandle<CSMS> hSMS(new CSMS(data), true);
    m_servers.push_back(hSMS);
    return hSMS;
}

void CSMSMgr::DeleteSMS(const CHandle<CSMS>& hSMS)
{
    DeleteAt(IndexOf(hSMS));
}

void CSMSMgr::DeleteAt(int index)
{
    CHandle<CSMS> hSMS;
    {
        ZRT_Guard guard(m_mutex);
        if (index < 0 || index >= static_cast<int>(m_servers.size()))
            return;
        hSMS = m_servers[static_cast<size_t>(index)];
        CSMSDataProcess::Delete(hSMS->GetSMSInfo()->LSH);
        m_servers.erase(m_servers.begin() + index);
    }
    std::vector<CHandle<CSMS>> taken{hSMS};
    Release(taken);
}

void CSMSMgr::GetAllSMS(std::vector<CHandle<CSMS>>& servers)
{
    ZRT_Guard guard(m_mutex);
    servers = m_servers;
}

CHandle<CSMS> CSMSMgr::GetSMSByLsh(int lsh)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CSMS>& hSMS : m_servers) {
        if (hSMS->GetSMSInfo()->LSH == lsh)
            return hSMS;
    }
    return CHandle<CSMS>();
}

CHandle<CSMS> CSMSMgr::GetSMSByName(const std::string& name)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CSMS>& hSMS : m_servers) {
        if (name == hSMS->GetSMSInfo()->Name)
            return hSMS;
    }
    return CHandle<CSMS>();
}

CHandle<CSMS> CSMSMgr::GetSMSByAddress(const std::string& address)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CSMS>& hSMS : m_servers) {
        if (address == hSMS->GetSMSInfo()->Address)
            return hSMS;
    }
    return CHandle<CSMS>();
}

int CSMSMgr::IndexOf(const CHandle<CSMS>& hSMS)
{
    ZRT_Guard guard(m_mutex);
    for (size_t i = 0; i < m_servers.size(); ++i) {
        if (m_servers[i] == hSMS)
            return static_cast<int>(i);
    }
    return -1;
}

bool CSMSMgr::IsNameUsed(const std::string& name, int ownLSH)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CSMS>& hSMS : m_servers) {
        const tagSMSData* pData = hSMS->GetSMSInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Name, name, 64))
            return true;
    }
    return false;
}

bool CSMSMgr::IsAddressUsed(const std::string& address, unsigned short port, int ownLSH)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CSMS>& hSMS : m_servers) {
        const tagSMSData* pData = hSMS->GetSMSInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Address, address, 64)
            && pData->Port == port) {
            return true;
        }
    }
    return false;
}

} // namespace Vantic
