/*
 * Loads the server's ports and the chosen group's cameras into a form, then saves both on confirm.
 * Calls to the server go through CDeviceCallQueue or RunBehindBusyDialog and answer later in
 * OnResult, so the work is split: accept asks for the current ports, then Save compares, checks
 * and stores. m_bindings carries the ticks between steps: FillCameraTable seeds it,
 * CollectCameraChecks updates it and StoreBindings writes it out. Its keys are child rows of the
 * group in m_groupRow, so the two must change together.
 */
#include "SMSConfigDlg.h"

#include "ui_SMSConfigDlg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/UiCommon.h"
#include "ui/Tree/GroupComboModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/ResourceModelUtil.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;

namespace {

constexpr int kCameraKind = 1;

// Empty or non-numeric text gives 0, so a field still blank reads as port 0 in EditedPorts.
unsigned int PortOf(const QLineEdit* pEdit)
{
    bool isNumber = false;
    const uint value = pEdit->text().trimmed().toUInt(&isNumber);
    return isNumber ? value : 0;
}

} // namespace

CSMSConfigDlg::CSMSConfigDlg(CUiContext& context, const CHandle<CSMS>& hSMS, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_hSMS(hSMS)
    , m_pForm(std::make_unique<Ui_SMSConfigUi>())
{
    auto* pFormWidget = new QWidget(GetContentFrame());
    m_pForm->setupUi(pFormWidget);
    AddContentWidget(pFormWidget);
    Ui_SMSConfigUi& ui = *m_pForm;
    setFixedSize(450, 430);
    SetTitle(tr("Stream Media Server Config"));
    ShowCloseBtn(true);
    for (QLineEdit* pEdit : {ui.m_pListenLEdit, ui.m_pPPortLEdit, ui.m_pUPoolLEdit,
                             ui.m_pLPoolLEdit}) {
        pEdit->setMaxLength(5);
        pEdit->setValidator(new CIntValidator(0, 65535, pEdit));
        // A key the range refuses says why, instead of being dropped without a word.
        connect(pEdit, &QLineEdit::inputRejected, this, [pEdit] {
            CToolTip::showText(pEdit->mapToGlobal(QPoint(0, 0)),
                               tr("Port No. ranges from 0 to 65535."), pEdit);
        });
    }
    // Hidden but still in use: EditedPorts reads this field as privatePort for CheckPorts and
    // WritePorts.
    ui.m_pPPortLabel->hide();
    ui.m_pPPortLEdit->hide();
    // The management port the client reaches the server on (11119 unless the site names
    // another).
    ui.m_pPPortLEdit->setText(
        QString::number(m_context.ModuleContext().GetServerPorts().SMSState));

    // The ports come once the server has answered; until then the fields stay empty.
    CDeviceCallQueue::Of(this)
        .Call([hSMS] { return CSmsEditCase::ReadPorts(hSMS); })
        .OnResult([this](const CSmsEditCase::ReadOutcome& read) {
            // read.error packs two 32-bit values: the upper half is passed as the error kind, the
            // lower half as the code. With 0x0000000200000005 that gives 2 and 5.
            if (!read.read && !m_hSMS.Empty())
                m_context.Business()->ShowErrorCode(static_cast<int>(read.error >> 32),
                                                    static_cast<int>(read.error & 0xFFFFFFFFu),
                                                    ServerName(), QString(), parentWidget());
            m_pForm->m_pListenLEdit->setText(QString::number(read.ports.listen));
            m_pForm->m_pUPoolLEdit->setText(QString::number(read.ports.upper));
            m_pForm->m_pLPoolLEdit->setText(QString::number(read.ports.lower));
        })
        .Start();

    m_pGroups = new GroupComboModel(false);
    m_pGroups->setParent(this);
    m_pGroups->SetSourceModel(GroupModel());
    ui.m_pcombGroup->setModel(m_pGroups);
    m_bindings.clear();
    // Connected after setModel, so index changes made while the model is attached do not reach the
    // slot; GroupComboSelected(0) below does the first fill instead.
    connect(ui.m_pcombGroup, &QComboBox::currentIndexChanged, this,
            &CSMSConfigDlg::GroupComboSelected);
    ui.m_ptableCamera->SetHeaderLabels({tr("All")});
    ui.m_ptableCamera->SetHeaderCheckState(0, false);
    GroupComboSelected(0);
}

CSMSConfigDlg::~CSMSConfigDlg() = default;

CGroupModel* CSMSConfigDlg::GroupModel() const
{
    return dynamic_cast<CGroupModel*>(m_context.Models()->GetModel(MODEL_GROUP));
}

QString CSMSConfigDlg::ServerName() const
{
    const std::shared_ptr<CSMS> pSMS = m_hSMS.Lock();
    return pSMS != nullptr ? CharArrayToQString(pSMS->GetSMSInfo()->Name) : QString();
}

void CSMSConfigDlg::GroupComboSelected(int)
{
    // The keys are rows of the former group and would point at other cameras in the new one. Ticks
    // not yet saved go with them.
    m_bindings.clear();
    RefreshCameraList();
}

void CSMSConfigDlg::RefreshCameraList()
{
    m_groupRow = m_pForm->m_pcombGroup->currentIndex();
    FillCameraTable();
}

void CSMSConfigDlg::FillCameraTable()
{
    CGroupModel* pModel = GroupModel();
    if (pModel == nullptr)
        return;
    const QModelIndex group = pModel->index(m_groupRow, 0);
    if (!group.isValid())
        return;
    // -1 stands for a server that is gone; the test below then leaves the cameras unticked.
    int serverLsh = -1;
    if (const std::shared_ptr<CSMS> pSMS = m_hSMS.Lock())
        serverLsh = pSMS->GetSMSInfo()->LSH;
    CTableView* pTable = m_pForm->m_ptableCamera;
    pTable->ClearAll();
    for (int child = 0;; ++child) {
        const QModelIndex item = pModel->index(child, 0, group);
        if (!item.isValid())
            break;
        if (item.data(ResourceModel::ItemTypeRole).toInt() != kCameraKind)
            continue;
        const std::shared_ptr<CStream> pStream = pModel->GetStream(m_groupRow, child).Lock();
        if (pStream == nullptr)
            continue;
        const bool bound = serverLsh != -1 && pStream->GetStreamInfo().SMSLSH == serverLsh;
        const QString name = item.data(Qt::DisplayRole).toString();
        const int row = pTable->AppendRow();
        pTable->SetItemText(row, 0, name);
        // Camera names are the operator's text: shown as typed, never as markup.
        pTable->SetItemData(row, 0, UiToolkit::PlainToolTip(name), Qt::ToolTipRole);
        pTable->SetItemCheckState(row, 0, bound);
        // Table rows and child rows drift apart once an item is skipped: if child 0 is no camera,
        // children 1 and 2 land in table rows 0 and 1. The child row is kept with the item so that
        // CollectCameraChecks can find the right camera.
        pTable->SetItemData(row, 0, child, Qt::UserRole);
        if (bound)
            m_bindings[static_cast<unsigned int>(child)] = true;
    }
}

// Ticked cameras are set to true; unticked ones are set to false only if the map already holds
// them. A camera that was never ticked gets no entry, so StoreBindings leaves it alone and does
// not cut its link to another server. With {1: true}, unticking child 1 and ticking child 2 gives
// {1: false, 2: true}.
void CSMSConfigDlg::CollectCameraChecks()
{
    CTableView* pTable = m_pForm->m_ptableCamera;
    for (int row = 0; row < pTable->GetRowCount(); ++row) {
        const bool checked =
            pTable->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
        const auto child = pTable->GetItemData(row, 0, Qt::UserRole).toUInt();
        const auto it = m_bindings.find(child);
        if (checked)
            m_bindings[child] = true;
        else if (it != m_bindings.end() && it->second)
            it->second = false;
    }
}

CSmsEditCase::Ports CSMSConfigDlg::EditedPorts() const
{
    CSmsEditCase::Ports ports;
    ports.listen = PortOf(m_pForm->m_pListenLEdit);
    ports.upper = PortOf(m_pForm->m_pUPoolLEdit);
    ports.lower = PortOf(m_pForm->m_pLPoolLEdit);
    ports.privatePort = PortOf(m_pForm->m_pPPortLEdit);
    return ports;
}

// Collects the ticks first, even when the answer is settled without them, because StoreBindings
// later relies on the map. An empty handle or a failed read leaves no ports to compare with, so it
// counts as a change. The private port is not compared, as its field is hidden.
bool CSMSConfigDlg::HasChanges(const CSmsEditCase::ReadOutcome& server)
{
    const std::map<unsigned int, bool> before = m_bindings;
    CollectCameraChecks();
    if (m_hSMS.Empty() || !server.read)
        return true;
    const CSmsEditCase::Ports edited = EditedPorts();
    if (edited.listen != server.ports.listen || edited.upper != server.ports.upper
        || edited.lower != server.ports.lower)
        return true;
    return m_bindings != before;
}

void CSMSConfigDlg::ShowPortProblem(CSmsEditCase::PortProblem problem)
{
    m_pForm->m_ptabWidget->setCurrentIndex(0);
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    switch (problem) {
    case CSmsEditCase::PortProblem::PoolReversed:
        pBusiness->ShowEventInformation(tr("Save port pool parameters failed!"), this);
        break;
    case CSmsEditCase::PortProblem::PoolTooNarrow:
        pBusiness->ShowInformation(tr("PortPool interval can not be less than 200."), this);
        break;
    case CSmsEditCase::PortProblem::ListenTooLow: {
        // The one problem shown at its field, with focus and a tip; the others concern how two
        // ports relate and go through the business interface.
        QLineEdit* pEdit = m_pForm->m_pListenLEdit;
        pEdit->setFocus();
        CToolTip::showText(pEdit->mapToGlobal(QPoint(0, 0)),
                           tr("Port No. ranges from 554 to 65535."), nullptr);
        break;
    }
    case CSmsEditCase::PortProblem::ListenIsPrivate:
        pBusiness->ShowInformation(tr("Listen port cannot be same as private port."), this);
        break;
    case CSmsEditCase::PortProblem::None:
        break;
    }
}

// Cameras stored before a missing one keep their new server, so a true result does not mean that
// the whole map was written.
bool CSMSConfigDlg::StoreBindings()
{
    CGroupModel* pModel = GroupModel();
    if (pModel == nullptr)
        return false;
    bool stored = false;
    for (const auto& [child, bound] : m_bindings) {
        const CHandle<CStream> hStream = pModel->GetStream(m_groupRow, static_cast<int>(child));
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        // A camera gone meanwhile ends the step.
        if (pStream == nullptr)
            break;
        const int before = pStream->GetStreamInfo().SMSLSH;
        // An unticked camera is given the empty handle, that is, no server. Comparing SMSLSH
        // afterwards shows whether the call changed anything, so rebinding to the same server does
        // not count.
        pStream->SetSMS(bound ? m_hSMS : CHandle<CSMS>());
        stored = stored || pStream->GetStreamInfo().SMSLSH != before;
    }
    return stored;
}

void CSMSConfigDlg::accept()
{
    // A confirm during a read or a save is dropped, so two saves cannot overlap.
    if (IsBusy())
        return;
    // The server is asked again: what it runs with now decides what changed.
    RunBehindBusyDialog(this, [hSMS = m_hSMS] { return CSmsEditCase::ReadPorts(hSMS); }, this)
        .OnResult([this](const CSmsEditCase::ReadOutcome& server) { Save(server); })
        .Start();
}

void CSMSConfigDlg::Save(const CSmsEditCase::ReadOutcome& server)
{
    if (!HasChanges(server)) {
        // Named with the class: a plain accept() would call the override and ask the server again.
        QDialog::accept();
        return;
    }
    // Every setting is checked before anything is stored.
    const CSmsEditCase::Ports ports = EditedPorts();
    const CSmsEditCase::PortProblem problem = CSmsEditCase::CheckPorts(ports);
    if (problem != CSmsEditCase::PortProblem::None) {
        ShowPortProblem(problem);
        return;
    }
    // The camera links are stored before the ports are sent and are not taken back if the write
    // fails. The flag is carried along so that the failure message can say they were saved.
    const bool bindingsStored = StoreBindings();
    RunBehindBusyDialog(
        this, [hSMS = m_hSMS, ports] { return CSmsEditCase::WritePorts(hSMS, ports); }, this)
            .OnResult([this, bindingsStored](const CSmsEditCase::WriteOutcome& written) {
                if (written.written) {
                    QDialog::accept();
                    m_context.Business()->ShowInformation(
                        tr("Save successful. It will take effect after reconnecting."), nullptr);
                    return;
                }
                QString second = tr("Remote config failed!");
                if (bindingsStored)
                    second += " " + tr("The cameras' stream media server settings were saved.");
                const QString name = ServerName();
                reject();
                m_context.Business()->ShowErrorCode(static_cast<int>(written.error >> 32),
                                                    static_cast<int>(written.error & 0xFFFFFFFFu),
                                                    name, second, this);
            })
            // What the server took is unknown: the dialog stays open to save again.
            .OnEnd([this](DeviceCallEnd end) {
                ReportUnanswered(m_context.Business(), ServerName(), end, this);
            })
            .Start();
}
