#pragma once

#include "module/Public/DeviceWriteGate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QThreadPool;
class QTimer;
class QWidget;
class ChaseDialog;

// How a device call ended, as its receiver learns it.
enum class DeviceCallEnd {
    Finished,  // the work returned and its result was delivered
    Cancelled, // Cancel (the busy view's button, the receiver, or shut-down)
    TimedOut,  // the time-out passed before the work returned
};

// What the work may ask while it runs: whether anybody still waits for it. A worker
// that loops (a search, a poll, a save of several records) tests it between steps; a single
// blocking call cannot be interrupted and simply finishes unheard. Work that waited on its
// lane starts only if its call has not ended first (Cancel, time-out): the worker and the end
// claim the token once, so a call cancelled before its turn never runs, and its end can say
// nothing was sent. The work's device writes pass the token's gate, bound to the worker while
// the work runs: once the call ended none passes, and what the gate noted is what the end says.
class CDeviceCallToken
{
public:
    bool IsCancelled() const { return m_cancelled.load(std::memory_order_acquire); }
    void Cancel()
    {
        m_cancelled.store(true, std::memory_order_release);
        m_pGate->Close();
        State waiting = State::Waiting;
        m_state.compare_exchange_strong(waiting, State::Dropped, std::memory_order_acq_rel);
        WakeWaiter();
    }
    // What waits for the call's turn (a call over several lanes, for its next lane) is woken
    // by wake() at the call's Cancel or time-out, so it leaves the lanes it holds at once;
    // wake() runs at once when the call ended already. Null: nothing waits any more.
    void WakeOnCancel(std::function<void()> wake);
    // The receiver went: work still to come runs all the same (a stop a closing window asks
    // for must reach the device: stops pass the gate), but is told nobody waits for it, and
    // no change of it reaches the device any more.
    void Abandon()
    {
        m_cancelled.store(true, std::memory_order_release);
        m_pGate->Close();
    }
    // Worker: the work may begin; false when its call ended before (it must not run).
    bool ClaimStart()
    {
        State waiting = State::Waiting;
        return m_state.compare_exchange_strong(waiting, State::Started,
                                               std::memory_order_acq_rel);
    }
    // Whether the work began: at the call's end, false means nothing of it left the client.
    bool WorkBegan() const { return m_state.load(std::memory_order_acquire) == State::Started; }
    // The device's login the call goes under, taken as its work started; -1 for a call
    // whose screen names none.
    int Login() const { return m_login.load(std::memory_order_acquire); }
    void SetLogin(int login)
    {
        m_login.store(login, std::memory_order_release);
        m_pGate->SetLogin(login);
    }
    // The gate of the call's device writes, with its notes of what became of each.
    const std::shared_ptr<Vantic::CDeviceWriteGate>& Gate() const { return m_pGate; }

private:
    enum class State { Waiting, Started, Dropped };
    void WakeWaiter();

    const std::shared_ptr<Vantic::CDeviceWriteGate> m_pGate =
        std::make_shared<Vantic::CDeviceWriteGate>();
    std::atomic<bool> m_cancelled{false};
    std::atomic<State> m_state{State::Waiting};
    std::atomic<int> m_login{-1};
    std::mutex m_wakeLock;
    bool m_bWoken = false;        // under m_wakeLock: the call was cancelled
    std::function<void()> m_wake; // under m_wakeLock
};

// What a call's end handler hears: how it ended, and through the token whether its work
// had begun.
using DeviceCallEndHandler = std::function<void(DeviceCallEnd, const CDeviceCallToken&)>;

// Options of one call. A busy view is a window-modal wait window over busyParent
// (opened, not exec()'d: the event loop keeps running); empty busyText shows none.
struct tagDeviceCallOptions
{
    int timeoutMs = 0;             // 0: waits as long as the work runs
    QString busyText;              // shown in the busy view; empty: no view
    QWidget* pBusyParent = nullptr; // not owned; the receiver's window when null
    bool busyCancel = true;        // the view offers Cancel
    int busyDelayMs = 0;           // the view shows once the call has run this long
};

// The GUI-side end of one running device call: a child of its receiver, so it goes
// with it, and with it every result still on its way. Ends once: delivery, Cancel or
// time-out, whichever comes first, then deletes itself.
class CDeviceCall : public QObject
{
    Q_OBJECT
public:
    bool IsRunning() const { return !m_bEnded; }
    // Ends the wait now with Cancelled; the work is told through its token.
    void Cancel();
    // The busy view while it is up (tests press its Cancel); nullptr otherwise.
    ChaseDialog* BusyView() const;
    const std::shared_ptr<CDeviceCallToken>& Token() const { return m_pToken; }

signals:
    void SignalEnded(DeviceCallEnd end);

private:
    template <class R>
    friend class CDeviceCallStarter;
    friend class CDeviceCallRunner;

    CDeviceCall(QObject* receiver, const tagDeviceCallOptions& options,
                DeviceCallEndHandler onEnd);
    ~CDeviceCall() override;

    // GUI thread: the work's result has come; false when the call already ended.
    bool TakeResult();
    void End(DeviceCallEnd end);
    void ShowBusyView(const tagDeviceCallOptions& options);

    std::shared_ptr<CDeviceCallToken> m_pToken;
    DeviceCallEndHandler m_onEnd;
    QTimer* m_pTimeout = nullptr;      // owned (child)
    QPointer<ChaseDialog> m_pBusyView; // owned; deleted when the call ends
    bool m_bEnded = false;
};

// The one pool device calls from screens run on. Its threads are named; at shut-down
// every call is cancelled and the pool drained before the device library goes.
class CDeviceCallRunner
{
public:
    static CDeviceCallRunner& Instance();

    QThreadPool& Pool();
    // Drops queued work and waits up to waitMs for the running work; true when none is
    // left. Work started after it is dropped at once, on the caller's thread. Call it once
    // the screens are gone, before the device library goes.
    bool Shutdown(int waitMs);
    // Takes work again after a shut-down: a run of the client that starts in the same
    // process after an earlier one ended.
    void Reopen() { m_bShuttingDown = false; }
    // Work running on a worker now (for tests and shut-down).
    int Running() const { return m_running.load(); }
    // Work queued or running: 0 once every call started so far has returned.
    int Pending() const { return m_pending.load(); }
    bool IsShuttingDown() const { return m_bShuttingDown.load(); }

    // Internal: bookkeeping of started and returned work.
    void WorkStarted() { ++m_running; }
    void WorkReturned() { --m_running; }
    void WorkQueued() { ++m_pending; }
    void WorkGone() { --m_pending; }

private:
    CDeviceCallRunner();
    ~CDeviceCallRunner();

    std::unique_ptr<QThreadPool> m_pPool;
    std::atomic<int> m_running{0};
    std::atomic<int> m_pending{0};
    std::atomic<bool> m_bShuttingDown{false};
};

// Calls started on one lane run one after another, in the order they were started, on
// the pool (a window's commands to its device: a start is never overtaken by its stop).
// Calls without a lane run side by side. Shared by the calls that use it.
class CDeviceCallLane : public std::enable_shared_from_this<CDeviceCallLane>
{
public:
    static std::shared_ptr<CDeviceCallLane> Create();
    // The lane of one device (device: its object, whatever its login of the moment), shared
    // by every screen's calls to it while any holds it: a later call to the device waits for
    // work an earlier screen left with it. The lane is the object's, not its address's: a
    // device made after another was removed (wherever it lives) gets a lane of its own and
    // never waits behind what the removed one's lane still holds. Null: a lane of its own.
    static std::shared_ptr<CDeviceCallLane> OfDevice(const std::shared_ptr<const void>& device);
    // Calls started on the lane that have not returned yet.
    int Pending() const;

    // Internal: queues a job behind the lane's earlier ones.
    void Enqueue(std::function<void()> job);
    // Internal: runs job once it has every lane (this one first), taken one after another in
    // one order for every caller, so two such jobs never wait for each other. When the call
    // of token is cancelled (or times out) while the job waits for a lane, the job never
    // runs and leaves every lane it holds at once; a lane whose turn comes after that goes on.
    static void EnqueueOnAll(std::vector<std::shared_ptr<CDeviceCallLane>> lanes,
                             std::function<void()> job,
                             std::shared_ptr<CDeviceCallToken> token = nullptr);

private:
    struct tagEntry
    {
        std::function<void()> job;
        bool hold = false; // the lane stops at it until ReleaseHold
    };
    CDeviceCallLane() = default;
    // taken() runs on a worker when the hold's turn came; the lane runs nothing more (and
    // holds no worker) until ReleaseHold.
    void EnqueueHold(std::function<void()> taken);
    void ReleaseHold();
    void Push(tagEntry entry);
    void Drain();

    // The one order lanes are taken in by a job of several: the order they were made in.
    const std::uint64_t m_order = NextOrder();
    static std::uint64_t NextOrder();
    mutable std::mutex m_lock;
    std::deque<tagEntry> m_jobs;
    bool m_bDraining = false;
    bool m_bHeld = false;
    int m_nRunning = 0;
};

namespace DeviceCallDetail {
// Runs job on the device-call pool.
void Start(std::function<void()> job);
// Runs deliver on the GUI thread, unless call is gone by then.
void Post(const QPointer<CDeviceCall>& call, std::function<void()> deliver);
// Whether device work asked for here goes to the pool rather than run in place: on the GUI
// thread, unless the pool is shut down (then nothing would run it).
bool MustLeaveThread();

// What work that returns nothing delivers.
struct Done
{
};
template <class R>
using Result = std::conditional_t<std::is_void_v<R>, Done, R>;

// work(const CDeviceCallToken&) or work(), returning a result or nothing, as the one form
// the runner calls: a token in, a result out.
template <class Work>
auto WithToken(Work work)
{
    constexpr bool takesToken = std::is_invocable_v<Work&, const CDeviceCallToken&>;
    using Raw = typename std::conditional_t<takesToken,
                                            std::invoke_result<Work&, const CDeviceCallToken&>,
                                            std::invoke_result<Work&>>::type;
    using R = Result<Raw>;
    return std::function<R(const CDeviceCallToken&)>(
        [work = std::move(work)](const CDeviceCallToken& token) mutable -> R {
            if constexpr (takesToken && std::is_void_v<Raw>) {
                work(token);
                return R{};
            } else if constexpr (takesToken) {
                return work(token);
            } else if constexpr (std::is_void_v<Raw>) {
                work();
                return R{};
            } else {
                return work();
            }
        });
}

// f(R), or f() for work that returns nothing, as a handler of the result.
template <class R, class F>
std::function<void(R)> ResultHandler(F onResult)
{
    if constexpr (std::is_invocable_v<F&, R>)
        return std::function<void(R)>(std::move(onResult));
    else
        return [f = std::move(onResult)](R) mutable { f(); };
}

// f(DeviceCallEnd, const CDeviceCallToken&), or f(DeviceCallEnd), as an end handler.
template <class F>
DeviceCallEndHandler EndHandler(F onEnd)
{
    if constexpr (std::is_invocable_v<F&, DeviceCallEnd, const CDeviceCallToken&>)
        return DeviceCallEndHandler(std::move(onEnd));
    else
        return [f = std::move(onEnd)](DeviceCallEnd end, const CDeviceCallToken&) mutable {
            f(end);
        };
}
} // namespace DeviceCallDetail

// Builds and starts one call: RunDeviceCall(receiver, work).OnResult(f).Start().
// work runs on the pool and gets the token; f runs on the GUI thread with the result,
// only while receiver lives and the call has not ended otherwise. A result that is
// never delivered goes to the discard function on the thread that drops it, so a
// handle the work opened is closed.
template <class R>
class CDeviceCallStarter
{
public:
    CDeviceCallStarter(QObject* receiver, std::function<R(const CDeviceCallToken&)> work)
        : m_receiver(receiver)
        , m_work(std::move(work))
    {
    }

    // f(R), or f() for work that returns nothing.
    template <class F>
    CDeviceCallStarter& OnResult(F onResult)
    {
        m_onResult = DeviceCallDetail::ResultHandler<R>(std::move(onResult));
        return *this;
    }
    // Cancelled or TimedOut (Finished comes through OnResult): f(end), or f(end, token)
    // to learn whether the work had begun.
    template <class F>
    CDeviceCallStarter& OnEnd(F onEnd)
    {
        m_onEnd = DeviceCallDetail::EndHandler(std::move(onEnd));
        return *this;
    }
    CDeviceCallStarter& OnDiscard(std::function<void(R&)> onDiscard)
    {
        m_onDiscard = std::move(onDiscard);
        return *this;
    }
    CDeviceCallStarter& Options(const tagDeviceCallOptions& options)
    {
        m_options = options;
        return *this;
    }
    CDeviceCallStarter& Timeout(int timeoutMs)
    {
        m_options.timeoutMs = timeoutMs;
        return *this;
    }
    CDeviceCallStarter& Busy(const QString& text, QWidget* parent = nullptr, bool cancel = true)
    {
        m_options.busyText = text;
        m_options.pBusyParent = parent;
        m_options.busyCancel = cancel;
        return *this;
    }
    CDeviceCallStarter& BusyDelay(int delayMs)
    {
        m_options.busyDelayMs = delayMs;
        return *this;
    }
    // Runs the work behind the lane's earlier calls; null: no lane.
    CDeviceCallStarter& Lane(std::shared_ptr<CDeviceCallLane> lane)
    {
        m_pLane = std::move(lane);
        return *this;
    }
    // Work that writes to other devices too waits for their lanes as well (before it starts:
    // a call that ends meanwhile never runs).
    CDeviceCallStarter& AlsoOnLanes(std::vector<std::shared_ptr<CDeviceCallLane>> lanes)
    {
        m_otherLanes = std::move(lanes);
        return *this;
    }
    // The token's login: login() is asked on the worker right before the work runs.
    CDeviceCallStarter& LoginFrom(std::function<int()> login)
    {
        m_login = std::move(login);
        return *this;
    }
    // The result is delivered only while wanted() holds when it comes (the item it was asked
    // for is still the one shown); otherwise it goes to the discard and the call ends unheard.
    CDeviceCallStarter& DeliverOnlyWhile(std::function<bool()> wanted)
    {
        m_wanted = std::move(wanted);
        return *this;
    }

    // The running call (owned by the receiver), or nullptr when receiver is null.
    CDeviceCall* Start();

private:
    // Shared between the worker and the delivery; frees an undelivered result. The discard
    // may talk to the device (closing what the work opened): dropped on the GUI thread, it
    // runs on the pool, so a device slow to answer the close never holds the window.
    struct Outcome
    {
        std::optional<R> result;
        std::function<void(R&)> onDiscard;
        ~Outcome()
        {
            if (!result.has_value() || !onDiscard)
                return;
            if (!DeviceCallDetail::MustLeaveThread()) {
                onDiscard(*result);
                return;
            }
            auto pLate = std::make_shared<std::pair<R, std::function<void(R&)>>>(
                std::move(*result), std::move(onDiscard));
            DeviceCallDetail::Start([pLate] { pLate->second(pLate->first); });
        }
    };

    QObject* m_receiver = nullptr;
    std::function<R(const CDeviceCallToken&)> m_work;
    std::function<void(R)> m_onResult;
    DeviceCallEndHandler m_onEnd;
    std::function<void(R&)> m_onDiscard;
    tagDeviceCallOptions m_options;
    std::shared_ptr<CDeviceCallLane> m_pLane;
    std::vector<std::shared_ptr<CDeviceCallLane>> m_otherLanes;
    std::function<int()> m_login;
    std::function<bool()> m_wanted;
};

template <class R>
CDeviceCall* CDeviceCallStarter<R>::Start()
{
    if (m_receiver == nullptr)
        return nullptr;
    auto* pCall = new CDeviceCall(m_receiver, m_options, std::move(m_onEnd));
    auto pOutcome = std::make_shared<Outcome>();
    pOutcome->onDiscard = std::move(m_onDiscard);
    const QPointer<CDeviceCall> call(pCall);
    const std::shared_ptr<CDeviceCallToken> pToken = pCall->Token();
    std::function<void()> job = [work = std::move(m_work), onResult = std::move(m_onResult),
                                 login = std::move(m_login), wanted = std::move(m_wanted),
                                 pOutcome, pToken, call]() mutable {
        // Cancelled or timed out while it waited: it never runs, and its end has been told
        // already. Work whose receiver went still runs (its token says nobody waits).
        if (!pToken->ClaimStart())
            return;
        if (login)
            pToken->SetLogin(login());
        {
            const Vantic::CDeviceWriteGate::CBinding gate(pToken->Gate());
            pOutcome->result.emplace(work(*pToken));
        }
        DeviceCallDetail::Post(call, [pOutcome, onResult = std::move(onResult),
                                      wanted = std::move(wanted), call] {
            if (!call->TakeResult())
                return;
            if (wanted && !wanted())
                return; // the result goes with pOutcome, to the discard
            R result = std::move(*pOutcome->result);
            pOutcome->result.reset();
            if (onResult)
                onResult(std::move(result));
        });
    };
    if (!m_otherLanes.empty()) {
        std::vector<std::shared_ptr<CDeviceCallLane>> lanes = std::move(m_otherLanes);
        if (m_pLane != nullptr)
            lanes.push_back(m_pLane);
        CDeviceCallLane::EnqueueOnAll(std::move(lanes), std::move(job), pToken);
    } else if (m_pLane != nullptr) {
        m_pLane->Enqueue(std::move(job));
    } else {
        DeviceCallDetail::Start(std::move(job));
    }
    return pCall;
}

// Device work nobody waits for (stopping a test, arming a device added): it runs on the
// pool, and nothing is told when it ends.
void RunDeviceWorkDetached(std::function<void()> work);

// The busy view on its own, for work that is not a device call (a batch add on its own
// thread): a window-modal wait window over parent's window, opened, never exec()'d. Its
// rejected() signal is the operator's Cancel; the caller closes and deletes it.
ChaseDialog* OpenBusyView(QWidget* parent, const QString& text, bool cancel);

// work(const CDeviceCallToken&) or work(); it may return nothing.
template <class Work>
auto RunDeviceCall(QObject* receiver, Work work)
{
    auto withToken = DeviceCallDetail::WithToken(std::move(work));
    using R = typename decltype(withToken)::result_type;
    return CDeviceCallStarter<R>(receiver, std::move(withToken));
}
