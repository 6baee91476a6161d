#pragma once

#include <QIntValidator>

// Accepts only whole numbers that are in the range or can still reach it by
// typing more digits.
class CIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    explicit CIntValidator(QObject* parent = nullptr);
    CIntValidator(int bottom, int top, QObject* parent);

    State validate(QString& text, int& position) const override;
};
