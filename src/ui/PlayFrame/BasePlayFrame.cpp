#include "ui/PlayFrame/BasePlayFrame.h"

#include "ui/PlayFrame/PlayWndGroup.h"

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
    const QString border = state == 1
                               ? QStringLiteral("{border: 1px solid yellow; background-color: "
                                                "rgb(77,82 ,86);}")
                               : QStringLiteral("{border: 1px solid black; background-color: "
                                                "rgb(77,82 ,86);}");
    setStyleSheet(QStringLiteral("QFrame#") + objectName() + border);
    m_bSelected = state == 1;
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
