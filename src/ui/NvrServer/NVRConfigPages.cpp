// The Status, General and Network pages: their controls, what they show and what they
// collect, and the network sub-dialogs.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/NetworkSettings/NetAdvanceSettings.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QAbstractItemView>
#include <QRegularExpression>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// A page's description: one or two paragraphs of the banner's rich text.
QString BannerText(const QString& first, const QString& second = QString())
{
    const auto paragraph = [](const QString& text, int marginPx) {
        return QStringLiteral("<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:0px; "
                              "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span "
                              "style=\" font-family:'Arial'; font-size:10pt; font-weight:400; "
                              "color:#467735;\">%2</span></p>\n")
            .arg(marginPx)
            .arg(text.toHtmlEscaped());
    };
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
        "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n<html><head><meta name=\"qrichtext\" "
        "content=\"1\" /><style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style>"
        "</head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
        "font-style:normal;\">\n");
    html += paragraph(first, 0);
    if (!second.isEmpty())
        html += paragraph(second, 6);
    return html + QStringLiteral("</body></html>");
}

QString BlockText(const std::uint8_t* data, std::size_t offset, std::size_t width)
{
    return ToQString(Text(data, offset, width).c_str(), TEXT_ENCODING_LANGUAGE);
}

void SelectByData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

} // namespace

void CNVRConfig::InitialControls()
{
    Ui_NVRWndConfig& f = m_form;
    const std::pair<QLabel*, QString> banners[] = {
        {f.m_pStatusInfoLabel, BannerText(tr("Display device information, "),
                                          tr("including device type, channel number, etc."))},
        {f.m_pGeneralInfoLabel, BannerText(tr("Configure general parameters of device "),
                                           tr("(e.g., device name, device number, etc.)."))},
        {f.m_pChannelInfoLabel, BannerText(tr("Configure channel parameters of a device "),
                                           tr("(e.g., add/delete IP camera, etc.)."))},
        {f.m_pScheduleInfoLabel, BannerText(tr("Configure record schedule."))},
        {f.m_pNetworkInfoLabel, BannerText(tr("Configure network parameters "),
                                           tr("(e.g., IP address, port, etc.)."))},
        {f.m_pUserInfoLabel, BannerText(tr("Add, modify and delete the user."),
                                        tr("Assign operating permission to each user."))},
        {f.m_pHddInfoLabel, BannerText(tr("Configure HDD parameters."))},
        {f.m_pExceptionInfoLabel,
         BannerText(tr("Configure the device exception triggered actions for each exception type."))},
        {f.m_pFileInfoLabel, BannerText(tr("Search the record files of a device."))},
        {f.m_pLogInfoLabel, BannerText(tr("Search and view logs."))},
    };
    for (const auto& [label, text] : banners) {
        label->setTextFormat(Qt::RichText);
        label->setText(text);
    }

    // Status.
    for (QLineEdit* edit : {f.m_plineEdit_DeviceType, f.m_plineEdit_ChannelNumber,
                            f.m_plineEdit_HDDNumber, f.m_plineEdit_MAC})
        edit->setEnabled(false);
    f.m_plineEdit_HDDNumber->hide();
    f.label_8->hide();

    // General.
    f.m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(32, QRegularExpression(".*"), f.m_plineEdit_DeviceName));
    f.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, f.m_plineEdit_DeviceNumber));
    f.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    f.m_plineEdit_DeviceNumber->setEnabled(false);
    f.m_pcomboBox_RecordReplace->addItem(tr("No"), 0);
    f.m_pcomboBox_RecordReplace->addItem(tr("Yes"), 1);
    f.m_pcomboBox_RecordReplace->hide();
    f.label_3->hide();

    // Network.
    f.m_pcomboBox_NICType->addItem(tr("10M Half-Dup"), 1);
    f.m_pcomboBox_NICType->addItem(tr("10M Full-Dup"), 2);
    f.m_pcomboBox_NICType->addItem(tr("100M Half-Dup"), 3);
    f.m_pcomboBox_NICType->addItem(tr("100M Full-Dup"), 4);
    f.m_pcomboBox_NICType->addItem(tr("10M/100M/1000M Auto"), 5);
    f.m_pcomboBox_NICType->addItem(tr("1000M Full-Dup"), 6);
    f.m_pcomboBox_NICType->setEnabled(false);
    for (QLineEdit* edit : {f.m_plineEdit_IPAddress, f.m_plineEdit_Mask, f.m_plineEdit_Gateway})
        edit->setValidator(new CRegExpValidator(15, QRegularExpression(".*"), edit));
    f.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, f.m_plineEdit_DevicePort));
    f.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    f.m_pcheckBox_ObtainAuto->hide();

    // Channels: group and camera names are shown as they are.
    f.m_pIpcInfoLabel->setTextFormat(Qt::PlainText);

    // User.
    f.m_pUserTreeView->SetHeaderLabels(
        {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    f.m_pUserTreeView->setColumnWidth(0, 100);

    // Schedule.
    f.m_pComboBoxSchedule->clear();
    f.m_pComboBoxSchedule->addItem(tr("Custom"));
    f.m_pComboBoxSchedule->setToolTip(f.m_pComboBoxSchedule->currentText());

    // Exception.
    f.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
    f.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);

    // Files: every lock state is searched.
    f.m_pcomboBoxAttribute->addItem(tr("All"), 0);
    f.m_pcomboBoxAttribute->addItem(tr("Unlocked"), 1);
    f.m_pcomboBoxAttribute->addItem(tr("Locked"), 2);
    f.label_20->hide();
    f.m_pcomboBoxAttribute->hide();
    {
        const QDate today = QDate::currentDate();
        f.m_pFileStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
        f.m_pFileStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    }
    f.m_pFileTableView->SetHeaderLabels({tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"),
                                         tr("Stop Time"), tr("Status"), tr("View")});
    const int fileWidths[] = {50, 180, 50, 130, 130, 50, 50};
    for (int column = 0; column < 7; ++column)
        f.m_pFileTableView->setColumnWidth(column, fileWidths[column]);
    f.m_pFileTableView->setColumnHidden(5, true);
    f.m_pFileTableView->SetHandCursor(true);

    // Log: every filter off until the query mode asks for it.
    f.m_pQueryModecomboBox->addItem(tr("All"), 0);
    f.m_pQueryModecomboBox->addItem(tr("By Type"), 1);
    f.m_pQueryModecomboBox->addItem(tr("By Time"), 2);
    f.m_pQueryModecomboBox->addItem(tr("By Type and Time"), 3);
    f.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    f.m_pMinorTypecomboBox->view()->setFixedWidth(260);
    f.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QWidget* w : std::initializer_list<QWidget*>{f.m_pMainTypecomboBox,
                                                      f.m_pMinorTypecomboBox,
                                                      f.m_pLogStartDateTimeEdit,
                                                      f.m_pLogStopDateTimeEdit})
        w->setEnabled(false);
    {
        const QDate today = QDate::currentDate();
        f.m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
        f.m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    }
    f.m_pLogTreeView->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"),
                                       tr("Minor Type"), tr("Remote Operator"),
                                       tr("Local Operator"), tr("Remote Host Address"),
                                       tr("Channel Name"), tr("Description")});
    const int logWidths[] = {80, 120, 80, 120, 80, 80, 80, 80, 480};
    for (int column = 0; column < 9; ++column)
        f.m_pLogTreeView->setColumnWidth(column, logWidths[column]);
    f.m_pLogTreeView->SetHandCursor(true);
    FillLogMajorTypes();

    // HDD.
    f.m_pHDDTreeView->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"),
                                       tr("Free Space(MB)"), tr("Status"), tr("Type")});
    const int widths[] = {65, 75, 80, 95, 80, 75};
    for (int column = 0; column < 6; ++column)
        f.m_pHDDTreeView->setColumnWidth(column, widths[column]);
    f.m_pHDDProgressBar->setRange(0, 100);

    // Pages whose tools come later show their form only.
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.m_pDigitalRemBtn})
        w->setEnabled(false);
}

void CNVRConfig::ShowDeviceInfo_Status()
{
    Ui_NVRWndConfig& f = m_form;
    const std::uint8_t* params = m_pData->deviceParams.W();
    f.m_plineEdit_DeviceType->setText(
        BlockText(params, DeviceParams::kTypeName, DeviceParams::kTypeNameBytes));
    f.m_plineEdit_ChannelNumber->setText(QString::number(U8(params, DeviceParams::kAnalogCount)));
    f.m_plineEdit_SerialNumber->setText(QString::fromLatin1(
        Text(params, DeviceParams::kSerial, DeviceParams::kSerialBytes).c_str()));
    f.m_plabel_Version->setText(QString::fromStdString(CDeviceConfigAccess::FormatSoftwareVersion(
        U32(params, DeviceParams::kSoftwareVersion), U32(params, DeviceParams::kSoftwareBuild))));
    f.m_plabel_EncodeVersion->setText(QString::fromStdString(CDeviceConfigAccess::FormatDSPVersion(
        U32(params, DeviceParams::kDspVersion), U32(params, DeviceParams::kDspBuild))));
    f.m_plabel_PanelVersion->setText(
        QStringLiteral("V%1").arg(U32(params, DeviceParams::kPanelVersion)));
    f.m_plabel_HardwareVersion->setText(
        QStringLiteral("0x%1").arg(U32(params, DeviceParams::kHardwareVersion), 0, 16));
    f.m_pcheckBox_ObtainAuto->hide();
}

void CNVRConfig::ShowDeviceInfo_General()
{
    Ui_NVRWndConfig& f = m_form;
    const std::uint8_t* params = m_pData->deviceParams.W();
    f.m_plineEdit_DeviceName->setText(
        BlockText(params, DeviceParams::kName, DeviceParams::kNameBytes));
    f.m_plineEdit_DeviceNumber->setText(QString::number(U32(params, DeviceParams::kDeviceNumber)));
    SelectByData(f.m_pcomboBox_RecordReplace, int(U32(params, DeviceParams::kOverwrite)));
}

void CNVRConfig::SetDeviceInfo_General()
{
    Ui_NVRWndConfig& f = m_form;
    std::uint8_t* params = m_pData->deviceParams.W();
    SetText(params, DeviceParams::kName, DeviceParams::kNameBytes,
            ToStdString(f.m_plineEdit_DeviceName->text().trimmed(), TEXT_ENCODING_LANGUAGE));
    SetU32(params, DeviceParams::kDeviceNumber,
           f.m_plineEdit_DeviceNumber->text().trimmed().toUInt());
    // No current item keeps the stored value.
    if (f.m_pcomboBox_RecordReplace->currentIndex() >= 0)
        SetU32(params, DeviceParams::kOverwrite, f.m_pcomboBox_RecordReplace->currentData().toUInt());
}

void CNVRConfig::ShowDeviceInfo_Network()
{
    Ui_NVRWndConfig& f = m_form;
    const std::uint8_t* net = m_pData->net.W();
    SelectByData(f.m_pcomboBox_NICType, int(U32(net, NetRecord::kNicType)));
    f.m_plineEdit_IPAddress->setText(QString::fromLatin1(IPv4(net, NetRecord::kAddress).c_str()));
    f.m_plineEdit_Mask->setText(QString::fromLatin1(IPv4(net, NetRecord::kMask).c_str()));
    f.m_plineEdit_Gateway->setText(QString::fromLatin1(IPv4(net, NetRecord::kGateway).c_str()));
    f.m_pcheckBox_ObtainAuto->setChecked(U8(net, NetRecord::kDhcp) == 1);
    f.m_plineEdit_DevicePort->setText(QString::number(U16(net, NetRecord::kDevicePort)));
    f.m_plineEdit_MAC->setText(QString::fromLatin1(MacText(net, NetRecord::kMac).c_str()));
}

void CNVRConfig::SetDeviceInfo_Network()
{
    Ui_NVRWndConfig& f = m_form;
    std::uint8_t* net = m_pData->net.W();
    if (f.m_pcomboBox_NICType->currentIndex() >= 0)
        SetU32(net, NetRecord::kNicType, f.m_pcomboBox_NICType->currentData().toUInt());
    SetIPv4(net, NetRecord::kAddress, f.m_plineEdit_IPAddress->text().trimmed().toStdString());
    if (U8(net, NetRecord::kDhcp) != 0xff)
        SetU8(net, NetRecord::kDhcp, f.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0);
    SetU16(net, NetRecord::kDevicePort,
           std::uint16_t(f.m_plineEdit_DevicePort->text().trimmed().toUInt()));
    SetIPv4(net, NetRecord::kMask, f.m_plineEdit_Mask->text().trimmed().toStdString());
    SetIPv4(net, NetRecord::kGateway, f.m_plineEdit_Gateway->text().trimmed().toStdString());
    CNvrConfigLogic::FoldAdvance(*m_pData);
}

void CNVRConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(m_context, this);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.SetBlock(m_pData->ntp.work);
    dialog.ShowNTPInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_pData->ntp.work = dialog.Block();
}

void CNVRConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(m_context, this);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.SetDeviceType(m_pData->TypeCode());
    dialog.SetBlock(m_pData->ddns.work);
    dialog.ShowDDNSInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_pData->ddns.work = dialog.Block();
}

void CNVRConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(m_context, 1, this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetBlock(m_pData->netAdvance);
    dialog.ShowNetAdvanceInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_pData->netAdvance = dialog.Block();
}

void CNVRConfig::ShowDeviceInfo_Exception()
{
    m_currentExceptionType = m_form.m_pcomboBox_ExceptionType->itemData(0).toInt();
    ShowExceptionAction(m_currentExceptionType);
}

void CNVRConfig::ShowExceptionAction(int type)
{
    Ui_NVRWndConfig& f = m_form;
    // A broken network cannot be reported to the center.
    f.m_pExceptioncheckBox_Upcenter->setEnabled(type != 2);
    f.m_pExceptioncheckBox_Audio->setChecked(CNvrConfigLogic::ExceptionAudio(*m_pData, type));
    f.m_pExceptioncheckBox_Upcenter->setChecked(CNvrConfigLogic::ExceptionUpload(*m_pData, type));
}

void CNVRConfig::SetDeviceInfo_Exception()
{
    Ui_NVRWndConfig& f = m_form;
    CNvrConfigLogic::StoreExceptionAction(*m_pData, m_currentExceptionType,
                                          f.m_pExceptioncheckBox_Audio->isChecked(),
                                          f.m_pExceptioncheckBox_Upcenter->isChecked());
}

void CNVRConfig::GetExceptionType(int index)
{
    if (index < 0 || !m_pageReads.IsRead(NVR_PAGE_EXCEPTION))
        return;
    SetDeviceInfo_Exception();
    m_currentExceptionType = m_form.m_pcomboBox_ExceptionType->itemData(index).toInt();
    ShowExceptionAction(m_currentExceptionType);
}
