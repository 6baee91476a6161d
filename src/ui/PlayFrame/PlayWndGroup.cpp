#include "ui/PlayFrame/PlayWndGroup.h"

#include "ui/PlayFrame/BasePlayFrame.h"

CPlayWndGroup::CPlayWndGroup(QObject* parent)
    : QObject(parent)
{
}

void CPlayWndGroup::SetWnds(const QList<CBasePlayFrame*>& frames)
{
    ClearWnds();
    for (CBasePlayFrame* pFrame : frames)
        AddWnd(pFrame, static_cast<int>(m_mapWnds.size()));
}

void CPlayWndGroup::AddWnd(CBasePlayFrame* pFrame, int index)
{
    if (!pFrame)
        return;
    m_mapWnds.insert(pFrame, index);
    pFrame->SetPlayWndGroup(this);
    pFrame->SetWndIndex(index);
}

void CPlayWndGroup::ClearWnds()
{
    for (auto it = m_mapWnds.cbegin(); it != m_mapWnds.cend(); ++it)
        it.key()->SetPlayWndGroup(nullptr);
    m_mapWnds.clear();
}

int CPlayWndGroup::IndexOf(CBasePlayFrame* pFrame) const
{
    return m_mapWnds.value(pFrame, -1);
}

int CPlayWndGroup::GetSelectedIndex() const
{
    return m_pSelected ? IndexOf(m_pSelected) : -1;
}

void CPlayWndGroup::SelectWnd(CBasePlayFrame* pFrame)
{
    if (!pFrame || pFrame == m_pSelected)
        return;
    if (m_pSelected)
        m_pSelected->SetSelected(0);
    pFrame->SetSelected(1);
    emit Clicked(IndexOf(pFrame));
    m_pSelected = pFrame;
}

void CPlayWndGroup::SetChannelList(const QList<int>& keys,
                                   const QList<Vantic::CHandle<Vantic::CStream>>& streams)
{
    m_searchKeys = keys;
    m_searchStreams = streams;
}
