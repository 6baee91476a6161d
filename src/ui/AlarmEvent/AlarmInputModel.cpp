/*
 * Lists the alarm inputs of the devices behind one camera group as a flat list. Cameras reach
 * TakeStream() from SetSourceModel() or from rows inserted later; it keeps one record per device,
 * observes that device and collects its rows. Device notices come in through Update(), which turns
 * them into signals that OnDeviceEvent() answers by relisting, removing or renaming rows. The
 * record list is shared with the notifying thread, so it is changed under the mutex.
 */
#include "ui/AlarmEvent/AlarmInputModel.h"

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Public/UiCommon.h"

#include <algorithm>

using namespace Vantic;

namespace {

constexpr int kStateLoggedIn = 1;
constexpr int kStateLoggedOut = 3;
constexpr int kStateAlarmInRenamed = 7;
constexpr int kCameraItem = 1;

// Gives -1 for a device that is gone; OnRowsRemoved() tests for that before it removes rows.
int DeviceLSHOf(const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    return pDevice == nullptr ? -1 : pDevice->GetDeviceInfo()->LSH;
}

} // namespace

CAlarmInputPropty::CAlarmInputPropty(const CHandle<CDevice>& hDevice)
    : m_hDevice(hDevice)
{
}

CAlarmInputPropty::~CAlarmInputPropty() = default;

// A camera offered twice is held once.
void CAlarmInputPropty::AddStream(const CHandle<CStream>& hStream)
{
    for (const CHandle<CStream>& hKnown : m_streams) {
        if (hKnown == hStream)
            return;
    }
    m_streams.push_back(hStream);
}

// Handles stay in the record when their cameras go, so this looks for one that is not empty. A
// record without cameras gives false.
bool CAlarmInputPropty::HasLiveStream() const
{
    for (const CHandle<CStream>& hStream : m_streams) {
        if (!hStream.Empty())
            return true;
    }
    return false;
}

CAlarmInputModel::CAlarmInputModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    connect(this, &CAlarmInputModel::SignalDeviceEvent, this, &CAlarmInputModel::OnDeviceEvent);
}

CAlarmInputModel::~CAlarmInputModel()
{
    // Detaching here keeps the devices from holding an observer that no longer exists.
    Clear();
}

// Takes no lock: it is used on the GUI thread, the only one that changes the list.
CAlarmInputPropty* CAlarmInputModel::FindPropty(const CHandle<CDevice>& hDevice) const
{
    for (CAlarmInputPropty* pPropty : m_propties) {
        if (pPropty->GetDevice() == hDevice)
            return pPropty;
    }
    return nullptr;
}

void CAlarmInputModel::Clear()
{
    std::vector<CAlarmInputPropty*> propties;
    {
        // The list is emptied in one swap, so Update() sees either the old records or none, and
        // Detach() runs with the mutex free.
        std::lock_guard<std::mutex> lock(m_proptyMutex);
        propties.swap(m_propties);
    }
    for (CAlarmInputPropty* pPropty : propties) {
        Detach(pPropty->GetDevice().GetLink());
        delete pPropty;
    }
    removeRows(0, rowCount());
}

// Only collects the rows: the items have no owner until AppendRows() gives them to the model, so a
// caller must pass the list on. A device that is gone adds nothing.
void CAlarmInputModel::AppendAlarmInRows(const CHandle<CDevice>& hDevice,
                                         QList<QList<QStandardItem*>>& rows)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    const unsigned deviceLSH = unsigned(pDevice->GetDeviceInfo()->LSH);
    std::vector<CHandle<CAlarmIn>> alarmIns;
    pDevice->GetAlarmIns(alarmIns);
    for (const CHandle<CAlarmIn>& hAlarmIn : alarmIns) {
        // An input that went ends the listing: keep what was listed so far.
        const std::shared_ptr<CAlarmIn> pAlarmIn = hAlarmIn.Lock();
        if (pAlarmIn == nullptr)
            break;
        const QString name = UiToolkit::ToQString(pAlarmIn->GetName().c_str());
        auto* pItem = new QStandardItem(name);
        pItem->setToolTip(UiToolkit::PlainToolTip(name));
        pItem->setEditable(false);
        pItem->setData(deviceLSH, DeviceLSHRole);
        pItem->setData(unsigned(pAlarmIn->GetAlarmInNo()), AlarmInNoRole);
        rows.append({pItem});
    }
}

void CAlarmInputModel::AppendRows(const QList<QList<QStandardItem*>>& rows)
{
    for (const QList<QStandardItem*>& row : rows)
        appendRow(row);
}

// A further camera of a listed device adds its handle but no rows: two cameras on a device with 4
// inputs give 4 rows, not 8. A camera that is gone or has no device is skipped.
void CAlarmInputModel::TakeStream(const CHandle<CStream>& hStream,
                                  QList<QList<QStandardItem*>>& rows)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    const CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel());
    if (hDevice.Empty())
        return;
    CAlarmInputPropty* pPropty = FindPropty(hDevice);
    if (pPropty == nullptr) {
        Attach(hDevice.GetLink());
        pPropty = new CAlarmInputPropty(hDevice);
        // The login runs on the device-call pool; its notice lists the inputs it found.
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice != nullptr && !pDevice->IsLogin()) {
            // The worker locks the handle only when it runs, so a device that went in the meantime
            // is simply not logged in.
            RunDeviceWorkDetached([hDevice] {
                if (const std::shared_ptr<CDevice> pLogin = hDevice.Lock())
                    pLogin->Login();
            });
        }
        AppendAlarmInRows(hDevice, rows);
        // Locked just for the insertion, as Update() may be reading the list on another thread.
        std::lock_guard<std::mutex> lock(m_proptyMutex);
        m_propties.push_back(pPropty);
    } else if (!pPropty->IsShown()) {
        // The record outlived its rows and the device is still attached, so only the rows have to
        // come back.
        pPropty->SetShown(true);
        AppendAlarmInRows(hDevice, rows);
    }
    pPropty->AddStream(hStream);
}

bool CAlarmInputModel::SetSourceModel(QAbstractItemModel* pSource, int groupRow)
{
    if (groupRow < 0)
        return false;
    Clear();
    m_nGroupRow = groupRow;
    // The former source must stop driving the list, and setting the same source again would
    // otherwise connect it twice.
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = pSource;
    std::vector<CHandle<CStream>> streams;
    // A null source, or one of another type, leaves the list empty, yet the call still returns
    // true.
    if (auto* pGroups = qobject_cast<CGroupModel*>(pSource))
        streams = pGroups->GetGroupStreams(groupRow);
    QList<QList<QStandardItem*>> rows;
    for (const CHandle<CStream>& hStream : streams)
        TakeStream(hStream, rows);
    AppendRows(rows);
    if (pSource != nullptr) {
        connect(pSource, &QAbstractItemModel::rowsInserted, this,
                &CAlarmInputModel::OnRowsInserted);
        connect(pSource, &QAbstractItemModel::rowsRemoved, this, &CAlarmInputModel::OnRowsRemoved);
    }
    return true;
}

void CAlarmInputModel::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    auto* pSource = qobject_cast<QStandardItemModel*>(m_pSource.data());
    if (pSource == nullptr || !parent.isValid() || parent.row() != m_nGroupRow)
        return;
    QList<QList<QStandardItem*>> rows;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = pSource->index(row, 0, parent);
        if (!index.isValid() || index.data(ItemRole::ItemKindRole).toInt() != kCameraItem)
            continue;
        auto* pItem = dynamic_cast<CStreamItem*>(pSource->itemFromIndex(index));
        if (pItem == nullptr || pItem->GetStream().Empty())
            continue;
        TakeStream(pItem->GetStream(), rows);
    }
    AppendRows(rows);
}

void CAlarmInputModel::RemoveDeviceRows(int deviceLSH)
{
    // Runs from the bottom up because a removal shifts the rows below it: with the device at rows
    // 2 and 3, removing row 2 first would move the other to row 2, and a rising loop would step
    // over it.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (item(row)->data(DeviceLSHRole).toUInt() == unsigned(deviceLSH))
            removeRow(row);
    }
}

void CAlarmInputModel::OnRowsRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    if (!parent.isValid()) {
        if (first == m_nGroupRow) {
            removeRows(0, rowCount());
            emit SignalAlarmRemoved();
        }
        return;
    }
    if (parent.row() != m_nGroupRow)
        return;
    std::vector<CAlarmInputPropty*> propties;
    {
        std::lock_guard<std::mutex> lock(m_proptyMutex);
        propties = m_propties;
    }
    // Walks a copy, since the loop erases records from the real list. What counts is whether a
    // device has lost its live cameras, not which rows went, so the last row is not needed.
    for (CAlarmInputPropty* pPropty : propties) {
        if (pPropty->HasLiveStream() || !pPropty->IsShown())
            continue;
        const CHandle<CDevice> hDevice = pPropty->GetDevice();
        if (hDevice.Empty()) {
            {
                std::lock_guard<std::mutex> lock(m_proptyMutex);
                m_propties.erase(std::find(m_propties.begin(), m_propties.end(), pPropty));
            }
            Detach(hDevice.GetLink());
            delete pPropty;
            continue;
        }
        const int deviceLSH = DeviceLSHOf(hDevice);
        if (deviceLSH == -1)
            continue;
        RemoveDeviceRows(deviceLSH);
        // The record stays, hidden, so that a returning camera can show the device again without a
        // second Attach().
        pPropty->SetShown(false);
        emit SignalAlarmRemoved();
    }
}

// A notice does not name its device, so the recorded devices that are still alive are asked for
// their state, and those in state 0 are passed over.
void CAlarmInputModel::Update()
{
    std::vector<CHandle<CDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_proptyMutex);
        // The handles are copied so that the signal goes out with the mutex free: it is not
        // recursive, and a slot that called HasAlarmIn() would lock it again.
        for (const CAlarmInputPropty* pPropty : m_propties)
            devices.push_back(pPropty->GetDevice());
    }
    for (const CHandle<CDevice>& hDevice : devices) {
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        const int state = pDevice->GetState();
        if (state == 0)
            continue;
        qVantic::CDeviceEvent event(hDevice, state);
        emit SignalDeviceEvent(event);
    }
}

void CAlarmInputModel::OnDeviceEvent(qVantic::CDeviceEvent& event)
{
    const CHandle<CDevice> hDevice = event.GetDevice();
    CAlarmInputPropty* pPropty = FindPropty(hDevice);
    // Without the second test, a login notice would bring back the rows of a device whose cameras
    // have left the group.
    if (pPropty == nullptr || !pPropty->IsShown())
        return;
    switch (event.GetState()) {
    case kStateLoggedIn: {
        // The device's rows anew: the login may have found inputs listed before it.
        RemoveDeviceRows(DeviceLSHOf(hDevice));
        QList<QList<QStandardItem*>> rows;
        AppendAlarmInRows(hDevice, rows);
        // The fresh rows go to the end of the list, so a device that logs in again moves below the
        // others.
        AppendRows(rows);
        break;
    }
    case kStateLoggedOut:
        RemoveDeviceRows(DeviceLSHOf(hDevice));
        emit SignalAlarmRemoved();
        break;
    case kStateAlarmInRenamed: {
        const unsigned deviceLSH = unsigned(DeviceLSHOf(hDevice));
        std::vector<CHandle<CAlarmIn>> alarmIns;
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            pDevice->GetAlarmIns(alarmIns);
        // A device's rows are appended in one batch, in the order of GetAlarmIns(), so the
        // distance from its first row is the index of the input: with the first row at 4, row 6
        // belongs to alarmIns[2].
        int firstRow = 0;
        for (int row = 0; row < rowCount(); ++row) {
            if (item(row)->data(DeviceLSHRole).toUInt() == deviceLSH) {
                firstRow = row;
                break;
            }
        }
        for (int row = firstRow; row < rowCount(); ++row) {
            const size_t offset = size_t(row - firstRow);
            if (offset >= alarmIns.size())
                break;
            if (item(row)->data(DeviceLSHRole).toUInt() != deviceLSH)
                continue;
            QString name;
            if (const std::shared_ptr<CAlarmIn> pAlarmIn = alarmIns[offset].Lock())
                name = UiToolkit::ToQString(pAlarmIn->GetName().c_str());
            // Stops at the first name that differs, so one notice updates one row at most.
            if (item(row)->text() != name) {
                item(row)->setData(name, Qt::EditRole);
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

// Asks the devices instead of the rows, so inputs of a hidden device count too, as do inputs found
// since the last listing.
bool CAlarmInputModel::HasAlarmIn(const CHandle<CAlarmIn>& hAlarmIn)
{
    std::vector<CHandle<CDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_proptyMutex);
        for (const CAlarmInputPropty* pPropty : m_propties)
            devices.push_back(pPropty->GetDevice());
    }
    for (CHandle<CDevice>& hDevice : devices) {
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        std::vector<CHandle<CAlarmIn>> alarmIns;
        pDevice->GetAlarmIns(alarmIns);
        for (const CHandle<CAlarmIn>& hKnown : alarmIns) {
            if (hKnown == hAlarmIn)
                return true;
        }
    }
    return false;
}
