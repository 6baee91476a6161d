#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Tvwall/Monitor.h"
#include "ui/Tvwall/TvwallLayoutLogic.h"

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QModelIndex>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDecoderOutputDialog;
class CDeviceCall;
class CDeviceCallQueue;
class CPTZControlWnd;
class CTvwallDecoderFollower;
class CUiContext;
class QAction;
class QMenu;
class TvwallGroupModel;
class TvwallScene;

namespace Ui {
class TvwallViewClass;
}

namespace Vantic {
class CTvwallCtrl;
class CTvwallPTZControl;
}

// The TV-wall page (page type 6): lays decoder outputs out as monitors on the wall (edit
// mode) and decodes cameras on their windows (operation mode). Every call that reaches a
// decoder runs on the device-call pool, one after another on the page's lane.
class TvwallView : public CBaseFrame
{
    Q_OBJECT
public:
    enum PageMode
    {
        ModeEdit = 0,
        ModeOperation = 1,
    };
    static constexpr int kPageType = 6;

    // Which decoding buttons the selected window offers.
    enum DecodeButtonState
    {
        ButtonsNotDecoding = 0,
        ButtonsSingle = 1,
        ButtonsCyclePaused = 2,
        ButtonsCycling = 3,
        ButtonsNoWindow = 4,
    };

    explicit TvwallView(CUiContext& context, QWidget* parent = nullptr);
    ~TvwallView() override;

    int GetPageType() const override { return kPageType; }
    void UpdateRight() override;

    // The decoder management tells the page of added, changed and removed decoders.
    void AddDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    void RemoveDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    void UpdateDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);

    int GetPageMode() const { return m_nPageMode; }
    int GetOutputMode() const { return m_nOutputMode; }
    void SetOutputMode(int mode);
    bool IsLoaded() const { return m_bLoaded; }
    // True while a call to the decoders runs for the page.
    bool IsBusy() const;
    TvwallScene* GetScene() const { return m_pScene; }
    Ui::TvwallViewClass* GetForm() const { return m_pUi.get(); }
    const TvwallLayoutLogic& GetLayout() const { return m_layout; }
    bool IsMonitorOnWall(int monitorNo) const;
    bool HasFreeDecodeChannel(int decoderRow, int outputRow) const;
    int GetUsedWindowCount(int decoderRow) const;
    void UpdateDecoderAvailability(int decoderRow);
    void UpdateWallAvailability(const std::vector<Vantic::MonitorInfo*>& monitors);
    void EnableArrangeButtons(bool enable);
    int GetChangeKind() const;
    void RestoreMonitors(const std::vector<Vantic::MonitorInfo>& monitors);
    void SaveMonitorSnapshot(const std::vector<Vantic::MonitorInfo*>& monitors);
    void ApplyOutputModeFilter();

    void SetDecodeButtonState(int state);
    int GetDecodeButtonState() const { return m_nButtonState; }
    void ClearPlayingCameras();
    void SetWindowMode(const Vantic::MonitorInfo* info, int window, int mode);
    // Decodes the camera on the wall's alarm window (a window of mode 2).
    void ShowStreamOnAlarmWindow(const Vantic::CHandle<Vantic::CStream>& hStream);
    // The visible PTZ panel follows the camera of the monitor's selected window.
    void UpdatePtzPanel(const Vantic::MonitorInfo* info);
    // Built when first asked for: most openings of the wall never steer a camera.
    CPTZControlWnd* GetPtzPanel();

signals:
    // The decoder-output dialog opened (tests drive it) and its write came back.
    void SignalOutputDialogOpened(CDecoderOutputDialog* dialog);
    void SignalOutputModified(bool modified);
    // A decoding operation on a window came back (result of the control, 0 done).
    void SignalWindowOperationEnded(int result);
    // The PTZ panel took the control built for a window (attached: it has a camera).
    void SignalPtzPanelFollowed(bool attached);
    // The stored wall is on the page (after the start, a save, a cancel).
    void SignalWallLoaded();
    void SignalSaveEnded(bool saved);

public slots:
    void OnBtnDecoderManageClick();
    void OnBtnModdifyModeClick();
    void OnBtnShrinkClick();
    void OnBtnGoEditClick();
    void OnBtnGoOperClick();
    void OnBtnSplit1Click();
    void OnBtnSplit4Click();
    void OnBtnSplit9Click();
    void OnBtnSplit16Click();
    void OnBtnAlignLeftClick();
    void OnBtnAlignRightClick();
    void OnBtnAlignTopClick();
    void OnBtnAlignBottomClick();
    void OnBtnSameHSpace();
    void OnBtnSameVSpace();
    void OnBtnSameWidth();
    void OnBtnSameHeight();
    void OnBtnCancelClick();
    void OnBtnMonitorSaveClick();
    void GetDropSignal(int decoderRow, int outputRow, void* source, QPoint pos);
    void SelectMonitor(Vantic::MonitorInfo* info);
    void MonitorClosed(int monitorNo);
    void DisableDivision();
    void ItemRightClicked(QModelIndex& index);
    void MonitorRegionShow(int groupRow, int streamRow, void* source);
    void OperatorSceneMonitorAreaClick(int monitorNo, int window);
    void MonitorRegionRightMenuClick(Vantic::MonitorInfo* info, Monitor::RightMenuType type);
    void OnBtnStartClick();
    void OnBtnStopClick();
    void OnBtnCycleClick();
    void OnBtnPauseCycleClick();
    void OnBtnPreviewClick();
    void OnBtnAlarmClick();
    void OnBtnPtzClick();
    void OnUpdateCameraState();
    void DecoderGroupItemRightClicked(QModelIndex& index);
    void DecoderGroupItemDoubleClicked(QModelIndex& index);
    void DecoderOutputModify(QModelIndex& index);
    void OnMenuTriggered();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ConnectSignals();
    void SetEditToolTips();
    void BuildTreeMenu();
    void StartLoading();
    void ShowLoaded(const std::vector<Vantic::MonitorInfo>& monitors);
    // A layout save: the wall locked until the decoders answered, even after the wait
    // for them ended (end says how, and the gate of its call noted which decoders were not
    // sent their part); decoder changes meanwhile wait for its end.
    void EndSave(const TvwallLayoutLogic::SaveOutcome& outcome,
                 DeviceCallEnd end = DeviceCallEnd::Finished,
                 const Vantic::CDeviceWriteGate* pGate = nullptr);
    void AwaitAbandonedSave(
        const std::shared_ptr<std::optional<TvwallLayoutLogic::SaveOutcome>>& pOutcome,
        DeviceCallEnd end, std::shared_ptr<const Vantic::CDeviceWriteGate> pGate);
    // The lanes of the decoders of these rows: work that writes to them waits for what
    // another screen left with each.
    std::vector<std::shared_ptr<CDeviceCallLane>> DecoderLanes(
        const std::vector<int>& decoderRows) const;
    void SetSaving(bool saving);
    bool DeferWhileSaving(std::function<void()> work);
    void RunAfterSave();
    // A save that sent the decoders nothing: the page says so and keeps its edits.
    void EndUnsentSave(DeviceCallEnd end);
    void SplitCurrent(int count);
    // With no monitor on the wall or none current, the decoding buttons and the camera
    // marks follow (a decoder removed or changed elsewhere takes its monitors along).
    void ForgetGoneWindow();
    void EnableAllControls(bool enable);
    void ArrangeButtonsByMonitorCount();
    std::vector<Vantic::MonitorInfo*> WallMonitors() const;
    // The top-level items of the tree the page shows now.
    QList<QModelIndex> TopLevelItems() const;
    void ShowMessage(const QString& text);
    bool IsPtzPanelShown() const;
    // Hides the panel and lets go of the camera it steers, when it was ever built.
    void HidePtzPanel(bool release = false);
    void WithdrawShownFailure();
    // Runs a decoding operation on a copy of the monitor, on its decoder's lane, and takes
    // its window states back onto the wall's monitor of the same number, which may have gone
    // meanwhile. what names it when its wait ends unanswered; a stop always leaves.
    using WindowJob = std::function<int(Vantic::CTvwallCtrl&, Vantic::MonitorInfo&)>;
    void RunWindowJob(const Vantic::MonitorInfo& monitor, const QString& what, WindowJob job,
                      std::function<void(int result, Vantic::MonitorInfo* wall)> done,
                      bool stop = false);
    // What an output's format write the decoder answered shows: its new name, or the error.
    void TakeOutputWritten(bool modified, uint64_t errorCode, const QPersistentModelIndex& item,
                           const Vantic::CHandle<Vantic::CDecoder>& hDecoder,
                           const std::string& name, int monitorNo);
    void ShowPlayingCameras(int monitorNo, int window);
    void WriteOperationLog(int type, const char* content);
    void StartDrop(const std::vector<Vantic::CHandle<Vantic::CStream>>& streams, bool group);
    Vantic::MonitorInfo* FindWallMonitor(int monitorNo) const;
    // Logs the decoder of an output item in off the GUI thread, then calls then(loggedIn).
    void LoginOutputDecoder(const QModelIndex& index, std::function<void(bool)> then);
    // Builds the PTZ control of the monitor's selected window on the lane (it asks the
    // decoder which decode channel the window has), then hands it over.
    void BuildPtzControl(const Vantic::MonitorInfo& monitor,
                         std::function<void(std::shared_ptr<Vantic::CTvwallPTZControl>)> then);
    // A cycling window is paused before its camera is steered.
    void PauseCyclingWindow(const Vantic::MonitorInfo& monitor);
    // The decoder list may have changed while no page was open.
    void SyncDecoders();
    // A decoder that logged in may have found other outputs than it had.
    void RefreshChangedOutputs();
    // A changed decoder record: its tree row and its monitors take the new name; its
    // outputs are looked at again once it has logged in.
    void RenameDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    void RunOutputDialog(const QPersistentModelIndex& index, int videoStandard, int resolution);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::TvwallViewClass> m_pUi;
    bool m_bLeftHidden = false;
    TvwallScene* m_pScene = nullptr; // child
    TvwallLayoutLogic m_layout;
    int m_nOutputMode = 3;
    int m_nPageMode = ModeEdit;
    QMenu* m_pTreeMenu = nullptr;   // child
    QAction* m_pExpandAction = nullptr; // the menu's
    QAction* m_pShrinkAction = nullptr; // the menu's
    TvwallGroupModel* m_pDecoderModel = nullptr; // the model registry's
    Vantic::CTvwallCtrl* m_pCtrl = nullptr;       // the module context's
    // The page's device calls, in order; book-keeping on the control goes behind them.
    CDeviceCallQueue* m_pCalls = nullptr; // child
    // The last failure the page posted; a later success takes it off the status strip.
    QString m_shownFailure;
    int m_nButtonState = ButtonsNoWindow;
    // The camera tree reports the marks the page set: no new marks from that report.
    bool m_bInCameraUpdate = false;
    bool m_bLoaded = false;
    bool m_bSaving = false;
    std::vector<std::function<void()>> m_afterSave;
    CPTZControlWnd* m_pPtzPanel = nullptr; // child (a window of its own); null until needed
    std::unique_ptr<CTvwallDecoderFollower> m_pDecoderFollower;
};
