#include "EmailSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

QString FieldText(const std::uint8_t* data, std::size_t offset, std::size_t width)
{
    return ToQString(Text(data, offset, width).c_str(), TEXT_ENCODING_LANGUAGE);
}

bool HasApostrophe(const std::optional<QString>& text)
{
    return text && text->contains(QLatin1Char('\''));
}

} // namespace

const std::array<int, CEmailSettingsLogic::kIntervalCount>& CEmailSettingsLogic::Intervals()
{
    static const std::array<int, kIntervalCount> intervals = {1, 3, 5, 10, 15, 30};
    return intervals;
}

const char* CEmailSettingsLogic::DefaultRelayHost()
{
    return "smtp-relay.velmar.net";
}

int CEmailSettingsLogic::Mode() const
{
    return U8(m_block.data(), EmailRecord::kMode);
}

QString CEmailSettingsLogic::UserName() const
{
    return FieldText(m_block.data(), EmailRecord::kUserName, EmailRecord::kUserNameBytes);
}

QString CEmailSettingsLogic::Password() const
{
    return FieldText(m_block.data(), EmailRecord::kPassword, EmailRecord::kPasswordBytes);
}

QString CEmailSettingsLogic::Smtp() const
{
    return FieldText(m_block.data(), EmailRecord::kSmtp, EmailRecord::kSmtpBytes);
}

int CEmailSettingsLogic::Port() const
{
    return U16(m_block.data(), EmailRecord::kPort);
}

bool CEmailSettingsLogic::Attachment() const
{
    return U8(m_block.data(), EmailRecord::kAttachment) != 0;
}

bool CEmailSettingsLogic::Ssl() const
{
    return U8(m_block.data(), EmailRecord::kSsl) != 0;
}

int CEmailSettingsLogic::Interval() const
{
    return U8(m_block.data(), EmailRecord::kInterval);
}

ConfigBlock<EmailAccount::kBytes> CEmailSettingsLogic::Account(int index) const
{
    ConfigBlock<EmailAccount::kBytes> account{};
    if (index >= 0 && index <= EmailRecord::kReceiverCount)
        std::memcpy(account.data(), m_block.data() + EmailRecord::Account(index), account.size());
    return account;
}

QString CEmailSettingsLogic::AccountName(int index) const
{
    const auto account = Account(index);
    return FieldText(account.data(), EmailAccount::kName, EmailAccount::kNameBytes);
}

QString CEmailSettingsLogic::AccountAddress(int index) const
{
    const auto account = Account(index);
    return FieldText(account.data(), EmailAccount::kAddress, EmailAccount::kAddressBytes);
}

void CEmailSettingsLogic::SetAccount(int index, const ConfigBlock<EmailAccount::kBytes>& account)
{
    if (index >= 0 && index <= EmailRecord::kReceiverCount)
        std::memcpy(m_block.data() + EmailRecord::Account(index), account.data(), account.size());
}

CEmailSettingsLogic::tagRefusal CEmailSettingsLogic::CheckPort(const tagInput& input)
{
    if (!input.port)
        return {};
    const QString port = input.port->trimmed();
    if (port.isEmpty())
        return {FIELD_PORT, QT_TRANSLATE_NOOP("CEmailSettings", "Range cannot be empty.")};
    bool ok = false;
    const uint value = port.toUInt(&ok, 10);
    if (!ok || value < 1 || value > 65535)
        return {FIELD_PORT, QT_TRANSLATE_NOOP("CEmailSettings", "Port range is 1-65535.")};
    return {};
}

CEmailSettingsLogic::tagRefusal CEmailSettingsLogic::Check(const tagInput& input)
{
    if (input.userName && !HasNoIllegalChars(input.userName->trimmed()))
        return {FIELD_USER, QT_TRANSLATE_NOOP("CEmailSettings",
                                              "User name cannot contain the following symbol (').")};
    if (HasApostrophe(input.password))
        return {FIELD_PASSWORD, QT_TRANSLATE_NOOP("CEmailSettings",
                                                  "Password cannot contain the following symbol (').")};
    if (input.smtp && !HasNoIllegalChars(input.smtp->trimmed()))
        return {FIELD_SMTP, QT_TRANSLATE_NOOP("CEmailSettings",
                                              "SMTP cannot contain the following symbol (').")};
    return CheckPort(input);
}

CEmailSettingsLogic::tagRefusal CEmailSettingsLogic::CheckForTest(const tagInput& input)
{
    if (HasApostrophe(input.userName))
        return {FIELD_USER, QT_TRANSLATE_NOOP("CEmailSettings",
                                              "User name cannot contain the following symbol (').")};
    if (HasApostrophe(input.password))
        return {FIELD_PASSWORD, QT_TRANSLATE_NOOP("CEmailSettings",
                                                  "Password cannot contain the following symbol (').")};
    if (HasApostrophe(input.smtp))
        return {FIELD_SMTP, QT_TRANSLATE_NOOP("CEmailSettings",
                                              "SMTP cannot contain the following symbol (').")};
    return CheckPort(input);
}

CEmailSettingsLogic::tagRefusal CEmailSettingsLogic::Confirm(const tagInput& input)
{
    const tagRefusal refusal = Check(input);
    if (refusal.field == FIELD_NONE)
        m_block = WithInput(input);
    return refusal;
}

ConfigBlock<CEmailSettingsLogic::kBytes> CEmailSettingsLogic::WithInput(const tagInput& input) const
{
    ConfigBlock<kBytes> block = m_block;
    std::uint8_t* data = block.data();
    if (input.mode >= MODE_DISABLE && input.mode <= MODE_DEFAULT)
        SetU8(data, EmailRecord::kMode, static_cast<std::uint8_t>(input.mode));
    if (input.userName) {
        // The sender's address is the account name too; the address field keeps 32 bytes.
        const std::string sender = ToStdString(input.userName->trimmed(), TEXT_ENCODING_LANGUAGE);
        SetText(data, EmailRecord::kUserName, EmailRecord::kUserNameBytes, sender);
        const std::size_t address = EmailRecord::kSender + EmailAccount::kAddress;
        SetText(data, address, EmailAccount::kAddressBytes, std::string());
        SetText(data, address, EmailRecord::kUserNameBytes, sender);
    }
    if (input.password)
        SetText(data, EmailRecord::kPassword, EmailRecord::kPasswordBytes,
                ToStdString(*input.password, TEXT_ENCODING_LANGUAGE)); // as typed
    if (input.attachment)
        SetU8(data, EmailRecord::kAttachment, *input.attachment ? 1 : 0);
    if (input.interval) {
        const auto& intervals = Intervals();
        if (std::find(intervals.begin(), intervals.end(), *input.interval) != intervals.end())
            SetU8(data, EmailRecord::kInterval, static_cast<std::uint8_t>(*input.interval));
    }
    if (input.smtp)
        SetText(data, EmailRecord::kSmtp, EmailRecord::kSmtpBytes,
                ToStdString(input.smtp->trimmed(), TEXT_ENCODING_LANGUAGE));
    if (input.port) {
        bool ok = false;
        const uint value = input.port->trimmed().toUInt(&ok, 10);
        SetU16(data, EmailRecord::kPort, ok && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0);
    }
    if (input.ssl)
        SetU8(data, EmailRecord::kSsl, *input.ssl ? 1 : 0);
    return block;
}

} // namespace Vantic
