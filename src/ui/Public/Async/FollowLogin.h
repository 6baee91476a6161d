// The login source a screen's call queue follows: the login of the device object as it is
// when asked, on any thread. After the object logged in again (a restart, a dropped link),
// the new one; while it is logged out the last one stays, so its calls fail with the
// device's own reason.
#pragma once

#include "module/Public/Handle.h"

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// pin() gives a shared pointer to the device object (null once it is gone); opened is the
// login the screen was opened with.
template <class Pin>
std::function<int()> CurrentLoginOf(Pin pin, int opened)
{
    auto pLast = std::make_shared<std::atomic<int>>(opened);
    return [pin = std::move(pin), pLast] {
        if (const auto pObject = pin()) {
            const int current = pObject->GetUserID();
            if (current >= 0)
                pLast->store(current);
        }
        return pLast->load();
    };
}

template <class T>
std::function<int()> CurrentLoginOf(std::weak_ptr<T> pObject, int opened)
{
    return CurrentLoginOf([pObject = std::move(pObject)] { return pObject.lock(); }, opened);
}

template <class T>
std::function<int()> CurrentLoginOf(Vantic::CHandle<T> hObject, int opened)
{
    return CurrentLoginOf([hObject = std::move(hObject)] { return hObject.Lock(); }, opened);
}
