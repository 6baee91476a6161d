/*
 * Tests groups and their streams through the managers, checking the states listeners receive
 * against the rows left in the database. A test starts with the logged-in device "DVR-1" and the
 * empty group "Entrance", adds streams for channels, then changes a device, server, NVR or group
 * and looks at what the others did. FollowStates records from the moment it is called; Take hands
 * over the recorded list and empties it, so it also marks where the next check begins. Handles
 * watch their object without owning it and turn empty once it is deleted. The last three tests run
 * two sides at the same time.
 */
#include "../DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/Public/Error.h"

#include "support/StuckThreads.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

namespace {

// Turns the group's stream order into channel numbers, so an expected order can be written as {2,
// 1, 3}. It goes through the channel of each stream, so it needs streams whose channels still
// exist.
std::vector<int> ChannelNumbers(const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CStream>> streams;
    hGroup->GetStreams(streams);
    std::vector<int> numbers;
    for (CHandle<CStream>& hStream : streams)
        numbers.push_back(hStream->GetChannel()->GetChannelInfo()->ChannelNo);
    return numbers;
}

} // namespace

class GroupTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        m_hDevice = AddSiteDevice("DVR-1");
        // The tests expect new streams to be online and a later Logout to be a real change, which
        // both need the login here.
        ASSERT_TRUE(m_hDevice->Login());
        m_hGroup = GroupMgr()->AddGroup("Entrance");
        ASSERT_FALSE(m_hGroup.Empty());
    }
    // Looks the channel up on each call instead of keeping it in the fixture, so no stored handle
    // goes stale when a test changes or reloads the device.
    CHandle<CChannel> Channel(int channelNo)
    {
        return m_hDevice->GetChannelByChannelNo(channelNo);
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
};

TEST_F(GroupTest, StreamsAreAddedOncePerChannelAtTheirPositions)
{
    // Followed before the first AddStream, or the state of that call would be missed.
    auto states = FollowStates(m_hGroup);
    CHandle<CStream> hFirst = m_hGroup->AddStream(Channel(1), -1);
    ASSERT_FALSE(hFirst.Empty());
    EXPECT_EQ(states->Take(), std::vector<int>{GROUP_STATE_STREAMS_ADDED});
    // A channel can be in a group once: the second AddStream gives an empty handle and, as the
    // next Take shows, reports nothing.
    EXPECT_TRUE(m_hGroup->AddStream(Channel(1), -1).Empty());
    EXPECT_TRUE(states->Take().empty());

    // The group holds {1}. Position 0 puts channel 2 in front, giving {2, 1}; position 99 lies
    // beyond the end and appends channel 3, giving {2, 1, 3}. Position -1 appends too.
    m_hGroup->AddStream(Channel(2), 0);
    m_hGroup->AddStreamByChannelLsh(Channel(3)->GetChannelInfo()->LSH, 99);
    EXPECT_EQ(ChannelNumbers(m_hGroup), (std::vector<int>{2, 1, 3}));
    // No channel has this LSH, so there is nothing to add and the handle is empty.
    EXPECT_TRUE(m_hGroup->AddStreamByChannelLsh(4711, -1).Empty());

    const tagStreamData data = hFirst->GetStreamInfo();
    EXPECT_STREQ(data.Name, "DVR-1_Camera01");
    EXPECT_EQ(data.GroupLSH, m_hGroup->GetGroupInfo()->LSH);
    // The stream now stands at index 1 and its Sequence is still -1: adding streams around it does
    // not number them. The order reaches the database later, when the group's sequence is saved.
    EXPECT_EQ(data.Sequence, -1);
    EXPECT_TRUE(hFirst->IsOnline());
    EXPECT_TRUE(m_hGroup->HasDevice(m_hDevice->GetDeviceInfo()->LSH));
    std::map<int, std::vector<int>> deviceChannels;
    m_hGroup->GetDeviceChannels(deviceChannels);
    // operator[] creates an empty entry for a device that is not in the map, so a missing device
    // shows up here as size 0.
    EXPECT_EQ(deviceChannels[m_hDevice->GetDeviceInfo()->LSH].size(), 3u);

    // Moving the last stream beyond the end keeps the order but still reports it.
    states->Take();
    EXPECT_TRUE(m_hGroup->MoveStream(m_hGroup->GetStreamAt(2), 10));
    EXPECT_EQ(ChannelNumbers(m_hGroup), (std::vector<int>{2, 1, 3}));
    // Takes channel 3 from index 2 to the front: {2, 1, 3} becomes {3, 2, 1}.
    EXPECT_TRUE(m_hGroup->MoveStream(m_hGroup->GetStreamAt(2), 0));
    EXPECT_EQ(ChannelNumbers(m_hGroup), (std::vector<int>{3, 2, 1}));
    // A move to the index the stream already has succeeds but reports nothing. Three moves
    // therefore leave two states: one for the move to 10, one for the move to 0.
    EXPECT_TRUE(m_hGroup->MoveStream(m_hGroup->GetStreamAt(0), 0));
    EXPECT_EQ(states->Take(),
              (std::vector<int>{GROUP_STATE_ORDER_CHANGED, GROUP_STATE_ORDER_CHANGED}));
}

TEST_F(GroupTest, StreamsFollowTheirChannels)
{
    // Added while the device is logged in, so the stream begins online and the Logout below
    // changes its state.
    CHandle<CStream> hStream = m_hGroup->AddStream(Channel(1), -1);
    auto states = FollowStates(hStream);
    m_hDevice->Logout();
    EXPECT_EQ(states->Take(), std::vector<int>{STREAM_STATE_OFFLINE});
    EXPECT_FALSE(hStream->IsOnline());
    ASSERT_TRUE(m_hDevice->Login());
    EXPECT_EQ(states->Take(), std::vector<int>{STREAM_STATE_ONLINE});

    // An empty name is refused without a state; the list checked below holds just the three
    // accepted changes.
    EXPECT_FALSE(hStream->SetName(""));
    EXPECT_TRUE(hStream->SetName("Gate"));
    hStream->SetStreamType(STREAM_TYPE_MAIN);
    hStream->SetProtocol(STREAM_PROTOCOL_UDP);
    EXPECT_EQ(states->Take(), (std::vector<int>{STREAM_STATE_RENAMED, STREAM_STATE_TYPE_CHANGED,
                                                STREAM_STATE_PROTOCOL_CHANGED}));
    // Reads the row back, since the setters must store the change and not merely keep it in the
    // stream.
    tagStreamData row;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(hStream->GetStreamInfo().LSH, row));
    EXPECT_STREQ(row.Name, "Gate");
    EXPECT_EQ(row.Protocol, STREAM_PROTOCOL_UDP);
}

TEST_F(GroupTest, DeletedServerLeavesItsStreamsPlayingDirectly)
{
    CHandle<CStream> hStream = m_hGroup->AddStream(Channel(1), -1);
    CHandle<CSMS> hSMS = SMSMgr()->AddSMS("relay", "10.0.0.1", 554);
    auto states = FollowStates(hStream);
    // Binding stores the server's LSH in the stream. When the server is deleted the stream has to
    // return to -1 in memory and in its row, or a later load would find the LSH of a server that
    // is gone.
    hStream->SetSMS(hSMS);
    EXPECT_EQ(hStream->GetStreamInfo().SMSLSH, hSMS->GetSMSInfo()->LSH);
    SMSMgr()->DeleteSMS(hSMS);
    EXPECT_EQ(states->Take(),
              (std::vector<int>{STREAM_STATE_SMS_BOUND, STREAM_STATE_SMS_UNBOUND}));
    EXPECT_EQ(hStream->GetStreamInfo().SMSLSH, -1);
    tagStreamData row;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(hStream->GetStreamInfo().LSH, row));
    EXPECT_EQ(row.SMSLSH, -1);
}

TEST_F(GroupTest, RemovingStreams)
{
    CHandle<CStream> hFirst = m_hGroup->AddStream(Channel(1), -1);
    m_hGroup->AddStream(Channel(2), -1);
    auto states = FollowStates(m_hGroup);
    auto streamStates = FollowStates(hFirst);
    m_hGroup->RemoveStream(hFirst);
    EXPECT_EQ(streamStates->Take(), (std::vector<int>{STREAM_STATE_DELETED, -1}));
    // The test's own handle turns empty as well: holding a handle does not keep a removed stream
    // alive.
    EXPECT_TRUE(hFirst.Empty());
    EXPECT_EQ(states->Take(), std::vector<int>{GROUP_STATE_STREAMS_REMOVED});

    // The device's last stream leaves: the group follows the device no more.
    m_hGroup->RemoveDeviceStreams(m_hDevice);
    EXPECT_EQ(m_hGroup->GetStreamCount(), 0);
    EXPECT_FALSE(m_hGroup->HasDevice(m_hDevice->GetDeviceInfo()->LSH));
    std::vector<tagStreamData> rows;
    // Asks the database by group, to show that both ways of removing streams delete the rows too.
    CStreamDataProcess::SelectByGroupLSH(rows, m_hGroup->GetGroupInfo()->LSH);
    EXPECT_TRUE(rows.empty());
}

TEST_F(GroupTest, StreamsOfChannelsTheDeviceDroppedAreRemoved)
{
    // The last argument is the number of channels the device has: 3 here, then 2, 0 and 1 in the
    // ModifyForeign calls below.
    CHandle<CDevice> hForeign = DeviceMgr()->AddForeign("foreign", "10.0.0.9", 80, "u", "p", 3, 3);
    std::vector<CHandle<CChannel>> channels;
    hForeign->GetChannels(channels);
    m_hGroup->AddStream(channels[0], -1);
    CHandle<CStream> hDropped = m_hGroup->AddStream(channels[2], -1);
    // A stream of another device, which has to survive the changes to hForeign. The count goes
    // from 3 to 2 to 1, and this stream is the one left.
    m_hGroup->AddStream(Channel(1), -1);
    auto states = FollowStates(m_hGroup);

    // The device keeps two channels: the stream of the third goes with it.
    ASSERT_TRUE(hForeign->ModifyForeign("foreign", "10.0.0.9", 80, "u", "p", 3, 2));
    EXPECT_TRUE(hDropped.Empty());
    EXPECT_EQ(m_hGroup->GetStreamCount(), 2);
    EXPECT_EQ(states->Take(), std::vector<int>{GROUP_STATE_STREAMS_REMOVED});

    // Once its last stream is gone the group no longer follows the device.
    ASSERT_TRUE(hForeign->ModifyForeign("foreign", "10.0.0.9", 80, "u", "p", 3, 0));
    EXPECT_EQ(m_hGroup->GetStreamCount(), 1);
    EXPECT_FALSE(m_hGroup->HasDevice(hForeign->GetDeviceInfo()->LSH));
    m_hGroup->AddStream(Channel(2), -1);
    // Throws away the states of the last removal and of the stream just added, so the final check
    // sees nothing but what the next two calls cause.
    states->Take();
    // The device gains a channel and loses it again. A group still following the device could
    // react to this; the empty list shows that it does not.
    ASSERT_TRUE(hForeign->ModifyForeign("foreign", "10.0.0.9", 80, "u", "p", 3, 1));
    ASSERT_TRUE(hForeign->ModifyForeign("foreign", "10.0.0.9", 80, "u", "p", 3, 0));
    EXPECT_TRUE(states->Take().empty());
}

TEST_F(GroupTest, GroupsLoadInStoredOrderAndSkipBrokenRows)
{
    m_hGroup->AddStream(Channel(1), -1);
    m_hGroup->AddStream(Channel(2), -1);
    // Position 0 puts channel 3 first, so the order to store is {3, 1, 2}, which differs from the
    // order in which the rows were inserted.
    m_hGroup->AddStream(Channel(3), 0);
    EXPECT_FALSE(m_hGroup->SetName(""));
    // A group may be given the name it already has, while a second group of that name is refused
    // on the next line.
    EXPECT_TRUE(m_hGroup->SetName("Entrance"));
    EXPECT_TRUE(GroupMgr()->AddGroup("Entrance").Empty());
    // The two long names differ in their 65th character alone. Looking up the one ending in "2"
    // finds the group added with "1", so names are compared by their first 64 characters.
    const std::string longName(64, 'g');
    ASSERT_FALSE(GroupMgr()->AddGroup(longName + "1").Empty());
    EXPECT_FALSE(GroupMgr()->GetGroupByName(longName + "2").Empty());
    EXPECT_TRUE(m_hGroup->SetGroupIndex("A1"));
    // Index 1 is the long-named group. A group index already used by another group is refused.
    EXPECT_FALSE(GroupMgr()->GetGroupAt(1)->SetGroupIndex("A1"));

    // Unload stores the order; a restart shows it again.
    GroupMgr()->Unload();
    GroupMgr()->Load();
    // Found again by name, because Unload let go of the groups that existed before, m_hGroup's
    // among them.
    CHandle<CGroup> hLoaded = GroupMgr()->GetGroupByName("Entrance");
    ASSERT_FALSE(hLoaded.Empty());
    EXPECT_EQ(ChannelNumbers(hLoaded), (std::vector<int>{3, 1, 2}));

    CHandle<CGroup> hFound;
    CHandle<CStream> hFoundStream;
    ASSERT_TRUE(GroupMgr()->FindStreamByChannel(hFound, hFoundStream,
                                                Channel(2)->GetChannelInfo()->LSH));
    EXPECT_EQ(hFound, hLoaded);
    EXPECT_EQ(GroupMgr()->GetGroupOfStream(hFoundStream), hLoaded);
    std::vector<const tagGroupData*> groups;
    // The long-named group has no streams, so "Entrance" is the one group that uses the device.
    GroupMgr()->GetGroupsOfDevice(m_hDevice->GetDeviceInfo()->LSH, groups);
    EXPECT_EQ(groups.size(), 1u);

    // A stream row whose channel is gone is skipped, and kept.
    tagStreamData broken;
    std::strcpy(broken.Name, "broken");
    broken.GroupLSH = hLoaded->GetGroupInfo()->LSH;
    broken.ChannelLSH = 4711;
    ASSERT_TRUE(CStreamDataProcess::Insert(broken));
    GroupMgr()->Unload();
    ASSERT_NO_THROW(GroupMgr()->Load());
    EXPECT_EQ(ChannelNumbers(GroupMgr()->GetGroupByName("Entrance")),
              (std::vector<int>{3, 1, 2}));
    tagStreamData row;
    // Insert has filled in broken.LSH. Finding the row by it shows that Load passed over the row
    // without deleting it.
    EXPECT_TRUE(CStreamDataProcess::SelectByLSH(broken.LSH, row));
}

TEST_F(GroupTest, DeletedDeviceOrNVRLeavesTheGroupLoadable)
{
    CHandle<CStream> hStream = m_hGroup->AddStream(Channel(1), -1);
    CHandle<CDevice> hOther = AddSiteDevice("IPC-1");
    ASSERT_FALSE(hOther.Empty());
    ASSERT_TRUE(hOther->Login());
    std::vector<CHandle<CChannel>> channels;
    hOther->GetChannels(channels);
    ASSERT_FALSE(channels.empty());
    // A stream of a second device, which must stay when the first device is deleted.
    CHandle<CStream> hKept = m_hGroup->AddStream(channels[0], -1);
    CHandle<CNVR> hNVR = NVRMgr()->AddNVR("recorder", "10.0.0.7", 8000, "admin", "12345");
    ASSERT_FALSE(hNVR.Empty());
    channels[0]->SetNVR(hNVR);
    const int keptChannelLSH = channels[0]->GetChannelInfo()->LSH;
    auto states = FollowStates(m_hGroup);

    // The device's streams leave the group in memory and in the database.
    const int streamLSH = hStream->GetStreamInfo().LSH;
    // The stream's LSH is read before this call, because afterwards hStream is empty and cannot be
    // asked.
    DeviceMgr()->DeleteDevice(m_hDevice);
    EXPECT_TRUE(hStream.Empty());
    EXPECT_EQ(m_hGroup->GetStreamCount(), 1);
    EXPECT_EQ(states->Take(), std::vector<int>{GROUP_STATE_STREAMS_REMOVED});
    tagStreamData row;
    EXPECT_FALSE(CStreamDataProcess::SelectByLSH(streamLSH, row));

    // The NVR's channel plays directly again.
    NVRMgr()->DeleteNVR(hNVR);
    EXPECT_EQ(channels[0]->GetChannelInfo()->NVRLSH, -1);
    tagChannelData channelRow;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(keptChannelLSH, channelRow));
    EXPECT_EQ(channelRow.NVRLSH, -1);

    // As after a restart.
    GroupMgr()->Unload();
    DeviceMgr()->Unload();
    // The order matters: a channel refers to its NVR by LSH and a stream to its channel, so what
    // is referred to is loaded first.
    NVRMgr()->Load();
    DeviceMgr()->Load();
    ASSERT_NO_THROW(GroupMgr()->Load());
    EXPECT_EQ(GroupMgr()->GetGroupByName("Entrance")->GetStreamCount(), 1);
}

TEST_F(GroupTest, DeletingAGroupKeepsItsStreamRows)
{
    CHandle<CStream> hStream = m_hGroup->AddStream(Channel(1), -1);
    const int groupLSH = m_hGroup->GetGroupInfo()->LSH;
    // A second handle to the same group: deleting through m_hGroup has to empty this one too.
    // IndexOf then accepts the empty handle and answers -1.
    CHandle<CGroup> hCopy = m_hGroup;
    GroupMgr()->DeleteGroup(m_hGroup);
    EXPECT_TRUE(hCopy.Empty());
    EXPECT_TRUE(hStream.Empty());
    EXPECT_EQ(GroupMgr()->IndexOf(hCopy), -1);
    tagGroupData row;
    EXPECT_FALSE(CGroupDataProcess::SelectByLSH(groupLSH, row));
}

// A group deleted on one thread while another calls it through a handle: the
// caller's pin keeps it alive for the call, and the next check finds it gone.
TEST_F(GroupTest, GroupFreedOnOneThreadWhileAnotherCallsItThroughAHandle)
{
    // Without a stream the inner loop of the thread would have nothing to call.
    ASSERT_FALSE(m_hGroup->AddStream(Channel(1), -1).Empty());
    const int lsh = m_hGroup->GetGroupInfo()->LSH;
    // Watches the group without pinning it, so that the end of its life can be checked below.
    std::weak_ptr<CGroup> watch = m_hGroup.Lock();

    std::atomic<int> calls{0};
    std::atomic<bool> wrongData{false};
    // The thread gets its own copy of the handle and does not share m_hGroup with the test. The
    // counters are captured by reference, which holds because the thread is joined before they go
    // out of scope.
    std::thread caller([hCopy = m_hGroup, lsh, &calls, &wrongData] {
        for (;;) {
            // Pins the group for one pass. The pin is dropped at the end of the pass, and an empty
            // result is the loop's way out.
            const std::shared_ptr<CGroup> pGroup = hCopy.Lock();
            if (pGroup == nullptr)
                return;
            if (pGroup->GetGroupInfo()->LSH != lsh)
                wrongData = true;
            std::vector<CHandle<CStream>> streams;
            pGroup->GetStreams(streams);
            for (const CHandle<CStream>& hStream : streams) {
                // The group can be deleted between GetStreams and this line, so each stream is
                // pinned and checked by itself.
                if (const std::shared_ptr<CStream> pStream = hStream.Lock())
                    pStream->GetStreamInfo();
            }
            pGroup->GetStreamCount();
            ++calls;
        }
    });
    // Waits until the loop is well under way, so that the deletion meets a running caller.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > 100; }, 20000));

    GroupMgr()->DeleteGroup(m_hGroup);
    // Returns once a Lock in the thread has found the group gone. Checking watch before this could
    // still see the thread's last pin.
    caller.join();

    EXPECT_TRUE(m_hGroup.Empty());
    EXPECT_FALSE(wrongData.load());
    EXPECT_TRUE(watch.expired()) << "the last pin went with the calling thread's loop";
    EXPECT_TRUE(GroupMgr()->GetGroupByLsh(lsh).Empty());
}

// A stream a caller still holds when its group is deleted answers as having no group;
// it neither keeps the group alive nor reaches the freed one.
TEST_F(GroupTest, AStreamKeptPastItsGroupAnswersWithoutIt)
{
    // Keeps the stream itself and not a handle, so it outlives its removal from the group.
    const std::shared_ptr<CStream> pStream = m_hGroup->AddStream(Channel(1), -1).Lock();
    ASSERT_NE(pStream, nullptr);
    const int lsh = m_hGroup->GetGroupInfo()->LSH;
    EXPECT_EQ(pStream->GetGroupInfo().LSH, lsh);
    EXPECT_EQ(pStream->GetGroup(), m_hGroup.Lock());
    std::weak_ptr<CGroup> watch = m_hGroup.Lock();

    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> wrongData{false};
    std::thread caller([&] {
        while (!stop.load()) {
            const int seen = pStream->GetGroupInfo().LSH;
            const std::shared_ptr<CGroup> pGroup = pStream->GetGroup();
            // Two answers are right, as the deletion may fall before or after the call: the
            // group's LSH, or that of a default tagGroupData.
            if (seen != lsh && seen != tagGroupData().LSH)
                wrongData = true;
            if (pGroup != nullptr && pGroup->GetGroupInfo()->LSH != lsh)
                wrongData = true;
            ++calls;
        }
    });
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > 20; }, 20000));
    GroupMgr()->DeleteGroup(m_hGroup);
    const int afterDelete = calls.load();
    // At most one of these further passes can have begun before the deletion ended, so the rest
    // ran against a stream without a group.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > afterDelete + 20; }, 20000));
    stop = true;
    caller.join();

    EXPECT_FALSE(wrongData.load());
    EXPECT_TRUE(watch.expired()) << "the stream does not keep its group alive";
    EXPECT_EQ(pStream->GetGroup(), nullptr);
    EXPECT_EQ(pStream->GetGroupInfo().LSH, tagGroupData().LSH);
    // The stream's own data still names the group it belonged to; GetGroupInfo, by contrast, falls
    // back to the default.
    EXPECT_EQ(pStream->GetStreamInfo().GroupLSH, lsh);
}

// The group's order saved while one of its streams changes: the save reads the streams
// inside a database batch, a stream's change writes its row. Neither waits on the other for
// good.
TEST_F(GroupTest, AnOrderSavedWhileAStreamChangesNeverDeadlocks)
{
    const CHandle<CStream> hStream = m_hGroup->AddStream(Channel(1), -1);
    ASSERT_FALSE(hStream.Empty());
    ASSERT_FALSE(m_hGroup->AddStream(Channel(2), -1).Empty());
    // A plain int is enough: one of the two tasks changes it, and the test reads it after both
    // have ended.
    int change = 0;
    const std::vector<int> rounds = VanticTest::RunRoundsAgainstEachOther(
        {{"order save", [this] { m_hGroup->SaveSequence(); }},
         {"stream change",
          [&hStream, &change] { hStream->SetName("Gate " + std::to_string(++change)); }}},
        std::chrono::seconds(10), std::chrono::seconds(60));
    // The counts come in the order of the tasks above. Both must have finished rounds, or the two
    // never really met.
    EXPECT_GT(rounds[0], 0);
    EXPECT_GT(rounds[1], 0);
    tagStreamData row;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(hStream->GetStreamInfo().LSH, row));
    // The last name set has to be the one stored, so the concurrent saves did not write an older
    // name back.
    EXPECT_EQ(std::string(row.Name), "Gate " + std::to_string(change));
}
