#include "ui/PlayFrame/MainviewPreviewWndTop.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/IconCache.h"

CMainviewPreviewWndTop::CMainviewPreviewWndTop(QWidget* parent)
    : CPlayWndBottom(parent)
{
    InitButtons();
    m_nMode = 0;
    SetMode(0);
}

void CMainviewPreviewWndTop::InitButtons()
{
    m_pBtnRecordState = new CPushButton(this);
    m_pBtnRecordState->setObjectName(QStringLiteral("m_pBtnRecordState"));
    m_pBtnRecordState->setIcon(CachedIcon(QStringLiteral(":/images/MainView/Preview/record.png")));
    m_pBtnSpeed = new CPushButton(QStringLiteral("1x"), this);
    m_pBtnSpeed->setObjectName(QStringLiteral("m_pBtnSpeed"));
    for (CPushButton* indicator : {m_pBtnRecordState, m_pBtnSpeed}) {
        indicator->setFixedSize(25, 25);
        indicator->setDown(true);
    }
}

void CMainviewPreviewWndTop::SetMode(int mode)
{
    resize(44, 28);
    m_pBtnRecordState->hide();
    m_pBtnSpeed->hide();
    QList<CPushButton*> right;
    right << (mode != 0 ? m_pBtnSpeed : m_pBtnRecordState);
    SetButtons(QList<CPushButton*>(), right);
    RelayoutButtons();
    m_nMode = mode;
}
