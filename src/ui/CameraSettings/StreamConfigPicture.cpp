// The Picture tab of the camera settings page: brightness, contrast, saturation and hue,
// applied to the camera while its preview runs.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Context/UiContext.h"

#include <QSignalBlocker>

namespace {

const char* const kEffectLogTexts[] = {
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Brightness"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Contrast"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Saturation"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Hue"),
};

} // namespace

std::array<CSlider*, 4> CStreamConfig::EffectSliders() const
{
    return {m_pForm->m_pSlider_Brightness, m_pForm->m_pSlider_Contrast,
            m_pForm->m_pSlider_Saturation, m_pForm->m_pSlider_Hue};
}

void CStreamConfig::InitialPictureControls()
{
    // Effect modes, sharpness and noise reduction are not offered.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pForm->m_pVideoEffectModeLabel, m_pForm->m_pVideoEffectModeCmb,
             m_pForm->m_pSharpnessLabel, m_pForm->m_pSlider_Sharpness, m_pForm->m_pNoiseLabel,
             m_pForm->m_pSlider_Noisa})
        pWidget->hide();
    const std::array<CSlider*, 4> sliders = EffectSliders();
    for (std::size_t item = 0; item < sliders.size(); ++item) {
        CSlider* pSlider = sliders[item];
        pSlider->setRange(1, 10);
        pSlider->SetShowValueTip(true);
        connect(pSlider, &QSlider::valueChanged, this, [this, item](int level) {
            // Levels go to the camera only while its picture shows the effect.
            if (m_pPreviewWnd != nullptr && m_pPreviewWnd->IsPreviewing())
                m_pLogic->SetEffectLevel(int(item), level);
        });
        connect(pSlider, &CSlider::SignalSliderChangedReleased, this, [this, item](int level) {
            if (m_pLogic->ConfirmEffectLevel(int(item), level))
                m_pLogic->WriteOperationLog(m_pLogic->Stream(), kOperationLogQuality,
                                            tr(kEffectLogTexts[item]));
        });
    }
    connect(m_pForm->m_pbtnPictureDefault, &QPushButton::clicked, this,
            &CStreamConfig::OnBtnPictureDefault);
    connect(m_pLogic, &CStreamConfigLogic::SignalEffectRead, this,
            &CStreamConfig::ShowVideoEffect);
    connect(m_pLogic, &CStreamConfigLogic::SignalEffectFailed, this, [this] {
        ShowVideoEffect();
        if (CBusinessInterfaceMgr* pMessages = m_context.Business())
            pMessages->ShowEventInformation(tr("Set camera parameters failed. "), this);
    });
}

void CStreamConfig::ShowVideoEffect()
{
    const CStreamConfigLogic::EffectLevels& levels = m_pLogic->Effect();
    const std::array<CSlider*, 4> sliders = EffectSliders();
    for (std::size_t item = 0; item < sliders.size(); ++item) {
        // Showing the camera's own values sends nothing back.
        const QSignalBlocker blocker(sliders[item]);
        sliders[item]->setValue(levels[item]);
    }
}

void CStreamConfig::OnBtnPictureDefault()
{
    if (m_pPreviewWnd == nullptr || !m_pPreviewWnd->IsPreviewing())
        return;
    m_pLogic->SetEffectLevels({6, 6, 6, 6});
    ShowVideoEffect();
}

void CStreamConfig::OnPreviewStarted()
{
    m_pLogic->RefreshVideoEffect();
    // Every new preview gets the draw mode of the tab.
    SetDrawAreaType(m_nCurPage);
    UpdatePTZControl(true);
}

void CStreamConfig::OnPreviewEnded()
{
    UpdatePTZControl(false);
}
