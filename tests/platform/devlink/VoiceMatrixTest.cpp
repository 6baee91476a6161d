#include "DevlinkFixture.h"

#include "support/TestEnvironment.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct VoiceSeen {
    std::atomic<int> frames{0};
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, std::int32_t>> exceptions;

    bool Has(std::uint32_t type, std::int32_t userId)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& entry : exceptions) {
            if (entry.first == type && entry.second == userId)
                return true;
        }
        return false;
    }
};

void OnVoice(std::int32_t, char*, std::uint32_t size, std::uint8_t, void* user)
{
    if (size > 0)
        ++static_cast<VoiceSeen*>(user)->frames;
}

void OnException(std::uint32_t type, std::int32_t userId, std::int32_t, void* user)
{
    auto* seen = static_cast<VoiceSeen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->exceptions.emplace_back(type, userId);
}

} // namespace

TEST_F(DevlinkTest, VoiceTalkStartsStopsAndIsExclusive)
{
    VoiceSeen seen;
    const std::int32_t userId = Login("DVR-1");
    const std::int32_t other = Login("DVR-1");
    ASSERT_GE(other, 0);
    // The device has voice channel 1 only.
    for (const std::uint32_t channel : {0u, 2u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(DLK_StartVoiceCom_V30(userId, channel, 1, OnVoice, &seen), -1) << channel;
        EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL) << channel;
    }
    const std::int32_t talk = DLK_StartVoiceCom_V30(userId, 1, 1, OnVoice, &seen);
    ASSERT_GE(talk, 0) << DLK_GetErrorMsg();
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return seen.frames >= 5; }));
    EXPECT_EQ(DLK_StartVoiceCom_V30(other, 1, 1, OnVoice, &seen), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_VOICE_BUSY);
    EXPECT_TRUE(DLK_StopVoiceCom(talk));
    EXPECT_FALSE(DLK_StopVoiceCom(talk));
    // The device frees the talk once the first has gone.
    std::int32_t second = -1;
    EXPECT_TRUE(VanticTest::WaitUntil([&]() {
        second = DLK_StartVoiceCom_V30(other, 1, 1, OnVoice, &seen);
        return second >= 0;
    }));
    EXPECT_TRUE(DLK_StopVoiceCom(second));
}

TEST_F(DevlinkTest, BrokenVoiceTalkIsReported)
{
    VoiceSeen seen;
    DLK_SetExceptionCallBack_V30(0, nullptr, OnException, &seen);
    const std::int32_t userId = Login("IPC-1");
    const std::int32_t talk = DLK_StartVoiceCom_V30(userId, 1, 1, OnVoice, &seen);
    ASSERT_GE(talk, 0);
    m_pSite->Simulator().DropVoice("IPC-1");
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return seen.Has(EXCEPTION_VOICE, userId); }));
    // Only the talk broke: the login itself is fine.
    std::uint8_t block[132] = {};
    EXPECT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, block, 132, nullptr));
    EXPECT_FALSE(seen.Has(EXCEPTION_EXCHANGE, userId));
    EXPECT_TRUE(DLK_StopVoiceCom(talk));
}

TEST_F(DevlinkTest, BroadcastCarriesClientAudioToEachMember)
{
    const std::int32_t dvr = Login("DVR-1");
    const std::int32_t ipc = Login("IPC-1");
    EXPECT_EQ(DLK_AddDVR_V30(dvr, 1), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_ORDER);
    ASSERT_TRUE(DLK_ClientAudioStart_V30(nullptr, nullptr));
    EXPECT_FALSE(DLK_ClientAudioStart_V30(nullptr, nullptr));
    for (const std::uint32_t channel : {0u, 2u, 0x7FFFFFFFu}) {
        EXPECT_EQ(DLK_AddDVR_V30(dvr, channel), -1) << channel;
        EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL) << channel;
    }
    const std::int32_t first = DLK_AddDVR_V30(dvr, 1);
    const std::int32_t second = DLK_AddDVR_V30(ipc, 1);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    devsim::CSimulator& simulator = m_pSite->Simulator();
    EXPECT_TRUE(VanticTest::WaitUntil([&]() {
        return simulator.BroadcastBytes("DVR-1") > 800 && simulator.BroadcastBytes("IPC-1") > 800;
    }));
    EXPECT_TRUE(DLK_DelDVR_V30(first));
    EXPECT_FALSE(DLK_DelDVR_V30(first));
    EXPECT_TRUE(DLK_DelDVR_V30(second));
    EXPECT_TRUE(DLK_ClientAudioStop());
    EXPECT_FALSE(DLK_ClientAudioStop());
}

TEST_F(DevlinkTest, DecoderDynamicAndCyclicDecoding)
{
    const std::int32_t decoder = Login("DEC-28");
    ASSERT_GE(decoder, 0);
    DLK_MATRIX_DISPLAY_CFG display{};
    ASSERT_TRUE(DLK_MatrixGetDisplayCfg(decoder, 1, &display));
    EXPECT_EQ(display.windowMode, 1u);
    display.windowMode = 4;
    display.audioOn = 1;
    ASSERT_TRUE(DLK_MatrixSetDisplayCfg(decoder, 1, &display));
    DLK_MATRIX_DISPLAY_CFG again{};
    ASSERT_TRUE(DLK_MatrixGetDisplayCfg(decoder, 1, &again));
    EXPECT_EQ(again.windowMode, 4u);
    EXPECT_EQ(again.audioOn, 1);

    DLK_MATRIX_STREAM_SOURCE source{};
    source.size = sizeof source;
    std::strcpy(source.deviceAddress, "127.0.0.1");
    source.devicePort = 8000;
    source.channel = 2;
    ASSERT_TRUE(DLK_MatrixStartDynamic_V30(decoder, 2, &source));
    DLK_MATRIX_DEC_CHAN_INFO info{};
    ASSERT_TRUE(DLK_MatrixGetDecChanInfo_V30(decoder, 2, &info));
    EXPECT_STREQ(info.source.deviceAddress, "127.0.0.1");
    EXPECT_EQ(info.source.devicePort, 8000);
    EXPECT_EQ(info.source.channel, 2);
    std::uint32_t enable = 0;
    ASSERT_TRUE(DLK_MatrixGetDecChanEnable(decoder, 2, &enable));
    EXPECT_EQ(enable, 1u);

    auto loop = std::make_unique<DLK_MATRIX_LOOP_DECINFO>();
    std::memset(loop.get(), 0, sizeof *loop);
    loop->size = sizeof *loop;
    loop->dwellSeconds = 10;
    loop->entries[0].enable = 1;
    std::memcpy(loop->entries[0].device, reinterpret_cast<const std::uint8_t*>(&source) + 224,
                sizeof loop->entries[0].device);
    EXPECT_FALSE(DLK_MatrixSetLoopDecChanEnable(decoder, 3, 1));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_ORDER);
    ASSERT_TRUE(DLK_MatrixSetLoopDecChanInfo_V30(decoder, 3, loop.get()));
    ASSERT_TRUE(DLK_MatrixSetLoopDecChanEnable(decoder, 3, 1));
    ASSERT_TRUE(DLK_MatrixGetLoopDecChanEnable(decoder, 3, &enable));
    EXPECT_EQ(enable, 1u);
    ASSERT_TRUE(DLK_MatrixGetDecChanInfo_V30(decoder, 3, &info));
    EXPECT_EQ(info.source.channel, 2);
    ASSERT_TRUE(DLK_MatrixStopDynamic(decoder, 2));
    ASSERT_TRUE(DLK_MatrixGetDecChanInfo_V30(decoder, 2, &info));
    EXPECT_EQ(info.decodeState, 0u);

    EXPECT_FALSE(DLK_MatrixStopDynamic(decoder, 9));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);
    const std::int32_t dvr = Login("DVR-1");
    EXPECT_FALSE(DLK_MatrixStopDynamic(dvr, 1));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_SUPPORTED);
}
