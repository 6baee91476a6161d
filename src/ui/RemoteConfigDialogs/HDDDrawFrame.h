#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/DrawFrameEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class CHDDDrawFrame;
}

// The disk shares of the draw-frame storage mode. Works on a copy: the opener takes the
// record back on Accepted and writes it with its page.
class CHDDDrawFrame : public CBaseDialog
{
    Q_OBJECT
public:
    CHDDDrawFrame(CUiContext& context, QWidget* parent);
    ~CHDDDrawFrame() override;

    void SetDrawFrameCfg(const CDrawFrameEdit::Record& record) { m_record = record; }
    void ShowDrawFrameCfg();
    CDrawFrameEdit::Record GetDrawFrameCfg() const { return m_record; }

    Ui::CHDDDrawFrame& Form() { return *m_pForm; }

public slots:
    void OnShowOrdinarySlider(int value);
    void OnShowDrawFrameSlider(int value);
    void OnShowPictureSlider(int value);
    void OnSlotSettings();

private:
    void Take(CDrawFrameEdit::Share share, CDrawFrameEdit::Control control, int value);
    void ShowValues();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CHDDDrawFrame> m_pForm;
    CDrawFrameEdit::Record m_record{};
    CDrawFrameEdit m_edit;
    bool m_showing = false;
};
