#include "ui/Tree/PlaybackGroupModel.h"

#include "module/Public/HandleException.h"

namespace {
constexpr int ZeroChannelType = 2;
} // namespace

CPlaybackGroupModel::CPlaybackGroupModel(CUiContext& context, QObject* parent)
    : CGroupModel(context, parent)
{
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* pGroupItem = item(row);
        MakeCodeCheckable(pGroupItem);
        for (int child = 0; child < pGroupItem->rowCount(); ++child)
            MakeCodeCheckable(pGroupItem->child(child));
    }
    m_checkConnection = connect(this, &QAbstractItemModel::dataChanged, this,
                                [this](const QModelIndex& topLeft) { OnCheckBoxChanged(topLeft); });
}

CPlaybackGroupModel::~CPlaybackGroupModel()
{
    // The group tree changes its rows as it goes; this part is gone by then.
    disconnect(m_checkConnection);
}

void CPlaybackGroupModel::MakeCodeCheckable(QStandardItem* pItem)
{
    pItem->setCheckState(Qt::Unchecked);
    pItem->setFlags(pItem->flags() & ~Qt::ItemIsUserCheckable);
}

QStandardItem* CPlaybackGroupModel::InsertStreamItem(const Vantic::CHandle<Vantic::CStream>& hStream,
                                                     int position, const QModelIndex& groupIndex)
{
    QStandardItem* pItem = CGroupModel::InsertStreamItem(hStream, position, groupIndex);
    if (pItem != nullptr)
        MakeCodeCheckable(pItem);
    return pItem;
}

bool CPlaybackGroupModel::IsZeroChannel(const QModelIndex& index) const
{
    const std::shared_ptr<Vantic::CStream> pStream = GetStreamByIndex(index).Lock();
    const std::shared_ptr<Vantic::CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    return pChannel != nullptr && pChannel->GetChannelInfo()->ChannelType == ZeroChannelType;
}

void CPlaybackGroupModel::OnCheckBoxChanged(const QModelIndex& index)
{
    if (index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
        return;
    int checked = 0;
    const int groupCount = rowCount();
    for (int groupRow = 0; groupRow < groupCount; ++groupRow) {
        const QModelIndex groupIndex = this->index(groupRow, 0);
        for (int row = 0; row < rowCount(groupIndex); ++row) {
            const QModelIndex camera = this->index(row, 0, groupIndex);
            if (camera.data(Qt::CheckStateRole).toInt() != Qt::Checked)
                continue;
            ++checked;
            if (checked > MaxCheckedCameras || IsZeroChannel(camera)) {
                // Taking the check back sends dataChanged again, which stops at the test above.
                setData(index, Qt::Unchecked, Qt::CheckStateRole);
                break;
            }
        }
    }
}
