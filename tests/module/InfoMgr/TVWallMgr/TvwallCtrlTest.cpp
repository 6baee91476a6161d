#include "../DecoderMgr/DecoderFixture.h"

#include "module/InfoMgr/DataProcess/TVWallDataProcess.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"
#include "module/InfoMgr/TVWallMgr/TvwallMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/ErrorCode.h"
#include "support/StuckThreads.h"

#include <chrono>
#include <memory>
#include <thread>

using namespace Vantic;
using VanticTest::CDecoderTest;

namespace {

uint64_t WallError(int library, int number)
{
    return MakeErrorCode(ERROR_MODULE_TVWALL, library, number);
}

std::vector<int> Joins(const CHandle<CDecoder>& hDecoder, int outputIndex, int windows)
{
    DLK_MATRIX_DISPLAY_CFG config{};
    config.size = sizeof(config);
    const uint32_t outputNo =
        static_cast<uint32_t>(hDecoder->GetOutput(outputIndex)->GetDecOutputInfo()->OutputNo);
    EXPECT_NE(DLK_MatrixGetDisplayCfg(hDecoder->GetUserID(), outputNo, &config), 0);
    return std::vector<int>(config.joinDecodeChannel, config.joinDecodeChannel + windows);
}

} // namespace

// A decoder of kind 5 (four decode channels) with its two VGA outputs on the wall, four
// windows each, and two cameras of a DVR in a group.
class TvwallCtrlTest : public CDecoderTest
{
protected:
    void SetUp() override
    {
        CDecoderTest::SetUp();
        m_hDecoder = AddSiteDecoder("DEC-28");
        ASSERT_TRUE(m_hDecoder->Login());
        Ctrl()->AddDecoder(m_hDecoder);
        m_decoderIndex = static_cast<int>(Decoders().size()) - 1;

        m_hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "DVR-1", "127.0.0.1", Port("DVR-1"), "admin", "12345", "");
        ASSERT_TRUE(m_hDevice->Login());
        m_hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Wall");
        std::vector<CHandle<CChannel>> channels;
        m_hDevice->GetChannels(channels);
        ASSERT_GE(channels.size(), 2u);
        m_streams.push_back(m_hGroup->AddStream(channels[0], -1));
        m_streams.push_back(m_hGroup->AddStream(channels[1], -1));

        for (int output = 0; output < 2; ++output) {
            auto pMonitor = std::make_unique<MonitorInfo>();
            pMonitor->SetDecoderIndex(m_decoderIndex);
            pMonitor->SetOutputIndex(output);
            pMonitor->SetWindowCount(4);
            pMonitor->SetRect(MonitorRect(output * 100, 0, 100, 80));
            m_monitors.push_back(std::move(pMonitor));
        }
        m_monitors[0]->SetWindowRole(1, WINDOW_ROLE_ALARM);
        std::vector<MonitorInfo*> monitors = Monitors();
        ASSERT_TRUE(Ctrl()->SaveMonitors(monitors, TVWALL_SAVE_LAYOUT_AND_CHANNELS))
            << Ctrl()->GetErrorCode();
    }
    void TearDown() override
    {
        Ctrl()->SetMonitors({});
        Ctrl()->RemoveDecoder(m_hDecoder);
        CSingleton<CGroupMgr>::GetInstance()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        CDecoderTest::TearDown();
    }

    static CTvwallCtrl* Ctrl() { return CSingleton<CTvwallCtrl>::GetInstance(); }
    static std::vector<CHandle<CDecoder>> Decoders()
    {
        std::vector<CHandle<CDecoder>> decoders;
        Ctrl()->GetDecoders(decoders);
        return decoders;
    }
    std::vector<MonitorInfo*> Monitors()
    {
        std::vector<MonitorInfo*> monitors;
        for (auto& pMonitor : m_monitors)
            monitors.push_back(pMonitor.get());
        return monitors;
    }
    CHandle<CStream> Shown(int outputIndex, int window)
    {
        std::vector<CHandle<CStream>> streams;
        Ctrl()->GetWindowStreamsOf(streams, m_decoderIndex, outputIndex, window);
        return streams.size() == 1 ? streams.front() : CHandle<CStream>();
    }

    CHandle<CDecoder> m_hDecoder;
    int m_decoderIndex = -1;
    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
    std::vector<std::unique_ptr<MonitorInfo>> m_monitors;
};

TEST_F(TvwallCtrlTest, SaveAssignsDecodeChannelsUntilTheyRunOut)
{
    EXPECT_EQ(Joins(m_hDecoder, 0, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Joins(m_hDecoder, 1, 4), (std::vector<int>{0, 0, 0, 0}));

    std::vector<MonitorInfo*> built;
    Ctrl()->GetMonitors(built, TVWALL_MONITORS_STORED);
    std::vector<std::unique_ptr<MonitorInfo>> owned(built.begin(), built.end());
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->GetMonitorNo(), MonitorInfo::MakeMonitorNo(m_decoderIndex, 0));
    EXPECT_EQ(owned[0]->GetWindowCount(), 4);
    EXPECT_EQ(owned[0]->GetOutputKind(), DEC_OUTPUT_VGA + 1);
    EXPECT_EQ(owned[0]->GetName(), "DEC-28_01");
    EXPECT_EQ(owned[0]->GetWindowRole(1), WINDOW_ROLE_ALARM);
    EXPECT_EQ(owned[0]->GetWindowRole(0), WINDOW_ROLE_PREVIEW);
    EXPECT_EQ(owned[1]->GetRect().GetX(), 100);

    // A save of places only keeps the decoders' configuration.
    m_monitors[1]->SetRect(MonitorRect(0, 90, 100, 80));
    std::vector<MonitorInfo*> monitors = Monitors();
    ASSERT_TRUE(Ctrl()->SaveMonitors(monitors, TVWALL_SAVE_PLACES_ONLY));
    EXPECT_EQ(m_hDecoder->GetOutput(1)->GetDecOutputInfo()->YPos, 90);
    EXPECT_EQ(Joins(m_hDecoder, 0, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TvwallCtrlTest, DynamicDecodingStartsAndStopsOnTheSelectedWindow)
{
    MonitorInfo& monitor = *m_monitors[0];
    monitor.SetSelectedWindow(2);
    ASSERT_EQ(Ctrl()->StartDynamicDecode(m_streams[1], &monitor), TVWALL_RESULT_OK)
        << Ctrl()->GetErrorCode();
    EXPECT_EQ(monitor.GetWindowDecodeState(2), 0);
    EXPECT_EQ(Shown(0, 2), m_streams[1]);

    DLK_MATRIX_DEC_CHAN_INFO info{};
    ASSERT_NE(DLK_MatrixGetDecChanInfo_V30(m_hDecoder->GetUserID(), 3, &info), 0);
    EXPECT_EQ(info.source.devicePort, Port("DVR-1"));
    EXPECT_EQ(info.source.channel, m_streams[1]->GetChannel()->GetChannelInfo()->ChannelNo);
    EXPECT_STREQ(info.source.deviceAddress, "127.0.0.1");

    // The camera shown now is found from what the decoder reports, and PTZ reaches it.
    CTvwallPTZControl ptz(&monitor);
    EXPECT_EQ(ptz.GetStream(), m_streams[1]);
    EXPECT_TRUE(ptz.PTZControl(21, 0, -1));
    EXPECT_TRUE(ptz.PTZControl(21, 1, 4));
    EXPECT_FALSE(ptz.PTZPreset(10, 1));
    CTvwallPTZControl noMonitor(nullptr);
    EXPECT_FALSE(noMonitor.PTZTrack(1));

    ASSERT_EQ(Ctrl()->StopDecode(&monitor), TVWALL_RESULT_OK);
    EXPECT_EQ(monitor.GetWindowDecodeState(2), 1);
    // The camera rows stay until the window is used again.
    EXPECT_EQ(Shown(0, 2), m_streams[1]);

    // The alarm window of the remembered monitors takes an alarm's camera.
    ASSERT_EQ(Ctrl()->StartDecodeOnAlarmWindow(m_streams[0]), TVWALL_RESULT_OK);
    EXPECT_EQ(Shown(0, 1), m_streams[0]);
}

TEST_F(TvwallCtrlTest, BadWindowsAndMissingChannelsGiveTheirResults)
{
    MonitorInfo& monitor = *m_monitors[0];
    for (int window : {-1, 16}) {
        MonitorInfo copy(monitor);
        if (window >= 0)
            copy.SetSelectedWindow(window);
        EXPECT_EQ(Ctrl()->StartDynamicDecode(m_streams[0], &copy), TVWALL_RESULT_FAILED);
        EXPECT_EQ(Ctrl()->GetErrorCode(), WallError(ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED));
    }
    EXPECT_EQ(Ctrl()->StartDynamicDecode(CHandle<CStream>(), &monitor), TVWALL_RESULT_FAILED);

    // The second output's windows got no decode channel.
    MonitorInfo& second = *m_monitors[1];
    second.SetSelectedWindow(0);
    EXPECT_EQ(Ctrl()->StartDynamicDecode(m_streams[0], &second),
              TVWALL_RESULT_NO_DECODE_CHANNEL);
    EXPECT_EQ(Ctrl()->GetErrorCode(),
              WallError(ERROR_LIBRARY_MODULE, TVWALL_ERROR_NO_DECODE_CHANNEL));
    EXPECT_EQ(Ctrl()->StopDecode(&second), TVWALL_RESULT_FAILED);

    // More cameras than the cycling list holds are refused before anything is sent.
    monitor.SetSelectedWindow(0);
    std::vector<CHandle<CStream>> tooMany(kTvwallMaxCycleCameras + 1, m_streams[0]);
    EXPECT_EQ(Ctrl()->StartCycleDecode(tooMany, &monitor, TVWALL_CYCLE_ON),
              TVWALL_RESULT_FAILED);
    EXPECT_TRUE(Shown(0, 0).Empty());
}

TEST_F(TvwallCtrlTest, CyclingIsPausedResumedAndEndedOnTheCameraShown)
{
    MonitorInfo& monitor = *m_monitors[0];
    monitor.SetSelectedWindow(3);
    const std::vector<CHandle<CStream>> cameras{m_streams[0], m_streams[1], m_streams[0]};
    ASSERT_EQ(Ctrl()->StartCycleDecode(cameras, &monitor, TVWALL_CYCLE_ON), TVWALL_RESULT_OK)
        << Ctrl()->GetErrorCode();
    EXPECT_TRUE(monitor.IsCycleWindow(3));
    EXPECT_EQ(monitor.GetWindowLoopState(3), 0);
    std::vector<CHandle<CStream>> rows;
    Ctrl()->GetWindowStreamsOf(rows, m_decoderIndex, 0, 3);
    EXPECT_EQ(rows, cameras);
    uint32_t cycling = 0;
    ASSERT_NE(DLK_MatrixGetLoopDecChanEnable(m_hDecoder->GetUserID(), 4, &cycling), 0);
    EXPECT_EQ(cycling, 1u);

    ASSERT_EQ(Ctrl()->PauseCycleDecode(&monitor), TVWALL_RESULT_OK);
    EXPECT_EQ(monitor.GetWindowLoopState(3), 1);
    ASSERT_NE(DLK_MatrixGetLoopDecChanEnable(m_hDecoder->GetUserID(), 4, &cycling), 0);
    EXPECT_EQ(cycling, 0u);
    ASSERT_EQ(Ctrl()->ResumeCycleDecode(&monitor), TVWALL_RESULT_OK);
    EXPECT_EQ(monitor.GetWindowLoopState(3), 0);

    ASSERT_EQ(Ctrl()->StopDecode(&monitor), TVWALL_RESULT_OK) << Ctrl()->GetErrorCode();
    EXPECT_EQ(monitor.GetWindowDecodeState(3), 1);
    ASSERT_NE(DLK_MatrixGetLoopDecChanEnable(m_hDecoder->GetUserID(), 4, &cycling), 0);
    EXPECT_EQ(cycling, 0u);

    // One camera is dynamic decoding.
    ASSERT_EQ(Ctrl()->StartCycleDecode({m_streams[1]}, &monitor, TVWALL_CYCLE_ON),
              TVWALL_RESULT_OK);
    EXPECT_FALSE(monitor.IsCycleWindow(3));
    EXPECT_EQ(Shown(0, 3), m_streams[1]);
}

TEST_F(TvwallCtrlTest, RefreshRestartsRecordedCamerasAndOutputSettingsRoundTrip)
{
    MonitorInfo& monitor = *m_monitors[0];
    monitor.SetSelectedWindow(0);
    ASSERT_EQ(Ctrl()->StartDynamicDecode(m_streams[0], &monitor), TVWALL_RESULT_OK);
    ASSERT_NE(DLK_MatrixStopDynamic(m_hDecoder->GetUserID(), 1), 0);
    ASSERT_TRUE(Ctrl()->SetSound(&monitor, true));

    std::vector<MonitorInfo*> built;
    Ctrl()->GetMonitors(built, TVWALL_MONITORS_REFRESH);
    std::vector<std::unique_ptr<MonitorInfo>> owned(built.begin(), built.end());
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->GetWindowDecodeState(0), 0);
    EXPECT_TRUE(owned[0]->IsSoundWindow(0));
    DLK_MATRIX_DEC_CHAN_INFO info{};
    ASSERT_NE(DLK_MatrixGetDecChanInfo_V30(m_hDecoder->GetUserID(), 1, &info), 0);
    EXPECT_EQ(info.source.devicePort, Port("DVR-1"));

    ASSERT_TRUE(Ctrl()->SetWindowRole(owned[0].get(), 2, WINDOW_ROLE_OTHER));
    EXPECT_FALSE(Ctrl()->SetWindowRole(owned[0].get(), 4, WINDOW_ROLE_OTHER));
    built.clear();
    Ctrl()->GetMonitors(built, TVWALL_MONITORS_STORED);
    std::vector<std::unique_ptr<MonitorInfo>> again(built.begin(), built.end());
    EXPECT_EQ(again[0]->GetWindowRole(2), WINDOW_ROLE_OTHER);

    CHandle<CDecOutput> hOutput = m_hDecoder->GetOutput(0);
    ASSERT_TRUE(Ctrl()->ModifyOutput(m_hDecoder, hOutput, "Left", 1, 6));
    int standard = 0;
    int resolution = 0;
    ASSERT_TRUE(Ctrl()->GetOutputFormat(m_hDecoder, hOutput, standard, resolution));
    EXPECT_EQ(standard, 1);
    EXPECT_EQ(resolution, 6);
    EXPECT_STREQ(hOutput->GetDecOutputInfo()->Name, "Left");
    EXPECT_FALSE(Ctrl()->ModifyOutput(m_hDecoder, hOutput, "", 1, 6));
}

TEST_F(TvwallCtrlTest, OutputModeRewritesTheWallRow)
{
    // The first use writes the default row into an empty table.
    EXPECT_EQ(Ctrl()->GetOutputMode(), TVWALL_OUTPUT_NONE);
    tagTVWallData before;
    ASSERT_TRUE(CTVWallDataProcess::Select(before));
    ASSERT_TRUE(Ctrl()->SetOutputMode(TVWALL_OUTPUT_MIXED));
    tagTVWallData after;
    ASSERT_TRUE(CTVWallDataProcess::Select(after));
    EXPECT_EQ(after.CurOutputCfg, TVWALL_OUTPUT_MIXED);
    EXPECT_NE(after.LSH, before.LSH);
    EXPECT_EQ(Ctrl()->GetOutputMode(), TVWALL_OUTPUT_MIXED);
}

// A save whose call ends while its first decoder holds the layout: that decoder takes the
// new layout, the other is sent nothing and keeps its stored part, rows and the camera its
// window shows alike.
TEST_F(TvwallCtrlTest, ASaveStoppedAfterADecoderKeepsTheStoredPartOfTheOthers)
{
    CHandle<CDecoder> hOther = AddSiteDecoder("DEC-27-4");
    ASSERT_TRUE(hOther->Login());
    Ctrl()->AddDecoder(hOther);
    struct Removal
    {
        CHandle<CDecoder> hDecoder;
        ~Removal() { CSingleton<CTvwallCtrl>::GetInstance()->RemoveDecoder(hDecoder); }
    } removal{hOther};
    const int otherIndex = static_cast<int>(Decoders().size()) - 1;
    auto pOther = std::make_unique<MonitorInfo>();
    pOther->SetDecoderIndex(otherIndex);
    pOther->SetOutputIndex(0);
    pOther->SetMonitorNo(MonitorInfo::MakeMonitorNo(otherIndex, 0));
    pOther->SetWindowCount(1);
    pOther->SetRect(MonitorRect(0, 200, 100, 80));
    m_monitors.push_back(std::move(pOther));
    std::vector<MonitorInfo*> all = Monitors();
    ASSERT_TRUE(Ctrl()->SaveMonitors(all, TVWALL_SAVE_LAYOUT_AND_CHANNELS));
    MonitorInfo& other = *m_monitors[2];
    other.SetSelectedWindow(0);
    ASSERT_EQ(Ctrl()->StartDynamicDecode(m_streams[0], &other), TVWALL_RESULT_OK);
    std::vector<MonitorInfo> stored;
    for (const auto& pMonitor : m_monitors)
        stored.push_back(*pMonitor);
    const std::vector<int> otherJoins = Joins(hOther, 0, 4);

    m_monitors[0]->SetWindowCount(1);
    m_monitors[1]->SetWindowCount(1);
    other.SetWindowCount(4);
    other.SetRect(MonitorRect(300, 200, 100, 80));
    // The other decoder's monitor stands between the first's two: both of these still go.
    // The save runs as a screen's call, whose end (a Cancel) comes while the first decoder
    // holds its first output's display.
    std::vector<MonitorInfo*> wall{m_monitors[0].get(), &other, m_monitors[1].get()};
    TvwallSaveStop stop;
    stop.stored = stored;
    const int held = Site().Simulator().Calls("DEC-28", "held:set:65549");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "set:65549", true));
    auto pGate = std::make_shared<CDeviceWriteGate>();
    bool saved = false;
    std::thread worker([&] {
        const CDeviceWriteGate::CBinding binding(pGate);
        saved = Ctrl()->SaveMonitors(wall, TVWALL_SAVE_LAYOUT_AND_CHANNELS, stop);
    });
    const bool holding = VanticTest::WaitUntil(
        [&] { return Site().Simulator().Calls("DEC-28", "held:set:65549") > held; }, 20000);
    pGate->Close();
    Site().Simulator().SetCommandStalled("DEC-28", "set:65549", false);
    worker.join();
    ASSERT_TRUE(holding);
    ASSERT_TRUE(saved) << Ctrl()->GetErrorCode();
    EXPECT_EQ(stop.unsentDecoders, std::vector<int>{otherIndex});
    EXPECT_EQ(Joins(m_hDecoder, 0, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(Joins(m_hDecoder, 1, 1), (std::vector<int>{2}));
    EXPECT_EQ(Joins(hOther, 0, 4), otherJoins);
    std::vector<CHandle<CStream>> shown;
    Ctrl()->GetWindowStreamsOf(shown, otherIndex, 0, 0);
    EXPECT_EQ(shown, std::vector<CHandle<CStream>>{m_streams[0]});

    // The wall as stored, in the order given: the other decoder's stored monitor in place.
    ASSERT_EQ(stop.wall.size(), 3u);
    EXPECT_EQ(stop.wall[0].GetWindowCount(), 1);
    EXPECT_EQ(stop.wall[1].GetMonitorNo(), other.GetMonitorNo());
    EXPECT_EQ(stop.wall[1].GetRect().GetX(), 0);
    EXPECT_EQ(stop.wall[1].GetWindowCount(), 1);
    std::vector<MonitorInfo*> built;
    Ctrl()->GetMonitors(built, TVWALL_MONITORS_STORED);
    std::vector<std::unique_ptr<MonitorInfo>> owned(built.begin(), built.end());
    ASSERT_EQ(owned.size(), 3u);
    for (const auto& pMonitor : owned) {
        EXPECT_EQ(pMonitor->GetWindowCount(), 1) << pMonitor->GetMonitorNo();
        if (pMonitor->GetDecoderIndex() == otherIndex) {
            EXPECT_EQ(pMonitor->GetRect().GetX(), 0);
            EXPECT_EQ(pMonitor->GetRect().GetY(), 200);
        }
    }

    // Its call ended before the first decoder, a save sends and stores nothing.
    stop.stored = stop.wall;
    m_monitors[0]->SetWindowCount(4);
    const CDeviceWriteGate::CBinding ended(pGate);
    ASSERT_TRUE(Ctrl()->SaveMonitors(wall, TVWALL_SAVE_LAYOUT_AND_CHANNELS, stop));
    EXPECT_EQ(stop.unsentDecoders.size(), 2u);
    EXPECT_EQ(Joins(m_hDecoder, 0, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(m_hDecoder->GetOutput(0)->GetDecOutputInfo()->DivideType, 1);
}

// A decoder that logs in again (after a link loss) while the wall is saved: the save reads
// the decoder's outputs inside its database batch, the login reads the database. Neither
// waits on the other for good.
TEST_F(TvwallCtrlTest, ADecoderLoggingInAgainWhileTheWallIsSavedNeverDeadlocks)
{
    const int outputs = m_hDecoder->GetOutputCount();
    std::vector<MonitorInfo*> monitors = Monitors();
    const std::vector<int> rounds = VanticTest::RunRoundsAgainstEachOther(
        {{"decoder login",
          [this] {
              m_hDecoder->Logout();
              m_hDecoder->Login();
          }},
         {"wall save", [&monitors] { Ctrl()->SaveMonitors(monitors, TVWALL_SAVE_PLACES_ONLY); }}},
        std::chrono::seconds(20), std::chrono::seconds(60));
    EXPECT_GT(rounds[0], 0);
    EXPECT_GT(rounds[1], 0);
    ASSERT_TRUE(m_hDecoder->Login()) << m_hDecoder->GetErrorCode();
    EXPECT_EQ(m_hDecoder->GetOutputCount(), outputs);
    ASSERT_TRUE(Ctrl()->SaveMonitors(monitors, TVWALL_SAVE_PLACES_ONLY));
    EXPECT_EQ(m_hDecoder->GetOutput(1)->GetDecOutputInfo()->XPos, 100);
}
