#include "ui/Public/ShownRowsNavigation.h"

#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>
#include <vector>

CShownRowsNavigation::CShownRowsNavigation(QListWidget& list) : QObject(&list), m_list(list) {}

void CShownRowsNavigation::Install(QListWidget& list)
{
    list.installEventFilter(new CShownRowsNavigation(list));
}

int CShownRowsNavigation::Target(int key, const QString& text) const
{
    std::vector<int> shown;
    for (int row = 0; row < m_list.count(); ++row) {
        if (!m_list.item(row)->isHidden())
            shown.push_back(row);
    }
    if (shown.empty())
        return -1;
    const int current = m_list.currentRow();
    // The first shown row at or after the current one, in the list's order.
    const auto at = std::lower_bound(shown.begin(), shown.end(), current);
    const int index = int(at - shown.begin());
    const int rowHeight = std::max(1, m_list.sizeHintForRow(shown.front()));
    const int page = std::max(1, m_list.viewport()->height() / rowHeight - 1);
    const int last = int(shown.size()) - 1;
    const bool onShown = at != shown.end() && *at == current;
    switch (key) {
    case Qt::Key_Up:
        return shown[std::size_t(std::max(0, index - 1))];
    case Qt::Key_Down:
        return shown[std::size_t(std::min(last, onShown ? index + 1 : index))];
    case Qt::Key_Home:
        return shown.front();
    case Qt::Key_End:
        return shown.back();
    case Qt::Key_PageUp:
        return shown[std::size_t(std::max(0, index - page))];
    case Qt::Key_PageDown:
        return shown[std::size_t(std::min(last, index + page))];
    default:
        break;
    }
    if (text.isEmpty() || !text.at(0).isPrint())
        return -1;
    // Typing goes to the next shown row whose text starts with what was typed.
    for (std::size_t step = 1; step <= shown.size(); ++step) {
        const int row = shown[(std::size_t(index) + step - (onShown ? 0 : 1)) % shown.size()];
        if (m_list.item(row)->text().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return current;
}

bool CShownRowsNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_list || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* pKey = static_cast<QKeyEvent*>(event);
    // The move keys move whatever the modifiers (Qt's list moves on Ctrl+End or Alt+Up as on
    // End or Up); only typing with Ctrl, Alt or Meta is no typing, as in Qt's list.
    const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
    const bool typing = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    const int target = Target(pKey->key(), typing ? pKey->text() : QString());
    if (target < 0)
        return QObject::eventFilter(watched, event);
    if (target != m_list.currentRow())
        m_list.setCurrentRow(target);
    return true;
}
