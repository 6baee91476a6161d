/*
 * Shows a device's port mapping and takes the user's changes back into the dialog's own block.
 * ShowUPnPInfo puts m_block into the switch and the edits and m_state into the table, so both have
 * to be set before it is called. OnSlotSettings, reached by Confirm or the Enter keys, gathers the
 * texts for CUPnPSettingsLogic::Confirm, which either returns a refusal or writes m_block; the
 * dialog stays open or closes accordingly.
 */
#include "UPnPSettings.h"
#include "ui_DlgUPnPSettings.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>

using namespace Vantic;

UPnPSettings::UPnPSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_UPnPSettings>())
{
    Ui_UPnPSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(400, 400);
    ShowCloseBtn(true);
    InitPortStatusTable();

    // Drops every slot on the button's clicked signal, whoever connected it, so that
    // OnSlotSettings alone decides whether a click closes the dialog. It has to come before the
    // connect below.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &UPnPSettings::OnSlotSettings);

    const struct
    {
        QLineEdit* pEdit;
        const char* tip;
    } ports[] = {
        {f.m_plineEdit_WebServerPort, QT_TR_NOOP("HTTP port ranges from 1 to 65535.")},
        {f.m_plineEdit_AdminPort, QT_TR_NOOP("Server port ranges from 1 to 65535.")},
        {f.m_plineEdit_RtspPort, QT_TR_NOOP("RTSP port ranges from 1 to 65535.")},
    };
    for (const auto& port : ports) {
        port.pEdit->setValidator(new QIntValidator(1, 65535, port.pEdit));
        port.pEdit->setToolTip(tr(port.tip));
    }
    connect(f.m_pcheckBox_EnableUPnP, &QCheckBox::stateChanged, this, &UPnPSettings::OnShowUPnPState);
}

UPnPSettings::~UPnPSettings() = default;

void UPnPSettings::InitPortStatusTable()
{
    CTableView* pTable = m_pForm->m_ptreeView_PortStatus;
    pTable->SetHeaderLabels({tr("Port Type"), tr("Enable"), tr("Port"), tr("External IP"),
                             tr("External Port"), tr("Port Status")});
    // At least as wide as its header text, so that no header is cut.
    const int widths[] = {70, 50, 42, 70, 77, 66};
    const QFontMetrics metrics(pTable->header()->font());
    for (int column = 0; column < 6; ++column) {
        const QString text = pTable->model()->headerData(column, Qt::Horizontal).toString();
        // A header text 40 pixels wide over the 42 of the "Port" column gives max(42, 56) = 56;
        // one of 20 pixels gives max(42, 36) = 42.
        pTable->setColumnWidth(column, qMax(widths[column], metrics.horizontalAdvance(text) + 16));
    }
}

void UPnPSettings::ShowUPnPInfo()
{
    Ui_UPnPSettings& f = *m_pForm;
    f.m_pcheckBox_EnableUPnP->setChecked(CUPnPSettingsLogic::Enabled(m_block));
    // setChecked emits stateChanged only when the state really changes, so the edits are enabled
    // or greyed by a direct call. The argument does not matter: the slot reads the box.
    OnShowUPnPState(0);
    // The order has to be that of the Port enum (HTTP, server, RTSP), because the loop uses one
    // index for the edits, the block and the state.
    QLineEdit* const edits[] = {f.m_plineEdit_WebServerPort, f.m_plineEdit_AdminPort,
                                f.m_plineEdit_RtspPort};
    CTableView* pTable = f.m_ptreeView_PortStatus;
    pTable->ClearAll();
    // The logic returns literals marked for the context "UPnPSettings", which is the context tr()
    // uses in this class; null becomes an empty cell.
    const auto cell = [this](const char* text) { return text != nullptr ? tr(text) : QString(); };
    for (int port = 0; port < CUPnPSettingsLogic::PORT_COUNT; ++port) {
        edits[port]->setText(QString::number(CUPnPSettingsLogic::ExternalPort(m_block, port)));
        const CUPnPSettingsLogic::tagStateRow state = CUPnPSettingsLogic::StateRow(m_state, port);
        const int row = pTable->AppendRow();
        pTable->SetItemText(row, 0, cell(state.type));
        pTable->SetItemText(row, 1, cell(state.enabled));
        pTable->SetItemText(row, 2, QString::number(state.port));
        pTable->SetItemText(row, 3, state.externalAddress);
        pTable->SetItemText(row, 4, QString::number(state.externalPort));
        pTable->SetItemText(row, 5, cell(state.status));
    }
}

void UPnPSettings::OnShowUPnPState(int)
{
    Ui_UPnPSettings& f = *m_pForm;
    const bool on = f.m_pcheckBox_EnableUPnP->isChecked();
    f.m_plineEdit_WebServerPort->setEnabled(on);
    f.m_plineEdit_AdminPort->setEnabled(on);
    f.m_plineEdit_RtspPort->setEnabled(on);
}

void UPnPSettings::OnSlotSettings()
{
    Ui_UPnPSettings& f = *m_pForm;
    CUPnPSettingsLogic::tagInput input;
    input.enabled = f.m_pcheckBox_EnableUPnP->isChecked();
    input.ports[CUPnPSettingsLogic::PORT_HTTP] = f.m_plineEdit_WebServerPort->text();
    input.ports[CUPnPSettingsLogic::PORT_SERVER] = f.m_plineEdit_AdminPort->text();
    input.ports[CUPnPSettingsLogic::PORT_RTSP] = f.m_plineEdit_RtspPort->text();
    if (const char* refusal = CUPnPSettingsLogic::Confirm(m_block, input)) {
        ShowMessageBox(tr("Information"), tr(refusal), this, false);
        return;
    }
    accept();
}

void UPnPSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Enter takes the same way as Confirm, so the port checks cannot be passed by.
        OnSlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
