/*
 * Puts two extra refusals before the stock validation and can lock the field against typing.
 */
#include "ui/Public/IntSpinBox.h"

#include <QLineEdit>

CIntSpinBox::CIntSpinBox(QWidget* parent) : QSpinBox(parent) {}

void CIntSpinBox::SetReadOnly(bool readOnly)
{
    // Locks the inner edit only: the arrow buttons still step the value, which
    // QSpinBox::setReadOnly would stop too.
    lineEdit()->setReadOnly(readOnly);
}

QValidator::State CIntSpinBox::validate(QString& text, int& position) const
{
    if (text == QLatin1String("+") || text == QLatin1String("00"))
        return QValidator::Invalid;
    return QSpinBox::validate(text, position);
}

#include "moc_IntSpinBox.cpp"
