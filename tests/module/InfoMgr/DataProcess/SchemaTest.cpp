/*
 * Pins down the NetSys database that a new installation starts with: the tables, the order of
 * their columns and the rows they already hold. Each test creates a CTempAppDir first, because
 * QueryNetSysSQL takes no path and has to find its database in the application folder. The tables
 * are compared in both directions, from the expected list to the file and from the file back to
 * the list, so a table that was added, removed or changed makes a test fail until
 * g_expectedColumns agrees.
 */
#include "support/appdir/TempAppDir.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Vantic;

namespace {

// Column order is what every "SELECT *" reader relies on.
const std::map<std::string, std::vector<std::string>> g_expectedColumns = {
    {"TCfg_SystemParam",
     {"TVWallCycleTime", "LogRetentionTime", "PictureQuality", "PlaybackPriority",
      "IsEnableToolBar", "IsAutoStart", "IsAutoLogin", "VideoFile", "CaptureFile",
      "DeviceConfigFile", "MotionSoundFile", "VideoAbnormalSoundFile", "AlarmInputSoundFile",
      "DeviceAbnormalSoundFile", "ConfigType", "DatabaseVersion", "Reserved",
      "NetworkPerformance", "PlayPerformance", "DisplayScale", "IsAutoSyncTime", "SyncTime",
      "IsResumePreview", "InstantPlaybackTime", "COMJoystick"}},
    {"TCfg_SysAdd", {"isSwitch", "WindowNum"}},
    {"TCfg_Email",
     {"SMTPAddr", "SMTPPort", "SMTPUserName", "SMTPPwd", "EmailFrom", "EmailTo", "IsSSL"}},
    {"TCfg_RecordScheduleTemplate", {"No", "Name"}},
    {"TCfg_RecordSchedule", {"LSH", "DayOfWeek", "TemplateNo"}},
    {"TCfg_RecordingTime", {"LSH", "BeginTime", "EndTime", "RecordType", "RecordScheduleLSH"}},
    {"TInfo_Device",
     {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Identifier", "IPServerAddr",
      "MulticastAddr", "LoginType", "InputChanNum", "InputIpChanNum", "RealChanNum",
      "RealIpChanNum", "ZeroChanNum", "StarChanNo", "DVRType", "IDForLoginIPServer",
      "ServerPort", "CompanyType"}},
    {"TInfo_Channel",
     {"LSH", "Name", "DeviceLSH", "ChannelType", "ChannelNo", "PicturePath", "NVRLSH"}},
    {"TInfo_AlarmGuard", {"DeviceLSH", "NVRLSH", "DecoderLSH"}},
    {"TInfo_User", {"LSH", "Name", "Password", "Type", "LoginTimes", "LastLoginTime"}},
    {"TInfo_UserPermission", {"UserLSH", "PermissionType", "DeviceLSH", "StreamLSH"}},
    {"TInfo_Preset", {"LSH", "Name", "ChannelLSH", "PresetNo"}},
    {"TInfo_Group", {"LSH", "Name", "GroupIndex"}},
    {"TInfo_Stream",
     {"LSH", "Name", "GroupLSH", "ChannelLSH", "StreamType", "Protocol", "SMSLSH",
      "StreamIndex", "IsInAlarm", "Sequence"}},
    {"TInfo_Emap",
     {"LSH", "Name", "GroupLSH", "MapFilePath", "ViewXPos", "ViewYPos", "IsLockScale",
      "Scale"}},
    {"TInfo_HotSpot",
     {"LSH", "Name", "EmapLSH", "StreamLSH", "XPos", "YPos", "Color", "PicIndex"}},
    {"TInfo_HotZone",
     {"LSH", "Name", "XPos", "YPos", "Color", "PicIndex", "LocationEMapLSH",
      "AssociatedEMapLSH"}},
    {"TInfo_NVR",
     {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Identifier", "IPServerAddr",
      "LoginType", "IDForLoginIPServer"}},
    {"TInfo_SMS", {"LSH", "Name", "Address", "Port", "Protocol"}},
    {"TInfo_Decoder",
     {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Identifier", "IPServerAddr",
      "LoginType", "BNCOutputNum", "VGAOutputNum", "HDMIOutputNum", "DVIOutputNum",
      "DecodingResolution"}},
    {"TInfo_DecoderOutput",
     {"LSH", "Name", "DecoderLSH", "OutputNo", "OutputType", "IsEnable", "DivideType", "XPos",
      "YPos", "Width", "Height"}},
    {"TInfo_DecoderOutputWndDivide", {"WndDivideType", "DecoderOutputLSH"}},
    {"TInfo_DecoderOutputRegion", {"DecoderOutputLSH", "RegionNo", "RegionIndex", "Usage"}},
    {"TInfo_StreamOnWall",
     {"LSH", "DecoderOutputLSH", "RegionNo", "GroupLSH", "StreamLSH", "StreamEnable"}},
    {"TInfo_TVWall", {"LSH", "CurOutputCfg"}},
    {"TInfo_SnapshotFile",
     {"LSH", "ChannelLSH", "StreamLSH", "CreateTime", "FileName", "FilePath", "FileSize"}},
    {"TInfo_ClipFile",
     {"LSH", "ChannelLSH", "StreamLSH", "FileType", "CreateTime", "FileName", "Picture",
      "FilePath", "FileStartTime", "FileStopTime", "FileSize"}},
    {"TLog_Alarm",
     {"LSH", "DeviceLSH", "ChannelLSH", "NVRLSH", "DecoderLSH", "HappenTime", "LogType",
      "Content", "Details", "CurrentUserLSH", "Comment", "IsSnapshot", "SnapShotFileLSH"}},
    {"TLog_Operation",
     {"LSH", "DeviceLSH", "GroupLSH", "StreamLSH", "HappenTime", "LogType", "Content",
      "CurrentUserLSH", "IsSnapshot", "SnapShotFileLSH", "IsClip", "ClipFileLSH"}},
    {"TLog_System", {"LSH", "HappenTime", "LogType", "Content", "CurrentUserLSH"}},
    {"TState_Module", {"ModuleNo", "Param1", "Param2"}},
    {"TState_Stream", {"StreamLSH", "Param1", "Param2", "ModuleNo"}},
    {"TState_Group", {"GroupLSH", "Param1", "Param2", "ModuleNo"}},
};

// Lets SQLite expand the star, so the names come back in the order that a reader of "SELECT *"
// gets them. LIMIT 0 yields the column names without reading a row, which also works for an empty
// table.
std::vector<std::string> ColumnsOf(const std::string& table)
{
    CSQLite3Recordset recordset;
    std::vector<std::string> names;
    // A failed query leaves the list empty. No expected list is empty, so a missing table shows up
    // as a mismatch with its name in the message.
    if (QueryNetSysSQL("SELECT * FROM " + table + " LIMIT 0", recordset))
        recordset.GetFieldNames(names);
    return names;
}

} // namespace

TEST(ShippedSchema, EveryTableHasItsColumnsInRecordOrder)
{
    // Has to live until the end of the test, as the queries work on the files in this folder.
    VanticTest::CTempAppDir appDir;
    ASSERT_TRUE(appDir.IsValid());
    // The vectors are compared element by element, so two swapped columns fail just as a missing
    // one does.
    for (const auto& [table, columns] : g_expectedColumns)
        EXPECT_EQ(ColumnsOf(table), columns) << table;

    // This is the way back: a table in the file that the list does not know is an error too.
    // SQLite's own tables, such as sqlite_sequence, are left out by their reserved prefix.
    CSQLite3Recordset recordset;
    ASSERT_TRUE(QueryNetSysSQL("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                               "LIKE 'sqlite_%'",
                               recordset));
    for (; !recordset.IsEOF(); recordset.MoveNext())
        EXPECT_EQ(g_expectedColumns.count(recordset.GetString(0)), 1u) << recordset.GetString(0);
}

TEST(ShippedSchema, NewInstallationRows)
{
    VanticTest::CTempAppDir appDir;
    ASSERT_TRUE(appDir.IsValid());
    // The schedule rows are checked three ways: 66 templates exist, 66 template numbers have
    // exactly 8 day rows, and 66 * 8 = 528 rows have the LSH that follows from template and day.
    // Template 1 with day 0 gives 1, template 15 with day 0 gives 113, and template 66 with day 7
    // gives 65 * 8 + 7 + 1 = 528. Code that works out a day row from the template number depends
    // on this numbering.
    const std::pair<const char*, int> counts[] = {
        {"SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 0", 1},
        {"SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 0 AND IsAutoLogin = 0 AND "
         "LogRetentionTime > 0",
         1},
        {"SELECT COUNT(*) FROM TCfg_RecordScheduleTemplate", 66},
        {"SELECT COUNT(*) FROM (SELECT TemplateNo FROM TCfg_RecordSchedule GROUP BY TemplateNo "
         "HAVING COUNT(*) = 8)",
         66},
        {"SELECT COUNT(*) FROM TCfg_RecordSchedule WHERE LSH = (TemplateNo - 1) * 8 + "
         "DayOfWeek + 1",
         528},
        {"SELECT COUNT(*) FROM TInfo_User", 0},
        {"SELECT COUNT(*) FROM TState_Module WHERE ModuleNo = 1", 1},
    };
    for (const auto& [sql, expected] : counts) {
        CSQLite3Recordset recordset;
        // The assertion ends the test at the first query that fails, so GetInt is not called on a
        // recordset without a result.
        ASSERT_TRUE(QueryNetSysSQL(sql, recordset)) << sql;
        // Each statement is a COUNT and therefore gives exactly one row, even when nothing
        // matches.
        EXPECT_EQ(recordset.GetInt(0), expected) << sql;
    }
}
