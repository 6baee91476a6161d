#pragma once

#include "ui/Public/BaseDialog.h"

class CPathComboBox;

// Asks for the XML file a log is backed up to.
class CLogBackup : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CLogBackup(QWidget* parent = nullptr);

    CPathComboBox* PathBox() const { return m_pBackcBox; }

signals:
    void SignalAccepted(const QString& path);

public slots:
    void OnAccepted();

private:
    CPathComboBox* m_pBackcBox = nullptr;
};
