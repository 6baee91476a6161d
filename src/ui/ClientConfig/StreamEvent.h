#pragma once

#include "ui/ClientConfig/ObjectStateEvent.h"

#include "module/InfoMgr/GroupMgr/Stream.h"

#include <QMetaType>

namespace qVantic {

// A camera's notification for a queued slot on the GUI thread.
class CStreamEvent : public CObjectStateEvent<Vantic::CStream>
{
public:
    CStreamEvent();
    explicit CStreamEvent(const Vantic::CHandle<Vantic::CStream>& hStream);
    CStreamEvent(const CStreamEvent& other) = default;
    CStreamEvent& operator=(const CStreamEvent& other) = default;
    ~CStreamEvent() override = default;

    Vantic::CHandle<Vantic::CStream> GetStream() const { return Object(); }
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CStreamEvent)
