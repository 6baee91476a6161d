#include "EmailUserSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

using namespace ConfigRecord;

bool CEmailUserSettingsLogic::IsValidAddressChar(bool extended, QChar character)
{
    const char16_t c = character.unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'.')
        return true;
    return extended && (c == u'-' || c == u'_');
}

bool CEmailUserSettingsLogic::IsValidEmailAddress(const QString& address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1)
        return false;
    for (int i = 0; i < at; ++i) {
        if (!IsValidAddressChar(true, address.at(i)))
            return false;
    }
    const QString domain = address.mid(at + 1);
    const int dot = domain.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == domain.size() - 1)
        return false;
    for (const QChar character : domain) {
        if (!IsValidAddressChar(false, character))
            return false;
    }
    return true;
}

QString CEmailUserSettingsLogic::Name() const
{
    return ToQString(Text(m_account.data(), EmailAccount::kName, EmailAccount::kNameBytes).c_str(),
                     TEXT_ENCODING_LANGUAGE);
}

QString CEmailUserSettingsLogic::Address() const
{
    return ToQString(
        Text(m_account.data(), EmailAccount::kAddress, EmailAccount::kAddressBytes).c_str(),
        TEXT_ENCODING_LANGUAGE);
}

CEmailUserSettingsLogic::tagRefusal CEmailUserSettingsLogic::Check(const QString& name,
                                                                   const QString& address)
{
    const QString trimmedName = name.trimmed();
    const QString trimmedAddress = address.trimmed();
    if (!trimmedName.isEmpty() && !HasNoIllegalChars(trimmedName))
        return {FIELD_NAME, QT_TRANSLATE_NOOP("CEmailUserSettings",
                                              "User name cannot contain the following symbol (').")};
    if (!trimmedAddress.isEmpty()) {
        if (trimmedAddress.contains(QLatin1Char('\'')))
            return {FIELD_ADDRESS,
                    QT_TRANSLATE_NOOP("CEmailUserSettings",
                                      "Address cannot contain the following symbol (').")};
        if (!IsValidEmailAddress(trimmedAddress))
            return {FIELD_ADDRESS, QT_TRANSLATE_NOOP("CEmailUserSettings", "Address is illegal.")};
    }
    return {};
}

CEmailUserSettingsLogic::tagRefusal CEmailUserSettingsLogic::Confirm(const QString& name,
                                                                     const QString& address)
{
    const tagRefusal refusal = Check(name, address);
    if (refusal.field != FIELD_NONE)
        return refusal;
    SetText(m_account.data(), EmailAccount::kName, EmailAccount::kNameBytes,
            ToStdString(name.trimmed(), TEXT_ENCODING_LANGUAGE));
    SetText(m_account.data(), EmailAccount::kAddress, EmailAccount::kAddressBytes,
            ToStdString(address.trimmed(), TEXT_ENCODING_LANGUAGE));
    return {};
}

} // namespace Vantic
