#include "ui/Shell/BaseFrame.h"

#include "ui/Shell/PageMgr.h"

CBaseFrame::CBaseFrame(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
{
    m_context.Pages()->RegisterPage(this);
}

CBaseFrame::~CBaseFrame()
{
    m_context.Pages()->UnregisterPage(this);
}
