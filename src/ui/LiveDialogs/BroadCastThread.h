#pragma once

#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class CEventModel;
class DeviceBroadCastModel;

// One run of a header click of the broadcast list: starts the unticked and stops the
// ticked pending rows on a worker, on its own copy of the broadcast map. The rows are
// read on the GUI thread when the run is built; ticks go back to the model queued.
class CBroadCastThread : public QThread
{
    Q_OBJECT
public:
    // Takes the model's map and pending rows as they stand.
    CBroadCastThread(CUiContext& context, DeviceBroadCastModel* pModel);
    // Stops the run after the device in work and waits for it.
    ~CBroadCastThread() override;

    void Stop() { m_bStop = true; }

signals:
    // Always, once per run, also when it was stopped before the first row.
    void SignalBroadcastEnd(const QMap<unsigned int, int>& broadcastMap,
                            const QStringList& messages, bool started);
    void SignalOver();

public slots:
    void OnStopThread() { Stop(); }

protected:
    void run() override;

private:
    struct Row {
        unsigned int deviceLSH = 0;
        bool checked = false;
        QString name;
        Vantic::CHandle<Vantic::CDevice> hDevice;
    };

    void HandRowToModel(unsigned int deviceLSH, bool checked);

    CUiContext& m_context; // not owned; outlives the run
    std::atomic<bool> m_bStop{false};
    QStringList m_messages;
    QPointer<DeviceBroadCastModel> m_pModel; // not owned; only posted to from the worker
    // The event list, looked up on the GUI thread; it takes rows from any thread.
    CEventModel* m_pEvents = nullptr;
    QMap<unsigned int, int> m_broadcastMap;
    QList<Row> m_rows;
};
