#pragma once

// What the list pages (devices, NVRs, stream-media servers, decoders) allow of their
// buttons, by the operator's right and the rows chosen.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace ListPage {

struct tagButtons
{
    QAbstractButton* add = nullptr;
    QAbstractButton* online = nullptr; // the search for devices on the LAN; a page may have none
    QAbstractButton* remove = nullptr;
    QAbstractButton* modify = nullptr;
    QAbstractButton* config = nullptr;
};

// The rows chosen in the list.
inline int ChosenRows(const QAbstractItemView* pList)
{
    return static_cast<int>(pList->selectionModel()->selectedRows(0).size());
}

// Add and the LAN search with the right to manage; remove with one row chosen or more;
// modify with exactly one; configure as the page decides (its own right for the row).
inline void ApplyRights(const tagButtons& buttons, bool manage, int chosen, bool configurable)
{
    buttons.add->setEnabled(manage);
    if (buttons.online != nullptr)
        buttons.online->setEnabled(manage);
    buttons.remove->setEnabled(manage && chosen >= 1);
    buttons.modify->setEnabled(manage && chosen == 1);
    buttons.config->setEnabled(configurable);
}

} // namespace ListPage
