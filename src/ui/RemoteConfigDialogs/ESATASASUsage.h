#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/PortUsageEdit.h"

#include <memory>

namespace Ui {
class ESATASASUsage;
}

// The job of each eSATA and miniSAS port, one port of each kind at a time. Works on a copy:
// the opener takes it back on Accepted and writes it with its page.
class ESATASASUsage : public CBaseDialog
{
    Q_OBJECT
public:
    explicit ESATASASUsage(QWidget* parent);
    ~ESATASASUsage() override;

    void ShowPortUsage(const CPortUsageEdit::Record& record, bool eSata, bool miniSas);
    CPortUsageEdit::Record GetPortUsage() const { return m_edit.Result(); }

    Ui::ESATASASUsage& Form() { return *m_pForm; }

public slots:
    void OnShowESATA(int index);
    void OnShowminiSAS(int index);
    void OnSlotSettings();

private:
    std::unique_ptr<Ui::ESATASASUsage> m_pForm;
    CPortUsageEdit m_edit{CPortUsageEdit::Record{}};
    int m_shownESata = 0;
    int m_shownMiniSas = 0;
};
