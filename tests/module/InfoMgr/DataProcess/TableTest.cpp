/*
 * Exercises the table classes against a SQLite database, with a separate temporary application
 * folder for each test. Rows go in through the classes or, where a test needs a state they would
 * not write themselves, through raw SQL; they are then read back through the classes or compared
 * with the stored column text. Insert puts the new row's key into the LSH of the struct it is
 * given, and later steps use that key to look rows up and to link child rows to their parents.
 * Several checks reuse a filled struct or vector to show that a search without a result also
 * clears the old contents.
 */
#include "support/appdir/TempAppDir.h"

#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DBVersion.h"
#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderOutputRegionDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderOutputWndDivideDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/EmailDataProcess.h"
#include "module/InfoMgr/DataProcess/EmapDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"
#include "module/InfoMgr/DataProcess/HotZoneDataProcess.h"
#include "module/InfoMgr/DataProcess/NVRDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/InfoMgr/DataProcess/RecordingTimeDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamOnWallDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"
#include "module/InfoMgr/DataProcess/TVWallDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/InfoMgr/DataProcess/UserPermissionDataProcess.h"
#include "module/Public/Error.h"
#include "module/Security/SecretKeyStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <set>
#include <thread>

using namespace Vantic;

namespace {

// Turns local calendar values into seconds since the epoch. mktime counts years from 1900 and
// months from 0, so March 2024 becomes 124 and 2. A tm_isdst of -1 lets it work out whether
// daylight saving applies; a fixed 0 would move summer times by the daylight saving offset.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm broken {};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    broken.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&broken));
}

// Gives the first column of the first row as text. A failed query and an empty result both give an
// empty string, so a caller cannot tell the two apart.
std::string StoredText(const std::string& sql)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL(sql, recordset) && !recordset.IsEOF() ? recordset.GetString(0) : "";
}

// Gives the first column of the first row as a number, or -1 when the query fails or has no row. A
// check for 0 therefore cannot pass because of a misspelled table or broken SQL.
int Count(const std::string& sql)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL(sql, recordset) && !recordset.IsEOF() ? recordset.GetInt(0) : -1;
}

// GoogleTest builds a new fixture object for every test, so the folder member is created before
// SetUp and destroyed after each test body.
class TableTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test works on a folder that
    // could not be set up.
    void SetUp() override { ASSERT_TRUE(m_appDir.IsValid()); }
    VanticTest::CTempAppDir m_appDir;
};

} // namespace

TEST_F(TableTest, DeviceRoundTripWithQuotesWidthsAndProtectedPassword)
{
    tagDeviceData device;
    // The single quotes in the name and the password would end an SQL literal early if the values
    // were pasted into the statement unescaped.
    std::strcpy(device.Name, "Front desk's door");
    std::strcpy(device.Address, "10.0.0.5");
    std::strcpy(device.UserName, "admin");
    std::strcpy(device.UserPwd, "pa'ss");
    // memset writes no terminator, so this relies on the byte after the 48 characters already
    // being zero.
    std::memset(device.Identifier, 'S', 48);
    // The top of the port range: held in a signed 16-bit field, 65535 would come back as -1.
    device.Port = 65535;
    ASSERT_TRUE(CDeviceDataProcess::Insert(device));
    EXPECT_GT(device.LSH, 0);

    // The column must hold something, which shows that the password was saved, but not the
    // password in clear text.
    const std::string stored = StoredText("SELECT UserPwd FROM TInfo_Device");
    EXPECT_EQ(stored.find("pa'ss"), std::string::npos);
    EXPECT_FALSE(stored.empty());

    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(device.LSH, read));
    EXPECT_STREQ(read.Name, "Front desk's door");
    EXPECT_STREQ(read.UserPwd, "pa'ss");
    EXPECT_EQ(std::strlen(read.Identifier), 48u);
    EXPECT_EQ(read.Port, 65535);
    // DVRType was not set above; an unset type comes back as -1, not as 0.
    EXPECT_EQ(read.DVRType, -1);

    // The second argument is the key of a row to leave out. A device being edited may keep its own
    // name, while -1 leaves out no row, so for a new device the name counts as taken.
    EXPECT_FALSE(CDeviceDataProcess::ExistsName("Front desk's door", device.LSH));
    EXPECT_TRUE(CDeviceDataProcess::ExistsName("Front desk's door", -1));
    int lsh = 0;
    EXPECT_TRUE(CDeviceDataProcess::SelectLSHByAddress("10.0.0.5", 65535, lsh));
    EXPECT_EQ(lsh, device.LSH);
    // read still holds the device found above. A failed lookup must also reset it, or a caller
    // that missed the false result would go on with the old device.
    EXPECT_FALSE(CDeviceDataProcess::SelectByLSH(device.LSH + 100, read));
    EXPECT_EQ(read.LSH, 0);
    EXPECT_STREQ(read.Name, "");
}

TEST_F(TableTest, LegacyPlainPasswordsReadAndAreProtectedAtNextSave)
{
    // Raw SQL is needed here because Insert would protect the password on its way into the table.
    ExecNetSysSQL("INSERT INTO TInfo_Device (Name, UserPwd) VALUES ('d', 'old12345')");
    ExecNetSysSQL("INSERT INTO TInfo_NVR (Name, UserPwd) VALUES ('n', 'old12345')");
    ExecNetSysSQL("INSERT INTO TInfo_Decoder (Name, UserPwd) VALUES ('x', 'old12345')");
    ExecNetSysSQL("INSERT INTO TCfg_Email (SMTPAddr, SMTPPwd) VALUES ('smtp', 'old12345')");

    std::vector<tagDeviceData> devices;
    CDeviceDataProcess::Select(devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_STREQ(devices[0].UserPwd, "old12345");
    // Writing the row back just as it was read is enough to protect the password; nobody has to
    // enter it again.
    ASSERT_TRUE(CDeviceDataProcess::Update(devices[0]));

    std::vector<tagNVRData> nvrs;
    CNVRDataProcess::Select(nvrs);
    ASSERT_EQ(nvrs.size(), 1u);
    EXPECT_STREQ(nvrs[0].UserPwd, "old12345");
    ASSERT_TRUE(CNVRDataProcess::Update(nvrs[0]));

    std::vector<tagDecoderData> decoders;
    CDecoderDataProcess::Select(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    EXPECT_STREQ(decoders[0].UserPwd, "old12345");
    ASSERT_TRUE(CDecoderDataProcess::Update(decoders[0]));

    tagEmailData mail;
    ASSERT_TRUE(CEmailDataProcess::Select(mail));
    EXPECT_STREQ(mail.SMTPPwd, "old12345");
    ASSERT_TRUE(CEmailDataProcess::Save(mail));
    // Save must replace the row that is there. A second row would leave the clear text standing in
    // the first.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TCfg_Email"), 1);

    for (const char* table : {"TInfo_Device", "TInfo_NVR", "TInfo_Decoder"}) {
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + table
                        + " WHERE UserPwd LIKE '%old12345%'"),
                  0)
            << table;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TCfg_Email WHERE SMTPPwd LIKE '%old12345%'"), 0);
    // The protection has to be reversible, unlike the hashes of user passwords, so the same text
    // must come back from the protected column.
    CEmailDataProcess::Select(mail);
    EXPECT_STREQ(mail.SMTPPwd, "old12345");
}

// An application folder used under another account: its passwords were sealed under the
// other account's key. They read as empty and are counted (the start tells the operator);
// rows written again keep them until a password is entered again.
TEST_F(TableTest, PasswordsSealedUnderAnotherKeyAreKeptUntilEnteredAgain)
{
    tagDeviceData device;
    std::strcpy(device.Name, "d");
    std::strcpy(device.UserPwd, "sealed1");
    ASSERT_TRUE(CDeviceDataProcess::Insert(device));
    tagNVRData nvr;
    std::strcpy(nvr.Name, "n");
    std::strcpy(nvr.UserPwd, "sealed1");
    ASSERT_TRUE(CNVRDataProcess::Insert(nvr));
    tagDecoderData decoder;
    std::strcpy(decoder.Name, "x");
    std::strcpy(decoder.UserPwd, "sealed1");
    ASSERT_TRUE(CDecoderDataProcess::Insert(decoder));
    tagEmailData mail;
    std::strcpy(mail.SMTPAddr, "smtp");
    std::strcpy(mail.SMTPPwd, "sealed1");
    ASSERT_TRUE(CEmailDataProcess::Save(mail));
    // The order of the queries fixes the order of sealed, so queries[i] and sealed[i] belong
    // together in the comparison further down.
    const char* const queries[] = {"SELECT UserPwd FROM TInfo_Device",
                                   "SELECT UserPwd FROM TInfo_NVR",
                                   "SELECT UserPwd FROM TInfo_Decoder",
                                   "SELECT SMTPPwd FROM TCfg_Email"};
    std::vector<std::string> sealed;
    for (const char* query : queries)
        sealed.push_back(StoredText(query));

    // This account's key is another one.
    QTemporaryDir otherHome;
    ASSERT_TRUE(otherHome.isValid());
    // The file lies in a new, empty folder and the keyring is ruled out, so the key that sealed
    // the rows above cannot be found again. From here on the same rows are read under a different
    // key.
    CSecretKeyStore::Configure(otherHome.filePath("secret.key"), CSecretKeyStore::NeverUseKeyring);
    // The counter may already stand above 0, so only its growth is compared: one each for the
    // device, NVR, decoder and mail rows, which makes 4.
    const int unreadableBefore = UnreadablePasswordCount();
    std::vector<tagDeviceData> devices;
    CDeviceDataProcess::Select(devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_STREQ(devices[0].UserPwd, "");
    std::vector<tagNVRData> nvrs;
    CNVRDataProcess::Select(nvrs);
    ASSERT_EQ(nvrs.size(), 1u);
    std::vector<tagDecoderData> decoders;
    CDecoderDataProcess::Select(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    ASSERT_TRUE(CEmailDataProcess::Select(mail));
    EXPECT_STREQ(mail.SMTPPwd, "");
    EXPECT_EQ(UnreadablePasswordCount() - unreadableBefore, 4);

    // A rename writes the rows again: the sealed passwords stay as they were.
    std::strcpy(devices[0].Name, "renamed");
    ASSERT_TRUE(CDeviceDataProcess::Update(devices[0]));
    ASSERT_TRUE(CNVRDataProcess::Update(nvrs[0]));
    ASSERT_TRUE(CDecoderDataProcess::Update(decoders[0]));
    ASSERT_TRUE(CEmailDataProcess::Save(mail));
    // The column text must be identical to what was noted before. Sealing the password field
    // again, even an empty one, would have put other text there and lost the original for the
    // account that can still open it.
    for (size_t i = 0; i < sealed.size(); ++i)
        EXPECT_EQ(StoredText(queries[i]), sealed[i]) << queries[i];

    // A password entered again replaces them.
    std::strcpy(devices[0].UserPwd, "new12345");
    ASSERT_TRUE(CDeviceDataProcess::Update(devices[0]));
    // Read into a new struct, so the password seen here comes from the table and was opened with
    // the present key, not left over in devices[0].
    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(devices[0].LSH, read));
    EXPECT_STREQ(read.UserPwd, "new12345");
    EXPECT_STREQ(read.Name, "renamed");
}

TEST_F(TableTest, UserPasswordsAreHashesAndLegacyPlainStillLogsIn)
{
    // Two single quotes inside an SQL literal stand for one, so the stored name is root's. The
    // password goes in as plain text, which VerifyPassword must still accept.
    ExecNetSysSQL("INSERT INTO TInfo_User (Name, Password, Type) VALUES ('root''s', 'secret', 0)");
    std::vector<USER_DATA> users;
    CUserDataProcess::Select(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_STREQ(users[0].Name, "root's");
    EXPECT_TRUE(CUserDataProcess::VerifyPassword(users[0], "secret"));
    // Only the case of the last letter differs, which a comparison that ignores case would let
    // through.
    EXPECT_FALSE(CUserDataProcess::VerifyPassword(users[0], "secreT"));

    // A change that has nothing to do with the password must still leave a hash in the column.
    // rfind with position 0 can match only at the start, so it tests for the prefix.
    users[0].LoginTimes = 1;
    ASSERT_TRUE(CUserDataProcess::Update(users[0]));
    const std::string stored = StoredText("SELECT Password FROM TInfo_User");
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
    // Selected again so that the two checks run against the stored hash and not against the plain
    // text loaded before.
    CUserDataProcess::Select(users);
    EXPECT_TRUE(CUserDataProcess::VerifyPassword(users[0], "secret"));
    EXPECT_FALSE(CUserDataProcess::VerifyPassword(users[0], "secreT"));

    USER_DATA added;
    std::strcpy(added.Name, "op");
    // SetPassword comes before Insert because the row is written from the struct it fills.
    ASSERT_TRUE(CUserDataProcess::SetPassword(added, "x"));
    ASSERT_TRUE(CUserDataProcess::Insert(added));
    // Compared for equality, since a LIKE search for the letter x could also match inside a hash.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_User WHERE Password = 'x'"), 0);
}

TEST_F(TableTest, ClipAndSnapshotFiles)
{
    tagClipFileData clip;
    clip.StreamLSH = 7;
    clip.FileStartTime = LocalTime(2024, 3, 1, 9, 30);
    clip.FileStopTime = LocalTime(2024, 3, 1, 10, 5);
    // Too large for 32 bits, whose unsigned limit is 4294967295, so a size cut to an int anywhere
    // between struct and table would show.
    clip.FileSize = 5000000000LL;
    std::strcpy(clip.FilePath, "/video/it's.mp4");
    ASSERT_TRUE(CClipFileDataProcess::Insert(clip));
    // Copied after the Insert, so it starts out with the key of clip. Insert must replace that key
    // with a new one, which the comparison of the two LSH values confirms.
    tagClipFileData late = clip;
    late.FileStartTime = LocalTime(2024, 3, 1, 10, 55);
    late.FileStopTime = LocalTime(2024, 3, 1, 12, 0);
    ASSERT_TRUE(CClipFileDataProcess::Insert(late));
    tagClipFileData outside = clip;
    outside.FileStartTime = LocalTime(2024, 3, 1, 11, 1);
    outside.FileStopTime = LocalTime(2024, 3, 1, 11, 30);
    ASSERT_TRUE(CClipFileDataProcess::Insert(outside));
    EXPECT_NE(clip.LSH, late.LSH);

    std::vector<tagClipFileData> clips;
    // The window runs from 10:00 to 11:00 on stream 7. clip, 9:30 to 10:05, reaches into it; late,
    // 10:55 to 12:00, starts inside it; outside starts at 11:01, one minute after its end. A
    // search by start time alone would miss clip.
    CClipFileDataProcess::SelectOverlapping(clips, LocalTime(2024, 3, 1, 10, 0),
                                            LocalTime(2024, 3, 1, 11, 0), 7);
    // Collected in a set, so the check does not depend on the order in which the clips are
    // returned.
    std::set<int> keys;
    for (const tagClipFileData& found : clips)
        keys.insert(found.LSH);
    EXPECT_EQ(keys, (std::set<int> {clip.LSH, late.LSH}));

    tagClipFileData read;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
    EXPECT_EQ(read.FileSize, 5000000000LL);
    ASSERT_TRUE(CClipFileDataProcess::UpdateFileSize(6000000000LL, clip.LSH));
    CClipFileDataProcess::SelectByLSH(read, clip.LSH);
    EXPECT_EQ(read.FileSize, 6000000000LL);

    // An empty stream list means no stream, not every stream, although the time range covers all
    // three clips. The two clips found before must be cleared as well.
    CClipFileDataProcess::SelectByStreams(clips, 0, LocalTime(2030, 1, 1, 0, 0), {});
    EXPECT_TRUE(clips.empty());
    // read still holds 6000000000 from the call before, so a NULL column that was merely skipped
    // would show up as that number instead of 0.
    ExecNetSysSQL("UPDATE TInfo_ClipFile SET FileSize = NULL");
    CClipFileDataProcess::SelectByLSH(read, clip.LSH);
    EXPECT_EQ(read.FileSize, 0);
    // late and outside were copied from clip and share its path, so this one delete has to remove
    // all three rows.
    ASSERT_TRUE(CClipFileDataProcess::DeleteByPath("/video/it's.mp4"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ClipFile"), 0);
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
    // The reset value differs between the structs: keys go back to -1 here, but LSH goes back to 0
    // in tagDeviceData.
    EXPECT_EQ(read.LSH, -1);
    EXPECT_EQ(read.StreamLSH, -1);

    tagSnapshotFileData snapshot;
    // A negative time has no calendar date. It is stored as the all-zero text and read back as -1,
    // so the -5 itself is not kept.
    snapshot.CreateTime = -5;
    ASSERT_TRUE(CSnapshotFileDataProcess::Insert(snapshot));
    EXPECT_EQ(StoredText("SELECT CreateTime FROM TInfo_SnapshotFile"), "0000-00-00 00:00:00");
    tagSnapshotFileData readSnapshot;
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(readSnapshot, snapshot.LSH));
    EXPECT_EQ(readSnapshot.CreateTime, -1);
}

TEST_F(TableTest, AlarmAndOperationLogSearches)
{
    const std::int64_t now = LocalTime(2024, 5, 2, 12, 0);
    const struct
    {
        int device;
        int channel;
        int decoder;
        int logType;
    } alarms[] = {{3, -1, -1, 1}, {5, -1, -1, 1}, {3, 12, -1, 2}, {3, 13, -1, 2},
                  {4, -1, -1, 1}, {-1, -1, 9, 2}};
    for (const auto& item : alarms) {
        tagAlarmLogData row;
        row.DeviceLSH = item.device;
        row.ChannelLSH = item.channel;
        row.DecoderLSH = item.decoder;
        row.LogType = item.logType;
        row.HappenTime = now;
        std::strcpy(row.Content, "it's");
        ASSERT_TRUE(CAlarmLogDataProcess::Insert(row));
    }
    std::vector<tagAlarmLogData> rows;
    // Three of the six alarms match: those of devices 3 and 5 without a channel, and the one on
    // channel 12. The alarm on channel 13 stays out although its device 3 is listed, so the device
    // list applies only to alarms that name no channel.
    CAlarmLogDataProcess::Select(rows, -1, -1, {3, 5}, {12}, now - 10, now + 10);
    EXPECT_EQ(rows.size(), 3u);
    // An empty channel list empties the whole search, even though devices 3 and 5 have alarms of
    // their own.
    CAlarmLogDataProcess::Select(rows, -1, -1, {3, 5}, {}, now - 10, now + 10);
    EXPECT_TRUE(rows.empty());
    // Three alarms carry LogType 2, yet 2 finds nothing here, while 8 finds the decoder alarm.
    // This argument is thus not compared directly with LogType.
    CAlarmLogDataProcess::Select(rows, 2, -1, now - 10, now + 10);
    EXPECT_TRUE(rows.empty());
    CAlarmLogDataProcess::Select(rows, 8, -1, now - 10, now + 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].DecoderLSH, 9);
    EXPECT_STREQ(rows[0].Content, "it's");

    // The alarm is picked by its keys, time and log type. Only the first of the six fits, because
    // the other alarms of device 3 name a channel and have LogType 2.
    ASSERT_TRUE(CAlarmLogDataProcess::UpdateComment("seen", 3, -1, -1, -1, now, 1, -1));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TLog_Alarm WHERE Comment = 'seen'"), 1);
    // A comment given under another user still reaches the alarm.
    ASSERT_TRUE(CAlarmLogDataProcess::UpdateComment("again", 3, -1, -1, -1, now, 1, 42));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TLog_Alarm WHERE Comment = 'again'"), 1);

    // The alarms happened at 12:00 on the day whose 00:00 is the limit, so all six stay, and
    // deleting nothing still counts as success.
    ASSERT_TRUE(CAlarmLogDataProcess::DeleteBefore(LocalTime(2024, 5, 2, 0, 0)));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TLog_Alarm"), 6);

    for (int logType : {0, 34, 35, 100}) {
        tagOperationLogData row;
        row.LogType = logType;
        row.HappenTime = now;
        // Only the row of type 34 belongs to a group, which is what separates the searches with
        // and without a group below.
        row.GroupLSH = logType == 34 ? 2 : -1;
        row.StreamLSH = 9;
        ASSERT_TRUE(COperationLogDataProcess::Insert(row));
    }
    std::vector<tagOperationLogData> operations;
    // Two of the four rows fall under 0. SelectWithoutGroup finds just one for the same value, so
    // the row of type 34 is among the two: it is the only one with a group.
    COperationLogDataProcess::Select(operations, 0, -1, -1, -1, now - 1, now + 1);
    EXPECT_EQ(operations.size(), 2u);
    // Every row has stream 9. Together with group 2 the 77 narrows the search and nothing is left;
    // with group -1, in the next call, the 77 is ignored and all four rows come back.
    COperationLogDataProcess::Select(operations, -1, -1, 2, 77, now - 1, now + 1);
    EXPECT_TRUE(operations.empty());
    COperationLogDataProcess::Select(operations, -1, -1, -1, 77, now - 1, now + 1);
    EXPECT_EQ(operations.size(), 4u);
    COperationLogDataProcess::SelectWithoutGroup(operations, 0, -1, now - 1, now + 1);
    EXPECT_EQ(operations.size(), 1u);
    try {
        // A type the search does not know is an error of level 2, not an empty result. FAIL is
        // reached only if the call returns.
        COperationLogDataProcess::Select(operations, 7, -1, -1, -1, now - 1, now + 1);
        FAIL();
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), 2);
    }
}

TEST_F(TableTest, StreamsComeInSequenceWithUnplacedLast)
{
    tagGroupData group;
    std::strcpy(group.Name, "Lobby's");
    ASSERT_TRUE(CGroupDataProcess::Insert(group));
    // keys[i] will belong to the stream with sequences[i]; -1 marks a stream without a place.
    const int sequences[] = {2, -1, 0, -1};
    std::vector<int> keys;
    for (int sequence : sequences) {
        tagStreamData stream;
        stream.GroupLSH = group.LSH;
        stream.Sequence = sequence;
        ASSERT_TRUE(CStreamDataProcess::Insert(stream));
        keys.push_back(stream.LSH);
    }
    std::vector<tagStreamData> streams;
    CStreamDataProcess::SelectByGroupLSH(streams, group.LSH);
    ASSERT_EQ(streams.size(), 4u);
    // Sequence 0 was inserted third and 2 first, so keys[2] and keys[0] lead. The two streams at
    // -1 follow in the order they were inserted. A plain ascending sort would have put them in
    // front.
    EXPECT_EQ(streams[0].LSH, keys[2]);
    EXPECT_EQ(streams[1].LSH, keys[0]);
    EXPECT_EQ(streams[2].LSH, keys[1]);
    EXPECT_EQ(streams[3].LSH, keys[3]);

    // SQLite does not enforce declared text lengths, so a table can hold names longer than the
    // structs take. Reading must cut the 200 characters to 128 and the 80 to 64 instead of writing
    // past the arrays.
    ExecNetSysSQL("UPDATE TInfo_Stream SET Name = ?", {std::string(200, 'n')});
    ExecNetSysSQL("UPDATE TInfo_Group SET Name = ?", {std::string(80, 'g')});
    tagStreamData stream;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(keys[0], stream));
    EXPECT_EQ(std::strlen(stream.Name), 128u);
    tagGroupData readGroup;
    ASSERT_TRUE(CGroupDataProcess::SelectByLSH(group.LSH, readGroup));
    EXPECT_EQ(std::strlen(readGroup.Name), 64u);
    EXPECT_TRUE(CGroupDataProcess::ExistsGroupIndex(""));
    EXPECT_FALSE(CGroupDataProcess::ExistsGroupIndex("x"));
}

TEST_F(TableTest, DeletingAParentLeavesNoOrphans)
{
    tagGroupData group;
    ASSERT_TRUE(CGroupDataProcess::Insert(group));
    tagStreamData stream;
    stream.GroupLSH = group.LSH;
    ASSERT_TRUE(CStreamDataProcess::Insert(stream));
    tagEmapData map;
    map.GroupLSH = group.LSH;
    ASSERT_TRUE(CEmapDataProcess::Insert(map));
    tagHotSpotData spot;
    // The spot hangs on both the map and the stream, and both go with the group.
    spot.EmapLSH = map.LSH;
    spot.StreamLSH = stream.LSH;
    ASSERT_TRUE(CHotSpotDataProcess::Insert(spot));
    tagHotZoneData zone;
    // The zone is tied to the map only through this key, so removing the map has to follow this
    // column too.
    zone.LocationEMapLSH = map.LSH;
    ASSERT_TRUE(CHotZoneDataProcess::Insert(zone));
    CUserPermissionDataProcess::InsertForStream(2, 1, stream.LSH);

    tagDeviceData device;
    ASSERT_TRUE(CDeviceDataProcess::Insert(device));
    tagChannelData channel;
    channel.DeviceLSH = device.LSH;
    ASSERT_TRUE(CChannelDataProcess::Insert(channel));
    tagPresetData preset;
    preset.ChannelLSH = channel.LSH;
    ASSERT_TRUE(CPresetDataProcess::Insert(preset));
    CUserPermissionDataProcess::InsertForDevice(2, 101, device.LSH);

    tagDecoderData decoder;
    ASSERT_TRUE(CDecoderDataProcess::Insert(decoder));
    tagDecoderOutputData output;
    output.DecoderLSH = decoder.LSH;
    ASSERT_TRUE(CDecoderOutputDataProcess::Insert(output));
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::InsertAll({1, 4}, output.LSH));
    tagDecoderOutputRegionData region;
    region.DecoderOutputLSH = output.LSH;
    region.RegionNo = 0;
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Insert(region));
    // This row has two parents as well. The group's stream is deleted before the decoder's output,
    // so the final count does not show which of the two deletes removed it.
    tagStreamOnWallData onWall;
    onWall.DecoderOutputLSH = output.LSH;
    onWall.StreamLSH = stream.LSH;
    ASSERT_TRUE(CStreamOnWallDataProcess::Insert(onWall));

    // Three deletes have to clear eleven tables, down to the grandchildren: the group through its
    // map to spots and zones, the device through its channel to the preset, the decoder through
    // its output to divisions, regions and wall streams. The permissions for the stream and for
    // the device must go too.
    ASSERT_TRUE(CGroupDataProcess::Delete(group.LSH));
    ASSERT_TRUE(CDeviceDataProcess::Delete(device.LSH));
    ASSERT_TRUE(CDecoderDataProcess::Delete(decoder.LSH));
    for (const char* table :
         {"TInfo_Stream", "TInfo_Emap", "TInfo_HotSpot", "TInfo_HotZone", "TInfo_UserPermission",
          "TInfo_Channel", "TInfo_Preset", "TInfo_DecoderOutput", "TInfo_DecoderOutputWndDivide",
          "TInfo_DecoderOutputRegion", "TInfo_StreamOnWall"}) {
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
}

TEST_F(TableTest, ConcurrentInsertsGetTheirOwnKeys)
{
    constexpr int rowsPerThread = 200;
    std::vector<int> keysA;
    std::vector<int> keysB;
    // Each thread fills only its own vector, so no lock is needed here. The prefix and the number
    // in the name later show which insert a key came from.
    auto insertRows = [](std::vector<int>& keys, const char* prefix) {
        for (int i = 0; i < rowsPerThread; ++i) {
            tagNVRData nvr;
            std::snprintf(nvr.Name, sizeof(nvr.Name), "%s%d", prefix, i);
            if (CNVRDataProcess::Insert(nvr))
                keys.push_back(nvr.LSH);
        }
    };
    // std::thread copies its arguments; std::ref is what lets the lambda fill the vectors of this
    // test.
    std::thread first(insertRows, std::ref(keysA), "a");
    std::thread second(insertRows, std::ref(keysB), "b");
    first.join();
    second.join();
    // keys[i] matches number i only if no insert failed, so the sizes must be right before the
    // loop compares names. A key taken from the other thread's insert would lead to a name with
    // the wrong prefix or number.
    ASSERT_EQ(keysA.size(), static_cast<size_t>(rowsPerThread));
    ASSERT_EQ(keysB.size(), static_cast<size_t>(rowsPerThread));
    for (int i = 0; i < rowsPerThread; ++i) {
        EXPECT_EQ(StoredText("SELECT Name FROM TInfo_NVR WHERE LSH = " + std::to_string(keysA[i])),
                  "a" + std::to_string(i));
        EXPECT_EQ(StoredText("SELECT Name FROM TInfo_NVR WHERE LSH = " + std::to_string(keysB[i])),
                  "b" + std::to_string(i));
    }
}

TEST_F(TableTest, SmallerTables)
{
    // Recording periods keep their time of day and come back by begin time.
    tagRecordingTimeData late;
    late.BeginTime = LocalTime(2020, 1, 1, 13, 0);
    late.EndTime = LocalTime(2020, 1, 1, 17, 0);
    late.RecordScheduleLSH = 1;
    tagRecordingTimeData early;
    // No begin time is stored as midnight. That puts this period before the one at 13:00 although
    // it is inserted second.
    early.BeginTime = -1;
    early.EndTime = LocalTime(2020, 1, 1, 8, 30);
    early.RecordScheduleLSH = 1;
    // Clears schedule 1 first, so that exactly the two periods below come back.
    ASSERT_TRUE(CRecordingTimeDataProcess::DeleteBySchedule(1));
    ASSERT_TRUE(CRecordingTimeDataProcess::Insert(late));
    ASSERT_TRUE(CRecordingTimeDataProcess::Insert(early));
    std::vector<tagRecordingTimeData> periods;
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 1);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].LSH, early.LSH);
    EXPECT_EQ(StoredText("SELECT BeginTime FROM TCfg_RecordingTime WHERE LSH = "
                         + std::to_string(early.LSH)),
              "00:00:00");
    EXPECT_EQ(StoredText("SELECT EndTime FROM TCfg_RecordingTime WHERE LSH = "
                         + std::to_string(early.LSH)),
              "08:30:00");

    // The map scale keeps six decimals.
    tagEmapData map;
    // Seven decimals go in; rounded to six, 0.2718281 reads back as 0.271828.
    map.Scale = 0.2718281;
    ASSERT_TRUE(CEmapDataProcess::Insert(map));
    std::vector<tagEmapData> maps;
    CEmapDataProcess::Select(maps);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_DOUBLE_EQ(maps[0].Scale, 0.271828);

    // Window divisions read back in the order written.
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::InsertAll({16, 1, 9, 4}, 3));
    std::vector<int> divisions;
    CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(divisions, 3);
    EXPECT_EQ(divisions, (std::vector<int> {16, 1, 9, 4}));

    tagTVWallData wall;
    // Set beforehand so that the failed Select has something to clear: 5 must become 0.
    wall.CurOutputCfg = 5;
    EXPECT_FALSE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.LSH, -1);
    EXPECT_EQ(wall.CurOutputCfg, 0);

    // Device alarm guard rows are told apart from NVR rows by all three keys.
    CAlarmGuardDataProcess::Insert({4, -1, -1});
    CAlarmGuardDataProcess::Insert({-1, 4, -1});
    CAlarmGuardDataProcess::Delete({4, -1, -1});
    std::vector<tagAlarmGuardData> guards;
    CAlarmGuardDataProcess::Select(guards);
    ASSERT_EQ(guards.size(), 1u);
    // The count alone would not do, since one row would also be left if the delete had taken the
    // NVR row.
    EXPECT_EQ(guards[0].NVRLSH, 4);

    // Permissions group by type with their targets in order.
    CUserPermissionDataProcess::InsertForStream(2, 1, 12);
    CUserPermissionDataProcess::InsertForStream(2, 1, 5);
    EXPECT_TRUE(CUserPermissionDataProcess::Insert(2, 200));
    // The same permission a second time is refused with false and adds no further item.
    EXPECT_FALSE(CUserPermissionDataProcess::Insert(2, 200));
    std::vector<tagPermissionItem> items;
    CUserPermissionDataProcess::SelectByUser(items, 2);
    // The two stream targets share one item of type 1, and type 200 forms its own item without
    // targets.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].PermissionType, 1);
    EXPECT_EQ(items[0].Targets, (std::vector<int> {5, 12}));
    EXPECT_EQ(items[1].PermissionType, 200);
    EXPECT_TRUE(items[1].Targets.empty());
}

TEST_F(TableTest, SystemParameterRows)
{
    SYSTEM_PARAM_DATA data;
    // A missing user row is not filled in from the default row. The caller gets false and a
    // cleared struct and has to read the default row itself.
    EXPECT_FALSE(CSystemParamDataProcess::Select(data, SYSTEM_PARAM_DATA::User));
    EXPECT_EQ(data.TVWallCycleTime, 0);
    ASSERT_TRUE(CSystemParamDataProcess::Select(data, SYSTEM_PARAM_DATA::Default));
    // The version in the default row must equal that of the benchmark database in the application
    // folder, so the two have to change together.
    EXPECT_EQ(DBVersion::FromInt(data.DatabaseVersion),
              ReadNetSysVersion(
                  m_appDir.FilePath("maintain/NetSys.db.benchmark").toStdString()));
    EXPECT_FALSE(data.IsAutoLogin);
    std::strcpy(data.VideoFile, "/home/o'brien/video/");
    // data came from the default row, but Save writes it as the user row. The second Save must
    // update that row; another insert would raise the count to 2.
    ASSERT_TRUE(CSystemParamDataProcess::Save(data));
    ASSERT_TRUE(CSystemParamDataProcess::Save(data));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 1"), 1);
    SYSTEM_PARAM_DATA user;
    ASSERT_TRUE(CSystemParamDataProcess::Select(user, SYSTEM_PARAM_DATA::User));
    EXPECT_STREQ(user.VideoFile, "/home/o'brien/video/");
    EXPECT_EQ(user.ConfigType, 1);
    ASSERT_TRUE(CSystemParamDataProcess::DeleteUserRow());
    EXPECT_FALSE(CSystemParamDataProcess::Select(user, SYSTEM_PARAM_DATA::User));

    // Here a failed read still leaves working values behind: 16 windows, and below, port 25 for
    // mail.
    ExecNetSysSQL("DELETE FROM TCfg_SysAdd");
    EXPECT_FALSE(CSystemParamDataProcess::SelectSysAdd(user));
    EXPECT_EQ(user.WindowNum, 16);
    ExecNetSysSQL("DELETE FROM TCfg_Email");
    tagEmailData mail;
    EXPECT_FALSE(CEmailDataProcess::Select(mail));
    EXPECT_EQ(mail.SMTPPort, 25);
}
