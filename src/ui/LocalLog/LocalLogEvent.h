#pragma once

#include <QEvent>
#include <QList>

class CTreeViewItem;

// One batch of client-log result rows on its way to the page that shows them (type 1000,
// the first user event type).
class LocalLogEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User);

    // Rows not taken by the receiver go with the event.
    LocalLogEvent(const QList<CTreeViewItem*>& items, int done, int total);
    ~LocalLogEvent() override;

    QList<CTreeViewItem*> GetItems() const { return m_items; }
    // The receiver owns the rows from now on.
    QList<CTreeViewItem*> TakeItems();
    void GetProgress(int& done, int& total) const
    {
        done = m_nDone;
        total = m_nTotal;
    }

private:
    QList<CTreeViewItem*> m_items; // owned until taken
    int m_nDone = 0;
    int m_nTotal = 0;
};
