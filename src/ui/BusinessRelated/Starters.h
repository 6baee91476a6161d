#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QWidget>

#include <QString>

#include <cstdint>

namespace Vantic {
class CPlaybackRemote;
class CPreviewStream;
}

// Starts live preview of the camera in the window: the start, its operation-log
// entry, and on failure "<camera> starts preview failed. <error text>". The caller
// has checked the preview right.
bool g_StartPreview(Vantic::CPreviewStream* pPreview,
                    const Vantic::CHandle<Vantic::CStream>& hStream, WId window, QWidget* parent);

// Starts the controller's playback of its camera in the window from the time, after the
// remote-playback right; a failure shows "Start remote playback failed!" and the error.
bool g_StartRemotePlayback(Vantic::CPlaybackRemote* pPlayback, WId window, int64_t startTime,
                           QWidget* parent);
// Moves running playback to the time; no recording at that time fails without a message.
bool g_RemotePlaybackByTime(Vantic::CPlaybackRemote* pPlayback, int64_t time, QWidget* parent);
bool g_StopRemotePlayback(Vantic::CPlaybackRemote* pPlayback);
// A picture of the frame shown, after the disk-space and snapshot-right checks, with its
// operation-log entry; the saved picture's path in pPicturePath.
bool CapturePlaybackSnapshot(Vantic::CPlaybackRemote* pPlayback, QString* pPicturePath,
                             QWidget* parent);

// The kinds of ShowStreamException.
enum enumStreamExceptionKind
{
    STREAM_EXCEPTION_PLAYBACK = 0,
    STREAM_EXCEPTION_DOWNLOAD = 1,
};

// Tells the operator that playback or download of the camera broke off.
void ShowStreamException(const Vantic::CHandle<Vantic::CStream>& hStream, int kind,
                         QWidget* parent);
