/*
 * Swaps the button's icon and tooltip together with the stored state; the constructor goes through
 * SetState too, since the member's default alone would leave the button without a picture.
 */
#include "ui/MainView/MainviewStartButton.h"
#include "ui/Public/IconCache.h"

CMainviewStartButton::CMainviewStartButton(QWidget* parent)
    : QToolButton(parent)
{
    SetState(StartState);
}

void CMainviewStartButton::SetState(int state)
{
    if (state == StartState) {
        setIcon(CachedIcon(QStringLiteral(":/images/MainView/ButtonIcon/StartViewing.png")));
        setToolTip(tr("Start Playing"));
    } else if (state == StopState) {
        setIcon(CachedIcon(QStringLiteral(":/images/MainView/ButtonIcon/StopViewing.png")));
        setToolTip(tr("Stop Playing"));
    } else {
        return;
    }
    m_nState = state;
}
