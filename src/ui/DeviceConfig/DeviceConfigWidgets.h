#pragma once

// Small helpers the dialog's page files share for showing codes in choice lists and taking
// them back.

#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QComboBox>

namespace DeviceConfigUi {

// Makes the item whose data equals value current; no item is current when none does.
inline void SelectByData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

} // namespace DeviceConfigUi
