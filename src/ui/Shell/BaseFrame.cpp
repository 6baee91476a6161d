#include "ui/Shell/BaseFrame.h"

#include "ui/Shell/PageMgr.h"

CBaseFrame::CBaseFrame(QWidget* parent)
    : QFrame(parent)
{
    CPageMgr::GetInstance()->RegisterPage(this);
}

CBaseFrame::~CBaseFrame()
{
    CPageMgr::GetInstance()->UnregisterPage(this);
}
