#pragma once

#include <QSpinBox>

// A spin box that refuses a lone plus sign and a double zero while typing.
class CIntSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CIntSpinBox(QWidget* parent = nullptr);

    void SetReadOnly(bool readOnly);

protected:
    QValidator::State validate(QString& text, int& position) const override;
};
