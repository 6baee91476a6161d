#pragma once

#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/DateTimePair.h"
#include "ui/Public/Table/TreeViewItem.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class IEventSearchSource;
namespace Vantic {
class CPlaybackEvent;
}

// Runs one event search away from the GUI thread (the device's login first, when it is
// not logged in) and hands the found files to the page in batches of 500, waiting after
// each batch until the page took it. A stop never waits for the device: the thread ends
// on its own once the device has answered.
class CEventSearchThread : public QThread
{
    Q_OBJECT
public:
    enum { BatchSize = 500 };

    // Built on the GUI thread: the worker reports errors in the context's texts.
    explicit CEventSearchThread(CUiContext& context);
    ~CEventSearchThread() override;

    // The page's controller; the thread reads its results through a source of its own.
    void SetPlaybackEvent(Vantic::CPlaybackEvent* pEvents);
    void SetPlaybackEvent(IEventSearchSource* pSource) { m_pSource = pSource; }
    void SetMotionSearch(const Vantic::CHandle<Vantic::CChannel>& hChannel, qint64 startSec,
                         qint64 endSec);
    void SetAlarmInSearch(const Vantic::CHandle<Vantic::CAlarmIn>& hAlarmIn, qint64 startSec,
                          qint64 endSec);
    // Logged in on the thread before the search, unless it is logged in already.
    void SetLoginDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice) { m_hDevice = hDevice; }
    void StartSearch();
    void StopSearch();
    // The page has taken the last batch.
    void ContinueSearch();
    bool IsStopped();

signals:
    void SetInfoToView(QList<CTreeViewItem*> rows, int done, int total);
    void SetTimeToView(QList<CDateTimePair> pairs);
    void SignalSearchFail();
    void SendWriteOver();
    void SendSearchError(QString text);

protected:
    void run() override;

private:
    Vantic::CHandle<Vantic::CChannel> m_hChannel;
    Vantic::CHandle<Vantic::CAlarmIn> m_hAlarmIn;
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    qint64 m_nStartSec = 0;
    qint64 m_nEndSec = 0;
    QWaitCondition m_wake;
    bool m_bStop = false; // guarded by m_mutex
    QMutex m_mutex;
    CErrorTextMgr* m_pErrorTexts = nullptr;  // the context's
    IEventSearchSource* m_pSource = nullptr; // not owned, or m_pOwnSource
    std::unique_ptr<IEventSearchSource> m_pOwnSource;
    bool m_bMotion = true;
};
