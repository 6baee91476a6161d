/*
 * Reads and writes the PPPoE fields of a block owned by the caller; the functions keep no state of
 * their own. The getters decode what Confirm encodes, so both sides must use the same offsets,
 * widths and text encoding. Confirm calls Check first and leaves the block untouched on a refusal.
 */
#include "PPPOESettingsLogic.h"

#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

using namespace ConfigRecord;

bool CPPPOESettingsLogic::Enabled(const Block& block)
{
    // Any value other than 0 counts as on, while Confirm writes just 1 or 0.
    return U32(block.data(), PPPoEPart::kEnable) != 0;
}

QString CPPPOESettingsLogic::Address(const Block& block)
{
    return QString::fromLatin1(IPv4(block.data(), kAddress).c_str());
}

QString CPPPOESettingsLogic::UserName(const Block& block)
{
    return ToQString(Text(block.data(), PPPoEPart::kUser, PPPoEPart::kUserBytes).c_str(),
                     TEXT_ENCODING_LANGUAGE);
}

QString CPPPOESettingsLogic::Password(const Block& block)
{
    return ToQString(Text(block.data(), PPPoEPart::kPassword, PPPoEPart::kPasswordBytes).c_str(),
                     TEXT_ENCODING_LANGUAGE);
}

// Reports the first problem found, going through user name, password and confirmation in that
// order. With the switch off nothing is checked, so empty fields are accepted then.
CPPPOESettingsLogic::tagRefusal CPPPOESettingsLogic::Check(const tagInput& input)
{
    if (!input.enabled)
        return {};
    const QChar apostrophe(QLatin1Char('\''));
    // Only the user name is trimmed, so a name of blanks counts as empty. In the passwords blanks
    // matter: "abc" and "abc " do not match.
    const QString user = input.userName.trimmed();
    if (user.isEmpty())
        return {FIELD_USER, QT_TRANSLATE_NOOP("CPPPOESettings", "User name cannot be empty.")};
    if (user.contains(apostrophe))
        return {FIELD_USER, QT_TRANSLATE_NOOP("CPPPOESettings",
                                              "User name cannot contain the following symbol (').")};
    if (input.password.isEmpty())
        return {FIELD_PASSWORD, QT_TRANSLATE_NOOP("CPPPOESettings", "Password cannot be empty.")};
    if (input.password.contains(apostrophe))
        return {FIELD_PASSWORD, QT_TRANSLATE_NOOP("CPPPOESettings",
                                                  "Password cannot contain the following symbol (').")};
    if (input.confirm.isEmpty())
        return {FIELD_CONFIRM, QT_TRANSLATE_NOOP("CPPPOESettings", "Password cannot be empty.")};
    if (input.confirm.contains(apostrophe))
        return {FIELD_CONFIRM, QT_TRANSLATE_NOOP("CPPPOESettings",
                                                 "Password cannot contain the following symbol (').")};
    // Comes last, so an empty confirmation is reported as empty and not as a mismatch.
    if (input.password != input.confirm)
        return {FIELD_CONFIRM,
                QT_TRANSLATE_NOOP("CPPPOESettings", "The password you typed do not match.")};
    return {};
}

CPPPOESettingsLogic::tagRefusal CPPPOESettingsLogic::Confirm(Block& block, const tagInput& input)
{
    const tagRefusal refusal = Check(input);
    if (refusal.field != FIELD_NONE)
        return refusal;
    std::uint8_t* data = block.data();
    SetU32(data, PPPoEPart::kEnable, input.enabled ? 1 : 0);
    // Returning here keeps the stored name and password, so they are shown again when the dialog
    // is next filled from this block.
    if (!input.enabled)
        return {};
    // Trimmed as in Check, so the text stored is the text that was checked.
    SetText(data, PPPoEPart::kUser, PPPoEPart::kUserBytes,
            ToStdString(input.userName.trimmed(), TEXT_ENCODING_LANGUAGE));
    SetText(data, PPPoEPart::kPassword, PPPoEPart::kPasswordBytes,
            ToStdString(input.password, TEXT_ENCODING_LANGUAGE));
    return {};
}

} // namespace Vantic
