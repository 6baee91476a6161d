// The User page: the NVR's own users, listed, added, modified and removed in the working
// copy of the user table.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Table/TableView.h"
#include "ui/ConfigPages/RemoteUserPage.h"

#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

std::uint8_t Level(const std::uint8_t* users, int entry)
{
    return U8(users, UserTable::Entry(entry) + UserTable::kLevel);
}

std::string EntryName(const std::uint8_t* users, int entry)
{
    return Text(users, UserTable::Entry(entry) + UserTable::kName, UserTable::kNameBytes);
}

} // namespace

tagRemoteUserRules CNVRConfig::UserPageRules()
{
    tagRemoteUserRules rules;
    rules.row = [this](int entry, bool afterAdd) {
        const std::uint8_t* users = m_pData->users.W();
        const std::size_t at = UserTable::Entry(entry);
        return tagRemoteUserRow{
            entry, ToQString(EntryName(users, entry).c_str()),
            CNvrConfigLogic::LevelText(entry, Level(users, entry), afterAdd),
            QString::fromLatin1(IPv4(users, at + UserTable::kAddress).c_str()),
            QString::fromLatin1(MacText(users, at + UserTable::kMac).c_str())};
    };
    rules.freeEntry = [this] {
        const std::uint8_t* users = m_pData->users.W();
        for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
            if (U8(users, UserTable::Entry(entry) + UserTable::kName) == 0)
                return entry;
        }
        return -1;
    };
    // A new account goes after the accounts the table holds.
    rules.addedRow = [this] {
        const std::uint8_t* users = m_pData->users.W();
        int used = 0;
        for (int entry = 0; entry < UserTable::kEntryCount; ++entry)
            used += U8(users, UserTable::Entry(entry) + UserTable::kName) != 0 ? 1 : 0;
        return used;
    };
    rules.modifyTarget = [this](const tagRemoteUserSelection& selected) -> std::pair<int, int> {
        if (!m_bUserAdministrator)
            return {m_ownUserEntry, CRemoteUserEdit::ModifyOwn};
        if (selected.row < 0)
            return {-1, CRemoteUserEdit::Modify};
        const std::string name = ToStdString(selected.name, TEXT_ENCODING_LANGUAGE);
        const std::uint8_t* users = m_pData->users.W();
        for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
            if (!name.empty() && EntryName(users, entry) == name.substr(0, UserTable::kNameBytes))
                return {entry, CNvrConfigLogic::IsAdministrator(entry, Level(users, entry))
                                   ? CRemoteUserEdit::ModifyAdministrator
                                   : CRemoteUserEdit::Modify};
        }
        return {-1, CRemoteUserEdit::Modify};
    };
    rules.entryToRemove = [this](const tagRemoteUserSelection& selected) {
        const std::string name = ToStdString(selected.name);
        const std::uint8_t* users = m_pData->users.W();
        for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
            if (!name.empty() && EntryName(users, entry) == name)
                return entry;
        }
        return -1;
    };
    rules.removalRefused = [this](int entry) { return Level(m_pData->users.W(), entry) == 2; };
    rules.edit = [this](int mode, int entry) {
        tagNvrConfigData& data = *m_pData;
        const std::uint8_t* users = data.users.W();
        tagRemoteUserEditor editor;
        editor.title = tr("User Parameters");
        std::memcpy(editor.table.data(), users, editor.table.size());
        if (mode != CRemoteUserEdit::Add) {
            CRemoteUserEdit::Entry record{};
            std::memcpy(record.data(), users + UserTable::Entry(entry), record.size());
            editor.entry = record;
        }
        editor.deviceType = data.TypeCode();
        editor.analogCount = U8(data.deviceParams.W(), DeviceParams::kAnalogCount);
        if (data.ipParams.valid)
            editor.pIPParamsV40 = data.ipParams.W();
        editor.mode = mode;
        editor.typeSelectable = Level(users, 0) != 255;
        return EditRemoteUser(m_context, this, editor);
    };
    rules.store = [this](int entry, const CRemoteUserEdit::Entry& bytes) {
        std::memcpy(m_pData->users.W() + UserTable::Entry(entry), bytes.data(), bytes.size());
    };
    rules.remove = [this](int entry) { CNvrConfigLogic::DeleteUser(*m_pData, entry); };
    rules.inform = [this](const QString& text) { ShowInformation(text); };
    rules.deleteTitle = tr("Delete User");
    rules.deleteQuestion = tr("Are you sure you want to delete this user?");
    return rules;
}

void CNVRConfig::ShowDeviceInfo_User()
{
    Ui_NVRWndConfig& f = m_form;
    f.m_pUserTreeView->ClearAll();
    if (m_pNVRMgr == nullptr || m_pNVRMgr->GetNVRByUserID(m_userID).Lock() == nullptr)
        return;
    const std::uint8_t* users = m_pData->users.W();
    const int own = CNvrConfigLogic::UserEntry(*m_pData, LoginUserName());
    if (own >= 0 && !CNvrConfigLogic::IsAdministrator(own, Level(users, own))) {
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
    std::vector<int> entries;
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (U8(users, UserTable::Entry(entry) + UserTable::kName) != 0)
            entries.push_back(entry);
    }
    m_pUsers->ShowRows(entries);
    f.m_pUserAddBtn->setEnabled(true);
    f.m_pUserModifyBtn->setEnabled(false);
    f.m_pUserRemoveBtn->setEnabled(false);
}

void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Ui_NVRWndConfig& f = m_form;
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
