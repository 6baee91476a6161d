#pragma once

#include <QComboBox>

// The combo box of the client's forms: its tool tip always shows its text.
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);

    void AddItemWithTip(const QString& text, const QString& toolTip,
                        const QVariant& userData = QVariant());

public slots:
    void OnTextChanged(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
