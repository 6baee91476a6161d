// The Alarm page: the device's alarm inputs and outputs, their arming schedules, and the
// auxiliary (PIR, wireless, emergency) alarms.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include "ui/DeviceConfig/DeviceConfigSchedule.h"
#include "ui/DeviceConfig/DeviceConfigWidgets.h"

#include "ui/Public/Context/UiContext.h"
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
using DeviceConfigUi::CurrentData;
using DeviceConfigUi::FormatAlarmInName;
using DeviceConfigUi::FormatAlarmOutName;
using DeviceConfigUi::SelectByData;

namespace {

constexpr int kLocalPorts = 32;
constexpr int kInputs = 160;
constexpr int kOutputs = 96;
constexpr int kScheduleKind = 258;
constexpr int kAllDayKind = 34;

// The IP device ids of the 64 IP channels, for the "D<n>" labels.
std::array<std::uint8_t, 64> ChannelDeviceIds(const tagDeviceConfigData& data)
{
    std::array<std::uint8_t, 64> ids{};
    for (int channel = 0; channel < 64; ++channel)
        ids[std::size_t(channel)] = std::uint8_t(data.SourceDevice(channel));
    return ids;
}

// Where an IP alarm input or output comes from: the IP device's address.
QString PortSource(const tagDeviceConfigData& data, const std::uint8_t* table, int entry)
{
    const int device = U8(table, IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * std::size_t(entry)
                                     + IPAlarmTable::kDeviceId);
    if (device == 0)
        return CDeviceConfig::tr("Off Line");
    if (device > 64)
        return QString();
    return QString::fromLatin1(
        IPv4(data.ipParams.W(), IPParams::Device(device - 1) + IPParams::kDeviceAddress).c_str());
}

IPChanRef EntryRef(const std::uint8_t* table, int entry)
{
    const std::size_t at = IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * std::size_t(entry);
    return IPChanRef{U8(table, at + IPAlarmTable::kDeviceId), U8(table, at + IPAlarmTable::kNumber)};
}

// The first auxiliary entry of a kind, or -1: the page shows and stores that one.
int FirstAuxEntry(const std::uint8_t* aux, int kind)
{
    for (int entry = 0; entry < AuxAlarm::kEntryCount; ++entry) {
        if (U8(aux, AuxAlarm::Entry(entry) + AuxAlarm::kKind) == kind)
            return entry;
    }
    return -1;
}

} // namespace

void CDeviceConfig::CenterOver(QWidget& window) const
{
    window.adjustSize();
    window.move(mapToGlobal(rect().center()) - window.rect().center());
}

void CDeviceConfig::ShowDeviceInfo_Alarm()
{
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const bool type2301 = data.TypeCode() == 2301;
    const std::array<std::uint8_t, 64> ids = ChannelDeviceIds(data);
    {
        const QSignalBlocker blockIn(f.m_pcomboBox_AlarmIn);
        const QSignalBlocker blockOut(f.m_pcomboBox_AlarmOut);
        for (int input = 0; input < kLocalPorts; ++input) {
            if (U32(data.alarmIn[std::size_t(input)].W(), 0) != 0)
                f.m_pcomboBox_AlarmIn->addItem(FormatAlarmInName(input), input);
        }
        for (int input = kLocalPorts; input < kInputs && data.ipParamsRead; ++input) {
            if (U32(data.alarmIn[std::size_t(input)].W(), 0) == 0)
                continue;
            const IPChanRef ref = EntryRef(data.ipAlarmInTable.data(), input - kLocalPorts);
            const std::string label = type2301 ? FormatIPChanLabelInById(ref)
                                               : FormatIPChanLabelIn(ids.data(), ids.size(), ref);
            f.m_pcomboBox_AlarmIn->addItem(QString::fromStdString(label), input);
        }
        for (int output = 0; output < kLocalPorts; ++output) {
            if (U32(data.alarmOut[std::size_t(output)].W(), 0) != 0)
                f.m_pcomboBox_AlarmOut->addItem(FormatAlarmOutName(output), output);
        }
        for (int entry = 0; entry < kOutputs - kLocalPorts && data.ipParamsRead; ++entry) {
            const IPChanRef ref = EntryRef(data.ipAlarmOutTable.data(), entry);
            if (ref.byDeviceId == 0)
                continue;
            const std::string label = type2301 ? FormatIPChanLabelOutById(ref)
                                               : FormatIPChanLabelOut(ids.data(), ids.size(), ref);
            f.m_pcomboBox_AlarmOut->addItem(QString::fromStdString(label), kLocalPorts + entry);
        }
    }
    const AlarmChannelAbility* pAux = data.FirstAlarmChannel();
    const bool aux = data.alarmAbility.present && pAux != nullptr
                     && (pAux->PIRAlarm.present || pAux->wirelessAlarm.present
                         || pAux->CallHelpAlarm.present);
    f.m_ptabAlarm->setTabEnabled(1, aux);
    if (aux) {
        const QSignalBlocker block(f.m_pcomboBox_AlarmInput);
        const int wireless = std::min<int>(int(pAux->wirelessAlarm.wirelessAlarmID.Max), 8);
        for (int w = 0; w < wireless; ++w)
            f.m_pcomboBox_AlarmInput->addItem(tr("Wireless Alarm %1").arg(w + 1), w);
        f.m_pcomboBox_AlarmInput->setCurrentIndex(0);
        m_shownWireless = 0;
        m_shownAuxKind = f.m_pcomboBox_AlarmType->currentData().isValid()
                             ? f.m_pcomboBox_AlarmType->currentData().toInt()
                             : 1;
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
    Ui_DeviceWndConfig& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    const std::uint8_t* block = data.alarmIn[std::size_t(m_shownAlarmIn)].W();
    f.m_plineEdit_AlarmInIP->setText(
        m_shownAlarmIn < kLocalPorts
            ? tr("Local")
            : PortSource(data, data.ipAlarmInTable.data(), m_shownAlarmIn - kLocalPorts));
    f.m_plineEdit_AlarmInName->setText(
        ToQString(Text(block, AlarmInBlock::kName, 32).c_str(), TEXT_ENCODING_LANGUAGE));
    SelectByData(f.m_pcomboBox_AlarmInStatus, U8(block, AlarmInBlock::kContact));
    {
        // Showing an input is no switching of its handling.
        const QSignalBlocker blocker(f.m_pcheckBox_AlarmInEnable);
        f.m_pcheckBox_AlarmInEnable->setChecked(U8(block, AlarmInBlock::kHandling) != 0);
    }
    f.m_pComboboxAlarmInSchedule->setEnabled(f.m_pcheckBox_AlarmInEnable->isChecked());
    f.m_ppushButton_AlarmInActionSet->setEnabled(f.m_pcheckBox_AlarmInEnable->isChecked());
    ShowScheduleName(true);
}

void CDeviceConfig::StoreAlarmIn()
{
    if (m_shownAlarmIn < 0 || m_shownAlarmIn >= kInputs)
        return;
    Ui_DeviceWndConfig& f = m_form;
    std::uint8_t* block = m_pData->alarmIn[std::size_t(m_shownAlarmIn)].W();
    SetText(block, AlarmInBlock::kName, 32,
            ToStdString(f.m_plineEdit_AlarmInName->text().trimmed(), TEXT_ENCODING_LANGUAGE));
    SetU8(block, AlarmInBlock::kContact,
          std::uint8_t(CurrentData(f.m_pcomboBox_AlarmInStatus, U8(block, AlarmInBlock::kContact))));
    SetU8(block, AlarmInBlock::kHandling, f.m_pcheckBox_AlarmInEnable->isChecked() ? 1 : 0);
}

void CDeviceConfig::GetAlarmIn(int index)
{
    if (!IsPageRead(PAGE_ALARM) || index < 0)
        return;
    StoreAlarmIn();
    m_shownAlarmIn = m_form.m_pcomboBox_AlarmIn->itemData(index).toInt();
    ShowAlarmInAction();
}

void CDeviceConfig::ShowAlarmOutAction()
{
    if (m_shownAlarmOut < 0 || m_shownAlarmOut >= kOutputs)
        return;
    Ui_DeviceWndConfig& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    f.m_plineEdit_AlarmOutIP->setText(
        m_shownAlarmOut < kLocalPorts
            ? tr("Local")
            : PortSource(data, data.ipAlarmOutTable.data(), m_shownAlarmOut - kLocalPorts));
    SelectByData(f.m_pcomboBox_AlarmOutDelay,
                 int(U32(data.alarmOut[std::size_t(m_shownAlarmOut)].W(), AlarmOutBlock::kDelay)));
    ShowScheduleName(false);
}

void CDeviceConfig::StoreAlarmOut()
{
    if (m_shownAlarmOut < 0 || m_shownAlarmOut >= kOutputs)
        return;
    std::uint8_t* block = m_pData->alarmOut[std::size_t(m_shownAlarmOut)].W();
    SetU32(block, AlarmOutBlock::kDelay,
           std::uint32_t(CurrentData(m_form.m_pcomboBox_AlarmOutDelay,
                                     int(U32(block, AlarmOutBlock::kDelay)))));
}

void CDeviceConfig::GetAlarmOut(int index)
{
    if (!IsPageRead(PAGE_ALARM) || index < 0)
        return;
    StoreAlarmOut();
    m_shownAlarmOut = m_form.m_pcomboBox_AlarmOut->itemData(index).toInt();
    ShowAlarmOutAction();
}

void CDeviceConfig::ShowAuxAlarmSingle()
{
    Ui_DeviceWndConfig& f = m_form;
    const std::uint8_t* aux = m_pData->auxAlarm.W();
    const int entry = FirstAuxEntry(aux, m_shownAuxKind);
    if (entry < 0)
        return;
    const std::size_t record = AuxAlarm::Entry(entry) + AuxAlarm::kRecord;
    const QSignalBlocker block(f.m_pcheckBox_EnableAlarm);
    switch (m_shownAuxKind) {
    case 1:
        f.m_plineEdit_AlarmName->setText(ToQString(
            Text(aux, record + AuxAlarm::kRecordName, 32).c_str(), TEXT_ENCODING_LANGUAGE));
        f.m_pcheckBox_EnableAlarm->setChecked(U8(aux, record + AuxAlarm::kRecordEnable) != 0);
        f.m_pcheckBox_EnableAlarm->setEnabled(true);
        f.m_plabel_AlarmInput->hide();
        f.m_pcomboBox_AlarmInput->hide();
        f.m_plabelAlarmName->show();
        f.m_plineEdit_AlarmName->show();
        break;
    case 2: {
        if (m_shownWireless < 0 || m_shownWireless > 7)
            break;
        const std::size_t wireless =
            record + AuxAlarm::kWirelessRecordBytes * std::size_t(m_shownWireless);
        f.m_plineEdit_AlarmName->setText(ToQString(
            Text(aux, wireless + AuxAlarm::kRecordName, 32).c_str(), TEXT_ENCODING_LANGUAGE));
        f.m_pcheckBox_EnableAlarm->setChecked(U8(aux, wireless + AuxAlarm::kRecordEnable) != 0);
        f.m_pcheckBox_EnableAlarm->setEnabled(true);
        f.m_plabel_AlarmInput->show();
        f.m_pcomboBox_AlarmInput->show();
        f.m_plabelAlarmName->show();
        f.m_plineEdit_AlarmName->show();
        break;
    }
    case 3:
        f.m_pcheckBox_EnableAlarm->setChecked(U8(aux, record + AuxAlarm::kEmergencyEnable) != 0);
        f.m_pcheckBox_EnableAlarm->setEnabled(false);
        f.m_plabel_AlarmInput->hide();
        f.m_pcomboBox_AlarmInput->hide();
        f.m_plabelAlarmName->hide();
        f.m_plineEdit_AlarmName->hide();
        break;
    default:
        break;
    }
    f.m_ppushButton_ActionSet->setEnabled(f.m_pcheckBox_EnableAlarm->isChecked());
}

void CDeviceConfig::SetAuxAlarmSingle()
{
    Ui_DeviceWndConfig& f = m_form;
    std::uint8_t* aux = m_pData->auxAlarm.W();
    const int entry = FirstAuxEntry(aux, m_shownAuxKind);
    if (entry < 0)
        return;
    const std::size_t record = AuxAlarm::Entry(entry) + AuxAlarm::kRecord;
    const std::string name = ToStdString(f.m_plineEdit_AlarmName->text(), TEXT_ENCODING_LANGUAGE);
    const std::uint8_t enabled = f.m_pcheckBox_EnableAlarm->isChecked() ? 1 : 0;
    if (m_shownAuxKind == 1) {
        SetU8(aux, record + AuxAlarm::kRecordEnable, enabled);
        SetText(aux, record + AuxAlarm::kRecordName, 32, name);
    } else if (m_shownAuxKind == 2 && m_shownWireless >= 0 && m_shownWireless <= 7) {
        const std::size_t wireless =
            record + AuxAlarm::kWirelessRecordBytes * std::size_t(m_shownWireless);
        SetU8(aux, wireless + AuxAlarm::kRecordEnable, enabled);
        SetText(aux, wireless + AuxAlarm::kRecordName, 32, name);
    }
}

void CDeviceConfig::OnAlarmTypeChanged(int index)
{
    if (!IsPageRead(PAGE_ALARM) || index < 0)
        return;
    SetAuxAlarmSingle();
    m_shownAuxKind = m_form.m_pcomboBox_AlarmType->itemData(index).toInt();
    ShowAuxAlarmSingle();
}

void CDeviceConfig::OnWirelessChanged(int index)
{
    if (!IsPageRead(PAGE_ALARM) || index < 0)
        return;
    if (FirstAuxEntry(m_pData->auxAlarm.W(), 2) < 0)
        return;
    if (m_shownAuxKind == 2)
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
    Ui_DeviceWndConfig& f = m_form;
    const bool on = f.m_pcheckBox_AlarmInEnable->isChecked();
    f.m_pComboboxAlarmInSchedule->setEnabled(on);
    f.m_ppushButton_AlarmInActionSet->setEnabled(on);
    if (!on || m_shownAlarmIn < 0 || m_shownAlarmIn >= kInputs)
        return;
    std::uint8_t* block = m_pData->alarmIn[std::size_t(m_shownAlarmIn)].W();
    if (U8(block, AlarmInBlock::kHandling) != 0)
        return;
    // Handling switched on: the input is armed all day until its schedule is edited.
    ScheduleWidget editor(m_context.ScheduleTemplates(), kAllDayKind, m_bHolidayEnabled, this,
                          false);
    if (m_pData->Types().IsIPCType(m_pData->TypeCode()))
        editor.SetMaxSegmentCount(4);
    const QString name = editor.GetTemplateName(0);
    f.m_pComboboxAlarmInSchedule->clear();
    f.m_pComboboxAlarmInSchedule->addItem(name);
    f.m_pComboboxAlarmInSchedule->setToolTip(name);
    CDeviceScheduleConvert::SetAllDay(block, AlarmInBlock::kSchedule);
}

void CDeviceConfig::ShowScheduleName(bool input)
{
    tagDeviceConfigData& data = *m_pData;
    const int number = input ? m_shownAlarmIn : m_shownAlarmOut;
    if (number < 0)
        return;
    const bool holidays =
        data.Types().SupportsHolidaySchedule(data.TypeCode()) && m_bHolidayEnabled;
    const std::uint8_t* block = input ? data.alarmIn[std::size_t(number)].W()
                                      : data.alarmOut[std::size_t(number)].W();
    const std::uint8_t* holiday = input ? data.alarmInHoliday[std::size_t(number)].W()
                                        : data.alarmOutHoliday[std::size_t(number)].W();
    const ScheduleMap schedule = CDeviceScheduleConvert::ToEditor(
        block, input ? AlarmInBlock::kSchedule : AlarmOutBlock::kSchedule,
        holidays ? holiday : nullptr, HolidayBlock::kSegments);
    ScheduleWidget editor(m_context.ScheduleTemplates(), kScheduleKind, m_bHolidayEnabled, this,
                          false);
    if (data.Types().IsIPCType(data.TypeCode()))
        editor.SetMaxSegmentCount(4);
    const int found = editor.FindTemplate(schedule);
    const QString name = input ? CDeviceScheduleConvert::InputTemplateName(found)
                               : editor.GetTemplateName(found < 0 ? -1 : found % 11);
    QComboBox* box = input ? static_cast<QComboBox*>(m_form.m_pComboboxAlarmInSchedule)
                           : static_cast<QComboBox*>(m_form.m_pComboboxAlarmOutSchedule);
    box->clear();
    box->addItem(name);
    box->setToolTip(name);
}

void CDeviceConfig::EditSchedule(bool input)
{
    tagDeviceConfigData& data = *m_pData;
    const int number = input ? m_shownAlarmIn : m_shownAlarmOut;
    if (number < 0 || number >= (input ? kInputs : kOutputs))
        return;
    const bool holidaySupport = data.Types().SupportsHolidaySchedule(data.TypeCode());
    const bool holidays = holidaySupport && m_bHolidayEnabled;
    std::uint8_t* block = input ? data.alarmIn[std::size_t(number)].W()
                                : data.alarmOut[std::size_t(number)].W();
    std::uint8_t* holiday = input ? data.alarmInHoliday[std::size_t(number)].W()
                                  : data.alarmOutHoliday[std::size_t(number)].W();
    const std::size_t week = input ? AlarmInBlock::kSchedule : AlarmOutBlock::kSchedule;
    ScheduleWidget editor(m_context.ScheduleTemplates(), kScheduleKind, m_bHolidayEnabled, this,
                          false);
    if (data.Types().IsIPCType(data.TypeCode()))
        editor.SetMaxSegmentCount(4);
    editor.SetSchedule(CDeviceScheduleConvert::ToEditor(block, week, holidays ? holiday : nullptr,
                                                        HolidayBlock::kSegments));
    CenterOver(editor);
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleMap edited = editor.GetSchedule();
    QComboBox* box = input ? static_cast<QComboBox*>(m_form.m_pComboboxAlarmInSchedule)
                           : static_cast<QComboBox*>(m_form.m_pComboboxAlarmOutSchedule);
    const QString name = editor.GetCheckedTemplateName();
    box->clear();
    box->addItem(name);
    box->setToolTip(name);
    CDeviceScheduleConvert::FromEditor(edited, block, week, holidaySupport ? holiday : nullptr,
                                       HolidayBlock::kSegments);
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
    const std::uint8_t* params = data.deviceParams.W();
    CAlarmActionEdit::Sources sources;
    sources.analogCount = U8(params, DeviceParams::kAnalogCount);
    sources.ipParams = data.ipParamsRead ? data.ipParams.W() : nullptr;
    sources.ipAlarmOut = data.ipAlarmOutTable.data();
    for (std::size_t n = 0; n < sources.outputExists.size() && n < data.alarmOut.size(); ++n)
        sources.outputExists[n] = U32(data.alarmOut[n].W(), 0) != 0;
    const std::uint16_t type = data.TypeCode();
    const bool ftp = m_pData->Types().SupportsPictureToFtpLinkage(type)
                     || (data.HasSoftware() && data.basic.software.UploadFTP);
    std::uint8_t* block = data.alarmIn[std::size_t(m_shownAlarmIn)].W();
    CAlarmActionEdit::Block edited{};
    std::memcpy(edited.data(), block, edited.size());

    CAlarmAction editor(this);
    editor.SetTitle(tr("Alarm In Action Settings"));
    editor.SetAlarmAction(edited, sources, type, ftp,
                          m_pData->Types().IsDecoderType(type) ? CAlarmAction::DecoderLayout::On
                                                               : CAlarmAction::DecoderLayout::Off);
    if (editor.exec() != QDialog::Accepted)
        return;
    edited = editor.GetAlarmAction();
    std::memcpy(block, edited.data(), edited.size());
}

void CDeviceConfig::OnActionSet()
{
    tagDeviceConfigData& data = *m_pData;
    std::uint8_t* aux = data.auxAlarm.W();
    const int kind = m_shownAuxKind;
    const int entry = FirstAuxEntry(aux, kind);
    const std::size_t bytes = CAuxAlarmActionEdit::BlockBytes(kind);
    if (entry < 0 || bytes == 0 || (kind == CAuxAlarmActionEdit::Wireless
                                    && (m_shownWireless < 0 || m_shownWireless > 7)))
        return;
    std::size_t at = AuxAlarm::Entry(entry) + AuxAlarm::kRecord;
    if (kind == CAuxAlarmActionEdit::Wireless)
        at += AuxAlarm::kWirelessRecordBytes * std::size_t(m_shownWireless);
    std::array<bool, 96> outputExists{};
    for (std::size_t n = 0; n < outputExists.size() && n < data.alarmOut.size(); ++n)
        outputExists[n] = U32(data.alarmOut[n].W(), 0) != 0;

    CAuxAlarmAction editor(this);
    editor.SetTitle(kind == CAuxAlarmActionEdit::Pir        ? tr("PIR Alarm Action Settings")
                    : kind == CAuxAlarmActionEdit::Wireless ? tr("Wireless Alarm Action Settings")
                                                            : tr("Emergency Alarm Action Settings"));
    editor.ShowActionInfo(std::vector<std::uint8_t>(aux + at, aux + at + bytes), kind,
                          U8(data.deviceParams.W(), DeviceParams::kAnalogCount), outputExists);
    if (editor.exec() != QDialog::Accepted)
        return;
    const std::vector<std::uint8_t> edited = editor.GetActionInfo();
    if (edited.size() == bytes)
        std::memcpy(aux + at, edited.data(), bytes);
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
