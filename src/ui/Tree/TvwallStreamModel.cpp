#include "ui/Tree/TvwallStreamModel.h"

#include "ui/Tree/StreamItem.h"
#include "ui/Tree/TreeIcons.h"

#include "module/Public/HandleException.h"

#include <algorithm>

CTvwallStreamModel::CTvwallStreamModel(CUiContext& context, QObject* parent)
    : CGroupModel(context, parent)
{
}

void CTvwallStreamModel::SetPlayingStreams(
    const std::vector<Vantic::CHandle<Vantic::CStream>>& streams)
{
    for (int groupRow = 0; groupRow < GetGroupCount(); ++groupRow) {
        const std::vector<Vantic::CHandle<Vantic::CStream>> cameras = GetGroupStreams(groupRow);
        for (size_t position = 0; position < cameras.size(); ++position) {
            const Vantic::CHandle<Vantic::CStream>& hStream = cameras[position];
            CStreamItem* pItem = StreamItemAt(groupRow, int(position));
            const std::shared_ptr<Vantic::CStream> pStream = hStream.Lock();
            const bool online = pStream != nullptr && pStream->IsOnline();
            if (pItem == nullptr || !online)
                continue;
            const bool playing = std::find(streams.begin(), streams.end(), hStream) != streams.end();
            pItem->setIcon(playing ? TreeIcons::CameraPlaying() : TreeIcons::Camera());
            emit SignalUpdateStreamIcon(pItem);
        }
    }
}
