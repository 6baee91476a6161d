#pragma once

#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "module/InfoMgr/SMSMgr/ObservableSMS.h"
#include "module/Public/BaseErrorCode.h"

#include <zrt/ZRT_Mutex.h>

#include <string>

namespace Vantic {

// Error numbers of stream-media servers (module 3, library 0), and the stream
// client's number for a server it cannot reach (library 3).
enum SMSErrorNumber
{
    SMS_ERROR_EMPTY = 0x60101,
    SMS_ERROR_USED = 0x60102,
    SMS_ERROR_CLIENT_INIT = 60,
};

// One stream-media server. Owned by its manager; everybody else holds a CHandle<CSMS>.
class CSMS : public CObservableSMS, public CBaseErrorCode
{
public:
    explicit CSMS(const tagSMSData& data);
    ~CSMS() override = default;
    CSMS(const CSMS&) = delete;
    CSMS& operator=(const CSMS&) = delete;

    // The record inside the object, read without a lock.
    const tagSMSData* GetSMSInfo() const { return &m_smsData; }
    bool SetName(const std::string& name);
    bool SetAddress(const std::string& address, unsigned short port);
    // Name, address and port in one write: all of them are stored, or none (a name or an
    // address in use, or a row the database refused, changes nothing).
    bool Modify(const std::string& name, const std::string& address, unsigned short port);
    void SetProtocol(int protocol);
    // Configures the server and takes listenPort as the record's port.
    bool RemoteConfig(unsigned short listenPort, unsigned short poolStart,
                      unsigned short poolEnd, unsigned short privatePort);
    bool QueryState(int& poolStart, int& poolEnd, int& listenPort);

private:
    // Writes the row; the record takes it only once the database did.
    bool StoreRow(const tagSMSData& data);

    tagSMSData m_smsData;
    // Keeps the changes of the record (its checks, its row, the server's configuration) in
    // turn. Only the changes take it, first of any lock, so it may be held across the
    // database and the server; the record's readers take no lock.
    ZRT_Mutex m_changeMutex;
};

} // namespace Vantic
