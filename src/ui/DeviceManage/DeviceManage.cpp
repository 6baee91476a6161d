/*
 * Runs the device list page: a proxy model filters and sorts the shared device model, and the
 * buttons, double click and context menu act on the rows the user picked. View rows are proxy
 * rows, so they pass through DeviceOfProxyRow before they name a device. Work that needs the
 * device logs it in behind a busy view and goes on in a callback. Devices are held as handles
 * across such waits and modal dialogs, and locked again afterwards, because one may be removed
 * meanwhile. UpdateRight sets the buttons again when the selection changes.
 */
#include "DeviceManage.h"

#include "ui/AlarmEvent/AlarmOut.h"
#include "ui/AlarmEvent/AlarmOutTarget.h"
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/ImportRelated/AddDvrDialog.h"
#include "ui/ImportRelated/ConfirmUpgradeDialog.h"
#include "ui/ImportRelated/DeviceEditCase.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/ImportRelated/SCEServerCfgDlg.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ListPageRights.h"

#include "module/InfoMgr/CapabilitySet/AlarmOutputAccess.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <memory>

using namespace Vantic;

namespace {

// The DVRType that on_m_pConfigBtn_clicked sends to the compression dialog instead of the full
// remote configuration.
constexpr int kCompressionOnlyType = 705;
// Item data role the proxy sorts by when column 1 is clicked. The device model has to answer the
// same number, or that column has nothing to sort on.
constexpr int kAddressSortRole = 234;

// Gives an empty string for a channel that no longer exists, so failure lists can be built from
// handles alone.
QString ChannelName(const CHandle<CChannel>& hChannel)
{
    // The locked pointer keeps the channel alive while its name is copied out of the channel's own
    // data.
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    return pChannel != nullptr ? CharArrayToQString(pChannel->GetChannelInfo()->Name) : QString();
}

} // namespace

// Builds the form, puts the proxy between model and view, then connects the signals. The order
// matters: the selection model and the columns used further down exist only once the view has its
// model.
CDeviceManage::CDeviceManage(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
{
    // setupUi also connects the slots named on_<object>_clicked by object name, which is why add,
    // remove, modify and configure have no connect below. Renaming such a button or slot breaks
    // the link without a compile error.
    ui.setupUi(this);
    resize(817, 558);
    CTableView* pTable = ui.m_pTreeView;
    pTable->setSortingEnabled(true);
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pTable->setUniformRowHeights(true);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(Model());
    // Searches look at column 0 alone; a match in another column doesn't keep a row.
    m_pProxy->setFilterKeyColumn(0);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    pTable->setModel(m_pProxy);
    ui.m_pSearchEdit->setPlaceholderText(tr("Search..."));
    ui.m_pSearchEdit->setValidator(new CRegExpValidator(32, ui.m_pSearchEdit));
    connect(ui.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CDeviceManage::OnSearchDev);
    // The view gets its selection model from setModel, so this has to come after that call.
    // Setting another model later would replace the selection model and lose this connection.
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CDeviceManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CDeviceManage::OnSortTable);
    connect(pTable, &CTableView::ClickedBtn, this, &CDeviceManage::OnClickAction);
    pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pTable, &QWidget::customContextMenuRequested, this,
            &CDeviceManage::ShowContextMenu);
    ui.m_pModifyBtn->setEnabled(false);
    ui.m_pRemoveBtn->setEnabled(false);
    ui.m_pConfigBtn->setEnabled(false);
    // With an empty list row 0 gives an invalid index and no row becomes current. The selection
    // may then not change at all, so UpdateRight is also called directly below.
    MakeProxyRowCurrent(0);
    connect(ui.m_pDSCVBtn, &QPushButton::clicked, this, &CDeviceManage::OnShowDSCV);
    UpdateRight();
    pTable->setColumnWidth(0, 120);
    pTable->setColumnWidth(1, 120);
    pTable->setColumnWidth(2, 350);
    pTable->SetHandCursor(true);
}

CDeviceManage::~CDeviceManage() = default;

int CDeviceManage::GetPageType() const
{
    return PAGE_DEVICE_MANAGEMENT;
}

// Null when the registered model is missing or of another type; the methods that use its rows
// check for that.
DeviceModel* CDeviceManage::Model() const
{
    return dynamic_cast<DeviceModel*>(m_context.Models()->GetModel(MODEL_DEVICE));
}

// Translates a view row into a device. If a filter leaves source rows 4 and 7 visible in that
// order, view row 1 maps to source row 7. A row out of range maps to an invalid index and gives an
// empty handle.
CHandle<CDevice> CDeviceManage::DeviceOfProxyRow(int row) const
{
    const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, 0));
    DeviceModel* pModel = Model();
    if (!source.isValid() || pModel == nullptr)
        return CHandle<CDevice>();
    return pModel->GetDeviceByIndex(source);
}

// Follows the view's current index, not the selection: with several rows selected this is still
// one device, or an empty handle when nothing is current.
CHandle<CDevice> CDeviceManage::CurrentDevice() const
{
    const QModelIndex current = ui.m_pTreeView->currentIndex();
    if (!current.isValid())
        return CHandle<CDevice>();
    return DeviceOfProxyRow(current.row());
}

void CDeviceManage::MakeProxyRowCurrent(int row)
{
    ui.m_pTreeView->setCurrentIndex(m_pProxy->index(row, 0));
}

// Works out the rights from the selection and hands them to the shared list page code. Managing is
// asked once with -1 instead of a device, while configuring is asked for the one selected device
// by its LSH.
void CDeviceManage::UpdateRight()
{
    const int chosen = ListPage::ChosenRows(ui.m_pTreeView);
    const bool manage =
        ImportGroup::HasPermission(m_context, ImportGroup::PermissionDeviceManagement, -1);
    // The configuration takes the right to the device's parameters, not to manage.
    bool configurable = false;
    // With no row, several rows or a device that has gone, configurable stays false, as there is
    // no single device to ask the right for.
    if (chosen == 1) {
        const int row = ui.m_pTreeView->selectionModel()->selectedRows(0).first().row();
        if (const std::shared_ptr<CDevice> pDevice = DeviceOfProxyRow(row).Lock())
            configurable =
                ImportGroup::HasPermission(m_context, ImportGroup::PermissionDeviceParameters,
                                           pDevice->GetDeviceInfoCopy().LSH);
    }
    ListPage::ApplyRights({ui.m_pAddBtn, ui.m_pDSCVBtn, ui.m_pRemoveBtn, ui.m_pModifyBtn,
                           ui.m_pConfigBtn},
                          manage, chosen, configurable);
}

void CDeviceManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateRight();
}

void CDeviceManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

// The text is trimmed and taken literally, so " cam " finds "Cam-3" and a dot matches just a dot.
// Empty text shows all rows again. Filtering moves the rows, so the first visible one is made
// current.
void CDeviceManage::OnSearchDev(const QString& text)
{
    m_pProxy->setFilterFixedString(text.trimmed());
    MakeProxyRowCurrent(0);
}

// Column 1 sorts by its own role, the others by the text they display. The role belongs to the
// whole proxy, so it has to be set back when another column is clicked.
void CDeviceManage::OnSortTable(int section)
{
    m_pProxy->setSortRole(section == 1 ? kAddressSortRole : Qt::DisplayRole);
}

void CDeviceManage::on_m_pAddBtn_clicked()
{
    AddDevice(QString(), "8000");
}

// Opens the add dialog with address and port filled in; both the add button and a single device
// found on the network end up here. A lone added device is logged and, if the user asked for it,
// imported into a group.
void CDeviceManage::AddDevice(const QString& address, const QString& port)
{
    DeviceModel* pModel = Model();
    // Counts the rows of the source model, as an active filter would make the proxy's count too
    // low. At 255 rows one more may be added, at 256 the dialog no longer opens.
    if (pModel != nullptr && pModel->rowCount() >= kMaxDevices) {
        m_context.Business()->ShowInformation(
            tr("Devices number already achieved maximum."), this);
        return;
    }
    CAddDvrDialog dialog(m_context, CHandle<CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.SetDeviceAddress(address, port);
    if (dialog.exec() != QDialog::Accepted)
        return;
    MakeProxyRowCurrent(m_pProxy->rowCount() - 1);
    // A dialog in batch mode stops here: the log entry and the group import below are for one
    // device, whose LSH the dialog returns.
    if (dialog.IsBatchMode())
        return;
    ImportGroup::WriteOperationLog(m_context, ImportGroup::OplogAddDevice, tr("Add Device"));
    if (dialog.IsImportToGroup())
        ImportDeviceToGroup(dialog.GetAddedDeviceLsh());
}

// Splits by kind of device: a foreign one is imported straight away, others have to log in first.
// The LSH is looked up again, and a device that can't be found ends the import silently.
void CDeviceManage::ImportDeviceToGroup(int deviceLsh)
{
    CHandle<CDevice> hDevice = m_context.Module<CDeviceMgr>()->GetDeviceByLsh(deviceLsh);
    std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    const bool foreign = pDevice->IsForeign();
    // Lets go of the device before the login or import. From here the handle alone is passed on,
    // so waiting doesn't keep a removed device alive.
    pDevice.reset();
    if (foreign) {
        ImportLoggedInDevice(hDevice, true);
        return;
    }
    // The login runs behind the busy view; the import goes on once the device answered.
    LoginHandleBehindBusyDialog(this, hDevice, [this, hDevice](int userId) {
        if (userId < 0) {
            m_context.Business()->ShowEventInformation(
                tr("Import failed!") + " " + tr("Failed to connect to the device."), this);
            return;
        }
        ImportLoggedInDevice(hDevice, false);
    });
}

// Puts the device's channels into the group that bears the device's name and reports the result in
// one message. Channels that fail are collected, so one failure doesn't stop the others.
void CDeviceManage::ImportLoggedInDevice(const CHandle<CDevice>& hDevice, bool foreign)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    // The device may have gone during the login.
    std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    const QString deviceName = CharArrayToQString(pDevice->GetDeviceInfoCopy().Name);
    // A group with the device's name is used again if there is one, so a second import of the same
    // device adds to it instead of creating a twin.
    CHandle<CGroup> hGroup =
        m_context.Module<CGroupMgr>()->GetGroupByName(ToStdString(deviceName));
    if (hGroup.Empty())
        hGroup = CreateImportGroup(deviceName);
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return;
    std::vector<CHandle<CChannel>> channels;
    // A foreign device arrives without a login and gives all its channels; the others have just
    // logged in and give those that are online.
    if (foreign)
        pDevice->GetChannels(channels);
    else
        pDevice->GetOnlineChannels(channels);
    // Name and channel handles are copied by now, so the device needn't be held through the loop
    // and the message boxes.
    pDevice.reset();
    QStringList failures;
    bool limitReached = false;
    for (size_t i = 0; i < channels.size(); ++i) {
        // Asked again before each channel, since every camera added uses up room. With five
        // channels and room for three, channels 0 to 2 are added, the check fails at 3, and the
        // inner loop goes through 3 and 4.
        if (!CanImportToGroup(hGroup)) {
            limitReached = true;
            // The rest is listed, except channels the group holds already.
            for (size_t rest = i; rest < channels.size(); ++rest) {
                if (!ImportGroup::RenameIfChannelInGroup(hGroup, channels[rest]))
                    failures << deviceName + ": " + ChannelName(channels[rest]);
            }
            break;
        }
        // A null stream means that this channel couldn't be added. It is listed and the loop goes
        // on with the next one.
        const std::shared_ptr<CStream> pStream = pGroup->AddStream(channels[i], -1).Lock();
        if (pStream == nullptr) {
            failures << deviceName + ": " + ChannelName(channels[i]);
            continue;
        }
        ImportGroup::WriteOperationLog(m_context, ImportGroup::OplogImportCamera,
                                       tr("Import Camera"), -1, pGroup->GetGroupInfo()->LSH,
                                       pStream->GetStreamInfo().LSH);
    }
    // Reaching the limit still counts as success when the group already held all the remaining
    // channels, because nothing was listed as failed.
    if (failures.isEmpty()) {
        pBusiness->ShowInformation(tr("Import succeed!"), this);
        return;
    }
    // Cameras added before the failure stay in the group; the text names just the rest. A full
    // group with one channel left over gives "Import failed! This group has maximum cameras. The
    // failed channel(s) are:" and then a line such as "DVR1: Door". If the group itself isn't
    // full, the overall limit is given as the reason.
    QString text = tr("Import failed!");
    if (limitReached)
        text += " " + (pGroup->GetStreamCount() >= ImportGroup::kMaxCamerasInGroup
                           ? tr("This group has maximum cameras.")
                           : tr("Already has maximum cameras."));
    text += " " + tr("The failed channel(s) are:");
    for (const QString& failure : failures)
        text += "\n" + failure;
    pBusiness->ShowEventInformation(text, this);
}

// Shows the reason for a failure itself, so a caller that gets an empty handle just returns
// without a second message.
CHandle<CGroup> CDeviceManage::CreateImportGroup(const QString& name)
{
    QString failure;
    CHandle<CGroup> hGroup = ImportGroup::CreateGroup(m_context, name, &failure);
    if (hGroup.Empty())
        m_context.Business()->ShowEventInformation(
            tr("Import failed!") + " " + failure, this);
    return hGroup;
}

// CameraLimitText gives the reason why no more cameras fit, so an empty text means there is room.
// An empty group handle is refused before the limit is asked.
bool CDeviceManage::CanImportToGroup(const CHandle<CGroup>& hGroup)
{
    return !hGroup.Empty() && ImportGroup::CameraLimitText(m_context, hGroup).isEmpty();
}

// Edits the current device in the same dialog that adds one; passing a device handle instead of an
// empty one makes the difference.
void CDeviceManage::on_m_pModifyBtn_clicked()
{
    // Checked here as well as on the button, because a double click on a row calls this slot
    // directly, whether or not the button is enabled.
    if (!ImportGroup::HasPermission(m_context, ImportGroup::PermissionDeviceManagement, -1))
        return;
    CHandle<CDevice> hDevice = CurrentDevice();
    if (hDevice.Empty())
        return;
    CAddDvrDialog dialog(m_context, hDevice, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The handle is locked again since the device may have gone while the dialog was open; then
    // there is no LSH to log.
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        ImportGroup::WriteOperationLog(m_context, ImportGroup::OplogModifyDevice,
                                       tr("Modify Device"), pDevice->GetDeviceInfoCopy().LSH);
}

// Removes the selected devices in three steps: ask, collect handles, start one removal per device.
// Nothing is removed until all questions are answered with yes.
void CDeviceManage::on_m_pRemoveBtn_clicked()
{
    DeviceModel* pModel = Model();
    if (pModel == nullptr)
        return;
    QList<int> rows;
    for (const QModelIndex& index : ui.m_pTreeView->selectionModel()->selectedRows(0))
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty())
        return;
    // Each device with a running preview or playback gets its own question, and one refusal
    // cancels the whole removal, including devices already agreed to.
    bool askedAboutWork = false;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const std::shared_ptr<CDevice> pDevice = DeviceOfProxyRow(*it).Lock();
        if (pDevice == nullptr
            || !m_context.Module<CPreviewMgr>()->IsDeviceWorking(
                pDevice->GetDeviceInfoCopy().LSH))
            continue;
        askedAboutWork = true;
        if (ShowQuestionBox(tr("Information"),
                            tr("There is some channel at preview or playback in this device. "
                               "Are you sure to delete?"),
                            this)
            != QDialog::Accepted)
            return;
    }
    // The general question comes only if no device was working, so the user confirms at least once
    // but isn't asked again after the stronger warning.
    if (!askedAboutWork
        && ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete selected device?"),
                           this)
               != QDialog::Accepted)
        return;
    // Handles first: the rows go as the registry announces each removal.
    QList<CHandle<CDevice>> devices;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(*it, 0));
        if (source.isValid())
            devices << pModel->GetDeviceByIndex(source);
    }
    // Disarming and the logout wait on the devices: they run on the pool, and each row
    // goes once its device is taken out; the selection moves once the last has gone.
    const int select = rows.size() == 1 && rows.first() > 0 ? rows.first() - 1 : 0;
    // Counts the removals still running and is shared by their callbacks, since they finish after
    // this method has returned. It is a plain int, so the callbacks have to run one at a time on
    // the thread of the widgets they update.
    auto pLeft = std::make_shared<int>(devices.size());
    for (const CHandle<CDevice>& hDevice : devices) {
        // Read before the removal starts, because the log entry is written when the device is
        // already gone. It stays -1 if the device went even earlier.
        int lsh = -1;
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            lsh = pDevice->GetDeviceInfoCopy().LSH;
        // The pool work gets the module context and the handle but not the page, so no widget is
        // touched off the UI thread.
        RunDeviceCall(this,
                      [pModule = &m_context.ModuleContext(), hDevice] {
                          return CDeviceEditCase::Remove(*pModule, hDevice);
                      })
            .OnResult([this, lsh, pLeft, select](bool removed) {
                if (removed)
                    ImportGroup::WriteOperationLog(m_context, ImportGroup::OplogRemoveDevice,
                                                   tr("Remove Device"), lsh);
                // Failed removals count down too, otherwise one failure would keep the selection
                // from ever being set. With three devices the counter goes 2, 1, 0, and the
                // callback that reaches 0 goes on.
                if (--*pLeft > 0)
                    return;
                MakeProxyRowCurrent(select);
                UpdateRight();
            })
            .Start();
    }
}

// Logs in and calls then with a user ID of 0 or more; on failure it shows the device's error and
// then isn't called. Callers therefore don't test the ID again. It returns without the result, so
// whatever needs the login belongs in then.
void CDeviceManage::LoginHandle(const CHandle<CDevice>& hDevice,
                                const std::function<void(int userId)>& then)
{
    LoginHandleBehindBusyDialog(this, hDevice, [this, hDevice, then](int userId) {
        if (userId < 0) {
            // A device that went meanwhile has nothing to report.
            if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
                m_context.Business()->ShowObjectError(
                    *pDevice, CharArrayToQString(pDevice->GetDeviceInfoCopy().Name),
                    tr("Login failed!"), this);
            return;
        }
        then(userId);
    });
}

void CDeviceManage::on_m_pConfigBtn_clicked()
{
    CHandle<CDevice> hDevice = CurrentDevice();
    if (hDevice.Empty())
        return;
    LoginHandle(hDevice, [this, hDevice](int userId) {
        {
            // The inner block limits how long the device is held: on the compression path the
            // pointer is dropped before the modal dialog runs.
            const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
            if (pDevice == nullptr)
                return;
            // A compression server has only its compression settings; every other device
            // the whole remote configuration.
            if (pDevice->GetDeviceInfoCopy().DVRType != kCompressionOnlyType) {
                // The callback captures the context instead of the page, as the context outlives
                // the page and the callback needs nothing else from it.
                CUiContext* pContext = &m_context;
                CDeviceConfig::Open(m_context, userId, this, [pContext, hDevice] {
                    if (const std::shared_ptr<CDevice> pSet = hDevice.Lock())
                        ImportGroup::WriteOperationLog(*pContext, ImportGroup::OplogRemoteSetting,
                                                       tr("Remote setting"),
                                                       pSet->GetDeviceInfoCopy().LSH);
                });
                return;
            }
        }
        CSCEServerCfgDlg dialog(m_context);
        dialog.SetTitle(tr("Device Parameters"));
        dialog.FollowDevice(hDevice, userId);
        // The dialog reads behind its own busy view while it is up.
        dialog.Load(userId, this);
        // A log entry is written only for an accepted dialog, and the device is locked anew
        // because it may have gone while the dialog was up.
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            ImportGroup::WriteOperationLog(m_context, ImportGroup::OplogRemoteSetting,
                                           tr("Remote setting"), pDevice->GetDeviceInfoCopy().LSH);
    });
}

// One device found on the network goes through AddDevice with its address and port filled in, so
// it can also be imported into a group. Two or more share one dialog in batch mode. An empty
// choice does nothing.
void CDeviceManage::OnShowDSCV()
{
    const QList<DSCV_DEVICE_INFO> chosen = CAddDvrDialog::ChooseOnlineDevices(m_context, this);
    if (chosen.size() == 1) {
        AddDevice(ToQString(chosen.first().IPv4Address), QString::number(chosen.first().Port));
    } else if (chosen.size() > 1) {
        CAddDvrDialog dialog(m_context, CHandle<CDevice>(), this);
        dialog.SetTitle(tr("Add DVR"));
        dialog.SetConfirmBtnText(tr("Add"));
        dialog.EnterBatchMode();
        dialog.SetDiscoveredDevices(chosen);
        if (dialog.exec() == QDialog::Accepted)
            MakeProxyRowCurrent(m_pProxy->rowCount() - 1);
    }
}

// The table reports clicks for any of its cells, so columns other than the upgrade one are dropped
// first.
void CDeviceManage::OnClickAction(const QModelIndex& index)
{
    if (index.column() != DeviceModel::ColumnUpgrade)
        return;
    CHandle<CDevice> hDevice = CurrentDevice();
    if (hDevice.Empty())
        return;
    // The privilege comes before the login, so a user without it doesn't make the device wait for
    // nothing.
    if (!CConfirmUpgradeDialog::MayUpgrade(m_context)) {
        m_context.Business()->ShowInformation(tr("No upgrade privilege."), this);
        return;
    }
    // The dialog checks the password against the device's user table, so it needs
    // the login; its result is the dialog's to report.
    LoginHandleBehindBusyDialog(this, hDevice, [this, hDevice](int) {
        CConfirmUpgradeDialog dialog(m_context, hDevice, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The device is told on the pool; its answer shows in the device list.
        RunDeviceWorkDetached([hDevice] {
            // Locked on the pool thread: if the device was removed before this work got its turn,
            // no upgrade is started.
            if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
                pDevice->StartOnlineUpgrade();
        });
    });
}

void CDeviceManage::ShowContextMenu(const QPoint& position)
{
    if (CurrentDevice().Empty())
        return;
    QMenu menu(this);
    connect(menu.addAction(tr("Alarm Output")), &QAction::triggered, this,
            &CDeviceManage::OnShowAlarmOut);
    // The position is relative to the viewport, not to the view with its header, so it is mapped
    // from there. exec waits until the menu closes, which lets the menu live on the stack.
    menu.exec(ui.m_pTreeView->viewport()->mapToGlobal(position));
}

void CDeviceManage::OnShowAlarmOut()
{
    CHandle<CDevice> hDevice = CurrentDevice();
    if (hDevice.Empty())
        return;
    // The outputs drive sirens and relays: a device parameter of the device.
    const int deviceLsh = hDevice->GetDeviceInfoCopy().LSH;
    // Passed on as a function so that the dialog can ask for the right again while it is open,
    // instead of keeping the answer from now. It holds the LSH, not the device.
    const auto mayControl = [this, deviceLsh] {
        return ImportGroup::HasPermission(m_context, ImportGroup::PermissionDeviceParameters,
                                          deviceLsh);
    };
    if (!mayControl()) {
        m_context.Business()->ShowInformation(tr("No remote config privilege."), this);
        return;
    }
    // The login and the read of the outputs run behind the busy view; the dialog opens
    // with what the device answered.
    CAlarmOutTarget::Open(
        this, hDevice,
        [this, hDevice, mayControl](int userId, const CAlarmOutputAccess::Outputs& outputs) {
            // Removed while its login or the read waited: no dialog for a device gone.
            if (hDevice.Empty())
                return;
            // The failures are told apart in order: device gone, login failed, outputs not read.
            // Each returns, so the dialog below opens with a valid user ID and settings that were
            // read.
            if (userId < 0) {
                if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
                    m_context.Business()->ShowObjectError(
                        *pDevice, CharArrayToQString(pDevice->GetDeviceInfoCopy().Name),
                        tr("Login failed!"), this);
                return;
            }
            // Without the settings the list would be empty: say why instead.
            if (!outputs.settingsRead) {
                if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
                    m_context.Business()->ShowErrorCode(
                        MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK), outputs.error,
                        CharArrayToQString(pDevice->GetDeviceInfoCopy().Name),
                        tr("Get alarm output information failed."), this);
                return;
            }
            CAlarmOut dialog(this);
            dialog.SetDevice(userId, outputs.present);
            dialog.FollowDevice(hDevice);
            dialog.SetControlRight(mayControl);
            dialog.ShowStates(outputs.states);
            dialog.exec();
        });
}
