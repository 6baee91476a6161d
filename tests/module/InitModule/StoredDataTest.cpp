// The module start against stored data that deletions, crashes, older clients
// and refused starts leave behind.
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/InitModule/InitModule.h"
#include "module/Public/Error.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

using namespace Vantic;

namespace {

// A device with two cameras, the first recorded by an NVR server, both in a
// group whose first stream goes through a stream-media server; a map with a
// hot spot per stream; permissions, presets, a decoder output showing the
// first stream, and the device armed.
const char* const g_site =
    "INSERT INTO TInfo_NVR (LSH, Name, Address, UserName, UserPwd) "
    "VALUES (1, 'nvr', '10.0.0.2', 'admin', 'x');"
    "INSERT INTO TInfo_SMS (LSH, Name, Address) VALUES (1, 'sms', '10.0.0.3');"
    "INSERT INTO TInfo_Device (LSH, Name, Address, UserName, InputChanNum) "
    "VALUES (1, 'dvr', '10.0.0.1', 'admin', 2);"
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo, NVRLSH) "
    "VALUES (1, 'c1', 1, 0, 1, 1), (2, 'c2', 1, 0, 2, -1);"
    "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES ('p', 1, 1);"
    "INSERT INTO TInfo_Group (LSH, Name) VALUES (1, 'entrance');"
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, SMSLSH, Sequence) "
    "VALUES (1, 's1', 1, 1, 1, 0), (2, 's2', 1, 2, -1, 1);"
    "INSERT INTO TInfo_Emap (LSH, Name, GroupLSH) VALUES (1, 'map', 1);"
    "INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH) VALUES ('h1', 1, 1), ('h2', 1, 2);"
    "INSERT INTO TInfo_HotZone (Name, LocationEMapLSH) VALUES ('z', 1);"
    "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (1, 11, 1);"
    "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH) VALUES (1, 101, 1);"
    "INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, BNCOutputNum) "
    "VALUES (1, 'dec', '10.0.0.4', 'admin', 'x', 1);"
    "INSERT INTO TInfo_DecoderOutput (LSH, DecoderLSH, OutputNo) VALUES (1, 1, 1);"
    "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo) VALUES (1, 0);"
    "INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) VALUES (4, 1);"
    "INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH) "
    "VALUES (1, 0, 1, 1);"
    "INSERT INTO TInfo_AlarmGuard (DeviceLSH) VALUES (1);";

// Runs a script of several statements on the client's connection.
bool RunScript(const std::string& script)
{
    return GetNetSysDatabase()->Exec(script);
}

int Count(const std::string& sql)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL(sql, recordset) && !recordset.IsEOF() ? recordset.GetInt(0) : -100;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

size_t StreamsOfGroup(const char* name)
{
    CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->GetGroupByName(name);
    return hGroup.Empty() ? 0u : static_cast<size_t>(hGroup->GetStreamCount());
}

} // namespace

class StoredDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        ASSERT_TRUE(RunScript(std::string("BEGIN;") + g_site + "COMMIT;"));
    }
    void TearDown() override { FiniModule(); }

    // The database file as it lies on disk once every connection is closed.
    QByteArray StoredBytes() const
    {
        CloseDataBases();
        EXPECT_FALSE(QFile::exists(m_appDir.FilePath("NetSys.db-wal")));
        return FileBytes(m_appDir.FilePath("NetSys.db"));
    }

    VanticTest::CTempAppDir m_appDir;
};

TEST_F(StoredDataTest, DeletingAnyParentLeavesADatabaseTheModuleStartsOn)
{
    struct Case
    {
        const char* parent;
        const char* deletion;
        std::vector<std::pair<const char*, int>> expected;
    };
    const Case cases[] = {
        {"nothing", "SELECT 1",
         {{"SELECT COUNT(*) FROM TInfo_Stream", 2}, {"SELECT COUNT(*) FROM TInfo_HotSpot", 2}}},
        {"device",
         "DELETE FROM TInfo_Device WHERE LSH = 1",
         {{"SELECT COUNT(*) FROM TInfo_Channel", 0},
          {"SELECT COUNT(*) FROM TInfo_Preset", 0},
          {"SELECT COUNT(*) FROM TInfo_Stream", 0},
          {"SELECT COUNT(*) FROM TInfo_HotSpot", 0},
          {"SELECT COUNT(*) FROM TInfo_UserPermission", 0},
          {"SELECT COUNT(*) FROM TInfo_StreamOnWall", 0},
          {"SELECT COUNT(*) FROM TInfo_AlarmGuard", 0},
          {"SELECT COUNT(*) FROM TInfo_Group", 1},
          {"SELECT COUNT(*) FROM TInfo_Emap", 1}}},
        {"channel",
         "DELETE FROM TInfo_Channel WHERE LSH = 1",
         {{"SELECT COUNT(*) FROM TInfo_Stream WHERE ChannelLSH = 1", 0},
          {"SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = 1", 0},
          {"SELECT COUNT(*) FROM TInfo_StreamOnWall", 0},
          {"SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH = 1", 0},
          {"SELECT COUNT(*) FROM TInfo_Preset", 0}}},
        {"group",
         "DELETE FROM TInfo_Group WHERE LSH = 1",
         {{"SELECT COUNT(*) FROM TInfo_Stream", 0},
          {"SELECT COUNT(*) FROM TInfo_Emap", 0},
          {"SELECT COUNT(*) FROM TInfo_HotSpot", 0},
          {"SELECT COUNT(*) FROM TInfo_HotZone", 0},
          {"SELECT COUNT(*) FROM TInfo_StreamOnWall", 0},
          {"SELECT COUNT(*) FROM TInfo_Channel", 2}}},
        {"e-map",
         "DELETE FROM TInfo_Emap WHERE LSH = 1",
         {{"SELECT COUNT(*) FROM TInfo_HotSpot", 0},
          {"SELECT COUNT(*) FROM TInfo_HotZone", 0},
          {"SELECT COUNT(*) FROM TInfo_Stream", 2}}},
        {"decoder",
         "DELETE FROM TInfo_Decoder WHERE LSH = 1",
         {{"SELECT COUNT(*) FROM TInfo_DecoderOutput", 0},
          {"SELECT COUNT(*) FROM TInfo_DecoderOutputRegion", 0},
          {"SELECT COUNT(*) FROM TInfo_DecoderOutputWndDivide", 0},
          {"SELECT COUNT(*) FROM TInfo_StreamOnWall", 0},
          {"SELECT COUNT(*) FROM TInfo_Stream", 2}}},
        // A binding to a deleted server is dropped; the camera stays.
        {"NVR server",
         "DELETE FROM TInfo_NVR WHERE LSH = 1",
         {{"SELECT NVRLSH FROM TInfo_Channel WHERE LSH = 1", -1},
          {"SELECT COUNT(*) FROM TInfo_Stream", 2}}},
        {"stream-media server",
         "DELETE FROM TInfo_SMS WHERE LSH = 1",
         {{"SELECT SMSLSH FROM TInfo_Stream WHERE LSH = 1", -1},
          {"SELECT COUNT(*) FROM TInfo_HotSpot", 2}}},
    };
    for (const Case& item : cases) {
        VanticTest::CTempAppDir appDir;
        ASSERT_TRUE(RunScript(std::string("BEGIN;") + g_site + "COMMIT;"));
        ASSERT_TRUE(RunScript(item.deletion)) << item.parent;
        for (const auto& [sql, value] : item.expected)
            EXPECT_EQ(Count(sql), value) << item.parent << ": " << sql;

        EXPECT_NO_THROW(InitModule(3)) << item.parent;
        EXPECT_TRUE(IsModuleStarted()) << item.parent;
        EXPECT_EQ(StreamsOfGroup("entrance"),
                  static_cast<size_t>(Count("SELECT COUNT(*) FROM TInfo_Stream")))
            << item.parent;
        FiniModule();
    }
}

TEST_F(StoredDataTest, RowsWithoutTheirParentAreSkippedAndKept)
{
    // What a crash between two statements or an older client can leave.
    ASSERT_TRUE(RunScript(
        "UPDATE TInfo_Channel SET NVRLSH = 77 WHERE LSH = 2;"
        "UPDATE TInfo_Stream SET SMSLSH = 78 WHERE LSH = 2;"
        "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, Sequence) "
        "VALUES (3, 'lost', 1, 79, 2);"
        "INSERT INTO TInfo_Emap (LSH, Name, GroupLSH) VALUES (2, 'lost', 80);"
        "INSERT INTO TInfo_HotSpot (LSH, Name, EmapLSH, StreamLSH) VALUES (9, 'lost', 1, 81);"));
    ASSERT_NO_THROW(InitModule(3));
    EXPECT_EQ(StreamsOfGroup("entrance"), 2u);
    CHandle<CDevice> hDevice;
    CHandle<CChannel> hChannel;
    ASSERT_TRUE(CSingleton<CDeviceMgr>::GetInstance()->FindChannel(2, hDevice, hChannel));
    EXPECT_EQ(hChannel->GetChannelInfo()->NVRLSH, -1);
    CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->GetGroupByName("entrance");
    EXPECT_EQ(hGroup->GetStreamByLsh(2)->GetStreamInfo().SMSLSH, -1);
    FiniModule();

    // Loading neither deleted nor rewrote them.
    EXPECT_EQ(Count("SELECT NVRLSH FROM TInfo_Channel WHERE LSH = 2"), 77);
    EXPECT_EQ(Count("SELECT SMSLSH FROM TInfo_Stream WHERE LSH = 2"), 78);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream WHERE LSH = 3"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Emap WHERE LSH = 2"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE LSH = 9"), 1);
}

TEST_F(StoredDataTest, AStartRefusedPartWayLeavesTheDatabaseByteForByte)
{
    // A second group whose camera rows lie on pages of their own; the last of
    // those pages is damaged, so the group load fails after the first group,
    // with its stream through the stream-media server, was built.
    std::string rows = "BEGIN; INSERT INTO TInfo_Group (LSH, Name) VALUES (2, 'yard');";
    for (int lsh = 100; lsh < 140; ++lsh) {
        // The row on the damaged page comes first in the group's order.
        rows += "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, Sequence) VALUES ("
                + std::to_string(lsh) + ", '" + (lsh == 139 ? "MARKER" : "yard")
                + std::string(600, 'y') + "', 2, 2, " + (lsh == 139 ? "0" : "1") + ");";
    }
    ASSERT_TRUE(RunScript(rows + "COMMIT;"));
    QByteArray before = StoredBytes();
    const int pageBytes = 4096;
    for (int marker = before.indexOf("MARKER"); marker >= 0;
         marker = before.indexOf("MARKER", marker + 1)) {
        ASSERT_GT(marker / pageBytes, 1);
        before.replace(marker / pageBytes * pageBytes, pageBytes, QByteArray(pageBytes, '\x5a'));
    }
    QFile file(m_appDir.FilePath("NetSys.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(before), before.size());
    file.close();

    try {
        InitModule(3);
        FAIL() << "started";
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), ERROR_LEVEL1_DATABASE);
        EXPECT_EQ(error.GetLevel2() & 0xff, 11);
    }
    EXPECT_FALSE(IsModuleStarted());
    std::vector<CHandle<CGroup>> groups;
    CSingleton<CGroupMgr>::GetInstance()->GetAllGroups(groups);
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(StoredBytes() == before);
}

TEST_F(StoredDataTest, ServersGoingBeforeTheirCamerasWriteNothing)
{
    const QByteArray before = StoredBytes();
    CSingleton<CNVRMgr>::GetInstance()->Load();
    CSingleton<CDeviceMgr>::GetInstance()->Load();
    CSingleton<CSMSMgr>::GetInstance()->Load();
    CSingleton<CGroupMgr>::GetInstance()->Load();
    ASSERT_EQ(StreamsOfGroup("entrance"), 2u);

    // As a start that failed part way takes them down: servers first.
    CSingleton<CNVRMgr>::GetInstance()->Unload();
    CSingleton<CSMSMgr>::GetInstance()->Unload();
    CSingleton<CGroupMgr>::GetInstance()->Discard();
    CSingleton<CDeviceMgr>::GetInstance()->Unload();
    EXPECT_TRUE(StoredBytes() == before);
}
