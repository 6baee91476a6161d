/*
 * Lists the NVRs that the manager holds, one row each, on top of the shared server list model. The
 * base does the row work, while this class supplies how an NVR's texts and login data are read and
 * what its deletion involves.
 */
#include "ui/Public/Tree/NVRModel.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"

using Vantic::CNVR;
using Vantic::CHandle;

namespace {
// Address, domain name, IP server.
const QList<int> kPlainLoginTypes = {1, 2};
} // namespace

NVRModel::NVRModel(QObject* parent)
    : TServerListModel<CNVR>(parent, {tr("Nick Name"), tr("IP"), tr("NVR Serial")},
                                 kPlainLoginTypes)
{
    std::vector<CHandle<CNVR>> nvrs;
    Vantic::CSingleton<Vantic::CNVRMgr>::GetInstance()->GetAllNVRs(nvrs);
    for (const CHandle<CNVR>& hNVR : nvrs)
        AddServer(hNVR);
}

bool NVRModel::AddNVR(const CHandle<CNVR>& hNVR)
{
    return AddServer(hNVR);
}

bool NVRModel::UpdateNVRRow(const CHandle<CNVR>& hNVR)
{
    return UpdateServerRow(hNVR);
}

bool NVRModel::RemoveNVR(int row)
{
    // Passed to the base as the deletion step for the row's NVR. Alarms are disarmed first, while
    // the manager still holds the NVR.
    return RemoveServerRow(row, [](const CHandle<CNVR>& hNVR) {
        Vantic::CSingleton<Vantic::CAlarmMgr>::GetInstance()->DisarmNVR(hNVR);
        Vantic::CSingleton<Vantic::CNVRMgr>::GetInstance()->DeleteNVR(hNVR);
    });
}

tagServerRowText NVRModel::ReadRowText(const CNVR& server) const
{
    return ServerRows::RowTextOf(*server.GetNVRInfo());
}

tagServerLoginInfo NVRModel::ReadLoginInfo(const CNVR& server) const
{
    return ServerRows::LoginInfoOf(*server.GetNVRInfo());
}
