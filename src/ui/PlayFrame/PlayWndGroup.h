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
    // The channels of an event search the operator may switch to, and the cameras of the
    // searched group; kept for the windows, the group does not read them.
    void SetChannelList(const QList<int>& channels,
                        const QList<Vantic::CHandle<Vantic::CStream>>& streams);
    QList<int> GetChannelList() const { return m_searchKeys; }
    QList<Vantic::CHandle<Vantic::CStream>> GetStreamList() const { return m_searchStreams; }

signals:
    void Clicked(int index);

private:
    QMap<CBasePlayFrame*, int> m_mapWnds;  // frames not owned
    CBasePlayFrame* m_pSelected = nullptr; // not owned
    QList<int> m_searchKeys;
    QList<Vantic::CHandle<Vantic::CStream>> m_searchStreams;
};
