#include "module/Public/Error.h"
#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"
#include "module/Public/Observer.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Vantic;
using VanticTest::WaitUntil;

namespace {

// An observable base as the domain classes have: a state set during Notify.
class CObservableThing : public CObservable
{
public:
    void Notify(int state)
    {
        m_nState = state;
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState = 0;
            throw;
        }
        m_nState = 0;
    }
    int GetState() const { return m_nState; }

private:
    int m_nState = 0;
};

class CRecordingObserver : public CObserver
{
public:
    CRecordingObserver(std::string& trace, char name, const CObservableThing* pThing = nullptr)
        : m_trace(trace)
        , m_name(name)
        , m_pThing(pThing)
    {
    }
    void Update() override
    {
        m_trace += m_name;
        if (m_pThing != nullptr)
            m_nSeenState = m_pThing->GetState();
        if (m_bThrow)
            throw std::runtime_error("observer failed");
    }

    std::string& m_trace;
    char m_name = '?';
    const CObservableThing* m_pThing = nullptr;
    int m_nSeenState = -1;
    bool m_bThrow = false;
};

} // namespace

TEST(ObserverTest, NewestObserverFirstAndStateVisibleOnlyDuringNotify)
{
    CObservableThing thing;
    std::string trace;
    EXPECT_NO_THROW(thing.Notify(1));

    CRecordingObserver a(trace, 'A', &thing);
    CRecordingObserver b(trace, 'B');
    CRecordingObserver c(trace, 'C');
    a.Attach(&thing);
    b.Attach(&thing);
    c.Attach(&thing);
    thing.Notify(5);
    EXPECT_EQ(trace, "CBA");
    EXPECT_EQ(a.m_nSeenState, 5);
    EXPECT_EQ(thing.GetState(), 0);
}

TEST(ObserverTest, EveryObserverRunsWhenOneThrowsThenNotifyThrows)
{
    CObservableThing thing;
    std::string trace;
    CRecordingObserver a(trace, 'A');
    CRecordingObserver b(trace, 'B');
    CRecordingObserver c(trace, 'C');
    a.Attach(&thing);
    b.Attach(&thing);
    c.Attach(&thing);
    b.m_bThrow = true;

    try {
        thing.Notify(1);
        FAIL() << "Notify must throw when an observer failed";
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), 1);
        EXPECT_EQ(error.GetLevel2(), 0);
        EXPECT_STREQ(error.GetErrorMessage(), "可观察者通知的时候发生的未知错误");
    }
    EXPECT_EQ(trace, "CBA");

    // Nobody was detached by the failure.
    b.m_bThrow = false;
    trace.clear();
    thing.Notify(1);
    EXPECT_EQ(trace, "CBA");
}

TEST(ObserverTest, DuplicatesNullsAndUnknownSubjects)
{
    CObservableThing thing;
    CObservableThing other;
    std::string trace;
    CRecordingObserver a(trace, 'A');
    a.Attach(&thing);
    a.Attach(&thing);
    a.Attach(nullptr);
    a.Detach(nullptr);
    a.Detach(&other);
    thing.Notify(1);
    EXPECT_EQ(trace, "AA");

    a.Detach(&thing);
    trace.clear();
    thing.Notify(1);
    EXPECT_EQ(trace, "A");
}

TEST(ObserverTest, WhicheverSideGoesFirstLeavesNoDanglingEntry)
{
    std::string trace;
    CRecordingObserver a(trace, 'A');
    CRecordingObserver b(trace, 'B');
    {
        CObservableThing thing;
        a.Attach(&thing);
        b.Attach(&thing);
    }
    // Both observers forgot the destroyed subject: detaching and destroying
    // them later touches nothing (the sanitizer build checks it).

    CObservableThing survivor;
    {
        CRecordingObserver shortLived(trace, 'S');
        shortLived.Attach(&survivor);
        a.Attach(&survivor);
    }
    trace.clear();
    survivor.Notify(1);
    EXPECT_EQ(trace, "A");
}

TEST(ObserverTest, CopiedObserverWatchesWhatTheSourceWatches)
{
    CObservableThing thing;
    std::string trace;
    CRecordingObserver a(trace, 'A');
    a.Attach(&thing);
    CRecordingObserver copy(a);
    copy.m_name = 'K';
    thing.Notify(1);
    EXPECT_EQ(trace, "KA");

    // Assigning replaces what the target watched.
    CObservableThing other;
    CRecordingObserver c(trace, 'C');
    c.Attach(&other);
    static_cast<CObserver&>(c) = a;
    c.m_name = 'C';
    trace.clear();
    other.Notify(1);
    EXPECT_EQ(trace, "");
    thing.Notify(1);
    EXPECT_EQ(trace, "CKA");
}

namespace {

// Watches one subject and runs what it is given inside Update.
class CActingObserver : public CObserver
{
public:
    CActingObserver(CObservable& subject, std::function<void()> action)
        : m_subject(subject)
        , m_action(std::move(action))
    {
        Attach(&m_subject);
    }
    // Other threads may notify: stops first, while the action still exists.
    ~CActingObserver() override { Detach(&m_subject); }
    void Update() override { m_action(); }

private:
    CObservable& m_subject;
    std::function<void()> m_action;
};

// The state each test thread notifies with, for its observers to compare.
thread_local int t_notifiedState = 0;

// A subject whose state is held per notifying thread, as the media bases hold theirs.
class CThreadStateThing : public CObservable
{
public:
    void Notify(int state)
    {
        const CNotifiedValues<int>::CScope scope(m_state, state);
        CObservable::Notify();
    }
    int GetState() const { return m_state.Current(); }

private:
    CNotifiedValues<int> m_state{0};
};

} // namespace

TEST(ObserverTest, UpdateMayDetachAttachAndNotifyTheSubjectThatNotifiesIt)
{
    CThreadStateThing thing;
    std::string trace;
    std::vector<int> seen;
    CRecordingObserver late(trace, 'L');
    std::unique_ptr<CActingObserver> pSelf;
    pSelf = std::make_unique<CActingObserver>(thing, [&] {
        trace += 'S';
        seen.push_back(thing.GetState());
        // Once: notify again from inside, then leave and bring in another observer.
        if (thing.GetState() == 1) {
            thing.Notify(2);
            seen.push_back(thing.GetState());
            pSelf->Detach(&thing);
            late.Attach(&thing);
        }
    });

    thing.Notify(1);
    // The nested notification saw its own state and the outer one its own again; the
    // observer attached during the walk was not called by it.
    EXPECT_EQ(trace, "SS");
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(thing.GetState(), 0);

    trace.clear();
    thing.Notify(3);
    EXPECT_EQ(trace, "L");
}

TEST(ObserverTest, ObserverDestroyedOnAnotherThreadWaitsForItsRunningUpdate)
{
    CObservableThing thing;
    std::atomic<bool> entered{false};
    std::atomic<bool> destroying{false};
    std::atomic<bool> finished{false};
    auto pObserver = std::make_unique<CActingObserver>(thing, [&] {
        entered = true;
        EXPECT_TRUE(WaitUntil([&] { return destroying.load(); }, 10000));
        // Give a removal that does not wait every chance to return first.
        for (int i = 0; i < 2000; ++i)
            std::this_thread::yield();
        finished = true;
    });

    std::thread notifier([&] { thing.Notify(1); });
    ASSERT_TRUE(WaitUntil([&] { return entered.load(); }, 10000));
    destroying = true;
    pObserver.reset();
    EXPECT_TRUE(finished.load()) << "the observer went while its Update still ran";
    notifier.join();
    // Gone from the subject: notifying again calls nobody.
    EXPECT_NO_THROW(thing.Notify(2));
}

TEST(ObserverTest, ThreadsNotifyingAtOnceEachSeeTheirOwnState)
{
    CThreadStateThing thing;
    std::mutex lock;
    std::condition_variable inside;
    int insideCount = 0;
    std::atomic<int> mismatches{0};
    CActingObserver observer(thing, [&] {
        if (thing.GetState() != t_notifiedState)
            ++mismatches;
        {
            // Both notifications are in Update at the same time before either reads again.
            std::unique_lock<std::mutex> guard(lock);
            ++insideCount;
            inside.notify_all();
            inside.wait_for(guard, std::chrono::seconds(10), [&] { return insideCount >= 2; });
        }
        if (thing.GetState() != t_notifiedState)
            ++mismatches;
    });

    auto notify = [&](int state) {
        t_notifiedState = state;
        thing.Notify(state);
    };
    std::thread first(notify, 1);
    std::thread second(notify, 2);
    first.join();
    second.join();
    EXPECT_EQ(insideCount, 2) << "the notifications did not overlap";
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(thing.GetState(), 0);
}
