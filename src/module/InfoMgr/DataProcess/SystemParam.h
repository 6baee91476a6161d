#pragma once

#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"
#include "module/Public/BaseErrorCode.h"

#include <string>

namespace Vantic {

// The client's local settings in memory; written only from the UI thread.
class CSystemParam : public CBaseErrorCode
{
public:
    CSystemParam(const SYSTEM_PARAM_DATA& data, bool usingDefaults);
    ~CSystemParam();

    const SYSTEM_PARAM_DATA* GetParamInfo() const { return &m_data; }

    void SetTVWallCycleTime(int value);
    void SetLogRetentionTime(int value);
    void SetPictureQuality(int value);
    void SetPlaybackPriority(int value);
    void SetDisplayScale(int value);
    void SetIsEnableToolBar(bool value);
    void SetIsAutoStart(bool value);
    void SetIsAutoLogin(bool value);
    void SetIsAutoSyncTime(bool value);
    void SetNetworkPerformance(int value);
    void SetPlayPerformance(int value);
    bool SetVideoFile(const std::string& value);
    bool SetCaptureFile(const std::string& value);
    bool SetDeviceConfigFile(const std::string& value);
    bool SetMotionSoundFile(const std::string& value);
    bool SetVideoAbnormalSoundFile(const std::string& value);
    bool SetAlarmInputSoundFile(const std::string& value);
    bool SetDeviceAbnormalSoundFile(const std::string& value);
    bool SetSyncTime(const std::string& value);
    bool SetIsResumePreview(bool value);
    bool SetInstantPlaybackTime(int value);
    bool SetCOMJoystick(int value);
    void SetIsSwitch(int value);
    void SetWindowNum(int value);

    // Writes the operator's row when something changed; a failed write keeps
    // the changes marked, so the next save tries again.
    bool Save();
    bool RestoreDefaults();

    bool IsDirty() const { return m_bDirty; }
    bool IsVideoFileChanged() const { return m_bVideoFileChanged; }
    bool IsPlayPerformanceChanged() const { return m_bPlayPerformanceChanged; }
    bool IsNetworkPerformanceChanged() const { return m_bNetworkPerformanceChanged; }
    bool IsDefault() const { return m_bUsingDefaults && !m_bDirty; }

private:
    template <typename T>
    bool SetValue(T& field, const T& value);
    template <size_t N>
    bool SetText(char (&field)[N], const std::string& value);

    SYSTEM_PARAM_DATA m_data;
    bool m_bDirty = false;
    bool m_bUsingDefaults = false;
    bool m_bVideoFileChanged = false;
    bool m_bPlayPerformanceChanged = false;
    bool m_bNetworkPerformanceChanged = false;
};

} // namespace Vantic
