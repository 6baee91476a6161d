#include "QtDscv.h"

#include "IpStandardItem.h"
#include "QtDscvItemModel.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/CapabilitySet/DiscoveryAccess.h"
#include "module/Log/Log.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"
#include "zrt/ZRT_Debug.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

#include <algorithm>
#include <string>

QtDscv::QtDscv(CUiContext& context, int mode, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_context(context)
    , m_mode(mode)
{
    BuildForm();
    CModelMgr* pModels = m_context.Models();
    if (pModels != nullptr) {
        m_pDeviceModel = pModels->GetModel(MODEL_DEVICE);
        m_pNvrModel = pModels->GetModel(MODEL_NVR);
        m_pDecoderModel = pModels->GetModel(MODEL_DECODER);
    }
    qRegisterMetaType<DSCV_DEVICE_INFO>("DSCV_DEVICE_INFO");
    // The library reports on its own thread; the rows change on ours.
    connect(this, &QtDscv::DeviceOnlineSignal, this, &QtDscv::OnDeviceOnline,
            Qt::QueuedConnection);
    connect(this, &QtDscv::DeviceOfflineSignal, this, &QtDscv::OnDeviceOffline,
            Qt::QueuedConnection);
    connect(this, &QtDscv::DeviceUpdateSignal, this, &QtDscv::OnDeviceUpdate,
            Qt::QueuedConnection);
    auto* pReturn = new QShortcut(QKeySequence(tr("return")), this);
    pReturn->setContext(Qt::WindowShortcut);
    connect(pReturn, &QShortcut::activated, this, &QtDscv::OnSelectDev);
    for (int column = 0; column < QtDscvItemModel::ColumnCount; ++column)
        m_pTable->setColumnWidth(column, QtDscvItemModel::ColumnWidth(column));
    // Linux needs no packet-capture driver: the library speaks UDP itself. Its reports
    // come to this window until DSCV_Stop returns.
    m_started = DSCV_Start_V20(&QtDscv::OnDiscoveryReport, this) == 1;
    if (m_started) {
        DSCV_SendInquiry();
        m_selectDevList.clear();
        SetEditorsEnabled(false);
    }
}

QtDscv::~QtDscv()
{
    if (m_started)
        DSCV_Stop();
}

QList<DSCV_DEVICE_INFO> QtDscv::ChooseOnline(CUiContext& context, int mode, QWidget* parent)
{
    CBaseDialog dialog(parent, false, false, false, false, true);
    dialog.SetTitle(tr("Online Device"));
    dialog.ShowCloseBtn(true);
    auto* pDscv = new QtDscv(context, mode);
    dialog.AddContentWidget(pDscv);
    connect(pDscv, &QtDscv::CancleBtn_Clicked, &dialog, &QDialog::reject);
    connect(pDscv, &QtDscv::SelectDevBtn_Clicked, &dialog, &QDialog::accept);
    dialog.resize(pDscv->width(), pDscv->height() + 30);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return pDscv->m_selectDevList;
}

void QtDscv::BuildForm()
{
    setObjectName("QtDscvClass");
    resize(780, 490);
    setWindowTitle(tr("Online Device Monitor"));
    auto* pCentral = new QWidget(this);
    pCentral->setObjectName("centralWidget");
    auto* pGrid = new QGridLayout(pCentral);
    pGrid->setObjectName("gridLayout_2");
    pGrid->setSpacing(6);
    pGrid->setContentsMargins(11, 11, 11, 12);

    m_pTable = new CTableView(pCentral);
    m_pTable->setObjectName("tableWidgetDevice");
    m_pModel = new QtDscvItemModel(m_pTable);
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setRootIsDecorated(false);
    m_pTable->header()->setSortIndicatorShown(true);
    m_pTable->header()->setSectionsClickable(true);
    m_pTable->header()->setSortIndicator(0, Qt::AscendingOrder);
    pGrid->addWidget(m_pTable, 0, 0);
    pGrid->addItem(new QSpacerItem(5, 20), 0, 1);

    auto* pDetails = new QGridLayout();
    pDetails->setObjectName("gridLayout");
    pDetails->setSpacing(6);
    auto heading = [&](const char* name, const QString& text, int row) {
        auto* pLabel = new QLabel(text, pCentral);
        pLabel->setObjectName(name);
        pLabel->setProperty("heading", true);
        pDetails->addWidget(pLabel, row, 0, 1, 3);
    };
    auto field = [&](const char* labelName, const QString& text, const char* editName,
                     int row) {
        auto* pLabel = new QLabel(text, pCentral);
        pLabel->setObjectName(labelName);
        pLabel->setFixedWidth(110);
        auto* pEdit = new QLineEdit(pCentral);
        pEdit->setObjectName(editName);
        pDetails->addWidget(pLabel, row, 0);
        pDetails->addWidget(pEdit, row, 1, 1, 2);
        return pEdit;
    };
    heading("label_6", tr("Basic Info"), 0);
    m_pMacEdit = field("label", tr("Mac Address:"), "lineEditMacAddr", 1);
    m_pMacEdit->setMinimumSize(120, 22);
    m_pMacEdit->setEnabled(false);
    m_pSoftwareEdit = field("label_4", tr("Software Version:"), "lineEditSoftVersion", 2);
    m_pSoftwareEdit->setEnabled(false);
    auto* pSerialLabel = new QLabel(tr("Device Serial:"), pCentral);
    pSerialLabel->setObjectName("label_5");
    pDetails->addWidget(pSerialLabel, 3, 0);
    m_pSerialEdit = new QLineEdit(pCentral);
    m_pSerialEdit->setObjectName("lineEditSerial");
    m_pSerialEdit->setReadOnly(true);
    m_pSerialEdit->setMinimumSize(230, 22);
    pDetails->addWidget(m_pSerialEdit, 4, 0, 1, 3);
    heading("label_3", tr("Network Info"), 6);
    m_pAddressEdit = field("label_7", tr("IP Address:"), "lineEditIPAddr", 7);
    m_pAddressEdit->setValidator(new CRegExpValidator(39, m_pAddressEdit));
    m_pMaskEdit = field("label_8", tr("Subnet Mask:"), "lineEditIPMask", 8);
    m_pMaskEdit->setValidator(new CRegExpValidator(39, m_pMaskEdit));
    m_pPortEdit = field("label_9", tr("Port:"), "lineEditPort", 9);
    m_pPortEdit->setMaxLength(5);
    m_pPortEdit->setValidator(new CIntValidator(0, 65535, m_pPortEdit));
    m_pPortEdit->setToolTip(tr("Device port ranges from 2000 to 65535."));
    auto* pPasswordLabel = new QLabel(tr("Input Password to Modify Network Info:"), pCentral);
    pPasswordLabel->setObjectName("label_InputPassword");
    pDetails->addWidget(pPasswordLabel, 10, 0, 1, 3);
    m_pDevicePasswordEdit = new QLineEdit(pCentral);
    m_pDevicePasswordEdit->setObjectName("lineEditPort_Password");
    m_pDevicePasswordEdit->setEchoMode(QLineEdit::Password);
    m_pDevicePasswordEdit->setMaxLength(16);
    m_pDevicePasswordEdit->setFixedWidth(110);
    pDetails->addWidget(m_pDevicePasswordEdit, 11, 0, 1, 2);
    m_pModifyButton = new QPushButton(tr("Modify"), pCentral);
    m_pModifyButton->setObjectName("pushButtonModifyNetwork");
    m_pModifyButton->setMinimumSize(95, 24);
    pDetails->addWidget(m_pModifyButton, 11, 2);
    heading("label_2", tr("Comeback Default Password"), 13);
    m_pRestorePasswordEdit = new QLineEdit(pCentral);
    m_pRestorePasswordEdit->setObjectName("m_pDefaultPwdLEdit");
    m_pRestorePasswordEdit->setEchoMode(QLineEdit::Password);
    m_pRestorePasswordEdit->setMaxLength(32);
    m_pRestorePasswordEdit->setMinimumSize(95, 22);
    pDetails->addWidget(m_pRestorePasswordEdit, 14, 0, 1, 2);
    m_pRestoreButton = new QPushButton(tr("Comeback"), pCentral);
    m_pRestoreButton->setObjectName("pushButtonModifyPassword");
    m_pRestoreButton->setMinimumSize(80, 24);
    m_pRestoreButton->setMaximumSize(80, 80);
    pDetails->addWidget(m_pRestoreButton, 14, 2);
    pDetails->setRowStretch(15, 1);
    pGrid->addLayout(pDetails, 0, 2, 1, 2);
    pGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    auto* pRefresh = new QPushButton(tr("Refresh(Dscv updates every 15 seconds)"), pCentral);
    pRefresh->setObjectName("pushButtonManualUpdate");
    auto* pSelect = new QPushButton(tr("Select Device"), pCentral);
    pSelect->setObjectName("pushButtonSelectDev");
    auto* pExit = new QPushButton(tr("Exit"), pCentral);
    pExit->setObjectName("pushButtonCancel");
    auto* pButtons = new QHBoxLayout();
    pButtons->addWidget(pRefresh);
    pButtons->addStretch(1);
    pGrid->addLayout(pButtons, 2, 0);
    pGrid->addWidget(pSelect, 2, 2);
    pGrid->addWidget(pExit, 2, 3);
    setCentralWidget(pCentral);

    connect(m_pTable, &QAbstractItemView::doubleClicked, this, [this]() { OnSelectDev(); });
    connect(m_pTable, &CTableView::SignalClickRelease, this, &QtDscv::OnDeviceTableClicked);
    connect(m_pTable->header(), &QHeaderView::sectionClicked, this, &QtDscv::SortTable);
    connect(m_pModifyButton, &QPushButton::clicked, this, &QtDscv::OnModifyNetPara);
    connect(m_pRestoreButton, &QPushButton::clicked, this, &QtDscv::OnDefaultPassword);
    connect(pRefresh, &QPushButton::clicked, this, &QtDscv::OnManualUpdate);
    connect(pExit, &QPushButton::clicked, this, &QtDscv::OnCancel);
    connect(pSelect, &QPushButton::clicked, this, &QtDscv::OnSelectDev);
}

void QtDscv::OnDiscoveryReport(const DSCV_REPORT* report, void* user)
{
    if (user != nullptr && report != nullptr)
        static_cast<QtDscv*>(user)->HandleReport(*report);
}

void QtDscv::HandleReport(const DSCV_REPORT& report)
{
    switch (report.result) {
    case DSCV_RESULT_FOUND:
    case DSCV_RESULT_FOUND_AGAIN: {
        if (!Dscv::ModeListsType(m_mode, report.deviceType))
            return;
        const DSCV_DEVICE_INFO info = Dscv::DeviceInfoFromReport(report);
        {
            QMutexLocker lock(&m_listLock);
            m_strDeviList.append(info);
        }
        emit DeviceOnlineSignal(info);
        break;
    }
    case DSCV_RESULT_CHANGED:
        if (Dscv::ModeListsType(m_mode, report.deviceType))
            emit DeviceUpdateSignal(Dscv::DeviceInfoFromReport(report));
        break;
    case DSCV_RESULT_GONE: {
        const DSCV_DEVICE_INFO info = Dscv::DeviceInfoFromReport(report);
        ZRT_OutputDebug("[EC] DSCV_DEC info, Dev SerialNO = %s.", info.SerialNumber);
        emit DeviceOfflineSignal(Vantic::CharArrayToQString(info.SerialNumber));
        break;
    }
    default:
        break;
    }
}

QList<DSCV_DEVICE_INFO> QtDscv::DiscoveredDevices() const
{
    QMutexLocker lock(&m_listLock);
    return m_strDeviList;
}

bool QtDscv::DeviceIsAdded(const char* serialNumber) const
{
    // The serial number is the third column of every shared device table.
    constexpr int kSerialColumn = 2;
    auto holds = [&](const QStandardItemModel* pModel) {
        if (pModel == nullptr)
            return false;
        const QString serial = Vantic::ToQString(serialNumber);
        for (int row = 0; row < pModel->rowCount(); ++row) {
            if (pModel->index(row, kSerialColumn).data().toString() == serial)
                return true;
        }
        return false;
    };
    switch (m_mode) {
    case Dscv::ModeAll:
        return holds(m_pDeviceModel) || holds(m_pNvrModel) || holds(m_pDecoderModel);
    case Dscv::ModeEncoders:
        return holds(m_pDeviceModel);
    case Dscv::ModeNvrs:
        return holds(m_pNvrModel);
    case Dscv::ModeDecoders:
        return holds(m_pDecoderModel);
    default:
        return false;
    }
}

void QtDscv::FillRow(int row, const QString& serial, const QString& address,
                     const QString& description, int port, const QString& startTime)
{
    if (address.isEmpty())
        return;
    auto cell = [&](int column) {
        QStandardItem* pItem = m_pModel->item(row, column);
        if (pItem == nullptr) {
            pItem = column == QtDscvItemModel::ColumnIp ? new CIpStandardItem(QString())
                                                        : new QStandardItem();
            m_pModel->setItem(row, column, pItem);
        }
        return pItem;
    };
    if (cell(QtDscvItemModel::ColumnId)->text().isEmpty())
        cell(QtDscvItemModel::ColumnId)->setText(QString::asprintf("%03d", row + 1));
    if (!description.isNull())
        cell(QtDscvItemModel::ColumnType)->setText(description);
    cell(QtDscvItemModel::ColumnIp)->setText(address);
    if (port >= 0)
        cell(QtDscvItemModel::ColumnPort)->setText(QString::number(port));
    if (!serial.isNull()) {
        cell(QtDscvItemModel::ColumnSerial)->setText(serial);
        const bool added = DeviceIsAdded(Vantic::ToByteArray(serial).constData());
        QStandardItem* pAdded = cell(QtDscvItemModel::ColumnAdded);
        pAdded->setText(added ? tr("Yes") : tr("No"));
        pAdded->setData(added ? 1 : 0, Qt::UserRole);
    }
    if (!startTime.isNull())
        cell(QtDscvItemModel::ColumnStartTime)->setText(startTime);
    for (int column = 0; column < QtDscvItemModel::ColumnCount; ++column)
        cell(column)->setEditable(false);
}

void QtDscv::OnDeviceOnline(DSCV_DEVICE_INFO info)
{
    QMutexLocker lock(&m_listLock);
    ZRT_OutputDebug("[EC] Online info, Dev ip = %s.", info.IPv4Address);
    const int row = m_pModel->rowCount();
    QList<QStandardItem*> items;
    for (int column = 0; column < QtDscvItemModel::ColumnCount; ++column)
        items << (column == QtDscvItemModel::ColumnIp ? new CIpStandardItem(QString())
                                                      : new QStandardItem());
    m_pModel->appendRow(items);
    FillRow(row, Vantic::CharArrayToQString(info.SerialNumber), Vantic::CharArrayToQString(info.IPv4Address),
            Vantic::CharArrayToQString(info.Description), static_cast<int>(info.Port),
            Vantic::CharArrayToQString(info.StartTime));
}

void QtDscv::OnDeviceUpdate(DSCV_DEVICE_INFO info)
{
    QMutexLocker lock(&m_listLock);
    VANTIC_LOG(1, "[mrv][QtDscv::OnDeviceUpdate]dev_info.iPort = %d", static_cast<int>(info.Port));
    for (DSCV_DEVICE_INFO& known : m_strDeviList) {
        if (std::strcmp(known.SerialNumber, info.SerialNumber) == 0) {
            std::memcpy(known.IPv4Address, info.IPv4Address, sizeof known.IPv4Address);
            std::memcpy(known.SubnetMask, info.SubnetMask, sizeof known.SubnetMask);
            std::memcpy(known.StartTime, info.StartTime, sizeof known.StartTime);
            known.Port = info.Port;
            break;
        }
    }
    const QString serial = Vantic::CharArrayToQString(info.SerialNumber);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (m_pModel->index(row, QtDscvItemModel::ColumnSerial).data().toString() != serial)
            continue;
        FillRow(row, serial, Vantic::CharArrayToQString(info.IPv4Address), Vantic::CharArrayToQString(info.Description),
                static_cast<int>(info.Port), Vantic::CharArrayToQString(info.StartTime));
        const QModelIndexList selected = m_pTable->selectionModel()->selectedRows();
        if (selected.size() == 1 && selected.first().row() == row
            && m_pTable->currentIndex().row() == row)
            ShowDetails(row);
        break;
    }
}

void QtDscv::OnDeviceOffline(QString serialNumber)
{
    QMutexLocker lock(&m_listLock);
    const QModelIndexList selected = m_pTable->selectionModel()->selectedRows();
    const int notedRow = selected.size() == 1 ? selected.first().row() : -1;
    for (int i = 0; i < m_strDeviList.size(); ++i) {
        if (Vantic::CharArrayToQString(m_strDeviList.at(i).SerialNumber) != serialNumber)
            continue;
        ZRT_OutputDebug("[EC] m_strDeviList.remove info, Dev ip = %s, Dev serialNum = %s.",
                        m_strDeviList.at(i).IPv4Address, m_strDeviList.at(i).SerialNumber);
        m_strDeviList.removeAt(i);
        if (i == notedRow)
            SetEditorsEnabled(false);
        break;
    }
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        if (m_pModel->index(row, QtDscvItemModel::ColumnSerial).data().toString() == serialNumber)
            m_pModel->removeRow(row);
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        m_pModel->setData(m_pModel->index(row, QtDscvItemModel::ColumnId),
                          QString::asprintf("%03d", row + 1));
}

void QtDscv::SortTable(int section)
{
    QHeaderView* pHeader = m_pTable->header();
    pHeader->setSortIndicatorShown(true);
    if (pHeader->sortIndicatorSection() != section)
        pHeader->setSortIndicator(section, Qt::AscendingOrder);
    m_pModel->sort(section, pHeader->sortIndicatorOrder());
}

int QtDscv::FindRecord(const QString& serial, const QString& address, int port) const
{
    for (int i = 0; i < m_strDeviList.size(); ++i) {
        const DSCV_DEVICE_INFO& info = m_strDeviList.at(i);
        if (Vantic::CharArrayToQString(info.SerialNumber) == serial && Vantic::CharArrayToQString(info.IPv4Address) == address
            && static_cast<int>(info.Port) == port)
            return i;
    }
    return -1;
}

void QtDscv::OnDeviceTableClicked(const QModelIndex&)
{
    QMutexLocker lock(&m_listLock);
    const QModelIndexList selected = m_pTable->selectionModel()->selectedRows();
    if (selected.size() != 1) {
        SetEditorsEnabled(false);
        return;
    }
    const int row = selected.first().row();
    ShowDetails(row);
    m_rememberedIndex = m_pModel->index(row, 0);
    SetEditorsEnabled(true);
    // Shown again after the editors came on, so fixed types stay locked.
    ShowDetails(row);
}

void QtDscv::ShowDetails(int row)
{
    if (row < 0 || row >= m_strDeviList.size())
        return;
    int record = FindRecord(
        m_pModel->index(row, QtDscvItemModel::ColumnSerial).data().toString(),
        m_pModel->index(row, QtDscvItemModel::ColumnIp).data().toString(),
        m_pModel->index(row, QtDscvItemModel::ColumnPort).data().toString().toInt());
    if (record < 0)
        record = row;
    const DSCV_DEVICE_INFO& info = m_strDeviList.at(record);
    SetNetworkEditorsEnabled(!Dscv::IsNetworkFixed(info.DeviceType));
    m_pSerialEdit->setText(Vantic::CharArrayToQString(info.SerialNumber));
    m_pSerialEdit->setCursorPosition(0);
    m_pMacEdit->setText(Vantic::CharArrayToQString(info.MacAddress));
    m_pSoftwareEdit->setText(Vantic::CharArrayToQString(info.SoftwareVersion));
    m_pAddressEdit->setText(Vantic::CharArrayToQString(info.IPv4Address));
    m_pMaskEdit->setText(Vantic::CharArrayToQString(info.SubnetMask));
    m_pPortEdit->setText(QString::number(info.Port));
}

void QtDscv::SetNetworkEditorsEnabled(bool enabled)
{
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pAddressEdit, m_pMaskEdit, m_pPortEdit, m_pDevicePasswordEdit,
             m_pRestorePasswordEdit, m_pModifyButton, m_pRestoreButton})
        pWidget->setEnabled(enabled);
}

void QtDscv::SetEditorsEnabled(bool enabled)
{
    if (!enabled) {
        m_pMacEdit->clear();
        m_pSoftwareEdit->clear();
        for (QLineEdit* pEdit : {m_pSerialEdit, m_pAddressEdit, m_pMaskEdit, m_pPortEdit,
                                 m_pDevicePasswordEdit, m_pRestorePasswordEdit})
            pEdit->clear();
    }
    m_pSerialEdit->setEnabled(enabled);
    SetNetworkEditorsEnabled(enabled);
}

void QtDscv::ShowTipAt(QLineEdit* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height() / 2)), text, field);
}

void QtDscv::OnModifyNetPara()
{
    // The list lock is not held across the request or the messages: the library's
    // thread takes it for found devices, and a message runs the event loop.
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (!m_rememberedIndex.isValid()) {
        if (pBusiness != nullptr)
            pBusiness->ShowInformation(tr("Please select a device."), this);
        return;
    }
    const QString address = m_pAddressEdit->text().trimmed();
    const QString mask = m_pMaskEdit->text().trimmed();
    const QString portText = m_pPortEdit->text().trimmed();
    if (address.isEmpty()) {
        ShowTipAt(m_pAddressEdit, tr("IP address cannot be empty."));
        return;
    }
    // IPv4 only: the device's address field holds a dotted IPv4 text.
    if (!Vantic::IsValidUnicastIPv4(address)) {
        ShowTipAt(m_pAddressEdit, tr("IP Address not correct."));
        return;
    }
    if (mask.isEmpty()) {
        ShowTipAt(m_pMaskEdit, tr("Subnet mask cannot be empty."));
        return;
    }
    if (!Vantic::IsValidSubnetMask(mask)) {
        ShowTipAt(m_pMaskEdit, tr("Subnet Mask not correct."));
        return;
    }
    const int port = portText.toInt();
    if (port < 2000 || port > 65535) {
        ShowTipAt(m_pPortEdit, tr("Device port ranges from 2000 to 65535."));
        return;
    }
    const Vantic::CDiscoveryAccess::tagTarget target{
        m_pMacEdit->text().trimmed().toLatin1().toStdString(), address.toLatin1().toStdString(),
        mask.toLatin1().toStdString(), std::to_string(port)};
    if (!Vantic::CDiscoveryAccess::UpdateAddress(
            target, m_pDevicePasswordEdit->text().toLatin1().toStdString())) {
        // Unanswered, the device may still take the address: the row keeps what the device
        // reports, and its next report shows the one it holds.
        const bool held = Vantic::CDeviceWriteGate::LastFate() == Vantic::DeviceWriteFate::Held;
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(
                held ? CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)
                     : tr("Modify network parameter failed!"),
                this);
        return;
    }
    {
        QMutexLocker lock(&m_listLock);
        const int row = m_rememberedIndex.row();
        const QString serial =
            m_pModel->index(row, QtDscvItemModel::ColumnSerial).data().toString();
        FillRow(row, QString(), address, QString(), port, QString());
        for (DSCV_DEVICE_INFO& known : m_strDeviList) {
            if (Vantic::CharArrayToQString(known.SerialNumber) == serial) {
                Dscv::SetField(known.IPv4Address, address.toLatin1());
                Dscv::SetField(known.SubnetMask, mask.toLatin1());
                known.Port = static_cast<uint32_t>(port);
                break;
            }
        }
    }
    if (pBusiness != nullptr)
        pBusiness->ShowInformation(tr("Modify network parameter succeed."), this);
}

void QtDscv::OnDefaultPassword()
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (!m_rememberedIndex.isValid()) {
        if (pBusiness != nullptr)
            pBusiness->ShowInformation(tr("Please select a device."), this);
        return;
    }
    if (m_pRestorePasswordEdit->text().isEmpty()) {
        ShowTipAt(m_pRestorePasswordEdit, tr("Password cannot be empty."));
        return;
    }
    const Vantic::CDiscoveryAccess::tagTarget target{
        m_pMacEdit->text().trimmed().toLatin1().toStdString(),
        m_pAddressEdit->text().trimmed().toLatin1().toStdString(),
        m_pMaskEdit->text().trimmed().toLatin1().toStdString(),
        m_pPortEdit->text().trimmed().toLatin1().toStdString()};
    const bool restored = Vantic::CDiscoveryAccess::RestoreDefaultPassword(
        target, m_pRestorePasswordEdit->text().toLatin1().toStdString());
    if (pBusiness == nullptr)
        return;
    if (restored)
        pBusiness->ShowInformation(tr("Restore default password succeed."), this);
    else if (Vantic::CDeviceWriteGate::LastFate() == Vantic::DeviceWriteFate::Held)
        pBusiness->ShowEventInformation(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                                        this);
    else
        pBusiness->ShowEventInformation(tr("Restore default password failed!"), this);
}

void QtDscv::OnManualUpdate()
{
    DSCV_SendInquiry();
}

void QtDscv::OnCancel()
{
    emit CancleBtn_Clicked();
}

void QtDscv::OnSelectDev()
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    QModelIndexList selected;
    bool several = false;
    {
        QMutexLocker lock(&m_listLock);
        selected = m_pTable->selectionModel()->selectedRows();
        if (selected.isEmpty()) {
            lock.unlock();
            if (pBusiness != nullptr)
                pBusiness->ShowInformation(tr("Please select a device."), this);
            return;
        }
        several = selected.size() > 1;
        m_selectDevList.clear();
        std::sort(selected.begin(), selected.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
            const int row = it->row();
            const int record = FindRecord(
                m_pModel->index(row, QtDscvItemModel::ColumnSerial).data().toString(),
                m_pModel->index(row, QtDscvItemModel::ColumnIp).data().toString(),
                m_pModel->index(row, QtDscvItemModel::ColumnPort).data().toString().toInt());
            if (record >= 0)
                m_selectDevList.append(m_strDeviList.at(record));
        }
    }
    // The question runs outside the lock: reports keep arriving while it is open.
    if (m_selectDevList.isEmpty()) {
        if (pBusiness != nullptr)
            pBusiness->ShowInformation(several ? tr("These devices already exist.")
                                               : tr("This device already exist."),
                                       this);
        return;
    }
    const QString question = several ? tr("Are you sure you want to add these devices?")
                                     : tr("Are you sure you want to add this device?");
    if (ShowQuestionBox(tr("Information"), question, this) == QDialog::Accepted)
        emit SelectDevBtn_Clicked();
}
