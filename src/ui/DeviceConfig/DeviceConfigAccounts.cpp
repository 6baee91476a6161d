// The account editor of the User page and the camera order of the zero channel.
#include "ui/DeviceConfig/DeviceConfig.h"

#include "ui_DeviceWndConfig.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteUser.h"
#include "ui/RemoteConfigDialogs/ZeroOrder.h"

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

void CDeviceConfig::AddRemoteUser()
{
    tagDeviceConfigData& data = *m_pData;
    std::uint8_t* users = data.users.W();
    int slot = -1;
    for (int entry = 0; entry < UserTable::kEntryCount && slot < 0; ++entry) {
        if (U8(users, UserTable::Entry(entry) + UserTable::kName) == 0)
            slot = entry;
    }
    if (slot < 0) {
        ShowInformation(QObject::tr("User number already achieved maximum."));
        return;
    }
    CRemoteUser dialog(m_context, this);
    dialog.SetTitle(tr("User Privilege"));
    CRemoteUserEdit::Table table{};
    std::memcpy(table.data(), users, table.size());
    dialog.SetUserTable(table);
    dialog.SetDeviceType(data.TypeCode());
    dialog.SetAnalogCount(U8(data.deviceParams.W(), DeviceParams::kAnalogCount));
    if (data.ipParamsRead)
        dialog.SetIPParamsV40(data.ipParams.W());
    dialog.SetMode(CRemoteUserEdit::Add);
    dialog.SetTypeSelectable(U8(users, UserTable::Entry(0) + UserTable::kLevel) != 255);
    dialog.SetAddressLocked(m_bGuestMode);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::memcpy(users + UserTable::Entry(slot), dialog.Entry().data(), UserTable::kEntryBytes);
    AddUserRow(slot);
}

void CDeviceConfig::ModifyRemoteUser()
{
    tagDeviceConfigData& data = *m_pData;
    CTableView* list = m_form.m_pUserTreeView;
    const QModelIndex current = list->currentIndex();
    int slot = -1;
    int mode = CRemoteUserEdit::ModifyOwn;
    if (m_bFullManagement) {
        if (!current.isValid())
            return;
        slot = list->model()->index(current.row(), 0).data(Qt::UserRole).toInt();
        if (slot < 0 || slot >= UserTable::kEntryCount)
            return;
        const int level = U8(data.users.W(), UserTable::Entry(slot) + UserTable::kLevel);
        mode = level == 2 || (level == 255 && slot == 0) ? CRemoteUserEdit::ModifyAdministrator
                                                         : CRemoteUserEdit::Modify;
    } else {
        slot = m_ownUserEntry;
        if (slot < 0 || slot >= UserTable::kEntryCount)
            return;
    }
    std::uint8_t* users = data.users.W();
    CRemoteUser dialog(m_context, this);
    dialog.SetTitle(tr("User Privilege"));
    CRemoteUserEdit::Table table{};
    std::memcpy(table.data(), users, table.size());
    CRemoteUserEdit::Entry entry{};
    std::memcpy(entry.data(), users + UserTable::Entry(slot), entry.size());
    dialog.SetUserTable(table);
    dialog.SetEntry(entry);
    dialog.SetDeviceType(data.TypeCode());
    dialog.SetAnalogCount(U8(data.deviceParams.W(), DeviceParams::kAnalogCount));
    if (data.ipParamsRead)
        dialog.SetIPParamsV40(data.ipParams.W());
    dialog.SetMode(mode);
    dialog.SetAddressLocked(m_bGuestMode);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::memcpy(users + UserTable::Entry(slot), dialog.Entry().data(), UserTable::kEntryBytes);
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->model()->index(row, 0).data(Qt::UserRole).toInt() == slot)
            FillUserRow(row, slot);
    }
}

void CDeviceConfig::ZeroChannelSet()
{
    tagDeviceConfigData& data = *m_pData;
    CZeroOrder dialog(m_context, this);
    dialog.SetTitle(tr("Channel sequence Settings"));
    dialog.SetAnalogCount(U8(data.deviceParams.W(), DeviceParams::kAnalogCount));
    if (data.ipParamsRead)
        dialog.SetIPParamsV40(data.ipParams.W());
    CZeroOrderEdit::Record record{};
    std::memcpy(record.data(), data.zeroSequence.W(), record.size());
    // The paging follows the mode chosen on the page, saved or not.
    const QVariant mode = m_form.m_pcomboBox_zero_mode->currentData();
    if (mode.isValid())
        SetU8(record.data(), CZeroOrderEdit::kMode, std::uint8_t(mode.toInt()));
    dialog.SetRecord(record);
    dialog.Init();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(data.zeroSequence.W(), dialog.Record().data(), record.size());
}
