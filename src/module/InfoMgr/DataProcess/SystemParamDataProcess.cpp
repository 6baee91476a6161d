#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <cstring>

namespace Vantic {

bool CSystemParamDataProcess::Select(SYSTEM_PARAM_DATA& data, int configType)
{
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TCfg_SystemParam WHERE (ConfigType = ?);", {configType},
                        recordset)
        || recordset.IsEOF()) {
        std::memset(static_cast<void*>(&data), 0, sizeof(data));
        return false;
    }
    data.TVWallCycleTime = recordset.GetInt(0);
    data.LogRetentionTime = recordset.GetInt(1);
    data.PictureQuality = recordset.GetInt(2);
    data.PlaybackPriority = recordset.GetInt(3);
    data.IsEnableToolBar = recordset.GetInt(4) != 0;
    data.IsAutoStart = recordset.GetInt(5) != 0;
    data.IsAutoLogin = recordset.GetInt(6) != 0;
    CopyTextToBuffer(data.VideoFile, recordset.GetString(7));
    CopyTextToBuffer(data.CaptureFile, recordset.GetString(8));
    CopyTextToBuffer(data.DeviceConfigFile, recordset.GetString(9));
    CopyTextToBuffer(data.MotionSoundFile, recordset.GetString(10));
    CopyTextToBuffer(data.VideoAbnormalSoundFile, recordset.GetString(11));
    CopyTextToBuffer(data.AlarmInputSoundFile, recordset.GetString(12));
    CopyTextToBuffer(data.DeviceAbnormalSoundFile, recordset.GetString(13));
    data.ConfigType = configType;
    data.DatabaseVersion = recordset.GetInt(15);
    data.NetworkPerformance = recordset.GetInt(17);
    data.PlayPerformance = recordset.GetInt(18);
    data.DisplayScale = recordset.GetInt(19);
    data.IsAutoSyncTime = recordset.GetInt(20) != 0;
    CopyTextToBuffer(data.SyncTime, recordset.GetString(21));
    data.IsResumePreview = recordset.GetInt(22) != 0;
    data.InstantPlaybackTime = recordset.GetInt(23);
    data.COMJoystick = recordset.GetInt(24);
    return true;
}

bool CSystemParamDataProcess::Save(const SYSTEM_PARAM_DATA& data)
{
    SYSTEM_PARAM_DATA current;
    const bool exists = Select(current, SYSTEM_PARAM_DATA::User);
    SqlParams params {data.TVWallCycleTime,
                      data.LogRetentionTime,
                      data.PictureQuality,
                      data.PlaybackPriority,
                      data.IsEnableToolBar,
                      data.IsAutoStart,
                      data.IsAutoLogin,
                      StoredFieldText(data.VideoFile),
                      StoredFieldText(data.CaptureFile),
                      StoredFieldText(data.DeviceConfigFile),
                      StoredFieldText(data.MotionSoundFile),
                      StoredFieldText(data.VideoAbnormalSoundFile),
                      StoredFieldText(data.AlarmInputSoundFile),
                      StoredFieldText(data.DeviceAbnormalSoundFile)};
    if (exists) {
        params.insert(params.end(),
                      {data.NetworkPerformance, data.PlayPerformance, data.DisplayScale,
                       data.IsAutoSyncTime, StoredFieldText(data.SyncTime), data.IsResumePreview,
                       data.InstantPlaybackTime, data.COMJoystick, SYSTEM_PARAM_DATA::User});
        return ExecNetSysSQL(
            "UPDATE TCfg_SystemParam SET TVWallCycleTime = ?, LogRetentionTime = ?,  "
            "PictureQuality = ?, PlaybackPriority = ?, IsEnableToolBar = ?, IsAutoStart = ?, "
            "IsAutoLogin = ?,  VideoFile = ?, CaptureFile = ?, DeviceConfigFile = ?, "
            "MotionSoundFile = ?,  VideoAbnormalSoundFile = ?, AlarmInputSoundFile = ?, "
            "DeviceAbnormalSoundFile = ?,  NetworkPerformance = ?, PlayPerformance = ?, "
            "DisplayScale = ?, IsAutoSyncTime = ?, SyncTime = ?,  IsResumePreview = ?, "
            "InstantPlaybackTime = ?, COMJoystick = ?  WHERE (ConfigType = ?);",
            params);
    }
    params.insert(params.end(),
                  {SYSTEM_PARAM_DATA::User, data.NetworkPerformance, data.PlayPerformance,
                   data.DisplayScale, data.IsAutoSyncTime, StoredFieldText(data.SyncTime),
                   data.IsResumePreview, data.InstantPlaybackTime, data.COMJoystick});
    return ExecNetSysSQL(
        "INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime,  PictureQuality, "
        "PlaybackPriority, IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, "
        "DeviceConfigFile, MotionSoundFile,  VideoAbnormalSoundFile, AlarmInputSoundFile, "
        "DeviceAbnormalSoundFile, ConfigType, NetworkPerformance, PlayPerformance, DisplayScale,  "
        "IsAutoSyncTime, SyncTime, IsResumePreview, InstantPlaybackTime, COMJoystick)  VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params);
}

bool CSystemParamDataProcess::DeleteUserRow()
{
    return ExecNetSysSQL("DELETE FROM TCfg_SystemParam WHERE (ConfigType = ?);",
                         {SYSTEM_PARAM_DATA::User});
}

bool CSystemParamDataProcess::SelectSysAdd(SYSTEM_PARAM_DATA& data)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TCfg_SysAdd;", recordset) && !recordset.IsEOF()) {
        data.isSwitch = recordset.GetInt(0);
        data.WindowNum = recordset.GetInt(1);
        return true;
    }
    data.isSwitch = 0;
    data.WindowNum = 16;
    return false;
}

bool CSystemParamDataProcess::SaveSysAdd(int isSwitch, int windowNum)
{
    SYSTEM_PARAM_DATA current;
    if (SelectSysAdd(current)) {
        return ExecNetSysSQL("UPDATE TCfg_SysAdd SET isSwitch = ?, WindowNum = ?",
                             {isSwitch, windowNum});
    }
    return ExecNetSysSQL("INSERT INTO TCfg_SysAdd (isSwitch, WindowNum) VALUES (?, ?);",
                         {isSwitch, windowNum});
}

} // namespace Vantic
