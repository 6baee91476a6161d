// The IP-channel page's dialogs: adding and changing a channel, the custom protocols and
// the network and password of the camera behind a channel.
#include "ui/DeviceConfig/DeviceConfig.h"

#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/IPCConfig.h"
#include "ui/RemoteConfigDialogs/IPCCustomProtocol.h"
#include "ui/RemoteConfigDialogs/IPCParameter.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QListWidget>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

QString IPChannelText(int index)
{
    return QCoreApplication::translate("CDeviceConfig", "IP Camera ")
           + QString::asprintf("%02d", index + 1);
}

// The IP channel index of the chosen list entry, -1 without one.
int ChosenIPChannel(QListWidget* list, bool current)
{
    QListWidgetItem* pItem = nullptr;
    if (current) {
        pItem = list->currentItem();
    } else {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        pItem = selected.isEmpty() ? nullptr : selected.first();
    }
    if (pItem == nullptr)
        return -1;
    const int index = pItem->data(Qt::UserRole).toInt();
    return CDeviceConfigLogic::IsIPChannelIndex(index) ? index : -1;
}

// What the channel dialog starts from: the page's working copy; index is -1 to add.
tagIPCParameterInput IPCParameterInput(const tagDeviceConfigData& data, int userID, int index)
{
    tagIPCParameterInput input;
    input.modify = index >= 0;
    if (input.modify)
        input.index = index;
    input.firstChannel = data.firstDigitalChannel;
    input.nicSelect = data.nicSelect;
    input.userID = userID;
    input.typeCode = data.TypeCode();
    input.pAbilities = &data.dynAbilities;
    input.block = data.ipParams.work;
    input.maxChannels = data.MaxIPChannels();
    input.protocols = data.ipcProtocols;
    return input;
}

// Takes an accepted channel dialog's edits into the working copy, queued until Save.
void TakeIPCParameter(CDeviceConfigLogic& logic, const CIPCParameter& dialog, int index)
{
    const bool addMode = dialog.AddModeChanged() && dialog.CurrentAddMode() != nullptr;
    logic.TakeIPChannel(index, dialog.Block(), addMode ? dialog.CurrentAddMode() : nullptr);
}

} // namespace

void CDeviceConfig::AddIPC()
{
    tagDeviceConfigData& data = *m_pData;
    if (m_form.m_pDigitalView->count() >= data.MaxIPChannels()) {
        ShowInformation(tr("Channel number already achieved maximum."));
        return;
    }
    CIPCParameter dialog(m_context, this);
    dialog.SetInput(IPCParameterInput(data, UserID(), -1));
    dialog.SetTitle(tr("IPC Parameters"));
    dialog.FillControls();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int index = dialog.ChannelIndex();
    TakeIPCParameter(m_logic, dialog, index);
    auto* pItem = new QListWidgetItem(IPChannelText(index), m_form.m_pDigitalView);
    // A recorder that refreshes its cameras connects the new one later: offline until a refresh.
    pItem->setIcon(QIcon(m_services.pTypes->SupportsDigitalChannelView(data.TypeCode())
                             ? ":/images/DeviceConfig/Digital_Channel_disable.png"
                             : ":/images/DeviceConfig/Digital_Channel.png"));
    pItem->setData(Qt::UserRole, index);
    m_form.m_pDigitalView->setCurrentItem(pItem);
    // The Files page's channel lists were filled at its visit: the new channel joins them.
    if (IsPageRead(DEVICE_PAGE_FILES)) {
        const int value = data.firstDigitalChannel - 1 + index;
        for (QComboBox* box : {static_cast<QComboBox*>(m_form.m_pcomboBoxChannel),
                               static_cast<QComboBox*>(m_form.m_pSnapshotChannelCmb)}) {
            if (box->findData(value) < 0)
                box->addItem(IPChannelText(index), value);
        }
    }
}

void CDeviceConfig::ModifyIPC()
{
    const int index = ChosenIPChannel(m_form.m_pDigitalView, false);
    if (index < 0)
        return;
    tagDeviceConfigData& data = *m_pData;
    CIPCParameter dialog(m_context, this);
    dialog.SetInput(IPCParameterInput(data, UserID(), index));
    dialog.SetTitle(tr("IPC Parameters"));
    dialog.FillControls();
    if (dialog.exec() != QDialog::Accepted)
        return;
    TakeIPCParameter(m_logic, dialog, index);
}

void CDeviceConfig::OnShowCustomProCfg()
{
    tagDeviceConfigData& data = *m_pData;
    CIPCCustomProtocol dialog(m_context, this);
    dialog.SetTitle(tr("Custom Protocol Management"));
    dialog.SetBlock(data.customProtocols.work);
    dialog.ShowFirstProtocol();
    if (dialog.exec() == QDialog::Accepted)
        data.customProtocols.work = dialog.Block();
}

void CDeviceConfig::OnShowIPCConfig()
{
    const int index = ChosenIPChannel(m_form.m_pDigitalView, false);
    if (index < 0 || m_logic.CameraEntry(index) < 0)
        return;
    if (!m_pData->SourceOnline(index)) {
        ShowEventInformation(GetDeviceName() + " " + tr("The channel is offline."));
        return;
    }
    const tagIPCameraNet net = m_logic.IPCameraNet(index);
    CIPCConfig dialog(m_context, this);
    dialog.SetTitle(tr("IPC Net Parameter Config"));
    dialog.SetNetInfo(net.address, net.port, m_form.m_pDigitalView->selectedItems().first()->text());
    dialog.ShowNetInfo();
    if (dialog.exec() != QDialog::Accepted || !dialog.Changed())
        return;
    m_logic.SetIPCameraNet(index, dialog.NetRecord());
    SaveChannelsNow([this] { ShowDeviceInfo_Channel(); });
}

void CDeviceConfig::OnShowIPCPasswordCfg()
{
    const int index = ChosenIPChannel(m_form.m_pDigitalView, true);
    if (index < 0 || m_logic.CameraEntry(index) < 0)
        return;
    if (!m_pData->SourceOnline(index)) {
        ShowEventInformation(GetDeviceName() + " " + tr("The channel is offline."));
        return;
    }
    CIPCPawwsord dialog(m_context, this);
    dialog.SetTitle(tr("IPC Password Config"));
    dialog.SetChannelInfo(m_form.m_pDigitalView->currentItem()->text(), m_logic.IPCameraPassword(index));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_logic.SetIPCameraPassword(index, dialog.GetNewPassword());
    SaveChannelsNow([this] { ShowDeviceInfo_Channel(); });
}
