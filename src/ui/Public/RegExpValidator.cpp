#include "ui/Public/RegExpValidator.h"

#include "ui/Public/UiCommon.h"

namespace {
void RemoveBeforeCursor(QString& text, int& position)
{
    if (text.isEmpty())
        return;
    const int index = position > 0 ? position - 1 : text.length() - 1;
    text.remove(index, 1);
    position = qMax(0, index);
}
} // namespace

CRegExpValidator::CRegExpValidator(int maxBytes, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(".*"), parent), m_maxBytes(maxBytes)
{
}

CRegExpValidator::CRegExpValidator(const QRegularExpression& pattern, QObject* parent)
    : QRegularExpressionValidator(pattern, parent)
{
}

CRegExpValidator::CRegExpValidator(int maxBytes, const QRegularExpression& pattern,
                                   QObject* parent)
    : QRegularExpressionValidator(pattern, parent), m_maxBytes(maxBytes)
{
}

QValidator::State CRegExpValidator::validate(QString& text, int& position) const
{
    const QByteArray bytes = UiToolkit::ToByteArray(text);
    if (m_maxBytes != -1 && bytes.size() > m_maxBytes) {
        RemoveBeforeCursor(text, position);
        return Intermediate;
    }
    if (regularExpression().pattern() == QLatin1String(".*"))
        return QRegularExpressionValidator::validate(text, position);
    if (!regularExpression().match(text).hasMatch())
        return Acceptable;
    RemoveBeforeCursor(text, position);
    return Intermediate;
}

#include "moc_RegExpValidator.cpp"
