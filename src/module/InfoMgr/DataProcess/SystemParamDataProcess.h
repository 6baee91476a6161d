#pragma once

namespace Vantic {

struct SYSTEM_PARAM_DATA
{
    enum enumConfigType { Default = 0, User = 1 };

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
    char SyncTime[9] = {'0', '0', ':', '0', '0', ':', '0', '0', '\0'};
    bool IsResumePreview = false;
    int InstantPlaybackTime = 0;
    int COMJoystick = 0;
    int isSwitch = 0;
    int WindowNum = 16;
};

// TCfg_SystemParam (shipped defaults and the operator's row) and TCfg_SysAdd.
class CSystemParamDataProcess
{
public:
    // Without the row the record is zero-filled and the result false.
    static bool Select(SYSTEM_PARAM_DATA& data, int configType);
    // Writes the record as the operator's row (update or insert).
    static bool Save(const SYSTEM_PARAM_DATA& data);
    static bool DeleteUserRow();
    static bool SelectSysAdd(SYSTEM_PARAM_DATA& data);
    static bool SaveSysAdd(int isSwitch, int windowNum);
};

} // namespace Vantic
