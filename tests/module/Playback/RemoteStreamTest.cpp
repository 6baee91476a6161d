// A found recording streamed from the simulated devices to a data callback.
#include "RecordingSite.h"

#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/Private/RemoteStream/RemoteStream.h"

#include <atomic>
#include <memory>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Tells header packets from everything else the callback delivers. The counts are atomic because a
// test reads them in WaitFor while blocks may still be arriving.
struct DataCounter
{
    std::atomic<int> headers{0};
    std::atomic<int> blocks{0};
    // Static so that it passes as a plain function pointer; the counter comes back through the
    // user argument. Any type other than DLK_SYSHEAD counts as a block.
    static void OnData(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t,
                       void* user)
    {
        auto* counter = static_cast<DataCounter*>(user);
        if (type == DLK_SYSHEAD)
            ++counter->headers;
        else
            ++counter->blocks;
    }
};

class RemoteStreamTest : public CRecordingSiteTest
{
protected:
    void SetUp() override
    {
        m_userId = Login("DVR-1");
        ASSERT_GE(m_userId, 0);
        // Registered before any start, so the header at the front of a stream is counted too. The
        // counter is not reset between starts in one test.
        m_stream.SetDataCallBack(&DataCounter::OnData, &m_counter);
    }
    void TearDown() override
    {
        // The stream plays over this login, so it stops before the logout.
        m_stream.Stop();
        DLK_Logout_V30(m_userId);
        CRecordingSiteTest::TearDown();
    }

    std::int32_t m_userId = -1;
    DataCounter m_counter;
    CRemoteStream m_stream;
};

TEST_F(RemoteStreamTest, ByTimePlaysToTheEndAndStops)
{
    auto file = std::make_shared<CDVRContinuousFile>("ch01", 0, Yesterday(9), Yesterday(9, 0, 2),
                                                     0, false);
    EXPECT_EQ(m_stream.GetStreamPos(), 0);
    ASSERT_TRUE(m_stream.StartByTime(file, m_userId, 1));
    EXPECT_TRUE(m_stream.IsOpen());
    EXPECT_EQ(m_stream.GetFile(), file);
    EXPECT_TRUE(WaitFor([&] { return m_stream.GetStreamPos() == CRemoteStream::kPositionEnd; }));
    EXPECT_EQ(m_counter.headers, 1);
    // Two seconds at 25 blocks a second make 50; one may be missing, so 49 is the least accepted.
    EXPECT_GE(m_counter.blocks, 2 * 25 - 1);
    m_stream.Stop();
    EXPECT_FALSE(m_stream.IsOpen());
    // Stop takes the position from kPositionEnd back to 0 and lets go of the file.
    EXPECT_EQ(m_stream.GetStreamPos(), 0);
    EXPECT_EQ(m_stream.GetFile(), nullptr);
}

TEST_F(RemoteStreamTest, EventAndNasFilesPlayTheirWindowFromTheDevice)
{
    // An event stretch is played with 30 s around it, a NAS file from its device.
    auto event = std::make_shared<CDVREventFile>(Yesterday(9, 1), Yesterday(9, 1, 1));
    // The event lasts from 9:01:00 to 9:01:01, so with its margins the window runs from 9:00:30 to
    // 9:01:31.
    ASSERT_TRUE(m_stream.StartByTime(event, m_userId, 1));
    // The first block is enough: the next start has to meet a stream that is still playing.
    EXPECT_TRUE(WaitFor([&] { return m_counter.blocks > 0; }));
    auto nas = std::make_shared<CNASContinuousFile>("ch01_09010320260101000", 0, "h/d/datadir3",
                                                    Yesterday(9), Yesterday(9, 0, 1), 0, false);
    // Starting another file stops the one playing.
    ASSERT_TRUE(m_stream.StartByTime(nas, m_userId, 1));
    EXPECT_EQ(m_stream.GetFile(), nas);
    // The event has already raised the block count, so reaching the end is what shows that the NAS
    // file played.
    EXPECT_TRUE(WaitFor([&] { return m_stream.GetStreamPos() == CRemoteStream::kPositionEnd; }));
}

TEST_F(RemoteStreamTest, ByNameTakesDeviceAndNvrFilesOnly)
{
    // All three kinds of file below share this name, so a refusal depends on the kind of file and
    // not on the name.
    const std::string name = "ch01_" + std::to_string(Yesterday(9));
    auto file = std::make_shared<CDVRContinuousFile>(name, 0, Yesterday(9), Yesterday(9, 10), 0,
                                                     false);
    ASSERT_TRUE(m_stream.StartByName(file, m_userId));
    EXPECT_TRUE(WaitFor([&] { return m_counter.blocks > 0; }));

    auto simple = std::make_shared<CSimplePlaybackFile>(name, 0, Yesterday(9), Yesterday(9, 10));
    EXPECT_FALSE(m_stream.StartByName(simple, m_userId));
    // The device file was playing until now: a refused start also leaves the earlier stream
    // closed.
    EXPECT_FALSE(m_stream.IsOpen());
    EXPECT_EQ(m_stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CRemoteStream::REMOTE_STREAM_ERROR_INVALID_INPUT));
    auto nas = std::make_shared<CNASContinuousFile>(name, 0, "h/d", Yesterday(9),
                                                    Yesterday(9, 10), 0, false);
    EXPECT_FALSE(m_stream.StartByName(nas, m_userId));
    // The right kind of file with a name the device does not hold: the request reaches the device,
    // and the code carries the device library's error instead of the module's.
    auto unknown = std::make_shared<CDVRContinuousFile>("ch01_1", 0, Yesterday(9),
                                                        Yesterday(9, 10), 0, false);
    EXPECT_FALSE(m_stream.StartByName(unknown, m_userId));
    EXPECT_EQ(m_stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK, DLK_ERR_NO_RECORD));
}

TEST_F(RemoteStreamTest, RefusalsLeaveTheStreamClosedWithTheCause)
{
    // Speed and pause need an open stream, and nothing has been started yet.
    EXPECT_FALSE(m_stream.SetDownloadSpeed(512));
    EXPECT_EQ(m_stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CRemoteStream::REMOTE_STREAM_ERROR_NOT_OPEN));
    EXPECT_FALSE(m_stream.Pause(true));

    // The last argument limits the fault to one playback: the start just below fails, and the same
    // file starts further down.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playback", DLK_ERR_TOO_MANY_LINKS, 1);
    auto file = std::make_shared<CDVRContinuousFile>("ch01", 0, Yesterday(9), Yesterday(9, 1), 0,
                                                     false);
    EXPECT_FALSE(m_stream.StartByTime(file, m_userId, 1));
    EXPECT_FALSE(m_stream.IsOpen());
    EXPECT_EQ(m_stream.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                            DLK_ERR_TOO_MANY_LINKS));
    // A smart hit has no source: nothing opens, no code.
    auto smart = std::make_shared<CDVRSmartFile>(Yesterday(9), Yesterday(9, 1));
    EXPECT_FALSE(m_stream.StartByTime(smart, m_userId, 1));

    ASSERT_TRUE(m_stream.StartByTime(file, m_userId, 1));
    EXPECT_TRUE(m_stream.SetDownloadSpeed(4096));
    EXPECT_TRUE(m_stream.Pause(true));
    // The link goes: the position query fails and says so.
    s_pSite->Simulator().DropLinks(QStringLiteral("DVR-1"));
    EXPECT_TRUE(WaitFor([&] { return m_stream.GetStreamPos() == CRemoteStream::kPositionError; }));
}

TEST_F(RemoteStreamTest, PcNvrServerPlaysTheDevicesRecording)
{
    const std::int32_t server = Login("NVRS-1");
    ASSERT_GE(server, 0);
    tagPCNVRPlayInfo info;
    info.DeviceAddress = "127.0.0.1";
    // 0x18000 + 8000 is 106304; without the bits above the low 16 it is 40768.
    info.DevicePort = 0x18000 + 8000; // only the low 16 bits count
    info.DeviceSerial = "TDVR0001";
    auto file = std::make_shared<CNVRContinuousFile>("f", 0, Yesterday(5), Yesterday(5, 0, 1), 0,
                                                     false, true);
    ASSERT_TRUE(m_stream.StartPCNVR(file, server, 1, info));
    EXPECT_TRUE(WaitFor([&] { return m_stream.GetStreamPos() == CRemoteStream::kPositionEnd; }));
    m_stream.Stop();
    // TearDown logs out m_userId alone, so this second login ends here, once the stream using it
    // has stopped.
    DLK_Logout_V30(server);
}

} // namespace
