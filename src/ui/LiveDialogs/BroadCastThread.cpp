/*
 * Runs one header click on a worker: the constructor copies the broadcast map and the pending
 * rows, run() stops or starts one device after another, and two signals report the end. The worker
 * changes its copy of the map, which the model takes over in EndRun. Ticks travel the other way,
 * posted to the model's thread row by row.
 */
#include "ui/LiveDialogs/BroadCastThread.h"

#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/LiveDialogs/DeviceBroadCastModel.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Singleton.h"

#include <QDateTime>
#include <QMetaObject>

CBroadCastThread::CBroadCastThread(DeviceBroadCastModel* pModel)
    : m_pModel(pModel)
{
    setObjectName(QStringLiteral("BroadCastThread"));
    m_pEvents = qobject_cast<CEventModel*>(CModelMgr::GetInstance()->GetModel(MODEL_EVENT));
    if (pModel == nullptr)
        return;
    m_broadcastMap = pModel->GetBroadcastMap();
    for (const QModelIndex& index : pModel->GetPendingRows()) {
        // A pending row removed from the model since the click leaves an invalid index.
        if (!index.isValid())
            continue;
        Row row;
        row.deviceLSH = index.data(DeviceBroadCastModel::DeviceLSHRole).toUInt();
        row.checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        row.name = index.data(Qt::DisplayRole).toString();
        row.hDevice = pModel->FindDevice(row.deviceLSH);
        m_rows.append(row);
    }
}

CBroadCastThread::~CBroadCastThread()
{
    // The flag comes before the wait, so run() ends after the device in work; it uses members that
    // must outlive it.
    Stop();
    wait();
}

void CBroadCastThread::HandRowToModel(unsigned int deviceLSH, bool checked)
{
    DeviceBroadCastModel* pModel = m_pModel.data();
    if (pModel == nullptr)
        return;
    // With the model as context, Qt drops the posted call if the model is destroyed first.
    QMetaObject::invokeMethod(
        pModel, [pModel, deviceLSH, checked] { pModel->SetRowChecked(deviceLSH, checked); },
        Qt::QueuedConnection);
}

void CBroadCastThread::run()
{
    m_messages.clear();
    bool started = false;
    for (const Row& row : m_rows) {
        if (m_bStop)
            break;
        if (row.hDevice.Lock() == nullptr)
            continue;
        // The tick is the state before the click, so a ticked row is one to stop.
        if (row.checked) {
            DeviceBroadCastModel::StopDevice(m_broadcastMap, row.deviceLSH,
                                             tr("Stop Broadcast"), m_pEvents);
            HandRowToModel(row.deviceLSH, false);
            continue;
        }
        // Set before the permission check: it records that a start was wanted, not that one
        // succeeded.
        started = true;
        if (!Vantic::CUserMgr::GetInstance()->HasPermission(Vantic::PERMISSION_BROADCAST,
                                                           static_cast<int>(row.deviceLSH))) {
            m_messages << row.name + " " + tr("No broadcast privilege.");
            continue;
        }
        std::uint64_t errorCode = 0;
        const int broadcastIndex = DeviceBroadCastModel::StartDevice(row.hDevice, &errorCode);
        if (broadcastIndex < 0) {
            // The upper and lower 32 bits are separate numbers: 0x0000000200000007 is looked up as
            // 2 and 7.
            const QString text =
                row.name + " " + tr("Start broadcast failed!") + " "
                + CErrorTextMgr::GetInstance()->GetErrorText(
                    static_cast<uint32_t>(errorCode >> 32),
                    static_cast<int32_t>(errorCode & 0xFFFFFFFFu));
            m_messages << text;
            if (m_pEvents != nullptr)
                m_pEvents->AddEventMessage(text, QDateTime::currentDateTime(), false);
            continue;
        }
        m_broadcastMap.insert(row.deviceLSH, broadcastIndex);
        HandRowToModel(row.deviceLSH, true);
        DeviceBroadCastModel::WriteLog(row.deviceLSH, tr("Start Broadcast"));
    }
    m_bStop = true;
    // Posted after the row ticks, so the model handles those before EndRun.
    emit SignalBroadcastEnd(m_broadcastMap, m_messages, started);
    emit SignalOver();
}
