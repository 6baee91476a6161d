// Adding, changing and removing a decoder as the decoder pages do it. The field checks
// are plain and run on the GUI thread; Add, Modify and Remove wait on the decoder (login,
// logout, arming), so the screens run them on the device-call pool. The decoder registry
// announces every change, so the decoder lists follow by themselves.
#pragma once

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/Public/Handle.h"
#include "module/Public/ModuleContext.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <string>

class CDecoderEditCase
{
    Q_DECLARE_TR_FUNCTIONS(CAddDecoderDialog)

public:
    static constexpr int kMaxDecoders = 64;

    // The fields of the add and modify form, as typed.
    struct Fields
    {
        bool privateDomain = false;
        QString name;       // trimmed
        QString address;    // trimmed: an IPv4 address, a host name, or the IP server
        QString portText;   // trimmed
        QString deviceName; // trimmed: the decoder's name on the IP server, kept as serial
        QString userName;   // trimmed
        QString password;   // as typed
        unsigned short Port() const;
        // 0 an IPv4 address, 1 a host name, 2 a private domain.
        int LoginType() const;
    };

    enum class Field { None, Name, Address, Port, DeviceName, UserName, Password };
    struct Refusal
    {
        Field field = Field::None; // None: the fields pass
        QString message;
        bool atLimit = false;      // the list is full: the maximum message, nothing added
        bool Passed() const { return field == Field::None && !atLimit; }
    };

    // The checks of an add, in the form's order; listed is the number of decoders listed.
    static Refusal CheckAdd(Vantic::CModuleContext& module, const Fields& fields, int listed);
    // The checks of a modify of hDecoder: its own name, address and serial pass.
    static Refusal CheckModify(Vantic::CModuleContext& module, const Fields& fields,
                               const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    // The checks of a batch: only the account.
    static Refusal CheckAccount(const QString& userName, const QString& password);

    struct AddOutcome
    {
        Vantic::CHandle<Vantic::CDecoder> hDecoder; // empty: the manager refused
        bool loggedIn = false;
        std::uint64_t loginError = 0; // the decoder's error code when the login failed
    };
    // Lists the decoder, logs it in and arms it.
    static AddOutcome Add(Vantic::CModuleContext& module, const Fields& fields);

    struct ModifyOutcome
    {
        bool rewritten = false; // false: refused, or the decoder is gone
        bool loggedIn = false;
        std::uint64_t loginError = 0;
    };
    // Logs the decoder out, rewrites its record (announced as changed) and logs it in
    // again; a refused change logs it back in as it was.
    static ModifyOutcome Modify(Vantic::CModuleContext& module,
                                const Vantic::CHandle<Vantic::CDecoder>& hDecoder,
                                const Fields& fields);

    // Disarms the decoder and deletes it (its outputs and windows go with its row);
    // false when it was gone already.
    static bool Remove(Vantic::CModuleContext& module,
                       const Vantic::CHandle<Vantic::CDecoder>& hDecoder);

    // The login refusals worth telling: not a decoder, or already listed.
    static bool IsReportedLoginError(std::uint64_t errorCode);
};
