/*
 * Stores one batch's row pointers and progress counts as given; destroying the event frees the
 * list, not the items it points to.
 */
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"

CRemoteSearchEvent::CRemoteSearchEvent(Type type, const QList<CTreeViewItem*>& items,
                                       int delivered, int total)
    : QEvent(type)
    , m_items(items)
    , m_delivered(delivered)
    , m_total(total)
{
}

CRemoteSearchEvent::~CRemoteSearchEvent() = default;

void CRemoteSearchEvent::GetProgress(int& delivered, int& total) const
{
    delivered = m_delivered;
    total = m_total;
}
