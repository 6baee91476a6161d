// The decoder's firmware upgrade, reboot and factory reset in its remote configuration.
// Each acts on the decoder at once, apart from the pages and their saving. Every call runs
// on the device-call pool; the upgrade is polled once a second until it ends, and its
// handle is closed on every path, also when the dialog goes while it runs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class CDeviceCall;
class CUiContext;
class QTimer;
class QWidget;

namespace Ui {
class DecodeWndConfig;
}

class CDecoderUpkeep : public QObject
{
    Q_OBJECT
public:
    // The device library takes at most this many bytes of a firmware path.
    static constexpr std::size_t kUpgradePathBytes = 511;
    static constexpr int kCallTimeoutMs = 30000;
    // Sending the file takes as long as the link needs for it.
    static constexpr int kUpgradeStartTimeoutMs = 10 * kCallTimeoutMs;
    static constexpr int kPollPeriodMs = 1000;

    // What one upgrade state read by a poll means.
    struct StateOutcome
    {
        bool ends = true;
        bool succeeded = false;
        QString failure; // empty: no message
    };
    static StateOutcome OutcomeOf(int state);
    static bool IsPrivilegeError(std::uint32_t error) { return error == 2 || error == 13; }
    // The name of the decoder logged in under userId, which the messages begin with.
    static QString DecoderNameOf(CUiContext& context, int userId);

    // dialog: the configuration dialog, parent of the messages; form: its controls.
    CDecoderUpkeep(CUiContext& context, QWidget* dialog, Ui::DecodeWndConfig& form);
    ~CDecoderUpkeep() override;

    void SetLogin(int userId) { m_userId = userId; }
    int UpgradeHandle() const { return m_upgradeHandle; }
    bool IsUpgrading() const { return m_upgradeHandle >= 0 || m_pStarting != nullptr; }
    QTimer* UpgradeTimer() const { return m_pUpgradeTimer; }

public slots:
    void UpgradeDevice();
    void UpdateOnTimer();
    void RebootDevice();
    void ResetDevice();

signals:
    // The upgrade ended with this state (-1: it could not be asked); after the reboot
    // question, when one was asked.
    void SignalUpgradeEnded(int state);
    // A reboot or reset call came back: accepted or not.
    void SignalActionEnded(bool accepted);

private:
    QString DecoderName() const;
    void Fail(const QString& text);
    void SetLockedControlsEnabled(bool enabled);
    void EndUpgrade(int state);
    // Asks question (caption "Information"), then reboots; failure names a refusal.
    void OfferReboot(const QString& question, const QString& privilegeFailure);
    void Reboot(const QString& privilegeFailure);

    CUiContext& m_context;          // not owned
    QPointer<QWidget> m_pDialog;    // not owned (the parent)
    Ui::DecodeWndConfig& m_form;    // not owned (the dialog's)
    int m_userId = -1;
    int m_upgradeHandle = -1;
    bool m_bPolling = false;
    QTimer* m_pUpgradeTimer = nullptr;   // child
    QPointer<CDeviceCall> m_pStarting;   // the upgrade start in flight (a child)
};
