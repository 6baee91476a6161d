// The Network page: the interfaces, their work mode on two-port devices, the ports, and
// the row of network services on its second tab.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/RemoteConfigDialogs/ChoiceLists.h"
#include "ui/NetworkSettings/BonjourCfg.h"
#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui/NetworkSettings/DSTSettings.h"
#include "ui/NetworkSettings/EmailSettings.h"
#include "ui/NetworkSettings/FTPSettings.h"
#include "ui/NetworkSettings/HTTPSCfg.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/NetworkSettings/NetAdvanceSettings.h"
#include "ui/NetworkSettings/PPPOESettings.h"
#include "ui/NetworkSettings/QosCfg.h"
#include "ui/NetworkSettings/SNMPSettings.h"
#include "ui/NetworkSettings/SocksCfg.h"
#include "ui/NetworkSettings/UPnPSettings.h"
#include "ui/NetworkSettings/WifiSettings.h"

#include "ui/Public/MessageBox.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The widgets of one interface.
struct tagNicFields
{
    // NicFields fills these by position. Several neighbours have the same type, so two swapped
    // entries would compile and show, say, the mask in the gateway field. The widgets belong to
    // the form; this only points at them.
    QComboBox* type;
    QLineEdit* address;
    QCheckBox* dhcp;
    QLineEdit* mask;
    QLineEdit* gateway;
    QLineEdit* mac;
    QLineEdit* mtu;
};

tagNicFields NicFields(CDeviceConfigForm& f, int nic)
{
    // Index 0 gives the first interface, any other index the second, whose widgets carry the
    // suffix _6.
    if (nic == 0)
        return {f.m_pcomboBox_NICType, f.m_plineEdit_IPAddress, f.m_pcheckBox_ObtainAuto,
                f.m_plineEdit_Mask, f.m_plineEdit_Gateway, f.m_plineEdit_MAC, f.m_plineEdit_MTU};
    return {f.m_pcomboBox_NICType_6, f.m_plineEdit_IPAddress_6, f.m_pcheckBox_ObtainAuto_6,
            f.m_plineEdit_Mask_6, f.m_plineEdit_Gateway_6, f.m_plineEdit_MAC_6, f.m_plineEdit_MTU_6};
}

void ShowNic(const tagNicFields& fields, const tagNicValues& values, bool readOnly)
{
    SelectChoice(fields.type, values.nicType);
    fields.address->setText(values.address);
    fields.dhcp->setChecked(values.dhcp);
    fields.mask->setText(values.mask);
    fields.gateway->setText(values.gateway);
    fields.mac->setText(values.mac);
    fields.mtu->setText(values.mtu);
    // Only address, mask and gateway follow the read-only flag. Type, DHCP, MAC and MTU are
    // enabled or disabled by the page code instead.
    fields.address->setReadOnly(readOnly);
    fields.mask->setReadOnly(readOnly);
    fields.gateway->setReadOnly(readOnly);
}

tagNicValues CollectNic(const tagNicFields& fields)
{
    // Reads the widgets as they stand, whether they are shown or hidden.
    tagNicValues values;
    values.nicType = CurrentChoice(fields.type);
    values.address = fields.address->text();
    values.dhcp = fields.dhcp->isChecked();
    values.mask = fields.mask->text();
    values.gateway = fields.gateway->text();
    values.mac = fields.mac->text();
    values.mtu = fields.mtu->text();
    return values;
}

} // namespace

bool CDeviceConfig::IsDeviceAddressIPv6() const
{
    const std::optional<tagDeviceData> device = DeviceInfo();
    // Without a device record the answer is false, so the page then behaves as for an IPv4
    // address.
    return device && IsValidIPv6(QString::fromLatin1(FieldText(device->Address).c_str()));
}

void CDeviceConfig::ShowSecondNicControls(bool show)
{
    CDeviceConfigForm& f = m_form;
    // Remembers the choice itself, since a widget's isVisible() is also false while another tab or
    // page is in front.
    m_bSecondNicShown = show;
    // The casts give every element the same type; a braced list of mixed widget pointers has no
    // type the loop could deduce.
    for (QWidget* widget :
         {static_cast<QWidget*>(f.label_234), static_cast<QWidget*>(f.label_206),
          static_cast<QWidget*>(f.label_205), static_cast<QWidget*>(f.m_pcomboBox_NICType_6),
          static_cast<QWidget*>(f.label_203), static_cast<QWidget*>(f.m_plineEdit_IPAddress_6),
          static_cast<QWidget*>(f.m_pcheckBox_ObtainAuto_6), static_cast<QWidget*>(f.label_229),
          static_cast<QWidget*>(f.m_plineEdit_Mask_6), static_cast<QWidget*>(f.label_204),
          static_cast<QWidget*>(f.m_plineEdit_Gateway_6), static_cast<QWidget*>(f.label_207),
          static_cast<QWidget*>(f.m_plineEdit_MAC_6), static_cast<QWidget*>(f.label_38),
          static_cast<QWidget*>(f.m_plineEdit_MTU_6)})
        widget->setVisible(show);
}

void CDeviceConfig::ShowDeviceInfo_Network()
{
    CDeviceConfigForm& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const bool ipv6 = IsDeviceAddressIPv6();
    // The logic is told the address kind before it is asked for the layout. The work-mode slot and
    // SetDeviceInfo_Network keep the same order.
    m_logic.SetAddressIsIPv6(ipv6);
    const tagNetworkLayout layout = m_logic.NetworkLayout();

    // The service rows.
    const auto row = [](QWidget* label, QWidget* button, bool show) {
        label->setVisible(show);
        button->setVisible(show);
    };
    row(f.label_14, f.pEmailBtn, layout.email);
    row(f.label_15, f.pPPOEBtn, layout.pppoe);
    row(f.m_pWifiLabel, f.m_pWifiBtn, layout.wifi);
    row(f.m_pFtpLabel, f.m_pFtpBtn, layout.ftp);
    row(f.m_pSnmpLabel, f.m_pSnmpBtn, layout.snmp);
    row(f.m_pUPnPLabel, f.m_pUPnPBtn, layout.upnp);
    // These four rows stay hidden on every device, because their forms exchange nothing with it.
    row(f.m_pLabel_Bonjour, f.m_pBtnBonjour, false);
    row(f.m_pLabel_Socks, f.m_pBtnSOCKS, false);
    row(f.m_pLabel_Qos, f.m_pBtnQos, false);
    row(f.m_pLabel_HTTPS, f.m_pBtnHTTPS, false);
    row(f.m_pLabel_DST, f.m_pBtnDST, layout.dst);

    f.m_plineEdit_MTU->setEnabled(layout.mtuEditable);
    f.m_plineEdit_MTU_6->setEnabled(layout.mtuEditable);
    // The two flags are kept in the page so that later steps needn't work out the layout again.
    m_bMtuApplies = layout.mtuChecked;
    m_bRtspOffered = layout.rtspChecked;
    f.label_21->setVisible(layout.rtspChecked);
    f.m_plineEdit_RtspPort->setVisible(layout.rtspChecked);

    // The controls for two-port devices all start hidden. The part for several interfaces further
    // down brings back those that the work mode needs, so this has to run first.
    f.m_pNetWorkModeLabel->hide();
    f.m_pNetWorkModeComboBox->hide();
    f.m_plabel_DefaultRoute->hide();
    f.m_pDefaultRouteComboBox->hide();
    f.m_plabel_MainNic->hide();
    f.m_pMainNicComboBox->hide();
    ShowSecondNicControls(false);
    f.label_234->hide();

    if (!layout.dhcp)
        f.m_pcheckBox_ObtainAuto->hide();
    const tagNetworkValues values = m_logic.Network();
    // Fills the first interface for devices of every kind. On a two-port device with a known work
    // mode, the slot called below writes the values of that mode over these.
    ShowNic(NicFields(f, 0), values.nic[0], ipv6);
    if (layout.poe) {
        f.m_pPoelineEdit->setText(values.poeAddress);
        f.m_pPoelineEdit->setReadOnly(ipv6);
    } else {
        f.m_pPoe_label->hide();
        f.m_pPoelineEdit->hide();
    }
    f.m_plineEdit_DevicePort->setText(values.devicePort);
    f.m_plineEdit_HttpPort->setText(values.httpPort);
    // The text depends on rtspShown, while the visibility of the field was set above from
    // rtspChecked.
    if (layout.rtspShown)
        f.m_plineEdit_RtspPort->setText(values.rtspPort);
    f.m_plineEdit_Multicast->setText(values.multicast);
    // With PPPoE on, DHCP and the gateway can't be edited by hand.
    if (layout.pppoeOn) {
        f.m_pcheckBox_ObtainAuto->setEnabled(false);
        f.m_plineEdit_Gateway->setEnabled(false);
    }

    if (layout.multiInterface) {
        f.m_pNetWorkModeLabel->show();
        f.m_pNetWorkModeComboBox->show();
        f.m_plineEdit_MAC_6->setEnabled(false);
        if (m_logic.PortsBonded())
            f.m_pcomboBox_NICType->setEnabled(false);
        // A negative mode means there is none to show. The combo box is then left alone and the
        // slot isn't run.
        const int mode = m_logic.DeviceWorkMode();
        if (mode >= 0) {
            // setCurrentIndex signals only when the index changes. Blocking the signal and calling
            // the slot by hand makes it run exactly once, even if the box already stood at this
            // mode.
            const QSignalBlocker block(f.m_pNetWorkModeComboBox);
            f.m_pNetWorkModeComboBox->setCurrentIndex(mode);
            OnSlotNewWorkModeChanged(mode);
            // Kept so that a later step can tell the mode the page opened with from the one now
            // selected.
            data.rememberedWorkMode = mode;
        }
    }
    // Has to stay last: it hides controls that the steps above may just have shown, such as the
    // work mode box and the RTSP port, and it disables the interface type that work mode 2
    // enables.
    if (layout.fixedPorts) {
        for (QWidget* widget :
             {static_cast<QWidget*>(f.m_pNetWorkModeLabel),
              static_cast<QWidget*>(f.m_pNetWorkModeComboBox),
              static_cast<QWidget*>(f.m_pcheckBox_ObtainAuto), static_cast<QWidget*>(f.m_pMtuLabel),
              static_cast<QWidget*>(f.m_plineEdit_MTU), static_cast<QWidget*>(f.label_164),
              static_cast<QWidget*>(f.m_plineEdit_HttpPort),
              static_cast<QWidget*>(f.m_plabel_DefaultRoute),
              static_cast<QWidget*>(f.m_pDefaultRouteComboBox), static_cast<QWidget*>(f.label_21),
              static_cast<QWidget*>(f.m_plineEdit_RtspPort)})
            widget->hide();
        f.m_pcomboBox_NICType->setEnabled(false);
    }
}

void CDeviceConfig::OnSlotNewWorkModeChanged(int index)
{
    // A combo box reports -1 when its selection is cleared. Before the page has been read there
    // are no values to switch between, so that case is turned away too.
    if (index < 0 || index > 2 || !IsPageRead(DEVICE_PAGE_NETWORK))
        return;
    CDeviceConfigForm& f = m_form;
    const bool ipv6 = IsDeviceAddressIPv6();
    m_logic.SetAddressIsIPv6(ipv6);
    // Asked of the logic again on each change, since the PPPoE dialog may have altered it after
    // the page was filled.
    const bool pppoe = m_logic.NetworkLayout().pppoeOn;
    const tagWorkModeView view = m_logic.WorkModeView(index);
    // In modes 0 and 1 the two ports act as one interface, so only the first set of fields is used
    // and there is no default route to choose. Mode 0 alone also needs a main interface. For index
    // 1 the main interface box is hidden and its selection left as it was.
    if (index == 0 || index == 1) {
        ShowSecondNicControls(false);
        f.m_plabel_DefaultRoute->hide();
        f.m_pDefaultRouteComboBox->hide();
        f.m_plabel_MainNic->setVisible(index == 0);
        f.m_pMainNicComboBox->setVisible(index == 0);
        if (index == 0)
            f.m_pMainNicComboBox->setCurrentIndex(view.mainNic);
        // The bonded interface keeps the read-only state the page gave its fields.
        const tagNicValues& nic = view.nic[0];
        SelectChoice(f.m_pcomboBox_NICType, nic.nicType);
        // Type and MAC are shown but can't be changed for the bonded interface. Mode 2 enables the
        // type again.
        f.m_pcomboBox_NICType->setEnabled(false);
        f.m_plineEdit_IPAddress->setText(nic.address);
        f.m_pcheckBox_ObtainAuto->setChecked(nic.dhcp);
        f.m_plineEdit_Mask->setText(nic.mask);
        f.m_plineEdit_MTU->setText(nic.mtu);
        f.m_plineEdit_Gateway->setText(nic.gateway);
        f.m_plineEdit_MAC->setText(nic.mac);
        f.m_plineEdit_MAC->setEnabled(false);
        if (pppoe)
            f.m_pcheckBox_ObtainAuto->setEnabled(false);
        return;
    }
    // From here on the index is 2: the ports work separately, each with its own fields, and the
    // default route says which one carries the traffic.
    f.m_plabel_DefaultRoute->show();
    f.m_pDefaultRouteComboBox->show();
    f.m_pDefaultRouteComboBox->setCurrentIndex(view.defaultRoute);
    f.m_plabel_MainNic->hide();
    f.m_pMainNicComboBox->hide();
    // Undoes the lock that modes 0 and 1 put on the type; without it the field would stay disabled
    // after switching back.
    f.m_pcomboBox_NICType->setEnabled(true);
    ShowNic(NicFields(f, 0), view.nic[0], ipv6);
    f.m_plineEdit_DevicePort->setText(view.devicePort);
    f.m_plineEdit_HttpPort->setText(view.httpPort);
    f.m_plineEdit_Multicast->setText(view.multicast);
    // The view decides whether there is a second interface to show, and its fields are filled only
    // in that case.
    ShowSecondNicControls(view.secondNic);
    if (view.secondNic)
        ShowNic(NicFields(f, 1), view.nic[1], ipv6);
    // Comes after the fields are filled and covers both interfaces, as PPPoE rules out DHCP and a
    // typed gateway on either.
    if (pppoe) {
        f.m_pcheckBox_ObtainAuto->setEnabled(false);
        f.m_pcheckBox_ObtainAuto_6->setEnabled(false);
        f.m_plineEdit_Gateway->setEnabled(false);
        f.m_plineEdit_Gateway_6->setEnabled(false);
    }
}

tagNetworkValues CDeviceConfig::CollectNetwork()
{
    CDeviceConfigForm& f = m_form;
    tagNetworkValues values;
    // Both interfaces are collected even when the second is hidden, and a box without a selection
    // gives -1. The work mode goes along in the same structure, so SetNetwork has what it needs to
    // tell which values count.
    values.nic[0] = CollectNic(NicFields(f, 0));
    values.nic[1] = CollectNic(NicFields(f, 1));
    values.devicePort = f.m_plineEdit_DevicePort->text();
    values.httpPort = f.m_plineEdit_HttpPort->text();
    values.rtspPort = f.m_plineEdit_RtspPort->text();
    values.multicast = f.m_plineEdit_Multicast->text();
    values.poeAddress = f.m_pPoelineEdit->text();
    values.workMode = f.m_pNetWorkModeComboBox->currentIndex();
    values.mainNic = f.m_pMainNicComboBox->currentIndex();
    values.defaultRoute = f.m_pDefaultRouteComboBox->currentIndex();
    return values;
}

void CDeviceConfig::SetDeviceInfo_Network()
{
    // The logic needs the current address kind before it takes the values, just as it does before
    // it gives the layout.
    m_logic.SetAddressIsIPv6(IsDeviceAddressIPv6());
    m_logic.SetNetwork(CollectNetwork());
}

// ---- the network services ----
// Each opens its dialog on the working copy; those still to come keep their buttons
// disabled. A service the device refused at the read (error 23) says so when asked for.

namespace {

bool Refused(int readResult)
{
    return readResult == 23;
}

} // namespace

void CDeviceConfig::ShowNTPSettingsDlg()
{
    // Tested before the valid flag, so that a device without this service gets the message that
    // says so and not the general one about a failed read.
    if (Refused(m_pData->netResults.ntp)) {
        // QObject::tr looks the text up under "QObject", while the plain tr below uses this
        // class's context. Swapping one for the other would lose the translation filed under the
        // first.
        ShowInformation(QObject::tr("Device not support NTP config."));
        return;
    }
    // Edits of a record never read could not be saved.
    if (!m_pData->ntp.valid) {
        ShowInformation(tr("The NTP settings could not be read from the device."));
        return;
    }
    CNTPSettings dialog(m_context, this);
    dialog.SetTitle(tr("NTP Settings"));
    // The dialog works on the block it is given, so the block has to be set before ShowNTPInfo
    // fills the fields from it, and both before exec.
    dialog.SetBlock(m_pData->ntp.work);
    dialog.ShowNTPInfo();
    // Cancelling leaves the record as it was. Accepting changes only the working copy; the device
    // gets it when the page is saved.
    if (dialog.exec() == QDialog::Accepted)
        m_pData->ntp.work = dialog.Block();
}

void CDeviceConfig::ShowEmailSettingsDlg()
{
    tagDeviceConfigData& data = *m_pData;
    if (Refused(data.netResults.email)) {
        ShowInformation(QObject::tr("Device not support Email config."));
        return;
    }
    if (!data.email.valid) {
        ShowInformation(tr("The e-mail settings could not be read from the device."));
        return;
    }
    const std::uint16_t type = data.TypeCode();
    CEmailSettings dialog(m_context, this);
    dialog.SetTitle(tr("Email Settings"));
    dialog.SetDeviceType(type);
    // The dialog gets the edited block as well as the block as read, so it can tell unsaved edits
    // from what the device holds.
    dialog.SetBlock(data.email.work);
    dialog.SetReadBlock(data.email.read);
    dialog.SetExtendedFeatures(data.Types().SupportsAdvancedRecordParams(type));
    dialog.SetUserID(UserID());
    // Connected before ShowEmailInfo, so that a notice raised while the fields are filled is not
    // lost. The flag picks between the event list and a plain message.
    connect(&dialog, &CEmailSettings::SignalNotice, this,
            [this](const QString& text, bool eventList) {
                if (eventList)
                    ShowEventInformation(text);
                else
                    ShowInformation(text);
            });
    dialog.ShowEmailInfo();
    if (dialog.exec() == QDialog::Accepted)
        data.email.work = dialog.Block();
}

void CDeviceConfig::ShowPPPOESettingsDlg()
{
    tagDeviceConfigData& data = *m_pData;
    // PPPoE is a part of the network record, so that record's valid flag is the one that counts
    // here.
    if (!data.net.valid) {
        ShowInformation(tr("The network settings could not be read from the device."));
        return;
    }
    CDeviceConfigForm& f = m_form;
    CPPPOESettings dialog(m_context, this);
    dialog.SetTitle(tr("PPPOE Settings"));
    // Takes DHCP from the page as it stands now, unsaved changes included. isHidden is used and
    // not isVisible: the service buttons sit on the second tab, and while that tab is in front
    // isVisible would be false for the box on the first tab even though the second interface is in
    // use.
    const bool dhcp = f.m_pcheckBox_ObtainAuto->isChecked()
                      || (!f.m_pcheckBox_ObtainAuto_6->isHidden()
                          && f.m_pcheckBox_ObtainAuto_6->isChecked());
    dialog.SetBlock(m_logic.PPPoE());
    dialog.ShowPPPoEInfo(dhcp);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The part travels in the record the save writes for the chosen work mode.
    const bool pppoe = m_logic.SetPPPoE(
        dialog.Block(),
        IsMultiInterfaceDevice(data) && f.m_pNetWorkModeComboBox->currentIndex() == 2);
    // PPPoE and DHCP exclude each other.
    f.m_pcheckBox_ObtainAuto->setEnabled(!pppoe);
    // Both boxes are set whatever the work mode, so a later change of mode doesn't find the second
    // one in the wrong state.
    f.m_pcheckBox_ObtainAuto_6->setEnabled(!pppoe);
}

void CDeviceConfig::ShowDDNSSettingsDlg()
{
    if (Refused(m_pData->netResults.ddns)) {
        ShowInformation(QObject::tr("Device not support DDNS config."));
        return;
    }
    // The dialog shows what the device holds now: unsaved DDNS edits of an earlier opening
    // give way to it. A failed read keeps the copy there is.
    struct tagRead
    {
        // Starts as a failure, so a read that never ran can't be mistaken for a success, which is
        // 0.
        int result = -1;
        DdnsBlock block{};
    };
    // Shared by the two lambdas below, which may run after this function has returned; a local
    // variable would be gone by then.
    auto pRead = std::make_shared<tagRead>();
    m_pCalls
        ->Call([pRead](const CDeviceCallToken& call) {
            // The call fills only the shared structure. The page's data and widgets are left to
            // OnResult.
            pRead->result =
                CDeviceConfigAccess::Read(call.Login(), DeviceRecord::DDNS, 0, pRead->block);
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pRead] {
            tagDeviceConfigData& data = *m_pData;
            if (pRead->result == 0) {
                // The block goes in first and TakeRead(0) then records the success, as with the
                // WPS switch below. After this the valid test further down lets the dialog open
                // even if the page's own read had failed.
                data.ddns.work = pRead->block;
                data.ddns.TakeRead(0);
            }
            // Neither this read nor the page's gave the record: its edits could not be saved.
            if (!data.ddns.valid) {
                ShowInformation(tr("The DDNS settings could not be read from the device."));
                return;
            }
            CDDNSSettings dialog(m_context, this);
            dialog.SetTitle(tr("DDNS Settings"));
            // The dialog uses a list of host types only if the software ability supplies one;
            // otherwise the list is never switched on.
            if (data.HasSoftware()) {
                dialog.SetUseHostTypeList(true);
                dialog.SetHostTypeList(data.basic.software.DDNSHostType);
            }
            dialog.SetDeviceType(data.TypeCode());
            dialog.SetUserID(UserID());
            dialog.SetBlock(data.ddns.work);
            dialog.ShowDDNSInfo();
            if (dialog.exec() == QDialog::Accepted)
                data.ddns.work = dialog.Block();
        })
        .OnEnd([this](DeviceCallEnd end) {
            // Adds the way the call ended to the message, which the plain text in OnResult doesn't
            // have.
            ShowInformation(CDeviceCallQueue::WithEndText(
                tr("The DDNS settings could not be read from the device."), end));
        })
        .Start();
}

void CDeviceConfig::ShowWifiSettingsDlg()
{
    if (Refused(m_pData->netResults.wifi)) {
        ShowInformation(QObject::tr("Device not support Wifi config."));
        return;
    }
    if (!m_pData->wifi.valid) {
        ShowInformation(tr("The Wi-Fi settings could not be read from the device."));
        return;
    }
    // The PIN and the WPS switch are read as the dialog opens; a WPS switch edited and not
    // saved yet stays as edited.
    struct tagRead
    {
        // Each read has its own result because one may fail while the other succeeds. Neither
        // failure keeps the dialog from opening.
        int pin = -1;
        int wps = -1;
        WifiPinBlock pinBlock{};
        WpsBlock wpsBlock{};
    };
    auto pRead = std::make_shared<tagRead>();
    m_pCalls
        ->Call([pRead](const CDeviceCallToken& call) {
            // One login serves both reads.
            const int userID = call.Login();
            pRead->pin =
                CDeviceConfigAccess::Read(userID, DeviceRecord::WPSPinCode, 0, pRead->pinBlock);
            pRead->wps = CDeviceConfigAccess::Read(userID, DeviceRecord::WPS, 0, pRead->wpsBlock);
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pRead] {
            tagDeviceConfigData& data = *m_pData;
            // A fresh WPS switch is taken only if the read worked and there is no unsaved edit.
            // With an edit pending, the fresh block is dropped and the dialog shows the edit.
            if (pRead->wps == 0 && !data.wps.Changed()) {
                data.wps.work = pRead->wpsBlock;
                data.wps.TakeRead(0);
            }
            CWifiSettings dialog(m_context, this);
            dialog.SetTitle(tr("Wi-Fi Settings"));
            dialog.SetUserID(UserID());
            dialog.SetWorkModeResult(data.netResults.wifiWorkMode);
            // Hands over a pointer, not a copy. The ability lives in the page's data, which
            // outlasts this modal dialog.
            dialog.SetAbility(&data.networkAbility);
            CWifiSettingsLogic& logic = dialog.Logic();
            // If the PIN read failed this is the zeroed block from the structure above. The PIN
            // isn't copied back after the dialog.
            logic.Pin() = pRead->pinBlock;
            logic.Wps() = data.wps.work;
            // The connect request and its pending flag travel together, so a request made in an
            // earlier opening is still there until it is carried out.
            logic.Connect() = data.wpsConnect;
            logic.SetConnectRequested(data.wpsConnectPending);
            logic.Wifi() = data.wifi.work;
            logic.WorkMode() = data.wifiWorkMode.work;
            dialog.ShowWifiInfo();
            if (dialog.exec() != QDialog::Accepted)
                return;
            // Everything below comes from the dialog's logic object and has to be copied before
            // the dialog goes out of scope. A cancelled dialog returns before this, so the parts
            // are taken over together or not at all.
            data.wps.work = logic.Wps();
            data.wpsConnect = logic.Connect();
            data.wpsConnectPending = logic.ConnectRequested();
            data.wifi.work = logic.Wifi();
            data.wifiWorkMode.work = logic.WorkMode();
        })
        .OnEnd([this](DeviceCallEnd end) {
            ShowInformation(CDeviceCallQueue::WithEndText(
                tr("The Wi-Fi settings could not be read from the device."), end));
        })
        .Start();
}

void CDeviceConfig::OnShowFtpSettingsDlg()
{
    tagDeviceConfigData& data = *m_pData;
    if (Refused(data.netResults.ftp)) {
        ShowInformation(QObject::tr("Device not support Ftp config."));
        return;
    }
    if (!data.ftp.valid) {
        ShowInformation(tr("The FTP settings could not be read from the device."));
        return;
    }
    // A second server whose block was not read is not offered: its edits could not be saved.
    const bool second = data.Types().SupportsSecondFtp(data.TypeCode()) && data.secondFtp.valid;
    CFTPSettings dialog(m_context, this);
    dialog.SetTitle(tr("Ftp Settings"));
    dialog.SetMainBlock(data.ftp.work);
    // The second block is handed over even if it isn't offered; the flag in the next line decides.
    // The same flag guards the copy back, so a block that was never read stays untouched.
    dialog.SetSecondBlock(data.secondFtp.work);
    dialog.SetSecondServer(second);
    dialog.ShowFtpInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    data.ftp.work = dialog.MainBlock();
    if (second)
        data.secondFtp.work = dialog.SecondBlock();
}

void CDeviceConfig::OnShowSnmpSettingsDlg()
{
    tagDeviceConfigData& data = *m_pData;
    if (Refused(data.netResults.snmp)) {
        ShowInformation(QObject::tr("Device not support SNMP config."));
        return;
    }
    if (!data.snmp.valid) {
        ShowInformation(tr("The SNMP settings could not be read from the device."));
        return;
    }
    const std::vector<std::int32_t>& versions = data.basic.software.SNMPVersion;
    // Tells whether the software ability names a version. With an empty list it is false for each
    // of them.
    const auto lists = [&versions](int version) {
        return std::find(versions.begin(), versions.end(), version) != versions.end();
    };
    // Version 3 can be announced in two places, and either is enough. With versions 1 and 2 listed
    // and the device parameters offering version 3, all three are available.
    const bool v3 =
        m_logic.ParamsOfferSNMPv3() || lists(3);
    CSNMPSettings dialog(m_context, this);
    dialog.SetTitle(tr("SNMP Settings"));
    // Version 3 needs a taller window for its extra fields; without it the dialog keeps its own
    // size.
    if (v3)
        dialog.setFixedSize(391, 680);
    // The controls for the offered versions are prepared before the block is shown in them.
    dialog.InitialControls(lists(1), lists(2), v3);
    dialog.SetBlock(data.snmp.work);
    dialog.ShowSNMPInfo();
    if (dialog.exec() == QDialog::Accepted)
        data.snmp.work = dialog.Block();
}

void CDeviceConfig::OnShowUPnPSettingsDlg()
{
    if (Refused(m_pData->netResults.upnp)) {
        ShowMessageBox(tr("Information"), tr("Device not support UPnP config."), this, false);
        return;
    }
    if (!m_pData->upnp.valid) {
        ShowInformation(tr("The UPnP settings could not be read from the device."));
        return;
    }
    // The table shows the mappings as the device reports them now; a failed read keeps the
    // state there is.
    struct tagRead
    {
        // As with DDNS, -1 stands for a read that has not succeeded, and only 0 lets the state be
        // taken over.
        int result = -1;
        UpnpNatStateBlock state{};
    };
    auto pRead = std::make_shared<tagRead>();
    m_pCalls
        ->Call([pRead](const CDeviceCallToken& call) {
            pRead->result = CDeviceConfigAccess::Read(call.Login(), DeviceRecord::UPnPNatState, 0,
                                                      pRead->state);
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pRead] {
            tagDeviceConfigData& data = *m_pData;
            // Only the mapping state is refreshed. The UPnP settings are not read again, so
            // unsaved edits from an earlier opening stay.
            if (pRead->result == 0)
                data.upnpNat.work = pRead->state;
            UPnPSettings dialog(m_context, this);
            dialog.SetTitle(tr("UPnP Settings"));
            dialog.SetBlock(data.upnp.work);
            dialog.SetNatState(data.upnpNat.work);
            dialog.ShowUPnPInfo();
            if (dialog.exec() == QDialog::Accepted) {
                // Settings and mapping state are separate records and are taken over together when
                // the dialog is accepted.
                data.upnp.work = dialog.Block();
                data.upnpNat.work = dialog.NatState();
            }
        })
        .OnEnd([this](DeviceCallEnd end) {
            ShowInformation(CDeviceCallQueue::WithEndText(
                tr("The UPnP settings could not be read from the device."), end));
        })
        .Start();
}

namespace {
// The zero-configuration, HTTPS, SOCKS and QoS forms keep nothing and exchange nothing with
// the device: their rows stay hidden.
template <class Form>
void ShowForm(CUiContext& context, QWidget* parent, const QString& title)
{
    // The form lives only for this call and its result is ignored, so accepting and cancelling
    // come to the same. Form needs a constructor taking the context and a parent, and a SetTitle
    // method.
    Form dialog(context, parent);
    dialog.SetTitle(title);
    dialog.exec();
}
} // namespace

void CDeviceConfig::OnShowBonjourDlg()
{
    ShowForm<CBonjourCfg>(m_context, this, tr("Bonjour Settings"));
}

void CDeviceConfig::OnShowSocksDlg()
{
    ShowForm<CSocksCfg>(m_context, this, tr("SOCKS Settings"));
}

void CDeviceConfig::OnShowQosDlg()
{
    ShowForm<CQosCfg>(m_context, this, tr("Qos Settings"));
}

void CDeviceConfig::OnShowHTTPSDlg()
{
    ShowForm<CHTTPSCfg>(m_context, this, tr("HTTPS Settings"));
}

void CDeviceConfig::ShowAdvanceSettingsDlg()
{
    tagDeviceConfigData& data = *m_pData;
    if (!data.net.valid) {
        ShowInformation(tr("The network settings could not be read from the device."));
        return;
    }
    // This dialog wants the user ID in its constructor, where the others take it through SetUserID
    // or not at all.
    CNetAdvanceSettings dialog(m_context, UserID(), this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetBlock(data.netAdvance.work);
    dialog.ShowNetAdvanceInfo();
    // Takes over the advanced block alone; the main network record isn't touched by this dialog.
    if (dialog.exec() == QDialog::Accepted)
        data.netAdvance.work = dialog.Block();
}

void CDeviceConfig::ShowDSTSettingsDlg()
{
    // The row shows only for a device that did not refuse the rule.
    if (!m_pData->dstRead)
        return;
    // A separate case from the one above: there the method returns silently because the row
    // shouldn't be on show, here the rule exists but has no usable copy, so the user is told.
    if (!m_pData->dst.valid) {
        ShowInformation(tr("The DST settings could not be read from the device."));
        return;
    }
    CDSTSettings dialog(m_context, this);
    dialog.SetTitle(tr("DST Settings"));
    // The rule is edited as a whole block in the dialog and replaces the working copy only on
    // acceptance.
    dialog.SetBlock(m_pData->dst.work);
    dialog.ShowDSTInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_pData->dst.work = dialog.Block();
}

void CDeviceConfig::OnEnableDSTChecked(int state)
{
    CDeviceConfigForm& f = m_form;
    // The signal delivers the check state as a number, and only fully checked counts as on; a
    // partly checked box would disable the fields too.
    const bool on = state == Qt::Checked;
    // The fields are greyed out and not hidden or cleared, so the start, end and bias keep their
    // values while the rule is off and return when it is switched on again.
    for (QWidget* widget :
         {static_cast<QWidget*>(f.m_pLabelDSTStartTime), static_cast<QWidget*>(f.m_pStartMonthComboBox),
          static_cast<QWidget*>(f.m_pStartIndexComboBox), static_cast<QWidget*>(f.m_pStartWeekComboBox),
          static_cast<QWidget*>(f.m_pspinBoxStartHour),
          static_cast<QWidget*>(f.m_pLabelDSTStartTimeMin),
          static_cast<QWidget*>(f.m_pLabelDSTStopTime), static_cast<QWidget*>(f.m_pEndMonthComboBox),
          static_cast<QWidget*>(f.m_pEndIndexComboBox), static_cast<QWidget*>(f.m_pEndWeekComboBox),
          static_cast<QWidget*>(f.m_pspinBoxEndHour), static_cast<QWidget*>(f.m_pLabelDSTStopTimeMin),
          static_cast<QWidget*>(f.m_pLabelDSTBias), static_cast<QWidget*>(f.m_pComboBoxDSTBias)})
        widget->setEnabled(on);
}
