#include "ui/PlayFrame/BasePlayFrame.h"

#include "ui/PlayFrame/PlayWndGroup.h"

#include <QStyle>

CBasePlayFrame::CBasePlayFrame(QWidget* parent)
    : QFrame(parent)
{
    m_pVideoArea = new QFrame(this);
    m_pVideoArea->setFocusPolicy(Qt::StrongFocus);
    m_pVideoArea->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pVideoArea->move(m_nBorderX, m_nBorderY);
}

void CBasePlayFrame::SetSelected(int state)
{
    // The style sheet draws the border: yellow selected, black otherwise; none before the
    // group first tells the frame.
    m_bSelected = state == 1;
    setProperty("selected", m_bSelected);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

WId CBasePlayFrame::GetVideoWinId() const
{
    return m_pVideoArea->winId();
}

void CBasePlayFrame::mousePressEvent(QMouseEvent* event)
{
    if (m_pGroup)
        m_pGroup->SelectWnd(this);
    QFrame::mousePressEvent(event);
}
