/*
 * Keeps the alarm table, newest row on top, with one row for an alarm's start and another for its
 * end. OnAlarm() and OnAlarmEnd() post a clone of the alarm to this object; customEvent() receives
 * it on the object's own thread and AddAlarmRow() builds the row, so the callers' threads do not
 * touch the table. Device, channel and alarm time are stored as roles of the preview cell, where
 * FindStartRow() reads them to pair an end with its start.
 */
#include "ui/AlarmEvent/AlarmModel.h"

#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/Alarm/Core/VCAAlarmInfoBase.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmRoles.h"
#include "ui/AlarmEvent/AlarmSoundPlayer.h"
#include "ui/Public/UiCommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QHash>
#include <QIcon>

#include <algorithm>

using namespace Vantic;

namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

QString SourceText(int sourceKind)
{
    switch (sourceKind) {
    case ALARM_SOURCE_DEVICE:
        return CAlarmModel::tr("DVR");
    case ALARM_SOURCE_NVR:
        return CAlarmModel::tr("NVR");
    case ALARM_SOURCE_DECODER:
        return CAlarmModel::tr("Decoder");
    default:
        return QString();
    }
}

// Icons are shared by every row, so each picture is decoded once.
const QIcon& CachedIcon(QHash<const char*, QIcon>& icons, const char* iconPath)
{
    // The key is the address of the path, not its text, so callers pass string literals, which
    // live as long as the program.
    auto it = icons.find(iconPath);
    if (it == icons.end())
        it = icons.insert(iconPath, QIcon(QString::fromLatin1(iconPath)));
    return it.value();
}

void SetButton(QHash<const char*, QIcon>& icons, QStandardItem* pItem, const char* iconPath)
{
    pItem->setIcon(CachedIcon(icons, iconPath));
    // This flag, not the icon, is what GetPreviewRows() searches for.
    pItem->setData(true, AlarmRole::ButtonCell);
}

} // namespace

CAlarmModel::CAlarmModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , CAlarmListener(-1, -1)
    , m_context(context)
    , m_pSoundPlayer(new CAlarmSoundPlayer(context, this))
{
    SetHeaderTexts(*this);
    // Registered last, when the members that a callback may need exist.
    m_context.Module<CAlarmMgr>()->AddAlarmListener(this);
}

void CAlarmModel::SetHeaderTexts(QStandardItemModel& model)
{
    const QStringList headers = {tr("ID"),           tr("Alarm Time"),      tr("Alarm Source"),
                                 tr("Alarm Detail"), tr("Alarm Content"),   tr("Preview"),
                                 tr("Send Email"),   tr("Show In TV Wall"), tr("Picture"),
                                 tr("Alarm Notation")};
    // The columns must exist first, because setHeaderData() refuses a section beyond the column
    // count. The titles stand in column order, so a new column needs its title at the matching
    // place.
    model.setColumnCount(ALARM_COL_COUNT);
    for (int column = 0; column < ALARM_COL_COUNT; ++column) {
        model.setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::DisplayRole);
        model.setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::ToolTipRole);
        model.setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
    }
}

CAlarmModel::~CAlarmModel()
{
    // Events still queued are deleted by Qt along with this object, which frees their clones.
    m_context.Module<CAlarmMgr>()->RemoveAlarmListener(this);
}

// The clone lets the event outlive the caller's alarm object.
void CAlarmModel::OnAlarm(CAlarmInfo* pAlarmInfo)
{
    if (pAlarmInfo != nullptr)
        QCoreApplication::postEvent(this, new CAlarmInfoEvent(pAlarmInfo->Clone(), true));
}

void CAlarmModel::OnAlarmEnd(CAlarmInfo* pAlarmInfo)
{
    if (pAlarmInfo != nullptr)
        QCoreApplication::postEvent(this, new CAlarmInfoEvent(pAlarmInfo->Clone(), false));
}

void CAlarmModel::customEvent(QEvent* event)
{
    const int type = int(event->type());
    if (type != CAlarmInfoEvent::AlarmStart && type != CAlarmInfoEvent::AlarmEnd) {
        QStandardItemModel::customEvent(event);
        return;
    }
    // Qt leaves the numbers from 1000 up to applications, so another event class could use the
    // same ones; the cast confirms the class before the alarm is read.
    auto* pAlarmEvent = dynamic_cast<CAlarmInfoEvent*>(event);
    if (pAlarmEvent == nullptr || pAlarmEvent->GetAlarmInfo() == nullptr)
        return;
    // Qt deletes the event after delivery and the clone goes with it, so the row must copy what it
    // keeps.
    AddAlarmRow(*pAlarmEvent->GetAlarmInfo(), pAlarmEvent->IsStart());
}

// An end finds its start only if both report the same alarm time, source, channel and type.
// Returns -1 when the start was trimmed, cleared or never listed.
int CAlarmModel::FindStartRow(const CAlarmInfo& alarm) const
{
    const QString timeText =
        QDateTime::fromSecsSinceEpoch(alarm.GetAlarmTime()).toString(kTimeFormat);
    const unsigned deviceKey = unsigned(alarm.GetSourceLSH());
    const unsigned channelKey = unsigned(alarm.GetChannelLSH());
    for (int row = 0; row < rowCount(); ++row) {
        // The shown text is a quick first test. The raw seconds are compared below as well,
        // because one local time occurs twice when the clocks go back.
        if (item(row, ALARM_COL_TIME)->text() != timeText)
            continue;
        const QStandardItem* pPreview = item(row, ALARM_COL_PREVIEW);
        if (pPreview->data(AlarmRole::SourceKind).toInt() == alarm.GetSourceKind()
            && pPreview->data(AlarmRole::DeviceLSH).toUInt() == deviceKey
            && pPreview->data(AlarmRole::ChannelLSH).toUInt() == channelKey
            && pPreview->data(AlarmRole::AlarmTime).toLongLong() == alarm.GetAlarmTime()
            && pPreview->data(AlarmRole::AlarmType).toInt() == alarm.GetAlarmType())
            return row;
    }
    return -1;
}

void CAlarmModel::AddAlarmRow(const CAlarmInfo& alarm, bool isStart)
{
    const int alarmType = alarm.GetAlarmType();
    const int channelKey = alarm.GetChannelLSH();
    const QString detail = UiToolkit::ToQString(alarm.GetDescription().c_str());
    const QString typeName = UiToolkit::ToQString(alarm.GetAlarmName());
    const qint64 alarmTime = alarm.GetAlarmTime();

    // Room is made before the insert: at MaxRows rows the bottom one goes, and the new row brings
    // the count back to MaxRows. An end whose start was just trimmed no longer finds it.
    if (rowCount() >= MaxRows)
        removeRows(MaxRows - 1, rowCount() - (MaxRows - 1));

    // An end shares its start's number and the counter is put back. With the counter at 7, the end
    // of alarm 5 first draws 8, then takes 5 and returns the counter to 7, so the next start gets
    // 8. An end without a listed start keeps its new number.
    int alarmId = ++m_nIdCounter;
    QString notation;
    if (!isStart) {
        const int startRow = FindStartRow(alarm);
        if (startRow >= 0) {
            alarmId = item(startRow, ALARM_COL_ID)->data(AlarmRole::IdSortKey).toInt();
            --m_nIdCounter;
            notation = item(startRow, ALARM_COL_NOTATION)->text();
        }
    }

    QList<QStandardItem*> cells;
    for (int column = 0; column < ALARM_COL_COUNT; ++column) {
        auto* pItem = new QStandardItem;
        pItem->setForeground(QColor(255, 0, 0, 255));
        if (column != ALARM_COL_NOTATION)
            pItem->setEditable(false);
        cells.append(pItem);
    }
    cells[ALARM_COL_ID]->setText(QString::number(alarmId));
    // Kept as a number beside the text, since as text 10 would sort before 9.
    cells[ALARM_COL_ID]->setData(alarmId, AlarmRole::IdSortKey);
    // An end shows the time it was added here, while the AlarmTime role below keeps the alarm's
    // own time for FindStartRow().
    const QDateTime shownTime = isStart ? QDateTime::fromSecsSinceEpoch(alarmTime)
                                        : QDateTime::currentDateTime();
    cells[ALARM_COL_TIME]->setText(shownTime.toString(kTimeFormat));
    cells[ALARM_COL_SOURCE]->setText(SourceText(alarm.GetSourceKind()));
    cells[ALARM_COL_DETAIL]->setText(detail);
    cells[ALARM_COL_CONTENT]->setText(isStart ? tr("%1 Start").arg(typeName)
                                              : tr("%1 Stop").arg(typeName));
    // The columns keep their widths: the tool tip shows what they elide, as plain text (the
    // detail is the device's).
    for (const int column : {ALARM_COL_TIME, ALARM_COL_SOURCE, ALARM_COL_DETAIL, ALARM_COL_CONTENT})
        cells[column]->setToolTip(UiToolkit::PlainToolTip(cells[column]->text()));
    // Padded to three digits, so type 7 gives Filter007 and the key of type 1 is not the beginning
    // of the key of type 12.
    cells[ALARM_COL_CONTENT]->setData(QString("Filter%1").arg(alarmType, 3, 10, QChar('0')),
                                      AlarmRole::FilterKey);

    QStandardItem* pPreview = cells[ALARM_COL_PREVIEW];
    pPreview->setData(unsigned(alarm.GetSourceLSH()), AlarmRole::DeviceLSH);
    pPreview->setData(unsigned(channelKey), AlarmRole::ChannelLSH);
    pPreview->setData(alarmId, AlarmRole::AlarmId);
    pPreview->setData(alarmTime, AlarmRole::AlarmTime);
    pPreview->setData(alarm.GetSourceKind(), AlarmRole::SourceKind);
    pPreview->setData(detail, AlarmRole::Detail);
    pPreview->setData(typeName, AlarmRole::TypeName);
    pPreview->setData(isStart, AlarmRole::IsStart);
    pPreview->setData(alarmType, AlarmRole::AlarmType);

    if (isStart) {
        // An alarm with channel -1 gets neither a preview nor a TV wall button, and sends no
        // signal below.
        if (channelKey != -1) {
            SetButton(m_icons, pPreview, ":/images/MainView/ButtonIcon/StartViewing.png");
            SetButton(m_icons, cells[ALARM_COL_TVWALL], ":/images/AlarmEvent/TVWall.png");
        }
        SetButton(m_icons, cells[ALARM_COL_EMAIL], ":/images/AlarmEvent/Email.png");
        if (IsVCAAlarmType(alarmType)) {
            const auto* pVca = dynamic_cast<const CVCAAlarmInfoBase*>(&alarm);
            // -1 stands for no picture, and also covers an alarm whose object is not of the class
            // its type number suggests.
            const int pictureKey = pVca != nullptr ? pVca->GetPictureLSH() : -1;
            cells[ALARM_COL_PICTURE]->setData(pictureKey, AlarmRole::PictureLSH);
            if (pictureKey != -1)
                SetButton(m_icons, cells[ALARM_COL_PICTURE],
                          ":images/MainView/Preview/snapshot.png");
        }
    }
    cells[ALARM_COL_NOTATION]->setText(notation);
    cells[ALARM_COL_NOTATION]->setData(int(NotationMaxBytes), AlarmRole::EditorMaxBytes);

    // Inserted before the signals, so that a slot calling GetPreviewRows() already finds the new
    // row.
    insertRow(0, cells);

    if (isStart && channelKey != -1) {
        emit SignalUpdateAlarm();
        if (m_bAutoPreview)
            emit SignalOutoPreview();
    }
    // Reached by ends as well as starts, and by alarms without a channel.
    if (m_bSoundOn)
        m_pSoundPlayer->PlayForType(alarmType);
}

// Only starts with a channel have a button in this column. The table has the newest on top, so the
// hits are sorted by alarm number to put the oldest first. The limit of -1 asks for every hit; an
// empty table gives an empty list.
QModelIndexList CAlarmModel::GetPreviewRows() const
{
    QModelIndexList rows = match(index(0, ALARM_COL_PREVIEW), AlarmRole::ButtonCell, true, -1,
                                 Qt::MatchExactly);
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& left, const QModelIndex& right) {
        return left.data(AlarmRole::AlarmId).toInt() < right.data(AlarmRole::AlarmId).toInt();
    });
    return rows;
}

// Numbering can restart at 1 because the rows with the old numbers go in the same call. An end
// that arrives later for a removed start gets a number of its own.
void CAlarmModel::Clear()
{
    removeRows(0, rowCount());
    m_nIdCounter = 0;
}
