#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantic {

class CDeviceTypeAbility;

// The one owner of every encoding device. Lookups take the list lock shared;
// loading, adding and deleting take it exclusively.
class CDeviceMgr : public CSingleton<CDeviceMgr>, public CBaseErrorCode
{
public:
    static std::unique_ptr<CDeviceMgr> Create(CModuleContext& context);
    CDeviceMgr(CModuleContext& context, CDeviceTypeAbility& abilities);
    ~CDeviceMgr();

    void Load();
    void Unload();

    CHandle<CDevice> AddByAddress(const std::string& name, const std::string& address,
                                  unsigned short port, const std::string& userName,
                                  const std::string& password,
                                  const std::string& multicastAddress);
    CHandle<CDevice> AddByDomain(const std::string& name, const std::string& address,
                                 unsigned short port, const std::string& userName,
                                 const std::string& password,
                                 const std::string& multicastAddress);
    CHandle<CDevice> AddByTunnel(const std::string& name, const std::string& address,
                                 unsigned short port, const std::string& userName,
                                 const std::string& password,
                                 const std::string& multicastAddress);
    CHandle<CDevice> AddByIPServer(const std::string& name, const std::string& userName,
                                   const std::string& password,
                                   const std::string& serverAddress, unsigned short serverPort,
                                   const std::string& identifier, int loginType,
                                   const std::string& multicastAddress);
    CHandle<CDevice> AddForeign(const std::string& name, const std::string& address,
                                unsigned short port, const std::string& userName,
                                const std::string& password, int manufacturer,
                                int channelCount);

    void DeleteAt(int index);
    void DeleteDevice(const CHandle<CDevice>& hDevice);

    int IndexOf(const CHandle<CDevice>& hDevice);
    CHandle<CDevice> GetDeviceByIndex(int index);
    void GetAllDevices(std::vector<CHandle<CDevice>>& devices);
    CHandle<CDevice> GetDeviceByLsh(int lsh);
    CHandle<CDevice> GetDeviceByName(const std::string& name);
    CHandle<CDevice> GetDeviceBySerial(const std::string& serial);
    CHandle<CDevice> GetDeviceByUserID(int userId);
    CHandle<CDevice> GetDeviceByAddress(const std::string& address, unsigned short port);
    CHandle<CDevice> GetDeviceByChannel(const CHandle<CChannel>& hChannel);
    bool FindChannel(int channelLSH, CHandle<CDevice>& hDevice, CHandle<CChannel>& hChannel);

    // Records of the devices whose clock was set, and of those that refused.
    // unanswered, when given, takes the devices whose clock write got no answer (they may
    // still set it); else they count as failed.
    bool SyncTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed,
                     std::vector<tagDeviceData>* unanswered = nullptr);
    bool LoginAll();
    void LogoutAll();

    // The last failure; any thread sets and reads it, so it is guarded.
    uint64_t GetErrorCode();

    // Announces each device listed, taken out, or changed (ChangeDevice).
    CRegistryAnnouncer<CDevice>& Announcer() { return m_devices.Announcer(); }
    // Runs change on the device (a new record: its name, address, account) and, when it
    // returns true, announces the device changed; false when the device is gone.
    bool ChangeDevice(const CHandle<CDevice>& hDevice,
                      const std::function<bool(CDevice&)>& change);

    // Told of each deleted device after it left the list and before it is
    // released: the managers built on top (the groups) drop what refers to it.
    using DeviceRemovedHandler = std::function<void(const CHandle<CDevice>& hDevice)>;
    int AddDeviceRemovedHandler(const DeviceRemovedHandler& handler);
    void RemoveDeviceRemovedHandler(int id);

private:
    CModuleContext& m_context;         // not owned; owns this
    CDeviceTypeAbility& m_abilities;   // not owned

    // Lists a new device whose row is written outside the list lock; isAllowed runs
    // under it; nameUsedError is the error of a name taken.
    CHandle<CDevice> AddDevice(tagDeviceData& data, int foreignCount,
                               const std::function<bool()>& isAllowed, int nameUsedError);
    static std::string NameKey(const std::string& name);
    // The address-based logins differ only by their login type.
    CHandle<CDevice> AddWithAddress(int loginType, const std::string& name,
                                    const std::string& address, unsigned short port,
                                    const std::string& userName, const std::string& password,
                                    const std::string& multicastAddress);
    static bool IsNameUsed(const CRegistry<CDevice>::CEditor& devices, const std::string& name);
    void SetManagerError(int number);

    CRegistry<CDevice> m_devices; // owned
    ZRT_Mutex m_errorLock;
    std::map<int, DeviceRemovedHandler> m_removedHandlers;
    int m_nextHandlerId = 1;
    ZRT_Mutex m_handlerLock;
};

} // namespace Vantic
