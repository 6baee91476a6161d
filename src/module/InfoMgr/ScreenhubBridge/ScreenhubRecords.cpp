#include "module/InfoMgr/ScreenhubBridge/ScreenhubRecords.h"

#include "module/Public/Utilities/TextUtil.h"

#include <cstring>

namespace Vantic {

namespace {

// Both sides share the layouts; a change on one side must show here.
static_assert(sizeof(SCREENHUB_SMS_RECORD) == 140 && sizeof(tagSMSData) == 140);
static_assert(sizeof(SCREENHUB_GROUP_RECORD) == 140);
static_assert(sizeof(SCREENHUB_STREAM_RECORD) == 244 && sizeof(tagStreamData) == 228);
static_assert(sizeof(SCREENHUB_CHANNEL_RECORD) == 348 && sizeof(tagChannelData) == 348);
static_assert(sizeof(SCREENHUB_DEVICE_RECORD) == sizeof(tagDeviceData));
static_assert(sizeof(SCREENHUB_DECODER_RECORD) == 928 && sizeof(tagDecoderData) == 928);

} // namespace

void FillPluginRecord(const tagSMSData& source, SCREENHUB_SMS_RECORD& target)
{
    target.LSH = source.LSH;
    CopyTextToBuffer(target.Name, FieldText(source.Name));
    CopyTextToBuffer(target.Address, FieldText(source.Address));
    target.Port = source.Port;
    target.Protocol = source.Protocol;
}

void FillPluginRecord(const tagGroupData& source, SCREENHUB_GROUP_RECORD& target)
{
    target.LSH = source.LSH;
    CopyTextToBuffer(target.Name, FieldText(source.Name));
    CopyTextToBuffer(target.GroupIndex, FieldText(source.GroupIndex));
}

void FillPluginRecord(const tagStreamData& source, SCREENHUB_STREAM_RECORD& target)
{
    target.LSH = source.LSH;
    CopyTextToBuffer(target.Name, FieldText(source.Name));
    target.GroupLSH = source.GroupLSH;
    target.ChannelLSH = source.ChannelLSH;
    target.StreamType = source.StreamType;
    target.Protocol = source.Protocol;
    target.SMSLSH = source.SMSLSH;
    CopyTextToBuffer(target.StreamIndex, FieldText(source.StreamIndex));
    target.IsInAlarm = source.IsInAlarm;
    target.Sequence = source.Sequence;
}

void FillPluginRecord(const tagChannelData& source, SCREENHUB_CHANNEL_RECORD& target)
{
    target.LSH = source.LSH;
    CopyTextToBuffer(target.Name, FieldText(source.Name));
    target.DeviceLSH = source.DeviceLSH;
    target.ChannelType = source.ChannelType;
    target.ChannelNo = source.ChannelNo;
    CopyTextToBuffer(target.PicturePath, FieldText(source.PicturePath));
    target.NVRLSH = source.NVRLSH;
}

void FillPluginRecord(const tagDeviceData& source, SCREENHUB_DEVICE_RECORD& target)
{
    target.LSH = source.LSH;
    CopyTextToBuffer(target.Name, FieldText(source.Name));
    CopyTextToBuffer(target.Address, FieldText(source.Address));
    CopyTextToBuffer(target.UserName, FieldText(source.UserName));
    CopyTextToBuffer(target.UserPwd, FieldText(source.UserPwd));
    target.Port = source.Port;
    CopyTextToBuffer(target.Identifier, FieldText(source.Identifier));
    CopyTextToBuffer(target.IPServerAddr, FieldText(source.IPServerAddr));
    CopyTextToBuffer(target.MulticastAddr, FieldText(source.MulticastAddr));
    target.LoginType = source.LoginType;
    target.InputChanNum = source.InputChanNum;
    target.InputIpChanNum = source.InputIpChanNum;
    target.RealChanNum = source.RealChanNum;
    target.RealIpChanNum = source.RealIpChanNum;
    target.ZeroChanNum = source.ZeroChanNum;
    target.StarChanNo = source.StarChanNo;
    target.DVRType = source.DVRType;
    CopyTextToBuffer(target.IDForLoginIPServer, FieldText(source.IDForLoginIPServer));
    target.CompanyType = source.CompanyType;
}

void FillPluginRecord(const SYSTEM_PARAM_DATA& source, SCREENHUB_SYSTEM_PARAM_RECORD& target)
{
    target.TVWallCycleTime = source.TVWallCycleTime;
    target.LogRetentionTime = source.LogRetentionTime;
    target.PictureQuality = source.PictureQuality;
    target.PlaybackPriority = source.PlaybackPriority;
    target.IsEnableToolBar = source.IsEnableToolBar;
    target.IsAutoStart = source.IsAutoStart;
    target.IsAutoLogin = source.IsAutoLogin;
    CopyTextToBuffer(target.VideoFile, FieldText(source.VideoFile));
    CopyTextToBuffer(target.CaptureFile, FieldText(source.CaptureFile));
    CopyTextToBuffer(target.DeviceConfigFile, FieldText(source.DeviceConfigFile));
    CopyTextToBuffer(target.MotionSoundFile, FieldText(source.MotionSoundFile));
    CopyTextToBuffer(target.VideoAbnormalSoundFile, FieldText(source.VideoAbnormalSoundFile));
    CopyTextToBuffer(target.AlarmInputSoundFile, FieldText(source.AlarmInputSoundFile));
    CopyTextToBuffer(target.DeviceAbnormalSoundFile, FieldText(source.DeviceAbnormalSoundFile));
    target.ConfigType = source.ConfigType;
    target.DatabaseVersion = source.DatabaseVersion;
    target.NetworkPerformance = source.NetworkPerformance;
    target.PlayPerformance = source.PlayPerformance;
    target.DisplayScale = source.DisplayScale;
    target.IsAutoSyncTime = source.IsAutoSyncTime;
    CopyTextToBuffer(target.SyncTime, FieldText(source.SyncTime));
    target.IsResumePreview = source.IsResumePreview;
    target.InstantPlaybackTime = source.InstantPlaybackTime;
    target.COMJoystick = source.COMJoystick;
}

void FillClientRecord(const SCREENHUB_DECODER_RECORD& source, tagDecoderData& target)
{
    target.LSH = source.LSH;
    CopyTextToBuffer(target.Name, FieldText(source.Name));
    CopyTextToBuffer(target.Address, FieldText(source.Address));
    CopyTextToBuffer(target.UserName, FieldText(source.UserName));
    CopyTextToBuffer(target.UserPwd, FieldText(source.UserPwd));
    target.Port = source.Port;
    CopyTextToBuffer(target.Identifier, FieldText(source.Identifier));
    CopyTextToBuffer(target.IPServerAddr, FieldText(source.IPServerAddr));
    target.LoginType = source.LoginType;
    target.BNCOutputNum = source.BNCOutputNum;
    target.VGAOutputNum = source.VGAOutputNum;
    target.HDMIOutputNum = source.HDMIOutputNum;
    target.DVIOutputNum = source.DVIOutputNum;
    target.VGAStartNo = source.VGAStartNo;
    target.BNCStartNo = source.BNCStartNo;
    target.HDMIStartNo = source.HDMIStartNo;
    target.DVIStartNo = source.DVIStartNo;
    target.DecodingResolution = source.DecodingResolution;
    target.RuntimeE = source.GuardFlag;
}

} // namespace Vantic
