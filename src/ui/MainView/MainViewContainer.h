#pragma once

#include "ui/Keyboard/KeyboardTarget.h"
#include "ui/PreviewPlayWnd/PlayWndContainer.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "ui/Public/Context/UiContext.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <vector>

class CBaseFrame;
class CMainViewMulit;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CStreamStateWnd;
class QTimer;
class QWidget;

// The live view: four pages sharing 64 play windows among the open ones, and the
// questions and commands about a camera across all of them. GUI thread only.
class CMainViewContainer : private Vantic::CNoncopyable,
                           public CKeyboardTarget,
                           public CPlayWndContainer
{
public:
    // The current UI context's live view (CUiContext::MainViews()).
    static CMainViewContainer* GetInstance();
    // How a UI context builds its live view; the context outlives it.
    static CMainViewContainer* Create(CUiContext& context);

    static constexpr int PageCount = 4;
    static constexpr int WindowCount = 64;

    static int GetMainViewIndex(int pageType);
    static int GetWndShareOnOpen(int openCount);
    static int GetWndShareOnClose(int openCount);

    CMainViewMulit* GetMainView(int pageType) const;
    CMainViewMulit* GetPage(int index) const;
    CMainViewMulit* OpenMainView(int pageType);
    void CloseMainView(int pageType);
    // A page window shows a main view: the page gets its windows, and the first main view
    // previews the first group.
    void OnMainViewShown(int pageType);
    bool CanOpenMainView(int pageType, bool& cycling) const;
    int GetOpenedMainViewCount() const;
    // The pool's window, built when first asked for (or by BuildWindowsWhenIdle).
    CPreviewPlayWnd* GetPoolWnd(int poolIndex);
    // Builds the windows not built yet one at a time while the event loop is idle, so the
    // client's start does not wait for 64 windows the live view may never show.
    void BuildWindowsWhenIdle();
    int GetPoolIndex(const CPreviewPlayWnd* pWnd) const;
    int GetMainViewIndexOfWnd(int poolIndex) const;
    int GetPositionId(int poolIndex) const;
    int GetPoolIndexByPositionId(int positionId) const;
    // The window runs its own cycle or its page's cycle runs.
    bool IsPoolWndCycling(int poolIndex) const;
    bool IsAnyMainViewCycling() const;
    // Exchanges the cameras (and local recordings) of two windows held by pages; true
    // when both starts succeeded.
    bool SwapWndStreams(int poolIndexA, int poolIndexB);
    void StopAllCycling();

    bool IsStreamPreviewing(const Vantic::CHandle<Vantic::CStream>& hStream) const override;
    bool IsMainWindowClosing() const override { return m_bMainWindowClosing; }
    bool IsStreamRecording(const Vantic::CHandle<Vantic::CStream>& hStream) const override;
    bool IsStreamPreviewingOutsideCycle(const Vantic::CHandle<Vantic::CStream>& hStream) const;
    bool IsStreamCycling(const Vantic::CHandle<Vantic::CStream>& hStream) const;
    void StopStreamCycling(const Vantic::CHandle<Vantic::CStream>& hStream);
    // With stopCycles the camera's cycles stop first.
    void StopStreamPreview(const Vantic::CHandle<Vantic::CStream>& hStream, bool stopCycles);
    void StopStreamPreviewOutsideCycle(const Vantic::CHandle<Vantic::CStream>& hStream);
    void UpdateStreamIcon(const Vantic::CHandle<Vantic::CStream>& hStream);
    // Local recording of a camera wherever it shows: records in the first window showing
    // it outside a cycle (else the last cycling one); stops it in every window.
    bool StartStreamRecord(const Vantic::CHandle<Vantic::CStream>& hStream);
    void StopStreamRecord(const Vantic::CHandle<Vantic::CStream>& hStream) override;
    // The first window showing the camera takes the snapshot.
    bool SnapshotStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    void OnStreamTalkStateChanged(bool talking, unsigned int streamLsh) override;
    void OnStreamRecordStateChanged(bool recording, unsigned int streamLsh) override;
    // The camera settings page, when this build has one, with the camera selected there.
    void OpenCameraSettings(const Vantic::CHandle<Vantic::CStream>& hStream) override;
    // The camera settings page registers how it selects a camera.
    using CameraSelector =
        std::function<void(CBaseFrame* pPage, const Vantic::CHandle<Vantic::CStream>& hStream)>;
    void SetCameraSettingsSelector(const CameraSelector& selector);
    // The client ran short of memory: what played goes to the log, then every page stops.
    void SetMemNotEnoughStopPlay();
    void SavePreviewStateToLog();
    void StopAllMainViews();

    // What the pages show is kept across a restart: recorded when the main window closes,
    // put back while it is built.
    void OnMainWindowClose();
    void SaveSplitTypes();
    void SavePreviewState();
    void ResumePreview();
    // The saved state fits the pages open now: one part per page, no page or window claimed
    // twice by cycles.
    bool IsPreviewStateValid() const;
    void ApplyDisplayScale();
    void RestoreSplitTypes();
    void RestorePreviewStreams();
    // A new day: every page's calendar shows it.
    void SetCurrentDate(const QDate& date);
    void OnStreamPreviewStarted(unsigned int streamLsh);
    void OnStreamPreviewStopped(unsigned int streamLsh);

    QPoint GetPTZWndPos(CMainViewMulit* pPage) override;
    CMainViewMulit* GetPTZWndPage() const override;
    // Centred over the widget, unless the window already shows over it.
    QPoint GetStreamStateWndPos(QWidget* pWidget);
    void SetKeyboardWindow(int, int poolIndex);
    int KeyboardMoveWindow(int poolIndex, int keyDirection);
    void KeyboardPTZControl(int poolIndex, int command, int value, int speed);

    // The control keyboard.
    void PTZControlByIndex(int windowIndex, int command, int value, int speed) override
    {
        KeyboardPTZControl(windowIndex, command, value, speed);
    }
    void SwitchWindowByDirection(int windowIndex, int direction) override
    {
        KeyboardMoveWindow(windowIndex, direction);
    }

private:
    friend class CUiContext;
    explicit CMainViewContainer(CUiContext& context);
    ~CMainViewContainer();
    CMainViewMulit* GetFullestMainView() const;
    CPreviewPlayWnd* BuildPoolWnd(int poolIndex);
    // The window if it was built and is still there; an unbuilt one has no state to ask.
    CPreviewPlayWnd* BuiltPoolWnd(int poolIndex) const;
    void UpdateStreamIconByLsh(unsigned int streamLsh);

    CUiContext& m_context; // not owned
    // Pages and windows are parented into the main window once shown and go with it.
    std::vector<QPointer<CMainViewMulit>> m_pages;
    std::vector<QPointer<CPreviewPlayWnd>> m_windows;
    std::vector<bool> m_windowBuilt;
    QPointer<QTimer> m_pWarmUp; // owned
    int m_nDisplayScale = -1;
    QPointer<CPTZControlWnd> m_pPTZWnd;
    QPointer<CStreamStateWnd> m_pStreamStateWnd;
    QPointer<CMainViewMulit> m_pPTZPage;
    QPointer<QWidget> m_pStateWidget;
    CameraSelector m_cameraSelector;
    bool m_bMainWindowClosing = false;
};

// The window the control keyboard acts on; -1 until one is chosen.
class CKeyboardWndSelection : private Vantic::CNoncopyable
{
public:
    // The current UI context's selection (CUiContext::KeyboardWindow()).
    static CKeyboardWndSelection* GetInstance();

    void SetWindow(int poolIndex);
    int GetWindow() const;

private:
    friend class CUiContext;
    CKeyboardWndSelection() = default;
    int m_nNoSelection = -1;
    int m_nPoolIndex = -1;
};
