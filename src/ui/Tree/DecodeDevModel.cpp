/*
 * Feeds the shared server list with the registry's decoders: the constructor fetches the known
 * ones and hands them to Follow with the announcer, and the two Read methods supply a row's texts
 * and login details.
 */
#include "ui/Tree/DecodeDevModel.h"

#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

using Vantic::CDecoder;
using Vantic::CHandle;

namespace {
// Address, domain name, IP server.
const QList<int> kPlainLoginTypes = {1, 2};
} // namespace

DecodeDevModel::DecodeDevModel(CUiContext& context, QObject* parent)
    : TServerListModel<CDecoder>(parent, {tr("Nick Name"), tr("IP"), tr("Serial")},
                                 kPlainLoginTypes)
    , m_context(context)
{
    Vantic::CDecoderMgr* pDecoders = m_context.Module<Vantic::CDecoderMgr>();
    std::vector<CHandle<CDecoder>> decoders;
    pDecoders->GetAllDecoders(decoders);
    Follow(pDecoders->Announcer(), decoders);
}

bool DecodeDevModel::UpdateDecoderRow(const CHandle<CDecoder>& hDecoder)
{
    return UpdateServerRow(hDecoder);
}

tagServerRowText DecodeDevModel::ReadRowText(const CDecoder& server) const
{
    // The texts of one row come from one copy of the decoder's record.
    return ServerRows::RowTextOf(server.GetDecoderInfoCopy());
}

tagServerLoginInfo DecodeDevModel::ReadLoginInfo(const CDecoder& server) const
{
    return ServerRows::LoginInfoOf(server.GetDecoderInfoCopy());
}
