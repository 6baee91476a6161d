// Found recordings played one after another into a window, from one list or from a
// device's and an NVR's lists together.
#include "RecordingSite.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/StreamPlayer/MixStreamPlayerEx.h"
#include "module/Playback/StreamPlayer/StreamPlayer.h"

#include "support/appdir/TempAppDir.h"

#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Collects the player's state at every notification, in order, so a test can compare the whole
// sequence and not just the last state. Each test declares it after the player, so it is destroyed
// first and detaches while the player still exists.
class CPlayerStates : public CObserver
{
public:
    explicit CPlayerStates(CStreamPlayer& player) : m_player(player) { Attach(&m_player); }
    ~CPlayerStates() override { Detach(&m_player); }
    void Update() override
    {
        // Guards the list because a notification can arrive while the test is polling it through
        // WaitFor.
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_player.GetState());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Returns a copy, so callers can walk the list without the lock while further states are
        // added.
        return m_states;
    }
    bool Saw(int state)
    {
        // States() takes the lock itself. Holding m_lock here as well would lock a non-recursive
        // mutex twice on one thread.
        const std::vector<int> states = States();
        return std::find(states.begin(), states.end(), state) != states.end();
    }

private:
    CStreamPlayer& m_player;
    std::mutex m_lock;
    std::vector<int> m_states;
};

class StreamPlayerTest : public CRecordingSiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // Device times are local: a zone away from UTC shows a mixed-up time basis.
        const char* zone = std::getenv("TZ");
        // Copies the value because a later setenv may invalidate the pointer from getenv. An unset
        // zone is kept as an empty string, which TearDownTestSuite turns back into unsetenv.
        s_previousZone = zone != nullptr ? zone : "";
        setenv("TZ", "Asia/Kolkata", 1);
        // The C library picks up the changed zone here, before the site starts. The zone is 5
        // hours 30 minutes ahead of UTC, so local time taken for UTC is 19800 seconds off and
        // misses the short files used below.
        tzset();
        CRecordingSiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        // The site goes first, so it never sees the zone change while it runs.
        CRecordingSiteTest::TearDownTestSuite();
        if (s_previousZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", s_previousZone.c_str(), 1);
        tzset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        CSystemParamMgr::GetInstance()->Init();
        CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
        ASSERT_NE(pParam, nullptr);
        // Both folders lie in the temporary directory, which removes its contents when the fixture
        // goes.
        ASSERT_TRUE(pParam->SetCaptureFile(m_mediaDir.filePath("capture").toStdString()));
        ASSERT_TRUE(pParam->SetVideoFile(m_mediaDir.filePath("video").toStdString()));
        m_deviceUser = Login("DVR-1");
        m_nvrUser = Login("NVR-1");
        ASSERT_GE(m_deviceUser, 0);
        ASSERT_GE(m_nvrUser, 0);
    }
    void TearDown() override
    {
        DLK_Logout_V30(m_deviceUser);
        DLK_Logout_V30(m_nvrUser);
        CSystemParamMgr::GetInstance()->Fini();
        CRecordingSiteTest::TearDown();
    }
    // Builds a fresh parameter object on each call, since SetParam takes ownership of it. Passing
    // -1 as the user gives parameters that are complete except for the login.
    std::unique_ptr<CStreamPlayerParam> Param(std::int32_t user)
    {
        auto param = std::make_unique<CStreamPlayerParam>();
        // winId() creates the native window if there is none yet, so the widget need not be shown.
        param->Window = m_window.winId();
        param->UserID = user;
        param->ChannelNo = 1;
        param->GroupName = "Lobby";
        param->StreamName = "Door";
        return param;
    }

    static inline std::string s_previousZone;
    CTempAppDir m_appDir;
    QTemporaryDir m_mediaDir;
    QWidget m_window;
    // -1 means not logged in. 0 is a valid login, which is why SetUp accepts results from 0 up.
    std::int32_t m_deviceUser = -1;
    std::int32_t m_nvrUser = -1;
};

TEST_F(StreamPlayerTest, SingleListPlaysEachFileAndEndsAfterTheLast)
{
    // Two files of two seconds with a three second gap: 10:00:00 to 10:00:02 and 10:00:05 to
    // 10:00:07. They are handed over by address, so they are declared before the player and
    // outlive it.
    CDVRContinuousFile first("a", 0, Yesterday(10), Yesterday(10, 0, 2), 0, false);
    CDVRContinuousFile second("b", 0, Yesterday(10, 0, 5), Yesterday(10, 0, 7), 0, false);
    CStreamPlayer player(false);
    CPlayerStates states(player);
    ASSERT_TRUE(player.SetParam(Param(m_deviceUser)));
    ASSERT_TRUE(player.SetFileList({&first, &second}));
    // Before the first file: it plays from its start.
    ASSERT_TRUE(player.StartPlayback(Yesterday(9, 59)));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.GetCurrentFile().get(), &first);
    // The playing time is negative until there is one to report, so the range checks wait for it.
    ASSERT_TRUE(WaitFor([&] { return player.GetPlayingTime() >= 0; }));
    const std::int64_t shown = player.GetPlayingTime();
    EXPECT_GE(shown, Yesterday(10));
    // The limit is the end of the second file, because playback may already have moved on when the
    // time is read.
    EXPECT_LE(shown, Yesterday(10, 0, 7));
    EXPECT_TRUE(WaitFor([&] { return states.Saw(CStreamPlayer::STATE_ALL_ENDED); }));
    EXPECT_FALSE(player.IsPlaying());
    // The start of the first file counts as STARTED only. The single NEXT_FILE is the step over
    // the gap to the second file.
    const std::vector<int> expected{CStreamPlayer::STATE_STARTED, CStreamPlayer::STATE_NEXT_FILE,
                                    CStreamPlayer::STATE_ALL_ENDED};
    EXPECT_EQ(states.States(), expected);
}

TEST_F(StreamPlayerTest, ControlsJumpsAndRefusals)
{
    CDVRContinuousFile file("a", 0, Yesterday(10), Yesterday(10, 10), 0, false);
    CStreamPlayer player(false);
    CPlayerStates states(player);
    // The observer is already attached, and the sequence expected at the end begins with STARTED.
    // The refused calls up to the first successful start must therefore notify nobody.
    EXPECT_FALSE(player.StartPlayback(Yesterday(10)));
    EXPECT_EQ(player.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                                                   CStreamPlayer::STREAM_PLAYER_ERROR_NO_PARAM));
    auto noWindow = Param(m_deviceUser);
    noWindow->Window = 0;
    EXPECT_FALSE(player.SetParam(std::move(noWindow)));
    EXPECT_EQ(player.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CStreamPlayer::STREAM_PLAYER_ERROR_BAD_ARGUMENT));
    // SetParam accepts a missing login; it is StartPlayback that refuses it.
    ASSERT_TRUE(player.SetParam(Param(-1)));
    ASSERT_TRUE(player.SetFileList({&file}));
    EXPECT_FALSE(player.StartPlayback(Yesterday(10, 1)));
    EXPECT_EQ(player.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CStreamPlayer::STREAM_PLAYER_ERROR_DEVICE_LOGIN));
    ASSERT_TRUE(player.SetParam(Param(m_deviceUser)));
    // 11:00 lies after the file's end at 10:10 and no later file follows. A time before the first
    // file, as in the test above, does start.
    EXPECT_FALSE(player.StartPlayback(Yesterday(11)));
    EXPECT_EQ(player.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                                                   CStreamPlayer::STREAM_PLAYER_ERROR_NO_FILE));

    ASSERT_TRUE(player.StartPlayback(Yesterday(10, 1)));
    // Parameters cannot be replaced while a file plays.
    EXPECT_FALSE(player.SetParam(Param(m_deviceUser)));
    EXPECT_EQ(player.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                                                   CStreamPlayer::STREAM_PLAYER_ERROR_BUSY));
    ASSERT_TRUE(player.Pause(true));
    EXPECT_TRUE(player.IsPaused());
    ASSERT_TRUE(player.Pause(false));
    // Setting the speed it already has succeeds without a notification: the expected list has
    // nothing between RESUMED and FASTER.
    EXPECT_EQ(player.SetSpeed(0), 0);
    ASSERT_TRUE(player.Fast());
    // The speed is a step relative to normal, so one Fast() from 0 gives 1.
    EXPECT_EQ(player.GetSpeed(), 1);
    ASSERT_TRUE(player.PlayNormal());
    EXPECT_EQ(player.GetSpeed(), 0);
    // A jump inside the same file is reported as NEXT_FILE too, which is the entry after NORMAL in
    // the expected list.
    ASSERT_TRUE(player.SetPlaybackTime(Yesterday(10, 5)));
    // Playback was near 10:01, so the time has to pass 10:05 before the upper limit says anything
    // about where the jump landed.
    ASSERT_TRUE(WaitFor([&] { return player.GetPlayingTime() >= Yesterday(10, 5); }));
    EXPECT_LT(player.GetPlayingTime(), Yesterday(10, 6));
    // Past the last file: the list still has the old file, so this is an exception.
    EXPECT_FALSE(player.SetPlaybackTime(Yesterday(12)));
    EXPECT_FALSE(player.IsPlaying());
    const std::vector<int> expected{
        CStreamPlayer::STATE_STARTED, CStreamPlayer::STATE_PAUSED, CStreamPlayer::STATE_RESUMED,
        CStreamPlayer::STATE_FASTER,  CStreamPlayer::STATE_NORMAL, CStreamPlayer::STATE_NEXT_FILE,
        CStreamPlayer::StatePlayException};
    EXPECT_EQ(states.States(), expected);
}

TEST_F(StreamPlayerTest, AStreamCutMidFileEndsWithAnException)
{
    CDVRContinuousFile file("a", 0, Yesterday(10), Yesterday(10, 10), 0, false);
    CStreamPlayer player(false);
    CPlayerStates states(player);
    ASSERT_TRUE(player.SetParam(Param(m_deviceUser)));
    ASSERT_TRUE(player.SetFileList({&file}));
    ASSERT_TRUE(player.StartPlayback(Yesterday(10)));
    // The file is ten minutes long, so the cut comes well before its natural end and cannot be
    // mistaken for STATE_ALL_ENDED.
    s_pSite->Simulator().DropLinks(QStringLiteral("DVR-1"));
    EXPECT_TRUE(WaitFor([&] { return states.Saw(CStreamPlayer::StatePlayException); }));
    EXPECT_FALSE(player.IsPlaying());
    // Gives TearDown a fresh login to log out, in place of the one whose link was dropped.
    m_deviceUser = Login("DVR-1");
}

// The parameter is the playback priority stored in the system parameters.
class MixedPlayerCase : public StreamPlayerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(MixedPlayerCase, PriorityPicksTheListAndTheOtherListTakesOver)
{
    const int priority = GetParam();
    CSystemParamMgr::GetInstance()->GetSystemParam()->SetPlaybackPriority(priority);
    // The files overlap from 11:00:02 to 11:00:04. The start at 11:00:03 is inside both, so the
    // priority alone decides which list plays.
    CDVRContinuousFile device("dvr", 0, Yesterday(11), Yesterday(11, 0, 4), 0, false);
    CNVRContinuousFile nvr("nvr", 0, Yesterday(11, 0, 2), Yesterday(11, 0, 6), 0, false, false);
    CMixStreamPlayerEx player(false);
    CPlayerStates states(player);
    auto param = std::make_unique<CMixStreamPlayerParam>();
    param->Window = m_window.winId();
    param->UserID = m_deviceUser;
    param->ChannelNo = 1;
    param->NVRUserID = m_nvrUser;
    param->NVRChannelNo = 33;
    ASSERT_TRUE(player.SetParam(std::move(param)));
    ASSERT_TRUE(player.SetFileLists({&device}, {&nvr}));
    ASSERT_TRUE(player.StartPlayback(Yesterday(11, 0, 3)));
    // Priority 1 picks the NVR list, 0 the device list.
    EXPECT_EQ(player.IsPlayingNvrFile(), priority == 1);
    // Both files begin before 11:00:03, yet the current file starts exactly there: it covers only
    // the part from the requested time on.
    EXPECT_EQ(player.GetCurrentFile()->GetStartTime(), Yesterday(11, 0, 3));
    if (priority == 0) {
        // After the device file the NVR file goes on from where it ended.
        EXPECT_TRUE(WaitFor([&] { return states.Saw(CStreamPlayer::STATE_NEXT_FILE); }));
        // Only two seconds of the NVR file remain, 11:00:04 to 11:00:06, so it may have ended
        // before this check runs.
        EXPECT_TRUE(player.IsPlayingNvrFile() || states.Saw(CStreamPlayer::STATE_ALL_ENDED));
    }
    // With priority 1 the NVR file runs past the end of the device file, so no change of list is
    // awaited, only the end.
    EXPECT_TRUE(WaitFor([&] { return states.Saw(CStreamPlayer::STATE_ALL_ENDED); }));
    EXPECT_FALSE(states.Saw(CStreamPlayer::StatePlayException));
}

INSTANTIATE_TEST_SUITE_P(Priority, MixedPlayerCase, ::testing::Values(0, 1));

TEST_F(StreamPlayerTest, MixedJumpToATimeOnlyTheNvrHolds)
{
    CDVRContinuousFile device("dvr", 0, Yesterday(11), Yesterday(11, 0, 4), 0, false);
    CNVRContinuousFile nvr("nvr", 0, Yesterday(11, 0, 2), Yesterday(11, 0, 30), 0, false, false);
    CMixStreamPlayerEx player(false);
    CPlayerStates states(player);
    auto param = std::make_unique<CMixStreamPlayerParam>();
    param->Window = m_window.winId();
    param->UserID = m_deviceUser;
    param->ChannelNo = 1;
    // The missing NVR login does not stop SetParam or the start. At 11:00:00 only the device has a
    // file, as the NVR's begins two seconds later.
    param->NVRUserID = -1;
    ASSERT_TRUE(player.SetParam(std::move(param)));
    ASSERT_TRUE(player.SetFileLists({&device}, {&nvr}));
    ASSERT_TRUE(player.StartPlayback(Yesterday(11)));
    EXPECT_FALSE(player.IsPlayingNvrFile());
    // Only the NVR holds it, and the NVR is not logged in.
    EXPECT_FALSE(player.SetPlaybackTime(Yesterday(11, 0, 20)));
    EXPECT_EQ(player.GetErrorCode(), MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                                                   CStreamPlayer::STREAM_PLAYER_ERROR_NVR_LOGIN));
    // A failed jump ends playback; it does not carry on from the old position.
    EXPECT_FALSE(player.IsPlaying());
    // Past both lists: a plain stop.
    ASSERT_TRUE(player.StartPlayback(Yesterday(11)));
    // The single-list player reports an exception for such a jump, while this one reports STOPPED.
    // Only the last state is checked, since the list also holds those of the first run.
    EXPECT_FALSE(player.SetPlaybackTime(Yesterday(12)));
    EXPECT_EQ(states.States().back(), CStreamPlayer::STATE_STOPPED);
}

} // namespace
