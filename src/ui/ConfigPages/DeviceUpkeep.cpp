/*
 * Runs each device action as a worker lambda that fills a plain result struct, and lets handlers
 * on the dialog's side turn it into messages, signals and widget changes. A successful reset or
 * upgrade leads through OfferReboot to Reboot. An upgrade goes from UpgradeDevice, which obtains a
 * handle, to UpdateOnTimer, which polls it, and to EndUpgrade, which releases it. The handle, the
 * starting flag and the polling flag are changed only outside the worker lambdas, and together
 * they keep starts and polls from overlapping.
 */
#include "ui/ConfigPages/DeviceUpkeep.h"

#include "ui/RemoteConfigDialogs/FieldRefusal.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ConfigPages/PageCalls.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/MessageBox.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <utility>

using Vantic::CDeviceConfigAccess;
using Vantic::CDeviceMaintenanceAccess;

namespace {

// A device call's answer and the library's error right after it, read on the worker.
struct tagUpkeepResult
{
    // Reboot and reset count only a result above 0 as success. An upgrade start returns a handle,
    // so 0 is a success there and only a negative result is a failure.
    int result = -1;
    std::uint32_t error = 0;
    Vantic::DeviceWriteFate fate = Vantic::DeviceWriteFate::NotSent;
};

struct tagUpgradePoll
{
    // A poll that was never filled in reads as a failure to ask, which ends the upgrade.
    int state = CDeviceMaintenanceAccess::UpgradeFailedToAsk;
    int progress = -1;
    std::uint32_t error = 0;
};

// Captures only the number, so the close needs no living upkeep object and can be started from the
// destructor. A negative handle means there is nothing to close; 0 is a real handle.
void CloseUpgradeDetached(int handle)
{
    if (handle >= 0)
        RunDeviceWorkDetached([handle] { CDeviceMaintenanceAccess::CloseUpgrade(handle); });
}

} // namespace

CDeviceUpkeep::StateOutcome CDeviceUpkeep::OutcomeOf(int state, const tagUpkeepTexts& texts)
{
    StateOutcome outcome;
    switch (state) {
    case CDeviceMaintenanceAccess::Upgrading:
        // The outcome starts out as ended, so this is the one state that keeps the polling going.
        // A new state that means "still running" needs its own case here, or the default ends the
        // upgrade.
        outcome.ends = false;
        break;
    case CDeviceMaintenanceAccess::UpgradeSucceeded:
        outcome.succeeded = true;
        break;
    case CDeviceMaintenanceAccess::UpgradeFailed:
        outcome.failure = texts.upgradeFailed;
        break;
    case CDeviceMaintenanceAccess::UpgradeNetworkBroken:
        outcome.failure = texts.upgradeNetworkBroken;
        break;
    case CDeviceMaintenanceAccess::UpgradeLanguageMismatch:
        outcome.failure = texts.upgradeLanguageMismatch;
        break;
    case CDeviceMaintenanceAccess::UpgradeFailedToAsk:
        outcome.failure = texts.upgradeFailedToAsk;
        break;
    default:
        // Any other state ends the upgrade without a word.
        break;
    }
    return outcome;
}

CDeviceUpkeep::CDeviceUpkeep(QWidget* dialog, CDeviceCallQueue& calls,
                             CBusinessInterfaceMgr* pMessages, std::function<QString()> deviceName,
                             tagUpkeepView view, tagUpkeepTexts texts)
    : QObject(dialog)
    , m_pDialog(dialog)
    , m_calls(calls)
    , m_pMessages(pMessages)
    , m_deviceName(std::move(deviceName))
    , m_view(std::move(view))
    , m_texts(std::move(texts))
{
}

CDeviceUpkeep::~CDeviceUpkeep()
{
    // The dialog goes while an upgrade runs: the library's side is closed all the same. A
    // start still on its way closes what it opens through its discard.
    if (m_pUpgradeTimer != nullptr)
        m_pUpgradeTimer->stop();
    CloseUpgradeDetached(m_upgradeHandle);
    m_upgradeHandle = -1;
}

void CDeviceUpkeep::Inform(const QString& text)
{
    if (m_pMessages != nullptr)
        m_pMessages->ShowInformation(text, m_pDialog.data());
}

void CDeviceUpkeep::Fail(const QString& text)
{
    // The name is asked for at each failure, so a device renamed while the dialog is open is shown
    // under its current name. The function must be set, since it is called without a test.
    if (m_pMessages != nullptr)
        m_pMessages->ShowEventInformation(m_deviceName() + " " + text, m_pDialog.data());
}

// Locks once a start has returned a handle and unlocks in EndUpgrade. While the start is still on
// its way only the upgrade button is disabled.
void CDeviceUpkeep::SetLockedControlsEnabled(bool enabled)
{
    for (QWidget* pWidget : m_view.lockedWhileUpgrading) {
        if (pWidget != nullptr)
            pWidget->setEnabled(enabled);
    }
    if (m_view.pUpgradeButton != nullptr)
        m_view.pUpgradeButton->setEnabled(enabled);
}

void CDeviceUpkeep::Reboot(const tagRebootTexts& texts, std::function<void(bool)> after)
{
    m_calls
        .Call([](const CDeviceCallToken& call) {
            tagUpkeepResult reboot;
            reboot.result = CDeviceConfigAccess::Reboot(call.Login());
            reboot.error = CDeviceConfigAccess::LastError();
            reboot.fate = Vantic::CDeviceWriteGate::LastFate();
            return reboot;
        })
        .Busy(m_texts.rebootBusy)
        .OnResult([this, texts, after](const tagUpkeepResult& reboot) {
            // A held write is tested before the error, because it is reported as unconfirmed and
            // not as a refusal. The privilege text is used only when the caller supplied one; with
            // an empty text the plain failure is shown even for a privilege error.
            if (reboot.result > 0)
                Inform(m_texts.rebootDone);
            else if (reboot.fate == Vantic::DeviceWriteFate::Held)
                Fail(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
            else
                Fail(!texts.privilege.isEmpty() && ConfigPages::IsPrivilegeError(reboot.error)
                         ? texts.privilege
                         : texts.failed);
            emit SignalActionEnded(reboot.result > 0);
            if (after)
                after(reboot.result > 0);
        })
        // The device may still reboot: it did not answer, which is no refusal; a reboot
        // that never left says so. An answer that came before the end is the answer.
        .OnEnd([this, texts, after](DeviceCallEnd end, const CDeviceCallToken& call) {
            const bool rebooted = CDeviceWriteEnd::ActionFate(call) == Vantic::DeviceWriteFate::Answered;
            if (rebooted)
                Inform(m_texts.rebootDone);
            else
                Fail(CDeviceWriteEnd::ActionText(end, call, QString(), texts.failed));
            // Both handlers emit the signal and then run after, so a caller hears of the reboot
            // whether it was answered or its wait ended.
            emit SignalActionEnded(rebooted);
            if (after)
                after(rebooted);
        })
        .Start();
}

void CDeviceUpkeep::OfferReboot(const QString& question, const tagRebootTexts& texts,
                                std::function<void(bool)> after)
{
    // A declined question starts nothing: no signal is emitted and after is not called.
    if (ShowQuestionBox(m_texts.questionCaption, question, m_pDialog.data()) != QDialog::Accepted)
        return;
    Reboot(texts, std::move(after));
}

void CDeviceUpkeep::RebootDevice()
{
    // Only the two button slots test for a running call; Reboot and OfferReboot make no such test
    // themselves.
    if (m_calls.IsBusy())
        return;
    if (ShowQuestionBox(m_texts.rebootCaption, m_texts.rebootQuestion, m_pDialog.data())
        != QDialog::Accepted)
        return;
    Reboot(m_texts.reboot);
}

void CDeviceUpkeep::ResetDevice()
{
    if (m_calls.IsBusy())
        return;
    if (ShowQuestionBox(m_texts.resetCaption, m_texts.resetQuestion, m_pDialog.data())
        != QDialog::Accepted)
        return;
    m_calls
        .Call([](const CDeviceCallToken& call) {
            tagUpkeepResult restore;
            restore.result = CDeviceConfigAccess::RestoreFactorySettings(call.Login());
            restore.error = CDeviceConfigAccess::LastError();
            restore.fate = Vantic::CDeviceWriteGate::LastFate();
            return restore;
        })
        .Busy(m_texts.resetBusy)
        .OnResult([this](const tagUpkeepResult& restore) {
            if (restore.result <= 0) {
                const bool held = restore.fate == Vantic::DeviceWriteFate::Held;
                Fail(held ? CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)
                          : ConfigPages::IsPrivilegeError(restore.error) ? m_texts.resetPrivilege
                                                                         : m_texts.resetFailed);
                emit SignalActionEnded(false);
                if (held)
                    emit SignalResetUnconfirmed();
                return;
            }
            // The reset is announced before the reboot question opens. If the operator agrees, the
            // reboot later emits the same signal again for itself, so a receiver may get it twice
            // for one reset.
            emit SignalActionEnded(true);
            OfferReboot(m_texts.resetRebootQuestion, m_texts.resetReboot);
        })
        // An answer that came before the end is the answer.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            if (CDeviceWriteEnd::ActionFate(call) == Vantic::DeviceWriteFate::Answered) {
                emit SignalActionEnded(true);
                OfferReboot(m_texts.resetRebootQuestion, m_texts.resetReboot);
                return;
            }
            Fail(CDeviceWriteEnd::ActionText(end, call, QString(), m_texts.resetFailed));
            emit SignalActionEnded(false);
            // The unconfirmed signal goes out only if something was sent. A reset that never left
            // the client is a plain failure, as the device's settings cannot have changed.
            if (call.Gate()->AnySent())
                emit SignalResetUnconfirmed();
        })
        .Start();
}

void CDeviceUpkeep::UpgradeDevice()
{
    // IsUpgrading covers both the start and the polling, so a second click does nothing until the
    // first upgrade has ended.
    if (IsUpgrading() || m_view.pUpgradePath == nullptr)
        return;
    QComboBox* pPath = m_view.pUpgradePath;
    const QString typed = pPath->currentText().trimmed();
    // With no text for an empty path the check is off, and the empty path goes on to the device
    // call.
    if (typed.isEmpty() && !m_texts.upgradePathEmpty.isEmpty()) {
        RefuseField(pPath, m_texts.upgradePathEmpty);
        return;
    }
    const std::string path = Vantic::ToStdString(typed);
    // The limit counts converted bytes, not characters: 511 bytes are accepted and 512 are
    // refused.
    if (path.size() > kUpgradePathBytes) {
        Fail(m_texts.upgradePathTooLong);
        return;
    }
    // Stands in for the handle until the start returns one. Both handlers below must reset it, or
    // no further upgrade could be started from this dialog.
    m_bStarting = true;
    if (m_view.pUpgradeButton != nullptr)
        m_view.pUpgradeButton->setEnabled(false);
    m_calls
        .Call([path](const CDeviceCallToken& call) {
            tagUpkeepResult start;
            start.result = CDeviceMaintenanceAccess::Upgrade(call.Login(), path);
            start.error = CDeviceMaintenanceAccess::LastError();
            start.fate = Vantic::CDeviceWriteGate::LastFate();
            return start;
        })
        .Busy(m_texts.upgradeBusy)
        .TimeoutTimes(kUpgradeStartTimeoutFactor)
        .OnResult([this](const tagUpkeepResult& start) {
            m_bStarting = false;
            if (start.result < 0) {
                if (m_view.pUpgradeButton != nullptr)
                    m_view.pUpgradeButton->setEnabled(true);
                if (start.fate == Vantic::DeviceWriteFate::Held)
                    Fail(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                else
                    Fail(m_texts.upgradeRefused ? m_texts.upgradeRefused(start.error)
                                                : m_texts.upgradeFailed);
                return;
            }
            // From here the handle keeps IsUpgrading true in place of the starting flag, and
            // UpdateOnTimer begins to poll.
            m_upgradeHandle = start.result;
            if (m_view.pUpgradeProgress != nullptr)
                m_view.pUpgradeProgress->setValue(0);
            // The timer is created once and reused by later upgrades; connecting it again each
            // time would run the slot several times per tick.
            if (m_pUpgradeTimer == nullptr) {
                m_pUpgradeTimer = new QTimer(this);
                connect(m_pUpgradeTimer, &QTimer::timeout, this, &CDeviceUpkeep::UpdateOnTimer);
            }
            m_pUpgradeTimer->start(kPollPeriodMs);
            SetLockedControlsEnabled(false);
        })
        // A start whose wait ended is no refusal: the device may have taken the file.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_bStarting = false;
            if (m_view.pUpgradeButton != nullptr)
                m_view.pUpgradeButton->setEnabled(true);
            // A start the device answered is let go with its handle: the device upgrades on
            // unfollowed, which is what "may still take effect" says.
            Fail(CDeviceWriteEnd::ActionText(end, call,
                                             CDeviceCallQueue::UnconfirmedText(end, call),
                                             m_texts.upgradeFailed));
        })
        // An upgrade nobody follows any more is closed on the library's side.
        .OnDiscard([](tagUpkeepResult& start) { CloseUpgradeDetached(start.result); })
        .Start();
}

void CDeviceUpkeep::UpdateOnTimer()
{
    // One poll at a time: a slow answer is not overtaken by the next tick's.
    if (m_upgradeHandle < 0 || m_bPolling)
        return;
    m_bPolling = true;
    // The worker gets its own copy, since the member may be set to -1 while the poll is under way.
    const int handle = m_upgradeHandle;
    m_calls
        .Call([handle] {
            tagUpgradePoll poll;
            poll.state = CDeviceMaintenanceAccess::UpgradeStateOf(handle);
            poll.progress = CDeviceMaintenanceAccess::UpgradeProgress(handle);
            poll.error = CDeviceMaintenanceAccess::LastError();
            return poll;
        })
        .Beside()
        .OnResult([this](const tagUpgradePoll& poll) {
            m_bPolling = false;
            // The upgrade may have ended while this poll was out; its answer is then dropped.
            if (m_upgradeHandle < 0)
                return;
            // A progress of 0 or -1 leaves the bar alone, so a bar at 40 does not fall back when
            // one reading gives no value.
            if (poll.progress > 0 && m_view.pUpgradeProgress != nullptr)
                m_view.pUpgradeProgress->setValue(poll.progress);
            if (m_texts.upgradeDebugLines) {
                if (poll.progress > 0)
                    qDebug().noquote() << QString::asprintf("-----pos = %d", poll.progress);
                else
                    qDebug().noquote() << QString::asprintf("-----error id = %u", poll.error);
            }
            if (OutcomeOf(poll.state, m_texts).ends)
                EndUpgrade(poll.state);
        })
        .OnEnd([this](DeviceCallEnd) {
            // The flag must be cleared here as well, or each later tick would return at the top. A
            // single poll whose wait ends is enough to end the upgrade as a failure to ask.
            m_bPolling = false;
            if (m_upgradeHandle >= 0)
                EndUpgrade(CDeviceMaintenanceAccess::UpgradeFailedToAsk);
        })
        .Start();
}

void CDeviceUpkeep::EndUpgrade(int state)
{
    // The timer stops before any question, so no later tick asks it twice; the controls stay
    // locked while the question is open.
    m_pUpgradeTimer->stop();
    const StateOutcome outcome = OutcomeOf(state, m_texts);
    if (outcome.succeeded) {
        // The last poll may have read less than 100, or no progress at all, so the bar is filled
        // here.
        if (m_view.pUpgradeProgress != nullptr)
            m_view.pUpgradeProgress->setValue(100);
        // Returns when the question is answered; an accepted reboot reports through its own
        // handlers later. The handle is still set meanwhile, so UpgradeDevice refuses a new start
        // while the question is open.
        OfferReboot(m_texts.upgradeRebootQuestion, m_texts.upgradeReboot);
    } else if (!outcome.failure.isEmpty()) {
        Fail(outcome.failure);
    }
    CloseUpgradeDetached(m_upgradeHandle);
    if (m_texts.upgradeDebugLines)
        qDebug() << "---------close handle";
    // Cleared after the close has been handed over, since the handle is needed for that, and
    // before the signal, so that a receiver finds IsUpgrading false and the controls enabled
    // again.
    m_upgradeHandle = -1;
    SetLockedControlsEnabled(true);
    emit SignalUpgradeEnded(state);
}
