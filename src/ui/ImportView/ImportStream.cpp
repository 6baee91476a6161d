#include "ImportStream.h"

#include "ImportComboBoxModel.h"
#include "ImportDevTree.h"
#include "ImportGroupWidget.h"
#include "ui_ImportStream.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/ImportRelated/AddDvrDialog.h"
#include "ui/ImportRelated/DeviceEditCase.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/ComboBox/FilterComboBox.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;
using namespace ImportGroup;

namespace {

constexpr int kMaxDevices = 256;

CGroupModel* Groups(CUiContext& context)
{
    return dynamic_cast<CGroupModel*>(context.Models()->GetModel(MODEL_GROUP));
}

DeviceModel* Devices(CUiContext& context)
{
    return dynamic_cast<DeviceModel*>(context.Models()->GetModel(MODEL_DEVICE));
}

} // namespace

CImportStream::CImportStream(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CImportStreamClass>())
{
    BuildForm();
    m_pDeviceTree->SetModel(Devices(m_context));
    m_pComboModel = std::make_unique<CImportComboBoxModel>();
    m_pComboModel->SetSourceModel(Devices(m_context));
    m_pForm->m_pComboBoxDevice->SetModel(m_pComboModel.get());
    m_pImportGroupWidget->SetDragEnabled(true);
    setAutoFillBackground(true);
    connect(m_pForm->m_pComboBoxDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImportStream::comboxChangeDev);
    connect(m_pForm->m_pBtnExpand, &QPushButton::clicked, this, &CImportStream::OnExpandAll);
    connect(m_pForm->m_pBtnFold, &QPushButton::clicked, this, &CImportStream::OnFoldAll);
    connect(m_pDeviceTree, &CImportDevTree::SignalDeviceTreeModify, this,
            &CImportStream::OnDeviceTreeModify);
    connect(m_pDeviceTree, &CImportDevTree::SignalDeviceTreeRemove, this,
            &CImportStream::OnDeviceTreeRemove);
    connect(m_pDeviceTree, &CImportDevTree::SignalDeviceTreeFresh, this,
            &CImportStream::OnDeviceTreeFresh);
    connect(m_pDeviceTree, &CImportDevTree::SignalDeviceTreeImport, this,
            &CImportStream::OnDeviceTreeImportToGroup);
    connect(m_pDeviceTree, &CImportDevTree::SignalDeviceTreeConfig, this,
            &CImportStream::OnDeviceTreeRemoteConfig);
    connect(this, &CImportStream::SignalImportOneSucceed, m_pDeviceTree,
            &CImportDevTree::SignalMoveToNextChannel);
    connect(m_pForm->m_pAddDeviceBtn, &QPushButton::clicked, this,
            &CImportStream::OnAddDeviceBtnClicked);
    connect(m_pForm->m_pImportSelectBtn, &QPushButton::clicked, this,
            &CImportStream::OnImportSelectBtnClicked);
    connect(m_pForm->m_pImportAllBtn, &QPushButton::clicked, this,
            &CImportStream::OnImportAllBtnClicked);
    m_pForm->m_pComboBoxDevice->setFocus();
    setFocusPolicy(Qt::StrongFocus);
    UpdateRight();
}

CImportStream::~CImportStream() = default;

void CImportStream::BuildForm()
{
    Ui::CImportStreamClass& ui = *m_pForm;
    ui.setupUi(this);
    m_pDeviceTree = new CImportDevTree(m_context, this);
    m_pDeviceTree->setObjectName("m_pDeviceTree");
    m_pDeviceTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pDeviceTree->setFrameShape(QFrame::StyledPanel);
    m_pDeviceTree->setFrameShadow(QFrame::Raised);
    ui.verticalLayout_2->addWidget(m_pDeviceTree);
    m_pImportGroupWidget = new CImportGroupWidget(m_context, this);
    m_pImportGroupWidget->setObjectName("m_pImportGroupWidget");
    m_pImportGroupWidget->setMinimumWidth(280);
    ui.verticalLayout->addWidget(m_pImportGroupWidget);
}

CFilterComboBox* CImportStream::DeviceCombo() const
{
    return m_pForm->m_pComboBoxDevice;
}

int CImportStream::GetPageType() const
{
    return PAGE_CAMERA_IMPORT;
}

void CImportStream::showEvent(QShowEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    CBaseFrame::showEvent(event);
}

void CImportStream::UpdateRight()
{
    const bool groups = HasPermission(m_context, PermissionGroupManagement);
    m_pImportGroupWidget->SetButtonsEnabled(groups);
    m_pForm->m_pImportAllBtn->setEnabled(groups);
    m_pForm->m_pImportSelectBtn->setEnabled(groups);
    m_pForm->m_pAddDeviceBtn->setEnabled(HasPermission(m_context, PermissionDeviceManagement));
    m_pDeviceTree->UpdateRight();
}

void CImportStream::ReleasePage()
{
    m_pDeviceTree->Release();
}

void CImportStream::comboxChangeDev(int index)
{
    m_filterIndex = index;
    m_pDeviceTree->ShowDevice(index - 1);
}

void CImportStream::OnExpandAll()
{
    m_pDeviceTree->FoldAll(false);
}

void CImportStream::OnFoldAll()
{
    m_pDeviceTree->FoldAll(true);
}

bool CImportStream::TargetGroup(CHandle<CGroup>& hGroup, int& anchorRow, int& groupRow)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    const QModelIndex current = m_pImportGroupWidget->CurrentIndex();
    if (!current.isValid()) {
        pBusiness->ShowInformation(tr("Please select a group."), this);
        return false;
    }
    const QModelIndexList selected = m_pImportGroupWidget->SelectedIndexes();
    if (selected.size() >= 2 && !selected.first().parent().isValid()) {
        pBusiness->ShowInformation(tr("Please select a single group."), this);
        return false;
    }
    anchorRow = current.parent().isValid() ? current.row() : -1;
    groupRow = current.parent().isValid() ? current.parent().row() : current.row();
    hGroup = Groups(m_context) != nullptr ? Groups(m_context)->GetGroup(groupRow) : CHandle<CGroup>();
    return !hGroup.Empty();
}

bool CImportStream::IsImportLimitReached(const CHandle<CGroup>& hGroup)
{
    return !CameraLimitText(m_context, hGroup).isEmpty();
}

bool CImportStream::CountExistingChannel(const CHandle<CGroup>& hGroup,
                                         const CHandle<CChannel>& hChannel)
{
    if (!RenameIfChannelInGroup(hGroup, hChannel))
        return false;
    ++m_existingCount;
    return true;
}

QString CImportStream::ChannelText(const CHandle<CChannel>& hChannel) const
{
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    const QString channelName =
        pChannel != nullptr ? CharArrayToQString(pChannel->GetChannelInfo()->Name) : QString();
    const std::shared_ptr<CDevice> pDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByChannel(hChannel).Lock();
    if (pDevice == nullptr)
        return ": " + channelName;
    return CharArrayToQString(pDevice->GetDeviceInfoCopy().Name) + ": " + channelName;
}

bool CImportStream::Report(const CHandle<CGroup>& hGroup, bool limitReached, int taken,
                           NothingNew nothingNew)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (!m_failedChannels.isEmpty()) {
        // A group that went meanwhile has nothing to report.
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            return false;
        QString text = tr("Import failed!");
        if (limitReached)
            text += " " + (pGroup->GetStreamCount() < kMaxCamerasInGroup
                               ? tr("Already has maximum cameras.")
                               : tr("This group has maximum cameras."));
        text += " " + tr("The failed channel(s) are:");
        for (const QString& failed : m_failedChannels)
            text += "\n" + failed;
        pBusiness->ShowEventInformation(text, this);
        return false;
    }
    if (m_existingCount == taken && taken > 0)
        pBusiness->ShowInformation(
            nothingNew == NothingNew::Selection
                ? tr("The selected channel(s) are already existed in the group.")
                : tr("All channel(s) of this device are already existed in the group."),
            this);
    else
        pBusiness->ShowInformation(tr("Import succeed!"), this);
    return true;
}

void CImportStream::OnImportSelectBtnClicked()
{
    CHandle<CGroup> hGroup;
    int anchorRow = -1;
    int groupRow = -1;
    if (!TargetGroup(hGroup, anchorRow, groupRow))
        return;
    m_failedChannels.clear();
    m_existingCount = 0;
    QList<CHandle<CChannel>> channels;
    if (!m_pDeviceTree->GetSelectedChannels(&channels))
        return;
    if (channels.isEmpty()) {
        m_context.Business()->ShowInformation(tr("Please select camera."), this);
        return;
    }
    bool limitReached = false;
    int inserted = 0;
    // Something going away meanwhile ends the import silently: what was imported stays.
    for (int i = 0; i < channels.size(); ++i) {
        if (IsImportLimitReached(hGroup)) {
            limitReached = true;
            for (int rest = i; rest < channels.size(); ++rest) {
                if (!channels[rest].Empty() && !CountExistingChannel(hGroup, channels[rest]))
                    m_failedChannels << ChannelText(channels[rest]);
            }
            break;
        }
        const CHandle<CChannel>& hChannel = channels[i];
        if (hChannel.Empty())
            continue;
        m_pImportGroupWidget->SetExpanded(m_pImportGroupWidget->CurrentIndex(), true);
        if (CountExistingChannel(hGroup, hChannel))
            continue;
        if (IsGroupCycling(m_context, hGroup)
            && ShowQuestionBox(tr("Information"),
                               tr("Some camera under this group is being previewed. Are you "
                                  "sure to stop?"),
                               this)
                   != QDialog::Accepted)
            return;
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            return;
        const CHandle<CStream> hStream =
            pGroup->AddStream(hChannel, anchorRow < 0 ? -1 : anchorRow + inserted + 1);
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream == nullptr) {
            m_failedChannels << ChannelText(hChannel);
            continue;
        }
        if (anchorRow >= 0)
            ++inserted;
        // The group model takes new entries through its queue: an entry it does not
        // show yet leaves the current item as it is rather than clearing it.
        const QModelIndex newIndex = Groups(m_context)->GetStreamIndex(hStream);
        if (newIndex.isValid())
            m_pImportGroupWidget->SetCurrentIndex(newIndex);
        WriteOperationLog(m_context, OplogImportCamera, tr("Import Camera"), -1,
                          pGroup->GetGroupInfo()->LSH, pStream->GetStreamInfo().LSH);
    }
    if (hGroup.Empty())
        return;
    if (m_failedChannels.isEmpty() && channels.size() == 1)
        emit SignalImportOneSucceed();
    Report(hGroup, limitReached, static_cast<int>(channels.size()), NothingNew::Selection);
}

void CImportStream::ImportChannelsOf(const CHandle<CDevice>& hDevice,
                                     std::vector<CHandle<CChannel>>& channels)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    if (pDevice->IsForeign())
        pDevice->GetChannels(channels);
    else
        pDevice->GetOnlineChannels(channels);
}

bool CImportStream::ImportDeviceChannels(const CHandle<CDevice>& hDevice,
                                         const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CChannel>> channels;
    ImportChannelsOf(hDevice, channels);
    for (size_t i = 0; i < channels.size(); ++i) {
        if (IsImportLimitReached(hGroup)) {
            for (size_t rest = i; rest < channels.size(); ++rest) {
                if (!CountExistingChannel(hGroup, channels[rest]))
                    m_failedChannels << ChannelText(channels[rest]);
            }
            return false;
        }
        if (CountExistingChannel(hGroup, channels[i]))
            continue;
        // A group that went meanwhile takes nothing more; the callers check it.
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            return false;
        const std::shared_ptr<CStream> pStream = pGroup->AddStream(channels[i], -1).Lock();
        if (pStream == nullptr) {
            m_failedChannels << ChannelText(channels[i]);
            continue;
        }
        WriteOperationLog(m_context, OplogImportCamera, tr("Import Camera"), -1,
                          pGroup->GetGroupInfo()->LSH, pStream->GetStreamInfo().LSH);
    }
    return true;
}

void CImportStream::OnImportAllBtnClicked()
{
    CHandle<CGroup> hGroup;
    int anchorRow = -1;
    int groupRow = -1;
    if (!TargetGroup(hGroup, anchorRow, groupRow))
        return;
    if (IsGroupCycling(m_context, hGroup)
        && ShowQuestionBox(tr("Information"),
                           tr("This Group is cycle previewing. Are you sure to stop?"), this)
               != QDialog::Accepted)
        return;
    // The question ran the event loop: the group may have gone meanwhile.
    if (hGroup.Empty())
        return;
    m_existingCount = 0;
    m_failedChannels.clear();
    int total = 0;
    bool limitReached = false;
    CDeviceMgr* pDevices = m_context.Module<CDeviceMgr>();
    const int index = m_pForm->m_pComboBoxDevice->currentIndex();
    if (index > 0) {
        CHandle<CDevice> hDevice = pDevices->GetDeviceByIndex(index - 1);
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock()) {
            std::vector<CHandle<CChannel>> online;
            pDevice->GetOnlineChannels(online);
            total += static_cast<int>(online.size());
            limitReached = !ImportDeviceChannels(hDevice, hGroup);
        }
    } else {
        std::vector<CHandle<CDevice>> devices;
        pDevices->GetAllDevices(devices);
        for (size_t i = 0; i < devices.size(); ++i) {
            const std::shared_ptr<CDevice> pDevice = devices[i].Lock();
            if (pDevice == nullptr)
                continue;
            std::vector<CHandle<CChannel>> online;
            pDevice->GetOnlineChannels(online);
            total += static_cast<int>(online.size());
            if (ImportDeviceChannels(devices[i], hGroup))
                continue;
            if (hGroup.Empty())
                return;
            limitReached = true;
            for (size_t later = i + 1; later < devices.size(); ++later) {
                const std::shared_ptr<CDevice> pLater = devices[later].Lock();
                if (pLater == nullptr)
                    continue;
                std::vector<CHandle<CChannel>> rest;
                pLater->GetOnlineChannels(rest);
                total += static_cast<int>(rest.size());
                for (const CHandle<CChannel>& hChannel : rest) {
                    if (!CountExistingChannel(hGroup, hChannel))
                        m_failedChannels << ChannelText(hChannel);
                }
            }
            break;
        }
    }
    if (hGroup.Empty())
        return;
    m_pImportGroupWidget->SetExpanded(Groups(m_context)->index(groupRow, 0), true);
    Report(hGroup, limitReached, total, NothingNew::Selection);
}

void CImportStream::ImportDeviceToGroup(const CHandle<CDevice>& hDevice)
{
    bool foreign = false;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        foreign = pDevice->IsForeign();
    else
        return;
    if (foreign) {
        ImportLoggedInDevice(hDevice);
        return;
    }
    // The login runs behind the busy view; the import goes on once the device answered.
    LoginHandleBehindBusyDialog(this, hDevice, [this, hDevice](int userId) {
        if (userId < 0) {
            m_context.Business()->ShowEventInformation(
                tr("Import failed!") + " " + tr("Failed to connect to the device."), this);
            return;
        }
        ImportLoggedInDevice(hDevice);
    });
}

void CImportStream::ImportLoggedInDevice(const CHandle<CDevice>& hDevice)
{
    // The device may have gone during the login.
    QString name;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        name = CharArrayToQString(pDevice->GetDeviceInfoCopy().Name);
    else
        return;
    CHandle<CGroup> hGroup =
        m_context.Module<CGroupMgr>()->GetGroupByName(ToStdString(name));
    if (hGroup.Empty())
        hGroup = m_pImportGroupWidget->CreateGroup(name);
    if (hGroup.Empty())
        return;
    if (IsGroupCycling(m_context, hGroup)
        && ShowQuestionBox(tr("Information"),
                           tr("This Group is cycle previewing. Are you sure to stop?"), this)
               != QDialog::Accepted)
        return;
    // Gone during the question: nothing is imported.
    if (hDevice.Empty() || hGroup.Empty())
        return;
    m_existingCount = 0;
    m_failedChannels.clear();
    std::vector<CHandle<CChannel>> channels;
    ImportChannelsOf(hDevice, channels);
    if (channels.empty())
        return;
    const bool complete = ImportDeviceChannels(hDevice, hGroup);
    if (hGroup.Empty())
        return;
    if (Report(hGroup, !complete, static_cast<int>(channels.size()), NothingNew::Device))
        m_pImportGroupWidget->SetCurrentIndex(Groups(m_context)->GetGroupIndex(hGroup));
}

void CImportStream::OnAddDeviceBtnClicked()
{
    std::vector<CHandle<CDevice>> devices;
    m_context.Module<CDeviceMgr>()->GetAllDevices(devices);
    if (static_cast<int>(devices.size()) >= kMaxDevices) {
        m_context.Business()->ShowInformation(
            tr("Devices number already achieved maximum."), this);
        return;
    }
    CAddDvrDialog dialog(m_context, CHandle<CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted || dialog.IsBatchMode())
        return;
    WriteOperationLog(m_context, OplogAddDevice, tr("Add Device"), dialog.GetAddedDeviceLsh());
    if (dialog.IsImportToGroup())
        ImportDeviceToGroup(
            m_context.Module<CDeviceMgr>()->GetDeviceByLsh(dialog.GetAddedDeviceLsh()));
}

void CImportStream::OnDeviceTreeModify(uint deviceLsh)
{
    CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByLsh(static_cast<int>(deviceLsh));
    if (hDevice.Empty())
        return;
    if (!HasPermission(m_context, PermissionDeviceManagement)) {
        m_context.Business()->ShowInformation(tr("No modify device privilege."),
                                                              this);
        return;
    }
    CAddDvrDialog dialog(m_context, hDevice, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        WriteOperationLog(m_context, OplogModifyDevice, tr("Modify Device"),
                          static_cast<int>(deviceLsh));
}

void CImportStream::OnDeviceTreeRemove(uint deviceLsh)
{
    CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByLsh(static_cast<int>(deviceLsh));
    if (hDevice.Empty())
        return;
    if (!HasPermission(m_context, PermissionDeviceManagement)) {
        m_context.Business()->ShowInformation(tr("No remove device privilege."),
                                                              this);
        return;
    }
    const QString question =
        m_context.Module<CPreviewMgr>()->IsDeviceWorking(static_cast<int>(deviceLsh))
            ? tr("There is some channel at preview or playback in this device. Are you sure to "
                 "delete?")
            : tr("Are you sure you want to delete selected device?");
    if (ShowQuestionBox(tr("Information"), question, this) != QDialog::Accepted)
        return;
    // Disarming and the logout wait on the device: they run on the pool; the lists lose
    // the device when the registry announces it gone.
    RunDeviceCall(this,
                  [pModule = &m_context.ModuleContext(), hDevice] {
                      return CDeviceEditCase::Remove(*pModule, hDevice);
                  })
        .OnResult([this, deviceLsh](bool removed) {
            if (removed)
                WriteOperationLog(m_context, OplogRemoveDevice, tr("Remove Device"),
                                  static_cast<int>(deviceLsh));
        })
        .Start();
}

void CImportStream::OnDeviceTreeFresh(uint deviceLsh)
{
    CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByLsh(static_cast<int>(deviceLsh));
    if (hDevice.Empty()) {
        ClearAllChannelPictures(m_context);
        return;
    }
    // The device is asked again for its channels, and logged in for the row's figures,
    // behind the busy view; the row shows the answer.
    RunBehindBusyDialog(
        this,
        [hDevice] {
            RefreshDeviceChannels(hDevice);
            if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock()) {
                if (!pDevice->IsLogin())
                    pDevice->Login();
            }
        })
        .OnResult([this, hDevice] { m_pDeviceTree->RefreshDeviceRow(hDevice); })
        // The row shows what the device holds so far.
        .OnEnd([this, hDevice](DeviceCallEnd) { m_pDeviceTree->RefreshDeviceRow(hDevice); })
        .Start();
}

void CImportStream::OnDeviceTreeImportToGroup(uint deviceLsh)
{
    CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByLsh(static_cast<int>(deviceLsh));
    if (hDevice.Empty())
        return;
    if (!HasPermission(m_context, PermissionGroupManagement)) {
        m_context.Business()->ShowInformation(tr("No add group privilege."), this);
        return;
    }
    ImportDeviceToGroup(hDevice);
}

void CImportStream::OnDeviceTreeRemoteConfig(uint deviceLsh)
{
    if (!HasPermission(m_context, PermissionDeviceParameters, static_cast<int>(deviceLsh))) {
        m_context.Business()->ShowInformation(tr("No remote config privilege."),
                                                              this);
        return;
    }
    CHandle<CDevice> hDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByLsh(static_cast<int>(deviceLsh));
    if (hDevice.Empty())
        return;
    LoginHandleBehindBusyDialog(this, hDevice, [this](int userId) {
        if (userId < 0) {
            m_context.Business()->ShowEventInformation(tr("Login failed!"),
                                                                       this);
            return;
        }
        CDeviceConfig::Open(m_context, userId, this);
    });
}
