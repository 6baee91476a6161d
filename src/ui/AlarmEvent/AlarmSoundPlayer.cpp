/*
 * Maps an alarm type to one of four sound settings, turns that setting into an absolute file path
 * from the system parameters, and starts the file through a QSoundEffect. PlayForType chains the
 * lookup in SoundFileOfType to PlayFile, which can also be called with a path directly. One effect
 * per path is kept in m_effects and reused, so a repeated alarm does not load its file again.
 */
#include "ui/AlarmEvent/AlarmSoundPlayer.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/UiCommon.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

using namespace Vantic;

namespace {

enum SoundSetting { SOUND_NONE, SOUND_ALARM_INPUT, SOUND_DEVICE, SOUND_VIDEO, SOUND_MOTION };

// Several types share one setting: type 7 gives SOUND_DEVICE and so ends at
// DeviceAbnormalSoundFile. A type without a case, such as 11 or 13, stays silent.
SoundSetting SettingOfType(int alarmType)
{
    switch (alarmType) {
    case 0:
        return SOUND_ALARM_INPUT;
    case 1:
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return SOUND_DEVICE;
    case 2:
    case 6:
    case 9:
        return SOUND_VIDEO;
    case 3:
        return SOUND_MOTION;
    default:
        return SOUND_NONE;
    }
}

} // namespace

CAlarmSoundPlayer::CAlarmSoundPlayer(CUiContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
}

CAlarmSoundPlayer::~CAlarmSoundPlayer() = default;

QString CAlarmSoundPlayer::SoundFileOfType(CUiContext& context, int alarmType)
{
    const SoundSetting setting = SettingOfType(alarmType);
    if (setting == SOUND_NONE)
        return {};
    CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
    if (pParam == nullptr)
        return {};
    const SYSTEM_PARAM_DATA* pData = pParam->GetParamInfo();
    const char* pszPath = nullptr;
    switch (setting) {
    case SOUND_ALARM_INPUT:
        pszPath = pData->AlarmInputSoundFile;
        break;
    case SOUND_DEVICE:
        pszPath = pData->DeviceAbnormalSoundFile;
        break;
    case SOUND_VIDEO:
        pszPath = pData->VideoAbnormalSoundFile;
        break;
    // Reached for SOUND_MOTION alone, because SOUND_NONE has already returned above.
    default:
        pszPath = pData->MotionSoundFile;
        break;
    }
    const QString path = UiToolkit::ToQString(pszPath);
    return path.isEmpty() ? QString() : GetAbsolutePath(path);
}

bool CAlarmSoundPlayer::PlayForType(int alarmType)
{
    const QString path = SoundFileOfType(m_context, alarmType);
    return !path.isEmpty() && PlayFile(path);
}

bool CAlarmSoundPlayer::PlayFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmSoundPlayer]sound file %s is missing or unreadable",
                   qPrintable(path));
        return false;
    }
    QSoundEffect* pEffect = m_effects.value(path, nullptr);
    if (pEffect == nullptr) {
        pEffect = new QSoundEffect(this);
        // A decoding error arrives after PlayFile has returned, so the lambda keeps its own copy
        // of the path for the log.
        connect(pEffect, &QSoundEffect::statusChanged, this, [pEffect, path] {
            if (pEffect->status() == QSoundEffect::Error)
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmSoundPlayer]cannot play sound file %s",
                           qPrintable(path));
        });
        pEffect->setSource(QUrl::fromLocalFile(path));
        m_effects.insert(path, pEffect);
    }
    // A failed effect stays in m_effects, so a later call for the same path ends here.
    if (pEffect->status() == QSoundEffect::Error)
        return false;
    // Loading is asynchronous: play() on a loading effect starts it once it is ready.
    pEffect->play();
    // True means started or waiting for the load, not yet heard.
    return true;
}
