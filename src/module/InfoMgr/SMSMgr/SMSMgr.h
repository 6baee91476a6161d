#pragma once

#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"
#include "module/Public/Singleton.h"

#include <string>
#include <vector>

namespace Vantic {

// The one owner of every stream-media server.
class CSMSMgr : public CSingleton<CSMSMgr>
{
public:
    void Load();
    void Unload();

    CHandle<CSMS> AddSMS(const std::string& name, const std::string& address,
                         unsigned short port);
    void DeleteSMS(const CHandle<CSMS>& hSMS);
    void DeleteAt(int index);
    void DeleteAll();

    void GetAllSMS(std::vector<CHandle<CSMS>>& servers);
    CHandle<CSMS> GetSMSByLsh(int lsh);
    CHandle<CSMS> GetSMSByName(const std::string& name);
    CHandle<CSMS> GetSMSByAddress(const std::string& address);
    int IndexOf(const CHandle<CSMS>& hSMS);

    // True when another listed server (its key differs) has the name, or the
    // address and port (the first 64 characters compared).
    bool IsNameUsed(const std::string& name, int ownLSH);
    bool IsAddressUsed(const std::string& address, unsigned short port, int ownLSH);

private:
    friend class CSingleton<CSMSMgr>;
    CSMSMgr() = default;
    ~CSMSMgr();

    CRegistry<CSMS> m_servers; // owned
};

} // namespace Vantic
