// The User page (the device's own accounts) and the Exception page (what the device does
// on each kind of exception).
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include "ui/DeviceConfig/DeviceConfigWidgets.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"


#include <array>
#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

// ---- User ----

void CDeviceConfig::AddUserRow(int entry)
{
    CTableView* table = m_form.m_pUserTreeView;
    const int row = table->AppendRow();
    FillUserRow(row, entry);
}

void CDeviceConfig::FillUserRow(int row, int entry)
{
    CTableView* table = m_form.m_pUserTreeView;
    const tagUserRow user = m_logic.UserRow(entry);
    table->SetItemText(row, 0, user.name);
    table->SetItemText(row, 1, user.level);
    table->SetItemText(row, 2, user.address);
    table->SetItemText(row, 3, user.mac);
    table->SetItemData(row, 0, entry, Qt::UserRole);
}

void CDeviceConfig::ShowDeviceInfo_User()
{
    Ui_DeviceWndConfig& f = m_form;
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
    for (const tagUserRow& row : list.rows)
        AddUserRow(row.entry);
    f.m_pUserModifyBtn->setEnabled(false);
    f.m_pUserRemoveBtn->setEnabled(false);
}

void CDeviceConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Ui_DeviceWndConfig& f = m_form;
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

void CDeviceConfig::DeleteRemoteUser()
{
    Ui_DeviceWndConfig& f = m_form;
    const QModelIndex current = f.m_pUserTreeView->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const int entry = m_logic.UserEntryNamed(f.m_pUserTreeView->GetItemText(row, 0));
    if (entry < 0)
        return;
    if (m_logic.RemovalRefused(entry)) {
        ShowInformation(QObject::tr("Can not delete administrator."));
        return;
    }
    if (ShowQuestionBox(tr("Delete User"), tr("Are you sure you want to delete this user ?"), this)
        != QDialog::Accepted)
        return;
    m_logic.RemoveUser(entry);
    f.m_pUserTreeView->RemoveRow(row);
}

// ---- Exception ----

void CDeviceConfig::ShowDeviceInfo_Exception()
{
    Ui_DeviceWndConfig& f = m_form;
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
    if (m_shownException < 0 || m_shownException >= ExceptionTable::kEntryCount)
        return;
    Ui_DeviceWndConfig& f = m_form;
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
    Ui_DeviceWndConfig& f = m_form;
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
    if (!IsPageRead(PAGE_EXCEPTION) || index < 0)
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
