// The Motion, Tampering and Video Loss tabs of the camera settings page: detection on or
// off, its arming schedule, actions, alarm outputs and (Motion) record channels, and the
// motion grid and tamper area drawn on the preview.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/UiCommon.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/DeviceConfig/DeviceConfigWidgets.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Schedule/ScheduleWidget.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include <QDebug>
#include <QSignalBlocker>

#include <cstring>

using namespace Vantic;

namespace {

constexpr std::uint16_t kType2301 = 2301;
constexpr std::uint32_t kMaskMonitor = 0x1;
constexpr std::uint32_t kMaskAudio = 0x2;
constexpr std::uint32_t kMaskUpcenter = 0x4;
constexpr std::uint32_t kMaskAlarmOut = 0x8;
constexpr std::uint32_t kMaskEmail = 0x10;
constexpr std::uint32_t kMaskPictureToFtp = 0x200;
constexpr int kRecordChannels = 64;

void ShowTemplate(QComboBox* pCombo, const QString& name)
{
    pCombo->clear();
    pCombo->addItem(name);
    pCombo->setToolTip(UiToolkit::PlainToolTip(name));
}

std::uint32_t EnableValue(const tagDetectionLayout& layout, const std::vector<std::uint8_t>& part)
{
    return layout.enableWidth == 4 ? ConfigRecord::U32(part.data(), layout.enable)
                                   : part[layout.enable];
}

bool IsChecked(const CTableView* pTable, int row)
{
    const int state = pTable->GetItemData(row, 0, Qt::CheckStateRole).toInt();
    return state == Qt::Checked || state == Qt::PartiallyChecked;
}

void AppendRow(CTableView* pTable, const QString& text, int index, bool checked)
{
    const int row = pTable->AppendRow();
    pTable->SetItemText(row, 0, text);
    pTable->SetItemData(row, 0, index, Qt::UserRole);
    pTable->SetItemCheckState(row, 0, checked);
    pTable->SetItemFlags(row, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
}

} // namespace

CStreamConfig::tagDetectionUi CStreamConfig::DetectionUi(int tab) const
{
    Ui::CStreamConfigClass& f = *m_pForm;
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

void CStreamConfig::InitialDetectionControls()
{
    for (const int tab : {int(TAB_MOTION), int(TAB_TAMPER), int(TAB_VIDEO_LOSS)}) {
        const tagDetectionUi ui = DetectionUi(tab);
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
        connect(ui.alarmOut, &QCheckBox::stateChanged, this, [this, tab] {
            const tagDetectionUi current = DetectionUi(tab);
            current.outputs->setEnabled(current.alarmOut->isChecked()
                                        && current.alarmOut->isEnabled());
        });
        connect(ui.schedule, &CScheduleComBoBox::ShowDialog, this,
                [this, tab] { OnShowDetectionSchedule(tab); });
        connect(ui.save, &QPushButton::clicked, this, [this, tab] { OnBtnSaveDetection(tab); });
    }
    connect(m_pForm->m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CStreamConfig::OnSliderSensitivityValueChanged);
    connect(m_pLogic, &CStreamConfigLogic::SignalDetectionSaved, this,
            &CStreamConfig::OnDetectionSaved);
}

ScheduleMap CStreamConfig::DetectionSchedule(int tab, ScheduleWidget& editor) const
{
    const tagDetectionLayout& layout = *Detection::Layout(tab);
    const tagDetectionBlocks& b = m_pLogic->DetectionBlocks(tab);
    if (m_pLogic->IsIPCType())
        editor.SetMaxSegmentCount(4);
    const bool holiday = m_pLogic->HolidaySupported() && m_pLogic->HolidayEnabled();
    return CDeviceScheduleConvert::ToEditor(b.part.data(), layout.schedule,
                                            holiday ? b.holiday.data() : nullptr,
                                            HolidayBlock::kSegments, DetectionUi(tab).segmentType);
}

void CStreamConfig::ShowStreamInfo_Detection(int tab)
{
    const tagDetectionLayout& layout = *Detection::Layout(tab);
    const tagDetectionUi ui = DetectionUi(tab);
    const tagDetectionBlocks& b = m_pLogic->DetectionBlocks(tab);
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    ui.enable->setChecked(EnableValue(layout, b.part) != 0);
    {
        ScheduleWidget editor(m_context.ScheduleTemplates(), ui.editorKind,
                              m_pLogic->HolidayEnabled(), this, false);
        const ScheduleMap week = DetectionSchedule(tab, editor);
        const int found = editor.FindTemplate(week);
        ShowTemplate(ui.schedule, editor.GetTemplateName(found < 0 ? -1 : found % 11));
    }
    const std::uint32_t mask = ConfigRecord::U32(b.part.data(), layout.handling);
    ui.audio->setChecked((mask & kMaskAudio) != 0);
    ui.email->setChecked((mask & kMaskEmail) != 0);
    ui.upcenter->setChecked((mask & kMaskUpcenter) != 0);
    ui.monitor->setChecked((mask & kMaskMonitor) != 0);
    ui.alarmOut->setChecked((mask & kMaskAlarmOut) != 0);
    ui.monitor->setVisible(type != kType2301);
    if (ui.ftp != nullptr) {
        const bool offered = OffersPictureToFtp();
        ui.ftp->setVisible(offered);
        if (offered)
            ui.ftp->setChecked((mask & kMaskPictureToFtp) != 0);
    }
    ui.outputs->setEnabled(ui.alarmOut->isChecked() && ui.alarmOut->isEnabled());

    const tagDetectionDevice& device = m_pLogic->DetectionDevice(tab);
    const std::uint8_t* relays = b.part.data() + layout.handling + Detection::kOutputList;
    ui.outputs->ClearAll();
    for (int i = 0; i < 32; ++i) {
        if (device.localOutputs[std::size_t(i)])
            AppendRow(ui.outputs, DeviceConfigUi::FormatAlarmOutName(i), i, relays[i] != 0);
    }
    for (int k = 0; k < 64; ++k) {
        const IPChanRef ref = device.ipOutputs[std::size_t(k)];
        if (ref.byDeviceId == 0)
            continue;
        const std::string label =
            type == kType2301 ? FormatIPChanLabelOutById(ref)
                              : FormatIPChanLabelOut(device.ipChannelDevices.data(),
                                                     device.ipChannelDevices.size(), ref);
        AppendRow(ui.outputs, QString::fromStdString(label), 32 + k, relays[32 + k] != 0);
    }
    if (ui.records != nullptr) {
        const std::uint8_t* records = b.part.data() + Detection::kMotionRecordList;
        ui.records->ClearAll();
        for (int i = 0; i < m_pLogic->DeviceChannelCount() && i < kRecordChannels; ++i)
            AppendRow(ui.records, tr("Camera") + QString::asprintf("%02d", i + 1), i,
                      records[i] != 0);
        for (int k = 0; k < 64; ++k) {
            const int index = device.firstIpChannel - 1 + k;
            // Channels the part has no switch for are not listed.
            if (device.ipChannelDevices[std::size_t(k)] == 0 || index < 0
                || index >= kRecordChannels)
                continue;
            AppendRow(ui.records, tr("IP Camera") + QString::asprintf("%02d", k + 1), index,
                      records[index] != 0);
        }
    }
    if (m_nCurPage == tab)
        ShowDrawArea(tab);
}

bool CStreamConfig::OffersPictureToFtp() const
{
    const tagDetectionDevice& device = m_pLogic->DetectionDevice(TAB_MOTION);
    if (device.basicValid)
        return device.uploadFtp;
    return m_context.Module<CDeviceTypeAbility>()->SupportsPictureToFtpLinkage(
        m_pLogic->DeviceTypeCode());
}

bool CStreamConfig::SavePageDetection(int tab)
{
    const tagDetectionLayout& layout = *Detection::Layout(tab);
    const tagDetectionUi ui = DetectionUi(tab);
    tagDetectionBlocks& b = m_pLogic->DetectionBlocks(tab);
    std::vector<std::uint8_t>& part = b.part;
    const bool on = ui.enable->isChecked();
    const bool previewing = m_pPreviewWnd->IsPreviewing();
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    if (tab == TAB_TAMPER) {
        ConfigRecord::SetU32(part.data(), layout.enable,
                             on ? std::uint32_t(m_pForm->m_pSlider_Sensitivity->value()) : 0);
        if (previewing) {
            std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
            const QRect& r = m_pPreviewWnd->Editor().Area(0);
            const std::size_t at = Detection::kTamperArea;
            ConfigRecord::SetU16(part.data(), at, std::uint16_t(r.left() * 2));
            ConfigRecord::SetU16(part.data(), at + 2, std::uint16_t(r.top() * 2));
            ConfigRecord::SetU16(part.data(), at + 4, std::uint16_t((r.right() - r.left()) * 2));
            ConfigRecord::SetU16(part.data(), at + 6, std::uint16_t((r.bottom() - r.top()) * 2));
        }
    } else {
        part[layout.enable] = on ? 1 : 0;
    }
    if (tab == TAB_MOTION) {
        const int sensitivity = m_pForm->m_pSlider_Sensitivity->value();
        part[Detection::kMotionSensitivity] = sensitivity < 0 ? 0xFF : std::uint8_t(sensitivity);
        if (previewing) {
            std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
            CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
            editor.RectsToMotionGrid();
            // Cells outside the picture keep what the device holds.
            for (int r = 0; r < m_nMotionGridRows; ++r)
                std::memcpy(part.data() + CPreviewAreaEditor::kGridRowBytes * std::size_t(r),
                            editor.Grid().data() + CPreviewAreaEditor::kGridRowBytes * std::size_t(r),
                            CPreviewAreaEditor::kGridColumns);
        }
    }
    std::uint32_t mask = 0;
    // The monitor switch of a hidden box: Cover and Motion store it off, VideoLoss keeps it.
    if (ui.monitor->isChecked() && (type != kType2301 || tab == TAB_VIDEO_LOSS))
        mask |= kMaskMonitor;
    if (ui.audio->isChecked())
        mask |= kMaskAudio;
    if (ui.upcenter->isChecked())
        mask |= kMaskUpcenter;
    if (ui.alarmOut->isChecked())
        mask |= kMaskAlarmOut;
    if (ui.email->isChecked())
        mask |= kMaskEmail;
    if (ui.ftp != nullptr && OffersPictureToFtp() && ui.ftp->isChecked())
        mask |= kMaskPictureToFtp;
    ConfigRecord::SetU32(part.data(), layout.handling, mask);
    std::uint8_t* relays = part.data() + layout.handling + Detection::kOutputList;
    std::memset(relays, 0, Detection::kOutputs);
    for (int row = 0; row < ui.outputs->RowCount(); ++row) {
        const int index = ui.outputs->GetItemData(row, 0, Qt::UserRole).toInt();
        if (index >= 0 && index < int(Detection::kOutputs))
            relays[index] = IsChecked(ui.outputs, row) ? 1 : 0;
    }
    if (ui.records != nullptr) {
        std::uint8_t* records = part.data() + Detection::kMotionRecordList;
        std::memset(records, 0, kRecordChannels);
        for (int row = 0; row < ui.records->RowCount(); ++row) {
            const int index = ui.records->GetItemData(row, 0, Qt::UserRole).toInt();
            if (index >= 0 && index < kRecordChannels)
                records[index] = IsChecked(ui.records, row) ? 1 : 0;
        }
    }
    return true;
}

void CStreamConfig::OnShowDetectionSchedule(int tab)
{
    const tagDetectionLayout& layout = *Detection::Layout(tab);
    const tagDetectionUi ui = DetectionUi(tab);
    tagDetectionBlocks& b = m_pLogic->DetectionBlocks(tab);
    const bool holidayShown = m_pLogic->HolidayEnabled();
    ScheduleWidget editor(m_context.ScheduleTemplates(), ui.editorKind, holidayShown, this,
                          false);
    editor.SetSchedule(DetectionSchedule(tab, editor));
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleMap week = editor.GetSchedule();
    ShowTemplate(ui.schedule, editor.GetCheckedTemplateName());
    // The holiday segments change only when the editor showed their row.
    const bool holiday = m_pLogic->HolidaySupported() && holidayShown;
    CDeviceScheduleConvert::FromEditor(week, b.part.data(), layout.schedule,
                                       holiday ? b.holiday.data() : nullptr,
                                       HolidayBlock::kSegments);
}

void CStreamConfig::OnDetectionEnableChanged(int tab)
{
    const tagDetectionLayout& layout = *Detection::Layout(tab);
    const tagDetectionUi ui = DetectionUi(tab);
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    if (pStream == nullptr || pStream->GetChannel().Empty()
        || m_context.Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel()).Empty())
        return;
    const bool on = ui.enable->isChecked();
    if (on) {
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
        ui.outputs->setEnabled(ui.alarmOut->isChecked() && ui.alarmOut->isEnabled());
        tagDetectionBlocks& b = m_pLogic->DetectionBlocks(tab);
        if (EnableValue(layout, b.part) == 0) {
            // Detection switched on: armed all day until its schedule is edited.
            ScheduleWidget editor(m_context.ScheduleTemplates(), ui.editorKind,
                                  m_pLogic->HolidayEnabled(), this, false);
            if (m_pLogic->IsIPCType())
                editor.SetMaxSegmentCount(4);
            ShowTemplate(ui.schedule, editor.GetTemplateName(0));
            CDeviceScheduleConvert::SetAllDay(b.part.data(), layout.schedule);
        }
    } else {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.scheduleLabel, ui.schedule, ui.actionsLabel, ui.audio, ui.email, ui.monitor,
                 ui.upcenter, ui.ftp, ui.alarmOut, ui.outputs, ui.recordLabel, ui.records}) {
            if (pWidget != nullptr)
                pWidget->setEnabled(false);
        }
    }
    ShowDrawArea(m_nCurPage);
}

void CStreamConfig::OnBtnSaveDetection(int tab)
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    // A tab whose records never came writes nothing.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(tab))
        return;
    SavePageDetection(tab);
    DetectionUi(tab).save->setEnabled(false);
    m_pLogic->SaveDetection(tab);
}

void CStreamConfig::OnDetectionSaved(int tab, bool saved)
{
    DetectionUi(tab).save->setEnabled(true);
    CBusinessInterfaceMgr* pMessages = m_context.Business();
    if (pMessages == nullptr)
        return;
    if (saved)
        pMessages->ShowInformation(tr("Save successful."), this);
    else
        pMessages->ShowEventInformation(
            CStreamConfigLogic::tr(Detection::Layout(tab)->name) + " " + tr("Save failed!"),
            this, false);
}

void CStreamConfig::OnSliderSensitivityValueChanged(int value)
{
    m_pForm->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

void CStreamConfig::ShowDrawAreaMotion()
{
    const tagDetectionBlocks& b = m_pLogic->DetectionBlocks(TAB_MOTION);
    const std::uint8_t sensitivity = b.part[Detection::kMotionSensitivity];
    m_pForm->m_pSlider_Sensitivity->setValue(sensitivity == 0xFF ? -1 : int(sensitivity));
    OnSliderSensitivityValueChanged(m_pForm->m_pSlider_Sensitivity->value());
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    std::memcpy(editor.Grid().data(), b.part.data(), editor.Grid().size());
    editor.MotionGridToRects();
}

void CStreamConfig::ShowDrawAreaTamper()
{
    const tagDetectionBlocks& b = m_pLogic->DetectionBlocks(TAB_TAMPER);
    const std::uint32_t value = ConfigRecord::U32(b.part.data(), 0);
    m_pForm->m_pSlider_Sensitivity->setValue(value == 0 ? 1 : int(value));
    OnSliderSensitivityValueChanged(m_pForm->m_pSlider_Sensitivity->value());
    const std::size_t at = Detection::kTamperArea;
    const int x = ConfigRecord::U16(b.part.data(), at);
    const int y = ConfigRecord::U16(b.part.data(), at + 2);
    const int w = ConfigRecord::U16(b.part.data(), at + 4);
    const int h = ConfigRecord::U16(b.part.data(), at + 6);
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    editor.ClearAreas();
    editor.Area(0).setCoords(x / 2, y / 2, (x + w) / 2, (y + h) / 2);
    qDebug() << "==wfe== CStreamConfig::ShowDrawAreaTamper area : (" << x << ", " << y << ", "
             << w << ", " << h << ")";
}
