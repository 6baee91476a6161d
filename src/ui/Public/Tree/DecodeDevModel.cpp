/*
 * Fills a server list model with decoders and adapts the shared row handling to them. Adding,
 * updating and removing go through the base class, which gets its row text and login data from the
 * two Read functions.
 */
#include "ui/Public/Tree/DecodeDevModel.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

using Vantic::CDecoder;
using Vantic::CHandle;

namespace {
// Address, domain name, IP server.
const QList<int> kPlainLoginTypes = {1, 2};
} // namespace

DecodeDevModel::DecodeDevModel(QObject* parent)
    : TServerListModel<CDecoder>(parent, {tr("Nick Name"), tr("IP"), tr("Serial")},
                                 kPlainLoginTypes)
{
    std::vector<CHandle<CDecoder>> decoders;
    // Read once at construction; decoders that come later enter through AddDecoder.
    Vantic::CSingleton<Vantic::CDecoderMgr>::GetInstance()->GetAllDecoders(decoders);
    for (const CHandle<CDecoder>& hDecoder : decoders)
        AddServer(hDecoder);
}

bool DecodeDevModel::AddDecoder(const CHandle<CDecoder>& hDecoder)
{
    return AddServer(hDecoder);
}

bool DecodeDevModel::UpdateDecoderRow(const CHandle<CDecoder>& hDecoder)
{
    return UpdateServerRow(hDecoder);
}

bool DecodeDevModel::RemoveDecoder(int row)
{
    // The callback holds the decoder-specific part of a removal. Disarming comes first, while the
    // decoder manager still has the decoder.
    return RemoveServerRow(row, [](const CHandle<CDecoder>& hDecoder) {
        Vantic::CSingleton<Vantic::CAlarmMgr>::GetInstance()->DisarmDecoder(hDecoder);
        Vantic::CSingleton<Vantic::CDecoderMgr>::GetInstance()->DeleteDecoder(hDecoder);
    });
}

// Dereferences the decoder's info without a check, so the decoder has to have one.
tagServerRowText DecodeDevModel::ReadRowText(const CDecoder& server) const
{
    return ServerRows::RowTextOf(*server.GetDecoderInfo());
}

tagServerLoginInfo DecodeDevModel::ReadLoginInfo(const CDecoder& server) const
{
    return ServerRows::LoginInfoOf(*server.GetDecoderInfo());
}
