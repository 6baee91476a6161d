// Adding, changing and removing an NVR server as the NVR page and its dialog do it. The
// checks read the NVR list only and run on the GUI thread; adding, changing and removing
// wait on the NVR (the login, the logout, arming and disarming), so the dialog and the
// page run them on the device-call pool. The NVR registry announces each change, so the
// NVR list follows it by itself.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Public/Handle.h"
#include "module/Public/ModuleContext.h"

#include <cstdint>
#include <string>

class CNvrEditCase
{
public:
    struct Fields
    {
        bool privateDomain = false; // reached through an IP server
        std::string name;
        std::string address;        // the IP server's address with privateDomain
        unsigned short port = 0;
        std::string userName;
        std::string password;
        std::string identifier;     // the NVR's identification at the IP server
    };

    // The field an input error points at.
    enum class Field { None, Name, Address, Identifier, UserName, Password, Port };
    struct Problem
    {
        Field field = Field::None;
        const char* text = nullptr; // untranslated, context "CAddNvrDialog"
    };

    // The first input error in the dialog's order; ownLsh is the NVR being changed (-1
    // when adding): its own name and address do not count as taken.
    static Problem Check(Vantic::CModuleContext& module, const Fields& fields, int ownLsh);
    // The account checks alone, as the batch add makes them.
    static Problem CheckAccount(const std::string& userName, const std::string& password);
    // The login type the fields choose.
    static int LoginType(const Fields& fields);

    struct AddOutcome
    {
        Vantic::CHandle<Vantic::CNVR> hNVR; // empty: the manager refused
        bool loggedIn = false;
        std::uint64_t loginError = 0;       // the NVR's error when the login failed
    };
    // Lists the NVR, logs it in and arms it.
    static AddOutcome Add(Vantic::CModuleContext& module, const Fields& fields);

    struct ModifyOutcome
    {
        bool rewritten = false; // false: the NVR is gone or refused the record
        bool loggedIn = false;
        std::uint64_t loginError = 0;
    };
    // Logs the NVR out (it refuses changes while logged in), rewrites its record
    // (announced as changed) and logs it in again.
    static ModifyOutcome Modify(Vantic::CModuleContext& module,
                                const Vantic::CHandle<Vantic::CNVR>& hNVR, const Fields& fields);

    // Disarms the NVR and deletes it (which logs it out); false when it was gone already.
    static bool Remove(Vantic::CModuleContext& module, const Vantic::CHandle<Vantic::CNVR>& hNVR);

    // The two login failures worth telling the operator: not an NVR, or already listed.
    static bool IsReportedLoginError(std::uint64_t errorCode);
};
