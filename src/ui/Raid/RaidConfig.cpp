/*
 * Turns the numeric codes and name fields of the RAID records into display text, and typed names
 * back into bytes. The functions are static and keep no state, so they can be called in any order.
 * Single codes go through a switch, while masks and lists are built piece by piece in a fixed
 * display order. A code without a case gives an empty text or the default text of its switch.
 */
#include "RaidConfig.h"

#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/ClientConfig/ErrorTextMgr.h"

#include <QObject>
#include <QStringList>

#include <algorithm>

using namespace Vantic;

QString CRaidConfig::GetErrorText(const CErrorTextMgr& texts, std::uint32_t error)
{
    // Module 7, source library 1: the device library.
    return texts.GetErrorText(static_cast<std::uint32_t>(MakeErrorKind(7, 1)),
                              static_cast<std::int32_t>(error));
}

QString CRaidConfig::FailureText(const CErrorTextMgr& texts, const QString& message,
                                 std::uint32_t error)
{
    return message + QLatin1Char(' ') + GetErrorText(texts, error);
}

QString CRaidConfig::GetDiskRoleText(unsigned role)
{
    // Role 0 and roles without a case share the General text, so an unexpected code cannot be told
    // from a plain disk here.
    switch (role) {
    case 1: return QObject::tr("Global Spare Disk");
    case 2: return QObject::tr("Array Spare Disk");
    case 3: return QObject::tr("Raid Disk");
    default: return QObject::tr("General");
    }
}

QString CRaidConfig::GetDiskStateText(int state)
{
    switch (state) {
    case 0: return QObject::tr("Normal");
    case 1: return QObject::tr("Exception");
    default: return QString();
    }
}

int CRaidConfig::GetDiskSpareRole(const std::vector<Raid::PhysicalDisk>& disks, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= disks.size())
        return -1;
    const Raid::PhysicalDisk& disk = disks[static_cast<std::size_t>(row)];
    // The role wins over the array: a disk with role 3 returns 3 whatever its arrayId. With role 0
    // the answer is 0 only when the disk belongs to no array.
    if (disk.role > 0)
        return disk.role;
    return disk.arrayId == Raid::kNoArray ? 0 : -1;
}

QString CRaidConfig::GetArrayStateText(unsigned state)
{
    switch (state) {
    case 0: return QObject::tr("Online");
    case 1: return QObject::tr("Disk Lost");
    case 2: return QObject::tr("Out of Line");
    case 3: return QObject::tr("Demotion");
    case 4: return QObject::tr("Exception");
    case 5: return QObject::tr("Sub Normal");
    case 6: return QObject::tr("Foreign");
    default: return QString();
    }
}

QString CRaidConfig::GetVirtualDiskStateText(unsigned state)
{
    // These codes are not the array state codes: 1 is Demotion here but Disk Lost in
    // GetArrayStateText, so neither function can stand in for the other.
    switch (state) {
    case 0: return QObject::tr("Normal");
    case 1: return QObject::tr("Demotion");
    case 2: return QObject::tr("Deleted");
    case 3: return QObject::tr("Disk Lost");
    case 4: return QObject::tr("Out off Line");
    case 5: return QObject::tr("Sub Normal");
    case 6: return QObject::tr("Foreign");
    case 7: return QObject::tr("Exception");
    default: return QString();
    }
}

QString CRaidConfig::GetRaidLevelText(int level)
{
    switch (level) {
    case 2: return QStringLiteral("RAID1");
    case 3: return QStringLiteral("RAID10");
    case 4: return QStringLiteral("RAID1E");
    case 5: return QStringLiteral("RAID5");
    case 6: return QStringLiteral("RAID6");
    case 7: return QStringLiteral("RAID50");
    case 8: return QStringLiteral("JBOD");
    case 9: return QStringLiteral("RAID60");
    // Codes without a case, 0 and 1 included, read as RAID0 rather than as an empty text.
    default: return QStringLiteral("RAID0");
    }
}

QString CRaidConfig::GetRaidLevelMaskText(int mask)
{
    // Each bit is one below the code in GetRaidLevelText: RAID1 is bit 1 here and code 2 there.
    // The order of the table is the display order, so mask 0x16, with bits 1, 2 and 4 set, gives
    // RAID1, RAID5, RAID10.
    static const struct {
        int bit;
        const char* piece;
    } pieces[] = {{0, "RAID0  "}, {1, "RAID1  "},  {4, "RAID5  "}, {2, "RAID10  "}, {3, "RAID1E  "},
                  {5, "RAID6  "}, {6, "RAID50  "}, {7, "JBOD  "},  {8, "RAID60"}};
    QString text;
    for (const auto& piece : pieces) {
        if (mask & (1 << piece.bit))
            text += QLatin1String(piece.piece);
    }
    return text;
}

QString CRaidConfig::GetRaidLevelListText(std::vector<int> levels)
{
    QString text;
    // Walking kLevelOrder rather than the argument fixes the display order and keeps a level
    // listed twice from being shown twice. A level that kLevelOrder lacks is left out.
    for (int level : Raid::kLevelOrder) {
        if (std::find(levels.begin(), levels.end(), level) != levels.end())
            text += GetRaidLevelText(level) + QStringLiteral("  ");
    }
    return text;
}

QString CRaidConfig::GetInterfaceTypeText(int bits)
{
    // The position in the table is the bit number: bits = 5 has bits 0 and 2 set and gives SATA
    // and SAS. Bits above 5 are ignored.
    static const char* const pieces[] = {"SATA  ", "PATA  ", "SAS  ", "ATAPI  ", "TAPE  ", "SES"};
    QString text;
    for (int bit = 0; bit < 6; ++bit) {
        if (bits & (1 << bit))
            text += QLatin1String(pieces[bit]);
    }
    return text;
}

QString CRaidConfig::GetBackgroundTaskText(const Raid::Task& task)
{
    switch (task.state) {
    case 0: return QObject::tr("No Task");
    case 2: return QObject::tr("Task Abort");
    case 3: return QObject::tr("Task Pause");
    case 1: break;
    default: return QString();
    }
    QString name;
    // Reached only in state 1. Types are compared as whole values, so a combination such as 3
    // matches no case and falls to the raw numbers of type and state.
    switch (task.type) {
    case 1: name = QObject::tr("Rebuild"); break;
    case 2: name = QObject::tr("Check Consistency and Fix"); break;
    case 4: name = QObject::tr("Check Consistency"); break;
    case 8: name = QObject::tr("Quick Init"); break;
    case 16: name = QObject::tr("Background Init"); break;
    case 32: name = QObject::tr("Migrate"); break;
    case 64: name = QObject::tr("Foreground Init"); break;
    case 128: name = QObject::tr("Copy Back"); break;
    default:
        return QStringLiteral("bga[%1] bagState[%2]").arg(task.type).arg(task.state);
    }
    // Types 16 and 32 alone show a percentage, and 0xFFFF suppresses it: type 32 with progress 40
    // appends (40%).
    if ((task.type == 16 || task.type == 32) && task.progress != 0xFFFF)
        name += QStringLiteral("(%1%)").arg(task.progress);
    return name;
}

QString CRaidConfig::NameText(const std::array<char, Raid::kNameBytes>& name)
{
    return ToQString(FieldText(name.data(), name.size()).c_str(), TEXT_ENCODING_LANGUAGE);
}

std::string CRaidConfig::NameBytes(const QString& name, std::size_t maxBytes)
{
    // Character by character, so a cut never splits one.
    std::string bytes;
    for (int i = 0; i < name.size();) {
        // A surrogate pair is converted as one unit of two QChars, since half a pair has no
        // encoding of its own.
        const int length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const std::string piece = ToStdString(name.mid(i, length), TEXT_ENCODING_LANGUAGE);
        // Stops at the first character that does not fit instead of trying shorter ones after it,
        // so the result stays a prefix of the name. With maxBytes 4 and two characters of 3 bytes
        // each, 3 + 3 exceeds 4 and only the first is kept.
        if (bytes.size() + piece.size() > maxBytes)
            break;
        bytes += piece;
        i += length;
    }
    return bytes;
}

QString CRaidConfig::DiskNumbersText(const std::vector<std::uint16_t>& numbers)
{
    QStringList parts;
    // The sum is computed as int, so number 65535 gives 65536 and does not wrap to 0.
    for (std::uint16_t number : numbers)
        parts << QString::number(number + 1);
    return parts.join(QLatin1Char(','));
}
