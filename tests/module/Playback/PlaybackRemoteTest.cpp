// One camera's recordings searched, played and downloaded through the playback controller,
// and several controllers kept at one moment.
#include "../PreviewEx/PreviewFixture.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackRemote/SynPlaybackRemote.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"

#include <QDateTime>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Records the controller's state at each notification, so a test can ask later about states that
// have already passed. It keeps a reference, so it must be declared after the controller and is
// then destroyed, and detached, before it.
class CRemoteStates : public CObserver
{
public:
    explicit CRemoteStates(CPlaybackRemote& remote) : m_remote(remote) { Attach(&m_remote); }
    ~CRemoteStates() override { Detach(&m_remote); }
    void Update() override
    {
        // Notifications may arrive on another thread while the test polls Saw, so each access to
        // the list takes the lock.
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_remote.GetState());
    }
    bool Saw(int state)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::find(m_states.begin(), m_states.end(), state) != m_states.end();
    }
    // Saw tells whether a state ever occurred; this tells how often, for tests that must show a
    // notification was not repeated.
    int Count(int state)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return static_cast<int>(std::count(m_states.begin(), m_states.end(), state));
    }

private:
    CPlaybackRemote& m_remote;
    std::mutex m_lock;
    std::vector<int> m_states;
};

int ErrorNumber(const CBaseErrorCode& object)
{
    int kind = 0;
    int number = 0;
    object.SplitErrorCode(kind, number);
    // An error of another kind is moved to -1000 and below, so it cannot pass for one of the
    // controller's own numbers: a foreign 7 becomes -1007.
    return kind == (ERROR_MODULE_PLAYBACK << 16) ? number : -1000 - number;
}

int64_t Yesterday(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute, second))
        .toSecsSinceEpoch();
}

// Tests on DVR-1, which is added only when a test first asks for a camera. Tests that need no
// device, or add it themselves, leave m_hDevice empty.
class PlaybackRemoteTest : public CPreviewSiteTest
{
protected:
    // A camera entry of DVR-1's channel; the device is added once.
    CHandle<CStream> Camera(int channelNo)
    {
        // The first call adds the device and fills m_hDevice. Later calls put another channel of
        // that same device into a group, so two controllers can share one login.
        if (m_hDevice.Empty())
            return AddCamera("DVR-1", channelNo, &m_hDevice);
        CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Yard/..");
        return hGroup.Empty() ? CHandle<CStream>()
                              : hGroup->AddStream(m_hDevice->GetChannelByChannelNo(channelNo), -1);
    }
    // A bound controller with yesterday's 10:00 to 12:00 found.
    bool BindAndSearch(CPlaybackRemote& remote, int channelNo, PlaybackFileList* pFiles = nullptr)
    {
        CHandle<CStream> hStream = Camera(channelNo);
        if (hStream.Empty())
            return false;
        remote.SetStream(hStream);
        PlaybackFileList files;
        const bool ok = remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, "");
        if (pFiles != nullptr)
            *pFiles = files;
        // A search that succeeds without finding anything counts as a failure here, because the
        // callers go on to play or download what was found.
        return ok && !files.empty();
    }

    CHandle<CDevice> m_hDevice;
    QWidget m_window;
};

TEST_F(PlaybackRemoteTest, UnboundAndZeroChannelCamerasRefuseEverything)
{
    CPlaybackRemote remote;
    PlaybackFileList files;
    EXPECT_FALSE(remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, ""));
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_NO_CAMERA);

    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    // The tests count on the site's fifth channel being the zero channel; this check fails plainly
    // if the site data changes.
    ASSERT_EQ(channels[4]->GetChannelInfo()->ChannelType, CHANNEL_TYPE_ZERO);
    CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Zero");
    remote.SetStream(hGroup->AddStream(channels[4], -1));
    // SetStream does not keep a zero channel, so the controller stays unbound and the calls below
    // are refused in the same way as with no camera at all.
    EXPECT_TRUE(remote.GetStream().Empty());
    EXPECT_FALSE(remote.PlayByTime(m_window.winId(), Yesterday(10)));
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_NO_CAMERA);
    EXPECT_FALSE(remote.StartDownloadByTime(Yesterday(10), Yesterday(11)));
}

TEST_F(PlaybackRemoteTest, SearchPlayJumpAndRefusalsWhilePlaying)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    remote.SetStream(hStream);
    // Nothing found yet.
    EXPECT_FALSE(remote.PlayByTime(m_window.winId(), Yesterday(10)));
    // With a camera bound but no search made, the reason is missing files, not a missing camera.
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_NO_FILES);

    PlaybackFileList files;
    ASSERT_TRUE(remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, ""));
    ASSERT_FALSE(files.empty());
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end(), [](auto* a, auto* b) {
        return a->GetStartTime() < b->GetStartTime();
    }));
    int64_t start = 0;
    int64_t end = 0;
    int32_t type = 0;
    int32_t lock = 0;
    // Not empty beforehand, so the check below proves that the call wrote the card number.
    std::string card = "x";
    remote.GetSearchParam(start, end, type, lock, card);
    EXPECT_EQ(start, Yesterday(10));
    EXPECT_EQ(end, Yesterday(12));
    EXPECT_EQ(type, 255);
    EXPECT_TRUE(card.empty());
    EXPECT_EQ(remote.GetDownloadSize(Yesterday(10), Yesterday(11)),
              CPlaybackRemote::DownloadSizeOf(files, Yesterday(10), Yesterday(11)));
    // A range that ends before it starts has size 0 and is not turned round.
    EXPECT_EQ(remote.GetDownloadSize(Yesterday(11), Yesterday(10)), 0u);

    ASSERT_TRUE(remote.PlayByTime(m_window.winId(), Yesterday(10, 30)));
    EXPECT_TRUE(states.Saw(CPlaybackRemote::StatePlayStart));
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= Yesterday(10, 30); }, 15000));
    // Together with the wait this gives the time both bounds: playback has reached the requested
    // moment but has not landed far beyond it.
    EXPECT_LT(remote.GetPlayingTime(), Yesterday(10, 31));
    EXPECT_EQ(remote.GetRelayState(), CPlaybackRemote::RELAY_STATE_DIRECT);

    // A search while playing leaves the lists alone.
    PlaybackFileList again;
    EXPECT_FALSE(remote.SearchFiles(again, Yesterday(10), Yesterday(12), 255, 255, ""));
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_BUSY);
    EXPECT_TRUE(again.empty());
    // The sizes still match the first search, so the refused one neither emptied nor replaced the
    // controller's files.
    EXPECT_EQ(remote.GetDownloadSize(Yesterday(10), Yesterday(11)),
              CPlaybackRemote::DownloadSizeOf(files, Yesterday(10), Yesterday(11)));

    ASSERT_TRUE(remote.SetPlaybackTime(Yesterday(11, 15)));
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= Yesterday(11, 15); }, 15000));
    EXPECT_LT(remote.GetPlayingTime(), Yesterday(11, 16));
    ASSERT_TRUE(remote.Pause(true));
    EXPECT_TRUE(remote.IsPaused());
    remote.StopPlayback();
    EXPECT_FALSE(remote.IsPlaying());
    // After a stop there is no playing time, and -1 says so; the last position is not kept.
    EXPECT_EQ(remote.GetPlayingTime(), -1);
    EXPECT_TRUE(states.Saw(CPlaybackRemote::StatePlayStop));
}

TEST_F(PlaybackRemoteTest, RebindingEmptiesTheListsOnceAndOnlyWhenTheyHeldFiles)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    ASSERT_TRUE(BindAndSearch(remote, 1));
    const CHandle<CStream> hFirst = remote.GetStream();
    // Binding the same camera again keeps its files and therefore sends no reset.
    remote.SetStream(hFirst);
    EXPECT_EQ(states.Count(CPlaybackRemote::StateReset), 0);
    remote.SetStream(Camera(2));
    EXPECT_EQ(states.Count(CPlaybackRemote::StateReset), 1);
    EXPECT_FALSE(remote.PlayByTime(m_window.winId(), Yesterday(10)));
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_NO_FILES);
    // The lists are already empty after the change to camera 2, so unbinding adds no second reset.
    remote.SetStream(CHandle<CStream>());
    EXPECT_EQ(states.Count(CPlaybackRemote::StateReset), 1);
}

TEST_F(PlaybackRemoteTest, DownloadByTimeRunsToItsEnd)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    ASSERT_TRUE(BindAndSearch(remote, 1));
    // A reversed range and a negative start are both refused before a download begins, so the
    // valid request that follows is not turned away as busy.
    EXPECT_FALSE(remote.StartDownloadByTime(Yesterday(11), Yesterday(10)));
    EXPECT_FALSE(remote.StartDownloadByTime(-5, Yesterday(10)));
    ASSERT_TRUE(remote.StartDownloadByTime(Yesterday(10), Yesterday(10) + 4));
    // The end state comes last. Once it has been seen, the start and file-end states are already
    // recorded and can be checked without waiting.
    ASSERT_TRUE(WaitUntil([&] { return states.Saw(CPlaybackRemote::StateDownloadEnd); }, 30000));
    EXPECT_TRUE(states.Saw(CPlaybackRemote::StateDownloadStart));
    EXPECT_TRUE(states.Saw(CPlaybackRemote::StateFileEnd));
    EXPECT_FALSE(remote.IsDownloading());
    EXPECT_GT(remote.GetDownloadedBytes(), 0);
}

TEST_F(PlaybackRemoteTest, LabelFilesHoldTheSearchedTagsAndTheOnesAddedSince)
{
    CPlaybackRemote remote;
    EXPECT_TRUE(remote.GetLabelFiles().empty());
    ASSERT_TRUE(BindAndSearch(remote, 2));
    ASSERT_TRUE(remote.PlayByTime(m_window.winId(), Yesterday(11, 40)));
    // A tag is placed at the playing time, so playback must have reached the moment before the tag
    // is inserted.
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= Yesterday(11, 40); }, 15000));
    CDVRLabelFile* pEarly = remote.InsertRecordLabel("early");
    ASSERT_NE(pEarly, nullptr);
    const int64_t earlyTime = pEarly->GetStartTime(); // the next search releases the file
    ASSERT_TRUE(remote.SetPlaybackTime(Yesterday(11, 45)));
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= Yesterday(11, 45); }, 15000));
    remote.StopPlayback();

    // A search finds both; a tag added after it joins the list in time order.
    std::vector<CDVRLabelFile*> found;
    ASSERT_TRUE(remote.SearchLabelFiles(found, Yesterday(11, 30), Yesterday(12), ""));
    ASSERT_EQ(found.size(), 1u);
    // Earlier than the tag found at 11:40, so the new one has to go in front of it; appending it
    // would fail the order checked below.
    ASSERT_TRUE(remote.PlayByTime(m_window.winId(), Yesterday(11, 35)));
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= Yesterday(11, 35); }, 15000));
    CDVRLabelFile* pFirst = remote.InsertRecordLabel("first");
    ASSERT_NE(pFirst, nullptr);
    const std::vector<CPlaybackFile*> files = remote.GetLabelFiles();
    ASSERT_EQ(files.size(), 2u);
    // The inserted tag is compared by address because the list holds the very object that was
    // returned. The early one is compared by name and time, since the search replaced its object.
    EXPECT_EQ(files[0], pFirst);
    EXPECT_EQ(files[1]->GetName(), "early");
    EXPECT_EQ(files[1]->GetStartTime(), earlyTime);
    remote.StopPlayback();
}

TEST_F(PlaybackRemoteTest, DeviceGoingOfflineEndsPlaybackAbnormally)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    ASSERT_TRUE(BindAndSearch(remote, 1));
    ASSERT_TRUE(remote.PlayByTime(m_window.winId(), Yesterday(10)));
    m_hDevice->Logout();
    // The loss of the device is noticed some time after Logout returns, so the test waits for it.
    // It is reported as an exception, a different state from an ordinary stop.
    ASSERT_TRUE(WaitUntil([&] { return states.Saw(CPlaybackRemote::StatePlayException); }, 15000));
    EXPECT_FALSE(remote.IsPlaying());
    EXPECT_FALSE(remote.IsStreamReady());
    // Offline without an NVR: nothing to search.
    PlaybackFileList files;
    EXPECT_FALSE(remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, ""));
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_NO_CAMERA);
    EXPECT_TRUE(files.empty());
}

TEST_F(PlaybackRemoteTest, SmartHitsAreJumpedBetween)
{
    CPlaybackRemote remote;
    ASSERT_TRUE(BindAndSearch(remote, 1));
    std::vector<uint8_t> area(DLK_SMART_MAP_BYTES, 1);
    std::vector<CDVRSmartFile*> hits;
    // Motion lies 10 to 20 s into some ten-minute files, the first at 10:20.
    ASSERT_TRUE(remote.SmartSearch(hits, Yesterday(10), Yesterday(12), area.data(), 2));
    ASSERT_GE(hits.size(), 2u);
    // The times are copied out, so the rest of the test does not depend on how long the hit
    // objects live.
    const int64_t firstStart = hits[0]->GetStartTime();
    const int64_t firstEnd = hits[0]->GetEndTime();
    const int64_t secondStart = hits[1]->GetStartTime();
    const int64_t lastEnd = hits.back()->GetEndTime();
    ASSERT_EQ(firstStart, Yesterday(10, 20, 10));
    ASSERT_EQ(firstEnd, Yesterday(10, 20, 20));

    // A jump needs a running playback. Without one it returns -1 and reports the same error number
    // as a search refused during playback.
    EXPECT_EQ(remote.PlayNextSmartFile(), -1); // not playing
    EXPECT_EQ(ErrorNumber(remote), CPlaybackRemote::PLAYBACK_ERROR_BUSY);
    struct Case
    {
        int64_t time;
        bool hasNext;
        bool hasPrev;
    };
    // Both questions keep five seconds of distance. A next hit exists while time + 5 is still
    // before the last hit's end, a previous one once time - 5 is past the first hit's end. With
    // that end at 10:20:20, 10:20:25 has no previous hit and 10:20:26 has one. A time of -1 has
    // neither.
    const Case cases[] = {{-1, false, false},
                          {lastEnd - 6, true, true},
                          {lastEnd - 5, false, true},
                          {firstEnd + 5, true, false},
                          {firstEnd + 6, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(remote.HasNextSmartFile(c.time), c.hasNext) << c.time;
        EXPECT_EQ(remote.HasPrevSmartFile(c.time), c.hasPrev) << c.time;
    }

    ASSERT_TRUE(remote.PlayByTime(m_window.winId(), Yesterday(10, 20)));
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= Yesterday(10, 20); }, 15000));
    // Five seconds ahead lies before the first hit: its start.
    EXPECT_EQ(remote.PlayNextSmartFile(), firstStart);
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= firstStart; }, 15000));
    // Now inside the first hit: the second.
    EXPECT_EQ(remote.PlayNextSmartFile(), secondStart);
    ASSERT_TRUE(WaitUntil([&] { return remote.GetPlayingTime() >= secondStart; }, 15000));
    EXPECT_EQ(remote.PlayPrevSmartFile(), firstStart);
    // The upper bound is needed: the time from before the jump, inside the second hit, is also
    // past firstStart and would end the wait too early.
    ASSERT_TRUE(WaitUntil([&] {
        const int64_t now = remote.GetPlayingTime();
        return now >= firstStart && now < secondStart;
    }, 15000));
    // Nothing before the first hit, and no error for it.
    remote.SetError(0, 0, 0);
    EXPECT_EQ(remote.PlayPrevSmartFile(), -1);
    EXPECT_EQ(remote.GetErrorCode(), 0u);
}

// Both ends count as part of a file, so 0 to 199 is 200 seconds. The range 50 to 149 covers 100 of
// them, half of the 2000 bytes. Split over two files, it takes 500 from each and gives the same
// total.
TEST(PlaybackRemoteSize, SharesOfFilesInTheRange)
{
    CDVRContinuousFile whole("a", 2000, 0, 199, 0, false);
    CDVRContinuousFile first("b", 1000, 0, 99, 0, false);
    CDVRContinuousFile second("c", 1000, 100, 199, 0, false);
    EXPECT_EQ(CPlaybackRemote::DownloadSizeOf({&whole}, 50, 149), 1000u);
    EXPECT_EQ(CPlaybackRemote::DownloadSizeOf({&first, &second}, 50, 149), 1000u);
    // A range that reaches past the files adds nothing, so each file counts at most with its full
    // size.
    EXPECT_EQ(CPlaybackRemote::DownloadSizeOf({&first, &second}, 0, 250), 2000u);
    // The range ends at 99, one second before the file begins, so nothing is shared.
    EXPECT_EQ(CPlaybackRemote::DownloadSizeOf({&second}, 0, 99), 0u);
    EXPECT_EQ(CPlaybackRemote::DownloadSizeOf({&first}, 120, 130), 0u);
}

// The NVR's IP-channel block with one stream-source entry at index 1 (NVR channel 34).
class NVRChannelMatch : public ::testing::Test
{
protected:
    // Starts from an all-zero block of the full size, so each test fills in only the fields its
    // case needs.
    NVRChannelMatch() : m_block(CPlaybackRemote::kIpChannelConfigBytes, 0)
    {
        PutU32(12, 2);
        // The first digital channel is number 33, so the source entry at index 1 stands for
        // channel 33 + 1 = 34, the number the matches return.
        PutU32(16, 33);
        std::strcpy(m_device.Address, "10.1.2.3");
        m_device.Port = 8000;
        std::strcpy(m_device.Identifier, "TDVR0001");
    }
    // Copied byte by byte because an offset into the block need not be aligned for the type. The
    // offset is not checked, so callers must stay inside the block.
    void PutU32(size_t offset, uint32_t value) { std::memcpy(&m_block[offset], &value, 4); }
    void PutU16(size_t offset, uint16_t value) { std::memcpy(&m_block[offset], &value, 2); }
    void PutText(size_t offset, const char* text)
    {
        std::strcpy(reinterpret_cast<char*>(&m_block[offset]), text);
    }
    // The entry at index 1: 19028 bytes in front of the table plus one entry of 496. SourceAt uses
    // the same sum but gives an offset for the Put helpers, so the two must change together.
    uint8_t* Source() { return &m_block[19028 + 496]; }
    size_t SourceAt(size_t field) { return 19028 + 496 + field; }
    int32_t Match(int channelNo)
    {
        return CPlaybackRemote::MatchNVRChannel(m_block.data(), m_block.size(), m_device,
                                                channelNo);
    }

    std::vector<uint8_t> m_block;
    tagDeviceData m_device;
};

TEST_F(NVRChannelMatch, EachSourceKindComparesItsOwnFields)
{
    // Kind 0: through IP device entry 3, by its IPv6 address.
    Source()[0] = 0;
    Source()[5] = 3;
    Source()[6] = 2;
    // Entry numbers count from 1, so entry 3 is at index 2: 84 + 2 * 296 = 676.
    const size_t entry = 84 + 2 * 296;
    m_block[entry] = 1;
    PutText(entry + 132, "10.1.2.3");
    PutU16(entry + 260, 8000);
    EXPECT_EQ(Match(2), 34);
    // Address and port still agree, but the source entry names channel 2 of the device, so channel
    // 1 has no match.
    EXPECT_EQ(Match(1), -1);
    m_block[entry] = 0; // entry not in use
    EXPECT_EQ(Match(2), -1);
    Source()[5] = 200; // entry number past the table
    EXPECT_EQ(Match(2), -1);

    // Kind 1: through a stream-media server.
    Source()[0] = 1;
    PutU16(SourceAt(372), 8000);
    // Channel 2 again, held at another place than for kind 0; each kind has its own layout within
    // the same 496 bytes.
    Source()[374] = 2;
    PutText(SourceAt(384), "10.1.2.3");
    EXPECT_EQ(Match(2), 34);

    // Kinds 2 and 5: by serial.
    Source()[0] = 2;
    PutText(SourceAt(194), "TDVR0001");
    Source()[290] = 2;
    EXPECT_EQ(Match(2), 34);
    Source()[0] = 5;
    // The serial and channel written for kind 2 are still in the entry. No match shows that kind 5
    // does not read them but looks in its own places, filled next.
    EXPECT_EQ(Match(2), -1);
    PutText(SourceAt(112), "TDVR0001");
    Source()[208] = 2;
    EXPECT_EQ(Match(2), 34);
    Source()[0] = 3;
    // Kind 3 finds nothing although the entry still holds matching data for other kinds.
    EXPECT_EQ(Match(2), -1);
}

TEST_F(NVRChannelMatch, MalformedBlocksMatchNothing)
{
    Source()[0] = 2;
    PutText(SourceAt(194), "TDVR0001");
    Source()[290] = 2;
    // The entry matches before anything is damaged, so each failure below comes from the one thing
    // changed.
    ASSERT_EQ(Match(2), 34);
    PutU32(12, 65); // more digital channels than the block has entries
    EXPECT_EQ(Match(2), -1);
    // The count is put back so that the short size alone causes the next refusal: 1000 bytes end
    // long before the source table at 19028.
    PutU32(12, 2);
    EXPECT_EQ(CPlaybackRemote::MatchNVRChannel(m_block.data(), 1000, m_device, 2), -1);
}

TEST(SynPlaybackStep, PausesMembersAheadAndResumesTheSlowest)
{
    using Action = SynPlaybackRemote::StepAction;
    struct Case
    {
        std::vector<int64_t> times;
        std::vector<Action> actions;
    };
    // The earliest member resumes, a lead of one or two seconds changes nothing, and three or more
    // pause. A member without a time gets no action and does not count as the earliest, so in the
    // third row 100 leads the set, not -1. The event players differ here: they resume a slot that
    // has a file but no time.
    const std::vector<Case> cases = {
        {{100, 101, 104}, {Action::Resume, Action::None, Action::Pause}},
        {{100, 102, 103}, {Action::Resume, Action::None, Action::Pause}},
        {{-1, 200, 100}, {Action::None, Action::Pause, Action::Resume}},
        {{-1, -1}, {Action::None, Action::None}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SynPlaybackRemote::StepActions(c.times), c.actions);
    EXPECT_EQ(SynPlaybackRemote::EarliestOf({-1, -1}), SynPlaybackRemote::kNoTime);
}

TEST_F(PlaybackRemoteTest, SynchronisedMembersPlayTheSameMoment)
{
    CPlaybackRemote first;
    CPlaybackRemote second;
    ASSERT_TRUE(BindAndSearch(first, 1));
    // The second camera is on the same device, through the login made for the first.
    ASSERT_TRUE(BindAndSearch(second, 2));
    QWidget otherWindow;

    SynPlaybackRemote sync;
    EXPECT_FALSE(sync.AddPlayback(nullptr, 0));
    EXPECT_FALSE(sync.SetPlaybackTime(Yesterday(10))); // off: nobody is touched
    EXPECT_FALSE(second.IsPlaying());

    ASSERT_TRUE(first.PlayByTime(m_window.winId(), Yesterday(11)));
    ASSERT_TRUE(WaitUntil([&] { return first.GetPlayingTime() >= Yesterday(11); }, 15000));
    sync.Start();
    // The set is started first, and this member is already playing, so the set has a moment that
    // the next one can join.
    ASSERT_TRUE(sync.AddPlayback(&first, m_window.winId()));
    // A controller can be in the set only once; a second entry would have it steered twice.
    EXPECT_FALSE(sync.AddPlayback(&first, m_window.winId()));
    EXPECT_EQ(ErrorNumber(sync), SynPlaybackRemote::SYN_ERROR_REFUSED);
    // The newcomer starts where the set plays.
    ASSERT_TRUE(sync.AddPlayback(&second, otherWindow.winId()));
    ASSERT_TRUE(second.IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return second.GetPlayingTime() >= Yesterday(11); }, 15000));
    // The two players run independently, so their times are compared with a tolerance and not for
    // equality.
    EXPECT_LT(std::llabs(second.GetPlayingTime() - first.GetPlayingTime()), 5);

    ASSERT_TRUE(sync.SetPlaybackTime(Yesterday(10, 20)));
    ASSERT_TRUE(WaitUntil([&] {
        const int64_t a = first.GetPlayingTime();
        const int64_t b = second.GetPlayingTime();
        return a >= Yesterday(10, 20) && b >= Yesterday(10, 20) && std::llabs(a - b) < 3;
    }, 15000));
    EXPECT_LT(first.GetPlayingTime(), Yesterday(10, 21));

    ASSERT_TRUE(sync.Pause(true));
    EXPECT_TRUE(first.IsPaused());
    EXPECT_TRUE(second.IsPaused());
    sync.Stop();
    // Stop ends the synchronising but not the playback, and it lifts the pause so that no member
    // is left standing still.
    EXPECT_FALSE(first.IsPaused());
    EXPECT_FALSE(second.IsPaused());
    // The members are locals that the set only points at, so it is emptied while both still exist.
    sync.RemovePlayback(&second);
    sync.Clear();
}

} // namespace
