#include "ui/Tree/SMSModel.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ResourceModelUtil.h"

#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

using Vantic::CHandle;
using Vantic::CSMS;

SMSModel::SMSModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    ResourceModel::SetHeaders(this, {tr("Nick Name"), tr("IP")});
    std::vector<CHandle<CSMS>> servers;
    m_context.Module<Vantic::CSMSMgr>()->GetAllSMS(servers);
    for (const CHandle<CSMS>& hSMS : servers)
        AddSMS(hSMS);
}

SMSModel::~SMSModel()
{
    for (const CHandle<CSMS>& hSMS : m_servers)
        Detach(hSMS.GetLink());
}

void SMSModel::SetRow(int row, const CSMS& server)
{
    const Vantic::tagSMSData data = *server.GetSMSInfo();
    const QString address = Vantic::CharArrayToQString(data.Address);
    setData(index(row, 0), Vantic::CharArrayToQString(data.Name), Qt::DisplayRole);
    setData(index(row, 0), data.LSH, LshRole);
    setData(index(row, 1), address, Qt::DisplayRole);
    setData(index(row, 1), ResourceModel::AddressSortKey(address), ResourceModel::IpSortRole);
}

void SMSModel::AddSMS(const CHandle<CSMS>& hSMS)
{
    // A server that went away meanwhile gets no row.
    const std::shared_ptr<CSMS> pSMS = hSMS.Lock();
    if (pSMS == nullptr)
        return;
    const Vantic::tagSMSData data = *pSMS->GetSMSInfo();
    const QString address = Vantic::CharArrayToQString(data.Address);
    QStandardItem* pName = ResourceModel::NewCell(Vantic::CharArrayToQString(data.Name));
    pName->setData(data.LSH, LshRole);
    QStandardItem* pAddress = ResourceModel::NewCell(address);
    pAddress->setData(ResourceModel::AddressSortKey(address), ResourceModel::IpSortRole);
    Attach(hSMS.GetLink());
    m_servers.push_back(hSMS);
    appendRow({pName, pAddress});
}

int SMSModel::FindSMS(const CHandle<CSMS>& hSMS) const
{
    for (size_t row = 0; row < m_servers.size(); ++row) {
        if (m_servers[row] == hSMS)
            return int(row);
    }
    return -1;
}

bool SMSModel::UpdateSMS(const CHandle<CSMS>& hSMS)
{
    const int row = FindSMS(hSMS);
    const std::shared_ptr<CSMS> pSMS = hSMS.Lock();
    if (row < 0 || pSMS == nullptr)
        return false;
    SetRow(row, *pSMS);
    return true;
}

bool SMSModel::RemoveSMS(int row)
{
    if (row < 0 || row >= int(m_servers.size()))
        return false;
    const CHandle<CSMS> hSMS = m_servers[size_t(row)];
    Detach(hSMS.GetLink());
    m_context.Module<Vantic::CSMSMgr>()->DeleteSMS(hSMS);
    m_servers.erase(m_servers.begin() + row);
    return removeRow(row);
}

CHandle<CSMS> SMSModel::GetSMS(int row) const
{
    if (row < 0 || row >= int(m_servers.size()))
        return CHandle<CSMS>();
    return m_servers[size_t(row)];
}
