#pragma once

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/PreviewEx/PTZ/StreamPTZCtrl.h"
#include "module/Public/Handle.h"

#include <QPointer>

#include <cstdint>

class QObject;
class QWidget;
struct DLK_CRUISE_RET;
struct DLK_POINT_FRAME;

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
class CPTZControlTarget
{
public:
    enum Mode { StreamMode = 0, TvwallMode = 1 };

    CPTZControlTarget(QObject* owner, Mode mode);
    CPTZControlTarget(const CPTZControlTarget&) = delete;
    CPTZControlTarget& operator=(const CPTZControlTarget&) = delete;

    Mode GetMode() const { return m_mode; }
    bool AttachStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    // Not owned; null detaches.
    bool AttachTvwall(Vantic::CTvwallPTZControl* pControl);
    Vantic::CTvwallPTZControl* GetTvwallControl() const { return m_pTvwallControl; }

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

    bool PTZControl(int command, bool stop, int speed);
    bool Preset(int command, int presetNo);
    bool Track(int command);
    bool Cruise(int command, int route, int point, int value);
    bool GetCruise(int route, DLK_CRUISE_RET& record);
    bool SelZoomIn(const DLK_POINT_FRAME& record);

    // The direction start the repeat filter remembers; 0 and -1 when none.
    int GetLastMoveCommand() const { return m_lastMoveCommand; }
    int GetLastMoveSpeed() const { return m_lastMoveSpeed; }

private:
    bool IsLoggedIn();
    void ResetLastMove();
    void ShowFailure();
    template <class Getter>
    bool ReadFlag(Getter getter) const;
    template <class Setter>
    void WriteFlag(Setter setter, bool on);

    const Mode m_mode;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    Vantic::CTvwallPTZControl* m_pTvwallControl = nullptr; // not owned
    QPointer<QObject> m_owner;                             // parent of failure messages
    Vantic::CStreamPTZCtrl m_ptzCtrl;                      // owned
    int m_lastMoveCommand = 0;
    int m_lastMoveSpeed = -1;
};
