#pragma once

#include "ui/Public/BaseDialog.h"

class CValidateLineEdit;
class QLabel;

// Asks for a name (PTZ presets and patrols, groups); the receiver closes it.
class CInputInfoDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CInputInfoDlg(QWidget* parent = nullptr);

    virtual void SetName(const QString& name);
    QString GetName() const;
    CValidateLineEdit* NameEdit() const { return m_pEditName; }

signals:
    void ClickedOKSig(const QString& name, const QPoint& editPosition);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_pLabelName = nullptr;
    CValidateLineEdit* m_pEditName = nullptr;
};
