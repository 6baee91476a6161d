#include "ui/RemoteConfigDialogs/HDDGroupEdit.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

std::vector<CHDDGroupEdit::Row> CHDDGroupEdit::Rows(int analogCount, const std::uint8_t* ipParams)
{
    std::vector<Row> rows;
    for (int i = 0; i < std::clamp(analogCount, 0, 64); ++i)
        rows.push_back({QCoreApplication::translate("CHDDGroupAttribute", "Camera ")
                            + QString::asprintf("%02d", i + 1),
                        i});
    if (ipParams == nullptr)
        return rows;
    const int first = int(U32(ipParams, IPParams::kFirstDigital));
    for (int j = 0; j < 64; ++j) {
        if (U8(ipParams, IPParams::Source(j) + IPParams::kSourceDevice) == 0)
            continue;
        // The number shown is the channel's position, not its channel number.
        rows.push_back({QCoreApplication::translate("CHDDGroupAttribute", "IP Camera ")
                            + QString::asprintf("%02d", j + 1),
                        j + first - 1});
    }
    return rows;
}

std::vector<CHDDGroupEdit::Group> CHDDGroupEdit::Groups(const Table& table)
{
    std::vector<Group> groups;
    for (int slot = 0; slot < DiskGroupTable::kSlotCount; ++slot) {
        const std::uint32_t number = U32(table.data(), DiskGroupTable::Slot(slot) + DiskGroupTable::kNumber);
        if (number == 0)
            continue;
        groups.push_back({QCoreApplication::translate("CHDDGroupAttribute", "HDD Group ")
                              + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')),
                          slot});
    }
    return groups;
}

bool CHDDGroupEdit::HasByte(int slot, int index)
{
    return slot >= 0 && slot < DiskGroupTable::kSlotCount && index >= 0 && index < 64;
}

std::vector<bool> CHDDGroupEdit::Marks(int slot, const std::vector<Row>& rows) const
{
    std::vector<bool> marks;
    for (const Row& row : rows) {
        marks.push_back(HasByte(slot, row.index)
                        && U8(m_table.data(), DiskGroupTable::Slot(slot) + DiskGroupTable::kChannels
                                                  + std::size_t(row.index))
                               == 1);
    }
    return marks;
}

void CHDDGroupEdit::Store(int slot, const std::vector<Row>& rows, const std::vector<bool>& marks)
{
    for (std::size_t i = 0; i < rows.size() && i < marks.size(); ++i) {
        if (!HasByte(slot, rows[i].index))
            continue;
        SetU8(m_table.data(),
              DiskGroupTable::Slot(slot) + DiskGroupTable::kChannels + std::size_t(rows[i].index),
              marks[i] ? 1 : 0);
    }
}
