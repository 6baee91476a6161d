/*
 * Translates the SNMP block into values for the dialog and stores checked input back into it.
 * Shown decodes the block, Check judges an input without touching the block, and Confirm runs
 * Check and then writes only the parts the chosen versions and levels make editable. Everything
 * else in the block keeps its former value. Shown and Confirm mirror each other in offsets, widths
 * and text encodings, so a change to one needs the same change in the other.
 */
#include "SNMPSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QtGlobal>

namespace Vantic {

using namespace ConfigRecord;
namespace S = SnmpRecord;

namespace {

// A port as the device takes it: an unsigned 16-bit decimal, 0 for anything else.
int PortValue(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    // 0 doubles as the failure value, so callers need just one test for "not usable": "161" gives
    // 161, while "abc" and "70000" both give 0.
    return ok && value <= 0xFFFF ? static_cast<int>(value) : 0;
}

bool HasQuote(const QString& text)
{
    return text.contains(QLatin1Char('\''));
}

// The refusal texts that differ between the two v3 users, so that Check can run one loop for both.
struct tagUserTexts
{
    const char* userEmpty;
    const char* userQuote;
    const char* authQuote;
    const char* authConfirmQuote;
    const char* privQuote;
    const char* privConfirmQuote;
};

// Indexed by user, 0 for read-write and 1 for read-only. The texts are matched to the members by
// position, so the order within each entry matters. QT_TRANSLATE_NOOP only marks them; the dialog
// translates them when it shows them.
const tagUserTexts kUserTexts[2] = {
    {QT_TRANSLATE_NOOP("CSNMPSettings", "Read and write user name cannot be empty."),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read and write user name contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read and write license password contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read and write license password Confirm contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read and write private password contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read and write private password confirm contain the following symbol (')!")},
    {QT_TRANSLATE_NOOP("CSNMPSettings", "Read only user name cannot be empty."),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read only user name contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read only license password contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read only license password confirm contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read only private password contain the following symbol (')!"),
     QT_TRANSLATE_NOOP("CSNMPSettings", "Read only private password confirm contain the following symbol (')!")},
};

// Shared by both users and both password pairs; the field returned with it tells which
// confirmation is meant.
const char* const kMismatch = QT_TRANSLATE_NOOP("CSNMPSettings", "The password you typed do not match.");

bool CommunityOn(const CSNMPSettingsLogic::tagInput& input)
{
    return input.communities;
}

// Which password pairs a level leaves editable.
bool AuthOn(int level)
{
    return level == 2 || level == 3;
}

// Level 3 also satisfies AuthOn, so privacy never applies without authentication.
bool PrivOn(int level)
{
    return level == 3;
}

// Start of a user's entry in the block; the field offsets such as kUserName are added to it.
std::size_t UserEntry(int user)
{
    return user == 0 ? S::kReadWriteUser : S::kReadOnlyUser;
}

} // namespace

CSNMPSettingsLogic::tagShown CSNMPSettingsLogic::Shown() const
{
    const std::uint8_t* b = m_block.data();
    tagShown s;
    s.v1 = U8(b, S::kV1Enabled) != 0;
    s.v2 = U8(b, S::kV2Enabled) != 0;
    s.v3 = U8(b, S::kV3Enabled) != 0;
    // The communities and the trap address use the language encoding, while the v3 names and
    // passwords below use ToQString's default. Confirm encodes them with the same split.
    s.readCommunity = ToQString(Text(b, S::kReadCommunity, S::kCommunityBytes).c_str(), TEXT_ENCODING_LANGUAGE);
    s.writeCommunity = ToQString(Text(b, S::kWriteCommunity, S::kCommunityBytes).c_str(), TEXT_ENCODING_LANGUAGE);
    s.trapAddress = ToQString(Text(b, S::kTrapAddress, S::kTrapAddressBytes).c_str(), TEXT_ENCODING_LANGUAGE);
    s.trapPort = U16(b, S::kTrapPort);
    s.port = U16(b, S::kPort);
    for (int user = 0; user < 2; ++user) {
        const std::size_t entry = UserEntry(user);
        tagShownUser& u = s.users[user];
        u.name = ToQString(Text(b, entry + S::kUserName, S::kUserNameBytes).c_str());
        u.level = U8(b, entry + S::kSecurityLevel);
        // The raw byte is passed on, so it may be a value for which the dialog has no button.
        u.auth = U8(b, entry + S::kAuthAlgorithm);
        u.privacy = U8(b, entry + S::kPrivAlgorithm);
        u.authPassword = ToQString(Text(b, entry + S::kAuthPassword, S::kPasswordBytes).c_str());
        u.privPassword = ToQString(Text(b, entry + S::kPrivPassword, S::kPasswordBytes).c_str());
    }
    return s;
}

// Stops at the first problem: communities and trap, then the port, then the read-write user, then
// the read-only one. Parts that Confirm would not store are not checked.
CSNMPSettingsLogic::tagRefusal CSNMPSettingsLogic::Check(const tagInput& input)
{
    if (CommunityOn(input)) {
        const QString read = input.readCommunity.trimmed();
        const QString write = input.writeCommunity.trimmed();
        if (read.isEmpty())
            return {FIELD_READ_COMMUNITY, QT_TRANSLATE_NOOP("CSNMPSettings", "Read community name cannot be empty.")};
        if (HasQuote(read))
            return {FIELD_READ_COMMUNITY, QT_TRANSLATE_NOOP("CSNMPSettings", "Read community name contain the following symbol (')!")};
        if (write.isEmpty())
            return {FIELD_WRITE_COMMUNITY, QT_TRANSLATE_NOOP("CSNMPSettings", "Write community name cannot be empty.")};
        if (HasQuote(write))
            return {FIELD_WRITE_COMMUNITY, QT_TRANSLATE_NOOP("CSNMPSettings", "Write community name contain the following symbol (')!")};
        // The apostrophe is the only thing tested here, so an empty trap address is accepted.
        if (HasQuote(input.trapAddress.trimmed()))
            return {FIELD_TRAP_ADDRESS, QT_TRANSLATE_NOOP("CSNMPSettings", "Trap IP address contain the following symbol (').")};
        const int trapPort = PortValue(input.trapPort);
        // PortValue is never negative, so this comes down to 0: it is refused unless v3 is on, in
        // which case it passes and Confirm stores 0.
        if (trapPort < 1 && !(trapPort == 0 && input.v3 == 1))
            return {FIELD_TRAP_PORT, QT_TRANSLATE_NOOP("CSNMPSettings", "Trap port ranges from 1 to 65535.")};
    }
    // Checked whatever versions are on, as Confirm writes the port each time.
    if (PortValue(input.port) < 1)
        return {FIELD_PORT, QT_TRANSLATE_NOOP("CSNMPSettings", "SNMP port ranges from 1 to 65535.")};
    // Covers both 0 (off) and -1 (box hidden).
    if (input.v3 != 1)
        return {};
    for (int user = 0; user < 2; ++user) {
        const tagUser& u = input.users[user];
        const tagUserTexts& t = kUserTexts[user];
        // The five fields of a user are reached by adding 0 to 4 to the first one, so their Field
        // values must stay consecutive: FIELD_RW_USER + 2 has to be FIELD_RW_AUTH_CONFIRM. The
        // user index is returned as the tab to open.
        const int base = user == 0 ? FIELD_RW_USER : FIELD_RO_USER;
        const auto at = [base, user](int offset, const char* text) {
            return tagRefusal{static_cast<Field>(base + offset), text, user};
        };
        const QString name = u.name.trimmed();
        if (name.isEmpty())
            return at(0, t.userEmpty);
        if (HasQuote(name))
            return at(0, t.userQuote);
        // Passwords are compared as typed, without trimming. Two empty ones match and are
        // accepted.
        if (AuthOn(u.level)) {
            if (HasQuote(u.authPassword))
                return at(1, t.authQuote);
            if (HasQuote(u.authConfirm))
                return at(2, t.authConfirmQuote);
            if (u.authPassword != u.authConfirm)
                return at(2, kMismatch);
        }
        if (PrivOn(u.level)) {
            if (HasQuote(u.privPassword))
                return at(3, t.privQuote);
            if (HasQuote(u.privConfirm))
                return at(4, t.privConfirmQuote);
            if (u.privPassword != u.privConfirm)
                return at(4, kMismatch);
        }
    }
    return {};
}

// All checks come before the first write, so a refused input leaves the whole block as it was.
CSNMPSettingsLogic::tagRefusal CSNMPSettingsLogic::Confirm(const tagInput& input)
{
    const tagRefusal refusal = Check(input);
    if (refusal.field != FIELD_NONE)
        return refusal;
    std::uint8_t* b = m_block.data();
    // -1 stands for a version whose box is hidden; its stored switch is kept.
    if (input.v1 >= 0)
        SetU8(b, S::kV1Enabled, input.v1 == 1 ? 1 : 0);
    if (input.v2 >= 0)
        SetU8(b, S::kV2Enabled, input.v2 == 1 ? 1 : 0);
    if (input.v3 >= 0)
        SetU8(b, S::kV3Enabled, input.v3 == 1 ? 1 : 0);
    // With both v1 and v2 off, the stored communities and trap settings stay as they are.
    if (CommunityOn(input)) {
        const auto setLanguage = [b](std::size_t offset, std::size_t width, const QString& text) {
            SetText(b, offset, width, ToByteArray(text.trimmed(), TEXT_ENCODING_LANGUAGE).toStdString());
        };
        setLanguage(S::kReadCommunity, S::kCommunityBytes, input.readCommunity);
        setLanguage(S::kWriteCommunity, S::kCommunityBytes, input.writeCommunity);
        setLanguage(S::kTrapAddress, S::kTrapAddressBytes, input.trapAddress);
        // PortValue returns at most 65535, so the cast loses nothing.
        SetU16(b, S::kTrapPort, static_cast<std::uint16_t>(PortValue(input.trapPort)));
    }
    SetU16(b, S::kPort, static_cast<std::uint16_t>(PortValue(input.port)));
    // Without v3 neither user entry is touched, so names and passwords survive switching it off.
    if (input.v3 != 1)
        return {};
    for (int user = 0; user < 2; ++user) {
        const tagUser& u = input.users[user];
        const std::size_t entry = UserEntry(user);
        SetText(b, entry + S::kUserName, S::kUserNameBytes, ToStdString(u.name.trimmed()));
        // With no level chosen (-1) the stored level stays, and since AuthOn and PrivOn are false
        // for -1, the algorithms and passwords stay as well; only the name is written.
        if (u.level >= 0)
            SetU8(b, entry + S::kSecurityLevel, static_cast<std::uint8_t>(u.level));
        // The level chosen decides which algorithms and passwords the operator could edit.
        const int level = u.level;
        if (AuthOn(level)) {
            // -1 means no button was checked, so an algorithm the dialog could not show is kept.
            if (u.auth >= 0)
                SetU8(b, entry + S::kAuthAlgorithm, static_cast<std::uint8_t>(u.auth));
            SetText(b, entry + S::kAuthPassword, S::kPasswordBytes, ToStdString(u.authPassword));
        }
        // Level 3 passes through this block and the one above; at level 2 the stored privacy
        // algorithm and password remain.
        if (PrivOn(level)) {
            if (u.privacy >= 0)
                SetU8(b, entry + S::kPrivAlgorithm, static_cast<std::uint8_t>(u.privacy));
            SetText(b, entry + S::kPrivPassword, S::kPasswordBytes, ToStdString(u.privPassword));
        }
    }
    return {};
}

} // namespace Vantic
