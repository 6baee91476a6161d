#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// A form builds each tab on its own and then puts it into its tab widget (a page is built
// in place), and the style-sheet style answers that move with a style change to every
// widget below it. A combo box answers a style change by building its drop-down list, a
// fifth of a form's build time for fifty boxes. While the form is built, a box without its
// list yet does not hear the change; the list, built when it first drops down, takes the
// style then (Qt builds it with the current style's delegate). Every page lays out and
// paints the same.
class CComboStyleChangeGate : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::StyleChange || !watched->isWidgetType())
            return false;
        auto* pBox = qobject_cast<QComboBox*>(watched);
        return pBox != nullptr && !pBox->testAttribute(Qt::WA_WState_Polished);
    }
};

void Run(const CPagesBuiltOnShow::Step& step)
{
    if (step)
        step();
}

// Qt links only widgets that take the focus; the others are left out of the chain.
bool TakesFocus(const QWidget* pWidget)
{
    return pWidget != nullptr && pWidget->focusPolicy() != Qt::NoFocus;
}

} // namespace

CPagesBuiltOnShow::CPagesBuiltOnShow(std::vector<QWidget*> head, std::vector<QWidget*> tail)
    : m_head(std::move(head)), m_tail(std::move(tail))
{
}

void CPagesBuiltOnShow::Add(tagPage page)
{
    tagEntry entry;
    entry.built = page.builtWithScreen;
    entry.page = std::move(page);
    m_pages.push_back(std::move(entry));
}

CPagesBuiltOnShow::tagEntry* CPagesBuiltOnShow::Find(int id)
{
    for (tagEntry& entry : m_pages) {
        if (entry.page.id == id)
            return &entry;
    }
    return nullptr;
}

const CPagesBuiltOnShow::tagEntry* CPagesBuiltOnShow::Find(int id) const
{
    for (const tagEntry& entry : m_pages) {
        if (entry.page.id == id)
            return &entry;
    }
    return nullptr;
}

bool CPagesBuiltOnShow::IsBuilt(int id) const
{
    const tagEntry* pEntry = Find(id);
    return pEntry != nullptr && pEntry->built;
}

std::vector<QWidget*> CPagesBuiltOnShow::ChainOf(const tagEntry& entry) const
{
    std::vector<QWidget*> chain;
    if (TakesFocus(entry.page.pLeading))
        chain.push_back(entry.page.pLeading);
    if (entry.built && entry.page.fields) {
        for (QWidget* pField : entry.page.fields()) {
            if (TakesFocus(pField))
                chain.push_back(pField);
        }
    }
    return chain;
}

void CPagesBuiltOnShow::LinkChain()
{
    std::vector<QWidget*> chain;
    for (QWidget* pWidget : m_head) {
        if (TakesFocus(pWidget))
            chain.push_back(pWidget);
    }
    for (const tagEntry& entry : m_pages) {
        const std::vector<QWidget*> page = ChainOf(entry);
        chain.insert(chain.end(), page.begin(), page.end());
    }
    for (QWidget* pWidget : m_tail) {
        if (TakesFocus(pWidget))
            chain.push_back(pWidget);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CPagesBuiltOnShow::LinkPage(std::size_t index)
{
    // The element before the page: its leading one, else the last of the nearest page
    // before it with any, else the head's last; the one after it likewise forwards.
    QWidget* pBefore = nullptr;
    for (std::size_t i = index; i-- > 0 && pBefore == nullptr;) {
        const std::vector<QWidget*> chain = ChainOf(m_pages[i]);
        if (!chain.empty())
            pBefore = chain.back();
    }
    for (auto it = m_head.rbegin(); it != m_head.rend() && pBefore == nullptr; ++it) {
        if (TakesFocus(*it))
            pBefore = *it;
    }
    QWidget* pAfter = nullptr;
    for (std::size_t i = index + 1; i < m_pages.size() && pAfter == nullptr; ++i) {
        const std::vector<QWidget*> chain = ChainOf(m_pages[i]);
        if (!chain.empty())
            pAfter = chain.front();
    }
    for (auto it = m_tail.begin(); it != m_tail.end() && pAfter == nullptr; ++it) {
        if (TakesFocus(*it))
            pAfter = *it;
    }
    // Pair by pair: Qt moves the second of each pair (with what its focus proxy holds)
    // right after the first, so the fields go between the two, in the Part's order.
    std::vector<QWidget*> chain;
    if (pBefore != nullptr)
        chain.push_back(pBefore);
    const std::vector<QWidget*> page = ChainOf(m_pages[index]);
    chain.insert(chain.end(), page.begin(), page.end());
    if (pAfter != nullptr)
        chain.push_back(pAfter);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

bool CPagesBuiltOnShow::Build(int id)
{
    tagEntry* pEntry = Find(id);
    if (pEntry == nullptr || pEntry->built)
        return false;
    pEntry->built = true;
    const tagPage& page = pEntry->page;
    // The page is out of sight while its controls are made: they show with it.
    if (page.gateComboStyleChange)
        HoldingComboStyleChanges(page.form);
    else
        Run(page.form);
    Run(page.controls);
    Run(page.connections);
    Run(page.helpText);
    if (m_bOpened)
        Run(page.opened);
    LinkPage(std::size_t(pEntry - m_pages.data()));
    Run(page.built);
    return true;
}

void CPagesBuiltOnShow::HoldingComboStyleChanges(const Step& build)
{
    CComboStyleChangeGate gate;
    qApp->installEventFilter(&gate);
    Run(build);
    qApp->removeEventFilter(&gate);
}

void CPagesBuiltOnShow::Opened()
{
    m_bOpened = true;
    for (const tagEntry& entry : m_pages) {
        if (entry.built)
            Run(entry.page.opened);
    }
}
