#pragma once

#include "ui/Public/FancyLineEdit.h"

// A filter field with a clear button that fades in while there is text.
class CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT
public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFilterChanged(const QString& text);

public slots:
    void OnTextChanged();

private:
    QString m_lastFilter;
};
