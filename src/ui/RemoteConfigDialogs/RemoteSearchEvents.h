#pragma once

#include <QEvent>
#include <QList>

class CTreeViewItem;

// The rows of one batch of a remote search, posted by a configuration dialog to itself so
// that they are shown on its own thread. The event holds the row pointers only; the table
// the dialog appends them to takes them over.
class CRemoteSearchEvent : public QEvent
{
public:
    CRemoteSearchEvent(Type type, const QList<CTreeViewItem*>& items, int delivered, int total);
    ~CRemoteSearchEvent() override;

    QList<CTreeViewItem*> GetItems() const { return m_items; }
    void GetProgress(int& delivered, int& total) const;

private:
    QList<CTreeViewItem*> m_items;
    int m_delivered = 0;
    int m_total = 0;
};

// Found device-log rows (1001), record-file rows (1002) and picture rows (1003).
class RemoteLogEvent : public CRemoteSearchEvent
{
public:
    static constexpr int kType = 1001;
    RemoteLogEvent(const QList<CTreeViewItem*>& items, int delivered, int total)
        : CRemoteSearchEvent(Type(kType), items, delivered, total)
    {
    }
};

class RemoteFileEvent : public CRemoteSearchEvent
{
public:
    static constexpr int kType = 1002;
    RemoteFileEvent(const QList<CTreeViewItem*>& items, int delivered, int total)
        : CRemoteSearchEvent(Type(kType), items, delivered, total)
    {
    }
};

class RemoteSnapshotEvent : public CRemoteSearchEvent
{
public:
    static constexpr int kType = 1003;
    RemoteSnapshotEvent(const QList<CTreeViewItem*>& items, int delivered, int total)
        : CRemoteSearchEvent(Type(kType), items, delivered, total)
    {
    }
};
