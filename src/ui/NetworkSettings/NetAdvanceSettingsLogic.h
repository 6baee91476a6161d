#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

namespace Vantic {

// The DNS servers and the alarm host (the 434-byte record the device, NVR and decoder
// configuration dialogs fill from their network block): what the dialog shows, the checks
// of Confirm and what it stores. Each address is IPv4 or IPv6.
class CNetAdvanceSettingsLogic
{
public:
    static constexpr std::size_t kBytes = NetAdvance::kBytes;
    using Block = ConfigBlock<kBytes>;
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_DNS1,
        FIELD_DNS2,
        FIELD_HOST,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CNetAdvanceSettings"
        bool focus = false;         // the field takes the keyboard focus
    };
    struct tagInput
    {
        QString dns1;
        QString dns2;
        QString host;
        QString port;
    };

    // All three addresses empty, the alarm-host port 7200.
    static Block DefaultBlock();
    // The IPv6 text unless it is empty or "::", else the IPv4 text.
    static QString AddressText(const Block& block, std::size_t address);
    static int Port(const Block& block);

    static tagRefusal Check(const tagInput& input);
    // Checks and, when nothing is refused, stores the input into block.
    static tagRefusal Confirm(Block& block, const tagInput& input);
};

} // namespace Vantic
