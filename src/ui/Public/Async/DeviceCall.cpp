#include "ui/Public/Async/DeviceCall.h"

#include "ui/Public/ChaseDialog.h"

#include "module/Public/HandOff.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace {
// Device calls block on the network; a stalled device holds its worker until the
// library's own time-out, so the pool is wide enough that others still get through.
constexpr int kMaxWorkers = 32;
constexpr int kWorkerExpiryMs = 30000;
} // namespace

CDeviceCall::CDeviceCall(QObject* receiver, const tagDeviceCallOptions& options,
                         DeviceCallEndHandler onEnd)
    : QObject(receiver)
    , m_pToken(std::make_shared<CDeviceCallToken>())
    , m_onEnd(std::move(onEnd))
{
    if (options.timeoutMs > 0) {
        m_pTimeout = new QTimer(this);
        m_pTimeout->setSingleShot(true);
        connect(m_pTimeout, &QTimer::timeout, this, [this] { End(DeviceCallEnd::TimedOut); });
        m_pTimeout->start(options.timeoutMs);
    }
    if (options.busyText.isEmpty())
        return;
    if (options.busyDelayMs <= 0) {
        ShowBusyView(options);
        return;
    }
    // A device that answers at once shows no busy view at all.
    auto* pDelay = new QTimer(this);
    pDelay->setSingleShot(true);
    connect(pDelay, &QTimer::timeout, this, [this, options] {
        if (!m_bEnded)
            ShowBusyView(options);
    });
    pDelay->start(options.busyDelayMs);
}

CDeviceCall::~CDeviceCall()
{
    // The receiver went first: nobody waits any more.
    m_pToken->Abandon();
    delete m_pBusyView.data();
}

ChaseDialog* OpenBusyView(QWidget* parent, const QString& text, bool cancel)
{
    auto* pView = new ChaseDialog(parent != nullptr ? parent->window() : nullptr,
                                  ":/images/Loading.gif", text, cancel);
    pView->setAttribute(Qt::WA_DeleteOnClose, false);
    pView->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    pView->open();
    return pView;
}

void RunDeviceWorkDetached(std::function<void()> work)
{
    if (work)
        DeviceCallDetail::Start(std::move(work));
}

void CDeviceCall::ShowBusyView(const tagDeviceCallOptions& options)
{
    QWidget* parent = options.pBusyParent;
    if (parent == nullptr)
        parent = qobject_cast<QWidget*>(this->parent());
    auto* pView = new ChaseDialog(parent != nullptr ? parent->window() : nullptr,
                                  ":/images/Loading.gif", options.busyText, options.busyCancel);
    pView->setAttribute(Qt::WA_DeleteOnClose, false);
    pView->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    m_pBusyView = pView;
    const bool cancellable = options.busyCancel;
    connect(pView, &QDialog::rejected, this, [this, cancellable] {
        if (m_bEnded)
            return;
        if (cancellable) {
            Cancel();
        } else if (m_pBusyView != nullptr) {
            // Escape closed a wait that cannot be cancelled: it stays up until the end.
            m_pBusyView->open();
        }
    });
    pView->open();
}

ChaseDialog* CDeviceCall::BusyView() const
{
    return m_pBusyView.data();
}

void CDeviceCall::Cancel()
{
    if (m_bEnded)
        return;
    m_pToken->Cancel();
    End(DeviceCallEnd::Cancelled);
}

bool CDeviceCall::TakeResult()
{
    if (m_bEnded)
        return false;
    End(DeviceCallEnd::Finished);
    return true;
}

void CDeviceCall::End(DeviceCallEnd end)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (m_pTimeout != nullptr)
        m_pTimeout->stop();
    if (end != DeviceCallEnd::Finished)
        m_pToken->Cancel();
    if (ChaseDialog* pView = m_pBusyView.data()) {
        m_pBusyView = nullptr;
        pView->hide();
        pView->deleteLater();
    }
    emit SignalEnded(end);
    if (end != DeviceCallEnd::Finished && m_onEnd)
        m_onEnd(end, *m_pToken);
    deleteLater();
}

CDeviceCallRunner& CDeviceCallRunner::Instance()
{
    static CDeviceCallRunner s_runner;
    return s_runner;
}

CDeviceCallRunner::CDeviceCallRunner()
    : m_pPool(std::make_unique<QThreadPool>())
{
    m_pPool->setObjectName("DeviceCallPool");
    m_pPool->setMaxThreadCount(kMaxWorkers);
    m_pPool->setExpiryTimeout(kWorkerExpiryMs);
}

CDeviceCallRunner::~CDeviceCallRunner()
{
    // At exit a worker may still wait on a stalled device; it is not waited for long.
    m_pPool->clear();
    if (m_pPool->waitForDone(2000))
        VANTIC_TAKE_OVER(this); // what the finished jobs did, as the end of the pool orders it
}

QThreadPool& CDeviceCallRunner::Pool()
{
    return *m_pPool;
}

bool CDeviceCallRunner::Shutdown(int waitMs)
{
    // Queued work never starts; running work finishes unheard (its receivers are gone).
    m_bShuttingDown = true;
    m_pPool->clear();
    if (!m_pPool->waitForDone(waitMs))
        return false;
    VANTIC_TAKE_OVER(this);
    return true;
}

std::shared_ptr<CDeviceCallLane> CDeviceCallLane::Create()
{
    return std::shared_ptr<CDeviceCallLane>(new CDeviceCallLane);
}

std::uint64_t CDeviceCallLane::NextOrder()
{
    static std::atomic<std::uint64_t> s_next{0};
    return s_next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<CDeviceCallLane> CDeviceCallLane::OfDevice(
    const std::shared_ptr<const void>& device)
{
    if (device == nullptr)
        return Create();
    // Keyed by the object's ownership, not its address: the entry of a device that went is
    // dropped, so a device made later where it lived gets a lane of its own. The weak key
    // keeps the ownership record (never the device) while the entry is there.
    using Key = std::weak_ptr<const void>;
    static std::mutex s_lock;
    static std::map<Key, std::weak_ptr<CDeviceCallLane>, std::owner_less<Key>> s_lanes;
    std::lock_guard<std::mutex> lock(s_lock);
    for (auto it = s_lanes.begin(); it != s_lanes.end();) {
        const bool gone = it->first.expired() || it->second.expired();
        it = gone ? s_lanes.erase(it) : std::next(it);
    }
    std::shared_ptr<CDeviceCallLane> pLane = s_lanes[Key(device)].lock();
    if (pLane == nullptr) {
        pLane = Create();
        s_lanes[Key(device)] = pLane;
    }
    return pLane;
}

void CDeviceCallToken::WakeOnCancel(std::function<void()> wake)
{
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        if (!m_bWoken) {
            m_wake = std::move(wake);
            return;
        }
    }
    if (wake)
        wake();
}

void CDeviceCallToken::WakeWaiter()
{
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_bWoken = true;
        wake.swap(m_wake);
    }
    if (wake)
        wake();
}

namespace {

// The lanes a job of several waits for, one after another (only one asked at a time): the
// turn of each came, it was dropped unrun (shut-down), or the job's call ended meanwhile.
class CLaneHolds
{
public:
    // The turn of lane index came: true when the job still waits for it (it then holds the
    // lane until it gives it back), false when the job left (the lane goes on at once).
    bool Taken(int index)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_bLeft)
            return false;
        m_taken = index;
        m_changed.notify_all();
        return true;
    }
    // The hold of lane index went, taken or dropped unrun.
    void Gone(int index)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_taken < index) {
            m_bDropped = true;
            m_changed.notify_all();
        }
    }
    // The job's call ended: it waits no more.
    void Cancel()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bCancelled = true;
        m_changed.notify_all();
    }
    bool IsCancelled()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_bCancelled;
    }
    // Whether lane index is the job's now; false when it was dropped unrun or the call ended
    // first: the job leaves, and the hold's turn, when it comes, passes on.
    bool WaitTaken(int index)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [&] { return m_taken >= index || m_bDropped || m_bCancelled; });
        if (m_taken >= index)
            return true;
        m_bLeft = true;
        return false;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_taken = -1;
    bool m_bDropped = false;
    bool m_bCancelled = false;
    bool m_bLeft = false;
};

// Tells the holds when the hold of one lane went, run or not.
struct LaneHoldMark
{
    LaneHoldMark(std::shared_ptr<CLaneHolds> holds, int lane)
        : pHolds(std::move(holds))
        , index(lane)
    {
    }
    ~LaneHoldMark() { pHolds->Gone(index); }
    LaneHoldMark(const LaneHoldMark&) = delete;
    LaneHoldMark& operator=(const LaneHoldMark&) = delete;
    std::shared_ptr<CLaneHolds> pHolds;
    int index;
};

} // namespace

void CDeviceCallLane::EnqueueOnAll(std::vector<std::shared_ptr<CDeviceCallLane>> lanes,
                                   std::function<void()> job,
                                   std::shared_ptr<CDeviceCallToken> token)
{
    lanes.erase(std::remove(lanes.begin(), lanes.end(), nullptr), lanes.end());
    // One order for every caller, so no two such jobs hold one lane each and wait for the
    // other's.
    std::sort(lanes.begin(), lanes.end(),
              [](const auto& a, const auto& b) { return a->m_order < b->m_order; });
    lanes.erase(std::unique(lanes.begin(), lanes.end()), lanes.end());
    if (lanes.empty()) {
        DeviceCallDetail::Start(std::move(job));
        return;
    }
    std::shared_ptr<CDeviceCallLane> pFirst = lanes.front();
    lanes.erase(lanes.begin());
    if (lanes.empty()) {
        pFirst->Enqueue(std::move(job));
        return;
    }
    // The job waits on the first lane's worker while the others come, one after another; a
    // lane held for it stops there, without a worker of its own, until the job is done. Its
    // call's end wakes the wait: the job then leaves the lanes it holds at once.
    pFirst->Enqueue([others = std::move(lanes), job = std::move(job),
                     token = std::move(token)]() mutable {
        auto pHolds = std::make_shared<CLaneHolds>();
        if (token != nullptr)
            token->WakeOnCancel([pHolds] { pHolds->Cancel(); });
        std::vector<std::shared_ptr<CDeviceCallLane>> held;
        bool all = true;
        for (std::size_t index = 0; index < others.size() && all; ++index) {
            if (pHolds->IsCancelled()) {
                all = false;
                break;
            }
            const std::shared_ptr<CDeviceCallLane>& pLane = others[index];
            auto pMark = std::make_shared<LaneHoldMark>(pHolds, int(index));
            pLane->EnqueueHold([pMark, lane = std::weak_ptr<CDeviceCallLane>(pLane)] {
                if (pMark->pHolds->Taken(pMark->index))
                    return;
                if (const std::shared_ptr<CDeviceCallLane> pLeft = lane.lock())
                    pLeft->ReleaseHold();
            });
            pMark.reset();
            all = pHolds->WaitTaken(int(index));
            if (all)
                held.push_back(pLane);
        }
        if (token != nullptr)
            token->WakeOnCancel(nullptr);
        // A lane dropped at shut-down, or the call ended: the job never runs (its end has
        // been told).
        if (all)
            job();
        job = nullptr;
        for (const std::shared_ptr<CDeviceCallLane>& pLane : held)
            pLane->ReleaseHold();
    });
}

int CDeviceCallLane::Pending() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_jobs.size()) + m_nRunning;
}

void CDeviceCallLane::Enqueue(std::function<void()> job)
{
    Push(tagEntry{std::move(job), false});
}

void CDeviceCallLane::EnqueueHold(std::function<void()> taken)
{
    Push(tagEntry{std::move(taken), true});
}

void CDeviceCallLane::Push(tagEntry entry)
{
    if (CDeviceCallRunner::Instance().IsShuttingDown()) {
        // Dropped here with what still waits on the lane (see DeviceCallDetail::Start).
        std::deque<tagEntry> dropped;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            dropped.swap(m_jobs);
        }
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_jobs.push_back(std::move(entry));
        if (m_bDraining || m_bHeld)
            return;
        m_bDraining = true;
    }
    DeviceCallDetail::Start([self = shared_from_this()] { self->Drain(); });
}

void CDeviceCallLane::ReleaseHold()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bHeld = false;
        --m_nRunning;
        if (m_jobs.empty() || m_bDraining)
            return;
        m_bDraining = true;
    }
    DeviceCallDetail::Start([self = shared_from_this()] { self->Drain(); });
}

void CDeviceCallLane::Drain()
{
    for (;;) {
        tagEntry entry;
        // At shut-down the rest never starts; their calls end with their receivers. They go
        // outside the lock: what they hold may ask the lane again as it goes.
        std::deque<tagEntry> dropped;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_jobs.empty() || CDeviceCallRunner::Instance().IsShuttingDown()) {
                dropped.swap(m_jobs);
                m_bDraining = false;
                return;
            }
            entry = std::move(m_jobs.front());
            m_jobs.pop_front();
            ++m_nRunning;
            // A hold's turn: the lane stops here, counting the hold as running, until its
            // job gives it back.
            if (entry.hold) {
                m_bHeld = true;
                m_bDraining = false;
            }
        }
        entry.job();
        entry.job = nullptr;
        if (entry.hold)
            return;
        std::lock_guard<std::mutex> lock(m_lock);
        --m_nRunning;
    }
}

namespace DeviceCallDetail {

namespace {

// Counted until the job has run, or was dropped unrun at shut-down.
struct PendingMark
{
    CDeviceCallRunner& runner;
    ~PendingMark() { runner.WorkGone(); }
};

// A job as the pool runs it. Built on the asking thread and taken over by the worker through
// the pool's queue: it is marked handed off once built, and taken over before the worker
// reads any of it (at its own address, which the pool's copy of it keeps).
struct PoolJob
{
    PoolJob(std::function<void()> work, CDeviceCallRunner& runner)
        : job(std::move(work))
        , pRunner(&runner)
        , pMark(new PendingMark{runner})
    {
    }
    PoolJob(const PoolJob&) = default;
    PoolJob(PoolJob&&) = default;
    // Also when the pool drops it unrun, on the thread that shuts it down.
    ~PoolJob() { VANTIC_TAKE_OVER(this); }

    std::function<void()> job;
    CDeviceCallRunner* pRunner = nullptr;
    std::shared_ptr<PendingMark> pMark;

    void operator()()
    {
        VANTIC_TAKE_OVER(this);
        pRunner->WorkStarted();
        pthread_setname_np(pthread_self(), "DeviceCall");
        job();
        // The job's captures (a device pin, a search) go here, on the worker.
        job = nullptr;
        pRunner->WorkReturned();
        // Ordered before a shut-down that waited for the pool, which ThreadSanitizer does not
        // see end inside Qt.
        VANTIC_HAND_OFF(pRunner);
    }
};

} // namespace

// Takes the results on the GUI thread, one for each queued call of Take, in the order they
// came. The results wait in a list under a mutex, which ThreadSanitizer sees; the call that
// wakes the GUI thread is asked by name, so its event is made inside Qt and nothing built on
// the worker is read there outside that mutex. It outlives every receiver: made once, when the
// first call starts on the GUI thread (the event filters there read it, and ThreadSanitizer
// sees no order between a worker that made it and them), and never deleted.
class CDeliveryReceiver : public QObject
{
    Q_OBJECT
public:
    static CDeliveryReceiver* Of(QCoreApplication* pApp)
    {
        static CDeliveryReceiver* s_pReceiver = [pApp] {
            auto* pReceiver = new CDeliveryReceiver;
            pReceiver->moveToThread(pApp->thread());
            return pReceiver;
        }();
        return s_pReceiver;
    }

    void Add(const QPointer<CDeviceCall>& call, std::function<void()> deliver)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_deliveries.push_back(Delivery{call, std::move(deliver)});
        }
        QMetaObject::invokeMethod(this, "Take", Qt::QueuedConnection);
    }

    Q_INVOKABLE void Take()
    {
        Delivery delivery;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_deliveries.empty())
                return;
            delivery = std::move(m_deliveries.front());
            m_deliveries.pop_front();
        }
        if (!delivery.call.isNull())
            delivery.deliver();
    }

private:
    struct Delivery
    {
        QPointer<CDeviceCall> call;
        std::function<void()> deliver;
    };
    std::mutex m_lock;
    std::deque<Delivery> m_deliveries;
};

void Start(std::function<void()> job)
{
    CDeviceCallRunner& runner = CDeviceCallRunner::Instance();
    // Once the pool is shut down nothing starts on it any more: work asked for by screens
    // that go after it (an object retired behind its calls) would run on a worker beside
    // the end of the module and the device library it calls. It is dropped here, and what
    // it holds goes on the caller's thread, in the order of the shut-down.
    if (runner.IsShuttingDown())
        return;
    runner.WorkQueued();
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp != nullptr && QThread::currentThread() == pApp->thread())
        CDeliveryReceiver::Of(pApp);
    std::function<void()> work = PoolJob(std::move(job), runner);
    VANTIC_HAND_OFF(work.target<PoolJob>());
    runner.Pool().start(std::move(work));
}

bool MustLeaveThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    return pApp != nullptr && QThread::currentThread() == pApp->thread()
           && !CDeviceCallRunner::Instance().IsShuttingDown();
}

void Post(const QPointer<CDeviceCall>& call, std::function<void()> deliver)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp == nullptr)
        return;
    // The call is looked at only on the GUI thread, where it is deleted.
    CDeliveryReceiver::Of(pApp)->Add(call, std::move(deliver));
}

} // namespace DeviceCallDetail

#include "moc_DeviceCall.cpp"
#include "DeviceCall.moc"
