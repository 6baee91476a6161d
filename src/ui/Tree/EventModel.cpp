#include "ui/Tree/EventModel.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/UiCommon.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include <QColor>
#include <QCoreApplication>
#include <QStandardItem>

namespace {

constexpr int OperationTypeSyncTime = 500;

QStandardItem* MakeRedCell(const QString& text)
{
    auto* pItem = new QStandardItem(text);
    pItem->setEditable(false);
    pItem->setForeground(QColor(255, 0, 0, 255));
    return pItem;
}

} // namespace

CErrorEvent::CErrorEvent(const QDateTime& time, const QString& text, bool isDeviceNotice,
                         EventNoticeKind kind)
    : QEvent(QEvent::Type(QEvent::User))
    , m_time(time)
    , m_text(text)
    , m_bDeviceNotice(isDeviceNotice ? 1 : 0)
    , m_kind(kind)
{
}

CEventModel::CEventModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    insertColumns(0, 2);
    setHeaderData(0, Qt::Horizontal, tr("Time"));
    setHeaderData(1, Qt::Horizontal, tr("Description"));
    for (int column = 0; column < 2; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    Attach(m_context.Module<Vantic::CSyncTimeMgr>());
    m_context.Module<Vantic::CAlarmMgr>()->SetMessageListener(this);
}

CEventModel::~CEventModel()
{
    // No notification may reach a half-destroyed model.
    m_context.Module<Vantic::CAlarmMgr>()->SetMessageListener(nullptr);
    Detach(m_context.Module<Vantic::CSyncTimeMgr>());
}

void CEventModel::AddEventMessage(const QString& text, const QDateTime& time,
                                  bool isDeviceNotice, EventNoticeKind kind)
{
    QCoreApplication::postEvent(this, new CErrorEvent(time, text, isDeviceNotice, kind));
}

void CEventModel::OnMessage(const std::string& message)
{
    AddEventMessage(Vantic::ToQString(message.c_str()), QDateTime::currentDateTime(), false);
}

void CEventModel::Update()
{
    Vantic::CSyncTimeMgr* pSyncTime = m_context.Module<Vantic::CSyncTimeMgr>();
    if (pSyncTime->GetState() != Vantic::SYNC_TIME_STATE_DONE)
        return;
    Vantic::USER_DATA user;
    if (!m_context.Module<Vantic::CUserMgr>()->GetCurrentUser(user))
        return;
    for (const Vantic::tagDeviceData& device : pSyncTime->GetSyncedDevices()) {
        AddEventMessage(tr("Device ") + Vantic::CharArrayToQString(device.Name)
                            + tr(" synchronize time Successful."),
                        QDateTime::currentDateTime(), false);
        m_context.Module<Vantic::CLocalLogMgr>()->InsertOperationLog(
            device.LSH, -1, -1, QDateTime::currentSecsSinceEpoch(), OperationTypeSyncTime,
            Vantic::ToStdString(tr("Synchronize Time")), user.LSH, false, -1, false, -1);
    }
    for (const Vantic::tagDeviceData& device : pSyncTime->GetFailedDevices()) {
        AddEventMessage(tr("Device ") + Vantic::CharArrayToQString(device.Name)
                            + tr(" synchronize time failed."),
                        QDateTime::currentDateTime(), false);
    }
    for (const Vantic::tagDeviceData& device : pSyncTime->GetUnansweredDevices()) {
        AddEventMessage(tr("Device ") + Vantic::CharArrayToQString(device.Name) + QLatin1Char(' ')
                            + CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                        QDateTime::currentDateTime(), false);
    }
}

void CEventModel::customEvent(QEvent* event)
{
    auto* pMessage = dynamic_cast<CErrorEvent*>(event);
    if (pMessage == nullptr)
        return;
    if (rowCount() >= MaxRows)
        removeRows(MaxRows - 1, rowCount() - (MaxRows - 1));
    QStandardItem* pTime = MakeRedCell(pMessage->GetTime().toString("yyyy-MM-dd hh:mm:ss"));
    QStandardItem* pText = MakeRedCell(pMessage->GetText().simplified());
    pText->setToolTip(UiToolkit::PlainToolTip(pMessage->GetText()));
    if (pMessage->IsDeviceNotice())
        pText->setData(true, DeviceNoticeRole);
    if (pMessage->GetKind() == EventNoticeKind::Answer)
        pText->setData(true, AnswerRole);
    insertRow(0, {pTime, pText});
}
