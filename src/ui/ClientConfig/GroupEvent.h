#pragma once

#include "ui/ClientConfig/ObjectStateEvent.h"

#include "module/InfoMgr/GroupMgr/Group.h"

#include <QMetaType>

namespace qVantic {

// A group's notification for a queued slot on the GUI thread. An empty group handle
// tells the receiver that the group is gone.
class CGroupEvent : public CObjectStateEvent<Vantic::CGroup>
{
public:
    CGroupEvent();
    explicit CGroupEvent(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    CGroupEvent(const CGroupEvent& other) = default;
    CGroupEvent& operator=(const CGroupEvent& other) = default;
    ~CGroupEvent() override = default;

    Vantic::CHandle<Vantic::CGroup> GetGroup() const { return Object(); }
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CGroupEvent)
