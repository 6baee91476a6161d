/*
 * Runs the RAID configuration dialog, whose pages for disks, arrays, virtual disks and the adapter
 * are read from the device again when their tab is opened. Device work goes through m_pCalls as a
 * lambda that does not capture the dialog; the answer comes back in OnResult, which stores lists
 * in m_logic and fills the tables from there. Buttons act on the current table row after m_logic
 * has checked it. Rescan and unplug states take another path, through a shared relay and queued
 * signals. SetRaidAbility must come before InitByAbility, which reads what it stored.
 */
#include "RaidConfigDlg.h"
#include "ui_RaidConfigDlg.h"

#include "ArrayQuickConfigDlg.h"
#include "CreateArrayDlg.h"
#include "CreateVirtualDiskDlg.h"
#include "MigrateArrayDlg.h"
#include "RaidMessages.h"
#include "RebuildArrayDlg.h"
#include "SetSpareDlg.h"

#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include <QCheckBox>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <utility>

using namespace Vantic;

// The link from the device library's report thread to the dialog. The thread only posts
// through it; the dialog detaches it first thing in its destructor, so a late report finds
// nobody and is dropped.
class CRaidConfigDlg::CStateRelay
{
public:
    explicit CStateRelay(CRaidConfigDlg* pDialog)
        : m_pDialog(pDialog)
    {
    }
    // Waits for a Post that holds the mutex, so once this returns no thread is still using the
    // dialog pointer. Signals already queued by then are dropped by Qt when the dialog object is
    // destroyed.
    void Detach()
    {
        QMutexLocker lock(&m_mutex);
        m_pDialog = nullptr;
    }
    // Runs on the report thread, possibly while the dialog is being closed. The mutex stays locked
    // across invokeMethod, because releasing it after the null test would let the dialog vanish
    // before the event is queued. The queued connection does not wait for the GUI thread, so
    // Detach cannot deadlock with it. The signal names are looked up at run time: renaming
    // RescanInfo or UnplugSavelyInfo without changing these strings still compiles, but nothing is
    // delivered.
    void Post(bool rescan, long state)
    {
        QMutexLocker lock(&m_mutex);
        if (m_pDialog == nullptr)
            return;
        // By name, with the state copied inside Qt: nothing built here is read on the GUI
        // thread, where the signal goes out.
        QMetaObject::invokeMethod(m_pDialog, rescan ? "RescanInfo" : "UnplugSavelyInfo",
                                  Qt::QueuedConnection, Q_ARG(long, state));
    }

private:
    // Guards m_pDialog, which the GUI thread clears and the report thread reads.
    QMutex m_mutex;
    CRaidConfigDlg* m_pDialog = nullptr; // not owned; null once detached
};

// The order matters: the queue gets its login before the first read is started, and the form is
// set up before InitTables and InitAdapterPage, which use its widgets. The ability is not known
// yet at this point; SetRaidAbility and InitByAbility bring it in afterwards.
CRaidConfigDlg::CRaidConfigDlg(CUiContext& context, int userID, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CRaidConfigDlgClass>())
    , m_pMessages(std::make_unique<CRaidMessages>(context))
    , m_pCalls(new CDeviceCallQueue(this))
    , m_pRelay(std::make_shared<CStateRelay>(this))
{
    // Its calls go under the device's login of their start.
    m_pCalls->SetLogin(userID);
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    f.setupUi(GetContentFrame());
    setFixedSize(650, 535);
    ShowCloseBtn(true);
    // The close button must not close by itself, because OnClose has to ask m_logic first whether
    // closing is allowed.
    SetCloseBtnCloses(false);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CRaidConfigDlg::OnClose);
    // Confirm and Cancel close only what may close: not while the device works for it.
    SetConfirmAccepts(false);
    SetCancelRejects(false);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CRaidConfigDlg::OnClose);
    connect(CancelButton(), &QAbstractButton::clicked, this, &CRaidConfigDlg::OnClose);

    InitTables();
    InitAdapterPage();
    connect(this, &CRaidConfigDlg::RescanInfo, this, &CRaidConfigDlg::OnRescanInfo);
    connect(this, &CRaidConfigDlg::UnplugSavelyInfo, this, &CRaidConfigDlg::OnUnplugSavelyInfo);

    // The callback ignores its flag, so the disk list is read even when the device answered the
    // array read with an error. It runs from OnResult only, so an array read that ends without an
    // answer does not start the disk refresh.
    ReadArrayList([this](bool) { RefreshPhysicalDisks(); });
    // Connected before the index is set: if the form comes up on another page, the change to
    // PageDisks also triggers the refresh of that page. If PageDisks is already current, Qt emits
    // nothing and the read above does the work.
    connect(f.m_pRaidConfigTableWgt, &QTabWidget::currentChanged, this,
            &CRaidConfigDlg::OnTabWidgetChanged);
    f.m_pRaidConfigTableWgt->setCurrentIndex(PageDisks);
}

// Cuts the ways in which outside work can reach the dialog before its members are destroyed. The
// relay itself may live on, since the report callbacks hold shared references to it.
CRaidConfigDlg::~CRaidConfigDlg()
{
    // Comes before the watches are released, so that a report arriving while they shut down is
    // dropped instead of being queued for a dialog that is going away.
    m_pRelay->Detach();
    m_pRescanWatch.reset();
    m_pUnplugWatch.reset();
    // An upgrade still being followed holds a handle in the device library. Closing it runs
    // detached, because the dialog and its queue will be gone by then; for the same reason the
    // lambda gets a copy of the handle and not this.
    if (m_upgradeHandle >= 0) {
        const int handle = m_upgradeHandle;
        RunDeviceWorkDetached([handle] { CDeviceMaintenanceAccess::CloseUpgrade(handle); });
    }
}

void CRaidConfigDlg::InitTables()
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    // Sets up one table. The widths are matched to the columns by position, so each list needs its
    // numbers in the order of its labels.
    const auto setUp = [](CTableView* pTable, const QStringList& labels,
                          std::initializer_list<int> widths) {
        pTable->SetHeaderLabels(labels);
        int column = 0;
        for (int width : widths)
            pTable->setColumnWidth(column++, width);
        // Runs after the fixed widths are set, because it may widen a column whose translated
        // header needs more room than the number given.
        pTable->WidenColumnsToHeaders();
        pTable->setRootIsDecorated(false);
    };
    setUp(f.m_pPhysicalDiskList,
          {tr("HDD No."), tr("Capacity(GB)"), tr("Array"), tr("Type"), tr("Status"), tr("Serial No.")},
          {80, 100, 100, 80, 80, 140});
    setUp(f.m_pArrayList,
          {tr("Index"), tr("Name"), tr("Free Space(GB)/Capacity(GB)"), tr("Physical Disk"),
           tr("Spare Disk"), tr("Status"), tr("Type"), tr("Task")},
          {40, 80, 100, 80, 60, 60, 60, 80});
    setUp(f.m_pVirtualDiskList,
          {tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Array"), tr("Status"), tr("Type"),
           tr("Task")},
          {40, 100, 100, 80, 80, 80, 80});

    connect(f.m_pQuickCfgBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnQuickConfigClick);
    connect(f.m_pCreateArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnCreateArrayClick);
    connect(f.m_pSetSpareBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnSetSpareClick);
    // The selection signals belong to the selection model the table has now. Giving the table
    // another model later would leave this connection on the old one, and the buttons would stop
    // following the selection.
    connect(f.m_pPhysicalDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnPhysicalDiskSelectionChanged);
    connect(f.m_pBtnRescan, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnRescan);
    connect(f.m_pDeleteArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnDeleteArray);
    connect(f.m_pRebuildArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnRebuildArray);
    connect(f.m_pMigrateArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnMigrateArray);
    connect(f.m_pCreateVDBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnCreateVirtualDisk);
    connect(f.m_pArrayList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnArraySelectionChanged);
    connect(f.m_pBtnUnplugSavely, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnUnplugSavely);
    connect(f.m_pFixBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnFixVirtualDisk);
    connect(f.m_pDeleteVDBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnDeleteVirtualDisk);
    connect(f.m_pVirtualDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnVirtualDiskSelectionChanged);
}

void CRaidConfigDlg::InitAdapterPage()
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    f.m_pUpgradeFileCmb->SetPathType(CPathComboBox::OpenFile);
    f.m_pUpgradeFileCmb->SetCaption(tr("Open Upgrade File"));
    f.m_pUpgradeFileCmb->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;")
                                   + tr("Upgrade Files") + QStringLiteral(" (*.qov)"));
    // Only created and connected here. OnUpgradeClick starts it once the device has accepted an
    // upgrade, and OnUpgradeTimer stops it when the upgrade has ended.
    m_pUpgradeTimer = new QTimer(this);
    connect(m_pUpgradeTimer, &QTimer::timeout, this, &CRaidConfigDlg::OnUpgradeTimer);
    // ApplyRaidAbility removes this connection again when the device does not report the
    // auto-rebuild ability.
    connect(f.m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
            &CRaidConfigDlg::OnAutoRebuildStateChanged);
    connect(f.m_pUpgradeBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnUpgradeClick);
}

// Stores the ability and the error code of its retrieval without touching a widget. InitByAbility
// then either applies the ability or shows this error code, so it has to be called afterwards.
void CRaidConfigDlg::SetRaidAbility(const RaidAbility* ability, int abilityError)
{
    m_logic.SetAbility(ability);
    m_abilityError = abilityError;
}

void CRaidConfigDlg::SetRaidLevelMask(int mask)
{
    m_logic.SetLevelMask(mask);
}

// Hides the optional widgets first and lets ApplyRaidAbility show again those the device supports.
// If the ability is not valid, they stay hidden and the stored error code is shown in a message.
void CRaidConfigDlg::InitByAbility(bool hideInterfaceType)
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    m_hideInterfaceType = hideInterfaceType;
    for (QWidget* pWidget : {static_cast<QWidget*>(f.m_pBtnUnplugSavely),
                             static_cast<QWidget*>(f.m_pBtnRescan),
                             static_cast<QWidget*>(f.m_plabelArray), static_cast<QWidget*>(f.m_pLabelArrayNum),
                             static_cast<QWidget*>(f.m_plabelVD), static_cast<QWidget*>(f.m_pLabelVDNumber)})
        pWidget->hide();
    if (hideInterfaceType) {
        f.m_plabelInterType->hide();
        f.m_pInterfaceTypeLabel->hide();
    }
    if (m_logic.AbilityValid()) {
        ApplyRaidAbility();
        return;
    }
    m_pMessages->Information(tr("Failure to obtain raid capability set! Error code:")
                                 + QString::number(m_abilityError),
                             this);
}

// Dereferences the ability without a test, so it may run only after AbilityValid has returned
// true, as InitByAbility ensures. Features with a presence flag are shown or hidden by it; the two
// maximum counts are shown whenever the ability is valid.
void CRaidConfigDlg::ApplyRaidAbility()
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    const RaidAbility& ability = *m_logic.Ability();
    f.m_pAutoRebuildCheckBtn->setEnabled(ability.RaidAutoRebuild.present);
    // Without the ability the box is disabled for the user, but ShowAdapterInfo may still check or
    // uncheck it in code. Disconnecting keeps such a change from reaching
    // OnAutoRebuildStateChanged, which writes to the device.
    if (!ability.RaidAutoRebuild.present)
        disconnect(f.m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
                   &CRaidConfigDlg::OnAutoRebuildStateChanged);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(f.m_plabelUpdate), static_cast<QWidget*>(f.m_pline),
          static_cast<QWidget*>(f.m_plabelUpdateFile), static_cast<QWidget*>(f.m_plabelProgress),
          static_cast<QWidget*>(f.m_pUpgradeProgressBar), static_cast<QWidget*>(f.m_pUpgradeFileCmb),
          static_cast<QWidget*>(f.m_pUpgradeBtn)})
        pWidget->setVisible(ability.AdapterUpgrade.present);
    // Visibility follows the ability and is set once here, while the enabled state follows the
    // selection in SetPageButtonsEnabled. A hidden button may therefore be enabled without being
    // reachable.
    f.m_pRebuildArrayBtn->setVisible(ability.RebuildArray.present);
    f.m_pMigrateArrayBtn->setVisible(ability.MigrateArray.present);
    // Modes the device does not list leave m_raidModes as it was.
    if (ability.RaidMode.present)
        m_raidModes.assign(ability.RaidMode.values.begin(), ability.RaidMode.values.end());
    f.m_pBtnUnplugSavely->setVisible(ability.StopArray.present);
    f.m_pBtnRescan->setVisible(ability.ScanArray.present);
    for (QWidget* pWidget : {static_cast<QWidget*>(f.m_plabelArray), static_cast<QWidget*>(f.m_pLabelArrayNum),
                             static_cast<QWidget*>(f.m_plabelVD), static_cast<QWidget*>(f.m_pLabelVDNumber)})
        pWidget->show();
    f.m_pLabelArrayNum->setText(QString::number(ability.MaxArrayCount));
    f.m_pLabelVDNumber->setText(QString::number(ability.MaxCreateVdCount));
}

// Opening a page reads it from the device again, so changes made elsewhere in the meantime show up
// when the user comes back to it.
void CRaidConfigDlg::OnTabWidgetChanged(int index)
{
    switch (index) {
    case PageDisks: RefreshPhysicalDisks(); break;
    case PageArrays: RefreshArrays(); break;
    case PageVirtualDisks: RefreshVirtualDisks(); break;
    case PageAdapter: RefreshAdapter(); break;
    default: break;
    }
}

// The end handler for plain reads. Only a time-out gives a message; other ends pass silently. The
// callback given to the read is not run in either case, so steps that depend on the data do not
// happen.
std::function<void(DeviceCallEnd)> CRaidConfigDlg::Unanswered()
{
    // A call that did not answer leaves the page as it was; the time-out is said.
    return [this](DeviceCallEnd end) {
        if (end == DeviceCallEnd::TimedOut)
            m_pMessages->Failure(CDeviceCallQueue::NoAnswerText(), this);
    };
}

// The end handler for calls that change something. The three arguments are copied into the
// handler, because it runs long after the caller's temporaries are gone. CRaidMessages picks the
// message from the way the call ended, and gets the same texts and follow-up step as the answered
// case.
DeviceCallEndHandler CRaidConfigDlg::Unconfirmed(const QString& failure, const QString& success,
                                                 std::function<void()> then)
{
    // A change whose wait ended may still take effect, or never left; the lists stay.
    return [this, failure, success, then](DeviceCallEnd end, const CDeviceCallToken& call) {
        m_pMessages->Unconfirmed(end, call, this, failure, success, then);
    };
}

// ---- Lists ----

void CRaidConfigDlg::ReadPhysicalDiskList(std::function<void(bool)> then)
{
    using Read = std::pair<RaidResult, std::shared_ptr<Raid::DiskListBlock>>;
    // The lambda fills a block of its own and touches no member; m_logic changes only in OnResult.
    // The block travels as a shared pointer, so the result can be passed on without copying the
    // whole list.
    m_pCalls
        ->Call([](const CDeviceCallToken& call) {
            auto pBlock = std::make_shared<Raid::DiskListBlock>();
            return Read(CRaidAccess::ReadDisks(call.Login(), *pBlock), pBlock);
        })
        .OnResult([this, then = std::move(then)](Read read) {
            if (read.first.ok)
                m_logic.SetDisks(*read.second);
            else
                m_pMessages->FailureWithError(tr("Failed to get the information of physical disk!"),
                                              read.first.error, this);
            if (then)
                then(read.first.ok);
        })
        .OnEnd(Unanswered())
        .Start();
}

// The counterpart of ReadPhysicalDiskList for arrays, with the same contract for then. The
// matching signature lets ShowWatchState take either of them as a member pointer.
void CRaidConfigDlg::ReadArrayList(std::function<void(bool)> then)
{
    using Read = std::pair<RaidResult, std::shared_ptr<Raid::ArrayListBlock>>;
    m_pCalls
        ->Call([](const CDeviceCallToken& call) {
            auto pBlock = std::make_shared<Raid::ArrayListBlock>();
            return Read(CRaidAccess::ReadArrays(call.Login(), *pBlock), pBlock);
        })
        .OnResult([this, then = std::move(then)](Read read) {
            if (read.first.ok)
                m_logic.SetArrays(*read.second);
            else
                m_pMessages->FailureWithError(tr("Failed to get the information of array!"),
                                              read.first.error, this);
            if (then)
                then(read.first.ok);
        })
        .OnEnd(Unanswered())
        .Start();
}

// Replaces the whole content of the table, so the current row is lost and callers select row 0
// again where they need one. Rows may have different lengths; only the cells present are written.
// An empty list leaves an empty table.
void CRaidConfigDlg::ShowTable(CTableView* pTable, const std::vector<QStringList>& rows)
{
    pTable->ClearAll();
    for (const QStringList& cells : rows) {
        const int row = pTable->AppendRow();
        for (int column = 0; column < cells.size(); ++column)
            pTable->SetItemText(row, column, cells[column]);
    }
    // A column is at least as wide as its header and its texts, so that none is cut.
    pTable->WidenColumnsToContents();
}

// Switches the buttons of one page together. The adapter page has no entry, so the list stays
// empty and the call does nothing for it.
void CRaidConfigDlg::SetPageButtonsEnabled(Page page, bool enabled)
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    std::vector<QWidget*> buttons;
    switch (page) {
    case PageDisks:
        buttons = {f.m_pQuickCfgBtn, f.m_pCreateArrayBtn, f.m_pSetSpareBtn, f.m_pBtnRescan};
        break;
    case PageArrays:
        buttons = {f.m_pDeleteArrayBtn, f.m_pRebuildArrayBtn, f.m_pMigrateArrayBtn, f.m_pCreateVDBtn,
                   f.m_pBtnUnplugSavely};
        break;
    case PageVirtualDisks:
        buttons = {f.m_pFixBtn, f.m_pDeleteVDBtn};
        break;
    default:
        break;
    }
    for (QWidget* pButton : buttons)
        pButton->setEnabled(enabled);
}

// Buttons are disabled before the read starts, so that no click acts on rows about to be replaced.
// They come back through UpdatePhysicalDiskButtons once a row is selected; an empty list or an
// error leaves them disabled. The optional then runs after any answer, good or bad, but not when
// the device gives none.
void CRaidConfigDlg::RefreshPhysicalDisks(std::function<void()> then)
{
    SetPageButtonsEnabled(PageDisks, false);
    ReadPhysicalDiskList([this, then = std::move(then)](bool ok) {
        Ui_CRaidConfigDlgClass& f = *m_pForm;
        f.m_pRaidConfigTableWgt->currentWidget()->setEnabled(ok);
        if (ok) {
            ShowTable(f.m_pPhysicalDiskList, m_logic.DiskRows());
            if (f.m_pPhysicalDiskList->GetRowCount() > 0) {
                // Selecting the first cell gives the buttons a row to work on. They are updated by
                // a direct call as well, so that their state does not depend on whether the
                // selection signal fires.
                f.m_pPhysicalDiskList->setCurrentIndex(f.m_pPhysicalDiskList->GetIndex(0, 0));
                UpdatePhysicalDiskButtons();
            }
        }
        if (then)
            then();
    });
}

// Follows the same steps as RefreshPhysicalDisks: buttons off, read, fill, select the first row,
// buttons on. After an error the table keeps its old rows, but the page is disabled and its
// buttons stay off.
void CRaidConfigDlg::RefreshArrays()
{
    SetPageButtonsEnabled(PageArrays, false);
    ReadArrayList([this](bool ok) {
        Ui_CRaidConfigDlgClass& f = *m_pForm;
        f.m_pRaidConfigTableWgt->currentWidget()->setEnabled(ok);
        if (!ok)
            return;
        ShowTable(f.m_pArrayList, m_logic.ArrayRows());
        if (f.m_pArrayList->GetRowCount() > 0) {
            f.m_pArrayList->setCurrentIndex(f.m_pArrayList->GetIndex(0, 0));
            UpdateArrayButtons();
        }
    });
}

// Reads the virtual disks in one call of its own, with the buttons off until a row is selected
// again. On an error the function returns before m_logic is changed, so the list held there and
// the rows in the table still match.
void CRaidConfigDlg::RefreshVirtualDisks()
{
    SetPageButtonsEnabled(PageVirtualDisks, false);
    using Read = std::pair<RaidResult, std::shared_ptr<Raid::VirtualDiskListBlock>>;
    m_pCalls
        ->Call([](const CDeviceCallToken& call) {
            auto pBlock = std::make_shared<Raid::VirtualDiskListBlock>();
            return Read(CRaidAccess::ReadVirtualDisks(call.Login(), *pBlock), pBlock);
        })
        .OnResult([this](Read read) {
            Ui_CRaidConfigDlgClass& f = *m_pForm;
            f.m_pRaidConfigTableWgt->currentWidget()->setEnabled(read.first.ok);
            if (!read.first.ok) {
                m_pMessages->FailureWithError(tr("Failed to get the information of virtual disk!"),
                                              read.first.error, this);
                return;
            }
            m_logic.SetVirtualDisks(*read.second);
            ShowTable(f.m_pVirtualDiskList, m_logic.VirtualDiskRows());
            if (f.m_pVirtualDiskList->GetRowCount() > 0) {
                f.m_pVirtualDiskList->setCurrentIndex(f.m_pVirtualDiskList->GetIndex(0, 0));
                UpdateVirtualDiskButtons();
            }
        })
        .OnEnd(Unanswered())
        .Start();
}

// Gives the bare table row, or -1 when nothing is current. Callers pass it through the row
// functions of m_logic before using it as an index, and treat a negative answer as no selection.
int CRaidConfigDlg::CurrentRow(CTableView* pTable) const
{
    const QModelIndex current = pTable->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Sets the text and state of the spare button from the selected disk. OnSetSpareClick asks
// SpareButtonFor again with the same rule, so the click does what the text says. Without a valid
// row nothing changes, which after a refresh means that the buttons stay disabled.
void CRaidConfigDlg::UpdatePhysicalDiskButtons()
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    const int row = m_logic.DiskRow(CurrentRow(f.m_pPhysicalDiskList));
    if (row < 0)
        return;
    switch (m_logic.SpareButtonFor(row)) {
    case CRaidConfigLogic::SpareButton::NonSpare:
        f.m_pSetSpareBtn->setEnabled(true);
        f.m_pSetSpareBtn->setText(tr("Non-Spare"));
        break;
    case CRaidConfigLogic::SpareButton::SetSpare:
        f.m_pSetSpareBtn->setEnabled(true);
        f.m_pSetSpareBtn->setText(tr("Set Spare"));
        break;
    case CRaidConfigLogic::SpareButton::Disabled:
        f.m_pSetSpareBtn->setEnabled(false);
        f.m_pSetSpareBtn->setText(tr("Set Spare"));
        break;
    }
    // These three do not depend on which disk is selected; a valid row only shows that a list has
    // been read.
    f.m_pQuickCfgBtn->setEnabled(true);
    f.m_pCreateArrayBtn->setEnabled(true);
    f.m_pBtnRescan->setEnabled(true);
}

// The buttons of the array page act on one array, so they are enabled or disabled together by
// whether a valid row is selected.
void CRaidConfigDlg::UpdateArrayButtons()
{
    SetPageButtonsEnabled(PageArrays, m_logic.ArrayRow(CurrentRow(m_pForm->m_pArrayList)) >= 0);
}

void CRaidConfigDlg::UpdateVirtualDiskButtons()
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    const int row = m_logic.VirtualDiskRow(CurrentRow(f.m_pVirtualDiskList));
    f.m_pDeleteVDBtn->setEnabled(row >= 0);
    // CanFix is also called with a negative row when nothing is selected, so it has to accept one.
    f.m_pFixBtn->setEnabled(m_logic.CanFix(row));
}

void CRaidConfigDlg::OnPhysicalDiskSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdatePhysicalDiskButtons();
}

void CRaidConfigDlg::OnArraySelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateArrayButtons();
}

void CRaidConfigDlg::OnVirtualDiskSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateVirtualDiskButtons();
}

// Runs a dialog modally, deletes it and returns its result, or kGone when this dialog was
// destroyed in the meantime. After kGone a caller must return without touching a member. Callers
// that only compare with QDialog::Accepted rely on kGone being a different value.
int CRaidConfigDlg::RunDialog(QDialog* pDialog)
{
    // The modal loop handles events, so both dialogs may be destroyed before it returns; the child
    // goes with its parent. The two QPointers turn null in that case: deleting a null pointer does
    // nothing, and self tells the caller that the object is gone.
    const QPointer<CRaidConfigDlg> self(this);
    const QPointer<QDialog> dialog(pDialog);
    // A function set in m_runDialog takes the place of exec, and its return value is treated as
    // the dialog result.
    const int result = m_runDialog ? m_runDialog(*pDialog) : pDialog->exec();
    delete dialog.data();
    return self != nullptr ? result : kGone;
}

// ---- The disk page ----

void CRaidConfigDlg::OnQuickConfigClick()
{
    auto* pDialog = new CArrayQuickConfigDlg(m_context, m_pCalls->Login(), this);
    pDialog->SetTitle(tr("Quick Config"));
    // Refreshes whatever the result was, even after a cancel; only kGone prevents it.
    if (RunDialog(pDialog) != kGone)
        RefreshPhysicalDisks();
}

void CRaidConfigDlg::OnCreateArrayClick()
{
    // The dialog works on the disk list last read into m_logic, with no new read before it opens.
    // The list is read again after it closes, whether it was accepted or not.
    auto* pDialog = new CCreateArrayDlg(m_context, m_pCalls->Login(), m_logic.LevelMask(),
                                        m_logic.DiskBlock(), m_logic.Ability(), this);
    pDialog->SetTitle(tr("Create Array"));
    if (RunDialog(pDialog) != kGone)
        RefreshPhysicalDisks();
}

void CRaidConfigDlg::OnSetSpareClick()
{
    const int row = m_logic.DiskRow(CurrentRow(m_pForm->m_pPhysicalDiskList));
    if (row < 0)
        return;
    // Copied by value, because a refresh can replace the list in m_logic while the call is still
    // running.
    const Raid::PhysicalDisk disk = m_logic.Disks()[static_cast<std::size_t>(row)];
    switch (m_logic.SpareButtonFor(row)) {
    case CRaidConfigLogic::SpareButton::NonSpare: {
        Raid::SpareRequest request;
        request.disk = disk.number;
        request.arrayId = 0; // a zero-filled record with the disk and type 0
        request.type = Raid::SpareNone;
        // An answered refusal shows the error and leaves the table alone, while success reads the
        // disks again so that the row and the button show the new role. If the wait ends without
        // an answer, the same refresh is handed to Unconfirmed.
        m_pCalls
            ->Call([request](const CDeviceCallToken& call) {
                return CRaidAccess::SetSpare(call.Login(), request);
            })
            .OnResult([this](RaidResult result) {
                if (result.ok)
                    RefreshPhysicalDisks();
                else
                    m_pMessages->FailureWithError(tr("Failed to set the disk as Non-spare disk!"),
                                                  result.error, this);
            })
            .OnEnd(Unconfirmed(tr("Failed to set the disk as Non-spare disk!"), QString(),
                               [this] { RefreshPhysicalDisks(); }))
            .Start();
        break;
    }
    case CRaidConfigLogic::SpareButton::SetSpare:
        // The arrays are read first, because this page does not keep them current and the dialog
        // is built from the array list. After an error the dialog is not opened; ReadArrayList has
        // already shown the message. Only the disk number is captured, not the row, so a changed
        // list does not matter.
        ReadArrayList([this, number = disk.number](bool ok) {
            if (!ok)
                return;
            auto* pDialog = new CSetSpareDlg(m_context, m_pCalls->Login(), number,
                                             m_logic.ArrayBlock(), m_logic.Ability(), this);
            pDialog->SetTitle(tr("Set Spare"));
            if (RunDialog(pDialog) == QDialog::Accepted)
                RefreshPhysicalDisks();
        });
        break;
    case CRaidConfigLogic::SpareButton::Disabled:
        break;
    }
}

// Starts a rescan whose progress arrives later through OnRescanInfo. The error code stays unused
// here, because StartStateWatch goes by the reported states.
void CRaidConfigDlg::OnRescan()
{
    StartStateWatch(true, [](int userID, CRaidAccess::StateSink sink) {
        std::uint32_t error = 0;
        return CRaidAccess::StartRescan(userID, std::move(sink), &error);
    });
}

// Passes the widgets and functions of the disk page to ShowWatchState, the part shared with
// unplugging. Runs on the GUI thread through the queued signal.
void CRaidConfigDlg::OnRescanInfo(long state)
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    ShowWatchState(m_logic.OnRescanState(state), f.m_plabelRescanInfo, f.m_pPhysicalDiskList,
                   f.tab, &CRaidConfigDlg::ReadPhysicalDiskList, &CRaidConfigLogic::DiskRows);
}

// Starts a device action that reports its states over time. The flag rescan decides both which
// signal the relay sends and which member keeps the watch.
void CRaidConfigDlg::StartStateWatch(bool rescan, WatchStart start)
{
    // The report callback holds this shared pointer instead of the dialog, so the relay lives as
    // long as a report can come, even after the dialog is destroyed. The library's thread calls
    // nothing but Post.
    const std::shared_ptr<CStateRelay> pRelay = m_pRelay;
    m_pCalls
        ->Call([rescan, pRelay, start = std::move(start)](const CDeviceCallToken& call) {
            return start(call.Login(), [rescan, pRelay](std::uint32_t state) {
                // States may be posted before the watch below is stored, because they do not wait
                // for the answer of this call. Showing them does not need the watch.
                pRelay->Post(rescan, static_cast<long>(state));
            });
        })
        .OnResult([this, rescan](std::shared_ptr<CRaidAccess::CStateWatch> pWatch) {
            // The start's own result is not reported: the states tell the rest.
            if (pWatch != nullptr)
                (rescan ? m_pRescanWatch : m_pUnplugWatch) = std::move(pWatch);
        })
        .OnEnd(Unconfirmed(QString()))
        .Start();
}

// Shows one reported state: an empty text leaves the label as it is, and only a report with reread
// set clears the list and reads it again. The member pointers let one body serve both the disk
// list and the array list; read and rows must belong to the same list as pList.
void CRaidConfigDlg::ShowWatchState(const CRaidConfigLogic::StateReport& report, QLabel* pLabel,
                                    CTableView* pList, QWidget* pTab, ListRead read,
                                    ListRows rows)
{
    if (!report.text.isEmpty())
        pLabel->setText(report.text);
    if (!report.reread)
        return;
    // Cleared at once, so that rows from before the action are not offered while the new read is
    // running. If that read fails, the table stays empty and the page is disabled.
    pList->ClearAll();
    // The form's widgets live as long as this dialog, which the read's answer needs.
    (this->*read)([this, pList, pTab, rows](bool ok) {
        // The page is passed in rather than taken from the tab widget, since a report can arrive
        // while the user is looking at another page.
        pTab->setEnabled(ok);
        if (ok)
            ShowTable(pList, (m_logic.*rows)());
    });
}

// ---- The array page ----

void CRaidConfigDlg::OnDeleteArray()
{
    const int row = m_logic.ArrayRow(CurrentRow(m_pForm->m_pArrayList));
    if (row < 0)
        return;
    // The question comes before any device call, so declining it leaves both the device and the
    // lists untouched.
    if (!m_pMessages->Ask(tr("Delete Array"),
                          tr("Delete array will make all the data of the array lost,are you sure "
                             "you want to continue?"),
                          this))
        return;
    const std::uint16_t id = m_logic.Arrays()[static_cast<std::size_t>(row)].id;
    // Only the id goes into the call, so the work does not depend on the lists of the dialog. The
    // answered and the unanswered case get the same texts and the same refresh.
    m_pCalls
        ->Call([id](const CDeviceCallToken& call) {
            return CRaidAccess::DeleteArray(call.Login(), id);
        })
        .OnResult(m_pMessages->Reported(tr("Failed to delete array!"),
                                        tr("Delete array succeed."), this,
                                        [this] { RefreshArrays(); }))
        .OnEnd(Unconfirmed(tr("Failed to delete array!"), tr("Delete array succeed."),
                           [this] { RefreshArrays(); }))
        .Start();
}

void CRaidConfigDlg::OnRebuildArray()
{
    const int row = m_logic.ArrayRow(CurrentRow(m_pForm->m_pArrayList));
    if (row < 0)
        return;
    // A copy of the array, since the dialog opens only after a read and m_logic may hold another
    // list by then.
    const Raid::Array array = m_logic.Arrays()[static_cast<std::size_t>(row)];
    // The array page does not keep the disk list current, so it is read before the dialog is built
    // from it. An error ends here, with its message already shown.
    ReadPhysicalDiskList([this, array](bool ok) {
        if (!ok)
            return;
        auto* pDialog =
            new CRebuildArrayDlg(m_context, m_pCalls->Login(), array, m_logic.DiskBlock(), this);
        pDialog->SetTitle(tr("Rebuild Array"));
        if (RunDialog(pDialog) == QDialog::Accepted)
            RefreshArrays();
    });
}

// Works like OnRebuildArray: copy the array, read the disks, open the dialog, and refresh the
// arrays after an accept. The levels offered come from MigrateTargets for the present level of the
// array, so they are worked out from the copy.
void CRaidConfigDlg::OnMigrateArray()
{
    const int row = m_logic.ArrayRow(CurrentRow(m_pForm->m_pArrayList));
    if (row < 0)
        return;
    const Raid::Array array = m_logic.Arrays()[static_cast<std::size_t>(row)];
    ReadPhysicalDiskList([this, array](bool ok) {
        if (!ok)
            return;
        auto* pDialog =
            new CMigrateArrayDlg(m_context, m_pCalls->Login(), array, m_logic.DiskBlock(),
                                 m_logic.MigrateTargets(array.level), m_logic.Ability(), this);
        pDialog->SetTitle(tr("Migrate Array"));
        if (RunDialog(pDialog) == QDialog::Accepted)
            RefreshArrays();
    });
}

void CRaidConfigDlg::OnCreateVirtualDisk()
{
    const int row = m_logic.ArrayRow(CurrentRow(m_pForm->m_pArrayList));
    if (row < 0)
        return;
    const Raid::Array array = m_logic.Arrays()[static_cast<std::size_t>(row)];
    // Both reads travel back as one result, each with its own status, so that the answer can name
    // the one that failed.
    struct Read {
        RaidResult vds;
        RaidResult spaces;
        Raid::VirtualDiskListBlock vdBlock{};
        Raid::SpaceListBlock spaceBlock{};
    };
    m_pCalls
        ->Call([id = array.id](const CDeviceCallToken& call) {
            auto pRead = std::make_shared<Read>();
            pRead->vds = CRaidAccess::ReadVirtualDisks(call.Login(), pRead->vdBlock);
            // The free spaces are read only if the first read worked. The answer must therefore
            // test vds before spaces: after a failed first read, spaces holds just its initial
            // value and no device error.
            if (pRead->vds.ok)
                pRead->spaces = CRaidAccess::ReadSpaces(call.Login(), id, pRead->spaceBlock);
            return pRead;
        })
        .OnResult([this, array](std::shared_ptr<Read> pRead) {
            if (!pRead->vds.ok) {
                m_pMessages->FailureWithError(tr("Failed to get the information of virtual disk!"),
                                              pRead->vds.error, this);
                return;
            }
            if (!pRead->spaces.ok) {
                m_pMessages->FailureWithError(
                    tr("Failed to get array capacity allocation information!"), pRead->spaces.error,
                    this);
                return;
            }
            // Brings m_logic in line with the block the dialog is about to use.
            m_logic.SetVirtualDisks(pRead->vdBlock);
            auto* pDialog =
                new CCreateVirtualDiskDlg(m_context, m_pCalls->Login(), array, pRead->vdBlock,
                                          pRead->spaceBlock, m_logic.Ability(), this);
            pDialog->SetTitle(tr("Create Virtual Disk"));
            const int result = RunDialog(pDialog);
            // Tested before anything else, because every line after it uses members of this
            // dialog.
            if (result == kGone)
                return;
            if (result == QDialog::Accepted)
                RefreshArrays();
            Ui_CRaidConfigDlgClass& f = *m_pForm;
            // Refills the table from the list already held, after a cancel as well as after an
            // accept, and selects the first row. After an accept, the read started by
            // RefreshArrays replaces this content when it is answered.
            ShowTable(f.m_pArrayList, m_logic.ArrayRows());
            if (f.m_pArrayList->GetRowCount() > 0) {
                f.m_pArrayList->setCurrentIndex(f.m_pArrayList->GetIndex(0, 0));
                UpdateArrayButtons();
            }
        })
        .OnEnd(Unanswered())
        .Start();
}

void CRaidConfigDlg::OnUnplugSavely()
{
    const int row = m_logic.ArrayRow(CurrentRow(m_pForm->m_pArrayList));
    if (row < 0)
        return;
    const std::uint16_t id = m_logic.Arrays()[static_cast<std::size_t>(row)].id;
    // The id is copied into the start function, so the selection may change while the unplug is
    // running. Passing false sends the states to OnUnplugSavelyInfo.
    StartStateWatch(false, [id](int userID, CRaidAccess::StateSink sink) {
        std::uint32_t error = 0;
        return CRaidAccess::StartUnplug(userID, id, std::move(sink), &error);
    });
}

// The array page's counterpart of OnRescanInfo, with the array list, its page and its read
// function.
void CRaidConfigDlg::OnUnplugSavelyInfo(long state)
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    ShowWatchState(m_logic.OnUnplugState(state), f.m_plabelUnplugInfo, f.m_pArrayList, f.tab_2,
                   &CRaidConfigDlg::ReadArrayList, &CRaidConfigLogic::ArrayRows);
}

// ---- The virtual-disk page ----

void CRaidConfigDlg::OnFixVirtualDisk()
{
    const int row = m_logic.VirtualDiskRow(CurrentRow(m_pForm->m_pVirtualDiskList));
    if (row < 0)
        return;
    const std::uint16_t id = m_logic.VirtualDisks()[static_cast<std::size_t>(row)].id;
    m_pCalls
        ->Call([id](const CDeviceCallToken& call) {
            return CRaidAccess::RepairVirtualDisk(call.Login(), id);
        })
        .OnResult(m_pMessages->Reported(tr("Failed to fix virtual disk!"),
                                        tr("Fix virtual disk succeed."), this,
                                        [this] { RefreshVirtualDisks(); }))
        .OnEnd(Unconfirmed(tr("Failed to fix virtual disk!"), tr("Fix virtual disk succeed."),
                           [this] { RefreshVirtualDisks(); }))
        .Start();
}

void CRaidConfigDlg::OnDeleteVirtualDisk()
{
    const int row = m_logic.VirtualDiskRow(CurrentRow(m_pForm->m_pVirtualDiskList));
    if (row < 0)
        return;
    // Asked before the call is queued, as for arrays, because the call cannot be taken back once
    // it has reached the device.
    if (!m_pMessages->Ask(tr("Delete Virtual Disk"),
                          tr("Delete virtual disk will make all the data of the virtual disk "
                             "lost,are you sure you want to continue?"),
                          this))
        return;
    const std::uint16_t id = m_logic.VirtualDisks()[static_cast<std::size_t>(row)].id;
    m_pCalls
        ->Call([id](const CDeviceCallToken& call) {
            return CRaidAccess::DeleteVirtualDisk(call.Login(), id);
        })
        .OnResult(m_pMessages->Reported(tr("Failed to delete virtual disk!"),
                                        tr("Delete virtual disk succeed."), this,
                                        [this] { RefreshVirtualDisks(); }))
        .OnEnd(Unconfirmed(tr("Failed to delete virtual disk!"), tr("Delete virtual disk succeed."),
                           [this] { RefreshVirtualDisks(); }))
        .Start();
}

// ---- Closing ----

void CRaidConfigDlg::OnClose()
{
    // CanClose is the single gate for closing, and a running upgrade is reported to it through
    // SetUpgradeRunning. It calls done and not reject, because reject is overridden to call this
    // function and the two would call each other without end.
    if (m_logic.CanClose())
        done(QDialog::Rejected);
}

// QDialog calls reject for the Escape key and when the window is closed, so these ways out pass
// the same test as the buttons.
void CRaidConfigDlg::reject()
{
    OnClose();
}

// Covers Confirm and Cancel only. The title's close button and Escape stay active during an
// upgrade and are held back by CanClose.
void CRaidConfigDlg::SetClosingEnabled(bool enabled)
{
    ConfirmButton()->setEnabled(enabled);
    CancelButton()->setEnabled(enabled);
}

// ---- The adapter page ----

void CRaidConfigDlg::RefreshAdapter()
{
    using Read = std::pair<RaidResult, Raid::AdapterBlock>;
    m_pCalls
        ->Call([](const CDeviceCallToken& call) {
            Read read;
            read.first = CRaidAccess::ReadAdapter(call.Login(), read.second);
            return read;
        })
        .OnResult([this](Read read) {
            QWidget* pPage = m_pForm->tab_4;
            if (!read.first.ok) {
                m_pMessages->FailureWithError(tr("Failed to get the information of RAID adapter!"),
                                              read.first.error, this);
                pPage->setEnabled(false);
                return;
            }
            // Stored before ShowAdapterInfo runs, because that function decodes it, and setting
            // the box there makes OnAutoRebuildStateChanged compare with it. A failed read keeps
            // the previous record and disables the page.
            m_adapter = read.second;
            pPage->setEnabled(true);
            ShowAdapterInfo();
        })
        .OnEnd(Unanswered())
        .Start();
}

void CRaidConfigDlg::ShowAdapterInfo()
{
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    for (QLabel* pLabel : {f.m_pVersionLabel, f.m_pInterfaceNumLabel, f.m_pInterfaceTypeLabel,
                           f.m_pRaidTypeLabel, f.m_pMigrateSupportLabel, f.m_pExpandSupportLabel})
        pLabel->clear();
    f.m_pUpgradeProgressBar->setValue(0);
    const CRaidConfigLogic::AdapterView view = m_logic.Adapter(Raid::DecodeAdapter(m_adapter));
    f.m_pVersionLabel->setText(view.version);
    f.m_pInterfaceNumLabel->setText(view.interfaceCount);
    f.m_pInterfaceTypeLabel->setText(view.interfaceTypes);
    f.m_pRaidTypeLabel->setText(view.levels);
    f.m_pMigrateSupportLabel->setText(view.migrate);
    f.m_pExpandSupportLabel->setText(view.expand);
    // When the record does not tell, the box keeps the visibility it has. The check below uses
    // isHidden and not isVisible, since a widget on a page that is not showing counts as not
    // visible even if it was never hidden.
    if (view.autoRebuildVisibleKnown)
        f.m_pAutoRebuildCheckBtn->setVisible(view.autoRebuildVisible);
    // The box follows the record; its change finds the record equal and writes nothing.
    if (!f.m_pAutoRebuildCheckBtn->isHidden())
        f.m_pAutoRebuildCheckBtn->setChecked(view.autoRebuildChecked);
}

// Writes the adapter record when the user changes the box. The stored record is updated before the
// device answers, and the old one is kept in the lambdas for taking the change back.
void CRaidConfigDlg::OnAutoRebuildStateChanged()
{
    QCheckBox* pBox = m_pForm->m_pAutoRebuildCheckBtn;
    const bool on = pBox->isChecked();
    // A change made in code to match the record ends here, so only a real difference leads to a
    // write. With the record on and the box set to on, nothing is sent.
    if (Raid::DecodeAdapter(m_adapter).autoRebuild == on)
        return;
    const Raid::AdapterBlock before = m_adapter;
    m_adapter = Raid::WithAutoRebuild(m_adapter, on);
    // The call gets its own copy, because m_adapter can change again before the call runs.
    const Raid::AdapterBlock record = m_adapter;
    m_pCalls
        ->Call([record](const CDeviceCallToken& call) {
            return CRaidAccess::WriteAdapter(call.Login(), record);
        })
        .OnResult([this, before, on](RaidResult result) {
            // Three outcomes: success keeps the new record, no answer keeps it too because the
            // write may still happen, and a plain error restores the old record and the box.
            if (result.ok) {
                m_pMessages->Information(tr("Save RAID adapter information succeed."), this);
                return;
            }
            // Not answered: the box keeps the choice, which may still take effect.
            if (result.unanswered) {
                m_pMessages->Failure(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                                     this);
                return;
            }
            TakeBackAutoRebuild(before, on);
            m_pMessages->FailureWithError(tr("Failed to save RAID adapter information!"),
                                          result.error, this);
        })
        .OnEnd([this, before, on](DeviceCallEnd end, const CDeviceCallToken& call) {
            // Of the calls that ended without a result, only a refused one is taken back, as the
            // device has then not made the change. In the other cases the box keeps the user's
            // choice.
            if (CDeviceWriteEnd::ActionFate(call) == Vantic::DeviceWriteFate::Refused)
                TakeBackAutoRebuild(before, on);
            m_pMessages->Unconfirmed(end, call, this,
                                     tr("Failed to save RAID adapter information!"),
                                     tr("Save RAID adapter information succeed."));
        })
        .Start();
}

// Restores the record and the box together, so that the next change is compared with the old state
// again. The parameter on is the value that failed, and the box gets its opposite.
void CRaidConfigDlg::TakeBackAutoRebuild(const Vantic::Raid::AdapterBlock& before, bool on)
{
    QCheckBox* pCheck = m_pForm->m_pAutoRebuildCheckBtn;
    {
        // Without the blocker this would send another write: if switching on failed, the box goes
        // to off while m_adapter still says on, and OnAutoRebuildStateChanged would see a
        // difference. The inner scope ends the blocking right after the change.
        const QSignalBlocker block(pCheck);
        pCheck->setChecked(!on);
    }
    m_adapter = before;
}

// Starts a firmware upgrade and, once the device has taken it, locks the dialog and begins
// polling. Handles from 0 upwards are valid; a negative value means that no upgrade is running.
void CRaidConfigDlg::OnUpgradeClick()
{
    if (m_upgradeHandle >= 0)
        return;
    Ui_CRaidConfigDlgClass& f = *m_pForm;
    const std::string path = ToStdString(f.m_pUpgradeFileCmb->currentText().trimmed());
    using Start = std::pair<int, std::uint32_t>;
    // Disabled until the answer, because m_upgradeHandle is still negative while the start is
    // under way and would let a second click through.
    f.m_pUpgradeBtn->setEnabled(false);
    m_pCalls
        ->Call([path](const CDeviceCallToken& call) {
            Start start;
            start.first = CRaidAccess::StartAdapterUpgrade(call.Login(), path, &start.second);
            return start;
        })
        .OnResult([this](Start start) {
            Ui_CRaidConfigDlgClass& form = *m_pForm;
            if (start.first < 0) {
                form.m_pUpgradeBtn->setEnabled(true);
                m_pMessages->FailureWithError(tr("Upgrade failed!"), start.second, this);
                return;
            }
            // From here on the upgrade counts as running: m_logic refuses to close, the pages are
            // disabled and the timer polls once a second. OnUpgradeTimer undoes each of these
            // steps when the upgrade ends, so a step added here needs its counterpart there.
            m_upgradeHandle = start.first;
            m_logic.SetUpgradeRunning(true);
            form.m_pUpgradeProgressBar->setValue(0);
            form.m_pRaidConfigTableWgt->setEnabled(false);
            SetClosingEnabled(false);
            m_pUpgradeTimer->start(1000);
        })
        // A start whose wait ended is no refusal: the adapter may have taken the file.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pForm->m_pUpgradeBtn->setEnabled(true);
            m_pMessages->Unconfirmed(end, call, this, tr("Upgrade failed!"));
        })
        // An upgrade nobody follows any more is closed on the library's side.
        .OnDiscard([](Start& start) {
            // Copied out, because the detached work runs after the discarded result is gone. A
            // negative handle means the start failed and there is nothing to close.
            const int handle = start.first;
            if (handle >= 0)
                RunDeviceWorkDetached([handle] { CDeviceMaintenanceAccess::CloseUpgrade(handle); });
        })
        .Start();
}

void CRaidConfigDlg::OnUpgradeTimer()
{
    // One poll at a time: when an answer takes longer than the one-second tick, later ticks return
    // here instead of piling up calls in the queue.
    if (m_upgradeHandle < 0 || m_bUpgradePolling)
        return;
    m_bUpgradePolling = true;
    const int handle = m_upgradeHandle;
    using Poll = std::pair<int, int>; // state, progress
    m_pCalls
        ->Call([handle] {
            Poll poll;
            poll.first = CDeviceMaintenanceAccess::UpgradeStateOf(handle);
            // Progress is asked only in state 2; in the other states it is reported as 0, and
            // OnUpgradeState decides from the state what the bar shows.
            poll.second = poll.first == 2 ? CDeviceMaintenanceAccess::UpgradeProgress(handle) : 0;
            return poll;
        })
        .OnResult([this](Poll poll) {
            // Cleared before any early return, since a flag left set would stop the polling for
            // good.
            m_bUpgradePolling = false;
            // The upgrade may have been finished by an earlier answer; there is nothing left to
            // follow then.
            if (m_upgradeHandle < 0)
                return;
            const CRaidConfigLogic::UpgradeStep step =
                CRaidConfigLogic::OnUpgradeState(poll.first, poll.second);
            Ui_CRaidConfigDlgClass& f = *m_pForm;
            // Set before the test for the end, so that the bar also shows the value of the last
            // step.
            f.m_pUpgradeProgressBar->setValue(step.progress);
            if (!step.ended)
                return;
            if (!step.failure.isEmpty())
                m_pMessages->Failure(step.failure, this);
            // From here the locks set by OnUpgradeClick are undone. The handle is copied for the
            // detached close before the member is set to -1, after which further ticks do nothing
            // and a new upgrade can be started.
            f.m_pUpgradeBtn->setEnabled(true);
            SetClosingEnabled(true);
            const int closing = m_upgradeHandle;
            RunDeviceWorkDetached([closing] { CDeviceMaintenanceAccess::CloseUpgrade(closing); });
            m_upgradeHandle = -1;
            m_logic.SetUpgradeRunning(false);
            m_pUpgradeTimer->stop();
            f.m_pRaidConfigTableWgt->setEnabled(true);
            // The reboot needs both a step that offers it and the user's consent; after a failed
            // upgrade without an offer the question is not asked.
            if (!step.offerReboot
                || !m_pMessages->Ask(tr("Information"),
                                     tr("Upgrade is successful, please reboot remote device."),
                                     this))
                return;
            m_pCalls
                ->Call([](const CDeviceCallToken& call) {
                    const int result = CRemoteCfgApi::RebootDVR(call.Login());
                    // The fate is read in the same lambda, directly after the reboot call, and
                    // counts only if the result is below 1. Result 1 gives held = false and reads
                    // as success, result 0 with Held reads as unconfirmed, and result 0 with
                    // another fate as failed.
                    return std::make_pair(result, result < 1
                                                      && Vantic::CDeviceWriteGate::LastFate()
                                                             == Vantic::DeviceWriteFate::Held);
                })
                .OnResult([this](std::pair<int, bool> rebooted) {
                    const auto [result, held] = rebooted;
                    // Unanswered, the device may still reboot: no failure.
                    if (held)
                        m_pMessages->Failure(
                            CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut), this);
                    else if (result < 1)
                        m_pMessages->Failure(tr("Reboot failed!"), this);
                    else
                        m_pMessages->Information(tr("Reboot successful."), this);
                })
                // The device may still reboot: it did not answer, which is no refusal.
                .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
                    m_pMessages->Unconfirmed(end, call, this, tr("Reboot failed!"),
                                             tr("Reboot successful."));
                })
                .Start();
        })
        // A poll that did not answer is asked again at the next tick.
        .OnEnd([this](DeviceCallEnd) { m_bUpgradePolling = false; })
        .Start();
}
