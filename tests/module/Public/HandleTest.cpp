#include "module/Public/Handle.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vantic;

namespace {

class CThing : public CObservable
{
public:
    void Notify(int state)
    {
        m_nState = state;
        CObservable::Notify();
        m_nState = 0;
    }
    int m_nState = 0;
};

class CLinkWatcher : public CObserver
{
public:
    explicit CLinkWatcher(const CHandle<CThing>& handle)
        : m_handle(handle)
    {
        Attach(m_handle.GetLink());
    }
    void Update() override
    {
        ++m_nUpdates;
        m_bEmptyDuringLast = m_handle.Empty();
        m_nStateDuringLast = m_bEmptyDuringLast ? -1 : m_handle->m_nState;
    }

    CHandle<CThing> m_handle;
    int m_nUpdates = 0;
    bool m_bEmptyDuringLast = false;
    int m_nStateDuringLast = 0;
};

} // namespace

TEST(HandleTest, EmptyHandleRefusesDereference)
{
    CHandle<CThing> handle;
    EXPECT_TRUE(handle.Empty());
    try {
        handle->m_nState = 1;
        FAIL() << "an empty handle must throw";
    } catch (const CGeneralHandleException<CThing>& exception) {
        EXPECT_STREQ(exception.what(), "empty Handle cannot be dereferenced");
    }
    EXPECT_EQ(handle.Lock(), nullptr);
}

TEST(HandleTest, CopiesShareOneLinkAndAllSeeTheObjectGo)
{
    auto pThing = std::make_shared<CThing>();
    CHandle<CThing> owner(pThing, true);
    CHandle<CThing> holder = owner;
    CHandle<CThing> assigned;
    assigned = holder;
    EXPECT_TRUE(owner == holder);
    EXPECT_TRUE(assigned == owner);
    EXPECT_EQ(holder.Lock(), pThing);

    // Built separately for the same object: a different link.
    CHandle<CThing> separate(pThing, false);
    EXPECT_FALSE(separate == owner);

    owner.Reset(nullptr, false);
    EXPECT_TRUE(holder.Empty());
    EXPECT_TRUE(assigned.Empty());
    EXPECT_THROW(holder->m_nState, CGeneralHandleException<CThing>);
    EXPECT_FALSE(separate.Empty());
}

TEST(HandleTest, LinkRelaysNotificationsAndReportsTheEmptying)
{
    auto pThing = std::make_shared<CThing>();
    CHandle<CThing> owner(pThing, true);
    CLinkWatcher watcher(owner);

    pThing->Notify(3);
    EXPECT_EQ(watcher.m_nUpdates, 1);
    EXPECT_EQ(watcher.m_nStateDuringLast, 3);

    // Same target and flag: no notification.
    owner.Reset(pThing, true);
    EXPECT_EQ(watcher.m_nUpdates, 1);

    // The registry empties the handle; the object goes with its last share.
    owner.Reset(nullptr, true);
    EXPECT_EQ(watcher.m_nUpdates, 2);
    EXPECT_TRUE(watcher.m_bEmptyDuringLast);
    pThing.reset();
    EXPECT_TRUE(watcher.m_handle.Empty());
}

TEST(HandleTest, ObserversOfALinkAreDetachedWhenItsLastHandleGoes)
{
    auto pThing = std::make_shared<CThing>();
    CThing& thing = *pThing;
    int updates = 0;
    class CCounter : public CObserver
    {
    public:
        explicit CCounter(int& updates) : m_updates(updates) {}
        void Update() override { ++m_updates; }
        int& m_updates;
    } counter(updates);
    {
        CHandle<CThing> handle(pThing, true);
        counter.Attach(handle.GetLink());
        thing.Notify(1);
        EXPECT_EQ(updates, 1);
    }
    // The link is gone and no longer follows the object.
    thing.Notify(1);
    EXPECT_EQ(updates, 1);
}
