#include "module/InfoMgr/SMSMgr/SMSMgr.h"

#include "module/Public/Utilities/ResourceText.h"

#include <string>
#include <vector>

namespace Vantic {

CSMSMgr::~CSMSMgr()
{
    Unload();
}

void CSMSMgr::Load()
{
    std::vector<tagSMSData> rows;
    CSMSDataProcess::Select(rows);
    m_servers.Load(rows);
}

void CSMSMgr::Unload()
{
    m_servers.Clear();
}

void CSMSMgr::DeleteAll()
{
    Unload();
    CSMSDataProcess::DeleteAll();
}

namespace {

bool NameTaken(const CSMS& server, const std::string& name, int ownLSH)
{
    const tagSMSData* pData = server.GetSMSInfo();
    return pData->LSH != ownLSH && EqualText(pData->Name, name, 64);
}

bool AddressTaken(const CSMS& server, const std::string& address, unsigned short port,
                  int ownLSH)
{
    const tagSMSData* pData = server.GetSMSInfo();
    return pData->LSH != ownLSH && EqualText(pData->Address, address, 64)
           && pData->Port == port;
}

} // namespace

CHandle<CSMS> CSMSMgr::AddSMS(const std::string& name, const std::string& address,
                              unsigned short port)
{
    if (name.empty() || address.empty())
        return CHandle<CSMS>();
    tagSMSData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    const std::vector<std::string> keys{
        "name:" + std::string(data.Name),
        "address:" + std::string(data.Address) + ":" + std::to_string(port)};
    // The name and address are reserved under the list lock; the row is written
    // without it, then the server is listed.
    return m_servers.AddWithRow(
        keys,
        [&](const CRegistry<CSMS>::CEditor& servers) {
            return !servers.IsReserved(keys[0]) && !servers.IsReserved(keys[1])
                   && !servers.AnyOf([&](const CSMS& server) {
                          return NameTaken(server, name, -1)
                                 || AddressTaken(server, address, port, -1);
                      });
        },
        [&data] { return CSMSDataProcess::Insert(data); },
        [&data] { return std::make_shared<CSMS>(data); });
}

void CSMSMgr::DeleteSMS(const CHandle<CSMS>& hSMS)
{
    DeleteAt(IndexOf(hSMS));
}

void CSMSMgr::DeleteAt(int index)
{
    CHandle<CSMS> hSMS = m_servers.TakeAt(
        index, [](CSMS& server) { CSMSDataProcess::Delete(server.GetSMSInfo()->LSH); });
    CRegistry<CSMS>::Release(hSMS);
}

void CSMSMgr::GetAllSMS(std::vector<CHandle<CSMS>>& servers)
{
    servers = m_servers.All();
}

CHandle<CSMS> CSMSMgr::GetSMSByLsh(int lsh)
{
    return m_servers.FindIf([lsh](const CSMS& server) { return server.GetSMSInfo()->LSH == lsh; });
}

CHandle<CSMS> CSMSMgr::GetSMSByName(const std::string& name)
{
    return m_servers.FindIf(
        [&name](const CSMS& server) { return name == server.GetSMSInfo()->Name; });
}

CHandle<CSMS> CSMSMgr::GetSMSByAddress(const std::string& address)
{
    return m_servers.FindIf(
        [&address](const CSMS& server) { return address == server.GetSMSInfo()->Address; });
}

int CSMSMgr::IndexOf(const CHandle<CSMS>& hSMS)
{
    return m_servers.IndexOf(hSMS);
}

bool CSMSMgr::IsNameUsed(const std::string& name, int ownLSH)
{
    return !m_servers
                .FindIf([&](const CSMS& server) { return NameTaken(server, name, ownLSH); })
                .Empty();
}

bool CSMSMgr::IsAddressUsed(const std::string& address, unsigned short port, int ownLSH)
{
    return !m_servers
                .FindIf([&](const CSMS& server) {
                    return AddressTaken(server, address, port, ownLSH);
                })
                .Empty();
}

} // namespace Vantic
