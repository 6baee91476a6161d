#pragma once

#include "ui/ClientConfig/DeviceEvent.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QString>

#include <cstdint>

class CEventModel;
class DeviceModel;
class QWidget;

// The encoding devices with their broadcast state: a ticked row broadcasts the
// PC's microphone to its device. Rows are matched to devices by the device key
// kept in DeviceLSHRole, never by position, so a device the list leaves out
// cannot shift the others. One instance, registered as shared model 6, serves
// every broadcast dialog and lives until exit. A tick's start and stop reach the
// devices on one lane of the device-call runner, in the order they were asked for.
class DeviceBroadCastModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { DeviceLSHRole = 139 };
    // Operation-log type of broadcast starts and stops.
    static constexpr int kOperationLogType = 2000;
    static constexpr int kVoiceChannel = 1;

    // Follows the shared device list (model 0); without it the list is empty.
    explicit DeviceBroadCastModel(CUiContext& context, QObject* parent = nullptr);
    ~DeviceBroadCastModel() override;

    // The broadcast index, -1 on failure with the reason in pErrorCode. Blocks on the
    // device: a worker's call.
    static int StartDevice(CUiContext& context, const Vantic::CHandle<Vantic::CDevice>& hDevice,
                           std::uint64_t* pErrorCode = nullptr);
    // Ends the device's broadcast when the map holds it: the key goes, the client
    // audio stops with the last one and the stop is logged. A refusal of the device
    // library becomes a row of pEvents (looked up on the GUI thread; may be null). A
    // worker's call, on its own map.
    static void StopDevice(CUiContext& context, QMap<unsigned int, int>& broadcastMap,
                           unsigned int deviceLSH, const QString& logText, CEventModel* pEvents);
    // GUI thread: the key leaves the map at once, the device hears it on the lane.
    void StopDevice(unsigned int deviceLSH);
    // Ticks whose start has not been answered yet.
    bool IsStarting() const { return !m_starting.isEmpty(); }

    bool IsDeviceInBroadcast(unsigned int deviceLSH) const;
    bool IsBroadcasting() const;
    QMap<unsigned int, int> GetBroadcastMap() const { return m_broadcastMap; }
    void SetBroadcastMap(const QMap<unsigned int, int>& broadcastMap);
    QList<QModelIndex> GetPendingRows() const;

    // The row of a device key, -1 when it has none.
    int FindRow(unsigned int deviceLSH) const;
    unsigned int GetRowLSH(int row) const;
    // The listed device with that key; empty when it is gone.
    Vantic::CHandle<Vantic::CDevice> FindDevice(unsigned int deviceLSH) const;
    // Every row unchecked, each stopping its broadcast.
    void ClearChecks();

    // Sets a row's tick without starting or stopping anything (a run's result).
    void SetRowChecked(unsigned int deviceLSH, bool checked);
    // A header run ended: its map is taken over, broadcasts the GUI ended meanwhile
    // stay ended, and ticks start and stop devices again.
    void EndRun(const QMap<unsigned int, int>& runMap);
    bool IsRunActive() const { return m_bRunActive; }

    // Where single-row messages are shown (the main window); not owned.
    void SetMessageParent(QWidget* pParent) { m_pMessageParent = pParent; }

    static QString LogText(bool start);
    static CEventModel* EventList(CUiContext& context);
    // Writes the operation-log entry of a start or stop; any thread.
    static void WriteLog(CUiContext& context, unsigned int deviceLSH, const QString& text);

signals:
    // A header click left rows to change.
    void SignalBeginThread();

public slots:
    void OnHeadClicked(int state);
    void OnSlotDeviceEvent(qVantic::CDeviceEvent& event);
    void OnSlotRowsInserted(const QModelIndex& parent, int start, int end);
    void OnSlotRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void OnSlotDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles);

private:
    bool IsListed(const Vantic::tagDeviceData& data) const;
    static unsigned int KeyOf(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    QStandardItem* NewRow(const QString& name, unsigned int deviceLSH) const;
    void StartRow(int row);
    void SetRowCheckedQuietly(int row, bool checked);
    void OnStarted(unsigned int deviceLSH, int broadcastIndex, std::uint64_t errorCode);
    // Takes the key's broadcast out of the map and ends it on the lane.
    void EndBroadcast(QMap<unsigned int, int>& broadcastMap, unsigned int deviceLSH);
    // Rows whose device left the device list go, with their broadcasts.
    void DropVanishedRows();

    CUiContext& m_context; // not owned
    // The shared device list, not owned; the registry may delete it first at exit.
    QPointer<DeviceModel> m_pDevices;
    QMap<unsigned int, int> m_broadcastMap;
    QList<QPersistentModelIndex> m_pendingRows;
    // Broadcasts the GUI thread ended while a run had its own copy of the map: key to
    // the index it stopped, -1 when the model's map did not hold the key.
    QMap<unsigned int, int> m_stoppedDuringRun;
    QSet<unsigned int> m_starting; // ticks whose start runs on the lane
    bool m_bRowReaction = true;
    bool m_bRunActive = false;
    QPointer<QWidget> m_pMessageParent;
};
