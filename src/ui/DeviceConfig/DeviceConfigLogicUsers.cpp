// The User page's mapping: the device's own accounts in the working user table.
#include "ui/DeviceConfig/DeviceConfigLogic.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

bool ValidUserEntry(int entry)
{
    // Also rejects the -1 that AccountEntry and FreeUserEntry return for "none", so their results
    // can go straight into the methods that make this check.
    return entry >= 0 && entry < UserTable::kEntryCount;
}

std::uint8_t LevelOf(const std::uint8_t* users, int entry)
{
    // Does no range check of its own; the entry must already be known to lie in the table.
    return U8(users, UserTable::Entry(entry) + UserTable::kLevel);
}

std::string NameOf(const std::uint8_t* users, int entry)
{
    return Text(users, UserTable::Entry(entry) + UserTable::kName, UserTable::kNameBytes);
}

// Level 255 is a device that reports none: its first account is the administrator.
QString UserLevelText(int entry, std::uint8_t level)
{
    const char* text = nullptr;
    switch (level) {
    // Codes 0 and 3 share one text, so the text can't be turned back into the code.
    case 0:
    case 3:
        text = QT_TRANSLATE_NOOP("CDeviceConfig", "Guest");
        break;
    case 1:
        text = QT_TRANSLATE_NOOP("CDeviceConfig", "Operator");
        break;
    case 2:
        text = QT_TRANSLATE_NOOP("CDeviceConfig", "Administrator");
        break;
    case 255:
        // Follows the same rule as IsAdministratorEntry. Change the two together, or the page
        // would show a level that differs from the rights it grants.
        text = entry == 0 ? QT_TRANSLATE_NOOP("CDeviceConfig", "Administrator")
                          : QT_TRANSLATE_NOOP("CDeviceConfig", "Guest");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("CDeviceConfig", text);
}

} // namespace

int CDeviceConfigLogic::AccountEntry(const std::string& account) const
{
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        // The comparison is exact, upper and lower case included, and the first match wins.
        if (NameOf(m_data.users.W(), entry) == account)
            return entry;
    }
    return -1;
}

bool CDeviceConfigLogic::AccountMayChangeParameters(int entry) const
{
    // An entry outside the table, such as the -1 for an account that wasn't found, gets the answer
    // yes: only an entry in the table can withhold the right.
    if (!ValidUserEntry(entry))
        return true;
    // The offset is built in three steps: the entry, the remote rights within it, and the
    // parameter right within those. Only the value 1 grants it.
    return U8(m_data.users.W(), UserTable::Entry(entry) + UserTable::kRemoteRights
                                    + UserTable::kRemoteParameterRight)
           == 1;
}

tagUserList CDeviceConfigLogic::Users(int loginEntry) const
{
    tagUserList list;
    const std::uint8_t* users = m_data.users.W();
    // An account without administrator level sees just its own row. A login entry outside the
    // table falls through to the full list.
    if (ValidUserEntry(loginEntry) && !IsAdministratorEntry(loginEntry)) {
        list.fullManagement = false;
        list.ownEntry = loginEntry;
        list.rows.push_back(UserRow(loginEntry));
        return list;
    }
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        // A first name byte of zero marks a free entry, the state RemoveUser leaves behind. Free
        // entries may lie between used ones, so a row's place in the list is not its table index;
        // use the row's entry field for that.
        if (U8(users, UserTable::Entry(entry) + UserTable::kName) != 0)
            list.rows.push_back(UserRow(entry));
    }
    return list;
}

tagUserRow CDeviceConfigLogic::UserRow(int entry) const
{
    tagUserRow row;
    // The row keeps its default values when the entry is out of range.
    if (!ValidUserEntry(entry))
        return row;
    const std::uint8_t* users = m_data.users.W();
    const std::size_t at = UserTable::Entry(entry);
    row.entry = entry;
    row.name = ToQString(NameOf(users, entry).c_str());
    row.level = UserLevelText(entry, LevelOf(users, entry));
    row.address = QString::fromLatin1(IPv4(users, at + UserTable::kAddress).c_str());
    row.mac = QString::fromLatin1(MacText(users, at + UserTable::kMac).c_str());
    return row;
}

bool CDeviceConfigLogic::GuestAccounts() const
{
    // The software ability is read only when the device has one; without it there are no guest
    // accounts.
    return m_data.HasSoftware() && m_data.basic.software.GuestUser;
}

bool CDeviceConfigLogic::UserRemovable(const QString& name, bool guestAccounts)
{
    // Goes by the exact name and not by the level. "admin" always stays; "guest" stays only where
    // the device has guest accounts, and is an ordinary, removable name elsewhere.
    return name != "admin" && !(guestAccounts && name == "guest");
}

int CDeviceConfigLogic::FreeUserEntry() const
{
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        // Uses the same mark of a free entry as Users(), so a new account goes into the first gap.
        // The -1 below means the table is full.
        if (U8(m_data.users.W(), UserTable::Entry(entry) + UserTable::kName) == 0)
            return entry;
    }
    return -1;
}

int CDeviceConfigLogic::UserEntryNamed(const QString& name) const
{
    const std::string text = ToStdString(name);
    // An empty name would match the first entry without a name, so it is turned away before the
    // search.
    if (text.empty())
        return -1;
    return AccountEntry(text);
}

bool CDeviceConfigLogic::IsAdministratorEntry(int entry) const
{
    if (!ValidUserEntry(entry))
        return false;
    const std::uint8_t level = LevelOf(m_data.users.W(), entry);
    // Where levels aren't reported, only the first entry counts as administrator: level 255 gives
    // true for entry 0 and false for entry 1.
    return level == 2 || (level == 255 && entry == 0);
}

bool CDeviceConfigLogic::RemovalRefused(int entry) const
{
    // Narrower than IsAdministratorEntry: it looks for a reported level 2 and leaves 255 out.
    return ValidUserEntry(entry) && LevelOf(m_data.users.W(), entry) == 2;
}

bool CDeviceConfigLogic::UserLevelsReported() const
{
    // The first entry speaks for the whole table.
    return LevelOf(m_data.users.W(), 0) != 255;
}

ConfigBlock<UserTable::kEntryBytes> CDeviceConfigLogic::UserEntryAt(int entry) const
{
    ConfigBlock<UserTable::kEntryBytes> bytes{};
    // Out of range, the block stays all zero, which reads like a free entry.
    if (ValidUserEntry(entry))
        std::memcpy(bytes.data(), m_data.users.W() + UserTable::Entry(entry), bytes.size());
    return bytes;
}

void CDeviceConfigLogic::SetUserEntry(int entry, const ConfigBlock<UserTable::kEntryBytes>& bytes)
{
    if (ValidUserEntry(entry))
        std::memcpy(m_data.users.W() + UserTable::Entry(entry), bytes.data(), bytes.size());
}

void CDeviceConfigLogic::RemoveUser(int entry)
{
    if (!ValidUserEntry(entry))
        return;
    std::uint8_t* users = m_data.users.W();
    // The wipe covers the address field too, so the address has to be set after it. The zeroed
    // name is what makes the entry free for FreeUserEntry.
    std::memset(users + UserTable::Entry(entry), 0, UserTable::kEntryBytes);
    SetIPv4(users, UserTable::Entry(entry) + UserTable::kAddress, "0.0.0.0");
}

} // namespace Vantic
