#include "ui/Playback/PlaybackTagToolBar.h"

#include <QGridLayout>
#include <QToolButton>

CPlaybackTagToolBar::CPlaybackTagToolBar(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CPlaybackTagToolBarClass"));
    resize(126, 29);
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(4, 2, 4, 2);
    const auto button = [this, pGrid](int column, const char* name, const char* icon,
                                      const QString& tip) {
        auto* pButton = new QToolButton(this);
        pButton->setObjectName(QString::fromLatin1(name));
        pButton->setIcon(QIcon(QString::fromLatin1(icon)));
        pButton->setIconSize(QSize(22, 22));
        pButton->setToolTip(tip);
        pGrid->addWidget(pButton, 0, column);
        return pButton;
    };
    m_pDefaultAddTagBtn = button(0, "m_pDefaultAddTagBtn",
                                 ":/images/MainView/Preview/QuickAddTag.png", tr("Quick Add Tag"));
    m_pCustomAddTagBtn = button(1, "m_pCustomAddTagBtn",
                                ":/images/MainView/Preview/CustomAddTag.png",
                                tr("Custom Add Tag"));
    m_pOpeBtn = button(2, "m_pOpeBtn", ":/images/Playback/See.png", tr("Edit Tag"));
    m_pCloseTagBtn = button(3, "m_pCloseTagBtn", ":/images/Playback/CloseDynamicAnalysis.png",
                            tr("Close"));
    connect(m_pCloseTagBtn, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_pDefaultAddTagBtn, &QToolButton::clicked, this,
            &CPlaybackTagToolBar::SignalDefaultAddTag);
    connect(m_pCustomAddTagBtn, &QToolButton::clicked, this,
            &CPlaybackTagToolBar::SignalCustomAddTag);
    connect(m_pOpeBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalEditTag);
    connect(m_pCloseTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalHideTag);
}

void CPlaybackTagToolBar::OnEnableAddTag(bool enable)
{
    m_pDefaultAddTagBtn->setEnabled(enable);
    m_pCustomAddTagBtn->setEnabled(enable);
}
