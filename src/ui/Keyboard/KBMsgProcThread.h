#pragma once

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class CKeyboardTarget;

// Receives the keyboard's posted events on the GUI thread and turns each action
// into a PTZ command or a move of the selected play window. The thread itself is
// never started; the object only lives on the GUI thread as the events' receiver.
class CSelectedWindow;

class CKBMsgProcThread : public QThread
{
    Q_OBJECT
public:
    using MessageFunction = std::function<void(const QString&)>;

    // Switches from the selected window, which outlives the receiver.
    explicit CKBMsgProcThread(const CSelectedWindow& selected, QObject* pParent = nullptr);
    ~CKBMsgProcThread() override;

    void Stop();
    void Wake();
    void SetTarget(CKeyboardTarget* pTarget) { m_pTarget = pTarget; }
    void SetMessageFunction(MessageFunction showMessage) { m_showMessage = std::move(showMessage); }
    bool IsSwitchWindowMode() const { return m_bSwitchWindowMode; }

protected:
    void customEvent(QEvent* event) override;
    void run() override {}

private:
    void ToggleMode(const char* switchText, const char* ptzText);
    void SwitchWindow(int windowIndex, int action);

    const CSelectedWindow& m_selected; // not owned
    bool m_bStop = false;
    QWaitCondition m_wake;
    QMutex m_lock;
    int m_nLastCommand = -1;
    bool m_bSwitchWindowMode = false;
    int m_nLastAction = -1;
    CKeyboardTarget* m_pTarget = nullptr; // not owned
    MessageFunction m_showMessage;
};
