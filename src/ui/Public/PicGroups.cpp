#include "ui/Public/PicGroups.h"

#include "ui/Public/Pager.h"
#include "ui/Public/PicLabel.h"
#include "ui/Public/PicLabelList.h"
#include "ui/Public/TitleBar.h"

#include <QApplication>
#include <QDebug>

CPicGroups::CPicGroups(QWidget* parent) : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName("m_pGroupBox");
    m_pGroupBox->show();
    m_pPager = new CPageInfo(this);
    m_pPager->show();
    connect(m_pPager, &CPageInfo::SignalShowPage, this, &CPicGroups::OnShowPage);
}

void CPicGroups::SetMetrics(int titleHeight, int tileWidth, int tileHeight, int indent)
{
    m_titleHeight = titleHeight;
    m_tileWidth = tileWidth + 2;
    m_tileHeight = tileHeight + 2;
    m_indent = indent;
}

void CPicGroups::SetTitleButtons(const QList<TitleButtonInfo>* buttons)
{
    if (buttons != nullptr)
        m_titleButtons = *buttons;
}

uint CPicGroups::AddGroup(const QString& name, const QStringList& pictures)
{
    if (m_names.contains(name)) {
        qDebug() << "The group with the same Name is existed.";
        return 0;
    }
    const uint serial = m_groups.isEmpty() ? 1 : m_groups.last() + 1;
    m_names.append(name);
    m_groups.append(serial);
    m_pictures.insert(serial, pictures);
    Layout();
    return serial;
}

bool CPicGroups::UpdateGroupItem(uint serial, const QString& name, const QStringList& pictures)
{
    const int index = GroupIndex(serial);
    if (index < 0) {
        qDebug() << "GroupLsh " << serial << "is not existed.";
        return false;
    }
    m_names[index] = name;
    m_pictures[serial] = pictures;
    Layout();
    return true;
}

void CPicGroups::SetGroupPictures(uint serial, const QStringList& pictures)
{
    if (GroupIndex(serial) < 0) {
        qDebug() << "The group is not existed.";
        return;
    }
    m_pictures[serial] = pictures;
    Layout();
}

bool CPicGroups::RemoveGroup(uint serial)
{
    const int index = GroupIndex(serial);
    if (index < 0) {
        qDebug() << "GroupLsh " << serial << "is not existed.";
        return false;
    }
    m_groups.removeAt(index);
    m_names.removeAt(index);
    m_pictures.remove(serial);
    Layout();
    return true;
}

void CPicGroups::SetTitleButtonEnabled(int id, bool enabled, uint group)
{
    if (group == 0) {
        for (TitleButtonInfo& info : m_titleButtons) {
            if (info.id == id) {
                info.enabled = enabled;
                break;
            }
        }
        return;
    }
    if (GroupIndex(group) < 0)
        return;
    if (!enabled)
        m_disabledButtons[group].append(id);
    else
        m_disabledButtons[group].removeOne(id);
}

bool CPicGroups::SetFilterGroup(uint group)
{
    if (group == 0) {
        m_filterGroup = 0;
        return Layout();
    }
    if (GroupIndex(group) < 0)
        return false;
    if (group == m_filterGroup)
        return true;
    m_filterGroup = group;
    return Layout();
}

void CPicGroups::ExpandAll()
{
    if (m_collapsed.isEmpty())
        return;
    m_collapsed.clear();
    Layout();
}

void CPicGroups::CollapseAll()
{
    m_collapsed = m_groups;
    Layout();
}

void CPicGroups::ShowCurrentPage()
{
    ShowPage(m_currentPage);
}

int CPicGroups::GetPagerHeight() const
{
    return m_pPager != nullptr ? m_pPager->height() : 0;
}

bool CPicGroups::GetPicList(uint group, CPicLabelList** out) const
{
    if (GroupIndex(group) < 0) {
        qDebug() << "The group is not existed.";
        return false;
    }
    if (!m_lists.contains(group) || out == nullptr)
        return false;
    *out = m_lists.value(group);
    return *out != nullptr;
}

bool CPicGroups::GetSelectedTiles(QList<CPicLabel*>* out) const
{
    if (out == nullptr)
        return false;
    for (CPicLabelList* list : m_lists) {
        QList<CPicLabel*> tiles;
        list->GetTiles(&tiles);
        for (CPicLabel* tile : tiles) {
            if (tile->IsSelected())
                out->append(tile);
        }
    }
    return true;
}

bool CPicGroups::GetSelectedPictures(QMap<uint, QList<uint>>* out) const
{
    if (out == nullptr)
        return false;
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        // Pictures of this group on the pages before the current one.
        int before = 0;
        for (const GroupSlot& slot : m_layoutSlots) {
            if (slot.group == it.key() && slot.page > 0 && uint(slot.page) < m_currentPage)
                before += int(slot.pictures.size());
        }
        QList<CPicLabel*> tiles;
        it.value()->GetTiles(&tiles);
        QList<uint> positions;
        for (CPicLabel* tile : tiles) {
            if (tile->IsSelected())
                positions.append(tile->GetSerial() + uint(before));
        }
        out->insert(it.key(), positions);
    }
    return true;
}

void CPicGroups::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pGroupBox->setGeometry(0, 0, width(), height() - GetPagerHeight());
    m_pPager->setGeometry(0, height() - 30, width(), GetPagerHeight());
    Layout();
}

bool CPicGroups::Layout()
{
    ++m_layoutCount;
    m_areaWidth = m_pGroupBox->width() - 8;
    m_areaHeight = m_pGroupBox->height() - 16;
    const int rowHeight = m_tileHeight + 5;
    if (m_areaWidth < m_indent + m_tileWidth + 3 || m_areaHeight < m_tileHeight)
        return false;
    m_layoutSlots.clear();
    int page = 1;
    int remaining = m_areaHeight;
    const int columns = (m_areaWidth - m_indent) / (m_tileWidth + 3);
    for (int index = 0; index < m_groups.size(); ++index) {
        const uint group = m_groups.at(index);
        if (m_filterGroup != 0 && group != m_filterGroup) {
            GroupSlot hidden;
            hidden.group = group;
            hidden.page = 0;
            m_layoutSlots.append(hidden);
            continue;
        }
        if (remaining < m_titleHeight + m_tileHeight + 5) {
            ++page;
            remaining = m_areaHeight;
        }
        remaining -= m_titleHeight + 5;
        GroupSlot slot;
        slot.group = group;
        slot.page = page;
        slot.x = m_indent - 3;
        slot.y = m_areaHeight - remaining + 5;
        if (m_collapsed.contains(group)) {
            m_layoutSlots.append(slot);
            continue;
        }
        const QStringList pictures = m_pictures.value(group);
        int left = int(pictures.size());
        int rows = 0;
        while (left > 0 && remaining >= rowHeight) {
            remaining -= rowHeight;
            left = qMax(0, left - columns);
            ++rows;
        }
        if (left == 0) {
            slot.height = rowHeight * rows + 5;
            slot.pictures = pictures;
            m_layoutSlots.append(slot);
            continue;
        }
        slot.height = rowHeight * rows + remaining;
        int used = int(pictures.size()) - left;
        slot.pictures = pictures.mid(0, used);
        m_layoutSlots.append(slot);
        while (left > 0) {
            ++page;
            remaining = m_areaHeight - 8;
            if (remaining < rowHeight) {
                // Not even one row fits on a page of its own: no progress is possible.
                m_pageCount = uint(page);
                return false;
            }
            rows = 0;
            const int before = left;
            while (left > 0 && remaining >= rowHeight) {
                remaining -= rowHeight;
                left = qMax(0, left - columns);
                ++rows;
            }
            GroupSlot more;
            more.showTitle = false;
            more.group = group;
            more.page = page;
            more.x = m_indent - 3;
            more.y = 8;
            more.height = rowHeight * rows + 5;
            more.pictures = pictures.mid(used, before - left);
            used += before - left;
            m_layoutSlots.append(more);
        }
    }
    m_pageCount = uint(page);
    if (m_currentPage > m_pageCount)
        m_currentPage = m_pageCount;
    // The page is built anew (a device's pictures came in, a name changed): what the
    // operator has selected stays selected.
    QMap<uint, QList<uint>> selected;
    GetSelectedPictures(&selected);
    m_pPager->SetPageCount(m_pageCount);
    m_pPager->ShowPage(m_currentPage);
    RestoreSelection(selected);
    if (m_groups.isEmpty())
        m_pPager->HidePageButtons();
    return true;
}

void CPicGroups::RestoreSelection(const QMap<uint, QList<uint>>& selected)
{
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        const QList<uint> positions = selected.value(it.key());
        if (positions.isEmpty())
            continue;
        int before = 0;
        for (const GroupSlot& slot : m_layoutSlots) {
            if (slot.group == it.key() && slot.page > 0 && uint(slot.page) < m_currentPage)
                before += int(slot.pictures.size());
        }
        QList<CPicLabel*> tiles;
        it.value()->GetTiles(&tiles);
        for (CPicLabel* tile : tiles) {
            if (positions.contains(tile->GetSerial() + uint(before)))
                tile->SetSelected(true);
        }
    }
}

void CPicGroups::ClearPage()
{
    qDeleteAll(m_bars);
    m_bars.clear();
    qDeleteAll(m_lists);
    m_lists.clear();
}

void CPicGroups::OnShowPage(uint page)
{
    ShowPage(page);
}

void CPicGroups::ShowPage(uint page)
{
    if (page == 0 || page > m_pageCount)
        return;
    ClearPage();
    m_currentPage = page;
    for (GroupSlot& slot : m_layoutSlots) {
        if (slot.page > int(page))
            break;
        if (slot.page != int(page))
            continue;
        const uint group = slot.group;
        if (slot.showTitle) {
            auto* bar = new CTitleBar(m_names.value(GroupIndex(group)), group, m_pGroupBox);
            for (const TitleButtonInfo& info : m_titleButtons) {
                bar->AddButton(info.id, info.text, info.toolTip, info.icon);
                bar->SetButtonEnabled(info.id, info.enabled);
            }
            for (int id : m_disabledButtons.value(group))
                bar->SetButtonEnabled(id, false);
            bar->SetExpanded(!m_collapsed.contains(group));
            connect(bar, &CTitleBar::SignalBtnClicked, this, &CPicGroups::SignalTitleBtnClicked);
            connect(bar, &CTitleBar::SignalDbClicked, this, &CPicGroups::OnTitleBarDbClicked);
            connect(bar, &CTitleBar::SignalEnter, this, &CPicGroups::SignalEnterTitleBar);
            connect(bar, &CTitleBar::SignalLeave, this, &CPicGroups::SignalLeaveTitleBar);
            connect(bar, &CTitleBar::SignalExpandBtnClicked, this,
                    [this, group]() { ToggleCollapsed(group); });
            connect(bar, &CTitleBar::SignalShowExInfo, this, [this, bar, group]() {
                emit SignalShowTitleExInfo(group, bar->mapToGlobal(QPoint(0, 0)), true);
            });
            connect(bar, &CTitleBar::SignalHideExInfo, this, [this, bar, group]() {
                emit SignalShowTitleExInfo(group, bar->pos(), false);
            });
            bar->setGeometry(slot.x - m_indent + 8, slot.y - m_titleHeight, m_areaWidth,
                             m_titleHeight);
            bar->show();
            m_bars.append(bar);
        }
        if (!slot.pictures.isEmpty()) {
            auto* list = new CPicLabelList(m_tileWidth, m_tileHeight, m_pGroupBox);
            connect(list, &CPicLabelList::SignalLabelDbClicked, this,
                    &CPicGroups::SignalPicDbClicked, Qt::QueuedConnection);
            connect(list, &CPicLabelList::SignalLabelClicked, this, &CPicGroups::SignalPicClicked);
            connect(list, &CPicLabelList::SignalLabelClicked, this, &CPicGroups::OnLabelClicked);
            list->setGeometry(slot.x, slot.y, m_pGroupBox->width() - m_indent, slot.height);
            slot.serials = list->AddPictures(slot.pictures);
            list->ShowPage(1);
            list->show();
            m_lists.insert(group, list);
        }
    }
}

void CPicGroups::ToggleCollapsed(uint group)
{
    if (m_collapsed.contains(group))
        m_collapsed.removeAll(group);
    else
        m_collapsed.append(group);
    Layout();
}

void CPicGroups::OnMoveToNext()
{
    const QList<uint> groups = m_lists.keys();
    for (int g = 0; g < groups.size(); ++g) {
        QList<CPicLabel*> tiles;
        m_lists.value(groups.at(g))->GetTiles(&tiles);
        for (int t = 0; t < tiles.size(); ++t) {
            if (!tiles.at(t)->IsSelected())
                continue;
            if (t + 1 < tiles.size()) {
                tiles.at(t)->SetSelected(false);
                tiles.at(t + 1)->SetSelected(true);
                return;
            }
            for (int next = g + 1; next < groups.size(); ++next) {
                QList<CPicLabel*> nextTiles;
                m_lists.value(groups.at(next))->GetTiles(&nextTiles);
                if (!nextTiles.isEmpty()) {
                    tiles.at(t)->SetSelected(false);
                    nextTiles.first()->SetSelected(true);
                    return;
                }
            }
            return;
        }
    }
}

void CPicGroups::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (CPicLabelList* list : m_lists)
        list->ClearSelection();
}

void CPicGroups::OnTitleBarDbClicked(uint group)
{
    if (CPicLabelList* list = m_lists.value(group))
        list->SelectAll();
}

#include "moc_PicGroups.cpp"
