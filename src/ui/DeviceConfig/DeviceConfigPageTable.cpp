// The dialog's pages in one table, in the order of the Tab chain its form gives: how a page
// is built when it is first shown, what the opening read decides for it and its fields in
// that chain; and what the opening read decides for the page list and the bottom bar.
#include "ui/DeviceConfig/DeviceConfig.h"

#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Vantic;

namespace {

// A help text's first line alone, as the devices of type 2301 have it.
QString FirstLineHelpText(const QString& line)
{
    return QStringLiteral("<html><body><p style=\"margin:0px;\"><span style=\" "
                          "font-family:'Arial'; font-size:10pt; color:#467735;\">%1</span></p>"
                          "<p style=\"margin-top:6px; margin-bottom:6px;\"><span style=\" "
                          "font-family:'Arial'; font-size:10pt; color:#467735;\">%2</span></p>"
                          "</body></html>")
        .arg(line.toHtmlEscaped(), QString());
}

using Fields = std::vector<QWidget*>;

} // namespace

const std::vector<CDeviceConfig::tagPageEntry>& CDeviceConfig::PageEntries()
{
    using F = CDeviceConfigForm;
    using D = CDeviceConfig;
    static const std::vector<tagPageEntry> entries = {
        {DEVICE_PAGE_STATUS, nullptr, nullptr, nullptr, nullptr,
         [](F& f) -> Fields {
             return {f.m_plineEdit_DeviceType,    f.m_plineEdit_ChannelNumber,
                     f.m_plineEdit_HDDNumber,     f.m_plineEdit_AlarmInNumber,
                     f.m_plineEdit_AlarmOutNumber, f.m_plineEdit_SerialNumber};
         }},
        {DEVICE_PAGE_GENERAL, [](F& f) { f.Ui_DeviceConfigGeneralPage::setupUi(f.page_General); },
         [](D& d) { d.InitialControlsGeneral(); }, nullptr, [](D& d) { d.OpenedGeneral(); },
         [](F& f) -> Fields {
             return {f.m_plineEdit_DeviceName, f.m_plineEdit_DeviceNumber,
                     f.m_pcomboBox_RecordReplace, f.m_pcomboBox_MainScale,
                     f.m_pcomboBox_SubScale};
         }},
        {DEVICE_PAGE_CHANNELS,
         [](F& f) { f.Ui_DeviceConfigChannelsPage::setupUi(f.page_Channels); },
         [](D& d) { d.InitialControlsChannels(); }, [](D& d) { d.ConnectChannelsSignals(); },
         [](D& d) { d.OpenedChannels(); },
         [](F& f) -> Fields {
             return {f.m_pAnalogView,     f.m_pAnalogChannelBtn,  f.m_pDigitalView,
                     f.m_pDigitalAddBtn, f.m_pDigitalModifyBtn, f.m_pDigitalRemBtn};
         }},
        {DEVICE_PAGE_NETWORK, [](F& f) { f.Ui_DeviceConfigNetworkPage::setupUi(f.page_Network); },
         [](D& d) { d.InitialControlsNetwork(); }, [](D& d) { d.ConnectNetworkSignals(); },
         [](D& d) { d.OpenedNetwork(); },
         [](F& f) -> Fields {
             return {f.tabWidget,              f.m_pNetWorkModeComboBox, f.m_pcomboBox_NICType,
                     f.m_pcomboBox_NICType_6,  f.m_plineEdit_IPAddress,  f.m_plineEdit_IPAddress_6,
                     f.m_pcheckBox_ObtainAuto, f.m_pcheckBox_ObtainAuto_6, f.m_plineEdit_Mask,
                     f.m_plineEdit_Mask_6,     f.m_plineEdit_Gateway,    f.m_plineEdit_Gateway_6,
                     f.m_plineEdit_MAC,        f.m_plineEdit_MAC_6,      f.m_plineEdit_MTU,
                     f.m_plineEdit_MTU_6,      f.m_plineEdit_DevicePort, f.m_plineEdit_Multicast,
                     f.m_plineEdit_HttpPort,   f.m_pDefaultRouteComboBox, f.m_pMainNicComboBox,
                     f.pNTPBtn,                f.pEmailBtn,              f.pPPOEBtn,
                     f.pDDNSBtn};
         }},
        {DEVICE_PAGE_ALARM, [](F& f) { f.Ui_DeviceConfigAlarmPage::setupUi(f.page_Alarm); },
         [](D& d) { d.InitialControlsAlarm(); }, [](D& d) { d.ConnectAlarmSignals(); },
         [](D& d) { d.OpenedAlarm(); },
         [](F& f) -> Fields {
             return {f.m_pcomboBox_AlarmIn,        f.m_plineEdit_AlarmInIP,
                     f.m_plineEdit_AlarmInName,    f.m_pcomboBox_AlarmInStatus,
                     f.m_pcheckBox_AlarmInEnable,  f.m_pComboboxAlarmInSchedule,
                     f.m_ppushButton_AlarmInActionSet, f.m_pcomboBox_AlarmOut,
                     f.m_plineEdit_AlarmOutIP,     f.m_pcomboBox_AlarmOutDelay,
                     f.m_pComboboxAlarmOutSchedule};
         }},
        {DEVICE_PAGE_USER, nullptr, nullptr, nullptr, nullptr,
         [](F& f) -> Fields {
             return {f.m_pUserAddBtn, f.m_pUserModifyBtn, f.m_pUserRemoveBtn, f.m_pUserTreeView};
         }},
        {DEVICE_PAGE_HDD, [](F& f) { f.Ui_DeviceConfigHddPage::setupUi(f.page_HDD); },
         [](D& d) {
             d.CreateFormatRun();
             d.InitialControlsHDD();
         },
         [](D& d) { d.ConnectHddSignals(); }, [](D& d) { d.OpenedHdd(); },
         [](F& f) -> Fields { return {f.m_pNFSBtn, f.m_pHDDTreeView}; }},
        {DEVICE_PAGE_EXCEPTION,
         [](F& f) { f.Ui_DeviceConfigExceptionPage::setupUi(f.page_Exception); },
         [](D& d) { d.InitialControlsException(); }, [](D& d) { d.ConnectExceptionSignals(); },
         [](D& d) { d.OpenedException(); },
         [](F& f) -> Fields {
             return {f.m_pcomboBox_ExceptionType,     f.m_pExceptioncheckBox_Audio,
                     f.m_pExceptioncheckBox_Alarmout, f.m_pExceptioncheckBox_Upcenter,
                     f.m_pExceptioncheckBox_Email,    f.m_pAnalogTreeView};
         }},
        {DEVICE_PAGE_FILES, [](F& f) { f.Ui_DeviceConfigFilesPage::setupUi(f.page_Files); },
         [](D& d) {
             d.CreateFilePage();
             d.InitialControlsFiles();
         },
         [](D& d) { d.ConnectFilesSignals(); }, nullptr,
         [](F& f) -> Fields {
             return {f.m_pRecordFileRadio,      f.m_pSnapshotFileRadio,
                     f.m_pcomboBoxChannel,      f.m_pcomboBoxAttribute,
                     f.m_pFileStartDateTimeEdit, f.m_pFileStopDateTimeEdit,
                     f.m_pFileSearchBtn,        f.m_pFileTableView,
                     f.m_pSnapshotChannelCmb,   f.m_pSnapshotTypeCmb,
                     f.m_pSnapshotStartDateTime, f.m_pSnapshotStopDateTime,
                     f.m_pSnapshotSearchBtn,    f.m_pSnapshotFileList,
                     f.m_pFileBackupBtn};
         }},
        {DEVICE_PAGE_LOG, [](F& f) { f.Ui_DeviceConfigLogPage::setupUi(f.page_Log); },
         [](D& d) {
             d.CreateLogPage();
             d.InitialControlsLog();
         },
         [](D& d) { d.ConnectLogSignals(); }, [](D& d) { d.FillLogMajorTypes(); },
         [](F& f) -> Fields {
             return {f.m_pQueryModecomboBox,    f.m_pMainTypecomboBox,    f.m_pMinorTypecomboBox,
                     f.m_pLogStartDateTimeEdit, f.m_pLogStopDateTimeEdit, f.m_pLogSearchBtn,
                     f.m_pLogTreeView};
         }},
        {DEVICE_PAGE_HOLIDAY, nullptr, nullptr, nullptr, nullptr,
         [](F& f) -> Fields { return {f.m_pHolidayTreeView}; }},
        {DEVICE_PAGE_OTHER, nullptr, nullptr, nullptr, nullptr, nullptr},
        {DEVICE_PAGE_ZERO_CHANNEL,
         [](F& f) { f.Ui_DeviceConfigZeroChannelPage::setupUi(f.page_ZeroChannel); },
         [](D& d) { d.InitialControlsZeroChannel(); }, [](D& d) { d.ConnectZeroChannelSignals(); },
         nullptr,
         [](F& f) -> Fields {
             return {f.m_pcomboBox_zero_coding, f.m_pcomboBox_zero_bitrate,
                     f.m_pcomboBox_zero_rate,   f.m_pcomboBox_zero_mode,
                     f.m_pcomboBox_zero_dwelltime, f.m_ppushButton_zero_settings};
         }},
        {DEVICE_PAGE_RESOURCE, nullptr, nullptr, nullptr, nullptr, nullptr},
        {DEVICE_PAGE_ATM, [](F& f) { f.Ui_DeviceConfigAtmPage::setupUi(f.page_ATM); },
         [](D& d) {
             d.InitialControlsATM();
             // The analysis dialogs open only on a record read from the device.
             CDeviceConfigForm& f = d.m_form;
             for (QWidget* button : Fields{f.m_pButton_Packet_Set, f.m_pButton_Transaction_Set,
                                           f.m_pButton_Channel_Set})
                 button->setEnabled(false);
         },
         [](D& d) { d.ConnectAtmSignals(); }, nullptr, nullptr},
    };
    return entries;
}

void CDeviceConfig::MakePageTable()
{
    CDeviceConfigForm& f = m_form;
    m_pPages = std::make_unique<CPagesBuiltOnShow>(
        Fields{f.m_pListWidget}, Fields{f.m_pRebootBtn, f.m_pDefaultBtn, f.m_pSaveBtn});
    AddPageTable(*m_pPages, PageEntries(), *this, m_form,
                 [this](int id) { ShowPageHelpText(DeviceConfigPage(id)); });
}

void CDeviceConfig::SetupPage(CDeviceConfigForm& form, DeviceConfigPage page)
{
    SetupPageForm(PageEntries(), form, page);
}

void CDeviceConfig::OpenedGeneral()
{
    CDeviceConfigForm& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    const std::uint16_t type = data.TypeCode();
    if (type == 200) {
        for (QWidget* widget : Fields{f.label_3, f.m_pcomboBox_RecordReplace, f.label_4,
                                      f.m_pcomboBox_MainScale, f.label_6, f.m_pcomboBox_SubScale})
            widget->hide();
        f.m_plineEdit_DeviceNumber->setEnabled(false);
    }
    if (data.HasSoftware() && !data.basic.software.VideoOutScaleConfig) {
        f.label_4->hide();
        f.m_pcomboBox_MainScale->hide();
        f.label_6->hide();
        f.m_pcomboBox_SubScale->hide();
    }
    if (type == 2301) {
        f.label_2->hide();
        f.m_plineEdit_DeviceNumber->hide();
        f.m_pGeneralInfoLabel->setText(
            FirstLineHelpText(tr("Configure general parameters of device ")));
    }
}

void CDeviceConfig::OpenedChannels()
{
    CDeviceConfigForm& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    const std::uint16_t type = data.TypeCode();
    const CDeviceTypeAbility& types = data.Types();
    f.m_pRefreshBtn->setVisible(types.SupportsDigitalChannelView(type));
    f.m_pIPCNetCfgBtn->setVisible(types.SupportsIPCNetCfg(type));
    f.m_pIPCPasswordCfgBtn->setVisible(types.SupportsIPCPasswordCfg(type));
    if (type == 2301)
        f.m_pChannelInfoLabel->setText(
            FirstLineHelpText(tr("Configure channel parameters of a device ")));
}

void CDeviceConfig::OpenedNetwork()
{
    CDeviceConfigForm& f = m_form;
    if (m_pData->TypeCode() == 200) {
        for (QWidget* widget : Fields{f.m_pMulticastLabel, f.m_plineEdit_Multicast, f.m_pMtuLabel,
                                      f.m_plineEdit_MTU, f.label_15, f.pPPOEBtn})
            widget->hide();
        f.m_pcomboBox_NICType->setEnabled(false);
    }
}

void CDeviceConfig::OpenedAlarm()
{
    CDeviceConfigForm& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    if (data.TypeCode() == 200) {
        f.label_136->hide();
        f.m_pcomboBox_AlarmInStatus->hide();
    }
    if (const AlarmChannelAbility* pAlarm = data.FirstAlarmChannel()) {
        if (pAlarm->PIRAlarm.present)
            f.m_pcomboBox_AlarmType->addItem(tr("Pir Alarm"), 1);
        if (pAlarm->wirelessAlarm.present)
            f.m_pcomboBox_AlarmType->addItem(tr("Wireless Alarm"), 2);
        if (pAlarm->CallHelpAlarm.present)
            f.m_pcomboBox_AlarmType->addItem(tr("Emergency Alarm"), 3);
    }
}

void CDeviceConfig::OpenedHdd()
{
    CDeviceConfigForm& f = m_form;
    const tagDeviceConfigData& data = *m_pData;
    if (data.TypeCode() == 200) {
        f.m_pNFSBtn->hide();
        f.m_pHDDGroupBtn->hide();
        f.m_pHDDModBtn->hide();
    } else if (data.HasSoftware() && data.basic.software.MaxNetworkHDNum == 0
               && data.basic.software.NasNumber == 0 && data.basic.software.iSCSINum == 0) {
        f.m_pNFSBtn->hide();
    }
}

void CDeviceConfig::OpenedException()
{
    CDeviceConfigForm& f = m_form;
    if (m_pData->TypeCode() == 200) {
        f.m_pcomboBox_ExceptionType->clear();
        f.m_pcomboBox_ExceptionType->addItem(tr("HDD Fault"), 1);
        f.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
        f.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);
    }
}

void CDeviceConfig::PrepareOpenedPages()
{
    CDeviceConfigForm& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const CDeviceTypeAbility& types = m_pData->Types();
    const std::uint16_t type = data.TypeCode();
    QListWidget* list = f.m_pListWidget;
    auto showRow = [list](int row, bool show) { list->item(row)->setHidden(!show); };

    // Alarm row: for type 2301 only with a linked IP alarm output; otherwise hidden only for a
    // device without alarm inputs and outputs that describes no other alarm.
    if (type == 2301) {
        showRow(DEVICE_PAGE_ALARM, m_logic.HasLinkedIPAlarmOutput());
    } else if (data.AlarmInCount() == 0 && data.AlarmOutCount() == 0) {
        const AlarmChannelAbility* pAlarm = data.FirstAlarmChannel();
        showRow(DEVICE_PAGE_ALARM, pAlarm != nullptr
                                && (pAlarm->PIRAlarm.present || pAlarm->wirelessAlarm.present
                                    || pAlarm->CallHelpAlarm.present));
    }
    if (type == 2301) {
        f.m_pDefaultBtn->hide();
        f.m_pImportCfgBtn->hide();
        f.m_pExportCfgBtn->hide();
    }
    showRow(DEVICE_PAGE_RESOURCE, types.SupportsResourceUsagePage(type));
    showRow(DEVICE_PAGE_HOLIDAY, types.SupportsHolidaySchedule(type));
    if (type == 2301)
        showRow(DEVICE_PAGE_OTHER, false);
    ShowDeviceInfo_Status();
    showRow(DEVICE_PAGE_CHANNELS, types.SupportsChannelsPage(type));
    showRow(DEVICE_PAGE_ATM, types.SupportsATM(type));
    if (type == 200) {
        f.m_plabel_COM->show();
        f.m_pcomboBox_COM->show();
        f.m_pcomboBox_Model->clear();
        f.m_pcomboBox_Model->addItem(tr("PTZ Mode"), 3);
        f.m_pcomboBox_Model->addItem(tr("Alarm Box Mode"), 4);
    }
    if (type == 200) {
        for (QWidget* widget : Fields{f.label_213, f.line_32, f.label_253,
                                      f.m_pcomboBox_Updatefile, f.m_ppushButton_Update,
                                      f.label_254, f.m_pprogressBar_Update})
            widget->hide();
    }
    if (data.HasSoftware())
        showRow(DEVICE_PAGE_ZERO_CHANNEL, data.basic.software.ZeroChanNumber != 0);
    else
        showRow(DEVICE_PAGE_ZERO_CHANNEL, m_logic.ParamsZeroChannelCount() != 0);
    // The help texts of the first three pages, without their second line.
    if (type == 2301)
        f.m_pStatusInfoLabel->setText(FirstLineHelpText(tr("Display device information, ")));
    // A page built later takes its part when it is built.
    m_pPages->Opened();
}

void CDeviceConfig::ConnectNetworkSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.pNTPBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowNTPSettingsDlg);
    connect(f.pEmailBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowEmailSettingsDlg);
    connect(f.m_pFtpBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowFtpSettingsDlg);
    connect(f.m_pSnmpBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowSnmpSettingsDlg);
    connect(f.m_pUPnPBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowUPnPSettingsDlg);
    connect(f.pPPOEBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowPPPOESettingsDlg);
    connect(f.pDDNSBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowDDNSSettingsDlg);
    connect(f.pAdvanceBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowAdvanceSettingsDlg);
    connect(f.m_pWifiBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowWifiSettingsDlg);
    connect(f.m_pBtnBonjour, &QPushButton::clicked, this, &CDeviceConfig::OnShowBonjourDlg);
    connect(f.m_pBtnQos, &QPushButton::clicked, this, &CDeviceConfig::OnShowQosDlg);
    connect(f.m_pBtnSOCKS, &QPushButton::clicked, this, &CDeviceConfig::OnShowSocksDlg);
    connect(f.m_pBtnHTTPS, &QPushButton::clicked, this, &CDeviceConfig::OnShowHTTPSDlg);
    connect(f.m_pBtnDST, &QPushButton::clicked, this, &CDeviceConfig::ShowDSTSettingsDlg);
    connect(f.m_pNetWorkModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnSlotNewWorkModeChanged);
}

void CDeviceConfig::ConnectAlarmSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_ppushButton_AlarmInActionSet, &QPushButton::clicked, this,
            &CDeviceConfig::ShowAlarmInActionDlg);
    connect(f.m_ppushButton_ActionSet, &QPushButton::clicked, this, &CDeviceConfig::OnActionSet);
    connect(f.m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDeviceConfig::OnShowAlarmInSchedule);
    connect(f.m_pComboboxAlarmOutSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDeviceConfig::OnShowAlarmOutSchedule);
    connect(f.m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this,
            &CDeviceConfig::SetAlarmInState);
    connect(f.m_pcomboBox_AlarmType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnAlarmTypeChanged);
    connect(f.m_pcomboBox_AlarmInput, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnWirelessChanged);
    connect(f.m_pcheckBox_EnableAlarm, &QCheckBox::stateChanged, this, &CDeviceConfig::OnAlarmState);
    connect(f.m_pcomboBox_AlarmIn, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::GetAlarmIn);
    connect(f.m_pcomboBox_AlarmOut, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::GetAlarmOut);
}

void CDeviceConfig::ConnectChannelsSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_pAnalogChannelBtn, &QPushButton::clicked, this, &CDeviceConfig::SetAnalogChannel);
    connect(f.m_pDigitalAddBtn, &QPushButton::clicked, this, &CDeviceConfig::AddIPC);
    connect(f.m_pDigitalModifyBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyIPC);
    connect(f.m_pDigitalRemBtn, &QPushButton::clicked, this, &CDeviceConfig::DeleteIPC);
    connect(f.m_pAnalogView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::SlotAnalogSelectionChanged);
    connect(f.m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::SlotDigitalSelectionChanged);
    connect(f.m_pIPCNetCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowIPCConfig);
    connect(f.m_pIPCPasswordCfgBtn, &QPushButton::clicked, this,
            &CDeviceConfig::OnShowIPCPasswordCfg);
    connect(f.m_pRefreshBtn, &QPushButton::clicked, this, &CDeviceConfig::OnRefreshCamera);
    connect(f.m_pProManageBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowCustomProCfg);
}

void CDeviceConfig::ConnectExceptionSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_pcomboBox_ExceptionType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::GetExceptionType);
    connect(f.m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDeviceConfig::SetExceptionAlarmOutState);
}

void CDeviceConfig::ConnectZeroChannelSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_ppushButton_zero_settings, &QPushButton::clicked, this,
            &CDeviceConfig::ZeroChannelSet);
}

void CDeviceConfig::ConnectAtmSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_pcheckBox_EnableATM, &QCheckBox::stateChanged, this, &CDeviceConfig::OnSetATMEnable);
    connect(f.m_pcomboBox_InputMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnInputModeChanged);
    connect(f.m_pcomboBox_ATM_Type, &QComboBox::currentTextChanged, this,
            &CDeviceConfig::OnATMTypeChanged);
    connect(f.m_pButton_Packet_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickPacketSet);
    connect(f.m_pButton_Transaction_Set, &QPushButton::clicked, this,
            &CDeviceConfig::OnClickTransactionSet);
    connect(f.m_pButton_Channel_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickChannelSet);
}

void CDeviceConfig::ConnectHddSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_pNFSBtn, &QPushButton::clicked, this, &CDeviceConfig::NFSConfig);
    connect(f.m_pHDDGroupBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowHDDGroupDlg);
    connect(f.m_pHDDModBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyHDD);
    connect(f.m_pQuotaBtn, &QPushButton::clicked, this, &CDeviceConfig::OnQuotaBtnClick);
    connect(f.m_pDrawFrameBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowDrawFrameQuota);
    connect(f.m_pRaidConfigBtn, &QPushButton::clicked, this, &CDeviceConfig::OnRaidConfigBtnClick);
    connect(f.m_pLogBackupBtn, &QPushButton::clicked, this, &CDeviceConfig::DeviceLogBackup);
    connect(f.m_pHDDDeleteBtn, &QPushButton::clicked, this, &CDeviceConfig::OnDeleteHDD);
    connect(f.m_pSATASASConfigBtn, &QPushButton::clicked, this,
            &CDeviceConfig::OnESATAminiSASConfig);
    connect(f.m_pHDDFromatBtn, &QPushButton::clicked, this, &CDeviceConfig::FormatHDD);
    connect(f.m_pHDDTreeView, &QTreeView::clicked, this, &CDeviceConfig::EnableHDDButton);
    connect(f.m_pcomboBox_StorageMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnShowStorageMode);
}

void CDeviceConfig::ConnectFilesSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_pRecordFileRadio, &QRadioButton::clicked, this,
            &CDeviceConfig::OnRecordFileRadioClick);
    connect(f.m_pSnapshotFileRadio, &QRadioButton::clicked, this,
            &CDeviceConfig::OnSnapshotFileRadioClick);
    connect(f.m_pFileSearchBtn, &QPushButton::clicked, this, &CDeviceConfig::QueryRemoteFile);
    connect(f.m_pSnapshotSearchBtn, &QPushButton::clicked, this,
            &CDeviceConfig::OnSnapshotSearchClick);
    connect(f.m_pFileTableView, &CTableView::ClickedBtn, this,
            &CDeviceConfig::OnRecordFileListClick);
    connect(f.m_pSnapshotFileList, &CTableView::ClickedBtn, this,
            &CDeviceConfig::OnSnapshotListClick);
    connect(f.m_pFileBackupBtn, &QPushButton::clicked, this, &CDeviceConfig::BackupFile);
    connect(f.m_pBtnExportPic, &QPushButton::clicked, this, &CDeviceConfig::OnExportPicture);
}

void CDeviceConfig::ConnectLogSignals()
{
    CDeviceConfigForm& f = m_form;
    connect(f.m_pLogSearchBtn, &QPushButton::clicked, this, &CDeviceConfig::QueryRemoteLog);
    connect(f.m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::QueryModeChange);
    connect(f.m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::MainTypeChange);
    connect(f.m_pBtnBackupRemoteLog, &QPushButton::clicked, this,
            &CDeviceConfig::OnClickRemoteLogBackup);
}
