-- Schema of the client's configuration, resource and log database.
-- The client never creates, alters or drops anything: this file is the schema.
PRAGMA page_size = 4096;
BEGIN TRANSACTION;

CREATE TABLE TCfg_SystemParam (
    TVWallCycleTime         INTEGER NOT NULL DEFAULT -1,
    LogRetentionTime        INTEGER NOT NULL DEFAULT -1,
    PictureQuality          INTEGER NOT NULL DEFAULT 0,
    PlaybackPriority        INTEGER NOT NULL DEFAULT 0,
    IsEnableToolBar         INTEGER NOT NULL DEFAULT 0,
    IsAutoStart             INTEGER NOT NULL DEFAULT 0,
    IsAutoLogin             INTEGER NOT NULL DEFAULT 0,
    VideoFile               TEXT NOT NULL DEFAULT '',
    CaptureFile             TEXT NOT NULL DEFAULT '',
    DeviceConfigFile        TEXT NOT NULL DEFAULT '',
    MotionSoundFile         TEXT NOT NULL DEFAULT '',
    VideoAbnormalSoundFile  TEXT NOT NULL DEFAULT '',
    AlarmInputSoundFile     TEXT NOT NULL DEFAULT '',
    DeviceAbnormalSoundFile TEXT NOT NULL DEFAULT '',
    ConfigType              INTEGER NOT NULL DEFAULT 1,
    DatabaseVersion         INTEGER NOT NULL DEFAULT 0,
    Reserved                INTEGER NOT NULL DEFAULT 0,
    NetworkPerformance      INTEGER NOT NULL DEFAULT 0,
    PlayPerformance         INTEGER NOT NULL DEFAULT 0,
    DisplayScale            INTEGER NOT NULL DEFAULT 0,
    IsAutoSyncTime          INTEGER NOT NULL DEFAULT 0,
    SyncTime                TEXT NOT NULL DEFAULT '00:00:00',
    IsResumePreview         INTEGER NOT NULL DEFAULT 0,
    InstantPlaybackTime     INTEGER NOT NULL DEFAULT 0,
    COMJoystick             INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_SystemParam_ConfigType ON TCfg_SystemParam (ConfigType);

CREATE TABLE TCfg_SysAdd (
    isSwitch  INTEGER NOT NULL DEFAULT 0,
    WindowNum INTEGER NOT NULL DEFAULT 16
);

CREATE TABLE TCfg_Email (
    SMTPAddr     TEXT NOT NULL DEFAULT '',
    SMTPPort     INTEGER NOT NULL DEFAULT 25,
    SMTPUserName TEXT NOT NULL DEFAULT '',
    SMTPPwd      TEXT NOT NULL DEFAULT '',
    EmailFrom    TEXT NOT NULL DEFAULT '',
    EmailTo      TEXT NOT NULL DEFAULT '',
    IsSSL        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TCfg_RecordScheduleTemplate (
    No   INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT ''
);

CREATE TABLE TCfg_RecordSchedule (
    LSH        INTEGER PRIMARY KEY AUTOINCREMENT,
    DayOfWeek  INTEGER NOT NULL DEFAULT 0,
    TemplateNo INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_RecordSchedule_Template ON TCfg_RecordSchedule (TemplateNo, DayOfWeek);

CREATE TABLE TCfg_RecordingTime (
    LSH               INTEGER PRIMARY KEY AUTOINCREMENT,
    BeginTime         TEXT NOT NULL DEFAULT '00:00:00',
    EndTime           TEXT NOT NULL DEFAULT '00:00:00',
    RecordType        INTEGER NOT NULL DEFAULT 0,
    RecordScheduleLSH INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_RecordingTime_Schedule ON TCfg_RecordingTime (RecordScheduleLSH, BeginTime);

CREATE TABLE TInfo_Device (
    LSH                INTEGER PRIMARY KEY AUTOINCREMENT,
    Name               TEXT NOT NULL DEFAULT '',
    Address            TEXT NOT NULL DEFAULT '',
    UserName           TEXT NOT NULL DEFAULT '',
    UserPwd            TEXT NOT NULL DEFAULT '',
    Port               INTEGER NOT NULL DEFAULT 8000,
    Identifier         TEXT NOT NULL DEFAULT '',
    IPServerAddr       TEXT NOT NULL DEFAULT '',
    MulticastAddr      TEXT NOT NULL DEFAULT '',
    LoginType          INTEGER NOT NULL DEFAULT 0,
    InputChanNum       INTEGER NOT NULL DEFAULT 0,
    InputIpChanNum     INTEGER NOT NULL DEFAULT 0,
    RealChanNum        INTEGER NOT NULL DEFAULT 0,
    RealIpChanNum      INTEGER NOT NULL DEFAULT 0,
    ZeroChanNum        INTEGER NOT NULL DEFAULT 0,
    StarChanNo         INTEGER NOT NULL DEFAULT 1,
    DVRType            INTEGER NOT NULL DEFAULT -1,
    IDForLoginIPServer TEXT NOT NULL DEFAULT '',
    ServerPort         INTEGER NOT NULL DEFAULT 80,
    CompanyType        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_Device_Address ON TInfo_Device (Address, Port);

CREATE TABLE TInfo_Channel (
    LSH         INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT NOT NULL DEFAULT '',
    DeviceLSH   INTEGER NOT NULL DEFAULT -1,
    ChannelType INTEGER NOT NULL DEFAULT 0,
    ChannelNo   INTEGER NOT NULL DEFAULT -1,
    PicturePath TEXT NOT NULL DEFAULT '',
    NVRLSH      INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_Channel_Device ON TInfo_Channel (DeviceLSH, ChannelType);
CREATE INDEX IX_Channel_NVR ON TInfo_Channel (NVRLSH);

CREATE TABLE TInfo_AlarmGuard (
    DeviceLSH  INTEGER NOT NULL DEFAULT -1,
    NVRLSH     INTEGER NOT NULL DEFAULT -1,
    DecoderLSH INTEGER NOT NULL DEFAULT -1
);

CREATE TABLE TInfo_User (
    LSH           INTEGER PRIMARY KEY AUTOINCREMENT,
    Name          TEXT NOT NULL DEFAULT '',
    Password      TEXT NOT NULL DEFAULT '',
    Type          INTEGER NOT NULL DEFAULT 0,
    LoginTimes    INTEGER NOT NULL DEFAULT 0,
    LastLoginTime TEXT NOT NULL DEFAULT '0000-00-00 00:00:00'
);

CREATE TABLE TInfo_UserPermission (
    UserLSH        INTEGER NOT NULL DEFAULT -1,
    PermissionType INTEGER NOT NULL DEFAULT -1,
    DeviceLSH      INTEGER NOT NULL DEFAULT -1,
    StreamLSH      INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_UserPermission_User ON TInfo_UserPermission (UserLSH, PermissionType);
CREATE INDEX IX_UserPermission_Stream ON TInfo_UserPermission (StreamLSH);
CREATE INDEX IX_UserPermission_Device ON TInfo_UserPermission (DeviceLSH);

CREATE TABLE TInfo_Preset (
    LSH        INTEGER PRIMARY KEY AUTOINCREMENT,
    Name       TEXT NOT NULL DEFAULT '',
    ChannelLSH INTEGER NOT NULL DEFAULT -1,
    PresetNo   INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_Preset_Channel ON TInfo_Preset (ChannelLSH, PresetNo);

CREATE TABLE TInfo_Group (
    LSH        INTEGER PRIMARY KEY AUTOINCREMENT,
    Name       TEXT NOT NULL DEFAULT '',
    GroupIndex TEXT NOT NULL DEFAULT ''
);

CREATE TABLE TInfo_Stream (
    LSH         INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT NOT NULL DEFAULT '',
    GroupLSH    INTEGER NOT NULL DEFAULT -1,
    ChannelLSH  INTEGER NOT NULL DEFAULT -1,
    StreamType  INTEGER NOT NULL DEFAULT 1,
    Protocol    INTEGER NOT NULL DEFAULT 0,
    SMSLSH      INTEGER NOT NULL DEFAULT -1,
    StreamIndex TEXT NOT NULL DEFAULT '',
    IsInAlarm   INTEGER NOT NULL DEFAULT 0,
    Sequence    INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_Stream_Group ON TInfo_Stream (GroupLSH, Sequence);
CREATE INDEX IX_Stream_SMS ON TInfo_Stream (SMSLSH);
CREATE INDEX IX_Stream_Channel ON TInfo_Stream (ChannelLSH);

CREATE TABLE TInfo_Emap (
    LSH         INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT NOT NULL DEFAULT '',
    GroupLSH    INTEGER NOT NULL DEFAULT -1,
    MapFilePath TEXT NOT NULL DEFAULT '',
    ViewXPos    INTEGER NOT NULL DEFAULT 0,
    ViewYPos    INTEGER NOT NULL DEFAULT 0,
    IsLockScale INTEGER NOT NULL DEFAULT 0,
    Scale       REAL NOT NULL DEFAULT 1.0
);
CREATE INDEX IX_Emap_Group ON TInfo_Emap (GroupLSH);

CREATE TABLE TInfo_HotSpot (
    LSH       INTEGER PRIMARY KEY AUTOINCREMENT,
    Name      TEXT NOT NULL DEFAULT '',
    EmapLSH   INTEGER NOT NULL DEFAULT -1,
    StreamLSH INTEGER NOT NULL DEFAULT -1,
    XPos      INTEGER NOT NULL DEFAULT 0,
    YPos      INTEGER NOT NULL DEFAULT 0,
    Color     INTEGER NOT NULL DEFAULT -1,
    PicIndex  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_HotSpot_Emap ON TInfo_HotSpot (EmapLSH);
CREATE INDEX IX_HotSpot_Stream ON TInfo_HotSpot (StreamLSH);

CREATE TABLE TInfo_HotZone (
    LSH               INTEGER PRIMARY KEY AUTOINCREMENT,
    Name              TEXT NOT NULL DEFAULT '',
    XPos              INTEGER NOT NULL DEFAULT 0,
    YPos              INTEGER NOT NULL DEFAULT 0,
    Color             INTEGER NOT NULL DEFAULT -1,
    PicIndex          INTEGER NOT NULL DEFAULT 0,
    LocationEMapLSH   INTEGER NOT NULL DEFAULT -1,
    AssociatedEMapLSH INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_HotZone_Location ON TInfo_HotZone (LocationEMapLSH);

CREATE TABLE TInfo_NVR (
    LSH                INTEGER PRIMARY KEY AUTOINCREMENT,
    Name               TEXT NOT NULL DEFAULT '',
    Address            TEXT NOT NULL DEFAULT '',
    UserName           TEXT NOT NULL DEFAULT '',
    UserPwd            TEXT NOT NULL DEFAULT '',
    Port               INTEGER NOT NULL DEFAULT 8000,
    Identifier         TEXT NOT NULL DEFAULT '',
    IPServerAddr       TEXT NOT NULL DEFAULT '',
    LoginType          INTEGER NOT NULL DEFAULT 0,
    IDForLoginIPServer TEXT NOT NULL DEFAULT ''
);

CREATE TABLE TInfo_SMS (
    LSH      INTEGER PRIMARY KEY AUTOINCREMENT,
    Name     TEXT NOT NULL DEFAULT '',
    Address  TEXT NOT NULL DEFAULT '',
    Port     INTEGER NOT NULL DEFAULT 554,
    Protocol INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TInfo_Decoder (
    LSH                INTEGER PRIMARY KEY AUTOINCREMENT,
    Name               TEXT NOT NULL DEFAULT '',
    Address            TEXT NOT NULL DEFAULT '',
    UserName           TEXT NOT NULL DEFAULT '',
    UserPwd            TEXT NOT NULL DEFAULT '',
    Port               INTEGER NOT NULL DEFAULT 8000,
    Identifier         TEXT NOT NULL DEFAULT '',
    IPServerAddr       TEXT NOT NULL DEFAULT '',
    LoginType          INTEGER NOT NULL DEFAULT 0,
    BNCOutputNum       INTEGER NOT NULL DEFAULT 0,
    VGAOutputNum       INTEGER NOT NULL DEFAULT 0,
    HDMIOutputNum      INTEGER NOT NULL DEFAULT 0,
    DVIOutputNum       INTEGER NOT NULL DEFAULT 0,
    DecodingResolution INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE TInfo_DecoderOutput (
    LSH        INTEGER PRIMARY KEY AUTOINCREMENT,
    Name       TEXT NOT NULL DEFAULT '',
    DecoderLSH INTEGER NOT NULL DEFAULT -1,
    OutputNo   INTEGER NOT NULL DEFAULT -1,
    OutputType INTEGER NOT NULL DEFAULT 0,
    IsEnable   INTEGER NOT NULL DEFAULT 0,
    DivideType INTEGER NOT NULL DEFAULT 1,
    XPos       INTEGER NOT NULL DEFAULT 0,
    YPos       INTEGER NOT NULL DEFAULT 0,
    Width      INTEGER NOT NULL DEFAULT 0,
    Height     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_DecoderOutput_Decoder ON TInfo_DecoderOutput (DecoderLSH, OutputNo);

CREATE TABLE TInfo_DecoderOutputRegion (
    DecoderOutputLSH INTEGER NOT NULL DEFAULT -1,
    RegionNo         INTEGER NOT NULL DEFAULT -1,
    RegionIndex      TEXT NOT NULL DEFAULT '',
    Usage            INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_DecoderOutputRegion_Output ON TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo);

CREATE TABLE TInfo_DecoderOutputWndDivide (
    WndDivideType    INTEGER NOT NULL DEFAULT 1,
    DecoderOutputLSH INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_DecoderOutputWndDivide_Output ON TInfo_DecoderOutputWndDivide (DecoderOutputLSH);

CREATE TABLE TInfo_TVWall (
    LSH          INTEGER PRIMARY KEY AUTOINCREMENT,
    CurOutputCfg INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TInfo_StreamOnWall (
    LSH              INTEGER PRIMARY KEY AUTOINCREMENT,
    DecoderOutputLSH INTEGER NOT NULL DEFAULT -1,
    RegionNo         INTEGER NOT NULL DEFAULT -1,
    GroupLSH         INTEGER NOT NULL DEFAULT -1,
    StreamLSH        INTEGER NOT NULL DEFAULT -1,
    StreamEnable     INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IX_StreamOnWall_Region ON TInfo_StreamOnWall (DecoderOutputLSH, RegionNo);
CREATE INDEX IX_StreamOnWall_Stream ON TInfo_StreamOnWall (StreamLSH);

CREATE TABLE TInfo_SnapshotFile (
    LSH        INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER DEFAULT -1,
    StreamLSH  INTEGER DEFAULT -1,
    CreateTime TEXT DEFAULT '0000-00-00 00:00:00',
    FileName   TEXT DEFAULT '',
    FilePath   TEXT DEFAULT '',
    FileSize   INTEGER DEFAULT 0
);
CREATE INDEX IX_SnapshotFile_Stream ON TInfo_SnapshotFile (StreamLSH, CreateTime);
CREATE INDEX IX_SnapshotFile_Time ON TInfo_SnapshotFile (CreateTime);

CREATE TABLE TInfo_ClipFile (
    LSH           INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH    INTEGER DEFAULT -1,
    StreamLSH     INTEGER DEFAULT -1,
    FileType      INTEGER DEFAULT 0,
    CreateTime    TEXT DEFAULT '0000-00-00 00:00:00',
    FileName      TEXT DEFAULT '',
    Picture       TEXT DEFAULT '',
    FilePath      TEXT DEFAULT '',
    FileStartTime TEXT DEFAULT '0000-00-00 00:00:00',
    FileStopTime  TEXT DEFAULT '0000-00-00 00:00:00',
    FileSize      INTEGER DEFAULT 0
);
CREATE INDEX IX_ClipFile_Stream ON TInfo_ClipFile (StreamLSH, FileStopTime);
CREATE INDEX IX_ClipFile_Time ON TInfo_ClipFile (CreateTime);
CREATE INDEX IX_ClipFile_Path ON TInfo_ClipFile (FilePath);

CREATE TABLE TLog_Alarm (
    LSH             INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH       INTEGER NOT NULL DEFAULT -1,
    ChannelLSH      INTEGER NOT NULL DEFAULT -1,
    NVRLSH          INTEGER NOT NULL DEFAULT -1,
    DecoderLSH      INTEGER NOT NULL DEFAULT -1,
    HappenTime      TEXT NOT NULL DEFAULT '0000-00-00 00:00:00',
    LogType         INTEGER NOT NULL DEFAULT -1,
    Content         TEXT NOT NULL DEFAULT '',
    Details         TEXT NOT NULL DEFAULT '',
    CurrentUserLSH  INTEGER NOT NULL DEFAULT -1,
    Comment         TEXT NOT NULL DEFAULT '',
    IsSnapshot      INTEGER NOT NULL DEFAULT 0,
    SnapShotFileLSH INTEGER NOT NULL DEFAULT -1
);
-- Serves the alarm-log search paged by (HappenTime, LSH): range and order from the first two
-- columns, the search's conditions checked in the index without reading the row.
CREATE INDEX IX_Alarm_TimeKey ON TLog_Alarm (HappenTime, LSH, DeviceLSH, ChannelLSH, LogType,
    CurrentUserLSH, DecoderLSH);
CREATE INDEX IX_Alarm_Type ON TLog_Alarm (LogType, HappenTime);
-- Serves a search of a few cameras: each (device, channel) pair's rows, the device's own
-- (channel -1) too, in page order, the other conditions checked in the index.
CREATE INDEX IX_Alarm_SourceKey ON TLog_Alarm (DeviceLSH, ChannelLSH, HappenTime, LSH, LogType,
    CurrentUserLSH);

CREATE TABLE TLog_Operation (
    LSH             INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH       INTEGER NOT NULL DEFAULT -1,
    GroupLSH        INTEGER NOT NULL DEFAULT -1,
    StreamLSH       INTEGER NOT NULL DEFAULT -1,
    HappenTime      TEXT NOT NULL DEFAULT '0000-00-00 00:00:00',
    LogType         INTEGER NOT NULL DEFAULT 0,
    Content         TEXT NOT NULL DEFAULT '',
    CurrentUserLSH  INTEGER NOT NULL DEFAULT -1,
    IsSnapshot      INTEGER NOT NULL DEFAULT 0,
    SnapShotFileLSH INTEGER NOT NULL DEFAULT -1,
    IsClip          INTEGER NOT NULL DEFAULT 0,
    ClipFileLSH     INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_Operation_Time ON TLog_Operation (HappenTime);
CREATE INDEX IX_Operation_Type ON TLog_Operation (LogType, HappenTime);

CREATE TABLE TLog_System (
    LSH            INTEGER PRIMARY KEY AUTOINCREMENT,
    HappenTime     TEXT NOT NULL DEFAULT '0000-00-00 00:00:00',
    LogType        INTEGER NOT NULL DEFAULT -1,
    Content        TEXT NOT NULL DEFAULT '',
    CurrentUserLSH INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IX_System_Time ON TLog_System (HappenTime);
CREATE INDEX IX_System_Type ON TLog_System (LogType, HappenTime);

CREATE TABLE TState_Module (
    ModuleNo INTEGER NOT NULL DEFAULT 1,
    Param1   INTEGER NOT NULL DEFAULT 0,
    Param2   TEXT NOT NULL DEFAULT ''
);
CREATE TABLE TState_Stream (
    StreamLSH INTEGER NOT NULL DEFAULT -1,
    Param1    INTEGER NOT NULL DEFAULT 0,
    Param2    TEXT NOT NULL DEFAULT '',
    ModuleNo  INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IX_StateStream_Module ON TState_Stream (ModuleNo);
CREATE TABLE TState_Group (
    GroupLSH INTEGER NOT NULL DEFAULT -1,
    Param1   INTEGER NOT NULL DEFAULT 0,
    Param2   TEXT NOT NULL DEFAULT '',
    ModuleNo INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IX_StateGroup_Module ON TState_Group (ModuleNo);

-- Dependent rows go with the row they depend on, inside the same statement,
-- so that no orphan stops the next load of the resource model.
CREATE TRIGGER TR_Group_Delete AFTER DELETE ON TInfo_Group
BEGIN
    DELETE FROM TInfo_Stream WHERE GroupLSH = OLD.LSH;
    DELETE FROM TInfo_Emap WHERE GroupLSH = OLD.LSH;
END;
CREATE TRIGGER TR_Stream_Delete AFTER DELETE ON TInfo_Stream
BEGIN
    DELETE FROM TInfo_HotSpot WHERE StreamLSH = OLD.LSH;
    DELETE FROM TInfo_UserPermission WHERE StreamLSH = OLD.LSH AND OLD.LSH <> -1;
    DELETE FROM TInfo_StreamOnWall WHERE StreamLSH = OLD.LSH;
END;
CREATE TRIGGER TR_Emap_Delete AFTER DELETE ON TInfo_Emap
BEGIN
    DELETE FROM TInfo_HotSpot WHERE EmapLSH = OLD.LSH;
    DELETE FROM TInfo_HotZone WHERE LocationEMapLSH = OLD.LSH;
END;
CREATE TRIGGER TR_Device_Delete AFTER DELETE ON TInfo_Device
BEGIN
    DELETE FROM TInfo_Channel WHERE DeviceLSH = OLD.LSH;
    DELETE FROM TInfo_UserPermission WHERE DeviceLSH = OLD.LSH AND OLD.LSH <> -1;
    DELETE FROM TInfo_AlarmGuard WHERE DeviceLSH = OLD.LSH AND OLD.LSH <> -1;
END;
-- A camera's streams go with its channel, and with them their hot spots,
-- permissions and places on the TV wall.
CREATE TRIGGER TR_Channel_Delete AFTER DELETE ON TInfo_Channel
BEGIN
    DELETE FROM TInfo_Preset WHERE ChannelLSH = OLD.LSH;
    DELETE FROM TInfo_Stream WHERE ChannelLSH = OLD.LSH AND OLD.LSH <> -1;
END;
CREATE TRIGGER TR_Decoder_Delete AFTER DELETE ON TInfo_Decoder
BEGIN
    DELETE FROM TInfo_DecoderOutput WHERE DecoderLSH = OLD.LSH;
    DELETE FROM TInfo_AlarmGuard WHERE DecoderLSH = OLD.LSH AND OLD.LSH <> -1;
END;
CREATE TRIGGER TR_DecoderOutput_Delete AFTER DELETE ON TInfo_DecoderOutput
BEGIN
    DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = OLD.LSH;
    DELETE FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = OLD.LSH;
    DELETE FROM TInfo_StreamOnWall WHERE DecoderOutputLSH = OLD.LSH;
END;
-- Channels and streams bound to a deleted server play directly again.
CREATE TRIGGER TR_NVR_Delete AFTER DELETE ON TInfo_NVR
BEGIN
    UPDATE TInfo_Channel SET NVRLSH = -1 WHERE NVRLSH = OLD.LSH AND OLD.LSH <> -1;
    DELETE FROM TInfo_AlarmGuard WHERE NVRLSH = OLD.LSH AND OLD.LSH <> -1;
END;
CREATE TRIGGER TR_SMS_Delete AFTER DELETE ON TInfo_SMS
BEGIN
    UPDATE TInfo_Stream SET SMSLSH = -1 WHERE SMSLSH = OLD.LSH AND OLD.LSH <> -1;
END;

-- The rows a new installation starts with. The schema version (1.0.2.3 since the alarm log's
-- source index) makes the start-up upgrade an older file by copying its rows into this schema.
-- Instant playback goes back three minutes, the shortest the settings offer: from "now" it
-- would find nothing recorded yet.
INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime, PictureQuality,
    PlaybackPriority, IsEnableToolBar, IsAutoStart, IsAutoLogin, ConfigType,
    DatabaseVersion, SyncTime, InstantPlaybackTime)
VALUES (20, 30, 0, 0, 0, 0, 0, 0, 100020003, '00:00:00', 180);

INSERT INTO TCfg_SysAdd (isSwitch, WindowNum) VALUES (0, 16);
INSERT INTO TState_Module (ModuleNo, Param2) VALUES (1, '');

-- 66 schedule templates, six blocks of eleven, eight day rows each; the day
-- rows of template n are the keys (n - 1) * 8 + 1 to n * 8.
WITH RECURSIVE n(No) AS (SELECT 1 UNION ALL SELECT No + 1 FROM n WHERE No < 66)
INSERT INTO TCfg_RecordScheduleTemplate (No, Name)
SELECT No, 'Template ' || (((No - 1) % 11) + 1) FROM n;

WITH RECURSIVE n(No) AS (SELECT 1 UNION ALL SELECT No + 1 FROM n WHERE No < 66),
               d(Day) AS (SELECT 0 UNION ALL SELECT Day + 1 FROM d WHERE Day < 7)
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo)
SELECT (No - 1) * 8 + Day + 1, Day, No FROM n, d ORDER BY No, Day;

-- The first template of each block records all day, the second on weekdays' office hours
-- (a span ends on the second before its end, as the schedule editors write them).
-- The motion, tamper, video-loss and alarm blocks (templates 12 to 55) carry their kind's
-- type (3, 4, 5 and 6), as the arm schedules read from a device are built and as the
-- editor draws them, so that such a schedule finds its template again.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '00:00:00', '23:59:59',
       CASE (TemplateNo - 1) / 11 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN 5 WHEN 4 THEN 6
                                  ELSE 0 END, LSH
FROM TCfg_RecordSchedule
WHERE (TemplateNo - 1) % 11 = 0 ORDER BY LSH;
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '08:00:00', '17:59:59',
       CASE (TemplateNo - 1) / 11 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN 5 WHEN 4 THEN 6
                                  ELSE 0 END, LSH
FROM TCfg_RecordSchedule
WHERE (TemplateNo - 1) % 11 = 1 AND DayOfWeek < 5 ORDER BY LSH;

COMMIT;
