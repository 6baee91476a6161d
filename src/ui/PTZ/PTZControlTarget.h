#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/PreviewEx/PTZ/PTZRecords.h"
#include "module/PreviewEx/PTZ/StreamPTZCtrl.h"
#include "module/Public/Handle.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace Vantic {
class CTvwallPTZControl;
}

// PTZ command numbers the panel and the play windows send.
enum PTZCommand : int {
    PTZ_LIGHT = 2,
    PTZ_WIPER = 3,
    PTZ_PRESET_SET = 8,
    PTZ_PRESET_CLEAR = 9,
    PTZ_ZOOM_IN = 11,
    PTZ_ZOOM_OUT = 12,
    PTZ_FOCUS_NEAR = 13,
    PTZ_FOCUS_FAR = 14,
    PTZ_IRIS_OPEN = 15,
    PTZ_IRIS_CLOSE = 16,
    PTZ_TILT_UP = 21,
    PTZ_TILT_DOWN = 22,
    PTZ_PAN_LEFT = 23,
    PTZ_PAN_RIGHT = 24,
    PTZ_UP_LEFT = 25,
    PTZ_UP_RIGHT = 26,
    PTZ_DOWN_LEFT = 27,
    PTZ_DOWN_RIGHT = 28,
    PTZ_AUTO_TURN = 29,
    PTZ_CRUISE_PRESET = 30,
    PTZ_CRUISE_DWELL = 31,
    PTZ_CRUISE_SPEED = 32,
    PTZ_CRUISE_DELETE = 33,
    PTZ_PATTERN_START = 34,
    PTZ_PATTERN_STOP = 35,
    PTZ_PATTERN_RUN = 36,
    PTZ_CRUISE_RUN = 37,
    PTZ_CRUISE_STOP = 38,
    PTZ_PRESET_GOTO = 39,
    PTZ_CRUISE_ADD_BEGIN = 41,
    PTZ_CRUISE_ADD_END = 42,
};

// The one road of a PTZ panel's commands: to a live stream (stream mode) or to the
// selected window of a TV-wall monitor. Writes the operation log of every command that
// went through and shows stream-mode failures. GUI thread only.
//
// A command waits on the camera's device (or, on the TV wall, on the decoder that relays
// it), so it runs on the device-call pool, behind the target's earlier commands (a stop
// never overtakes its start). The commands
// return at once: false when nothing was sent (no camera, no login: the failure is
// shown then), true when the command went out; done(ok) follows on the GUI thread once
// the device answered, after the log or the failure message, and only while the target
// lives. A command the device does not answer within the screens' time-out (or the
// library's) ends there: nothing more of it is sent (a patrol point's remaining steps), the
// panel says it may still take effect, and done never comes.
class CPTZControlTarget
{
public:
    enum Mode { StreamMode = 0, TvwallMode = 1 };
    using Done = std::function<void(bool ok)>;
    enum class LensAction { FocusOnePush, ResetLens };

    CPTZControlTarget(CUiContext& context, QObject* owner, Mode mode);
    ~CPTZControlTarget();
    CPTZControlTarget(const CPTZControlTarget&) = delete;
    CPTZControlTarget& operator=(const CPTZControlTarget&) = delete;

    Mode GetMode() const { return m_mode; }
    bool AttachStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    // Shared with the commands on their way; null detaches.
    bool AttachTvwall(std::shared_ptr<Vantic::CTvwallPTZControl> pControl);
    Vantic::CTvwallPTZControl* GetTvwallControl() const { return m_pTvwallControl.get(); }

    bool IsValid() const;
    Vantic::CHandle<Vantic::CStream> GetStream() const;
    Vantic::CHandle<Vantic::CChannel> GetChannel() const;

    bool Get3DPosition() const;
    void Set3DPosition(bool on);
    bool GetLightOn() const;
    void SetLightOn(bool on);
    bool GetWiperOn() const;
    void SetWiperOn(bool on);
    bool GetAutoTurn() const;
    void SetAutoTurn(bool on);
    bool GetPatternRecording() const;
    void SetPatternRecording(bool on);
    bool GetPatternRunning() const;
    void SetPatternRunning(bool on);

    bool PTZControl(int command, bool stop, int speed, Done done = {});
    bool Preset(int command, int presetNo, Done done = {});
    bool Track(int command, Done done = {});
    bool Cruise(int command, int route, int point, int value, Done done = {});
    // Cruise commands (command, route, point, value) sent one after another in one call, for
    // the camera the target has now; a refused one ends them. done(answered) gets how many
    // the camera took, in order.
    using CruiseStep = std::array<int, 4>;
    bool CruiseSteps(std::vector<CruiseStep> steps, std::function<void(int answered)> done);
    // done gets the route as the device holds it (TV-wall mode: ok with an empty route).
    bool GetCruise(int route, std::function<void(bool ok, const DLK_CRUISE_RET& record)> done);
    bool SelZoomIn(const DLK_POINT_FRAME& record, Done done = {});
    // The lens commands of the camera's own device, in TV-wall mode too; a failure is
    // shown with failureText.
    bool Lens(LensAction action, const QString& failureText, Done done = {});
    // Commands sent and not answered yet.
    int Pending() const { return m_pLane->Pending(); }
    // The time-out of the commands sent from now on: the screens' one; tests shorten it.
    void SetTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // The direction start the repeat filter remembers; 0 and -1 when none.
    int GetLastMoveCommand() const { return m_lastMoveCommand; }
    int GetLastMoveSpeed() const { return m_lastMoveSpeed; }

private:
    // How one stream command ended on the pool.
    struct Outcome
    {
        bool ok = false;
        std::uint64_t errorCode = 0;
        DLK_CRUISE_RET route{};
        int answered = 0; // cruise steps the camera took
        bool held = false; // failed as one the device did not answer
    };
    using Command = std::function<bool(Vantic::CStreamPTZCtrl& ctrl, Outcome& outcome)>;
    // Whether a command's end is told: a change's is, a movement's and a read's are not.
    enum class AtEnd { Tell, Quiet };
    // Sends command for the current stream behind the earlier ones; log runs on success.
    bool Send(Command command, std::function<void()> log,
              std::function<void(bool ok, const Outcome& outcome)> done, AtEnd atEnd);
    // Sends command through the TV-wall control behind the earlier ones; log on success.
    using TvwallCommand = std::function<bool(Vantic::CTvwallPTZControl& control)>;
    bool SendTvwall(TvwallCommand command, std::function<void()> log, Done done, AtEnd atEnd);
    // The end of a command the device did not answer in time, for the camera named.
    void TellEnd(const QString& name, DeviceCallEnd end, const CDeviceCallToken& call);
    // A command the library gave up waiting for, for the camera named: it may still take
    // effect.
    void TellHeld(const QString& name);
    QString CameraName() const;
    bool IsLoggedIn();
    void ResetLastMove();
    void ShowFailure();
    void ShowFailure(std::uint64_t errorCode, const QString& text);
    template <class Getter>
    bool ReadFlag(Getter getter) const;
    template <class Setter>
    void WriteFlag(Setter setter, bool on);

    CUiContext& m_context; // not owned
    const Mode m_mode;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    std::shared_ptr<Vantic::CTvwallPTZControl> m_pTvwallControl; // shared with its commands
    QPointer<QObject> m_owner;                             // parent of failure messages
    Vantic::CStreamPTZCtrl m_ptzCtrl;                      // owned; the login error only
    std::unique_ptr<QObject> m_pReceiver;                  // owned: what the answers reach
    std::shared_ptr<CDeviceCallLane> m_pLane;              // owned (shared with the calls)
    int m_lastMoveCommand = 0;
    int m_lastMoveSpeed = -1;
    int m_timeoutMs = 0;
};
