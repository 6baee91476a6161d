#include "ui/Public/RankButton.h"

#include "ui/Public/PushButton.h"

#include <QGridLayout>
#include <QStyle>

CRankButton::CRankButton(QWidget* parent) : QFrame(parent)
{
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    const QString texts[3] = {tr("Low"), tr("Middle"), tr("High")};
    for (int i = 0; i < 3; ++i) {
        m_pButtons[i] = new CPushButton(texts[i], this);
        m_pButtons[i]->setFocusPolicy(Qt::ClickFocus);
        m_pButtons[i]->setMaximumHeight(9000);
        m_pLayout->addWidget(m_pButtons[i], 0, i);
    }
    connect(m_pButtons[0], &QPushButton::clicked, this, &CRankButton::ClickRank1Btn);
    connect(m_pButtons[1], &QPushButton::clicked, this, &CRankButton::ClickRank2Btn);
    connect(m_pButtons[2], &QPushButton::clicked, this, &CRankButton::ClickRank3Btn);
    ClickRank1Btn();
}

bool CRankButton::SetRank(uint rank)
{
    if (rank < 1 || rank > 3)
        return false;
    if (rank != m_rank)
        emit RankChanged(rank);
    for (uint i = 0; i < 3; ++i) {
        // A button up to the rank is lit (see the style sheet).
        m_pButtons[i]->setProperty("lit", i + 1 <= rank);
        m_pButtons[i]->style()->unpolish(m_pButtons[i]);
        m_pButtons[i]->style()->polish(m_pButtons[i]);
    }
    m_rank = rank;
    return true;
}

void CRankButton::SetTexts(const QString& low, const QString& middle, const QString& high)
{
    m_pButtons[0]->setText(low);
    m_pButtons[1]->setText(middle);
    m_pButtons[2]->setText(high);
}

void CRankButton::ClickRank1Btn()
{
    SetRank(1);
    emit ClickRank(1);
}

void CRankButton::ClickRank2Btn()
{
    SetRank(2);
    emit ClickRank(2);
}

void CRankButton::ClickRank3Btn()
{
    SetRank(3);
    emit ClickRank(3);
}

#include "moc_RankButton.cpp"
