#pragma once

#include "ui/NetworkSettings/EmailSettingsLogic.h"
#include "ui/NetworkSettings/EmailTestLogic.h"
#include "ui/Public/BaseDialog.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class CDeviceCall;
class CUiContext;
class QTimer;
class Ui_DlgEmailSettings;

// How a device sends e-mail notifications: mode, sender, receivers, interval, attachment,
// SMTP server, port and SSL, edited in the dialog's own copy of the 564-byte block. The
// opener fills the block (and the block as last read from the device, the device type, the
// extended-feature flag and the login), calls ShowEmailInfo and takes the block back when
// exec() returns Accepted. Only the Test button asks the device: it sends the form's
// settings, runs the device's test and puts the block as last read back on the device
// afterwards, also when the dialog closes while the test runs (the close waits for it).
class CEmailSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CEmailSettings(CUiContext& context, QWidget* parent);
    ~CEmailSettings() override;

    void SetDeviceType(std::uint16_t type) { m_deviceType = type; }
    void SetExtendedFeatures(bool extended) { m_extended = extended; }
    // The login the test runs with; -1 (the default) leaves it without a device.
    // The login its calls go under (the enclosing dialog's device, followed through its logins).
    void SetUserID(int userID);
    void SetBlock(const Vantic::ConfigBlock<Vantic::EmailRecord::kBytes>& block);
    // What the device held at the last read: a test puts it back.
    void SetReadBlock(const Vantic::ConfigBlock<Vantic::EmailRecord::kBytes>& block);
    const Vantic::ConfigBlock<Vantic::EmailRecord::kBytes>& Block() const { return m_logic.Block(); }
    void ShowEmailInfo();

    // A test waits this long for the device's verdict before it is stopped.
    void SetTestTimeoutMs(int timeoutMs) { m_testTimeoutMs = timeoutMs; }
    bool IsTesting() const { return m_phase != PHASE_IDLE; }
    Ui_DlgEmailSettings& Form() { return *m_pForm; }

    static constexpr int kTestTimeoutMs = 60000;
    static constexpr int kPollIntervalMs = 1000;

signals:
    // A notice for the operator: the event list gets it too when eventList is set.
    void SignalNotice(const QString& text, bool eventList);

public slots:
    void ChangeEnableState(int index);
    void ChangeIntervalState();
    void ModifyAccount();
    void TestEmail();
    void EmailTestOnTimer();
    void SlotSettings();
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Phase
    {
        PHASE_IDLE = 0,
        PHASE_STARTING,
        PHASE_POLLING,
        PHASE_FINISHING,
    };
    Vantic::CEmailSettingsLogic::tagInput Input() const;
    QWidget* FieldWidget(Vantic::CEmailSettingsLogic::Field field) const;
    void ShowRefusal(const Vantic::CEmailSettingsLogic::tagRefusal& refusal);
    void UpdateTestButton();
    void OnTestStarted(const Vantic::CEmailTestLogic::tagStart& start);
    void OnPolled(Vantic::CEmailTestLogic::Verdict verdict);
    // Stops the test and restores the device; the outcome text follows (none: closing).
    void FinishTest(const QString& outcome, bool eventList);
    void EndTest();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgEmailSettings> m_pForm;
    Vantic::CEmailSettingsLogic m_logic;
    Vantic::CEmailTestLogic::Block m_readBlock{};
    bool m_readBlockSet = false;
    std::uint16_t m_deviceType = 0;
    int m_userID = -1;
    bool m_extended = false;
    // "Default" chose the relay: its SMTP, port, SSL and password are stored though greyed.
    bool m_relayChosen = false;
    bool m_testAllowed = true; // the mode offers the test

    Phase m_phase = PHASE_IDLE;
    int m_testHandle = -1;
    QTimer* m_pPollTimer = nullptr; // owned (child)
    QElapsedTimer m_testClock;
    QPointer<CDeviceCall> m_pPoll;
    int m_testTimeoutMs = kTestTimeoutMs;
    int m_closeResult = -1; // a close asked for while the test ran
};
