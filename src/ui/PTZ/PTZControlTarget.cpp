/*
 * Steers one camera, either over its own stream or through a TV wall decoder; the constructor
 * fixes which. A command packs its parameters into a lambda and passes it, with a log step and an
 * answer step, to Send or SendTvwall, which start it as a device call and return at once. Lens
 * starts a call of its own on the same lane. The worker lambdas use captured copies and no
 * members; logs, messages and callbacks belong to the answer part. A stream or control has to be
 * attached first, and a true return means that the request was taken up, not that the camera
 * obeyed.
 */
#include "ui/PTZ/PTZControlTarget.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"
#include "module/PreviewEx/PTZ/PTZCtrl.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Vantic;

namespace {

// Relies on the numbers from PTZ_TILT_UP to PTZ_DOWN_RIGHT being one run of movements. A command
// numbered inside that run is treated as a direction, and PTZControl drops its repeats.
bool IsDirection(int command)
{
    return command >= PTZ_TILT_UP && command <= PTZ_DOWN_RIGHT;
}

// Whether the command just run on this call's thread left a write the device did not answer
// (the library gave up waiting for it).
bool HeldHere()
{
    // Bound() looks up the gate without being told which call is meant, so this must be asked
    // inside the worker lambda, straight after the command. With no gate bound, a failure counts
    // as a plain refusal.
    const CDeviceWriteGate* pGate = CDeviceWriteGate::Bound();
    return pGate != nullptr && pGate->Fate() == DeviceWriteFate::Held;
}

// A lens command's result when the library gave up waiting for the device's answer.
constexpr int kLensHeld = std::numeric_limits<int>::min();

// "Device is not login" of the preview module's own table.
constexpr int kPreviewNotLoggedIn = 7;

// Sends the steps in order until one is refused (the camera's route must not be left half
// written; once the call ended the gate refuses the rest); how many the camera took.
template <class SendStep>
int SendInOrder(const std::vector<CPTZControlTarget::CruiseStep>& steps, SendStep send)
{
    // With five steps and the third refused, send runs three times and the result is 2. An empty
    // list gives 0, which equals its size, so the callers count it as success.
    int answered = 0;
    for (const CPTZControlTarget::CruiseStep& step : steps) {
        if (!send(step))
            break;
        ++answered;
    }
    return answered;
}

} // namespace

// The owner only serves as parent for message windows; one that is not a widget gives a null
// parent. Answers are tied to m_pReceiver instead, which belongs to this object, so they stop with
// the target even when the owner lives on.
CPTZControlTarget::CPTZControlTarget(CUiContext& context, QObject* owner, Mode mode)
    : m_context(context)
    , m_mode(mode)
    , m_owner(owner)
    , m_pReceiver(std::make_unique<QObject>())
    , m_pLane(CDeviceCallLane::Create())
    , m_timeoutMs(kScreenCallTimeoutMs)
{
}

// The receiver goes with the target: no answer arrives after this.
CPTZControlTarget::~CPTZControlTarget() = default;

// Returns false without calling back when no stream is attached or the camera is not logged in;
// the missing login has then been shown already. After a true return, log runs before done and
// only on success. A command that stays unanswered calls neither, so done must not be taken as the
// sign that the call is over.
bool CPTZControlTarget::Send(Command command, std::function<void()> log,
                             std::function<void(bool ok, const Outcome& outcome)> done,
                             AtEnd atEnd)
{
    if (m_hStream.Empty())
        return false;
    if (!IsLoggedIn()) {
        ShowFailure();
        return false;
    }
    RunDeviceCall(m_pReceiver.get(),
                  [hStream = m_hStream, command = std::move(command)] {
                      // The worker has a controller and a stream handle of its own. Attaching
                      // another camera meanwhile does not redirect this command, and m_ptzCtrl is
                      // not touched from the worker.
                      CStreamPTZCtrl ctrl;
                      ctrl.SetStream(hStream);
                      Outcome outcome;
                      outcome.ok = command(ctrl, outcome);
                      // Read now, because ctrl is gone once the lambda returns; the answer part
                      // knows the error only through the Outcome.
                      outcome.errorCode = ctrl.GetErrorCode();
                      outcome.held = !outcome.ok && HeldHere();
                      return outcome;
                  })
        .Lane(m_pLane)
        .Timeout(m_timeoutMs)
        .OnResult([this, atEnd, log, done, name = CameraName()](const Outcome& outcome) {
            // The library gave up waiting: no failure, it may still take effect.
            if (outcome.held) {
                // The name was captured when the command was started, so the message names the
                // camera it was meant for even if another one is attached by now.
                if (atEnd == AtEnd::Tell)
                    TellHeld(name);
                return;
            }
            if (outcome.ok && log)
                log();
            if (done)
                done(outcome.ok, outcome);
        })
        // An answer that came before the end is the answer.
        .OnEnd([this, atEnd, log, done, name = CameraName()](DeviceCallEnd end,
                                                              const CDeviceCallToken& call) {
            // A call can end, by its timeout for example, although the device has answered. The
            // fate tells: Answered is a success, and any other fate that IsAnswer accepts is a
            // refusal.
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                Outcome outcome;
                outcome.ok = fate == Vantic::DeviceWriteFate::Answered;
                if (outcome.ok && log)
                    log();
                if (done)
                    done(outcome.ok, outcome);
                return;
            }
            if (atEnd == AtEnd::Tell)
                TellEnd(name, end, call);
        })
        .Start();
    return true;
}

// Follows the same course as Send, but without a login test and without an error number: a refusal
// reaches the caller only as done(false). The lambda's copy of the shared pointer keeps the
// control alive if AttachTvwall replaces it while the command runs.
bool CPTZControlTarget::SendTvwall(TvwallCommand command, std::function<void()> log, Done done,
                                   AtEnd atEnd)
{
    if (!m_pTvwallControl)
        return false;
    RunDeviceCall(m_pReceiver.get(),
                  [pControl = m_pTvwallControl, command = std::move(command)] {
                      const bool ok = command(*pControl);
                      // The pair is accepted and held: (true, false) was taken, (false, false) was
                      // refused, (false, true) got no answer. Both true cannot occur.
                      return std::make_pair(ok, !ok && HeldHere());
                  })
        .Lane(m_pLane)
        .Timeout(m_timeoutMs)
        .OnResult([this, atEnd, log, done, name = CameraName()](std::pair<bool, bool> result) {
            const auto [ok, held] = result;
            if (held) {
                if (atEnd == AtEnd::Tell)
                    TellHeld(name);
                return;
            }
            if (ok && log)
                log();
            if (done)
                done(ok);
        })
        // An answer that came before the end is the answer.
        .OnEnd([this, atEnd, log, done, name = CameraName()](DeviceCallEnd end,
                                                              const CDeviceCallToken& call) {
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                const bool ok = fate == Vantic::DeviceWriteFate::Answered;
                if (ok && log)
                    log();
                if (done)
                    done(ok);
                return;
            }
            if (atEnd == AtEnd::Tell)
                TellEnd(name, end, call);
        })
        .Start();
    return true;
}

QString CPTZControlTarget::CameraName() const
{
    // A stream that is gone gives an empty name, and the messages then show their text alone,
    // without the leading space.
    const std::shared_ptr<CStream> pStream = GetStream().Lock();
    return pStream != nullptr ? QString::fromUtf8(pStream->GetStreamInfo().Name) : QString();
}

void CPTZControlTarget::TellEnd(const QString& name, DeviceCallEnd end,
                                const CDeviceCallToken& call)
{
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    if (pMgr == nullptr)
        return;
    // Only ends before an answer come here: what may still take effect, or what never left.
    const QString text = CDeviceWriteEnd::ActionText(end, call, QString(), QString());
    pMgr->ShowEventInformation(name.isEmpty() ? text : name + QLatin1Char(' ') + text,
                               qobject_cast<QWidget*>(m_owner.data()));
}

void CPTZControlTarget::TellHeld(const QString& name)
{
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    if (pMgr == nullptr)
        return;
    // The call itself returned here, so there is no end or token to derive a text from. The
    // TimedOut wording fits, since in both cases the command may still take effect.
    const QString text = CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut);
    pMgr->ShowEventInformation(name.isEmpty() ? text : name + QLatin1Char(' ') + text,
                               qobject_cast<QWidget*>(m_owner.data()));
}

// True also covers two cases without a change of camera: the same stream again, which keeps the
// remembered move, and a zero channel, which leaves nothing attached, so IsValid is false
// afterwards.
bool CPTZControlTarget::AttachStream(const CHandle<CStream>& hStream)
{
    if (m_mode != StreamMode)
        return false;
    if (hStream == m_hStream)
        return true;
    // A zero channel mixes several cameras: there is nothing to steer.
    m_hStream = IsZeroChannelStream(hStream) ? CHandle<CStream>() : hStream;
    // The commands run on controllers of their own. This one serves to hold the login error that
    // IsLoggedIn records and ShowFailure reads.
    m_ptzCtrl.SetStream(m_hStream);
    // The new camera has not moved yet: its first start must go out even if it equals the last one
    // sent to the previous camera.
    ResetLastMove();
    return true;
}

// Unlike AttachStream, attaching the same control again returns false. A null control detaches the
// present one. A control without a stream is refused and the present one stays, while a zero
// channel returns true but leaves nothing attached.
bool CPTZControlTarget::AttachTvwall(std::shared_ptr<CTvwallPTZControl> pControl)
{
    if (m_mode != TvwallMode || pControl == m_pTvwallControl)
        return false;
    if (!pControl) {
        m_pTvwallControl.reset();
        return true;
    }
    const CHandle<CStream> hStream = pControl->GetStream();
    if (hStream.Empty())
        return false;
    if (IsZeroChannelStream(hStream))
        m_pTvwallControl.reset();
    else
        m_pTvwallControl = std::move(pControl);
    ResetLastMove();
    return true;
}

// Stream mode asks only whether a handle is attached, not whether the camera is logged in. In TV
// wall mode the decoder must also be decoding, so the result can change without a new attach.
bool CPTZControlTarget::IsValid() const
{
    if (m_mode == StreamMode)
        return !m_hStream.Empty();
    return m_pTvwallControl && m_pTvwallControl->IsDecoding();
}

// The name, the channel, the flags and the lens commands start from this stream, which is why they
// work on the camera itself in both modes.
CHandle<CStream> CPTZControlTarget::GetStream() const
{
    if (m_mode == StreamMode)
        return m_hStream;
    return m_pTvwallControl ? m_pTvwallControl->GetStream() : CHandle<CStream>();
}

CHandle<CChannel> CPTZControlTarget::GetChannel() const
{
    const std::shared_ptr<CStream> pStream = GetStream().Lock();
    return pStream == nullptr ? CHandle<CChannel>() : pStream->GetChannel();
}

template <class Getter>
bool CPTZControlTarget::ReadFlag(Getter getter) const
{
    // The flags are kept by the channel, not by this object, so they survive attaching another
    // camera and coming back. Without a channel each one reads as false.
    const std::shared_ptr<CChannel> pChannel = GetChannel().Lock();
    return pChannel != nullptr && ((*pChannel).*getter)();
}

template <class Setter>
void CPTZControlTarget::WriteFlag(Setter setter, bool on)
{
    // Without a channel the new value is dropped without notice, and a later read gives false.
    if (const std::shared_ptr<CChannel> pChannel = GetChannel().Lock())
        ((*pChannel).*setter)(on);
}

bool CPTZControlTarget::Get3DPosition() const { return ReadFlag(&CChannel::Get3DPosition); }
void CPTZControlTarget::Set3DPosition(bool on) { WriteFlag(&CChannel::Set3DPosition, on); }
bool CPTZControlTarget::GetLightOn() const { return ReadFlag(&CChannel::GetLightOn); }
void CPTZControlTarget::SetLightOn(bool on) { WriteFlag(&CChannel::SetLightOn, on); }
bool CPTZControlTarget::GetWiperOn() const { return ReadFlag(&CChannel::GetWiperOn); }
void CPTZControlTarget::SetWiperOn(bool on) { WriteFlag(&CChannel::SetWiperOn, on); }
bool CPTZControlTarget::GetAutoTurn() const { return ReadFlag(&CChannel::GetAutoTurn); }
void CPTZControlTarget::SetAutoTurn(bool on) { WriteFlag(&CChannel::SetAutoTurn, on); }
bool CPTZControlTarget::GetPatternRecording() const
{
    return ReadFlag(&CChannel::GetPatternRecording);
}
void CPTZControlTarget::SetPatternRecording(bool on)
{
    WriteFlag(&CChannel::SetPatternRecording, on);
}
bool CPTZControlTarget::GetPatternRunning() const
{
    return ReadFlag(&CChannel::GetPatternRunning);
}
void CPTZControlTarget::SetPatternRunning(bool on)
{
    WriteFlag(&CChannel::SetPatternRunning, on);
}

// False means that nothing was attached or that Send found no login; done is not called then. In
// stream mode a refusal is shown before done hears of it, in TV wall mode done alone reports it.
bool CPTZControlTarget::PTZControl(int command, bool stop, int speed, Done done)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl)
            return false;
        const CHandle<CStream> hStream = m_pTvwallControl->GetStream();
        // The speed goes to the decoder as given, and repeated starts are passed on; the filter
        // and the clamp below belong to the stream path.
        return SendTvwall(
            [command, stop, speed](CTvwallPTZControl& control) {
                return control.PTZControl(static_cast<uint32_t>(command), stop ? 1 : 0, speed);
            },
            [pContext = &m_context, hStream, command, stop] {
                // The log wants to know whether the movement starts, hence the negated stop.
                // hStream was taken before the call, so the entry belongs to the camera that was
                // steered.
                WritePTZOperationLog(*pContext, hStream, command, !stop);
            },
            std::move(done), AtEnd::Quiet);
    }
    if (m_hStream.Empty())
        return false;
    // Holding a direction key repeats the same start; the camera is already moving.
    if (IsDirection(command) && !stop) {
        // Compared before the fields are overwritten. The same direction at speed 4 twice in a row
        // is sent once; a change to speed 5 makes it a new command and is sent.
        const bool repeat = command == m_lastMoveCommand && speed == m_lastMoveSpeed;
        m_lastMoveCommand = command;
        m_lastMoveSpeed = speed;
        if (repeat) {
            // This callback runs before PTZControl returns, so the caller must be ready for done
            // at that point.
            if (done)
                done(true);
            return true;
        }
    } else {
        // A stop or a command that is no direction forgets the last move. Otherwise press, release
        // and press again in one direction would lose the second start.
        ResetLastMove();
    }
    // Clamped as a signed number before the conversion; the other way round, a speed of -1 would
    // turn into 4294967295 and end up as the maximum.
    const uint32_t clampedSpeed = static_cast<uint32_t>(
        std::clamp(speed, static_cast<int>(CPTZCtrl::kMinSpeed),
                   static_cast<int>(CPTZCtrl::kMaxSpeed)));
    const CHandle<CStream> hStream = m_hStream;
    return Send(
        [command, stop, clampedSpeed](CStreamPTZCtrl& ctrl, Outcome&) {
            return ctrl.PTZControl(static_cast<uint32_t>(command), stop ? 1 : 0, clampedSpeed);
        },
        [pContext = &m_context, hStream, command, stop] { WritePTZOperationLog(*pContext, hStream, command, !stop); },
        [this, done](bool ok, const Outcome& outcome) {
            // The number comes from the worker's controller by way of the Outcome; m_ptzCtrl took
            // no part in the command and does not know it.
            if (!ok)
                ShowFailure(outcome.errorCode, QString());
            if (done)
                done(ok);
        },
        AtEnd::Quiet);
}

// Both paths use AtEnd::Tell, so the operator is told when the answer stays out. A refusal is
// shown here only in stream mode; in TV wall mode the caller has to act on done(false).
bool CPTZControlTarget::Preset(int command, int presetNo, Done done)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl)
            return false;
        const CHandle<CStream> hStream = m_pTvwallControl->GetStream();
        return SendTvwall(
            [command, presetNo](CTvwallPTZControl& control) {
                return control.PTZPreset(static_cast<uint32_t>(command),
                                         static_cast<uint32_t>(presetNo));
            },
            [pContext = &m_context, hStream] { WritePTZPresetLog(*pContext, hStream); },
            std::move(done), AtEnd::Tell);
    }
    // An empty stream needs no test here: Send returns false for it before anything is started.
    const CHandle<CStream> hStream = m_hStream;
    return Send(
        [command, presetNo](CStreamPTZCtrl& ctrl, Outcome&) {
            return ctrl.Preset(static_cast<uint32_t>(command), static_cast<uint32_t>(presetNo));
        },
        [pContext = &m_context, hStream] { WritePTZPresetLog(*pContext, hStream); },
        [this, done](bool ok, const Outcome& outcome) {
            if (!ok)
                ShowFailure(outcome.errorCode, QString());
            if (done)
                done(ok);
        },
        AtEnd::Tell);
}

// Takes the same two paths as Preset and reports in the same way, with the command number as its
// only parameter.
bool CPTZControlTarget::Track(int command, Done done)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl)
            return false;
        const CHandle<CStream> hStream = m_pTvwallControl->GetStream();
        return SendTvwall(
            [command](CTvwallPTZControl& control) {
                return control.PTZTrack(static_cast<uint32_t>(command));
            },
            [pContext = &m_context, hStream] { WritePTZTrackLog(*pContext, hStream); },
            std::move(done), AtEnd::Tell);
    }
    const CHandle<CStream> hStream = m_hStream;
    return Send(
        [command](CStreamPTZCtrl& ctrl, Outcome&) {
            return ctrl.Track(static_cast<uint32_t>(command));
        },
        [pContext = &m_context, hStream] { WritePTZTrackLog(*pContext, hStream); },
        [this, done](bool ok, const Outcome& outcome) {
            if (!ok)
                ShowFailure(outcome.errorCode, QString());
            if (done)
                done(ok);
        },
        AtEnd::Tell);
}

bool CPTZControlTarget::Cruise(int command, int route, int point, int value, Done done)
{
    // The casts keep the low bits only: route 256 would become 0 and value 65537 would become 1.
    // Callers have to stay within 0 to 255 for route and point and 0 to 65535 for value.
    const auto routeByte = static_cast<uint8_t>(route);
    const auto pointByte = static_cast<uint8_t>(point);
    const auto value16 = static_cast<uint16_t>(value);
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl)
            return false;
        const CHandle<CStream> hStream = m_pTvwallControl->GetStream();
        return SendTvwall(
            [command, routeByte, pointByte, value16](CTvwallPTZControl& control) {
                return control.PTZCruise(static_cast<uint32_t>(command), routeByte, pointByte,
                                         value16);
            },
            [pContext = &m_context, hStream] { WritePTZCruiseLog(*pContext, hStream); },
            std::move(done), AtEnd::Tell);
    }
    const CHandle<CStream> hStream = m_hStream;
    return Send(
        [command, routeByte, pointByte, value16](CStreamPTZCtrl& ctrl, Outcome&) {
            return ctrl.Cruise(static_cast<uint32_t>(command), routeByte, pointByte, value16);
        },
        [pContext = &m_context, hStream] { WritePTZCruiseLog(*pContext, hStream); },
        [this, done](bool ok, const Outcome& outcome) {
            if (!ok)
                ShowFailure(outcome.errorCode, QString());
            if (done)
                done(ok);
        },
        AtEnd::Tell);
}

// All steps travel in one device call, so one timeout covers the whole list and done comes once.
// It gets the number of steps taken: 2 out of 5 means that the route is only partly written.
bool CPTZControlTarget::CruiseSteps(std::vector<CruiseStep> steps,
                                    std::function<void(int answered)> done)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl)
            return false;
        const CHandle<CStream> hStream = m_pTvwallControl->GetStream();
        // Written on the worker, read once the answer came.
        auto pAnswered = std::make_shared<int>(0);
        // The done of SendTvwall carries nothing but a bool, so the count travels beside it in the
        // shared int. The stream path has Outcome::answered for this.
        return SendTvwall(
            [steps, pAnswered](CTvwallPTZControl& control) {
                *pAnswered = SendInOrder(steps, [&control](const CruiseStep& step) {
                    // A step holds command, route, point and value in this order, narrowed in the
                    // same way as in Cruise.
                    return control.PTZCruise(static_cast<uint32_t>(step[0]),
                                             static_cast<uint8_t>(step[1]),
                                             static_cast<uint8_t>(step[2]),
                                             static_cast<uint16_t>(step[3]));
                });
                return *pAnswered == int(steps.size());
            },
            {},
            [pContext = &m_context, hStream, pAnswered, done](bool) {
                // One entry for each step the camera took, even when a later one was refused. The
                // log argument above is empty because it would run only after a full success, and
                // just once.
                for (int i = 0; i < *pAnswered; ++i)
                    WritePTZCruiseLog(*pContext, hStream);
                if (done)
                    done(*pAnswered);
            },
            AtEnd::Tell);
    }
    const CHandle<CStream> hStream = m_hStream;
    return Send(
        [steps](CStreamPTZCtrl& ctrl, Outcome& outcome) {
            // Written to the worker's own Outcome, which is returned by value, so nothing has to
            // be shared between the threads.
            outcome.answered = SendInOrder(steps, [&ctrl](const CruiseStep& step) {
                return ctrl.Cruise(static_cast<uint32_t>(step[0]), static_cast<uint8_t>(step[1]),
                                   static_cast<uint8_t>(step[2]), static_cast<uint16_t>(step[3]));
            });
            return outcome.answered == int(steps.size());
        },
        {},
        [this, pContext = &m_context, hStream, done](bool ok, const Outcome& outcome) {
            for (int i = 0; i < outcome.answered; ++i)
                WritePTZCruiseLog(*pContext, hStream);
            // Steps that were taken are logged before the refusal of the next one is shown, and
            // done still gets their number.
            if (!ok)
                ShowFailure(outcome.errorCode, QString());
            if (done)
                done(outcome.answered);
        },
        AtEnd::Tell);
}

// In TV wall mode done is called before this method returns; in stream mode it comes later with
// the answer.
bool CPTZControlTarget::GetCruise(int route,
                                  std::function<void(bool ok, const DLK_CRUISE_RET&)> done)
{
    if (m_mode == TvwallMode) {
        // The decoder cannot read routes: the route stays empty.
        if (done)
            done(true, DLK_CRUISE_RET{});
        return true;
    }
    return Send(
        [route](CStreamPTZCtrl& ctrl, Outcome& outcome) {
            // The route is read into the Outcome on the worker and comes back with it.
            return ctrl.GetCruise(outcome.route, route);
        },
        {},
        [this, done](bool ok, const Outcome& outcome) {
            if (!ok)
                ShowFailure(outcome.errorCode, QString());
            // The reference is good only during the callback, so a caller that needs the route
            // later must copy it. On a refusal done is called too, and ok has to be tested before
            // the route is used.
            if (done)
                done(ok, outcome.route);
        },
        AtEnd::Quiet);
}

// Works in stream mode only. A refusal is not shown but only passed to done, whereas a missing
// login is still shown by Send. The record is captured by value because the worker may run after
// the caller's frame is gone.
bool CPTZControlTarget::SelZoomIn(const DLK_POINT_FRAME& record, Done done)
{
    if (m_mode == TvwallMode || m_hStream.Empty())
        return false;
    return Send([record](CStreamPTZCtrl& ctrl,
                         Outcome&) { return ctrl.SelZoomIn(record); },
                {},
                [done](bool ok, const Outcome&) {
                    if (done)
                        done(ok);
                },
                AtEnd::Quiet);
}

// Addresses the device by user ID and channel number instead of through a stream controller, so it
// cannot go through Send. Returns false, without a message, when the channel or its device cannot
// be found. A refusal is shown with failureText before done(false) is called.
bool CPTZControlTarget::Lens(LensAction action, const QString& failureText, Done done)
{
    const CHandle<CChannel> hChannel = GetChannel();
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    if (pChannel == nullptr)
        return false;
    // Taken before the call starts, so the worker needs only this number and not the channel.
    const int channelNo = pChannel->GetChannelInfo()->ChannelNo;
    // In TV-wall mode too the camera's own device is addressed, not the decoder.
    const CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByChannel(hChannel);
    if (hDevice.Empty())
        return false;
    RunDeviceCall(m_pReceiver.get(),
                  [hDevice, channelNo, action] {
                      const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
                      int error = 0;
                      // A failed command yields kLensHeld when no answer came, otherwise the
                      // library's number. A failure that left the number at 0 becomes -1, since 0
                      // stands for success in the answer part.
                      if (pDevice != nullptr
                          && !CPTZCtrl::Lens(pDevice->GetUserID(), channelNo,
                                             action == LensAction::FocusOnePush, &error))
                          return HeldHere() ? kLensHeld : error == 0 ? -1 : error;
                      return 0;
                  })
        .Lane(m_pLane)
        .OnResult([this, failureText, done, name = CameraName()](int error) {
            // Not an error number: it is sorted out before the test against 0, and done is not
            // called because the outcome is open.
            if (error == kLensHeld) {
                TellHeld(name);
                return;
            }
            // The code is packed the way ShowFailure unpacks it, kind in the upper 32 bits and
            // number in the lower. Going through uint32_t keeps the sign out of the upper half: -1
            // becomes 0xFFFFFFFF there and leaves the kind intact.
            if (error != 0) {
                // Module 7 has no text of its own: the device library's text of the number.
                ShowFailure(static_cast<std::uint64_t>(static_cast<uint32_t>(MakeErrorKind(
                                ERROR_MODULE_DEVICE_CONFIG, ERROR_LIBRARY_DEVLINK)))
                                    << 32
                                | static_cast<uint32_t>(error),
                            failureText);
            }
            if (done)
                done(error == 0);
        })
        .Start();
    return true;
}

// More than a query: on failure it stores the error that ShowFailure() without arguments reads, so
// Send calls the two in this order. A user ID of -1 counts as not logged in, and so does a missing
// channel.
bool CPTZControlTarget::IsLoggedIn()
{
    // The controller does not record a missing login; without this the operator would
    // see whatever failed before.
    const std::shared_ptr<CChannel> pChannel = GetChannel().Lock();
    const bool loggedIn = pChannel != nullptr && pChannel->GetUserID() != -1;
    if (!loggedIn)
        m_ptzCtrl.SetError(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_MODULE, kPreviewNotLoggedIn);
    return loggedIn;
}

// Command 0 with speed -1 stands for no move, so that the next direction start is sent and not
// taken for a repeat.
void CPTZControlTarget::ResetLastMove()
{
    m_lastMoveCommand = 0;
    m_lastMoveSpeed = -1;
}

// Shows the error kept in m_ptzCtrl, which suits the login failure. Refused commands have their
// number in the Outcome and use the overload below.
void CPTZControlTarget::ShowFailure()
{
    ShowFailure(m_ptzCtrl.GetErrorCode(), QString());
}

void CPTZControlTarget::ShowFailure(std::uint64_t errorCode, const QString& text)
{
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    if (!pMgr)
        return;
    // A code of 0x700000005 splits into kind 7 and number 5. A lower half of 0xFFFFFFFF turns back
    // into the -1 that Lens packed.
    const int kind = static_cast<int>(static_cast<uint32_t>(errorCode >> 32));
    const int number = static_cast<int>(static_cast<uint32_t>(errorCode & 0xFFFFFFFFu));
    QWidget* parent = qobject_cast<QWidget*>(m_owner.data());
    // A lens command names itself; the others name the camera.
    if (!text.isEmpty()) {
        pMgr->ShowInformation(CBusinessInterfaceMgr::BuildErrorText(*m_context.ErrorTexts(), kind,
                                                                    number, text, QString()),
                              parent);
        return;
    }
    QString name;
    if (const std::shared_ptr<CStream> pStream = m_hStream.Lock())
        name = QString::fromUtf8(pStream->GetStreamInfo().Name);
    pMgr->ShowErrorCode(kind, number, name,
                        QCoreApplication::translate("CPTZControlWnd", "controls PTZ failed."),
                        parent);
}
