// The client's lock as the application applies it to every event it delivers
// (CVanticApplication::notify), for tests that run without that application object.
#pragma once

#include "ui/Public/ScreenLock.h"

#include <QApplication>
#include <QEvent>

namespace VanticTest {

class CScreenLockFilter : public QObject
{
public:
    explicit CScreenLockFilter(CScreenLock& lock)
        : m_lock(lock)
    {
        qApp->installEventFilter(this);
    }
    ~CScreenLockFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        if (!m_lock.Filter(pReceiver, pEvent))
            return false;
        if (pEvent->type() == QEvent::Close)
            pEvent->ignore();
        return true;
    }

private:
    CScreenLock& m_lock;
};

} // namespace VanticTest
