// The Alarm page: the device's alarm inputs and outputs, their arming schedules, and the
// auxiliary (PIR, wireless, emergency) alarms.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/Public/UiCommon.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/RemoteConfigDialogs/AlarmAction.h"
#include "ui/RemoteConfigDialogs/AuxAlarmAction.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <array>
#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

constexpr int kInputs = CDeviceConfigLogic::kAlarmInputs;
constexpr int kOutputs = CDeviceConfigLogic::kAlarmOutputs;
constexpr int kScheduleKind = 258;
constexpr int kAllDayKind = 34;

} // namespace

void CDeviceConfig::CenterOver(QWidget& window) const
{
    window.adjustSize();
    window.move(mapToGlobal(rect().center()) - window.rect().center());
}

void CDeviceConfig::ShowDeviceInfo_Alarm()
{
    CDeviceConfigForm& f = m_form;
    {
        const QSignalBlocker blockIn(f.m_pcomboBox_AlarmIn);
        const QSignalBlocker blockOut(f.m_pcomboBox_AlarmOut);
        for (const auto& [label, input] : m_logic.AlarmInputs())
            f.m_pcomboBox_AlarmIn->addItem(label, input);
        for (const auto& [label, output] : m_logic.AlarmOutputs())
            f.m_pcomboBox_AlarmOut->addItem(label, output);
    }
    const bool aux = m_logic.HasAuxAlarms();
    f.m_ptabAlarm->setTabEnabled(1, aux);
    if (aux) {
        const QSignalBlocker block(f.m_pcomboBox_AlarmInput);
        const int wireless = m_logic.WirelessAlarmCount();
        for (int w = 0; w < wireless; ++w)
            f.m_pcomboBox_AlarmInput->addItem(tr("Wireless Alarm %1").arg(w + 1), w);
        f.m_pcomboBox_AlarmInput->setCurrentIndex(0);
        m_shownWireless = 0;
        m_shownAuxKind = f.m_pcomboBox_AlarmType->currentData().isValid()
                             ? f.m_pcomboBox_AlarmType->currentData().toInt()
                             : AUX_PIR;
        ShowAuxAlarmSingle();
    }
    f.m_ptabAlarm->setCurrentIndex(0);
    m_shownAlarmIn = f.m_pcomboBox_AlarmIn->count() > 0 ? f.m_pcomboBox_AlarmIn->itemData(0).toInt() : -1;
    {
        const QSignalBlocker block(f.m_pcomboBox_AlarmIn);
        f.m_pcomboBox_AlarmIn->setCurrentIndex(f.m_pcomboBox_AlarmIn->count() > 0 ? 0 : -1);
    }
    ShowAlarmInAction();
    m_shownAlarmOut =
        f.m_pcomboBox_AlarmOut->count() > 0 ? f.m_pcomboBox_AlarmOut->itemData(0).toInt() : -1;
    {
        const QSignalBlocker block(f.m_pcomboBox_AlarmOut);
        f.m_pcomboBox_AlarmOut->setCurrentIndex(f.m_pcomboBox_AlarmOut->count() > 0 ? 0 : -1);
    }
    ShowAlarmOutAction();
}

void CDeviceConfig::ShowAlarmInAction()
{
    if (m_shownAlarmIn < 0 || m_shownAlarmIn >= kInputs)
        return;
    CDeviceConfigForm& f = m_form;
    const tagAlarmInValues values = m_logic.AlarmIn(m_shownAlarmIn);
    f.m_plineEdit_AlarmInIP->setText(m_logic.AlarmInSource(m_shownAlarmIn));
    f.m_plineEdit_AlarmInName->setText(values.name);
    SelectChoice(f.m_pcomboBox_AlarmInStatus, values.contact);
    {
        // Showing an input is no switching of its handling.
        const QSignalBlocker blocker(f.m_pcheckBox_AlarmInEnable);
        f.m_pcheckBox_AlarmInEnable->setChecked(values.handling);
    }
    f.m_pComboboxAlarmInSchedule->setEnabled(values.handling);
    f.m_ppushButton_AlarmInActionSet->setEnabled(values.handling);
    ShowScheduleName(true);
}

void CDeviceConfig::StoreAlarmIn()
{
    CDeviceConfigForm& f = m_form;
    tagAlarmInValues values;
    values.name = f.m_plineEdit_AlarmInName->text();
    values.contact = CurrentChoice(f.m_pcomboBox_AlarmInStatus);
    values.handling = f.m_pcheckBox_AlarmInEnable->isChecked();
    m_logic.SetAlarmIn(m_shownAlarmIn, values);
}

void CDeviceConfig::GetAlarmIn(int index)
{
    if (!IsPageRead(DEVICE_PAGE_ALARM) || index < 0)
        return;
    StoreAlarmIn();
    m_shownAlarmIn = m_form.m_pcomboBox_AlarmIn->itemData(index).toInt();
    ShowAlarmInAction();
}

void CDeviceConfig::ShowAlarmOutAction()
{
    if (m_shownAlarmOut < 0 || m_shownAlarmOut >= kOutputs)
        return;
    CDeviceConfigForm& f = m_form;
    f.m_plineEdit_AlarmOutIP->setText(m_logic.AlarmOutSource(m_shownAlarmOut));
    SelectChoice(f.m_pcomboBox_AlarmOutDelay, m_logic.AlarmOutDelay(m_shownAlarmOut));
    ShowScheduleName(false);
}

void CDeviceConfig::StoreAlarmOut()
{
    m_logic.SetAlarmOutDelay(m_shownAlarmOut, CurrentChoice(m_form.m_pcomboBox_AlarmOutDelay));
}

void CDeviceConfig::GetAlarmOut(int index)
{
    if (!IsPageRead(DEVICE_PAGE_ALARM) || index < 0)
        return;
    StoreAlarmOut();
    m_shownAlarmOut = m_form.m_pcomboBox_AlarmOut->itemData(index).toInt();
    ShowAlarmOutAction();
}

void CDeviceConfig::ShowAuxAlarmSingle()
{
    CDeviceConfigForm& f = m_form;
    const tagAuxAlarmValues values = m_logic.AuxAlarm(m_shownAuxKind, m_shownWireless);
    if (!values.present)
        return;
    const QSignalBlocker block(f.m_pcheckBox_EnableAlarm);
    const bool named = m_shownAuxKind != AUX_EMERGENCY;
    if (named)
        f.m_plineEdit_AlarmName->setText(values.name);
    f.m_pcheckBox_EnableAlarm->setChecked(values.enabled);
    f.m_pcheckBox_EnableAlarm->setEnabled(named);
    f.m_plabel_AlarmInput->setVisible(m_shownAuxKind == AUX_WIRELESS);
    f.m_pcomboBox_AlarmInput->setVisible(m_shownAuxKind == AUX_WIRELESS);
    f.m_plabelAlarmName->setVisible(named);
    f.m_plineEdit_AlarmName->setVisible(named);
    f.m_ppushButton_ActionSet->setEnabled(f.m_pcheckBox_EnableAlarm->isChecked());
}

void CDeviceConfig::SetAuxAlarmSingle()
{
    tagAuxAlarmValues values;
    values.name = m_form.m_plineEdit_AlarmName->text();
    values.enabled = m_form.m_pcheckBox_EnableAlarm->isChecked();
    m_logic.SetAuxAlarm(m_shownAuxKind, m_shownWireless, values);
}

void CDeviceConfig::OnAlarmTypeChanged(int index)
{
    if (!IsPageRead(DEVICE_PAGE_ALARM) || index < 0)
        return;
    SetAuxAlarmSingle();
    m_shownAuxKind = m_form.m_pcomboBox_AlarmType->itemData(index).toInt();
    ShowAuxAlarmSingle();
}

void CDeviceConfig::OnWirelessChanged(int index)
{
    if (!IsPageRead(DEVICE_PAGE_ALARM) || index < 0)
        return;
    if (!m_logic.AuxAlarm(AUX_WIRELESS, 0).present)
        return;
    if (m_shownAuxKind == AUX_WIRELESS)
        SetAuxAlarmSingle();
    const int wireless = m_form.m_pcomboBox_AlarmInput->itemData(index).toInt();
    if (wireless < 0 || wireless > 7)
        return;
    m_shownWireless = wireless;
    ShowAuxAlarmSingle();
}

void CDeviceConfig::OnAlarmState()
{
    m_form.m_ppushButton_ActionSet->setEnabled(m_form.m_pcheckBox_EnableAlarm->isChecked());
}

void CDeviceConfig::SetAlarmInState()
{
    CDeviceConfigForm& f = m_form;
    const bool on = f.m_pcheckBox_AlarmInEnable->isChecked();
    f.m_pComboboxAlarmInSchedule->setEnabled(on);
    f.m_ppushButton_AlarmInActionSet->setEnabled(on);
    if (!on || !m_logic.ArmAllDayOnHandling(m_shownAlarmIn))
        return;
    // Handling switched on: the input is armed all day until its schedule is edited.
    const QString name = ScheduleTemplateNames(m_context.ScheduleTemplates(), kAllDayKind)
                             .GetTemplateName(0);
    f.m_pComboboxAlarmInSchedule->clear();
    f.m_pComboboxAlarmInSchedule->addItem(name);
    f.m_pComboboxAlarmInSchedule->setToolTip(UiToolkit::PlainToolTip(name));
}

void CDeviceConfig::ShowScheduleName(bool input)
{
    tagDeviceConfigData& data = *m_pData;
    const int number = input ? m_shownAlarmIn : m_shownAlarmOut;
    if (number < 0)
        return;
    const bool holidays =
        data.Types().SupportsHolidaySchedule(data.TypeCode()) && m_bHolidayEnabled;
    const ScheduleMap schedule = m_logic.AlarmSchedule(input, number, holidays);
    // The template's name as the editor shows it (the operator may have renamed it); the
    // editor itself is built when the operator opens it.
    ScheduleTemplateNames names(m_context.ScheduleTemplates(), kScheduleKind);
    if (data.Types().IsIPCType(data.TypeCode()))
        names.SetMaxSegmentCount(4);
    const QString name = names.NameOf(schedule);
    QComboBox* box = input ? static_cast<QComboBox*>(m_form.m_pComboboxAlarmInSchedule)
                           : static_cast<QComboBox*>(m_form.m_pComboboxAlarmOutSchedule);
    box->clear();
    box->addItem(name);
    box->setToolTip(UiToolkit::PlainToolTip(name));
}

void CDeviceConfig::EditSchedule(bool input)
{
    tagDeviceConfigData& data = *m_pData;
    const int number = input ? m_shownAlarmIn : m_shownAlarmOut;
    if (number < 0 || number >= (input ? kInputs : kOutputs))
        return;
    const bool holidaySupport = data.Types().SupportsHolidaySchedule(data.TypeCode());
    const bool holidays = holidaySupport && m_bHolidayEnabled;
    ScheduleWidget editor(m_context.ScheduleTemplates(), kScheduleKind, m_bHolidayEnabled, this,
                          false);
    if (data.Types().IsIPCType(data.TypeCode()))
        editor.SetMaxSegmentCount(4);
    editor.SetSchedule(m_logic.AlarmSchedule(input, number, holidays));
    CenterOver(editor);
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleMap edited = editor.GetSchedule();
    QComboBox* box = input ? static_cast<QComboBox*>(m_form.m_pComboboxAlarmInSchedule)
                           : static_cast<QComboBox*>(m_form.m_pComboboxAlarmOutSchedule);
    const QString name = editor.GetCheckedTemplateName();
    box->clear();
    box->addItem(name);
    box->setToolTip(UiToolkit::PlainToolTip(name));
    m_logic.SetAlarmSchedule(input, number, edited, holidaySupport);
}

void CDeviceConfig::OnShowAlarmInSchedule()
{
    EditSchedule(true);
}

void CDeviceConfig::OnShowAlarmOutSchedule()
{
    EditSchedule(false);
}

void CDeviceConfig::ShowAlarmInActionDlg()
{
    if (m_shownAlarmIn < 0 || m_shownAlarmIn >= kInputs)
        return;
    tagDeviceConfigData& data = *m_pData;
    CAlarmActionEdit::Sources sources;
    sources.analogCount = m_logic.AnalogChannelCount();
    sources.deviceType = data.TypeCode();
    sources.ipParams = data.ipParamsRead ? data.ipParams.W() : nullptr;
    sources.ipParamsV31 = data.ipParamsV31Read ? data.ipParamsV31.data() : nullptr;
    sources.ipAlarmOut = data.ipAlarmOutTable.data();
    sources.outputExists = m_logic.AlarmOutputsPresent();
    const std::uint16_t type = data.TypeCode();
    const bool ftp = m_pData->Types().SupportsPictureToFtpLinkage(type)
                     || (data.HasSoftware() && data.basic.software.UploadFTP);
    const CAlarmActionEdit::Block edited = m_logic.AlarmInAction(m_shownAlarmIn);

    CAlarmAction editor(this);
    editor.SetTitle(tr("Alarm In Action Settings"));
    editor.SetAlarmAction(edited, sources, type, ftp,
                          m_pData->Types().IsDecoderType(type) ? CAlarmAction::DecoderLayout::On
                                                               : CAlarmAction::DecoderLayout::Off);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_logic.SetAlarmInAction(m_shownAlarmIn, editor.GetAlarmAction());
}

void CDeviceConfig::OnActionSet()
{
    const int kind = m_shownAuxKind;
    const std::vector<std::uint8_t> action = m_logic.AuxAction(kind, m_shownWireless);
    if (action.empty())
        return;
    CAuxAlarmAction editor(this);
    editor.SetTitle(kind == CAuxAlarmActionEdit::Pir        ? tr("PIR Alarm Action Settings")
                    : kind == CAuxAlarmActionEdit::Wireless ? tr("Wireless Alarm Action Settings")
                                                            : tr("Emergency Alarm Action Settings"));
    editor.ShowActionInfo(action, kind, m_logic.AnalogChannelCount(), m_logic.AlarmOutputsPresent());
    if (editor.exec() != QDialog::Accepted)
        return;
    m_logic.SetAuxAction(kind, m_shownWireless, editor.GetActionInfo());
}

void CDeviceConfig::OnBtnEditTempAlarm()
{
    ScheduleWidget editor(m_context.ScheduleTemplates(), 260, m_bHolidayEnabled, this,
                          false);
    if (m_pData->Types().IsIPCType(m_pData->TypeCode()))
        editor.SetMaxSegmentCount(4);
    CenterOver(editor);
    editor.exec();
}

void CDeviceConfig::SetDeviceInfo_Alarm()
{
    StoreAlarmIn();
    StoreAlarmOut();
    if (m_pData->alarmAbility.present)
        SetAuxAlarmSingle();
}
