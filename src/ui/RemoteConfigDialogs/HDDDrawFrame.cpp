#include "ui/RemoteConfigDialogs/HDDDrawFrame.h"

#include "ui_HDDDrawFrame.h"

#include "ui/Public/PushButton.h"

using Share = CDrawFrameEdit::Share;
using Control = CDrawFrameEdit::Control;

CHDDDrawFrame::CHDDDrawFrame(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CHDDDrawFrame>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(384, 265);
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CHDDDrawFrame::OnSlotSettings);
    Ui::CHDDDrawFrame& f = *m_pForm;
    const struct {
        Share share;
        CSlider* slider;
        CIntSpinBox* spin;
        void (CHDDDrawFrame::*slot)(int);
    } rows[] = {{Share::Ordinary, f.m_pOrdinarySlider, f.m_pOrdinaryspinBox,
                 &CHDDDrawFrame::OnShowOrdinarySlider},
                {Share::DrawFrame, f.m_pDrawFrameSlider, f.m_pDrawFramespinBox,
                 &CHDDDrawFrame::OnShowDrawFrameSlider},
                {Share::Picture, f.m_pPictureSlider, f.m_pPicturespinBox,
                 &CHDDDrawFrame::OnShowPictureSlider}};
    for (const auto& row : rows) {
        row.slider->setRange(CDrawFrameEdit::Low(row.share), CDrawFrameEdit::High(row.share));
        row.spin->setRange(CDrawFrameEdit::Low(row.share), CDrawFrameEdit::High(row.share));
        row.slider->SetShowValueTip(true);
        // The arrows still step the value; typing does not.
        row.spin->SetReadOnly(true);
        connect(row.slider, &QAbstractSlider::valueChanged, this, row.slot);
        const Share share = row.share;
        connect(row.spin, qOverload<int>(&QSpinBox::valueChanged), this,
                [this, share](int value) { Take(share, Control::SpinBox, value); });
    }
    ShowValues();
}

CHDDDrawFrame::~CHDDDrawFrame() = default;

void CHDDDrawFrame::ShowDrawFrameCfg()
{
    m_edit.Show(m_record);
    ShowValues();
}

void CHDDDrawFrame::ShowValues()
{
    Ui::CHDDDrawFrame& f = *m_pForm;
    m_showing = true;
    f.m_pOrdinarySlider->setValue(m_edit.Value(Share::Ordinary, Control::Slider));
    f.m_pOrdinaryspinBox->setValue(m_edit.Value(Share::Ordinary, Control::SpinBox));
    f.m_pDrawFrameSlider->setValue(m_edit.Value(Share::DrawFrame, Control::Slider));
    f.m_pDrawFramespinBox->setValue(m_edit.Value(Share::DrawFrame, Control::SpinBox));
    f.m_pPictureSlider->setValue(m_edit.Value(Share::Picture, Control::Slider));
    f.m_pPicturespinBox->setValue(m_edit.Value(Share::Picture, Control::SpinBox));
    m_showing = false;
}

void CHDDDrawFrame::Take(Share share, Control control, int value)
{
    if (m_showing)
        return;
    m_edit.Set(share, control, value);
    ShowValues();
}

void CHDDDrawFrame::OnShowOrdinarySlider(int value)
{
    Take(Share::Ordinary, Control::Slider, value);
}

void CHDDDrawFrame::OnShowDrawFrameSlider(int value)
{
    Take(Share::DrawFrame, Control::Slider, value);
}

void CHDDDrawFrame::OnShowPictureSlider(int value)
{
    Take(Share::Picture, Control::Slider, value);
}

void CHDDDrawFrame::OnSlotSettings()
{
    m_record = m_edit.Stored();
    accept();
}
