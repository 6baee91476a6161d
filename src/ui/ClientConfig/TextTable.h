#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <iterator>

// One row of a text table: a number (error number, right, log code) and its
// untranslated text.
struct TextRow
{
    int32_t number;
    const char* text;
};

// The untranslated text of the row with exactly this number, or null.
template <size_t N>
const char* FindRowText(const TextRow (&rows)[N], int32_t number)
{
    for (const TextRow& row : rows) {
        if (row.number == number)
            return row.text;
    }
    return nullptr;
}

// The translated text of the row with exactly this number, or an empty string;
// outside libraries' texts are enclosed in parentheses.
enum class ErrorTextForm { Bare, Parenthesised };

template <size_t N>
QString LookUpErrorText(const TextRow (&rows)[N], int32_t number, ErrorTextForm form)
{
    const char* pRowText = FindRowText(rows, number);
    if (pRowText == nullptr)
        return QString();
    const QString text = QCoreApplication::translate("QObject", pRowText);
    return form == ErrorTextForm::Parenthesised ? '(' + text + ')' : text;
}
