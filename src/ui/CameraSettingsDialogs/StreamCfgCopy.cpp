#include "ui/CameraSettingsDialogs/StreamCfgCopy.h"

#include "ui_StreamCfgCopy.h"

#include "ui/BusinessRelated/RightCheck.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Tree/GroupModel.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;

namespace {

constexpr int kCameraItem = 1;
constexpr int kZeroChannelType = 2;

} // namespace

StreamCfgCopy::StreamCfgCopy(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::StreamCfgCopyDlg>())
    , m_context(context)
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(402, 412);
    ShowCloseBtn(true);
    m_pForm->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_pForm->m_ptableWidgetStream->SetHeaderCheckState(0, false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &StreamCfgCopy::SlotSettings);
}

StreamCfgCopy::~StreamCfgCopy() = default;

void StreamCfgCopy::SlotSettings()
{
    accept();
}

void StreamCfgCopy::FillCameras(QAbstractItemModel* pModel, const QModelIndex& group,
                                int currentRow, int kind)
{
    auto* pGroups = dynamic_cast<CGroupModel*>(pModel);
    if (pGroups == nullptr || !group.isValid() || currentRow < 0)
        return;
    CTableView* pTable = m_pForm->m_ptableWidgetStream;
    pTable->ClearAll();
    const int rows = pModel->rowCount(group);
    for (int i = 0; i < rows; ++i) {
        const QModelIndex child = pModel->index(i, 0, group);
        if (!child.isValid())
            break;
        if (child.data(ItemRole::ItemKindRole).toInt() != kCameraItem || i == currentRow)
            continue;
        const CHandle<CStream> hStream = pGroups->GetStream(group.row(), i);
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        const std::shared_ptr<CChannel> pChannel =
            pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
        if (pChannel == nullptr)
            continue;
        if (pChannel->GetChannelInfo()->ChannelType == kZeroChannelType && kind != kConnectionCopy)
            continue;
        // Only cameras the user may configure can take a copy.
        if (!HasCameraRight(m_context, kCameraConfigRight, hStream))
            continue;
        const int row = pTable->AppendRow();
        pTable->SetItemText(row, 0, child.data(Qt::DisplayRole).toString());
        pTable->SetItemCheckState(row, 0, false);
        pTable->SetItemData(row, 0, i, Qt::UserRole);
    }
}

std::vector<unsigned> StreamCfgCopy::GetCheckedRows() const
{
    std::vector<unsigned> rows;
    const CTableView* pTable = m_pForm->m_ptableWidgetStream;
    for (int row = 0; row < pTable->RowCount(); ++row) {
        if (pTable->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.push_back(pTable->GetItemData(row, 0, Qt::UserRole).toUInt());
    }
    return rows;
}

std::vector<unsigned> StreamCfgCopy::RecheckTargets(CUiContext& context, const CGroupModel* pModel,
                                                    int groupRow,
                                                    const std::vector<unsigned>& rows,
                                                    QStringList* refusedNames)
{
    std::vector<unsigned> allowed;
    if (pModel == nullptr)
        return allowed;
    for (const unsigned row : rows) {
        const CHandle<CStream> hStream = pModel->GetStream(groupRow, int(row));
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream == nullptr)
            continue;
        if (HasCameraRight(context, kCameraConfigRight, hStream)) {
            allowed.push_back(row);
        } else if (refusedNames != nullptr) {
            *refusedNames
                << CharArrayToQString(pStream->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
        }
    }
    return allowed;
}
