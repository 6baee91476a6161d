#include "ui/Tree/NVRModel.h"

#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/NVRMgr/NVRMgr.h"

using Vantic::CNVR;
using Vantic::CHandle;

namespace {
// Address, domain name, IP server.
const QList<int> kPlainLoginTypes = {1, 2};
} // namespace

NVRModel::NVRModel(CUiContext& context, QObject* parent)
    : TServerListModel<CNVR>(parent, {tr("Nick Name"), tr("IP"), tr("NVR Serial")},
                                 kPlainLoginTypes)
    , m_context(context)
{
    Vantic::CNVRMgr* pNVRs = m_context.Module<Vantic::CNVRMgr>();
    std::vector<CHandle<CNVR>> nvrs;
    pNVRs->GetAllNVRs(nvrs);
    Follow(pNVRs->Announcer(), nvrs);
}

bool NVRModel::UpdateNVRRow(const CHandle<CNVR>& hNVR)
{
    return UpdateServerRow(hNVR);
}

tagServerRowText NVRModel::ReadRowText(const CNVR& server) const
{
    return ServerRows::RowTextOf(server.GetNVRInfoCopy());
}

tagServerLoginInfo NVRModel::ReadLoginInfo(const CNVR& server) const
{
    return ServerRows::LoginInfoOf(server.GetNVRInfoCopy());
}
