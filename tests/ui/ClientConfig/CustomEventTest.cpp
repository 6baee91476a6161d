/*
 * Checks the client's event classes: their default values, the names they are registered under,
 * their keyed data, and their way from a worker thread to the test's thread. For the delivery, a
 * watcher attached to a group builds an event in whichever thread changes the group and emits it
 * through the sink's signal. The sink's queued connection copies the event, and the slot stores
 * the copy's state and group once the receiving thread handles its events. The sink's list is
 * touched by that thread alone and therefore needs no lock.
 */
#include "module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "ui/ClientConfig/CustomEvent.h"
#include "ui/ClientConfig/DeviceEvent.h"
#include "ui/ClientConfig/GroupEvent.h"
#include "ui/ClientConfig/StreamEvent.h"

#include "support/TestEnvironment.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <thread>

using namespace Vantic;
using namespace qVantic;
using VanticTest::CResourceTest;

namespace {

// The receiver side of a queued delivery: the slot signature names the reference,
// so the connection finds the type under "CGroupEvent&".
class CGroupEventSink : public QObject
{
    Q_OBJECT
public:
    // The connection is queued explicitly, so the slot waits for the event loop of the thread the
    // sink lives in, whichever thread emits.
    CGroupEventSink()
    {
        connect(this, &CGroupEventSink::SignalGroupEvent, this, &CGroupEventSink::OnGroupEvent,
                Qt::QueuedConnection);
    }
    std::vector<std::pair<int, CHandle<CGroup>>> received;
    Qt::HANDLE receivedOn = nullptr;

signals:
    void SignalGroupEvent(CGroupEvent& event);

public slots:
    void OnGroupEvent(CGroupEvent& event)
    {
        receivedOn = QThread::currentThreadId();
        received.emplace_back(event.GetState(), event.GetGroup());
    }
};

// Emits an event built by the notifying thread while the group notifies.
class CGroupWatcher : public CObserver
{
public:
    CGroupWatcher(CGroupEventSink* pSink, const CHandle<CGroup>& hGroup)
        : m_pSink(pSink)
        , m_hGroup(hGroup)
    {
        // Attached in the body, when both members are set, because a notification from another
        // thread may call Update() from here on.
        Attach(m_hGroup.GetLink());
    }
    ~CGroupWatcher() override { Detach(m_hGroup.GetLink()); }
    void Update() override
    {
        // The event lives on the notifying thread's stack and ends with this call. The queued
        // connection must therefore carry a copy, and the state in it is the one read here, not
        // the one at delivery.
        CGroupEvent event(m_hGroup);
        ++updates;
        emit m_pSink->SignalGroupEvent(event);
    }
    std::atomic<int> updates{0};

private:
    CGroupEventSink* m_pSink;
    CHandle<CGroup> m_hGroup;
};

} // namespace

TEST(CustomEventTest, DefaultEventsAreTypedAndEmpty)
{
    CDeviceEvent device;
    // 1000 is QEvent::User, the first number Qt leaves to applications.
    EXPECT_EQ(device.type(), QEvent::Type(1000));
    EXPECT_EQ(device.GetState(), 0);
    EXPECT_TRUE(device.GetDevice().Empty());
    CGroupEvent group;
    EXPECT_EQ(group.GetState(), 0);
    EXPECT_TRUE(group.GetGroup().Empty());
    // An empty stream handle is accepted and gives state 0; an empty device handle throws, as the
    // next test shows.
    CStreamEvent stream(CHandle<CStream>{});
    EXPECT_EQ(stream.GetState(), 0);
    EXPECT_EQ(CCustomEvent().type(), QEvent::Type(1000));
    EXPECT_EQ(CCustomEvent(EVENT_TYPE_OPEN_PAGE).type(), QEvent::Type(1102));
}

TEST(CustomEventTest, EmptyDeviceHandleThrows)
{
    EXPECT_THROW(CDeviceEvent(CHandle<CDevice>{}), CGeneralHandleException<CDevice>);
}

TEST(CustomEventTest, MetaTypeNamesCarryTheReference)
{
    // Events are built several times over, so that repeated construction is shown to leave the
    // registered names intact.
    for (int i = 0; i < 3; ++i) {
        CCustomEvent event;
        CGroupEvent group;
    }
    EXPECT_EQ(QMetaType::fromName("CCustomEvent&"), QMetaType::fromType<CCustomEvent>());
    EXPECT_EQ(QMetaType::fromName("CGroupEvent&"), QMetaType::fromType<CGroupEvent>());
    // The name without the reference sign is not registered, so a lookup must use the form that
    // the signal's signature has.
    EXPECT_FALSE(QMetaType::fromName("CCustomEvent").isValid());
}

TEST(CustomEventTest, CustomDataKeys)
{
    CCustomEvent event(EVENT_TYPE_NETFLOW_FIRST);
    // The send rate has key 33 and the receive rate key 34. Setting key 34 twice keeps the later
    // value, "56".
    event.SetData(QStringLiteral("12"), EVENT_KEY_SEND_RATE);
    event.SetData(QStringLiteral("34"), EVENT_KEY_RECEIVE_RATE);
    event.SetData(QStringLiteral("56"), EVENT_KEY_RECEIVE_RATE);
    EXPECT_EQ(event.GetData(34).toString(), "56");
    // A key never set reads as nothing.
    EXPECT_FALSE(event.GetData(35).isValid());
    EXPECT_EQ(event.GetData(35).toInt(), 0);
    EXPECT_TRUE(event.GetData(35).toString().isEmpty());
    // An invalid value removes the key.
    event.SetData(QVariant(), EVENT_KEY_SEND_RATE);
    EXPECT_FALSE(event.GetData(33).isValid());

    // The copy takes over the type as well as the data, which a queued delivery depends on.
    CCustomEvent copy(event);
    EXPECT_EQ(copy.type(), QEvent::Type(1100));
    EXPECT_EQ(copy.GetData(34).toString(), "56");
}

class GroupEventDeliveryTest : public CResourceTest
{
};

// Notifications from a worker thread reach the GUI thread as copies with the state
// the group had while notifying; a deleted group arrives as an empty handle.
TEST_F(GroupEventDeliveryTest, QueuedCopiesKeepStateAndHandle)
{
    CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Lobby");
    ASSERT_FALSE(hGroup.Empty());
    // The watcher holds a bare pointer to the sink, so the sink is declared first and destroyed
    // last.
    CGroupEventSink sink;
    CGroupWatcher watcher(&sink, hGroup);

    std::thread worker([&]() { hGroup->SetName("Lobby east"); });
    // After the join the notification has been sent and just its delivery is pending; the wait
    // below lets the queued copies arrive.
    worker.join();
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return !sink.received.empty(); }));
    EXPECT_EQ(sink.receivedOn, QThread::currentThreadId());
    EXPECT_NE(sink.received.front().first, 0);
    EXPECT_EQ(sink.received.front().second, hGroup);
    EXPECT_EQ(sink.received.front().second->GetGroupInfo()->Name, std::string("Lobby east"));

    sink.received.clear();
    std::thread deleter([&]() { GroupMgr()->DeleteGroup(hGroup); });
    deleter.join();
    // The last event is looked at, not the first, because a deletion may notify more than once
    // before the handle is empty.
    ASSERT_TRUE(VanticTest::WaitUntil([&]() {
        return !sink.received.empty() && sink.received.back().second.Empty();
    }));
    EXPECT_EQ(sink.received.back().first, 0);
}

#include "CustomEventTest.moc"
