/*
 * Declares a pager that is given a page count, told which page to show and reports page changes by
 * a signal.
 */
#pragma once

#include <QFrame>

class CPushButton;
class QHBoxLayout;
class QSpacerItem;

// A one-row pager: Previous, up to ten page numbers, Next.
class CPageInfo : public QFrame
{
    Q_OBJECT
public:
    explicit CPageInfo(QWidget* parent = nullptr);

    int SetPageCount(unsigned count);
    int ShowPage(unsigned page);
    void HidePageButtons();

    unsigned CurrentPage() const { return m_currentPage; }
    // The index is the position in the row, 0 to 9, and is not checked.
    CPushButton* PageButton(int index) const { return m_pPageButtons[index]; }
    CPushButton* PreviousButton() const { return m_pPrevious; }
    CPushButton* NextButton() const { return m_pNext; }

signals:
    void SignalShowPage(uint page);

public slots:
    void ClickPage();
    void ClickedNext();
    void ClickedPrior();

private:
    void ClickButton(int index);

    CPushButton* m_pPageButtons[10] = {};
    CPushButton* m_pPrevious = nullptr;
    CPushButton* m_pNext = nullptr;
    unsigned m_pageCount = 0;
    // Counted from 1; 0 means that no page has been shown yet.
    unsigned m_currentPage = 0;
    // Position of the marked button in m_pPageButtons, not a page number.
    int m_currentButton = 0;
    QHBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
};
