#include "../DecoderMgr/DecoderFixture.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/Error.h"

#include "support/TestEnvironment.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace Vantic;
using VanticTest::CDecoderTest;
using VanticTest::CStateLog;
using VanticTest::FollowStates;

namespace {

std::vector<tagEmapData> EmapRows()
{
    std::vector<tagEmapData> rows;
    CEmapDataProcess::Select(rows);
    return rows;
}

std::vector<tagHotSpotData> HotSpotRows(int emapLSH)
{
    std::vector<tagHotSpotData> rows;
    CHotSpotDataProcess::SelectByEmapLSH(rows, emapLSH);
    return rows;
}

} // namespace

// A group with two cameras of a DVR of the simulated site.
class EmapMgrTest : public CDecoderTest
{
protected:
    void SetUp() override
    {
        CDecoderTest::SetUp();
        CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "DVR-1", "127.0.0.1", Port("DVR-1"), "admin", "12345", "");
        ASSERT_TRUE(hDevice->Login());
        m_hGroup = Groups()->AddGroup("Lobby");
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        ASSERT_GE(channels.size(), 2u);
        m_streams.push_back(m_hGroup->AddStream(channels[0], -1));
        m_streams.push_back(m_hGroup->AddStream(channels[1], -1));
    }
    void TearDown() override
    {
        Emaps()->Unload();
        Groups()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        CDecoderTest::TearDown();
    }

    static CEmapMgr* Emaps() { return CSingleton<CEmapMgr>::GetInstance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::GetInstance(); }

    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
};

TEST_F(EmapMgrTest, OneMapPerGroupWithItsSettingsStored)
{
    CHandle<CEmap> hEmap = Emaps()->CreateEmap(m_hGroup, "/maps/lobby.png");
    ASSERT_FALSE(hEmap.Empty());
    EXPECT_EQ(Emaps()->CreateEmap(m_hGroup, "/maps/other.png"), hEmap);
    ASSERT_EQ(EmapRows().size(), 1u);
    EXPECT_STREQ(EmapRows()[0].Name, "Lobby");
    EXPECT_STREQ(EmapRows()[0].MapFilePath, "/maps/lobby.png");
    EXPECT_EQ(Emaps()->GetEmapByGroup(m_hGroup), hEmap);
    EXPECT_EQ(Emaps()->GetEmapByLsh(hEmap->GetEmapInfo()->LSH), hEmap);

    auto states = FollowStates(hEmap);
    EXPECT_TRUE(hEmap->SetName("Lobby"));
    EXPECT_FALSE(hEmap->SetName(""));
    EXPECT_TRUE(states->Take().empty());
    EXPECT_TRUE(hEmap->SetName("Ground floor"));
    EXPECT_EQ(states->Take(), (std::vector<int>{EMAP_STATE_RENAMED}));

    ASSERT_TRUE(hEmap->SetScale(2.5));
    EXPECT_TRUE(hEmap->SetScale(2.5 + 1e-12));
    EXPECT_DOUBLE_EQ(EmapRows()[0].Scale, 2.5);
    EXPECT_EQ(hEmap->GetEmapInfo()->Scale, 2.5);
    ASSERT_TRUE(hEmap->SetViewPos(30, 40));
    ASSERT_TRUE(hEmap->SetLockScale(true));
    EXPECT_FALSE(hEmap->SetMapFilePath(""));
    const tagEmapData row = EmapRows()[0];
    EXPECT_STREQ(row.Name, "Ground floor");
    EXPECT_EQ(row.ViewXPos, 30);
    EXPECT_EQ(row.ViewYPos, 40);
    EXPECT_TRUE(row.IsLockScale);

    Emaps()->DeleteEmap(hEmap);
    EXPECT_TRUE(hEmap.Empty());
    EXPECT_TRUE(EmapRows().empty());
}

TEST_F(EmapMgrTest, HotSpotsAndZonesAreAddedEditedStoredAndReloaded)
{
    CHandle<CEmap> hEmap = Emaps()->CreateEmap(m_hGroup, "/maps/lobby.png");
    auto states = std::make_unique<CStateLog>(hEmap.GetLink(), [hEmap]() {
        // Each report, with whether the added item is readable at that moment.
        const int state = hEmap->GetState();
        const bool withItem = !hEmap->GetAddedHotSpot().Empty()
                              || !hEmap->GetAddedHotZone().Empty();
        return state * 10 + (withItem ? 1 : 0);
    });

    CHandle<CHotSpot> hSpot = hEmap->AddHotSpot(m_streams[0]);
    ASSERT_FALSE(hSpot.Empty());
    EXPECT_EQ(hEmap->AddHotSpot(m_streams[0]), hSpot);
    EXPECT_EQ(hSpot->GetStream(), m_streams[0]);
    EXPECT_STREQ(hSpot->GetHotSpotInfo()->Name, m_streams[0]->GetStreamInfo().Name);
    ASSERT_TRUE(hSpot->SetPosition(12, 34));
    ASSERT_TRUE(hSpot->SetColor(0xFF0000));
    EXPECT_FALSE(hSpot->SetName(""));

    CHandle<CHotZone> hZone = hEmap->AddHotZone("Stairs", 5, 6, 255, 2, 77);
    ASSERT_FALSE(hZone.Empty());
    CHandle<CHotZone> hSecondZone = hEmap->AddHotZone("Lift", 7, 8, 0, 1, 78);
    hEmap->RemoveHotZone(hSecondZone);
    EXPECT_TRUE(hSecondZone.Empty());
    EXPECT_EQ(states->Take(),
              (std::vector<int>{EMAP_STATE_HOTSPOT_ADDED * 10 + 1,
                                EMAP_STATE_HOTZONE_ADDED * 10 + 1,
                                EMAP_STATE_HOTZONE_ADDED * 10 + 1,
                                EMAP_STATE_HOTZONE_REMOVED * 10}));
    states.reset();

    const int emapLSH = hEmap->GetEmapInfo()->LSH;
    Emaps()->Unload();
    EXPECT_TRUE(hSpot.Empty());
    Emaps()->Load();
    CHandle<CEmap> hLoaded = Emaps()->GetEmapByLsh(emapLSH);
    ASSERT_FALSE(hLoaded.Empty());
    CHandle<CHotSpot> hLoadedSpot = hLoaded->GetHotSpotByStream(m_streams[0]);
    ASSERT_FALSE(hLoadedSpot.Empty());
    EXPECT_EQ(hLoadedSpot->GetHotSpotInfo()->XPos, 12);
    EXPECT_EQ(hLoadedSpot->GetHotSpotInfo()->Color, 0xFF0000);
    std::vector<CHandle<CHotZone>> zones;
    hLoaded->GetHotZones(zones);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_STREQ(zones[0]->GetHotZoneInfo()->Name, "Stairs");
    EXPECT_EQ(zones[0]->GetHotZoneInfo()->AssociatedEMapLSH, 77);

    hLoaded->RemoveHotSpot(hLoadedSpot);
    EXPECT_TRUE(HotSpotRows(emapLSH).empty());
}

TEST_F(EmapMgrTest, StreamsAndGroupsGoingAwayTakeTheirItemsWithThem)
{
    CHandle<CEmap> hEmap = Emaps()->CreateEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CHotSpot> hSpot = hEmap->AddHotSpot(m_streams[1]);
    hEmap->AddHotSpot(m_streams[0]);
    auto states = FollowStates(hEmap);

    m_hGroup->RemoveStream(m_streams[1]);
    EXPECT_TRUE(hSpot.Empty());
    EXPECT_EQ(states->Take(), (std::vector<int>{EMAP_STATE_HOTSPOT_REMOVED}));
    std::vector<CHandle<CHotSpot>> spots;
    hEmap->GetHotSpots(spots);
    EXPECT_EQ(spots.size(), 1u);

    CHandle<CGroup> hGroup = m_hGroup;
    Groups()->DeleteGroup(m_hGroup);
    EXPECT_TRUE(hEmap.Empty());
    EXPECT_TRUE(Emaps()->GetEmapByGroup(hGroup).Empty());
    std::vector<CHandle<CEmap>> emaps;
    Emaps()->GetAllEmaps(emaps);
    EXPECT_TRUE(emaps.empty());
}

TEST_F(EmapMgrTest, AMapOfAMissingGroupIsSkippedAndKept)
{
    tagEmapData orphan;
    std::strcpy(orphan.Name, "Orphan");
    orphan.GroupLSH = 9999;
    ASSERT_TRUE(CEmapDataProcess::Insert(orphan));
    ASSERT_NO_THROW(Emaps()->Load());
    std::vector<tagEmapData> rows;
    CEmapDataProcess::Select(rows);
    EXPECT_EQ(rows.size(), 1u);
}

// A map deleted on one thread while another calls it through a handle: the
// caller's pin keeps it alive for the call, and the next check finds it gone.
TEST_F(EmapMgrTest, MapFreedOnOneThreadWhileAnotherCallsItThroughAHandle)
{
    CHandle<CEmap> hEmap = Emaps()->CreateEmap(m_hGroup, "/maps/lobby.png");
    ASSERT_FALSE(hEmap.Empty());
    ASSERT_FALSE(hEmap->AddHotSpot(m_streams[0]).Empty());
    ASSERT_FALSE(hEmap->AddHotZone("door", 1, 2, 3, 0, -1).Empty());
    const int lsh = hEmap->GetEmapInfo()->LSH;
    std::weak_ptr<CEmap> watch = hEmap.Lock();

    std::atomic<int> calls{0};
    std::atomic<bool> wrongData{false};
    std::thread caller([hCopy = hEmap, lsh, &calls, &wrongData] {
        for (;;) {
            const std::shared_ptr<CEmap> pEmap = hCopy.Lock();
            if (pEmap == nullptr)
                return;
            if (pEmap->GetEmapInfo()->LSH != lsh)
                wrongData = true;
            std::vector<CHandle<CHotSpot>> hotSpots;
            pEmap->GetHotSpots(hotSpots);
            for (const CHandle<CHotSpot>& hHotSpot : hotSpots) {
                if (const std::shared_ptr<CHotSpot> pHotSpot = hHotSpot.Lock())
                    pHotSpot->GetHotSpotInfo();
            }
            std::vector<CHandle<CHotZone>> hotZones;
            pEmap->GetHotZones(hotZones);
            ++calls;
        }
    });
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > 100; }, 20000));

    Emaps()->DeleteEmap(hEmap);
    caller.join();

    EXPECT_TRUE(hEmap.Empty());
    EXPECT_FALSE(wrongData.load());
    EXPECT_TRUE(watch.expired()) << "the last pin went with the calling thread's loop";
    EXPECT_TRUE(Emaps()->GetEmapByLsh(lsh).Empty());
}
