#pragma once

#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

namespace Vantic {

// The e-mail account editor's logic: one 80-byte account (name and address), the checks of
// Confirm and what Confirm stores.
class CEmailUserSettingsLogic
{
public:
    static constexpr std::size_t kBytes = EmailAccount::kBytes;
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_NAME,
        FIELD_ADDRESS,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CEmailUserSettings"
    };

    // ASCII letters, digits and the full stop; with extended also '-' and '_'.
    static bool IsValidAddressChar(bool extended, QChar character);
    // A local part of address characters (extended), one at sign neither first nor last,
    // and a domain of basic address characters whose first full stop is neither its first
    // nor its last character.
    static bool IsValidEmailAddress(const QString& address);

    CEmailUserSettingsLogic() = default;
    explicit CEmailUserSettingsLogic(const ConfigBlock<kBytes>& account) : m_account(account) {}

    const ConfigBlock<kBytes>& Account() const { return m_account; }
    void SetAccount(const ConfigBlock<kBytes>& account) { m_account = account; }
    QString Name() const;
    QString Address() const;

    static tagRefusal Check(const QString& name, const QString& address);
    // Checks and, when nothing is refused, stores both texts (trimmed; an empty address
    // clears the field).
    tagRefusal Confirm(const QString& name, const QString& address);

private:
    ConfigBlock<kBytes> m_account{};
};

} // namespace Vantic
