/*
 * Keeps one table row per registered device and turns registry and device notices into row
 * changes. Registry announcements come in through m_pFollower and OnRegistryChange; a device's own
 * notices come in through Update, which queues an event for OnDeviceEvent. Both paths find the row
 * through m_devices, whose entries stand in the same order as the rows, so an insertion or removal
 * has to touch both. Update works on a copy of that list because it runs on the notifying thread,
 * while row changes are moved to the model's thread.
 */
#include "ui/Tree/DeviceModel.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/TreeIcons.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QMetaObject>
#include <QThread>
#include <QWidget>

using Vantic::CDevice;
using Vantic::CHandle;

namespace {

// Domain name, IP server, DDNS, tunnel.
const QList<int> kPlainLoginTypes = {1, 2, 3, 5};

// Lets through the states that OnDeviceEvent has a case for; a new case there needs its state here
// too, or Update drops the notice.
bool IsRowNotice(int state)
{
    switch (state) {
    case Vantic::DEVICE_STATE_LOGIN:
    case Vantic::DEVICE_STATE_LOGOUT:
    case Vantic::DEVICE_STATE_CHANNELS_CHANGED:
    case Vantic::DEVICE_STATE_FIRMWARE_OFFERED:
    case Vantic::DEVICE_STATE_NO_FIRMWARE:
    case Vantic::DEVICE_STATE_UPGRADE_STARTED:
        return true;
    default:
        return false;
    }
}

} // namespace

DeviceModel::DeviceModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    ResourceModel::SetHeaders(this, {tr("Nick Name"), tr("IP"), tr("Device Serial"),
                                     tr("Upgrade")});
    // Queued even on the GUI thread: the slot must not run inside a notification.
    connect(this, &DeviceModel::SignalDeviceEvent, this, &DeviceModel::OnDeviceEvent,
            Qt::QueuedConnection);
    Vantic::CDeviceMgr* pDevices = m_context.Module<Vantic::CDeviceMgr>();
    // Following first, then listing: a device added in between is announced and found
    // listed already.
    m_pFollower = std::make_unique<Vantic::CRegistryFollower<CDevice>>(
        pDevices->Announcer(),
        [this](Vantic::RegistryChange change, const CHandle<CDevice>& hDevice) {
            OnRegistryChange(change, hDevice);
        });
    std::vector<CHandle<CDevice>> devices;
    pDevices->GetAllDevices(devices);
    for (const CHandle<CDevice>& hDevice : devices)
        AddDeviceRow(hDevice);
}

DeviceModel::~DeviceModel()
{
    // No announcement arrives once this returns.
    m_pFollower.reset();
    // Each device is detached so that none is left notifying a destroyed observer.
    for (const CHandle<CDevice>& hDevice : m_devices.TakeAll())
        Detach(hDevice.GetLink());
}

void DeviceModel::OnRegistryChange(Vantic::RegistryChange change,
                                   const CHandle<CDevice>& hDevice)
{
    // Captured by value: when queued, it runs after the caller's handle reference may have ended.
    auto apply = [this, change, hDevice] {
        switch (change) {
        case Vantic::RegistryChange::Added:
            AddDeviceRow(hDevice);
            break;
        case Vantic::RegistryChange::Removed:
            RemoveDeviceRow(hDevice);
            break;
        case Vantic::RegistryChange::Changed:
            UpdateDeviceRow(hDevice);
            break;
        }
    };
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
}

void DeviceModel::SetRowTexts(int row, const Vantic::tagDeviceData& data)
{
    setData(index(row, ColumnName), Vantic::CharArrayToQString(data.Name), Qt::DisplayRole);
    ResourceModel::SetAddressCell(this, row, ColumnAddress, data.LoginType,
                                  Vantic::CharArrayToQString(data.Address), kPlainLoginTypes);
    setData(index(row, ColumnSerial), Vantic::CharArrayToQString(data.Identifier),
            Qt::DisplayRole);
}

void DeviceModel::AddDeviceRow(const CHandle<CDevice>& hDevice)
{
    // A queued announcement of a device removed since, or listed by the first walk.
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr || FindDevice(hDevice) >= 0)
        return;
    Attach(hDevice.GetLink());
    // The handle goes in before the row, so a listener of rowsInserted already finds the device;
    // the texts follow once the row exists.
    m_devices.Append(hDevice);
    // Read before appendRow, the old row count is the new row's number: with 3 rows the new one is
    // row 3.
    const int row = rowCount();
    appendRow({ResourceModel::NewCell(), ResourceModel::NewCell(), ResourceModel::NewCell(),
               ResourceModel::NewCell()});
    SetRowTexts(row, pDevice->GetDeviceInfoCopy());
}

void DeviceModel::RemoveDeviceRow(const CHandle<CDevice>& hDevice)
{
    const int row = FindDevice(hDevice);
    if (row < 0)
        return;
    Detach(hDevice.GetLink());
    // The row goes first: a listener of rowsAboutToBeRemoved still finds the leaving
    // device at its row.
    removeRow(row);
    m_devices.EraseAt(row);
}

// Returns false when the device has no row or is gone; OnDeviceEvent emits DeviceLogin only on
// true.
bool DeviceModel::UpdateDeviceRow(const CHandle<CDevice>& hDevice)
{
    const int row = FindDevice(hDevice);
    if (row < 0)
        return false;
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    SetRowTexts(row, pDevice->GetDeviceInfoCopy());
    ResourceModel::ToggleChange(this, row);
    // A blank cell drops an earlier upgrade icon or progress text, so a login or a changed record
    // resets this column.
    SetUpgradeCell(row, ResourceModel::NewCell());
    return true;
}

CHandle<CDevice> DeviceModel::GetDeviceByIndex(const QModelIndex& index) const
{
    // An invalid index has row -1 and must not reach the list; it gives an empty handle.
    return index.isValid() ? m_devices.At(index.row()) : CHandle<CDevice>();
}

int DeviceModel::FindDevice(const CHandle<CDevice>& hDevice) const
{
    return m_devices.Find(hDevice);
}

bool DeviceModel::GetDeviceLoginInfo(int row, tagDeviceLoginInfo& info) const
{
    // The device stays locked for the whole read, so it can't vanish between the test and the
    // copy.
    const std::shared_ptr<CDevice> pDevice = m_devices.At(row).Lock();
    if (pDevice == nullptr)
        return false;
    const Vantic::tagDeviceData data = pDevice->GetDeviceInfoCopy();
    info.Name = Vantic::CharArrayToQString(data.Name);
    info.UserName = Vantic::CharArrayToQString(data.UserName);
    info.Password = Vantic::CharArrayToQString(data.UserPwd);
    info.Address = Vantic::CharArrayToQString(data.Address);
    info.Port = data.Port;
    return true;
}

// A device or channel that vanishes midway gives false, with info and channels perhaps partly
// filled; new entries are appended to whatever channels held.
bool DeviceModel::GetDeviceTreeInfo(int row, tagDeviceTreeInfo& info,
                                    QList<tagChannelTreeInfo>& channels) const
{
    if (!GetDeviceLoginInfo(row, info))
        return false;
    const CHandle<CDevice> hDevice = m_devices.At(row);
    info.hDevice = hDevice;
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    std::vector<CHandle<Vantic::CChannel>> found;
    if (pDevice->IsForeign())
        pDevice->GetChannels(found);
    else
        pDevice->GetOnlineChannels(found);
    for (const CHandle<Vantic::CChannel>& hChannel : found) {
        const std::shared_ptr<Vantic::CChannel> pChannel = hChannel.Lock();
        if (pChannel == nullptr)
            return false;
        const Vantic::tagChannelData data = *pChannel->GetChannelInfo();
        tagChannelTreeInfo channel;
        // Only the low byte is kept, so 300 would become 44.
        channel.ChannelNo = static_cast<unsigned char>(data.ChannelNo & 0xFF);
        channel.PicturePath = Vantic::CharArrayToQString(data.PicturePath);
        channel.hChannel = hChannel;
        channels.append(channel);
    }
    return true;
}

void DeviceModel::Update()
{
    bool vanished = false;
    for (const CHandle<CDevice>& hDevice : m_devices.Copy()) {
        // A device gone behind the list's back is skipped, not the end of the walk.
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr) {
            vanished = true;
            continue;
        }
        // The notice doesn't name its sender, so each listed device is asked; those whose state
        // doesn't concern the rows make no event.
        if (!IsRowNotice(pDevice->GetState()))
            continue;
        // The event reads the pinned device, which another thread's removal cannot
        // empty, then carries the list's handle that the rows are found by.
        qVantic::CDeviceEvent event(CHandle<CDevice>(pDevice, false));
        event.SetDevice(hDevice);
        // The state is tested again on the event, since the device may have moved on after the
        // first test.
        if (IsRowNotice(event.GetState()))
            emit SignalDeviceEvent(event);
    }
    // Removing rows is left to a queued call, as this may be another thread than the model's.
    if (vanished)
        QMetaObject::invokeMethod(this, &DeviceModel::RemoveVanishedRows, Qt::QueuedConnection);
}

void DeviceModel::RemoveVanishedRows()
{
    // Goes from the last row up, because each removal shifts the rows below it: with the devices
    // of rows 1 and 2 gone, row 2 goes first and row 1 keeps its number.
    for (int row = m_devices.Count() - 1; row >= 0; --row) {
        const CHandle<CDevice> hDevice = m_devices.At(row);
        if (!hDevice.Empty())
            continue;
        Detach(hDevice.GetLink());
        removeRow(row);
        m_devices.EraseAt(row);
    }
}

void DeviceModel::SetUpgradeCell(int row, QStandardItem* pItem)
{
    // The model takes ownership of the new cell and deletes the one it replaces.
    setItem(row, ColumnUpgrade, pItem);
}

// Runs later than the notice, so the device may have lost its row or be gone by now; row is then
// -1 and the cell changes are skipped.
void DeviceModel::OnDeviceEvent(qVantic::CDeviceEvent& event)
{
    const CHandle<CDevice> hDevice = event.GetDevice();
    const int row = FindDevice(hDevice);
    switch (event.GetState()) {
    case Vantic::DEVICE_STATE_LOGIN:
        if (UpdateDeviceRow(hDevice))
            emit DeviceLogin();
        break;
    case Vantic::DEVICE_STATE_LOGOUT:
    case Vantic::DEVICE_STATE_CHANNELS_CHANGED:
        if (row >= 0)
            ResourceModel::ToggleChange(this, row);
        break;
    case Vantic::DEVICE_STATE_FIRMWARE_OFFERED: {
        if (row >= 0) {
            QStandardItem* pItem = ResourceModel::NewCell();
            pItem->setIcon(TreeIcons::Upgrade());
            pItem->setData(true, ResourceModel::UpgradeRole);
            SetUpgradeCell(row, pItem);
        }
        QString name;
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            name = Vantic::CharArrayToQString(pDevice->GetDeviceInfoCopy().Name);
        // The message doesn't depend on the row: it is shown for an unlisted device too, with an
        // empty name if the device is gone.
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business()) {
            pBusiness->ShowUnrequestedEventInformation(
                tr("Device") + "(" + name + "):" + tr("New firmware update is available!"),
                qobject_cast<QWidget*>(QObject::parent()), true);
        }
        break;
    }
    case Vantic::DEVICE_STATE_NO_FIRMWARE:
        if (row >= 0)
            SetUpgradeCell(row, ResourceModel::NewCell());
        break;
    case Vantic::DEVICE_STATE_UPGRADE_STARTED:
        if (row >= 0)
            SetUpgradeCell(
                row, ResourceModel::NewCell(
                         tr("Firmware upgrade might take 1 to 5 mins, Please wait...")));
        break;
    default:
        break;
    }
}
