#include "ui/RemoteConfigDialogs/RemoteUserEdit.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

QString UserTr(const char* text)
{
    return QCoreApplication::translate("CRemoteUser", text);
}

const char* const kRightTexts[CRemoteUserEdit::kRights] = {
    QT_TRANSLATE_NOOP("CRemoteUser", "Local PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameters View"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Backup"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Shutdown/Reboot"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Voice Talking"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Preview"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Alarm Upload"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Local Output"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Serial Port"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Reservation"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Shutdown/Reboot"),
};

} // namespace

QString CRemoteUserEdit::RightText(int right, std::uint16_t typeCode)
{
    if (right < 0 || right >= kRights)
        return QString();
    if (right == 17 && typeCode == 2301)
        return UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "Preview"));
    return UserTr(kRightTexts[right]);
}

int CRemoteUserEdit::RightToArrayIndex(int right)
{
    if (right < 0 || right >= kRights)
        return -1;
    return right < 10 ? right : right - 10;
}

std::size_t CRemoteUserEdit::ChannelArray(int right)
{
    switch (right) {
    case 0: return 432;  // local PTZ control
    case 1: return 304;  // local manual recording
    case 2: return 176;  // local playback
    case 8: return 560;  // local backup
    case 10: return 496; // remote PTZ control
    case 11: return 368; // remote manual recording
    case 12: return 240; // remote playback
    case 17: return 112; // remote preview
    default: return 0;
    }
}

std::vector<int> CRemoteUserEdit::ListedRights(const CDeviceTypeAbility& types,
                                               std::uint16_t typeCode)
{
    std::vector<int> rights;
    for (int right = 0; right < kRights; ++right) {
        if (right == kReservedRight)
            continue;
        const bool supported = right < 10 ? types.SupportsLocalRights(typeCode, right)
                                          : types.SupportsRemoteRight(typeCode, right - 10);
        if (supported)
            rights.push_back(right);
    }
    return rights;
}

std::vector<CRemoteUserEdit::Channel> CRemoteUserEdit::Channels(int analogCount,
                                                                const std::uint8_t* ipV40,
                                                                const std::uint8_t* ipV31)
{
    std::vector<Channel> channels;
    const QString camera = UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "Camera "));
    const QString ipCamera = UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "IP Camera "));
    for (int j = 0; j < analogCount && j < 64; ++j)
        channels.push_back({camera + QString::asprintf("%02d", j + 1), j});
    if (ipV40 != nullptr) {
        const int first = int(U32(ipV40, IPParams::kFirstDigital));
        for (int k = 0; k < IPParams::kChannels; ++k) {
            const std::size_t at = IPParams::Source(k);
            if (U8(ipV40, at + IPParams::kSourceKind) != 0 || U8(ipV40, at + IPParams::kSourceDevice) != 0)
                channels.push_back({ipCamera + QString::asprintf("%02d", k + 1), first - 1 + k});
        }
    } else if (ipV31 != nullptr) {
        for (int l = 0; l < 32; ++l) {
            if (U8(ipV31, IPParamsV31::kLinks + IPParamsV31::kLinkBytes * std::size_t(l)
                              + IPParamsV31::kLinkDevice)
                != 0)
                channels.push_back({ipCamera + QString::asprintf("%02d", l + 1), 32 + l});
        }
    }
    return channels;
}

CRemoteUserEdit::CRemoteUserEdit(const Table& table, const Entry& entry, int mode)
    : m_table(table)
    , m_entry(entry)
    , m_mode(mode)
{
    for (int slot = 0; slot < UserTable::kEntryCount; ++slot) {
        if (std::memcmp(m_table.data() + UserTable::Entry(slot), m_entry.data(), m_entry.size()) == 0)
            m_ownSlot = slot;
    }
}

bool CRemoteUserEdit::Granted(int right) const
{
    const int index = RightToArrayIndex(right);
    if (index < 0)
        return false;
    const std::size_t base = right < 10 ? UserTable::kLocalRights : UserTable::kRemoteRights;
    return U8(m_entry.data(), base + std::size_t(index)) == 1;
}

bool CRemoteUserEdit::ChannelGranted(int right, int channel) const
{
    const std::size_t array = ChannelArray(right);
    return array != 0 && channel >= 0 && channel < 64
           && U8(m_entry.data(), array + std::size_t(channel)) == 1;
}

void CRemoteUserEdit::SetChannelGranted(int right, int channel, bool granted)
{
    const std::size_t array = ChannelArray(right);
    if (array != 0 && channel >= 0 && channel < 64)
        SetU8(m_entry.data(), array + std::size_t(channel), granted ? 1 : 0);
}

CRemoteUserEdit::Refusal CRemoteUserEdit::Apply(const tagRemoteUserForm& form)
{
    const QString name = form.name.trimmed();
    const QString ip = form.ip.trimmed();
    const QString mac = form.mac.trimmed();
    const QChar quote('\'');
    if (name.isEmpty())
        return {Field::Name, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "User name cannot be empty."))};
    if (name.contains(quote))
        return {Field::Name, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "User name cannot contain the following symbol (')."))};
    const std::string stored = CutToByteLimit(Vantic::ToStdString(name), UserTable::kNameBytes);
    if (m_mode == Add || m_mode == Modify) {
        for (int slot = 0; slot < UserTable::kEntryCount; ++slot) {
            if (slot != m_ownSlot
                && Text(m_table.data() + UserTable::Entry(slot), UserTable::kName,
                        UserTable::kNameBytes)
                       == stored)
                return {Field::Name, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "This user name already exist."))};
        }
    }
    if (form.password.contains(quote))
        return {Field::Password, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "Password cannot contain the following symbol (')."))};
    if (form.verify.contains(quote))
        return {Field::Verify, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "Password cannot contain the following symbol (')."))};
    if (form.password != form.verify)
        return {Field::Verify, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "The password you typed do not match."))};
    if (!ip.isEmpty() && ip != QLatin1String("0.0.0.0") && !IsValidIPv4(ip))
        return {Field::Address, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "IP address is not correct."))};
    static const QRegularExpression macPattern(
        QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    const bool noMac = mac.isEmpty() || mac == QLatin1String("00:00:00:00:00:00");
    if (!noMac && !macPattern.match(mac).hasMatch())
        return {Field::Mac, UserTr(QT_TRANSLATE_NOOP("CRemoteUser", "MAC address is not correct."))};

    std::uint8_t* e = m_entry.data();
    // The stored type stays unless the operator chose another; a new account without
    // types gets none.
    const std::uint8_t storedType = U8(e, UserTable::kLevel);
    if (m_mode == Add)
        SetU8(e, UserTable::kLevel, form.typeEnabled ? std::uint8_t(form.typeValue) : 255);
    else if (form.typeEnabled && form.typeChanged)
        SetU8(e, UserTable::kLevel, std::uint8_t(form.typeValue));
    else
        SetU8(e, UserTable::kLevel, storedType);
    SetText(e, UserTable::kName, UserTable::kNameBytes, stored);
    SetText(e, UserTable::kPassword, 16, form.password.toUtf8().toStdString());
    SetText(e, UserTable::kAddress, 16, ip.isEmpty() ? std::string("0.0.0.0") : ip.toStdString());
    for (int i = 0; i < 6; ++i)
        SetU8(e, UserTable::kMac + std::size_t(i),
              noMac ? 0 : std::uint8_t(mac.mid(i * 3, 2).toUInt(nullptr, 16)));
    for (const auto& [right, granted] : form.rights) {
        const int index = RightToArrayIndex(right);
        if (index < 0 || right == kReservedRight)
            continue;
        const std::size_t base = right < 10 ? UserTable::kLocalRights : UserTable::kRemoteRights;
        SetU8(e, base + std::size_t(index), granted ? 1 : 0);
    }
    return {};
}
