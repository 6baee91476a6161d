#include "ui/Keyboard/KeyboardMgr.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/CustomEvent.h"
#include "ui/ClientConfig/CustomEventTypes.h"

#include "module/Log/Log.h"
#include "module/Public/Utilities/TextUtil.h"

#include <ctlpad/Ctlpad.h>

#include <QCoreApplication>

using namespace qVantic;

CKeyboardMgr* CUiContext::Keyboard()
{
    return Get<CKeyboardMgr>();
}

CKeyboardMgr* CKeyboardMgr::GetInstance()
{
    return CUiContext::Current().Keyboard();
}

CKeyboardMgr* CKeyboardMgr::Create(CUiContext& context)
{
    return new CKeyboardMgr(context);
}

CKeyboardMgr::CKeyboardMgr(CUiContext& context)
    : m_context(context)
    , m_receiver(*context.Get<CSelectedWindow>())
{
    m_receiver.SetMessageFunction([this](const QString& text) { ShowMessage(text); });
}

CKeyboardMgr::~CKeyboardMgr()
{
    // No library thread may post to the receiver once it is gone.
    CloseComKeyboard();
    CloseJoystick();
}

bool CKeyboardMgr::OpenComKeyboard(int port)
{
    if (m_bKeyboardOpen && port == m_nKeyboardPort)
        return true;
    if (m_bKeyboardOpen)
        CloseComKeyboard();
    if (!CPD_InitDLL(CPD_DEVICE_KEYBOARD, &CKeyboardMgr::OnMessage, &m_receiver))
        return false;
    static const char* const kPortNames[] = {"COM1", "COM2", "COM3", "COM4"};
    if (port < 1 || port > 4) {
        CPD_FreeDLL(CPD_DEVICE_KEYBOARD);
        return false;
    }
    CPD_COM_PARAM param;
    param.portName = kPortNames[port - 1];
    param.baudRate = 9600;
    param.dataBits = 8;
    param.stopBits = 1;
    param.parity = 0;
    param.flowControl = 0;
    if (!CPD_OpenCom(CPD_DEVICE_KEYBOARD, &param)) {
        CPD_FreeDLL(CPD_DEVICE_KEYBOARD);
        return false;
    }
    m_bKeyboardOpen = true;
    m_nKeyboardPort = port;
    return true;
}

void CKeyboardMgr::CloseComKeyboard()
{
    if (!m_bKeyboardOpen)
        return;
    CPD_FreeDLL(CPD_DEVICE_KEYBOARD);
    m_bKeyboardOpen = false;
    m_nKeyboardPort = -1;
}

bool CKeyboardMgr::OpenJoystick()
{
    if (m_bJoystickOpen)
        return true;
    if (!CPD_InitDLL(CPD_DEVICE_JOYSTICK, &CKeyboardMgr::OnMessage, &m_receiver))
        return false;
    m_bJoystickOpen = true;
    return true;
}

void CKeyboardMgr::CloseJoystick()
{
    if (!m_bJoystickOpen)
        return;
    CPD_FreeDLL(CPD_DEVICE_JOYSTICK);
    m_bJoystickOpen = false;
}

void CKeyboardMgr::ShowMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(text, m_pMessageParent, false);
}

int CKeyboardMgr::OnMessage(int msg, int action, int number, int extra, const char* code,
                            const char* param, void* user)
{
    if (msg != CPD_MSG_KEY)
        return 0;
    VANTIC_LOG(Vantic::LOG_LEVEL_DBG,
               "[kd][CKeyboardMgr]Action:%d Num:%d nExtra:%d pchCode:%s pchParam:%s", action,
               number, extra, code != nullptr ? code : "", param != nullptr ? param : "");
    auto* pEvent = new CCustomEvent(EVENT_TYPE_KEYBOARD);
    pEvent->SetData(action, EVENT_KEY_KB_ACTION);
    pEvent->SetData(number, EVENT_KEY_KB_NUMBER);
    pEvent->SetData(extra, EVENT_KEY_KB_EXTRA);
    pEvent->SetData(Vantic::ToQString(code != nullptr ? code : ""), EVENT_KEY_KB_CODE_TEXT);
    pEvent->SetData(Vantic::ToQString(param != nullptr ? param : ""), EVENT_KEY_KB_PARAMETER);
    QCoreApplication::postEvent(static_cast<QObject*>(user), pEvent);
    return 1;
}

void ConfigureKeyboardDevices()
{
    for (int port = 1; port <= 4; ++port) {
        const QByteArray path = qgetenv(QStringLiteral("VANTIC_COM%1").arg(port).toLatin1());
        if (!path.isEmpty())
            CPD_SetComDevice(port, path.constData());
    }
    const QByteArray joystick = qgetenv("VANTIC_JOYSTICK");
    if (!joystick.isEmpty())
        CPD_SetJoystickDevice(joystick.constData());
}
