// The User page (the device's own accounts) and the Exception page (what the device does
// on each kind of exception).
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/ConfigPages/RemoteUserPage.h"

#include "ui/Public/Table/TableView.h"


#include <array>
#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

// ---- User ----

tagRemoteUserRules CDeviceConfig::UserPageRules()
{
    tagRemoteUserRules rules;
    rules.row = [this](int entry, bool) {
        const tagUserRow user = m_logic.UserRow(entry);
        return tagRemoteUserRow{entry, user.name, user.level, user.address, user.mac};
    };
    rules.freeEntry = [this] { return m_logic.FreeUserEntry(); };
    rules.modifyTarget = [this](const tagRemoteUserSelection& selected) -> std::pair<int, int> {
        if (!m_bFullManagement)
            return {m_ownUserEntry, CRemoteUserEdit::ModifyOwn};
        if (selected.row < 0)
            return {-1, CRemoteUserEdit::Modify};
        return {selected.entry, m_logic.IsAdministratorEntry(selected.entry)
                                    ? CRemoteUserEdit::ModifyAdministrator
                                    : CRemoteUserEdit::Modify};
    };
    rules.entryToRemove = [this](const tagRemoteUserSelection& selected) {
        return m_logic.UserEntryNamed(selected.name);
    };
    rules.removalRefused = [this](int entry) { return m_logic.RemovalRefused(entry); };
    rules.edit = [this](int mode, int entry) {
        tagRemoteUserEditor editor;
        editor.title = tr("User Privilege");
        editor.table = m_logic.UserTableBytes();
        if (mode != CRemoteUserEdit::Add)
            editor.entry = m_logic.UserEntryAt(entry);
        editor.deviceType = m_pData->TypeCode();
        editor.analogCount = m_logic.AnalogChannelCount();
        if (m_pData->ipParamsRead)
            editor.pIPParamsV40 = m_pData->ipParams.W();
        else if (m_pData->ipParamsV31Read)
            editor.pIPParamsV31 = m_pData->ipParamsV31.data();
        editor.mode = mode;
        if (mode == CRemoteUserEdit::Add)
            editor.typeSelectable = m_logic.UserLevelsReported();
        editor.addressLocked = m_bGuestMode;
        return EditRemoteUser(m_context, this, editor);
    };
    rules.store = [this](int entry, const CRemoteUserEdit::Entry& bytes) {
        m_logic.SetUserEntry(entry, bytes);
    };
    rules.remove = [this](int entry) { m_logic.RemoveUser(entry); };
    rules.inform = [this](const QString& text) { ShowInformation(text); };
    rules.deleteTitle = tr("Delete User");
    rules.deleteQuestion = tr("Are you sure you want to delete this user ?");
    return rules;
}

void CDeviceConfig::ShowDeviceInfo_User()
{
    CDeviceConfigForm& f = m_form;
    // The stored levels are shown as they are; only an edited entry is ever written.
    m_bGuestMode = m_logic.GuestAccounts();
    f.m_pUserTreeView->ClearAll();
    if (!DeviceInfo())
        return;
    const tagUserList list = m_logic.Users(LoginAccountEntry());
    m_bFullManagement = list.fullManagement;
    if (!list.fullManagement) {
        m_ownUserEntry = list.ownEntry;
        f.m_pUserAddBtn->setEnabled(false);
        f.m_pUserModifyBtn->setEnabled(false);
        f.m_pUserRemoveBtn->setEnabled(false);
    }
    std::vector<int> entries;
    for (const tagUserRow& row : list.rows)
        entries.push_back(row.entry);
    m_pUsers->ShowRows(entries);
    f.m_pUserModifyBtn->setEnabled(false);
    f.m_pUserRemoveBtn->setEnabled(false);
}

void CDeviceConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    CDeviceConfigForm& f = m_form;
    const QModelIndex current = f.m_pUserTreeView->currentIndex();
    if (!current.isValid())
        return;
    f.m_pUserModifyBtn->setEnabled(true);
    if (!m_bFullManagement) {
        f.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QString name = f.m_pUserTreeView->GetItemText(current.row(), 0);
    f.m_pUserRemoveBtn->setEnabled(CDeviceConfigLogic::UserRemovable(name, m_bGuestMode));
}

void CDeviceConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

void CDeviceConfig::AddRemoteUser()
{
    m_pUsers->Add();
}

void CDeviceConfig::ModifyRemoteUser()
{
    m_pUsers->Modify();
}

void CDeviceConfig::DeleteRemoteUser()
{
    m_pUsers->Delete();
}

// ---- Exception ----

void CDeviceConfig::ShowDeviceInfo_Exception()
{
    CDeviceConfigForm& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    m_localOutputRows = 0;
    m_ipOutputRows = 0;
    const bool type2301 = data.TypeCode() == 2301;
    {
        const QSignalBlocker block(f.m_pcomboBox_ExceptionType);
        if (type2301) {
            for (int value : {3, 7, 8, 9}) {
                const int at = f.m_pcomboBox_ExceptionType->findData(value);
                if (at >= 0)
                    f.m_pcomboBox_ExceptionType->removeItem(at);
            }
        }
        f.m_pcomboBox_ExceptionType->setCurrentIndex(0);
    }
    CTableView* table = f.m_pAnalogTreeView;
    for (const auto& [label, output] : m_logic.AlarmOutputs()) {
        const int row = table->AppendRow();
        table->SetItemText(row, 0, label);
        table->SetItemCheckState(row, 0, false);
        table->SetItemData(row, 0, output, Qt::UserRole);
        ++(output < CDeviceConfigLogic::kLocalAlarmPorts ? m_localOutputRows : m_ipOutputRows);
    }
    m_shownException = f.m_pcomboBox_ExceptionType->count() > 0
                           ? f.m_pcomboBox_ExceptionType->itemData(0).toInt()
                           : 0;
    ShowExceptionAction();
}

void CDeviceConfig::ShowExceptionAction()
{
    if (!CDeviceConfigLogic::IsExceptionType(m_shownException))
        return;
    CDeviceConfigForm& f = m_form;
    const tagExceptionAction action = m_logic.ExceptionAction(m_shownException);
    f.m_pExceptioncheckBox_Upcenter->setEnabled(
        CDeviceConfigLogic::ExceptionMayUpload(m_shownException));
    f.m_pExceptioncheckBox_Audio->setChecked(action.audio);
    f.m_pExceptioncheckBox_Upcenter->setChecked(action.upload);
    f.m_pExceptioncheckBox_Alarmout->setChecked(action.alarmOutput);
    f.m_pExceptioncheckBox_Email->setChecked(action.email);
    CTableView* outputs = f.m_pAnalogTreeView;
    for (int row = 0; row < outputs->RowCount(); ++row) {
        const int output = outputs->GetItemData(row, 0, Qt::UserRole).toInt();
        outputs->SetItemCheckState(row, 0,
                                   output >= 0 && std::size_t(output) < action.outputs.size()
                                       && action.outputs[std::size_t(output)]);
    }
}

void CDeviceConfig::StoreExceptionAction()
{
    CDeviceConfigForm& f = m_form;
    tagExceptionAction action;
    action.audio = f.m_pExceptioncheckBox_Audio->isChecked();
    action.upload = f.m_pExceptioncheckBox_Upcenter->isChecked();
    action.alarmOutput = f.m_pExceptioncheckBox_Alarmout->isChecked();
    action.email = f.m_pExceptioncheckBox_Email->isChecked();
    // Only the switches of listed outputs change.
    std::vector<int> listed;
    CTableView* outputs = f.m_pAnalogTreeView;
    for (int row = 0; row < outputs->RowCount(); ++row) {
        const int output = outputs->GetItemData(row, 0, Qt::UserRole).toInt();
        if (output < 0 || std::size_t(output) >= action.outputs.size())
            continue;
        listed.push_back(output);
        action.outputs[std::size_t(output)] =
            outputs->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    m_logic.SetExceptionAction(m_shownException, action, listed);
}

void CDeviceConfig::GetExceptionType(int index)
{
    if (!IsPageRead(DEVICE_PAGE_EXCEPTION) || index < 0)
        return;
    StoreExceptionAction();
    m_shownException = m_form.m_pcomboBox_ExceptionType->itemData(index).toInt();
    ShowExceptionAction();
}

void CDeviceConfig::SetExceptionAlarmOutState()
{
    m_form.m_pAnalogTreeView->setEnabled(m_form.m_pExceptioncheckBox_Alarmout->isChecked());
}

void CDeviceConfig::SetDeviceInfo_Exception()
{
    StoreExceptionAction();
}
