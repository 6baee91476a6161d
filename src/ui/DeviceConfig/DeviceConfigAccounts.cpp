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
    const int slot = m_logic.FreeUserEntry();
    if (slot < 0) {
        ShowInformation(QObject::tr("User number already achieved maximum."));
        return;
    }
    tagDeviceConfigData& data = *m_pData;
    CRemoteUser dialog(m_context, this);
    dialog.SetTitle(tr("User Privilege"));
    dialog.SetUserTable(m_logic.UserTableBytes());
    dialog.SetDeviceType(data.TypeCode());
    dialog.SetAnalogCount(m_logic.AnalogChannelCount());
    if (data.ipParamsRead)
        dialog.SetIPParamsV40(data.ipParams.W());
    else if (data.ipParamsV31Read)
        dialog.SetIPParamsV31(data.ipParamsV31.data());
    dialog.SetMode(CRemoteUserEdit::Add);
    dialog.SetTypeSelectable(m_logic.UserLevelsReported());
    dialog.SetAddressLocked(m_bGuestMode);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_logic.SetUserEntry(slot, dialog.Entry());
    AddUserRow(slot);
}

void CDeviceConfig::ModifyRemoteUser()
{
    tagDeviceConfigData& data = *m_pData;
    CTableView* list = m_form.m_pUserTreeView;
    const QModelIndex current = list->currentIndex();
    int slot = m_ownUserEntry;
    int mode = CRemoteUserEdit::ModifyOwn;
    if (m_bFullManagement) {
        if (!current.isValid())
            return;
        slot = list->model()->index(current.row(), 0).data(Qt::UserRole).toInt();
        mode = m_logic.IsAdministratorEntry(slot) ? CRemoteUserEdit::ModifyAdministrator
                                                  : CRemoteUserEdit::Modify;
    }
    if (slot < 0 || slot >= UserTable::kEntryCount)
        return;
    CRemoteUser dialog(m_context, this);
    dialog.SetTitle(tr("User Privilege"));
    dialog.SetUserTable(m_logic.UserTableBytes());
    dialog.SetEntry(m_logic.UserEntryAt(slot));
    dialog.SetDeviceType(data.TypeCode());
    dialog.SetAnalogCount(m_logic.AnalogChannelCount());
    if (data.ipParamsRead)
        dialog.SetIPParamsV40(data.ipParams.W());
    else if (data.ipParamsV31Read)
        dialog.SetIPParamsV31(data.ipParamsV31.data());
    dialog.SetMode(mode);
    dialog.SetAddressLocked(m_bGuestMode);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_logic.SetUserEntry(slot, dialog.Entry());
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
    dialog.SetAnalogCount(m_logic.AnalogChannelCount());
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
