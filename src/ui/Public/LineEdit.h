#pragma once

#include <QLineEdit>

// Reports editing finished with its text, the cursor after a click, and focus-in.
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalEditingFinished(const QString& text);
    void SignalCursorPosition(int position);
    void SignalFocusIn();

public slots:
    void OnEditingFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
