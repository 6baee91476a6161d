/*
 * Lets the user pick one of the wireless networks a device has found. ShowWifiList starts the read
 * and returns; when the result arrives it is kept in m_list and FillTable draws it. SlotSettings
 * hands the list and the current row to m_logic, whose record the caller sets before exec() and
 * takes back after it is accepted.
 */
#include "WifiSelect.h"
#include "ui_DlgWifiSelect.h"

#include "ui/Public/PushButton.h"

#include "module/InfoMgr/CapabilitySet/WirelessAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace Vantic;

namespace {

struct tagListRead
{
    // Starts as a failure; only 0 lets the block replace m_list.
    int result = -1;
    ConfigBlock<WifiApListRecord::kBytes> block{};
};

} // namespace

CWifiSelect::CWifiSelect(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgWifiSelect>())
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(450, 360);
    ShowCloseBtn(true);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CWifiSelect::SlotSettings);

    CTableView* pTable = m_pForm->tableWidget;
    pTable->SetHeaderLabels({tr("No."), tr("SSID"), tr("Working Mode"), tr("Encryption type"),
                             tr("Channel"), tr("Signal intensity"), tr("Rate(Mbps)")});
    pTable->setColumnWidth(0, 45);
}

void CWifiSelect::SetUserID(int userID)
{
    m_userID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
}

CWifiSelect::~CWifiSelect() = default;

void CWifiSelect::ShowWifiList()
{
    // The old list and rows go before the read starts, so no row of an earlier read can be
    // confirmed while the new one is under way or after it has failed.
    m_list.fill(0);
    m_pForm->tableWidget->ClearAll();
    m_reading = true;
    CDeviceCallQueue::Of(this).Call(
            [](const CDeviceCallToken& call) {
                // The call captures nothing of the dialog: it fills its own tagListRead, and
                // members and widgets are touched only in the handlers below.
                tagListRead read;
                read.result = CWirelessAccess::ReadSeenNetworks(call.Login(), read.block);
                return read;
            })
        .OnResult([this](const tagListRead& read) {
            m_reading = false;
            if (read.result == 0)
                m_list = read.block;
            FillTable();
        })
        .OnEnd([this](DeviceCallEnd) { m_reading = false; })
        .Busy(tr("Searching for wireless networks..."))
        .BusyAtOnce()
        .Start();
}

void CWifiSelect::FillTable()
{
    CTableView* pTable = m_pForm->tableWidget;
    pTable->ClearAll();
    const QString modes[] = {tr("Manage"), tr("Ad-Hoc")};
    const QString securities[] = {tr("None"),     tr("WEP"),      tr("WPA-PSK"),
                                  tr("WPA-Enterprise"), tr("WPA2_PSK"), tr("WPA2-Enterprise")};
    int number = 0;
    // SlotSettings passes the table's row as the index of the network, so the rows have to stay in
    // the order they are appended here; sorting the table would pick the wrong network.
    for (const tagSeenNetwork& network : SeenNetworks(m_list)) {
        const int row = pTable->AppendRow();
        if (row < 0)
            break;
        pTable->SetItemText(row, 0, QString::number(++number));
        pTable->SetItemText(row, 1, network.ssid);
        // The number from the device indexes the text array, so one past its end, such as working
        // mode 2 or security 6, gives an empty cell instead of a read beyond the array.
        pTable->SetItemText(row, 2, network.workMode < 2 ? modes[network.workMode] : QString());
        pTable->SetItemText(row, 3, network.security < 6 ? securities[network.security] : QString());
        pTable->SetItemText(row, 4, QString::number(network.channel));
        pTable->SetItemText(row, 5, QString::number(network.signal));
        pTable->SetItemText(row, 6, QString::number(network.rate));
    }
}

void CWifiSelect::SlotSettings()
{
    const QModelIndex current = m_pForm->tableWidget->currentIndex();
    // Without a current row the dialog is still accepted and the record goes back as the caller
    // set it.
    if (current.isValid())
        m_logic.TakeNetwork(m_list, current.row());
    accept();
}

void CWifiSelect::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
