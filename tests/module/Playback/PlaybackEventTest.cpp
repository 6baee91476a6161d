// Event search by motion and by alarm input, and the four event players kept in step.
#include "../PreviewEx/PreviewFixture.h"

#include "module/Playback/PlaybackEvent/PlaybackEvent.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"

#include <QDateTime>
#include <QWidget>

#include <algorithm>
#include <set>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

using Action = CPlaybackEvent::SlotAction;

// The kind and number of an error code, for comparison in one value.
std::pair<int, int> ErrorOf(const CBaseErrorCode& object)
{
    int kind = 0;
    int number = 0;
    object.SplitErrorCode(kind, number);
    return {kind, number};
}

// The kind packs the module into the upper 16 bits and the library into the lower ones, while the
// number travels beside it. Comparing the pair therefore checks who reported the error as well as
// which one it was.
std::pair<int, int> OwnError(int number)
{
    return {ERROR_MODULE_PLAYBACK << 16 | ERROR_LIBRARY_MODULE, number};
}

// Built in local time from the date at the moment of the call. Going back a whole day means that
// any hour asked for already lies in the past.
int64_t Yesterday(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute, second))
        .toSecsSinceEpoch();
}

// SyncActions is static and takes only numbers, so the rule is tested without a device or a
// window. Entry i of starts, times and the result belongs to slot i.
TEST(PlaybackEventSyncTest, SlotsAheadOrOnLaterFilesWaitForTheSlowest)
{
    // An arbitrary base. Only the differences matter: file + 5 against file + 8 is a lead of three
    // seconds.
    const int64_t file = 1000;
    // In starts, -1 is a slot without a file; in times, it is a slot that has not reported a time.
    // The slowest slot is resumed, a lead of three seconds pauses and a lead of two changes
    // nothing, so a slot near the limit is not switched back and forth. A slot on a later file is
    // paused whatever its time. One that has a file but no time is resumed, since it has to run to
    // get one.
    struct Case {
        const char* name;
        std::vector<int64_t> starts;
        std::vector<int64_t> times;
        std::vector<Action> expected;
    } cases[] = {
        {"four seconds ahead", {file, file}, {file + 5, file + 9}, {Action::Resume, Action::Pause}},
        {"three seconds ahead", {file, file}, {file + 5, file + 8}, {Action::Resume, Action::Pause}},
        {"two seconds ahead", {file, file}, {file + 5, file + 7}, {Action::Resume, Action::None}},
        {"caught up", {file, file}, {file + 9, file + 9}, {Action::Resume, Action::Resume}},
        {"later file", {file, file + 600}, {file + 5, file + 600}, {Action::Resume, Action::Pause}},
        {"no time yet", {file, file}, {file + 5, -1}, {Action::Resume, Action::Resume}},
        {"no file", {file, -1}, {file + 5, -1}, {Action::Resume, Action::None}},
        {"nobody", {-1, -1}, {-1, -1}, {Action::None, Action::None}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPlaybackEvent::SyncActions(c.starts, c.times), c.expected) << c.name;
}

// Tests against the simulated DVR-E, logged in afresh for each test. The site itself is started
// once for the suite, so whatever a test changes in the simulator stays until it is undone.
class PlaybackEventTest : public CPreviewSiteTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(SourceDir() + "/tests/module/Playback/event-site.json");
    }

    void SetUp() override
    {
        // The base fixture goes first. A fatal assertion further down ends SetUp, and GoogleTest
        // then skips the test body, so the bodies can use m_hDevice without checking it.
        CPreviewSiteTest::SetUp();
        // The device reads the alarm inputs of its IP cameras when one of them comes online.
        ASSERT_TRUE(s_pSite->Simulator().SetIpChannelOnline("DVR-E", 34, false));
        // The login takes place while channel 34 is offline. Bringing the channel online
        // afterwards gives the change that makes the device read the inputs, and the refresh then
        // updates the client before a test looks one up.
        m_hDevice = AddSiteDevice("DVR-E");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        ASSERT_TRUE(s_pSite->Simulator().SetIpChannelOnline("DVR-E", 34, true));
        ASSERT_TRUE(m_hDevice->RefreshDevice());
    }
    void TearDown() override
    {
        // Faults live in the simulator, which outlives this test. One that was set but not used up
        // would otherwise hit the next test's requests.
        s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-E"));
        CPreviewSiteTest::TearDown();
    }

    CHandle<CChannel> Channel(int channelNo)
    {
        return m_hDevice->GetChannelByChannelNo(channelNo);
    }
    // Looks through the device's current list on each call and returns an empty handle if no input
    // has the number. FindEventFiles refuses an empty handle, so a missing input shows up as a
    // failed search.
    CHandle<CAlarmIn> AlarmIn(int alarmInNo)
    {
        std::vector<CHandle<CAlarmIn>> alarmIns;
        m_hDevice->GetAlarmIns(alarmIns);
        for (const CHandle<CAlarmIn>& hAlarmIn : alarmIns) {
            if (hAlarmIn->GetAlarmInNo() == alarmInNo)
                return hAlarmIn;
        }
        return {};
    }
    // Every video channel of DVR-E bound to a window, after an alarm-input search.
    bool BindFourChannels(CPlaybackEvent& events)
    {
        // The search has to come first because SetPlayChannels accepts only channels that the last
        // search found.
        if (!events.FindEventFiles(AlarmIn(32), Yesterday(6), Yesterday(8)))
            return false;
        std::vector<WId> windows;
        for (QWidget& window : m_windows)
            windows.push_back(window.winId());
        // The three lists run in parallel by slot: slot 0 shows channel 1 in the first window as
        // "Door", slot 3 shows channel 34 in the fourth as "Yard".
        return events.SetPlayChannels({1, 2, 33, 34}, windows, {"Door", "Hall", "Gate", "Yard"},
                                      "Site");
    }
    template <typename Test>
    static bool AllPlayers(CPlaybackEvent& events, Test test)
    {
        // Goes through all slots, bound or not, and dereferences each player, so it is meant for
        // use after BindFourChannels.
        for (int slot = 0; slot < CPlaybackEvent::kSlotCount; ++slot) {
            if (!test(*events.GetPlayer(slot)))
                return false;
        }
        return true;
    }

    CHandle<CDevice> m_hDevice;
    // Members of the fixture, so the windows outlive the CPlaybackEvent that a test body creates
    // and that holds their ids.
    QWidget m_windows[CPlaybackEvent::kSlotCount];
};

TEST_F(PlaybackEventTest, MotionSearchFindsTheChannelsEventsAndClipsTheFirstToTheStart)
{
    CPlaybackEvent events;
    // Two hours of ten-minute files, every third a motion recording with its event ten
    // seconds in, lasting ten seconds.
    ASSERT_TRUE(events.FindEventFiles(Channel(2), Yesterday(6), Yesterday(8)));
    const PlaybackFileList files = events.GetResultFiles();
    // Two hours hold twelve ten-minute files, and every third of them makes four.
    ASSERT_EQ(files.size(), 4u);
    for (const CPlaybackFile* pFile : files) {
        EXPECT_EQ(pFile->GetFileKind(), PLAYBACK_FILE_DVR_EVENT);
        EXPECT_EQ(pFile->GetEndTime() - pFile->GetStartTime(), 10);
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(pFile->GetStartTime()).time().second(), 10);
        // Played with half a minute each side.
        EXPECT_EQ(pFile->GetPlayStartTime(), pFile->GetStartTime() - 30);
    }
    const CPlaybackEvent::ChannelMap map = events.GetEventFiles();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first, 2);
    // The lists hold pointers, so equality means that the map refers to the same file objects as
    // the result list, not to equal copies.
    EXPECT_EQ(map.begin()->second, files);

    // A search from the middle of an event lists it from there.
    const int64_t eventStart = files[1]->GetStartTime();
    // Both times are copied out now because the next search replaces the results that files points
    // into.
    const int64_t eventEnd = files[1]->GetEndTime();
    ASSERT_TRUE(events.FindEventFiles(Channel(2), eventStart + 4, Yesterday(8)));
    const PlaybackFileList clipped = events.GetResultFiles();
    ASSERT_FALSE(clipped.empty());
    // Only the start moves. An event of ten seconds searched from its fourth second is listed with
    // the six seconds that remain.
    EXPECT_EQ(clipped.front()->GetStartTime(), eventStart + 4);
    EXPECT_EQ(clipped.front()->GetEndTime(), eventEnd);
}

TEST_F(PlaybackEventTest, AlarmInputEventsAreListedOnceAndFiledUnderEveryNamedChannel)
{
    ASSERT_FALSE(AlarmIn(33).Empty());
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(AlarmIn(33), Yesterday(6), Yesterday(8)));
    const PlaybackFileList files = events.GetResultFiles();
    ASSERT_EQ(files.size(), 2u);
    for (const CPlaybackFile* pFile : files)
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(pFile->GetStartTime()).time().second(), 5);
    const CPlaybackEvent::ChannelMap map = events.GetEventFiles();
    std::vector<int32_t> channels;
    for (const auto& entry : map) {
        channels.push_back(entry.first);
        // The same two objects appear under each channel, so an event that names four channels is
        // still one entry in the result list.
        EXPECT_EQ(entry.second, files) << "channel " << entry.first;
    }
    // The comparison also relies on the map giving its keys in ascending order.
    EXPECT_EQ(channels, (std::vector<int32_t>{1, 2, 33, 34}));
}

TEST_F(PlaybackEventTest, RunsCutShortAtFourThousandContinueWithoutRepeats)
{
    CHandle<CDevice> hCamera = AddSiteDevice("IPC-E");
    ASSERT_TRUE(hCamera->Login());
    const CHandle<CChannel> hLane = hCamera->GetChannelByChannelNo(1);
    // A twenty-second motion recording after another: 4320 events in a day.
    const int64_t dayStart = Yesterday(0);
    // The last second of the same day. At one event every 20 seconds, 86400 / 20 gives the 4320
    // expected below, more than a single run returns.
    const int64_t dayEnd = Yesterday(23, 59, 59);
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(hLane, dayStart, dayEnd));
    PlaybackFileList files = events.GetResultFiles();
    EXPECT_EQ(files.size(), 4320u);
    std::set<int64_t> starts;
    for (const CPlaybackFile* pFile : files)
        starts.insert(pFile->GetStartTime());
    // Duplicates collapse in the set, so equal sizes prove that no start is listed twice. The
    // total alone would not show a repeat that hides a gap where one run continues the other.
    EXPECT_EQ(starts.size(), files.size());

    // A device that answers every run from its first recording ends the search, once.
    ASSERT_TRUE(s_pSite->Simulator().SetFault("IPC-E", "findstuck", 0, -1));
    // The search still succeeds here: a run that brings nothing new is taken as the end, and the
    // entries of the first run are kept.
    ASSERT_TRUE(events.FindEventFiles(hLane, dayStart, dayEnd));
    files = events.GetResultFiles();
    starts.clear();
    for (const CPlaybackFile* pFile : files)
        starts.insert(pFile->GetStartTime());
    EXPECT_EQ(starts.size(), files.size());
    EXPECT_LE(files.size(), CPlaybackEvent::kMaxRunEntries);
    // TearDown clears the faults of DVR-E only, so this camera's fault has to be removed here.
    s_pSite->Simulator().ClearFaults("IPC-E");
}

TEST_F(PlaybackEventTest, RefusedRequestsKeepOrSetTheirReasons)
{
    CPlaybackEvent events;
    std::vector<CHandle<CChannel>> channels;
    m_hDevice->GetChannels(channels);
    // The zero channel is found by its type, so the test does not depend on its place in the list.
    const auto zero = std::find_if(channels.begin(), channels.end(), [](const auto& hChannel) {
        return hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO;
    });
    ASSERT_NE(zero, channels.end());
    // A marker that no search sets. If it is still there afterwards, the refusal of the zero
    // channel left the earlier error alone.
    events.SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, 77);
    EXPECT_FALSE(events.FindEventFiles(*zero, Yesterday(6), Yesterday(8)));
    EXPECT_EQ(ErrorOf(events), OwnError(77));

    // The device refuses the search, or fails it on the way.
    ASSERT_TRUE(s_pSite->Simulator().SetFault("DVR-E", "find", DLK_ERR_NO_RIGHT, 1));
    EXPECT_FALSE(events.FindEventFiles(Channel(1), Yesterday(6), Yesterday(8)));
    // The module is the same but the library part names the device link, and the number is the
    // device's own code passed on unchanged.
    EXPECT_EQ(ErrorOf(events),
              std::make_pair(ERROR_MODULE_PLAYBACK << 16 | ERROR_LIBRARY_DEVLINK,
                             static_cast<int>(DLK_ERR_NO_RIGHT)));
    // The earlier fault refused the start of the search; this one lets it start and fails while
    // results are fetched. Each is set for one request, so the search after them succeeds.
    ASSERT_TRUE(s_pSite->Simulator().SetFault("DVR-E", "findnext", DLK_ERR_DEVICE_TIMEOUT, 1));
    EXPECT_FALSE(events.FindEventFiles(Channel(1), Yesterday(6), Yesterday(8)));
    EXPECT_EQ(ErrorOf(events).second, static_cast<int>(DLK_ERR_DEVICE_TIMEOUT));

    // Binding needs a found channel and at most four.
    ASSERT_TRUE(events.FindEventFiles(Channel(1), Yesterday(6), Yesterday(8)));
    const WId window = m_windows[0].winId();
    // The search was for channel 1, so channel 2 is not among the found ones although the device
    // has it.
    EXPECT_FALSE(events.SetPlayChannels({2}, {window}, {"Hall"}, "Site"));
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_INVALID));
    EXPECT_FALSE(events.SetPlayChannels({1, 1, 1, 1, 1}, std::vector<WId>(5, window),
                                        std::vector<std::string>(5, "Door"), "Site"));
    // One channel with two windows: the lists must agree in length.
    EXPECT_FALSE(events.SetPlayChannels({1}, {window, window}, {"Door"}, "Site"));
    // None of the bindings above succeeded, so there is nothing to start, and Pause has nothing to
    // act on either.
    EXPECT_FALSE(events.StartPlay(Yesterday(6)));
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_INVALID));
    EXPECT_FALSE(events.Pause(true));

    // A device that is gone from the network.
    m_hDevice->Logout();
    EXPECT_FALSE(events.FindEventFiles(Channel(1), Yesterday(6), Yesterday(8)));
    // The error tells which kind of source was asked for: a channel gives the camera error, an
    // alarm input the alarm-input error. An empty alarm-input handle is reported like one whose
    // device is logged out.
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_CAMERA));
    EXPECT_FALSE(events.FindEventFiles(AlarmIn(32), Yesterday(6), Yesterday(8)));
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_ALARM_IN));
    EXPECT_FALSE(events.FindEventFiles(CHandle<CAlarmIn>(), Yesterday(6), Yesterday(8)));
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_ALARM_IN));
}

TEST_F(PlaybackEventTest, FourChannelsPlayPauseSeekAndStopTogether)
{
    CPlaybackEvent events;
    ASSERT_TRUE(BindFourChannels(events));
    const PlaybackFileList files = events.GetResultFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(events.GetPlayChannels(), (std::vector<int32_t>{1, 2, 33, 34}));
    EXPECT_NE(events.GetDownloader(3), nullptr);
    // Slots count from 0, so 3 is the last of four and 4 is already outside.
    EXPECT_EQ(events.GetDownloader(4), nullptr);

    ASSERT_TRUE(events.StartPlay(files[0]->GetStartTime()));
    EXPECT_TRUE(events.IsPlaying());
    EXPECT_TRUE(AllPlayers(events, [](CStreamPlayer& p) { return p.IsPlaying(); }));
    // IsPlaying is true as soon as StartPlay returns, but the playing time stays -1 until a player
    // reports one.
    ASSERT_TRUE(WaitUntil([&] { return events.GetPlayingTime() != -1; }, 20000));
    // Nothing else may start while it plays.
    EXPECT_FALSE(events.FindEventFiles(Channel(1), Yesterday(6), Yesterday(8)));
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_INVALID));
    // The players are working on these files, so the list can be cleared only after StopPlay, as
    // the end of the test does.
    EXPECT_FALSE(events.ClearEventFiles());
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_INVALID));

    ASSERT_TRUE(events.Pause(true));
    EXPECT_TRUE(AllPlayers(events, [](CStreamPlayer& p) { return p.IsPaused(); }));
    ASSERT_TRUE(events.PlayNormal());

    // The second event, on every channel.
    const int64_t second = files[1]->GetStartTime();
    ASSERT_TRUE(events.SetPlaybackTime(second));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const int64_t time = events.GetPlayingTime();
            // An event plays with 30 seconds on each side, so a time shortly before its start
            // already belongs to it.
            return time >= second - 30 && time <= files[1]->GetEndTime() + 30;
        },
        20000));
    // The group's time is a single value and would not show a slot left on the first event, so
    // each slot's own file is checked.
    for (int slot = 0; slot < CPlaybackEvent::kSlotCount; ++slot) {
        const std::shared_ptr<CPlaybackFile> pFile = events.GetPlayer(slot)->GetCurrentFile();
        ASSERT_NE(pFile, nullptr) << slot;
        EXPECT_EQ(pFile->GetStartTime(), second) << slot;
    }

    events.StopPlay();
    EXPECT_FALSE(events.IsPlaying());
    EXPECT_EQ(events.GetPlayingTime(), -1);
    EXPECT_TRUE(events.ClearEventFiles());
    EXPECT_TRUE(events.GetResultFiles().empty());
    // Clearing the files drops the binding as well, because its channels came from those results.
    EXPECT_TRUE(events.GetPlayChannels().empty());
}

TEST_F(PlaybackEventTest, SwitchedChannelJoinsPausedAtTheGroupsTime)
{
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(AlarmIn(32), Yesterday(6), Yesterday(8)));
    const PlaybackFileList files = events.GetResultFiles();
    ASSERT_FALSE(files.empty());
    // Two of the four slots are bound. Slot 2 is therefore refused although channel 33 was found,
    // and channel 40 is refused although slot 1 is bound.
    ASSERT_TRUE(events.SetPlayChannels({1, 2}, {m_windows[0].winId(), m_windows[1].winId()},
                                       {"Door", "Hall"}, "Site"));
    // A slot or a channel outside the binding is refused.
    EXPECT_FALSE(events.SwitchChannel(2, 33, "Gate"));
    EXPECT_FALSE(events.SwitchChannel(1, 40, "None"));
    EXPECT_EQ(ErrorOf(events), OwnError(CPlaybackEvent::EVENT_ERROR_INVALID));

    ASSERT_TRUE(events.StartPlay(files[0]->GetStartTime()));
    // The group's time comes from the slots that stay; slot 1 alone having a time is not enough.
    ASSERT_TRUE(WaitUntil([&] { return events.GetPlayer(0)->GetPlayingTime() != -1; }, 20000));
    ASSERT_TRUE(events.Pause(true));
    ASSERT_TRUE(events.SwitchChannel(1, 34, "Yard"));
    EXPECT_EQ(events.GetPlayChannels(), (std::vector<int32_t>{1, 34}));
    CStreamPlayer* pSwitched = events.GetPlayer(1);
    EXPECT_TRUE(pSwitched->IsPlaying());
    // The new channel takes over the group's pause as well as its position; if it ran on, it would
    // leave slot 0 behind.
    EXPECT_TRUE(pSwitched->IsPaused());
    const std::shared_ptr<CPlaybackFile> pFile = pSwitched->GetCurrentFile();
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(pFile->GetStartTime(), files[0]->GetStartTime());
    events.StopPlay();
}

TEST_F(PlaybackEventTest, LogoutOfTheSearchedDeviceReleasesThePlayers)
{
    CPlaybackEvent events;
    ASSERT_TRUE(BindFourChannels(events));
    ASSERT_TRUE(events.StartPlay(events.GetResultFiles().front()->GetStartTime()));
    m_hDevice->Logout();
    // Checked without waiting: the players have already been stopped when Logout returns.
    EXPECT_FALSE(events.IsPlaying());
    for (int slot = 0; slot < CPlaybackEvent::kSlotCount; ++slot)
        EXPECT_FALSE(events.GetPlayer(slot)->IsPlaying()) << slot;
    EXPECT_FALSE(events.StartPlay(Yesterday(6)));
}

} // namespace
