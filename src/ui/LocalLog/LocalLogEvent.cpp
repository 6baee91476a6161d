/*
 * Carries one batch of rows with its progress counts, and deletes on destruction the rows that
 * TakeItems() has not handed over.
 */
#include "ui/LocalLog/LocalLogEvent.h"

#include "ui/Public/Table/TreeViewItem.h"

LocalLogEvent::LocalLogEvent(const QList<CTreeViewItem*>& items, int done, int total)
    : QEvent(kType)
    , m_items(items)
    , m_nDone(done)
    , m_nTotal(total)
{
}

LocalLogEvent::~LocalLogEvent()
{
    qDeleteAll(m_items);
}

QList<CTreeViewItem*> LocalLogEvent::TakeItems()
{
    QList<CTreeViewItem*> items;
    // The swap leaves m_items empty, so the destructor deletes nothing the receiver now owns.
    items.swap(m_items);
    return items;
}
