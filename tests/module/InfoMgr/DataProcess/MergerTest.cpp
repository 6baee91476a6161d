/*
 * Checks CDatabaseMerger on pairs of files copied from the shipped benchmark, with the version
 * number in each file set by hand. A test builds the pair with MergeFiles, adds rows with plain
 * SQL, runs Merge and then reads the target through Query. The two versions pick the case: a newer
 * source is refused, equal versions are copied, and an older source is converted on the way into
 * the target.
 */
#include "MaintainFixture.h"

#include "module/InfoMgr/DataProcess/DatabaseMerger.h"

#include <gtest/gtest.h>

using namespace Vantic;

namespace {

// The order of the members matters: C++ initialises them as declared, and both paths call
// fixture.Path, so fixture has to stay first.
struct MergeFiles
{
    CMaintainFixture fixture;
    QString source = fixture.Path("source.db");
    QString target = fixture.Path("target.db");

    MergeFiles(int sourceVersion, int targetVersion)
    {
        for (const QString& path : {source, target}) {
            QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), path);
            // QFile::copy takes over the permissions of the benchmark, so the copies are made
            // writable for the updates that follow.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        SetVersion(source, sourceVersion);
        SetVersion(target, targetVersion);
    }
    // Changes the stored number and nothing else: the tables keep the benchmark's layout whatever
    // version the file then claims.
    static void SetVersion(const QString& path, int version)
    {
        CMaintainFixture::Exec(path, "UPDATE TCfg_SystemParam SET DatabaseVersion = "
                                         + std::to_string(version) + " WHERE ConfigType = 0");
    }
    int Query(const std::string& sql) const { return CMaintainFixture::QueryInt(target, sql); }
};

} // namespace

TEST(DatabaseMerger, NewerSourceIsRefused)
{
    MergeFiles files(100020000, 100010000);
    CDatabaseMerger merger;
    EXPECT_FALSE(merger.Merge(files.source.toStdString(), files.target.toStdString(), 0));
    // The whole text is compared, with its spelling and double space, so a change to the message
    // has to be made here as well.
    EXPECT_EQ(merger.ErrorText, "The version of source DB  is higher than tagert DB.Source DB "
                                "version: 100020000, target DB version: 100010000");
    int kind = 0;
    int number = 0;
    merger.SplitErrorCode(kind, number);
    EXPECT_EQ(number, 65538);
}

TEST(DatabaseMerger, EqualVersionsCopyRowsWithTypesAndNulls)
{
    MergeFiles files(100020000, 100020000);
    // The rows cover what a copy through SQL text could spoil: a quote inside a name, a size
    // beyond 32 bits (5000000000 against 4294967296), a NULL, and a log code that must not be
    // converted when the versions are equal.
    ASSERT_TRUE(CMaintainFixture::Exec(
        files.source,
        "INSERT INTO TInfo_Device (Name) VALUES ('it''s');"
        "INSERT INTO TInfo_ClipFile (FileSize, FilePath) VALUES (5000000000, NULL);"
        "INSERT INTO TLog_Operation (LogType) VALUES (57);"
        "INSERT INTO TLog_Alarm (LogType) VALUES (1);"));
    ASSERT_TRUE(CMaintainFixture::Exec(files.target, "INSERT INTO TLog_Alarm (LogType) VALUES "
                                                     "(2); INSERT INTO TLog_Alarm (LogType) "
                                                     "VALUES (3);"));
    CDatabaseMerger merger;
    ASSERT_TRUE(merger.Merge(files.source.toStdString(), files.target.toStdString(), 1))
        << merger.ErrorText;
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TInfo_Device WHERE Name = 'it''s'"), 1);
    // The size is compared inside the SQL because QueryInt returns an int, which could not carry
    // it.
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TInfo_ClipFile WHERE FileSize = 5000000000 AND "
                          "FilePath IS NULL"),
              1);
    EXPECT_EQ(files.Query("SELECT LogType FROM TLog_Operation"), 57);
    // The source had one alarm row and the target two. Appending would give 3 and replacing would
    // give 1, so 2 means that this call, with 1 as its last argument, left the target's alarm log
    // alone.
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TLog_Alarm"), 2);
}

TEST(DatabaseMerger, OldSourceIsConverted)
{
    MergeFiles files(100000000, 100020000);
    // Streams 30 and 31 both hang on channel 20 of device 4, so the three permissions cover two
    // users and one device. The deletes leave the source with 22 templates and their 22 * 8 = 176
    // day rows. The first day row of a template is (No - 1) * 8 + 1: 113 for template 15, 25 for
    // template 4 and 89 for template 12.
    ASSERT_TRUE(CMaintainFixture::Exec(
        files.source,
        "INSERT INTO TLog_Operation (LogType) VALUES (57);"
        "INSERT INTO TLog_Operation (LogType) VALUES (96);"
        "INSERT INTO TLog_Operation (LogType) VALUES (44);"
        "INSERT INTO TInfo_Channel (LSH, DeviceLSH) VALUES (20, 4);"
        "INSERT INTO TInfo_Stream (LSH, ChannelLSH) VALUES (30, 20);"
        "INSERT INTO TInfo_Stream (LSH, ChannelLSH) VALUES (31, 20);"
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (2, 11, 30);"
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (2, 11, 31);"
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (3, 11, 31);"
        "DELETE FROM TCfg_RecordScheduleTemplate WHERE No > 22;"
        "DELETE FROM TCfg_RecordingTime WHERE RecordScheduleLSH > 176;"
        "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo > 22;"
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
        "VALUES ('01:00:00', '02:00:00', 0, 113);"
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
        "VALUES ('03:00:00', '04:00:00', 0, 25);"
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
        "VALUES ('05:00:00', '06:00:00', 0, 89);"));
    CDatabaseMerger merger;
    ASSERT_TRUE(merger.Merge(files.source.toStdString(), files.target.toStdString(), 0))
        << merger.ErrorText;
    // Code 57 becomes 1200 and 96 becomes 1902, while 44 has no new code and is kept as it is.
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TLog_Operation WHERE LogType IN (1200, 1902, 44)"),
              3);
    // Permission 11 on a stream turns into 101 on the stream's device. User 2 had it on two
    // streams of device 4 and ends with one row, user 3 with another, which makes 2.
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TInfo_UserPermission WHERE PermissionType = 101 "
                          "AND DeviceLSH = 4"),
              2);
    // Of user 2's two rows the one for stream 30 is the one that stays.
    EXPECT_EQ(files.Query("SELECT StreamLSH FROM TInfo_UserPermission WHERE UserLSH = 2"), 30);
    // Template 15 (day row 113) takes the third block's record type; template 4 keeps its own.
    EXPECT_EQ(files.Query("SELECT RecordType FROM TCfg_RecordingTime WHERE BeginTime = "
                          "'01:00:00' AND RecordScheduleLSH = 113"),
              3);
    EXPECT_EQ(files.Query("SELECT RecordType FROM TCfg_RecordingTime WHERE BeginTime = "
                          "'03:00:00' AND RecordScheduleLSH = 25"),
              0);
    // Template 12 is one of the target's own.
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TCfg_RecordingTime WHERE BeginTime = '05:00:00'"),
              0);
}

TEST(DatabaseMerger, VersionsAndFolders)
{
    MergeFiles files(100020000, 100020000);
    CDatabaseMerger merger;
    EXPECT_TRUE(merger.HasSameVersion(files.source.toStdString(), files.target.toStdString()));
    // A file that does not exist gives -1 and no exception.
    EXPECT_EQ(merger.GetDatabaseVersion(files.fixture.Path("none.db").toStdString()), -1);
    // The quote in the folder has to reach the stored path unharmed; the query below doubles it
    // only because it is SQL text.
    ASSERT_TRUE(merger.SetDefaultFolders(files.target.toStdString(), "/data/it's/"));
    EXPECT_EQ(files.Query("SELECT COUNT(*) FROM TCfg_SystemParam WHERE VideoFile = "
                          "'/data/it''s/video/'"),
              1);
}

TEST(DatabaseMerger, UpgradeDropsRowsADeletedParentLeftBehind)
{
    // A file of the schema before dependent rows went with their parents.
    MergeFiles files(100020000, 100020000);
    // The target gets the benchmark's own version, so the merge counts as an upgrade from
    // 100020000 without a fixed number for the current schema here.
    MergeFiles::SetVersion(files.target, CMaintainFixture::QueryInt(
                                             files.fixture.Path("maintain/NetSys.db.benchmark"),
                                             "SELECT DatabaseVersion FROM TCfg_SystemParam "
                                             "WHERE ConfigType = 0"));
    // The rows form chains with gaps. Device 9, group 8, NVR 5, SMS 6 and decoder output 4 do not
    // exist. Channel 2 goes with device 9, stream 2 goes with channel 2, and the hot spot and
    // permission on stream 2 follow. Stream 3 has no channel, and emap 2 has no group.
    ASSERT_TRUE(CMaintainFixture::Exec(
        files.source,
        "INSERT INTO TInfo_Device (LSH, Name) VALUES (1, 'kept');"
        "INSERT INTO TInfo_Channel (LSH, DeviceLSH, NVRLSH) VALUES (1, 1, 5), (2, 9, -1);"
        "INSERT INTO TInfo_Group (LSH, Name) VALUES (1, 'g');"
        "INSERT INTO TInfo_Stream (LSH, GroupLSH, ChannelLSH, SMSLSH) "
        "VALUES (1, 1, 1, 6), (2, 1, 2, -1), (3, 1, -1, -1);"
        "INSERT INTO TInfo_Emap (LSH, GroupLSH) VALUES (1, 1), (2, 8);"
        "INSERT INTO TInfo_HotSpot (EmapLSH, StreamLSH) VALUES (1, 1), (1, 2), (2, 1);"
        "INSERT INTO TInfo_HotZone (LocationEMapLSH, AssociatedEMapLSH) VALUES (1, 2), (2, 1);"
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) "
        "VALUES (1, 11, 1), (1, 11, 2);"
        "INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, StreamLSH) VALUES (4, 1);"));
    CDatabaseMerger merger;
    ASSERT_TRUE(merger.Merge(files.source.toStdString(), files.target.toStdString(), 0))
        << merger.ErrorText;
    // A missing owner removes the row, but a missing NVR or SMS only resets the reference to -1.
    // Both hot zones name the dropped emap 2 and yet one stays, so losing one of the two emaps is
    // not enough in every case.
    const std::pair<const char*, int> expected[] = {
        {"SELECT COUNT(*) FROM TInfo_Channel", 1},
        {"SELECT NVRLSH FROM TInfo_Channel WHERE LSH = 1", -1},
        {"SELECT COUNT(*) FROM TInfo_Stream", 1},
        {"SELECT SMSLSH FROM TInfo_Stream WHERE LSH = 1", -1},
        {"SELECT COUNT(*) FROM TInfo_Emap", 1},
        {"SELECT COUNT(*) FROM TInfo_HotSpot", 1},
        {"SELECT COUNT(*) FROM TInfo_HotZone", 1},
        {"SELECT COUNT(*) FROM TInfo_UserPermission", 1},
        {"SELECT COUNT(*) FROM TInfo_StreamOnWall", 0},
    };
    for (const auto& [sql, value] : expected)
        EXPECT_EQ(files.Query(sql), value) << sql;

    // A file of the current schema is taken as it is.
    MergeFiles same(100020000, 100020000);
    // Group 7 and channel 7 do not exist, yet the stream must arrive: with equal versions no
    // orphans are dropped.
    ASSERT_TRUE(CMaintainFixture::Exec(
        same.source, "INSERT INTO TInfo_Stream (LSH, GroupLSH, ChannelLSH) VALUES (1, 7, 7);"));
    ASSERT_TRUE(merger.Merge(same.source.toStdString(), same.target.toStdString(), 0));
    EXPECT_EQ(same.Query("SELECT COUNT(*) FROM TInfo_Stream"), 1);
}
