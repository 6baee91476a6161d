// The Network page: the interfaces, their work mode on two-port devices, the ports, and
// the row of network services on its second tab.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include "ui/DeviceConfig/DeviceConfigWidgets.h"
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
using DeviceConfigUi::CurrentData;
using DeviceConfigUi::SelectByData;

namespace {

// An address field as the page shows it: the IPv6 text for a device reached over IPv6.
QString AddressText(const std::uint8_t* record, std::size_t address, bool ipv6)
{
    return QString::fromLatin1((ipv6 ? IPv6(record, address) : IPv4(record, address)).c_str());
}

QString MulticastText(const std::uint8_t* record, std::size_t address)
{
    const QString ipv6 = QString::fromLatin1(IPv6(record, address).c_str());
    if (ipv6 == "::" || !IsIPv6Address(ipv6))
        return QString::fromLatin1(IPv4(record, address).c_str());
    return ipv6;
}

// An IPv4 multicast text (or "0.0.0.0") goes to the IPv4 text and resets the IPv6 text; an
// IPv6 text goes to the IPv6 text and resets the IPv4 one; anything else changes nothing.
void StoreMulticast(std::uint8_t* record, std::size_t address, const QString& text)
{
    if (IsMulticastIPv4(text) || text == "0.0.0.0") {
        SetIPv4(record, address, text.toStdString());
        if (!IPv6(record, address).empty())
            SetIPv6(record, address, "::");
    } else if (IsValidIPv6(text)) {
        SetIPv6(record, address, text.toStdString());
        SetIPv4(record, address, "0.0.0.0");
    }
}

std::uint16_t Port16(const QLineEdit* edit)
{
    return std::uint16_t(edit->text().trimmed().toUInt());
}

} // namespace

bool CDeviceConfig::IsDeviceAddressIPv6() const
{
    const std::optional<tagDeviceData> device = DeviceInfo();
    return device && IsValidIPv6(QString::fromLatin1(FieldText(device->Address).c_str()));
}

void CDeviceConfig::ShowSecondNicControls(bool show)
{
    Ui_DeviceWndConfig& f = m_form;
    m_bSecondNicShown = show;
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
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const std::uint16_t type = data.TypeCode();
    const bool hasBasic = data.HasBasic();
    const SoftwareCapability& software = data.basic.software;
    const HardwareCapability& hardware = data.basic.hardware;
    const std::uint8_t* net = data.net.W();
    const bool ipv6 = IsDeviceAddressIPv6();
    const bool ipc = data.Types().IsIPCType(type);

    // The service rows.
    const auto row = [](QWidget* label, QWidget* button, bool show) {
        label->setVisible(show);
        button->setVisible(show);
    };
    const bool softwarePart = data.HasSoftware();
    row(f.label_14, f.pEmailBtn, !softwarePart || software.EmailSupport);
    row(f.label_15, f.pPPOEBtn, !(softwarePart && !software.PPPoEConfig) && type != 2301);
    row(f.m_pWifiLabel, f.m_pWifiBtn, data.HasHardware() ? hardware.WiFiSupport : ipc);
    row(f.m_pFtpLabel, f.m_pFtpBtn,
        softwarePart ? software.UploadFTP : data.Types().SupportsFtp(type));
    row(f.m_pSnmpLabel, f.m_pSnmpBtn,
        softwarePart ? software.SNMPSupport : data.Types().SupportsSnmp(type));
    row(f.m_pUPnPLabel, f.m_pUPnPBtn, data.upnpRead);
    row(f.m_pLabel_Bonjour, f.m_pBtnBonjour, false);
    row(f.m_pLabel_Socks, f.m_pBtnSOCKS, false);
    row(f.m_pLabel_Qos, f.m_pBtnQos, false);
    row(f.m_pLabel_HTTPS, f.m_pBtnHTTPS, false);
    row(f.m_pLabel_DST, f.m_pBtnDST, data.dstRead);

    // MTU: only later versions take it, and no camera.
    const bool mtuEditable =
        data.Types().GetVersionClass(data.SoftwareVersion()) == 3 && !ipc;
    f.m_plineEdit_MTU->setEnabled(mtuEditable);
    f.m_plineEdit_MTU_6->setEnabled(mtuEditable);
    m_bMtuApplies = mtuEditable && type != 200 && type != 2301;

    const int rtsp = data.netResults.rtsp;
    m_bRtspOffered = (!hasBasic || software.RtspSupport) && rtsp != 23 && rtsp != 13 && rtsp != 2;
    f.label_21->setVisible(m_bRtspOffered);
    f.m_plineEdit_RtspPort->setVisible(m_bRtspOffered);

    f.m_pNetWorkModeLabel->hide();
    f.m_pNetWorkModeComboBox->hide();
    f.m_plabel_DefaultRoute->hide();
    f.m_pDefaultRouteComboBox->hide();
    f.m_plabel_MainNic->hide();
    f.m_pMainNicComboBox->hide();
    ShowSecondNicControls(false);
    f.label_234->hide();

    const std::uint8_t dhcp = U8(net, NetRecord::kDhcp);
    if (dhcp == 0xFF || type == 200)
        f.m_pcheckBox_ObtainAuto->hide();
    SelectByData(f.m_pcomboBox_NICType, int(U32(net, NetRecord::kNicType)));
    f.m_plineEdit_IPAddress->setText(AddressText(net, NetRecord::kAddress, ipv6));
    f.m_plineEdit_IPAddress->setReadOnly(ipv6);
    if (data.nicSelect) {
        f.m_pPoelineEdit->setText(AddressText(data.poe.W(), PoERecord::kAddress, ipv6));
        f.m_pPoelineEdit->setReadOnly(ipv6);
    } else {
        f.m_pPoe_label->hide();
        f.m_pPoelineEdit->hide();
    }
    f.m_pcheckBox_ObtainAuto->setChecked(dhcp == 1);
    f.m_plineEdit_DevicePort->setText(QString::number(U16(net, NetRecord::kDevicePort)));
    f.m_plineEdit_HttpPort->setText(QString::number(U16(net, NetRecord::kHttpPort)));
    f.m_plineEdit_MTU->setText(QString::number(U16(net, NetRecord::kMtu)));
    if (!hasBasic || software.RtspSupport)
        f.m_plineEdit_RtspPort->setText(QString::number(U16(data.rtsp.W(), RtspRecord::kPort)));
    f.m_plineEdit_Mask->setText(AddressText(net, NetRecord::kMask, ipv6));
    f.m_plineEdit_Mask->setReadOnly(ipv6);
    f.m_plineEdit_Gateway->setText(AddressText(net, NetRecord::kGateway, ipv6));
    f.m_plineEdit_Gateway->setReadOnly(ipv6);
    f.m_plineEdit_MAC->setText(QString::fromLatin1(MacText(net, NetRecord::kMac).c_str()));
    f.m_plineEdit_Multicast->setText(MulticastText(net, NetRecord::kMulticast));
    if (U32(net, NetRecord::kPPPoE + PPPoEPart::kEnable) == 1) {
        f.m_pcheckBox_ObtainAuto->setChecked(false);
        f.m_pcheckBox_ObtainAuto->setEnabled(false);
        f.m_plineEdit_Gateway->setEnabled(false);
    }

    if (IsMultiInterfaceDevice(data)) {
        f.m_pNetWorkModeLabel->show();
        f.m_pNetWorkModeComboBox->show();
        f.m_plineEdit_MAC_6->setEnabled(false);
        const std::uint8_t* bonding = data.bonding.W();
        if (U8(bonding, BondingRecord::kOn) != 0) {
            f.m_pcomboBox_NICType->setEnabled(false);
            if (U8(bonding, BondingRecord::kState) == 1) {
                const int mode = U8(bonding, BondingRecord::kWorkMode);
                const QSignalBlocker block(f.m_pNetWorkModeComboBox);
                f.m_pNetWorkModeComboBox->setCurrentIndex(mode);
                OnSlotNewWorkModeChanged(mode);
                data.rememberedWorkMode = mode;
            }
        } else {
            const QSignalBlocker block(f.m_pNetWorkModeComboBox);
            f.m_pNetWorkModeComboBox->setCurrentIndex(2);
            OnSlotNewWorkModeChanged(2);
            data.rememberedWorkMode = 2;
        }
    }
    if (type == 2301) {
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
        m_bRtspOffered = false;
    }
}

void CDeviceConfig::OnSlotNewWorkModeChanged(int index)
{
    if (index < 0 || index > 2 || !IsPageRead(PAGE_NETWORK))
        return;
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const bool ipv6 = IsDeviceAddressIPv6();
    const bool pppoe = U32(data.net.W(), NetRecord::kPPPoE + PPPoEPart::kEnable) == 1;
    if (index == 0 || index == 1) {
        const std::uint8_t* bonding = data.bonding.W();
        ShowSecondNicControls(false);
        f.m_plabel_DefaultRoute->hide();
        f.m_pDefaultRouteComboBox->hide();
        f.m_plabel_MainNic->setVisible(index == 0);
        f.m_pMainNicComboBox->setVisible(index == 0);
        if (index == 0)
            f.m_pMainNicComboBox->setCurrentIndex(U8(bonding, BondingRecord::kMainNic));
        f.m_pcomboBox_NICType->setCurrentIndex(4);
        f.m_pcomboBox_NICType->setEnabled(false);
        f.m_plineEdit_IPAddress->setText(AddressText(bonding, BondingRecord::kAddress, ipv6));
        f.m_pcheckBox_ObtainAuto->setChecked(U8(bonding, BondingRecord::kDhcp) == 1);
        f.m_plineEdit_Mask->setText(AddressText(bonding, BondingRecord::kMask, ipv6));
        f.m_plineEdit_MTU->setText(QString::number(U16(bonding, BondingRecord::kMtu)));
        f.m_plineEdit_Gateway->setText(AddressText(bonding, BondingRecord::kGateway, ipv6));
        f.m_plineEdit_MAC->setText(QString::fromLatin1(MacText(bonding, BondingRecord::kMac).c_str()));
        f.m_plineEdit_MAC->setEnabled(false);
        if (pppoe) {
            f.m_pcheckBox_ObtainAuto->setChecked(false);
            f.m_pcheckBox_ObtainAuto->setEnabled(false);
        }
        return;
    }
    const std::uint8_t* multi = data.multiNet.W();
    f.m_plabel_DefaultRoute->show();
    f.m_pDefaultRouteComboBox->show();
    f.m_pDefaultRouteComboBox->setCurrentIndex(U8(multi, MultiNetRecord::kDefaultRoute));
    f.m_plabel_MainNic->hide();
    f.m_pMainNicComboBox->hide();
    f.m_pcomboBox_NICType->setEnabled(true);
    const auto fill = [&](int nic, QComboBox* type, QLineEdit* address, QCheckBox* dhcp,
                          QLineEdit* mask, QLineEdit* gateway, QLineEdit* mac, QLineEdit* mtu) {
        const std::size_t entry = MultiNetRecord::Entry(nic);
        if (nic == 0)
            type->setCurrentIndex(int(U32(multi, entry + NicEntry::kNicType)) - 1);
        else
            SelectByData(type, int(U32(multi, entry + NicEntry::kNicType)));
        address->setText(AddressText(multi, entry + NicEntry::kAddress, ipv6));
        dhcp->setChecked(U8(multi, entry + NicEntry::kDhcp) == 1);
        mask->setText(AddressText(multi, entry + NicEntry::kMask, ipv6));
        gateway->setText(AddressText(multi, entry + NicEntry::kGateway, ipv6));
        mac->setText(QString::fromLatin1(MacText(multi, entry + NicEntry::kMac).c_str()));
        mtu->setText(QString::number(U16(multi, entry + NicEntry::kMtu)));
        address->setReadOnly(ipv6);
        mask->setReadOnly(ipv6);
        gateway->setReadOnly(ipv6);
    };
    fill(0, f.m_pcomboBox_NICType, f.m_plineEdit_IPAddress, f.m_pcheckBox_ObtainAuto,
         f.m_plineEdit_Mask, f.m_plineEdit_Gateway, f.m_plineEdit_MAC, f.m_plineEdit_MTU);
    f.m_plineEdit_DevicePort->setText(QString::number(U16(multi, MultiNetRecord::kDevicePort)));
    f.m_plineEdit_HttpPort->setText(QString::number(U16(multi, MultiNetRecord::kHttpPort)));
    f.m_plineEdit_Multicast->setText(MulticastText(multi, MultiNetRecord::kMulticast));
    const bool two = U8(multi, MultiNetRecord::kNicCount) == 2;
    ShowSecondNicControls(two);
    if (two)
        fill(1, f.m_pcomboBox_NICType_6, f.m_plineEdit_IPAddress_6, f.m_pcheckBox_ObtainAuto_6,
             f.m_plineEdit_Mask_6, f.m_plineEdit_Gateway_6, f.m_plineEdit_MAC_6, f.m_plineEdit_MTU_6);
    if (pppoe) {
        for (QCheckBox* box : {f.m_pcheckBox_ObtainAuto, f.m_pcheckBox_ObtainAuto_6}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        f.m_plineEdit_Gateway->setEnabled(false);
        f.m_plineEdit_Gateway_6->setEnabled(false);
    }
}

void CDeviceConfig::SetDeviceInfo_Network()
{
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    std::uint8_t* net = data.net.W();
    const bool ipv6 = IsDeviceAddressIPv6();
    const auto text = [](const QLineEdit* edit) { return edit->text().trimmed(); };
    SetU32(net, NetRecord::kNicType,
           std::uint32_t(CurrentData(f.m_pcomboBox_NICType, int(U32(net, NetRecord::kNicType)))));
    if (!IsMultiInterfaceDevice(data)) {
        if (!ipv6) {
            SetIPv4(net, NetRecord::kAddress, text(f.m_plineEdit_IPAddress).toStdString());
            SetIPv4(net, NetRecord::kMask, text(f.m_plineEdit_Mask).toStdString());
            SetIPv4(net, NetRecord::kGateway, text(f.m_plineEdit_Gateway).toStdString());
        }
        if (U8(net, NetRecord::kDhcp) != 0xFF)
            SetU8(net, NetRecord::kDhcp, f.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0);
    }
    SetU16(net, NetRecord::kDevicePort, Port16(f.m_plineEdit_DevicePort));
    StoreMulticast(net, NetRecord::kMulticast, text(f.m_plineEdit_Multicast));
    if (data.nicSelect && !ipv6)
        SetIPv4(data.poe.W(), PoERecord::kAddress, text(f.m_pPoelineEdit).toStdString());
    SetU16(net, NetRecord::kHttpPort, Port16(f.m_plineEdit_HttpPort));
    if (!data.HasBasic() || data.basic.software.RtspSupport)
        SetU16(data.rtsp.W(), RtspRecord::kPort, Port16(f.m_plineEdit_RtspPort));
    SetU16(net, NetRecord::kMtu, Port16(f.m_plineEdit_MTU));
    const std::uint8_t* advance = data.netAdvance.W();
    std::memcpy(net + NetRecord::kDns1, advance + NetAdvance::kDns1, kAddressBytes);
    std::memcpy(net + NetRecord::kDns2, advance + NetAdvance::kDns2, kAddressBytes);
    std::memcpy(net + NetRecord::kAlarmHost, advance + NetAdvance::kAlarmHost, kAddressBytes);
    SetU16(net, NetRecord::kAlarmHostPort, U16(advance, NetAdvance::kAlarmHostPort));
    data.workMode = IsMultiInterfaceDevice(data) ? f.m_pNetWorkModeComboBox->currentIndex() : 0;
    data.addressIsIPv6 = ipv6;
}

void CDeviceConfig::SetDeviceInfo_NetworkZelt()
{
    tagDeviceConfigData& data = *m_pData;
    // Only two-port devices use the bonding and multi-address records.
    if (!IsMultiInterfaceDevice(data))
        return;
    Ui_DeviceWndConfig& f = m_form;
    const bool ipv6 = IsDeviceAddressIPv6();
    const auto text = [](const QLineEdit* edit) { return edit->text().trimmed(); };
    const int mode = f.m_pNetWorkModeComboBox->currentIndex();
    std::uint8_t* bonding = data.bonding.W();
    // The record's "stored" mark goes with a change of the record, so that looking at
    // the page and saving writes nothing.
    const auto markStored = [&data, bonding] {
        ConfigBlock<BondingRecord::kBytes> unmarked = data.bonding.work;
        SetU8(unmarked.data(), BondingRecord::kStored, U8(data.bonding.R(), BondingRecord::kStored));
        if (unmarked != data.bonding.read)
            SetU8(bonding, BondingRecord::kStored, 1);
    };
    if (mode == 0 || mode == 1) {
        SetU8(bonding, BondingRecord::kOn, 1);
        SetU8(bonding, BondingRecord::kWorkMode, std::uint8_t(mode));
        SetU8(bonding, BondingRecord::kDhcp, f.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0);
        if (mode == 0)
            SetU8(bonding, BondingRecord::kMainNic,
                  std::uint8_t(std::max(0, f.m_pMainNicComboBox->currentIndex())));
        SetU16(bonding, BondingRecord::kDevicePort, Port16(f.m_plineEdit_DevicePort));
        SetU16(bonding, BondingRecord::kMtu, Port16(f.m_plineEdit_MTU));
        if (!ipv6) {
            SetIPv4(bonding, BondingRecord::kAddress, text(f.m_plineEdit_IPAddress).toStdString());
            SetIPv4(bonding, BondingRecord::kMask, text(f.m_plineEdit_Mask).toStdString());
            SetIPv4(bonding, BondingRecord::kGateway, text(f.m_plineEdit_Gateway).toStdString());
        }
        markStored();
        return;
    }
    if (mode != 2)
        return;
    SetU8(bonding, BondingRecord::kOn, 0);
    markStored();
    std::uint8_t* multi = data.multiNet.W();
    SetU8(multi, MultiNetRecord::kDefaultRoute,
          std::uint8_t(std::max(0, f.m_pDefaultRouteComboBox->currentIndex())));
    SetU16(multi, MultiNetRecord::kDevicePort, Port16(f.m_plineEdit_DevicePort));
    SetU16(multi, MultiNetRecord::kHttpPort, Port16(f.m_plineEdit_HttpPort));
    const auto store = [&](int nic, std::uint32_t nicType, QCheckBox* dhcp, QLineEdit* address,
                           QLineEdit* mask, QLineEdit* gateway, QLineEdit* mtu) {
        const std::size_t entry = MultiNetRecord::Entry(nic);
        SetU8(multi, entry + NicEntry::kDhcp, dhcp->isChecked() ? 1 : 0);
        if (!ipv6) {
            SetIPv4(multi, entry + NicEntry::kAddress, text(address).toStdString());
            SetIPv4(multi, entry + NicEntry::kMask, text(mask).toStdString());
            SetIPv4(multi, entry + NicEntry::kGateway, text(gateway).toStdString());
        }
        SetU32(multi, entry + NicEntry::kNicType, nicType);
        SetU16(multi, entry + NicEntry::kMtu, Port16(mtu));
    };
    const std::size_t first = MultiNetRecord::Entry(0);
    const int typeIndex = f.m_pcomboBox_NICType->currentIndex();
    store(0, typeIndex >= 0 ? std::uint32_t(typeIndex + 1) : U32(multi, first + NicEntry::kNicType),
          f.m_pcheckBox_ObtainAuto, f.m_plineEdit_IPAddress, f.m_plineEdit_Mask,
          f.m_plineEdit_Gateway, f.m_plineEdit_MTU);
    StoreMulticast(multi, MultiNetRecord::kMulticast, text(f.m_plineEdit_Multicast));
    if (U8(multi, MultiNetRecord::kNicCount) == 2) {
        const std::size_t second = MultiNetRecord::Entry(1);
        store(1,
              std::uint32_t(CurrentData(f.m_pcomboBox_NICType_6,
                                        int(U32(multi, second + NicEntry::kNicType)))),
              f.m_pcheckBox_ObtainAuto_6, f.m_plineEdit_IPAddress_6, f.m_plineEdit_Mask_6,
              f.m_plineEdit_Gateway_6, f.m_plineEdit_MTU_6);
    }
    const std::uint8_t* advance = data.netAdvance.W();
    std::memcpy(multi + first + NicEntry::kDns1, advance + NetAdvance::kDns1, kAddressBytes);
    std::memcpy(multi + first + NicEntry::kDns2, advance + NetAdvance::kDns2, kAddressBytes);
    std::memcpy(multi + MultiNetRecord::kAlarmHost, advance + NetAdvance::kAlarmHost, kAddressBytes);
    SetU16(multi, MultiNetRecord::kAlarmHostPort, U16(advance, NetAdvance::kAlarmHostPort));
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
    if (Refused(m_pData->netResults.ntp)) {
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
    dialog.SetBlock(m_pData->ntp.work);
    dialog.ShowNTPInfo();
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
    dialog.SetBlock(data.email.work);
    dialog.SetReadBlock(data.email.read);
    dialog.SetExtendedFeatures(data.Types().SupportsAdvancedRecordParams(type));
    dialog.SetUserID(m_userID);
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
    if (!data.net.valid) {
        ShowInformation(tr("The network settings could not be read from the device."));
        return;
    }
    Ui_DeviceWndConfig& f = m_form;
    CPPPOESettings dialog(m_context, this);
    dialog.SetTitle(tr("PPPOE Settings"));
    const bool dhcp = f.m_pcheckBox_ObtainAuto->isChecked()
                      || (!f.m_pcheckBox_ObtainAuto_6->isHidden()
                          && f.m_pcheckBox_ObtainAuto_6->isChecked());
    dialog.SetBlock(data.pppoe.work);
    dialog.ShowPPPoEInfo(dhcp);
    if (dialog.exec() != QDialog::Accepted)
        return;
    data.pppoe.work = dialog.Block();
    // The part travels in the block the save writes for the chosen work mode.
    if (IsMultiInterfaceDevice(data) && f.m_pNetWorkModeComboBox->currentIndex() == 2)
        std::memcpy(data.multiNet.W() + MultiNetRecord::kPPPoE, data.pppoe.W(), PPPoEPart::kBytes);
    else
        std::memcpy(data.net.W() + NetRecord::kPPPoE, data.pppoe.W(), PPPoEPart::kBytes);
    // PPPoE and DHCP exclude each other.
    const bool pppoe = U32(data.pppoe.W(), PPPoEPart::kEnable) == 1;
    f.m_pcheckBox_ObtainAuto->setEnabled(!pppoe);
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
        int result = -1;
        ConfigBlock<1900> block{};
    };
    auto pRead = std::make_shared<tagRead>();
    const int userID = m_userID;
    tagJob job;
    job.busyText = tr("Reading...");
    job.copyData = false;
    job.work = [userID, pRead](const CDeviceCallToken&, tagDeviceConfigData*) {
        pRead->result = CDeviceConfigAccess::Read(userID, DeviceRecord::DDNS, 0, pRead->block);
    };
    job.finish = [this, pRead](tagDeviceConfigData*) {
        tagDeviceConfigData& data = *m_pData;
        if (pRead->result == 0) {
            data.ddns.work = pRead->block;
            data.ddns.TakeRead(0);
        }
        CDDNSSettings dialog(m_context, this);
        dialog.SetTitle(tr("DDNS Settings"));
        if (data.HasSoftware()) {
            dialog.SetUseHostTypeList(true);
            dialog.SetHostTypeList(data.basic.software.DDNSHostType);
        }
        dialog.SetDeviceType(data.TypeCode());
        dialog.SetUserID(m_userID);
        dialog.SetBlock(data.ddns.work);
        dialog.ShowDDNSInfo();
        if (dialog.exec() == QDialog::Accepted)
            data.ddns.work = dialog.Block();
    };
    RunJob(std::move(job));
}

void CDeviceConfig::ShowWifiSettingsDlg()
{
    if (Refused(m_pData->netResults.wifi)) {
        ShowInformation(QObject::tr("Device not support Wifi config."));
        return;
    }
    // The PIN and the WPS switch are read as the dialog opens; a WPS switch edited and not
    // saved yet stays as edited.
    struct tagRead
    {
        int pin = -1;
        int wps = -1;
        ConfigBlock<WifiPinRecord::kBytes> pinBlock{};
        ConfigBlock<WpsRecord::kBytes> wpsBlock{};
    };
    auto pRead = std::make_shared<tagRead>();
    const int userID = m_userID;
    tagJob job;
    job.busyText = tr("Reading...");
    job.copyData = false;
    job.work = [userID, pRead](const CDeviceCallToken&, tagDeviceConfigData*) {
        pRead->pin = CDeviceConfigAccess::Read(userID, DeviceRecord::WPSPinCode, 0, pRead->pinBlock);
        pRead->wps = CDeviceConfigAccess::Read(userID, DeviceRecord::WPS, 0, pRead->wpsBlock);
    };
    job.finish = [this, pRead](tagDeviceConfigData*) {
        tagDeviceConfigData& data = *m_pData;
        if (pRead->wps == 0 && !data.wps.Changed()) {
            data.wps.work = pRead->wpsBlock;
            data.wps.TakeRead(0);
        }
        CWifiSettings dialog(m_context, this);
        dialog.SetTitle(tr("Wi-Fi Settings"));
        dialog.SetUserID(m_userID);
        dialog.SetWorkModeResult(data.netResults.wifiWorkMode);
        dialog.SetAbility(&data.networkAbility);
        CWifiSettingsLogic& logic = dialog.Logic();
        logic.Pin() = pRead->pinBlock;
        logic.Wps() = data.wps.work;
        logic.Connect() = data.wpsConnect;
        logic.SetConnectRequested(data.wpsConnectPending);
        logic.Wifi() = data.wifi.work;
        logic.WorkMode() = data.wifiWorkMode.work;
        dialog.ShowWifiInfo();
        if (dialog.exec() != QDialog::Accepted)
            return;
        data.wps.work = logic.Wps();
        data.wpsConnect = logic.Connect();
        data.wpsConnectPending = logic.ConnectRequested();
        data.wifi.work = logic.Wifi();
        data.wifiWorkMode.work = logic.WorkMode();
    };
    RunJob(std::move(job));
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
    const std::vector<std::int32_t>& versions = data.basic.software.SNMPVersion;
    const auto lists = [&versions](int version) {
        return std::find(versions.begin(), versions.end(), version) != versions.end();
    };
    const bool v3 =
        data.Types().HasSupportBit0(U8(data.deviceParams.W(), DeviceParams::kSupport2)) || lists(3);
    CSNMPSettings dialog(m_context, this);
    dialog.SetTitle(tr("SNMP Settings"));
    if (v3)
        dialog.setFixedSize(391, 680);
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
        int result = -1;
        ConfigBlock<UpnpNatState::kBytes> state{};
    };
    auto pRead = std::make_shared<tagRead>();
    const int userID = m_userID;
    tagJob job;
    job.busyText = tr("Reading...");
    job.copyData = false;
    job.work = [userID, pRead](const CDeviceCallToken&, tagDeviceConfigData*) {
        pRead->result =
            CDeviceConfigAccess::Read(userID, DeviceRecord::UPnPNatState, 0, pRead->state);
    };
    job.finish = [this, pRead](tagDeviceConfigData*) {
        tagDeviceConfigData& data = *m_pData;
        if (pRead->result == 0)
            data.upnpNat.work = pRead->state;
        UPnPSettings dialog(m_context, this);
        dialog.SetTitle(tr("UPnP Settings"));
        dialog.SetBlock(data.upnp.work);
        dialog.SetNatState(data.upnpNat.work);
        dialog.ShowUPnPInfo();
        if (dialog.exec() == QDialog::Accepted) {
            data.upnp.work = dialog.Block();
            data.upnpNat.work = dialog.NatState();
        }
    };
    RunJob(std::move(job));
}

namespace {
// The zero-configuration, HTTPS, SOCKS and QoS forms keep nothing and exchange nothing with
// the device: their rows stay hidden.
template <class Form>
void ShowForm(CUiContext& context, QWidget* parent, const QString& title)
{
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
    CNetAdvanceSettings dialog(m_context, m_userID, this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetBlock(data.netAdvance.work);
    dialog.ShowNetAdvanceInfo();
    if (dialog.exec() == QDialog::Accepted)
        data.netAdvance.work = dialog.Block();
}

void CDeviceConfig::ShowDSTSettingsDlg()
{
    // The row shows only for a device that did not refuse the rule.
    if (!m_pData->dstRead)
        return;
    CDSTSettings dialog(m_context, this);
    dialog.SetTitle(tr("DST Settings"));
    dialog.SetBlock(m_pData->dst.work);
    dialog.ShowDSTInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_pData->dst.work = dialog.Block();
}

void CDeviceConfig::OnEnableDSTChecked(int state)
{
    Ui_DeviceWndConfig& f = m_form;
    const bool on = state == Qt::Checked;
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
