/*
 * Fills the frame with one video area through a grid of a single cell without margins, and signals
 * the mouse entering and leaving before the base class handles the event.
 */
#include "ui/PlayFrame/PreviewPlayFrame.h"

#include <QEvent>
#include <QGridLayout>

CPreviewPlayFrame::CPreviewPlayFrame(CUiContext& context, QWidget* parent)
    : CBasePreviewPlayFrame(context, parent)
{
    m_pVideoArea = new QFrame(this);
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pVideoArea, 0, 0);
}

bool CPreviewPlayFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        emit MouseEnterSig();
    else if (event->type() == QEvent::Leave)
        emit MouseLeaveSig();
    return CBasePreviewPlayFrame::event(event);
}
