// What Qt's threads do out of ThreadSanitizer's sight, told to it: Qt is not built for it, so
// it sees neither a QWaitCondition giving its mutex back and taking it again inside Qt, nor a
// QThread's end reaching wait() or a later start(). Nothing outside that build.
#pragma once

#include "module/Public/HandOff.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

// wake.wait(&mutex), with the mutex's release and new lock inside it told.
inline bool WaitOn(QWaitCondition& wake, QMutex& mutex)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_pre_unlock(&mutex, 0);
    __tsan_mutex_post_unlock(&mutex, 0);
#endif
    const bool woken = wake.wait(&mutex);
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_pre_lock(&mutex, 0);
    __tsan_mutex_post_lock(&mutex, 0, 0);
#endif
    return woken;
}

// A thread's run hands what it did to the next run of the same object and to its owner's
// WaitForThreadEnd. Called once, in the thread object's constructor.
inline void FollowThreadEnds(QThread* pThread)
{
#if defined(__SANITIZE_THREAD__)
    // Both come on the thread itself: started before run(), finished after it.
    QObject::connect(
        pThread, &QThread::started, pThread, [pThread] { VANTIC_TAKE_OVER(pThread); },
        Qt::DirectConnection);
    QObject::connect(
        pThread, &QThread::finished, pThread, [pThread] { VANTIC_HAND_OFF(pThread); },
        Qt::DirectConnection);
#else
    static_cast<void>(pThread);
#endif
}

// thread.wait(), after which the owner reads what the run left.
inline void WaitForThreadEnd(QThread& thread)
{
    thread.wait();
    VANTIC_TAKE_OVER(&thread);
}
