#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/DiskQuotaEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class CDiskQuotaCfgClass;
}

// The record and picture quota of each channel. Works on copies: the opener takes the
// records back on Accepted and writes the changed ones when its page is saved.
class CDiskQuotaCfg : public CBaseDialog
{
    Q_OBJECT
public:
    CDiskQuotaCfg(CUiContext& context, QWidget* parent);
    ~CDiskQuotaCfg() override;

    // quotas: the 64 records by channel number - 1; ipParams may be null.
    void SetQuotaCfg(const std::vector<CDiskQuotaEdit::Record>& quotas, int analogCount,
                     const std::uint8_t* ipParams, const std::uint8_t* diskTable);
    std::vector<CDiskQuotaEdit::Record> GetQuotaCfg() const;

    Ui::CDiskQuotaCfgClass& Form() { return *m_pForm; }

public slots:
    void OnChannelCmbChanged(int index);
    void OnSaveQuotaCfg();

private:
    void ShowChannel(int index);
    void StoreShownChannel();
    void ReportOverflow();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CDiskQuotaCfgClass> m_pForm;
    std::unique_ptr<CDiskQuotaEdit> m_pEdit;
    int m_shownChannel = -1;
};
