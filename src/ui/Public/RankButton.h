#pragma once

#include <QFrame>

class CPushButton;
class QGridLayout;

// Three-step Low/Middle/High selector; the selection shows as a growing bar.
class CRankButton : public QFrame
{
    Q_OBJECT
public:
    explicit CRankButton(QWidget* parent = nullptr);

    bool SetRank(uint rank);
    uint GetRank() const { return m_rank; }
    void SetTexts(const QString& low, const QString& middle, const QString& high);

signals:
    void ClickRank(uint rank);
    void RankChanged(uint rank);

public slots:
    void ClickRank1Btn();
    void ClickRank2Btn();
    void ClickRank3Btn();

private:
    CPushButton* m_pButtons[3] = {nullptr, nullptr, nullptr};
    QGridLayout* m_pLayout = nullptr;
    uint m_rank = 1;
};
