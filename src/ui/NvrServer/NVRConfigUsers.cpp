// The User page: the NVR's own users, listed, added, modified and removed in the working
// copy of the user table.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteUser.h"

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

void CNVRConfig::FillUserRow(int row, int entry, bool afterAdd)
{
    CTableView* table = m_form.m_pUserTreeView;
    const std::uint8_t* users = m_pData->users.W();
    const std::size_t at = UserTable::Entry(entry);
    table->SetItemText(row, 0, ToQString(EntryName(users, entry).c_str()));
    table->SetItemText(row, 1, CNvrConfigLogic::LevelText(entry, Level(users, entry), afterAdd));
    table->SetItemText(row, 2, QString::fromLatin1(IPv4(users, at + UserTable::kAddress).c_str()));
    table->SetItemText(row, 3, QString::fromLatin1(MacText(users, at + UserTable::kMac).c_str()));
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
        FillUserRow(f.m_pUserTreeView->AppendRow(), own, false);
        return;
    }
    m_bUserAdministrator = true;
    m_ownUserEntry = own;
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (U8(users, UserTable::Entry(entry) + UserTable::kName) != 0)
            FillUserRow(f.m_pUserTreeView->AppendRow(), entry, false);
    }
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

bool CNVRConfig::EditUser(int mode, int entry)
{
    tagNvrConfigData& data = *m_pData;
    std::uint8_t* users = data.users.W();
    CRemoteUser dialog(m_context, this);
    dialog.SetTitle(tr("User Parameters"));
    CRemoteUserEdit::Table table{};
    std::memcpy(table.data(), users, table.size());
    dialog.SetUserTable(table);
    if (mode != CRemoteUserEdit::Add) {
        CRemoteUserEdit::Entry record{};
        std::memcpy(record.data(), users + UserTable::Entry(entry), record.size());
        dialog.SetEntry(record);
    }
    dialog.SetDeviceType(data.TypeCode());
    dialog.SetAnalogCount(U8(data.deviceParams.W(), DeviceParams::kAnalogCount));
    if (data.ipParams.valid)
        dialog.SetIPParamsV40(data.ipParams.W());
    dialog.SetMode(mode);
    dialog.SetTypeSelectable(Level(users, 0) != 255);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::memcpy(users + UserTable::Entry(entry), dialog.Entry().data(), UserTable::kEntryBytes);
    return true;
}

void CNVRConfig::AddRemoteUser()
{
    const std::uint8_t* users = m_pData->users.W();
    int slot = -1;
    int used = 0;
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (U8(users, UserTable::Entry(entry) + UserTable::kName) != 0)
            ++used;
        else if (slot < 0)
            slot = entry;
    }
    if (slot < 0) {
        ShowInformation(QObject::tr("User number already achieved maximum."));
        return;
    }
    if (!EditUser(CRemoteUserEdit::Add, slot))
        return;
    CTableView* table = m_form.m_pUserTreeView;
    const int row = table->InsertRow(std::min(used, table->model()->rowCount()));
    FillUserRow(row, slot, true);
}

void CNVRConfig::ModifyRemoteUser()
{
    CTableView* table = m_form.m_pUserTreeView;
    const QModelIndex current = table->currentIndex();
    int entry = -1;
    int mode = CRemoteUserEdit::ModifyOwn;
    if (m_bUserAdministrator) {
        if (!current.isValid())
            return;
        const std::string name =
            ToStdString(table->GetItemText(current.row(), 0), TEXT_ENCODING_LANGUAGE);
        const std::uint8_t* users = m_pData->users.W();
        for (int candidate = 0; candidate < UserTable::kEntryCount && entry < 0; ++candidate) {
            if (!name.empty() && EntryName(users, candidate) == name.substr(0, UserTable::kNameBytes))
                entry = candidate;
        }
        if (entry < 0)
            return;
        const std::uint8_t level = Level(users, entry);
        mode = CNvrConfigLogic::IsAdministrator(entry, level) ? CRemoteUserEdit::ModifyAdministrator
                                                              : CRemoteUserEdit::Modify;
    } else {
        entry = m_ownUserEntry;
        if (entry < 0)
            return;
    }
    if (!EditUser(mode, entry))
        return;
    const int row = current.isValid() ? current.row() : 0;
    if (row < table->model()->rowCount())
        FillUserRow(row, entry, false);
}

void CNVRConfig::DeleteRemoteUser()
{
    CTableView* table = m_form.m_pUserTreeView;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const std::string name = ToStdString(table->GetItemText(row, 0));
    const std::uint8_t* users = m_pData->users.W();
    int entry = -1;
    for (int candidate = 0; candidate < UserTable::kEntryCount && entry < 0; ++candidate) {
        if (!name.empty() && EntryName(users, candidate) == name)
            entry = candidate;
    }
    if (entry < 0)
        return;
    if (Level(users, entry) == 2) {
        ShowInformation(QObject::tr("Can not delete administrator."));
        return;
    }
    if (ShowQuestionBox(tr("Delete User"), tr("Are you sure you want to delete this user?"), this)
        != QDialog::Accepted)
        return;
    CNvrConfigLogic::DeleteUser(*m_pData, entry);
    table->RemoveRow(row);
}
