#pragma once

// Small helpers the dialog's page files share for showing codes in choice lists and taking
// them back.

#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QComboBox>
#include <QString>

namespace DeviceConfigUi {

// Makes the item whose data equals value current; no item is current when none does.
inline void SelectByData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

// The labels of the device's own alarm inputs and outputs, numbered from 0.
inline QString FormatAlarmInName(int input)
{
    return QStringLiteral("A<-%1").arg(input + 1);
}

inline QString FormatAlarmOutName(int output)
{
    return QStringLiteral("A->%1").arg(output + 1);
}

} // namespace DeviceConfigUi
