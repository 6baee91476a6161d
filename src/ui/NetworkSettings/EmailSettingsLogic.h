#pragma once

#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <array>
#include <optional>

namespace Vantic {

// The e-mail dialog's logic: the 564-byte block, what the form shows of it, the checks of
// Confirm and of the test, and what they store. A field the form does not offer (hidden or
// disabled) comes without a value: it is neither checked nor written, so its stored bytes
// stay. Receivers change only through the account editor.
class CEmailSettingsLogic
{
public:
    static constexpr std::size_t kBytes = EmailRecord::kBytes;
    enum Mode
    {
        MODE_DISABLE = 0,
        MODE_ENABLE = 1, // the operator's own SMTP server
        MODE_DEFAULT = 2, // the default relay
    };
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_USER,
        FIELD_PASSWORD,
        FIELD_SMTP,
        FIELD_PORT,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CEmailSettings"
    };
    // What the form offers on Confirm or Test, texts as typed.
    struct tagInput
    {
        int mode = -1; // the mode list's index; -1 keeps the stored mode
        std::optional<QString> userName;
        std::optional<QString> password;
        std::optional<QString> smtp;
        std::optional<QString> port;
        std::optional<bool> attachment;
        std::optional<bool> ssl;
        std::optional<int> interval; // minutes; a value not in the list keeps the stored one
    };

    static constexpr int kIntervalCount = 6;
    static const std::array<int, kIntervalCount>& Intervals();
    // The relay "Default" sends through, and its port; SMTP port of "Enable".
    static const char* DefaultRelayHost();
    static constexpr int kDefaultRelayPort = 2525;
    static constexpr int kOwnServerPort = 587;

    CEmailSettingsLogic() = default;
    explicit CEmailSettingsLogic(const ConfigBlock<kBytes>& block) : m_block(block) {}

    const ConfigBlock<kBytes>& Block() const { return m_block; }
    void SetBlock(const ConfigBlock<kBytes>& block) { m_block = block; }

    int Mode() const;
    QString UserName() const;
    QString Password() const;
    QString Smtp() const;
    int Port() const;
    bool Attachment() const;
    bool Ssl() const;
    int Interval() const;
    // Account 0 the sender, 1 to 3 the receivers.
    ConfigBlock<EmailAccount::kBytes> Account(int index) const;
    QString AccountName(int index) const;
    QString AccountAddress(int index) const;
    void SetAccount(int index, const ConfigBlock<EmailAccount::kBytes>& account);

    // Confirm's checks, in order: the first refusal, or FIELD_NONE.
    static tagRefusal Check(const tagInput& input);
    // The test's checks: the apostrophe alone in the texts, then the port.
    static tagRefusal CheckForTest(const tagInput& input);
    // Checks and, when nothing is refused, stores the input.
    tagRefusal Confirm(const tagInput& input);
    // The block with the input stored (the test sends it); the input is not checked.
    ConfigBlock<kBytes> WithInput(const tagInput& input) const;

private:
    static tagRefusal CheckPort(const tagInput& input);
    ConfigBlock<kBytes> m_block{};
};

} // namespace Vantic
