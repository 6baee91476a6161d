// The Channels page: the NVR's IP channels, the groups holding each channel's camera,
// deleting channels, and binding the client's cameras to the NVR after a save.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/NvrServer/NVRChannel.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/ListWidget.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QComboBox>

#include <ctime>
#include <set>

using namespace Vantic;

namespace {

// Keeps the list of IP channels in step with the entries held by m_logic and ties those entries to
// the cameras in the client's groups. Every list item carries its entry index under Qt::UserRole,
// and that index, not the row or the visible number, is what the info label and DeleteIPC work
// with. GetIPCListSelectItemInfo and LinkChannels walk groups, streams and channels in the same
// way: CameraOf turns a channel into a tagNvrCamera, and m_logic matches it against the entries.
// Adding and deleting change m_logic first, then the widgets, and the Schedule page's combo box
// only if that page was read.
constexpr int kZeroChannelType = 2;
constexpr int kChannelLogCode = 1202;

// The camera of a stream as the entries are matched against it; false without a device.
bool CameraOf(const std::shared_ptr<CChannel>& pChannel, tagNvrCamera& camera)
{
    // On false the camera has not been written to, so a caller has to skip the stream instead of
    // matching it.
    if (pChannel == nullptr)
        return false;
    const std::shared_ptr<const tagDeviceData> pDevice = pChannel->GetDeviceInfo();
    if (pDevice == nullptr)
        return false;
    const tagChannelData* pInfo = pChannel->GetChannelInfo();
    camera.channelNo = pInfo->ChannelNo;
    camera.channelType = pInfo->ChannelType;
    camera.address = FieldText(pDevice->Address);
    camera.port = pDevice->Port;
    camera.serial = FieldText(pDevice->Identifier);
    camera.loginType = pDevice->LoginType;
    return true;
}

QIcon DigitalIcon()
{
    return QIcon(QStringLiteral(":/images/DeviceConfig/Digital_Channel.png"));
}

} // namespace

// Rebuilds the whole list, so it can be called again after the entries have changed.
void CNVRConfig::ShowDeviceInfo_Channel()
{
    CListWidget* list = m_form.m_pDigitalView;
    list->clear();
    const int first = m_logic.FirstListedEntry();
    for (int entry : m_logic.ListedIPChannels()) {
        // Numbers count from the first listed entry and are padded to two digits: with first 32,
        // entry 34 becomes "IPC 03".
        const QString text =
            tr("IPC ") + QStringLiteral("%1").arg(entry - first + 1, 2, 10, QLatin1Char('0'));
        auto* pItem = new QListWidgetItem(DigitalIcon(), text);
        pItem->setData(Qt::UserRole, entry);
        pItem->setToolTip(text);
        list->addItem(pItem);
    }
    // On an empty list this leaves no current item, and the next line then disables the remove
    // button.
    list->setCurrentRow(0);
    m_form.m_pDigitalRemBtn->setEnabled(list->currentItem() != nullptr);
}

void CNVRConfig::SlotDigitalSelectionChanged(const QItemSelection& selected,
                                             const QItemSelection&)
{
    // The argument holds just the newly selected indexes, so it is empty when the selection is
    // cleared without a new one.
    m_form.m_pDigitalRemBtn->setEnabled(!selected.indexes().isEmpty());
    m_form.m_pIpcInfoLabel->setText(GetIPCListSelectItemInfo());
}

// Builds the title, a heading and one line for each group that holds the camera. Without a
// selection the text is empty; without a group manager the group list stays empty and the text
// says that no group was found.
QString CNVRConfig::GetIPCListSelectItemInfo() const
{
    const QList<QListWidgetItem*> selected = m_form.m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return QString();
    const int entry = selected.front()->data(Qt::UserRole).toInt();
    const QString title = selected.front()->text();
    QString lines;
    CGroupMgr* pGroups = m_context.Module<CGroupMgr>();
    std::vector<CHandle<CGroup>> groups;
    if (pGroups != nullptr)
        pGroups->GetAllGroups(groups);
    // Groups and streams come as handles that may have expired, so each is locked before use and
    // skipped if it is gone.
    for (const CHandle<CGroup>& hGroup : groups) {
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            continue;
        std::vector<CHandle<CStream>> streams;
        pGroup->GetStreams(streams);
        for (const CHandle<CStream>& hStream : streams) {
            const std::shared_ptr<CStream> pStream = hStream.Lock();
            if (pStream == nullptr)
                continue;
            // A stream drops out if its channel has no device, if it is a zero channel, or if it
            // does not match the selected entry.
            tagNvrCamera camera;
            if (!CameraOf(pStream->GetChannel().Lock(), camera)
                || camera.channelType == kZeroChannelType
                || !m_logic.MatchesCamera(entry, camera, NvrCameraMatch::Information))
                continue;
            const tagStreamData stream = pStream->GetStreamInfo();
            // Each line starts with its own line break, which is why the heading below is joined
            // to them without one.
            lines += "\n" + tr("Group Name:") + ToQString(FieldText(pGroup->GetGroupInfo()->Name).c_str())
                     + "  " + tr(" Camera Name:") + ToQString(FieldText(stream.Name).c_str());
            break; // a group names a camera once
        }
    }
    if (lines.isEmpty())
        return title + "\n" + tr("No groups containing this camera are found.");
    return title + "\n" + tr("The groups containing this camera are:") + lines;
}

// Nothing changes until the dialog is accepted; cancelling leaves m_logic and both widgets as they
// were.
void CNVRConfig::AddIPC()
{
    if (IsBusy())
        return;
    if (m_logic.IPChannelsFull()) {
        ShowInformation(QObject::tr("Digital Channels number already achieved maximum."));
        return;
    }
    CNVRChannel dialog(m_context, this);
    dialog.SetData(*m_pData);
    dialog.SetTitle(tr("Add Channels"));
    dialog.RefreshCameraList();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_logic.SetIPChannels(dialog.IPChannels());
    CListWidget* list = m_form.m_pDigitalView;
    // Read after SetIPChannels, so the numbering starts from the entries just taken over.
    const int first = m_logic.FirstListedEntry();
    for (int entry : dialog.FilledEntries()) {
        // Numbered as the list numbers its entries: by position from the first listed one.
        auto* pItem = new QListWidgetItem(
            DigitalIcon(),
            tr("IPC ") + QStringLiteral("%1").arg(entry - first + 1, 2, 10, QLatin1Char('0')));
        pItem->setData(Qt::UserRole, entry);
        list->addItem(pItem);
        // The combo box item gets the same entry index as its data, which is how DeleteIPC finds
        // it again with findData.
        if (IsPageRead(NVR_PAGE_SCHEDULE)) {
            QComboBox* channels = m_form.m_pComboBoxChannel;
            int listed = 0;
            for (int item = 0; item < channels->count(); ++item)
                listed += channels->itemText(item).startsWith(tr("IP Camera")) ? 1 : 0;
            channels->addItem(tr("IP Camera")
                                  + QStringLiteral("%1").arg(listed + 1, 2, 10, QLatin1Char('0')),
                              entry);
        }
        // Runs for each new entry, so the last one added ends up as the current item.
        list->setCurrentItem(pItem);
    }
}

void CNVRConfig::DeleteIPC()
{
    CListWidget* list = m_form.m_pDigitalView;
    QListWidgetItem* pItem = list->currentItem();
    // An item can stay current after it has been deselected, so both states are checked before
    // anything is deleted.
    if (pItem == nullptr || !pItem->isSelected() || IsBusy())
        return;
    if (ShowQuestionBox(tr("Delete Channel"), tr("Are you sure you want to delete channel?"), this)
        != QDialog::Accepted)
        return;
    // Row and entry are taken while the item still exists; takeItem hands its ownership over,
    // hence the delete below.
    const int row = list->row(pItem);
    const int entry = pItem->data(Qt::UserRole).toInt();
    m_logic.DeleteIPChannel(entry);
    delete list->takeItem(row);
    if (IsPageRead(NVR_PAGE_SCHEDULE)) {
        QComboBox* channels = m_form.m_pComboBoxChannel;
        const int at = channels->findData(entry);
        if (at >= 0)
            channels->removeItem(at);
    }
    // Moves to the row above: after row 3 goes, row 2 is current. After row 0 goes, row 0 is
    // chosen again, now holding the next item.
    list->setCurrentRow(row > 0 ? row - 1 : 0);
    if (list->count() == 0) {
        m_form.m_pDigitalRemBtn->setEnabled(false);
        m_form.m_pIpcInfoLabel->clear();
    }
}

void CNVRConfig::WriteChannelLog()
{
    CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
    if (pLog == nullptr || m_pNVRMgr == nullptr)
        return;
    const std::shared_ptr<CNVR> pNVR = Nvr().Lock();
    if (pNVR == nullptr)
        return;
    // Without a user manager the entry is still written, with user as it was constructed.
    USER_DATA user;
    if (CUserMgr* pUsers = m_context.Module<CUserMgr>())
        pUsers->GetCurrentUser(user);
    pLog->InsertOperationLog(pNVR->GetNVRInfo()->LSH, -1, -1, std::int64_t(std::time(nullptr)),
                             kChannelLogCode,
                             ToStdString(QObject::tr("Channel Param Configuration")), user.LSH,
                             false, -1, false, -1);
}

// Works in both directions: channels that match an entry are bound to this NVR, and channels still
// bound to it without a match are released. Channels bound to another NVR are left alone unless
// they match.
void CNVRConfig::LinkChannels()
{
    if (m_pNVRMgr == nullptr)
        return;
    const CHandle<CNVR> hNVR = Nvr();
    const std::shared_ptr<CNVR> pNVR = hNVR.Lock();
    CGroupMgr* pGroups = m_context.Module<CGroupMgr>();
    if (pNVR == nullptr || pGroups == nullptr)
        return;
    const int nvrLsh = pNVR->GetNVRInfo()->LSH;
    // The LSH of each channel bound in this walk. A channel can turn up in several groups, and a
    // later stream must not release what an earlier one has bound.
    std::set<int> linked;
    std::vector<CHandle<CGroup>> groups;
    pGroups->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            continue;
        std::vector<CHandle<CStream>> streams;
        pGroup->GetStreams(streams);
        for (const CHandle<CStream>& hStream : streams) {
            const std::shared_ptr<CStream> pStream = hStream.Lock();
            const std::shared_ptr<CChannel> pChannel =
                pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
            tagNvrCamera camera;
            if (!CameraOf(pChannel, camera))
                continue;
            const int channelLsh = pChannel->GetChannelInfo()->LSH;
            // A zero channel shares its number with an analog one but is never what an
            // entry pulls: binding it would send its playback to the other camera's files.
            if (camera.channelType != kZeroChannelType
                && m_logic.FindCameraEntry(camera, NvrCameraMatch::Link) >= 0) {
                pChannel->SetNVR(hNVR);
                linked.insert(channelLsh);
            } else if (pChannel->GetChannelInfo()->NVRLSH == nvrLsh
                       && linked.count(channelLsh) == 0) {
                pChannel->SetNVR(CHandle<CNVR>());
            }
        }
    }
}
