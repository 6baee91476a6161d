/*
 * Keeps a checkable row per listed device and turns tick changes into broadcast starts and stops.
 * A tick passes through OnSlotDataChanged to StartRow, whose device call runs on a lane and
 * answers in OnStarted; an untick goes through StopDevice to EndBroadcast. A header click instead
 * collects pending rows and hands them to a run with its own map, merged back by EndRun. The flag
 * m_bRowReaction separates ticks that act from ticks that merely show a result. The model also
 * follows the device list, so a logout or removal ends the device's broadcast.
 */
#include "ui/LiveDialogs/DeviceBroadCastModel.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/EventModel.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QSet>

using Vantic::CDevice;
using Vantic::CHandle;
using Vantic::CSingleton;
using Vantic::CVoiceBroadcast;

namespace {

// The code holds two numbers, the upper 32 bits and the lower 32 bits: 0x0000000300000011 asks for
// the text of 3 and 17. Without an event list the error is dropped silently.
void AddEventRow(CUiContext& context, CEventModel* pEvents, std::uint64_t errorCode)
{
    if (pEvents == nullptr)
        return;
    const QString text = context.ErrorTexts()->GetErrorText(
        static_cast<uint32_t>(errorCode >> 32), static_cast<int32_t>(errorCode & 0xFFFFFFFFu));
    pEvents->AddEventMessage(text, QDateTime::currentDateTime(), false);
}

// Every start and stop of a tick, one after another: a stop never overtakes its start.
const std::shared_ptr<CDeviceCallLane>& BroadcastLane()
{
    // Made on first use and then shared by every call; a lane per call would lose the order
    // between them.
    static const std::shared_ptr<CDeviceCallLane> lane = CDeviceCallLane::Create();
    return lane;
}

} // namespace

DeviceBroadCastModel::DeviceBroadCastModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    insertColumns(0, 1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, QVariant(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);

    m_pDevices = qobject_cast<DeviceModel*>(m_context.Models()->GetModel(MODEL_DEVICE));
    if (m_pDevices != nullptr) {
        for (int row = 0; row < m_pDevices->GetDeviceCount(); ++row) {
            const std::shared_ptr<CDevice> pDevice = m_pDevices->GetDevice(row).Lock();
            // A device that went meanwhile is dropped with its device-list row.
            if (pDevice == nullptr)
                continue;
            const Vantic::tagDeviceData data = pDevice->GetDeviceInfoCopy();
            // The key check keeps one row per device, also when the device list holds the same
            // device twice.
            if (!IsListed(data) || FindRow(static_cast<unsigned int>(data.LSH)) >= 0)
                continue;
            appendRow(NewRow(m_pDevices->index(row, 0).data(Qt::DisplayRole).toString(),
                             static_cast<unsigned int>(data.LSH)));
        }
        // Device notices are queued: a logout must not be handled inside a notification.
        connect(m_pDevices, &DeviceModel::SignalDeviceEvent, this,
                &DeviceBroadCastModel::OnSlotDeviceEvent, Qt::QueuedConnection);
        connect(m_pDevices, &QAbstractItemModel::rowsInserted, this,
                &DeviceBroadCastModel::OnSlotRowsInserted);
        // Connected directly, because the slot must read the keys of the leaving devices while the
        // device list still has their rows.
        connect(m_pDevices, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved);
        // A row can go without a usable device behind it (a vanished device); the
        // list is compared once the removal is complete.
        connect(m_pDevices, &QAbstractItemModel::rowsRemoved, this,
                &DeviceBroadCastModel::DropVanishedRows, Qt::QueuedConnection);
        connect(m_pDevices, &QAbstractItemModel::dataChanged, this,
                &DeviceBroadCastModel::OnSlotDeviceDataChanged);
    }
    connect(this, &QAbstractItemModel::dataChanged, this,
            &DeviceBroadCastModel::OnSlotDataChanged);
}

DeviceBroadCastModel::~DeviceBroadCastModel()
{
    // A header run leaves the reaction off. It is switched on first, since otherwise the unticking
    // below would not reach StopDevice and the broadcasts would go on.
    m_bRowReaction = true;
    ClearChecks();
}

bool DeviceBroadCastModel::IsListed(const Vantic::tagDeviceData& data) const
{
    // The type is compared by its low 16 bits: a DVRType of 0x10005 is looked up as 5.
    return !m_context.Module<Vantic::CDeviceTypeAbility>()->IsNoDetectionType(
        static_cast<std::uint16_t>(data.DVRType & 0xFFFF));
}

// A device that is gone gives 4294967295, the unsigned form of -1. Rows are made from live devices
// with their own keys, so callers that look up a row for it are expected to get -1 and pass over
// it.
unsigned int DeviceBroadCastModel::KeyOf(const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    return pDevice != nullptr ? static_cast<unsigned int>(pDevice->GetDeviceInfoCopy().LSH)
                              : static_cast<unsigned int>(-1);
}

QStandardItem* DeviceBroadCastModel::NewRow(const QString& name, unsigned int deviceLSH) const
{
    // The item belongs to no model yet, so setting its tick here raises no dataChanged and starts
    // or stops nothing. The model owns it once it is inserted.
    auto* pItem = new QStandardItem(name);
    pItem->setEditable(false);
    pItem->setCheckable(true);
    pItem->setCheckState(Qt::Unchecked);
    pItem->setData(deviceLSH, DeviceLSHRole);
    return pItem;
}

int DeviceBroadCastModel::FindRow(unsigned int deviceLSH) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (GetRowLSH(row) == deviceLSH)
            return row;
    }
    return -1;
}

unsigned int DeviceBroadCastModel::GetRowLSH(int row) const
{
    return index(row, 0).data(DeviceLSHRole).toUInt();
}

CHandle<CDevice> DeviceBroadCastModel::FindDevice(unsigned int deviceLSH) const
{
    if (m_pDevices == nullptr)
        return {};
    for (int row = 0; row < m_pDevices->GetDeviceCount(); ++row) {
        const CHandle<CDevice> hDevice = m_pDevices->GetDevice(row);
        if (KeyOf(hDevice) == deviceLSH)
            return hDevice;
    }
    return {};
}

int DeviceBroadCastModel::StartDevice(CUiContext& context, const CHandle<CDevice>& hDevice,
                                      std::uint64_t* pErrorCode)
{
    // AddDevice starts the client audio itself when it does not run yet.
    return context.Module<CVoiceBroadcast>()->AddDevice(hDevice, kVoiceChannel, pErrorCode);
}

void DeviceBroadCastModel::StopDevice(CUiContext& context, QMap<unsigned int, int>& broadcastMap,
                                      unsigned int deviceLSH, const QString& logText,
                                      CEventModel* pEvents)
{
    const auto it = broadcastMap.find(deviceLSH);
    if (it == broadcastMap.end())
        return;
    const int broadcastIndex = it.value();
    // The key goes before the device is asked, so it stays out of the map even when the device
    // refuses.
    broadcastMap.erase(it);
    CVoiceBroadcast* pBroadcast = context.Module<CVoiceBroadcast>();
    std::uint64_t errorCode = 0;
    if (!pBroadcast->RemoveDevice(broadcastIndex, &errorCode))
        AddEventRow(context, pEvents, errorCode);
    // Counted on the caller's map: with {5:0, 7:1}, stopping 5 leaves the audio running for 7, and
    // stopping 7 then ends it.
    if (broadcastMap.isEmpty())
        pBroadcast->StopClientAudio();
    WriteLog(context, deviceLSH, logText);
}

void DeviceBroadCastModel::StopDevice(unsigned int deviceLSH)
{
    // The index is noted before EndBroadcast erases it, and just for the first stop. With {5:2} in
    // the map the note is 5 to 2; a second stop would find no key and overwrite it with -1, and
    // EndRun could no longer recognise broadcast 2 as already ended.
    if (m_bRunActive && !m_stoppedDuringRun.contains(deviceLSH))
        m_stoppedDuringRun.insert(deviceLSH, m_broadcastMap.value(deviceLSH, -1));
    EndBroadcast(m_broadcastMap, deviceLSH);
}

void DeviceBroadCastModel::EndBroadcast(QMap<unsigned int, int>& broadcastMap,
                                        unsigned int deviceLSH)
{
    const auto it = broadcastMap.find(deviceLSH);
    if (it == broadcastMap.end())
        return;
    const int broadcastIndex = it.value();
    // Erased at once rather than on the answer, so a new tick on the same row counts as not
    // broadcasting and queues its start behind this stop.
    broadcastMap.erase(it);
    // The client audio stops with the last member (RemoveDevice does that). A refusal
    // becomes an event row on the GUI thread, while the model lives.
    RunDeviceCall(this,
                  [pContext = &m_context, broadcastIndex, deviceLSH] {
                      // Works on copies and the context, not on the model, because it runs off the
                      // GUI thread and may outlast the model. The stop is logged whether or not
                      // the device accepted it.
                      std::uint64_t errorCode = 0;
                      // Cleared on success, so that a nonzero result means a refusal and nothing
                      // else.
                      if (pContext->Module<CVoiceBroadcast>()->RemoveDevice(broadcastIndex,
                                                                            &errorCode))
                          errorCode = 0;
                      WriteLog(*pContext, deviceLSH, LogText(false));
                      return errorCode;
                  })
        .Lane(BroadcastLane())
        .OnResult([this](std::uint64_t errorCode) {
            if (errorCode != 0)
                AddEventRow(m_context, EventList(m_context), errorCode);
        })
        .Start();
}

CEventModel* DeviceBroadCastModel::EventList(CUiContext& context)
{
    return qobject_cast<CEventModel*>(context.Models()->GetModel(MODEL_EVENT));
}

QString DeviceBroadCastModel::LogText(bool start)
{
    return start ? tr("Start Broadcast") : tr("Stop Broadcast");
}

void DeviceBroadCastModel::WriteLog(CUiContext& context, unsigned int deviceLSH,
                                    const QString& text)
{
    context.Module<Vantic::CLocalLogMgr>()->InsertOperationLog(
        static_cast<int>(deviceLSH), -1, -1, QDateTime::currentSecsSinceEpoch(),
        kOperationLogType, text.toStdString(), GetCurrentUserLSH(context), false, -1, false, -1);
}

// Needs both the running client audio and the key in the model's map. During a header run that map
// does not yet show the run's own starts and stops; EndRun brings them in.
bool DeviceBroadCastModel::IsDeviceInBroadcast(unsigned int deviceLSH) const
{
    return IsBroadcasting() && m_broadcastMap.contains(deviceLSH);
}

bool DeviceBroadCastModel::IsBroadcasting() const
{
    return m_context.Module<CVoiceBroadcast>()->IsClientAudioStarted();
}

void DeviceBroadCastModel::SetBroadcastMap(const QMap<unsigned int, int>& broadcastMap)
{
    m_broadcastMap = broadcastMap;
}

// Rows are held as persistent indexes, so they follow insertions and removals; one whose row went
// comes out invalid and the reader must skip it. The plain indexes returned are good only until
// the model next changes its rows.
QList<QModelIndex> DeviceBroadCastModel::GetPendingRows() const
{
    QList<QModelIndex> rows;
    for (const QPersistentModelIndex& pending : m_pendingRows)
        rows.append(pending);
    return rows;
}

// Works through the ticks: each ticked row that changes raises dataChanged, which leads to
// StopDevice while m_bRowReaction is on. With it off, only the ticks go.
void DeviceBroadCastModel::ClearChecks()
{
    for (int row = 0; row < rowCount(); ++row)
        item(row)->setCheckState(Qt::Unchecked);
}

void DeviceBroadCastModel::SetRowCheckedQuietly(int row, bool checked)
{
    // SetRowChecked passes -1 here for a key without a row, such as a device removed while the run
    // was still working on it.
    if (row < 0 || row >= rowCount())
        return;
    // The old value is put back instead of a plain true. During a header run the reaction is
    // already off and must stay off after each tick the worker posts.
    const bool reaction = m_bRowReaction;
    m_bRowReaction = false;
    item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_bRowReaction = reaction;
}

void DeviceBroadCastModel::SetRowChecked(unsigned int deviceLSH, bool checked)
{
    SetRowCheckedQuietly(FindRow(deviceLSH), checked);
}

// Runs on the model's thread after the worker's last row. The run's map replaces the model's, and
// the stops noted meanwhile are then applied to it before ticks act again.
void DeviceBroadCastModel::EndRun(const QMap<unsigned int, int>& runMap)
{
    m_broadcastMap = runMap;
    // What the GUI thread stopped during the run stays stopped, also when the run's
    // own copy of the map still holds it or started it meanwhile.
    for (auto it = m_stoppedDuringRun.cbegin(); it != m_stoppedDuringRun.cend(); ++it) {
        const auto found = m_broadcastMap.find(it.key());
        if (found == m_broadcastMap.end())
            continue;
        // The same index means the device has already been told to stop, so dropping the key is
        // enough. If the note is -1 and the run started the device as 3, the two differ: broadcast
        // 3 is still live and has to be ended below.
        if (found.value() == it.value()) {
            m_broadcastMap.erase(found);
            continue;
        }
        EndBroadcast(m_broadcastMap, it.key());
        // The run has ticked this row for its own start, so the tick is taken back along with the
        // broadcast.
        SetRowChecked(it.key(), false);
    }
    m_stoppedDuringRun.clear();
    m_pendingRows.clear();
    m_bRunActive = false;
    m_bRowReaction = true;
}

void DeviceBroadCastModel::OnHeadClicked(int state)
{
    // A run takes the map as it stands; a start still on its way would miss it.
    if (m_bRunActive || !m_starting.isEmpty())
        return;
    m_pendingRows.clear();
    for (int row = 0; row < rowCount(); ++row) {
        // The state is the one wanted for all rows, and those that differ are pending: a click to
        // checked on rows ticked, unticked, unticked leaves the last two.
        if (item(row)->checkState() != static_cast<Qt::CheckState>(state))
            m_pendingRows.append(QPersistentModelIndex(index(row, 0)));
    }
    if (m_pendingRows.isEmpty())
        return;
    // Without a dialog to run it the click does nothing, rather than leave the
    // ticks without effect for good.
    if (!isSignalConnected(QMetaMethod::fromSignal(&DeviceBroadCastModel::SignalBeginThread))) {
        m_pendingRows.clear();
        return;
    }
    // Both flags are set before the signal, since the receiver builds its run from this state
    // straight away. Until EndRun the ticks act on nothing, and StopDevice notes what it ends.
    m_bRowReaction = false;
    m_bRunActive = true;
    emit SignalBeginThread();
}

void DeviceBroadCastModel::OnSlotDeviceEvent(qVantic::CDeviceEvent& event)
{
    if (event.GetState() != Vantic::DEVICE_STATE_LOGOUT)
        return;
    const unsigned int deviceLSH = KeyOf(event.GetDevice());
    const int row = FindRow(deviceLSH);
    if (row < 0)
        return;
    // Called directly, not through the untick: during a run the tick has no effect, but the stop
    // must still be noted. If a start is on its way the map has no key yet, and OnStarted ends it
    // because the row is unticked.
    StopDevice(deviceLSH);
    SetRowCheckedQuietly(row, false);
}

void DeviceBroadCastModel::OnSlotRowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent.isValid() || m_pDevices == nullptr)
        return;
    for (int deviceRow = start; deviceRow <= end; ++deviceRow) {
        const CHandle<CDevice> hDevice = m_pDevices->GetDevice(deviceRow);
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        const Vantic::tagDeviceData data = pDevice->GetDeviceInfoCopy();
        const auto deviceLSH = static_cast<unsigned int>(data.LSH);
        if (!IsListed(data) || FindRow(deviceLSH) >= 0)
            continue;
        // Placed after the rows of the devices listed before it, as in the device list.
        QSet<unsigned int> before;
        for (int earlier = 0; earlier < deviceRow; ++earlier)
            before.insert(KeyOf(m_pDevices->GetDevice(earlier)));
        // Example: the device list is A, X, B, C with X unlisted and B new, and the rows are A, C.
        // The set holds A and X, so the search passes A, halts at C and inserts B as row 1.
        int row = 0;
        while (row < rowCount() && before.contains(GetRowLSH(row)))
            ++row;
        insertRow(row, NewRow(Vantic::CharArrayToQString(data.Name), deviceLSH));
    }
}

void DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved(const QModelIndex& parent, int start,
                                                      int end)
{
    if (parent.isValid() || m_pDevices == nullptr)
        return;
    QSet<unsigned int> staying;
    for (int deviceRow = 0; deviceRow < m_pDevices->GetDeviceCount(); ++deviceRow) {
        if (deviceRow < start || deviceRow > end)
            staying.insert(KeyOf(m_pDevices->GetDevice(deviceRow)));
    }
    for (int deviceRow = start; deviceRow <= end; ++deviceRow) {
        // A device that has already vanished gives no usable key and is passed over here;
        // DropVanishedRows takes its row out afterwards.
        const unsigned int deviceLSH = KeyOf(m_pDevices->GetDevice(deviceRow));
        const int row = FindRow(deviceLSH);
        // A device the list holds twice keeps its row while one entry stays.
        if (row < 0 || staying.contains(deviceLSH))
            continue;
        // Removing a row raises no dataChanged, so the broadcast needs its own stop. A start still
        // on its way finds no row in OnStarted and is ended there.
        removeRow(row);
        StopDevice(deviceLSH);
    }
}

void DeviceBroadCastModel::DropVanishedRows()
{
    if (m_pDevices == nullptr)
        return;
    QSet<unsigned int> listed;
    for (int row = 0; row < m_pDevices->GetDeviceCount(); ++row)
        listed.insert(KeyOf(m_pDevices->GetDevice(row)));
    // From the last row up, so that a removal does not shift the rows still to be checked.
    for (int row = rowCount() - 1; row >= 0; --row) {
        const unsigned int deviceLSH = GetRowLSH(row);
        if (listed.contains(deviceLSH))
            continue;
        removeRow(row);
        StopDevice(deviceLSH);
    }
}

void DeviceBroadCastModel::OnSlotDeviceDataChanged(const QModelIndex& topLeft,
                                                   const QModelIndex& bottomRight)
{
    if (topLeft.column() != 0 || topLeft.parent().isValid() || m_pDevices == nullptr)
        return;
    for (int deviceRow = topLeft.row(); deviceRow <= bottomRight.row(); ++deviceRow) {
        // Devices without a row, such as types the list leaves out, give -1 and are skipped.
        const int row = FindRow(KeyOf(m_pDevices->GetDevice(deviceRow)));
        if (row >= 0)
            item(row)->setText(m_pDevices->index(deviceRow, 0).data(Qt::DisplayRole).toString());
    }
}

// Entry point of single ticks. An empty role list means that anything may have changed, so the
// tick is then looked at too.
void DeviceBroadCastModel::OnSlotDataChanged(const QModelIndex& topLeft,
                                             const QModelIndex& bottomRight,
                                             const QList<int>& roles)
{
    // Only a tick starts or stops: a rename of a ticked row must not start it again.
    if (!m_bRowReaction || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
        return;
    // Off during the loop, because StartRow may untick a row itself and that change must not come
    // back in here as a stop.
    m_bRowReaction = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const unsigned int deviceLSH = GetRowLSH(row);
        if (item(row)->checkState() == Qt::Checked) {
            // Ticking, unticking and ticking again before the first start is answered adds no
            // second start: the key is still in m_starting, and OnStarted finds the row ticked and
            // keeps the broadcast.
            if (!m_broadcastMap.contains(deviceLSH) && !m_starting.contains(deviceLSH))
                StartRow(row);
        } else {
            // For a row whose start is unanswered this finds no key and ends nothing; OnStarted
            // sees the missing tick and ends the broadcast then.
            StopDevice(deviceLSH);
        }
    }
    m_bRowReaction = true;
}

void DeviceBroadCastModel::StartRow(int row)
{
    const unsigned int deviceLSH = GetRowLSH(row);
    const CHandle<CDevice> hDevice = FindDevice(deviceLSH);
    if (hDevice.Empty())
        return;
    const QString name = item(row)->text();
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    if (!m_context.Module<Vantic::CUserMgr>()->HasPermission(Vantic::PERMISSION_BROADCAST,
                                                       static_cast<int>(deviceLSH))) {
        if (pMgr != nullptr)
            pMgr->ShowInformation(name + " " + tr("No broadcast privilege."), m_pMessageParent);
        item(row)->setCheckState(Qt::Unchecked);
        return;
    }
    struct Started
    {
        int index = -1;
        std::uint64_t errorCode = 0;
    };
    // Entered before the call is queued, so that a second tick or a header click already sees the
    // start as pending.
    m_starting.insert(deviceLSH);
    // The lambda blocks on the device and therefore keeps off the model; the map and the rows are
    // touched only in OnResult.
    RunDeviceCall(this,
                  [pContext = &m_context, hDevice, deviceLSH] {
                      Started started;
                      started.index = StartDevice(*pContext, hDevice, &started.errorCode);
                      if (started.index >= 0)
                          WriteLog(*pContext, deviceLSH, LogText(true));
                      return started;
                  })
        .Lane(BroadcastLane())
        .OnResult([this, deviceLSH](const Started& started) {
            OnStarted(deviceLSH, started.index, started.errorCode);
        })
        .OnDiscard([pContext = &m_context](Started& started) {
            // The index would reach the map only through OnResult, so for a discarded result
            // nothing else could end this broadcast.
            if (started.index >= 0)
                pContext->Module<CVoiceBroadcast>()->RemoveDevice(started.index);
        })
        .Start();
}

void DeviceBroadCastModel::OnStarted(unsigned int deviceLSH, int broadcastIndex,
                                     std::uint64_t errorCode)
{
    // Removed first on either outcome; a key left behind would block header clicks and later
    // starts of this device.
    m_starting.remove(deviceLSH);
    const int row = FindRow(deviceLSH);
    if (broadcastIndex < 0) {
        // The row went while the device was being asked, so the failure is not reported.
        if (row < 0)
            return;
        const QString name = item(row)->text();
        SetRowCheckedQuietly(row, false);
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowErrorCode(static_cast<int>(static_cast<uint32_t>(errorCode >> 32)),
                                static_cast<int>(static_cast<uint32_t>(errorCode & 0xFFFFFFFFu)),
                                name, tr("Start broadcast failed!"), m_pMessageParent);
        return;
    }
    // Inserted even if it is to end at once, since EndBroadcast takes the index from the map.
    m_broadcastMap.insert(deviceLSH, broadcastIndex);
    // Unticked, removed or logged out while it started: it ends again.
    if (row < 0 || item(row)->checkState() != Qt::Checked)
        EndBroadcast(m_broadcastMap, deviceLSH);
}
