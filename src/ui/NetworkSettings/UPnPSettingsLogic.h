#pragma once

#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

namespace Vantic {

// The UPnP dialog's logic: the 360-byte configuration it edits, the device's port-mapping
// report it shows, the checks of Confirm and what it stores. With UPnP off only the switch
// is stored.
class CUPnPSettingsLogic
{
public:
    using Block = ConfigBlock<UpnpRecord::kBytes>;
    using NatState = ConfigBlock<UpnpNatState::kBytes>;
    enum Port
    {
        PORT_HTTP = 0,
        PORT_SERVER,
        PORT_RTSP,
        PORT_COUNT
    };
    struct tagInput
    {
        bool enabled = false;
        QString ports[PORT_COUNT];
    };
    // One row of the state table, as shown.
    struct tagStateRow
    {
        const char* type = nullptr;   // translated in the context "UPnPSettings"
        const char* enabled = nullptr; // null: an empty cell
        int port = 0;
        QString externalAddress;
        int externalPort = 0;
        const char* status = nullptr; // null: an empty cell
    };

    static bool Enabled(const Block& block);
    static int ExternalPort(const Block& block, int port);
    static tagStateRow StateRow(const NatState& state, int port);

    // The first refusal's text (translated in the context "UPnPSettings"), or null.
    static const char* Check(const tagInput& input);
    static const char* Confirm(Block& block, const tagInput& input);
};

} // namespace Vantic
