/*
 * Translates between the UPnP byte blocks and what the dialog shows or takes in, without touching
 * any widget. The readers pick single values out of the configuration block or the device's state
 * report. Confirm runs Check first and writes only after it passes, and both read the port texts
 * through UpnpPortValue, so the number checked is the number stored.
 */
#include "UPnPSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

using namespace ConfigRecord;

namespace {

// Returns 0 for whatever is no usable port, so callers need only test for 0: " 8080 " gives 8080,
// while "", "abc", "0" and "70000" (above 0xFFFF) all give 0.
std::uint16_t UpnpPortValue(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    return ok && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

} // namespace

bool CUPnPSettingsLogic::Enabled(const Block& block)
{
    return U16(block.data(), UpnpRecord::kEnable) != 0;
}

int CUPnPSettingsLogic::ExternalPort(const Block& block, int port)
{
    // The index is not checked here, unlike in StateRow; callers pass 0 to PORT_COUNT - 1.
    return U16(block.data(), UpnpRecord::Mapping(port) + UpnpRecord::kMappingExternal);
}

CUPnPSettingsLogic::tagStateRow CUPnPSettingsLogic::StateRow(const NatState& state, int port)
{
    static const char* const kTypes[PORT_COUNT] = {
        QT_TRANSLATE_NOOP("UPnPSettings", "HTTP Port"),
        QT_TRANSLATE_NOOP("UPnPSettings", "Server Port"),
        QT_TRANSLATE_NOOP("UPnPSettings", "RTSP Port"),
    };
    tagStateRow row;
    if (port < 0 || port >= PORT_COUNT)
        return row;
    const std::uint8_t* entry = state.data() + UpnpNatState::Entry(port);
    row.type = kTypes[port];
    const std::uint32_t enabled = U32(entry, UpnpNatState::kEnabled);
    row.enabled = enabled == 0   ? QT_TRANSLATE_NOOP("UPnPSettings", "No")
                  : enabled == 1 ? QT_TRANSLATE_NOOP("UPnPSettings", "Yes")
                                 : nullptr;
    row.port = U16(entry, UpnpNatState::kPort);
    row.externalAddress = ToQString(IPv4(entry, UpnpNatState::kAddress).c_str());
    row.externalPort = U16(entry, UpnpNatState::kExternal);
    const std::uint32_t status = U32(entry, UpnpNatState::kStatus);
    // The states 0, 1 and 2 share one text, 3 is the valid one, and 4 or more gives null, an empty
    // cell.
    row.status = status <= 2   ? QT_TRANSLATE_NOOP("UPnPSettings", "Not Valid")
                 : status == 3 ? QT_TRANSLATE_NOOP("UPnPSettings", "Valid")
                               : nullptr;
    return row;
}

const char* CUPnPSettingsLogic::Check(const tagInput& input)
{
    // With UPnP off the ports are not stored, so their texts may be empty or out of range.
    if (!input.enabled)
        return nullptr;
    if (UpnpPortValue(input.ports[PORT_HTTP]) == 0)
        return QT_TRANSLATE_NOOP("UPnPSettings", "HTTP port range is 1-65535.");
    if (UpnpPortValue(input.ports[PORT_SERVER]) == 0)
        return QT_TRANSLATE_NOOP("UPnPSettings", "Server port range is 1-65535.");
    if (UpnpPortValue(input.ports[PORT_RTSP]) == 0)
        return QT_TRANSLATE_NOOP("UPnPSettings", "RTSP port range is 1-65535.");
    return nullptr;
}

const char* CUPnPSettingsLogic::Confirm(Block& block, const tagInput& input)
{
    // Nothing is written before the check passes, so a refused input leaves the block as it was.
    if (const char* refusal = Check(input))
        return refusal;
    std::uint8_t* data = block.data();
    SetU16(data, UpnpRecord::kEnable, input.enabled ? 1 : 0);
    // Switching off keeps the ports and mapping flags already in the block, so they are there
    // again when UPnP is switched back on.
    if (!input.enabled)
        return nullptr;
    SetU16(data, UpnpRecord::kSwitch, 1);
    for (int port = 0; port < PORT_COUNT; ++port) {
        const std::size_t mapping = UpnpRecord::Mapping(port);
        SetU16(data, mapping + UpnpRecord::kMappingEnable, 1);
        SetU16(data, mapping + UpnpRecord::kMappingExternal, UpnpPortValue(input.ports[port]));
    }
    return nullptr;
}

} // namespace Vantic
