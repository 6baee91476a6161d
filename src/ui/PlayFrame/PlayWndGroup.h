#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMap>
#include <QObject>

class CBasePlayFrame;

// The play frames of one page, numbered, with exactly one of them selected.
class CPlayWndGroup : public QObject
{
    Q_OBJECT
public:
    explicit CPlayWndGroup(QObject* parent = nullptr);

    void SetWnds(const QList<CBasePlayFrame*>& frames);
    void AddWnd(CBasePlayFrame* pFrame, int index);
    void ClearWnds();
    int IndexOf(CBasePlayFrame* pFrame) const;
    int GetSelectedIndex() const;
    void SelectWnd(CBasePlayFrame* pFrame);
    // Kept for the event-search page; the group does not read them.
    void SetSearchLists(const QList<int>& keys, const QList<Vantic::CHandle<Vantic::CStream>>& streams);

signals:
    void Clicked(int index);

private:
    QMap<CBasePlayFrame*, int> m_mapWnds;  // frames not owned
    CBasePlayFrame* m_pSelected = nullptr; // not owned
    QList<int> m_searchKeys;
    QList<Vantic::CHandle<Vantic::CStream>> m_searchStreams;
};
