#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QWidget>

namespace Vantic {
class CPreviewStream;
}

// Starts live preview of the camera in the window: the start, its operation-log
// entry, and on failure "<camera> starts preview failed. <error text>". The caller
// has checked the preview right.
bool g_StartPreview(Vantic::CPreviewStream* pPreview,
                    const Vantic::CHandle<Vantic::CStream>& hStream, WId window, QWidget* parent);

// The kinds of ShowStreamException.
enum enumStreamExceptionKind
{
    STREAM_EXCEPTION_PLAYBACK = 0,
    STREAM_EXCEPTION_DOWNLOAD = 1,
};

// Tells the operator that playback or download of the camera broke off.
void ShowStreamException(const Vantic::CHandle<Vantic::CStream>& hStream, int kind,
                         QWidget* parent);
