/*
 * Runs the live window of one camera: tool bar, PTZ steering, digital zoom and 3D positioning.
 * Mouse events of the picture arrive through eventFilter, and the 3D state, m_bZoomOpen and
 * m_bClickPTZ decide whether they steer the camera or drag a box. The box is painted from a draw
 * callback on the display thread, so the drag points are shared under m_dragMutex. Button clicks
 * ask the player for an action, while the record, talk and sound icons change when the player
 * reports the new state.
 */
#include "EMapPreviewPlayDlg.h"

#include "EMapPreviewBottom.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamConfig.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/MainViewBusiness/MainViewBusiness.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PlayFrame/PreviewPlayFrame.h"
#include "ui/Public/Async/PlayerControl.h"
#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

using namespace Vantic;

namespace {

constexpr int kPreviewRightPTZ = 2;
constexpr int kPreviewRightRecord = 4;
constexpr int kPreviewRightTalk = 10;
constexpr int kPreviewCodeAutoPan = 29;

// The zoom button shows its hover face while zoom is on (see the style sheet).
void SetZoomLook(QToolButton* pButton, bool on)
{
    pButton->setProperty("on", on);
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
}

// The user pointer is the dialog given to SetDrawCallback, which is why the destructor withdraws
// the callback before the members go.
void EMapDrawCallback(int, RNDR_DC dc, void* pUser)
{
    if (dc != nullptr && pUser != nullptr)
        static_cast<const CEMapPreviewPlayDlg*>(pUser)->DrawDragRect(dc);
}

// Holds the stream while its name is read, and returns an empty name once the stream is gone.
QString PreviewStreamName(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream ? QString::fromUtf8(pStream->GetStreamInfo().Name) : QString();
}

// Splits the width into thirds, with both dividing lines belonging to the outer columns. For a
// width of 300, x up to 100 is column 0, 101 to 199 is column 1, and 200 onwards is column 2.
int PreviewColumn(int x, int width)
{
    const int w3 = width / 3;
    return x <= w3 ? 0 : (x < 2 * w3 ? 1 : 2);
}

// Same edges as PreviewColumn: for a height of 240, y = 80 is still row 0 and y = 160 is already
// row 2.
int PreviewRow(int y, int height)
{
    const int h3 = height / 3;
    return y <= h3 ? 0 : (y < 2 * h3 ? 1 : 2);
}

} // namespace

CEMapPreviewPlayDlg::CEMapPreviewPlayDlg(CUiContext& context, QWidget* parent)
    : CPreviewPlayDlg(context, parent)
    , m_context(context)
{
    // A child of the play frame, so that it lies over the picture; PlaceToolBar keeps it at the
    // lower edge.
    m_pToolBar = new CEMapPreviewBottom(PlayFrame());
    m_pToolBar->hide();
    m_pPTZPanel = new CPTZControlWnd(m_context, this, CPTZControlTarget::StreamMode);
    m_pPTZPanel->hide();
    m_pControl = new CPlayerControl(this);
    auto button = [this](CEMapPreviewBottom::Button which) { return m_pToolBar->GetButton(which); };
    connect(button(CEMapPreviewBottom::Snapshot), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::Snapshot);
    connect(button(CEMapPreviewBottom::Record), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::PreviewRecord);
    connect(button(CEMapPreviewBottom::VoiceTalk), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::VoiceTalk);
    connect(button(CEMapPreviewBottom::DigitalZoom), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::OnEZoom);
    connect(button(CEMapPreviewBottom::PTZ), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::ShowPTZ);
    connect(button(CEMapPreviewBottom::CameraConfigure), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::ShowStreamConfig);
    connect(button(CEMapPreviewBottom::Voice), &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::VoiceCtrl);
    connect(PlayFrame(), &CPreviewPlayFrame::MouseEnterSig, this, &CEMapPreviewPlayDlg::MouseEnter);
    connect(PlayFrame(), &CPreviewPlayFrame::MouseLeaveSig, this, &CEMapPreviewPlayDlg::MouseLeave);
    connect(PlayFrame()->GetStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CEMapPreviewPlayDlg::UpdatePreviewState);
    connect(PlayFrame(), &CBasePreviewPlayFrame::SignalUpdateTalkState, this,
            &CEMapPreviewPlayDlg::VoidTalkChanged);
    connect(m_pPTZPanel, &CPTZControlWnd::SignalPTZWndClosed, this, &CEMapPreviewPlayDlg::ClosePTZ);
    connect(m_pPTZPanel, &CPTZControlWnd::SignalOpen3DPos, this, &CEMapPreviewPlayDlg::OnOpen3DPos);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // follow the cell under the pointer.
    VideoArea()->setMouseTracking(true);
    VideoArea()->installEventFilter(this);
    m_pToolBar->installEventFilter(this);
}

CEMapPreviewPlayDlg::~CEMapPreviewPlayDlg()
{
    // The callback goes before the pens and the points it reads.
    if (StreamPreview())
        StreamPreview()->SetDrawCallback(nullptr, nullptr);
    StopPreview();
}

bool CEMapPreviewPlayDlg::IsPreviewing() const
{
    return StreamPreview() != nullptr && StreamPreview()->IsPreviewing();
}

bool CEMapPreviewPlayDlg::StartPreview(const CHandle<CStream>& hStream)
{
    // Set before the start, because the state slots and the right checks read it. It names the new
    // stream even when the start fails.
    m_hStream = hStream;
    return StartStreamPreview(hStream);
}

int CEMapPreviewPlayDlg::CellCode(int x, int y, int width, int height)
{
    // Indexed by row, then column. In a 300 x 240 picture the point (290, 10) is row 0, column 2
    // and gives 26; the centre gives the auto pan code. The lower right cell has the same value as
    // kStopCode, so the stop argument tells the two uses apart: 0 on a press there, 1 on a
    // release.
    static const int codes[3][3] = {{25, 21, 26}, {23, kPreviewCodeAutoPan, 24}, {27, 22, 28}};
    return codes[PreviewRow(y, height)][PreviewColumn(x, width)];
}

QString CEMapPreviewPlayDlg::CellCursor(int x, int y, int width, int height)
{
    // Laid out like the codes in CellCode, so the cursor shows the direction that a press would
    // send. Qt resource paths are case-sensitive, so the mixed spelling of the names matters.
    static const char* const cursors[3][3] = {
        {"Ptz_UpLeft.png", "PTZ_Up.png", "Ptz_UpRight.png"},
        {"Ptz_Left.png", "Ptz_Auto.png", "Ptz_Right.png"},
        {"Ptz_DownLeft.png", "Ptz_Down.png", "Ptz_DownRight.png"}};
    return QString(":/images/cursor/") + cursors[PreviewRow(y, height)][PreviewColumn(x, width)];
}

void CEMapPreviewPlayDlg::PositionBox(const QPoint& start, const QPoint& end, int width,
                                      int height, int box[5])
{
    // Integer scaling rounds toward zero: x = 160 in a width of 320 becomes 127. An empty picture
    // gives 0 instead of a division by zero. The corners are not sorted, so a drag to the left
    // keeps its start x larger than its end x.
    box[0] = width > 0 ? start.x() * 255 / width : 0;
    box[1] = height > 0 ? start.y() * 255 / height : 0;
    box[2] = width > 0 ? end.x() * 255 / width : 0;
    box[3] = height > 0 ? end.y() * 255 / height : 0;
    box[4] = 0;
}

void CEMapPreviewPlayDlg::DrawDragRect(QPainter* painter) const
{
    QPoint start;
    QPoint end;
    {
        // Only the copy is made under the lock, so the mouse handlers do not wait while the box is
        // being painted.
        std::lock_guard<std::mutex> lock(m_dragMutex);
        start = m_ptDragStart;
        end = m_ptDragEnd;
    }
    // Equal points mean that there is no box: a press sets both to the same place and a release
    // resets both.
    if (start == end)
        return;
    // The two edges that meet at the start are thin, the two that meet at the moving corner are
    // thick. The pens are constant, so they need no lock.
    painter->setPen(m_thinPen);
    painter->drawLine(start, QPoint(start.x(), end.y()));
    painter->drawLine(start, QPoint(end.x(), start.y()));
    painter->setPen(m_thickPen);
    painter->drawLine(end, QPoint(end.x(), start.y()));
    painter->drawLine(end, QPoint(start.x(), end.y()));
}

void CEMapPreviewPlayDlg::SetDragEnd(const QPoint& point)
{
    std::lock_guard<std::mutex> lock(m_dragMutex);
    m_ptDragEnd = point;
}

bool CEMapPreviewPlayDlg::Is3DPosition() const
{
    return IsPlayWnd3DPosition(StreamPreview());
}

void CEMapPreviewPlayDlg::SendPTZ(int code, int stop)
{
    m_pPTZPanel->PTZControl(code, stop, 0);
}

bool CEMapPreviewPlayDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse handlers use StreamPreview() without testing it for null; this condition is what
    // allows that.
    if (watched == VideoArea() && IsPreviewing()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            MousePress(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            MouseMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            MouseRelease(static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
    } else if (watched == m_pToolBar && event->type() == QEvent::Enter) {
        // The bar inherits the cursor of the dialog, so a direction or zoom cursor would otherwise
        // stay on over the buttons.
        setCursor(Qt::ArrowCursor);
    }
    return QDialog::eventFilter(watched, event);
}

void CEMapPreviewPlayDlg::MousePress(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool position3D = Is3DPosition();
    // In 3D positioning or zoom, a left press starts a box.
    if ((event->buttons() & Qt::LeftButton) && (position3D || m_bZoomOpen)) {
        {
            std::lock_guard<std::mutex> lock(m_dragMutex);
            // Both points are set before the callback is installed, so the first frame cannot show
            // an earlier drag. The block ends the lock before SetDrawCallback runs, because the
            // callback takes the same mutex.
            m_ptDragStart = m_ptDragEnd = point;
        }
        if (!StreamPreview()->SetDrawCallback(&EMapDrawCallback, this))
            m_context.Business()->ShowObjectError(*StreamPreview(), PreviewStreamName(m_hStream),
                                                  QObject::tr("Start 3D position failed."), this);
    }
    if (position3D || !m_bClickPTZ)
        return;
    const int w = VideoArea()->width();
    const int h = VideoArea()->height();
    // The lowest strip belongs to the tool bar, so a press there does not steer. With a bar 28
    // high in a picture of 240, that is y from 212 down.
    if (PreviewRow(point.y(), h) == 2 && point.y() >= h - m_pToolBar->height())
        return;
    const int code = CellCode(point.x(), point.y(), w, h);
    // Auto pan is a toggle: a press in the centre stops it if the camera is already turning. The
    // other cells start a motion that the release ends.
    if (code == kPreviewCodeAutoPan)
        SendPTZ(code, IsPlayWndAutoTurn(StreamPreview()) ? 1 : 0);
    else
        SendPTZ(code, 0);
}

void CEMapPreviewPlayDlg::MouseMove(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool position3D = Is3DPosition();
    if ((event->buttons() & Qt::LeftButton) && (position3D || m_bZoomOpen))
        SetDragEnd(point);
    const int w = VideoArea()->width();
    const int h = VideoArea()->height();
    if (m_pPTZPanel->isVisible() && !position3D) {
        // While a button is held, Qt keeps sending moves to the picture even when the pointer has
        // left it, so y can lie below the lower edge.
        if (point.y() >= h) {
            setCursor(Qt::ArrowCursor);
        } else {
            const QPixmap image(CellCursor(point.x(), point.y(), w, h));
            setCursor(QCursor(image, image.width() / 2, image.height() / 2));
        }
    }
    // Comes after the cell cursor in order to override it: with the panel visible and zoom on, the
    // zoom cursor wins. The 3D cursor in turn goes before the zoom cursor.
    if (m_pPTZPanel->isVisible() && position3D)
        setCursor(QCursor(QPixmap(":/images/cursor/3DPosition.png"), 14, 14));
    else if (m_bZoomOpen)
        setCursor(QCursor(QPixmap(":/images/cursor/EZoom.png"), 11, 11));
}

void CEMapPreviewPlayDlg::MouseRelease(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool position3D = Is3DPosition();
    const int w = VideoArea()->width();
    const int h = VideoArea()->height();
    QPoint start;
    QPoint end;
    {
        std::lock_guard<std::mutex> lock(m_dragMutex);
        start = m_ptDragStart;
        end = m_ptDragEnd;
    }
    // Zoom is tested first, so a drag made while both modes are on goes to the zoom and not to the
    // camera.
    if (m_bZoomOpen) {
        // A click without horizontal movement gets a fixed region, and the size tests keep the
        // divisions below from dividing by zero. Otherwise the corners become fractions of the
        // picture: in 400 x 200, a drag from (100, 50) to (300, 150) gives 0.25, 0.25, 0.75, 0.75.
        if (start.x() == end.x() || w <= 0 || h <= 0)
            StreamPreview()->SetDisplayRegion(1.0f, 1.0f, 0.0f, 0.0f);
        else
            StreamPreview()->SetDisplayRegion(float(double(start.x()) / w), float(double(start.y()) / h),
                                              float(double(end.x()) / w), float(double(end.y()) / h));
    } else if (position3D && start.x() != end.x()) {
        m_pPTZPanel->ClearPTZStates(true, true, false);
        int box[5] = {};
        PositionBox(start, end, w, h, box);
        DLK_POINT_FRAME record{};
        record.xTop = box[0];
        record.yTop = box[1];
        record.xBottom = box[2];
        record.yBottom = box[3];
        record.counter = 0;
        m_pPTZPanel->SelZoomIn(record);
    }
    if (m_bZoomOpen || position3D) {
        // The callback is withdrawn before the lock is taken. Holding m_dragMutex during this call
        // could block against a callback that is waiting for it.
        StreamPreview()->SetDrawCallback(nullptr, this);
        std::lock_guard<std::mutex> lock(m_dragMutex);
        m_ptDragStart = m_ptDragEnd = QPoint();
    }
    const int w3 = w / 3;
    const int h3 = h / 3;
    // A release in one of the eight outer cells sends the stop. The centre is left out so that
    // auto pan goes on after the click that started it. The edges must stay the same as in
    // PreviewRow and PreviewColumn: in 300 x 300, (150, 100) sends the stop and (150, 150) does
    // not.
    if (m_pPTZPanel->isVisible()
        && (point.y() <= h3 || point.y() >= 2 * h3 || point.x() <= w3 || point.x() >= 2 * w3))
        SendPTZ(kStopCode, 1);
}

void CEMapPreviewPlayDlg::Snapshot()
{
    if (!IsPreviewing())
        return;
    // The path comes back through the lambda, not as a result of this call, and is passed on as
    // SnapshotSig.
    g_PreviewSnapshot(m_context, m_pControl, PlayFrame()->GetStreamMgr()->SharePreviewStream(),
                      this, [this](const QString& path) { emit SnapshotSig(path); });
}

void CEMapPreviewPlayDlg::PreviewRecord()
{
    if (!IsPreviewing() || !CheckCameraRight(m_context, kPreviewRightRecord, m_hStream, this, RIGHT_NOTIFY))
        return;
    // The player's own state decides between start and stop. The button's icon is left alone here
    // and changes when UpdatePreviewState receives the record states.
    if (StreamPreview()->IsRecording()) {
        StreamPreview()->StopRecord();
    } else if (!PlayFrame()->StartRecord()) {
        m_context.Business()->ShowObjectError(*StreamPreview(), PreviewStreamName(m_hStream),
                                              QObject::tr("Start recording failed."), this);
    }
}

void CEMapPreviewPlayDlg::VoiceTalk()
{
    // Takes the stream that the frame is playing, so the right check, the talk and the log entry
    // concern the same camera.
    const CHandle<CStream> hStream = PlayFrame()->GetPlayingStream();
    if (!CheckCameraRight(m_context, kPreviewRightTalk, hStream, this, RIGHT_NOTIFY))
        return;
    CSoundTalkMgr* pTalk = PlayFrame()->GetTalkMgr();
    if (pTalk->IsTalking(hStream)) {
        pTalk->StopTalk(hStream);
        WriteCameraOperationLog(m_context, 401, hStream);
    } else {
        pTalk->StartTalk(hStream);
        WriteCameraOperationLog(m_context, 400, hStream);
    }
}

void CEMapPreviewPlayDlg::OnEZoom()
{
    SetZoomOpen(!m_bZoomOpen);
    // Click steering and the zoom box both begin with a press on the picture, so opening zoom
    // takes steering away. Closing zoom does not bring it back.
    if (m_bZoomOpen)
        m_bClickPTZ = false;
}

void CEMapPreviewPlayDlg::SetZoomOpen(bool open)
{
    m_bZoomOpen = open;
    QToolButton* pButton = m_pToolBar->GetButton(CEMapPreviewBottom::DigitalZoom);
    if (open) {
        SetZoomLook(pButton, true);
        if (m_pPTZPanel->isVisible())
            m_pPTZPanel->ClearPTZStates(false, false, true);
        setCursor(QCursor(QPixmap(":/images/cursor/EZoom.png"), 11, 11));
    } else {
        // There may be no preview here: the manager calls OnOpen3DPos for a window that has
        // closed, and that leads to this branch.
        if (StreamPreview())
            StreamPreview()->SetDisplayRegion(2.0f, 2.0f, 1.0f, 1.0f);
        SetZoomLook(pButton, false);
    }
}

void CEMapPreviewPlayDlg::ShowPTZ()
{
    if (!CheckCameraRight(m_context, kPreviewRightPTZ, m_hStream, this, RIGHT_NOTIFY))
        return;
    // Each click flips steering, but the panel is shown either way: the first click opens the
    // panel with steering on, and a second one leaves it open with steering off.
    m_bClickPTZ = !m_bClickPTZ;
    m_pPTZPanel->resize(205, 390);
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // Global coordinates place the panel 2 pixels to the right of the window: at (100, 50) with a
    // width of 400, it goes to (502, 50).
    m_pPTZPanel->move(topLeft.x() + width() + 2, topLeft.y());
    m_pPTZPanel->show();
    m_pPTZPanel->SetPreview(StreamPreview());
}

void CEMapPreviewPlayDlg::ShowStreamConfig()
{
    if (m_hStream.Empty()
        || !CheckCameraRight(m_context, PERMISSION_CAMERA_CONFIG, m_hStream, this, RIGHT_NOTIFY))
        return;
    CPageMgr* pPages = m_context.Pages();
    pPages->ShowPage(PAGE_CAMERA_CONFIG);
    // The cast yields null when the page is absent or of another type; the camera is then not
    // preselected.
    if (auto* pSettings = dynamic_cast<CStreamConfig*>(pPages->FindPage(PAGE_CAMERA_CONFIG)))
        pSettings->SetCurrentStream(m_hStream);
}

void CEMapPreviewPlayDlg::VoiceCtrl()
{
    if (!StreamPreview())
        return;
    if (StreamPreview()->IsSoundOn())
        StreamPreview()->StopSound();
    else if (!StreamPreview()->PlaySound())
        m_context.Business()->ShowObjectError(*StreamPreview(), PreviewStreamName(m_hStream),
                                              QObject::tr("Open sound failed."), this);
}

void CEMapPreviewPlayDlg::UpdateToolButtons()
{
    if (m_hStream.Empty())
        return;
    // Record and Voice are not in the list and stay as they are for a zero channel stream. The
    // others are set both ways, because a reused window may go from such a stream to an ordinary
    // camera and needs its buttons back.
    const bool normal = !IsZeroChannelStream(m_hStream);
    for (CEMapPreviewBottom::Button which :
         {CEMapPreviewBottom::Snapshot, CEMapPreviewBottom::VoiceTalk,
          CEMapPreviewBottom::DigitalZoom, CEMapPreviewBottom::PTZ,
          CEMapPreviewBottom::CameraConfigure})
        m_pToolBar->GetButton(which)->setEnabled(normal);
}

void CEMapPreviewPlayDlg::UpdatePreviewState(CPreviewStreamMgr::StateType state,
                                             unsigned int streamLsh)
{
    // Without the group module the handle stays empty. The cases that log or name this stream test
    // for that, while the icon changes do not need it.
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    CGroupMgr* pGroups = m_context.Module<CGroupMgr>();
    if (pGroups)
        pGroups->FindStream(hGroup, hStream, int(streamLsh));
    QToolButton* pRecord = m_pToolBar->GetButton(CEMapPreviewBottom::Record);
    QToolButton* pVoice = m_pToolBar->GetButton(CEMapPreviewBottom::Voice);
    switch (state) {
    case CBasePreview::PREVIEW_STATE_STARTED:
        UpdateToolButtons();
        break;
    case CBasePreview::PREVIEW_STATE_STOPPED:
        m_pToolBar->hide();
        VideoArea()->setUpdatesEnabled(true);
        // The recording is ended together with the preview it is taken from.
        if (StreamPreview() && StreamPreview()->IsRecording())
            StreamPreview()->StopRecord();
        if (!hStream.Empty())
            WriteCameraOperationLog(m_context, 201, hStream);
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_STARTED:
        pRecord->setIcon(QIcon(":/images/MainView/Preview/Recording.png"));
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_STOPPED:
        pRecord->setIcon(QIcon(":/images/MainView/Preview/record.png"));
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_FILE:
        PlayFrame()->OnRecordFileFinished();
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_ERROR:
        m_context.Business()->ShowInformation(
            QObject::tr("The disk free space is not enough for recording."), this);
        break;
    case CBasePreview::PREVIEW_STATE_CONNECTED:
        if (!hStream.Empty())
            m_context.Business()->ShowUnrequestedEventInformation(
                PreviewStreamName(hStream) + ' ' + tr("Reconnect successful."), this);
        break;
    case CBasePreview::PREVIEW_STATE_CONNECT_FAILED:
        if (!hStream.Empty() && StreamPreview())
            m_context.Business()->ShowUnrequestedObjectError(
                *StreamPreview(), PreviewStreamName(hStream),
                tr("Get stream failed, begin reconnect."), this);
        break;
    case CBasePreview::PREVIEW_STATE_SOUND_OPENED:
        pVoice->setIcon(QIcon(":/images/public/Volume/OpenSound.png"));
        break;
    case CBasePreview::PREVIEW_STATE_SOUND_CLOSED:
        pVoice->setIcon(QIcon(":/images/public/Volume/CloseSound.png"));
        break;
    default:
        break;
    }
}

void CEMapPreviewPlayDlg::VoidTalkChanged(CSoundTalkMgr::StateType state, unsigned int streamLsh)
{
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    // Drops reports about other streams, so talking to another camera does not change the icon in
    // this window.
    if (streamLsh == static_cast<unsigned int>(-1) || !pStream
        || int(streamLsh) != pStream->GetStreamInfo().LSH)
        return;
    QToolButton* pTalk = m_pToolBar->GetButton(CEMapPreviewBottom::VoiceTalk);
    switch (int(state)) {
    case 1:
        pTalk->setIcon(QIcon(":/images/MainView/Preview/Talking.png"));
        break;
    case 2:
        pTalk->setIcon(QIcon(":/images/MainView/Preview/speech.png"));
        break;
    case 3:
        m_context.Business()->ShowInformation(tr("Voice talk exception."), this);
        break;
    default:
        break;
    }
}

void CEMapPreviewPlayDlg::ClosePTZ()
{
    m_bClickPTZ = false;
}

// Zoom has to go off because MouseRelease tests it before the 3D state and would treat the drag as
// a zoom. Steering goes off as well, so that presses are left for the box. The manager also uses
// this to reset a closed window.
void CEMapPreviewPlayDlg::OnOpen3DPos()
{
    SetZoomOpen(false);
    m_bClickPTZ = false;
}

void CEMapPreviewPlayDlg::MouseEnter()
{
    if (IsEnableToolBar(m_context)) {
        PlaceToolBar();
        m_pToolBar->raise();
        m_pToolBar->show();
    }
}

void CEMapPreviewPlayDlg::MouseLeave()
{
    // Moving onto the bar also counts as leaving the picture. Hiding the bar then would take the
    // buttons away from under the pointer, so it stays while it is under the mouse in the active
    // window.
    if (!m_pToolBar->underMouse() || !isActiveWindow())
        m_pToolBar->hide();
    setCursor(Qt::ArrowCursor);
}

void CEMapPreviewPlayDlg::PlaceToolBar()
{
    const QWidget* pArea = VideoArea();
    // Keeps the bar's height and spans the full width: for an area of 400 x 300 at (0, 20) and a
    // bar 28 high, the top is at 292.
    m_pToolBar->setGeometry(pArea->x(), pArea->y() + pArea->height() - m_pToolBar->height(),
                            pArea->width(), m_pToolBar->height());
}

void CEMapPreviewPlayDlg::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first, and the bar is then placed by the video area as
    // it stands afterwards.
    CPreviewPlayDlg::resizeEvent(event);
    PlaceToolBar();
}

void CEMapPreviewPlayDlg::hideEvent(QHideEvent* event)
{
    // The panel stands beside this window, so it is hidden along with it.
    m_pPTZPanel->hide();
    CPreviewPlayDlg::hideEvent(event);
}
