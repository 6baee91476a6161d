#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QPoint>

class CMainViewMulit;

// What a play window asks of the live view as a whole: the camera across all windows,
// the shared PTZ panel's place and the camera settings page. The container hands itself
// to each window it builds (CPreviewPlayWnd::SetContainer).
class CPlayWndContainer
{
public:
    virtual ~CPlayWndContainer() = default;

    virtual bool IsStreamPreviewing(const Vantic::CHandle<Vantic::CStream>& hStream) const = 0;
    virtual bool IsStreamRecording(const Vantic::CHandle<Vantic::CStream>& hStream) const = 0;
    // The main window is saving what plays for the next start: windows stopping now leave
    // the preview work state as it is.
    virtual bool IsMainWindowClosing() const = 0;
    virtual void StopStreamRecord(const Vantic::CHandle<Vantic::CStream>& hStream) = 0;
    virtual void OnStreamTalkStateChanged(bool talking, unsigned int streamLsh) = 0;
    virtual void OnStreamRecordStateChanged(bool recording, unsigned int streamLsh) = 0;
    virtual QPoint GetPTZWndPos(CMainViewMulit* pPage) = 0;
    virtual CMainViewMulit* GetPTZWndPage() const = 0;
    // Shows the camera settings page with the camera selected.
    virtual void OpenCameraSettings(const Vantic::CHandle<Vantic::CStream>& hStream) = 0;
};
