#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Tvwall/DecoderOutputChoices.h"

#include <memory>
#include <vector>

namespace Ui {
class DlgTVWallDecOut;
}

// "Modify Decoder Output": the name, video standard, display format and resolution of
// one decoder output. Confirm ("Modify") refuses an empty name at the field.
class CDecoderOutputDialog : public CBaseDialog
{
    Q_OBJECT
public:
    struct tagOutput
    {
        QString name;
        int outputType = 0;
        std::vector<int> resolutions; // supported
        std::vector<int> interfaces;  // of a combined output
        int videoStandard = DecoderOutputChoices::kPal;
        int resolution = 0;
    };

    CDecoderOutputDialog(const tagOutput& output, QWidget* parent);
    ~CDecoderOutputDialog() override;

    QString GetName() const;
    int GetVideoStandard() const;
    int GetResolution() const;
    Ui::DlgTVWallDecOut* GetForm() const { return m_pUi.get(); }

public slots:
    void DispFormatComboSelected(int index);

private:
    void OnModify();

    std::unique_ptr<Ui::DlgTVWallDecOut> m_pUi;
    tagOutput m_output;
};
