#include "ui/CameraSettingsDialogs/AdvancedRecordCfg.h"

#include "ui_AdvancedRecordCfg.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

using namespace Vantic;

namespace {

constexpr std::uint32_t kMaxDurationDays = 60;

const char* const kPreRecordTexts[] = {
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No PreRecord"), QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10s"),          QT_TRANSLATE_NOOP("AdvancedRecordCfg", "15s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "20s"),          QT_TRANSLATE_NOOP("AdvancedRecordCfg", "25s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "30s"),          QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No Limit")};
const char* const kPostRecordTexts[] = {
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5s"),  QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "30s"), QT_TRANSLATE_NOOP("AdvancedRecordCfg", "1m"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "2m"),  QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5m"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10m")};

// A shown list with a current item gives its code; a disabled one keeps the stored value
// too (the form locks the rows the device's type does not take).
template <class Value>
void ReadEnabledChoice(const QComboBox* pBox, Value& value)
{
    if (pBox->isEnabled())
        ReadShownChoice(pBox, value);
}

} // namespace

AdvancedRecordCfg::AdvancedRecordCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::AdvancedRecordCfgClass>())
    , m_context(context)
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(390, 272);
    ShowCloseBtn(true);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &AdvancedRecordCfg::SlotSettings);

    Ui::AdvancedRecordCfgClass& ui = *m_pForm;
    for (int code = 0; code < 8; ++code)
        ui.m_pcomboBox_PreRecord->addItem(tr(kPreRecordTexts[code]), code);
    for (int code = 0; code < 7; ++code)
        ui.m_pcomboBox_PostRecord->addItem(tr(kPostRecordTexts[code]), code);
    for (QComboBox* pBox :
         {ui.m_pcomboBox_Redundant, ui.m_pcomboBox_AudioRecord, ui.m_pcomboBox_EnableCabac}) {
        pBox->addItem(tr("No"), 0);
        pBox->addItem(tr("Yes"), 1);
    }
    ui.m_plineEdit_Duration->setValidator(new CIntValidator(0, int(kMaxDurationDays), this));
    ui.m_plineEdit_Duration->setToolTip(tr("Duration ranges from 0 to 60."));
}

AdvancedRecordCfg::~AdvancedRecordCfg() = default;

void AdvancedRecordCfg::ResetPreRecordList()
{
    m_pForm->m_pcomboBox_PreRecord->clear();
    for (int code = 0; code < 7; ++code)
        m_pForm->m_pcomboBox_PreRecord->addItem(tr(kPreRecordTexts[code]), code);
}

void AdvancedRecordCfg::ShowRecordParams(bool redundancy)
{
    Ui::AdvancedRecordCfgClass& ui = *m_pForm;
    // The CABAC switch is carried, never edited here.
    ui.m_pEnableCabaclabel->hide();
    ui.m_pcomboBox_EnableCabac->hide();
    const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
    const bool advanced = pTypes != nullptr && pTypes->SupportsAdvancedRecordParams(m_typeCode);
    ui.m_plineEdit_Duration->setEnabled(advanced);
    ui.m_pcomboBox_Redundant->setEnabled(advanced);
    ui.m_pcomboBox_AudioRecord->setEnabled(advanced);
    if (m_typeCode == kShortPreRecordType) {
        ui.m_plineEdit_Duration->setEnabled(true);
        ui.label_5->hide();
        ui.m_pcomboBox_AudioRecord->hide();
    }
    if (!redundancy) {
        ui.label_4->hide();
        ui.m_pcomboBox_Redundant->hide();
    }
    SelectChoice(ui.m_pcomboBox_PreRecord, int(m_values.preRecord));
    SelectChoice(ui.m_pcomboBox_PostRecord, int(m_values.postRecord));
    if (m_values.duration > kMaxDurationDays)
        m_values.duration = kMaxDurationDays;
    ui.m_plineEdit_Duration->setText(QString::number(m_values.duration));
    SelectChoice(ui.m_pcomboBox_Redundant, m_values.redundant);
    SelectChoice(ui.m_pcomboBox_AudioRecord, m_values.audioRecord);
    SelectChoice(ui.m_pcomboBox_EnableCabac, m_values.cabac);
}

void AdvancedRecordCfg::SlotSettings()
{
    Ui::AdvancedRecordCfgClass& ui = *m_pForm;
    ReadEnabledChoice(ui.m_pcomboBox_PreRecord, m_values.preRecord);
    ReadEnabledChoice(ui.m_pcomboBox_PostRecord, m_values.postRecord);
    if (ui.m_plineEdit_Duration->isEnabled())
        m_values.duration = std::uint16_t(ui.m_plineEdit_Duration->text().trimmed().toUInt());
    ReadEnabledChoice(ui.m_pcomboBox_Redundant, m_values.redundant);
    ReadEnabledChoice(ui.m_pcomboBox_AudioRecord, m_values.audioRecord);
    accept();
}
