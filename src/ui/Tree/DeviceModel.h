#pragma once

#include "ui/ClientConfig/DeviceEvent.h"
#include "ui/Tree/ServerRows.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/Registry.h"

#include <QList>
#include <QStandardItemModel>

#include <memory>

class CUiContext;

// The login details of a listed device. Whole texts: an address or password is
// never cut to a field width.
struct tagDeviceLoginInfo
{
    QString Name;
    QString UserName;
    QString Password;
    QString Address;
    unsigned short Port = 0;
};

struct tagDeviceTreeInfo : tagDeviceLoginInfo
{
    Vantic::CHandle<Vantic::CDevice> hDevice;
};

struct tagChannelTreeInfo
{
    unsigned char ChannelNo = 255;
    QString PicturePath;
    Vantic::CHandle<Vantic::CChannel> hChannel;
};

// The shared table of the encoding devices: name, address, serial and the
// firmware-upgrade cell. It follows the device registry: a device listed there gets a
// row, a device taken out loses it, a changed record rewrites it; nobody feeds it by
// hand. Devices and the registry notify on any thread; rows change on the GUI thread
// only (directly when the change was made there, queued otherwise).
class DeviceModel : public QStandardItemModel, public Vantic::CObserver
{
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnAddress, ColumnSerial, ColumnUpgrade };

    // The context outlives the model.
    explicit DeviceModel(CUiContext& context, QObject* parent = nullptr);
    ~DeviceModel() override;

    bool UpdateDeviceRow(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    Vantic::CHandle<Vantic::CDevice> GetDevice(int row) const { return m_devices.At(row); }
    Vantic::CHandle<Vantic::CDevice> GetDeviceByIndex(const QModelIndex& index) const;
    int FindDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice) const;
    int GetDeviceCount() const { return m_devices.Count(); }
    bool GetDeviceLoginInfo(int row, tagDeviceLoginInfo& info) const;
    bool GetDeviceTreeInfo(int row, tagDeviceTreeInfo& info,
                           QList<tagChannelTreeInfo>& channels) const;

    // The notifying thread.
    void Update() override;

signals:
    void DeviceLogin();
    void SignalDeviceEvent(qVantic::CDeviceEvent& event);

public slots:
    virtual void OnDeviceEvent(qVantic::CDeviceEvent& event);

private:
    // Appends a row unless the device is listed already or gone.
    void AddDeviceRow(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void RemoveDeviceRow(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void OnRegistryChange(Vantic::RegistryChange change,
                          const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void SetRowTexts(int row, const Vantic::tagDeviceData& data);
    void SetUpgradeCell(int row, QStandardItem* pItem);
    void RemoveVanishedRows();

    CUiContext& m_context; // not owned
    TServerList<Vantic::CDevice> m_devices;
    // Owned; declared last, so it stops following first.
    std::unique_ptr<Vantic::CRegistryFollower<Vantic::CDevice>> m_pFollower;
};
