#pragma once

#include "ui/Keyboard/KBMsgProcThread.h"

#include "ui/Public/Context/UiContext.h"

#include <QPointer>
#include <QWidget>

class CKeyboardTarget;

// Opens and closes the serial control keyboard and the joystick, and passes their
// messages to the GUI thread.
class CKeyboardMgr : private Vantic::CNoncopyable
{
public:
    // The current UI context's keyboard (CUiContext::Keyboard()).
    static CKeyboardMgr* GetInstance();

    // Port 1..4 is COM1..COM4; any other number closes the keyboard.
    bool OpenComKeyboard(int port);
    void CloseComKeyboard();
    bool OpenJoystick();
    void CloseJoystick();
    void SetMessageParent(QWidget* pParent) { m_pMessageParent = pParent; }
    void ShowMessage(const QString& text);

    bool IsKeyboardOpen() const { return m_bKeyboardOpen; }
    int GetKeyboardPort() const { return m_nKeyboardPort; }
    bool IsJoystickOpen() const { return m_bJoystickOpen; }
    CKBMsgProcThread* GetReceiver() { return &m_receiver; }
    void SetTarget(CKeyboardTarget* pTarget) { m_receiver.SetTarget(pTarget); }

    // Called by the library on its reader thread; only posts an event.
    static int OnMessage(int msg, int action, int number, int extra, const char* code,
                         const char* param, void* user);

private:
    friend class CUiContext;
    CKeyboardMgr();
    ~CKeyboardMgr();

    bool m_bKeyboardOpen = false;
    int m_nKeyboardPort = -1;
    bool m_bJoystickOpen = false;
    CKBMsgProcThread m_receiver;
    QPointer<QWidget> m_pMessageParent;
};

// Points COM1..COM4 at the terminal devices named by the environment variables
// VANTIC_COM1..VANTIC_COM4 and the joystick at VANTIC_JOYSTICK, where set.
void ConfigureKeyboardDevices();
