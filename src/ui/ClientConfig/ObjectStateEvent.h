#pragma once

#include "ui/ClientConfig/CustomEventTypes.h"

#include "module/Public/Handle.h"
#include "module/Public/HandleException.h"

#include <QEvent>

namespace qVantic {

// The notification state of a domain object and its handle, copied on the notifying
// thread. An empty handle is allowed and leaves the state 0.
template <class T>
class CObjectStateEvent : public QEvent
{
public:
    int GetState() const { return m_nState; }

protected:
    CObjectStateEvent()
        : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    {
    }
    explicit CObjectStateEvent(const Vantic::CHandle<T>& hObject)
        : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
        , m_hObject(hObject)
    {
        // The handle may empty itself on another thread: read through a pin.
        if (const std::shared_ptr<T> pObject = hObject.Lock())
            m_nState = pObject->GetState();
    }
    CObjectStateEvent(const CObjectStateEvent& other)
        : QEvent(other)
        , m_nState(other.m_nState)
        , m_hObject(other.m_hObject)
    {
    }
    CObjectStateEvent& operator=(const CObjectStateEvent& other) = default;
    ~CObjectStateEvent() override = default;

    const Vantic::CHandle<T>& Object() const { return m_hObject; }

private:
    int m_nState = 0;
    Vantic::CHandle<T> m_hObject;
};

} // namespace qVantic
