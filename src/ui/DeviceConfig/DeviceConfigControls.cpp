// The dialog's controls before any device value is shown: what each field accepts while
// typed, the fixed choice lists with the codes the device expects, the tables' headers,
// today as the search periods, and the help text at the top of every page.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/ConfigPages/RemoteUserPage.h"

#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/InfoRichText.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QAbstractItemView>
#include <QDateTime>

#include <iterator>

using namespace Vantic;
using UiToolkit::InfoRichText;

namespace {

struct ChoiceItem
{
    const char* text;
    int value;
};

const ChoiceItem kEnable[] = {{QT_TRANSLATE_NOOP("CDeviceConfig", "Disable"), 0},
                              {QT_TRANSLATE_NOOP("CDeviceConfig", "Enable"), 1}};

template <std::size_t N>
void FillChoices(QComboBox* box, const ChoiceItem (&items)[N], bool translated)
{
    box->clear();
    for (const ChoiceItem& item : items)
        box->addItem(translated ? CDeviceConfig::tr(item.text) : QString::fromLatin1(item.text),
                     item.value);
}

void LimitNumber(QLineEdit* edit, int bottom, int top, const QString& tip, QObject* owner)
{
    edit->setValidator(new CIntValidator(bottom, top, owner));
    edit->setToolTip(tip);
}

void LimitBytes(QLineEdit* edit, int bytes, QObject* owner)
{
    edit->setValidator(new CRegExpValidator(bytes, QRegularExpression(".*"), owner));
}

void KeepLineHeight(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    widget.setSizePolicy(policy);
}

void SetToday(QDateTimeEdit* start, QDateTimeEdit* stop)
{
    const QDate today = QDate::currentDate();
    start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void SetupTable(CTableView* table, const QStringList& headers, const QList<int>& widths)
{
    table->SetHeaderLabels(headers);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths[column]);
    table->WidenColumnsToHeaders();
}

} // namespace

void CDeviceConfig::InitialControls()
{
    InitialControlsStatus();
    InitialControlsOther();
    InitialControlsUser();
    InitialControlsHelpTexts();
}

void CDeviceConfig::InitialControlsStatus()
{
    CDeviceConfigForm& f = m_form;
    // Status.
    for (QLineEdit* edit : {f.m_plineEdit_DeviceType, f.m_plineEdit_ChannelNumber,
                            f.m_plineEdit_HDDNumber, f.m_plineEdit_AlarmInNumber,
                            f.m_plineEdit_AlarmOutNumber})
        edit->setEnabled(false);
}

void CDeviceConfig::InitialControlsGeneral()
{
    CDeviceConfigForm& f = m_form;
    // General. The form gives these fields an expanding height, and Qt's form layout hands
    // such a field every spare pixel of the page; they keep their line's height instead.
    for (QWidget* widget : {static_cast<QWidget*>(f.m_plineEdit_DeviceName),
                            static_cast<QWidget*>(f.m_plineEdit_DeviceNumber)})
        KeepLineHeight(*widget);
    LimitNumber(f.m_plineEdit_DeviceNumber, 1, 255, tr("Device No. ranges from 1 to 255."), this);
    LimitBytes(f.m_plineEdit_DeviceName, 32, this);
    static const ChoiceItem kYesNo[] = {{QT_TR_NOOP("No"), 0}, {QT_TR_NOOP("Yes"), 1}};
    FillChoices(f.m_pcomboBox_RecordReplace, kYesNo, true);
    FillChoices(f.m_pcomboBox_MainScale, kEnable, true);
    FillChoices(f.m_pcomboBox_SubScale, kEnable, true);
}

void CDeviceConfig::InitialControlsNetwork()
{
    CDeviceConfigForm& f = m_form;
    // Network.
    f.m_plineEdit_MAC->setEnabled(false);
    LimitNumber(f.m_plineEdit_DevicePort, 0, 65535, tr("Device port ranges from 2000 to 65535."),
                this);
    LimitNumber(f.m_plineEdit_HttpPort, 1, 65535, tr("Http port ranges from 1 to 65535."), this);
    LimitNumber(f.m_plineEdit_RtspPort, 1, 65535, tr("Rtsp port ranges from 1024 to 65535 or 554."),
                this);
    LimitNumber(f.m_plineEdit_MTU, 0, 9676, tr("MTU ranges from 500 to 9676."), this);
    LimitNumber(f.m_plineEdit_MTU_6, 0, 9676, tr("MTU ranges from 500 to 9676."), this);
    for (QLineEdit* edit : {f.m_plineEdit_IPAddress, f.m_plineEdit_Mask, f.m_plineEdit_Gateway,
                            f.m_plineEdit_Multicast, f.m_plineEdit_IPAddress_6,
                            f.m_plineEdit_Mask_6, f.m_plineEdit_Gateway_6})
        LimitBytes(edit, 128, this);
    static const ChoiceItem kNicTypes[] = {
        {QT_TR_NOOP("10M Half-Dup"), 1},        {QT_TR_NOOP("10M Full-Dup"), 2},
        {QT_TR_NOOP("100M Half-Dup"), 3},       {QT_TR_NOOP("100M Full-Dup"), 4},
        {QT_TR_NOOP("10M/100M/1000M Auto"), 5}, {QT_TR_NOOP("1000M Full-Dup"), 6}};
    for (QComboBox* box : {static_cast<QComboBox*>(f.m_pcomboBox_NICType),
                           static_cast<QComboBox*>(f.m_pcomboBox_NICType_6)}) {
        FillChoices(box, kNicTypes, true);
        box->setItemData(4, box->itemText(4), Qt::ToolTipRole);
    }
}

void CDeviceConfig::InitialControlsAlarm()
{
    CDeviceConfigForm& f = m_form;
    // Alarm.
    f.m_plineEdit_AlarmInIP->setEnabled(false);
    f.m_plineEdit_AlarmOutIP->setEnabled(false);
    for (QComboBox* box : {static_cast<QComboBox*>(f.m_pComboboxAlarmInSchedule),
                           static_cast<QComboBox*>(f.m_pComboboxAlarmOutSchedule)}) {
        box->clear();
        box->addItem(tr("Custom"), QVariant());
        box->setToolTip(box->currentText());
    }
    f.m_pComboboxAlarmInSchedule->setEnabled(f.m_pcheckBox_AlarmInEnable->isChecked());
    f.m_ppushButton_AlarmInActionSet->setEnabled(f.m_pcheckBox_AlarmInEnable->isChecked());
    f.m_ppushButton_ActionSet->setEnabled(f.m_pcheckBox_EnableAlarm->isChecked());
    LimitBytes(f.m_plineEdit_AlarmInName, 32, this);
    static const ChoiceItem kContacts[] = {{QT_TR_NOOP("NO"), 0}, {QT_TR_NOOP("NC"), 1}};
    FillChoices(f.m_pcomboBox_AlarmInStatus, kContacts, true);
    static const ChoiceItem kDelays[] = {
        {QT_TR_NOOP("5s"), 0}, {QT_TR_NOOP("10s"), 1}, {QT_TR_NOOP("30s"), 2},
        {QT_TR_NOOP("1m"), 3}, {QT_TR_NOOP("2m"), 4},  {QT_TR_NOOP("5m"), 5},
        {QT_TR_NOOP("10m"), 6}, {QT_TR_NOOP("Manual"), 7}};
    FillChoices(f.m_pcomboBox_AlarmOutDelay, kDelays, true);
}

void CDeviceConfig::InitialControlsException()
{
    CDeviceConfigForm& f = m_form;
    // Exception.
    f.m_pAnalogTreeView->setEnabled(f.m_pExceptioncheckBox_Alarmout->isChecked());
    f.m_pAnalogTreeView->SetColumnCount(1);
    f.m_pAnalogTreeView->setHeaderHidden(true);
    static const ChoiceItem kExceptions[] = {
        {QT_TR_NOOP("HDD Full"), 0},
        {QT_TR_NOOP("HDD Fault"), 1},
        {QT_TR_NOOP("Network Broken"), 2},
        {QT_TR_NOOP("IP Address Conflict"), 3},
        {QT_TR_NOOP("Illegal Access"), 4},
        {QT_TR_NOOP("Video Out Standard Mismatch"), 5},
        {QT_TR_NOOP("Video Signal Exception"), 6},
        {QT_TR_NOOP("Record | Capture Exception"), 7},
        {QT_TR_NOOP("Array Exception"), 8},
        {QT_TR_NOOP("Input/recording resolution mismatch"), 9}};
    FillChoices(f.m_pcomboBox_ExceptionType, kExceptions, true);
    f.m_pcomboBox_ExceptionType->setItemData(9, f.m_pcomboBox_ExceptionType->itemText(9),
                                             Qt::ToolTipRole);
}

void CDeviceConfig::InitialControlsFiles()
{
    CDeviceConfigForm& f = m_form;
    // Files.
    static const ChoiceItem kAttributes[] = {
        {QT_TR_NOOP("All"), 0}, {QT_TR_NOOP("Unlocked"), 1}, {QT_TR_NOOP("Locked"), 2}};
    FillChoices(f.m_pcomboBoxAttribute, kAttributes, true);
    // "Capture" asks for the pictures taken on request, kind 5 on the device; no other entry
    // uses that code.
    static const ChoiceItem kPictureTypes[] = {
        {QT_TR_NOOP("All"), 255},
        {QT_TR_NOOP("Normal"), 0},
        {QT_TR_NOOP("Motion"), 1},
        {QT_TR_NOOP("Alarm"), 2},
        {QT_TR_NOOP("Alarm | Motion"), 3},
        {QT_TR_NOOP("Alarm & Motion"), 4},
        {QT_TR_NOOP("Continuous Capture"), 6},
        {QT_TR_NOOP("PIR Alarm"), 10},
        {QT_TR_NOOP("Wireless Alarm"), 11},
        {QT_TR_NOOP("Emergency Alarm"), 12},
        {QT_TR_NOOP("Capture"), 5}};
    FillChoices(f.m_pSnapshotTypeCmb, kPictureTypes, true);
    SetupTable(f.m_pFileTableView,
               {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"),
                tr("Status"), tr("View")},
               {60, 170, 50, 130, 130, 50, 50});
    f.m_pFileTableView->SetHeaderCheckState(0, false);
    f.m_pFileTableView->SetHandCursor(true);
    SetupTable(f.m_pSnapshotFileList,
               {tr("ID"), tr("File Name"), tr("Start Time"), tr("Size"), tr("View")},
               {60, 260, 140, 80, 60});
    f.m_pSnapshotFileList->SetHeaderCheckState(0, false);
    f.m_pSnapshotFileList->SetHandCursor(true);
    SetToday(f.m_pFileStartDateTimeEdit, f.m_pFileStopDateTimeEdit);
    SetToday(f.m_pSnapshotStartDateTime, f.m_pSnapshotStopDateTime);
}

void CDeviceConfig::InitialControlsLog()
{
    CDeviceConfigForm& f = m_form;
    // Log.
    static const ChoiceItem kQueryModes[] = {{QT_TR_NOOP("All"), 0},
                                             {QT_TR_NOOP("By Type"), 1},
                                             {QT_TR_NOOP("By Time"), 2},
                                             {QT_TR_NOOP("By Type and Time"), 3}};
    FillChoices(f.m_pQueryModecomboBox, kQueryModes, true);
    FillLogMajorTypes();
    f.m_pMinorTypecomboBox->clear();
    f.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    f.m_pMinorTypecomboBox->view()->setFixedWidth(260);
    f.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pMainTypecomboBox),
                            static_cast<QWidget*>(f.m_pMinorTypecomboBox),
                            static_cast<QWidget*>(f.m_pLogStartDateTimeEdit),
                            static_cast<QWidget*>(f.m_pLogStopDateTimeEdit)})
        widget->setEnabled(false);
    SetToday(f.m_pLogStartDateTimeEdit, f.m_pLogStopDateTimeEdit);
    SetupTable(f.m_pLogTreeView,
               {tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"),
                tr("Remote Operator"), tr("Local Operator"), tr("Remote Host Address"),
                tr("Channel Name"), tr("Description")},
               {80, 120, 80, 120, 80, 80, 80, 80, 480});
    f.m_pLogTreeView->setMouseTracking(true);
    f.m_pLogTreeView->SetHandCursor(true);
}

void CDeviceConfig::InitialControlsOther()
{
    CDeviceConfigForm& f = m_form;
    // Other.
    static const ChoiceItem kBias[] = {{QT_TR_NOOP("30m"), 30},
                                       {QT_TR_NOOP("60m"), 60},
                                       {QT_TR_NOOP("90m"), 90},
                                       {QT_TR_NOOP("120m"), 120}};
    FillChoices(f.m_pComboBoxDSTBias, kBias, true);
    f.m_pcomboBox_COM->clear();
    for (int port = 0; port < 8; ++port)
        f.m_pcomboBox_COM->addItem(QStringLiteral("COM %1").arg(port + 1), port);
    static const ChoiceItem kBauds[] = {
        {"50", 0},    {"75", 1},    {"110", 2},   {"150", 3},    {"300", 4},
        {"600", 5},   {"1200", 6},  {"2400", 7},  {"4800", 8},   {"9600", 9},
        {"19200", 10}, {"38400", 11}, {"57600", 12}, {"76800", 13}, {"115.2K", 14}};
    FillChoices(f.m_pcomboBox_bps, kBauds, false);
    static const ChoiceItem kDataBits[] = {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}};
    FillChoices(f.m_pcomboBox_Databits, kDataBits, false);
    static const ChoiceItem kStopBits[] = {{"1", 0}, {"2", 1}};
    FillChoices(f.m_pcomboBox_Stopbits, kStopBits, false);
    static const ChoiceItem kParity[] = {
        {QT_TR_NOOP("None"), 0}, {QT_TR_NOOP("Odd"), 1}, {QT_TR_NOOP("Even"), 2}};
    FillChoices(f.m_pcomboBox_Parity, kParity, true);
    static const ChoiceItem kFlow[] = {
        {QT_TR_NOOP("None"), 0}, {QT_TR_NOOP("Software"), 1}, {QT_TR_NOOP("Hardware"), 2}};
    FillChoices(f.m_pcomboBox_FlowControl, kFlow, true);
    static const ChoiceItem kPortModes[] = {{QT_TR_NOOP("Control Panel"), 1},
                                            {QT_TR_NOOP("Transparent Channel"), 2}};
    FillChoices(f.m_pcomboBox_Model, kPortModes, true);
    f.m_pcomboBox_COM->hide();
    f.m_plabel_COM->hide();
    f.m_pcomboBox_Updatefile->SetPathType(CPathComboBox::OpenFile);
    f.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
    f.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + " (*.*)" + ";;" + tr("Upgrade Files")
                                        + " (*.mav *.dav)");
    f.m_pprogressBar_Update->setRange(0, 100);
}

void CDeviceConfig::InitialControlsHDD()
{
    CDeviceConfigForm& f = m_form;
    // HDD.
    f.m_pHDDProgressBar->setRange(0, 100);
    f.m_pHDDModBtn->setEnabled(false);
    SetupHDDTable(*f.m_pHDDTreeView);
}

void CDeviceConfig::SetupHDDTable(CTableView& table)
{
    table.SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"),
                           tr("Free Space(MB)"), tr("Status"), tr("Type"), tr("HDD Array No."),
                           tr("Attribute")});
    // The header's check box first: the first title is measured beside it.
    table.SetHeaderCheckState(0, false);
    // Narrow starts: a column widens to its title and its disks' texts, so that the eight
    // fit the page in a language of long words.
    const int widths[] = {50, 60, 60, 60, 60, 60, 60, 60};
    for (int column = 0; column < int(std::size(widths)); ++column)
        table.setColumnWidth(column, widths[column]);
    table.WidenColumnsToHeaders();
}

void CDeviceConfig::InitialControlsUser()
{
    CDeviceConfigForm& f = m_form;
    // User.
    SetupTable(f.m_pUserTreeView,
               {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")},
               {100});
    m_pUsers = std::make_unique<CRemoteUserPage>(tagRemoteUserView{f.m_pUserTreeView},
                                                 UserPageRules(), this);
}

void CDeviceConfig::InitialControlsChannels()
{
    CDeviceConfigForm& f = m_form;
    // Channels: these act on a selected channel.
    for (QWidget* button : {static_cast<QWidget*>(f.m_pAnalogChannelBtn),
                            static_cast<QWidget*>(f.m_pDigitalModifyBtn),
                            static_cast<QWidget*>(f.m_pDigitalRemBtn),
                            static_cast<QWidget*>(f.m_pIPCNetCfgBtn),
                            static_cast<QWidget*>(f.m_pIPCPasswordCfgBtn)})
        button->setEnabled(false);
}

void CDeviceConfig::InitialControlsZeroChannel()
{
    CDeviceConfigForm& f = m_form;
    // Zero channel.
    KeepLineHeight(*f.m_ppushButton_zero_settings);
    FillChoices(f.m_pcomboBox_zero_coding, kEnable, true);
    // The device's bitrate codes 2 to 23, each with its rate in kbit/s.
    static const int kZeroKbps[] = {32,  48,  64,  80,  96,   128,  160,  192,  224,  256,  320,
                                    384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048};
    f.m_pcomboBox_zero_bitrate->clear();
    for (int i = 0; i < int(std::size(kZeroKbps)); ++i)
        f.m_pcomboBox_zero_bitrate->addItem(tr("%1Kbps").arg(kZeroKbps[i]), i + 2);
    // The frame-rate codes are the device's, not sorted by rate.
    static const ChoiceItem kZeroRates[] = {
        {"Full Frame", 0}, {"1/16", 1}, {"1/8", 2}, {"1/4", 3}, {"1/2", 4}, {"1", 5},
        {"2", 6},          {"4", 7},    {"6", 8},   {"8", 9},   {"10", 10}, {"12", 11},
        {"16", 12},        {"20", 13},  {"15", 14}, {"18", 15}, {"22", 16}};
    FillChoices(f.m_pcomboBox_zero_rate, kZeroRates, false);
    f.m_pcomboBox_zero_rate->setItemText(0, tr("Full Frame"));
    static const ChoiceItem kZeroModes[] = {{"1*1", 0}, {"2*2", 1}, {"3*3", 2}, {"4*4", 3}};
    FillChoices(f.m_pcomboBox_zero_mode, kZeroModes, false);
    static const ChoiceItem kDwell[] = {
        {QT_TR_NOOP("No Switch"), 0}, {QT_TR_NOOP("5s"), 1},   {QT_TR_NOOP("10s"), 2},
        {QT_TR_NOOP("20s"), 3},       {QT_TR_NOOP("60s"), 4},  {QT_TR_NOOP("120s"), 5},
        {QT_TR_NOOP("300s"), 6}};
    FillChoices(f.m_pcomboBox_zero_dwelltime, kDwell, true);
}

void CDeviceConfig::InitialControlsATM()
{
    CDeviceConfigForm& f = m_form;
    // ATM.
    LimitNumber(f.m_plineEdit_Port, 0, 65535, tr("Device port ranges from 0 to 65535."), this);
    f.m_plineEdit_IP->setMaxLength(15);
}

void CDeviceConfig::InitialControlsHelpTexts()
{
    CDeviceConfigForm& f = m_form;
    // The help texts.
    f.m_pStatusInfoLabel->setText(
        InfoRichText({tr("Display device information, "),
                  tr("including device type, channel number, HDD number, etc.")}));
    f.m_pUserInfoLabel->setText(InfoRichText(
        {tr("Add, modify and delete the user."), tr("Assign operating permission to each user.")}));
    f.m_pOtherInfoLabel->setText(InfoRichText({tr("Configure other parameters. ")}));
    f.m_pHolidayInfoLabel->setText(InfoRichText({tr("Holiday settings.")}));
    f.m_pResourceUseInfoLabel->setText(InfoRichText({tr("Network Resource Usage.")}));
}

void CDeviceConfig::ShowPageHelpText(DeviceConfigPage page)
{
    CDeviceConfigForm& f = m_form;
    switch (page) {
    case DEVICE_PAGE_GENERAL:
        f.m_pGeneralInfoLabel->setText(InfoRichText({tr("Configure general parameters of device "),
                                                     tr("(e.g., device name, device number, etc.).")}));
        break;
    case DEVICE_PAGE_CHANNELS:
        f.m_pChannelInfoLabel->setText(InfoRichText(
            {tr("Configure channel parameters of a device "),
             tr("(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).")}));
        break;
    case DEVICE_PAGE_HDD:
        f.m_pHddInfoLabel->setText(InfoRichText({tr("Configure HDD parameters.")}));
        break;
    case DEVICE_PAGE_FILES:
        f.m_pFileInfoLabel->setText(
            InfoRichText({tr("Search and view the record files of a device.")}));
        break;
    case DEVICE_PAGE_LOG:
        f.m_pLogInfoLabel->setText(InfoRichText({tr("Search and view logs.")}));
        break;
    case DEVICE_PAGE_EXCEPTION:
        f.m_pExceptionInfoLabel->setText(InfoRichText(
            {tr("Configure the device exception triggered actions for each exception type.")}));
        break;
    case DEVICE_PAGE_ZERO_CHANNEL:
        f.m_pZeroInfoLabel->setText(InfoRichText({tr("Zero channel settings.")}));
        break;
    case DEVICE_PAGE_ATM:
        f.m_pATMInfoLabel->setText(InfoRichText({tr("Configure ATM parameters.")}));
        break;
    case DEVICE_PAGE_NETWORK:
        f.m_pNetworkInfoLabel->setText(InfoRichText(
            {tr("Configure network parameters "), tr("(e.g., IP address, port, etc.).")}));
        break;
    case DEVICE_PAGE_ALARM:
        f.m_pAlarmInfoLabel->setText(InfoRichText(
            {tr("Configure alarm input/output parameters "),
             tr("(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).")}));
        break;
    default:
        break;
    }
}
