#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

namespace Vantic {

// The PPPoE dialog's logic: the 196-byte PPPoE part of the network block, what the dialog
// shows, the checks of Confirm and what it stores. The address the device obtained is only
// shown; with PPPoE off only the switch is stored; passwords are kept as typed.
class CPPPOESettingsLogic
{
public:
    static constexpr std::size_t kBytes = PPPoEPart::kBytes;
    static constexpr std::size_t kAddress = PPPoEPart::kAddress;
    using Block = ConfigBlock<kBytes>;
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_USER,
        FIELD_PASSWORD,
        FIELD_CONFIRM,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CPPPOESettings"
    };
    struct tagInput
    {
        bool enabled = false;
        QString userName;
        QString password;
        QString confirm;
    };

    static bool Enabled(const Block& block);
    static QString Address(const Block& block);
    static QString UserName(const Block& block);
    static QString Password(const Block& block);

    static tagRefusal Check(const tagInput& input);
    static tagRefusal Confirm(Block& block, const tagInput& input);
};

} // namespace Vantic
