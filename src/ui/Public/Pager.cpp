/*
 * Shows page numbers in groups of ten on ten fixed buttons whose texts change with the group.
 * SetPageCount sets the limit, and ShowPage then fills the buttons, marks the current one and
 * emits SignalShowPage. Previous and Next go through ShowPage to reach another group, while a
 * click on a number stays in the group and goes through ClickButton. The current page is read back
 * from the text of the marked button.
 */
#include "ui/Public/Pager.h"

#include "ui/Public/PushButton.h"

#include <QHBoxLayout>

#include <QStyle>

namespace {
// The look of the current page's button follows this property (see the style sheet).
const char kCurrentProperty[] = "current";

void SetCurrent(CPushButton* pButton, bool current)
{
    // A property never set reads as false, so unmarked buttons are spared the restyling.
    if (pButton->property(kCurrentProperty).toBool() == current)
        return;
    pButton->setProperty(kCurrentProperty, current);
    // A changed property alone does not make the style sheet apply again; the button has to be
    // polished anew.
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
}
} // namespace

CPageInfo::CPageInfo(QWidget* parent) : QFrame(parent)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pLayout->addItem(m_pSpacer);
    m_pPrevious = new CPushButton(tr("Previous"), this);
    m_pPrevious->setFixedHeight(20);
    m_pPrevious->setObjectName("m_pPagerArrow");
    m_pPrevious->show();
    connect(m_pPrevious, &QPushButton::clicked, this, &CPageInfo::ClickedPrior);
    m_pLayout->addWidget(m_pPrevious);
    for (int i = 0; i < 10; ++i) {
        m_pPageButtons[i] = new CPushButton(this);
        m_pPageButtons[i]->setFixedHeight(20);
        m_pPageButtons[i]->setMinimumWidth(20);
        m_pPageButtons[i]->setObjectName("m_pPagerPage");
        // The lambda holds the button's position, not a page number, as the number changes with
        // the group.
        connect(m_pPageButtons[i], &QPushButton::clicked, this, [this, i]() { ClickButton(i); });
        m_pLayout->addWidget(m_pPageButtons[i]);
    }
    resize(215, 31);
    m_pNext = new CPushButton(tr("Next"), this);
    m_pNext->setFixedHeight(20);
    m_pNext->setObjectName("m_pPagerArrow");
    connect(m_pNext, &QPushButton::clicked, this, &CPageInfo::ClickedNext);
    m_pLayout->addWidget(m_pNext);
    // The pager stays empty until ShowPage succeeds.
    HidePageButtons();
}

int CPageInfo::SetPageCount(unsigned count)
{
    // Only stored: the buttons keep their state until the next ShowPage.
    m_pageCount = count;
    return 0;
}

void CPageInfo::HidePageButtons()
{
    for (CPushButton* button : m_pPageButtons)
        button->hide();
    m_pPrevious->hide();
    m_pNext->hide();
}

int CPageInfo::ShowPage(unsigned page)
{
    // This also protects the unsigned subtractions below, which would wrap at 0.
    if (page == 0 || page > m_pageCount)
        return -1;
    for (CPushButton* button : m_pPageButtons)
        button->hide();
    // Page 23 of 47 is in group 2 with 4 as the last group, so both arrows show, the buttons read
    // 21 to 30 and index 2 is marked. For page 47 only seven buttons, 41 to 47, are shown.
    const unsigned group = (page - 1) / 10;
    const unsigned lastGroup = (m_pageCount - 1) / 10;
    m_pNext->setVisible(group < lastGroup);
    m_pPrevious->setVisible(group > 0);
    int index = 0;
    for (unsigned number = group * 10 + 1; number <= group * 10 + 10 && number <= m_pageCount;
         ++number, ++index) {
        CPushButton* button = m_pPageButtons[index];
        button->setText(QString::number(number));
        button->show();
        SetCurrent(button, false);
        if (number == page)
            m_currentButton = index;
    }
    SetCurrent(m_pPageButtons[m_currentButton], true);
    m_currentPage = m_pPageButtons[m_currentButton]->text().toUInt();
    emit SignalShowPage(page);
    return 0;
}

void CPageInfo::ClickedNext()
{
    // Goes to the first page of the next group: from 23 to 31. ClickedPrior goes from 23 to 11. In
    // the last group ShowPage refuses the number.
    ShowPage(((m_currentPage - 1) / 10) * 10 + 11);
}

void CPageInfo::ClickedPrior()
{
    // In the first group this wraps beyond any page count, and nothing happens.
    ShowPage(((m_currentPage - 1) / 10) * 10 - 9);
}

void CPageInfo::ClickPage()
{
    ClickButton(m_currentButton);
}

void CPageInfo::ClickButton(int index)
{
    // A click on the current page emits nothing, whereas ShowPage emits even for the page already
    // shown.
    if (index == m_currentButton)
        return;
    SetCurrent(m_pPageButtons[m_currentButton], false);
    m_currentButton = index;
    SetCurrent(m_pPageButtons[index], true);
    m_currentPage = m_pPageButtons[index]->text().toUInt();
    // Sent after the state is updated, so a slot can read CurrentPage().
    emit SignalShowPage(m_currentPage);
}

#include "moc_Pager.cpp"
