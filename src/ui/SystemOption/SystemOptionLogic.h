#pragma once

#include <QString>

#include <functional>

namespace Vantic {
class CEmailParam;
class CLocalLogMgr;
class CSystemParam;
class CUserMgr;
struct SYSTEM_PARAM_DATA;
struct tagEmailData;
} // namespace Vantic

// Stored value to performance rank shown (0 -> 3 "High", 1 -> 2, 2 -> 1 "Low"); false,
// rank untouched, for another value.
bool PerformanceToRank(uint& rank, int value);
bool RankToPerformance(int& value, uint rank);
// Log-expiry combo position to days (7, 15, 30); 0 for another position.
int IndexToRetentionDays(int index);

// What the local settings dialog shows and edits: the working copy. Combo choices are
// kept as their stored values (-1 where the stored value is not offered).
struct tagSystemOptionValues
{
    int tvWallCycleTime = -1;
    int logRetentionIndex = -1;
    int displayScale = 0;
    int instantPlaybackTime = -1;
    int comJoystick = 0;
    uint networkRank = 0; // 0: no rank chosen
    uint playRank = 0;
    bool enableToolBar = false;
    bool autoStart = false;
    bool autoLogin = false;
    bool playbackPriority = false;
    bool resumePreview = false;
    bool autoSyncTime = false;
    QString syncTime; // "HH:mm:ss"
    QString videoFolder;
    QString captureFolder;
    QString configFolder;
    QString motionSound;
    QString videoAbnormalSound;
    QString alarmInputSound;
    QString deviceAbnormalSound;
    QString smtpServer;
    QString smtpPort;
    QString smtpUserName;
    QString smtpPassword;
    QString emailFrom;
    QString emailTo;
    bool ssl = false;
};

// The local settings without widgets: reads the stored values, compares, checks, saves
// what changed and restores the factory values, saying what the rest of the client must
// learn of.
class CSystemOptionLogic
{
public:
    enum EmailCheck
    {
        EMAIL_OK,
        EMAIL_PORT,
        EMAIL_SERVER,
        EMAIL_USER_NAME,
        EMAIL_PASSWORD,
        EMAIL_FROM,
        EMAIL_TO,
    };
    enum Folder
    {
        FOLDER_VIDEO = 1,
        FOLDER_CAPTURE = 2,
    };
    // What a save or a restore changed.
    struct tagOutcome
    {
        bool changed = false;
        bool videoPathChanged = false;
        bool playPerformanceChanged = false;
        bool networkPerformanceChanged = false;
        bool displayScaleChanged = false;
        bool autoSyncChanged = false;
        bool saveFailed = false; // a write to the database failed
        bool written = false;    // something changed reached the database
    };
    // Free space of a folder's drive: 0 enough, 2 too little, 3 unknown.
    using SpaceCheck = std::function<int(const QString& folder, Folder kind)>;

    CSystemOptionLogic(Vantic::CSystemParam& params, Vantic::CEmailParam& email);

    void SetSpaceCheck(SpaceCheck check) { m_spaceCheck = std::move(check); }

    // The stored values, as the dialog shows them.
    tagSystemOptionValues Stored() const;
    bool IsModified(const tagSystemOptionValues& values) const;
    EmailCheck CheckEmail(const tagSystemOptionValues& values) const;
    // The changed folders (FOLDER_ flags) whose drive has too little room or is unknown.
    int RefusedFolders(const tagSystemOptionValues& values) const;
    // Writes the working copy; refused folders are stored only when storeRefused.
    tagOutcome Save(const tagSystemOptionValues& values, int refusedFolders, bool storeRefused);
    // The factory values of the settings and an empty mail account.
    tagOutcome RestoreDefaults();

    static int StoredPort(const QString& text);

private:
    Vantic::CSystemParam& m_params; // not owned
    Vantic::CEmailParam& m_email;   // not owned
    SpaceCheck m_spaceCheck;
};
