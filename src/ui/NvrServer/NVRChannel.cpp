/*
 * Offers the cameras of the chosen client group that the IP-channel block does not hold yet, and
 * on Confirm enters the ticked ones into it. Changing the group refills the table, and each table
 * row carries the camera's position under its group. SlotSettings uses that position with the
 * stored group row to read the stream from the group model again, so the camera data entered is
 * that of the moment of Confirm. The constructor leaves the table empty; it is filled by
 * RefreshCameraList or a change of group.
 */
#include "ui/NvrServer/NVRChannel.h"
#include "ui_NVRChannel.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/GroupComboModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/ResourceModelUtil.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;

namespace {

constexpr int kAddZeroChannelType = 2;
constexpr int kAddCameraItem = 1;

// The camera of a group's stream with what the filter and the block need of it.
bool NewCameraOf(CSMSMgr* pSMS, const CHandle<CStream>& hStream, tagNvrNewCamera& camera,
                 int& channelType)
{
    // Stream, channel and device are each checked, since any of them may be gone while the group
    // model still lists the camera. False tells the caller to skip it.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
    if (pChannel == nullptr)
        return false;
    const std::shared_ptr<const tagDeviceData> pDevice = pChannel->GetDeviceInfo();
    if (pDevice == nullptr)
        return false;
    const tagStreamData stream = pStream->GetStreamInfo();
    channelType = pChannel->GetChannelInfo()->ChannelType;
    camera.channelNo = pChannel->GetChannelInfo()->ChannelNo;
    // The name alone is converted from the device's text encoding; the fields below are taken byte
    // for byte.
    camera.deviceName = ToByteArray(ToQString(FieldText(pDevice->Name).c_str(),
                                              TEXT_ENCODING_LANGUAGE))
                            .toStdString();
    camera.address = FieldText(pDevice->Address);
    camera.userName = FieldText(pDevice->UserName);
    camera.password = FieldText(pDevice->UserPwd);
    camera.port = pDevice->Port;
    camera.serial = FieldText(pDevice->Identifier);
    camera.ipServerAddress = FieldText(pDevice->IPServerAddr);
    camera.loginType = pDevice->LoginType;
    camera.streamType = stream.StreamType;
    camera.protocol = stream.Protocol;
    camera.smsLsh = stream.SMSLSH;
    // -1 stands for no stream server. If the LSH is set but the server is not found, smsFound is
    // not set and the LSH stays in the camera.
    if (camera.smsLsh != -1 && pSMS != nullptr) {
        if (const std::shared_ptr<CSMS> pServer = pSMS->GetSMSByLsh(camera.smsLsh).Lock()) {
            camera.smsFound = true;
            camera.smsAddress = FieldText(pServer->GetSMSInfo()->Address);
            camera.smsPort = pServer->GetSMSInfo()->Port;
            camera.smsProtocol = pServer->GetSMSInfo()->Protocol;
        }
    }
    return true;
}

// Builds the key for looking a camera up in the block. Account, stream type and server are not
// part of it, so two entries that differ only in their password count as the same camera.
tagNvrCamera MatchedCamera(const tagNvrNewCamera& camera, int channelType)
{
    tagNvrCamera match;
    match.channelNo = camera.channelNo;
    match.channelType = channelType;
    match.address = camera.address;
    match.port = camera.port;
    match.serial = camera.serial;
    match.loginType = camera.loginType;
    return match;
}

} // namespace

CNVRChannel::CNVRChannel(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_NVRChannel>())
{
    m_pForm->setupUi(GetContentFrame());
    setFixedSize(400, 430);
    ShowCloseBtn(true);
    // Confirm must not close the dialog on its own: SlotSettings may refuse and keep it open.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CNVRChannel::SlotSettings);
    m_pComboModel = new GroupComboModel(false);
    m_pComboModel->setParent(this);
    if (CGroupModel* pGroups = Groups())
        m_pComboModel->SetSourceModel(pGroups);
    // Set before the signal is connected, so the index change it causes does not fill the table.
    m_pForm->m_pcombGroup->setModel(m_pComboModel);
    connect(m_pForm->m_pcombGroup, &QComboBox::currentIndexChanged, this,
            &CNVRChannel::GroupComboSelected);
    m_pForm->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_pForm->m_ptableWidgetStream->SetHeaderCheckState(0, false);
}

CNVRChannel::~CNVRChannel()
{
    // The copy of the block holds camera passwords.
    m_logic.ClearIPChannels();
}

// Null when there are no models or the group model is missing; callers test for it.
CGroupModel* CNVRChannel::Groups() const
{
    CModelMgr* pModels = m_context.Models();
    return pModels != nullptr ? dynamic_cast<CGroupModel*>(pModels->GetModel(MODEL_GROUP))
                              : nullptr;
}

void CNVRChannel::GroupComboSelected(int)
{
    RefreshCameraList();
}

void CNVRChannel::RefreshCameraList()
{
    // Kept because the positions stored in the table mean something only together with this group.
    // An empty combo box gives -1, hence an invalid index, and the table is left as it is.
    m_groupRow = m_pForm->m_pcombGroup->currentIndex();
    CGroupModel* pGroups = Groups();
    if (pGroups == nullptr)
        return;
    FillCameraTable(pGroups, pGroups->index(m_groupRow, 0));
}

void CNVRChannel::FillCameraTable(CGroupModel* pModel, const QModelIndex& group)
{
    if (pModel == nullptr || !group.isValid())
        return;
    CTableView* table = m_pForm->m_ptableWidgetStream;
    table->ClearAll();
    CSMSMgr* pSMS = m_context.Module<CSMSMgr>();
    for (int child = 0; child < pModel->rowCount(group); ++child) {
        const QModelIndex index = pModel->index(child, 0, group);
        if (!index.isValid())
            break;
        // A group can hold items of other types; only those of the camera type are offered.
        if (index.data(ResourceModel::ItemTypeRole).toInt() != kAddCameraItem)
            continue;
        tagNvrNewCamera camera;
        int channelType = 0;
        if (!NewCameraOf(pSMS, pModel->GetStream(group.row(), child), camera, channelType)
            || channelType == kAddZeroChannelType)
            continue;
        // An index of 0 or more means the block already has this camera.
        if (m_logic.FindCameraEntry(MatchedCamera(camera, channelType), NvrCameraMatch::AddFilter)
            >= 0)
            continue;
        const int row = table->AppendRow();
        table->SetItemText(row, 0, index.data(Qt::DisplayRole).toString());
        table->SetItemCheckState(row, 0, false);
        // The position under the group, not the table row: if children 0, 1 and 2 exist and 1 is
        // filtered out, table rows 0 and 1 hold 0 and 2.
        table->SetItemData(row, 0, child, Qt::UserRole);
    }
}

// Returns positions under the group: ticking the second row of a table whose rows hold 0 and 2
// gives {2}.
std::vector<int> CNVRChannel::GetCheckedCameraRows() const
{
    std::vector<int> rows;
    CTableView* table = m_pForm->m_ptableWidgetStream;
    for (int row = 0; row < table->RowCount(); ++row) {
        if (table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.push_back(table->GetItemData(row, 0, Qt::UserRole).toInt());
    }
    return rows;
}

void CNVRChannel::SlotSettings()
{
    const std::vector<int> rows = GetCheckedCameraRows();
    // Checked before any is added: the room the page's channels leave.
    if (m_logic.FreeIPChannels() < int(rows.size())) {
        if (CBusinessInterfaceMgr* pMessages = m_context.Business())
            pMessages->ShowInformation(
                QObject::tr("Digital Channels number already achieved maximum."), this);
        return;
    }
    CGroupModel* pGroups = Groups();
    CSMSMgr* pSMS = m_context.Module<CSMSMgr>();
    // Holds only the entries of this Confirm.
    m_filled.clear();
    for (int child : rows) {
        tagNvrNewCamera camera;
        int channelType = 0;
        // A camera that has disappeared since the table was filled is skipped, and the rest are
        // still added.
        if (pGroups == nullptr
            || !NewCameraOf(pSMS, pGroups->GetStream(m_groupRow, child), camera, channelType))
            continue;
        const int entry = m_logic.AddCamera(camera);
        // Only an index of 0 or more is an entry that was filled; the page learns from this list
        // what really got in.
        if (entry >= 0)
            m_filled.push_back(entry);
    }
    accept();
}
