// The remote user page the device, NVR and decoder dialogs share: the account list and its
// add, modify and delete runs on the working copy of the device's user table. What differs
// between the dialogs (who may do what, which entry a row is, the editor's settings, how
// an entry is stored) stays with each dialog's logic and comes in as its rules.
#pragma once

#include "ui/RemoteConfigDialogs/RemoteUserEdit.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CTableView;
class CUiContext;
class QWidget;

struct tagRemoteUserView
{
    CTableView* pTable = nullptr; // name, level, address, MAC; each row holds its entry
};

// One account as the list shows it.
struct tagRemoteUserRow
{
    int entry = -1;
    QString name;
    QString level;
    QString address;
    QString mac;
};

// The row a run starts from: -1 without a selection; entry is what the row holds.
struct tagRemoteUserSelection
{
    int row = -1;
    int entry = -1;
    QString name;
};

struct tagRemoteUserRules
{
    using Entry = CRemoteUserEdit::Entry;
    // The row of an entry (afterAdd: the entry was just added).
    std::function<tagRemoteUserRow(int entry, bool afterAdd)> row;
    // Add: whether the login user may add at all, the free entry (-1: the table is full) and
    // the row a new account goes to (-1: the end).
    std::function<bool()> mayAdd;
    std::function<int()> freeEntry;
    std::function<int()> addedRow;
    // Modify: the entry and editor mode for the selection; an entry out of the table leaves
    // the run.
    std::function<std::pair<int, int>(const tagRemoteUserSelection& selected)> modifyTarget;
    // Delete (a selected row only): whether the login user may delete, the entry to delete
    // (out of the table: none), and whether deleting it is refused.
    std::function<bool()> mayRemove;
    std::function<int(const tagRemoteUserSelection& selected)> entryToRemove;
    std::function<bool(int entry)> removalRefused;
    // The account editor with the dialog's settings: the edited bytes, none when cancelled.
    std::function<std::optional<Entry>(int mode, int entry)> edit;
    std::function<void(int entry, const Entry& bytes)> store;
    std::function<void(int entry)> remove;
    std::function<void(const QString& text)> inform;
    QString deleteTitle;    // "Delete User"
    QString deleteQuestion; // the dialog's own question
};

// The settings of the account editor, the same in every dialog but for these.
struct tagRemoteUserEditor
{
    QString title;
    CRemoteUserEdit::Table table{};
    std::optional<CRemoteUserEdit::Entry> entry; // none when adding
    std::uint16_t deviceType = 0;
    int analogCount = 0;
    const std::uint8_t* pIPParamsV40 = nullptr;
    const std::uint8_t* pIPParamsV31 = nullptr;
    int mode = CRemoteUserEdit::Add;
    std::optional<bool> typeSelectable; // none: the editor's own default
    bool addressLocked = false;
};

// Opens the account editor over parent: the edited entry, none when cancelled.
std::optional<CRemoteUserEdit::Entry> EditRemoteUser(CUiContext& context, QWidget* parent,
                                                     const tagRemoteUserEditor& editor);

class CRemoteUserPage
{
public:
    CRemoteUserPage(const tagRemoteUserView& view, tagRemoteUserRules rules, QWidget* parent);

    // The list anew, the entries in the order given.
    void ShowRows(const std::vector<int>& entries);
    // The current row of the list.
    tagRemoteUserSelection Selected() const;

    void Add();
    void Modify();
    void Delete();

private:
    void Fill(int row, int entry, bool afterAdd);

    tagRemoteUserView m_view;
    tagRemoteUserRules m_rules;
    QWidget* m_pParent = nullptr; // not owned
};
