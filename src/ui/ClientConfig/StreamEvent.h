#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QEvent>
#include <QMetaType>

namespace qVantic {

// A camera's notification copied on the notifying thread.
class CStreamEvent : public QEvent
{
public:
    CStreamEvent();
    explicit CStreamEvent(const Vantic::CHandle<Vantic::CStream>& hStream);
    CStreamEvent(const CStreamEvent& other);
    CStreamEvent& operator=(const CStreamEvent& other) = default;
    ~CStreamEvent() override = default;

    int GetState() const { return m_nState; }
    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_hStream; }

private:
    int m_nState = 0;
    Vantic::CHandle<Vantic::CStream> m_hStream;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CStreamEvent)
