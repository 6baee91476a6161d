#include "ui/ConfigPages/RemoteUserPage.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteUser.h"

#include <QObject>

#include <utility>

namespace {

bool InTable(int entry)
{
    return entry >= 0 && entry < Vantic::UserTable::kEntryCount;
}

} // namespace

std::optional<CRemoteUserEdit::Entry> EditRemoteUser(CUiContext& context, QWidget* parent,
                                                     const tagRemoteUserEditor& editor)
{
    CRemoteUser dialog(context, parent);
    dialog.SetTitle(editor.title);
    dialog.SetUserTable(editor.table);
    if (editor.entry)
        dialog.SetEntry(*editor.entry);
    dialog.SetDeviceType(editor.deviceType);
    dialog.SetAnalogCount(editor.analogCount);
    if (editor.pIPParamsV40 != nullptr)
        dialog.SetIPParamsV40(editor.pIPParamsV40);
    if (editor.pIPParamsV31 != nullptr)
        dialog.SetIPParamsV31(editor.pIPParamsV31);
    dialog.SetMode(editor.mode);
    if (editor.typeSelectable)
        dialog.SetTypeSelectable(*editor.typeSelectable);
    dialog.SetAddressLocked(editor.addressLocked);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Entry();
}

CRemoteUserPage::CRemoteUserPage(const tagRemoteUserView& view, tagRemoteUserRules rules,
                                 QWidget* parent)
    : m_view(view)
    , m_rules(std::move(rules))
    , m_pParent(parent)
{
}

void CRemoteUserPage::Fill(int row, int entry, bool afterAdd)
{
    CTableView* table = m_view.pTable;
    const tagRemoteUserRow user = m_rules.row(entry, afterAdd);
    table->SetItemText(row, 0, user.name);
    table->SetItemText(row, 1, user.level);
    table->SetItemText(row, 2, user.address);
    table->SetItemText(row, 3, user.mac);
    // The row finds its entry by number: names are the device's text, not ours.
    table->SetItemData(row, 0, entry, Qt::UserRole);
}

void CRemoteUserPage::ShowRows(const std::vector<int>& entries)
{
    m_view.pTable->ClearAll();
    for (int entry : entries) {
        const int row = m_view.pTable->AppendRow();
        if (row >= 0)
            Fill(row, entry, false);
    }
}

tagRemoteUserSelection CRemoteUserPage::Selected() const
{
    tagRemoteUserSelection selected;
    const QModelIndex current = m_view.pTable->currentIndex();
    if (!current.isValid())
        return selected;
    selected.row = current.row();
    const QVariant entry = m_view.pTable->GetItemData(selected.row, 0, Qt::UserRole);
    selected.entry = entry.isValid() ? entry.toInt() : -1;
    selected.name = m_view.pTable->GetItemText(selected.row, 0);
    return selected;
}

void CRemoteUserPage::Add()
{
    if (m_rules.mayAdd && !m_rules.mayAdd())
        return;
    const int entry = m_rules.freeEntry();
    if (!InTable(entry)) {
        m_rules.inform(QObject::tr("User number already achieved maximum."));
        return;
    }
    // Where the row goes is decided on the table as it was before the add.
    const int at = m_rules.addedRow ? m_rules.addedRow() : -1;
    const std::optional<CRemoteUserEdit::Entry> edited = m_rules.edit(CRemoteUserEdit::Add, entry);
    if (!edited)
        return;
    m_rules.store(entry, *edited);
    CTableView* table = m_view.pTable;
    // A place at or past the end appends: the table inserts only before an existing row.
    const int row = at < 0 || at >= table->RowCount() ? table->AppendRow() : table->InsertRow(at);
    if (row >= 0)
        Fill(row, entry, true);
}

void CRemoteUserPage::Modify()
{
    const auto [entry, mode] = m_rules.modifyTarget(Selected());
    if (!InTable(entry))
        return;
    const std::optional<CRemoteUserEdit::Entry> edited = m_rules.edit(mode, entry);
    if (!edited)
        return;
    m_rules.store(entry, *edited);
    CTableView* table = m_view.pTable;
    for (int row = 0; row < table->RowCount(); ++row) {
        if (table->GetItemData(row, 0, Qt::UserRole).toInt() == entry)
            Fill(row, entry, false);
    }
}

void CRemoteUserPage::Delete()
{
    if (m_rules.mayRemove && !m_rules.mayRemove())
        return;
    const tagRemoteUserSelection selected = Selected();
    if (selected.row < 0)
        return;
    const int entry = m_rules.entryToRemove(selected);
    if (!InTable(entry))
        return;
    if (m_rules.removalRefused(entry)) {
        m_rules.inform(QObject::tr("Can not delete administrator."));
        return;
    }
    if (ShowQuestionBox(m_rules.deleteTitle, m_rules.deleteQuestion, m_pParent)
        != QDialog::Accepted)
        return;
    m_rules.remove(entry);
    m_view.pTable->RemoveRow(selected.row);
}
