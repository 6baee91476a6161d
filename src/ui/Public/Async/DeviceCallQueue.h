// The device calls of one screen: they run in the order the screen asked for them, one at a
// time, on a lane of the device-call pool, each with the one time-out of screens and an
// optional busy view that appears when the call is slow and offers Cancel. A call whose wait
// ended (Cancel, time-out) may still be inside the device library: the next call waits
// behind it on the lane, or is refused, so a cancelled write never lands after a newer one.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

// The time-out of every screen's device calls: past the device library's own reply
// time-out, so a call that the library gives up on still ends with the library's answer.
inline constexpr int kScreenCallTimeoutMs = 30000;
// A call that runs longer than this shows its busy view.
inline constexpr int kBusyViewDelayMs = 300;

// Whether a busy view offers Cancel.
enum class BusyCancel { Offered, NotOffered };

template <class R>
class CDeviceCallQueueStarter;

class CDeviceCallQueue : public QObject
{
    Q_OBJECT
public:
    // What a call does that comes while an abandoned one is still in the device library.
    enum class AfterAbandoned {
        Wait,   // it waits behind the abandoned one; its busy view shows meanwhile
        Refuse, // it does not run; the queue's refusal is told instead
    };

    // owner: the screen. The queue is its child and goes with it, and with the queue every
    // call still waiting for its turn; calls under way end with their receiver, the owner.
    explicit CDeviceCallQueue(QObject* owner);
    ~CDeviceCallQueue() override;

    // The queue of owner, made on its first use.
    static CDeviceCallQueue& Of(QObject* owner);
    // Whether owner's queue (if it has one yet) is busy.
    static bool IsBusyFor(const QObject* owner);

    // While a call runs, window takes no mouse, key or wheel input (its busy view does).
    void LockInput(QWidget* window);
    // The window busy views stand over; the owner's when not set.
    void SetBusyParent(QWidget* parent) { m_pBusyParent = parent; }
    void SetAfterAbandoned(AfterAbandoned policy, std::function<void()> refused = {});
    // The time-out of the calls started from now on: kScreenCallTimeoutMs for every screen;
    // tests shorten it to see a time-out happen.
    void SetTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // The device login the calls go under, found in each call's token: login() is asked on
    // the worker as the call's work starts (so it must answer on any thread), so a call that
    // waited behind another, or started after the device logged in again, goes under the
    // login the device has then. A queue made for a window inside one that follows a device
    // (a sub-dialog of its configuration) follows the same device.
    void FollowLogin(std::function<int()> login);
    // A login of its own, for a window that is handed one: when the window stands inside one
    // that follows the device holding that login now, it follows that device instead.
    void SetLogin(int login);
    // Follows the login other follows: a window a screen opens on the same device (its
    // SetLogin with the login the screen has now keeps following), on its lane.
    void FollowLoginOf(const CDeviceCallQueue& other);
    // The calls go on the device's lane, which every configuration screen of that device
    // shares (device: its object): a reopened dialog's first read and every later call wait
    // for work an earlier screen left with the device. A sub-dialog's queue made inside a
    // window on that lane shares it too.
    void ShareDeviceLane(const std::shared_ptr<const void>& device);
    // Calls started so far and not yet returned on the queue's lane, from every screen on it.
    int LanePending() const { return m_pLane->Pending(); }
    // The login a call started now would take (for what the window hands a login itself: a
    // search thread, a player, a sub-dialog); -1 when it names none.
    int Login() const { return m_login ? m_login() : -1; }

    // A call is running or waiting for its turn.
    bool IsBusy() const { return m_pRunning != nullptr || !m_pending.empty(); }
    // A call whose wait ended is still inside the device library.
    bool HasAbandonedWork() const;
    // Calls started so far (tests count a page's reads).
    int Started() const { return m_started; }
    // The running call (its busy view), or null.
    CDeviceCall* Running() const { return m_pRunning.data(); }

    // What a screen says when a wait ended at the time-out, and when a call is refused
    // while an abandoned one is still with the device.
    static QString NoAnswerText();
    static QString StillBusyText();
    // Why a wait ended without an answer: "Cancelled." or the time-out's text.
    static QString EndText(DeviceCallEnd end);
    // A screen's failure text followed by why the wait ended.
    static QString WithEndText(const QString& failure, DeviceCallEnd end);
    // Why a wait for a change (a write, a reboot, a reset) ended, when the device may still
    // carry it out: it did not answer, and the change may still take effect.
    static QString UnconfirmedText(DeviceCallEnd end);
    // The same for a call whose end knows whether its work began: one that never started
    // says nothing was sent.
    static QString UnconfirmedText(DeviceCallEnd end, const CDeviceCallToken& call);
    // Why a wait ended before its work started: nothing of it reached the device.
    static QString NotSentText(DeviceCallEnd end);

    // work(const CDeviceCallToken&) or work(), returning a result or nothing; the call
    // starts with Start() on the builder.
    template <class Work>
    auto Call(Work work);
    // Work nobody waits for (the screen's own bookkeeping on the device side): it goes on
    // the lane at once, behind the work started before it; IsBusy does not count it.
    void Post(std::function<void()> work);

private:
    template <class R>
    friend class CDeviceCallQueueStarter;

    // Builds and starts the call once its turn has come.
    using Launch = std::function<CDeviceCall*(const std::shared_ptr<CDeviceCallLane>&,
                                              const std::shared_ptr<std::atomic<int>>&)>;
    void Enqueue(Launch launch);
    void StartNext();
    void StartNow(Launch launch);
    void OnRunningEnded();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QObject* m_pOwner = nullptr; // not owned: the parent
    std::shared_ptr<CDeviceCallLane> m_pLane;
    bool m_bDeviceLane = false; // m_pLane is a device's, shared with other screens
    // Calls of this queue between their start and their work's return (shared with the
    // workers, which count their return).
    std::shared_ptr<std::atomic<int>> m_pInLibrary;
    std::deque<Launch> m_pending;
    QPointer<CDeviceCall> m_pRunning; // owned by the owner (a child)
    QPointer<QWidget> m_pLocked;
    QPointer<QWidget> m_pBusyParent;
    AfterAbandoned m_afterAbandoned = AfterAbandoned::Wait;
    std::function<void()> m_refused;
    bool m_bFilterInstalled = false;
    int m_started = 0;
    int m_timeoutMs = kScreenCallTimeoutMs;
    std::function<int()> m_login;     // the calls' login; none: -1
    std::function<int()> m_enclosing; // the login the enclosing window's queue follows
};

namespace DeviceCallQueueDetail {
// Counts a call's work from its start until its captures go (after it returned, or unrun
// at shut-down), on whatever thread that is.
struct InLibraryMark
{
    explicit InLibraryMark(std::shared_ptr<std::atomic<int>> count)
        : pCount(std::move(count))
    {
        ++*pCount;
    }
    ~InLibraryMark() { --*pCount; }
    InLibraryMark(const InLibraryMark&) = delete;
    InLibraryMark& operator=(const InLibraryMark&) = delete;
    std::shared_ptr<std::atomic<int>> pCount;
};
} // namespace DeviceCallQueueDetail

// One call of a queue: CDeviceCallQueue::Call(work).OnResult(f).Start(). f runs on the
// GUI thread with the result; OnEnd hears Cancel and time-out; OnDiscard frees a result
// nobody takes (a handle the work opened).
template <class R>
class CDeviceCallQueueStarter
{
public:
    CDeviceCallQueueStarter(CDeviceCallQueue& queue, std::function<R(const CDeviceCallToken&)> work)
        : m_pQueue(&queue)
        , m_work(std::move(work))
        , m_login(queue.m_login)
    {
        m_options.timeoutMs = queue.m_timeoutMs;
    }

    // f(R), or f() for work that returns nothing.
    template <class F>
    CDeviceCallQueueStarter& OnResult(F onResult)
    {
        m_onResult = DeviceCallDetail::ResultHandler<R>(std::move(onResult));
        return *this;
    }
    // f(end), or f(end, token) to learn whether the work had begun.
    template <class F>
    CDeviceCallQueueStarter& OnEnd(F onEnd)
    {
        m_onEnd = DeviceCallDetail::EndHandler(std::move(onEnd));
        return *this;
    }
    CDeviceCallQueueStarter& OnDiscard(std::function<void(R&)> onDiscard)
    {
        m_onDiscard = std::move(onDiscard);
        return *this;
    }
    // The result is taken only while wanted() holds as it comes: an answer for a camera or a
    // page no longer shown goes to the discard, and nothing hears of it.
    CDeviceCallQueueStarter& DeliverOnlyWhile(std::function<bool()> wanted)
    {
        m_wanted = std::move(wanted);
        return *this;
    }
    // The busy view with text, once the call has run kBusyViewDelayMs; over parent, or the
    // queue's busy parent.
    CDeviceCallQueueStarter& Busy(const QString& text, BusyCancel cancel = BusyCancel::Offered,
                                  QWidget* parent = nullptr)
    {
        m_options.busyText = text;
        m_options.busyCancel = cancel == BusyCancel::Offered;
        m_options.pBusyParent = parent;
        m_options.busyDelayMs = kBusyViewDelayMs;
        return *this;
    }
    // The busy view shows at once (a wait the operator started and watches).
    CDeviceCallQueueStarter& BusyAtOnce()
    {
        m_options.busyDelayMs = 0;
        return *this;
    }
    // Work that takes longer than a device's answer (sending a firmware file).
    CDeviceCallQueueStarter& TimeoutTimes(int factor)
    {
        m_options.timeoutMs = m_pQueue->m_timeoutMs * factor;
        return *this;
    }
    // A wait for work the screen must see end, however long it takes (what a locked view
    // waits for to unlock): no time-out; it ends with its answer, or with the screen.
    CDeviceCallQueueStarter& NoTimeout()
    {
        m_options.timeoutMs = 0;
        return *this;
    }
    // Runs at once, beside the ordered calls (a poll): no lane, no input lock, and IsBusy
    // does not count it.
    CDeviceCallQueueStarter& Beside()
    {
        m_mode = Mode::Beside;
        return *this;
    }
    // Goes on the lane at once, behind the work started before it, for an answer that only
    // refreshes a view: no input lock, and IsBusy does not count it.
    CDeviceCallQueueStarter& InBackground()
    {
        m_mode = Mode::Background;
        return *this;
    }
    // Work that writes to other devices too (copies to their cameras, a wall over several
    // decoders) waits for their lanes as well, all taken in one order.
    CDeviceCallQueueStarter& AlsoOnLanes(std::vector<std::shared_ptr<CDeviceCallLane>> lanes)
    {
        m_otherLanes = std::move(lanes);
        return *this;
    }

    // The call when it started at once (Beside, InBackground); null for an ordered call,
    // which starts when its turn comes.
    CDeviceCall* Start();

private:
    CDeviceCallQueue* m_pQueue = nullptr;
    std::function<R(const CDeviceCallToken&)> m_work;
    std::function<void(R)> m_onResult;
    DeviceCallEndHandler m_onEnd;
    std::function<void(R&)> m_onDiscard;
    std::function<int()> m_login;
    std::function<bool()> m_wanted;
    tagDeviceCallOptions m_options;
    std::vector<std::shared_ptr<CDeviceCallLane>> m_otherLanes;
    enum class Mode { Ordered, Beside, Background };
    Mode m_mode = Mode::Ordered;
};

template <class R>
CDeviceCall* CDeviceCallQueueStarter<R>::Start()
{
    CDeviceCallQueue* pQueue = m_pQueue;
    if (pQueue->m_pBusyParent != nullptr && m_options.pBusyParent == nullptr)
        m_options.pBusyParent = pQueue->m_pBusyParent;
    CDeviceCallQueue::Launch launch =
        [owner = pQueue->m_pOwner, work = std::move(m_work), onResult = std::move(m_onResult),
         onEnd = std::move(m_onEnd), onDiscard = std::move(m_onDiscard),
         login = std::move(m_login), wanted = std::move(m_wanted), options = m_options,
         otherLanes = std::move(m_otherLanes)](const std::shared_ptr<CDeviceCallLane>& pLane,
                              const std::shared_ptr<std::atomic<int>>& pInLibrary) mutable {
            std::function<R(const CDeviceCallToken&)> counted = std::move(work);
            if (pInLibrary != nullptr) {
                auto pMark = std::make_shared<DeviceCallQueueDetail::InLibraryMark>(pInLibrary);
                counted = [inner = std::move(counted), pMark](const CDeviceCallToken& token) {
                    return inner(token);
                };
            }
            CDeviceCallStarter<R> call(owner, std::move(counted));
            call.OnResult(std::move(onResult))
                .OnEnd(std::move(onEnd))
                .OnDiscard(std::move(onDiscard))
                .LoginFrom(std::move(login))
                .DeliverOnlyWhile(std::move(wanted))
                .Options(options)
                .Lane(pLane);
            if (pLane != nullptr)
                call.AlsoOnLanes(std::move(otherLanes));
            return call.Start();
        };
    switch (m_mode) {
    case Mode::Ordered:
        pQueue->Enqueue(std::move(launch));
        break;
    case Mode::Beside:
        return launch(nullptr, nullptr);
    case Mode::Background:
        return launch(pQueue->m_pLane, nullptr);
    }
    return nullptr;
}

template <class Work>
auto CDeviceCallQueue::Call(Work work)
{
    auto withToken = DeviceCallDetail::WithToken(std::move(work));
    using R = typename decltype(withToken)::result_type;
    return CDeviceCallQueueStarter<R>(*this, std::move(withToken));
}
