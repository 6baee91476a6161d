// The Schedule tab of the camera settings page: the record switch and schedule, the
// snapshot switch and schedule, each schedule edited in the weekly schedule editor and
// shown by the name of the stored template it equals.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamScheduleConvert.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QSignalBlocker>

using namespace Vantic;
using Convert = CStreamScheduleConvert;

namespace {

// Edits two weekly schedules and their switches on working records held by m_pLogic; the device
// sees them only when Save runs SaveSchedule. Each combo box shows one template name, and opening
// it brings up a modal editor whose accepted week goes straight into the logic. The switches stay
// in their check boxes until SavePageSchedule gathers them. Showing the tab sets the boxes with
// signals blocked, so it then calls the enabling functions itself.
constexpr int kRecordEditorKind = 18;
constexpr int kCaptureEditorKind = 514;
// The type for which the advanced record button is hidden.
constexpr std::uint16_t kNoAdvancedRecordType = 200;
// The type whose record editor is limited to continuous and event recording, and whose edited week
// is checked for it.
constexpr std::uint16_t kContinuousEventOnlyType = 2301;

// The combo box holds just this one item: it displays a name, and the choice itself is made in the
// editor opened by ShowDialog.
void ShowTemplateName(QComboBox* pCombo, const QString& name)
{
    pCombo->clear();
    pCombo->addItem(name);
    pCombo->setToolTip(UiToolkit::PlainToolTip(name));
}

} // namespace

void CStreamConfig::InitialScheduleControls()
{
    CStreamConfigForm& f = *m_pForm;
    f.label_UseNVR->hide();
    f.label_NVRName->hide();
    f.m_pBtnNVRMgt->hide();
    // The schedule controls start disabled, and ShowStreamInfo_Schedule enables them once there
    // are values to show.
    f.label_98->setEnabled(false);
    f.m_pcomboBox_RecordSchedule->setEnabled(false);
    f.m_pSnapshotScheCmb->setEnabled(false);
    ShowTemplateName(f.m_pcomboBox_RecordSchedule, tr("Custom"));
    ShowTemplateName(f.m_pSnapshotScheCmb, tr("Custom"));
    // stateChanged also fires for changes made by code, which is why ShowStreamInfo_Schedule
    // blocks it while setting the box.
    connect(f.m_pcheckBox_DVR, &QCheckBox::stateChanged, this, &CStreamConfig::SetRecordState);
    connect(f.m_pChkBoxSnapshot, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnSlotEnableSnapshotTemp);
    connect(f.m_pcomboBox_RecordSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CStreamConfig::OnShowRecordTemp);
    connect(f.m_pSnapshotScheCmb, &CScheduleComBoBox::ShowDialog, this,
            &CStreamConfig::OnShowSnapshotTemp);
    connect(f.m_pbtnScheduleSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveSchedule);
    connect(f.m_pBtnAdvanced, &QPushButton::clicked, this, &CStreamConfig::OnBtnAdvRecordCfgClick);
    connect(f.m_pShapshotAdvBtn, &QPushButton::clicked, this,
            &CStreamConfig::OnBtnAdvSnapshotCfgClick);
    connect(f.m_pBtnNVRMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnNVRMgtClick);
    connect(m_pLogic, &CStreamConfigLogic::SignalScheduleSaved, this,
            &CStreamConfig::OnScheduleSaved);
    // Called once by hand, because the box has not changed yet and no signal has set the controls
    // to match it.
    OnSlotEnableSnapshotTemp();
    UpdateSnapshotControls();
}

// Decides whether the two schedule combo boxes can be opened; their switches do not ask for it.
bool CStreamConfig::HasScheduleRight() const
{
    return m_context.Module<CUserMgr>()->HasPermission(PERMISSION_RECORD_SCHEDULE, -1);
}

// With a capture schedule, the box, label and list appear; with picture capture alone, a plain
// label takes their place. The frame and its advanced button depend on picture capture only.
void CStreamConfig::UpdateSnapshotControls()
{
    CStreamConfigForm& f = *m_pForm;
    const tagScheduleKinds kinds = m_pLogic->ScheduleKinds();
    f.m_pChkBoxSnapshot->setVisible(kinds.captureSchedule);
    f.m_pSnapshotScheLabel->setVisible(kinds.captureSchedule);
    f.m_pSnapshotScheCmb->setVisible(kinds.captureSchedule);
    f.m_pSnapshotLabel->setVisible(!kinds.captureSchedule && kinds.pictureCapture);
    f.m_pSnapshotFrame->setVisible(kinds.pictureCapture);
    f.m_pShapshotAdvBtn->setVisible(kinds.pictureCapture);
}

// Limits the editor to four segments for IPC types; other types keep the editor's own limit.
void CStreamConfig::ConfigureScheduleEditor(ScheduleWidget& editor) const
{
    if (m_pLogic->IsIPCType())
        editor.SetMaxSegmentCount(4);
}

// Must set the same limit as ConfigureScheduleEditor, so that a week is named under the rules it
// is edited by.
void CStreamConfig::ConfigureScheduleNames(ScheduleTemplateNames& names) const
{
    if (m_pLogic->IsIPCType())
        names.SetMaxSegmentCount(4);
}

void CStreamConfig::ShowStreamInfo_Schedule()
{
    if (!IsTabBuilt(TAB_SCHEDULE))
        return;
    CStreamConfigForm& f = *m_pForm;
    const tagScheduleValues values = m_pLogic->Schedule();
    const tagScheduleKinds kinds = m_pLogic->ScheduleKinds();
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    UpdateSnapshotControls();
    f.m_pBtnAdvanced->setVisible(type != kNoAdvancedRecordType);
    {
        // Showing the stored switch is no operator's tick: it resets nothing.
        QSignalBlocker blocker(f.m_pcheckBox_DVR);
        f.m_pcheckBox_DVR->setChecked(values.record);
    }
    const bool holiday = m_pLogic->HolidayEnabled();
    // The templates' names without the editors, which are built when the operator opens them.
    ScheduleTemplateNames recordNames(m_context.ScheduleTemplates(), kRecordEditorKind);
    ConfigureScheduleNames(recordNames);
    const ScheduleMap week = m_pLogic->RecordWeek(holiday, Convert::GENERAL);
    // With the signal blocked above, the list would otherwise keep the enabled state of the camera
    // shown before.
    SetDVRState();
    ShowTemplateName(f.m_pcomboBox_RecordSchedule, recordNames.NameOf(week));
    if (const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock()) {
        const std::shared_ptr<CChannel> pChannel = pStream->GetChannel().Lock();
        // Each handle may have lost its object, so every step is tested; a camera without a
        // channel or without an NVR gets the text below.
        const std::shared_ptr<CNVR> pNvr = pChannel != nullptr ? pChannel->GetNVR().Lock() : nullptr;
        f.label_NVRName->setTextFormat(Qt::PlainText);
        f.label_NVRName->setText(pNvr != nullptr ? ToQString(pNvr->GetNVRInfo()->Name)
                                                 : tr("Camera is not added in NVR"));
    }
    // Devices without a capture schedule have nothing more to show; the record part above is
    // already complete.
    if (!kinds.captureSchedule)
        return;
    f.m_pChkBoxSnapshot->setEnabled(true);
    {
        QSignalBlocker blocker(f.m_pChkBoxSnapshot);
        f.m_pChkBoxSnapshot->setChecked(values.capture);
    }
    OnSlotEnableSnapshotTemp();
    ScheduleTemplateNames captureNames(m_context.ScheduleTemplates(), kCaptureEditorKind);
    ConfigureScheduleNames(captureNames);
    // The week is converted by device type before it is compared with the templates, as the name
    // depends on the converted week.
    const ScheduleMap captureWeek = m_pLogic->CaptureWeek(
        holiday, type == kContinuousEventOnlyType ? Convert::TYPE_2301 : Convert::GENERAL);
    ShowTemplateName(f.m_pSnapshotScheCmb, captureNames.NameOf(captureWeek));
}

// Takes over the two switches only. The weeks are already in the logic, put there when their
// editors were accepted.
bool CStreamConfig::SavePageSchedule()
{
    tagScheduleValues values;
    values.record = m_pForm->m_pcheckBox_DVR->isChecked();
    values.capture = m_pForm->m_pChkBoxSnapshot->isChecked();
    m_pLogic->SetSchedule(values);
    return true;
}

// Sets the enabled state and nothing else, so it can be used while showing stored values;
// SetRecordState, for the operator's tick, may also replace the schedule.
void CStreamConfig::SetDVRState()
{
    const bool on = m_pForm->m_pcheckBox_DVR->isChecked();
    m_pForm->label_98->setEnabled(on);
    m_pForm->m_pcomboBox_RecordSchedule->setEnabled(on && HasScheduleRight());
}

// Serves both as the handler of the box and as a direct call after its signal was blocked.
void CStreamConfig::OnSlotEnableSnapshotTemp()
{
    const bool on = m_pForm->m_pChkBoxSnapshot->isChecked();
    m_pForm->m_pSnapshotScheLabel->setEnabled(on);
    m_pForm->m_pSnapshotScheCmb->setEnabled(on && HasScheduleRight());
}

void CStreamConfig::SetRecordState()
{
    CStreamConfigForm& f = *m_pForm;
    if (!f.m_pcheckBox_DVR->isChecked()) {
        f.label_98->setEnabled(false);
        f.m_pcomboBox_RecordSchedule->setEnabled(false);
        return;
    }
    f.label_98->setEnabled(true);
    // Without the right the function ends here, so the tick does not replace the schedule either.
    if (!HasScheduleRight()) {
        f.m_pcomboBox_RecordSchedule->setEnabled(false);
        return;
    }
    f.m_pcomboBox_RecordSchedule->setEnabled(true);
    // The logic still holds the switch as last stored, since the box is gathered only on saving.
    // If recording was stored as on, clearing and ticking the box again keeps the existing week.
    if (m_pLogic->Schedule().record)
        return;
    // Recording switched on: the camera records all day until its schedule is edited.
    ShowTemplateName(f.m_pcomboBox_RecordSchedule,
                     ScheduleTemplateNames(m_context.ScheduleTemplates(), kRecordEditorKind)
                         .GetTemplateName(0));
    m_pLogic->SetRecordAllDay();
}

void CStreamConfig::OnShowRecordTemp()
{
    const tagScheduleKinds kinds = m_pLogic->ScheduleKinds();
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    const bool holiday = m_pLogic->HolidayEnabled();
    const bool onlyContinuousAndEvent = type == kContinuousEventOnlyType;
    // The editor lives for this call only; its week must be fetched before the function returns.
    ScheduleWidget editor(m_context.ScheduleTemplates(), kRecordEditorKind, holiday, this,
                          m_pLogic->AlarmAbilityPresent());
    if (onlyContinuousAndEvent)
        editor.ShowContinuousAndEventOnly();
    ConfigureScheduleEditor(editor);
    // The holiday row needs both a device that has holidays and holidays being enabled. The same
    // flag is used for loading and storing, so the two agree on whether the week contains that
    // row.
    const bool showsHoliday = kinds.holiday && holiday;
    editor.SetSchedule(m_pLogic->RecordWeek(showsHoliday, onlyContinuousAndEvent
                                                              ? Convert::TYPE_2301
                                                              : Convert::GENERAL));
    // Cancelling leaves the shown name and the records as they were.
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleMap week = editor.GetSchedule();
    // Tested before anything is stored, so a refused week changes neither the name nor the
    // records.
    if (onlyContinuousAndEvent && !m_pLogic->OnlyContinuousAndEvent(week)) {
        if (CBusinessInterfaceMgr* pMessages = m_context.Business())
            pMessages->ShowEventInformation(tr("Unsupported record type."), this, false);
        return;
    }
    ShowTemplateName(m_pForm->m_pcomboBox_RecordSchedule, editor.GetCheckedTemplateName());
    // The holiday schedule changes only when the editor showed its row: an editor
    // without one knows nothing of it.
    m_pLogic->SetRecordWeek(week, showsHoliday);
}

// The capture counterpart of OnShowRecordTemp: an accepted week goes into the working records and
// reaches the camera with the next save.
void CStreamConfig::OnShowSnapshotTemp()
{
    const bool holiday = m_pLogic->HolidayEnabled();
    ScheduleWidget editor(m_context.ScheduleTemplates(), kCaptureEditorKind, holiday, this, false);
    ConfigureScheduleEditor(editor);
    editor.SetSchedule(m_pLogic->CaptureWeek(holiday, Convert::GENERAL));
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleMap week = editor.GetSchedule();
    ShowTemplateName(m_pForm->m_pSnapshotScheCmb, editor.GetCheckedTemplateName());
    m_pLogic->SetCaptureWeek(week, holiday);
}

void CStreamConfig::OnBtnSaveSchedule()
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    // A tab whose records never came writes nothing.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(TAB_SCHEDULE))
        return;
    RecheckCopyTargets(TAB_SCHEDULE);
    // The switches must be in the logic before SaveSchedule runs, or the save would send their
    // former state.
    SavePageSchedule();
    m_pForm->m_pbtnScheduleSave->setEnabled(false);
    m_pLogic->SaveSchedule();
}

// Receives the result of SaveSchedule and passes on the button that OnBtnSaveSchedule disabled.
void CStreamConfig::OnScheduleSaved(const tagSaveOutcome& outcome)
{
    ReportTabSaved(m_pForm->m_pbtnScheduleSave, outcome, tr("Record configuration"));
}
