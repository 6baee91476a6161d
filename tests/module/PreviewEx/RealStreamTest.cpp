// Live-stream connections shared through the pool, against the simulated site.
#include "module/PreviewEx/Private/RealStream/RealStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"

#include "LoggedInSiteTest.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Keeps the types of the blocks it is handed and counts the data bytes.
class CBlockSink : public CRealStreamImpl
{
public:
    // The data itself is not kept. The length is recorded for header blocks only, so that a test
    // can check the header's size.
    void InputData(const uint8_t*, uint32_t lengthBytes, uint32_t type) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_types.push_back(type);
        if (type == DLK_SYSHEAD)
            m_headerSizes.push_back(lengthBytes);
    }
    std::vector<uint32_t> Types()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_types;
    }
    // Works on the copy from Types(), which does the locking. Taking the lock here as well would
    // deadlock, since std::mutex is not recursive.
    size_t DataBlocks()
    {
        size_t count = 0;
        for (uint32_t type : Types())
            count += type != DLK_SYSHEAD ? 1 : 0;
        return count;
    }

    std::mutex m_lock;
    std::vector<uint32_t> m_types;
    std::vector<uint32_t> m_headerSizes;
};

// Records the connection states a wrapper relays.
class CStateWatcher : public CObserver
{
public:
    // Attached from here until the destructor, so a watcher has to be declared after its wrapper
    // and is then destroyed before it.
    explicit CStateWatcher(CRealStreamWrapper& wrapper) : m_wrapper(wrapper) { Attach(&wrapper); }
    ~CStateWatcher() override { Detach(&m_wrapper); }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Both lists grow by one entry for each notification, so the same index in each belongs to
        // the same event.
        m_states.push_back(m_wrapper.GetNotifiedState());
        m_sources.push_back(m_wrapper.GetNotifiedErrorSource());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }

    CRealStreamWrapper& m_wrapper;
    std::mutex m_lock;
    std::vector<int> m_states;
    std::vector<int> m_sources;
};

// Fields not set here, the link mode among them, keep the defaults of the structure.
tagRealStreamParam DeviceParam(int32_t userId, int32_t channel, int32_t streamType)
{
    tagRealStreamParam param;
    param.iUserID = userId;
    param.strDeviceAddress = "127.0.0.1";
    param.iDevicePort = 8000;
    param.iChannel = channel;
    param.iStreamType = streamType;
    return param;
}

// The common starting point of the key and URL checks: login 3, channel 1, stream type 0 and
// server 7. It only serves for comparing and formatting, and nothing connects with it.
tagRealStreamParam SMSParam()
{
    tagRealStreamParam param = DeviceParam(3, 1, 0);
    param.iLinkMode = REAL_STREAM_LINK_SMS;
    param.struSMS.LSH = 7;
    std::strcpy(param.struSMS.Address, "10.0.0.9");
    param.strUserName = "admin";
    param.strPassword = "first";
    return param;
}

// Adds nothing to its base, which supplies the logged-in user id; it gives these tests a suite
// name of their own.
class RealStreamSiteTest : public CLoggedInSiteTest
{
};

} // namespace

// Each case changes one field of a request and says whether the result may still share a pooled
// stream with the unchanged one.
TEST(RealStreamParam, PoolKeyComparesWhatDenotesTheStream)
{
    struct Case
    {
        const char* name;
        void (*change)(tagRealStreamParam&);
        bool same;
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of the table. In
    // the last case the names differ only at index 64, after the characters 0 to 63 that are
    // compared, so the requests still match.
    const Case cases[] = {
        {"identical", [](tagRealStreamParam&) {}, true},
        {"other stream type", [](tagRealStreamParam& p) { p.iStreamType = 1; }, false},
        {"other protocol", [](tagRealStreamParam& p) { p.iProtocol = 1; }, false},
        {"other login", [](tagRealStreamParam& p) { p.iUserID = 4; }, false},
        {"zero channel", [](tagRealStreamParam& p) { p.bZeroChannel = true; }, false},
        {"other mode", [](tagRealStreamParam& p) { p.iLinkMode = REAL_STREAM_LINK_RELAY; },
         false},
        {"password only", [](tagRealStreamParam& p) { p.strPassword = "second"; }, true},
        {"other user", [](tagRealStreamParam& p) { p.strUserName = "guest"; }, false},
        {"other server", [](tagRealStreamParam& p) { p.struSMS.LSH = 8; }, false},
        {"server name past 64", [](tagRealStreamParam& p) { p.struSMS.Name[64] = 'x'; },
         true},
    };
    for (const Case& c : cases) {
        // A fresh request for each case, so that changes do not add up from one case to the next.
        tagRealStreamParam other = SMSParam();
        c.change(other);
        EXPECT_EQ(IsSameRealStream(SMSParam(), other), c.same) << c.name;
    }
    // The relayed request compares only login, channel, stream type and protocol.
    tagRealStreamParam relay = DeviceParam(3, 1, 0);
    relay.iLinkMode = REAL_STREAM_LINK_RELAY;
    tagRealStreamParam relayOther = relay;
    relayOther.strDeviceAddress = "10.1.1.1";
    EXPECT_TRUE(IsSameRealStream(relay, relayOther));
    tagRealStreamParam unknown = relay;
    // An unknown link mode matches nothing, not even an identical request.
    unknown.iLinkMode = 5;
    EXPECT_FALSE(IsSameRealStream(unknown, unknown));
}

TEST(RealStreamParam, StreamMediaUrlBracketsIPv6AndNumbersChannelsFromZero)
{
    tagRealStreamParam param = SMSParam();
    // Channel 1 is written as 0. The request sets no server port, so the 554 comes from a default.
    EXPECT_EQ(FormatSMSUrl(param),
              "rtsp://10.0.0.9:554/127.0.0.1:8000:QOV-MR3100QT:0:0:admin:first/av_stream");
    // An IPv6 address contains colons, which also separate the fields of the URL, so it is put in
    // brackets. The zero channel is written as 1000 in place of the channel number.
    param.strDeviceAddress = "fe80::1";
    param.bZeroChannel = true;
    EXPECT_EQ(FormatSMSUrl(param),
              "rtsp://10.0.0.9:554/[fe80::1]:8000:QOV-MR3100QT:1000:0:admin:first/av_stream");
}

// Two previews with equal requests share one connection, while a different stream type opens a
// second one. The counts of the pool are checked after each start and stop, since they show
// whether references are taken and given back in pairs.
TEST_F(RealStreamSiteTest, PreviewsOfOneCameraShareAStreamAndALateOneGetsTheHeaderFirst)
{
    CRealStreamPool* pPool = CRealStreamPool::GetInstance();
    CBlockSink first;
    CBlockSink second;
    CBlockSink other;
    CRealStreamWrapper firstWrapper;
    CRealStreamWrapper secondWrapper;
    CRealStreamWrapper otherWrapper;
    CStateWatcher watcher(firstWrapper);

    bool bAdded = false;
    firstWrapper.Start(bAdded, &first, DeviceParam(s_userId, 1, 0));
    ASSERT_TRUE(bAdded);
    ASSERT_TRUE(WaitUntil([&] { return first.DataBlocks() >= 10; }, 20000));
    EXPECT_EQ(first.Types().front(), DLK_SYSHEAD);
    // The whole list is compared, so a second or repeated state would fail as well.
    EXPECT_EQ(watcher.States(), std::vector<int>{REAL_STREAM_STATE_CONNECTED});
    uint8_t header[CRealStream::kHeaderSizeBytes] = {};
    firstWrapper.GetHeader(header);
    // The buffer was zeroed before the call, so a difference from zeros shows that a header was
    // written into it.
    const uint8_t zero[CRealStream::kHeaderSizeBytes] = {};
    EXPECT_NE(std::memcmp(header, zero, sizeof(header)), 0);

    secondWrapper.Start(bAdded, &second, DeviceParam(s_userId, 1, 0));
    ASSERT_TRUE(bAdded);
    EXPECT_EQ(pPool->GetStreamCount(), 1);
    EXPECT_EQ(secondWrapper.GetStreamHandle(), firstWrapper.GetStreamHandle());
    ASSERT_TRUE(WaitUntil([&] { return second.DataBlocks() >= 3; }, 20000));
    EXPECT_EQ(second.Types().front(), DLK_SYSHEAD);
    EXPECT_EQ(second.m_headerSizes.front(), 40u);

    // The same subscriber again stays once, and the extra pool reference is given back.
    CRealStreamWrapper duplicate;
    // The wrapper is new but the sink is not. Subscribers are told apart by the sink, so nothing
    // is added and this wrapper ends without a handle.
    duplicate.Start(bAdded, &second, DeviceParam(s_userId, 1, 0));
    EXPECT_FALSE(bAdded);
    EXPECT_EQ(duplicate.GetStreamHandle(), -1);

    otherWrapper.Start(bAdded, &other, DeviceParam(s_userId, 1, 1));
    ASSERT_TRUE(bAdded);
    EXPECT_EQ(pPool->GetStreamCount(), 2);
    ASSERT_TRUE(WaitUntil([&] { return other.DataBlocks() >= 3; }, 20000));

    firstWrapper.Stop(&first);
    // The second preview still uses the shared stream, so stopping the first one takes nothing out
    // of the pool.
    EXPECT_EQ(pPool->GetStreamCount(), 2);
    const size_t secondBlocks = second.DataBlocks();
    ASSERT_TRUE(WaitUntil([&] { return second.DataBlocks() > secondBlocks + 3; }, 20000));
    secondWrapper.Stop(&second);
    otherWrapper.Stop(&other);
    // This also covers the refused duplicate: had its reference been kept, one stream would still
    // be pooled here.
    EXPECT_EQ(pPool->GetStreamCount(), 0);
    EXPECT_EQ(secondWrapper.GetStreamHandle(), -1);
}

TEST_F(RealStreamSiteTest, FailedConnectionIsReportedWithTheLibraryError)
{
    CBlockSink sink;
    CRealStreamWrapper wrapper;
    CStateWatcher watcher(wrapper);
    bool bAdded = false;
    // A channel the camera does not have.
    wrapper.Start(bAdded, &sink, DeviceParam(s_userId, 99, 0));
    // Starting only adds the subscriber, so it succeeds even for this channel. The error arrives
    // later as a notification.
    ASSERT_TRUE(bAdded);
    ASSERT_TRUE(WaitUntil([&] { return !watcher.States().empty(); }, 10000));
    EXPECT_EQ(watcher.States().front(), REAL_STREAM_STATE_FAILED);
    EXPECT_EQ(watcher.m_sources.front(), 1);
    EXPECT_EQ(wrapper.GetErrorSource(), 1);
    // The number is only checked to be set, while the source has to equal the one in the
    // notification.
    EXPECT_NE(wrapper.GetErrorNumber(), 0);
    wrapper.Stop(&sink);
}

// The stranger has the same parameters as the pooled stream, so a release has to go by the object
// and not by its key. A refused release leaves the caller's pointer as it was, and a successful
// one sets it to null.
TEST(RealStreamPool, ReleasingAStreamThatIsNotPooledChangesNothing)
{
    CRealStreamPool* pPool = CRealStreamPool::GetInstance();
    tagRealStreamParam param = DeviceParam(-1, 1, 0);
    CRealStream* pPooled = pPool->Acquire(param);
    CRealStream stranger(param);
    CRealStream* pStranger = &stranger;
    EXPECT_FALSE(pPool->Release(pStranger));
    EXPECT_EQ(pStranger, &stranger);
    EXPECT_EQ(pPool->GetStreamCount(), 1);
    EXPECT_TRUE(pPool->Release(pPooled));
    EXPECT_EQ(pPooled, nullptr);
    EXPECT_EQ(pPool->GetStreamCount(), 0);
}

TEST(RealStreamPool, TheSixtySixthSubscriberIsRefused)
{
    CRealStream stream(DeviceParam(-1, 1, 0));
    // One sink more than the stream accepts. The vector is created at its full size because the
    // sinks hold a mutex and cannot be moved, and the stream is given their addresses.
    std::vector<CBlockSink> sinks(CRealStream::kMaxSubscribers + 1);
    bool bAdded = false;
    for (int i = 0; i < CRealStream::kMaxSubscribers; ++i)
        ASSERT_TRUE(stream.AddSubscriber(bAdded, &sinks[static_cast<size_t>(i)]));
    // The first subscriber starts the stream's connect attempt, which leaves its own error;
    // the refusal's error is read after it, before the next attempt many seconds later.
    ASSERT_TRUE(WaitUntil(
        [&] { return stream.GetErrorLibrary() != 0 || stream.GetErrorNumber() != 0; }, 30000));
    EXPECT_FALSE(stream.AddSubscriber(bAdded, &sinks.back()));
    EXPECT_FALSE(bAdded);
    // Library 0 with number 1 is the error of the refusal itself, and it replaces the one left by
    // the failed connection.
    EXPECT_EQ(stream.GetErrorLibrary(), 0);
    EXPECT_EQ(stream.GetErrorNumber(), 1);
    // The loop also removes the refused sink, which was never added. That must change nothing, so
    // the count ends at exactly 0.
    for (CBlockSink& sink : sinks)
        stream.RemoveSubscriber(&sink);
    EXPECT_EQ(stream.GetSubscriberCount(), 0);
}
