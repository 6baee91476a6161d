#pragma once

#include "module/InfoMgr/CapabilitySet/NetServiceRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Vantic {

// The DDNS dialog's logic: the block as the opener handed it, the service types offered,
// the checks of Confirm and what Confirm stores. Confirm writes only what the operator
// could edit: the switch always, the type and the fields enabled for it while the client
// is on; the rest keeps its stored bytes.
class CDDNSSettingsLogic
{
public:
    static constexpr std::size_t kBytes = DdnsRecord::kBytes;
    static constexpr int kTypeOwn = 0;
    static constexpr int kTypePeanutHull = 2;

    struct tagEntry
    {
        QString server;
        int port = 0;
        QString userName;
        QString password;
        QString domain;
    };
    // What the form holds on Confirm, texts as typed.
    struct tagInput
    {
        bool enabled = false;
        int type = -1; // the selected service; -1 when the list has no current item
        tagEntry entry;
    };
    struct tagRefusal
    {
        bool refused = false;
        const char* text = nullptr; // translated in the context "CDDNSSettings"
    };

    // A service type's name; null for a type the dialog does not know (0 to 3).
    static const char* TypeName(int type);
    // The types the list offers: three for the device types that know no No-IP, else the
    // four, or the device's own list (known types only, in its order) when it gave one that
    // names any.
    static std::vector<int> OfferedTypes(std::uint16_t deviceType, bool useDeviceList,
                                         const std::vector<std::int32_t>& deviceList);
    // Which fields a service type edits.
    static bool EditsServer(int type) { return type != kTypePeanutHull; }
    static bool EditsDomain(int type) { return type != kTypePeanutHull; }

    CDDNSSettingsLogic() = default;
    explicit CDDNSSettingsLogic(const ConfigBlock<kBytes>& block) : m_block(block) {}

    const ConfigBlock<kBytes>& Block() const { return m_block; }
    void SetBlock(const ConfigBlock<kBytes>& block) { m_block = block; }

    bool Enabled() const;
    int StoredType() const;
    // The entry of a type 0 to 9; empty for any other.
    tagEntry Entry(int type) const;

    // The type Confirm stores: the selected one, else the stored one.
    int TypeOf(const tagInput& input) const;
    tagRefusal Check(const tagInput& input) const;
    tagRefusal Confirm(const tagInput& input);

    // Whether a block read for the status says the device's own service is up to date.
    static bool UpdateDone(const ConfigBlock<kBytes>& block);

private:
    ConfigBlock<kBytes> m_block{};
};

} // namespace Vantic
