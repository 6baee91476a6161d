#include "module/Public/Error.h"
#include "module/Public/Observable.h"
#include "module/Public/Observer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Vantic;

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
