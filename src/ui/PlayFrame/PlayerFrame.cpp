#include "ui/PlayFrame/PlayerFrame.h"

#include "ui/PlayFrame/PlayWndBottom.h"
#include "ui/Public/VideoSlider.h"

#include "ui/BusinessRelated/UIBusiness.h"

#include <QEvent>

CPlayerFrame::CPlayerFrame(CUiContext& context, QWidget* parent)
    : CBasePlayFrame(parent)
    , m_frameContext(context)
{
    m_pToolBar = new CPlayWndBottom(this);
    m_pToolBar->setMouseTracking(true);
    m_pToolBar->hide();
}

void CPlayerFrame::SetToolBarVisible(bool visible)
{
    m_pToolBar->GetPlaySlider()->setVisible(visible);
}

bool CPlayerFrame::IsToolBarEnabled() const
{
    return m_bToolBarEnabled && IsEnableToolBar(m_frameContext);
}

bool CPlayerFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (IsToolBarEnabled()) {
            m_pToolBar->show();
            emit SignalShow();
        }
        // Whatever shows while the pointer is inside (the speed) does not wait for the bar,
        // which the system parameter may keep off; leaving already runs either way.
        OnEnterFrame();
    } else if (event->type() == QEvent::Leave) {
        // Moving into the bar's open pop-up keeps the bar.
        if (!m_pToolBar->IsCursorInExtendWnd()) {
            m_pToolBar->hide();
            emit SignalHide();
            OnLeaveFrame();
        }
    }
    return CBasePlayFrame::event(event);
}

void CPlayerFrame::resizeEvent(QResizeEvent* event)
{
    m_pToolBar->setGeometry(m_nBorderX, height() - m_nBorderY - m_nToolBarHeight,
                            width() - 2 * m_nBorderX, m_nToolBarHeight);
    CBasePlayFrame::resizeEvent(event);
}
