#include "DSTSettings.h"
#include "ui_DlgDSTSettings.h"

#include "ui/Public/PushButton.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QKeyEvent>

using namespace Vantic;

namespace {

// A list shows a stored index, or nothing for one it does not have.
void SelectIndex(QComboBox* pList, int index)
{
    pList->setCurrentIndex(index >= 0 && index < pList->count() ? index : -1);
}

} // namespace

CDSTSettings::CDSTSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgDSTSettings>())
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(510, 290);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CDSTSettings::SlotSettings);
    connect(m_pForm->m_pChkBoxEnableDST, &QCheckBox::stateChanged, this,
            &CDSTSettings::OnEnableDSTChecked);
    OnEnableDSTChecked(Qt::Unchecked);

    const QString biasTexts[] = {tr("30m"), tr("60m"), tr("90m"), tr("120m")};
    for (int i = 0; i < 4; ++i)
        m_pForm->m_pComboBoxDSTBias->addItem(biasTexts[i], CDSTSettingsLogic::kBiasValues[i]);
}

CDSTSettings::~CDSTSettings() = default;

void CDSTSettings::SetBlock(const ConfigBlock<DstRecord::kBytes>& block)
{
    m_logic.SetBlock(block);
}

void CDSTSettings::ShowDSTInfo()
{
    Ui_DlgDSTSettings& f = *m_pForm;
    const CDSTSettingsLogic::tagRule rule = m_logic.Rule();
    f.m_pChkBoxEnableDST->setChecked(rule.enabled);
    SelectIndex(f.m_pStartMonthComboBox, rule.start.month);
    SelectIndex(f.m_pStartIndexComboBox, rule.start.week);
    SelectIndex(f.m_pStartWeekComboBox, rule.start.weekday);
    SelectIndex(f.m_pEndMonthComboBox, rule.end.month);
    SelectIndex(f.m_pEndIndexComboBox, rule.end.week);
    SelectIndex(f.m_pEndWeekComboBox, rule.end.weekday);
    f.m_pspinBoxStartHour->setValue(rule.start.hour);
    f.m_pspinBoxEndHour->setValue(rule.end.hour);
    SelectChoice(f.m_pComboBoxDSTBias, rule.bias);
}

void CDSTSettings::OnEnableDSTChecked(int state)
{
    Ui_DlgDSTSettings& f = *m_pForm;
    const bool on = state == Qt::Checked;
    for (QWidget* widget :
         {static_cast<QWidget*>(f.m_pLabelDSTStartTime), static_cast<QWidget*>(f.m_pStartMonthComboBox),
          static_cast<QWidget*>(f.m_pStartIndexComboBox), static_cast<QWidget*>(f.m_pStartWeekComboBox),
          static_cast<QWidget*>(f.m_pspinBoxStartHour), static_cast<QWidget*>(f.m_pLabelDSTStartTimeMin),
          static_cast<QWidget*>(f.m_pLabelDSTStopTime), static_cast<QWidget*>(f.m_pEndMonthComboBox),
          static_cast<QWidget*>(f.m_pEndIndexComboBox), static_cast<QWidget*>(f.m_pEndWeekComboBox),
          static_cast<QWidget*>(f.m_pspinBoxEndHour), static_cast<QWidget*>(f.m_pLabelDSTStopTimeMin),
          static_cast<QWidget*>(f.m_pLabelDSTBias), static_cast<QWidget*>(f.m_pComboBoxDSTBias)})
        widget->setEnabled(on);
}

void CDSTSettings::SlotSettings()
{
    Ui_DlgDSTSettings& f = *m_pForm;
    CDSTSettingsLogic::tagRule rule;
    rule.enabled = f.m_pChkBoxEnableDST->isChecked();
    rule.start = {f.m_pStartMonthComboBox->currentIndex(), f.m_pStartIndexComboBox->currentIndex(),
                  f.m_pStartWeekComboBox->currentIndex(), f.m_pspinBoxStartHour->value()};
    rule.end = {f.m_pEndMonthComboBox->currentIndex(), f.m_pEndIndexComboBox->currentIndex(),
                f.m_pEndWeekComboBox->currentIndex(), f.m_pspinBoxEndHour->value()};
    const QVariant bias = f.m_pComboBoxDSTBias->currentData();
    rule.bias = bias.isValid() ? bias.toInt() : 0;
    m_logic.Confirm(rule);
    accept();
}

void CDSTSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
