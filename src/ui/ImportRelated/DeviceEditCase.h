// Adding, changing and removing an encoding device as every screen does it: the add
// dialog, the batch-add thread, the device page and the import page. Each step waits on
// the device (the login, the logout, arming and disarming), so the dialogs and pages run
// these on the device-call pool and the batch-add thread on its own thread. The device
// registry announces each change, so the lists follow it by themselves. Each works on the
// managers of the module context it is given.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"
#include "module/Public/ModuleContext.h"

#include <cstdint>
#include <string>

class CDeviceEditCase
{
public:
    // How the device is reached, as the add dialog's form chooses it.
    enum class Route { Address, Domain, Tunnel, IPServer, DDNS, Foreign };

    struct Fields
    {
        Route route = Route::Address;
        std::string name;
        std::string address; // the server's address for IPServer and DDNS
        unsigned short port = 0;
        std::string userName;
        std::string password;
        std::string identifier; // the device's serial for IPServer and DDNS
        int manufacturer = 0;   // Foreign
        int channelCount = 0;   // Foreign
    };

    struct AddOutcome
    {
        Vantic::CHandle<Vantic::CDevice> hDevice; // empty: the manager refused
        std::uint64_t errorCode = 0;              // the manager's, when it refused
        bool loggedIn = false;
    };
    enum class UpgradeCheck { Skip, Ask };
    // Lists the device and, unless it is foreign, logs it in (and asks for new firmware).
    static AddOutcome Add(Vantic::CModuleContext& module, const Fields& fields,
                          UpgradeCheck upgradeCheck);
    // Arms the device: its alarms reach the panel.
    static void Arm(Vantic::CModuleContext& module,
                    const Vantic::CHandle<Vantic::CDevice>& hDevice);

    struct ModifyOutcome
    {
        bool rewritten = false; // false: the device is gone or refused the record
        bool loggedIn = false;
    };
    // Logs the device out, rewrites its record (announced as changed) and logs it in again.
    static ModifyOutcome Modify(Vantic::CModuleContext& module,
                                const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                const Fields& fields);

    // Disarms the device, takes its cameras out of every group, deletes its picture
    // folder and the device itself; false when it was gone already.
    static bool Remove(Vantic::CModuleContext& module,
                       const Vantic::CHandle<Vantic::CDevice>& hDevice);
};
