#include "DDNSSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QtGlobal>

namespace Vantic {

using namespace ConfigRecord;

namespace {

bool IsEntryType(int type)
{
    return type >= 0 && type < static_cast<int>(DdnsRecord::kEntryCount);
}

QString FieldText(const ConfigBlock<DdnsRecord::kBytes>& block, std::size_t offset,
                  std::size_t width)
{
    return ToQString(Text(block.data(), offset, width).c_str(), TEXT_ENCODING_LANGUAGE);
}

void SetField(ConfigBlock<DdnsRecord::kBytes>& block, std::size_t offset, std::size_t width,
              const QString& text)
{
    SetText(block.data(), offset, width, ToStdString(text, TEXT_ENCODING_LANGUAGE));
}

} // namespace

const char* CDDNSSettingsLogic::TypeName(int type)
{
    switch (type) {
    case 0: return QT_TRANSLATE_NOOP("CDDNSSettings", "VelmarDDNS");
    case 1: return QT_TRANSLATE_NOOP("CDDNSSettings", "Dyndns");
    case 2: return QT_TRANSLATE_NOOP("CDDNSSettings", "PeanutHull");
    case 3: return QT_TRANSLATE_NOOP("CDDNSSettings", "No-IP");
    default: return nullptr;
    }
}

std::vector<int> CDDNSSettingsLogic::OfferedTypes(std::uint16_t deviceType, bool useDeviceList,
                                                  const std::vector<std::int32_t>& deviceList)
{
    if (deviceType == 200 || deviceType == 201 || deviceType == 202 || deviceType == 2301)
        return {0, 1, 2};
    if (!useDeviceList)
        return {0, 1, 2, 3};
    std::vector<int> types;
    for (std::int32_t type : deviceList) {
        if (type >= 0 && type <= 3)
            types.push_back(type);
    }
    // A device that names no service it knows (or omits the list) still gets a choice.
    if (types.empty())
        return {0, 1, 2, 3};
    return types;
}

bool CDDNSSettingsLogic::Enabled() const
{
    return U8(m_block.data(), DdnsRecord::kEnable) != 0;
}

int CDDNSSettingsLogic::StoredType() const
{
    return U8(m_block.data(), DdnsRecord::kServerType);
}

CDDNSSettingsLogic::tagEntry CDDNSSettingsLogic::Entry(int type) const
{
    tagEntry entry;
    if (!IsEntryType(type))
        return entry;
    const std::size_t at = DdnsRecord::Entry(static_cast<std::size_t>(type));
    entry.server = FieldText(m_block, at + DdnsRecord::kServer, DdnsRecord::kServerBytes);
    entry.port = U16(m_block.data(), at + DdnsRecord::kPort);
    entry.userName = FieldText(m_block, at + DdnsRecord::kUserName, DdnsRecord::kUserNameBytes);
    entry.password = FieldText(m_block, at + DdnsRecord::kPassword, DdnsRecord::kPasswordBytes);
    entry.domain = FieldText(m_block, at + DdnsRecord::kDomain, DdnsRecord::kDomainBytes);
    return entry;
}

int CDDNSSettingsLogic::TypeOf(const tagInput& input) const
{
    // A list without a current item keeps the stored type.
    return input.type >= 0 ? input.type : StoredType();
}

CDDNSSettingsLogic::tagRefusal CDDNSSettingsLogic::Check(const tagInput& input) const
{
    // Greyed-out fields refuse nothing.
    if (!input.enabled || !EditsServer(TypeOf(input)))
        return {};
    const QString server = input.entry.server.trimmed();
    if (server.isEmpty())
        return {true, QT_TRANSLATE_NOOP("CDDNSSettings", "Server address cannot be empty.")};
    if (server.contains(QLatin1Char('\'')))
        return {true, QT_TRANSLATE_NOOP("CDDNSSettings",
                                        "Server address cannot contain the following symbol (').")};
    return {};
}

CDDNSSettingsLogic::tagRefusal CDDNSSettingsLogic::Confirm(const tagInput& input)
{
    const tagRefusal refusal = Check(input);
    if (refusal.refused)
        return refusal;
    SetU8(m_block.data(), DdnsRecord::kEnable, input.enabled ? 1 : 0);
    if (!input.enabled)
        return {};
    const int type = TypeOf(input);
    SetU8(m_block.data(), DdnsRecord::kServerType, static_cast<std::uint8_t>(type));
    if (!IsEntryType(type))
        return {};
    const std::size_t at = DdnsRecord::Entry(static_cast<std::size_t>(type));
    if (EditsServer(type))
        SetField(m_block, at + DdnsRecord::kServer, DdnsRecord::kServerBytes,
                 input.entry.server.trimmed());
    SetField(m_block, at + DdnsRecord::kUserName, DdnsRecord::kUserNameBytes,
             input.entry.userName.trimmed());
    // Passwords go as typed: blanks may belong to them.
    SetField(m_block, at + DdnsRecord::kPassword, DdnsRecord::kPasswordBytes,
             input.entry.password);
    if (EditsDomain(type))
        SetField(m_block, at + DdnsRecord::kDomain, DdnsRecord::kDomainBytes,
                 input.entry.domain.trimmed());
    return {};
}

bool CDDNSSettingsLogic::UpdateDone(const ConfigBlock<kBytes>& block)
{
    return U8(block.data(), DdnsRecord::kUpdateStatus) == 0;
}

} // namespace Vantic
