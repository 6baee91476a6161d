/*
 * Checks typed text against the range and tells a finished number from a prefix that can still
 * become one.
 */
#include "ui/Public/IntValidator.h"

CIntValidator::CIntValidator(QObject* parent) : QIntValidator(parent) {}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State CIntValidator::validate(QString& text, int& position) const
{
    Q_UNUSED(position);
    if (text.contains(' '))
        return Invalid;
    if (text.isEmpty())
        return Intermediate;
    // Not a number yet, so it must be settled before the conversion; it can only lead to negative
    // values.
    if (text == QLatin1String("-"))
        return bottom() < 0 ? Intermediate : Invalid;
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber);
    if (!isNumber)
        return Invalid;
    if (value < 0 && bottom() >= 0)
        return Invalid;
    if (value >= bottom() && value <= top())
        return Acceptable;
    // A prefix that more digits can still bring into the range stays typeable,
    // so a field whose minimum has several digits can be filled digit by digit.
    const bool negative = value < 0;
    const QString digits = negative ? text.mid(1) : text;
    if ((digits.startsWith('0') && digits.length() > 1) || digits.length() > 10)
        return Invalid;
    // low and high enclose what the prefix can become with one more digit per round. For 100 to
    // 200, a typed 1 gives 10 to 19, then 100 to 199, which meets the range. A typed 3 gives 30 to
    // 39, then 300 to 399, which is past it, so the text is refused.
    qlonglong low = value;
    qlonglong high = value;
    for (int extra = 0; extra < 10; ++extra) {
        if (negative) {
            // Digits move a negative number down: -1 can become -19 to -10.
            low = low * 10 - 9;
            high = high * 10;
        } else {
            low = low * 10;
            high = high * 10 + 9;
        }
        // Zero cannot grow, since a leading zero is refused above.
        if (value == 0)
            break;
        if (high >= bottom() && low <= top())
            return Intermediate;
        if ((!negative && low > top()) || (negative && high < bottom()))
            break;
    }
    return Invalid;
}

#include "moc_IntValidator.cpp"
