#include "ui/Public/ScreenLock.h"

#include "ui/Public/ToolLabel.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The object itself or one of its parents, across window boundaries (a combo box's popup
// list belongs to the dialog of its combo box).
bool IsWithin(const QObject* pObject, const QObject* pAncestor)
{
    if (pAncestor == nullptr)
        return false;
    for (; pObject != nullptr; pObject = pObject->parent()) {
        if (pObject == pAncestor)
            return true;
    }
    return false;
}

bool IsOperatorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

void CScreenLock::SetLocked(bool locked)
{
    if (m_bLocked == locked)
        return;
    m_bLocked = locked;
    emit SignalLockChanged(locked);
}

bool CScreenLock::IsDroppedWhileLocked(const QObject* pReceiver, const QEvent* pEvent,
                                       const QObject* pLockButton,
                                       const QWidget* pUnlockDialog)
{
    const QEvent::Type type = pEvent->type();
    // A dialog's own accept or reject closes it through its window first.
    if (type == QEvent::Close)
        return !IsWithin(pReceiver, pUnlockDialog)
               && (pUnlockDialog == nullptr || pReceiver != pUnlockDialog->windowHandle());
    if (!IsOperatorInput(type))
        return false;
    // Input reaches a window first, which hands it to the widget under the mouse or with
    // the focus: the lock judges it there, or the lock button could never be clicked.
    if (qobject_cast<const QWindow*>(pReceiver) != nullptr)
        return false;
    return pReceiver != pLockButton && !IsWithin(pReceiver, pUnlockDialog);
}

bool CScreenLock::Filter(QObject* pReceiver, QEvent* pEvent)
{
    if (!m_bLocked)
        return false;
    if (m_inputTypes.contains(int(pEvent->type())))
        return true;
    if (pEvent->type() == QEvent::Show) {
        KeepDialogOnTop(pReceiver);
        return false;
    }
    return IsDroppedWhileLocked(pReceiver, pEvent, m_pLockButton, m_pUnlockDialog);
}

void CScreenLock::KeepDialogOnTop(QObject* pReceiver)
{
    auto* pWidget = qobject_cast<QWidget*>(pReceiver);
    if (pWidget == nullptr || !pWidget->isWindow() || IsWithin(pWidget, m_pUnlockDialog))
        return;
    const Qt::WindowType kind = pWidget->windowType();
    // The dialog's own tips (a refused password) are its messages: they stay.
    if (auto* pTip = qobject_cast<CToolLabel*>(pWidget);
        pTip != nullptr && IsWithin(pTip->TipWidget(), m_pUnlockDialog))
        return;
    if (kind == Qt::Popup || kind == Qt::ToolTip) {
        // Once shown, a popup would take every click and nothing could close it.
        QTimer::singleShot(0, pWidget, [pWidget] { pWidget->hide(); });
        return;
    }
    QPointer<QWidget> pDialog = m_pUnlockDialog;
    if (pDialog == nullptr)
        return;
    QTimer::singleShot(0, pDialog, [pDialog] {
        if (pDialog != nullptr && pDialog->isVisible()) {
            pDialog->raise();
            pDialog->activateWindow();
        }
    });
}

#include "moc_ScreenLock.cpp"
