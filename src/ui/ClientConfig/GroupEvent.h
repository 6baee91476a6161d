#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QEvent>
#include <QMetaType>

namespace qVantic {

// A group's notification copied on the notifying thread. An empty group handle
// tells the receiver that the group is gone.
class CGroupEvent : public QEvent
{
public:
    CGroupEvent();
    explicit CGroupEvent(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    CGroupEvent(const CGroupEvent& other);
    CGroupEvent& operator=(const CGroupEvent& other) = default;
    ~CGroupEvent() override = default;

    int GetState() const { return m_nState; }
    Vantic::CHandle<Vantic::CGroup> GetGroup() const { return m_hGroup; }

private:
    int m_nState = 0;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CGroupEvent)
