#pragma once

// Small helpers the dialog's page files share for showing codes in choice lists and taking
// them back.

#include <QComboBox>
#include <QString>
#include <QVariant>

#include <optional>

namespace DeviceConfigUi {

// Makes the item whose data equals value current; no item is current when none does.
inline void SelectByData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

// The data of the current item; the stored value when no item is current (a code the
// device reported that the list does not offer is kept, not replaced).
inline int CurrentData(const QComboBox* box, int stored)
{
    if (box->currentIndex() < 0)
        return stored;
    bool ok = false;
    const int value = box->currentData().toInt(&ok);
    return ok ? value : stored;
}

// The code of the current item, none when no item is current: the logic keeps the
// stored code then.
inline std::optional<int> Chosen(const QComboBox* box)
{
    if (box->currentIndex() < 0)
        return std::nullopt;
    bool ok = false;
    const int value = box->currentData().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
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
