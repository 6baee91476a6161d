// The bridge with the plug-in in the application folder: the plug-in's
// lookups run for real, through the callbacks, against a simulated site.
#include "../DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubCallbacks.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/Public/Utilities/AppFolder.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <cstring>

using namespace Vantic;
using VanticTest::CResourceTest;

namespace {

// Fills every byte, so that a field left unwritten shows.
template <class Record>
Record Marked()
{
    Record record;
    std::memset(static_cast<void*>(&record), 0x5a, sizeof(record));
    return record;
}

bool IsTailZero(const SCREENHUB_STREAM_RECORD& record)
{
    const unsigned char zeros[sizeof(record.Reserved)] = {};
    return std::memcmp(record.Reserved, zeros, sizeof(zeros)) == 0;
}

} // namespace

class ScreenhubBridgeTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        // Each test's client runs in a folder of its own: the plug-in goes there.
        ASSERT_EQ(GetApplicationFolder(), m_appDir.Path());
        ASSERT_TRUE(QFile::copy(VanticTest::BuildAppDir() + "/" SCREENHUB_LIBRARY_NAME,
                                GetApplicationFolder() + SCREENHUB_LIBRARY_NAME));
        // The plug-in's own decoders, in its table of the resource database.
        ASSERT_TRUE(GetResourceSysDatabase()->Exec(
            "INSERT INTO TInfo_HubDecoder (Name, Address, Port, Identifier, VGAOutputNum, "
            "IsGuard) VALUES ('Hall''s wall', '10.0.0.9', 8000, 'VD-6401', 4, 0), "
            "('Lobby', '10.0.0.10', 8001, 'VD-6402', 2, 1);"));
        m_pPlugin->Init();
    }
    void TearDown() override
    {
        m_pPlugin->Fini();
        CResourceTest::TearDown();
    }

    // A logged-in site device with a group holding cameras 1 to count.
    CHandle<CGroup> SiteGroup(const char* name, int count)
    {
        m_hDevice = AddSiteDevice("DVR-1");
        EXPECT_TRUE(m_hDevice->Login());
        CHandle<CGroup> hGroup = GroupMgr()->AddGroup(name);
        for (int channelNo = 1; channelNo <= count; ++channelNo)
            hGroup->AddStream(m_hDevice->GetChannelByChannelNo(channelNo), -1);
        return hGroup;
    }
    static int Lsh(const CHandle<CStream>& hStream) { return hStream->GetStreamInfo().LSH; }

    CScreenhubPlugin* m_pPlugin = CSingleton<CScreenhubPlugin>::GetInstance();
    CHandle<CDevice> m_hDevice;
};

TEST_F(ScreenhubBridgeTest, DecodersComeFromThePluginsTable)
{
    tagDecoderData decoder;
    ASSERT_TRUE(m_pPlugin->FindDecoderBySN("VD-6402", decoder));
    EXPECT_STREQ(decoder.Name, "Lobby");
    EXPECT_EQ(decoder.Port, 8001);
    EXPECT_EQ(decoder.VGAOutputNum, 2);
    const int lobbyLSH = decoder.LSH;

    tagDecoderData byKey;
    ASSERT_TRUE(m_pPlugin->FindDecoderByLsh(lobbyLSH, byKey));
    EXPECT_STREQ(byKey.Identifier, "VD-6402");

    // Misses leave the record as it was.
    tagDecoderData untouched;
    for (const std::string& serial : {std::string("VD-9999"), std::string()})
        EXPECT_FALSE(m_pPlugin->FindDecoderBySN(serial, untouched)) << serial;
    EXPECT_FALSE(m_pPlugin->FindDecoderByLsh(lobbyLSH + 100, untouched));
    EXPECT_EQ(untouched.LSH, -1);

    std::vector<tagDecoderData> decoders;
    m_pPlugin->GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 2u);
    EXPECT_STREQ(decoders[0].Name, "Hall's wall");
    EXPECT_EQ(decoders[0].RuntimeE, 0);
    EXPECT_EQ(decoders[1].RuntimeE, 1);

    // Arming by name is kept in the plug-in's table.
    EXPECT_EQ(m_pPlugin->SetGuardDecoder("Hall's wall", true), 0);
    EXPECT_EQ(m_pPlugin->SetGuardDecoder("Lobby", false), 0);
    EXPECT_EQ(m_pPlugin->SetGuardDecoder("Nowhere", true), -1);
    decoders.clear();
    m_pPlugin->GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 2u);
    EXPECT_EQ(decoders[0].RuntimeE, 1);
    EXPECT_EQ(decoders[1].RuntimeE, 0);
}

TEST_F(ScreenhubBridgeTest, ADatabaseWithoutThePluginsTableFindsNoDecoders)
{
    ASSERT_TRUE(GetResourceSysDatabase()->Exec("DROP TABLE TInfo_HubDecoder;"));
    tagDecoderData decoder;
    EXPECT_FALSE(m_pPlugin->FindDecoderBySN("VD-6401", decoder));
    EXPECT_FALSE(m_pPlugin->FindDecoderByLsh(1, decoder));
    std::vector<tagDecoderData> decoders;
    m_pPlugin->GetAllDecoders(decoders);
    EXPECT_TRUE(decoders.empty());
    EXPECT_EQ(m_pPlugin->SetGuardDecoder("Lobby", true), -1);
}

TEST_F(ScreenhubBridgeTest, FixedEntriesOfThePlugin)
{
    std::map<int, std::string> types;
    m_pPlugin->GetFactoryType(types);
    EXPECT_FALSE(types.empty());
    EXPECT_EQ(types.count(0), 0u) << "0 is the maker's own devices";

    // The pages come later; the plug-in offers none yet.
    EXPECT_EQ(m_pPlugin->CreateScreenhub(), nullptr);
    EXPECT_EQ(m_pPlugin->CreateDevManage(), nullptr);
    EXPECT_EQ(m_pPlugin->CreateScreenManage(), nullptr);

    m_pPlugin->StartDecoderPatrol();
    EXPECT_EQ(m_pPlugin->SetPatrolFlag(false), 0);
    m_pPlugin->StartDecoderPatrol();
    EXPECT_TRUE(m_pPlugin->IsPatrolEnabled());

    EXPECT_FALSE(m_pPlugin->UpdateGroup(5, 3, 1));
    EXPECT_FALSE(m_pPlugin->UpdateGroup(1, 9, 1));
    EXPECT_FALSE(m_pPlugin->UpdateGroup(1, 3, 4711)) << "no such group";
}

TEST_F(ScreenhubBridgeTest, AlarmShowFollowsGroupChanges)
{
    CHandle<CGroup> hGroup = SiteGroup("Entrance", 1);
    const int firstLSH = Lsh(hGroup->GetStreamAt(0));
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(firstLSH), 1);
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(firstLSH + 1000), 0);

    // Streams added and removed later reach the plug-in through the group manager.
    CHandle<CStream> hSecond = hGroup->AddStream(m_hDevice->GetChannelByChannelNo(2), -1);
    const int secondLSH = Lsh(hSecond);
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(secondLSH), 1);
    hGroup->RemoveStream(hSecond);
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(secondLSH), 0);

    // A new group and its removal, as the group pages report them.
    CHandle<CGroup> hOther = GroupMgr()->AddGroup("Yard");
    const int otherGroupLSH = hOther->GetGroupInfo()->LSH;
    EXPECT_TRUE(m_pPlugin->UpdateGroup(1, 3, otherGroupLSH));
    const int yardLSH = Lsh(hOther->AddStream(m_hDevice->GetChannelByChannelNo(3), -1));
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(yardLSH), 1);
    GroupMgr()->DeleteGroup(hOther);
    EXPECT_TRUE(m_pPlugin->UpdateGroup(3, 3, otherGroupLSH));
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(yardLSH), 0);
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(firstLSH), 1);
}

TEST_F(ScreenhubBridgeTest, GroupLookupSkipsAnEmptiedStreamAndZeroesTheTail)
{
    CHandle<CGroup> hGroup = SiteGroup("Entrance", 3);
    const int groupLSH = hGroup->GetGroupInfo()->LSH;
    CHandle<CStream> hMiddle = hGroup->GetStreamAt(1);
    const std::shared_ptr<CStream> pMiddle = hMiddle.Lock();
    hMiddle.Reset(nullptr, false);

    SCREENHUB_GROUP_RECORD group = Marked<SCREENHUB_GROUP_RECORD>();
    std::vector<SCREENHUB_STREAM_RECORD> streams(1, Marked<SCREENHUB_STREAM_RECORD>());
    const bool found = CScreenhubCallbacks::FindGroup(groupLSH, group, streams);
    hMiddle.Reset(pMiddle, true);

    ASSERT_TRUE(found);
    EXPECT_EQ(group.LSH, groupLSH);
    EXPECT_STREQ(group.Name, "Entrance");
    ASSERT_EQ(streams.size(), 3u) << "appended after the caller's record";
    EXPECT_EQ(streams[1].LSH, Lsh(hGroup->GetStreamAt(0)));
    EXPECT_EQ(streams[2].LSH, Lsh(hGroup->GetStreamAt(2)));
    EXPECT_EQ(streams[2].GroupLSH, groupLSH);
    EXPECT_TRUE(IsTailZero(streams[1]) && IsTailZero(streams[2]));

    group = Marked<SCREENHUB_GROUP_RECORD>();
    EXPECT_FALSE(CScreenhubCallbacks::FindGroup(groupLSH + 1000, group, streams));
    EXPECT_EQ(group.LSH, Marked<SCREENHUB_GROUP_RECORD>().LSH);
    EXPECT_EQ(streams.size(), 3u);
}

TEST_F(ScreenhubBridgeTest, StreamChannelAndDeviceLookups)
{
    CHandle<CGroup> hGroup = SiteGroup("Entrance", 2);
    const int groupLSH = hGroup->GetGroupInfo()->LSH;
    const int secondLSH = Lsh(hGroup->GetStreamAt(1));
    const int channelLSH = hGroup->GetStreamAt(1)->GetChannel()->GetChannelInfo()->LSH;

    SCREENHUB_STREAM_RECORD stream;
    ASSERT_TRUE(CScreenhubCallbacks::GetStream(groupLSH, 1, stream));
    EXPECT_EQ(stream.LSH, secondLSH);
    ASSERT_TRUE(CScreenhubCallbacks::FindStream(groupLSH, secondLSH, stream));
    EXPECT_EQ(stream.ChannelLSH, channelLSH);
    SCREENHUB_GROUP_RECORD group;
    ASSERT_TRUE(CScreenhubCallbacks::FindGroupAndStream(secondLSH, group, stream));
    EXPECT_EQ(group.LSH, groupLSH);

    SCREENHUB_CHANNEL_RECORD channel;
    ASSERT_TRUE(CScreenhubCallbacks::GetChannelByStream(secondLSH, channel));
    EXPECT_EQ(channel.LSH, channelLSH);
    EXPECT_EQ(channel.ChannelNo, 2);

    SCREENHUB_DEVICE_RECORD device;
    device.ServerPort = 4242;
    ASSERT_TRUE(CScreenhubCallbacks::FindDeviceAndChannel(channelLSH, device, channel));
    EXPECT_EQ(device.LSH, m_hDevice->GetDeviceInfo()->LSH);
    EXPECT_STREQ(device.Address, "127.0.0.1");
    EXPECT_STREQ(device.UserPwd, "12345");
    EXPECT_EQ(device.ServerPort, 4242) << "not passed to the plug-in";

    const unsigned short port = Port("DVR-1");
    ASSERT_TRUE(CScreenhubCallbacks::FindStreamByDev("127.0.0.1", port, 2, stream));
    EXPECT_EQ(stream.LSH, secondLSH);

    void* pStream = nullptr;
    ASSERT_TRUE(CScreenhubCallbacks::GetStreamHandle(secondLSH, pStream));
    EXPECT_EQ(pStream, hGroup->GetStreamAt(1).Get());

    std::vector<SCREENHUB_GROUP_RECORD> groups;
    GroupMgr()->AddGroup("Yard");
    ASSERT_TRUE(CScreenhubCallbacks::GetAllGroups(groups));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_STREQ(groups[0].Name, "Entrance");
    EXPECT_STREQ(groups[1].Name, "Yard");

    CHandle<CSMS> hSMS = SMSMgr()->AddSMS("relay", "10.0.0.1", 554);
    SCREENHUB_SMS_RECORD sms;
    ASSERT_TRUE(CScreenhubCallbacks::FindSMS(hSMS->GetSMSInfo()->LSH, sms));
    EXPECT_STREQ(sms.Address, "10.0.0.1");

    // Failed lookups answer false and leave the records alone.
    const SCREENHUB_STREAM_RECORD marked = Marked<SCREENHUB_STREAM_RECORD>();
    stream = marked;
    const int missing = secondLSH + 1000;
    EXPECT_FALSE(CScreenhubCallbacks::GetStream(groupLSH, 2, stream));
    EXPECT_FALSE(CScreenhubCallbacks::GetStream(missing, 0, stream));
    EXPECT_FALSE(CScreenhubCallbacks::FindStream(groupLSH, missing, stream));
    EXPECT_FALSE(CScreenhubCallbacks::FindGroupAndStream(missing, group, stream));
    EXPECT_FALSE(CScreenhubCallbacks::FindStreamByDev("127.0.0.1", port, 9, stream));
    EXPECT_FALSE(CScreenhubCallbacks::FindStreamByDev("127.0.0.2", port, 2, stream));
    EXPECT_FALSE(CScreenhubCallbacks::FindStreamByDev(nullptr, port, 2, stream));
    EXPECT_EQ(std::memcmp(&stream, &marked, sizeof(stream)), 0);
    EXPECT_FALSE(CScreenhubCallbacks::GetChannelByStream(missing, channel));
    EXPECT_FALSE(CScreenhubCallbacks::FindDeviceAndChannel(missing, device, channel));
    EXPECT_FALSE(CScreenhubCallbacks::GetStreamHandle(missing, pStream));
    EXPECT_FALSE(CScreenhubCallbacks::FindSMS(missing, sms));
}

TEST_F(ScreenhubBridgeTest, OperationLogIsWrittenAsTheCurrentUser)
{
    CLocalLogMgr* pLog = CSingleton<CLocalLogMgr>::GetInstance();
    CSingleton<CSystemParamMgr>::GetInstance()->Init();
    UserMgr()->Load();
    const std::int64_t when = 0x123456789LL;
    const auto add = [&](int userLSH) {
        return CScreenhubCallbacks::AddOperationLog(-1, 5, 6, static_cast<std::uint32_t>(when),
                                                    static_cast<std::uint32_t>(when >> 32), 1800,
                                                    "wall layout saved", userLSH, false, -1,
                                                    false, -1);
    };

    EXPECT_FALSE(add(1));
    EXPECT_EQ(pLog->GetQueuedCount(), 0u);

    ASSERT_NE(UserMgr()->RegisterSuperUser("root", "rootpw"), nullptr);
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    USER_DATA user;
    ASSERT_TRUE(UserMgr()->GetCurrentUser(user));
    EXPECT_TRUE(add(user.LSH + 77));
    pLog->Start();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return pLog->GetQueuedCount() == 0; }));
    pLog->Stop();

    std::vector<tagOperationLogData> rows;
    pLog->QueryOperationLog(rows, 18, user.LSH, 5, 6, when - 1, when + 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].CurrentUserLSH, user.LSH);
    EXPECT_EQ(rows[0].HappenTime, when);
    EXPECT_STREQ(rows[0].Content, "wall layout saved");

    SCREENHUB_SYSTEM_PARAM_RECORD param;
    ASSERT_TRUE(CScreenhubCallbacks::GetSystemParamData(param));
    const SYSTEM_PARAM_DATA* pData =
        CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam()->GetParamInfo();
    EXPECT_EQ(param.TVWallCycleTime, pData->TVWallCycleTime);
    EXPECT_STREQ(param.SyncTime, pData->SyncTime);
    EXPECT_EQ(param.COMJoystick, pData->COMJoystick);
    CSingleton<CSystemParamMgr>::GetInstance()->Fini();
    SCREENHUB_SYSTEM_PARAM_RECORD untouched;
    EXPECT_FALSE(CScreenhubCallbacks::GetSystemParamData(untouched));
}
