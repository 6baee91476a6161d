// The User page: the NVR's own users, listed, added, modified and removed in the working
// copy of the user table.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Table/TableView.h"
#include "ui/ConfigPages/RemoteUserPage.h"

#include "module/InfoMgr/NVRMgr/NVRMgr.h"

using namespace Vantic;

tagRemoteUserRules CNVRConfig::UserPageRules()
{
    tagRemoteUserRules rules;
    rules.row = [this](int entry, bool afterAdd) {
        const tagNvrUserRow row = m_logic.UserRow(entry, afterAdd);
        return tagRemoteUserRow{row.entry, row.name, row.level, row.address, row.mac};
    };
    rules.freeEntry = [this] { return m_logic.FreeUserEntry(); };
    // A new account goes after the accounts the table holds.
    rules.addedRow = [this] { return int(m_logic.UserEntries().size()); };
    rules.modifyTarget = [this](const tagRemoteUserSelection& selected) -> std::pair<int, int> {
        if (!m_bUserAdministrator)
            return {m_ownUserEntry, CRemoteUserEdit::ModifyOwn};
        if (selected.row < 0)
            return {-1, CRemoteUserEdit::Modify};
        const int entry = m_logic.UserEntryToModify(selected.name);
        if (entry < 0)
            return {-1, CRemoteUserEdit::Modify};
        return {entry, m_logic.IsAdministratorEntry(entry) ? CRemoteUserEdit::ModifyAdministrator
                                                             : CRemoteUserEdit::Modify};
    };
    rules.entryToRemove = [this](const tagRemoteUserSelection& selected) {
        return m_logic.UserEntryToRemove(selected.name);
    };
    rules.removalRefused = [this](int entry) { return m_logic.RemovalRefused(entry); };
    rules.edit = [this](int mode, int entry) {
        tagRemoteUserEditor editor;
        editor.title = tr("User Parameters");
        editor.table = m_logic.UserTableBytes();
        if (mode != CRemoteUserEdit::Add)
            editor.entry = m_logic.UserEntryAt(entry);
        editor.deviceType = m_pData->TypeCode();
        editor.analogCount = m_logic.AnalogChannelCount();
        editor.pIPParamsV40 = m_logic.IPChannelsForEditor();
        editor.mode = mode;
        editor.typeSelectable = m_logic.UserLevelsReported();
        return EditRemoteUser(m_context, this, editor);
    };
    rules.store = [this](int entry, const CRemoteUserEdit::Entry& bytes) {
        m_logic.SetUserEntry(entry, bytes);
    };
    rules.remove = [this](int entry) { m_logic.DeleteUser(entry); };
    rules.inform = [this](const QString& text) { ShowInformation(text); };
    rules.deleteTitle = tr("Delete User");
    rules.deleteQuestion = tr("Are you sure you want to delete this user?");
    return rules;
}

void CNVRConfig::ShowDeviceInfo_User()
{
    CNvrConfigForm& f = m_form;
    f.m_pUserTreeView->ClearAll();
    if (Nvr().Lock() == nullptr)
        return;
    const int own = m_logic.UserEntry(LoginUserName());
    if (own >= 0 && !m_logic.IsAdministratorEntry(own)) {
        m_bUserAdministrator = false;
        m_ownUserEntry = own;
        f.m_pUserAddBtn->setEnabled(false);
        f.m_pUserRemoveBtn->setEnabled(false);
        f.m_pUserModifyBtn->setEnabled(true);
        m_pUsers->ShowRows({own});
        return;
    }
    m_bUserAdministrator = true;
    m_ownUserEntry = own;
    m_pUsers->ShowRows(m_logic.UserEntries());
    f.m_pUserAddBtn->setEnabled(true);
    f.m_pUserModifyBtn->setEnabled(false);
    f.m_pUserRemoveBtn->setEnabled(false);
}

void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    CNvrConfigForm& f = m_form;
    const QModelIndex current = f.m_pUserTreeView->currentIndex();
    if (!current.isValid())
        return;
    f.m_pUserModifyBtn->setEnabled(true);
    f.m_pUserRemoveBtn->setEnabled(m_bUserAdministrator
                                   && f.m_pUserTreeView->GetItemText(current.row(), 0) != "admin");
}

void CNVRConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

void CNVRConfig::AddRemoteUser()
{
    m_pUsers->Add();
}

void CNVRConfig::ModifyRemoteUser()
{
    m_pUsers->Modify();
}

void CNVRConfig::DeleteRemoteUser()
{
    m_pUsers->Delete();
}
