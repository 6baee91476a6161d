/*
 * Runs one owner's device calls one at a time: a call that cannot start at once waits as a launch
 * function, and the end of the running call starts the next through the event loop. Each launch
 * gets the queue's lane and a shared count of work, by which the queue can refuse new calls while
 * abandoned work remains. Queues of nested windows take over the login source, and a device's
 * shared lane, from an enclosing one. The texts tell the operator whether a change may have
 * reached the device.
 */
#include "ui/Public/Async/DeviceCallQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

CDeviceCallQueue::CDeviceCallQueue(QObject* owner)
    : QObject(owner)
    , m_pOwner(owner)
    , m_pLane(CDeviceCallLane::Create())
    , m_pInLibrary(std::make_shared<std::atomic<int>>(0))
{
    // A sub-dialog's queue follows the device its enclosing window follows.
    for (QObject* pAbove = owner != nullptr ? owner->parent() : nullptr; pAbove != nullptr;
         pAbove = pAbove->parent()) {
        // Direct children only: a recursive search could find the queue of some unrelated widget
        // deeper in the ancestor. Queues without a login source are passed over and the walk goes
        // on outwards.
        const auto* pQueue =
            pAbove->findChild<const CDeviceCallQueue*>(QString(), Qt::FindDirectChildrenOnly);
        if (pQueue != nullptr && pQueue->m_login) {
            m_enclosing = pQueue->m_login;
            m_login = m_enclosing;
            if (pQueue->m_bDeviceLane) {
                m_pLane = pQueue->m_pLane;
                m_bDeviceLane = true;
            }
            break;
        }
    }
}

CDeviceCallQueue::~CDeviceCallQueue()
{
    if (m_bFilterInstalled)
        qApp->removeEventFilter(this);
}

// The queue is a child of owner, so it is found again on later calls and goes with it. owner must
// not be null.
CDeviceCallQueue& CDeviceCallQueue::Of(QObject* owner)
{
    auto* pQueue = owner->findChild<CDeviceCallQueue*>(QString(), Qt::FindDirectChildrenOnly);
    if (pQueue == nullptr)
        pQueue = new CDeviceCallQueue(owner);
    return *pQueue;
}

QString CDeviceCallQueue::NoAnswerText()
{
    return tr("The device did not answer.");
}

QString CDeviceCallQueue::StillBusyText()
{
    return tr("The device is still busy with the cancelled request. Please try again later.");
}

QString CDeviceCallQueue::EndText(DeviceCallEnd end)
{
    return end == DeviceCallEnd::TimedOut ? NoAnswerText() : tr("Cancelled.");
}

QString CDeviceCallQueue::WithEndText(const QString& failure, DeviceCallEnd end)
{
    return failure + QLatin1Char(' ') + EndText(end);
}

QString CDeviceCallQueue::UnconfirmedText(DeviceCallEnd end)
{
    return end == DeviceCallEnd::TimedOut
               ? tr("The device did not answer. The change may still take effect.")
               : tr("Cancelled before the device answered. The change may still take effect.");
}

QString CDeviceCallQueue::UnconfirmedText(DeviceCallEnd end, const CDeviceCallToken& call)
{
    // Only work that never began allows the promise that nothing was sent.
    return call.WorkBegan() ? UnconfirmedText(end) : NotSentText(end);
}

QString CDeviceCallQueue::NotSentText(DeviceCallEnd end)
{
    return end == DeviceCallEnd::TimedOut
               ? tr("The device is still busy with an earlier request. Nothing was sent.")
               : tr("Cancelled. Nothing was sent to the device.");
}

void CDeviceCallQueue::FollowLogin(std::function<int()> login)
{
    m_login = std::move(login);
}

void CDeviceCallQueue::SetLogin(int login)
{
    // A login equal to the enclosing one keeps following it instead of being pinned. With the
    // enclosing at 7, SetLogin(7) later sees it change to 9, while SetLogin(5) stays at 5.
    if (m_enclosing && m_enclosing() == login) {
        m_login = m_enclosing;
        return;
    }
    m_login = [login] { return login; };
}

void CDeviceCallQueue::FollowLoginOf(const CDeviceCallQueue& other)
{
    m_enclosing = other.m_login;
    m_login = other.m_login;
    if (other.m_bDeviceLane) {
        m_pLane = other.m_pLane;
        m_bDeviceLane = true;
    }
}

void CDeviceCallQueue::ShareDeviceLane(const std::shared_ptr<const void>& device)
{
    m_pLane = CDeviceCallLane::OfDevice(device);
    // The lane made for a null device is not marked as a device's, so other queues don't take it
    // over.
    m_bDeviceLane = device != nullptr;
}

bool CDeviceCallQueue::IsBusyFor(const QObject* owner)
{
    const auto* pQueue =
        owner->findChild<const CDeviceCallQueue*>(QString(), Qt::FindDirectChildrenOnly);
    return pQueue != nullptr && pQueue->IsBusy();
}

void CDeviceCallQueue::LockInput(QWidget* window)
{
    m_pLocked = window;
}

void CDeviceCallQueue::SetAfterAbandoned(AfterAbandoned policy, std::function<void()> refused)
{
    m_afterAbandoned = policy;
    m_refused = std::move(refused);
}

bool CDeviceCallQueue::HasAbandonedWork() const
{
    // The running call may account for one of the count: 1 with a call running is no abandoned
    // work, 1 with none running is.
    return m_pInLibrary->load() > (m_pRunning != nullptr ? 1 : 0);
}

void CDeviceCallQueue::Enqueue(Launch launch)
{
    // A call asked for while none runs starts at once, also from the answer of the last
    // one; otherwise it waits for the calls asked for before it.
    if (m_pRunning == nullptr && m_pending.empty()) {
        StartNow(std::move(launch));
        return;
    }
    m_pending.push_back(std::move(launch));
}

void CDeviceCallQueue::Post(std::function<void()> work)
{
    if (!work)
        return;
    // Goes straight to the lane, so it overtakes calls still in m_pending, which reach the lane
    // only when launched.
    m_pLane->Enqueue(std::move(work));
}

void CDeviceCallQueue::StartNow(Launch launch)
{
    if (m_afterAbandoned == AfterAbandoned::Refuse && m_pInLibrary->load() > 0) {
        if (m_refused)
            m_refused();
        // A refused call never runs, so no end of it would move the queue on; the next one is
        // tried here.
        StartNext();
        return;
    }
    ++m_started;
    CDeviceCall* pCall = launch(m_pLane, m_pInLibrary);
    if (pCall == nullptr)
        return;
    m_pRunning = pCall;
    connect(pCall, &CDeviceCall::SignalEnded, this, [this] { OnRunningEnded(); });
    if (m_pLocked != nullptr && !m_bFilterInstalled) {
        qApp->installEventFilter(this);
        m_bFilterInstalled = true;
    }
}

void CDeviceCallQueue::OnRunningEnded()
{
    // The call's own answer (or its end) runs after this; the next call starts once it has.
    m_pRunning = nullptr;
    if (m_bFilterInstalled) {
        qApp->removeEventFilter(this);
        m_bFilterInstalled = false;
    }
    // Queued, so the answer runs first. If that answer starts a call itself, StartNext finds
    // m_pRunning set and leaves the rest waiting.
    QMetaObject::invokeMethod(this, [this] { StartNext(); }, Qt::QueuedConnection);
}

void CDeviceCallQueue::StartNext()
{
    if (m_pRunning != nullptr || m_pending.empty())
        return;
    Launch next = std::move(m_pending.front());
    m_pending.pop_front();
    StartNow(std::move(next));
}

bool CDeviceCallQueue::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pRunning == nullptr || m_pLocked == nullptr || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        // True swallows the event. Comparing window() covers every child widget of the locked
        // window, while a separate window such as the busy view keeps its input and its Cancel.
        return static_cast<QWidget*>(watched)->window() == m_pLocked.data();
    default:
        return false;
    }
}
