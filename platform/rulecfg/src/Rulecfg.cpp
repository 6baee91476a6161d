/*
 * Connects a rule editor widget with a device: it logs in, reads the stored rules, plays the live
 * picture under the drawn rules and writes edited rules back. RulecfgInit builds the one current
 * session, RulecfgSetChanRulecfg gives it a channel, and RulecfgSetStreamSource then logs in and
 * starts the stream, which OnStreamData feeds to a framedeck port. g_pSession is the shared state:
 * code that waited on the device compares it with its own session again before storing a result.
 * Device results reach the editor through CEditorQueue, and RulecfgDestroy hands the network half
 * of closing to CTeardown.
 */
#include "rulecfg/Rulecfg.h"

#include "RuleEditor.h"

#include "devlink/Devlink.h"
#include "framedeck/Framedeck.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <pthread.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace rulecfg::detail {

// What a device call learnt for the editor, shown on the GUI thread in the order it came. It
// waits in a list under a mutex; the call that wakes the GUI thread is asked by name, so its
// event is made inside Qt and nothing built on the device call's thread is read there outside
// that mutex. Only the GUI thread touches the editor, which a closed session deletes there.
// Made by the first session, on the GUI thread, and never deleted.
class CEditorQueue : public QObject
{
    Q_OBJECT
public:
    static CEditorQueue& Instance()
    {
        static CEditorQueue* s_pQueue = [] {
            auto* pQueue = new CEditorQueue;
            // Queued calls run on the thread the object belongs to, so the queue is moved to the
            // application's thread in case another thread made it.
            if (QCoreApplication* pApp = QCoreApplication::instance())
                pQueue->moveToThread(pApp->thread());
            return pQueue;
        }();
        return *s_pQueue;
    }

    // The work is listed before the wake-up is queued. The other way round, RunNext could find the
    // list empty and the work would stay there until a later Post.
    void Post(std::function<void()> work)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_work.push_back(std::move(work));
        }
        QMetaObject::invokeMethod(this, "RunNext", Qt::QueuedConnection);
    }

    // Takes one item per wake-up, matching the one wake-up that each Post queues, which keeps the
    // order of posting. It must stay invokable, because Post asks for it by name.
    Q_INVOKABLE void RunNext()
    {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_work.empty())
                return;
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        // Runs with the mutex released, so the work may itself call Post without a deadlock.
        work();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
};

} // namespace rulecfg::detail

namespace {

// Wipes a secret so that the compiler cannot drop the stores.
void Wipe(void* data, std::size_t sizeBytes)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (sizeBytes-- > 0)
        *p++ = 0;
}

// Reads a fixed-width field that may lack a terminating zero: it stops at the first zero or at
// width, so a full field of 4 characters gives all 4 and nothing past them.
std::string Bounded(const char* text, std::size_t width)
{
    return std::string(text, strnlen(text, width));
}

struct tagSession
{
    // Turns null by itself when the host window deletes the editor first, so each use checks it.
    QPointer<rulecfg::CRuleEditor> pEditor; // read and deleted on the GUI thread only
    RULECFG_CHAN_PARAM channel{};
    bool hasChannel = false;
    // Negative until the login succeeded; RulecfgSaveRules and the teardown job test for that.
    std::int32_t userId = -1;
    std::int32_t realHandle = -1;
    int port = -1;                    // framedeck port, once the stream header came
    WId canvas = 0;
    rulecfg::CRuleCanvas* pCanvas = nullptr; // owned by the editor; drawn into until destroy
    RULECFG_SaveCallback saveCallback = nullptr;
    void* saveUser = nullptr;
};

std::mutex g_mutex;                   // guards g_pSession
std::shared_ptr<tagSession> g_pSession;

// Ends the device side of closed sessions (the stream and the login) off the caller's
// thread, so that closing the editor never waits on the network. Joined at exit.
class CTeardown
{
public:
    // Waits for the worker, which finishes all the queued jobs before it ends, so streams and
    // logins still open at exit are closed.
    ~CTeardown()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    void Post(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
            // The thread starts with the first job. Testing under the mutex keeps two callers from
            // both starting one, and the new thread waits in Run until the mutex is free.
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }

private:
    void Run()
    {
        pthread_setname_np(pthread_self(), "rulecfg-close");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
            // The stop flag alone does not end the loop: with m_bStop set and two jobs left, both
            // run before this returns.
            if (m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // A job may wait long on the network, so the mutex is released meanwhile and Post does
            // not block its caller.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_bStop = false;
    std::thread m_thread;
};

// Defined after g_mutex and g_pSession, so it is destroyed before them: a stream callback that
// arrives while the last jobs run still finds both.
CTeardown g_teardown;

// Hands out a shared reference, so the session stays in memory while the caller uses it, even if
// RulecfgDestroy runs meanwhile. It may then no longer be the current one.
std::shared_ptr<tagSession> Current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_pSession;
}

// Shows on the session's editor, on the GUI thread, unless the session was closed meanwhile.
void ShowOnEditor(const std::shared_ptr<tagSession>& pSession,
                  std::function<void(rulecfg::CRuleEditor&)> show)
{
    std::weak_ptr<tagSession> weak = pSession;
    rulecfg::detail::CEditorQueue::Instance().Post([weak, show = std::move(show)] {
        const std::shared_ptr<tagSession> pOwner = weak.lock();
        // The lock can succeed after a close, because the teardown job still holds the session;
        // the editor pointer is null by then and nothing is shown.
        if (pOwner && pOwner->pEditor)
            show(*pOwner->pEditor);
    });
}

// Paints at the size of the surface being drawn on, which can differ from the canvas widget's; the
// widget's size is used only when the painter has no device.
void DrawRules(int, RNDR_DC dc, void* user)
{
    auto* pCanvas = static_cast<rulecfg::CRuleCanvas*>(user);
    if (dc != nullptr && pCanvas != nullptr)
        pCanvas->Paint(*dc, dc->device() ? QSize(dc->device()->width(), dc->device()->height())
                                          : pCanvas->size());
}

// Runs on the device library's stream thread.
void OnStreamData(std::int32_t, std::uint32_t dataType, std::uint8_t* buffer,
                  std::uint32_t size, void* user)
{
    auto* pSession = static_cast<tagSession*>(user);
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only the pointer's value is compared before this point, so data for a closed session is
    // dropped without touching that session.
    if (g_pSession.get() != pSession)
        return;
    // The header opens the port, once per session. Stream data that comes before it is dropped, as
    // there is no decoder to take it.
    if (dataType == DLK_SYSHEAD) {
        if (pSession->port >= 0)
            return;
        int port = -1;
        if (!RNDR_GetPort(&port))
            return;
        // On failure the port is given back and pSession->port stays -1, so a later header can try
        // again.
        if (!RNDR_SetStreamOpenMode(port, RNDR_STREAM_REALTIME)
            || !RNDR_OpenStream(port, buffer, size, 2 * 1024 * 1024)) {
            RNDR_FreePort(port);
            return;
        }
        RNDR_RegisterDrawFun(port, DrawRules, pSession->pCanvas);
        RNDR_Play(port, pSession->canvas);
        pSession->port = port;
    } else if (dataType == DLK_STREAMDATA && pSession->port >= 0) {
        RNDR_InputData(pSession->port, buffer, size);
    }
}

} // namespace

// Accepts a line with exactly 2 points and an intrusion polygon with 3 to RULECFG_MAX_POINTS, each
// coordinate up to and including RULECFG_COORD_MAX. No rules at all is valid. The size field is
// left to the callers.
bool RulecfgRulesValid(const RULECFG_RULES& rules)
{
    // Checked first, since count bounds the loop over the fixed array.
    if (rules.count > RULECFG_MAX_RULES)
        return false;
    for (std::uint32_t r = 0; r < rules.count; ++r) {
        const RULECFG_RULE& rule = rules.rules[r];
        const bool line = rule.type == RULECFG_RULE_LINE && rule.pointCount == 2;
        const bool polygon = rule.type == RULECFG_RULE_INTRUSION && rule.pointCount >= 3
                             && rule.pointCount <= RULECFG_MAX_POINTS;
        if (!line && !polygon)
            return false;
        for (int p = 0; p < rule.pointCount; ++p) {
            if (rule.points[p].x > RULECFG_COORD_MAX || rule.points[p].y > RULECFG_COORD_MAX)
                return false;
        }
    }
    return true;
}

bool RulecfgHasSession()
{
    return Current() != nullptr;
}

bool RulecfgInit(const RULECFG_INIT_PARAM* param)
{
    if (param == nullptr || param->window == 0)
        return false;
    QWidget* pHost = QWidget::find(WId(param->window));
    if (pHost == nullptr)
        return false;
    // The earlier session is closed only after the parameters passed, so a call with a bad window
    // leaves it running.
    RulecfgDestroy();
    rulecfg::detail::CEditorQueue::Instance();
    auto pSession = std::make_shared<tagSession>();
    auto* pEditor = new rulecfg::CRuleEditor(pHost);
    // A width or height of zero or less takes the host's: width 0 in a host 800 wide gives 800.
    pEditor->setGeometry(param->x, param->y, param->width > 0 ? param->width : pHost->width(),
                         param->height > 0 ? param->height : pHost->height());
    pEditor->show();
    pSession->pEditor = pEditor;
    pSession->pCanvas = pEditor->Canvas();
    // Fetched here on the GUI thread, because asking for it can create the native window; the
    // stream thread then needs only the stored id.
    pSession->canvas = pEditor->Canvas()->winId();
    // The handler holds the session weakly, so the editor does not keep a closed session alive.
    std::weak_ptr<tagSession> weak = pSession;
    pEditor->SetSaveHandler([weak] {
        const std::shared_ptr<tagSession> pOwner = weak.lock();
        if (pOwner && pOwner->saveCallback)
            pOwner->saveCallback(pOwner->saveUser);
    });
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pSession = pSession;
    return true;
}

// The port must be 1 to 65535, because it is later narrowed to 16 bits, where 65536 would turn
// into 0.
bool RulecfgSetChanRulecfg(int, const RULECFG_CHAN_PARAM* channel)
{
    const std::shared_ptr<tagSession> pSession = Current();
    if (pSession == nullptr || channel == nullptr || channel->address[0] == 0
        || channel->port == 0 || channel->port > 65535)
        return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    Wipe(&pSession->channel, sizeof pSession->channel);
    pSession->channel = *channel;
    pSession->hasChannel = true;
    return true;
}

// Blocks on the device for the login, the rules and the stream start, holding g_mutex only for
// short copies and checks. The local reference keeps the session alive throughout.
int RulecfgSetStreamSource(int)
{
    std::shared_ptr<tagSession> pSession = Current();
    if (pSession == nullptr || !pSession->hasChannel)
        return RULECFG_ERR_NO_SESSION;
    std::string address;
    std::uint16_t port = 0;
    std::int32_t channel = 0;
    // One byte longer than the 32 copied, so the name ends in a zero even when the field is full;
    // the password buffer does the same with 16.
    char userName[33] = {};
    char password[17] = {};
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        address = Bounded(pSession->channel.address, sizeof pSession->channel.address);
        port = std::uint16_t(pSession->channel.port);
        channel = pSession->channel.channel;
        std::memcpy(userName, pSession->channel.userName, 32);
        std::memcpy(password, pSession->channel.password, 16);
        // The password is needed for this one login only.
        Wipe(pSession->channel.password, sizeof pSession->channel.password);
    }
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId =
        DLK_Login_V30(address.c_str(), port, userName, password, &info);
    Wipe(password, sizeof password);
    if (userId < 0)
        return RULECFG_ERR_LOGIN;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The session may have been closed during the login. RulecfgDestroy then saw no user id,
        // so the logout has to happen here.
        if (g_pSession != pSession) {
            DLK_Logout_V30(userId);
            return RULECFG_ERR_NO_SESSION;
        }
        // Stored before the rules are read, so that after any later error RulecfgDestroy still
        // logs out.
        pSession->userId = userId;
    }
    RULECFG_RULES rules{};
    std::uint32_t returned = 0;
    if (!DLK_GetDVRConfig(userId, RULECFG_GET_RULES, channel, &rules, sizeof rules, &returned))
        return RULECFG_ERR_READ;
    // A record never written reads as zeros: no rules yet.
    if (returned != sizeof rules || (rules.size != 0 && rules.size != sizeof rules)
        || !RulecfgRulesValid(rules))
        return RULECFG_ERR_RULES;
    // Gives a record that read as zeros the same size mark as a written one.
    rules.size = sizeof rules;
    ShowOnEditor(pSession,
                 [rules](rulecfg::CRuleEditor& editor) { editor.ShowSaved(rules, true); });
    DLK_PREVIEWINFO preview{};
    preview.channel = channel;
    const std::int32_t realHandle =
        DLK_RealPlay_V40(userId, &preview, OnStreamData, pSession.get());
    if (realHandle < 0)
        return RULECFG_ERR_STREAM;
    std::lock_guard<std::mutex> lock(g_mutex);
    // Same check as after the login: a teardown job posted meanwhile carries no stream handle, so
    // this call stops the stream itself.
    if (g_pSession != pSession) {
        DLK_StopRealPlay(realHandle);
        return RULECFG_ERR_NO_SESSION;
    }
    pSession->realHandle = realHandle;
    return RULECFG_OK;
}

// Reads what the canvas holds, not what the device has stored, so it belongs on the GUI thread.
bool RulecfgGetRules(RULECFG_RULES* rules)
{
    const std::shared_ptr<tagSession> pSession = Current();
    if (pSession == nullptr || pSession->pEditor == nullptr || rules == nullptr)
        return false;
    *rules = pSession->pEditor->Canvas()->Rules();
    return true;
}

// Checks the rules before any device call, then writes a copy whose size is set here, so the
// caller need not fill it in.
int RulecfgSaveRules(const RULECFG_RULES* rules)
{
    const std::shared_ptr<tagSession> pSession = Current();
    if (pSession == nullptr || rules == nullptr)
        return RULECFG_ERR_NO_SESSION;
    if (!RulecfgRulesValid(*rules))
        return RULECFG_ERR_RULES;
    std::int32_t userId = -1;
    std::int32_t channel = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        userId = pSession->userId;
        channel = pSession->channel.channel;
    }
    // Still negative when RulecfgSetStreamSource has not logged in successfully.
    if (userId < 0)
        return RULECFG_ERR_LOGIN;
    RULECFG_RULES record = *rules;
    record.size = sizeof record;
    if (!DLK_SetDVRConfig(userId, RULECFG_SET_RULES, channel, &record, sizeof record)) {
        // Rules the device never answered may still have been taken: no failure for them.
        const bool unanswered = DLK_GetLastRequestState() == DLK_REQUEST_UNANSWERED;
        // Only the flag is captured; the text is translated and built later, on the GUI thread.
        ShowOnEditor(pSession, [unanswered](rulecfg::CRuleEditor& editor) {
            editor.ShowState(unanswered ? rulecfg::CRuleEditor::tr(
                                              "The device did not answer. The change may "
                                              "still take effect.")
                                        : rulecfg::CRuleEditor::tr("Save failed"));
        });
        return RULECFG_ERR_WRITE;
    }
    ShowOnEditor(pSession,
                 [record](rulecfg::CRuleEditor& editor) { editor.ShowSaved(record, false); });
    return RULECFG_OK;
}

void RulecfgSetSaveCallback(RULECFG_SaveCallback callback, void* user)
{
    const std::shared_ptr<tagSession> pSession = Current();
    if (pSession == nullptr)
        return;
    pSession->saveCallback = callback;
    pSession->saveUser = user;
}

void RulecfgDestroy()
{
    std::shared_ptr<tagSession> pSession;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Taking the session out under the mutex waits for a running stream callback and turns
        // later ones away. RulecfgSetStreamSource stores no handles once it sees the change, so
        // those read below are final.
        pSession.swap(g_pSession);
    }
    if (pSession == nullptr)
        return;
    // From here the stream callback leaves the port alone: the session is no longer current.
    if (pSession->port >= 0) {
        // The draw callback holds a raw canvas pointer, so it is removed and the port stopped
        // before the editor is deleted.
        RNDR_RegisterDrawFun(pSession->port, nullptr, nullptr);
        RNDR_Stop(pSession->port);
        RNDR_CloseStream(pSession->port);
        RNDR_FreePort(pSession->port);
    }
    Wipe(&pSession->channel, sizeof pSession->channel);
    delete pSession->pEditor.data();
    const std::int32_t realHandle = pSession->realHandle;
    const std::int32_t userId = pSession->userId;
    // The session stays alive until its stream has stopped: the callback's data is it.
    g_teardown.Post([pSession, realHandle, userId] {
        // The stream runs on the login, so it is stopped before the logout. Negative handles mean
        // that step was never reached or failed.
        if (realHandle >= 0)
            DLK_StopRealPlay(realHandle);
        if (userId >= 0)
            DLK_Logout_V30(userId);
    });
}

#include "Rulecfg.moc"
