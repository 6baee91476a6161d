#pragma once

#include "ui/Public/Context/UiContext.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/ClientConfig/DeviceEvent.h"

#include <QPointer>
#include <QStandardItemModel>

#include <mutex>
#include <vector>

namespace Vantic {
class CAlarmIn;
class CStream;
} // namespace Vantic

// One device listed by the alarm-input model, with the group's cameras of it.
class CAlarmInputPropty
{
public:
    explicit CAlarmInputPropty(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    virtual ~CAlarmInputPropty();

    Vantic::CHandle<Vantic::CDevice> GetDevice() const { return m_hDevice; }
    void AddStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    // True while one of its camera handles still has a live camera.
    bool HasLiveStream() const;
    void SetShown(bool shown) { m_bShown = shown; }
    bool IsShown() const { return m_bShown; }

private:
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    std::vector<Vantic::CHandle<Vantic::CStream>> m_streams;
    bool m_bShown = true;
};

// The alarm inputs of every device that has a camera in one group of the group
// tree, one row each, kept in step with the group and with the devices.
class CAlarmInputModel : public QStandardItemModel, public Vantic::CObserver
{
    Q_OBJECT
public:
    enum { DeviceLSHRole = 139, AlarmInNoRole = 145 };

    explicit CAlarmInputModel(CUiContext& context, QObject* parent = nullptr);
    ~CAlarmInputModel() override;

    // False for a negative row, with nothing changed.
    bool SetSourceModel(QAbstractItemModel* pSource, int groupRow);
    bool HasAlarmIn(const Vantic::CHandle<Vantic::CAlarmIn>& hAlarmIn);

    // Any thread: relays the recorded devices' notifications to the GUI thread.
    void Update() override;

signals:
    void SignalDeviceEvent(qVantic::CDeviceEvent& event);
    void SignalAlarmRemoved();

public slots:
    void OnDeviceEvent(qVantic::CDeviceEvent& event);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

private:
    CAlarmInputPropty* FindPropty(const Vantic::CHandle<Vantic::CDevice>& hDevice) const;
    void Clear();
    // Records the camera's device (logging it in when needed) and adds the rows
    // of a device that is new or comes back to the group.
    void TakeStream(const Vantic::CHandle<Vantic::CStream>& hStream,
                    QList<QList<QStandardItem*>>& rows);
    static void AppendAlarmInRows(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                  QList<QList<QStandardItem*>>& rows);
    void AppendRows(const QList<QList<QStandardItem*>>& rows);
    void RemoveDeviceRows(int deviceLSH);

    CUiContext& m_context;                  // not owned
    QPointer<QAbstractItemModel> m_pSource; // not owned
    int m_nGroupRow = -1;
    // Owned. Changed only on the GUI thread under the lock; Update() reads it
    // under the same lock from the notifying thread.
    std::vector<CAlarmInputPropty*> m_propties;
    mutable std::mutex m_proptyMutex;
};
