#pragma once

// Little-endian fields of the dialogs' device records and the value lists that show them.

#include <QComboBox>

#include <cstdint>

namespace CameraDialogs {

inline std::uint32_t U32(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16
           | std::uint32_t(at[3]) << 24;
}

inline void PutU32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (8 * i));
}

// Makes the item whose value is value current; none when no item has it.
inline void Select(QComboBox* pBox, int value)
{
    pBox->setCurrentIndex(pBox->findData(value));
}

} // namespace CameraDialogs
