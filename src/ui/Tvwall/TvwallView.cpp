/*
 * Runs the TV wall page, which has an edit mode for dropping, arranging and saving monitors and an
 * operation mode for playing cameras on their windows. The scene holds the live records, m_layout
 * the saved ones, and the row of a decoder in the tree model is the decoder index in both. Decoder
 * work is queued on m_pCalls with copies of the records; its result handlers look the live record
 * up again by number. During a save m_bSaving locks the page, and decoder changes wait in
 * m_afterSave until the save has ended.
 */
#include "ui/Tvwall/TvwallView.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Repolish.h"
#include "ui/Public/UiCommon.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Decoder/DecodeDevManage.h"
#include "ui/Tree/TvwallGroupModel.h"
#include "ui/Tree/TvwallStreamModel.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/Tvwall/DecoderOutputDialog.h"
#include "ui/Tvwall/TvwallDecoderFollower.h"
#include "ui/Tvwall/TvwallModeConfig.h"
#include "ui/Tvwall/TvwallScene.h"

#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"
#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/DeviceWriteGate.h"

#include "ui_TvwallView.h"

#include <QCursor>
#include <QDateTime>
#include <QMenu>
#include <QStringList>

#include <algorithm>

using Vantic::CDecOutput;
using Vantic::CDecoder;
using Vantic::CHandle;
using Vantic::MonitorInfo;

namespace {

// Whether the work just run on this call's thread left a write the decoder did not answer
// (the library gave up waiting for it).
bool HeldHere()
{
    // The gate is the one bound to the running job, so the question makes sense only inside the
    // work of a call. Without a bound gate the answer is false.
    const Vantic::CDeviceWriteGate* pGate = Vantic::CDeviceWriteGate::Bound();
    return pGate != nullptr && pGate->Fate() == Vantic::DeviceWriteFate::Held;
}

// Type numbers that WriteOperationLog passes on to the log, one for each kind of operation.
constexpr int kLogLayoutSaved = 1700;
constexpr int kLogStartDynamic = 1701;
constexpr int kLogStopDynamic = 1702;
constexpr int kLogStartCycle = 1704;
constexpr int kLogPauseCycle = 1706;
constexpr int kLogResumeCycle = 1707;
constexpr int kLogSoundOn = 1708;
constexpr int kLogSoundOff = 1709;

// The window states the control sets, taken from its copy onto the wall's record.
void TakeWindowStates(const MonitorInfo& from, MonitorInfo& to)
{
    // Walks all possible windows, not just those of the present split. Name, rectangle and window
    // roles are not touched, so what was changed on the wall while the job ran is kept.
    for (int window = 0; window < Vantic::kMonitorMaxWindows; ++window) {
        to.SetWindowDecodeState(window, from.GetWindowDecodeState(window));
        to.SetWindowLoopState(window, from.GetWindowLoopState(window));
        to.SetCycleWindow(window, from.IsCycleWindow(window));
    }
    // The sound mark is set once, after the search. If the copy has sound on window 3 the wall
    // gets window 3 on; if it has none, the wall gets window 0 off.
    int soundWindow = -1;
    for (int window = 0; window < Vantic::kMonitorMaxWindows; ++window) {
        if (from.IsSoundWindow(window))
            soundWindow = window;
    }
    if (soundWindow >= 0)
        to.SetSoundWindow(soundWindow, true);
    else
        to.SetSoundWindow(0, false);
}

} // namespace

TvwallView::TvwallView(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pUi(std::make_unique<Ui::TvwallViewClass>())
    , m_pCalls(new CDeviceCallQueue(this))
{
    m_pUi->setupUi(this);
    m_pUi->pView->SetDragEnabled(true);
    // Whole groups are dropped on windows for cyclic decoding.
    m_pUi->pView->SetGroupDragEnabled(true);
    // The control may be missing, and the cast below gives null for a model of another class;
    // hence the null tests on both throughout the page.
    m_pCtrl = m_context.Module<Vantic::CTvwallCtrl>();
    m_pDecoderModel = qobject_cast<TvwallGroupModel*>(
        m_context.Models()->GetModel(MODEL_TVWALL_DECODER));

    m_pScene = new TvwallScene(this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(m_pScene->sizePolicy().hasHeightForWidth());
    m_pScene->setSizePolicy(policy);
    m_pUi->gridLayout->addWidget(m_pScene, 0, 2, 2, 1);
    m_pUi->m_pBtnGoOper->hide();

    // Connects to widgets of the form and to the scene, so both have to exist by now.
    ConnectSignals();
    SetEditToolTips();
    m_pUi->m_pLocationViewWidget->SetTargetView(m_pUi->pView);
    connect(m_pUi->pView, &CGroupTreeView::ItemRightClicked, this,
            &TvwallView::DecoderGroupItemRightClicked);
    connect(m_pUi->pView, &CGroupTreeView::ItemDoubleClicked, this,
            &TvwallView::DecoderGroupItemDoubleClicked);
    BuildTreeMenu();
    connect(m_pUi->pView, &CGroupTreeView::ItemRightClicked, this, &TvwallView::ItemRightClicked);

    const int storedMode = m_pCtrl != nullptr ? m_pCtrl->GetOutputMode() : 0;
    // A stored 0, or no control to ask, counts as no choice made, and the page then shows outputs
    // of every type it filters.
    m_nOutputMode = storedMode == 0 ? TvwallModeConfig::ModeMixed : storedMode;
    // The order counts. Edit mode puts the decoder model into the tree, without which the output
    // filter does nothing. SyncDecoders then queues the decoders for the control, and the wall
    // load is queued behind them, so the control knows its decoders when it loads.
    OnBtnGoEditClick();
    SyncDecoders();
    StartLoading();
}

TvwallView::~TvwallView()
{
    // No decoder notice reaches the page while it goes.
    m_pDecoderFollower.reset();
}

void TvwallView::SyncDecoders()
{
    Vantic::CDecoderMgr* pDecoders = m_context.Module<Vantic::CDecoderMgr>();
    if (pDecoders == nullptr || m_pDecoderModel == nullptr)
        return;
    CTvwallDecoderFollower::Callbacks callbacks;
    // The callbacks capture the page itself, which is why the destructor drops the follower first.
    callbacks.added = [this](const CHandle<CDecoder>& hDecoder) {
        AddDecoder(hDecoder);
        m_pDecoderFollower->Watch(hDecoder);
    };
    callbacks.removed = [this](const CHandle<CDecoder>& hDecoder) { RemoveDecoder(hDecoder); };
    callbacks.changed = [this](const CHandle<CDecoder>& hDecoder) { RenameDecoder(hDecoder); };
    callbacks.loggedIn = [this] { RefreshChangedOutputs(); };
    // Following starts first, so a decoder added meanwhile is found listed already.
    m_pDecoderFollower =
        std::make_unique<CTvwallDecoderFollower>(*pDecoders, std::move(callbacks), this);
    // Before the wall loads: decoders that went are dropped, those added since are listed.
    for (int row = m_pDecoderModel->rowCount() - 1; row >= 0; --row) {
        // Walks from the last row to the first, because RemoveDecoder takes a row out and the rows
        // behind it move up.
        const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(row);
        if (hDecoder.Empty())
            RemoveDecoder(hDecoder);
    }
    std::vector<CHandle<CDecoder>> listed;
    pDecoders->GetAllDecoders(listed);
    for (const CHandle<CDecoder>& hDecoder : listed) {
        AddDecoder(hDecoder);
        m_pDecoderFollower->Watch(hDecoder);
    }
    // A decoder that logged in before the page opened shows the outputs it found.
    RefreshChangedOutputs();
}

void TvwallView::RenameDecoder(const CHandle<CDecoder>& hDecoder)
{
    // The deferred work carries the handle, not a row: by the time the save has ended the rows may
    // have changed, so the row is looked up again then.
    if (DeferWhileSaving([this, hDecoder] { RenameDecoder(hDecoder); }))
        return;
    const int row = m_pDecoderModel != nullptr ? m_pDecoderModel->FindDecoder(hDecoder) : -1;
    const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
    if (row < 0 || pDecoder == nullptr)
        return;
    m_pDecoderModel->RefreshDecoder(hDecoder);
    std::vector<int> monitorNos;
    m_pScene->GetDecoderMonitorNos(row, monitorNos);
    for (int monitorNo : monitorNos) {
        const MonitorInfo* info = FindWallMonitor(monitorNo);
        const CHandle<CDecOutput> hOutput =
            info != nullptr ? pDecoder->GetOutput(info->GetOutputIndex()) : CHandle<CDecOutput>();
        if (hOutput.Empty())
            continue;
        // The caption joins both names, so decoder D1 with output VGA1 is shown as D1_VGA1.
        // GetDropSignal and TakeOutputWritten build it in the same form.
        const std::string caption = std::string(pDecoder->GetDecoderInfo()->Name) + "_"
                                    + hOutput->GetDecOutputInfo()->Name;
        m_pScene->SetMonitorName(monitorNo, QString::fromStdString(caption));
        // The saved record gets the new name too; otherwise Cancel, which rebuilds the wall from
        // the saved layout, would bring the old caption back.
        m_layout.RenameSaved(monitorNo, caption);
    }
    // The model has just been refreshed, so the row filter is applied anew before the outputs are
    // compared.
    ApplyOutputModeFilter();
    RefreshChangedOutputs();
}

void TvwallView::RefreshChangedOutputs()
{
    if (m_pDecoderModel == nullptr)
        return;
    for (int row = 0; row < m_pDecoderModel->rowCount(); ++row) {
        const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(row);
        const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
        QStandardItem* pItem = m_pDecoderModel->item(row);
        if (pDecoder == nullptr || pItem == nullptr)
            continue;
        std::vector<CHandle<CDecOutput>> outputs;
        pDecoder->GetOutputs(outputs);
        // Counts are compared first, which also keeps the index into outputs within range. After
        // that each handle has to match in the same place, since an output is addressed by its
        // row.
        bool same = int(outputs.size()) == pItem->rowCount();
        for (int output = 0; same && output < pItem->rowCount(); ++output)
            same = m_pDecoderModel->GetDecoderOutput(row, output) == outputs[std::size_t(output)];
        // UpdateDecoder takes the monitors of this decoder off the wall, so it is called only
        // where the outputs really differ.
        if (!same)
            UpdateDecoder(hDecoder);
    }
}

void TvwallView::ConnectSignals()
{
    Ui::TvwallViewClass& ui = *m_pUi;
    connect(ui.m_pBtnDecoderManage, &QPushButton::clicked, this,
            &TvwallView::OnBtnDecoderManageClick);
    connect(ui.m_pBtnModifyMode, &QPushButton::clicked, this, &TvwallView::OnBtnModdifyModeClick);
    connect(ui.m_pBtnShrink, &QPushButton::clicked, this, &TvwallView::OnBtnShrinkClick);
    connect(ui.m_pBtnGoEdit, &QPushButton::clicked, this, &TvwallView::OnBtnGoEditClick);
    connect(ui.m_pBtnGoOper, &QPushButton::clicked, this, &TvwallView::OnBtnGoOperClick);
    connect(ui.m_pBtnSplit1, &QToolButton::clicked, this, &TvwallView::OnBtnSplit1Click);
    connect(ui.m_pBtnSplit4, &QToolButton::clicked, this, &TvwallView::OnBtnSplit4Click);
    connect(ui.m_pBtnSplit9, &QToolButton::clicked, this, &TvwallView::OnBtnSplit9Click);
    connect(ui.m_pBtnSplit16, &QToolButton::clicked, this, &TvwallView::OnBtnSplit16Click);
    connect(ui.m_pBtnAlignLeft, &QToolButton::clicked, this, &TvwallView::OnBtnAlignLeftClick);
    connect(ui.m_pBtnAlignRight, &QToolButton::clicked, this, &TvwallView::OnBtnAlignRightClick);
    connect(ui.m_pBtnAlignTop, &QToolButton::clicked, this, &TvwallView::OnBtnAlignTopClick);
    connect(ui.m_pBtnAlignBottom, &QToolButton::clicked, this,
            &TvwallView::OnBtnAlignBottomClick);
    connect(ui.m_pBtnSameHSpace, &QToolButton::clicked, this, &TvwallView::OnBtnSameHSpace);
    connect(ui.m_pBtnSameVSpace, &QToolButton::clicked, this, &TvwallView::OnBtnSameVSpace);
    connect(ui.m_pBtnSameWidth, &QToolButton::clicked, this, &TvwallView::OnBtnSameWidth);
    connect(ui.m_pBtnSameHeight, &QToolButton::clicked, this, &TvwallView::OnBtnSameHeight);
    connect(ui.m_pBtnCancel, &QPushButton::clicked, this, &TvwallView::OnBtnCancelClick);
    connect(ui.m_pBtnSave, &QPushButton::clicked, this, &TvwallView::OnBtnMonitorSaveClick);

    connect(m_pScene, &TvwallScene::DropSignal, this, &TvwallView::GetDropSignal);
    connect(m_pScene, &TvwallScene::SelectMonitor, this, &TvwallView::SelectMonitor);
    connect(m_pScene, &TvwallScene::CloseMonitor, this, &TvwallView::MonitorClosed);
    connect(m_pScene, &TvwallScene::UnSelect, this, &TvwallView::DisableDivision);
    connect(m_pScene, &TvwallScene::MonitorRegionDropSignal, this,
            &TvwallView::MonitorRegionShow);
    connect(m_pScene, &TvwallScene::OperatorSceneMonitorAreaClick, this,
            &TvwallView::OperatorSceneMonitorAreaClick);
    connect(m_pScene, &TvwallScene::MonitorRegionRightMenuClick, this,
            &TvwallView::MonitorRegionRightMenuClick);
    connect(ui.m_pBtnStart, &QToolButton::clicked, this, &TvwallView::OnBtnStartClick);
    connect(ui.m_pBtnStop, &QToolButton::clicked, this, &TvwallView::OnBtnStopClick);
    connect(ui.m_pBtnCycle, &QToolButton::clicked, this, &TvwallView::OnBtnCycleClick);
    connect(ui.m_pBtnPauseCycle, &QToolButton::clicked, this, &TvwallView::OnBtnPauseCycleClick);
    connect(ui.m_pBtnPreview, &QToolButton::clicked, this, &TvwallView::OnBtnPreviewClick);
    connect(ui.m_pBtnAlarm, &QToolButton::clicked, this, &TvwallView::OnBtnAlarmClick);
    connect(ui.m_pBtnPtz, &QToolButton::clicked, this, &TvwallView::OnBtnPtzClick);
}

void TvwallView::SetEditToolTips()
{
    Ui::TvwallViewClass& ui = *m_pUi;
    ui.m_pBtnSplit1->setToolTip(tr("One Division"));
    ui.m_pBtnSplit4->setToolTip(tr("Four Division"));
    ui.m_pBtnSplit9->setToolTip(tr("3x3"));
    ui.m_pBtnSplit16->setToolTip(tr("4x4"));
    ui.m_pBtnAlignLeft->setToolTip(tr("Align Lefts"));
    ui.m_pBtnAlignRight->setToolTip(tr("Align Rights"));
    ui.m_pBtnAlignTop->setToolTip(tr("Align Tops"));
    ui.m_pBtnAlignBottom->setToolTip(tr("Align Bottoms"));
    ui.m_pBtnSameHSpace->setToolTip(tr("Make Same Horizontal Space"));
    ui.m_pBtnSameVSpace->setToolTip(tr("Make Same Vertical Space"));
    ui.m_pBtnSameWidth->setToolTip(tr("Make Same Width"));
    ui.m_pBtnSameHeight->setToolTip(tr("Make Same Height"));
}

void TvwallView::BuildTreeMenu()
{
    // Built once, as the actions are kept in members and their icons are changed each time the
    // menu is opened.
    if (m_pTreeMenu != nullptr)
        return;
    m_pTreeMenu = new QMenu(this);
    const QIcon unchecked(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pExpandAction = m_pTreeMenu->addAction(unchecked, tr("All Expand"));
    m_pShrinkAction = m_pTreeMenu->addAction(unchecked, tr("All Shrink"));
    // Both actions lead to the same slot, which tells them apart by its sender.
    connect(m_pExpandAction, &QAction::triggered, this, &TvwallView::OnMenuTriggered);
    connect(m_pShrinkAction, &QAction::triggered, this, &TvwallView::OnMenuTriggered);
}

bool TvwallView::IsBusy() const
{
    // The flag outlives the call that started a save: when the wait for it was given up, it stays
    // set until the decoders have been dealt with.
    return m_pCalls->IsBusy() || m_bSaving;
}

void TvwallView::StartLoading()
{
    // Without a control the page stays empty and in edit mode, and SignalWallLoaded is not sent.
    if (m_pCtrl == nullptr)
        return;
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    m_pCalls
        ->Call([pCtrl]() { return TvwallLayoutLogic::LoadWall(*pCtrl, true); })
        .OnResult([this](std::vector<MonitorInfo> monitors) { ShowLoaded(monitors); })
        .Start();
}

void TvwallView::ShowLoaded(const std::vector<MonitorInfo>& monitors)
{
    EnableArrangeButtons(monitors.size() >= 2);
    for (const MonitorInfo& loaded : monitors) {
        auto info = std::make_unique<MonitorInfo>(loaded);
        // The copy made above does not carry the selected window, so it is set by hand.
        info->SetSelectedWindow(loaded.GetSelectedWindow());
        m_pScene->AddMonitor(info);
    }
    const std::vector<MonitorInfo*> wall = WallMonitors();
    UpdateWallAvailability(wall);
    // Taken from the scene after the monitors were added, so the saved layout is what the wall
    // really shows and an untouched wall has nothing to save.
    SaveMonitorSnapshot(wall);
    m_bLoaded = true;
    // An empty wall has nothing to operate, so the page opens for editing; otherwise it opens
    // ready for use.
    if (wall.empty())
        OnBtnGoEditClick();
    else
        OnBtnGoOperClick();
    ApplyOutputModeFilter();
    emit SignalWallLoaded();
}

std::vector<MonitorInfo*> TvwallView::WallMonitors() const
{
    // The list is new on each call, but its pointers lead to the scene's own records. They must
    // not be kept over the removal of a monitor or handed to a queued job, which gets copies.
    std::vector<MonitorInfo*> monitors;
    m_pScene->GetAllMonitors(monitors);
    return monitors;
}

std::vector<std::shared_ptr<CDeviceCallLane>>
TvwallView::DecoderLanes(const std::vector<int>& decoderRows) const
{
    // Gives one lane for each row passed, repeats included: rows 0, 0 and 1 give three entries.
    // Without a model the list is empty.
    std::vector<std::shared_ptr<CDeviceCallLane>> lanes;
    for (int row : decoderRows) {
        if (m_pDecoderModel != nullptr)
            lanes.push_back(CDeviceCallLane::OfDevice(m_pDecoderModel->GetDecoder(row).Lock()));
    }
    return lanes;
}

void TvwallView::ShowMessage(const QString& text)
{
    // Remembered so that a later success can withdraw exactly this text from the status strip.
    m_shownFailure = text;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowEventInformation(text, this, false);
}

void TvwallView::WithdrawShownFailure()
{
    // A success posts no notice of its own: the status strip stops showing the failure before it.
    if (m_shownFailure.isEmpty())
        return;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->WithdrawStatus(m_shownFailure);
    m_shownFailure.clear();
}

void TvwallView::OnBtnGoEditClick()
{
    Ui::TvwallViewClass& ui = *m_pUi;
    ui.m_pWgtOper->hide();
    ui.m_pWgtEditSave->show();
    ui.m_pWgtEdit->show();
    ui.m_pBtnDecoderManage->show();
    ui.m_pBtnModifyMode->show();
    ui.m_pLocationViewWidget->hide();
    UiToolkit::SetStyleProperty(ui.m_pBtnGoEdit, "selected", true);
    UiToolkit::SetStyleProperty(ui.m_pBtnGoOper, "selected", false);
    m_pScene->SetEditMode(true);
    // The model has to be in the tree before the filter below runs, as the filter returns at once
    // for another model.
    if (m_pDecoderModel != nullptr)
        ui.pView->setModel(m_pDecoderModel);
    ApplyOutputModeFilter();
    HidePtzPanel();
    // UpdateRight reads the page mode, so it has to be set first.
    m_nPageMode = ModeEdit;
    UpdateRight();
}

void TvwallView::OnBtnGoOperClick()
{
    Ui::TvwallViewClass& ui = *m_pUi;
    ui.m_pWgtEdit->hide();
    ui.m_pWgtEditSave->hide();
    ui.m_pWgtOper->show();
    ui.m_pBtnDecoderManage->hide();
    ui.m_pBtnModifyMode->hide();
    ui.m_pLocationViewWidget->show();
    UiToolkit::SetStyleProperty(ui.m_pBtnGoEdit, "selected", false);
    UiToolkit::SetStyleProperty(ui.m_pBtnGoOper, "selected", true);
    m_pScene->SetEditMode(false);
    if (QStandardItemModel* pCameras = m_context.Models()->GetModel(MODEL_TVWALL_STREAM))
        ui.pView->setModel(pCameras);
    if (auto* pCameras = qobject_cast<CGroupModel*>(
            m_context.Models()->GetModel(MODEL_TVWALL_STREAM))) {
        // This runs each time the page enters operation mode. The unique connection keeps a single
        // link, where otherwise one icon update would run the slot once for each switch made.
        connect(pCameras, &CGroupModel::SignalUpdateStreamIcon, this,
                &TvwallView::OnUpdateCameraState, Qt::UniqueConnection);
    }
    m_nPageMode = ModeOperation;
    UpdateRight();
    // Comes after UpdateRight, which enables buttons by user right; with no window selected they
    // have to go dark again.
    ForgetGoneWindow();
}

void TvwallView::ForgetGoneWindow()
{
    // Something to steer needs both a monitor on the wall and a current one, so the clean-up below
    // runs when either is missing.
    if (!WallMonitors().empty() && m_pScene->GetCurrentMonitor() != nullptr)
        return;
    // No window to start, stop or steer: nothing on the wall is marked as playing.
    ClearPlayingCameras();
    SetDecodeButtonState(ButtonsNoWindow);
    // Also takes the control away from the panel, since the window it steered is no longer there.
    HidePtzPanel(true);
}

void TvwallView::OnBtnShrinkClick()
{
    m_bLeftHidden = !m_bLeftHidden;
    m_pUi->m_pFrmGroup->setVisible(!m_bLeftHidden);
    // The arrow points the way the next click moves the list.
    UiToolkit::SetStyleProperty(m_pUi->m_pBtnShrink, "leftHidden", m_bLeftHidden);
}

void TvwallView::OnBtnDecoderManageClick()
{
    {
        // The block ends the dialog object before the filter runs, so decoders added or changed
        // while it was open are filtered as well.
        CDecodeDevManage decoders(m_context);
        decoders.ShowModal(this);
    }
    ApplyOutputModeFilter();
}

void TvwallView::SetOutputMode(int mode)
{
    // Sets just the value; the tree follows at the next ApplyOutputModeFilter.
    m_nOutputMode = mode;
}

void TvwallView::OnBtnModdifyModeClick()
{
    auto selector = std::make_unique<TvwallModeConfig>();
    selector->SetMode(m_nOutputMode);
    const int result = selector->Exec(this);
    // Read before the dialog object is released below.
    const int mode = selector->GetMode();
    selector.reset();
    // With a result other than 1, no mode picked, or no decoder in the tree, the old mode stays in
    // force and nothing is stored.
    if (result != 1 || mode == TvwallModeConfig::ModeNone || m_pDecoderModel == nullptr
        || m_pDecoderModel->GetDecoderCount() == 0)
        return;
    m_nOutputMode = mode;
    ApplyOutputModeFilter();
    // Handed to the control, from which the constructor reads it when the page is next built.
    if (m_pCtrl != nullptr)
        m_pCtrl->SetOutputMode(mode);
}

void TvwallView::ApplyOutputModeFilter()
{
    // In operation mode the tree shows cameras, and indexes of the decoder model would mean
    // nothing to it.
    if (m_pDecoderModel == nullptr || m_pUi->pView->model() != m_pDecoderModel)
        return;
    // Pairs of output type and whether its rows are hidden. Each mode names the same four types,
    // so it also undoes the mode before it: going from the BNC set to the VGA set hides type 0 and
    // shows 1, 2 and 3 again.
    std::vector<std::pair<int, bool>> steps;
    switch (m_nOutputMode) {
    case TvwallModeConfig::ModeBnc:
        steps = {{1, true}, {2, true}, {3, true}, {0, false}};
        break;
    case TvwallModeConfig::ModeVga:
        steps = {{0, true}, {1, false}, {2, false}, {3, false}};
        break;
    case TvwallModeConfig::ModeMixed:
        steps = {{0, false}, {1, false}, {2, false}, {3, false}};
        break;
    default:
        // An unknown mode leaves the rows as they are.
        return;
    }
    for (int row = 0; row < m_pDecoderModel->GetDecoderCount(); ++row) {
        const QModelIndex parent = m_pDecoderModel->DecoderItemIndex(row);
        for (const auto& [type, hidden] : steps) {
            QList<int> rows;
            m_pDecoderModel->GetOutputRowsByType(row, rows, type);
            for (int outputRow : rows)
                m_pUi->pView->setRowHidden(outputRow, parent, hidden);
        }
    }
}

QList<QModelIndex> TvwallView::TopLevelItems() const
{
    QList<QModelIndex> items;
    // The tree shows decoders in edit mode and camera groups in operation mode, so the page mode
    // decides which model the indexes come from.
    if (m_nPageMode == ModeEdit) {
        if (m_pDecoderModel != nullptr) {
            for (int row = 0; row < m_pDecoderModel->GetDecoderCount(); ++row)
                items << m_pDecoderModel->DecoderItemIndex(row);
        }
        return items;
    }
    auto* pCameras =
        qobject_cast<CGroupModel*>(m_context.Models()->GetModel(MODEL_TVWALL_STREAM));
    if (pCameras == nullptr)
        return items;
    std::vector<CHandle<Vantic::CGroup>> groups;
    m_context.Module<Vantic::CGroupMgr>()->GetAllGroups(groups);
    for (const CHandle<Vantic::CGroup>& hGroup : groups) {
        const QModelIndex index = pCameras->GetGroupIndex(hGroup);
        // A group the camera model does not list has no valid index and is left out.
        if (index.isValid())
            items << index;
    }
    return items;
}

void TvwallView::ItemRightClicked(QModelIndex& index)
{
    // The menu acts on whole top-level items, so a click on a child or on empty space does not
    // open it.
    if (!index.isValid() || index.parent().isValid())
        return;
    // Both start true and each item disproves one of them. With three items of which one is open,
    // both end false and neither entry is ticked.
    bool allExpanded = true;
    bool allCollapsed = true;
    for (const QModelIndex& item : TopLevelItems()) {
        if (m_pUi->pView->isExpanded(item))
            allCollapsed = false;
        else
            allExpanded = false;
    }
    const QIcon checked(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QIcon unchecked(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pExpandAction->setIcon(allExpanded ? checked : unchecked);
    m_pShrinkAction->setIcon(!allExpanded && allCollapsed ? checked : unchecked);
    m_pTreeMenu->popup(QCursor::pos());
}

void TvwallView::OnMenuTriggered()
{
    // One slot serves both entries: the expand action opens the items, the other one closes them.
    const bool expand = sender() == m_pExpandAction;
    for (const QModelIndex& item : TopLevelItems())
        m_pUi->pView->setExpanded(item, expand);
}

bool TvwallView::IsMonitorOnWall(int monitorNo) const
{
    for (const MonitorInfo* info : WallMonitors()) {
        if (info->GetMonitorNo() == monitorNo)
            return true;
    }
    return false;
}

bool TvwallView::HasFreeDecodeChannel(int decoderRow, int outputRow) const
{
    if (m_pDecoderModel == nullptr)
        return false;
    // Counted against the wall as it stands now, unsaved monitors included, so two drops in a row
    // cannot claim the same free channel.
    return TvwallLayoutLogic::HasFreeDecodeChannel(m_pDecoderModel->GetDecoder(decoderRow),
                                                   outputRow, WallMonitors(), decoderRow);
}

int TvwallView::GetUsedWindowCount(int decoderRow) const
{
    return TvwallLayoutLogic::GetUsedWindowCount(WallMonitors(), decoderRow);
}

void TvwallView::UpdateDecoderAvailability(int decoderRow)
{
    if (m_pDecoderModel == nullptr)
        return;
    const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(decoderRow);
    if (hDecoder.Empty())
        return;
    // A negative count is not passed on, and the windows then keep the availability they showed
    // before.
    const tagDecoderWindows windows = TvwallLayoutLogic::GetDecoderWindows(hDecoder);
    if (decoderRow >= 0 && windows.total >= 0 && windows.reserved >= 0)
        m_pScene->UpdateDecoderWindows(decoderRow, windows.total, windows.reserved);
}

void TvwallView::UpdateWallAvailability(const std::vector<MonitorInfo*>& monitors)
{
    // Several monitors can share a decoder, which is worked out once: rows 0, 0 and 2 lead to one
    // call for 0 and one for 2.
    std::vector<int> done;
    for (const MonitorInfo* info : monitors) {
        const int row = info->GetDecoderIndex();
        if (std::find(done.begin(), done.end(), row) != done.end())
            continue;
        done.push_back(row);
        UpdateDecoderAvailability(row);
    }
}

void TvwallView::EnableArrangeButtons(bool enable)
{
    Ui::TvwallViewClass& ui = *m_pUi;
    for (QWidget* button : {static_cast<QWidget*>(ui.m_pBtnAlignLeft),
                            static_cast<QWidget*>(ui.m_pBtnAlignRight),
                            static_cast<QWidget*>(ui.m_pBtnAlignTop),
                            static_cast<QWidget*>(ui.m_pBtnAlignBottom),
                            static_cast<QWidget*>(ui.m_pBtnSameHSpace),
                            static_cast<QWidget*>(ui.m_pBtnSameVSpace),
                            static_cast<QWidget*>(ui.m_pBtnSameWidth),
                            static_cast<QWidget*>(ui.m_pBtnSameHeight)})
        button->setEnabled(enable);
}

void TvwallView::ArrangeButtonsByMonitorCount()
{
    // Counts the monitors on the wall, not the selected ones. Arranging needs a reference and
    // another monitor, and the selector ignores a call with too few selected.
    EnableArrangeButtons(WallMonitors().size() >= 2);
}

void TvwallView::GetDropSignal(int decoderRow, int outputRow, void* /*source*/, QPoint pos)
{
    // A drop during a running call or save is ignored, so the wall does not change under the work
    // in progress.
    if (m_pDecoderModel == nullptr || IsBusy())
        return;
    const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(decoderRow);
    const CHandle<CDecOutput> hOutput = m_pDecoderModel->GetDecoderOutput(decoderRow, outputRow);
    if (hDecoder.Empty() || hOutput.Empty())
        return;
    const QModelIndex index =
        m_pDecoderModel->index(outputRow, 0, m_pDecoderModel->DecoderItemIndex(decoderRow));
    // Stays -1 when the kind cannot be read. Kinds 0 to 4 are accepted as outputs; other items in
    // the tree cannot become monitors.
    int itemType = -1;
    if (!index.isValid() || !m_pDecoderModel->GetItemKind(index, itemType) || itemType < 0
        || itemType > 4)
        return;
    // The number is made from decoder row and output row, so the same output yields the same
    // number again, and that is how a second drop of it is noticed.
    const int monitorNo = MonitorInfo::MakeMonitorNo(decoderRow, outputRow);
    if (IsMonitorOnWall(monitorNo)) {
        ShowMessage(tr("The monitor existing."));
        return;
    }
    if (!HasFreeDecodeChannel(decoderRow, outputRow)) {
        ShowMessage(tr("No Available Decode Channels."));
        return;
    }
    // A decoder of this kind may have one output on the wall, so a monitor of the same decoder row
    // is enough to refuse the drop, whichever output it shows.
    if (hDecoder->GetDecoderKind() == TvwallLayoutLogic::kSingleOutputDecoderKind) {
        for (const MonitorInfo* info : WallMonitors()) {
            if (info->GetDecoderIndex() == decoderRow) {
                ShowMessage(tr("VQ7100RT only support output at the same time."));
                return;
            }
        }
    }
    auto info = std::make_unique<MonitorInfo>();
    info->SetDecoderIndex(decoderRow);
    info->SetOutputIndex(outputRow);
    info->SetMonitorNo(monitorNo);
    // The record counts output kinds from 1 and the tree from 0, so item kind 0 is stored as 1.
    info->SetOutputKind(itemType + 1);
    info->SetName(std::string(hDecoder->GetDecoderInfo()->Name) + "_"
                  + hOutput->GetDecOutputInfo()->Name);
    // The drop gives a position but no size, so width and height go in as 0.
    info->SetRect(MonitorRect(pos.x(), pos.y(), 0, 0));
    m_pScene->AddMonitor(info);
    const std::vector<MonitorInfo*> wall = WallMonitors();
    // The new monitor uses decode channels, so the other monitors of its decoder have to learn
    // what is left.
    UpdateWallAvailability(wall);
    EnableArrangeButtons(wall.size() != 1);
}

void TvwallView::SelectMonitor(MonitorInfo* info)
{
    Ui::TvwallViewClass& ui = *m_pUi;
    if (info == nullptr || m_pDecoderModel == nullptr)
        return;
    const CHandle<CDecOutput> hOutput =
        m_pDecoderModel->GetDecoderOutput(info->GetDecoderIndex(), info->GetOutputIndex());
    if (hOutput.Empty())
        return;
    // All four go dark first, then the divisions this output supports are lit. An output that
    // lists 1 and 4 leaves 9 and 16 disabled, and a division without a button is passed over.
    ui.m_pBtnSplit1->setEnabled(false);
    ui.m_pBtnSplit4->setEnabled(false);
    ui.m_pBtnSplit9->setEnabled(false);
    ui.m_pBtnSplit16->setEnabled(false);
    for (int division : hOutput->GetDivisions()) {
        switch (division) {
        case 1:
            ui.m_pBtnSplit1->setEnabled(true);
            break;
        case 4:
            ui.m_pBtnSplit4->setEnabled(true);
            break;
        case 9:
            ui.m_pBtnSplit9->setEnabled(true);
            break;
        case 16:
            ui.m_pBtnSplit16->setEnabled(true);
            break;
        default:
            break;
        }
    }
}

void TvwallView::DisableDivision()
{
    m_pUi->m_pBtnSplit1->setEnabled(false);
    m_pUi->m_pBtnSplit4->setEnabled(false);
    m_pUi->m_pBtnSplit9->setEnabled(false);
    m_pUi->m_pBtnSplit16->setEnabled(false);
}

void TvwallView::SplitCurrent(int count)
{
    MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr || m_pDecoderModel == nullptr
        || m_pDecoderModel->GetDecoder(current->GetDecoderIndex()).Empty())
        return;
    // Another split changes how many windows the decoder has to serve, so its availability is
    // worked out again once the new count is set.
    const int row = current->GetDecoderIndex();
    m_pScene->SetCurrentWindowCount(count);
    UpdateDecoderAvailability(row);
}

void TvwallView::OnBtnSplit1Click() { SplitCurrent(1); }
void TvwallView::OnBtnSplit4Click() { SplitCurrent(4); }
void TvwallView::OnBtnSplit9Click() { SplitCurrent(9); }
void TvwallView::OnBtnSplit16Click() { SplitCurrent(16); }
// The numbers are operation codes of ArrangeMonitors and have to agree with it. 1 to 4 align, 7
// and 8 even out the spacing, 9 and 10 match the size.
void TvwallView::OnBtnAlignLeftClick() { m_pScene->ArrangeMonitors(1); }
void TvwallView::OnBtnAlignRightClick() { m_pScene->ArrangeMonitors(2); }
void TvwallView::OnBtnAlignTopClick() { m_pScene->ArrangeMonitors(3); }
void TvwallView::OnBtnAlignBottomClick() { m_pScene->ArrangeMonitors(4); }
void TvwallView::OnBtnSameVSpace() { m_pScene->ArrangeMonitors(7); }
void TvwallView::OnBtnSameHSpace() { m_pScene->ArrangeMonitors(8); }
void TvwallView::OnBtnSameWidth() { m_pScene->ArrangeMonitors(9); }
void TvwallView::OnBtnSameHeight() { m_pScene->ArrangeMonitors(10); }

void TvwallView::MonitorClosed(int /*monitorNo*/)
{
    // The closed monitor gave channels back, which the remaining monitors of the same decoder can
    // now use.
    const std::vector<MonitorInfo*> wall = WallMonitors();
    UpdateWallAvailability(wall);
    EnableArrangeButtons(wall.size() >= 2);
}

int TvwallView::GetChangeKind() const
{
    // Compares the live wall with the saved layout; the result decides whether a save has anything
    // to write.
    return TvwallLayoutLogic::GetChangeKind(WallMonitors(), m_layout.GetSaved());
}

void TvwallView::OnBtnMonitorSaveClick()
{
    if (IsBusy() || m_pCtrl == nullptr)
        return;
    const int kind = GetChangeKind();
    if (kind == TVWALL_CHANGE_NONE) {
        // Nothing to write; the end still waits for the control work queued before it (a
        // removed decoder), so a finished save always means the control is up to date.
        m_pCalls
            ->Call([]() { return true; })
            .OnResult([this](bool) {
                OnBtnGoOperClick();
                emit SignalSaveEnded(true);
            })
            .OnEnd([this](DeviceCallEnd) { emit SignalSaveEnded(false); })
            .Start();
        return;
    }
    // The job works on copies, because the records in the scene belong to the page.
    std::vector<MonitorInfo> copies;
    std::vector<int> decoderRows;
    for (const MonitorInfo* info : WallMonitors()) {
        copies.emplace_back(*info);
        // The rows name the decoders whose lanes the save has to wait for.
        decoderRows.push_back(info->GetDecoderIndex());
    }
    // The wall is locked until the decoders and the database answered: what they take is
    // what the page keeps as saved.
    SetSaving(true);
    // Shared by the job, the end handler and the follow-up job. It stays empty until SaveWall has
    // returned, and it is filled even when the page has stopped waiting for the call, which is how
    // a late outcome is still found.
    auto pOutcome = std::make_shared<std::optional<TvwallLayoutLogic::SaveOutcome>>();
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    const std::vector<MonitorInfo> saved = m_layout.GetSaved();
    m_pCalls
        ->Call([pCtrl, copies, kind, saved, pOutcome]() {
            // Once the wait ended (Cancel, time-out) the gate lets no further decoder be sent
            // its part.
            *pOutcome = TvwallLayoutLogic::SaveWall(*pCtrl, copies, kind, saved);
            // First for the pointer, then for the optional, which was filled by the assignment
            // above.
            return **pOutcome;
        })
        .Busy(tr("Saving..."))
        .OnResult([this](TvwallLayoutLogic::SaveOutcome outcome) { EndSave(outcome); })
        // It never overwrites what a write another screen left with one of the decoders is
        // about to change.
        .AlsoOnLanes(DecoderLanes(decoderRows))
        .OnEnd([this, pOutcome](DeviceCallEnd end, const CDeviceCallToken& call) {
            // Whether the work had begun decides the rest. Once it has, a decoder may already hold
            // its part, so the wall has to stay locked until the outcome is known.
            if (call.WorkBegan()) {
                AwaitAbandonedSave(pOutcome, end, call.Gate());
                return;
            }
            // It never started: nothing left, the wall is as it was.
            SetSaving(false);
            EndUnsentSave(end);
        })
        .Start();
}

// The job queued here does no work of its own. It comes up after the save has left the lane, and
// so finds the outcome filled in, or empty if SaveWall never ran. The gate is passed along because
// it noted which decoders were not sent their part.
void TvwallView::AwaitAbandonedSave(
    const std::shared_ptr<std::optional<TvwallLayoutLogic::SaveOutcome>>& pOutcome,
    DeviceCallEnd end, std::shared_ptr<const Vantic::CDeviceWriteGate> pGate)
{
    // The wait ended, the decoder being sent its part may still take it: the wall stays
    // locked, and what the decoders answer is what the page shows, once the save has left
    // the lane.
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(tr("The layout is still being saved. The wall can be "
                                      "edited again once the decoders answer."),
                                   this);
    // It waits as long as the save takes: the wall unlocks only once the save has ended.
    m_pCalls->Call([pOutcome]() { return *pOutcome; })
        .InBackground()
        .NoTimeout()
        .OnResult([this, end, pGate](std::optional<TvwallLayoutLogic::SaveOutcome> outcome) {
            if (outcome)
                EndSave(*outcome, end, pGate.get());
            else
                SetSaving(false); // it never ran: nothing changed
        })
        .Start();
}

void TvwallView::EndUnsentSave(DeviceCallEnd end)
{
    ShowMessage(CDeviceCallQueue::NotSentText(end));
    emit SignalSaveEnded(false);
    // m_bSaving has to be off by now, which both callers see to; otherwise the deferred work would
    // put itself back in the queue.
    RunAfterSave();
}

void TvwallView::EndSave(const TvwallLayoutLogic::SaveOutcome& outcome, DeviceCallEnd end,
                         const Vantic::CDeviceWriteGate* pGate)
{
    // The lock goes first, on success and failure alike, as the steps below switch modes and run
    // deferred work that would otherwise be held back.
    SetSaving(false);
    if (!outcome.saved) {
        if (CErrorTextMgr* pTexts = m_context.ErrorTexts()) {
            // One 64-bit value carries two 32-bit codes, the upper half first. 0x0000000200000007
            // is split into 2 and 7.
            const uint64_t code = outcome.errorCode;
            ShowMessage(CBusinessInterfaceMgr::BuildErrorText(
                *pTexts, static_cast<int>(static_cast<uint32_t>(code >> 32)),
                static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)),
                tr("Dynamic decode configuration save failed!"), QString()));
        }
        emit SignalSaveEnded(false);
        RunAfterSave();
        return;
    }
    // What the gate noted, by decoder row, names the decoders not sent their part (a save
    // that ran to its end sent every decoder its part).
    CDeviceWriteEnd::tagState state;
    // Without a gate the save ran to its end: the state stays at its default, the list of unsent
    // rows is empty, and each monitor counts as sent.
    if (pGate != nullptr)
        state = CDeviceWriteEnd::StateOf(*pGate, nullptr);
    const std::vector<int>& unsentRows = state.notSent;
    // Rows were left out and nothing at all was sent, so this is reported like a save that never
    // started.
    if (!unsentRows.empty() && !state.anySent) {
        EndUnsentSave(end);
        return;
    }
    const auto unsent = [&unsentRows](const MonitorInfo& info) {
        return std::find(unsentRows.begin(), unsentRows.end(), info.GetDecoderIndex())
               != unsentRows.end();
    };
    // The save cleared what the windows decode: each monitor of the wall it reached takes
    // it by its number, and the saved layout is what was stored.
    std::vector<MonitorInfo> saved = outcome.monitors;
    std::vector<MonitorInfo*> pointers;
    for (MonitorInfo& info : saved) {
        // Unsent monitors go into the snapshot as well, but their live records are skipped below.
        pointers.push_back(&info);
        if (unsent(info))
            continue;
        MonitorInfo* wall = FindWallMonitor(info.GetMonitorNo());
        // The null test sits in the loop condition, so a number no longer on the wall copies
        // nothing.
        for (int window = 0; wall != nullptr && window < Vantic::kMonitorMaxWindows; ++window) {
            wall->SetWindowDecodeState(window, info.GetWindowDecodeState(window));
            wall->SetCycleWindow(window, info.IsCycleWindow(window));
        }
    }
    // The pointers lead into the local vector above, which ends with this method, so the layout
    // has to keep copies of the records.
    SaveMonitorSnapshot(pointers);
    WithdrawShownFailure();
    WriteOperationLog(kLogLayoutSaved, QT_TRANSLATE_NOOP("QObject", "Dynamic Decode configuration"));
    if (!unsentRows.empty()) {
        // The monitors not sent keep their edits: the page stays in edit mode with them.
        QStringList sentNames;
        QStringList unsentNames;
        for (const MonitorInfo* info : WallMonitors())
            (unsent(*info) ? unsentNames : sentNames)
                << QString::fromStdString(info->GetName());
        // Both names go in through one call to arg, so a percent sign inside a monitor name is not
        // taken for a place marker.
        ShowMessage(tr("Layout saved on %1; not sent to %2.")
                        .arg(sentNames.join(QStringLiteral(", ")),
                             unsentNames.join(QStringLiteral(", "))));
        // Reported as not saved although some decoders took their part, because there are still
        // edits left to save.
        emit SignalSaveEnded(false);
        RunAfterSave();
        return;
    }
    // The page changes mode first, then listeners are told, and the decoder changes held back come
    // last, so they meet a wall that matches what was stored.
    OnBtnGoOperClick();
    emit SignalSaveEnded(true);
    RunAfterSave();
}

void TvwallView::SetSaving(bool saving)
{
    // Set before UpdateRight, which reads it to lock or release the page.
    m_bSaving = saving;
    UpdateRight();
    // The split buttons follow the current monitor, not the rights.
    if (saving || m_pScene->GetCurrentMonitor() == nullptr)
        DisableDivision();
    else
        SelectMonitor(m_pScene->GetCurrentMonitor());
}

bool TvwallView::DeferWhileSaving(std::function<void()> work)
{
    // True means the work was taken over and the caller has to return at once. With no save
    // running nothing is stored and the caller goes on itself.
    if (!m_bSaving)
        return false;
    m_afterSave.push_back(std::move(work));
    return true;
}

void TvwallView::RunAfterSave()
{
    // Decoder changes that came during the save reach the wall the save left.
    std::vector<std::function<void()>> deferred;
    // Swapped out before the walk, so work that has to be deferred again lands in the fresh list
    // and not in the one being walked.
    deferred.swap(m_afterSave);
    for (const std::function<void()>& work : deferred)
        work();
}

void TvwallView::OnBtnCancelClick()
{
    // The wall goes back to the saved layout before the page leaves edit mode, so the mode switch
    // sees the restored monitors.
    RestoreMonitors(m_layout.GetSaved());
    OnBtnGoOperClick();
}

void TvwallView::RestoreMonitors(const std::vector<MonitorInfo>& monitors)
{
    const std::vector<MonitorInfo> saved = monitors; // the wall's removal may touch the source
    // The loop walks a list of its own, so removing monitors does not disturb it, and each number
    // is read before its record goes.
    for (const MonitorInfo* info : WallMonitors())
        m_pScene->RemoveMonitor(info->GetMonitorNo());
    for (const MonitorInfo& info : saved) {
        auto copy = std::make_unique<MonitorInfo>(info);
        m_pScene->AddMonitor(copy);
    }
    const std::vector<MonitorInfo*> wall = WallMonitors();
    UpdateWallAvailability(wall);
    ArrangeButtonsByMonitorCount();
    if (m_pCtrl != nullptr) {
        // The control is handed the restored wall too, as copies, since the job runs later and the
        // scene may have changed by then.
        std::vector<MonitorInfo> copies;
        for (const MonitorInfo* info : wall)
            copies.emplace_back(*info);
        Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
        m_pCalls->Post([pCtrl, copies]() mutable {
            // SetMonitors takes pointers, and they are made inside the job so that they lead to
            // the job's own copies, not to the page's local list.
            std::vector<MonitorInfo*> pointers;
            for (MonitorInfo& info : copies)
                pointers.push_back(&info);
            pCtrl->SetMonitors(pointers);
        });
    }
}

void TvwallView::SaveMonitorSnapshot(const std::vector<MonitorInfo*>& monitors)
{
    m_layout.SaveSnapshot(monitors);
}

void TvwallView::AddDecoder(const CHandle<CDecoder>& hDecoder)
{
    // The empty handle is tested first, so one never ends up among the deferred work.
    if (hDecoder.Empty() || DeferWhileSaving([this, hDecoder] { AddDecoder(hDecoder); }))
        return;
    if (m_pCtrl != nullptr) {
        Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
        // Queued in the order the decoders arrive, and ahead of calls made later that count on the
        // control knowing them.
        m_pCalls->Post([pCtrl, hDecoder]() { pCtrl->AddDecoder(hDecoder); });
    }
    if (m_pDecoderModel != nullptr)
        m_pDecoderModel->AddDecoder(hDecoder);
    // The new decoder brings rows the filter has not seen yet.
    ApplyOutputModeFilter();
}

void TvwallView::RemoveDecoder(const CHandle<CDecoder>& hDecoder)
{
    if (m_pDecoderModel == nullptr
        || DeferWhileSaving([this, hDecoder] { RemoveDecoder(hDecoder); }))
        return;
    // Row and monitor numbers have to be read before the model drops the decoder, because
    // afterwards the row belongs to the one behind it.
    const int row = m_pDecoderModel->FindDecoder(hDecoder);
    if (row < 0)
        return;
    if (m_pCtrl != nullptr) {
        Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
        m_pCalls->Post([pCtrl, hDecoder]() { pCtrl->RemoveDecoder(hDecoder); });
    }
    std::vector<int> monitorNos;
    m_pScene->GetDecoderMonitorNos(row, monitorNos);
    m_pDecoderModel->RemoveDecoder(hDecoder);
    for (int monitorNo : monitorNos)
        m_pScene->RemoveMonitor(monitorNo);
    // The rows behind it moved up: so do their monitors, on the wall and in the saved
    // layout, which otherwise keeps what it had.
    m_pScene->MoveUpDecodersBehind(row);
    // With rows 0 to 3, removing row 1 turns 2 and 3 into 1 and 2. The monitors of the removed row
    // are gone from the wall by then, so they do not mix with those moving up.
    m_layout.RemoveDecoderRow(row);
    UpdateWallAvailability(WallMonitors());
    ArrangeButtonsByMonitorCount();
    // The current monitor may have been one of those removed.
    ForgetGoneWindow();
}

void TvwallView::UpdateDecoder(const CHandle<CDecoder>& hDecoder)
{
    if (m_pDecoderModel == nullptr
        || DeferWhileSaving([this, hDecoder] { UpdateDecoder(hDecoder); }))
        return;
    const int row = m_pDecoderModel->FindDecoder(hDecoder);
    if (row < 0)
        return;
    m_pDecoderModel->RefreshDecoder(hDecoder);
    std::vector<int> monitorNos;
    m_pScene->GetDecoderMonitorNos(row, monitorNos);
    for (int monitorNo : monitorNos) {
        // A monitor is tied to its output by row, and the outputs have changed, so the old ties no
        // longer hold. It leaves the saved layout as well, or Cancel would bring it back.
        m_pScene->RemoveMonitor(monitorNo);
        m_layout.RemoveSaved(monitorNo);
    }
    ArrangeButtonsByMonitorCount();
    ForgetGoneWindow();
    ApplyOutputModeFilter();
}

void TvwallView::EnableAllControls(bool enable)
{
    Ui::TvwallViewClass& ui = *m_pUi;
    // Switches these controls as one block; UpdateRight calls it first and then corrects the
    // exceptions.
    const QList<QWidget*> controls = {
        ui.m_pBtnAlarm,      ui.m_pBtnAlignBottom, ui.m_pBtnAlignLeft,   ui.m_pBtnAlignRight,
        ui.m_pBtnAlignTop,   ui.m_pBtnCancel,      ui.m_pBtnCycle,       ui.m_pBtnDecoderManage,
        ui.m_pBtnGoEdit,     ui.m_pBtnGoOper,      ui.m_pBtnModifyMode,  ui.m_pBtnPauseCycle,
        ui.m_pBtnPreview,    ui.m_pBtnPtz,         ui.m_pBtnSameHeight,  ui.m_pBtnSameHSpace,
        ui.m_pBtnSameVSpace, ui.m_pBtnSameWidth,   ui.m_pBtnSave,        ui.m_pBtnShrink,
        ui.m_pBtnStart,      ui.m_pBtnStop,        ui.pView};
    for (QWidget* control : controls)
        control->setEnabled(enable);
}

void TvwallView::UpdateRight()
{
    Vantic::CUserMgr* pUsers = m_context.Module<Vantic::CUserMgr>();
    // Without a user manager neither right is given, and the page stays locked.
    const bool screen =
        pUsers != nullptr && pUsers->HasPermission(Vantic::PERMISSION_TVWALL_CONFIG, -1);
    const bool operate =
        pUsers != nullptr && pUsers->HasPermission(Vantic::PERMISSION_OPERATE_TVWALL, -1);
    const bool edit = m_nPageMode == ModeEdit;
    if (m_bSaving) {
        // Nothing on the wall changes while the decoders take the layout.
        EnableAllControls(false);
        m_pScene->setEnabled(false);
        m_pScene->DisableMonitorEdit();
        return;
    }
    // Usable when the right fits the mode, or when both rights are held. A user with just the
    // configuration right can work in edit mode, but in operation mode gets only the button that
    // leads there.
    const bool usable = (screen && operate) || (screen && edit) || (operate && !edit);
    EnableAllControls(usable);
    m_pScene->setEnabled(usable);
    if (usable)
        m_pScene->EnableMonitorEdit();
    else
        m_pScene->DisableMonitorEdit();
    if (!screen && !operate) {
        m_pUi->m_pBtnGoEdit->setEnabled(false);
        m_pUi->m_pBtnCancel->setEnabled(false);
    } else if (screen && !operate) {
        if (!edit)
            m_pUi->m_pBtnGoEdit->setEnabled(true);
    } else if (!screen && operate) {
        // An operator without the configuration right who finds the page in edit mode can still
        // press Cancel, the way back to operation mode.
        if (edit)
            m_pUi->m_pBtnCancel->setEnabled(true);
        else
            m_pUi->m_pBtnGoEdit->setEnabled(false);
    }
    // The block switch above pays no heed to the number of monitors, so the arrange buttons are
    // set again by count.
    if (screen)
        ArrangeButtonsByMonitorCount();
    if (operate) {
        // The decoding buttons offer what the selected window allows, not all of them.
        if (const MonitorInfo* current = m_pScene->GetCurrentMonitor())
            OperatorSceneMonitorAreaClick(current->GetMonitorNo(), current->GetSelectedWindow());
        else
            SetDecodeButtonState(m_nButtonState);
    }
}

void TvwallView::hideEvent(QHideEvent* event)
{
    // The panel is placed in screen coordinates as a window of its own, so it has to be hidden
    // along with the page.
    HidePtzPanel();
    CBaseFrame::hideEvent(event);
}

MonitorInfo* TvwallView::FindWallMonitor(int monitorNo) const
{
    // Result handlers keep a number and come here for the record, because the monitor may have
    // been removed while they waited. They have to expect null.
    for (MonitorInfo* info : WallMonitors()) {
        if (info->GetMonitorNo() == monitorNo)
            return info;
    }
    return nullptr;
}

void TvwallView::SetDecodeButtonState(int state)
{
    Ui::TvwallViewClass& ui = *m_pUi;
    bool start = false;
    bool stop = false;
    bool cycle = false;
    bool pause = false;
    bool ptz = false;
    // Preview and alarm roles can be set on any selected window, playing or not, so these two go
    // dark just when there is no window.
    bool modes = true;
    switch (state) {
    case ButtonsNotDecoding:
        start = true;
        break;
    case ButtonsSingle:
        stop = ptz = true;
        break;
    case ButtonsCyclePaused:
        stop = cycle = ptz = true;
        break;
    case ButtonsCycling:
        // PTZ is offered while cycling too, because opening the panel pauses the cycle first.
        stop = pause = ptz = true;
        break;
    case ButtonsNoWindow:
        modes = false;
        break;
    default:
        return;
    }
    // Remembered so that UpdateRight can put the same state back after it has enabled the whole
    // block and no monitor is current. An unknown state returns above and changes neither this nor
    // the buttons.
    m_nButtonState = state;
    ui.m_pBtnStart->setEnabled(start);
    ui.m_pBtnStop->setEnabled(stop);
    ui.m_pBtnCycle->setEnabled(cycle);
    ui.m_pBtnPauseCycle->setEnabled(pause);
    ui.m_pBtnPtz->setEnabled(ptz);
    ui.m_pBtnPreview->setEnabled(modes);
    ui.m_pBtnAlarm->setEnabled(modes);
}

void TvwallView::WriteOperationLog(int type, const char* content)
{
    // Keeps its default values when there is no user manager; the entry is written all the same.
    Vantic::USER_DATA user;
    if (Vantic::CUserMgr* pUsers = m_context.Module<Vantic::CUserMgr>())
        pUsers->GetCurrentUser(user);
    // The text arrives untranslated, marked at the call with the context QObject. The lookup here
    // has to use that same context to find the translation.
    if (Vantic::CLocalLogMgr* pLog = m_context.Module<Vantic::CLocalLogMgr>())
        pLog->InsertOperationLog(-1, -1, -1, QDateTime::currentSecsSinceEpoch(), type,
                                 QObject::tr(content).toStdString(), user.LSH, false, -1, false,
                                 -1);
}

// Runs one operation on the selected window of a monitor. The job gets the control and a copy of
// the record; done gets the result and the live record, or null if the monitor has gone. Whichever
// handler ends the call sends SignalWindowOperationEnded once. done is not called when the decoder
// left the write unanswered, nor when its answer came after the wait had ended with success.
// Without a control nothing happens at all.
void TvwallView::RunWindowJob(const MonitorInfo& monitor, const QString& what, WindowJob job,
                              std::function<void(int, MonitorInfo*)> done, bool stop)
{
    if (m_pCtrl == nullptr)
        return;
    struct Outcome
    {
        // Starts as failed, so the early return in the job below counts as a failure.
        int result = Vantic::TVWALL_RESULT_FAILED;
        MonitorInfo monitor;
        bool held = false; // failed as a write the decoder did not answer
    };
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    // The number is kept, not the pointer, as the monitor may be removed before the result
    // arrives.
    const int monitorNo = monitor.GetMonitorNo();
    // A copied record forgets its selected window: it travels beside it.
    const int selected = monitor.GetSelectedWindow();
    const CHandle<CDecoder> hDecoder = m_pDecoderModel != nullptr
                                           ? m_pDecoderModel->GetDecoder(monitor.GetDecoderIndex())
                                           : CHandle<CDecoder>();
    m_pCalls
        ->Call([pCtrl, copy = MonitorInfo(monitor), selected, job, hDecoder]() mutable {
            copy.SetSelectedWindow(selected);
            Outcome outcome;
            // The call waits for the decoder's lane: a decoder list changed meanwhile leaves
            // the window on no decoder of its own.
            if (pCtrl->GetDecoder(copy.GetDecoderIndex()) != hDecoder)
                return outcome;
            outcome.result = job(*pCtrl, copy);
            outcome.monitor = copy;
            // Asked here inside the job, while its gate is bound; the result handler could no
            // longer find out.
            outcome.held = outcome.result != Vantic::TVWALL_RESULT_OK && HeldHere();
            return outcome;
        })
        .OnResult([this, what, monitorNo, done](Outcome outcome) {
            // The library gave up waiting: no failure, the decoder may still do it.
            if (outcome.held) {
                ShowMessage(what + QLatin1Char(' ')
                            + CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                emit SignalWindowOperationEnded(Vantic::TVWALL_RESULT_FAILED);
                return;
            }
            // The states go onto the live record before done is called, since the callbacks save a
            // snapshot of the wall and look up what the window plays. After a failure the record
            // stays as it was.
            MonitorInfo* wall = FindWallMonitor(monitorNo);
            if (wall != nullptr && outcome.result == Vantic::TVWALL_RESULT_OK)
                TakeWindowStates(outcome.monitor, *wall);
            done(outcome.result, wall);
            emit SignalWindowOperationEnded(outcome.result);
        })
        // It waits for what another screen left with the decoder.
        .AlsoOnLanes({CDeviceCallLane::OfDevice(hDecoder.Lock())})
        // The decoder did not answer in time: what it may still do, or that nothing left
        // (a stop always leaves).
        .OnEnd([this, what, stop, monitorNo, done](DeviceCallEnd end,
                                                   const CDeviceCallToken& call) {
            // A refusal that came before the end is the refusal; a window the decoder took
            // keeps the states the wall shows, which the next read brings up to date.
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            // A definite answer counts for more than the ended wait: a refusal takes the normal
            // failure path through done. A stop skips both tests and goes on to the message for an
            // unconfirmed write.
            if (!stop && fate == Vantic::DeviceWriteFate::Refused) {
                done(Vantic::TVWALL_RESULT_FAILED, FindWallMonitor(monitorNo));
                emit SignalWindowOperationEnded(Vantic::TVWALL_RESULT_FAILED);
                return;
            }
            if (!stop && fate == Vantic::DeviceWriteFate::Answered) {
                emit SignalWindowOperationEnded(Vantic::TVWALL_RESULT_OK);
                return;
            }
            ShowMessage(what + QLatin1Char(' ')
                        + (stop ? CDeviceCallQueue::UnconfirmedText(end, call)
                                : CDeviceWriteEnd::ActionText(end, call, QString(), QString())));
            emit SignalWindowOperationEnded(Vantic::TVWALL_RESULT_FAILED);
        })
        .Start();
}

void TvwallView::ShowPlayingCameras(int monitorNo, int window)
{
    const MonitorInfo* info = FindWallMonitor(monitorNo);
    if (info == nullptr || window < 0 || m_pCtrl == nullptr)
        return;
    // State 0 means the window is decoding. For an idle window the job returns an empty list,
    // which clears the marks in the camera tree.
    const bool decoding = info->GetWindowDecodeState(window) == 0;
    const int decoderIndex = info->GetDecoderIndex();
    const int outputIndex = info->GetOutputIndex();
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    m_pCalls
        ->Call([pCtrl, decoding, decoderIndex, outputIndex, window]() {
            std::vector<CHandle<Vantic::CStream>> streams;
            if (decoding)
                pCtrl->GetWindowStreamsOf(streams, decoderIndex, outputIndex, window);
            return streams;
        })
        .InBackground()
        .OnResult([this](std::vector<CHandle<Vantic::CStream>> streams) {
            // The model is fetched when the result arrives, and the cast skips a model of another
            // class.
            if (auto* pCameras = qobject_cast<CTvwallStreamModel*>(
                    m_context.Models()->GetModel(MODEL_TVWALL_STREAM)))
                pCameras->SetPlayingStreams(streams);
        })
        .Start();
}

void TvwallView::ClearPlayingCameras()
{
    if (auto* pCameras =
            qobject_cast<CTvwallStreamModel*>(m_context.Models()->GetModel(MODEL_TVWALL_STREAM)))
        pCameras->SetPlayingStreams({});
}

void TvwallView::MonitorRegionShow(int groupRow, int streamRow, void* /*source*/)
{
    auto* pGroups = qobject_cast<CGroupModel*>(m_context.Models()->GetModel(MODEL_GROUP));
    if (pGroups == nullptr)
        return;
    // A row of 0 or more means one camera was dropped; a negative row means the whole group.
    if (streamRow >= 0) {
        const CHandle<Vantic::CStream> hStream = pGroups->GetStream(groupRow, streamRow);
        if (hStream.Empty())
            return;
        const QString prefix = tr("Start Dynamic Decode") + QLatin1Char(' ');
        // Checked before a job is queued, so these cases are answered at once without a call to
        // the decoder.
        if (!hStream->IsOnline()) {
            ShowMessage(prefix + tr("Camera is not online."));
            return;
        }
        CHandle<Vantic::CChannel> hChannel = hStream->GetChannel();
        if (!hChannel.Empty()
            && hChannel->GetChannelInfo()->ChannelType == Vantic::CHANNEL_TYPE_ZERO) {
            ShowMessage(prefix + tr("Zero channel is not support."));
            return;
        }
        StartDrop({hStream}, false);
        return;
    }
    // A group row that is no longer valid leaves the list empty, and StartDrop then reports the
    // failure.
    std::vector<CHandle<Vantic::CStream>> streams;
    if (pGroups->index(groupRow, 0).isValid())
        streams = pGroups->GetGroupStreams(groupRow);
    // A group of one camera is tested for the zero channel here, as nothing else would be left to
    // play.
    if (streams.size() == 1) {
        CHandle<Vantic::CChannel> hChannel = streams[0]->GetChannel();
        if (!hChannel.Empty()
            && hChannel->GetChannelInfo()->ChannelType == Vantic::CHANNEL_TYPE_ZERO) {
            ShowMessage(tr("Start Cycle Decode") + QLatin1Char(' ')
                        + tr("Zero channel is not support."));
            return;
        }
    }
    StartDrop(streams, true);
}

void TvwallView::StartDrop(const std::vector<CHandle<Vantic::CStream>>& streams, bool group)
{
    const QString prefix =
        (group ? tr("Start Cycle Decode") : tr("Start Dynamic Decode")) + QLatin1Char(' ');
    // The drop plays on the current monitor. The empty test also covers the access to streams[0]
    // further down.
    const MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr || streams.empty()) {
        ShowMessage(prefix + tr("Unknow error!"));
        emit SignalWindowOperationEnded(Vantic::TVWALL_RESULT_FAILED);
        return;
    }
    // The callback needs just the number of cameras, so it does not have to hold the list.
    const std::size_t count = streams.size();
    RunWindowJob(
        *current, prefix.trimmed(),
        [streams, group](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) {
            // A group goes through the cycle call even with one camera in it; a single drop uses
            // the first and only stream.
            return group ? ctrl.StartCycleDecode(streams, &monitor, Vantic::TVWALL_CYCLE_ON)
                         : ctrl.StartDynamicDecode(streams[0], &monitor);
        },
        [this, prefix, count, group](int result, MonitorInfo* wall) {
            switch (result) {
            case Vantic::TVWALL_RESULT_OK:
                break;
            case Vantic::TVWALL_RESULT_NO_DECODE_CHANNEL:
                ShowMessage(prefix + tr("Can not get enable decode channel!"));
                // Each failure returns here, so the snapshot, the buttons and the log keep what
                // they had.
                return;
            case Vantic::TVWALL_RESULT_LOGIN_FAILED:
                ShowMessage(prefix + tr("Login failed!"));
                return;
            default:
                ShowMessage(prefix + tr("Unknow error!"));
                return;
            }
            // What now plays becomes part of the saved layout, so a later Cancel restores the wall
            // with it.
            SaveMonitorSnapshot(WallMonitors());
            WithdrawShownFailure();
            // A group of one has nothing to cycle through, so buttons and log treat it as a single
            // camera.
            const bool cycle = group && count > 1;
            SetDecodeButtonState(cycle ? ButtonsCycling : ButtonsSingle);
            if (wall != nullptr)
                ShowPlayingCameras(wall->GetMonitorNo(), wall->GetSelectedWindow());
            WriteOperationLog(cycle ? kLogStartCycle : kLogStartDynamic,
                              cycle ? QT_TRANSLATE_NOOP("QObject", "Start Cycle Decode") : QT_TRANSLATE_NOOP("QObject", "Start Dynamic Decode"));
            UpdatePtzPanel(wall);
        });
}

void TvwallView::OnBtnStartClick()
{
    const MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr)
        return;
    // Window, cycle flag and loop state are read now and captured, so job and callback judge by
    // the state at the click even if another window is selected meanwhile.
    const int window = current->GetSelectedWindow();
    const bool cycle = current->IsCycleWindow(window);
    const int loopState = current->GetWindowLoopState(window);
    // A cycle window has to be marked as running (0) or paused (1); with another loop state there
    // is nothing to start it as.
    if (cycle && loopState != 0 && loopState != 1)
        return;
    RunWindowJob(
        *current, cycle ? tr("Start Cycle Decode") : tr("Start Dynamic Decode"),
        [window, cycle, loopState](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) {
            std::vector<CHandle<Vantic::CStream>> streams;
            // The cameras come from the control, which knows what was last assigned to this
            // window.
            ctrl.GetWindowStreamsOf(streams, monitor.GetDecoderIndex(), monitor.GetOutputIndex(),
                                    window);
            // No camera was ever assigned. The callback knows -1 and returns without a message or
            // a change to the buttons.
            if (streams.empty())
                return -1;
            // The cycle starts the way it was left: loop state 0 starts it running, loop state 1
            // starts it switched off, which the buttons then show as paused.
            if (cycle)
                return ctrl.StartCycleDecode(streams, &monitor,
                                             loopState == 0 ? Vantic::TVWALL_CYCLE_ON
                                                            : Vantic::TVWALL_CYCLE_OFF);
            return ctrl.StartDynamicDecode(streams[0], &monitor);
        },
        [this, cycle, loopState](int result, MonitorInfo* wall) {
            if (result == -1)
                return;
            if (result == Vantic::TVWALL_RESULT_OK) {
                // Only a cycle started running is logged as a cycle; one started paused goes into
                // the log with the dynamic decodes.
                if (cycle && loopState == 0) {
                    SetDecodeButtonState(ButtonsCycling);
                    WriteOperationLog(kLogStartCycle, QT_TRANSLATE_NOOP("QObject", "Start Cycle Decode"));
                } else {
                    SetDecodeButtonState(cycle ? ButtonsCyclePaused : ButtonsSingle);
                    WriteOperationLog(kLogStartDynamic, QT_TRANSLATE_NOOP("QObject", "Start Dynamic Decode"));
                }
                if (wall != nullptr)
                    ShowPlayingCameras(wall->GetMonitorNo(), wall->GetSelectedWindow());
            }
            SaveMonitorSnapshot(WallMonitors());
            UpdatePtzPanel(wall);
        });
}

void TvwallView::OnBtnStopClick()
{
    const MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr)
        return;
    // The last argument marks this as a stop: if the wait ends early, the page says the outcome is
    // unconfirmed instead of looking for a refusal.
    RunWindowJob(
        *current, QObject::tr("Stop Dynamic Decode"),
        [](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) { return ctrl.StopDecode(&monitor); },
        [this](int result, MonitorInfo* wall) {
            if (result == Vantic::TVWALL_RESULT_OK) {
                SetDecodeButtonState(ButtonsNotDecoding);
                if (wall != nullptr)
                    ShowPlayingCameras(wall->GetMonitorNo(), wall->GetSelectedWindow());
                // The panel stays open but loses its control, as the window no longer shows a
                // camera to steer.
                if (IsPtzPanelShown())
                    m_pPtzPanel->SetTvwallControl(nullptr);
                WriteOperationLog(kLogStopDynamic, QT_TRANSLATE_NOOP("QObject", "Stop Dynamic Decode"));
            }
            SaveMonitorSnapshot(WallMonitors());
        },
        true);
}

void TvwallView::OnBtnCycleClick()
{
    const MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr)
        return;
    // A cycling window shows cameras in turn: nothing to steer.
    HidePtzPanel();
    RunWindowJob(
        *current, tr("Start Cycle Decode"),
        [](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) {
            return ctrl.ResumeCycleDecode(&monitor);
        },
        [this](int result, MonitorInfo* wall) {
            if (result == Vantic::TVWALL_RESULT_OK) {
                SetDecodeButtonState(ButtonsCycling);
                if (wall != nullptr)
                    ShowPlayingCameras(wall->GetMonitorNo(), wall->GetSelectedWindow());
                WriteOperationLog(kLogResumeCycle, QT_TRANSLATE_NOOP("QObject", "Start Cycle Decode"));
            }
            SaveMonitorSnapshot(WallMonitors());
        });
}

void TvwallView::OnBtnPauseCycleClick()
{
    const MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr)
        return;
    // PauseCyclingWindow comes through here as well, so the buttons, the snapshot and the log
    // follow when the PTZ panel causes the pause.
    RunWindowJob(
        *current, QObject::tr("Stop Cycle Decode"),
        [](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) {
            return ctrl.PauseCycleDecode(&monitor);
        },
        [this](int result, MonitorInfo* wall) {
            if (result == Vantic::TVWALL_RESULT_OK) {
                SetDecodeButtonState(ButtonsCyclePaused);
                if (wall != nullptr)
                    ShowPlayingCameras(wall->GetMonitorNo(), wall->GetSelectedWindow());
                WriteOperationLog(kLogPauseCycle, QT_TRANSLATE_NOOP("QObject", "Stop Cycle Decode"));
            }
            SaveMonitorSnapshot(WallMonitors());
        });
}

void TvwallView::MonitorRegionRightMenuClick(MonitorInfo* info, Monitor::RightMenuType type)
{
    switch (type) {
    // These four share the slots of the toolbar buttons, which act on the scene's current monitor
    // and not on info. The sound entries below do use info.
    case Monitor::StartDecode:
        OnBtnStartClick();
        return;
    case Monitor::StopDecode:
        OnBtnStopClick();
        return;
    case Monitor::StartCycleDecode:
        OnBtnCycleClick();
        return;
    case Monitor::StopCycleDecode:
        OnBtnPauseCycleClick();
        return;
    case Monitor::OpenSound:
    case Monitor::CloseSound:
        break;
    }
    if (info == nullptr)
        return;
    const bool on = type == Monitor::OpenSound;
    const int window = info->GetSelectedWindow();
    RunWindowJob(
        *info, on ? QObject::tr("Open Decoding Sound") : QObject::tr("Stop Decoding Sound"),
        [on](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) {
            // SetSound answers with a bool, turned here into the result codes that RunWindowJob
            // expects.
            return ctrl.SetSound(&monitor, on) ? int(Vantic::TVWALL_RESULT_OK)
                                               : int(Vantic::TVWALL_RESULT_FAILED);
        },
        [this, on, window](int result, MonitorInfo* wall) {
            if (result != Vantic::TVWALL_RESULT_OK || wall == nullptr)
                return;
            // The window was read before the job was queued, so selecting another one meanwhile
            // does not move the mark. Opening sound on window 2 marks window 2; closing it passes
            // window 0 with off.
            wall->SetSoundWindow(on ? window : 0, on);
            WriteOperationLog(on ? kLogSoundOn : kLogSoundOff,
                              on ? QT_TRANSLATE_NOOP("QObject", "Open Decoding Sound") : QT_TRANSLATE_NOOP("QObject", "Stop Decoding Sound"));
        });
}

void TvwallView::OperatorSceneMonitorAreaClick(int monitorNo, int window)
{
    const MonitorInfo* info = FindWallMonitor(monitorNo);
    if (info == nullptr)
        return;
    // Decode state 1 means idle and 0 playing. For a playing cycle window loop state 0 means
    // running and 1 paused. With another combination the buttons stay as they are and the method
    // ends.
    const bool cycle = info->IsCycleWindow(window);
    const int decodeState = info->GetWindowDecodeState(window);
    const int loopState = info->GetWindowLoopState(window);
    int state = -1;
    if (decodeState == 1)
        state = ButtonsNotDecoding;
    else if (decodeState == 0 && !cycle)
        state = ButtonsSingle;
    else if (decodeState == 0 && loopState == 0)
        state = ButtonsCycling;
    else if (decodeState == 0 && loopState == 1)
        state = ButtonsCyclePaused;
    if (state < 0)
        return;
    SetDecodeButtonState(state);
    // Skipped when OnUpdateCameraState led here: the marks are set on the same model whose icon
    // signal started that update, so setting them could begin another round.
    if (!m_bInCameraUpdate)
        ShowPlayingCameras(monitorNo, window);
    UpdatePtzPanel(info);
}

void TvwallView::SetWindowMode(const MonitorInfo* info, int window, int mode)
{
    // The window has to exist in the present split.
    if (info == nullptr || window < 0 || window >= info->GetWindowCount() || m_pCtrl == nullptr)
        return;
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    // Tells the control only. The callers change the role shown on the wall through the scene.
    m_pCalls->Post([pCtrl, copy = MonitorInfo(*info), window, mode]() mutable {
        pCtrl->SetWindowRole(&copy, window, mode);
    });
}

void TvwallView::OnBtnAlarmClick()
{
    // Former alarm windows go back to role 1 first, which keeps at most one alarm window on the
    // wall. The limit of 16 matches the largest split.
    for (MonitorInfo* info : WallMonitors()) {
        for (int window = 0; window < info->GetWindowCount() && window < 16; ++window) {
            if (info->GetWindowRole(window) == 2) {
                SetWindowMode(info, window, 1);
                m_pScene->SetMonitorWindowState(info, window, 1);
            }
        }
    }
    MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr)
        return;
    // Queued behind the resets above, so the control also gives up the old alarm window before it
    // gets the new one.
    SetWindowMode(current, current->GetSelectedWindow(), 2);
    m_pScene->SetCurrentWindowState(2);
    SaveMonitorSnapshot(WallMonitors());
}

void TvwallView::OnBtnPreviewClick()
{
    MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (current == nullptr)
        return;
    // The control and the scene are told separately, and the snapshot comes last so that it holds
    // the new role.
    SetWindowMode(current, current->GetSelectedWindow(), 1);
    m_pScene->SetCurrentWindowState(1);
    SaveMonitorSnapshot(WallMonitors());
}

void TvwallView::ShowStreamOnAlarmWindow(const CHandle<Vantic::CStream>& hStream)
{
    // The wall holds at most one alarm window.
    MonitorInfo* alarm = nullptr;
    int alarmWindow = -1;
    for (MonitorInfo* info : WallMonitors()) {
        for (int window = 0; window < info->GetWindowCount() && window < 16; ++window) {
            if (info->GetWindowRole(window) == 2) {
                alarm = info;
                alarmWindow = window;
            }
        }
    }
    if (alarm == nullptr || hStream.Empty()) {
        // The two causes get different results, so a listener can tell a wall without an alarm
        // window from an empty stream handle.
        emit SignalWindowOperationEnded(alarm == nullptr ? Vantic::TVWALL_RESULT_NO_ALARM_WINDOW
                                                         : Vantic::TVWALL_RESULT_FAILED);
        return;
    }
    // The job works on a copy whose selected window is the alarm window; the wall's
    // selection stays where the operator left it.
    MonitorInfo target(*alarm);
    // A copied record has lost its selected window, and RunWindowJob reads the window to play on
    // from there.
    target.SetSelectedWindow(alarmWindow);
    RunWindowJob(
        target, tr("Start Dynamic Decode"),
        [hStream](Vantic::CTvwallCtrl& ctrl, MonitorInfo& monitor) {
            return ctrl.StartDynamicDecode(hStream, &monitor);
        },
        [this](int result, MonitorInfo*) {
            if (result != Vantic::TVWALL_RESULT_OK)
                return;
            SetDecodeButtonState(ButtonsSingle);
            // The alarm window need not be the selected one, so the marks in the tree are
            // refreshed for the current monitor.
            if (const MonitorInfo* current = m_pScene->GetCurrentMonitor())
                ShowPlayingCameras(current->GetMonitorNo(), current->GetSelectedWindow());
            SaveMonitorSnapshot(WallMonitors());
        });
}

void TvwallView::BuildPtzControl(
    const MonitorInfo& monitor,
    std::function<void(std::shared_ptr<Vantic::CTvwallPTZControl>)> then)
{
    // Carried beside the copy, which does not keep it.
    const int selected = monitor.GetSelectedWindow();
    m_pCalls
        ->Call([copy = MonitorInfo(monitor), selected]() mutable {
            copy.SetSelectedWindow(selected);
            // Built inside the queue so that it comes after work queued earlier, such as a pause.
            // A control without a stream means nothing steerable, which the callers test. If the
            // call ends without a result, then is not run.
            return std::make_shared<Vantic::CTvwallPTZControl>(&copy);
        })
        .OnResult(std::move(then))
        .Start();
}

void TvwallView::PauseCyclingWindow(const MonitorInfo& monitor)
{
    const int window = monitor.GetSelectedWindow();
    // Only a running cycle needs pausing. The pause goes through OnBtnPauseCycleClick, which acts
    // on the scene's current monitor.
    if (monitor.IsCycleWindow(window) && monitor.GetWindowLoopState(window) == 0)
        OnBtnPauseCycleClick();
}

void TvwallView::OnBtnPtzClick()
{
    const MonitorInfo* current = m_pScene->GetCurrentMonitor();
    if (IsPtzPanelShown() || current == nullptr)
        return;
    // The pause goes first on the lane; the control is built once it is through.
    PauseCyclingWindow(*current);
    BuildPtzControl(*current, [this](std::shared_ptr<Vantic::CTvwallPTZControl> pControl) {
        // Has to be worked out before the control is moved into the panel below, as the pointer is
        // empty afterwards.
        const bool attached = !pControl->GetStream().Empty();
        CPTZControlWnd* pPanel = GetPtzPanel();
        pPanel->SetTvwallControl(attached ? std::move(pControl) : nullptr);
        // Its bottom edge level with the bottom of the tree.
        QWidget* pTree = m_pUi->pView;
        pPanel->resize(205, 390);
        // With the tree at 10, 100 on the screen and 600 high, the panel goes to 10, 310; its
        // height of 390 then ends at 700, the same as the tree.
        pPanel->move(pTree->mapToGlobal(QPoint(0, 0)) + QPoint(0, pTree->height() - 390));
        pPanel->show();
        emit SignalPtzPanelFollowed(attached);
    });
}

CPTZControlWnd* TvwallView::GetPtzPanel()
{
    // Created on first use, so other methods have to expect a null panel until then.
    if (m_pPtzPanel == nullptr) {
        m_pPtzPanel = new CPTZControlWnd(m_context, this, CPTZControlTarget::TvwallMode);
        m_pPtzPanel->hide();
    }
    return m_pPtzPanel;
}

bool TvwallView::IsPtzPanelShown() const
{
    return m_pPtzPanel != nullptr && m_pPtzPanel->isVisible();
}

void TvwallView::HidePtzPanel(bool release)
{
    if (m_pPtzPanel == nullptr)
        return;
    // Without release the panel keeps its control while hidden, as when the page itself is hidden
    // or changes to edit mode.
    if (release)
        m_pPtzPanel->SetTvwallControl(nullptr);
    m_pPtzPanel->hide();
}

void TvwallView::UpdatePtzPanel(const MonitorInfo* info)
{
    // A hidden panel is not kept up to date; OnBtnPtzClick builds a new control when it is opened
    // again.
    if (info == nullptr || !IsPtzPanelShown())
        return;
    PauseCyclingWindow(*info);
    BuildPtzControl(*info, [this](std::shared_ptr<Vantic::CTvwallPTZControl> pControl) {
        // Read before the move, for the same reason as in OnBtnPtzClick. The panel was visible
        // when this was queued, so it exists.
        const bool attached = !pControl->GetStream().Empty();
        m_pPtzPanel->SetTvwallControl(attached ? std::move(pControl) : nullptr);
        emit SignalPtzPanelFollowed(attached);
    });
}

void TvwallView::OnUpdateCameraState()
{
    // Set just around UpdateRight, which calls OperatorSceneMonitorAreaClick directly, so the flag
    // is seen there and a real click afterwards finds it off.
    m_bInCameraUpdate = true;
    UpdateRight();
    m_bInCameraUpdate = false;
}

void TvwallView::LoginOutputDecoder(const QModelIndex& index, std::function<void(bool)> then)
{
    // Takes output items of the decoder model only. Cameras and the decoder rows themselves are
    // turned away, and then is not called for them.
    if (m_pDecoderModel == nullptr || index.model() != m_pDecoderModel || !index.parent().isValid())
        return;
    int type = -1;
    if (!m_pDecoderModel->GetItemKind(index, type) || type < 0 || type > 4)
        return;
    const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(index.parent().row());
    if (hDecoder.Empty()
        || m_pDecoderModel->GetDecoderOutput(index.parent().row(), index.row()).Empty())
        return;
    // then runs with the answer of the login, or with false when the call ended without one.
    m_pCalls
        ->Call([hDecoder]() { return hDecoder->Login(); })
        .OnResult([then](bool loggedIn) { then(loggedIn); })
        .OnEnd([then](DeviceCallEnd) { then(false); })
        .Start();
}

void TvwallView::DecoderGroupItemRightClicked(QModelIndex& index)
{
    // The login takes time, in which rows may move or go. A persistent index follows its row and
    // turns invalid when the row is removed.
    const QPersistentModelIndex item(index);
    LoginOutputDecoder(index, [this, item](bool loggedIn) {
        // The menu opens even after a failed login, with its entry disabled.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* modify = menu->addAction(tr("Modify"));
        modify->setEnabled(loggedIn);
        connect(modify, &QAction::triggered, this, [this, item]() {
            // Made anew from the persistent index, as the item may have gone while the menu was
            // open.
            QModelIndex index(item);
            if (index.isValid())
                DecoderOutputModify(index);
        });
        menu->popup(QCursor::pos());
    });
}

void TvwallView::DecoderGroupItemDoubleClicked(QModelIndex& index)
{
    const QPersistentModelIndex item(index);
    LoginOutputDecoder(index, [this, item](bool loggedIn) {
        // Opens the dialog directly, but only after a login and if the item is still there.
        QModelIndex index(item);
        if (loggedIn && index.isValid())
            DecoderOutputModify(index);
    });
}

void TvwallView::DecoderOutputModify(QModelIndex& index)
{
    if (m_pDecoderModel == nullptr || m_pCtrl == nullptr || !index.parent().isValid())
        return;
    const int decoderRow = index.parent().row();
    const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(decoderRow);
    const CHandle<CDecOutput> hOutput = m_pDecoderModel->GetDecoderOutput(decoderRow, index.row());
    QString name;
    // Without both handles and a name to show, there is nothing to open the dialog for.
    if (hDecoder.Empty() || hOutput.Empty() || !m_pDecoderModel->GetItemText(index, name))
        return;
    struct Display
    {
        bool read = false;
        int standard = 0;
        int resolution = 0;
    };
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    const QPersistentModelIndex item(index);
    m_pCalls
        ->Call([pCtrl, hDecoder, hOutput]() {
            Display display;
            // The present format is read from the control before the dialog opens, so that it can
            // start with the real values. If the reading fails, no dialog appears.
            display.read = pCtrl->GetOutputFormat(hDecoder, hOutput, display.standard,
                                                  display.resolution);
            return display;
        })
        .OnResult([this, item](Display display) {
            if (display.read && item.isValid())
                RunOutputDialog(item, display.standard, display.resolution);
        })
        .Start();
}

void TvwallView::RunOutputDialog(const QPersistentModelIndex& item, int videoStandard,
                                 int resolution)
{
    // Rows are taken from the persistent index now, since they may have moved while the format was
    // being read.
    const int decoderRow = item.parent().row();
    const int outputRow = item.row();
    const CHandle<CDecoder> hDecoder = m_pDecoderModel->GetDecoder(decoderRow);
    const CHandle<CDecOutput> hOutput = m_pDecoderModel->GetDecoderOutput(decoderRow, outputRow);
    if (hDecoder.Empty() || hOutput.Empty())
        return;
    CDecoderOutputDialog::tagOutput output;
    m_pDecoderModel->GetItemText(item, output.name);
    output.outputType = hOutput->GetDecOutputInfo()->OutputType;
    output.resolutions = hOutput->GetResolutionList();
    output.interfaces = hOutput->GetInterfaceList();
    output.videoStandard = videoStandard;
    output.resolution = resolution;
    CDecoderOutputDialog dialog(output, this);
    emit SignalOutputDialogOpened(&dialog);
    // The dialog runs its own event loop, and other events of the page are handled while it is
    // open. From here on the work uses the handles taken before.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string name = dialog.GetName().toStdString();
    const int standard = dialog.GetVideoStandard();
    const int chosen = dialog.GetResolution();
    const int monitorNo = MonitorInfo::MakeMonitorNo(decoderRow, outputRow);
    Vantic::CTvwallCtrl* pCtrl = m_pCtrl;
    struct Written
    {
        bool modified = false;
        uint64_t errorCode = 0;
        bool held = false; // failed as a write the decoder did not answer
    };
    const QString decoderName = QString::fromStdString(hDecoder->GetDecoderInfo()->Name);
    m_pCalls
        ->Call([pCtrl, hDecoder, hOutput, name, standard, chosen]() {
            Written written;
            written.modified = pCtrl->ModifyOutput(hDecoder, hOutput, name, standard, chosen);
            // Read in the same job right behind the write, before later control work can leave
            // another code.
            written.errorCode = pCtrl->GetErrorCode();
            written.held = !written.modified && HeldHere();
            return written;
        })
        .OnResult([this, decoderName, item, hDecoder, name, monitorNo](const Written& written) {
            // The library gave up waiting: no failure; the output keeps its name until the
            // decoder is read again.
            if (written.held) {
                ShowMessage(decoderName + QLatin1Char(' ')
                            + CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                emit SignalOutputModified(false);
                return;
            }
            TakeOutputWritten(written.modified, written.errorCode, item, hDecoder, name,
                              monitorNo);
        })
        .AlsoOnLanes({CDeviceCallLane::OfDevice(hDecoder.Lock())})
        // An answer that came before the end is the answer; otherwise the output keeps its
        // name: whether the decoder took the format is not known.
        .OnEnd([this, decoderName, item, hDecoder, name, monitorNo](DeviceCallEnd end,
                                                                     const CDeviceCallToken& call) {
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            // If the answer came although the wait had ended, it is treated as a normal result. No
            // error code came with it, hence the 0.
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                TakeOutputWritten(fate == Vantic::DeviceWriteFate::Answered, 0, item, hDecoder,
                                  name, monitorNo);
                return;
            }
            ShowMessage(decoderName + QLatin1Char(' ')
                        + CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
            emit SignalOutputModified(false);
        })
        .Start();
}

void TvwallView::TakeOutputWritten(bool modified, uint64_t errorCode,
                                   const QPersistentModelIndex& item,
                                   const CHandle<CDecoder>& hDecoder, const std::string& name,
                                   int monitorNo)
{
    if (!modified) {
        // The decoder kept its settings, and the output its name.
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business()) {
            // The 64-bit code is split into its upper and lower 32 bits, as in EndSave.
            pBusiness->ShowErrorCode(
                static_cast<int>(static_cast<uint32_t>(errorCode >> 32)),
                static_cast<int>(static_cast<uint32_t>(errorCode & 0xFFFFFFFFu)),
                QString::fromStdString(hDecoder->GetDecoderInfo()->Name), QString(), this);
        }
        emit SignalOutputModified(false);
        return;
    }
    const QString text = QString::fromStdString(name);
    // The item may have gone meanwhile. The tree is then left alone, while the caption on the wall
    // and the saved name still follow.
    if (item.isValid()) {
        m_pDecoderModel->SetItemText(item, text);
        m_pDecoderModel->setData(item, UiToolkit::PlainToolTip(text), Qt::ToolTipRole);
    }
    const std::string caption = std::string(hDecoder->GetDecoderInfo()->Name) + "_" + name;
    m_pScene->SetMonitorName(monitorNo, QString::fromStdString(caption));
    // Keeps the saved layout in step, so the new name survives a Cancel.
    m_layout.RenameSaved(monitorNo, caption);
    emit SignalOutputModified(true);
}
