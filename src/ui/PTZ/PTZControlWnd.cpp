/*
 * Drives one camera's pan, tilt, zoom and lens from a floating panel, on a live stream or a
 * TV-wall window. Mouse presses, arrow keys and calls from outside end in m_target, which queues
 * the command and later reports the answer on the GUI thread. Switch states such as light, wiper
 * and auto turn are kept by m_target, not by the buttons. A change is written there first, then
 * announced through Notify, and UpdatePTZState repaints from what m_target holds. Attaching a
 * stream or TV-wall control registers the panel with PTZPanels() afresh, and closing hides the
 * panel and attaches nothing.
 */
#include "ui/PTZ/PTZControlWnd.h"

#include "ui_PTZControlWnd.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/PTZ/PTZMgr.h"

#include <QStyle>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

using namespace Vantic;

namespace {

constexpr int kPTZRight = 2;
constexpr int kBlinkIntervalMs = 500;
const char kLightOn[] = ":/images/MainView/PTZ/light.png";
const char kLightOff[] = ":/images/MainView/PTZ/LightFalse.png";
const char kWiperOn[] = ":/images/MainView/PTZ/rain_brush.png";
const char kWiperOff[] = ":/images/MainView/PTZ/WiperLeft.png";

// Tells the commands that run until a stop is sent. It relies on the enum's numbering: 11 to 16
// cover zoom, focus and iris, 21 to 28 the eight directions. PTZ_AUTO_TURN is 29 and so falls just
// outside, which lets PTZControl toggle it instead.
bool IsMove(int command)
{
    return (command >= PTZ_ZOOM_IN && command <= PTZ_IRIS_CLOSE)
           || (command >= PTZ_TILT_UP && command <= PTZ_DOWN_RIGHT);
}

} // namespace

CPTZControlWnd::CPTZControlWnd(CUiContext& context, QWidget* parent,
                               CPTZControlTarget::Mode mode)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_context(context)
    , m_pUi(std::make_unique<Ui::CPTZControlClass>())
    , m_target(context, parent, mode)
{
    auto* content = new QWidget(this);
    m_pUi->setupUi(content);
    AddContentWidget(content);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetTitle(tr("PTZ"));
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    // The close button leads to ClosePTZWnd, so that the camera is let go of as well as the panel
    // hidden.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CPTZControlWnd::OnClickedCloseBtn);

    m_pLightTimer = new QTimer(this);
    m_pWiperTimer = new QTimer(this);
    connect(m_pLightTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);

    // These buttons act while held, so they have no clicked handler: eventFilter turns the press
    // into a start and the release into a stop, looking up the command in m_moveCommands.
    const std::pair<CPushButton*, int> moves[] = {
        {m_pUi->m_pBtnLeftUp, PTZ_UP_LEFT},         {m_pUi->m_pBtnUp, PTZ_TILT_UP},
        {m_pUi->m_pBtnRightUp, PTZ_UP_RIGHT},       {m_pUi->m_pBtnLeft, PTZ_PAN_LEFT},
        {m_pUi->m_pBtnRight, PTZ_PAN_RIGHT},        {m_pUi->m_pBtnLeftDown, PTZ_DOWN_LEFT},
        {m_pUi->m_pBtnDown, PTZ_TILT_DOWN},         {m_pUi->m_pBtnRightDown, PTZ_DOWN_RIGHT},
        {m_pUi->m_pBtnFocusDistanceAdd, PTZ_ZOOM_IN}, {m_pUi->m_pBtnFocusDistanceSub, PTZ_ZOOM_OUT},
        {m_pUi->m_pBtnFocusPointAdd, PTZ_FOCUS_NEAR}, {m_pUi->m_pBtnFocusPointSub, PTZ_FOCUS_FAR},
        {m_pUi->m_pBtnApertureAdd, PTZ_IRIS_OPEN},  {m_pUi->m_pBtnApertureSub, PTZ_IRIS_CLOSE}};
    for (const auto& [button, command] : moves) {
        m_moveCommands.insert(button, command);
        button->installEventFilter(this);
    }
    connect(m_pUi->m_pBtnMiddle, &QPushButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    connect(m_pUi->m_pBtn3D, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pUi->m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnLight);
    connect(m_pUi->m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnWiper);
    connect(m_pUi->m_pBtnKeyFocus, &QPushButton::clicked, this,
            &CPTZControlWnd::ClickBtnOneKeyFocus);
    connect(m_pUi->m_pBtnResetPos, &QPushButton::clicked, this,
            &CPTZControlWnd::ClickBtnResetPosition);
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    // The slot is a toggle, so the signal may be emitted only while 3D positioning is on;
    // ClosePTZWnd checks that first.
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);

    BuildTables();
    if (mode == CPTZControlTarget::TvwallMode) {
        m_pUi->m_pTabWidget->removeTab(2);
        m_pUi->m_pBtn3D->hide();
    }
    OnUpdateBtnsState();
}

CPTZControlWnd::~CPTZControlWnd()
{
    // PTZPanels() is given the bare pointer in Reattach, so the panel has to be taken out before
    // it is gone.
    m_context.PTZPanels()->Detach(this);
}

CSlider* CPTZControlWnd::GetSpeedSlider() const { return m_pUi->m_pSliderSpeed; }
QTabWidget* CPTZControlWnd::GetTabWidget() const { return m_pUi->m_pTabWidget; }
bool CPTZControlWnd::IsLightBlinking() const { return m_pLightTimer->isActive(); }
bool CPTZControlWnd::IsWiperBlinking() const { return m_pWiperTimer->isActive(); }

CPushButton* CPTZControlWnd::GetButton(const char* objectName) const
{
    return m_pUi->m_pContentFrame->findChild<CPushButton*>(QString::fromLatin1(objectName));
}

// Write the new state to m_target before calling this: UpdatePTZState takes the switch states from
// there and uses the value only for preset names.
void CPTZControlWnd::Notify(int type, int value)
{
    m_context.PTZPanels()->NotifyPanels(this, type, value);
}

// Detaches first in both cases, so moving from one camera straight to another also renews the
// registration. The signal then has the tables either updated or set to their defaults.
void CPTZControlWnd::Reattach(bool attached)
{
    m_context.PTZPanels()->Detach(this);
    if (attached) {
        m_context.PTZPanels()->Attach(this);
        emit UpdateTableSig();
    } else {
        emit SetDefaultTableSig();
    }
}

// Points the panel at the preview's stream. A null preview, or one that is not previewing, leaves
// hNew empty, which disables the controls and detaches the camera. The result is true in every
// case.
bool CPTZControlWnd::SetPreview(CPreviewStream* pPreview)
{
    CHandle<CStream> hNew;
    if (pPreview && pPreview->IsPreviewing()) {
        hNew = pPreview->GetStream();
        // The stream is compared too, because the same preview object may have come to show
        // another one. When both match, the current tab and 3D positioning are left as they are.
        if (pPreview == m_pLastPreview && hNew == m_target.GetStream())
            return true;
        if (!hNew.Empty())
            SetPTZEnabled(CheckCameraRight(m_context, kPTZRight, hNew, this, 0));
        m_pLastPreview = pPreview;
    } else {
        SetPTZEnabled(false);
    }
    // The camera being left loses its 3D positioning.
    if (m_target.Get3DPosition()) {
        m_target.Set3DPosition(false);
        Notify(State3DPosition);
    }
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    // This has to follow the 3D reset above: from here on m_target stands for the new stream, and
    // the flag of the old one is out of reach.
    if (m_target.AttachStream(hNew)) {
        Reattach(!m_target.GetStream().Empty());
        emit UpdateBtnsStateSig();
    }
    return true;
}

// Takes the control of a TV-wall window, or null to let go of it. Null does not touch the enabled
// state here; on closing, SetPreview(nullptr) has already disabled the controls.
void CPTZControlWnd::SetTvwallControl(std::shared_ptr<CTvwallPTZControl> pControl)
{
    if (pControl)
        SetPTZEnabled(CheckCameraRight(m_context, kPTZRight, pControl->GetStream(), this, RIGHT_NOTIFY));
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    if (!m_target.AttachTvwall(std::move(pControl)))
        return;
    // pControl has been moved from by now, so m_target is asked what it holds.
    Reattach(m_target.GetTvwallControl() != nullptr);
    OnUpdateBtnsState();
}

// The meaning of argument depends on the command: for a movement nonzero means stop, for
// PTZ_PRESET_GOTO it is the preset number, and light, wiper and auto turn ignore it because they
// toggle. For example, (PTZ_PAN_LEFT, 1, 0) stops panning at the slider's speed, since a speed of
// 0 or less selects the slider. For the toggles, true means the command was recognised, not that
// the camera obeyed.
bool CPTZControlWnd::PTZControl(int command, int argument, int speed)
{
    if (command == PTZ_LIGHT) {
        OnClickBtnLight();
        return true;
    }
    if (command == PTZ_WIPER) {
        OnClickBtnWiper();
        return true;
    }
    if (IsMove(command))
        return MoveControl(command, argument != 0,
                           speed <= 0 ? m_pUi->m_pSliderSpeed->value() : speed);
    if (command == PTZ_AUTO_TURN) {
        OnAutoTurn();
        return true;
    }
    if (command == PTZ_PRESET_GOTO)
        return GotoPreset(argument);
    return false;
}

// A start that the camera accepted ends auto turn and a running pattern, so their flags are
// cleared in the answer, not on sending. A stop changes no flag. The callback may use this because
// m_target is a member and gives no answers once destroyed.
bool CPTZControlWnd::MoveControl(int command, bool stop, int speed)
{
    if (stop)
        return m_target.PTZControl(command, true, speed);
    return m_target.PTZControl(command, false, speed, [this](bool ok) {
        if (ok)
            ClearPTZStates(true, true, false);
    });
}

// Clears the chosen flags without sending anything to the camera. The result tells whether 3D
// positioning was on at entry, even when position3D is false and it stays on; without a valid
// target it is false.
bool CPTZControlWnd::ClearPTZStates(bool autoTurn, bool patternRunning, bool position3D)
{
    if (!m_target.IsValid())
        return false;
    if (autoTurn && m_target.GetAutoTurn()) {
        m_target.SetAutoTurn(false);
        Notify(StateAutoTurn);
    }
    if (patternRunning && m_target.GetPatternRunning())
        m_target.SetPatternRunning(false);
    const bool was3D = m_target.Get3DPosition();
    if (position3D && was3D) {
        m_target.Set3DPosition(false);
        Notify(State3DPosition);
    }
    return was3D;
}

void CPTZControlWnd::SetPTZEnabled(bool enabled)
{
    if (!enabled)
        m_pUi->m_pTabWidget->setCurrentIndex(0);
    m_pUi->m_pContentFrame->setEnabled(enabled);
}

bool CPTZControlWnd::IsPTZEnabled() const
{
    // The frame itself holds the state. Qt also reports it as disabled while a parent widget is
    // disabled, which blocks the arrow keys too.
    return m_pUi->m_pContentFrame->isEnabled();
}

void CPTZControlWnd::Show3DButton(bool show)
{
    m_pUi->m_pBtn3D->setVisible(show);
}

// 3D positioning is ended first, while the camera is still attached. Emitting the signal with it
// off would switch it on instead, because the connected slot toggles. Both kinds of target are
// then released, whatever the mode.
void CPTZControlWnd::ClosePTZWnd()
{
    if (m_target.Get3DPosition())
        emit SignalPTZWndClosed();
    hide();
    SetPreview(nullptr);
    SetTvwallControl(nullptr);
}

void CPTZControlWnd::OnClickedCloseBtn()
{
    ClosePTZWnd();
}

// Starts or stops auto turn depending on the flag. The flag and the button change only after a
// successful answer, so a failed command leaves both as they were.
void CPTZControlWnd::OnAutoTurn()
{
    if (!m_target.IsValid())
        return;
    const int speed = m_pUi->m_pSliderSpeed->value();
    // The state follows the camera's answer.
    if (m_target.GetAutoTurn()) {
        m_target.PTZControl(PTZ_AUTO_TURN, true, speed, [this](bool ok) {
            if (!ok)
                return;
            m_target.SetAutoTurn(false);
            Notify(StateAutoTurn);
        });
        return;
    }
    m_target.PTZControl(PTZ_AUTO_TURN, false, speed, [this](bool ok) {
        if (!ok)
            return;
        m_target.SetAutoTurn(true);
        Notify(StateAutoTurn);
        // Auto turn replaces a running pattern. The first argument must stay false, or the flag
        // just set would be cleared again.
        ClearPTZStates(false, true, false);
    });
}

// Here on is the present state, and it doubles as the stop argument. With the light on, the
// command goes out with stop true, and success stores !on, which is false. Any command other than
// PTZ_LIGHT is stored as the wiper's state.
bool CPTZControlWnd::ToggleSwitch(int command, bool on, int stateType)
{
    return m_target.PTZControl(command, on, m_pUi->m_pSliderSpeed->value(),
                               [this, command, on, stateType](bool ok) {
                                   if (!ok)
                                       return;
                                   if (command == PTZ_LIGHT)
                                       m_target.SetLightOn(!on);
                                   else
                                       m_target.SetWiperOn(!on);
                                   Notify(stateType);
                               });
}

void CPTZControlWnd::OnClickBtnLight()
{
    if (m_target.IsValid())
        ToggleSwitch(PTZ_LIGHT, m_target.GetLightOn(), StateLight);
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (m_target.IsValid())
        ToggleSwitch(PTZ_WIPER, m_target.GetWiperOn(), StateWiper);
}

void CPTZControlWnd::OnClickBtn3D()
{
    if (m_target.Get3DPosition()) {
        m_target.Set3DPosition(false);
        Notify(State3DPosition);
        return;
    }
    m_target.Set3DPosition(true);
    Notify(State3DPosition);
    // Emitted only on switching on, after the flag is set, so receivers already find 3D
    // positioning active.
    emit SignalOpen3DPos();
}

void CPTZControlWnd::ApplyActiveStyle(CPushButton* button, bool active)
{
    // The panel's style sheet lights an active button.
    if (button->property("active").toBool() == active)
        return;
    button->setProperty("active", active);
    // Qt does not re-evaluate style sheet selectors when a dynamic property changes; without
    // unpolish and polish the button would keep its old look.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void CPTZControlWnd::ApplyBlink(CPushButton* button, QTimer* timer, bool on, const char* onIcon,
                                const char* offIcon)
{
    if (on) {
        // Not checkable marks the phase in which the on icon shows. The blink thus begins lit, and
        // the first timeout, 500 ms later, turns to the off icon.
        button->setCheckable(false);
        button->setIcon(QIcon(QString::fromLatin1(onIcon)));
        timer->start(kBlinkIntervalMs);
    } else {
        timer->stop();
        button->setIcon(QIcon(QString::fromLatin1(offIcon)));
    }
}

// Repaints one control from m_target's state; unknown types are ignored, so a notification this
// panel has no control for does no harm.
void CPTZControlWnd::UpdatePTZState(int type, int value)
{
    Q_UNUSED(value);
    switch (type) {
    case State3DPosition:
        ApplyActiveStyle(m_pUi->m_pBtn3D, m_target.Get3DPosition());
        break;
    case StateAutoTurn:
        ApplyActiveStyle(m_pUi->m_pBtnMiddle, m_target.GetAutoTurn());
        break;
    case StateLight:
        ApplyBlink(m_pUi->m_pBtnLight, m_pLightTimer, m_target.GetLightOn(), kLightOn, kLightOff);
        break;
    case StateWiper:
        ApplyBlink(m_pUi->m_pBtnWiper, m_pWiperTimer, m_target.GetWiperOn(), kWiperOn,
                   kWiperOff);
        break;
    case StatePresetName:
        RefreshPresetName(value);
        break;
    default:
        break;
    }
}

void CPTZControlWnd::OnUpdateBtnsState()
{
    for (int type : {StateAutoTurn, State3DPosition, StateLight, StateWiper})
        UpdatePTZState(type, 0);
    UpdatePatternButtons();
}

// The checkable property is the blink phase.
void CPTZControlWnd::OnUpdateLightIcon()
{
    CPushButton* button = m_pUi->m_pBtnLight;
    // With the button not checkable, showOn is false: it becomes checkable and gets the off icon.
    // The next tick reverses both, so a full blink takes 1000 ms.
    const bool showOn = button->isCheckable();
    button->setCheckable(!showOn);
    button->setIcon(QIcon(QString::fromLatin1(showOn ? kLightOn : kLightOff)));
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    CPushButton* button = m_pUi->m_pBtnWiper;
    const bool showOn = button->isCheckable();
    button->setCheckable(!showOn);
    button->setIcon(QIcon(QString::fromLatin1(showOn ? kWiperOn : kWiperOff)));
}

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    if (m_target.IsValid())
        m_target.Lens(CPTZControlTarget::LensAction::FocusOnePush, tr("Onekey focus failed."));
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    if (m_target.IsValid())
        m_target.Lens(CPTZControlTarget::LensAction::ResetLens, tr("Reset length failed."));
}

// Only the left button counts, and only with a valid target. A press on the left arrow sends
// PTZ_PAN_LEFT as a start, its release sends the stop. The event is passed on either way, so the
// button still draws itself as pressed.
bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = m_moveCommands.constFind(watched);
    if (found != m_moveCommands.constEnd()
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* button = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && m_target.IsValid() && button->isEnabled()) {
            MoveControl(found.value(), event->type() == QEvent::MouseButtonRelease,
                        m_pUi->m_pSliderSpeed->value());
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

// Returns 0 for other keys, which is free for that use because no PTZ command has the number 0.
int CPTZControlWnd::ArrowCommand(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return PTZ_PAN_LEFT;
    case Qt::Key_Up:
        return PTZ_TILT_UP;
    case Qt::Key_Right:
        return PTZ_PAN_RIGHT;
    case Qt::Key_Down:
        return PTZ_TILT_DOWN;
    default:
        return 0;
    }
}

void CPTZControlWnd::showEvent(QShowEvent* event)
{
    // Qt names the nearest native ancestor, which the video windows make of the play area;
    // a window manager keeps the panel above a full-screen window only when that window
    // itself is named. Set before every mapping, which is when it reaches the window manager.
    QWindow* pOwn = windowHandle();
    QWidget* pParent = parentWidget();
    // The parent may be nested deep in the main window, so window() climbs to the top level. Its
    // handle is null until a native window exists, hence the checks below.
    QWindow* pTopLevel = pParent != nullptr ? pParent->window()->windowHandle() : nullptr;
    if (pOwn != nullptr && pTopLevel != nullptr && pTopLevel != pOwn)
        pOwn->setTransientParent(pTopLevel);
    CBaseDialog::showEvent(event);
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    const int command = ArrowCommand(event->key());
    if (command != 0) {
        // Holding a key sends one start, not one per repeat.
        if (event->isAutoRepeat())
            return;
        if (IsPTZEnabled())
            PTZControl(command, 0, 0);
    } else if (event->key() == Qt::Key_Escape) {
        // Returning here keeps Escape from QDialog, whose own handling would close the dialog
        // without releasing the camera.
        OnClickedCloseBtn();
        event->accept();
        return;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
               || event->key() == Qt::Key_Select) {
        accept();
    }
    QDialog::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    const int command = ArrowCommand(event->key());
    if (command != 0) {
        // While a key is held, auto-repeat can deliver releases as well as presses. Acting on
        // those would stop the camera although the key is still down.
        if (event->isAutoRepeat())
            return;
        if (IsPTZEnabled())
            PTZControl(command, 1, 0);
    }
    QWidget::keyReleaseEvent(event);
}
