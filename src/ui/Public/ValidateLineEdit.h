#pragma once

#include "ui/Public/LineEdit.h"

#include <QRegularExpression>

// A name field that refuses \ / : * ? " < > | and says so with the tool tip.
class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    void SetRegExp(const QRegularExpression& pattern, const QString& message);
    // A pattern that finds any of the given characters.
    static QRegularExpression ForbiddenPattern(const QString& characters);

signals:
    void SignalTextChanged(const QString& text);

public slots:
    void OnTextChanged(const QString& text);

private:
    QRegularExpression m_pattern;
    QString m_lastText;
    QString m_message;
    bool m_customMessage = false;
};

// As CValidateLineEdit, also refusing the apostrophe.
class CValidateLineEditEx : public CValidateLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
};
