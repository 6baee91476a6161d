// The Motion, Tampering and Video Loss tabs of the camera settings page: detection on or
// off, its arming schedule, actions, alarm outputs and (Motion) record channels, and the
// motion grid and tamper area drawn on the preview.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/UiCommon.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/AlarmPortNames.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleWidget.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include <QDebug>
#include <QSignalBlocker>

using namespace Vantic;

namespace {

// Runs three detection tabs through one set of methods that take the tab number and fetch that
// tab's widgets from DetectionUi. Values travel from the logic's working record to the widgets in
// ShowStreamInfo_Detection and back in SavePageDetection; schedule edits go into the working
// record as soon as the editor is accepted. A save first stores the page, then starts the device
// write, and OnDetectionSaved reports its outcome. Motion and Tampering share one sensitivity
// slider and the preview's overlay editor, whose mutex is held while its areas or grid are
// touched.
constexpr std::uint16_t kType2301 = 2301;

// The combo holds a single entry, the current template's name. Choosing another goes through the
// schedule editor, not through a drop-down list.
void ShowTemplate(QComboBox* pCombo, const QString& name)
{
    pCombo->clear();
    pCombo->addItem(name);
    pCombo->setToolTip(UiToolkit::PlainToolTip(name));
}

bool IsChecked(const CTableView* pTable, int row)
{
    const int state = pTable->GetItemData(row, 0, Qt::CheckStateRole).toInt();
    return state == Qt::Checked || state == Qt::PartiallyChecked;
}

// The index kept under Qt::UserRole links a row to its place in the value arrays. Row numbers
// cannot serve for that, since absent outputs and channels get no row.
void AppendRow(CTableView* pTable, const QString& text, int index, bool checked)
{
    const int row = pTable->AppendRow();
    pTable->SetItemText(row, 0, text);
    pTable->SetItemData(row, 0, index, Qt::UserRole);
    pTable->SetItemCheckState(row, 0, checked);
    pTable->SetItemFlags(row, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
}

} // namespace

// The members are filled by position, so a new one must go to the same place in all three lists. A
// null pointer marks a widget the tab does not have, and users of ftp, recordLabel and records
// must test for it. A tab number other than Motion or Tampering gets the Video Loss widgets.
CStreamConfig::tagDetectionUi CStreamConfig::DetectionUi(int tab) const
{
    CStreamConfigForm& f = *m_pForm;
    switch (tab) {
    case TAB_MOTION:
        return {f.m_pcheckBox_Motion, f.label_22, f.m_pcomboBox_MotionSchedule, f.label_74,
                f.m_pcheckBox_Motion_Monitor, f.m_pcheckBox_Motion_Audio,
                f.m_pcheckBox_Motion_Upcenter, f.m_pcheckBox_Motion_Alarmout,
                f.m_pcheckBox_Motion_Email, f.m_pPicToFtpMotionCheck,
                f.m_ptableWidget_Motion_Alarmout, f.label_75, f.m_ptableWidget_Motion_Record,
                f.m_pbtnMotionSave, 34, 4};
    case TAB_TAMPER:
        return {f.m_pcheckBox_Cover, f.label_20, f.m_pcomboBox_CoverSchedule, f.label_72,
                f.m_pcheckBox_Cover_Monitor, f.m_pcheckBox_Cover_Audio,
                f.m_pcheckBox_Cover_Upcenter, f.m_pcheckBox_Cover_Alarmout,
                f.m_pcheckBox_Cover_Email, nullptr, f.m_ptableWidget_Cover_Alarmout, nullptr,
                nullptr, f.m_pbtnCoverSave, 66, 5};
    default:
        return {f.m_pcheckBox_VideoLoss, f.label_23, f.m_pcomboBox_VideoLossSchedule, f.label_73,
                f.m_pcheckBox_VideoLoss_Monitor, f.m_pcheckBox_VideoLoss_Audio,
                f.m_pcheckBox_VideoLoss_Upcenter, f.m_pcheckBox_VideoLoss_Alarmout,
                f.m_pcheckBox_VideoLoss_Email, nullptr, f.m_ptableWidget_VideoLoss_Alarmout,
                nullptr, nullptr, f.m_pbtnVideoLossSave, 130, 6};
    }
}

void CStreamConfig::InitialDetectionControls(int tab)
{
    const tagDetectionUi ui = DetectionUi(tab);
    // Everything that depends on the enable box starts disabled. QCheckBox emits stateChanged only
    // on a real change, so showing a switched-off detection on an unchecked box would not disable
    // these widgets.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.scheduleLabel, ui.schedule, ui.actionsLabel, ui.monitor, ui.audio,
             ui.upcenter, ui.alarmOut, ui.email, ui.ftp, ui.outputs, ui.recordLabel,
             ui.records}) {
        if (pWidget != nullptr)
            pWidget->setEnabled(false);
    }
    ShowTemplate(ui.schedule, tr("Custom"));
    for (CTableView* pTable : {ui.outputs, ui.records}) {
        if (pTable == nullptr)
            continue;
        pTable->SetColumnCount(1);
        pTable->header()->hide();
    }
    connect(ui.enable, &QCheckBox::stateChanged, this,
            [this, tab] { OnDetectionEnableChanged(tab); });
    // The output table is usable only while its box is both ticked and enabled. Enabling or
    // disabling the box emits no stateChanged, so OnDetectionEnableChanged has to set the table's
    // state itself.
    connect(ui.alarmOut, &QCheckBox::stateChanged, this, [this, tab] {
        const tagDetectionUi current = DetectionUi(tab);
        current.outputs->setEnabled(current.alarmOut->isChecked()
                                    && current.alarmOut->isEnabled());
    });
    connect(ui.schedule, &CScheduleComBoBox::ShowDialog, this,
            [this, tab] { OnShowDetectionSchedule(tab); });
    connect(ui.save, &QPushButton::clicked, this, [this, tab] { OnBtnSaveDetection(tab); });
}

// Besides returning the week, this limits the editor to 4 segments for IPC types. As the call is
// an argument of SetSchedule, the limit is in place before the editor receives the week.
ScheduleMap CStreamConfig::DetectionSchedule(int tab, ScheduleWidget& editor) const
{
    if (m_pLogic->IsIPCType())
        editor.SetMaxSegmentCount(4);
    return m_pLogic->DetectionWeek(tab, DetectionUi(tab).segmentType);
}

// Fills the tab from the working record and rebuilds both tables from what the device reported. It
// does nothing until the tab's widgets have been built.
void CStreamConfig::ShowStreamInfo_Detection(int tab)
{
    if (!IsTabBuilt(tab))
        return;
    const tagDetectionUi ui = DetectionUi(tab);
    const tagDetectionValues values = m_pLogic->Detection(tab);
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    // A change here runs OnDetectionEnableChanged at once, which enables or disables the dependent
    // widgets. The working record already holds the same enabled state, so that handler does not
    // take it for a user switching detection on and leaves the schedule alone.
    ui.enable->setChecked(values.enabled);
    {
        ScheduleTemplateNames names(m_context.ScheduleTemplates(), ui.editorKind);
        if (m_pLogic->IsIPCType())
            names.SetMaxSegmentCount(4);
        ShowTemplate(ui.schedule,
                     names.NameOf(m_pLogic->DetectionWeek(tab, ui.segmentType)));
    }
    ui.audio->setChecked(values.audio);
    ui.email->setChecked(values.email);
    ui.upcenter->setChecked(values.upload);
    ui.monitor->setChecked(values.monitor);
    ui.alarmOut->setChecked(values.alarmOutput);
    ui.monitor->setVisible(type != kType2301);
    if (ui.ftp != nullptr) {
        const bool offered = OffersPictureToFtp();
        ui.ftp->setVisible(offered);
        if (offered)
            ui.ftp->setChecked(values.pictureToFtp);
    }
    // Set explicitly, because setChecked above emits nothing when the box already had that state.
    ui.outputs->setEnabled(ui.alarmOut->isChecked() && ui.alarmOut->isEnabled());

    const tagDetectionDevice& device = m_pLogic->DetectionDevice(tab);
    ui.outputs->ClearAll();
    // Local outputs take indexes 0 to 31 and IP outputs 32 to 95. With local output 2 and IP slot
    // 5 present, the table has two rows, holding indexes 2 and 37.
    for (int i = 0; i < 32; ++i) {
        if (device.localOutputs[std::size_t(i)])
            AppendRow(ui.outputs, Vantic::FormatAlarmOutName(i), i,
                      values.outputs[std::size_t(i)]);
    }
    for (int k = 0; k < 64; ++k) {
        const IPChanRef ref = device.ipOutputs[std::size_t(k)];
        // A device id of 0 marks an empty slot.
        if (ref.byDeviceId == 0)
            continue;
        const std::string label =
            type == kType2301 ? FormatIPChanLabelOutById(ref)
                              : FormatIPChanLabelOut(device.ipChannelDevices.data(),
                                                     device.ipChannelDevices.size(), ref);
        AppendRow(ui.outputs, QString::fromStdString(label), 32 + k,
                  values.outputs[std::size_t(32 + k)]);
    }
    if (ui.records != nullptr) {
        const int channels = int(values.recordChannels.size());
        ui.records->ClearAll();
        // The label counts from 1 and the stored index from 0, so index 0 is shown as Camera01.
        // Both limits matter: the device may have more channels than the record has switches.
        for (int i = 0; i < m_pLogic->DeviceChannelCount() && i < channels; ++i)
            AppendRow(ui.records, tr("Camera") + QString::asprintf("%02d", i + 1), i,
                      values.recordChannels[std::size_t(i)]);
        for (int k = 0; k < 64; ++k) {
            // firstIpChannel counts from 1. With a first channel of 33, slot k = 2 gets index 34
            // and is listed as IP Camera03.
            const int index = device.firstIpChannel - 1 + k;
            // Channels the part has no switch for are not listed.
            if (device.ipChannelDevices[std::size_t(k)] == 0 || index < 0 || index >= channels)
                continue;
            AppendRow(ui.records, tr("IP Camera") + QString::asprintf("%02d", k + 1), index,
                      values.recordChannels[std::size_t(index)]);
        }
    }
    // The slider and overlay belong to whichever tab is in front, so filling a tab in the
    // background must not redraw them.
    if (m_nCurPage == tab)
        ShowDrawArea(tab);
}

// The device's own capability report decides when it is valid; otherwise the device type does. The
// Motion tab's data is used since ReadDetection asks for that report on this tab alone.
bool CStreamConfig::OffersPictureToFtp() const
{
    const tagDetectionDevice& device = m_pLogic->DetectionDevice(TAB_MOTION);
    if (device.basicValid)
        return device.uploadFtp;
    return m_context.Module<CDeviceTypeAbility>()->SupportsPictureToFtpLinkage(
        m_pLogic->DeviceTypeCode());
}

// Gathers the widgets into the working record; nothing is sent to the device here. The tamper area
// and motion grid take their own setters, because SetDetection does not write them, and without a
// running preview both keep what the record holds.
bool CStreamConfig::SavePageDetection(int tab)
{
    const tagDetectionUi ui = DetectionUi(tab);
    const bool previewing = m_pPreviewWnd->IsPreviewing();
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    tagDetectionValues values;
    values.enabled = ui.enable->isChecked();
    if (tab == TAB_TAMPER) {
        values.tamperSensitivity = m_pForm->m_pSlider_Sensitivity->value();
        if (previewing) {
            // The lock must last until the area has been read through the reference r.
            std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
            const QRect& r = m_pPreviewWnd->Editor().Area(0);
            // The overlay works at half the record's scale, so coordinates are doubled here and
            // halved in ShowDrawAreaTamper. Left 50 and right 150 give x 100 and width 200.
            // QRect::width() would return 101 for that pair, as it counts both edges, and the area
            // would grow with each show and save.
            m_pLogic->SetTamperArea(
                {r.left() * 2, r.top() * 2, (r.right() - r.left()) * 2, (r.bottom() - r.top()) * 2});
        }
    }
    if (tab == TAB_MOTION) {
        values.motionSensitivity = m_pForm->m_pSlider_Sensitivity->value();
        if (previewing) {
            std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
            CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
            // The drawn rectangles must be turned into cells first, or Grid() would return the
            // cells from before the user's drawing.
            editor.RectsToMotionGrid();
            // Cells outside the picture keep what the device holds.
            m_pLogic->SetMotionGrid(editor.Grid(), m_nMotionGridRows,
                                    CPreviewAreaEditor::kGridColumns);
        }
    }
    // The monitor switch of a hidden box: Cover and Motion store it off, VideoLoss keeps it.
    values.monitor = ui.monitor->isChecked() && (type != kType2301 || tab == TAB_VIDEO_LOSS);
    values.audio = ui.audio->isChecked();
    values.upload = ui.upcenter->isChecked();
    values.alarmOutput = ui.alarmOut->isChecked();
    values.email = ui.email->isChecked();
    // The offer is checked again so that a tick left on a hidden box is not stored.
    values.pictureToFtp = ui.ftp != nullptr && OffersPictureToFtp() && ui.ftp->isChecked();
    // Outputs and channels the tab does not list are stored off.
    for (int row = 0; row < ui.outputs->RowCount(); ++row) {
        // The row's stored index leads back to the array slot, e.g. row 1 holding 37 sets
        // outputs[37]. An index outside the array is ignored.
        const int index = ui.outputs->GetItemData(row, 0, Qt::UserRole).toInt();
        if (index >= 0 && index < int(values.outputs.size()))
            values.outputs[std::size_t(index)] = IsChecked(ui.outputs, row);
    }
    if (ui.records != nullptr) {
        for (int row = 0; row < ui.records->RowCount(); ++row) {
            const int index = ui.records->GetItemData(row, 0, Qt::UserRole).toInt();
            if (index >= 0 && index < int(values.recordChannels.size()))
                values.recordChannels[std::size_t(index)] = IsChecked(ui.records, row);
        }
    }
    m_pLogic->SetDetection(tab, values);
    return true;
}

// Opens the week editor modally on the working record. Cancelling leaves the record and the shown
// name as they were; accepting changes both, but the device learns of it only through a save.
void CStreamConfig::OnShowDetectionSchedule(int tab)
{
    const tagDetectionUi ui = DetectionUi(tab);
    const bool holidayShown = m_pLogic->HolidayEnabled();
    ScheduleWidget editor(m_context.ScheduleTemplates(), ui.editorKind, holidayShown, this,
                          false);
    editor.SetSchedule(DetectionSchedule(tab, editor));
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleMap week = editor.GetSchedule();
    ShowTemplate(ui.schedule, editor.GetCheckedTemplateName());
    // The holiday segments change only when the editor showed their row.
    m_pLogic->SetDetectionWeek(tab, week);
}

// Brings the dependent widgets in line with the enable box, whether the user or
// ShowStreamInfo_Detection changed it. Without a stream, channel or device it leaves them
// untouched.
void CStreamConfig::OnDetectionEnableChanged(int tab)
{
    const tagDetectionUi ui = DetectionUi(tab);
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    if (pStream == nullptr || pStream->GetChannel().Empty()
        || m_context.Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel()).Empty())
        return;
    const bool on = ui.enable->isChecked();
    if (on) {
        // For a type reported by IsNoDetectionType these action boxes stay disabled even with
        // detection on; the schedule, upload box and record channels are still enabled.
        const bool actions = !m_pLogic->IsNoDetectionType();
        for (QCheckBox* pBox : {ui.audio, ui.email, ui.monitor, ui.alarmOut, ui.ftp}) {
            if (pBox != nullptr)
                pBox->setEnabled(actions);
        }
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.scheduleLabel, ui.schedule, ui.actionsLabel, ui.upcenter, ui.recordLabel,
                 ui.records}) {
            if (pWidget != nullptr)
                pWidget->setEnabled(true);
        }
        // Must follow the loop that enables alarmOut, because isEnabled() is part of the
        // condition.
        ui.outputs->setEnabled(ui.alarmOut->isChecked() && ui.alarmOut->isEnabled());
        // The record learns of the tick only at a save, so until then it still says off. Ticking,
        // editing the schedule, unticking and ticking again therefore returns the week to all day,
        // while a detection already on in the record keeps its schedule through the same clicks.
        if (!m_pLogic->Detection(tab).enabled) {
            // Detection switched on: armed all day until its schedule is edited.
            ShowTemplate(ui.schedule,
                         ScheduleTemplateNames(m_context.ScheduleTemplates(), ui.editorKind)
                             .GetTemplateName(0));
            m_pLogic->SetDetectionAllDay(tab);
        }
    } else {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.scheduleLabel, ui.schedule, ui.actionsLabel, ui.audio, ui.email, ui.monitor,
                 ui.upcenter, ui.ftp, ui.alarmOut, ui.outputs, ui.recordLabel, ui.records}) {
            if (pWidget != nullptr)
                pWidget->setEnabled(false);
        }
    }
    // Redraws the tab in front, which need not be the one whose box changed.
    ShowDrawArea(m_nCurPage);
}

void CStreamConfig::OnBtnSaveDetection(int tab)
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    // A tab whose records never came writes nothing.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(tab))
        return;
    // SaveDetection takes its snapshot from the working record, so the page has to be stored
    // before it. The button stays off during the write to keep a second click from starting
    // another, until OnDetectionSaved enables it.
    SavePageDetection(tab);
    DetectionUi(tab).save->setEnabled(false);
    m_pLogic->SaveDetection(tab);
}

void CStreamConfig::OnDetectionSaved(int tab, bool saved)
{
    // Done before the early return below, so the button comes back even when there is nowhere to
    // show a message.
    DetectionUi(tab).save->setEnabled(true);
    CBusinessInterfaceMgr* pMessages = m_context.Business();
    if (pMessages == nullptr)
        return;
    if (saved)
        pMessages->ShowInformation(tr("Save successful."), this);
    else
        pMessages->ShowEventInformation(
            CStreamConfigLogic::DetectionName(tab) + " " + tr("Save failed!"),
            this, false);
}

void CStreamConfig::OnSliderSensitivityValueChanged(int value)
{
    m_pForm->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

void CStreamConfig::ShowDrawAreaMotion()
{
    m_pForm->m_pSlider_Sensitivity->setValue(m_pLogic->Detection(TAB_MOTION).motionSensitivity);
    // Called directly since setValue emits no signal for an unchanged value. The text takes the
    // slider's value, not the record's, because QSlider forces what it is given into its range.
    OnSliderSensitivityValueChanged(m_pForm->m_pSlider_Sensitivity->value());
    const DetectionRecord::MotionGrid grid = m_pLogic->MotionGrid();
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    // The cells go in first, as MotionGridToRects builds the rectangles from them.
    editor.Grid() = grid;
    editor.MotionGridToRects();
}

void CStreamConfig::ShowDrawAreaTamper()
{
    const tagDetectionValues values = m_pLogic->Detection(TAB_TAMPER);
    // In this record 0 means off, so a switched-off detection has no sensitivity to show. The
    // slider gets 1 instead; a 0 saved with the box ticked would be stored as off again.
    m_pForm->m_pSlider_Sensitivity->setValue(
        values.tamperSensitivity == 0 ? 1 : values.tamperSensitivity);
    OnSliderSensitivityValueChanged(m_pForm->m_pSlider_Sensitivity->value());
    const tagPictureArea& area = values.tamperArea;
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    editor.ClearAreas();
    // The right and bottom edges are halved after adding, e.g. x 100 and width 200 give 50 and
    // 150. An odd value loses one unit: x 101 returns from a save as 100.
    editor.Area(0).setCoords(area.x / 2, area.y / 2, (area.x + area.width) / 2,
                             (area.y + area.height) / 2);
    qDebug() << "==wfe== CStreamConfig::ShowDrawAreaTamper area : (" << area.x << ", " << area.y
             << ", " << area.width << ", " << area.height << ")";
}
