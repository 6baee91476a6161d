#include "ui/SystemOption/SystemOptionLogic.h"

#include "ui/BusinessRelated/UIBusiness.h"

#include "module/InfoMgr/DataProcess/EmailParam.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QTime>

using namespace Vantic;

namespace {

const int kRetentionDays[] = {7, 15, 30};

// The characters a server, account or address may not hold.
bool HasNoIllegalCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (QStringLiteral("|><\"?*:/\\'").contains(c))
            return false;
    }
    return true;
}

// Text as stored: the field's bytes within its width.
template <size_t N>
QString FieldAsText(const char (&field)[N])
{
    return CharArrayToQString(field);
}

template <size_t N>
bool DiffersFromStored(const QString& text, const char (&field)[N])
{
    return ToStdString(text).substr(0, N - 1) != FieldText(field);
}

} // namespace

bool PerformanceToRank(uint& rank, int value)
{
    switch (value) {
    case 0: rank = 3; return true;
    case 1: rank = 2; return true;
    case 2: rank = 1; return true;
    default: return false;
    }
}

bool RankToPerformance(int& value, uint rank)
{
    switch (rank) {
    case 1: value = 2; return true;
    case 2: value = 1; return true;
    case 3: value = 0; return true;
    default: return false;
    }
}

int IndexToRetentionDays(int index)
{
    return index >= 0 && index < 3 ? kRetentionDays[index] : 0;
}

CSystemOptionLogic::CSystemOptionLogic(CSystemParam& params, CEmailParam& email)
    : m_params(params)
    , m_email(email)
    , m_spaceCheck([this](const QString& folder, Folder kind) {
        // An empty folder stands for the stored one, as for the other free-space checks.
        const SYSTEM_PARAM_DATA& data = *m_params.GetParamInfo();
        const bool video = kind == FOLDER_VIDEO;
        const QString path = !folder.isEmpty()
                                 ? folder
                                 : CharArrayToQString(video ? data.VideoFile : data.CaptureFile);
        return CheckDriveSpace(path, video ? VIDEO_SPACE_THRESHOLD_BYTES
                                           : CAPTURE_SPACE_THRESHOLD_BYTES);
    })
{
}

int CSystemOptionLogic::StoredPort(const QString& text)
{
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    return ok && port <= 65535 ? int(port) : 0;
}

tagSystemOptionValues CSystemOptionLogic::Stored() const
{
    const SYSTEM_PARAM_DATA& data = *m_params.GetParamInfo();
    const tagEmailData& mail = *m_email.GetEmailInfo();
    tagSystemOptionValues values;
    values.tvWallCycleTime = data.TVWallCycleTime;
    values.logRetentionIndex = -1;
    for (int i = 0; i < 3; ++i) {
        if (kRetentionDays[i] == data.LogRetentionTime)
            values.logRetentionIndex = i;
    }
    values.displayScale = data.DisplayScale;
    values.instantPlaybackTime = data.InstantPlaybackTime;
    values.comJoystick = data.COMJoystick;
    PerformanceToRank(values.networkRank, data.NetworkPerformance);
    PerformanceToRank(values.playRank, data.PlayPerformance);
    values.enableToolBar = data.IsEnableToolBar;
    values.autoStart = data.IsAutoStart;
    values.autoLogin = data.IsAutoLogin;
    values.playbackPriority = data.PlaybackPriority == 1;
    values.resumePreview = data.IsResumePreview;
    values.autoSyncTime = data.IsAutoSyncTime;
    values.syncTime = QString::fromLatin1(FieldText(data.SyncTime).c_str());
    values.videoFolder = FieldAsText(data.VideoFile);
    values.captureFolder = FieldAsText(data.CaptureFile);
    values.configFolder = FieldAsText(data.DeviceConfigFile);
    values.motionSound = FieldAsText(data.MotionSoundFile);
    values.videoAbnormalSound = FieldAsText(data.VideoAbnormalSoundFile);
    values.alarmInputSound = FieldAsText(data.AlarmInputSoundFile);
    values.deviceAbnormalSound = FieldAsText(data.DeviceAbnormalSoundFile);
    values.smtpServer = FieldAsText(mail.SMTPAddr);
    values.smtpPort = QString::number(mail.SMTPPort);
    values.smtpUserName = FieldAsText(mail.SMTPUserName);
    values.smtpPassword = FieldAsText(mail.SMTPPwd);
    values.emailFrom = FieldAsText(mail.EmailFrom);
    values.emailTo = FieldAsText(mail.EmailTo);
    values.ssl = mail.IsSSL;
    return values;
}

bool CSystemOptionLogic::IsModified(const tagSystemOptionValues& values) const
{
    const SYSTEM_PARAM_DATA& data = *m_params.GetParamInfo();
    const tagEmailData& mail = *m_email.GetEmailInfo();
    if (values.tvWallCycleTime != data.TVWallCycleTime
        || IndexToRetentionDays(values.logRetentionIndex) != data.LogRetentionTime
        || values.displayScale != data.DisplayScale
        || values.instantPlaybackTime != data.InstantPlaybackTime
        || values.comJoystick != data.COMJoystick)
        return true;
    int performance = 0;
    if (RankToPerformance(performance, values.networkRank)
        && performance != data.NetworkPerformance)
        return true;
    if (RankToPerformance(performance, values.playRank) && performance != data.PlayPerformance)
        return true;
    if (values.enableToolBar != data.IsEnableToolBar || values.autoStart != data.IsAutoStart
        || values.autoLogin != data.IsAutoLogin
        || int(values.playbackPriority) != data.PlaybackPriority
        || values.resumePreview != data.IsResumePreview
        || values.autoSyncTime != data.IsAutoSyncTime)
        return true;
    if (values.autoSyncTime && DiffersFromStored(values.syncTime, data.SyncTime))
        return true;
    if (DiffersFromStored(values.videoFolder, data.VideoFile)
        || DiffersFromStored(values.captureFolder, data.CaptureFile)
        || DiffersFromStored(values.configFolder, data.DeviceConfigFile)
        || DiffersFromStored(values.motionSound, data.MotionSoundFile)
        || DiffersFromStored(values.videoAbnormalSound, data.VideoAbnormalSoundFile)
        || DiffersFromStored(values.alarmInputSound, data.AlarmInputSoundFile)
        || DiffersFromStored(values.deviceAbnormalSound, data.DeviceAbnormalSoundFile))
        return true;
    return DiffersFromStored(values.smtpServer, mail.SMTPAddr)
           || StoredPort(values.smtpPort) != int(mail.SMTPPort)
           || DiffersFromStored(values.smtpUserName, mail.SMTPUserName)
           || DiffersFromStored(values.smtpPassword, mail.SMTPPwd)
           || DiffersFromStored(values.emailFrom, mail.EmailFrom)
           || DiffersFromStored(values.emailTo, mail.EmailTo) || values.ssl != mail.IsSSL;
}

CSystemOptionLogic::EmailCheck CSystemOptionLogic::CheckEmail(
    const tagSystemOptionValues& values) const
{
    if (StoredPort(values.smtpPort) == 0)
        return EMAIL_PORT;
    if (!HasNoIllegalCharacters(values.smtpServer))
        return EMAIL_SERVER;
    if (!HasNoIllegalCharacters(values.smtpUserName))
        return EMAIL_USER_NAME;
    if (values.smtpPassword.contains(QLatin1Char('\'')))
        return EMAIL_PASSWORD;
    if (!HasNoIllegalCharacters(values.emailFrom))
        return EMAIL_FROM;
    if (!HasNoIllegalCharacters(values.emailTo))
        return EMAIL_TO;
    return EMAIL_OK;
}

int CSystemOptionLogic::RefusedFolders(const tagSystemOptionValues& values) const
{
    const SYSTEM_PARAM_DATA& data = *m_params.GetParamInfo();
    int refused = 0;
    if (DiffersFromStored(values.videoFolder, data.VideoFile)
        && m_spaceCheck(values.videoFolder, FOLDER_VIDEO) != 0)
        refused |= FOLDER_VIDEO;
    if (DiffersFromStored(values.captureFolder, data.CaptureFile)
        && m_spaceCheck(values.captureFolder, FOLDER_CAPTURE) != 0)
        refused |= FOLDER_CAPTURE;
    return refused;
}

CSystemOptionLogic::tagOutcome CSystemOptionLogic::Save(const tagSystemOptionValues& values,
                                                        int refusedFolders, bool storeRefused)
{
    tagOutcome outcome;
    const SYSTEM_PARAM_DATA& data = *m_params.GetParamInfo();
    if (values.tvWallCycleTime >= 0)
        m_params.SetTVWallCycleTime(values.tvWallCycleTime);
    if (values.logRetentionIndex >= 0)
        m_params.SetLogRetentionTime(IndexToRetentionDays(values.logRetentionIndex));
    if (values.displayScale != data.DisplayScale) {
        m_params.SetDisplayScale(values.displayScale);
        outcome.displayScaleChanged = true;
    }
    if (values.instantPlaybackTime >= 0)
        m_params.SetInstantPlaybackTime(values.instantPlaybackTime);
    m_params.SetCOMJoystick(values.comJoystick);
    int performance = 0;
    if (RankToPerformance(performance, values.networkRank))
        m_params.SetNetworkPerformance(performance);
    if (RankToPerformance(performance, values.playRank))
        m_params.SetPlayPerformance(performance);
    m_params.SetIsEnableToolBar(values.enableToolBar);
    m_params.SetIsAutoStart(values.autoStart);
    m_params.SetIsAutoLogin(values.autoLogin);
    m_params.SetPlaybackPriority(values.playbackPriority ? 1 : 0);
    m_params.SetIsResumePreview(values.resumePreview);
    if (values.autoSyncTime != data.IsAutoSyncTime) {
        m_params.SetIsAutoSyncTime(values.autoSyncTime);
        outcome.autoSyncChanged = true;
    }
    if (values.autoSyncTime)
        m_params.SetSyncTime(ToStdString(values.syncTime));

    if (DiffersFromStored(values.videoFolder, data.VideoFile)
        && (!(refusedFolders & FOLDER_VIDEO) || storeRefused))
        m_params.SetVideoFile(ToStdString(values.videoFolder));
    if (DiffersFromStored(values.captureFolder, data.CaptureFile)
        && (!(refusedFolders & FOLDER_CAPTURE) || storeRefused))
        m_params.SetCaptureFile(ToStdString(values.captureFolder));
    m_params.SetDeviceConfigFile(ToStdString(values.configFolder));
    m_params.SetMotionSoundFile(ToStdString(values.motionSound));
    m_params.SetVideoAbnormalSoundFile(ToStdString(values.videoAbnormalSound));
    m_params.SetAlarmInputSoundFile(ToStdString(values.alarmInputSound));
    m_params.SetDeviceAbnormalSoundFile(ToStdString(values.deviceAbnormalSound));

    // The change flags go with the save; read them first.
    outcome.changed = m_params.IsDirty();
    outcome.videoPathChanged = m_params.IsVideoFileChanged();
    outcome.playPerformanceChanged = m_params.IsPlayPerformanceChanged();
    outcome.networkPerformanceChanged = m_params.IsNetworkPerformanceChanged();
    if (!m_params.Save())
        outcome.saveFailed = true;
    else if (outcome.changed)
        outcome.written = true;

    m_email.SetSMTPAddr(ToStdString(values.smtpServer));
    m_email.SetSMTPPort(static_cast<unsigned short>(StoredPort(values.smtpPort)));
    m_email.SetSMTPUserName(ToStdString(values.smtpUserName));
    m_email.SetSMTPPwd(ToStdString(values.smtpPassword));
    m_email.SetEmailFrom(ToStdString(values.emailFrom));
    m_email.SetEmailTo(ToStdString(values.emailTo));
    m_email.SetIsSSL(values.ssl);
    if (m_email.IsDirty()) {
        outcome.changed = true;
        if (!m_email.Save())
            outcome.saveFailed = true;
        else
            outcome.written = true;
    }
    return outcome;
}

CSystemOptionLogic::tagOutcome CSystemOptionLogic::RestoreDefaults()
{
    tagOutcome outcome;
    const SYSTEM_PARAM_DATA before = *m_params.GetParamInfo();
    if (!m_params.IsDefault()) {
        if (!m_params.RestoreDefaults())
            outcome.saveFailed = true;
        else
            outcome.written = true;
        const SYSTEM_PARAM_DATA& after = *m_params.GetParamInfo();
        outcome.videoPathChanged = FieldText(before.VideoFile) != FieldText(after.VideoFile);
        outcome.playPerformanceChanged = before.PlayPerformance != after.PlayPerformance;
        outcome.networkPerformanceChanged = before.NetworkPerformance != after.NetworkPerformance;
        outcome.displayScaleChanged = before.DisplayScale != after.DisplayScale;
        outcome.autoSyncChanged = before.IsAutoSyncTime != after.IsAutoSyncTime;
    }
    if (!m_email.RestoreDefaults())
        outcome.saveFailed = true;
    else
        outcome.written = true;
    return outcome;
}
