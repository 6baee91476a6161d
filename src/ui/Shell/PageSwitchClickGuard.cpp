#include "ui/Shell/PageSwitchClickGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

void CPageSwitchClickGuard::Guard(QWidget* pPage)
{
    if (pPage == nullptr)
        return;
    // A page opened again within the interval keeps one guard, timed from now.
    for (CPageSwitchClickGuard* pOld :
         pPage->findChildren<CPageSwitchClickGuard*>(QString(), Qt::FindDirectChildrenOnly))
        delete pOld;
    new CPageSwitchClickGuard(pPage);
}

CPageSwitchClickGuard::CPageSwitchClickGuard(QWidget* pPage)
    : QObject(pPage)
    , m_pPage(pPage)
{
    m_opened.start();
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &CPageSwitchClickGuard::EndWhenIdle);
    m_expiry.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QCoreApplication::instance()->installEventFilter(this);
}

bool CPageSwitchClickGuard::IsWithinInterval() const
{
    // Read at each click: the interval is the desktop's, and may change meanwhile.
    return m_opened.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void CPageSwitchClickGuard::EndWhenIdle()
{
    if (m_bSwallowing)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
}

bool CPageSwitchClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    if (m_pPage.isNull() || !watched->isWidgetType())
        return false;
    auto* pWidget = static_cast<QWidget*>(watched);
    if (pWidget != m_pPage && !m_pPage->isAncestorOf(pWidget))
        return false;
    if (type == QEvent::MouseButtonRelease) {
        const bool swallowed = m_bSwallowing;
        m_bSwallowing = false;
        if (!IsWithinInterval())
            EndWhenIdle();
        return swallowed;
    }
    if (!IsWithinInterval()) {
        EndWhenIdle();
        return false;
    }
    m_bSwallowing = true;
    return true;
}

#include "moc_PageSwitchClickGuard.cpp"
