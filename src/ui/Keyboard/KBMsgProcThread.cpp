#include "ui/Keyboard/KBMsgProcThread.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/CustomEvent.h"
#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/Keyboard/KeyboardTarget.h"

#include <QCoreApplication>

using namespace qVantic;

namespace {

constexpr int kActionModeJoystick = 2012;
constexpr int kJoystickModeNumber = 12;
constexpr int kActionStop = 3041;
constexpr int kActionModeKeyboard = 3044;
constexpr int kActionAutoPan = 3052;
constexpr int kActionPreset = 5000;
constexpr int kCommandAutoPan = 29;
constexpr int kCommandPreset = 39;

int CommandOf(int action)
{
    if (action == 3002 || action == 3003 || (action >= 3011 && action <= 3016)
        || (action >= 3021 && action <= 3029))
        return action - 3000;
    if (action == kActionAutoPan)
        return kCommandAutoPan;
    if (action >= 4021 && action <= 4024)
        return action - 4000;
    if (action == kActionPreset)
        return kCommandPreset;
    return -1;
}

} // namespace

CKBMsgProcThread::CKBMsgProcThread(const CSelectedWindow& selected, QObject* pParent)
    : QThread(pParent)
    , m_selected(selected)
{
    setObjectName(QStringLiteral("KBMsgProc"));
}

CKBMsgProcThread::~CKBMsgProcThread()
{
    Stop();
    wait();
}

void CKBMsgProcThread::Stop()
{
    QMutexLocker locker(&m_lock);
    m_bStop = true;
    m_wake.wakeOne();
}

void CKBMsgProcThread::Wake()
{
    QMutexLocker locker(&m_lock);
    m_wake.wakeOne();
}

void CKBMsgProcThread::ToggleMode(const char* switchText, const char* ptzText)
{
    m_bSwitchWindowMode = !m_bSwitchWindowMode;
    if (m_showMessage) {
        m_showMessage(QCoreApplication::translate("CKBMsgProcThread",
                                                  m_bSwitchWindowMode ? switchText : ptzText));
    }
}

void CKBMsgProcThread::SwitchWindow(int windowIndex, int action)
{
    // One press moves once: the same action again counts only after another one.
    if (action == m_nLastAction)
        return;
    m_nLastAction = action;
    if (action == kActionStop)
        return;
    int direction = -1;
    if (action >= 3021 && action <= 3024)
        direction = action - 3021;
    else if (action >= 4021 && action <= 4024)
        direction = action - 4021;
    if (direction >= 0 && m_pTarget != nullptr)
        m_pTarget->SwitchWindowByDirection(windowIndex, direction);
}

void CKBMsgProcThread::customEvent(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(EVENT_TYPE_KEYBOARD))
        return;
    const int windowIndex = m_selected.GetIndex();
    if (windowIndex < 0)
        return;
    const auto* pEvent = static_cast<const CCustomEvent*>(event);
    const int action = pEvent->GetData(EVENT_KEY_KB_ACTION).toInt();
    const int number = pEvent->GetData(EVENT_KEY_KB_NUMBER).toInt();

    int command = CommandOf(action);
    int value = 0;
    if (action == kActionModeJoystick && number == kJoystickModeNumber) {
        ToggleMode(QT_TRANSLATE_NOOP("CKBMsgProcThread",
                                     "The joystick is currently switch window mode."),
                   QT_TRANSLATE_NOOP("CKBMsgProcThread",
                                     "The joystick is currently PTZ control mode."));
    } else if (action == kActionModeKeyboard) {
        ToggleMode(QT_TRANSLATE_NOOP("CKBMsgProcThread",
                                     "The keyboard is currently switch window mode."),
                   QT_TRANSLATE_NOOP("CKBMsgProcThread",
                                     "The keyboard is currently PTZ control mode."));
    }

    if (m_bSwitchWindowMode) {
        SwitchWindow(windowIndex, action);
        return;
    }
    if (action == kActionStop) {
        command = m_nLastCommand;
        value = 1;
    } else if (action == kActionPreset) {
        value = number;
    } else if (action == kActionModeJoystick && number != kJoystickModeNumber) {
        command = kCommandPreset;
        value = number;
    } else {
        m_nLastCommand = command;
    }
    if (m_pTarget != nullptr)
        m_pTarget->PTZControlByIndex(windowIndex, command, value, number);
}
