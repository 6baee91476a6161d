#pragma once

#include "ui/Public/BaseDialog.h"

class QLineEdit;

// Asks for a tag's name beside its time; sends the trimmed name only when it is not blank
// and differs from the name it was opened with.
class CLineEditDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CLineEditDialog(QWidget* parent);

    void SetTimeText(const QString& text);
    void SetTagName(const QString& name);
    QLineEdit* NameEdit() const { return m_pNameEdit; }

    void done(int result) override;

signals:
    void SignalSaveInput(const QString& name);
    void SignalClosed();

private:
    QLineEdit* m_pTimeEdit = nullptr; // child
    QLineEdit* m_pNameEdit = nullptr; // child
    QString m_strInitialName;
};
