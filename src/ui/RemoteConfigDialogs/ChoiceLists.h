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

// The code of the current item; none without a current item, or when the item carries no
// number. Every configuration page reads its lists through this, so that a list with no
// choice keeps the stored code instead of writing a made-up one.
inline ChoiceCode CurrentChoice(const QComboBox* pCombo)
{
    if (pCombo->currentIndex() < 0)
        return ChoiceCode();
    bool ok = false;
    const int code = pCombo->currentData().toInt(&ok);
    return ok ? ChoiceCode(code) : ChoiceCode();
}

// The code of a list the form shows, into value; a hidden list, or one without a current
// item, keeps the stored value.
template <class Value>
void ReadShownChoice(const QComboBox* pCombo, Value& value)
{
    if (pCombo->isHidden())
        return;
    if (const ChoiceCode code = CurrentChoice(pCombo))
        value = Value(*code);
}

} // namespace Vantic
