#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/ObservableDevice.h"
#include "module/Public/BackReference.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"

#include <boost/thread/shared_mutex.hpp>
#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantic {

struct LoginAddressQuery;

// How a device is reached, as stored in LoginType.
enum DeviceLoginType
{
    DEVICE_LOGIN_ADDRESS = 0,
    DEVICE_LOGIN_DOMAIN = 1,
    DEVICE_LOGIN_IPSERVER = 2,
    DEVICE_LOGIN_DDNS = 3,
    DEVICE_LOGIN_TUNNEL = 5,
};

// Error numbers of devices (module 2, library 0).
enum DeviceErrorNumber
{
    DEVICE_ERROR_NOT_LOGIN = 0x10101,
    DEVICE_ERROR_DNS = 0x10102,
    DEVICE_ERROR_LOGIN = 0x10103,
    DEVICE_ERROR_PARAMETER = 0x10104,
    DEVICE_ERROR_NAME_ADDRESS_USED = 0x10105,
    DEVICE_ERROR_NAME_IDENTIFIER_USED = 0x10106,
    DEVICE_ERROR_CHANNEL_INDEX = 0x10107,
    DEVICE_ERROR_DEVICE_INDEX = 0x10108,
    DEVICE_ERROR_NOT_ENCODER = 0x1010A,
    DEVICE_ERROR_EXISTS = 0x1010B,
};

// What a device reports of one channel's work: recording, signal, hardware, bit rate
// (bits per second) and the connections it serves.
struct tagChannelWorkState
{
    bool recording = false;
    bool signalLost = false;
    bool hardwareFault = false;
    uint32_t bitRate = 0;
    int32_t linkCount = 0;
    int32_t ipLinkCount = 0;
};

// Sizes of the device-library records the device reads.
constexpr size_t kNetDiskEntryBytes = 344;
constexpr int kNetDiskSlots = 16;

// One encoding device (DVR, NVR or IP camera). Owned by the device manager;
// everybody else holds a CHandle<CDevice>. Its channels and alarm inputs refer back
// to it without keeping it alive. Lock order: login lock, then data lock.
class CDevice : public CObservableDevice,
                public CBaseErrorCode,
                public std::enable_shared_from_this<CDevice>
{
public:
    // Loads the stored channels; a foreign device with foreignCount > 0 gets that
    // many new channels. Throws CError (level 4) for a channel of a missing NVR.
    CDevice(const tagDeviceData& data, int foreignCount);
    ~CDevice() override;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    bool Login();
    void Logout();
    // The periodic refresh of channel states and IP alarm inputs.
    bool RefreshDevice();

    bool IsLogin();
    int GetUserID();
    // The record inside the object: read it, or copy it whole.
    const tagDeviceData* GetDeviceInfo() const { return &m_deviceData; }
    tagDeviceData GetDeviceInfoCopy();
    int GetStartChannel();
    std::string GetLoginAddress();
    uint8_t GetSupport();
    const std::map<int, std::vector<uint8_t>>* GetNetDisks();
    bool IsForeign() const { return m_deviceData.CompanyType != 0; }

    void GetChannels(std::vector<CHandle<CChannel>>& channels);
    void GetOnlineChannels(std::vector<CHandle<CChannel>>& channels);
    void GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns);
    CHandle<CChannel> GetChannelByLsh(int channelLSH);
    CHandle<CChannel> GetChannelByChannelNo(int channelNo);
    int IndexOfChannel(const CHandle<CChannel>& hChannel);
    int GetAnalogCount();
    int GetIPCount();
    int GetForeignChannelCount();

    bool ModifyByAddress(const std::string& name, const std::string& address,
                         unsigned short port, const std::string& userName,
                         const std::string& password, const std::string& multicastAddress);
    bool ModifyByDomain(const std::string& name, const std::string& address,
                        unsigned short port, const std::string& userName,
                        const std::string& password, const std::string& multicastAddress);
    bool ModifyByTunnel(const std::string& name, const std::string& address,
                        unsigned short port, const std::string& userName,
                        const std::string& password, const std::string& multicastAddress);
    bool ModifyByIPServer(const std::string& name, const std::string& userName,
                          const std::string& password, const std::string& serverAddress,
                          unsigned short serverPort, const std::string& identifier,
                          int loginType, const std::string& multicastAddress);
    bool ModifyForeign(const std::string& name, const std::string& address, unsigned short port,
                       const std::string& userName, const std::string& password,
                       int manufacturer, int channelCount);
    // The password the client logs in with from now on (stored, and what a change the device
    // did not answer left pending is forgotten).
    bool SetPassword(const std::string& password);
    // A change of the login's password the device did not answer: it may hold either one.
    // The new one is kept sealed, as stored passwords are, and only in memory; the next login
    // that the stored one fails takes it, and then it is the stored one. False (nothing
    // kept) when there is no key to seal it with.
    bool SetPendingPassword(const std::string& password);
    bool HasPendingPassword();

    bool SetAlarmInName(const std::string& name, int alarmInNo);
    bool CheckOnlineUpgrade();
    bool StartOnlineUpgrade();
    bool SyncTime();
    // Copies the channel's 892-byte work-state entry into pOutEntry.
    bool GetChannelWorkState(void* pOutEntry, const CHandle<CChannel>& hChannel);
    // The same entry, read into its figures.
    bool GetChannelWorkState(tagChannelWorkState& state, const CHandle<CChannel>& hChannel);

    bool StartVoiceTalk();
    void StopVoiceTalk();
    bool IsVoiceTalking();

private:
    // Channel list (the second half of the class, in DeviceChannelList.cpp). The
    // data lock is held exclusively on entry and released around notifications;
    // the lists' own locks are taken inside it, never the other way round.
    using DataLock = boost::unique_lock<boost::shared_mutex>;
    void LoadChannels();
    void UpdateChannelList(DataLock& dataLock);
    void BuildChannels(int analogCount, int ipCount, DataLock& dataLock);
    void ResizeChannels(int analogCount, int ipCount, DataLock& dataLock);
    void SetForeignChannelCount(int count);
    void MarkChannelsOnline(int userId, int analogCount, int ipCount, int firstChannel,
                            DataLock& dataLock);
    CHandle<CChannel> CreateChannel(const std::string& prefix, int number, int type,
                                    int channelNo);
    // Notifies each 3, deletes rows, empties the links and deletes the objects.
    static void DestroyChannels(std::vector<CHandle<CChannel>>& channels);
    void RemoveAlarmIns();
    bool RefreshAlarmIns(int userId, const std::vector<uint8_t>& ipParameters);

    bool ModifyByAddressType(const std::string& name, const std::string& address,
                             unsigned short port, const std::string& userName,
                             const std::string& password, const std::string& multicastAddress,
                             int loginType);
    // The address query of the record's login type; the data lock is held.
    LoginAddressQuery MakeLoginAddressQuery() const;
    bool LoginTunnel(int& userId, void* pReply, bool* pTookPending);
    // Logs in with the stored password, and when the device refuses it, with a pending one
    // (*pTookPending then). Runs under the login lock, the data lock released.
    int LoginWithPasswords(const char* address, std::uint16_t port, void* pReply,
                           bool* pTookPending);
    // The pending password becomes the stored one. Under both locks.
    void AdoptPendingPassword();
    void DestroyTunnels();
    void NotifyUnlocked(int state);

    tagDeviceData m_deviceData;
    int m_nUserID = -1;
    bool m_bLogin = false;
    // The counts below say which part of the channel list is which kind; both
    // change under the data lock.
    CRegistry<CChannel> m_channels; // owned
    int m_nAnalogCount = 0;
    int m_nIPCount = 0;
    int m_nStartChannel = 1;
    std::string m_strLoginAddress;
    std::string m_pendingPasswordSealed; // see SetPendingPassword; written under both locks
    CRegistry<CAlarmIn> m_alarmIns; // owned
    std::map<int, std::vector<uint8_t>> m_netDisks;
    int m_nRefreshCount = 0;
    ZRT_Mutex m_refreshMutex;
    int m_nForeignCount = 0;
    uint8_t m_bySupport = 0;
    boost::shared_mutex m_loginLock;
    boost::shared_mutex m_dataLock;
    CBackReferenceSource<CDevice> m_self{this}; // owned: what the channels refer back to
};

} // namespace Vantic
