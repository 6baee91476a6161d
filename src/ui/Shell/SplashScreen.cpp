#include "ui/Shell/SplashScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CSplashScreen::CSplashScreen(const QPixmap& pixmap)
    : QSplashScreen(pixmap)
{
    auto* pGrid = new QGridLayout(this);
    QMargins margins = pGrid->contentsMargins();
    margins.setLeft(24);
    margins.setRight(24);
    pGrid->setContentsMargins(margins);
    auto* pVertical = new QVBoxLayout;
    pVertical->setObjectName("pVerticalLayout");
    pVertical->setSpacing(0);
    pVertical->addItem(new QSpacerItem(20, 178, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pMessageLabel = new QLabel(this);
    m_pMessageLabel->setObjectName("pMessageLabel");
    m_pMessageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pMessageLabel->setAlignment(Qt::AlignCenter);
    m_pMessageLabel->setMinimumSize(0, 40);
    m_pVersionLabel = new QLabel(this);
    m_pVersionLabel->setObjectName("pVersionLabel");
    m_pVersionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pVersionLabel->setMinimumSize(0, 83);
    pVertical->addWidget(m_pMessageLabel);
    pVertical->addWidget(m_pVersionLabel);
    pGrid->addLayout(pVertical, 0, 0);
}

QString CSplashScreen::StepMessage(int step, int count)
{
    return tr("Init Client...") + QString("(%1%)").arg((step + 1) * 100 / count);
}

QString CSplashScreen::GetMessageText() const
{
    return m_pMessageLabel->text();
}

void CSplashScreen::OnShowMessage(const QString& text, Qt::Alignment alignment)
{
    m_pMessageLabel->setText(text);
    m_pMessageLabel->setAlignment(alignment);
    repaint();
}

void CSplashScreen::OnShowMessage(const QString& text)
{
    OnShowMessage(text, Qt::AlignCenter);
}

void CSplashScreen::OnShowVersionMessage(const QString& text, Qt::Alignment alignment)
{
    m_pVersionLabel->setText(text);
    m_pVersionLabel->setAlignment(alignment);
    repaint();
}

void CSplashScreen::OnShowVersionMessage(const QString& text)
{
    OnShowVersionMessage(text, Qt::AlignLeft | Qt::AlignVCenter);
}

void CSplashScreen::mousePressEvent(QMouseEvent*) {}
