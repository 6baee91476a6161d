#pragma once

#include "ui/CameraSettings/StreamConfigLogic.h"
#include "ui/Public/Schedule/ScheduleTypes.h"
#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QModelIndex>

#include <array>
#include <memory>
#include <string>
#include <vector>

class CGroupComboBox;
class CPTZControlWnd;
class CSlider;
class CGroupModel;
class CStreamPreviewWnd;
class QToolButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class CScheduleComBoBox;
class CTableView;
class ScheduleWidget;
class ScheduleTemplateNames;
class CPagesBuiltOnShow;
struct tagSaveOutcome;

struct CStreamConfigForm;
namespace Vantic {
class CDevice;
}

// The camera settings page (page type 14): one camera of the group tree, its live
// preview, and its settings tab by tab. Each tab is read from the device when first
// shown after a camera load; leaving a tab with unsaved edits asks whether to save.
class CStreamConfig : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr int kPageType = 14;

    explicit CStreamConfig(CUiContext& context, QWidget* parent = nullptr);
    ~CStreamConfig() override;

    int GetPageType() const override { return kPageType; }
    void OnPageShow() override;
    bool CanClose() override;
    void UpdateRight() override;
    void ReleasePage() override;

    // Makes the camera the chooser's current item; false when it is in no group.
    bool SetCurrentStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    void LoadStream(const Vantic::CHandle<Vantic::CStream>& hStream);

    int CurrentPage() const { return m_nCurPage; }
    bool IsPageShown() const { return m_bPageShown; }
    CStreamConfigForm& Form() { return *m_pForm; }
    CGroupComboBox* StreamChooser() const { return m_pGroupStreamCmb; }
    CStreamPreviewWnd* GetPreviewWnd() const { return m_pPreviewWnd; }
    CStreamConfigLogic& Logic() { return *m_pLogic; }
    CPTZControlWnd* PTZPanel() const { return m_pPTZCtrlWnd; }

    // The tab's button, page and read.
    void SetCurrentPage(int page);
    // A tab's controls are built when it is first shown (or asked for here): into its page,
    // set up, and showing the tab's records.
    bool IsTabBuilt(int tab) const;
    void BuildTab(int tab);
    // The tabs in one table: their steps and their part of the form's Tab chain.
    void MakeTabTable();
    void GetPageConfig(int page);
    // The save prompt for the current tab.
    void AskSaveModified();

    // Quality tab: controls from the records and back.
    void ShowStreamInfo_Quality();
    bool SavePageQuality();
    void UpdateBitrateLabels();
    void ShowEventStreamRows(bool visible);

    // Picture tab: the sliders show the camera's levels; the rows and the mode combo
    // follow the camera's abilities and the mode.
    void ShowVideoEffect();
    void ShowStreamInfo_Picture();
    void ShowVideoEffectMode(bool show);
    void FillDefaultVideoEffectModes();
    void UpdatePictureRowsForMode(int mode);

    // Display tab and the draw tools.
    void ShowStreamInfo_Display();
    bool SavePageDisplay();
    void SetPreviewOSDItems();
    void ShowDrawArea(int tab);
    int IsOSDDrawMode() const;

    // Connection tab.
    void ShowStreamInfo_Connection();
    bool SavePageConnection();

    // PTZ tab.
    void ShowStreamInfo_Ptz();
    bool SavePagePTZ();

    // Motion, Tampering and Video Loss tabs.
    void ShowStreamInfo_Detection(int tab);
    bool SavePageDetection(int tab);
    void OnShowDetectionSchedule(int tab);
    void OnDetectionEnableChanged(int tab);
    void OnBtnSaveDetection(int tab);

    // Schedule tab.
    void ShowStreamInfo_Schedule();
    bool SavePageSchedule();
    void UpdateSnapshotControls();

public slots:
    // The camera-image dialog's outcome: reread and restart the preview, note a needed
    // reboot, and offer it once.
    void OnRefreshStreamConfig();
    void OnLOPChangeReboot();
    void OnLCChangeReboot();
    void RebootDevice();
    void OnSelectedStreamChanged(const QModelIndex& index);
    void ClickedLeftBtn();
    void OnBtnSaveQuality();
    void OnBtnDvrCfgClick();
    void OnBtnPictureDefault();
    void OnVideoEffectModeChange(int index);
    // The NVR and stream-media-server lists, each in a modal window over the page.
    void OnBtnNVRMgtClick();
    void OnBtnSMSMgtClick();
    // A server's configuration may have moved the camera to another server: reload it.
    void OnSMSConfig();
    // A "Copy to ..." button: the tab's next save also writes the cameras chosen here.
    void ClickedCopytoBtn(int tab);
    // The Schedule tab's advanced record and snapshot settings, taken back into the tab.
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void SetRecordState();
    void SetDVRState();
    void OnSlotEnableSnapshotTemp();
    void OnBtnSaveSchedule();
    void SetDateState();
    void OnBtnSaveDisplay();
    void OnTamperingCheckStateChanged();
    void DrawModeCombChanged();
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnStreamLoaded();
    void OnTabRead(int tab);
    // The current tab's read failed a while ago, or the preview's stream came back: the
    // tab (or, when the device parameters never came, the camera) is read again.
    void RetryFailedRead();
    void OnQualitySaved(bool saved, bool reboot, const QString& cameraName);
    // A report of the access-camera request: 1 set, 2 failed, 3 in progress.
    void OnSetAccessCameraInfo(long state);
    void OnPreviewStarted();
    void OnPreviewEnded();
    void OnScheduleSaved(const tagSaveOutcome& outcome);
    void OnDisplaySaved(const tagSaveOutcome& outcome);
    void OnDetectionSaved(int tab, bool saved);
    void OnSliderSensitivityValueChanged(int value);
    void OnBtnSavePTZ();
    void OnBtnSaveConnection();
    void OnBtnPTZTestClick();
    void OnPtzSaved(const tagSaveOutcome& outcome);
    // A tab's save, or a write of its own, ended before the device answered.
    void OnTabSaveEnded(int tab, const QString& text);
    void OnWriteEnded(const QString& text);

private:
    void InitialControls();
    void ShowPageInfo(int tab);
    void ConnectCopyButton(QPushButton* pButton, int tab);
    void InitialPictureControls();
    void InitialQualityControls();
    // The Display and area tabs' drawing tools, which are the frame's.
    void InitialDrawTools();
    // The buttons that open the camera's dialogs.
    void InitialDialogButtons();
    void InitialQualityDialogButtons();
    void InitialScheduleControls();
    void InitialDisplayControls();
    void InitialDetectionControls(int tab);
    void InitialPtzControls();
    void InitialConnectionControls();
    void UpdatePTZControl(bool started);
    void HidePTZPanel();
    void InitProtocolCombo();
    bool CanConfigureConnection() const;
    // Before a tab's save: copy targets whose right went meanwhile are dropped and named.
    void RecheckCopyTargets(int tab);
    // Writes the Quality tab's collected records; an access camera also gets its
    // information record.
    void SaveQualityTab();
    // A tab's save ended: its button works again and the outcome is told; failures name
    // the cameras after what (empty: no prefix).
    void ReportTabSaved(QPushButton* pSave, const tagSaveOutcome& outcome, const QString& what);
    // The tab's Save button; null for a tab without one, or not built yet.
    QPushButton* TabSaveButton(int tab) const;
    // The controls of one detection tab.
    struct tagDetectionUi
    {
        QCheckBox* enable;
        QLabel* scheduleLabel;
        CScheduleComBoBox* schedule;
        QLabel* actionsLabel;
        QCheckBox* monitor;
        QCheckBox* audio;
        QCheckBox* upcenter;
        QCheckBox* alarmOut;
        QCheckBox* email;
        QCheckBox* ftp;           // Motion only
        CTableView* outputs;
        QLabel* recordLabel;      // Motion only
        CTableView* records;      // Motion only
        QPushButton* save;
        int editorKind;
        int segmentType;
    };
    tagDetectionUi DetectionUi(int tab) const;
    ScheduleMap DetectionSchedule(int tab, ScheduleWidget& editor) const;
    bool OffersPictureToFtp() const;
    void ShowDrawAreaMotion();
    void ShowDrawAreaTamper();
    void FillDateFormats(const std::vector<std::string>& codes);
    void SelectOSDDrawMode();
    void ShowDrawAreaDisplay(bool enabled);
    void SetDrawAreaType(int tab);
    bool HasScheduleRight() const;
    void ConfigureScheduleEditor(ScheduleWidget& editor) const;
    void ConfigureScheduleNames(ScheduleTemplateNames& names) const;
    std::array<CSlider*, 6> EffectSliders() const;
    std::array<QLabel*, 6> EffectLabels() const;
    void ShowEffectRow(int item, bool visible);
    void FillVideoEffectModes(const std::vector<tagEffectMode>& modes);
    void SetConfigEnabled(bool enabled);
    void ShowEmptyConfig();
    void UpdateLeftButtons();
    void StartStreamPreview();
    void StopStreamPreview();
    void SetDeviceButtonsEnabled(bool enabled);
    // Tabs whose read failed or runs are locked and the current one says so; a retry is due.
    void ShowReadState();
    // The tab's controls from its records.
    void ShowTab(int tab);
    // The Host Device and Smart Device buttons: the device is logged in and the user may
    // configure it now.
    bool HasDeviceConfigRight() const;
    // The Host Device dialog closed after the device took its settings.
    void WriteRemoteSettingLog(const std::shared_ptr<Vantic::CDevice>& pDevice);
    QToolButton* TabButton(int page) const;
    CGroupModel* GroupModel() const;

    std::unique_ptr<CStreamConfigForm> m_pForm;
    // Child. Unlike the configuration dialogs' logic it owns the page's call queue: a tab's
    // reads must stay ordered behind the saves and copies queued before them.
    CStreamConfigLogic* m_pLogic = nullptr;
    CGroupComboBox* m_pGroupStreamCmb = nullptr;   // child
    CStreamPreviewWnd* m_pPreviewWnd = nullptr;    // child of m_pFrameView
    CUiContext& m_context;                         // not owned

    int m_nCurPage = TAB_PICTURE;
    QToolButton* m_pCurPageBtn = nullptr;
    bool m_bFirstShow = false;
    bool m_bPageShown = false;
    bool m_bZeroChannel = false;
    bool m_bForeignChannel = false;
    int m_nGroupRow = 0;
    int m_nStreamRow = 0;
    int m_nMotionGridRows = 18;
    bool m_bShowingDisplay = false;
    bool m_bNeedReboot = false;
    CPTZControlWnd* m_pPTZCtrlWnd = nullptr; // child window, made on first use
    QTimer* m_pReadRetryTimer = nullptr;      // child
    std::unique_ptr<CPagesBuiltOnShow> m_pTabs; // the tabs, the first built with the form
    // The copy dialog's choice per tab, as child rows of the current group.
    std::array<std::vector<unsigned>, kStreamConfigTabs> m_copyRows;
};
