#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <iterator>

// One row of an error-text table: the library's number and its untranslated text.
struct ErrorRow
{
    int32_t number;
    const char* text;
};

// The translated text of the row with exactly this number, or an empty string;
// outside libraries' texts are enclosed in parentheses.
enum class ErrorTextForm { Bare, Parenthesised };

template <size_t N>
QString LookUpErrorText(const ErrorRow (&rows)[N], int32_t number, ErrorTextForm form)
{
    for (const ErrorRow& row : rows) {
        if (row.number != number)
            continue;
        const QString text = QCoreApplication::translate("QObject", row.text);
        return form == ErrorTextForm::Parenthesised ? '(' + text + ')' : text;
    }
    return QString();
}
