#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class CPlayerControl;
class CUiContext;
namespace Vantic {
class CPlaybackRemote;
class CPreviewStream;
}

// Starts live preview of the camera in the window: the start, its operation-log
// entry, and on failure "<camera> starts preview failed. <error text>". The caller
// has checked the preview right.
bool g_StartPreview(CUiContext& context, Vantic::CPreviewStream* pPreview,
                    const Vantic::CHandle<Vantic::CStream>& hStream, WId window, QWidget* parent);

// The playback calls below wait on the device: they run on pControl (the screen's player
// control, which also keeps the controller alive until they are done); then follows on the
// GUI thread. False, and then never runs, when they do not start (no camera, no right).

// Starts the controller's playback of its camera in the window from the time, after the
// remote-playback right; a failure shows "Start remote playback failed!" and the error.
bool g_StartRemotePlayback(CUiContext& context, CPlayerControl* pControl, Vantic::CPlaybackRemote* pPlayback,
                           WId window, int64_t startTime, QWidget* parent,
                           std::function<void(bool started)> then = {});
// Moves running playback to the time; no recording at that time fails without a message.
bool g_RemotePlaybackByTime(CUiContext& context, CPlayerControl* pControl, Vantic::CPlaybackRemote* pPlayback,
                            int64_t time, QWidget* parent,
                            std::function<void(bool moved)> then = {});
bool g_StopRemotePlayback(CPlayerControl* pControl, Vantic::CPlaybackRemote* pPlayback);
// A picture of the frame shown, after the disk-space and snapshot-right checks, with its
// operation-log entry; then gets the saved picture's path.
bool CapturePlaybackSnapshot(CUiContext& context, CPlayerControl* pControl, Vantic::CPlaybackRemote* pPlayback,
                             QWidget* parent,
                             std::function<void(const QString& picturePath)> then = {});
// A picture the disk had no room for, said as for a clip, not as the file error it caused:
// "<camera> <failed> The space of hard drive is not enough.".
void ShowSnapshotDiskFull(CUiContext& context, const QString& camera, const QString& failed,
                          QWidget* parent);

// The kinds of ShowStreamException.
enum enumStreamExceptionKind
{
    STREAM_EXCEPTION_PLAYBACK = 0,
    STREAM_EXCEPTION_DOWNLOAD = 1,
};

// Tells the operator that playback or download of the camera broke off.
void ShowStreamException(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream, int kind,
                         QWidget* parent);
