#include "module/InfoMgr/SMSMgr/SMS.h"

#include "module/Public/Utilities/ResourceText.h"
#include "module/Public/Utilities/ServerPorts.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Public/ErrorCode.h"

#include <flowrecv/Flowrecv.h>

namespace Vantic {

CSMS::CSMS(const tagSMSData& data)
    : m_smsData(data)
{
}

bool CSMS::SetName(const std::string& name)
{
    ZRT_Guard guard(m_changeMutex);
    if (name.empty()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SMS_ERROR_EMPTY);
        return false;
    }
    if (CSingleton<CSMSMgr>::GetInstance()->IsNameUsed(name, m_smsData.LSH)) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SMS_ERROR_USED);
        return false;
    }
    if (EqualText(m_smsData.Name, name, 64))
        return true;
    tagSMSData data = m_smsData;
    CopyTextToBuffer(data.Name, name, 64);
    if (!StoreRow(data))
        return false;
    guard.Release();
    NotifyState(SMS_STATE_CHANGED);
    return true;
}

bool CSMS::StoreRow(const tagSMSData& data)
{
    if (!CSMSDataProcess::Update(data)) {
        SetError(ERROR_MODULE_DATABASE, ERROR_LIBRARY_MODULE, kDatabaseRefusedError);
        return false;
    }
    m_smsData = data;
    return true;
}

bool CSMS::SetAddress(const std::string& address, unsigned short port)
{
    ZRT_Guard guard(m_changeMutex);
    if (address.empty()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SMS_ERROR_EMPTY);
        return false;
    }
    if (CSingleton<CSMSMgr>::GetInstance()->IsAddressUsed(address, port, m_smsData.LSH)) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SMS_ERROR_USED);
        return false;
    }
    tagSMSData data = m_smsData;
    bool changed = false;
    if (!EqualText(data.Address, address, 64)) {
        CopyTextToBuffer(data.Address, address, 64);
        changed = true;
    }
    if (data.Port != port) {
        data.Port = port;
        changed = true;
    }
    if (!changed)
        return true;
    if (!StoreRow(data))
        return false;
    // The lock is re-entrant: RemoteConfig holds it while it calls here.
    NotifyState(SMS_STATE_CHANGED);
    return true;
}

bool CSMS::Modify(const std::string& name, const std::string& address, unsigned short port)
{
    ZRT_Guard guard(m_changeMutex);
    if (name.empty() || address.empty()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SMS_ERROR_EMPTY);
        return false;
    }
    CSMSMgr* pServers = CSingleton<CSMSMgr>::GetInstance();
    if (pServers->IsNameUsed(name, m_smsData.LSH)
        || pServers->IsAddressUsed(address, port, m_smsData.LSH)) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, SMS_ERROR_USED);
        return false;
    }
    if (EqualText(m_smsData.Name, name, 64) && EqualText(m_smsData.Address, address, 64)
        && m_smsData.Port == port)
        return true;
    tagSMSData data = m_smsData;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    if (!StoreRow(data))
        return false;
    guard.Release();
    NotifyState(SMS_STATE_CHANGED);
    return true;
}

void CSMS::SetProtocol(int protocol)
{
    ZRT_Guard guard(m_changeMutex);
    if (m_smsData.Protocol == protocol)
        return;
    m_smsData.Protocol = protocol;
    CSMSDataProcess::Update(m_smsData);
    guard.Release();
    NotifyState(SMS_STATE_PROTOCOL_CHANGED);
}

bool CSMS::RemoteConfig(unsigned short listenPort, unsigned short poolStart,
                        unsigned short poolEnd, unsigned short privatePort)
{
    ZRT_Guard guard(m_changeMutex);
    const uint32_t client = MF_ClientInit(m_smsData.Address, privatePort);
    if (client == 0) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FLOWRECV, SMS_ERROR_CLIENT_INIT);
        return false;
    }
    int32_t error = -1;
    bool result = false;
    if (MF_ClientRemoteConfig(client, listenPort, privatePort, poolEnd, poolStart, &error)
        != 0) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FLOWRECV, error);
    } else {
        // A port another server uses at this address is refused here, yet the
        // server itself took it.
        SetAddress(m_smsData.Address, listenPort);
        result = true;
    }
    MF_ClientDestroy(client);
    return result;
}

bool CSMS::QueryState(int& poolStart, int& poolEnd, int& listenPort)
{
    const uint32_t client = MF_ClientInit(m_smsData.Address, GetSMSStatePort());
    if (client == 0) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FLOWRECV, SMS_ERROR_CLIENT_INIT);
        return false;
    }
    int32_t unused1 = -1;
    int32_t unused2 = -1;
    int32_t start = -1;
    int32_t end = -1;
    int32_t listen = -1;
    int32_t error = -1;
    bool result = false;
    if (MF_StateQuery(client, &unused1, &unused2, &start, &end, &listen, &error) != 0) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FLOWRECV, error);
    } else {
        poolStart = start;
        poolEnd = end;
        listenPort = listen;
        result = true;
    }
    MF_ClientDestroy(client);
    return result;
}

} // namespace Vantic
