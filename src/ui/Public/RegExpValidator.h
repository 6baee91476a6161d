#pragma once

#include <QRegularExpression>
#include <QRegularExpressionValidator>

// Limits a text to a number of bytes in the client's locale codec and, unless
// the pattern is ".*", refuses text that the pattern finds (a pattern of
// forbidden characters or words).
class CRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    CRegExpValidator(int maxBytes, QObject* parent);
    CRegExpValidator(const QRegularExpression& pattern, QObject* parent);
    CRegExpValidator(int maxBytes, const QRegularExpression& pattern, QObject* parent);

    int MaxBytes() const { return m_maxBytes; }
    State validate(QString& text, int& position) const override;

private:
    int m_maxBytes = -1;
};
