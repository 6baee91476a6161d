#pragma once

#include "ui/Public/BaseDialog.h"

class QGridLayout;
class QLabel;

// The message and question dialog: an icon and a text that sizes itself to the text.
class CWarningDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CWarningDlg(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString GetText() const;

    void setVisible(bool visible) override;

private:
    void FitToText();

    QWidget* m_pForm = nullptr;
    QGridLayout* m_pFormLayout = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pInfoLabel = nullptr;
};
