#include "ui/CameraSettingsDialogs/CCDParam.h"

#include "ui_CCDParam.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/Context/UiContext.h"

#include <QKeyEvent>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

using namespace Vantic;

namespace {

constexpr int kExposurePage = 2;
constexpr int kHostWidth = 868;
constexpr int kHostHeight = 600;

} // namespace

CCDParam::CCDParam(CUiContext& context, QWidget* parent)
    : CMutiroleDialog(parent)
    , m_pForm(std::make_unique<Ui::CCDParamClass>())
    , m_context(context)
{
    m_pLogic = new CCDParamLogic(this);
    m_pForm->setupUi(this);

    auto* pHost = new CBaseDialog(nullptr, false, false, false, false, true);
    pHost->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    pHost->ShowCloseBtn(true);
    pHost->setFixedSize(kHostWidth, kHostHeight);
    SetHostDialog(pHost);

    Ui::CCDParamClass& ui = *m_pForm;
    ui.m_pStackedWidget->setCurrentIndex(0);
    connect(ui.m_pBtnSave, &QPushButton::clicked, this, &CCDParam::OnSave);
    connect(ui.m_pListWidget, &QListWidget::currentRowChanged, this,
            &CCDParam::OnListItemChanged);
    connect(ui.m_pComboBoxExposureTime, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCDParam::OnExposureTimeChanged);
    connect(ui.m_pComboBoxIrisMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCDParam::OnIrisModeChanged);
    connect(ui.m_pComboBoxWDRMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCDParam::OnWDRModeChanged);
    connect(ui.m_pComboBoxDayNightFilterMode, qOverload<int>(&QComboBox::currentIndexChanged),
            this, &CCDParam::OnDayNightFilterChanged);
    connect(ui.m_pComboBoxGammaCorrection, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCDParam::OnGammaCorrectionChanged);
    connect(ui.m_pComboBoxBackLightMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCDParam::OnBackLightChanged);
    connect(ui.m_pComboBoxDNRMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCDParam::OnDNRChanged);
    connect(ui.m_pBtnDefault, &QPushButton::clicked, this, &CCDParam::OnBtnDefault);
    for (CSlider* pSlider : findChildren<CSlider*>())
        pSlider->SetShowValueTip(true);

    connect(m_pLogic, &CCDParamLogic::SignalSaved, this, &CCDParam::OnSaved);
    connect(m_pLogic, &CCDParamLogic::SignalDefaultWritten, this, [this](bool written) {
        SetBusy(false);
        if (written)
            ShowInformation(tr("Default."));
    });
    connect(m_pLogic, &CCDParamLogic::SignalClosingWritten, this, [this](bool written) {
        SetBusy(false);
        ShowInformation(written ? tr("Save successful.") : tr("Save failed!"));
        FinishClose(true);
    });
    connect(m_pLogic, &CCDParamLogic::SignalWriteEnded, this,
            [this](const QString& text, bool closing) {
                SetBusy(false);
                if (CBusinessInterfaceMgr* pMessages = m_context.Business())
                    pMessages->ShowEventInformation(text, this);
                // The panel closes all the same, without the reboot question, which would
                // call the save successful.
                if (closing)
                    FinishClose(false);
            });
}

CCDParam::~CCDParam() = default;

bool CCDParam::Init(int userID, int channel, const QString& deviceName,
                    const tagCameraParamCapability& capability, const CCDParamBlock& block)
{
    if (!m_pLogic->Init(userID, channel, deviceName, capability, block))
        return false;
    FillPages();
    return true;
}

void CCDParam::FillPages()
{
    Ui::CCDParamClass& ui = *m_pForm;
    for (int row = 0; row < kPages; ++row)
        ui.m_pListWidget->setRowHidden(row, false);
    // Without an entry for the channel nothing can be offered or saved.
    const bool hasEntry = m_pLogic->Entry() != nullptr;
    ui.m_pStackedWidget->setEnabled(hasEntry);
    ui.m_pBtnSave->setEnabled(hasEntry);
    ui.m_pBtnDefault->setEnabled(hasEntry && ui.m_pStackedWidget->currentIndex() == 0);
    if (!hasEntry)
        return;
    const std::array<std::function<bool()>, kPages> fills = {
        [this] { return FillVideoPage(); },    [this] { return FillWhiteBalancePage(); },
        [this] { return FillExposurePage(); }, [this] { return FillWDRPage(); },
        [this] { return FillDayNightPage(); }, [this] { return FillGammaPage(); },
        [this] { return FillDNRPage(); },      [this] { return FillBackLightPage(); },
        [this] { return FillOtherPage(); },
    };
    bool current = false;
    for (int page = 0; page < kPages; ++page) {
        if (!fills[size_t(page)]()) {
            ui.m_pListWidget->setRowHidden(page, true);
        } else if (!current) {
            ui.m_pListWidget->setCurrentRow(page);
            current = true;
        }
    }
}

void CCDParam::ReadPages()
{
    if (m_pLogic->Entry() == nullptr)
        return;
    ReadVideoPage();
    ReadWhiteBalancePage();
    ReadExposurePage();
    ReadWDRPage();
    ReadDayNightPage();
    ReadGammaPage();
    ReadDNRPage();
    ReadBackLightPage();
    ReadOtherPage();
}

void CCDParam::ClearLists()
{
    for (QComboBox* pBox : findChildren<QComboBox*>()) {
        const QSignalBlocker blocker(pBox);
        pBox->clear();
    }
}

void CCDParam::OnListItemChanged(int row)
{
    Ui::CCDParamClass& ui = *m_pForm;
    if (row == ui.m_pStackedWidget->currentIndex())
        return;
    ui.m_pStackedWidget->setCurrentIndex(row);
    ui.m_pBtnDefault->setEnabled(row == 0 && m_pLogic->Entry() != nullptr);
}

void CCDParam::ShowExposureTimeTip()
{
    Ui::CCDParamClass& ui = *m_pForm;
    ui.m_pStackedWidget->setCurrentIndex(kExposurePage);
    ui.m_pListWidget->setCurrentRow(kExposurePage);
    CToolTip::showText(ui.m_pLineEditExposureTime->mapToGlobal(QPoint(0, 0)),
                       tr("Input exposure time is not correct."), ui.m_pLineEditExposureTime);
}

void CCDParam::SetBusy(bool busy)
{
    Ui::CCDParamClass& ui = *m_pForm;
    const bool hasEntry = m_pLogic->Entry() != nullptr;
    ui.m_pBtnSave->setEnabled(!busy && hasEntry);
    ui.m_pBtnDefault->setEnabled(!busy && hasEntry && ui.m_pStackedWidget->currentIndex() == 0);
}

void CCDParam::ShowInformation(const QString& text)
{
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowInformation(text, this);
}

void CCDParam::OnSave()
{
    if (m_pLogic->IsWriting() || m_pLogic->Entry() == nullptr)
        return;
    if (!CheckExposureTime()) {
        ShowExposureTimeTip();
        return;
    }
    ReadPages();
    if (!m_pLogic->IsModified()) {
        ShowInformation(tr("Save successful!"));
        return;
    }
    SetBusy(true);
    m_pLogic->Save();
}

void CCDParam::OnSaved(bool written, bool powerLineChanged, bool capabilityRead,
                       int capabilityError)
{
    SetBusy(false);
    if (!written) {
        ShowInformation(tr("Save failed!"));
        return;
    }
    ShowInformation(powerLineChanged ? tr("Save successful.") : tr("Save successful!"));
    if (capabilityRead && m_pLogic->Capability().present) {
        ClearLists();
        const int row = m_pForm->m_pListWidget->currentRow();
        FillPages();
        if (row >= 0 && !m_pForm->m_pListWidget->isRowHidden(row))
            m_pForm->m_pListWidget->setCurrentRow(row);
        return;
    }
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowEventInformation(
            tr(" Network anomalies, %1 fails to obtain capability set. Error code: %2.")
                .arg(m_pLogic->DeviceName())
                .arg(capabilityError),
            this);
}

void CCDParam::OnBtnDefault()
{
    const CameraParamChannel* pEntry = m_pLogic->Entry();
    if (pEntry == nullptr || m_pLogic->IsWriting())
        return;
    Ui::CCDParamClass& ui = *m_pForm;
    auto level = [](const CSlider* pSlider, const AbilityRange& range) {
        return pSlider->isHidden()
                   ? std::optional<std::uint8_t>()
                   : std::uint8_t(range.Default.present ? range.Default.value : 50);
    };
    tagCCDVideoDefaults defaults;
    defaults.brightness = level(ui.m_pSliderBrightness, pEntry->BrightnessLevel);
    defaults.contrast = level(ui.m_pSliderContrast, pEntry->ContrastLevel);
    defaults.saturation = level(ui.m_pSliderSaturation, pEntry->SaturationLevel);
    defaults.hue = level(ui.m_pSliderHue, pEntry->HueLevel);
    defaults.gain = level(ui.m_pSliderGain, pEntry->GainLevel);
    const AbilityValue& sharpness = pEntry->SharpnessLevel;
    if (!ui.m_pSliderSharpness->isHidden())
        defaults.sharpness = level(ui.m_pSliderSharpness, sharpness.range);
    else if (!ui.m_pcomboBoxSharpness->isHidden())
        defaults.sharpness = sharpness.list.Default.present
                                 ? std::uint8_t(sharpness.list.Default.value)
                                 : m_pLogic->Video(ConfigCopy::AsRead).sharpness;
    const bool changed = m_pLogic->SetVideoDefaults(defaults);
    FillVideoPage();
    if (changed) {
        SetBusy(true);
        m_pLogic->WriteDefault();
    }
}

void CCDParam::DialogCloseSlot()
{
    if (m_bClosing || m_pLogic->IsWriting())
        return;
    ReadPages();
    if (m_pLogic->IsModified()) {
        if (ShowQuestionBox(tr("Information"), tr("Settings modified, do you want to save?"),
                            this)
            == 1) {
            if (!CheckExposureTime()) {
                ShowExposureTimeTip();
                return;
            }
            m_bClosing = true;
            SetBusy(true);
            m_pLogic->SaveOnClose();
            return;
        }
        m_pLogic->ForgetUnsavedRebootChanges();
    }
    FinishClose(true);
}

void CCDParam::FinishClose(bool offerReboot)
{
    m_bClosing = false;
    const CCDParamLogic& logic = *m_pLogic;
    if (logic.m_bPowerLineChanged)
        emit RefreshStreamConfig();
    if (logic.m_bLocalOutputChanged)
        emit LOPChangeReboot();
    if (logic.m_bLineEncodeChanged)
        emit LCChangeReboot();
    if (offerReboot
        && (logic.m_bPowerLineChanged || logic.m_bLocalOutputChanged
            || logic.m_bLineEncodeChanged))
        emit IsNedReboot();
    CMutiroleDialog::DialogCloseSlot();
}

void CCDParam::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Select) {
        event->accept();
        return;
    }
    CMutiroleDialog::keyPressEvent(event);
}
