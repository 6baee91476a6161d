#include "module/InfoMgr/DataProcess/SystemParam.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <cstdio>
#include <cstring>

namespace Vantic {

namespace {

// "h:m:s" with one or two digits per part, hours to 23, minutes and seconds to 59.
bool IsTimeText(const std::string& text)
{
    int parts[3] = {};
    int part = 0;
    int digits = 0;
    for (char character : text) {
        if (character == ':') {
            if (digits == 0 || ++part > 2)
                return false;
            digits = 0;
        } else if (character >= '0' && character <= '9' && digits < 2) {
            parts[part] = parts[part] * 10 + (character - '0');
            ++digits;
        } else {
            return false;
        }
    }
    return part == 2 && digits > 0 && parts[0] <= 23 && parts[1] <= 59 && parts[2] <= 59;
}

} // namespace

CSystemParam::CSystemParam(const SYSTEM_PARAM_DATA& data, bool usingDefaults)
    : m_data(data)
    , m_bUsingDefaults(usingDefaults)
{
}

CSystemParam::~CSystemParam()
{
    Save();
}

template <typename T>
bool CSystemParam::SetValue(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    m_bDirty = true;
    return true;
}

template <size_t N>
bool CSystemParam::SetText(char (&field)[N], const std::string& value)
{
    if (StoredFieldText(field) == value.substr(0, N - 1))
        return false;
    CopyTextToBuffer(field, value);
    m_bDirty = true;
    return true;
}

void CSystemParam::SetTVWallCycleTime(int value) { SetValue(m_data.TVWallCycleTime, value); }
void CSystemParam::SetLogRetentionTime(int value) { SetValue(m_data.LogRetentionTime, value); }
void CSystemParam::SetPictureQuality(int value) { SetValue(m_data.PictureQuality, value); }
void CSystemParam::SetPlaybackPriority(int value) { SetValue(m_data.PlaybackPriority, value); }
void CSystemParam::SetDisplayScale(int value) { SetValue(m_data.DisplayScale, value); }
void CSystemParam::SetIsEnableToolBar(bool value) { SetValue(m_data.IsEnableToolBar, value); }
void CSystemParam::SetIsAutoStart(bool value) { SetValue(m_data.IsAutoStart, value); }
void CSystemParam::SetIsAutoLogin(bool value) { SetValue(m_data.IsAutoLogin, value); }
void CSystemParam::SetIsAutoSyncTime(bool value) { SetValue(m_data.IsAutoSyncTime, value); }
void CSystemParam::SetIsSwitch(int value) { SetValue(m_data.isSwitch, value); }
void CSystemParam::SetWindowNum(int value) { SetValue(m_data.WindowNum, value); }

void CSystemParam::SetNetworkPerformance(int value)
{
    if (SetValue(m_data.NetworkPerformance, value))
        m_bNetworkPerformanceChanged = true;
}

void CSystemParam::SetPlayPerformance(int value)
{
    if (SetValue(m_data.PlayPerformance, value))
        m_bPlayPerformanceChanged = true;
}

bool CSystemParam::SetVideoFile(const std::string& value)
{
    if (value.empty())
        return false;
    if (SetText(m_data.VideoFile, value))
        m_bVideoFileChanged = true;
    return true;
}

bool CSystemParam::SetCaptureFile(const std::string& value)
{
    return !value.empty() && (SetText(m_data.CaptureFile, value), true);
}

bool CSystemParam::SetDeviceConfigFile(const std::string& value)
{
    return !value.empty() && (SetText(m_data.DeviceConfigFile, value), true);
}

bool CSystemParam::SetMotionSoundFile(const std::string& value)
{
    return !value.empty() && (SetText(m_data.MotionSoundFile, value), true);
}

bool CSystemParam::SetVideoAbnormalSoundFile(const std::string& value)
{
    return !value.empty() && (SetText(m_data.VideoAbnormalSoundFile, value), true);
}

bool CSystemParam::SetAlarmInputSoundFile(const std::string& value)
{
    return !value.empty() && (SetText(m_data.AlarmInputSoundFile, value), true);
}

bool CSystemParam::SetDeviceAbnormalSoundFile(const std::string& value)
{
    return !value.empty() && (SetText(m_data.DeviceAbnormalSoundFile, value), true);
}

bool CSystemParam::SetSyncTime(const std::string& value)
{
    if (!IsTimeText(value))
        return false;
    SetText(m_data.SyncTime, value);
    return true;
}

bool CSystemParam::SetIsResumePreview(bool value)
{
    SetValue(m_data.IsResumePreview, value);
    return true;
}

bool CSystemParam::SetInstantPlaybackTime(int value)
{
    SetValue(m_data.InstantPlaybackTime, value);
    return true;
}

bool CSystemParam::SetCOMJoystick(int value)
{
    SetValue(m_data.COMJoystick, value);
    return true;
}

bool CSystemParam::Save()
{
    if (!m_bDirty)
        return true;
    bool saved = false;
    try {
        saved = CSystemParamDataProcess::Save(m_data);
    } catch (...) {
        saved = false;
    }
    if (!saved)
        return false;
    m_bDirty = false;
    m_bUsingDefaults = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    return true;
}

bool CSystemParam::RestoreDefaults()
{
    if (!CSystemParamDataProcess::DeleteUserRow())
        return false;
    SYSTEM_PARAM_DATA defaults = m_data;
    const bool found = CSystemParamDataProcess::Select(defaults, SYSTEM_PARAM_DATA::Default);
    if (found) {
        // The window-switch pair is not part of the row.
        defaults.isSwitch = m_data.isSwitch;
        defaults.WindowNum = m_data.WindowNum;
        m_data = defaults;
    }
    m_bDirty = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    m_bUsingDefaults = true;
    return found;
}

} // namespace Vantic
