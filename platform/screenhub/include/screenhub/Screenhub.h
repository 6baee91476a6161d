// The display-control plug-in as both sides see it: the records they exchange,
// the callbacks the client registers and the names of the entries the client
// resolves at run time. The plug-in is loaded by file name, never linked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

// The plug-in's file in the application folder.
#define SCREENHUB_LIBRARY_NAME "libScreenhub.so"

// Records laid out like the client's own rows; each side fills them field by
// field, so a byte between fields is never written.
struct SCREENHUB_SMS_RECORD
{
    int LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    unsigned short Port = 554;
    int Protocol = 0;
};

struct SCREENHUB_GROUP_RECORD
{
    int LSH = -1;
    char Name[65] = {};
    char GroupIndex[65] = {};
    int Reserved = 0;
};

struct SCREENHUB_STREAM_RECORD
{
    int LSH = -1;
    char Name[129] = {};
    int GroupLSH = -1;
    int ChannelLSH = -1;
    int StreamType = 1;
    int Protocol = 0;
    int SMSLSH = -1;
    char StreamIndex[65] = {};
    bool IsInAlarm = false;
    int Sequence = -1;
    unsigned char Reserved[16] = {};
};

struct SCREENHUB_CHANNEL_RECORD
{
    int LSH = -1;
    char Name[65] = {};
    int DeviceLSH = -1;
    int ChannelType = 0;
    int ChannelNo = -1;
    char PicturePath[257] = {};
    int NVRLSH = -1;
};

struct SCREENHUB_DEVICE_RECORD
{
    int LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};
    unsigned short Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    char MulticastAddr[41] = {};
    int LoginType = 0;
    int InputChanNum = 0;
    int InputIpChanNum = 0;
    int RealChanNum = 0;
    int RealIpChanNum = 0;
    int ZeroChanNum = 0;
    int StarChanNo = 1;
    int DVRType = -1;
    char IDForLoginIPServer[257] = {};
    unsigned short ServerPort = 80;
    int CompanyType = 0;
    // The client's run-time fields; never passed.
    unsigned short Reserved1 = 0;
    unsigned short Reserved2 = 0;
    unsigned char Reserved3[32] = {};
};

struct SCREENHUB_SYSTEM_PARAM_RECORD
{
    int TVWallCycleTime = -1;
    int LogRetentionTime = -1;
    int PictureQuality = 0;
    int PlaybackPriority = 0;
    bool IsEnableToolBar = false;
    bool IsAutoStart = false;
    bool IsAutoLogin = true;
    char VideoFile[257] = {};
    char CaptureFile[257] = {};
    char DeviceConfigFile[257] = {};
    char MotionSoundFile[257] = {};
    char VideoAbnormalSoundFile[257] = {};
    char AlarmInputSoundFile[257] = {};
    char DeviceAbnormalSoundFile[257] = {};
    int ConfigType = 0;
    int DatabaseVersion = 0;
    int NetworkPerformance = 0;
    int PlayPerformance = 0;
    int DisplayScale = 0;
    bool IsAutoSyncTime = false;
    char SyncTime[9] = {};
    bool IsResumePreview = false;
    int InstantPlaybackTime = 0;
    int COMJoystick = 0;
};

struct SCREENHUB_DECODER_RECORD
{
    int LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};
    unsigned short Port = 8000;
    char Identifier[257] = {};
    char Reserved1[257] = {};
    char IPServerAddr[65] = {};
    int LoginType = 0;
    int BNCOutputNum = 0;
    int VGAOutputNum = 0;
    int HDMIOutputNum = 0;
    int DVIOutputNum = 0;
    int VGAStartNo = 1;
    int BNCStartNo = 9;
    int HDMIStartNo = 25;
    int DVIStartNo = 29;
    int DecodingResolution = 1;
    int Reserved2 = -1;
    int Reserved3 = -1;
    unsigned short Reserved4 = 0;
    int Reserved5[4] = {};
    // Non-zero while the client keeps the decoder armed.
    int GuardFlag = 1;
    int Reserved6 = 0;
    int Reserved7 = 1;
};

// The resource database's connection as the client hands it over: the SQLite
// handle stays the client's, the plug-in only uses it until ReleaseScreenhub.
struct SCREENHUB_CONNECTION
{
    sqlite3* handle = nullptr;
};

// Callbacks of the client; each answers true when it found or did what was asked
// and leaves the out records unchanged otherwise. Any thread may call them.
using SCREENHUB_FindSMSCallBack = bool (*)(int smsLSH, SCREENHUB_SMS_RECORD& sms);
using SCREENHUB_FindGroupCallBack = bool (*)(int groupLSH, SCREENHUB_GROUP_RECORD& group,
                                             std::vector<SCREENHUB_STREAM_RECORD>& streams);
using SCREENHUB_GetStreamCallBack = bool (*)(int groupLSH, int position,
                                             SCREENHUB_STREAM_RECORD& stream);
using SCREENHUB_FindStreamCallBack = bool (*)(int groupLSH, int streamLSH,
                                              SCREENHUB_STREAM_RECORD& stream);
using SCREENHUB_FindGroupAndStreamCallBack = bool (*)(int streamLSH,
                                                      SCREENHUB_GROUP_RECORD& group,
                                                      SCREENHUB_STREAM_RECORD& stream);
using SCREENHUB_GetAllGroupsCallBack = bool (*)(std::vector<SCREENHUB_GROUP_RECORD>& groups);
using SCREENHUB_GetChannelByStreamCallBack = bool (*)(int streamLSH,
                                                      SCREENHUB_CHANNEL_RECORD& channel);
using SCREENHUB_FindDeviceAndChannelCallBack = bool (*)(int channelLSH,
                                                        SCREENHUB_DEVICE_RECORD& device,
                                                        SCREENHUB_CHANNEL_RECORD& channel);
using SCREENHUB_FindStreamByDevCallBack = bool (*)(const char* address, unsigned short port,
                                                   unsigned char channelNo,
                                                   SCREENHUB_STREAM_RECORD& stream);
// The stream object itself, valid only while the stream exists: use it at once.
using SCREENHUB_GetStreamHandleCallBack = bool (*)(int streamLSH, void*& stream);
// The time is seconds since 1970 split into its low and high 32 bits.
using SCREENHUB_AddOperationLogCallBack = bool (*)(int deviceLSH, int groupLSH, int streamLSH,
                                                   std::uint32_t timeLow, std::uint32_t timeHigh,
                                                   int operation, const char* content,
                                                   int userLSH, bool isSnapshot,
                                                   int snapshotFileLSH, bool isClip,
                                                   int clipFileLSH);
using SCREENHUB_GetSystemParamDataCallBack = bool (*)(SCREENHUB_SYSTEM_PARAM_RECORD& param);

// Entry types, resolved by the names below. Page entries return the page
// object (a widget of the client's page kind) or null.
using SCREENHUB_InitEntry = void (*)(const SCREENHUB_CONNECTION* connection);
using SCREENHUB_ReleaseEntry = void (*)();
using SCREENHUB_SetTranslatorEntry = void (*)(int language);
using SCREENHUB_CreatePageEntry = void* (*)();
using SCREENHUB_SetFlagEntry = void (*)(bool flag);
using SCREENHUB_UpdateGroupEntry = bool (*)(int operation, int kind, int lsh);
using SCREENHUB_MonitorAlarmShowEntry = unsigned char (*)(int streamLSH);
using SCREENHUB_GetAllDecodersEntry = void (*)(std::vector<SCREENHUB_DECODER_RECORD>& decoders);
using SCREENHUB_SetGuardDecoderEntry = int (*)(const std::string& name, bool arm);
using SCREENHUB_GetFactoryTypeEntry = void (*)(std::map<int, std::string>& types);
using SCREENHUB_StartDecoderPatrolEntry = void (*)();
using SCREENHUB_SetPatrolFlagEntry = int (*)(bool flag);
using SCREENHUB_FindDecoderBySNEntry = bool (*)(const std::string& serial,
                                                SCREENHUB_DECODER_RECORD& decoder);
using SCREENHUB_FindDecoderByLshEntry = bool (*)(int lsh, SCREENHUB_DECODER_RECORD& decoder);
template <class Callback>
using SCREENHUB_RegisterEntry = void (*)(Callback callback);

// Operations and object kinds of UpdateGroup.
enum SCREENHUB_GROUP_OPERATION
{
    SCREENHUB_GROUP_ADDED = 1,
    SCREENHUB_GROUP_MODIFIED = 2,
    SCREENHUB_GROUP_DELETED = 3,
};
enum SCREENHUB_GROUP_KIND
{
    SCREENHUB_KIND_GROUP = 3,
    SCREENHUB_KIND_STREAM = 4,
};
