#pragma once

// A choice list of a configuration page and the code it stands for: no current item is no
// choice, and the stored code stays.

#include "ui/RemoteConfigDialogs/ConfigValues.h"

#include <QComboBox>

namespace Vantic {

// Makes the item of the code current; none when no item has it, or without a code.
inline void SelectChoice(QComboBox* pCombo, const ChoiceCode& code)
{
    pCombo->setCurrentIndex(code ? pCombo->findData(*code) : -1);
}

// The code of the current item; none without one.
inline ChoiceCode CurrentChoice(const QComboBox* pCombo)
{
    return pCombo->currentIndex() < 0 ? ChoiceCode() : ChoiceCode(pCombo->currentData().toInt());
}

} // namespace Vantic
