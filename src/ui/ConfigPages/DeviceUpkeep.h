// A configuration dialog's upkeep of its device: reboot, factory reset and firmware upgrade.
// Each acts on the device at once, apart from the pages and their saving, through the
// dialog's call queue. The upgrade is polled once a second until it ends; its handle is
// closed on every path, also when the dialog goes while it runs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class CBusinessInterfaceMgr;
class CDeviceCallQueue;
class QComboBox;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// The widgets the upkeep drives; none owned, each may be null.
struct tagUpkeepView
{
    QComboBox* pUpgradePath = nullptr;
    QPushButton* pUpgradeButton = nullptr;
    QProgressBar* pUpgradeProgress = nullptr;
    // Nothing else goes to the device from these while it installs firmware.
    std::vector<QWidget*> lockedWhileUpgrading;
};

// What a reboot says when it fails: the text of a refused privilege (empty: the plain
// failure) and the plain failure.
struct tagRebootTexts
{
    QString privilege;
    QString failed;
};

// Every text of the upkeep, in the dialog's own words and translation context. Failures are
// shown after the device's name.
struct tagUpkeepTexts
{
    QString questionCaption; // "Information"
    QString rebootCaption;
    QString rebootQuestion;
    QString rebootBusy;
    QString rebootDone;
    tagRebootTexts reboot; // the Reboot button's
    QString resetCaption;
    QString resetQuestion;
    QString resetBusy;
    QString resetPrivilege;
    QString resetFailed;
    QString resetRebootQuestion;
    tagRebootTexts resetReboot;
    QString upgradeBusy;
    QString upgradePathEmpty;   // the path's tool tip; empty: no such check
    QString upgradePathTooLong; // the whole failure
    // A start the device refused, by the library's error.
    std::function<QString(std::uint32_t error)> upgradeRefused;
    QString upgradeFailed;
    QString upgradeFailedToAsk;
    QString upgradeNetworkBroken;
    QString upgradeLanguageMismatch;
    QString upgradeRebootQuestion;
    tagRebootTexts upgradeReboot;
    // The poll writes the progress and the close into the debug log.
    bool upgradeDebugLines = false;
};

class CDeviceUpkeep : public QObject
{
    Q_OBJECT
public:
    // The device library takes at most this many bytes of a firmware path; a longer one is
    // refused rather than cut to another file's name.
    static constexpr std::size_t kUpgradePathBytes = 511;
    // Sending the file takes as long as the link needs for it: ten times a call's time-out.
    static constexpr int kUpgradeStartTimeoutFactor = 10;
    static constexpr int kPollPeriodMs = 1000;

    // What one upgrade state read by a poll means.
    struct StateOutcome
    {
        bool ends = true;
        bool succeeded = false;
        QString failure; // empty: no message
    };
    static StateOutcome OutcomeOf(int state, const tagUpkeepTexts& texts);

    // dialog: parent of the questions and messages; calls: its queue, whose login the upkeep
    // goes under; deviceName: what the failures begin with.
    CDeviceUpkeep(QWidget* dialog, CDeviceCallQueue& calls, CBusinessInterfaceMgr* pMessages,
                  std::function<QString()> deviceName, tagUpkeepView view, tagUpkeepTexts texts);
    ~CDeviceUpkeep() override;

    int UpgradeHandle() const { return m_upgradeHandle; }
    bool IsUpgrading() const { return m_upgradeHandle >= 0 || m_bStarting; }
    QTimer* UpgradeTimer() const { return m_pUpgradeTimer; }

    // Reboots now, behind the busy view; after(accepted) once it has answered.
    void Reboot(const tagRebootTexts& texts, std::function<void(bool)> after = {});
    // Asks question first (the caption "Information"), then reboots.
    void OfferReboot(const QString& question, const tagRebootTexts& texts,
                     std::function<void(bool)> after = {});

public slots:
    void RebootDevice();
    void ResetDevice();
    void UpgradeDevice();
    void UpdateOnTimer();

signals:
    // The upgrade ended with this state; after the reboot question, when one was asked.
    void SignalUpgradeEnded(int state);
    // A reboot or reset came back: accepted or not.
    void SignalActionEnded(bool accepted);
    // A reset whose wait ended unanswered: the device may still have reset its settings.
    void SignalResetUnconfirmed();

private:
    void Inform(const QString& text);
    void Fail(const QString& text);
    void SetLockedControlsEnabled(bool enabled);
    void EndUpgrade(int state);

    QPointer<QWidget> m_pDialog;     // not owned (the parent)
    CDeviceCallQueue& m_calls;       // not owned (the dialog's)
    CBusinessInterfaceMgr* m_pMessages = nullptr; // not owned; may be null
    std::function<QString()> m_deviceName;
    tagUpkeepView m_view;
    tagUpkeepTexts m_texts;
    int m_upgradeHandle = -1;
    bool m_bStarting = false;
    bool m_bPolling = false;
    QTimer* m_pUpgradeTimer = nullptr; // child
};
