/*
 * Checks which streams, groups and devices count as in use, and how that state survives a trip
 * through the TState_ tables. The fixture puts channels of two logged-in devices into two groups.
 * The tests then add preview, playback and cycling entries and ask the preview manager what is
 * working. Manager, work state and registry are reached through singletons, so entries left by one
 * test would show up in the next, and teardown empties them before it closes the databases. Saved
 * rows are read with plain SQL, apart from the code that loads them.
 */
#include "../InfoMgr/DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/PreviewEx/WorkState/StreamWorkRegistry.h"

#include <string>
#include <vector>

using namespace Vantic;
using VanticTest::CResourceTest;

namespace {

// Gives one string per row with the columns joined by "|". A query that fails and one that finds
// no rows both give an empty list.
std::vector<std::string> Rows(const char* sql)
{
    CSQLite3Recordset rows;
    std::vector<std::string> texts;
    if (!QueryNetSysSQL(sql, rows))
        return texts;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        std::string text;
        // The separator goes before each column but the first, so an empty last column still
        // shows: module 1 with an empty Param2 reads "1|".
        for (int i = 0; i < rows.GetColumnCount(); ++i)
            text += (i == 0 ? "" : "|") + rows.GetString(i);
        texts.push_back(text);
    }
    return texts;
}

int LSH(const CHandle<CStream>& hStream)
{
    return hStream->GetStreamInfo().LSH;
}

} // namespace

// Two groups over two devices: the lobby holds DVR-1's channels 1 and 2, the yard
// DVR-1's channel 3 and the IP camera.
class PreviewWorkStateTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        m_hDVR = AddSiteDevice("DVR-1");
        m_hIPC = AddSiteDevice("IPC-1");
        ASSERT_TRUE(m_hDVR->Login());
        ASSERT_TRUE(m_hIPC->Login());
        m_hLobby = GroupMgr()->AddGroup("Lobby");
        m_hYard = GroupMgr()->AddGroup("Yard");
        m_hFront = m_hLobby->AddStream(m_hDVR->GetChannelByChannelNo(1), -1);
        m_hBack = m_hLobby->AddStream(m_hDVR->GetChannelByChannelNo(2), -1);
        m_hHall = m_hYard->AddStream(m_hDVR->GetChannelByChannelNo(3), -1);
        m_hCamera = m_hYard->AddStream(m_hIPC->GetChannelByChannelNo(1), -1);
        ASSERT_FALSE(m_hCamera.Empty());
        // The numbers are copied out of the handles because teardown and the tests use them as
        // keys. If an ASSERT above ends the setup early they stay -1, and teardown, which
        // googletest still runs, passes that on.
        m_lobby = m_hLobby->GetGroupInfo()->LSH;
        m_yard = m_hYard->GetGroupInfo()->LSH;
        m_dvr = m_hDVR->GetDeviceInfo()->LSH;
        m_ipc = m_hIPC->GetDeviceInfo()->LSH;
    }
    void TearDown() override
    {
        // The singletons outlive the test: leave them empty for the next one.
        State().Clear();
        for (int group : {m_lobby, m_yard})
            Registry()->RemoveGroup(group);
        // An empty dump shows that the registrations of the test were undone. This is an EXPECT,
        // so a failure still lets the databases close and the base teardown run.
        EXPECT_EQ(Registry()->Dump(), "");
        CloseDataBases();
        CResourceTest::TearDown();
    }
    static CStreamWorkRegistry* Registry() { return CStreamWorkRegistry::GetInstance(); }
    static CPreviewMgr* Mgr() { return CPreviewMgr::GetInstance(); }
    static CPreviewWorkState& State() { return Mgr()->GetGroupCycling(); }

    CHandle<CDevice> m_hDVR, m_hIPC;
    CHandle<CGroup> m_hLobby, m_hYard;
    CHandle<CStream> m_hFront, m_hBack, m_hHall, m_hCamera;
    int m_lobby = -1, m_yard = -1, m_dvr = -1, m_ipc = -1;
};

// Registrations are counted per pair of stream and module. The front stream is added twice for
// preview and once for playback, which gives one line with 2 references and another with 1;
// playback is listed under Other.
TEST_F(PreviewWorkStateTest, EntriesCountPerModuleAndIndexByGroupAndDevice)
{
    ASSERT_TRUE(State().AddPreviewStream(m_hFront, 0));
    ASSERT_TRUE(State().AddPreviewStream(m_hFront, 1));
    ASSERT_TRUE(Mgr()->AddPlaybackStream(m_hFront));
    ASSERT_TRUE(Mgr()->AddPlaybackStream(m_hCamera));
    // An empty handle is refused, and the dump compared below has no line for it.
    EXPECT_FALSE(Registry()->Register(CHandle<CStream>(), STREAM_WORK_OTHER));

    const std::string front = std::to_string(LSH(m_hFront));
    const std::string camera = std::to_string(LSH(m_hCamera));
    EXPECT_EQ(Registry()->Dump(), "Stream LSH: " + front + ", Preview, reference: 2\n"
                                  "Stream LSH: " + front + ", Other, reference: 1\n"
                                  "Stream LSH: " + camera + ", Other, reference: 1\n");
    // One registered stream is enough to put its group and its device in use, while the back
    // stream of the same group stays idle.
    EXPECT_TRUE(Mgr()->IsGroupWorking(m_lobby));
    EXPECT_TRUE(Mgr()->IsDeviceWorking(m_ipc));
    EXPECT_FALSE(Mgr()->IsStreamWorking(LSH(m_hBack)));

    // A pair never registered changes nothing; each registration is undone once.
    Registry()->Unregister(LSH(m_hBack), STREAM_WORK_PREVIEW);
    Registry()->Unregister(LSH(m_hFront), STREAM_WORK_EVENT_SEARCH);
    // Of the front stream's 2 preview and 1 playback references, one of each is taken away here.
    // One preview reference is left, so the stream still works.
    State().RemovePreviewStream(LSH(m_hFront));
    Mgr()->RemovePlaybackStream(LSH(m_hFront));
    EXPECT_TRUE(Mgr()->IsStreamWorking(LSH(m_hFront)));
    EXPECT_EQ(State().GetPreviewStreams().size(), 1u);
    // The item added first, with window 0, was the one removed; the later one with window 1
    // remains.
    EXPECT_EQ(State().GetPreviewStreams()[0].Window, 1);
    State().RemovePreviewStream(LSH(m_hFront));
    EXPECT_FALSE(Mgr()->IsStreamWorking(LSH(m_hFront)));
    EXPECT_FALSE(Mgr()->IsGroupWorking(m_lobby));
    // The DVR lost its last entry, but the camera's playback entry is still there, so the two
    // devices now differ.
    EXPECT_TRUE(Mgr()->IsDeviceWorking(m_ipc));
    EXPECT_FALSE(Mgr()->IsDeviceWorking(m_dvr));

    // A playback group entry keeps the group in use by itself.
    Mgr()->AddPlaybackGroup(m_lobby);
    // Two additions need two removals: after the first removal one reference is left and the group
    // is still in use.
    Mgr()->AddPlaybackGroup(m_lobby);
    Mgr()->RemovePlaybackGroup(m_lobby);
    EXPECT_TRUE(Mgr()->IsGroupWorking(m_lobby));
    Mgr()->RemovePlaybackGroup(m_lobby);
    EXPECT_FALSE(Mgr()->IsGroupWorking(m_lobby));
    Mgr()->RemovePlaybackStream(LSH(m_hCamera));
}

// The hall stream sits on the same DVR as the two lobby streams but in the other group, so it
// shows whether a removal goes by group or by device.
TEST_F(PreviewWorkStateTest, RemovingAGroupForgetsItsStreamsButNotOthersOfTheDevice)
{
    ASSERT_TRUE(State().AddPreviewStream(m_hFront, 0));
    ASSERT_TRUE(State().AddPreviewStream(m_hBack, 1));
    ASSERT_TRUE(State().AddPreviewStream(m_hHall, 2));
    ASSERT_TRUE(Mgr()->AddPlaybackStream(m_hBack));
    // The list starts with the cycle time and the windows follow it: 20, then windows 0 and 1.
    State().AddGroupCycling(m_lobby, {20, 0, 1});
    // An empty list does not make the yard a cycling group, which is why removing it below leaves
    // all three preview items alone.
    State().AddGroupCycling(m_yard, {});
    EXPECT_FALSE(State().IsGroupCycling(m_yard));

    // Not cycling: the preview items stay.
    State().RemoveGroup(m_yard);
    EXPECT_EQ(State().GetPreviewStreams().size(), 3u);

    // Going through the manager clears the cycling, the preview items and the playback entry of
    // the lobby together. Of the three preview items only the one of the hall stream is left, and
    // it keeps the DVR working.
    Mgr()->RemoveGroup(m_lobby);
    EXPECT_FALSE(State().IsGroupCycling(m_lobby));
    EXPECT_FALSE(Mgr()->IsGroupWorking(m_lobby));
    EXPECT_FALSE(Mgr()->IsStreamWorking(LSH(m_hBack)));
    ASSERT_EQ(State().GetPreviewStreams().size(), 1u);
    EXPECT_EQ(State().GetPreviewStreams()[0].StreamLSH, LSH(m_hHall));
    EXPECT_TRUE(Mgr()->IsDeviceWorking(m_dvr));
}

// No stream is registered here: the cycling alone marks the devices behind the group's streams.
// The yard holds one DVR channel and the camera, so both devices count until the cycling is
// removed.
TEST_F(PreviewWorkStateTest, ADeviceWhoseGroupCyclesIsWorking)
{
    EXPECT_FALSE(Mgr()->IsDeviceWorking(m_ipc));
    State().AddGroupCycling(m_yard, {20, 1000});
    EXPECT_TRUE(Mgr()->IsDeviceWorking(m_ipc));
    EXPECT_TRUE(Mgr()->IsDeviceWorking(m_dvr));
    State().RemoveGroupCycling(m_yard);
    EXPECT_FALSE(Mgr()->IsDeviceWorking(m_ipc));
    EXPECT_FALSE(Mgr()->IsSMSWorking(-1));
}

TEST_F(PreviewWorkStateTest, SavedStateLoadsBackAndClearKeepsTheModuleRow)
{
    // The quote and the SQL text after it check that the layout is stored as plain data: the row
    // read back has to equal the whole string.
    const std::string layout = "0-4_1-9_2-1_3-16_'; DROP TABLE TState_Group; --";
    ASSERT_TRUE(State().AddPreviewStream(m_hFront, 2005));
    ASSERT_TRUE(State().AddPreviewStream(m_hCamera, 0));
    State().AddGroupCycling(m_lobby, {20, 1000, 1001, 1002});
    State().AddGroupCycling(m_yard, {30});
    State().SetModuleState(layout);
    ASSERT_TRUE(Mgr()->SaveWorkState());

    EXPECT_EQ(Rows("SELECT ModuleNo, Param2 FROM TState_Module"),
              std::vector<std::string>{"1|" + layout});
    // Param1 holds the window, and the rows are expected in the order in which the streams were
    // added.
    EXPECT_EQ(Rows("SELECT StreamLSH, Param1 FROM TState_Stream"),
              (std::vector<std::string>{std::to_string(LSH(m_hFront)) + "|2005",
                                        std::to_string(LSH(m_hCamera)) + "|0"}));
    EXPECT_EQ(Mgr()->DumpWorkState(),
              "Group cycling: \nGroup LSH: " + std::to_string(m_lobby)
                  + "\nCycline time and windows: 20,1000,1001,1002\n"
                  + "Group LSH: " + std::to_string(m_yard)
                  + "\nCycline time and windows: 30\nStream work state: \n"
                  + Registry()->Dump());

    // Loading replaces the lists and registers nothing.
    State().RemovePreviewStream(LSH(m_hFront));
    State().RemovePreviewStream(LSH(m_hCamera));
    State().SetModuleState("");
    // The preview items and the layout were emptied just before, so what is found afterwards came
    // from the tables. The two cyclings were left in place: finding 2 and not 4 shows that loading
    // replaces the list.
    Mgr()->LoadWorkState();
    EXPECT_EQ(State().GetModuleState(), layout);
    ASSERT_EQ(State().GetPreviewStreams().size(), 2u);
    EXPECT_EQ(State().GetPreviewStreams()[0].Window, 2005);
    ASSERT_EQ(State().GetGroupCyclings().size(), 2u);
    EXPECT_EQ(State().GetGroupCyclings()[0].CycleTimeAndWindows,
              (std::vector<int>{20, 1000, 1001, 1002}));
    // The preview items are back in the list, but the references dropped above are not, so the
    // stream does not count as in use.
    EXPECT_FALSE(Mgr()->IsStreamWorking(LSH(m_hFront)));

    // Clearing reaches the stream and group tables without a separate save, while the row with the
    // layout stays.
    State().Clear();
    EXPECT_TRUE(State().GetPreviewStreams().empty());
    EXPECT_TRUE(Rows("SELECT * FROM TState_Stream").empty());
    EXPECT_TRUE(Rows("SELECT * FROM TState_Group").empty());
    EXPECT_EQ(Rows("SELECT Param2 FROM TState_Module").size(), 1u);
}

TEST_F(PreviewWorkStateTest, LoadingCreatesAMissingModuleRowAndSkipsEmptyListPieces)
{
    ASSERT_TRUE(ExecNetSysSQL("DELETE FROM TState_Module"));
    // Rows 7 and 8 belong to module 1. Row 9 belongs to module 2, so it must be neither loaded nor
    // changed by the save at the end.
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) "
                              "VALUES (7, '20,1000,,1001', 1), (8, '', 1), (9, 'x', 2)"));
    // This value must not survive the load: with the module row missing, the load creates an empty
    // one and the state takes over its empty text.
    State().SetModuleState("stale");
    Mgr()->LoadWorkState();
    EXPECT_EQ(Rows("SELECT ModuleNo, Param2 FROM TState_Module"), std::vector<std::string>{"1|"});
    EXPECT_EQ(State().GetModuleState(), "");
    const std::vector<tagGroupCyclingItem> cycles = State().GetGroupCyclings();
    ASSERT_EQ(cycles.size(), 2u);
    // The empty piece between the two commas is dropped and does not become a 0, so
    // '20,1000,,1001' gives three numbers.
    EXPECT_EQ(cycles[0].CycleTimeAndWindows, (std::vector<int>{20, 1000, 1001}));
    // A group with an empty list is still loaded as an item of its own.
    EXPECT_TRUE(cycles[1].CycleTimeAndWindows.empty());

    State().SetModuleState("");
    ASSERT_TRUE(Mgr()->SaveWorkState());
    // Row 7 is written back from the parsed numbers and so loses its doubled comma, while row 9
    // keeps its text.
    EXPECT_EQ(Rows("SELECT GroupLSH, Param2, ModuleNo FROM TState_Group ORDER BY GroupLSH"),
              (std::vector<std::string>{"7|20,1000,1001|1", "8||1", "9|x|2"}));
}
