/*
 * Runs the camera settings page: a camera chooser, nine tabs of settings and a live preview.
 * Choosing a camera hands it to CStreamConfigLogic, which reads the device and answers by signals;
 * the slots here check the rights, then unlock, fill or lock the controls. Tabs other than Picture
 * are built when first needed and read when opened. Leaving a tab, a camera or the page first asks
 * about unsaved edits, so that question must come before the current tab or camera changes. A
 * failed read locks its tab and is retried by a timer or when the preview stream comes back.
 */
#include "ui/CameraSettings/StreamConfig.h"
#include "ui/Public/Repolish.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/NvrServer/NVRManage.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/ComboBox/GroupComboBox.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/StreamMediaServer/SMSManage.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Public/InfoRichText.h"
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QDebug>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Vantic;
using UiToolkit::InfoRichText;

namespace {

constexpr int kPreviewRight = 1;
constexpr int kCameraConfigRight = 5;
// A device of this entry type is shown with its settings locked.
constexpr int kLockedDvrType = 705;
// UpdateLeftButtons switches off the Motion, Tampering and Schedule tabs for a device with this
// type code.
constexpr std::uint16_t kNoDetectionTypeCode = 32;
// The operation-log type of a device configuration the device took.
constexpr int kOperationLogRemoteSetting = 3;
// How long a tab whose read failed waits before it asks the device again.
constexpr int kReadRetryMs = 5000;

// The tab buttons' look follows this property (the stylesheet draws the chosen one).
const char* const kPageSelected = "pageSelected";

const char* const kPlaceholderSpanStyle = " color:#848484;";

} // namespace

// The order matters: the form comes first, then the logic and the chooser, then the tab table that
// refers to both, then the preview window made in InitialControls, and last the connections to all
// of them.
CStreamConfig::CStreamConfig(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_pForm(std::make_unique<CStreamConfigForm>())
    , m_context(context)
{
    // Creates the frame of the page and the Picture tab's controls. The widgets of the other tabs
    // come from their own setupUi calls in MakeTabTable.
    m_pForm->Ui::CStreamConfigClass::setupUi(this);
    m_pForm->stackedWidget->TakeChildPages();
    m_pLogic = new CStreamConfigLogic(m_context, this);

    // The chooser needs the group model when it is built, so the form leaves its cell.
    m_pGroupStreamCmb = new CGroupComboBox(GroupModel(), this);
    m_pGroupStreamCmb->setObjectName("m_pGroupStreamCmb");
    m_pGroupStreamCmb->setFixedWidth(240);
    m_pGroupStreamCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pForm->gridLayout_7->addWidget(m_pGroupStreamCmb, 0, 1);
    // Needs the chooser, which starts the Tab chain, and must run before the first BuildTab,
    // IsTabBuilt or SetCurrentPage, which all rely on m_pTabs.
    MakeTabTable();

    // Nine buttons share one slot, which tells them apart by the sender.
    for (QToolButton* pButton :
         {m_pForm->btnPicture, m_pForm->btnQuality, m_pForm->btnShedule, m_pForm->btnOSD,
          m_pForm->btnMotion, m_pForm->btnCover, m_pForm->btnVideoLoss, m_pForm->btnPTZ,
          m_pForm->btnConnection})
        connect(pButton, &QToolButton::clicked, this, &CStreamConfig::ClickedLeftBtn);
    connect(m_pForm->m_pBtnDvrCfg, &QPushButton::clicked, this, &CStreamConfig::OnBtnDvrCfgClick);
    connect(m_pGroupStreamCmb, &CGroupComboBox::SignalCurrentIndexChanged, this,
            &CStreamConfig::OnSelectedStreamChanged);

    m_pForm->btnPrivacy->hide();
    m_pForm->btnHostDevice->hide();
    // Picture is marked by hand here, so the first SetCurrentPage already has a button whose
    // selected look it can take away.
    m_pCurPageBtn = m_pForm->btnPicture;
    UiToolkit::SetStyleProperty(m_pCurPageBtn, kPageSelected, true);
    m_pForm->stackedWidget->setCurrentWidget(m_pForm->pagePicture);

    // Creates m_pPreviewWnd, which the connections further down use as their sender.
    InitialControls();
    InitialDialogButtons();

    connect(m_pLogic, &CStreamConfigLogic::SignalLoaded, this, &CStreamConfig::OnStreamLoaded);
    connect(m_pLogic, &CStreamConfigLogic::SignalTabRead, this, &CStreamConfig::OnTabRead);
    connect(m_pLogic, &CStreamConfigLogic::SignalQualitySaved, this,
            &CStreamConfig::OnQualitySaved);
    connect(m_pLogic, &CStreamConfigLogic::SignalAccessCameraInfo, this,
            &CStreamConfig::OnSetAccessCameraInfo);
    connect(m_pLogic, &CStreamConfigLogic::SignalTabSaveEnded, this,
            &CStreamConfig::OnTabSaveEnded);
    connect(m_pLogic, &CStreamConfigLogic::SignalWriteEnded, this, &CStreamConfig::OnWriteEnded);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SingalPreviewStarted, this,
            &CStreamConfig::OnPreviewStarted);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SignalPreviewStopped, this,
            &CStreamConfig::OnPreviewEnded);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SingalPreviewFailed, this,
            &CStreamConfig::OnPreviewEnded);

    m_pReadRetryTimer = new QTimer(this);
    // Single shot: one failure leads to one retry. If that read fails too, ShowReadState starts
    // the timer again, so the device is asked about every five seconds and not in a burst.
    m_pReadRetryTimer->setSingleShot(true);
    m_pReadRetryTimer->setInterval(kReadRetryMs);
    connect(m_pReadRetryTimer, &QTimer::timeout, this, &CStreamConfig::RetryFailedRead);
    // A stream back from its break-off: the device answers again.
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SignalStreamRestored, this,
            &CStreamConfig::RetryFailedRead);

    // With no camera chosen the controls are filled from reset records, so they do not show
    // whatever the form was designed with.
    if (!m_pGroupStreamCmb->CurrentIndex().isValid())
        ShowEmptyConfig();

    // Shown once a loaded device's type supports the smart rules.
    m_pForm->m_pBtnSmartDevCfg->hide();
}

// Deleting through the unique_ptr members needs their complete types, which are included here.
CStreamConfig::~CStreamConfig() = default;

// Null when the model is missing or of another class; the methods that walk the model check for
// that first.
CGroupModel* CStreamConfig::GroupModel() const
{
    return dynamic_cast<CGroupModel*>(m_context.Models()->GetModel(MODEL_GROUP));
}

void CStreamConfig::InitialControls()
{
    // The drawing tools belong to the area tabs, shown by them.
    for (QWidget* pTool : std::initializer_list<QWidget*>{
             m_pForm->m_plabel_Sensitivity, m_pForm->m_pSlider_Sensitivity,
             m_pForm->m_pcomboBox_DrawMode, m_pForm->m_pbtnWhole, m_pForm->m_pbtnDelete,
             m_pForm->m_pbtnDeleteAll})
        pTool->hide();
    // Picture has its explanation set here, as it is built with the screen. The text of another
    // tab is set through its helpText step.
    ShowPageInfo(TAB_PICTURE);
    for (QToolButton* pButton : m_pForm->m_pConfigTypeFrm->findChildren<QToolButton*>())
        pButton->setToolTip(pButton->text());
    m_pForm->m_pReadFailedLabel->setText(
        tr("The settings could not be read from the device. They are read again once it "
           "answers."));
    m_pForm->m_pReadFailedLabel->hide();
    // A child of the frame view, which owns it and is resized in StartStreamPreview to suit the
    // video standard.
    m_pPreviewWnd = new CStreamPreviewWnd(m_context, m_pForm->m_pFrameView);
    m_pPreviewWnd->move(0, 0);
    InitialPictureControls();
    InitialDrawTools();
}

bool CStreamConfig::IsTabBuilt(int tab) const
{
    return m_pTabs->IsBuilt(tab);
}

void CStreamConfig::BuildTab(int tab)
{
    m_pTabs->Build(tab);
}

// Describes each tab once: how its form is made, its controls filled, its buttons connected and
// which fields it adds to the Tab chain. Nothing of a later tab is built here; the steps are
// stored and run when CPagesBuiltOnShow builds that tab. A new tab needs an entry here as well as
// in TabButton, ShowTab and the tables of ShowPageInfo.
void CStreamConfig::MakeTabTable()
{
    using Fields = std::vector<QWidget*>;
    using Step = CPagesBuiltOnShow::Step;
    CStreamConfigForm& f = *m_pForm;
    // The form's Tab chain: the chooser, each type button followed by its tab's fields, then
    // the buttons no tab has and the drawing tools, left to right.
    m_pTabs = std::make_unique<CPagesBuiltOnShow>(
        Fields{m_pGroupStreamCmb},
        Fields{f.btnPrivacy, f.btnHostDevice, f.m_pSlider_Sensitivity, f.m_pcomboBox_DrawMode,
               f.m_pbtnWhole, f.m_pbtnDelete, f.m_pbtnDeleteAll});
    // Packs one tab's steps into a page entry. A null step means there is nothing to do at that
    // stage.
    const auto add = [this](int tab, Step form, Step controls, Step connections,
                            std::function<Fields(CStreamConfigForm&)> fields) {
        CPagesBuiltOnShow::tagPage page;
        page.id = tab;
        // Picture is the one tab built with the screen, which is why its three steps below are
        // null: its form and controls are set up in the constructor.
        page.builtWithScreen = tab == TAB_PICTURE;
        page.pLeading = TabButton(tab);
        page.form = std::move(form);
        page.controls = std::move(controls);
        page.connections = std::move(connections);
        page.helpText = [this, tab] { ShowPageInfo(tab); };
        // The tab shows what the records hold; the Connection tab only once they were read.
        page.built = [this, tab] {
            if (tab != TAB_CONNECTION || m_pLogic->TabWasRead(tab))
                ShowTab(tab);
        };
        // The field list is a function, not a ready list, because a tab's widget pointers are set
        // only by its form step. Reading them at this point would copy pointers to widgets that do
        // not exist yet.
        page.fields = [this, fields = std::move(fields)] { return fields(*m_pForm); };
        m_pTabs->Add(std::move(page));
    };
    add(TAB_PICTURE, nullptr, nullptr, nullptr, [](CStreamConfigForm& f) -> Fields {
        return {f.m_pVideoEffectModeCmb, f.m_pSlider_Brightness, f.m_pSlider_Contrast,
                f.m_pSlider_Saturation,  f.m_pSlider_Hue,        f.m_pbtnPictureDefault,
                f.m_pBtnCCDParam};
    });
    // No connection step: InitialQualityControls connects the save and copy buttons itself.
    add(
        TAB_QUALITY,
        [this] { m_pForm->Ui::CStreamConfigQualityPage::setupUi(m_pForm->pageQuality); },
        [this] { InitialQualityControls(); }, nullptr, [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcomboBox_Mainstream,   f.m_pBtnAdvMainStreamCfg, f.m_pcomboBox_Substream,
                    f.m_pBtnAdvSubStreamCfg,    f.m_pEventCheckBox,       f.m_pcomboBox_Eventstream,
                    f.m_pBtnAdvEventStreamCfg,  f.m_pbtnQalityCopy,       f.m_pbtnQalitySave};
        });
    add(
        TAB_SCHEDULE,
        [this] { m_pForm->Ui::CStreamConfigSchedulePage::setupUi(m_pForm->pageSchedule); },
        [this] { InitialScheduleControls(); },
        [this] { ConnectCopyButton(m_pForm->m_pbtnScheduleCopy, TAB_SCHEDULE); },
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcheckBox_DVR,    f.m_pcomboBox_RecordSchedule, f.m_pBtnAdvanced,
                    f.m_pBtnNVRMgt,       f.m_pChkBoxSnapshot,          f.m_pSnapshotScheCmb,
                    f.m_pShapshotAdvBtn,  f.m_pbtnScheduleCopy,         f.m_pbtnScheduleSave};
        });
    add(
        TAB_DISPLAY,
        [this] { m_pForm->Ui::CStreamConfigDisplayPage::setupUi(m_pForm->pageDisplay); },
        [this] { InitialDisplayControls(); },
        [this] { ConnectCopyButton(m_pForm->m_pbtnDisplayCopy, TAB_DISPLAY); },
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcheckBox_DisplayName, f.m_lineEdit_CameraName,  f.m_pcheckBox_DisplayDate,
                    f.m_pcomboBox_DateFormat,  f.m_pcomboBox_TimeFormat, f.m_pcheckBox_DisplayWeek,
                    f.m_pbtnDisplayCopy,       f.m_pcheckBox_Tampering,  f.m_ptableWidgetString,
                    f.m_pbtnDisplaySave};
        });
    // Motion, Tampering and Video Loss share InitialDetectionControls and
    // ShowStreamInfo_Detection; the tab number passed in selects which set of controls is meant.
    add(
        TAB_MOTION, [this] { m_pForm->Ui::CStreamConfigMotionPage::setupUi(m_pForm->pageMotion); },
        [this] { InitialDetectionControls(TAB_MOTION); }, nullptr,
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcheckBox_Motion,          f.m_pcomboBox_MotionSchedule,
                    f.m_pcheckBox_Motion_Audio,    f.m_pcheckBox_Motion_Email,
                    f.m_pcheckBox_Motion_Upcenter, f.m_pcheckBox_Motion_Monitor,
                    f.m_pPicToFtpMotionCheck,      f.m_pcheckBox_Motion_Alarmout,
                    f.m_ptableWidget_Motion_Alarmout, f.m_ptableWidget_Motion_Record,
                    f.m_pbtnMotionSave};
        });
    add(
        TAB_TAMPER, [this] { m_pForm->Ui::CStreamConfigCoverPage::setupUi(m_pForm->pageCover); },
        [this] { InitialDetectionControls(TAB_TAMPER); }, nullptr,
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcheckBox_Cover,          f.m_pcomboBox_CoverSchedule,
                    f.m_pcheckBox_Cover_Audio,    f.m_pcheckBox_Cover_Email,
                    f.m_pcheckBox_Cover_Upcenter, f.m_pcheckBox_Cover_Monitor,
                    f.m_pcheckBox_Cover_Alarmout, f.m_ptableWidget_Cover_Alarmout,
                    f.m_pbtnCoverSave};
        });
    add(
        TAB_VIDEO_LOSS,
        [this] { m_pForm->Ui::CStreamConfigVideoLossPage::setupUi(m_pForm->pageVideoLoss); },
        [this] { InitialDetectionControls(TAB_VIDEO_LOSS); }, nullptr,
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcheckBox_VideoLoss,          f.m_pcomboBox_VideoLossSchedule,
                    f.m_pcheckBox_VideoLoss_Audio,    f.m_pcheckBox_VideoLoss_Email,
                    f.m_pcheckBox_VideoLoss_Upcenter, f.m_pcheckBox_VideoLoss_Monitor,
                    f.m_pcheckBox_VideoLoss_Alarmout, f.m_ptableWidget_VideoLoss_Alarmout,
                    f.m_pbtnVideoLossSave};
        });
    add(
        TAB_PTZ, [this] { m_pForm->Ui::CStreamConfigPtzPage::setupUi(m_pForm->pagePTZ); },
        [this] { InitialPtzControls(); },
        [this] { ConnectCopyButton(m_pForm->m_pbtnPTZCopy, TAB_PTZ); },
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcomboBox_PTZ_bps,    f.m_pcomboBox_PTZ_Databits,
                    f.m_pcomboBox_PTZ_Stopbits, f.m_pcomboBox_PTZ_Parity,
                    f.m_pcomboBox_PTZ_Flowcontrol, f.m_pcomboBox_PTZ_Protocol,
                    f.m_plineEdit_PTZ_Address, f.m_pbtnPTZTest,
                    f.m_pbtnPTZCopy,           f.m_pbtnPTZSave};
        });
    add(
        TAB_CONNECTION,
        [this] { m_pForm->Ui::CStreamConfigConnectionPage::setupUi(m_pForm->pageConnection); },
        [this] { InitialConnectionControls(); },
        [this] { ConnectCopyButton(m_pForm->m_pbtnConnectionCopy, TAB_CONNECTION); },
        [](CStreamConfigForm& f) -> Fields {
            return {f.m_pcomboBox_Connection_Protocal, f.m_pcomboBox_Connection_Stream,
                    f.m_pcheckBox_Connection_UseSMS,   f.m_pSMSCBox,
                    f.m_pBtnSMSMgt,                    f.m_pbtnConnectionCopy,
                    f.m_pbtnConnectionSave};
        });
    // Runs after the last Add, so the chain is linked over the complete set of tabs.
    m_pTabs->LinkChain();
}

namespace {

// Each page's explanation: its first sentence, and the second where there is one.
struct tagPageInfo
{
    const char* first;
    const char* second;
};
// Entries stand in tab order and are found at tab - 1, so a new tab's text must go in at the
// matching place. The strings are only marked for translation here; ShowPageInfo translates them
// when it sets the label.
const tagPageInfo kPageInfos[kStreamConfigTabs] = {
    {QT_TRANSLATE_NOOP("CStreamConfig", "Configure video parameters "),
     QT_TRANSLATE_NOOP("CStreamConfig", "(e.g., brightness, hue, contrast, saturation, etc.).")},
    {QT_TRANSLATE_NOOP("CStreamConfig",
                       "Configure image quality, resolution and other parameters for the "
                       "video."),
     nullptr},
    {QT_TRANSLATE_NOOP("CStreamConfig", "Configure record schedule."), nullptr},
    {QT_TRANSLATE_NOOP("CStreamConfig",
                       "Configure display parameters, including OSD, privacy mask, etc."),
     nullptr},
    {QT_TRANSLATE_NOOP("CStreamConfig", "Configure motion detection parameters "),
     QT_TRANSLATE_NOOP("CStreamConfig",
                       "(e.g., arming schedule, alarm triggered actions, detecting area, "
                       "etc.).")},
    {QT_TRANSLATE_NOOP("CStreamConfig", "Configure video tampering parameters "),
     QT_TRANSLATE_NOOP("CStreamConfig",
                       "(e.g., arming schedule, alarm triggered actions, detecting area, "
                       "etc.).")},
    {QT_TRANSLATE_NOOP("CStreamConfig", "Configure video loss detection parameters "),
     QT_TRANSLATE_NOOP("CStreamConfig", "(e.g., arming time, alarm triggered actions, etc.).")},
    {QT_TRANSLATE_NOOP("CStreamConfig",
                       "Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, "
                       "etc.)."),
     nullptr},
    {QT_TRANSLATE_NOOP("CStreamConfig", "Configure connection parameters "),
     QT_TRANSLATE_NOOP("CStreamConfig",
                       "(e.g., protocol, stream type, enable/disable stream media server, "
                       "etc.).")},
};

} // namespace

void CStreamConfig::ShowPageInfo(int tab)
{
    const CStreamConfigForm& f = *m_pForm;
    // Same order as kPageInfos. The array is filled afresh on each call, so it picks up the labels
    // of tabs built since the last one.
    QLabel* const labels[kStreamConfigTabs] = {
        f.m_pPictureSettingsInfoLabel, f.m_pQualityInfoLabel, f.m_pScheduleInfoLabel,
        f.m_pDisplayInfoLabel,         f.m_pMotionInfoLabel,  f.m_pTamperingInfoLabel,
        f.m_pVideoLossInfoLabel,       f.m_pPtzInfoLabel,     f.m_pConnectInfoLabel};
    // Tab numbers start at 1, hence the index tab - 1: Picture uses entry 0, Connection entry 8. A
    // number out of range or a label not made yet is passed over.
    if (tab < TAB_PICTURE || tab > kStreamConfigTabs || labels[tab - 1] == nullptr)
        return;
    const tagPageInfo& info = kPageInfos[tab - 1];
    QStringList sentences{tr(info.first)};
    if (info.second != nullptr)
        sentences << tr(info.second);
    labels[tab - 1]->setTextFormat(Qt::RichText);
    labels[tab - 1]->setText(InfoRichText(sentences));
}

void CStreamConfig::InitialQualityControls()
{
    CStreamConfigForm& f = *m_pForm;
    f.m_pcomboBox_AudioInputType->addItem(tr("mic in"), 0);
    f.m_pcomboBox_AudioInputType->addItem(tr("line in"), 1);
    // The code is kept as item data and does not match the row: VGA sits in row 0 with code 1, so
    // a choice has to be read by its data.
    const struct {
        const char* name;
        int code;
    } interfaces[] = {{"VGA", 1}, {"HDMI", 2}, {"YPbPr", 3}, {"HD-SDI", 4}, {"OPT", 5}};
    for (const auto& entry : interfaces)
        f.m_pcomboBox_InterfaceType->addItem(entry.name, entry.code);
    // Grey placeholders until the first show.
    for (const auto& [pLabel, size] : {std::pair{f.m_label_Mainstream, "53GB"},
                                       std::pair{f.m_label_Substream, "27GB"}}) {
        pLabel->setTextFormat(Qt::RichText);
        pLabel->setText(InfoRichText({QString::fromLatin1(size)}, kPlaceholderSpanStyle));
    }
    connect(f.m_pbtnQalitySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveQuality);
    InitialQualityDialogButtons();
    ConnectCopyButton(f.m_pbtnQalityCopy, TAB_QUALITY);
}

// ---- Page operations ----

void CStreamConfig::OnPageShow()
{
    // Despite its name, m_bFirstShow is true once the first show has happened. That show picks a
    // camera, while later ones keep the one chosen.
    if (!m_bFirstShow) {
        m_bFirstShow = true;
        // Set before a camera is chosen, because OnSelectedStreamChanged loads the camera only
        // while the page counts as shown.
        m_bPageShown = true;
        CGroupModel* pGroups = GroupModel();
        if (pGroups == nullptr)
            return;
        const QModelIndex current = m_pGroupStreamCmb->CurrentIndex();
        // The chooser already stands on the first camera of the first group, so the handler is
        // called directly rather than relying on an index change. Otherwise a camera set earlier
        // is loaded, or the first one is selected.
        if (current.isValid() && current.row() == 0 && current.parent().row() == 0)
            OnSelectedStreamChanged(current);
        else if (!m_pLogic->Stream().Empty())
            LoadStream(m_pLogic->Stream());
        else
            m_pGroupStreamCmb->SetCurrentIndex(0, 0);
        return;
    }
    // Shown again without CanClose in between: the settings are still in place and just the
    // preview is started. After CanClose the camera is loaded from scratch instead.
    if (m_bPageShown) {
        StartStreamPreview();
        return;
    }
    m_bPageShown = true;
    LoadStream(m_pLogic->Stream());
}

bool CStreamConfig::CanClose()
{
    // Asked first, while the tab and its camera are still current. Clearing m_bPageShown at the
    // end keeps StartStreamPreview and RetryFailedRead from acting for a closed page. The answer
    // to the question does not hold the page open.
    AskSaveModified();
    HidePTZPanel();
    StopStreamPreview();
    m_bPageShown = false;
    return true;
}

void CStreamConfig::UpdateRight()
{
    CDragFrameMgr* pFrames = m_context.Get<CDragFrameMgr>();
    // A page without a frame window is not reloaded; its rights are checked when it is next
    // loaded. For an open page the reload leads to OnStreamLoaded, which applies the changed
    // rights.
    if (pFrames == nullptr || pFrames->FindFrameWindow(kPageType) < 0)
        return;
    LoadStream(m_pLogic->Stream());
}

void CStreamConfig::ReleasePage()
{
    if (m_pPreviewWnd != nullptr)
        m_pPreviewWnd->ReleasePreview();
}

void CStreamConfig::hideEvent(QHideEvent* event)
{
    // The PTZ panel is a window of its own: it goes with the page.
    HidePTZPanel();
    CBaseFrame::hideEvent(event);
}

void CStreamConfig::wheelEvent(QWheelEvent* event)
{
    // Wheel turns no control took stop here.
    event->accept();
}

// ---- Camera choice and loading ----

bool CStreamConfig::SetCurrentStream(const CHandle<CStream>& hStream)
{
    CGroupModel* pGroups = GroupModel();
    if (pGroups == nullptr)
        return false;
    const QModelIndex index = pGroups->GetStreamIndex(hStream);
    // The chooser is addressed by a group row and a camera row, so a camera without a group above
    // it cannot be selected.
    if (!index.isValid() || !index.parent().isValid())
        return false;
    // The chooser's index signal then takes the camera on to OnSelectedStreamChanged; nothing is
    // loaded here.
    m_pGroupStreamCmb->SetCurrentIndex(index.parent().row(), index.row());
    return true;
}

void CStreamConfig::OnSelectedStreamChanged(const QModelIndex& index)
{
    // Must run before ClearStream: it saves or reverts the edits of the camera being left, which
    // the logic still holds at this point.
    AskSaveModified();
    m_pLogic->ClearStream();
    m_nGroupRow = -1;
    m_nStreamRow = -1;
    SetDeviceButtonsEnabled(false);
    CGroupModel* pGroups = GroupModel();
    int type = 0;
    // Only an item of type 1 is taken as a camera. For anything else, or an invalid index, the
    // page is locked, the preview stops and both rows stay at -1.
    if (pGroups == nullptr || !pGroups->GetItemType(index, type) || type != 1) {
        SetConfigEnabled(false);
        StopStreamPreview();
        return;
    }
    m_pLogic->SetStream(pGroups->GetStreamByIndex(index));
    m_nGroupRow = index.parent().row();
    m_nStreamRow = index.row();
    // While the page is hidden the camera is normally just remembered, and OnPageShow loads it
    // later. This saves asking a device whose settings nobody is looking at.
    if (m_bPageShown || m_bForeignChannel)
        LoadStream(m_pLogic->Stream());
}

// Returns before the settings are there: Load reports through SignalLoaded, and OnStreamLoaded
// continues. An empty handle locks the page and loads nothing.
void CStreamConfig::LoadStream(const CHandle<CStream>& hStream)
{
    m_pLogic->SetStream(hStream);
    if (hStream.Empty()) {
        SetConfigEnabled(false);
        return;
    }
    // The controls wait for the device; they come back once it answered.
    m_pForm->m_pConfigTypeFrm->setEnabled(false);
    // Just the two areas are disabled. SetConfigEnabled(false) would also jump to Picture and stop
    // the preview, and a reload would lose the operator's tab.
    m_pForm->stackedWidget->setEnabled(false);
    m_pLogic->Load();
}

// Passes the result through a row of gates: no answer, vanished handles, missing right. Each locks
// the page and returns. What gets through has its tabs enabled by channel type, then the current
// tab is read and the preview started.
void CStreamConfig::OnStreamLoaded()
{
    const tagStreamLoad& load = m_pLogic->LoadResult();
    const CHandle<CStream>& hStream = m_pLogic->Stream();
    if (!load.answered) {
        // The device did not answer: the area stays locked, says so, and asks again later.
        SetConfigEnabled(false);
        // Runs after SetConfigEnabled has moved to Picture, so the message and the retry timer
        // follow the state of that tab.
        ShowReadState();
        return;
    }
    if (load.handlesGone) {
        SetDeviceButtonsEnabled(false);
        SetConfigEnabled(false);
        return;
    }
    // A negative user id leaves the device buttons as they were; the right is looked up per
    // device, not per camera.
    if (load.userID >= 0)
        SetDeviceButtonsEnabled(m_context.Module<CUserMgr>()->HasPermission(
            PERMISSION_DEVICE_CONFIG, load.deviceLSH));
    m_pForm->m_pBtnSmartDevCfg->setVisible(
        m_context.Module<CDeviceTypeAbility>()->SupportsSmartDeviceCfg(m_pLogic->DeviceTypeCode()));
    m_bForeignChannel = load.channelType == kForeignChannelType;
    // The right is checked (and a refusal shown) first, also for a foreign channel.
    const bool right = CheckCameraRight(m_context, kCameraConfigRight, hStream, this, RIGHT_NOTIFY);
    // A camera needs both the right and a user id: with the right but userID -1 the page is
    // locked. A foreign channel passes without either.
    if (!((right && load.userID >= 0) || m_bForeignChannel)) {
        SetConfigEnabled(false);
        StopStreamPreview();
        return;
    }
    SetConfigEnabled(true);
    // A camera without the capability disabled it; every load decides anew.
    m_pForm->m_pBtnCCDParam->setEnabled(load.cameraParamPresent);
    m_bZeroChannel = load.channelType == kZeroChannelType;
    // Zero and foreign channels offer nothing but the Connection tab. The loop therefore disables
    // the eight tabs before it, and Connection is enabled on its own line.
    const bool limited = m_bZeroChannel || m_bForeignChannel;
    for (int tab = TAB_PICTURE; tab <= TAB_PTZ; ++tab)
        TabButton(tab)->setEnabled(!limited);
    m_pForm->btnConnection->setEnabled(true);
    if (limited)
        SetCurrentPage(TAB_CONNECTION);
    // Locking also moves to Picture and stops the preview. As there is no return here, that tab is
    // still read and the preview starts again below, so the operator can look but not edit.
    if (load.dvrType == kLockedDvrType)
        SetConfigEnabled(false);
    qDebug() << "---EC--- GetStreamShowPageConfig Begin";
    // Comes after the last page change made above, so the tab that is read is the one being shown.
    GetPageConfig(m_nCurPage);
    qDebug() << "---EC--- GetStreamShowPageConfig End";
    // Has to follow the loop above, which enabled the tab buttons by channel type alone; this call
    // takes some of them back by device type.
    UpdateLeftButtons();
    StartStreamPreview();
}

void CStreamConfig::SetDeviceButtonsEnabled(bool enabled)
{
    m_pForm->m_pBtnDvrCfg->setEnabled(enabled);
    m_pForm->m_pBtnSmartDevCfg->setEnabled(enabled);
}

void CStreamConfig::SetConfigEnabled(bool enabled)
{
    m_pForm->m_pConfigTypeFrm->setEnabled(enabled);
    m_pForm->stackedWidget->setEnabled(enabled);
    // Locking has side effects that unlocking does not undo: the page returns to Picture and the
    // preview stops. A caller that wants the preview must start it again.
    if (!enabled) {
        SetCurrentPage(TAB_PICTURE);
        StopStreamPreview();
    }
}

void CStreamConfig::ShowEmptyConfig()
{
    // The records are reset first, since the show methods below fill the controls from them. The
    // Connection tab is not among those shown.
    m_pLogic->InitialMembers();
    ShowStreamInfo_Picture();
    ShowStreamInfo_Quality();
    ShowStreamInfo_Schedule();
    ShowStreamInfo_Display();
    for (int tab = TAB_MOTION; tab <= TAB_VIDEO_LOSS; ++tab)
        ShowStreamInfo_Detection(tab);
    ShowStreamInfo_Ptz();
    StopStreamPreview();
}

void CStreamConfig::UpdateLeftButtons()
{
    const bool limitedChannel = m_bZeroChannel || m_bForeignChannel;
    const bool noDetection = m_pLogic->DeviceTypeCode() == kNoDetectionTypeCode;
    const struct {
        int tab;
    } limitedTabs[] = {{TAB_MOTION}, {TAB_TAMPER}, {TAB_SCHEDULE}};
    // These three tabs are off for a limited channel and also for the device type without
    // detection. If Motion is open when such a device loads, its button is disabled and the page
    // goes to Picture, so no disabled tab stays in front.
    for (const auto& entry : limitedTabs) {
        const bool limited = limitedChannel || noDetection;
        TabButton(entry.tab)->setEnabled(!limited);
        if (limited && m_nCurPage == entry.tab) {
            // Falls back without reading: the Picture tab is read when next clicked.
            SetCurrentPage(TAB_PICTURE);
        }
    }
}

// ---- Tabs ----

QToolButton* CStreamConfig::TabButton(int page) const
{
    // The one mapping from tab number to button. Null for an unknown number, which SetCurrentPage
    // takes as a request to ignore.
    switch (page) {
    case TAB_PICTURE: return m_pForm->btnPicture;
    case TAB_QUALITY: return m_pForm->btnQuality;
    case TAB_SCHEDULE: return m_pForm->btnShedule;
    case TAB_DISPLAY: return m_pForm->btnOSD;
    case TAB_MOTION: return m_pForm->btnMotion;
    case TAB_TAMPER: return m_pForm->btnCover;
    case TAB_VIDEO_LOSS: return m_pForm->btnVideoLoss;
    case TAB_PTZ: return m_pForm->btnPTZ;
    case TAB_CONNECTION: return m_pForm->btnConnection;
    default: return nullptr;
    }
}

void CStreamConfig::ClickedLeftBtn()
{
    int tab = 0;
    for (int candidate = TAB_PICTURE; candidate <= TAB_CONNECTION; ++candidate) {
        // sender() is valid only inside a slot called by a signal, so this method cannot be called
        // directly to change the tab; SetCurrentPage does that.
        if (TabButton(candidate) == sender())
            tab = candidate;
    }
    if (tab == 0)
        return;
    // A click on the open tab does nothing: no question about edits and no second read that would
    // overwrite them.
    if (tab == m_nCurPage)
        return;
    // Works on m_nCurPage, so it has to run before SetCurrentPage replaces that value with the
    // clicked tab.
    AskSaveModified();
    // The read is requested before the page is built. Once SetCurrentPage builds it, the tab's
    // built step shows what the records hold by then.
    GetPageConfig(tab);
    SetCurrentPage(tab);
}

void CStreamConfig::SetCurrentPage(int page)
{
    QToolButton* pButton = TabButton(page);
    if (pButton == nullptr)
        return;
    m_nCurPage = page;
    // Creates the tab's widgets on its first visit. It has to precede the calls below, which bring
    // the page to the front and set up its drawing area.
    BuildTab(page);
    // The stacked widget counts from 0 and the tabs from 1, so the order of its pages must match
    // the tab numbers.
    m_pForm->stackedWidget->setCurrentIndex(page - 1);
    if (m_pCurPageBtn != nullptr)
        UiToolkit::SetStyleProperty(m_pCurPageBtn, kPageSelected, false);
    m_pCurPageBtn = pButton;
    UiToolkit::SetStyleProperty(m_pCurPageBtn, kPageSelected, true);
    ShowDrawArea(page);
    ShowReadState();
}

// Asks the device for a tab only when the logic says it needs a read. The result arrives later
// through OnTabRead; a tab already read is left as it is.
void CStreamConfig::GetPageConfig(int page)
{
    // A tab whose read is under way reads nothing more; it stays locked until the answer
    // and meanwhile shows what its records hold (nothing, for a camera just chosen), not
    // what the previous camera's controls held.
    if (m_pLogic->NeedsRead(page)) {
        m_pLogic->ReadTab(page);
        if (m_pLogic->IsReading(page))
            ShowTab(page);
    }
    ShowReadState();
}

// The answer may belong to a tab the operator has left by now, so the tab is passed on rather than
// taken from m_nCurPage. ShowReadState then unlocks it or reports the failure.
void CStreamConfig::OnTabRead(int tab)
{
    ShowTab(tab);
    ShowReadState();
}

void CStreamConfig::ShowTab(int tab)
{
    if (tab == TAB_PICTURE)
        ShowStreamInfo_Picture();
    else if (tab == TAB_QUALITY)
        ShowStreamInfo_Quality();
    else if (tab == TAB_SCHEDULE)
        ShowStreamInfo_Schedule();
    else if (tab == TAB_DISPLAY)
        ShowStreamInfo_Display();
    else if (Detection::Layout(tab) != nullptr)
        ShowStreamInfo_Detection(tab);
    else if (tab == TAB_PTZ)
        ShowStreamInfo_Ptz();
    else if (tab == TAB_CONNECTION)
        ShowStreamInfo_Connection();
}

void CStreamConfig::ShowReadState()
{
    // The timer is the last part this method needs that the constructor makes; until it exists
    // there is nothing to update.
    if (m_pReadRetryTimer == nullptr)
        return;
    // A tab takes edits only while it shows what the device answered.
    for (int tab = TAB_PICTURE; tab <= TAB_CONNECTION; ++tab) {
        if (QWidget* pPage = m_pForm->stackedWidget->widget(tab - 1))
            pPage->setEnabled(!m_pLogic->ReadFailed(tab) && !m_pLogic->IsReading(tab));
    }
    // Every failed tab is locked by the loop, but the message and the retry concern just the one
    // in front. Another tab that failed is dealt with when it becomes current.
    const bool failed = m_pLogic->ReadFailed(m_nCurPage);
    m_pForm->m_pReadFailedLabel->setVisible(failed);
    // A running timer is left alone. Restarting it on each call would let tab changes push the
    // retry back again and again.
    if (failed && !m_pReadRetryTimer->isActive())
        m_pReadRetryTimer->start();
}

void CStreamConfig::RetryFailedRead()
{
    // Reached from the timer and from a restored stream, so by now the page may be hidden, a load
    // may be running or the current tab may have been read. In each case there is nothing to
    // repeat.
    if (!m_bPageShown || m_pLogic->IsLoading() || !m_pLogic->ReadFailed(m_nCurPage))
        return;
    // When the restored stream comes first, the timer is still running and would cause a second
    // retry for the same failure.
    m_pReadRetryTimer->stop();
    // Without the device parameters nothing the camera showed can be trusted: all again.
    const tagStreamLoad& load = m_pLogic->LoadResult();
    // With the device parameters read, repeating the current tab is enough. Without them the whole
    // camera is loaded again, which passes through the right checks once more.
    if (!load.answered || !load.deviceRead) {
        LoadStream(m_pLogic->Stream());
        return;
    }
    // A read still on its way asks nothing more; its outcome decides again.
    GetPageConfig(m_nCurPage);
}

// Takes the current tab's edits into the records, lets the logic compare them with what was read,
// and asks only if they differ. Yes runs the tab's save; no restores the records and redraws the
// controls. Callers must not have changed the camera or the tab yet.
void CStreamConfig::AskSaveModified()
{
    const CHandle<CStream>& hStream = m_pLogic->Stream();
    // Pins the camera for the whole method, including the time the question stays on the screen.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    // When saving is impossible, as for an offline camera, a missing user id, a running load or a
    // missing right, nothing is asked and the edits are not saved.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || m_pLogic->IsLoading()
        || !CheckCameraRight(m_context, kCameraConfigRight, hStream, this, RIGHT_NOTIFY))
        return;
    const char* question = nullptr;
    switch (m_nCurPage) {
    case TAB_QUALITY:
        // A tab still waiting for its read has nothing of the operator's in it.
        if (!m_pLogic->TabWasRead(TAB_QUALITY) || !m_pForm->stackedWidget->isEnabled())
            return;
        SavePageQuality();
        question = QT_TRANSLATE_NOOP("CStreamConfig",
                                     "Quality settings modified, do you want to save now?");
        break;
    case TAB_SCHEDULE:
        if (!m_pLogic->TabWasRead(TAB_SCHEDULE) || !m_pForm->stackedWidget->isEnabled())
            return;
        SavePageSchedule();
        question = QT_TRANSLATE_NOOP("CStreamConfig",
                                     "Record settings modified, do you want to save now?");
        break;
    case TAB_DISPLAY:
        if (!m_pLogic->TabWasRead(TAB_DISPLAY) || !m_pForm->stackedWidget->isEnabled())
            return;
        SavePageDisplay();
        question = QT_TRANSLATE_NOOP("CStreamConfig",
                                     "Display settings modified, do you want to save now?");
        break;
    case TAB_MOTION:
    case TAB_TAMPER:
    case TAB_VIDEO_LOSS: {
        if (!m_pLogic->TabWasRead(m_nCurPage) || !m_pForm->stackedWidget->isEnabled())
            return;
        SavePageDetection(m_nCurPage);
        static const char* const questions[] = {
            QT_TRANSLATE_NOOP("CStreamConfig", "Motion settings modified, do you want to save now?"),
            QT_TRANSLATE_NOOP("CStreamConfig",
                              "Tampering settings modified, do you want to save now?"),
            QT_TRANSLATE_NOOP("CStreamConfig",
                              "Video Loss settings modified, do you want to save now?"),
        };
        // The texts follow the tab numbers from TAB_MOTION on, so Tampering takes index 1 and
        // Video Loss index 2. The three tabs must stay consecutive and in this order.
        question = questions[m_nCurPage - TAB_MOTION];
        break;
    }
    case TAB_CONNECTION:
        // Unlike the other tabs, this one can refuse to hand over its edits; then no question is
        // asked.
        if (!m_pLogic->TabWasRead(TAB_CONNECTION) || !SavePageConnection())
            return;
        question = QT_TRANSLATE_NOOP("CStreamConfig",
                                     "Connection settings modified, do you want to save now?");
        break;
    case TAB_PTZ:
        if (!m_pLogic->TabWasRead(TAB_PTZ) || !m_pForm->stackedWidget->isEnabled())
            return;
        SavePagePTZ();
        question = QT_TRANSLATE_NOOP("CStreamConfig", "PTZ settings modified, do you want to save now?");
        break;
    // Picture ends here, without a question.
    default:
        return;
    }
    if (!m_pLogic->IsTabModified(m_nCurPage))
        return;
    if (ShowQuestionBox(tr("Information"), tr(question), this) == QDialog::Accepted) {
        if (m_nCurPage == TAB_QUALITY)
            SaveQualityTab();
        else if (m_nCurPage == TAB_SCHEDULE)
            OnBtnSaveSchedule();
        else if (m_nCurPage == TAB_DISPLAY)
            OnBtnSaveDisplay();
        else if (Detection::Layout(m_nCurPage) != nullptr)
            OnBtnSaveDetection(m_nCurPage);
        else if (m_nCurPage == TAB_PTZ)
            OnBtnSavePTZ();
        else if (m_nCurPage == TAB_CONNECTION)
            OnBtnSaveConnection();
        return;
    }
    // Both steps are needed: RevertTab puts back the records, and the show call below puts back
    // the controls, which still hold the rejected edits.
    m_pLogic->RevertTab(m_nCurPage);
    if (m_nCurPage == TAB_QUALITY)
        ShowStreamInfo_Quality();
    else if (m_nCurPage == TAB_SCHEDULE)
        ShowStreamInfo_Schedule();
    else if (m_nCurPage == TAB_DISPLAY)
        ShowStreamInfo_Display();
    else if (Detection::Layout(m_nCurPage) != nullptr)
        ShowStreamInfo_Detection(m_nCurPage);
    else if (m_nCurPage == TAB_PTZ)
        ShowStreamInfo_Ptz();
    else if (m_nCurPage == TAB_CONNECTION)
        ShowStreamInfo_Connection();
}

// ---- Preview ----

void CStreamConfig::StartStreamPreview()
{
    // A load can finish after the page was closed; without this check its answer would start a
    // preview nobody sees.
    if (!m_bPageShown || m_pPreviewWnd == nullptr)
        return;
    const bool pal = m_pLogic->IsPal();
    m_pPreviewWnd->SetNTSCMode(!pal);
    // The frame's height and the rows of the motion grid follow the video standard, 18 rows for
    // PAL and 15 for NTSC. Both are set on each start, since the next camera may use the other
    // standard.
    m_pForm->m_pFrameView->setFixedHeight(pal ? CStreamPreviewWnd::kPalHeight
                                              : CStreamPreviewWnd::kNtscHeight);
    m_nMotionGridRows = pal ? 18 : 15;
    const CHandle<CStream>& hStream = m_pLogic->Stream();
    // The right is checked only for a real camera, so an empty choice brings up no refusal.
    // Without a camera or the right, the running preview is stopped so that the previous picture
    // does not remain.
    if (!hStream.Empty()
        && CheckCameraRight(m_context, kPreviewRight, hStream, this, RIGHT_NOTIFY))
        m_pPreviewWnd->StartPreview(hStream);
    else
        m_pPreviewWnd->StopPreview();
}

void CStreamConfig::StopStreamPreview()
{
    if (m_pPreviewWnd != nullptr)
        m_pPreviewWnd->StopPreview();
}

// ---- Related dialogs ----

bool CStreamConfig::HasDeviceConfigRight() const
{
    // The right may have gone since the camera was loaded.
    return m_pLogic->UserID() >= 0
           && m_context.Module<CUserMgr>()->HasPermission(PERMISSION_DEVICE_CONFIG,
                                                          m_pLogic->LoadResult().deviceLSH);
}

void CStreamConfig::OnBtnDvrCfgClick()
{
    if (!HasDeviceConfigRight())
        return;
    const int userID = m_pLogic->UserID();
    // The device is taken at the click: it may log in again under another id before the
    // dialog closes.
    const std::weak_ptr<CDevice> pDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByUserID(userID).Lock();
    // The callback may run after this page is gone, so it holds the page by QPointer and the
    // device by weak_ptr. Neither is kept alive for the sake of the log; without the page no entry
    // is written.
    CDeviceConfig::Open(m_context, userID, this, [page = QPointer<CStreamConfig>(this), pDevice] {
        if (page != nullptr)
            page->WriteRemoteSettingLog(pDevice.lock());
    });
}

void CStreamConfig::WriteRemoteSettingLog(const std::shared_ptr<CDevice>& pDevice)
{
    // The device may have gone from the list meanwhile: then there is nothing to log.
    USER_DATA user;
    // An entry needs both a device and a logged-in user, whose key is stored with it.
    // GetCurrentUser fills user for the call below.
    if (pDevice == nullptr || !m_context.Module<CUserMgr>()->GetCurrentUser(user))
        return;
    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        pDevice->GetDeviceInfoCopy().LSH, -1, -1, QDateTime::currentSecsSinceEpoch(),
        kOperationLogRemoteSetting,
        ToStdString(QCoreApplication::translate("QObject", "Remote setting")), user.LSH, false,
        -1, false, -1);
}

namespace {

// A management page in a plain window of its own: title and close button only. The window
// owns the page, so the page goes when the window closes.
void RunManagementDialog(QWidget* pOwner, const QString& title, QWidget* pPage)
{
    CBaseDialog dialog(pOwner, false, false, false, false, true);
    dialog.SetTitle(title);
    dialog.ShowCloseBtn(true);
    dialog.AddContentWidget(pPage);
    dialog.setFixedSize(868, 600);
    // Blocks until the window is closed, so the dialog can live on the stack and the page stays
    // valid while the window is open.
    dialog.exec();
}

} // namespace

void CStreamConfig::OnBtnNVRMgtClick()
{
    RunManagementDialog(this, tr("NVR Management"), new CNVRManage(m_context));
}

void CStreamConfig::OnBtnSMSMgtClick()
{
    auto* pServers = new CSMSManage(m_context);
    // Connected before the dialog runs, because RunManagementDialog returns only after it has
    // closed and the signal would be missed.
    connect(pServers, &CSMSManage::ConfigFinished, this, &CStreamConfig::OnSMSConfig);
    RunManagementDialog(this, tr("Stream Media Server Management"), pServers);
}

void CStreamConfig::OnSMSConfig()
{
    // Treats the current camera as if it had just been chosen: unsaved edits are asked about, then
    // the camera is set and loaded again, so the page works with the changed servers.
    OnSelectedStreamChanged(m_pGroupStreamCmb->CurrentIndex());
}
