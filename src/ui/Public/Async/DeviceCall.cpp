#include "ui/Public/Async/DeviceCall.h"

#include "ui/Public/ChaseDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <pthread.h>

namespace {
// Device calls block on the network; a stalled device holds its worker until the
// library's own time-out, so the pool is wide enough that others still get through.
constexpr int kMaxWorkers = 32;
constexpr int kWorkerExpiryMs = 30000;
} // namespace

CDeviceCall::CDeviceCall(QObject* receiver, const tagDeviceCallOptions& options,
                         std::function<void(DeviceCallEnd)> onEnd)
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
    if (!options.busyText.isEmpty())
        ShowBusyView(options);
}

CDeviceCall::~CDeviceCall()
{
    // The receiver went first: nobody waits any more.
    m_pToken->Cancel();
    delete m_pBusyView.data();
}

void CDeviceCall::ShowBusyView(const tagDeviceCallOptions& options)
{
    QWidget* parent = options.pBusyParent;
    if (parent == nullptr) {
        if (auto* pWidget = qobject_cast<QWidget*>(this->parent()))
            parent = pWidget->window();
    }
    auto* pView = new ChaseDialog(parent, ":/images/Loading.gif", options.busyText,
                                  options.busyCancel);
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
        m_onEnd(end);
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
    m_pPool->waitForDone(2000);
}

QThreadPool& CDeviceCallRunner::Pool()
{
    return *m_pPool;
}

bool CDeviceCallRunner::Shutdown(int waitMs)
{
    // Queued work never starts; running work finishes unheard (its receivers are gone).
    m_pPool->clear();
    return m_pPool->waitForDone(waitMs);
}

namespace DeviceCallDetail {

void Start(std::function<void()> job)
{
    CDeviceCallRunner& runner = CDeviceCallRunner::Instance();
    runner.Pool().start([job = std::move(job), &runner]() mutable {
        runner.WorkStarted();
        pthread_setname_np(pthread_self(), "DeviceCall");
        job();
        // The job's captures (a device pin, a search) go here, on the worker.
        job = nullptr;
        runner.WorkReturned();
    });
}

void Post(const QPointer<CDeviceCall>& call, std::function<void()> deliver)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp == nullptr)
        return;
    // Posted to the application object, which outlives every receiver; the call is
    // looked at only on the GUI thread, where it is deleted.
    QMetaObject::invokeMethod(
        pApp,
        [call, deliver = std::move(deliver)] {
            if (!call.isNull())
                deliver();
        },
        Qt::QueuedConnection);
}

} // namespace DeviceCallDetail

#include "moc_DeviceCall.cpp"
