/*
 * Runs a decoder's firmware upgrade, reboot and factory reset from the buttons of its
 * configuration dialog, with the device library called on workers and the answers handled back in
 * this object. An upgrade has three stages: UpgradeDevice starts it and keeps the handle,
 * UpdateOnTimer polls that handle, and EndUpgrade reports the outcome, closes the handle and
 * unlocks the controls. m_upgradeHandle and m_pStarting together tell whether an upgrade is under
 * way, so a second start is turned away before the library has answered as well as after. A
 * successful upgrade and a reset both finish through OfferReboot, which shares Reboot with the
 * reboot button. SetLogin has to come before these actions, since each copies m_userId as it
 * starts.
 */
#include "DecoderUpkeep.h"

#include "ui_DecodeWndConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDebug>
#include <QDialog>
#include <QTimer>

#include <memory>
#include <string>
#include <utility>

using Vantic::CDeviceConfigAccess;
using Vantic::CDeviceMaintenanceAccess;

namespace {

// A device call's answer and the library's error right after it, read on the worker.
struct tagCallResult
{
    // -1 reads as a failure wherever the struct is used: the upgrade start fails below 0, the
    // reboot and the reset at 0 or less.
    int result = -1;
    std::uint32_t error = 0;
};

struct tagPoll
{
    // Starts as a state that OutcomeOf counts as an ended, failed upgrade, so an unfilled poll
    // could not pass for one still running.
    int state = CDeviceMaintenanceAccess::UpgradeFailedToAsk;
    int progress = -1;
    std::uint32_t error = 0;
};

// A handle of 0 is valid and -1 stands for no upgrade, so callers need no check of their own. The
// work captures the number alone and has no tie to the dialog, which may be gone by the time it
// runs.
void CloseUpgradeDetached(int handle)
{
    if (handle >= 0)
        RunDeviceWorkDetached([handle] { CDeviceMaintenanceAccess::CloseUpgrade(handle); });
}

} // namespace

// The defaults of StateOutcome mean ended, not succeeded and no message, so each case sets just
// what differs. Upgrading is the one state that keeps the polling going. UpdateOnTimer uses ends;
// EndUpgrade uses the other two.
CDecoderUpkeep::StateOutcome CDecoderUpkeep::OutcomeOf(int state)
{
    StateOutcome outcome;
    switch (state) {
    case CDeviceMaintenanceAccess::Upgrading:
        outcome.ends = false;
        break;
    case CDeviceMaintenanceAccess::UpgradeSucceeded:
        outcome.succeeded = true;
        break;
    case CDeviceMaintenanceAccess::UpgradeFailed:
        outcome.failure = tr("Upgrade failed!");
        break;
    case CDeviceMaintenanceAccess::UpgradeNetworkBroken:
        outcome.failure = tr("Receive data from the device failure or other unknown errors.");
        break;
    case CDeviceMaintenanceAccess::UpgradeLanguageMismatch:
        outcome.failure = tr("Document language upgrade version does not match.");
        break;
    case CDeviceMaintenanceAccess::UpgradeFailedToAsk:
        outcome.failure = tr("Decoder upgrade failed!");
        break;
    default:
        // Any other state ends the upgrade without a word.
        break;
    }
    return outcome;
}

CDecoderUpkeep::CDecoderUpkeep(CUiContext& context, QWidget* dialog, Ui::DecodeWndConfig& form)
    : QObject(dialog)
    , m_context(context)
    , m_pDialog(dialog)
    , m_form(form)
{
    connect(m_form.m_ppushButton_Update, &QPushButton::clicked, this,
            &CDecoderUpkeep::UpgradeDevice);
    connect(m_form.m_pRebootBtn, &QPushButton::clicked, this, &CDecoderUpkeep::RebootDevice);
    connect(m_form.m_pDefaultBtn, &QPushButton::clicked, this, &CDecoderUpkeep::ResetDevice);
}

CDecoderUpkeep::~CDecoderUpkeep()
{
    // The dialog goes while an upgrade runs: the library's side is closed all the same.
    // A start still on its way closes what it opens through its discard.
    if (m_pUpgradeTimer != nullptr)
        m_pUpgradeTimer->stop();
    // EndUpgrade is not used here: it would show messages, touch the form's controls and emit a
    // signal while the dialog is being torn down.
    CloseUpgradeDetached(m_upgradeHandle);
    m_upgradeHandle = -1;
}

// The lock keeps the decoder alive while its name is read. An id without a decoder gives an empty
// name, not an error.
QString CDecoderUpkeep::DecoderNameOf(CUiContext& context, int userId)
{
    const std::shared_ptr<Vantic::CDecoder> pDecoder =
        context.Module<Vantic::CDecoderMgr>()->GetDecoderByUserID(userId).Lock();
    return pDecoder == nullptr ? QString()
                               : Vantic::CharArrayToQString(pDecoder->GetDecoderInfo()->Name);
}

QString CDecoderUpkeep::DecoderName() const
{
    return DecoderNameOf(m_context, m_userId);
}

// Without a message service the text is dropped, so callers put their own state right and do not
// count on the operator having seen it.
void CDecoderUpkeep::Fail(const QString& text)
{
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowEventInformation(DecoderName() + " " + text, m_pDialog.data());
}

// The casts give the braced list one element type. The update button is in the list although
// UpgradeDevice has disabled it earlier, so that EndUpgrade's single call brings it back with the
// rest.
void CDecoderUpkeep::SetLockedControlsEnabled(bool enabled)
{
    // Nothing else goes to the decoder from this dialog while it installs firmware.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_form.m_pListWidget), static_cast<QWidget*>(m_form.m_pDefaultBtn),
          static_cast<QWidget*>(m_form.m_pRebootBtn), static_cast<QWidget*>(m_form.m_pSaveBtn),
          static_cast<QWidget*>(m_form.m_pcomboBox_bps),
          static_cast<QWidget*>(m_form.m_pcomboBox_Databits),
          static_cast<QWidget*>(m_form.m_pcomboBox_Stopbits),
          static_cast<QWidget*>(m_form.m_pcomboBox_Parity),
          static_cast<QWidget*>(m_form.m_pcomboBox_FlowControl),
          static_cast<QWidget*>(m_form.m_pcomboBox_Model),
          static_cast<QWidget*>(m_form.m_ppushButton_Update)})
        pWidget->setEnabled(enabled);
}

void CDecoderUpkeep::UpgradeDevice()
{
    if (IsUpgrading())
        return;
    // The limit counts the bytes of this converted string, not its characters: 511 bytes pass,
    // while 300 characters of two bytes each make 600 and are refused.
    const std::string path =
        Vantic::ToStdString(m_form.m_pcomboBox_Updatefile->currentText().trimmed());
    // A path cut short would name another file: refused instead.
    if (path.size() > kUpgradePathBytes) {
        Fail(tr("Decoder upgrade failed!") + " " + tr("The file path is too long."));
        return;
    }
    const int userId = m_userId;
    m_form.m_ppushButton_Update->setEnabled(false);
    // Held so that IsUpgrading is true from here on, while there is no handle yet.
    m_pStarting =
        RunDeviceCall(this,
                      [userId, path] {
                          tagCallResult start;
                          start.result = CDeviceMaintenanceAccess::Upgrade(userId, path);
                          start.error = CDeviceMaintenanceAccess::LastError();
                          return start;
                      })
            .OnResult([this](const tagCallResult& start) {
                m_pStarting = nullptr;
                // 0 is a handle like any other. Of the errors, 2 and 13 get the privilege text and
                // the rest the general one.
                if (start.result < 0) {
                    m_form.m_ppushButton_Update->setEnabled(true);
                    Fail(IsPrivilegeError(start.error) ? tr("No privilege to upgrade decoder.")
                                                       : tr("Decoder upgrade failed!"));
                    return;
                }
                m_upgradeHandle = start.result;
                m_form.m_pprogressBar_Update->setValue(0);
                // Made at the first upgrade and reused afterwards; connecting again for each
                // upgrade would poll several times a tick.
                if (m_pUpgradeTimer == nullptr) {
                    m_pUpgradeTimer = new QTimer(this);
                    connect(m_pUpgradeTimer, &QTimer::timeout, this,
                            &CDecoderUpkeep::UpdateOnTimer);
                }
                m_pUpgradeTimer->start(kPollPeriodMs);
                SetLockedControlsEnabled(false);
            })
            .OnEnd([this](DeviceCallEnd) {
                // The other controls are not locked until a handle has arrived, so enabling this
                // button undoes all that UpgradeDevice changed.
                m_pStarting = nullptr;
                m_form.m_ppushButton_Update->setEnabled(true);
                Fail(tr("Decoder upgrade failed!"));
            })
            // An upgrade nobody follows any more is closed on the library's side.
            .OnDiscard([](tagCallResult& start) { CloseUpgradeDetached(start.result); })
            .Busy(tr("Please wait..."), m_pDialog.data(), false)
            .Timeout(kUpgradeStartTimeoutMs)
            .Start();
}

void CDecoderUpkeep::UpdateOnTimer()
{
    // One poll at a time: a slow answer is not overtaken by the next tick's.
    if (m_upgradeHandle < 0 || m_bPolling)
        return;
    // Both OnResult and OnEnd must clear this, or no later tick would poll again.
    m_bPolling = true;
    const int handle = m_upgradeHandle;
    RunDeviceCall(this,
                  [handle] {
                      tagPoll poll;
                      poll.state = CDeviceMaintenanceAccess::UpgradeStateOf(handle);
                      poll.progress = CDeviceMaintenanceAccess::UpgradeProgress(handle);
                      poll.error = CDeviceMaintenanceAccess::LastError();
                      return poll;
                  })
        .OnResult([this](const tagPoll& poll) {
            m_bPolling = false;
            if (m_upgradeHandle < 0)
                return;
            // At 0 or below the bar stays where it is, so a poll without a usable figure does not
            // pull it back.
            if (poll.progress > 0) {
                m_form.m_pprogressBar_Update->setValue(poll.progress);
                qDebug().noquote() << QString::asprintf("-----pos = %d", poll.progress);
            } else {
                qDebug().noquote() << QString::asprintf("-----error id = %u", poll.error);
            }
            // The state decides the end, not the progress: 100 percent with the state still
            // Upgrading goes on polling.
            if (OutcomeOf(poll.state).ends)
                EndUpgrade(poll.state);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bPolling = false;
            // A single poll without an answer ends the whole upgrade; there is no second try at
            // the next tick.
            if (m_upgradeHandle >= 0)
                EndUpgrade(CDeviceMaintenanceAccess::UpgradeFailedToAsk);
        })
        .Timeout(kCallTimeoutMs)
        .Start();
}

// Needs an upgrade that has started, as the timer is used without a null test. The handle is kept
// until the question is answered, so IsUpgrading stays true and no second upgrade can begin behind
// it.
void CDecoderUpkeep::EndUpgrade(int state)
{
    // The timer stops before any question, so no later tick asks it twice.
    m_pUpgradeTimer->stop();
    const StateOutcome outcome = OutcomeOf(state);
    if (outcome.succeeded) {
        m_form.m_pprogressBar_Update->setValue(100);
        // The controls stay locked while the question is open.
        OfferReboot(tr("Upgrade is successful. This will take effect after rebooting device, "
                       "reboot now?"),
                    QString());
    } else if (!outcome.failure.isEmpty()) {
        Fail(outcome.failure);
    }
    CloseUpgradeDetached(m_upgradeHandle);
    qDebug() << "---------close handle";
    // Cleared right after the close, since the destructor closes whatever handle is still held.
    m_upgradeHandle = -1;
    SetLockedControlsEnabled(true);
    // Emitted last, when IsUpgrading is false again and the controls are enabled, so a receiver
    // finds the upgrade fully over.
    emit SignalUpgradeEnded(state);
}

void CDecoderUpkeep::OfferReboot(const QString& question, const QString& privilegeFailure)
{
    if (ShowQuestionBox(tr("Information"), question, m_pDialog.data()) != QDialog::Accepted)
        return;
    Reboot(privilegeFailure);
}

// Returns once the call has started; SignalActionEnded tells the outcome, also when no answer
// came. An empty privilegeFailure means there is no separate text for a refusal: with error 2 the
// reboot button shows its privilege text, while the reboot after an upgrade shows the general one.
void CDecoderUpkeep::Reboot(const QString& privilegeFailure)
{
    const int userId = m_userId;
    RunDeviceCall(this,
                  [userId] {
                      tagCallResult reboot;
                      reboot.result = CDeviceConfigAccess::Reboot(userId);
                      reboot.error = CDeviceConfigAccess::LastError();
                      return reboot;
                  })
        .OnResult([this, privilegeFailure](const tagCallResult& reboot) {
            // Success is above 0 here, unlike the upgrade start, where 0 succeeds as well.
            if (reboot.result > 0) {
                if (CBusinessInterfaceMgr* pMessages = m_context.Business())
                    pMessages->ShowInformation(QObject::tr("Reboot successful."),
                                               m_pDialog.data());
            } else {
                Fail(!privilegeFailure.isEmpty() && IsPrivilegeError(reboot.error)
                         ? privilegeFailure
                         : tr("Reboot failed!"));
            }
            emit SignalActionEnded(reboot.result > 0);
        })
        .OnEnd([this](DeviceCallEnd) {
            Fail(tr("Reboot failed!"));
            emit SignalActionEnded(false);
        })
        .Busy(tr("Please wait..."), m_pDialog.data(), false)
        .Timeout(kCallTimeoutMs)
        .Start();
}

void CDecoderUpkeep::RebootDevice()
{
    if (ShowQuestionBox(tr("Reboot Decoder"), tr("Are you sure you want to reboot decoder?"),
                        m_pDialog.data())
        != QDialog::Accepted)
        return;
    Reboot(tr("No reboot decoder privilege."));
}

void CDecoderUpkeep::ResetDevice()
{
    if (ShowQuestionBox(tr("Reset Decoder"),
                        tr("Are you sure you want to resume factory settings?"), m_pDialog.data())
        != QDialog::Accepted)
        return;
    const int userId = m_userId;
    RunDeviceCall(this,
                  [userId] {
                      tagCallResult restore;
                      restore.result = CDeviceConfigAccess::RestoreFactorySettings(userId);
                      restore.error = CDeviceConfigAccess::LastError();
                      return restore;
                  })
        .OnResult([this](const tagCallResult& restore) {
            if (restore.result <= 0) {
                Fail(IsPrivilegeError(restore.error)
                         ? tr("No privilege to resume factory settings.")
                         : tr("Resume factory default failed!"));
                emit SignalActionEnded(false);
                return;
            }
            // Emitted before the question, so the reset is known even if the reboot is declined.
            // Accepting it brings a second signal, for the reboot.
            emit SignalActionEnded(true);
            OfferReboot(tr("Resume factory default successful, reboot to make all changes take "
                           "effect, reboot now?"),
                        tr("No privilege to reboot decoder."));
        })
        .OnEnd([this](DeviceCallEnd) {
            Fail(tr("Resume factory default failed!"));
            emit SignalActionEnded(false);
        })
        .Busy(tr("Please wait..."), m_pDialog.data(), false)
        .Timeout(kCallTimeoutMs)
        .Start();
}
