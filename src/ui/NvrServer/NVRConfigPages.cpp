// The Status, General and Network pages: their controls, what they show and what they
// collect, and the network sub-dialogs.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"
#include "ui/ConfigPages/RemoteUserPage.h"

#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/NetworkSettings/NetAdvanceSettings.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QDateTime>
#include <QAbstractItemView>
#include <QRegularExpression>

using namespace Vantic;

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


} // namespace

void CNVRConfig::ShowPageHelpText(NvrConfigPage page)
{
    CNvrConfigForm& f = m_form;
    QLabel* label = nullptr;
    QString text;
    switch (page) {
    case NVR_PAGE_STATUS:
        label = f.m_pStatusInfoLabel;
        text = BannerText(tr("Display device information, "),
                          tr("including device type, channel number, etc."));
        break;
    case NVR_PAGE_GENERAL:
        label = f.m_pGeneralInfoLabel;
        text = BannerText(tr("Configure general parameters of device "),
                          tr("(e.g., device name, device number, etc.)."));
        break;
    case NVR_PAGE_CHANNELS:
        label = f.m_pChannelInfoLabel;
        text = BannerText(tr("Configure channel parameters of a device "),
                          tr("(e.g., add/delete IP camera, etc.)."));
        break;
    case NVR_PAGE_SCHEDULE:
        label = f.m_pScheduleInfoLabel;
        text = BannerText(tr("Configure record schedule."));
        break;
    case NVR_PAGE_NETWORK:
        label = f.m_pNetworkInfoLabel;
        text = BannerText(tr("Configure network parameters "),
                          tr("(e.g., IP address, port, etc.)."));
        break;
    case NVR_PAGE_USER:
        label = f.m_pUserInfoLabel;
        text = BannerText(tr("Add, modify and delete the user."),
                          tr("Assign operating permission to each user."));
        break;
    case NVR_PAGE_HDD:
        label = f.m_pHddInfoLabel;
        text = BannerText(tr("Configure HDD parameters."));
        break;
    case NVR_PAGE_EXCEPTION:
        label = f.m_pExceptionInfoLabel;
        text = BannerText(
            tr("Configure the device exception triggered actions for each exception type."));
        break;
    case NVR_PAGE_FILES:
        label = f.m_pFileInfoLabel;
        text = BannerText(tr("Search the record files of a device."));
        break;
    case NVR_PAGE_LOG:
        label = f.m_pLogInfoLabel;
        text = BannerText(tr("Search and view logs."));
        break;
    default: return;
    }
    label->setTextFormat(Qt::RichText);
    label->setText(text);
}

void CNVRConfig::InitialControlsStatus()
{
    CNvrConfigForm& f = m_form;
    for (QLineEdit* edit :
         {f.m_plineEdit_DeviceType, f.m_plineEdit_ChannelNumber, f.m_plineEdit_HDDNumber})
        edit->setEnabled(false);
    f.m_plineEdit_HDDNumber->hide();
    f.label_8->hide();
}

void CNVRConfig::InitialControlsGeneral()
{
    CNvrConfigForm& f = m_form;
    f.m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(32, QRegularExpression(".*"), f.m_plineEdit_DeviceName));
    f.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, f.m_plineEdit_DeviceNumber));
    f.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    f.m_plineEdit_DeviceNumber->setEnabled(false);
    f.m_pcomboBox_RecordReplace->addItem(tr("No"), 0);
    f.m_pcomboBox_RecordReplace->addItem(tr("Yes"), 1);
    f.m_pcomboBox_RecordReplace->hide();
    f.label_3->hide();
}

void CNVRConfig::InitialControlsNetwork()
{
    CNvrConfigForm& f = m_form;
    f.m_plineEdit_MAC->setEnabled(false);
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
}

void CNVRConfig::InitialControlsChannels()
{
    CNvrConfigForm& f = m_form;
    // Group and camera names are shown as they are.
    f.m_pIpcInfoLabel->setTextFormat(Qt::PlainText);
    // The tools come with a channel chosen.
    f.m_pDigitalRemBtn->setEnabled(false);
}

void CNVRConfig::InitialControlsUser()
{
    CNvrConfigForm& f = m_form;
    f.m_pUserTreeView->SetHeaderLabels(
        {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    f.m_pUserTreeView->setColumnWidth(0, 100);
    m_pUsers = std::make_unique<CRemoteUserPage>(tagRemoteUserView{f.m_pUserTreeView},
                                                 UserPageRules(), this);
}

void CNVRConfig::InitialControlsSchedule()
{
    CNvrConfigForm& f = m_form;
    f.m_pComboBoxSchedule->clear();
    f.m_pComboBoxSchedule->addItem(tr("Custom"));
    f.m_pComboBoxSchedule->setToolTip(f.m_pComboBoxSchedule->currentText());
}

void CNVRConfig::InitialControlsException()
{
    CNvrConfigForm& f = m_form;
    f.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
    f.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);
}

void CNVRConfig::InitialControlsFiles()
{
    CNvrConfigForm& f = m_form;
    // Every lock state is searched.
    f.m_pcomboBoxAttribute->addItem(tr("All"), 0);
    f.m_pcomboBoxAttribute->addItem(tr("Unlocked"), 1);
    f.m_pcomboBoxAttribute->addItem(tr("Locked"), 2);
    f.label_20->hide();
    f.m_pcomboBoxAttribute->hide();
    const QDate today = QDate::currentDate();
    f.m_pFileStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    f.m_pFileStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    f.m_pFileTableView->SetHeaderLabels({tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"),
                                         tr("Stop Time"), tr("Status"), tr("View")});
    const int fileWidths[] = {50, 180, 50, 130, 130, 50, 50};
    for (int column = 0; column < 7; ++column)
        f.m_pFileTableView->setColumnWidth(column, fileWidths[column]);
    f.m_pFileTableView->setColumnHidden(5, true);
    f.m_pFileTableView->SetHandCursor(true);
}

void CNVRConfig::InitialControlsLog()
{
    CNvrConfigForm& f = m_form;
    // Every filter off until the query mode asks for it.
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
    const QDate today = QDate::currentDate();
    f.m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    f.m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    f.m_pLogTreeView->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"),
                                       tr("Minor Type"), tr("Remote Operator"),
                                       tr("Local Operator"), tr("Remote Host Address"),
                                       tr("Channel Name"), tr("Description")});
    const int logWidths[] = {80, 120, 80, 120, 80, 80, 80, 80, 480};
    for (int column = 0; column < 9; ++column)
        f.m_pLogTreeView->setColumnWidth(column, logWidths[column]);
    f.m_pLogTreeView->SetHandCursor(true);
}

void CNVRConfig::InitialControlsHDD()
{
    CNvrConfigForm& f = m_form;
    f.m_pHDDTreeView->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"),
                                       tr("Free Space(MB)"), tr("Status"), tr("Type")});
    const int widths[] = {65, 75, 80, 95, 80, 75};
    for (int column = 0; column < 6; ++column)
        f.m_pHDDTreeView->setColumnWidth(column, widths[column]);
    f.m_pHDDProgressBar->setRange(0, 100);
}

void CNVRConfig::ShowDeviceInfo_Status()
{
    CNvrConfigForm& f = m_form;
    const tagNvrStatus status = m_logic.Status();
    f.m_plineEdit_DeviceType->setText(status.typeName);
    f.m_plineEdit_ChannelNumber->setText(status.channels);
    f.m_plineEdit_SerialNumber->setText(status.serial);
    f.m_plabel_Version->setText(status.softwareVersion);
    f.m_plabel_EncodeVersion->setText(status.dspVersion);
    f.m_plabel_PanelVersion->setText(status.panelVersion);
    f.m_plabel_HardwareVersion->setText(status.hardwareVersion);
}

void CNVRConfig::ShowDeviceInfo_General()
{
    CNvrConfigForm& f = m_form;
    const tagNvrGeneralValues values = m_logic.General();
    f.m_plineEdit_DeviceName->setText(values.name);
    f.m_plineEdit_DeviceNumber->setText(values.number);
    SelectChoice(f.m_pcomboBox_RecordReplace, values.overwrite);
}

void CNVRConfig::SetDeviceInfo_General()
{
    CNvrConfigForm& f = m_form;
    tagNvrGeneralValues values;
    values.name = f.m_plineEdit_DeviceName->text();
    values.number = f.m_plineEdit_DeviceNumber->text();
    // No current item keeps the stored value.
    values.overwrite = CurrentChoice(f.m_pcomboBox_RecordReplace);
    m_logic.SetGeneral(values);
}

void CNVRConfig::ShowDeviceInfo_Network()
{
    CNvrConfigForm& f = m_form;
    const tagNvrNetworkValues values = m_logic.Network();
    SelectChoice(f.m_pcomboBox_NICType, values.nicType);
    f.m_plineEdit_IPAddress->setText(values.address);
    f.m_plineEdit_Mask->setText(values.mask);
    f.m_plineEdit_Gateway->setText(values.gateway);
    f.m_pcheckBox_ObtainAuto->setChecked(values.dhcp);
    f.m_plineEdit_DevicePort->setText(values.port);
    f.m_plineEdit_MAC->setText(values.mac);
}

void CNVRConfig::SetDeviceInfo_Network()
{
    CNvrConfigForm& f = m_form;
    tagNvrNetworkValues values;
    values.nicType = CurrentChoice(f.m_pcomboBox_NICType);
    values.address = f.m_plineEdit_IPAddress->text();
    values.mask = f.m_plineEdit_Mask->text();
    values.gateway = f.m_plineEdit_Gateway->text();
    values.port = f.m_plineEdit_DevicePort->text();
    values.dhcp = f.m_pcheckBox_ObtainAuto->isChecked();
    m_logic.SetNetwork(values);
}

void CNVRConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(m_context, this);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.SetBlock(m_logic.Ntp());
    dialog.ShowNTPInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetNtp(dialog.Block());
}

void CNVRConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(m_context, this);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.SetDeviceType(m_pData->TypeCode());
    dialog.SetBlock(m_logic.Ddns());
    dialog.ShowDDNSInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetDdns(dialog.Block());
}

void CNVRConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(m_context, UserID(), this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetBlock(m_logic.Advance());
    dialog.ShowNetAdvanceInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetAdvance(dialog.Block());
}

void CNVRConfig::ShowDeviceInfo_Exception()
{
    m_currentExceptionType = m_form.m_pcomboBox_ExceptionType->itemData(0).toInt();
    ShowExceptionAction(m_currentExceptionType);
}

void CNVRConfig::ShowExceptionAction(int type)
{
    CNvrConfigForm& f = m_form;
    // A broken network cannot be reported to the center.
    f.m_pExceptioncheckBox_Upcenter->setEnabled(type != 2);
    const tagNvrExceptionAction action = m_logic.ExceptionAction(type);
    f.m_pExceptioncheckBox_Audio->setChecked(action.audio);
    f.m_pExceptioncheckBox_Upcenter->setChecked(action.upload);
}

void CNVRConfig::SetDeviceInfo_Exception()
{
    CNvrConfigForm& f = m_form;
    m_logic.SetExceptionAction(m_currentExceptionType,
                                 {f.m_pExceptioncheckBox_Audio->isChecked(),
                                  f.m_pExceptioncheckBox_Upcenter->isChecked()});
}

void CNVRConfig::GetExceptionType(int index)
{
    if (index < 0 || !IsPageRead(NVR_PAGE_EXCEPTION))
        return;
    SetDeviceInfo_Exception();
    m_currentExceptionType = m_form.m_pcomboBox_ExceptionType->itemData(index).toInt();
    ShowExceptionAction(m_currentExceptionType);
}
