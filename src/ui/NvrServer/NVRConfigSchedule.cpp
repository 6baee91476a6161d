// The Schedule page: per channel, the stored template its weekly record schedule matches,
// the schedule editor, and copying a channel's week to other channels.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/NvrServer/NVRScheCopy.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"

using namespace Vantic;

namespace {
// The editor's kind for record schedules.
constexpr int kRecordScheduleKind = 18;
// The client user's right to set record schedules.
constexpr int kSetRecordSchedulePermission = 203;
} // namespace

int CNVRConfig::CurrentScheduleRecord() const
{
    bool ok = false;
    const int record = m_form.m_pComboBoxChannel->currentData().toInt(&ok);
    return CNvrConfigLogic::ScheduleRecord(ok ? record : 0);
}

void CNVRConfig::ShowDeviceInfo_Schedule()
{
    CNvrConfigForm& f = m_form;
    {
        const QSignalBlocker block(f.m_pComboBoxChannel);
        f.m_pComboBoxChannel->clear();
        // IP channels: the entry index is the schedule record (channel index + 1); the label
        // counts the listed cameras.
        for (const tagNvrChannelItem& item : m_logic.RecordChannels())
            f.m_pComboBoxChannel->addItem(
                (item.ipCamera ? tr("IP Camera") : tr("Camera"))
                    + QStringLiteral("%1").arg(item.number, 2, 10, QLatin1Char('0')),
                item.record);
    }
    ShowChannelSchedule();
    CUserMgr* pUsers = m_context.Module<CUserMgr>();
    f.m_pComboBoxSchedule->setEnabled(pUsers != nullptr
                                      && pUsers->HasPermission(kSetRecordSchedulePermission, -1));
}

void CNVRConfig::GetChannelSchedule()
{
    if (IsPageRead(NVR_PAGE_SCHEDULE) && !IsBusy())
        ShowChannelSchedule();
}

void CNVRConfig::ShowChannelSchedule()
{
    const int record = CurrentScheduleRecord();
    m_currentScheduleChannel = record + 1;
    const ScheduleMap week = m_logic.ScheduleForEditor(record);
    ScheduleTemplateNames names(m_context.ScheduleTemplates(), kRecordScheduleKind);
    auto* pTypes = m_context.Module<CDeviceTypeAbility>();
    if (pTypes != nullptr && pTypes->IsIPCType(m_pData->TypeCode()))
        names.SetMaxSegmentCount(4);
    const QString name = names.NameOf(week);
    m_form.m_pComboBoxSchedule->clear();
    m_form.m_pComboBoxSchedule->addItem(name);
    m_form.m_pComboBoxSchedule->setToolTip(UiToolkit::PlainToolTip(name));
}

void CNVRConfig::OnShowRecordTempNVR()
{
    if (!IsPageRead(NVR_PAGE_SCHEDULE) || IsBusy())
        return;
    const int record = CurrentScheduleRecord();
    m_currentScheduleChannel = record + 1;
    ScheduleWidget editor(m_context.ScheduleTemplates(), kRecordScheduleKind, this);
    auto* pTypes = m_context.Module<CDeviceTypeAbility>();
    if (pTypes != nullptr && pTypes->IsIPCType(m_pData->TypeCode()))
        editor.SetMaxSegmentCount(4);
    editor.SetSchedule(m_logic.ScheduleForEditor(record));
    if (editor.exec() != QDialog::Accepted)
        return;
    const QString name = editor.GetCheckedTemplateName();
    m_form.m_pComboBoxSchedule->clear();
    m_form.m_pComboBoxSchedule->addItem(name);
    m_form.m_pComboBoxSchedule->setToolTip(UiToolkit::PlainToolTip(name));
    m_logic.StoreSchedule(record, editor.GetSchedule());
}

void CNVRConfig::ClickedCopytoBtn()
{
    if (!IsPageRead(NVR_PAGE_SCHEDULE) || IsBusy())
        return;
    QComboBox* channels = m_form.m_pComboBoxChannel;
    const int current = channels->currentIndex();
    NVRScheCopy dialog(this);
    dialog.SetTitle(tr("Copy to"));
    for (int item = 0; item < channels->count(); ++item) {
        if (item != current)
            dialog.AddChannel(channels->itemText(item), channels->itemData(item).toInt());
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Rows carry the channels' records, so the copy lands where each channel's schedule is.
    const int from = CurrentScheduleRecord();
    for (int record : dialog.CheckedRecords())
        m_logic.CopySchedule(from, record);
}
