// Live streams through the simulated stream-media server, shared through the stream pool.
#include "module/PreviewEx/Private/RealStream/RealStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"

#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <flowrecv/Flowrecv.h>
#include <streamformat/StreamParser.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Parses what a subscriber is handed, keeping the block types in order.
class CParsingSink : public CRealStreamImpl
{
public:
    // Blocks need not end where a frame ends, so the parser keeps the rest for the next call. The
    // lock covers both the types and the parser, since the test reads them while blocks are still
    // being delivered.
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_types.push_back(type);
        m_parser.Input(pData, lengthBytes);
        streamformat::AccessUnit unit;
        // One block may complete no unit or several, so the parser is drained on each call. Units
        // other than video are taken out and dropped.
        while (m_parser.Next(&unit)) {
            if (unit.kind == streamformat::AccessUnit::Video)
                m_videoFrames.push_back(unit);
        }
    }
    size_t VideoFrames()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_videoFrames.size();
    }

    std::mutex m_lock;
    std::vector<uint32_t> m_types;
    streamformat::StreamParser m_parser;
    std::vector<streamformat::AccessUnit> m_videoFrames;
};

// Stays attached to the wrapper for its own lifetime. It has to be declared after the wrapper, so
// that it is destroyed first and detaches from an object that still exists.
class CStateWatcher : public CObserver
{
public:
    explicit CStateWatcher(CRealStreamWrapper& wrapper) : m_wrapper(wrapper) { Attach(&wrapper); }
    ~CStateWatcher() override { Detach(&m_wrapper); }
    void Update() override
    {
        // State, source and number are stored as one entry, so a test can look at the first
        // notification even after others have followed.
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back({m_wrapper.GetNotifiedState(), m_wrapper.GetNotifiedErrorSource(),
                            m_wrapper.GetNotifiedErrorNumber()});
    }
    struct State
    {
        int state;
        int source;
        int number;
    };
    // Gives a copy, so the caller can go through it without holding the lock.
    std::vector<State> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }

    CRealStreamWrapper& m_wrapper;
    std::mutex m_lock;
    std::vector<State> m_states;
};

class RealStreamSMSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DLK_Init());
        ASSERT_EQ(InitStreamClientLib(), 0);
        m_pSite = std::make_unique<CTestSite>();
        QString error;
        ASSERT_TRUE(m_pSite->Start(&error)) << error.toStdString();
    }
    void TearDown() override
    {
        // The site is taken down while both client libraries are still up, and these then close in
        // the reverse order of the setup.
        m_pSite.reset();
        FiniStreamClientLib();
        DLK_Cleanup();
    }

    // Channel 1 of the DVR through the site's stream-media server.
    tagRealStreamParam Param(int32_t streamType, const char* password = "12345")
    {
        tagRealStreamParam param;
        param.iLinkMode = REAL_STREAM_LINK_SMS;
        param.strDeviceAddress = "127.0.0.1";
        param.iDevicePort = m_pSite->Port(QStringLiteral("DVR-1"));
        param.iChannel = 1;
        param.iStreamType = streamType;
        param.struSMS.LSH = 1;
        std::strcpy(param.struSMS.Name, "SMS-1");
        std::strcpy(param.struSMS.Address, "127.0.0.1");
        param.struSMS.Port = m_pSite->Simulator().StreamServerRtspPort(QStringLiteral("SMS-1"));
        param.strUserName = "admin";
        param.strPassword = password;
        return param;
    }

    // Counts the streams on the server's side, which shows sharing independently of what the pool
    // reports.
    int Relays() { return m_pSite->Simulator().StreamServerRelayCount(QStringLiteral("SMS-1")); }

    std::unique_ptr<CTestSite> m_pSite;
};

} // namespace

TEST_F(RealStreamSMSTest, PreviewsShareOneServerStreamAndALateOneGetsTheHeaderFirst)
{
    CRealStreamPool* pPool = CRealStreamPool::GetInstance();
    CParsingSink first;
    CParsingSink second;
    CRealStreamWrapper firstWrapper;
    CRealStreamWrapper secondWrapper;
    CStateWatcher watcher(firstWrapper);

    bool bAdded = false;
    firstWrapper.Start(bAdded, &first, Param(1));
    ASSERT_TRUE(bAdded);
    // Ten frames have gone by before the second preview joins. The header was sent long before
    // that, so the late one can only get it if the shared stream hands it over again.
    ASSERT_TRUE(WaitUntil([&] { return first.VideoFrames() >= 10; }, 20000));
    ASSERT_FALSE(watcher.States().empty());
    EXPECT_EQ(watcher.States().front().state, REAL_STREAM_STATE_CONNECTED);
    EXPECT_NE(firstWrapper.GetStreamHandle(), -1);

    // Another password only: the same pooled stream, no second server stream.
    secondWrapper.Start(bAdded, &second, Param(1, "other"));
    ASSERT_TRUE(bAdded);
    EXPECT_EQ(pPool->GetStreamCount(), 1);
    EXPECT_EQ(secondWrapper.GetStreamHandle(), firstWrapper.GetStreamHandle());
    ASSERT_TRUE(WaitUntil([&] { return second.VideoFrames() >= 3; }, 20000));
    // Read after the second preview has received frames of its own, so a second connection to the
    // server would already show here.
    EXPECT_EQ(Relays(), 1);
    for (CParsingSink* pSink : {&first, &second}) {
        std::lock_guard<std::mutex> guard(pSink->m_lock);
        // The header has to be the first block for both sinks, the late one included, and the
        // picture size parsed from it has to match.
        EXPECT_EQ(pSink->m_types.front(), DLK_SYSHEAD);
        EXPECT_EQ(pSink->m_parser.Header().width, 160);
        EXPECT_EQ(pSink->m_parser.Header().height, 120);
    }
    // Picture settings reach the camera through the server.
    CRealStream* pStream = pPool->Acquire(Param(1));
    EXPECT_TRUE(pStream->SetVideoEffect(7, 6, 5, 4));
    uint32_t values[4] = {};
    EXPECT_TRUE(pStream->GetVideoEffect(values[0], values[1], values[2], values[3]));
    EXPECT_EQ(values[0], 7u);
    EXPECT_EQ(values[3], 4u);
    // Gives back the extra reference taken for the picture settings. Were it still held, the
    // stream would stay pooled after both previews stop, and the count below would not be 0.
    pPool->Release(pStream);

    firstWrapper.Stop(&first);
    // Counted after the first preview has stopped, so the frames waited for are new ones: from 12,
    // the wait ends at 16.
    const size_t secondFrames = second.VideoFrames();
    ASSERT_TRUE(WaitUntil([&] { return second.VideoFrames() > secondFrames + 3; }, 20000));
    secondWrapper.Stop(&second);
    EXPECT_EQ(pPool->GetStreamCount(), 0);
    // The last stop ends the server's device connection too.
    EXPECT_TRUE(WaitUntil([&] { return Relays() == 0; }, 5000));
}

// A refused login and a stopped server must look alike to an observer: a failed state with source
// 3 and number 50, no stream handle and no block delivered.
TEST_F(RealStreamSMSTest, ServerDownOrRefusingIsReportedAsAStreamMediaFailure)
{
    struct Case
    {
        const char* name;
        bool serverDown;
        const char* password;
    };
    // The case that stops the server has to come last, because the site is not started again
    // within the loop.
    const Case cases[] = {
        {"refused login", false, "wrong"},
        {"server down", true, "12345"},
    };
    for (const Case& c : cases) {
        // Built before the site is stopped, because the ports are asked from the running site.
        const tagRealStreamParam param = Param(0, c.password);
        if (c.serverDown)
            m_pSite->Stop();
        CParsingSink sink;
        CRealStreamWrapper wrapper;
        CStateWatcher watcher(wrapper);
        bool bAdded = false;
        const auto start = std::chrono::steady_clock::now();
        wrapper.Start(bAdded, &sink, param);
        // The start itself succeeds, since it only adds the subscriber. The failure comes later,
        // through the watcher.
        ASSERT_TRUE(bAdded) << c.name;
        ASSERT_TRUE(WaitUntil([&] { return !watcher.States().empty(); }, 15000)) << c.name;
        const CStateWatcher::State state = watcher.States().front();
        EXPECT_EQ(state.state, REAL_STREAM_STATE_FAILED) << c.name;
        EXPECT_EQ(state.source, 3) << c.name;
        EXPECT_EQ(state.number, 50) << c.name;
        EXPECT_EQ(wrapper.GetStreamHandle(), -1) << c.name;
        // The stop is inside the measured time, so a stop that waited for the next connection
        // attempt would also break the limit below.
        wrapper.Stop(&sink);
        // Reported and stopped well before the 20-second reconnect.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.name;
        EXPECT_TRUE(sink.m_types.empty()) << c.name;
    }
}
