#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QEvent;
class QWidget;

// Whether the client is locked, and what still takes input meanwhile: the lock button and
// the unlock dialog (with its own popups). The application asks it about every event it
// delivers; windows that would open by themselves (an alarm preview) wait for the unlock.
// The UI context owns it: `context.Get<CScreenLock>()`. GUI thread only.
class CScreenLock : public QObject
{
    Q_OBJECT
public:
    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool locked);
    void SetLockButton(QObject* pButton) { m_pLockButton = pButton; }
    QObject* LockButton() const { return m_pLockButton; }
    // The dialog open for the unlock, or nullptr; it is kept on top while the client is locked.
    void SetUnlockDialog(QWidget* pDialog) { m_pUnlockDialog = pDialog; }
    QWidget* UnlockDialog() const { return m_pUnlockDialog; }
    // Posted events of the client's own that carry operator input (the control keyboard).
    void AddInputEventType(int type) { m_inputTypes.insert(type); }

    // While locked: true when the event must not reach the receiver. A window shown
    // meanwhile goes under the unlock dialog; a popup outside the dialog is closed.
    bool Filter(QObject* pReceiver, QEvent* pEvent);
    // Whether the lock drops the event: operator input not addressed to the lock button or
    // to the unlock dialog's widgets, and closes of windows other than that dialog.
    static bool IsDroppedWhileLocked(const QObject* pReceiver, const QEvent* pEvent,
                                     const QObject* pLockButton,
                                     const QWidget* pUnlockDialog = nullptr);

signals:
    void SignalLockChanged(bool locked);

private:
    void KeepDialogOnTop(QObject* pReceiver);

    bool m_bLocked = false;
    QPointer<QObject> m_pLockButton;
    QPointer<QWidget> m_pUnlockDialog;
    QSet<int> m_inputTypes;
};
