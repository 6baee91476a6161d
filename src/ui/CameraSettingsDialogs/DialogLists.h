#pragma once

// What the camera dialogs' value lists share.

#include <QComboBox>

namespace CameraDialogs {

// Makes the item whose value is value current; none when no item has it.
inline void Select(QComboBox* pBox, int value)
{
    pBox->setCurrentIndex(pBox->findData(value));
}

} // namespace CameraDialogs
