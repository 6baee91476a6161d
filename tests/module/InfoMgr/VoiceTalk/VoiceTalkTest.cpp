#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/InfoMgr/VoiceTalk/VoiceAudioOutput.h"
#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/Public/Observer.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace Vantic;

namespace {

// Records the states the talk reports.
class CStateRecorder : public CObserver
{
public:
    explicit CStateRecorder(CVoiceIntercom* pTalk)
        : m_pTalk(pTalk)
    {
        Attach(pTalk);
    }
    ~CStateRecorder() override { Detach(m_pTalk); }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_pTalk->GetState());
    }
    std::vector<int> Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<int> states;
        states.swap(m_states);
        return states;
    }

private:
    CVoiceIntercom* m_pTalk = nullptr;
    std::mutex m_lock;
    std::vector<int> m_states;
};

class CStreamStates : public CObserver
{
public:
    CStreamStates() { Attach(CSingleton<CStreamVoiceIntercom>::GetInstance()); }
    ~CStreamStates() override { Detach(CSingleton<CStreamVoiceIntercom>::GetInstance()); }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(CSingleton<CStreamVoiceIntercom>::GetInstance()->GetState());
    }
    std::vector<int> Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<int> states;
        states.swap(m_states);
        return states;
    }

private:
    std::mutex m_lock;
    std::vector<int> m_states;
};

class VoiceTalkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DLK_Init();
        s_pSite = new VanticTest::CTestSite();
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pSite;
        s_pSite = nullptr;
        DLK_Cleanup();
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        m_dvr = Login("DVR-1");
        m_ipc = Login("IPC-1");
        ASSERT_GE(m_dvr, 0);
        ASSERT_GE(m_ipc, 0);
    }
    void TearDown() override
    {
        m_pTalk->StopTalk(m_pTalk->GetUserID(), VOICE_STOP_NORMAL);
        DLK_Logout_V30(m_dvr);
        DLK_Logout_V30(m_ipc);
    }

    static int Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info = {};
        return DLK_Login_V30(s_pSite->Address(), s_pSite->Port(device), "admin", "12345", &info);
    }

    static VanticTest::CTestSite* s_pSite;
    VanticTest::CTempAppDir m_appDir;
    CVoiceIntercom* m_pTalk = CSingleton<CVoiceIntercom>::GetInstance();
    int m_dvr = -1;
    int m_ipc = -1;
};

VanticTest::CTestSite* VoiceTalkTest::s_pSite = nullptr;

TEST_F(VoiceTalkTest, OneTalkAtATime)
{
    CStateRecorder recorder(m_pTalk);
    ASSERT_TRUE(m_pTalk->StartTalk(m_dvr));
    const int firstHandle = m_pTalk->GetTalkHandle();
    // The same device again keeps the running talk.
    ASSERT_TRUE(m_pTalk->StartTalk(m_dvr));
    EXPECT_EQ(m_pTalk->GetTalkHandle(), firstHandle);
    EXPECT_EQ(recorder.Take(), std::vector<int>({VOICE_TALK_STATE_STARTED}));

    // Another device ends the first talk.
    ASSERT_TRUE(m_pTalk->StartTalk(m_ipc));
    EXPECT_EQ(m_pTalk->GetUserID(), m_ipc);
    EXPECT_EQ(recorder.Take(),
              std::vector<int>({VOICE_TALK_STATE_ENDED, VOICE_TALK_STATE_STARTED}));

    // A stop for a login that does not talk changes nothing.
    m_pTalk->StopTalk(m_dvr, VOICE_STOP_NORMAL);
    EXPECT_TRUE(m_pTalk->IsTalking());
    EXPECT_TRUE(recorder.Take().empty());

    m_pTalk->StopTalk(m_ipc, VOICE_STOP_BROKEN);
    EXPECT_FALSE(m_pTalk->IsTalking());
    EXPECT_EQ(m_pTalk->GetTalkHandle(), -1);
    EXPECT_EQ(m_pTalk->GetUserID(), m_ipc);
    EXPECT_EQ(recorder.Take(),
              std::vector<int>({VOICE_TALK_STATE_BROKEN, VOICE_TALK_STATE_ENDED}));
    EXPECT_EQ(m_pTalk->GetState(), VOICE_TALK_STATE_NONE);
}

TEST_F(VoiceTalkTest, RefusedTalkRecordsTheLibraryError)
{
    EXPECT_FALSE(m_pTalk->StartTalk(-1));
    DLK_Logout_V30(m_dvr);
    EXPECT_FALSE(m_pTalk->StartTalk(m_dvr));
    EXPECT_FALSE(m_pTalk->IsTalking());
    EXPECT_EQ(m_pTalk->GetErrorCode() >> 48, static_cast<uint64_t>(ERROR_MODULE_VOICE_TALK));
    EXPECT_NE(m_pTalk->GetErrorCode() & 0xFFFFFFFFu, 0u);
}

TEST_F(VoiceTalkTest, BroadcastFollowsItsDevices)
{
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CHandle<CDevice> hGood = pDevices->AddByAddress("Broadcast DVR", s_pSite->Address(),
                                                    s_pSite->Port("DVR-1"), "admin", "12345", "");
    CHandle<CDevice> hBad = pDevices->AddByAddress("Broadcast IPC", s_pSite->Address(),
                                                   s_pSite->Port("IPC-1"), "admin", "wrong", "");
    ASSERT_FALSE(hGood.Empty());
    ASSERT_FALSE(hBad.Empty());
    CVoiceBroadcast* pBroadcast = CSingleton<CVoiceBroadcast>::GetInstance();

    EXPECT_EQ(pBroadcast->AddDevice(CHandle<CDevice>(), 1), -1);
    // Not logged in and cannot log in: the device's own login error.
    EXPECT_EQ(pBroadcast->AddDevice(hBad, 1), -1);
    EXPECT_NE(pBroadcast->GetErrorCode(), 0u);
    EXPECT_EQ(pBroadcast->GetErrorCode(), hBad->GetErrorCode());
    EXPECT_FALSE(pBroadcast->IsClientAudioStarted());

    // Logged in on the way.
    const int handle = pBroadcast->AddDevice(hGood, 1);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(hGood->IsLogin());
    EXPECT_TRUE(pBroadcast->IsClientAudioStarted());
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return s_pSite->Simulator().BroadcastBytes("DVR-1") > 0; }));

    EXPECT_TRUE(pBroadcast->RemoveDevice(handle));
    EXPECT_FALSE(pBroadcast->IsClientAudioStarted());
    EXPECT_FALSE(pBroadcast->RemoveDevice(handle));

    const int again = pBroadcast->AddDevice(hGood, 1);
    EXPECT_GE(again, 0);
    EXPECT_TRUE(pBroadcast->IsClientAudioStarted());
    EXPECT_TRUE(pBroadcast->RemoveDevice(again));

    pDevices->DeleteDevice(hGood);
    pDevices->DeleteDevice(hBad);
}

// A refused removal still ends the membership, so the client audio stops with
// the last member and not before; the removal's own error comes back with it.
TEST_F(VoiceTalkTest, BroadcastAudioStopsWithTheLastMember)
{
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CHandle<CDevice> hDvr = pDevices->AddByAddress("Members DVR", s_pSite->Address(),
                                                   s_pSite->Port("DVR-1"), "admin", "12345", "");
    CHandle<CDevice> hIpc = pDevices->AddByAddress("Members IPC", s_pSite->Address(),
                                                   s_pSite->Port("IPC-1"), "admin", "12345", "");
    CVoiceBroadcast* pBroadcast = CSingleton<CVoiceBroadcast>::GetInstance();

    const int dvr = pBroadcast->AddDevice(hDvr, 1);
    const int ipc = pBroadcast->AddDevice(hIpc, 1);
    ASSERT_GE(dvr, 0);
    ASSERT_GE(ipc, 0);
    EXPECT_EQ(pBroadcast->GetDeviceCount(), 2);

    EXPECT_TRUE(pBroadcast->RemoveDevice(dvr));
    std::uint64_t code = 0;
    EXPECT_FALSE(pBroadcast->RemoveDevice(dvr, &code));
    EXPECT_EQ(code, pBroadcast->GetLastErrorCode());
    EXPECT_EQ(code >> 48, static_cast<std::uint64_t>(ERROR_MODULE_VOICE_BROADCAST));
    EXPECT_TRUE(pBroadcast->IsClientAudioStarted());
    EXPECT_EQ(pBroadcast->GetDeviceCount(), 1);

    // The device went away under the member: the library refuses, the audio stops.
    pDevices->DeleteDevice(hIpc);
    EXPECT_FALSE(pBroadcast->RemoveDevice(ipc));
    EXPECT_EQ(pBroadcast->GetDeviceCount(), 0);
    EXPECT_FALSE(pBroadcast->IsClientAudioStarted());

    pDevices->DeleteDevice(hDvr);
}

TEST(VoiceAudioOutputTest, MuLawDecodesToLinearSamples)
{
    struct Case
    {
        std::uint8_t coded;
        std::int16_t linear;
    };
    const Case cases[] = {{0xFF, 0}, {0x7F, 0}, {0x80, 32124}, {0x00, -32124},
                          {0xF0, 120}, {0x70, -120}};
    for (const Case& c : cases)
        EXPECT_EQ(CVoiceAudioOutput::DecodeMuLaw(c.coded), c.linear) << int(c.coded);
}

TEST(VoiceAudioOutputTest, QueueIsBoundedAndOnlyFilledWhileRunning)
{
    CVoiceAudioOutput output;
    const std::vector<std::uint8_t> frame(160, 0x80);
    output.PushMuLaw(frame.data(), 160);
    EXPECT_EQ(output.GetQueuedSampleCount(), 0u);
    output.Start();
    for (int i = 0; i < 100; ++i)
        output.PushMuLaw(frame.data(), 160);
    EXPECT_EQ(output.GetQueuedSampleCount(), 8000u);
    output.Stop();
    EXPECT_EQ(output.GetQueuedSampleCount(), 0u);
}

TEST_F(VoiceTalkTest, TalkBoundToTheCameraThatStartedIt)
{
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CHandle<CDevice> hDvr = pDevices->AddByAddress("Talk DVR", s_pSite->Address(),
                                                   s_pSite->Port("DVR-1"), "admin", "12345", "");
    CHandle<CDevice> hIpc = pDevices->AddByAddress("Talk IPC", s_pSite->Address(),
                                                   s_pSite->Port("IPC-1"), "admin", "12345", "");
    ASSERT_TRUE(hDvr->Login());
    ASSERT_TRUE(hIpc->Login());
    std::vector<CHandle<CChannel>> dvrChannels;
    std::vector<CHandle<CChannel>> ipcChannels;
    hDvr->GetChannels(dvrChannels);
    hIpc->GetChannels(ipcChannels);
    ASSERT_GE(dvrChannels.size(), 2u);
    ASSERT_GE(ipcChannels.size(), 1u);
    CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Talk group");
    const CHandle<CStream> hFront = hGroup->AddStream(dvrChannels[0], -1);
    const CHandle<CStream> hBack = hGroup->AddStream(dvrChannels[1], -1);
    const CHandle<CStream> hCamera = hGroup->AddStream(ipcChannels[0], -1);

    CStreamVoiceIntercom* pStreamTalk = CSingleton<CStreamVoiceIntercom>::GetInstance();
    CStreamStates streamStates;
    ASSERT_TRUE(pStreamTalk->StartTalk(hFront));
    EXPECT_TRUE(pStreamTalk->IsTalking(hFront));
    EXPECT_EQ(streamStates.Take(), std::vector<int>({VOICE_TALK_STATE_STARTED}));
    const int talkHandle = m_pTalk->GetTalkHandle();

    // Another camera of the same device keeps the device's talk.
    ASSERT_TRUE(pStreamTalk->StartTalk(hBack));
    EXPECT_EQ(m_pTalk->GetTalkHandle(), talkHandle);
    EXPECT_FALSE(pStreamTalk->IsTalking(hFront));
    EXPECT_TRUE(pStreamTalk->IsTalking(hBack));
    EXPECT_EQ(streamStates.Take(),
              std::vector<int>({VOICE_TALK_STATE_ENDED, VOICE_TALK_STATE_STARTED}));

    // A camera of another device ends the first device's talk.
    ASSERT_TRUE(pStreamTalk->StartTalk(hCamera));
    EXPECT_EQ(m_pTalk->GetUserID(), hIpc->GetUserID());
    EXPECT_EQ(streamStates.Take(),
              std::vector<int>({VOICE_TALK_STATE_ENDED, VOICE_TALK_STATE_STARTED}));

    // Stopping from an unbound camera changes nothing.
    EXPECT_TRUE(pStreamTalk->StopTalk(hFront, VOICE_STOP_NORMAL));
    EXPECT_TRUE(m_pTalk->IsTalking());

    // A broken talk: 3 then 2, once, on the bound camera.
    m_pTalk->StopTalk(hIpc->GetUserID(), VOICE_STOP_BROKEN);
    EXPECT_EQ(streamStates.Take(),
              std::vector<int>({VOICE_TALK_STATE_BROKEN, VOICE_TALK_STATE_ENDED}));
    EXPECT_FALSE(pStreamTalk->IsTalking(hCamera));

    // Streams whose channel is gone are refused without a change.
    EXPECT_FALSE(pStreamTalk->StartTalk(CHandle<CStream>()));
    EXPECT_FALSE(pStreamTalk->StopTalk(CHandle<CStream>(), VOICE_STOP_NORMAL));

    CSingleton<CGroupMgr>::GetInstance()->DeleteGroup(hGroup);
    pDevices->DeleteDevice(hDvr);
    pDevices->DeleteDevice(hIpc);
}

} // namespace
