#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QString>

class CPreviewPlayWnd;

// What a play window asks of the live-view page that holds it. The page lies above the
// window in the build, so it hands itself to the window as this interface.
class CPlayWndPage
{
public:
    virtual ~CPlayWndPage() = default;

    virtual void SetCurrentPlayWnd(CPreviewPlayWnd* pWnd, bool force) = 0;
    virtual CPreviewPlayWnd* GetCurrentPlayWnd() const = 0;
    virtual void UpdateToolBar() = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void ToggleFullScreen() = 0;
    virtual void ShowSnapshotNotice(const QString& picturePath) = 0;
    virtual void ShowStreamState(const Vantic::CHandle<Vantic::CStream>& hStream) = 0;
    virtual bool IsCameraSettingsInSameWindow() const = 0;
};
