#include "ui/PTZ/PTZControlTarget.h"

#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/UIBusiness.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

using namespace Vantic;

namespace {

bool IsDirection(int command)
{
    return command >= PTZ_TILT_UP && command <= PTZ_DOWN_RIGHT;
}

// "Device is not login" of the preview module's own table.
constexpr int kPreviewNotLoggedIn = 7;

} // namespace

CPTZControlTarget::CPTZControlTarget(QObject* owner, Mode mode)
    : m_mode(mode)
    , m_owner(owner)
{
}

bool CPTZControlTarget::AttachStream(const CHandle<CStream>& hStream)
{
    if (m_mode != StreamMode)
        return false;
    if (hStream == m_hStream)
        return true;
    // A zero channel mixes several cameras: there is nothing to steer.
    m_hStream = IsZeroChannelStream(hStream) ? CHandle<CStream>() : hStream;
    m_ptzCtrl.SetStream(m_hStream);
    ResetLastMove();
    return true;
}

bool CPTZControlTarget::AttachTvwall(CTvwallPTZControl* pControl)
{
    if (m_mode != TvwallMode || pControl == m_pTvwallControl)
        return false;
    if (!pControl) {
        m_pTvwallControl = nullptr;
        return true;
    }
    const CHandle<CStream> hStream = pControl->GetStream();
    if (hStream.Empty())
        return false;
    m_pTvwallControl = IsZeroChannelStream(hStream) ? nullptr : pControl;
    return true;
}

bool CPTZControlTarget::IsValid() const
{
    if (m_mode == StreamMode)
        return !m_hStream.Empty();
    return m_pTvwallControl && m_pTvwallControl->IsDecoding();
}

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
    const std::shared_ptr<CChannel> pChannel = GetChannel().Lock();
    return pChannel != nullptr && ((*pChannel).*getter)();
}

template <class Setter>
void CPTZControlTarget::WriteFlag(Setter setter, bool on)
{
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

bool CPTZControlTarget::PTZControl(int command, bool stop, int speed)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl
            || !m_pTvwallControl->PTZControl(static_cast<uint32_t>(command), stop ? 1 : 0, speed))
            return false;
        WritePTZOperationLog(m_pTvwallControl->GetStream(), command, !stop);
        return true;
    }
    if (m_hStream.Empty())
        return false;
    // Holding a direction key repeats the same start; the camera is already moving.
    if (IsDirection(command) && !stop) {
        const bool repeat = command == m_lastMoveCommand && speed == m_lastMoveSpeed;
        m_lastMoveCommand = command;
        m_lastMoveSpeed = speed;
        if (repeat)
            return true;
    } else {
        ResetLastMove();
    }
    const uint32_t clampedSpeed = static_cast<uint32_t>(
        std::clamp(speed, static_cast<int>(CPTZCtrl::kMinSpeed),
                   static_cast<int>(CPTZCtrl::kMaxSpeed)));
    if (!IsLoggedIn() || !m_ptzCtrl.PTZControl(static_cast<uint32_t>(command), stop ? 1 : 0, clampedSpeed)) {
        ShowFailure();
        return false;
    }
    WritePTZOperationLog(m_hStream, command, !stop);
    return true;
}

bool CPTZControlTarget::Preset(int command, int presetNo)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl
            || !m_pTvwallControl->PTZPreset(static_cast<uint32_t>(command),
                                            static_cast<uint32_t>(presetNo)))
            return false;
        WritePTZPresetLog(m_pTvwallControl->GetStream());
        return true;
    }
    if (m_hStream.Empty())
        return false;
    if (!IsLoggedIn() || !m_ptzCtrl.Preset(static_cast<uint32_t>(command), static_cast<uint32_t>(presetNo))) {
        ShowFailure();
        return false;
    }
    WritePTZPresetLog(m_hStream);
    return true;
}

bool CPTZControlTarget::Track(int command)
{
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl || !m_pTvwallControl->PTZTrack(static_cast<uint32_t>(command)))
            return false;
        WritePTZTrackLog(m_pTvwallControl->GetStream());
        return true;
    }
    if (m_hStream.Empty())
        return false;
    if (!IsLoggedIn() || !m_ptzCtrl.Track(static_cast<uint32_t>(command))) {
        ShowFailure();
        return false;
    }
    WritePTZTrackLog(m_hStream);
    return true;
}

bool CPTZControlTarget::Cruise(int command, int route, int point, int value)
{
    const auto routeByte = static_cast<uint8_t>(route);
    const auto pointByte = static_cast<uint8_t>(point);
    const auto value16 = static_cast<uint16_t>(value);
    if (m_mode == TvwallMode) {
        if (!m_pTvwallControl
            || !m_pTvwallControl->PTZCruise(static_cast<uint32_t>(command), routeByte, pointByte,
                                            value16))
            return false;
        WritePTZCruiseLog(m_pTvwallControl->GetStream());
        return true;
    }
    if (m_hStream.Empty())
        return false;
    if (!IsLoggedIn() || !m_ptzCtrl.Cruise(static_cast<uint32_t>(command), routeByte, pointByte, value16)) {
        ShowFailure();
        return false;
    }
    WritePTZCruiseLog(m_hStream);
    return true;
}

bool CPTZControlTarget::GetCruise(int route, DLK_CRUISE_RET& record)
{
    if (m_mode == TvwallMode)
        return true; // the decoder cannot read routes; the caller's record stays
    if (m_hStream.Empty())
        return false;
    if (!IsLoggedIn() || !m_ptzCtrl.GetCruise(record, route)) {
        ShowFailure();
        return false;
    }
    return true;
}

bool CPTZControlTarget::SelZoomIn(const DLK_POINT_FRAME& record)
{
    if (m_mode == TvwallMode || m_hStream.Empty())
        return false;
    return m_ptzCtrl.SelZoomIn(record);
}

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

void CPTZControlTarget::ResetLastMove()
{
    m_lastMoveCommand = 0;
    m_lastMoveSpeed = -1;
}

void CPTZControlTarget::ShowFailure()
{
    QString name;
    if (const std::shared_ptr<CStream> pStream = m_hStream.Lock())
        name = QString::fromUtf8(pStream->GetStreamInfo().Name);
    CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance();
    if (!pMgr)
        return;
    pMgr->ShowObjectError(m_ptzCtrl, name,
                          QCoreApplication::translate("CPTZControlWnd", "controls PTZ failed."),
                          qobject_cast<QWidget*>(m_owner.data()));
}
