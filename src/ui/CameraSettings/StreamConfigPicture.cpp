// The Picture tab of the camera settings page: the camera's effect (brightness, contrast,
// saturation, hue and, where the camera has them, sharpness and noise reduction) and its
// effect mode, applied to the camera while its preview runs.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Indexed by effect item, in the same order as EffectSliders, EffectLabels and the step buttons;
// an entry out of place would log the wrong effect. The texts are only marked for translation here
// and go through tr() when a log line is written.
const char* const kEffectLogTexts[kEffectItems] = {
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Brightness"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Contrast"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Saturation"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Hue"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Sharpness"),
    QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Noise Reduction"),
};

// The device type whose cameras have no camera-parameter dialog.
constexpr std::uint16_t kTypeWithoutCameraDialog = 2301;

} // namespace

// The position in the array is the item number the logic uses for its levels, so slider 2 is
// saturation and its moves go to SetEffectLevel as item 2. The labels, step buttons and log texts
// must keep this order too.
std::array<CSlider*, 6> CStreamConfig::EffectSliders() const
{
    return {m_pForm->m_pSlider_Brightness, m_pForm->m_pSlider_Contrast,
            m_pForm->m_pSlider_Saturation, m_pForm->m_pSlider_Hue,
            m_pForm->m_pSlider_Sharpness,  m_pForm->m_pSlider_Noisa};
}

std::array<QLabel*, 6> CStreamConfig::EffectLabels() const
{
    return {m_pForm->m_pBrightnessLabel, m_pForm->m_pContrastLabel,
            m_pForm->m_pSaturationLabel, m_pForm->m_pHueLabel,
            m_pForm->m_pSharpnessLabel,  m_pForm->m_pNoiseLabel};
}

// The item is not checked and indexes all three tables, so it must lie between 0 and kEffectItems
// - 1.
void CStreamConfig::ShowEffectRow(int item, bool visible)
{
    // The step buttons at the slider's ends come and go with it.
    QToolButton* const steps[kEffectItems][2] = {
        {m_pForm->btnBrightDecrease, m_pForm->btnBrightEnlarge},
        {m_pForm->btnContrastDecrease, m_pForm->btnContrastEnlarge},
        {m_pForm->btnSaturationDecrease, m_pForm->btnSaturationEnlarge},
        {m_pForm->btnHueDecrease, m_pForm->btnHueEnlarge},
        {m_pForm->m_pbtnSharpnessDecrease, m_pForm->m_pbtnSharpnessEnlarge},
        {m_pForm->m_pbtnNoiseDecrease, m_pForm->m_pbtnNoiseEnlarge}};
    EffectLabels()[std::size_t(item)]->setVisible(visible);
    EffectSliders()[std::size_t(item)]->setVisible(visible);
    for (QToolButton* pStep : steps[item])
        pStep->setVisible(visible);
}

// The mode combo is filled before its signal is connected, and each fixed range is set before the
// slider's signals are, so neither step reaches the camera as if the operator had chosen
// something.
void CStreamConfig::InitialPictureControls()
{
    ShowVideoEffectMode(false);
    UpdatePictureRowsForMode(0);
    FillDefaultVideoEffectModes();
    connect(m_pForm->m_pVideoEffectModeCmb, &QComboBox::currentIndexChanged, this,
            &CStreamConfig::OnVideoEffectModeChange);
    const std::array<CSlider*, 6> sliders = EffectSliders();
    for (int item = 0; item < kEffectItems; ++item) {
        CSlider* pSlider = sliders[std::size_t(item)];
        // Only the level items have the fixed range of 1 to 10; sharpness and noise reduction get
        // theirs from the camera's ability in ShowStreamInfo_Picture.
        if (item < kEffectLevelItems) {
            pSlider->setRange(1, 10);
            pSlider->SetShowValueTip(true);
        }
        connect(pSlider, &QSlider::valueChanged, this, [this, item](int value) {
            // Values go to the camera only while its picture shows the effect.
            if (m_pPreviewWnd != nullptr && m_pPreviewWnd->IsPreviewing())
                m_pLogic->SetEffectLevel(item, value);
        });
        // Moves are sent by valueChanged; the release only decides whether to log. With 6
        // confirmed, a drag to 8 writes one log line on release, and a second release at 8 writes
        // none.
        connect(pSlider, &CSlider::SignalSliderChangedReleased, this, [this, item](int value) {
            if (m_pLogic->ConfirmEffectLevel(item, value))
                m_pLogic->WriteOperationLog(m_pLogic->Stream(), kOperationLogQuality,
                                            tr(kEffectLogTexts[item]));
        });
    }
    connect(m_pForm->m_pbtnPictureDefault, &QPushButton::clicked, this,
            &CStreamConfig::OnBtnPictureDefault);
    connect(m_pLogic, &CStreamConfigLogic::SignalEffectRead, this,
            &CStreamConfig::ShowVideoEffect);
    connect(m_pLogic, &CStreamConfigLogic::SignalEffectModeValues, this,
            &CStreamConfig::ShowVideoEffect);
    connect(m_pLogic, &CStreamConfigLogic::SignalEffectDefaults, this,
            [this](const VideoEffectValues& values) {
                // Each slider that moves sends its item, as if the operator moved it.
                const std::array<CSlider*, 6> sliders = EffectSliders();
                // The signals stay unblocked on purpose, unlike in ShowVideoEffect. setValue emits
                // valueChanged only when the value differs, so a slider already at its default
                // sends nothing.
                for (std::size_t item = 0; item < sliders.size(); ++item)
                    sliders[item]->setValue(values[item]);
            });
    // The logic puts the confirmed levels back into Effect() before it emits this, so the sliders
    // return to them ahead of the message.
    connect(m_pLogic, &CStreamConfigLogic::SignalEffectFailed, this, [this] {
        ShowVideoEffect();
        if (CBusinessInterfaceMgr* pMessages = m_context.Business())
            pMessages->ShowEventInformation(tr("Set camera parameters failed. "), this);
    });
    // The empty page: no camera, so no modes and the rows of Custom.
    ShowStreamInfo_Picture();
}

void CStreamConfig::ShowVideoEffectMode(bool show)
{
    m_pForm->m_pVideoEffectModeLabel->setVisible(show);
    m_pForm->m_pVideoEffectModeCmb->setVisible(show);
}

// Clearing and adding items moves the current index, so once OnVideoEffectModeChange is connected
// a caller must block the combo's signals. The mode number travels as item data, since the
// position in the list need not equal it.
void CStreamConfig::FillVideoEffectModes(const std::vector<tagEffectMode>& modes)
{
    QComboBox* pCombo = m_pForm->m_pVideoEffectModeCmb;
    pCombo->clear();
    for (const tagEffectMode& mode : modes)
        pCombo->addItem(tr(mode.text), mode.mode);
}

void CStreamConfig::FillDefaultVideoEffectModes()
{
    FillVideoEffectModes(CStreamPictureRules::DefaultModes());
}

// The rows are set from the ability first and from the mode last, so where the mode has rules for
// the rows they have the final word.
void CStreamConfig::ShowStreamInfo_Picture()
{
    const Vantic::VideoPicAbility& ability = m_pLogic->PictureAbility();
    const Vantic::ImageParamAbility& effect = ability.VideoInputEffect;
    const bool extended = CStreamPictureRules::IsExtendedEffect(ability);
    if (extended) {
        // The rows follow what the camera offers.
        const bool basic[kEffectLevelItems] = {effect.bright.present, effect.contrast.present,
                                               effect.saturation.present, effect.hue.present};
        for (int item = 0; item < kEffectLevelItems; ++item)
            ShowEffectRow(item, basic[item]);
        m_pForm->m_pbtnPictureDefault->setVisible(true);
    }
    const Vantic::AbilityRange* ranges[] = {&effect.sharpness, &effect.denoising};
    for (int i = 0; i < 2; ++i) {
        // The index is added to EFFECT_SHARPNESS, so noise reduction must be the item right after
        // sharpness, as it is in the slider array.
        const int item = EFFECT_SHARPNESS + i;
        const bool offered = ability.present && ranges[i]->present;
        ShowEffectRow(item, offered);
        if (!offered)
            continue;
        CSlider* pSlider = EffectSliders()[std::size_t(item)];
        // A new range can push the current value inside it and emit valueChanged, which would send
        // a level nobody chose.
        const QSignalBlocker blocker(pSlider);
        pSlider->setRange(int(ranges[i]->Min), int(ranges[i]->Max));
        pSlider->SetShowValueTip(true);
    }
    const bool modes = m_pLogic->SupportsEffectMode();
    ShowVideoEffectMode(modes);
    int mode = kEffectModeCustom;
    if (modes) {
        mode = m_pLogic->StoredEffectMode();
        // Default looks up the mode the camera shows.
        m_pLogic->SetEffectMode(mode);
        QComboBox* pCombo = m_pForm->m_pVideoEffectModeCmb;
        // Refilling and selecting would otherwise run OnVideoEffectModeChange and write a mode to
        // the camera merely because the page was shown.
        const QSignalBlocker blocker(pCombo);
        FillVideoEffectModes(CStreamPictureRules::OfferedModes(ability));
        Vantic::SelectChoice(pCombo, mode);
    }
    UpdatePictureRowsForMode(mode);
    m_pForm->m_pBtnCCDParam->setVisible(m_pLogic->DeviceTypeCode() != kTypeWithoutCameraDialog);
}

void CStreamConfig::UpdatePictureRowsForMode(int mode)
{
    const tagPictureRows rows = CStreamPictureRules::RowsForMode(
        mode, m_pLogic->IsExtendedEffect(), m_pLogic->CameraParam(), m_pLogic->Channel());
    // When the mode does not govern the rows, they stay as the ability or an earlier mode left
    // them.
    if (!rows.follows)
        return;
    for (int item = 0; item < kEffectItems; ++item)
        ShowEffectRow(item, rows.rows[std::size_t(item)]);
    m_pForm->m_pbtnPictureDefault->setVisible(rows.defaultButton);
}

void CStreamConfig::OnVideoEffectModeChange(int index)
{
    // An emptied combo reports index -1, which has no mode behind it.
    if (m_pLogic->UserID() < 0 || index < 0)
        return;
    const int mode = m_pForm->m_pVideoEffectModeCmb->itemData(index).toInt();
    // The rows change at once; the levels of the new mode follow later, when the logic emits
    // SignalEffectModeValues or SignalEffectRead.
    UpdatePictureRowsForMode(mode);
    update();
    m_pLogic->ChangeEffectMode(mode);
}

void CStreamConfig::ShowVideoEffect()
{
    const CStreamConfigLogic::EffectLevels& values = m_pLogic->Effect();
    const std::array<CSlider*, 6> sliders = EffectSliders();
    for (std::size_t item = 0; item < sliders.size(); ++item) {
        // Showing the camera's own values sends nothing back.
        const QSignalBlocker blocker(sliders[item]);
        // The slider bounds the value to its range, so a level outside it shows at the nearer end
        // while the logic keeps the number.
        sliders[item]->setValue(values[item]);
    }
}

void CStreamConfig::OnBtnPictureDefault()
{
    if (m_pPreviewWnd == nullptr || !m_pPreviewWnd->IsPreviewing())
        return;
    // An extended camera's defaults come back through SignalEffectDefaults, perhaps after a query,
    // and the sliders that move then do the sending.
    if (m_pLogic->IsExtendedEffect()) {
        m_pLogic->RestoreEffectDefaults();
        return;
    }
    // The four levels go out as one record. ShowVideoEffect then moves the sliders with their
    // signals blocked, so they are not sent a second time; sharpness and noise reduction stay as
    // they are.
    m_pLogic->SetEffectLevels({6, 6, 6, 6});
    ShowVideoEffect();
}

void CStreamConfig::OnPreviewStarted()
{
    // A slider moved while no preview ran sent nothing, so the levels are read again to bring the
    // sliders back in line.
    m_pLogic->RefreshVideoEffect();
    // Every new preview gets the draw mode of the tab.
    SetDrawAreaType(m_nCurPage);
    UpdatePTZControl(true);
}

void CStreamConfig::OnPreviewEnded()
{
    UpdatePTZControl(false);
}
