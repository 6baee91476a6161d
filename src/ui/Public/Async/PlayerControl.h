// The player control of a playback screen: every call into its playback controllers
// (start, jump, stop, pause, speed, snapshot, clip, sound, zoom) runs on the device-call
// pool, one after another in the order the screen asked, since each may wait on the
// device or on a file change of the player; answers reach the screen on the GUI thread,
// and only while this object lives. A controller the screen drops is deleted behind the
// calls already asked of it. What the screen polls (position, state, the file playing)
// the controllers answer without waiting, so the screen reads those directly. A live
// window's snapshots, which wait on the device too, go the same way on a control of their
// own, so a playback never waits behind them.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class CPlayerControl : public QObject
{
    Q_OBJECT
public:
    explicit CPlayerControl(QObject* parent = nullptr);
    ~CPlayerControl() override;

    // work() on the pool behind the earlier calls; then(result), or then() for work that
    // returns nothing, on the GUI thread.
    template <class Work, class Then>
    void Run(Work work, Then then)
    {
        RunDeviceCall(this, std::move(work)).Lane(m_pLane).OnResult(std::move(then)).Start();
    }
    // The same when nobody waits for the answer.
    template <class Work>
    void Run(Work work)
    {
        RunDeviceCall(this, std::move(work)).Lane(m_pLane).Start();
    }
    // Deletes the object on the pool once the calls asked before are done; it is no longer
    // reachable from the screen when this is called.
    template <class T>
    void Retire(T* pObject)
    {
        if (pObject == nullptr)
            return;
        if constexpr (std::is_base_of_v<QObject, T>) {
            // Nobody hears it any more, and it may go on any thread.
            pObject->disconnect();
            pObject->moveToThread(nullptr);
        }
        std::shared_ptr<T> pRetired(pObject);
        m_pLane->Enqueue([pRetired]() mutable { pRetired.reset(); });
    }
    // Calls asked for that have not been answered yet.
    int Pending() const { return m_pLane->Pending(); }

private:
    std::shared_ptr<CDeviceCallLane> m_pLane; // owned (shared with the calls in flight)
};
